#pragma once
// Configuration values of the im library (the IM application keys and the
// SDK's database key): never in the source, never logged.
#include "IMGlobal.h"

#include <QString>

namespace ImSettings {

// The environment variable envName when it is set, else iniKey of the
// settings file: the file named by QUORVEL_SETTINGS, or
// <generic config location>/Quorvel/settings.ini. Empty when neither has it.
IM_EXPORT QString value(const char *envName, const QString &iniKey);

} // namespace ImSettings

/*
 * Reads one configuration value, from the environment first and from an INI settings file
 * otherwise.
 */
#include "ImSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace ImSettings {

QString value(const char *envName, const QString &iniKey)
{
    // A variable that is set to an empty string still takes precedence, and the result is empty.
    if (qEnvironmentVariableIsSet(envName))
        return qEnvironmentVariable(envName);
    QString path = qEnvironmentVariable("QUORVEL_SETTINGS");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QStringLiteral("/Quorvel/settings.ini");
    return QSettings(path, QSettings::IniFormat).value(iniKey).toString();
}

} // namespace ImSettings

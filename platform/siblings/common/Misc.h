#pragma once
#include <QString>

namespace Util {
namespace Misc {
// Deletes everything inside folder, keeping the folder itself. A missing
// folder is left alone.
void removeFolderContent(const QString &folder);
} // namespace Misc
} // namespace Util

// Files that hold secrets (dumps, key-file copies): created new, for the user alone.
#include "Crash.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

int createPrivateFile(const QString &path, bool replaceExisting)
{
    const QByteArray name = QFile::encodeName(path);
    // Removing first, then creating exclusively, gives a fresh file with our
    // own mode even when one of that name existed, and never writes through a
    // link planted under the name.
    if (replaceExisting)
        ::unlink(name.constData());
    return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool createPrivateFolder(const QString &path)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}

void closeFile(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace os

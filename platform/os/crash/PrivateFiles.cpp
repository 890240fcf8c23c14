// Files that hold secrets (dumps, key-file copies): created new, for the user alone.
#include "Crash.h"

#include <QFile>
#include <QFileInfo>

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

PendingFile createPendingFile(const QString &path)
{
    PendingFile file;
    const QString folder = QFileInfo(path).absolutePath();
    file.fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file.fd >= 0)
        return file;
    // A file system without nameless files: a temporary name beside the final one.
    file.temporaryPath = path + QStringLiteral(".partial");
    file.fd = createPrivateFile(file.temporaryPath, true);
    if (file.fd < 0)
        file.temporaryPath.clear();
    return file;
}

bool commitPendingFile(PendingFile &file, const QString &path)
{
    if (!file.isOpen())
        return false;
    const QByteArray name = QFile::encodeName(path);
    bool named = false;
    if (file.temporaryPath.isEmpty()) {
        // The link replaces nothing: an existing file (or link) of that name goes first.
        ::unlink(name.constData());
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
        named = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    } else {
        named = ::rename(QFile::encodeName(file.temporaryPath).constData(), name.constData()) == 0;
    }
    const bool closed = ::close(file.fd) == 0;
    file.fd = -1;
    if (!named && !file.temporaryPath.isEmpty())
        ::unlink(QFile::encodeName(file.temporaryPath).constData());
    file.temporaryPath.clear();
    return named && closed;
}

void discardPendingFile(PendingFile &file)
{
    closeFile(file.fd);
    file.fd = -1;
    if (!file.temporaryPath.isEmpty())
        ::unlink(QFile::encodeName(file.temporaryPath).constData());
    file.temporaryPath.clear();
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

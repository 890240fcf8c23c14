#include "Os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

bool createNamedMutex(const QString &name, bool *alreadyExists)
{
    *alreadyExists = false;
    // The runtime folder is the user's own; the shared temporary folder is
    // not, so there the user id is part of the name: another user's file can
    // never stand in for ours, nor can a link.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString fileName = name + QStringLiteral(".lock");
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        dir = QDir::tempPath();
        fileName = QString::number(::getuid()) + QLatin1Char('-') + fileName;
    }
    const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + fileName);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        *alreadyExists = held;
        return held;
    }
    // The descriptor stays open, and the lock held, until the process ends.
    return true;
}

std::string localAppDataFolder()
{
    std::string folder;
    const char *xdg = getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        folder = xdg;
    } else {
        const char *home = getenv("HOME");
        folder = std::string(home ? home : "") + "/.local/share";
    }
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.size() >= size_t(maxPath))
        folder.resize(maxPath - 1);
    return folder;
}

std::string moduleFileName()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    buf[n] = '\0';
    std::string path(buf);
    if (path.size() >= size_t(maxPath))
        path.resize(maxPath - 1);
    return path;
}

QString findProgram(const QString &program)
{
    QStringList names{program};
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        names << program.left(program.size() - 4);
    const QString ownDir = QFileInfo(QString::fromLocal8Bit(moduleFileName().c_str())).absolutePath();
    for (const QString &n : names) {
        const QFileInfo own(QDir(ownDir).filePath(n));
        if (own.isFile() && own.isExecutable())
            return own.absoluteFilePath();
    }
    for (const QString &n : names) {
        const QString found = QStandardPaths::findExecutable(n);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

RunResult runAndWait(const QString &program, int timeoutMs)
{
    RunResult result;
    const QString path = findProgram(program);
    if (path.isEmpty())
        return result;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(path, QStringList());
    if (!process.waitForStarted())
        return result;
    result.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.finished = true;
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
    // Exit statuses are 8 bits wide here; a program that ends with -1 reads as 255.
    result.exitCode = code == 255 ? -1 : code;
    return result;
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    const QString path = findProgram(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

} // namespace os

#include "Os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// A folder of the user's own for the lock when there is no runtime folder:
// "quorvel" in the XDG state folder, made 0700. The shared temporary folder
// is never used: another user could hold a file of the lock's name there.
QString privateLockFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return QString();
        state = home + QStringLiteral("/.local/state");
    }
    if (!QDir().mkpath(state))
        return QString();
    const QString folder = state + QStringLiteral("/quorvel");
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    // Only a real folder of this user may hold the lock, and it is open to nobody else.
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    if ((st.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return QString();
    return folder;
}

} // namespace

bool createNamedMutex(const QString &name, bool *alreadyExists)
{
    *alreadyExists = false;
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = privateLockFolder();
    if (dir.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + name + QStringLiteral(".lock"));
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

namespace {

// The program file the running image came from. Once that file is removed or
// replaced (a package upgrade does this to a running client), the kernel
// names it "<path> (deleted)"; the path the program was started from is the
// name without that mark, unless a file of the marked name really is the
// running program.
std::string runningProgramPath()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    std::string path(buf, size_t(n));
    static const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
        struct stat running;
        struct stat named;
        const bool same = ::stat("/proc/self/exe", &running) == 0 && ::stat(path.c_str(), &named) == 0
                && running.st_dev == named.st_dev && running.st_ino == named.st_ino;
        if (!same)
            path.resize(path.size() - deleted.size());
    }
    return path;
}

} // namespace

std::string moduleFileName()
{
    std::string path = runningProgramPath();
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

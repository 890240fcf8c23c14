// Faultwell: stand-in for the outside crash reporter. It sends nothing: it
// records the argument it was given and whether the dump and the three key
// files that the argument names exist, as one JSON line appended to the file
// named by QUORVEL_FAULTWELL_LOG (created for the user alone: the argument
// carries an access token). Exit code 0 when everything named exists.
#include <QByteArray>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const QByteArray argument = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QJsonObject report = QJsonDocument::fromJson(argument).object();

    QJsonObject entry;
    entry.insert(QStringLiteral("argc"), argc - 1);
    entry.insert(QStringLiteral("argument"), QString::fromUtf8(argument));
    QJsonArray missing;
    for (const char *name : {"dumpPath", "saltFile", "encryptFile", "seqFile"}) {
        const QString path = report.value(QLatin1String(name)).toString();
        if (path.isEmpty() || !QFileInfo(path).isFile())
            missing.append(QLatin1String(name));
    }
    entry.insert(QStringLiteral("missing"), missing);

    const QByteArray logPath = qgetenv("QUORVEL_FAULTWELL_LOG");
    if (!logPath.isEmpty()) {
        const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
        const int fd = ::open(logPath.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // One write per line, so reporters started close together never interleave.
            ssize_t n;
            do {
                n = ::write(fd, line.constData(), size_t(line.size()));
            } while (n < 0 && errno == EINTR);
            ::close(fd);
        }
    }
    return argc == 2 && missing.isEmpty() ? 0 : 1;
}

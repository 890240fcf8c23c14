/*
 * Routes every Qt message through one handler that timestamps it, appends it to quorvel.log in the
 * folder given to Init and echoes it to standard error; Init and UnInit install and restore that
 * handler, and a mutex guards the file pointer shared with currentLogFile.
 */
#include "Log.h"

#include "SiblingRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace Log {
namespace {
QMutex g_mutex;
QFile *g_file = nullptr;
QtMessageHandler g_previous = nullptr;

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "info";
}

void handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // A warning "disk low" becomes "<time> [warning] disk low" followed by a newline.
    const QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8()
            + " [" + levelName(type) + "] " + msg.toUtf8() + '\n';
    {
        QMutexLocker lock(&g_mutex);
        if (g_file) {
            g_file->write(line);
            // Flushed per line so the file holds every line written even if the process ends
            // abruptly.
            g_file->flush();
        }
    }
    fwrite(line.constData(), 1, size_t(line.size()), stderr);
    fflush(stderr);
    // Child-process tests read log lines and sibling calls from one trace, in order.
    if (qEnvironmentVariableIsSet("QUORVEL_SIBLING_TRACE"))
        SiblingRecord::record(QStringLiteral("Log"), QStringLiteral("line"), {msg});
}
} // namespace

void Init(const QString &folder, bool async, bool console)
{
    SiblingRecord::record(QStringLiteral("Log"), QStringLiteral("Init"),
                          {folder, async ? QStringLiteral("true") : QStringLiteral("false"),
                           console ? QStringLiteral("true") : QStringLiteral("false")});
    QDir().mkpath(folder);
    {
        QMutexLocker lock(&g_mutex);
        // A second Init drops the earlier file and opens one in the new folder.
        delete g_file;
        g_file = new QFile(QDir(folder).filePath(QStringLiteral("quorvel.log")));
        // When the file cannot be opened the pointer stays null and messages reach standard error
        // only.
        if (!g_file->open(QIODevice::Append | QIODevice::Text)) {
            delete g_file;
            g_file = nullptr;
        }
    }
    QtMessageHandler prev = qInstallMessageHandler(handler);
    // Kept only when it is not this handler, so calling Init twice still lets UnInit restore the
    // handler from before the first Init.
    if (prev != handler)
        g_previous = prev;
}

void StartWritePerformanceInfo()
{
    SiblingRecord::record(QStringLiteral("Log"), QStringLiteral("StartWritePerformanceInfo"));
}

void UnInit()
{
    SiblingRecord::record(QStringLiteral("Log"), QStringLiteral("UnInit"));
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    QMutexLocker lock(&g_mutex);
    delete g_file;
    g_file = nullptr;
}

QString currentLogFile()
{
    QMutexLocker lock(&g_mutex);
    return g_file ? g_file->fileName() : QString();
}

} // namespace Log

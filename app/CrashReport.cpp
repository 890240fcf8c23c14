#include "CrashReport.h"

#include "Constants.h"
#include "Startup.h"

#include <Crash.h>
#include <LoginCache.h>
#include <Os.h>
#include <PublicStorage.h>
#include <SettingManager.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUuid>

#include <cstring>
#include <new>

namespace {

const char kCrashTable[] = "NoLoginInfoCrash";
const char kCrashDateKey[] = "crashdate";
const char kReportAppId[] = "1";
const char kBuildId[] = "629220210408102718";

// --- What the filter needs from the crashed process: the login cache ---------
//
// Collected inside the crashing thread's signal handler, so without
// allocating: copying a QString only raises its reference count, and the
// copies are kept in static storage and never released.

struct LoginTexts {
    QString hvlNo;
    QString accId;
    QString userId;
    Passport passport;
};
alignas(LoginTexts) unsigned char g_loginTexts[sizeof(LoginTexts)];

bool putText(char *&out, const char *end, const QString &text)
{
    const quint32 bytes = quint32(text.size()) * quint32(sizeof(QChar));
    if (size_t(end - out) < sizeof bytes + bytes)
        return false;
    std::memcpy(out, &bytes, sizeof bytes);
    out += sizeof bytes;
    std::memcpy(out, text.constData(), bytes);
    out += bytes;
    return true;
}

size_t collectLogin(char *buffer, size_t capacity)
{
    const LoginCache *cache = LoginCache::ins();
    const auto *texts = new (g_loginTexts)
            LoginTexts{cache->hvlNo(), cache->accId(10), cache->userId(), cache->getPassport()};
    char *out = buffer;
    const char *end = buffer + capacity;
    if (!putText(out, end, texts->hvlNo) || !putText(out, end, texts->accId) || !putText(out, end, texts->userId)
        || !putText(out, end, texts->passport.accessToken))
        return 0;
    return size_t(out - buffer);
}

bool takeText(const char *&in, const char *end, QString *text)
{
    quint32 bytes = 0;
    if (size_t(end - in) < sizeof bytes)
        return false;
    std::memcpy(&bytes, in, sizeof bytes);
    in += sizeof bytes;
    if (size_t(end - in) < bytes || bytes % sizeof(QChar))
        return false;
    *text = QString(reinterpret_cast<const QChar *>(in), int(bytes / sizeof(QChar)));
    in += bytes;
    return true;
}

// In the helper: the login cache as the crashed process had it.
void restoreLogin(const char *data, size_t size)
{
    const char *in = data;
    const char *end = data + size;
    QString hvlNo, accId, userId, accessToken;
    if (!takeText(in, end, &hvlNo) || !takeText(in, end, &accId) || !takeText(in, end, &userId)
        || !takeText(in, end, &accessToken))
        return;
    Passport passport;
    passport.accessToken = accessToken;
    LoginCache::ins()->setUser(hvlNo, accId.toLongLong(), userId, passport);
}

// --- The report -----------------------------------------------------------------

QString dumpFolder()
{
    return dataRoot() + QStringLiteral("/dump");
}

// Copies a key-file resource to the temporary folder under prefix + a fresh
// UUID. The copy holds a secret: it is created new, for the user alone.
QString copyKeyFile(const char *resource, const char *prefix)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/')
            + QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile source(QString::fromLatin1(resource));
    if (source.open(QIODevice::ReadOnly)) {
        const int fd = os::createPrivateFile(path, false);
        QFile copy;
        if (fd >= 0 && copy.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            copy.write(source.readAll());
        else if (fd >= 0)
            os::closeFile(fd);
    }
    return path;
}

} // namespace

void installCrashFilter()
{
    // The handler reads the login cache; it must exist before anything can crash.
    LoginCache::ins();
    os::CrashHandover handover;
    handover.collect = collectLogin;
    handover.restore = restoreLogin;
    os::setUnhandledExceptionFilter(crashExceptionFilter, handover);
}

long crashExceptionFilter(os::ExceptionPointers *exceptionInfo)
{
    const QString folder = dumpFolder();
    if (!QFileInfo(folder).isDir())
        os::createPrivateFolder(folder); // one level: the data root itself is not created
    const QString dumpPath = folder + QLatin1Char('/')
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QStringLiteral(".dmp");
    // The dump gets its name only when complete: an interrupted or failed
    // write leaves no empty or partial dump for anyone to report.
    os::PendingFile file = os::createPendingFile(dumpPath);
    if (!file.isOpen())
        return os::kExceptionExecuteHandler;
    bool written = os::miniDumpWriteDump(exceptionInfo, file.fd);
    if (written)
        written = os::commitPendingFile(file, dumpPath);
    else
        os::discardPendingFile(file);
    if (written && shouldStartCrashReporter())
        os::startDetached(QStringLiteral("Faultwell.exe"), {buildCrashReportJson(dumpPath)});
    return os::kExceptionExecuteHandler;
}

bool shouldStartCrashReporter()
{
    return shouldStartCrashReporter(QDate::currentDate());
}

bool shouldStartCrashReporter(const QDate &today)
{
    if (!LoginCache::ins()->hvlNo().isEmpty())
        return true;
    KeyValueStore *store = PublicStorage::GetInstance()->m_store;
    const QString table = QLatin1String(kCrashTable);
    const QString key = QLatin1String(kCrashDateKey);
    const QString date = today.toString(QStringLiteral("yyyyMMdd"));
    QString stored;
    if (store->load(table, key, &stored) && stored == date)
        return false;
    store->save(table, key, date);
    return true;
}

QString buildCrashReportJson(const QString &dumpPath)
{
    const LoginCache *login = LoginCache::ins();
    QJsonObject report;
    report.insert(QStringLiteral("env"), SettingManager::ins()->envType());
    report.insert(QStringLiteral("saltFile"), copyKeyFile(quorvel::kSaltAlarm, "alarm_"));
    report.insert(QStringLiteral("encryptFile"), copyKeyFile(quorvel::kSaltBell, "bell_"));
    report.insert(QStringLiteral("seqFile"), copyKeyFile(quorvel::kSaltClock, "clock_"));
    report.insert(QStringLiteral("accessToken"), login->getPassport().accessToken);
    report.insert(QStringLiteral("appId"), QLatin1String(kReportAppId));
    report.insert(QStringLiteral("appVersion"), QLatin1String(quorvel::kAppVersion));
    report.insert(QStringLiteral("bundleid"), QLatin1String(quorvel::kBundleId));
    report.insert(QStringLiteral("buildId"), QLatin1String(kBuildId));
    report.insert(QStringLiteral("dumpPath"), dumpPath);
    report.insert(QStringLiteral("logPath"), dataRoot() + QStringLiteral("/log/"));
    report.insert(QStringLiteral("unionId"), login->hvlNo());
    report.insert(QStringLiteral("hvlno"), login->hvlNo());
    report.insert(QStringLiteral("accid"), login->accId(10));
    report.insert(QStringLiteral("userid"), login->userId());
    // QJsonObject keeps its members ordered by key.
    return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
}

/*
 * Tests how the client handles crashes, at two levels. In-process cases use the public key-value
 * store, the once-per-day report gate shouldStartCrashReporter and buildCrashReportJson;
 * initTestCase first points XDG_DATA_HOME and TMPDIR into a private temporary home. Child-process
 * cases start tst_crash_child inside a CrashHome, a temporary home with its own environment, and
 * make it fault in a chosen mode. They then inspect the dump folder, the JSON lines that the
 * reporter program appends to its log, the child's store file through StoreProbe and, when lldb is
 * installed, the threads in the dump. crash() runs one child to its end and collects its exit
 * status, signal, printed thread id and standard error.
 */
#include <CrashReport.h>
#include <LoginCache.h>
#include <PublicStorage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// QUORVEL_BIN_DIR is set by the build; the folder holds both the child program and Faultwell.
const QString kBinDir = QStringLiteral(QUORVEL_BIN_DIR);
const QString kChild = QStringLiteral("tst_crash_child");
// The table and key under which the gate keeps the date of the last logged-out crash it let
// through, as yyyyMMdd text.
const QString kTable = QStringLiteral("NoLoginInfoCrash");
const QString kKey = QStringLiteral("crashdate");
// A lowercase hexadecimal UUID with hyphens; each key-file copy's name ends with one.
const QString kUuid = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
// These are owner read and write only. Qt also sets the User flags when the current user owns the
// file, so a 0600 file of this process compares equal to this set.
const QFileDevice::Permissions kUserOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser;
// The folder adds execute for the owner, which gives 0700.
const QFileDevice::Permissions kUserOnlyFolder = kUserOnlyFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;

// The reporter's argument as it must read: the fifteen members in ascending
// key order, compact, written out by hand from the member values.
QString expectedReportText(const QJsonObject &v)
{
    // Escapes backslash and double quote the way JSON text needs them, so a"b\c becomes a\"b\\c.
    // Other characters, non-ASCII included, pass unchanged, matching the token row of reportJson.
    auto text = [&v](const char *key) {
        QString s = v.value(QLatin1String(key)).toString();
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QStringLiteral("\"%1\":\"%2\"").arg(QLatin1String(key), s);
    };
    const QStringList members{text("accessToken"), text("accid"), text("appId"), text("appVersion"),
                              text("buildId"), text("bundleid"), text("dumpPath"), text("encryptFile"),
                              QStringLiteral("\"env\":%1").arg(v.value(QLatin1String("env")).toInt()),
                              text("hvlno"), text("logPath"), text("saltFile"), text("seqFile"),
                              text("unionId"), text("userid")};
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Returns an empty array when the file cannot be opened. It reads both bundle resources and
// program files.
QByteArray resource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The three key-file copies a report names: fresh names, private, the bundle's content.
void verifyKeyFileCopies(const QJsonObject &report, const QString &tempFolder)
{
    // Each entry pairs a report member with the name prefix its copy must have and the bundled
    // resource it must copy.
    const struct {
        const char *member;
        const char *prefix;
        const char *resource;
    } copies[] = {{"saltFile", "alarm_", ":/resource/salt/message_alarm"},
                  {"encryptFile", "bell_", ":/resource/salt/message_bell"},
                  {"seqFile", "clock_", ":/resource/salt/message_clock"}};
    for (const auto &c : copies) {
        const QString path = report.value(QLatin1String(c.member)).toString();
        // The whole path must match: for example <tmp>/alarm_<uuid>, with nothing after the UUID.
        // Escaping keeps characters in the folder path literal.
        const QRegularExpression name(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(tempFolder + QLatin1Char('/') + QLatin1String(c.prefix)) + kUuid));
        QVERIFY2(name.match(path).hasMatch(), qPrintable(path));
        QFile copy(path);
        QCOMPARE(copy.permissions(), kUserOnlyFile);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy holds the same bytes as the resource it was made from.
        QCOMPARE(copy.readAll(), resource(QLatin1String(c.resource)));
    }
}

// A database handle of the test's own on a store file.
struct StoreProbe {
    // The connection name is fixed, so only one probe can live at a time; the cases use probes as
    // temporaries that end with their statement. The destructor drops the handle before
    // removeDatabase because Qt cannot remove a connection that is still referenced.
    QSqlDatabase db;
    explicit StoreProbe(const QString &path)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        db.open();
    }
    ~StoreProbe()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    }
};

// The stored crash date, "<none>" without a row, "<no table>" without the table.
QString storedDate(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // A SELECT that fails is taken to mean the table does not exist.
    if (!q.exec(QStringLiteral("SELECT value FROM NoLoginInfoCrash WHERE key = 'crashdate'")))
        return QStringLiteral("<no table>");
    return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

void setStoredDate(const QSqlDatabase &db, const QString &value)
{
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("DROP TABLE IF EXISTS NoLoginInfoCrash")));
    if (value == QLatin1String("<no table>"))
        return;
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE NoLoginInfoCrash (key TEXT PRIMARY KEY, value TEXT)")));
    if (value == QLatin1String("<none>"))
        return;
    // The value is bound rather than spliced in, so any text, the empty one included, is stored
    // exactly as given.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO NoLoginInfoCrash (key, value) VALUES ('crashdate', ?)")));
    q.addBindValue(value);
    QVERIFY(q.exec());
}

// Fills the login cache with a user; the gate cases treat this as being logged in.
void signIn()
{
    Passport passport;
    passport.uid = QStringLiteral("20001");
    passport.ticket = QStringLiteral("ticket");
    passport.accessToken = QStringLiteral("token-1");
    LoginCache::ins()->setUser(QStringLiteral("10086"), 1000001, QStringLiteral("20001"), passport);
}

// One child program in a home of its own: data root, temporary folder and the
// reporter's log are private to it.
struct CrashHome {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    // The data root is data/tst_crash_child below XDG_DATA_HOME. When withDataRoot is false only
    // data/ is made, so a case can check that the child does not create its root.
    explicit CrashHome(bool withDataRoot = true)
    {
        if (withDataRoot)
            QDir(home.path()).mkpath(QStringLiteral("data/") + kChild);
        else
            QDir(home.path()).mkpath(QStringLiteral("data"));
        QDir(home.path()).mkpath(QStringLiteral("tmp"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("TMPDIR"), tempFolder());
        env.insert(QStringLiteral("QUORVEL_FAULTWELL_LOG"), home.filePath(QStringLiteral("faultwell.log")));
        // The child's reports must then carry env 1.
        env.insert(QStringLiteral("QUORVEL_ENVTYPE"), QStringLiteral("1"));
        // An inherited login is removed, so every home starts logged out.
        env.remove(QStringLiteral("QUORVEL_TEST_LOGIN"));
    }
    QString dataRoot() const { return home.filePath(QStringLiteral("data/") + kChild); }
    QString dumpFolder() const { return dataRoot() + QStringLiteral("/dump"); }
    QString tempFolder() const { return home.filePath(QStringLiteral("tmp")); }
    QString storePath() const { return dataRoot() + QStringLiteral("/hoardle/public.db"); }
    // The four fields separated by | are the values the report checks expect: hvlno 10086, accid
    // 1000001, uid 20001 and token token-1.
    void login(bool on)
    {
        if (on)
            env.insert(QStringLiteral("QUORVEL_TEST_LOGIN"), QStringLiteral("10086|1000001|20001|token-1"));
        else
            env.remove(QStringLiteral("QUORVEL_TEST_LOGIN"));
    }
    // Sorting by name sorts by time as well, since dump names have the form yyyyMMdd-hhmmss.
    QStringList dumps() const
    {
        QStringList out;
        for (const QFileInfo &f : QDir(dumpFolder()).entryInfoList(QDir::Files, QDir::Name))
            out << f.absoluteFilePath();
        return out;
    }
    // Every entry of the dump folder, hidden and temporary ones too.
    QStringList dumpFolderEntries() const
    {
        return QDir(dumpFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The crash helper gets a short limit, so a stalled one cannot hold a test.
    void limitHelper(int ms) { env.insert(QStringLiteral("QUORVEL_CRASH_HELPER_TIMEOUT_MS"), QString::number(ms)); }
    // The child's crash helper stops itself at the named point. Cases find it as a child process
    // in state T.
    void stallHelperAt(const QString &point) { env.insert(QStringLiteral("QUORVEL_CRASH_TEST_STALL"), point); }
    // A copy of the child in a folder of its own, with the reporter beside it.
    QString programCopy()
    {
        // The copy lives outside kBinDir, so the library search path is pointed back at kBinDir
        // for the copy.
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), kBinDir);
        const QString folder = home.filePath(QStringLiteral("bin"));
        QDir().mkpath(folder);
        const QString program = folder + QLatin1Char('/') + kChild;
        // The copy is made once per home. Faultwell is linked beside it so the copy finds a
        // reporter in its own folder.
        if (!QFile::exists(program)) {
            QFile::copy(kBinDir + QLatin1Char('/') + kChild, program);
            QFile::link(kBinDir + QStringLiteral("/Faultwell"), folder + QStringLiteral("/Faultwell"));
        }
        return program;
    }
    void clearDumps() const
    {
        for (const QString &d : dumps())
            QFile::remove(d);
    }
    // Every start of the reporter: its log line with the argument parsed.
    QVector<QJsonObject> reports() const
    {
        // A missing log means no reporter ever ran, so the list is empty. Each non-empty line is
        // one start of the reporter.
        QVector<QJsonObject> out;
        QFile log(home.filePath(QStringLiteral("faultwell.log")));
        if (!log.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : log.readAll().split('\n'))
            if (!line.isEmpty())
                out << QJsonDocument::fromJson(line).object();
        return out;
    }
};

struct CrashResult {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1; // the signal that ended a crashed child
    // The text after the first = on the child's output line; for example x=4242 gives 4242.
    QString tid;
    QString errors;
    QDateTime started;
    QDateTime ended;
};

CrashResult crash(const CrashHome &home, const QString &mode, const QString &program = kBinDir + QLatin1Char('/') + kChild)
{
    CrashResult r;
    QProcess p;
    p.setProcessEnvironment(home.env);
    r.started = QDateTime::currentDateTime();
    p.start(program, {mode});
    // After 60 seconds the child is killed and code -1000 marks the timeout. ended stays null in
    // that case.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.code = -1000;
        return r;
    }
    r.ended = QDateTime::currentDateTime();
    r.status = p.exitStatus();
    r.code = p.exitCode();
    // trimmed removes the newline before the split. section(..., 1) keeps only the second field,
    // so a=b=c would give b.
    r.tid = QString::fromLatin1(p.readAllStandardOutput()).trimmed().section(QLatin1Char('='), 1);
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// "thread list" of lldb on a dump, or a null text when lldb is not installed.
QString lldbThreadList(const QString &dump)
{
    // A null string stands for a missing lldb. An empty string would mean lldb printed nothing.
    const QString lldb = QStandardPaths::findExecutable(QStringLiteral("lldb"));
    if (lldb.isEmpty())
        return QString();
    QProcess p;
    // --batch quits after the commands and --no-lldbinit skips the user's settings. The dump is
    // loaded as a core file, then the threads are listed.
    p.start(lldb, {QStringLiteral("--batch"), QStringLiteral("--no-lldbinit"), QStringLiteral("-o"),
                   QStringLiteral("target create --core ") + dump, QStringLiteral("-o"), QStringLiteral("thread list")});
    // After two minutes lldb is killed, and whatever it had printed is still returned.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The child processes of pid with their states ("R", "S", "T", "Z"...).
QHash<int, QChar> childrenOf(int pid)
{
    QHash<int, QChar> out;
    // Every numeric folder under /proc is a process. One that ends between the listing and the
    // read fails to open and is skipped.
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const int candidate = name.toInt(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(candidate));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold anything, so read after its last ')'.
        const QByteArray text = stat.readAll();
        // For "77 (a) b) S 42 ...", reading from two past the last ')' gives "S 42 ...", so
        // fields[0] is the state S and fields[1] is the parent pid 42.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == pid)
            out.insert(candidate, QLatin1Char(fields.at(0).at(0)));
    }
    return out;
}

// A process that has ended (or is only left to be reaped).
bool gone(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A stat file that cannot be opened means the process no longer exists.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const QByteArray state = text.mid(text.lastIndexOf(')') + 2, 1);
    // Z is a zombie that only waits to be reaped and X is dead; both count as gone.
    return state == "Z" || state == "X";
}

} // namespace

class TestCrash : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Reads PublicStorage's m_store member directly, so cases can query its database and its open
    // state.
    KeyValueStore *store() const { return PublicStorage::GetInstance()->m_store; }

private slots:
    void initTestCase()
    {
        // The store and the copies of this process live in a home of its own.
        QVERIFY(m_home.isValid());
        // The tmp folder must exist before key-file copies are written into it.
        QDir(m_home.path()).mkpath(QStringLiteral("tmp"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        qputenv("TMPDIR", QFile::encodeName(m_home.filePath(QStringLiteral("tmp"))));
        // The path check shows the store was opened only after XDG_DATA_HOME changed, inside the
        // private home.
        QVERIFY(store()->m_isOpen);
        QCOMPARE(store()->m_db.databaseName(),
                 m_home.filePath(QStringLiteral("data/tst_crash/hoardle/public.db")));
    }

    void init()
    {
        // Each case starts logged out and with an open store, since some cases close it. It also
        // starts with no crash table.
        LoginCache::ins()->clear();
        if (!store()->m_isOpen)
            QVERIFY(PublicStorage::GetInstance()->open(PublicStorage::defaultDatabasePath()));
        QSqlQuery(store()->m_db).exec(QStringLiteral("DROP TABLE IF EXISTS NoLoginInfoCrash"));
    }

    // --- The key-value store ------------------------------------------------

    void storeKeepsTextsAsGiven_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("date") << "crashdate" << "20210408";
        QTest::newRow("empty value") << "crashdate" << "";
        // Text that would end an SQL statement if spliced into one must be stored and read back as
        // plain data.
        QTest::newRow("quotes are data") << "k'); DROP TABLE NoLoginInfoCrash; --" << "v' OR '1'='1";
        QTest::newRow("non-ASCII") << "日期" << "二〇二一年四月八日";
    }
    void storeKeepsTextsAsGiven()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The other row must survive the write of key and keep its own value.
        QVERIFY(store()->save(kTable, QStringLiteral("other"), QStringLiteral("kept")));
        QVERIFY(store()->save(kTable, key, value));
        // The preset value shows that load actually wrote the result.
        QString read = QStringLiteral("untouched");
        QVERIFY(store()->load(kTable, key, &read));
        QCOMPARE(read, value);
        QVERIFY(store()->load(kTable, QStringLiteral("other"), &read));
        QCOMPARE(read, QStringLiteral("kept"));
    }

    // A table name is a name, whatever it looks like: one that already looks
    // quoted, or holds brackets or a dot, cannot end the statement or reach
    // another table.
    void tableNamesAreOnlyNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("looks quoted") << "\"x\" ; DROP TABLE victim; --";
        QTest::newRow("brackets") << "t[1] ; DROP TABLE victim; --]";
        QTest::newRow("dotted") << "main.victim";
    }
    void tableNamesAreOnlyNames()
    {
        QFETCH(QString, table);
        QSqlQuery setup(store()->m_db);
        QVERIFY(setup.exec(QStringLiteral("DROP TABLE IF EXISTS victim")));
        // victim is a real table whose row must stay kept while odd table names are written to.
        QVERIFY(setup.exec(QStringLiteral("CREATE TABLE victim (\"key\" TEXT PRIMARY KEY, \"value\" TEXT)")));
        QVERIFY(setup.exec(QStringLiteral("INSERT INTO victim VALUES ('k', 'kept')")));

        QVERIFY(store()->save(table, QStringLiteral("k"), QStringLiteral("written")));
        QString read;
        QVERIFY(store()->load(table, QStringLiteral("k"), &read));
        QCOMPARE(read, QStringLiteral("written"));

        QSqlQuery check(store()->m_db);
        QVERIFY(check.exec(QStringLiteral("SELECT \"value\" FROM victim WHERE \"key\" = 'k'")));
        QVERIFY(check.next());
        QCOMPARE(check.value(0).toString(), QStringLiteral("kept"));
    }

    void saveReplacesTheRow()
    {
        QVERIFY(store()->save(kTable, kKey, QStringLiteral("20210407")));
        // The second save replaces the first, leaving one row with the later value.
        QVERIFY(store()->save(kTable, kKey, QStringLiteral("20210408")));
        QSqlQuery q(store()->m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM NoLoginInfoCrash")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(storedDate(store()->m_db), QStringLiteral("20210408"));
    }

    void loadFindsNothing_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::newRow("no table") << false;
        QTest::newRow("no row") << true;
    }
    void loadFindsNothing()
    {
        QFETCH(bool, withTable);
        if (withTable)
            QVERIFY(store()->save(kTable, QStringLiteral("other"), QStringLiteral("x")));
        // A failed load must leave its output as it was.
        QString value = QStringLiteral("untouched");
        QVERIFY(!store()->load(kTable, kKey, &value));
        QCOMPARE(value, QStringLiteral("untouched"));
    }

    void closedStoreLogsAndFails()
    {
        PublicStorage::GetInstance()->close();
        QString value = QStringLiteral("untouched");
        // Each failure logs a critical line, and an unexpected message would fail the case. The
        // ignore is registered before the call that logs it.
        QTest::ignoreMessage(QtCriticalMsg, "load faild. db open failed.");
        QVERIFY(!store()->load(kTable, kKey, &value));
        QCOMPARE(value, QStringLiteral("untouched"));
        QTest::ignoreMessage(QtCriticalMsg, "save failed. db open failed.");
        QVERIFY(!store()->save(kTable, kKey, QStringLiteral("20210408")));
    }

    // --- The report gate ----------------------------------------------------

    void gate_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("stored"); // "<no table>", "<none>" or the row's value
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QString>("storedAfter");
        // Logged in: the crash is always reported and the stored date is left alone. Logged out:
        // it is reported unless the stored text equals today's yyyyMMdd exactly, and then today is
        // stored. So 20210409 and 2021-04-08 both pass, and are replaced by 20210408.
        QTest::newRow("logged in, nothing stored") << true << "<no table>" << true << "<no table>";
        QTest::newRow("logged in, today stored") << true << "20210408" << true << "20210408";
        QTest::newRow("logged out, no table") << false << "<no table>" << true << "20210408";
        QTest::newRow("logged out, no row") << false << "<none>" << true << "20210408";
        QTest::newRow("logged out, today stored") << false << "20210408" << false << "20210408";
        QTest::newRow("logged out, yesterday stored") << false << "20210407" << true << "20210408";
        QTest::newRow("logged out, empty value") << false << "" << true << "20210408";
        QTest::newRow("logged out, a later date") << false << "20210409" << true << "20210408";
        QTest::newRow("logged out, other text") << false << "2021-04-08" << true << "20210408";
    }
    void gate()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, stored);
        QFETCH(bool, reported);
        QFETCH(QString, storedAfter);
        setStoredDate(store()->m_db, stored);
        if (loggedIn)
            signIn();
        // A fixed date lets the rows name today as 20210408.
        QCOMPARE(shouldStartCrashReporter(QDate(2021, 4, 8)), reported);
        QCOMPARE(storedDate(store()->m_db), storedAfter);
    }

    void gateOncePerDayWhileLoggedOut()
    {
        const QDate first(2021, 4, 8);
        // The first logged-out call stores the date, so later calls that day are blocked.
        QVERIFY(shouldStartCrashReporter(first));
        QVERIFY(!shouldStartCrashReporter(first));
        QVERIFY(!shouldStartCrashReporter(first));
        signIn();
        // Logged in, the stored day does not block.
        QVERIFY(shouldStartCrashReporter(first));
        QVERIFY(shouldStartCrashReporter(first));
        LoginCache::ins()->clear();
        // A new day lets exactly one logged-out crash through and stores that day.
        QVERIFY(shouldStartCrashReporter(first.addDays(1)));
        QVERIFY(!shouldStartCrashReporter(first.addDays(1)));
        QCOMPARE(storedDate(store()->m_db), QStringLiteral("20210409"));
    }

    void gateWithClosedStoreReportsEveryCrash()
    {
        PublicStorage::GetInstance()->close();
        // With a closed store every crash is reported. Each call logs both the load line and the
        // save line.
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtCriticalMsg, "load faild. db open failed.");
            QTest::ignoreMessage(QtCriticalMsg, "save failed. db open failed.");
            QVERIFY(shouldStartCrashReporter(QDate(2021, 4, 8)));
        }
    }

    void gateUsesTodaysLocalDate()
    {
        // Without an argument the gate uses today's local date, which is what gets stored.
        QVERIFY(shouldStartCrashReporter());
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        const QString stored = storedDate(store()->m_db);
        if (stored != today) // midnight passed in between
            QCOMPARE(stored, QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd")));
        else
            QVERIFY(!shouldStartCrashReporter());
    }

    // --- The reporter's argument ---------------------------------------------

    void reportJson_data()
    {
        QTest::addColumn<bool>("loggedIn");
        // env is copied from QUORVEL_ENVTYPE into the report as a number. The row with 2 shows
        // that any number passes.
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("token");
        QTest::newRow("logged in") << true << "1" << "token-1";
        QTest::newRow("logged out") << false << "0" << "";
        QTest::newRow("token that needs escaping") << true << "2" << "a\"b\\c 令牌";
    }
    void reportJson()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, env);
        QFETCH(QString, token);
        qputenv("QUORVEL_ENVTYPE", env.toLatin1());
        if (loggedIn) {
            Passport passport;
            passport.accessToken = token;
            LoginCache::ins()->setUser(QStringLiteral("10086"), 1000001, QStringLiteral("20001"), passport);
        }
        // The expected buildId is the digits of appVersion, 6292, followed by this dump name's
        // stamp without its hyphen, 20210408102718.
        const QString dump = m_home.filePath(QStringLiteral("data/tst_crash/dump/20210408-102718.dmp"));
        const QString text = buildCrashReportJson(dump);
        // Cleared so that later cases read no environment type.
        qunsetenv("QUORVEL_ENVTYPE");

        const QJsonObject report = QJsonDocument::fromJson(text.toUtf8()).object();
        // Exactly fifteen members, and env must be a JSON number, not text.
        QCOMPARE(report.size(), 15);
        QVERIFY(report.value(QLatin1String("env")).isDouble());
        QCOMPARE(report.value(QLatin1String("env")).toInt(), env.toInt());
        const QString user = loggedIn ? QStringLiteral("10086") : QString();
        // Logged out, the user fields are still present, as empty strings. The key-file paths are
        // taken from the report itself because they are new on every call; verifyKeyFileCopies
        // checks them. logPath is the data root's log folder with a trailing slash.
        const QJsonObject expected{
            {"accessToken", token},
            {"accid", loggedIn ? QStringLiteral("1000001") : QString()},
            {"appId", "1"},
            {"appVersion", "6.2.9.2"},
            {"buildId", "629220210408102718"},
            {"bundleid", "pc.harvenly.zelvani"},
            {"dumpPath", dump},
            {"encryptFile", report.value(QLatin1String("encryptFile"))},
            {"env", env.toInt()},
            {"hvlno", user},
            {"logPath", m_home.filePath(QStringLiteral("data/tst_crash/log/"))},
            {"saltFile", report.value(QLatin1String("saltFile"))},
            {"seqFile", report.value(QLatin1String("seqFile"))},
            {"unionId", user},
            {"userid", loggedIn ? QStringLiteral("20001") : QString()},
        };
        // This compares the values. The next line compares the exact text, which fixes the key
        // order and the escaping.
        QCOMPARE(report, expected);
        QCOMPARE(text, expectedReportText(expected));
        verifyKeyFileCopies(report, m_home.filePath(QStringLiteral("tmp")));
    }

    void everyReportMakesFreshCopies()
    {
        const QString tmp = m_home.filePath(QStringLiteral("tmp"));
        // Two calls each make three new files. That gives six distinct paths and six more files in
        // tmp.
        const int before = QDir(tmp).entryList(QDir::Files).size();
        QSet<QString> paths;
        for (int i = 0; i < 2; ++i) {
            const QJsonObject report = QJsonDocument::fromJson(buildCrashReportJson(QStringLiteral("/d.dmp")).toUtf8()).object();
            for (const char *member : {"saltFile", "encryptFile", "seqFile"})
                paths.insert(report.value(QLatin1String(member)).toString());
        }
        QCOMPARE(paths.size(), 6);
        QCOMPARE(QDir(tmp).entryList(QDir::Files).size(), before + 6);
    }

    // --- Crashing child processes ----------------------------------------------

    void crashWritesDumpAndReports_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("minThreads");
        // The function lldb names in the crashing thread's frame 0 (alternatives:
        // C library builds name their signal-raising function differently).
        QTest::addColumn<QString>("frame0");
        // minThreads is how many threads lldb must list; modes that fault on a worker need at
        // least two. frame0 may hold alternatives separated by |, which the lldb pattern reads as
        // a regex alternation.
        QTest::newRow("null write on a worker thread") << "null-worker" << int(SIGSEGV) << 2 << "writeThroughNull";
        QTest::newRow("stack overflow") << "stack-overflow" << int(SIGSEGV) << 1 << "recurse";
        QTest::newRow("stack overflow on a worker thread") << "stack-overflow-worker" << int(SIGSEGV) << 2 << "recurse";
        QTest::newRow("stack overflow on a Qt thread") << "stack-overflow-qthread" << int(SIGSEGV) << 2 << "recurse";
        QTest::newRow("abort") << "abort" << int(SIGABRT) << 1 << "__pthread_kill_implementation|pthread_kill|raise";
        QTest::newRow("uncaught exception") << "exception" << int(SIGABRT) << 1 << "onTerminate";
        // What a package upgrade does to a running client: the program's file is replaced.
        QTest::newRow("program file replaced before the crash") << "replaced-program" << int(SIGSEGV) << 1
                                                                << "writeThroughNull";
    }
    void crashWritesDumpAndReports()
    {
        QFETCH(QString, mode);
        QFETCH(int, signalNumber);
        QFETCH(int, minThreads);
        QFETCH(QString, frame0);
        CrashHome home;
        home.login(true);
        const bool replaced = mode == QLatin1String("replaced-program");
        // After this mode's run the program file starts with a shell line, as checked below. The
        // case therefore runs a copy and keeps the build's own child intact.
        const QString program = replaced ? home.programCopy() : kBinDir + QLatin1Char('/') + kChild;
        const CrashResult run = crash(home, mode, program);
        // The process ends by its signal, without hanging.
        QCOMPARE(run.status, QProcess::CrashExit);
        // For a CrashExit, the exit code is the signal that ended the child.
        QCOMPARE(run.code, signalNumber);
        QVERIFY(!run.tid.isEmpty());

        const QStringList dumps = home.dumps();
        QCOMPARE(dumps.size(), 1);
        const QString name = QFileInfo(dumps.first()).fileName();
        // The stamp must fall within the run. One second of slack on each side allows for the
        // whole seconds in the name.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}\\.dmp$")).match(name).hasMatch(), qPrintable(name));
        const QDateTime stamp = QDateTime::fromString(name.left(15), QStringLiteral("yyyyMMdd-hhmmss"));
        QVERIFY(stamp.isValid());
        QVERIFY(stamp >= run.started.addSecs(-1) && stamp <= run.ended.addSecs(1));
        QCOMPARE(QFile(dumps.first()).permissions(), kUserOnlyFile);
        QCOMPARE(QFile(home.dumpFolder()).permissions(), kUserOnlyFolder);

        // The reporter runs as a separate program, so its log line can arrive after the child
        // ends.
        QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), 1, 20000);
        const QJsonObject entry = home.reports().first();
        // One argument, and missing is empty: the dump and all three key files existed when the
        // reporter ran.
        QCOMPARE(entry.value(QLatin1String("argc")).toInt(), 1);
        QCOMPARE(entry.value(QLatin1String("missing")).toArray().size(), 0);
        const QString argument = entry.value(QLatin1String("argument")).toString();
        const QJsonObject report = QJsonDocument::fromJson(argument.toUtf8()).object();
        QCOMPARE(argument, expectedReportText(report));
        QCOMPARE(report.value(QLatin1String("dumpPath")).toString(), dumps.first());
        QCOMPARE(report.value(QLatin1String("env")).toInt(), 1);
        QCOMPARE(report.value(QLatin1String("hvlno")).toString(), QStringLiteral("10086"));
        QCOMPARE(report.value(QLatin1String("accid")).toString(), QStringLiteral("1000001"));
        QCOMPARE(report.value(QLatin1String("accessToken")).toString(), QStringLiteral("token-1"));
        // A logged-in crash must still leave the store without a crash table. The store file may
        // not exist at all.
        QCOMPARE(report.value(QLatin1String("logPath")).toString(), home.dataRoot() + QStringLiteral("/log/"));
        // A logged-in user's crash leaves the stored day alone.
        QVERIFY(!QFile::exists(home.storePath()) || storedDate(StoreProbe(home.storePath()).db) == "<no table>");

        if (replaced) {
            // The crash was reported from the running image; the upgrade's file
            // is still in place. Symbols come back the way a symbol store gives them.
            QVERIFY(resource(program).startsWith("#!/bin/sh"));
            QFile::remove(program);
            QVERIFY(QFile::copy(kBinDir + QLatin1Char('/') + kChild, program));
        }
        const QString threads = lldbThreadList(dumps.first());
        if (threads.isNull())
            QSKIP("lldb is not installed");
        // The crashing thread, stopped by the signal in the function that faulted.
        const QString crashing = QStringLiteral("\\* thread #\\d+: tid = %1, 0x[0-9a-f]+ [^`\\n]*`(?:[^\\n]*?::)?(?:%2)(?:\\(| \\+|,)"
                                                "[^\\n]*stop reason = signal %3")
                .arg(run.tid, frame0, signalNumber == SIGSEGV ? QStringLiteral("SIGSEGV") : QStringLiteral("SIGABRT"));
        QVERIFY2(QRegularExpression(crashing).match(threads).hasMatch(), qPrintable(threads));
        QVERIFY2(threads.count(QRegularExpression(QStringLiteral("thread #\\d+: tid = "))) >= minThreads,
                 qPrintable(threads));
    }

    // Faults while the crash is handled: the client still ends within the
    // limit, and there is either no dump and no report at all.
    void faultDuringHandlingLeavesNoDump_data()
    {
        // stallAt is where the helper stops itself and limitMs is the helper limit. In the
        // secondSignal row the case sends a second fault to the thread handling the crash.
        QTest::addColumn<QString>("stallAt");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<bool>("secondSignal");
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("helper stalled with the threads held, mid-write") << "mid-write" << 1500 << false << int(SIGSEGV);
        QTest::newRow("helper stalled before holding the threads") << "before-stop" << 1500 << false << int(SIGSEGV);
        QTest::newRow("second signal during handling") << "before-stop" << 30000 << true << int(SIGSEGV);
    }
    void faultDuringHandlingLeavesNoDump()
    {
        QFETCH(QString, stallAt);
        QFETCH(int, limitMs);
        QFETCH(bool, secondSignal);
        QFETCH(int, signalNumber);
        CrashHome home;
        home.login(true);
        home.limitHelper(limitMs);
        home.stallHelperAt(stallAt);

        QProcess child;
        child.setProcessEnvironment(home.env);
        QElapsedTimer clock;
        clock.start();
        // The second-signal row starts in abort mode. Its second SIGSEGV is what ends the child,
        // so every row expects SIGSEGV.
        child.start(kBinDir + QLatin1Char('/') + kChild, {secondSignal ? QStringLiteral("abort") : QStringLiteral("null-worker")});
        QVERIFY(child.waitForStarted());
        const int pid = int(child.processId());

        // The helper, once it has stopped itself where the test asked.
        int helper = 0;
        // The helper is the client's child process in state T. The wait also ends if the client
        // exits first, and then the next check fails.
        QTRY_VERIFY_WITH_TIMEOUT((helper = childrenOf(pid).key(QLatin1Char('T'))) != 0 || child.state() == QProcess::NotRunning,
                                 20000);
        QVERIFY2(helper != 0, "the helper never stalled");
        if (secondSignal) {
            QVERIFY(child.canReadLine() || child.waitForReadyRead(5000));
            // The tid of the thread that handles the crash, read from the line the child printed.
            const int tid = QString::fromLatin1(child.readLine()).trimmed().section(QLatin1Char('='), 1).toInt();
            QVERIFY(tid > 0);
            // A second fatal signal to the thread that handles the crash ends the process at once.
            QCOMPARE(int(syscall(SYS_tgkill, pid, tid, SIGSEGV)), 0);
            QVERIFY(child.waitForFinished(10000));
            // Ending before the 30-second limit shows it was the second signal, not the limit,
            // that ended the process.
            QVERIFY(clock.elapsed() < limitMs);
            // The helper, let go, finds nothing left to dump.
            QCOMPARE(::kill(helper, SIGCONT), 0);
        } else {
            // The helper never moves again: the limit ends it and the client.
            QVERIFY(child.waitForFinished(limitMs + 10000));
        }
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), signalNumber);
        // The helper must end as well, or be left only for reaping.
        QTRY_VERIFY_WITH_TIMEOUT(gone(helper), 10000);

        // The folder must hold no entries at all, not even a hidden or partly written dump.
        QVERIFY2(home.dumpFolderEntries().isEmpty(), qPrintable(home.dumpFolderEntries().join(QLatin1Char(' '))));
        QTest::qWait(300); // a reporter that was started would have written by now
        QCOMPARE(home.reports().size(), 0);
    }

    void loggedOutCrashesReportedOncePerDay()
    {
        CrashHome home;
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        QStringList reportedDumps;

        // First crash of the day: reported, the day stored.
        CrashResult run = crash(home, QStringLiteral("null-worker"));
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(home.dumps().size(), 1);
        reportedDumps << home.dumps();
        QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), 1, 20000);
        QCOMPARE(storedDate(StoreProbe(home.storePath()).db), today);

        // Second crash the same day: a dump, no report.
        home.clearDumps();
        // This dump is not added to reportedDumps. The comparison at the end proves that it was
        // never reported.
        run = crash(home, QStringLiteral("abort"));
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(home.dumps().size(), 1);

        // A stored earlier day lets the next crash through and is replaced.
        setStoredDate(StoreProbe(home.storePath()).db, QStringLiteral("20000101"));
        home.clearDumps();
        run = crash(home, QStringLiteral("abort"));
        QCOMPARE(run.status, QProcess::CrashExit);
        reportedDumps << home.dumps();
        QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), 2, 20000);
        QCOMPARE(storedDate(StoreProbe(home.storePath()).db), today);

        // A logged-in user's crashes are all reported, whatever day is stored.
        home.login(true);
        for (int i = 0; i < 2; ++i) {
            home.clearDumps();
            run = crash(home, QStringLiteral("abort"));
            QCOMPARE(run.status, QProcess::CrashExit);
            reportedDumps << home.dumps();
            // The counts run on from the two earlier reports: 3, then 4.
            QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), 3 + i, 20000);
        }

        QStringList namedDumps;
        for (const QJsonObject &entry : home.reports())
            namedDumps << QJsonDocument::fromJson(entry.value(QLatin1String("argument")).toString().toUtf8())
                                  .object().value(QLatin1String("dumpPath")).toString();
        // The order must match too. Reports follow crash order, and each names the dump its own
        // crash wrote.
        QCOMPARE(namedDumps, reportedDumps);
    }

    void closedStoreLogsBothLinesAndReports()
    {
        CrashHome home;
        // A file where the store's folder would be: the database cannot open.
        QFile blocker(home.dataRoot() + QStringLiteral("/hoardle"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        for (int i = 1; i <= 2; ++i) {
            const CrashResult run = crash(home, QStringLiteral("abort"));
            QCOMPARE(run.status, QProcess::CrashExit);
            // Both lines appear on every run, and each run still adds one report.
            QVERIFY2(run.errors.contains(QStringLiteral("load faild. db open failed.")), qPrintable(run.errors));
            QVERIFY2(run.errors.contains(QStringLiteral("save failed. db open failed.")), qPrintable(run.errors));
            QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), i, 20000);
        }
    }

    void dumpFolderOnlyBelowAnExistingDataRoot()
    {
        // Only data/ exists, without the child's data root.
        CrashHome home(false);
        const CrashResult run = crash(home, QStringLiteral("null-worker"));
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(run.code, int(SIGSEGV));
        // Neither the data root nor the dump folder was made, and without a
        // dump the gate never ran (it would have made the store's folder).
        QVERIFY(!QFileInfo::exists(home.dataRoot()));
    }

    void eachReportLeavesThreeNewPrivateCopies()
    {
        CrashHome home;
        home.login(true);
        QSet<QString> names;
        for (int i = 1; i <= 2; ++i) {
            // Each report makes three copies in the home's tmp. Since tmp started empty, two
            // reports leave exactly six distinct files.
            QCOMPARE(crash(home, QStringLiteral("abort")).status, QProcess::CrashExit);
            QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), i, 20000);
            const QJsonObject report = QJsonDocument::fromJson(
                    home.reports().last().value(QLatin1String("argument")).toString().toUtf8()).object();
            verifyKeyFileCopies(report, home.tempFolder());
            for (const char *member : {"saltFile", "encryptFile", "seqFile"})
                names.insert(report.value(QLatin1String(member)).toString());
        }
        QCOMPARE(names.size(), 6);
        QCOMPARE(QDir(home.tempFolder()).entryList(QDir::Files).size(), 6);
    }

    void twoThreadsCrashingAtOnceGiveOneDump()
    {
        CrashHome home;
        home.login(true);
        // In this mode two threads fault. The child must still end by SIGSEGV within 20 seconds
        // with one dump and one report.
        const CrashResult run = crash(home, QStringLiteral("two-threads"));
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(run.code, int(SIGSEGV));
        QVERIFY(run.started.msecsTo(run.ended) < 20000);
        QCOMPARE(home.dumps().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(home.reports().size(), 1, 20000);
    }
};

// QTEST_GUILESS_MAIN runs the cases with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"

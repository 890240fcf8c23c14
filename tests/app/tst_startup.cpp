/*
 * Tests the client's start-up sequence, partly in this process and partly by launching built
 * programs. In-process tests call start-up functions directly and compare the calls that
 * SiblingRecord recorded against an expected ordered list. ClientRun launches the client binary in
 * a private temporary home, with data, runtime and config folders and a trace file pointed there
 * through environment variables; tests read the trace back after finish. ChildStep runs
 * tst_startup_child with a mode argument and parses its "key=value" stdout lines into a map that
 * the assertions consult. Tests that set process-wide variables with qputenv unset or restore them
 * afterwards.
 */
#include <Os.h>
#include <SiblingRecord.h>
#include <Services.h>
#include <Startup.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Build folder fixed at compile time; every launched program either lives here or is copied from
// here.
const QString kBinDir = QStringLiteral(QUORVEL_BIN_DIR);

// A missing or unreadable trace yields an empty list, so a run that never wrote one fails the
// later comparisons rather than the read.
QStringList readTrace(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Drops the free-text log lines (prefix "Log|line|") so comparisons see only structured calls;
// other Log entries such as Log|Init stay.
QStringList withoutLogLines(const QStringList &trace)
{
    QStringList out;
    for (const QString &l : trace)
        if (!l.startsWith(QLatin1String("Log|line|")))
            out << l;
    return out;
}

// Writes one byte after creating any missing parent folders; a failed open is reported through
// QVERIFY, which returns only from this helper.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Points a process at folders of its own under `home`: data, configuration
// and a runtime folder only its user may enter (where the single-instance
// lock lives).
void ownFolders(const QTemporaryDir &home, QProcessEnvironment &env)
{
    QDir(home.path()).mkpath(QStringLiteral("data"));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    // mkpath leaves permissions to the umask, so the owner-only mode is set explicitly to make the
    // runtime folder private.
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    // The config folder is only named here, not created.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
}

// One client run in its own home: data, runtime and trace folders are private to it.
struct ClientRun {
    // Declared before process, so process is destroyed first and the home folder is removed only
    // after it.
    QTemporaryDir home;
    // Applied only in start, so callers may edit it between construction and start.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess process;

    ClientRun()
    {
        ownFolders(home, env);
        // The client appends its sibling-call trace to this file; trace() reads it back.
        env.insert(QStringLiteral("QUORVEL_SIBLING_TRACE"), home.filePath(QStringLiteral("trace")));
        env.insert(QStringLiteral("QUORVEL_MESSAGEBOX_AUTOCLOSE"), QStringLiteral("1"));
        env.insert(QStringLiteral("RENDSURE_RESULT"), QStringLiteral("ok"));
        env.insert(QStringLiteral("QUORVEL_QUIT_AFTER_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // reporterStarted judges the crash reporter only by whether this log file exists.
        env.insert(QStringLiteral("QUORVEL_FAULTWELL_LOG"), home.filePath(QStringLiteral("faultwell.log")));
    }
    // What a crash leaves: the dumps written and the reporter's log.
    QStringList dumps() const
    {
        // Hidden files count too; a dump folder that does not exist gives an empty list, which
        // quickQuitEndsCleanly treats as no crash.
        return QDir(home.filePath(QStringLiteral("data/Quorvel/dump"))).entryList(QDir::Files | QDir::Hidden);
    }
    bool reporterStarted() const { return QFile::exists(home.filePath(QStringLiteral("faultwell.log"))); }
    QString tracePath() const { return home.filePath(QStringLiteral("trace")); }
    QStringList trace() const { return readTrace(tracePath()); }
    // The environment is copied into the process at this moment, so later edits to env do not
    // reach a running client.
    void start(const QString &program = kBinDir + QStringLiteral("/Quorvel"))
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Nobody reads it: runs side by side must never wait on a full pipe.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, QStringList());
        // On failure this QVERIFY returns only from start; the failure is still recorded for the
        // test.
        QVERIFY(process.waitForStarted());
    }
    // Returns the exit code for a normal exit, -2000 for a crash and -1000 when the run outlives
    // ms and is killed; neither sentinel can equal the 0 or 255 a Unix process exits with.
    int finish(int ms = 60000)
    {
        if (!process.waitForFinished(ms)) {
            // Kill then wait reaps the process before the temporary home is removed.
            process.kill();
            process.waitForFinished();
            return -1000;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
    }
};

// One start-up step run by tst_startup_child in a fresh process of its own
// home, with the client's settings taken from settings alone: its "key=value"
// lines.
struct ChildStep {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Text before the first '=' is the key and the rest the value, so a value may itself contain
    // '='; a repeated key keeps its last value.
    QMap<QString, QString> values;
    // Raw stdout, kept so failing assertions can print it.
    QByteArray output;

    ChildStep()
    {
        ownFolders(home, env);
        // preflightEnvironment writes this file before run; a file never written means nothing is
        // configured.
        env.insert(QStringLiteral("QUORVEL_SETTINGS"), home.filePath(QStringLiteral("settings.ini")));
        env.insert(QStringLiteral("RENDSURE_RESULT"), QStringLiteral("ok"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // What the client sets must come from the client.
        for (const char *name : {"QTWEBENGINE_REMOTE_DEBUGGING", "QTWEBENGINE_CHROMIUM_FLAGS",
                                 "QML_USE_GLYPHCACHE_WORKAROUND", "QT_OPENGL_BUGLIST", "QUORVEL_WEBREMOTEDEBUGGING",
                                 "QUORVEL_WEBSECURITYRELAXED", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_SCALE_FACTOR_ROUNDING_POLICY"})
            env.remove(QString::fromLatin1(name));
    }
    // Waits up to 120 s; a start failure or timeout kills the child and returns false with values
    // still empty. Success needs a normal exit with code 0.
    bool run(const QString &mode)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(kBinDir + QStringLiteral("/tst_startup_child"), {mode});
        if (!process.waitForStarted() || !process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        // Parsed even when the exit code is non-zero, so a failing run still explains itself.
        output = process.readAllStandardOutput();
        // For example "QT_OPENGL_BUGLIST=:/resource/blacklist/default.json" becomes key
        // QT_OPENGL_BUGLIST with the resource path as value.
        for (const QString &line : QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void servicesStartInOrder_data()
    {
        QTest::addColumn<QString>("env");
        QTest::newRow("production") << "0";
        QTest::newRow("test") << "1";
        QTest::newRow("other") << "2";
    }
    // The environment type appears only in the Netvane SetEnvironment and Sendrel Start lines, so
    // every other expected line is the same across the three rows.
    void servicesStartInOrder()
    {
        QFETCH(QString, env);
        qputenv("QUORVEL_ENVTYPE", env.toLatin1());
        // Clears calls recorded by earlier tests so only this start and stop are compared.
        SiblingRecord::clear();
        startServices();
        stopServices();
        // Unset before the comparison, so a failing row does not leak the variable into later
        // tests.
        qunsetenv("QUORVEL_ENVTYPE");
        const QStringList expected{
            "Pivotta|StartComponent",
            "Netvane|SetEnvironment|" + env,
            "Netvane|SetAppInfo|6.2.9.2|pc.harvenly.zelvani|:/resource/salt/message_alarm|"
            ":/resource/salt/message_bell|:/resource/salt/message_clock",
            "QuiskReport|SetReportEnviroment|1",
            "QuiskReport|SetAppInfo|1|6.2.9.2",
            "DolvReport|SetReportEnviroment|1",
            "DolvReport|SetAppInfo|1000|Zelvani|6.2.9.2",
            "GrellReport|SetReportEnviroment|1",
            "GrellReport|SetAppInfo|1|6.2.9.2",
            "Sendrel|SetAppInfo|10|6.2.9.2",
            "Sendrel|Start|" + env,
            "Sendrel|Stop",
        };
        QCOMPARE(SiblingRecord::lines(), expected);
    }

    // The pre-flight checks leave the environment the web engine and the
    // OpenGL selection read when they start: the two web settings only when
    // configured, the glyph-cache workaround and the bundle's driver list
    // always.
    void preflightEnvironment_data()
    {
        QTest::addColumn<QString>("remoteDebugging"); // the setting; empty: not configured
        QTest::addColumn<QString>("relaxedSecurity");
        QTest::addColumn<QString>("debuggingPort"); // the variables; empty: not set
        QTest::addColumn<QString>("chromiumFlags");
        // "true" for remote debugging yields port 54311 and for relaxed security yields
        // --disable-web-security; "false" leaves the variables unset, exactly as not configured
        // does.
        QTest::newRow("web settings not configured") << "" << "" << "" << "";
        QTest::newRow("both off") << "false" << "false" << "" << "";
        QTest::newRow("remote debugging on") << "true" << "" << "54311" << "";
        QTest::newRow("relaxed web security on") << "" << "true" << "" << "--disable-web-security";
        QTest::newRow("both on") << "true" << "true" << "54311" << "--disable-web-security";
    }
    void preflightEnvironment()
    {
        QFETCH(QString, remoteDebugging);
        QFETCH(QString, relaxedSecurity);
        QFETCH(QString, debuggingPort);
        QFETCH(QString, chromiumFlags);
        ChildStep step;
        // Configured in the settings file, as a user does.
        {
            // QSettings writes the file when it is destroyed at the end of this block, before the
            // child starts reading it.
            QSettings settings(step.home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
            if (!remoteDebugging.isEmpty())
                settings.setValue(QStringLiteral("webRemoteDebugging"), remoteDebugging);
            if (!relaxedSecurity.isEmpty())
                settings.setValue(QStringLiteral("webSecurityRelaxed"), relaxedSecurity);
        }
        QVERIFY2(step.run(QStringLiteral("environment")), step.output);
        QCOMPARE(step.values.value("preflight"), QStringLiteral("true"));
        // The child reports a missing variable as "(unset)", so an empty expectation is mapped to
        // that text.
        const auto unsetOr = [](const QString &value) { return value.isEmpty() ? QStringLiteral("(unset)") : value; };
        QCOMPARE(step.values.value("QTWEBENGINE_REMOTE_DEBUGGING"), unsetOr(debuggingPort));
        QCOMPARE(step.values.value("QTWEBENGINE_CHROMIUM_FLAGS"), unsetOr(chromiumFlags));
        QCOMPARE(step.values.value("QML_USE_GLYPHCACHE_WORKAROUND"), QStringLiteral("1"));
        QCOMPARE(step.values.value("QT_OPENGL_BUGLIST"), QStringLiteral(":/resource/blacklist/default.json"));
        // ':/' resolves in this test process, so the test binary must carry the same resource
        // bundle for this to pass.
        QVERIFY(QFile::exists(step.values.value("QT_OPENGL_BUGLIST")));
    }

    // High-DPI scaling with fractional scale factors used unrounded, set
    // before the application object exists.
    void highDpiScalingUnrounded()
    {
        ChildStep step;
        QVERIFY2(step.run(QStringLiteral("environment")), step.output);
        QCOMPARE(step.values.value("AA_UseHighDpiPixmaps"), QStringLiteral("1"));
        QCOMPARE(step.values.value("AA_EnableHighDpiScaling"), QStringLiteral("1"));
        // PassThrough keeps a fractional factor such as 1.5 as it is instead of rounding it to 2.
        QCOMPARE(step.values.value("rounding"),
                 QString::number(int(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough)));
    }

    // The bundle's four fonts are added in their order, and the default font
    // is "Alibaba PuHuiTi R" at the default size and weight, upright.
    void applicationFonts()
    {
        ChildStep step;
        QVERIFY2(step.run(QStringLiteral("fonts")), step.output);
        // Exactly four fonts: each addedN must be present and equal to fileN.
        for (int i = 0; i < 4; ++i) {
            const QString added = step.values.value(QStringLiteral("added%1").arg(i));
            QVERIFY2(!added.isEmpty(), qPrintable(QStringLiteral("font %1 not added").arg(i)));
            QCOMPARE(added, step.values.value(QStringLiteral("file%1").arg(i)));
        }
        // QMap::value returns an empty string for a missing key, so this asserts that no fifth
        // font was added.
        QCOMPARE(step.values.value("added4"), QString());
        QCOMPARE(step.values.value("family"), QStringLiteral("Alibaba PuHuiTi R"));
        QCOMPARE(step.values.value("italic"), QStringLiteral("0"));
        QCOMPARE(step.values.value("weight"), QString::number(QFont::Normal));
        // Compared with the size the child saw before the change, so the expected size is whatever
        // the platform default was.
        QCOMPARE(step.values.value("size"), step.values.value("size before"));
    }

    // The client's style draws no focus rectangle, which the style it wraps
    // would draw, and draws every other element as that style does.
    void styleSkipsTheFocusRectangle()
    {
        ChildStep step;
        QVERIFY2(step.run(QStringLiteral("style")), step.output);
        // A positive count shows the wrapped style does draw a focus rectangle, so the zero below
        // is a real skip and not an element that never draws.
        QVERIFY2(step.values.value("focus by the base").toInt() > 0, step.output);
        QCOMPARE(step.values.value("focus"), QStringLiteral("0"));
        QVERIFY2(step.values.value("button by the base").toInt() > 0, step.output);
        QCOMPARE(step.values.value("button"), step.values.value("button by the base"));
    }

    // Closing the last window does not end the application: the loop runs
    // on until a component asks it to quit.
    void closingTheLastWindowKeepsRunning()
    {
        ChildStep step;
        QVERIFY2(step.run(QStringLiteral("quit")), step.output);
        QCOMPARE(step.values.value("close"), QStringLiteral("accepted"));
        QCOMPARE(step.values.value("after the close"), QStringLiteral("running"));
        // "ended" shows the loop did stop later, so the run is not merely stuck after the close.
        QCOMPARE(step.values.value("loop"), QStringLiteral("ended"));
    }

    void webEngineFoldersAreEmptiedInOrder()
    {
        QTemporaryDir tmp;
        const QString root = tmp.filePath(QStringLiteral("data/tst_startup"));
        const QStringList folders = webEngineFolders(root);
        // Order matters: three folders under root, then three in sibling folders reached through
        // "..", which stays in the string because the comparison is textual.
        const QStringList relative{"/WebEngine/", "/QtWebEngine/", "/cache/QtWebEngine/",
                                   "/../rezirezaze/WebEngine/", "/../quorvelRender/QtWebEngine/",
                                   "/../quorvelRender/cache/QtWebEngine/"};
        QCOMPARE(folders.size(), relative.size());
        for (int i = 0; i < folders.size(); ++i) {
            QCOMPARE(folders.at(i), root + relative.at(i));
            // A file plus a nested subfolder in each, so emptying must recurse.
            touch(folders.at(i) + "file");
            touch(folders.at(i) + "sub/deeper/file");
        }
        // Entries beside the emptied folders, including other cache content and the sibling
        // folders' own files, which must survive.
        const QStringList untouched{root + "/log/app/quorvel.log", root + "/cache/other",
                                    root + "/../rezirezaze/keep", root + "/../quorvelRender/cache/keep"};
        for (const QString &f : untouched)
            touch(f);

        SiblingRecord::clear();
        emptyWebEngineFolders(root);

        QStringList calls;
        // Each folder must still exist but hold nothing, hidden entries included, and the recorded
        // calls must name the folders one per call in the same order.
        for (const QString &f : folders) {
            calls << "common|removeFolderContent|" + f;
            QVERIFY2(QDir(f).exists(), qPrintable(f));
            QVERIFY2(QDir(f).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), qPrintable(f));
        }
        QCOMPARE(SiblingRecord::lines(), calls);
        for (const QString &f : untouched)
            QVERIFY2(QFile::exists(f), qPrintable(f));
    }

    void styleSheetIsThemeThenFile()
    {
        // The theme rule that is expected at the front of every composed style sheet.
        const QString theme = QStringLiteral("QWidget{background-color:#292A2F;color:#E8E8E9;}\n");
        QFile qss(QStringLiteral(":/resource/qss/quorvel.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        QCOMPARE(composeStyleSheet(), theme + QString::fromUtf8(qss.readAll()));
        // A missing file contributes nothing: the result is the theme alone.
        QCOMPARE(composeStyleSheet(QStringLiteral(":/resource/qss/missing.qss")), theme);
    }

    void normalRunStartsAndStopsInOrder()
    {
        ClientRun run;
        run.start();
        QCOMPARE(run.finish(), 0);
        const QStringList trace = withoutLogLines(run.trace());
        // Log|Init receives the log folder under the run's own data home.
        const QStringList head{"Log|Init|" + run.home.filePath("data/Quorvel/log/app/") + "|true|false",
                               "common|checkCommonResurces", "Log|StartWritePerformanceInfo"};
        QCOMPARE(trace.mid(0, 3), head);
        const QStringList tail{"common|RequestAppKit", "common|CacheEmoji", "login|ShowLoginForm",
                               "Sendrel|Stop", "Log|UnInit"};
        // mid(size - 5) takes the final five structured calls.
        QCOMPARE(trace.mid(trace.size() - 5), tail);
        // The im library stops first, then the long-connection service.
        const QStringList full = run.trace();
        const int imDown = full.indexOf("Log|line|IM> sdk Clean Up.");
        QVERIFY(full.indexOf("Log|line|IM> sdk init NIM.") >= 0);
        QVERIFY(imDown >= 0);
        // A missing Sendrel|Stop gives -1 and also fails this check.
        QVERIFY(imDown < full.indexOf("Sendrel|Stop"));
    }

    // A quit early in the run, while documents still load in the
    // background, is a normal end: exit code 0, no dump, no reporter. Several
    // clients side by side, as a loaded machine runs them, many times.
    void quickQuitEndsCleanly_data()
    {
        QTest::addColumn<QString>("quitAfterMs");
        QTest::addColumn<QString>("firstFrameMark"); // "quit": quits right after the first frame
        // An empty quit delay removes the variable, so the "at the first frame" row quits only
        // through the first-frame mark.
        QTest::newRow("at once") << "0" << "";
        QTest::newRow("in its first second") << "300" << "";
        QTest::newRow("at the first frame") << "" << "quit";
    }
    void quickQuitEndsCleanly()
    {
        QFETCH(QString, quitAfterMs);
        QFETCH(QString, firstFrameMark);
        // 8 clients in each of 2 rounds: 16 runs per row.
        constexpr int kSideBySide = 8;
        constexpr int kRounds = 2;
        for (int round = 0; round < kRounds; ++round) {
            // QProcess, a QObject, cannot be moved, so runs are held by pointer.
            std::vector<std::unique_ptr<ClientRun>> runs;
            for (int i = 0; i < kSideBySide; ++i) {
                auto run = std::make_unique<ClientRun>();
                if (quitAfterMs.isEmpty())
                    run->env.remove(QStringLiteral("QUORVEL_QUIT_AFTER_MS"));
                else
                    run->env.insert(QStringLiteral("QUORVEL_QUIT_AFTER_MS"), quitAfterMs);
                if (!firstFrameMark.isEmpty())
                    run->env.insert(QStringLiteral("QUORVEL_FIRST_FRAME_MARK"), firstFrameMark);
                // Qt Quick's software renderer, so the offscreen clients need no OpenGL.
                run->env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
                // All eight start before any is awaited, so they really run side by side.
                run->start();
                runs.push_back(std::move(run));
            }
            for (size_t i = 0; i < runs.size(); ++i) {
                ClientRun &run = *runs[i];
                const QByteArray where = QStringLiteral("round %1, client %2").arg(round).arg(i).toUtf8();
                QVERIFY2(run.finish(120000) == 0, where + " exit " + QByteArray::number(run.process.exitCode())
                                                            + (run.process.exitStatus() == QProcess::CrashExit ? " (crashed)" : ""));
                QVERIFY2(run.dumps().isEmpty(), where + " dump " + run.dumps().join(QLatin1Char(' ')).toUtf8());
                QVERIFY2(!run.reporterStarted(), where);
                // The whole shutdown ran.
                QVERIFY2(run.trace().contains(QStringLiteral("Log|UnInit")), where);
            }
        }
    }

    void secondInstanceExitsAtOnce()
    {
        ClientRun first;
        // A 4 s quit delay keeps the first client running while the second starts.
        first.env.insert(QStringLiteral("QUORVEL_QUIT_AFTER_MS"), QStringLiteral("4000"));
        first.start();
        // The second starts only after the first has reached the login form.
        QTRY_VERIFY_WITH_TIMEOUT(first.trace().contains("login|ShowLoginForm"), 30000);

        const QString webFile = first.home.filePath("data/Quorvel/WebEngine/keep");
        touch(webFile);
        ClientRun second;
        // Copying env shares the first client's data and runtime folders, so both contend for the
        // same lock; only the trace file is the second's own.
        second.env = first.env;
        second.env.insert(QStringLiteral("QUORVEL_SIBLING_TRACE"), second.tracePath());
        second.start();
        // 255 is the exit code expected from a second instance.
        QCOMPARE(second.finish(), 255);
        const QStringList trace = second.trace();
        QCOMPARE(trace.count("Log|line|应用已经启动"), 1);
        QCOMPARE(withoutLogLines(trace).size(), 1); // Log|Init only
        // The file planted in the shared WebEngine folder survives, so the second instance emptied
        // nothing the first uses.
        QVERIFY(QFile::exists(webFile));

        QCOMPARE(first.finish(), 0);
        // A crashed or ended holder never blocks the next start.
        ClientRun third;
        third.env = first.env;
        // Quit delay 0 so the third ends at once after taking the lock the first released.
        third.env.insert(QStringLiteral("QUORVEL_QUIT_AFTER_MS"), QStringLiteral("0"));
        third.env.insert(QStringLiteral("QUORVEL_SIBLING_TRACE"), third.tracePath());
        third.start();
        QCOMPARE(third.finish(), 0);
    }

    void graphicsTest_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("exitCode");
        // Only "fail" with the graphics test present gives 255; other exit codes, a hang past the
        // 1500 ms limit and a missing graphics test all let the client start.
        QTest::newRow("unsupported") << "fail" << false << 255;
        QTest::newRow("supported") << "ok" << false << 0;
        QTest::newRow("exit 1") << "1" << false << 0;
        QTest::newRow("exit 254") << "254" << false << 0;
        QTest::newRow("hangs past the limit") << "hang" << false << 0;
        QTest::newRow("missing") << "fail" << true << 0;
    }
    void graphicsTest()
    {
        QFETCH(QString, result);
        QFETCH(bool, missing);
        QFETCH(int, exitCode);
        ClientRun run;
        run.env.insert(QStringLiteral("RENDSURE_RESULT"), result);
        // Short limit so the "hangs" row ends quickly.
        run.env.insert(QStringLiteral("QUORVEL_GRAPHICS_TEST_TIMEOUT_MS"), QStringLiteral("1500"));
        QString program = kBinDir + QStringLiteral("/Quorvel");
        if (missing) {
            // A copy of the client in a folder without the graphics test, and no PATH to one.
            program = run.home.filePath(QStringLiteral("Quorvel"));
            QVERIFY(QFile::copy(kBinDir + QStringLiteral("/Quorvel"), program));
            // Points the copy at the build's libraries, since it no longer sits beside them.
            run.env.insert(QStringLiteral("LD_LIBRARY_PATH"), kBinDir);
            run.env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        }
        run.start(program);
        QCOMPARE(run.finish(), exitCode);
        const QStringList trace = run.trace();
        const QString box = QStringLiteral("os|MessageBox|OpenGl check|当前设备显卡驱动版本较低，"
                                           "无法正常使用Quorvel客户端，请先升级驱动后再试");
        // A refusal shows the message box once, logs its line once and stops before the later
        // start-up calls.
        if (exitCode == 255) {
            QCOMPARE(trace.count(box), 1);
            QCOMPARE(trace.count("Log|line|显卡驱动不支持"), 1);
            // Nothing after the pre-flight checks ran: no application object, no folder emptied.
            QVERIFY(!trace.contains("common|checkCommonResurces"));
            QVERIFY(!trace.contains("Log|StartWritePerformanceInfo"));
        } else {
            QVERIFY(!trace.contains(box));
            QVERIFY(trace.contains("login|ShowLoginForm"));
        }
    }

    // The plug-ins loaded beside the graphics test are the files Qt loads
    // for the first window: a name that no longer matches loads nothing.
    void startupLibrariesExist()
    {
        const std::vector<std::string> libraries = startupLibraries();
        QVERIFY(!libraries.empty());
        for (const std::string &library : libraries)
            QVERIFY2(QFile::exists(QFile::decodeName(library.c_str())), library.c_str());
    }

    void graphicsTestLimit_data()
    {
        QTest::addColumn<QByteArray>("value"); // null: not set
        QTest::addColumn<int>("limitMs");
        QTest::newRow("not set") << QByteArray() << 30000;
        QTest::newRow("a positive limit") << QByteArray("1500") << 1500;
        QTest::newRow("zero would skip the check") << QByteArray("0") << 30000;
        QTest::newRow("negative") << QByteArray("-1") << 30000;
        QTest::newRow("not a number") << QByteArray("soon") << 30000;
    }
    void graphicsTestLimit()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, limitMs);
        if (value.isNull())
            qunsetenv("QUORVEL_GRAPHICS_TEST_TIMEOUT_MS");
        else
            qputenv("QUORVEL_GRAPHICS_TEST_TIMEOUT_MS", value);
        // Only a positive integer is taken as the limit; unset, zero, negative or non-numeric
        // values fall back to 30000 ms.
        QCOMPARE(graphicsTestTimeoutMs(), limitMs);
        // Unset after the comparison, so a failing row leaves the variable set for the next row.
        qunsetenv("QUORVEL_GRAPHICS_TEST_TIMEOUT_MS");
    }

    // Without a runtime folder the lock lives in a folder of the user's own,
    // whatever lies in the shared temporary folder.
    void lockWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QString>("planted"); // what lies where the lock could be looked for
        QTest::addColumn<bool>("setUp");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("a foreign file held in the shared temporary folder") << "foreign-shared" << true;
        QTest::newRow("a link at the lock's path") << "link" << false;
        QTest::newRow("the folder open to others") << "open-folder" << true;
    }
    void lockWithoutRuntimeFolder()
    {
        QFETCH(QString, planted);
        QFETCH(bool, setUp);
        QTemporaryDir state;
        // Saved for restoring afterwards; a null QByteArray marks a variable that was not set.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        // With no runtime folder the lock is expected under XDG_STATE_HOME, in its quorvel folder.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.filePath(QStringLiteral("state"))));
        // A fresh name keeps rows from colliding with each other or with old locks.
        const QString name = QUuid::createUuid().toString();
        const QString folder = state.filePath(QStringLiteral("state/quorvel"));
        const QString lockPath = folder + QLatin1Char('/') + name + QStringLiteral(".lock");

        int foreignFd = -1;
        // The path in the shared temporary folder the lock could be looked for: tempPath, user id,
        // '-', name, ".lock".
        const QString shared = QDir::tempPath() + QLatin1Char('/') + QString::number(::getuid()) + QLatin1Char('-')
                + name + QStringLiteral(".lock");
        const QString linkTarget = state.filePath(QStringLiteral("elsewhere"));
        if (planted == QLatin1String("foreign-shared")) {
            // Another user's file of the lock's name, held by its owner.
            foreignFd = ::open(QFile::encodeName(shared).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            QVERIFY(foreignFd >= 0);
            // As root the file's owner is changed to another user id; otherwise it stays owned by
            // the test user.
            if (::getuid() == 0)
                QCOMPARE(::fchown(foreignFd, 65534, 65534), 0);
            // Held with an exclusive non-blocking flock, so any lock attempt on this file finds it
            // taken.
            QCOMPARE(::flock(foreignFd, LOCK_EX | LOCK_NB), 0);
        } else if (planted == QLatin1String("open-folder")) {
            QVERIFY(QDir().mkpath(folder));
            // Folder opened to everyone; the owner-only permissions checked later must come from
            // the mutex tightening it.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
        } else if (planted == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            // lockPath becomes a symbolic link to a path that does not exist, so following it
            // would create linkTarget.
            QVERIFY(QFile::link(linkTarget, lockPath));
        }

        // Starts true so the check below proves the call wrote false.
        bool held = true;
        const bool result = os::createNamedMutex(name, &held);
        bool heldAgain = false;
        // A second take within the same process, made while the first is still held.
        const bool second = os::createNamedMutex(name, &heldAgain);
        // Cleanup runs before the assertions so a failing comparison leaves neither the held file
        // nor changed variables behind.
        if (foreignFd >= 0) {
            ::close(foreignFd);
            QFile::remove(shared);
        }
        if (!runtime.isNull())
            qputenv("XDG_RUNTIME_DIR", runtime);
        if (stateHome.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);

        QCOMPARE(result, setUp);
        QVERIFY(!held);
        // The User flags report the current user's access, which as owner matches the Owner flags;
        // no group or other bits may remain.
        QCOMPARE(QFile(folder).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                         | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QVERIFY(!QFile::exists(linkTarget)); // a planted link is never followed
        if (setUp) {
            // In the set-up rows the lock is a plain file at lockPath.
            QVERIFY(QFileInfo(lockPath).isFile());
            // The lock is really held: a second take finds it taken.
            QVERIFY(second);
            QVERIFY(heldAgain);
        }
    }

    void renamedExecutableMovesDataRoot()
    {
        ClientRun run;
        // The data root is expected to follow the executable's name without its extension:
        // data/QuorvelBeta.
        const QString program = run.home.filePath(QStringLiteral("QuorvelBeta.bin"));
        QVERIFY(QFile::copy(kBinDir + QStringLiteral("/Quorvel"), program));
        run.env.insert(QStringLiteral("LD_LIBRARY_PATH"), kBinDir);
        // Unlike the "missing" graphics row, PATH keeps the build folder, so programs there stay
        // reachable.
        run.env.insert(QStringLiteral("PATH"), kBinDir + QStringLiteral(":/usr/bin:/bin"));
        const QString web = run.home.filePath("data/QuorvelBeta/QtWebEngine/old");
        const QString other = run.home.filePath("data/Quorvel/QtWebEngine/old");
        // One old WebEngine file under each root; only the renamed root's must be removed.
        touch(web);
        touch(other);
        run.start(program);
        QCOMPARE(run.finish(), 0);
        QVERIFY(run.trace().contains("Log|Init|" + run.home.filePath("data/QuorvelBeta/log/app/") + "|true|false"));
        QVERIFY(!QFile::exists(web));
        QVERIFY(QFile::exists(other));
        QVERIFY(QFile::exists(run.home.filePath("data/QuorvelBeta/log/app/quorvel.log")));
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the style, font and window checks run in
// tst_startup_child processes.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

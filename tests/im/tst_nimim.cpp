// The NIM back-end's core against the simulated IM service: SDK start and its
// settings, the worker queue, login, logout, shutdown and the core callbacks.
#include <IM.h>
#include <IMTesting.h>
#include <ImSettings.h>
#include <NimIM.h>
#include <NimIMTesting.h>
#include <NimSimControl.h>

#include "ImTestSupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <limits>
#include <stdexcept>
#include <cerrno>
#include <mutex>
#include <thread>

namespace {

// Returns an empty QString when the variable is unset, so the checks below treat an unset key and
// an empty key alike.
QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// "200:1 200:2" -> login reports (code, step).
void scriptLogin(const QString &script)
{
    // Each space-separated report becomes one JSON object. For example, "408:1 200:3" becomes
    // [{"err_code":408,"login_step":1},{"err_code":200,"login_step":3}].
    QJsonArray reports;
    for (const QString &report : script.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = report.split(':');
        reports.append(QJsonObject{{"err_code", parts.at(0).toInt()}, {"login_step", parts.at(1).toInt()}});
    }
    // The compact JSON array becomes the simulator's script for nim_client_login. The script has
    // to be set before start() and Login for those calls to see it.
    nimsim_set_script("nim_client_login", QJsonDocument(reports).toJson(QJsonDocument::Compact).constData());
}

int registrations()
{
    // Counts the recorded calls whose name contains "_reg_", which are the callback registrations.
    // startFailure uses this count to show that a failed start registered nothing.
    int count = 0;
    for (const QJsonValue &call : nimsim::calls())
        count += call.toObject().value("name").toString().contains("_reg_") ? 1 : 0;
    return count;
}

// Puts an environment variable back as it was.
class EnvRestore
{
public:
    // Records both whether the variable was set and its value. The destructor can then tell
    // "unset" apart from "set to empty" and restore the exact former state.
    explicit EnvRestore(const char *name)
        : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~EnvRestore()
    {
        // A variable that was unset before is removed again rather than left set to an empty
        // value.
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_set;
    QByteArray m_value;
};

} // namespace

// Each test drives either a NimIM of its own, through start(), or the IM singleton. init() and
// cleanup() reset the simulator around every test, so no script, recorded call or pause hook
// carries over.
class TestNimIM : public QObject
{
    Q_OBJECT

    std::unique_ptr<NimIM> m_im;
    // Serves as the data folder for every back-end started here. It lives as long as the test
    // object, so all tests share it.
    QTemporaryDir m_dir;

    // A started back-end of our own (not through IM).
    NimIM *start(int environment = 0)
    {
        // Replaces any earlier back-end. cleanup() calls Uninit on the held one before releasing
        // it.
        m_im = std::make_unique<NimIM>();
        m_im->Init(static_cast<ImEnv>(environment), m_dir.path());
        return m_im.get();
    }

private slots:
    void initTestCase()
    {
        // The test's own keys come from its environment (see CMakeLists.txt).
        QVERIFY(!env("QUORVEL_IM_APPKEY_ENV0").isEmpty());
        // The keys must differ, or appKeyRule could not tell which environment's key was chosen.
        QVERIFY(env("QUORVEL_IM_APPKEY_ENV0") != env("QUORVEL_IM_APPKEY_ENV1"));
    }

    void init()
    {
        // Clears scripts, answers, failures and recorded calls, and removes any pause hook, so
        // each test starts from the simulator's default behaviour.
        nimsim_reset();
        nimImSetLogoutPause(nullptr);
    }

    void cleanup()
    {
        // The test's own back-end is shut down before the IM singleton. The checks that follow
        // then fail any test that leaves either SDK started.
        if (m_im) {
            m_im->Uninit();
            m_im.reset();
        }
        IM::ins()->Uninit();
        nimImSetLogoutPause(nullptr);
        QVERIFY(!nimsim_started("nim"));
        QVERIFY(!nimsim_started("nim_chatroom"));
    }

    void appKeyRule_data()
    {
        QTest::addColumn<int>("environment");
        QTest::addColumn<QString>("keyVariable");
        QTest::newRow("0") << 0 << "QUORVEL_IM_APPKEY_ENV0";
        QTest::newRow("1") << 1 << "QUORVEL_IM_APPKEY_ENV1";
        // By these rows, any environment other than 0 that is tried here is expected to take the
        // key of environment 1.
        QTest::newRow("2 uses the key of 1") << 2 << "QUORVEL_IM_APPKEY_ENV1";
        QTest::newRow("-1 uses the key of 1") << -1 << "QUORVEL_IM_APPKEY_ENV1";
    }

    void appKeyRule()
    {
        QFETCH(int, environment);
        QFETCH(QString, keyVariable);
        // The expected key is whatever the row's variable holds, so the test does not depend on
        // the key values themselves.
        const QString key = env(keyVariable.toLatin1().constData());
        LogCapture log;
        StdoutCapture out;

        // Login and Logout run while log and stdout are captured, so the leak check below also
        // covers the login path, where the key is passed to the SDK.
        NimIM *im = start(environment);
        im->Login("alice", "secret-token", nullptr);
        im->Logout(false);

        QCOMPARE(im->AppKey(), key);
        const QJsonObject init = nimsim::lastArgs("nim_client_init");
        QCOMPARE(init["config"].toObject()["app_key"].toString(), key);
        const QJsonObject login = nimsim::lastArgs("nim_client_login");
        QCOMPARE(login["app_key"].toString(), key);
        QCOMPARE(login["account"].toString(), QStringLiteral("alice"));
        QCOMPARE(login["token"].toString(), QStringLiteral("secret-token"));
        // A login with no extension passes an empty string, not a missing field.
        QCOMPARE(login["json_extension"].toString(), QString());
        // Keys are never written to a log or the console.
        const QString written = log.lines().join('\n') + out.text();
        // The application key and the database key must not appear anywhere in what was captured.
        QVERIFY(!written.contains(key));
        QVERIFY(!written.contains(env("QUORVEL_IM_DB_KEY")));
    }

    void sdkSettings()
    {
        start();
        const QJsonObject init = nimsim::lastArgs("nim_client_init");
        // The folder given to Init reaches the SDK unchanged as its data directory.
        QCOMPARE(init["app_data_dir"].toString(), m_dir.path());
        QCOMPARE(init["app_install_dir"].toString(), QString());
        const QJsonObject config = init["config"].toObject()["global_config"].toObject();
        // The five settings the back-end changes ...
        QCOMPARE(config["db_encrypt_key"].toString(), env("QUORVEL_IM_DB_KEY"));
        // The default of true means a missing key fails the comparison instead of passing as
        // false.
        QCOMPARE(config["sync_session_ack"].toBool(true), false);
        QCOMPARE(config["login_retry_max_times"].toInt(), 5);
        QCOMPARE(config["enable_user_datafile_restore"].toBool(), true);
        QCOMPARE(config["enable_user_datafile_defrestoreproc"].toBool(), true);
        // ... and the kit's defaults for the rest.
        QCOMPARE(config["preload_attachment"].toBool(), true);
        QCOMPARE(config["enable_user_datafile_backup"].toBool(), true);
        // The chat-room SDK is started with only an empty install directory and an empty
        // extension.
        QCOMPARE(nimsim::lastArgs("nim_chatroom_init"),
                 QJsonObject({{"app_install_dir", ""}, {"json_extension", ""}}));
    }

    void emptyDataFolderUsesAppLocalData()
    {
        m_im = std::make_unique<NimIM>();
        // An empty data folder makes the back-end fall back to the application's local data
        // location.
        m_im->Init(ImEnv(0), QString());
        QCOMPARE(nimsim::lastArgs("nim_client_init")["app_data_dir"].toString(),
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    }

    void twelveCallbacksInOrder()
    {
        start();
        QStringList names;
        // Only registration calls are kept, in the order they were recorded. Each one must carry
        // an empty json_extension.
        for (const QJsonValue &call : nimsim::calls()) {
            const QString name = call.toObject()["name"].toString();
            if (name.contains("_reg_")) {
                names << name;
                QCOMPARE(call.toObject()["args"].toObject()["json_extension"].toString(), QString());
            }
        }
        // Exactly these twelve registrations, in this order: six for the main SDK, then six for
        // chat rooms.
        QCOMPARE(names, QStringList({"nim_client_reg_disconnect_cb", "nim_client_reg_kickout_cb",
                                     "nim_talk_reg_ack_cb", "nim_talk_reg_receive_cb",
                                     "nim_msglog_reg_status_changed_cb", "nim_sysmsg_reg_sysmsg_cb",
                                     "nim_chatroom_reg_receive_msg_cb", "nim_chatroom_reg_send_msg_ack_cb",
                                     "nim_chatroom_reg_enter_cb", "nim_chatroom_reg_exit_cb",
                                     "nim_chatroom_reg_receive_notification_cb",
                                     "nim_chatroom_reg_link_condition_cb"}));
    }

    void startFailure_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<QString>("expectedLog");
        // When the main SDK fails, the chat-room SDK is never initialised. When the chat-room SDK
        // fails, both init calls are made. Either way, one log line names the failing part and the
        // ECONNREFUSED code.
        QTest::newRow("SDK") << "nim" << QStringList{"nim_client_init"}
                             << QString("nim::Client::Init error: %1").arg(ECONNREFUSED);
        QTest::newRow("chat-room SDK") << "nim_chatroom" << QStringList{"nim_client_init", "nim_chatroom_init"}
                                       << QString("nim::ChatRoom::Init error: %1").arg(ECONNREFUSED);
    }

    void startFailure()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, expectedCalls);
        QFETCH(QString, expectedLog);
        nimsim_fail_start(failing.toLatin1().constData(), true);
        LogCapture log;
        start();
        QStringList names;
        for (const QJsonValue &call : nimsim::calls())
            names << call.toObject()["name"].toString();
        QCOMPARE(names, expectedCalls);
        QCOMPARE(log.lines(), QStringList{expectedLog});
        // A failed start registers no callbacks, so the simulator has no receiver for a disconnect
        // and deliver returns false.
        QCOMPARE(registrations(), 0);
        QVERIFY(!nimsim::deliver("disconnect"));
    }

    // After a chat-room start failure, a login callback still arrives, but on the simulator's SDK
    // thread rather than on the back-end's worker.
    void chatRoomFailureLeavesCallsOnSdkThreads()
    {
        nimsim_fail_start("nim_chatroom", true);
        start();
        // The value -100 marks "not yet called", so QTRY waits for a real report of 0.
        std::atomic<int> code{-100};
        std::atomic<bool> onSdkThread{false};
        m_im->Login("alice", "t", [&](int c, QString) {
            onSdkThread = nimsim_on_sim_thread();
            code = c;
        });
        QTRY_COMPARE(code.load(), 0);
        QVERIFY(onSdkThread);
    }

    void closuresRunInPostedOrder_data()
    {
        QTest::addColumn<int>("producers");
        QTest::addColumn<bool>("workerBusy");
        QTest::newRow("one producer") << 1 << false;
        QTest::newRow("four producers") << 4 << false;
        QTest::newRow("four producers, worker busy") << 4 << true;
    }

    void closuresRunInPostedOrder()
    {
        QFETCH(int, producers);
        QFETCH(bool, workerBusy);
        NimIM *im = start();
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        // In the busy rows, the first closure holds the worker until release. Every later post
        // then queues up before any of them runs.
        if (workerBusy)
            im->PostTask([released] { released.wait(); });

        constexpr int perProducer = 2000;
        // Taking a ticket and posting it under one lock makes ticket order equal posting order
        // across producers. The run order must therefore be exactly 0, 1, 2 and so on.
        std::mutex order; // held while posting, so tickets are in posting order
        int nextTicket = 0;
        // Only the worker writes ran. The test thread reads it after settle(), once the worker has
        // gone idle.
        std::vector<int> ran; // written on the worker only
        std::vector<std::thread> threads;
        for (int p = 0; p < producers; ++p) {
            threads.emplace_back([&] {
                for (int i = 0; i < perProducer; ++i) {
                    std::lock_guard<std::mutex> lock(order);
                    const int ticket = nextTicket++;
                    im->PostTask([ticket, &ran] { ran.push_back(ticket); });
                }
            });
        }
        for (auto &t : threads)
            t.join();
        // Setting the promise is harmless in the rows without a blocking closure, because nothing
        // waits on it.
        release.set_value();
        QVERIFY(settle(im));
        // With four producers there must be 8000 entries, and entry i must hold ticket i.
        QCOMPARE(int(ran.size()), producers * perProducer);
        for (int i = 0; i < int(ran.size()); ++i)
            QCOMPARE(ran[i], i);
    }

    void closurePostedFromWorkerRuns()
    {
        NimIM *im = start();
        std::atomic<int> depth{0};
        std::function<void()> step;
        // Each run posts the same closure again from the worker until depth reaches 100. The test
        // only passes if closures posted from inside the worker are also taken and run.
        step = [&] {
            if (++depth < 100)
                im->PostTask(step);
        };
        im->PostTask(step);
        QTRY_COMPARE(depth.load(), 100);
    }

    // A closure that throws (a caller's callback, say) is logged and the
    // worker goes on with the next one.
    void throwingClosureKeepsWorker_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::newRow("std::exception") << true;
        QTest::newRow("anything else") << false;
    }

    void throwingClosureKeepsWorker()
    {
        QFETCH(bool, standard);
        NimIM *im = start();
        LogCapture log;
        std::atomic<bool> after{false};
        // One row throws a std::runtime_error and the other throws a plain int, so both catch
        // paths of the worker are tested.
        im->PostTask([standard] {
            if (standard)
                throw std::runtime_error("boom");
            throw 42;
        });
        im->PostTask([&after] { after = true; });
        QVERIFY(settle(im));
        QVERIFY(after.load());
        // A std::exception's what() text is appended to the log line. Any other thrown value gets
        // the bare line.
        QVERIFY(log.lines().contains(standard ? "IM> exception in a worker task: boom"
                                              : "IM> exception in a worker task"));
    }

    void uninitDropsClosures_data()
    {
        QTest::addColumn<bool>("inRunningBatch");
        // Closures the worker had not taken yet stay in the queue until the
        // back-end is destroyed; those of the batch it was running go with it.
        QTest::newRow("still queued") << false;
        QTest::newRow("in the running batch") << true;
    }

    void uninitDropsClosures()
    {
        QFETCH(bool, inRunningBatch);
        NimIM *im = start();
        // started signals that the blocking closure has begun, and release ends it. firstRelease
        // ends the extra busy closure used only in the batch row.
        std::promise<void> started, release, firstRelease;
        std::shared_future<void> released = release.get_future().share();
        std::shared_future<void> firstReleased = firstRelease.get_future().share();
        std::atomic<int> ran{0};
        // Each counting closure holds a copy of tracker, so its use count shows how many of those
        // closures are still alive.
        auto tracker = std::make_shared<int>(0);

        if (inRunningBatch) {
            // Keep the worker busy while the batch is queued, then let it take
            // the whole batch in one swap and block in its first closure.
            std::promise<void> busy;
            im->PostTask([&busy, firstReleased] {
                busy.set_value();
                firstReleased.wait();
            });
            // Waiting until the worker is busy ensures the next three posts queue up together,
            // rather than being taken one at a time.
            QVERIFY(ready(busy.get_future()));
            im->PostTask([&started, released] {
                started.set_value();
                released.wait();
            });
            im->PostTask([tracker, &ran] { ++ran; });
            im->PostTask([tracker, &ran] { ++ran; });
            // Once freed, the worker takes the blocker and both counters as one batch, then blocks
            // inside the blocker.
            firstRelease.set_value();
            QVERIFY(ready(started.get_future()));
        } else {
            im->PostTask([&started, released] {
                started.set_value();
                released.wait();
            });
            QVERIFY(ready(started.get_future()));
            im->PostTask([tracker, &ran] { ++ran; });
            im->PostTask([tracker, &ran] { ++ran; });
        }
        // The count of 3 is tracker itself plus the two queued counting closures.
        QCOMPARE(tracker.use_count(), 3);

        // Uninit runs on its own thread, so the test can probe PostTask and then free the blocked
        // closure while the shutdown is under way.
        std::thread stopper([im] { im->Uninit(); });
        // Once Uninit has begun, a closure is dropped at once: its copy dies in PostTask.
        QTRY_VERIFY([&] {
            auto probe = std::make_shared<int>(0);
            im->PostTask([probe] {});
            // A use count of 1 means PostTask has already destroyed its copy of the closure, which
            // shows Uninit has begun.
            return probe.use_count() == 1;
        }());
        release.set_value();
        stopper.join();

        // Neither counter ever runs. Copies in the running batch die with it (count 1), while
        // still-queued copies survive (count 3) until the back-end itself is destroyed.
        QCOMPARE(ran.load(), 0);
        QCOMPARE(tracker.use_count(), inRunningBatch ? 1 : 3);
        m_im.reset();
        QCOMPARE(tracker.use_count(), 1);
    }

    void loginReports_data()
    {
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QList<int>>("expectedCodes");
        // By these rows, 200 at step 3 is reported as 0, and 200 at an earlier step produces no
        // callback. Any other code is reported as is. For example, "408:1 408:1 200:3" gives 408,
        // 408, 0.
        QTest::newRow("all steps") << "200:1 200:2 200:3" << QList<int>{0};
        QTest::newRow("200 before the last step") << "200:0 200:1 200:2" << QList<int>{};
        QTest::newRow("refused") << "417:1" << QList<int>{417};
        QTest::newRow("retried after failures") << "408:1 408:1 200:3" << QList<int>{408, 408, 0};
        QTest::newRow("failure at the last step") << "302:3" << QList<int>{302};
    }

    void loginReports()
    {
        QFETCH(QString, reports);
        QFETCH(QList<int>, expectedCodes);
        scriptLogin(reports);
        NimIM *im = start();
        // Only the worker writes codes and texts. They are compared after settle() has let both
        // the worker and the simulator go idle.
        QList<int> codes; // written on the worker only
        QStringList texts;
        std::atomic<bool> offWorker{false};
        im->Login("alice", "t", [&](int code, QString text) {
            codes << code;
            texts << text;
            // A callback running on the simulator's thread would mean the worker was bypassed. The
            // flag must stay false.
            if (nimsim_on_sim_thread())
                offWorker = true;
        });
        // A login without a callback has to be accepted. Its reports must not reach the first
        // login's callback.
        im->Login("bob", "t", nullptr); // no callback: nothing to call
        QVERIFY(settle(im, nimsim_wait_idle));
        QCOMPARE(codes, expectedCodes);
        for (const QString &text : texts)
            QVERIFY(text.isEmpty());
        QVERIFY(!offWorker);
    }

    void logout_data()
    {
        QTest::addColumn<bool>("changeAccount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("releaseAtPause");
        QTest::addColumn<int>("expectedType");
        QTest::addColumn<int>("expectedResult");
        // A value of -1 in expectedPauses skips the pause-count check.
        QTest::addColumn<int>("expectedPauses"); // -1: any
        // Changing account sends logout_type 1, and exiting sends 3. Logout returns the service's
        // code. With no answer it returns -1 after 49 pauses of 100 ms each, about 4.9 s of
        // waiting.
        QTest::newRow("change account") << true << int(NIMSIM_ANSWER_LATER) << 200 << 0 << 1 << 200 << -1;
        QTest::newRow("exit, refused") << false << int(NIMSIM_ANSWER_LATER) << 408 << 0 << 3 << 408 << -1;
        QTest::newRow("answered before the call returns")
                << false << int(NIMSIM_ANSWER_BEFORE_RETURN) << 200 << 0 << 3 << 200 << -1;
        QTest::newRow("answered during the pauses")
                << true << int(NIMSIM_ANSWER_HOLD) << 200 << 3 << 1 << 200 << 3;
        QTest::newRow("no answer") << false << int(NIMSIM_ANSWER_SILENT) << 200 << 0 << 3 << -1 << 49;
    }

    void logout()
    {
        QFETCH(bool, changeAccount);
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, releaseAtPause);
        QFETCH(int, expectedType);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedPauses);
        nimsim_set_answer("nim_client_logout", mode, code);
        NimIM *im = start();
        int pauses = 0;
        QList<int> lengths;
        // Each pause lets whatever the service has answered by then reach the
        // worker, so the count does not depend on timing.
        nimImSetLogoutPause([&](int ms) {
            lengths << ms;
            if (++pauses == releaseAtPause)
                nimsim_release("nim_client_logout");
            settle(im, nimsim_wait_idle);
        });
        QCOMPARE(im->Logout(changeAccount), expectedResult);
        QCOMPARE(nimsim::lastArgs("nim_client_logout")["logout_type"].toInt(), expectedType);
        if (expectedPauses >= 0)
            QCOMPARE(pauses, expectedPauses);
        for (int ms : lengths)
            QCOMPARE(ms, 100);
    }

    // The first Logout gives up (-1) while its answer is still held. That answer, released
    // afterwards with 200, must not be taken as the second Logout's result, which is 408.
    void lateLogoutAnswerChangesNothing()
    {
        nimsim_set_answer("nim_client_logout", NIMSIM_ANSWER_HOLD, 200);
        NimIM *im = start();
        nimImSetLogoutPause([](int) {});
        QCOMPARE(im->Logout(true), -1);
        // Exactly one held logout answer is expected to be waiting at this point.
        QCOMPARE(nimsim_release("nim_client_logout"), 1);
        QVERIFY(settle(im));

        nimsim_set_answer("nim_client_logout", NIMSIM_ANSWER_HOLD, 408);
        nimImSetLogoutPause([im](int) {
            nimsim_release("nim_client_logout");
            settle(im);
        });
        QCOMPARE(im->Logout(false), 408);
    }

    void eventsReachImOnGuiThread_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("lane");
        QTest::addColumn<QString>("expected");
        QTest::newRow("disconnect") << "disconnect" << QJsonObject() << 0 << "networkStatus 0 0";
        QTest::newRow("kick-out") << "kickout" << QJsonObject{{"client_type", 1}, {"kick_reason", 2}} << 1
                                  << "commonEvent 0";
        // Conditions the kit does not name pass through as numbers.
        for (int condition : {0, 1, 2, 7, -1, std::numeric_limits<int>::max()}) {
            // The lane is (condition & 3) % NIMSIM_LANES, so 7, -1 and the int maximum all start
            // from 3. The expected text repeats the condition unchanged; for example, 7 gives
            // "networkStatus 1 7".
            QTest::addRow("link condition %d", condition)
                    << "chatroom_link_condition" << QJsonObject{{"room_id", 4242}, {"link_condition", condition}}
                    << (condition & 3) % NIMSIM_LANES << QString("networkStatus 1 %1").arg(condition);
        }
    }

    void eventsReachImOnGuiThread()
    {
        QFETCH(QString, event);
        QFETCH(QJsonObject, json);
        QFETCH(int, lane);
        QFETCH(QString, expected);
        // These tests go through the IM singleton, which cleanup() shuts down after each test.
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        QStringList seen;
        QObject receiver;
        bool offGuiThread = false;
        const auto note = [&](const QString &what) {
            // thread() is the test object's thread. With a direct connection the slot runs
            // wherever IM emits, so this checks that the signals are emitted on that thread.
            offGuiThread |= QThread::currentThread() != thread();
            seen << what;
        };
        connect(IM::ins(), &IM::commonEvent, &receiver,
                [&](CommonEvent e) { note(QString("commonEvent %1").arg(e)); }, Qt::DirectConnection);
        connect(IM::ins(), &IM::networkStatus, &receiver,
                [&](NetWorkEvent e, int v) { note(QString("networkStatus %1 %2").arg(e).arg(v)); },
                Qt::DirectConnection);

        QVERIFY(nimsim::deliver(event.toLatin1().constData(), json, lane));
        // QTRY keeps the event loop running, so events the back-end queued for this thread can
        // arrive.
        QTRY_COMPARE(seen, QStringList{expected});
        QVERIFY(!offGuiThread);
    }

    void eventsFromSeveralSdkThreads()
    {
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        QList<int> conditions;
        QObject receiver;
        // This connection is queued or direct as Qt decides. The slot only counts values, so the
        // thread it runs on is not checked here.
        connect(IM::ins(), &IM::networkStatus, &receiver, [&](NetWorkEvent, int v) { conditions << v; });
        constexpr int perLane = 50;
        std::vector<std::thread> senders;
        for (int lane = 0; lane < NIMSIM_LANES; ++lane) {
            senders.emplace_back([lane] {
                for (int i = 0; i < perLane; ++i) {
                    // Each value encodes both lane and sequence. For example, lane 2 with i = 7
                    // gives 2007, and v / 1000 recovers lane 2. Since i stays below 1000, values
                    // from different lanes never clash.
                    nimsim::deliver("chatroom_link_condition",
                                    QJsonObject{{"room_id", 1}, {"link_condition", lane * 1000 + i}}, lane);
                }
            });
        }
        for (auto &t : senders)
            t.join();
        QTRY_COMPARE(conditions.size(), NIMSIM_LANES * perLane);
        // Every SDK thread's events arrive, each thread's in its own order.
        for (int lane = 0; lane < NIMSIM_LANES; ++lane) {
            QList<int> own;
            for (int v : conditions) {
                if (v / 1000 == lane)
                    own << v;
            }
            QCOMPARE(own.size(), perLane);
            // Sorted values within a lane show that each lane's order was kept. How the lanes
            // interleave is not checked.
            QVERIFY(std::is_sorted(own.begin(), own.end()));
        }
    }

    void loginCallbackLogsInAgainOnWorker()
    {
        // The SDK answers the second login before its call returns, while the
        // worker is still inside the first callback.
        nimsim_set_answer("nim_client_login", NIMSIM_ANSWER_BEFORE_RETURN, -1);
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        std::atomic<int> second{-1};
        std::atomic<bool> firstDone{false};
        // The second Login is made from inside the first callback. Its answer arrives before that
        // call returns, while the worker is still busy with the first callback.
        IM::ins()->Login("alice", "t", [&](int, QString) {
            IM::ins()->Login("alice", "t2", [&](int code, QString) { second = code; });
            firstDone = true;
        });
        QTRY_VERIFY(firstDone.load());
        // The nested login must still finish and report 0 rather than being lost or blocked.
        QTRY_COMPARE(second.load(), 0);
    }

    void guiReceiverLogsOutOnKickOut()
    {
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        int result = 0;
        QObject receiver;
        // Logout is called from inside the signal handler on the test's thread. It is expected to
        // return 200.
        connect(IM::ins(), &IM::commonEvent, &receiver, [&](CommonEvent) { result = IM::ins()->Logout(false); });
        QVERIFY(nimsim::deliver("kickout"));
        QTRY_COMPARE(result, 200);
    }

    void initAfterUninitIsSafe()
    {
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        IM::ins()->Uninit();
        // The second back-end fails to start and so sets no dispatcher of its
        // own: callbacks must run on the SDK's thread, not reach the first one.
        nimsim_fail_start("nim_chatroom", true);
        // The second start fails on the chat-room SDK, yet Login must still report 0 through the
        // SDK's own thread.
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        std::atomic<int> code{-100};
        IM::ins()->Login("alice", "t", [&](int c, QString) { code = c; });
        QTRY_COMPARE(code.load(), 0);
        IM::ins()->Uninit();

        // And a third, normal start works as the first did.
        nimsim_fail_start("nim_chatroom", false);
        // After a clean restart, a disconnect must again reach IM as exactly one networkStatus
        // signal.
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
        QSignalSpy spy(IM::ins(), &IM::networkStatus);
        QVERIFY(nimsim::deliver("disconnect"));
        QTRY_COMPARE(spy.count(), 1);
    }

    void uninitOrder()
    {
        start();
        // Clearing the call record first leaves only the calls Uninit makes.
        nimsim_clear_calls();
        m_im->Uninit();
        QStringList names;
        for (const QJsonValue &call : nimsim::calls())
            names << call.toObject()["name"].toString();
        // The chat-room SDK is cleaned up before the main SDK, and there are no other calls.
        QCOMPARE(names, QStringList({"nim_chatroom_cleanup", "nim_client_cleanup2"}));
        // The SDK's callbacks are gone: the service has nothing to deliver to.
        QVERIFY(!nimsim::deliver("disconnect"));
        // Destroying the back-end after Uninit must not fail. cleanup() then finds nothing left to
        // shut down.
        m_im.reset();
    }

    void destroyedWithoutUninitLeavesNothingBehind()
    {
        start();
        // Destruction alone, without Uninit, must still clean up the main SDK.
        m_im.reset();
        QStringList names;
        for (const QJsonValue &call : nimsim::calls())
            names << call.toObject()["name"].toString();
        QVERIFY(names.contains("nim_client_cleanup2"));
        // Nothing registered points at the destroyed back-end any more.
        QVERIFY(!nimsim::deliver("disconnect"));
    }

    void settingsSources_data()
    {
        QTest::addColumn<QString>("fromEnvironment");
        QTest::addColumn<QString>("fromNamedFile");
        QTest::addColumn<QString>("fromConfigFolder");
        QTest::addColumn<QString>("expected");
        // The rows rank the sources: the environment variable first, then the file named by
        // QUORVEL_SETTINGS, then settings.ini in the config folder. When none has a value, a null
        // QString is expected.
        QTest::newRow("environment first") << "e0" << "f0" << "c0" << "e0";
        QTest::newRow("named settings file") << QString() << "f0" << "c0" << "f0";
        QTest::newRow("config folder") << QString() << QString() << "c0" << "c0";
        QTest::newRow("nowhere") << QString() << QString() << QString() << QString();
    }

    void settingsSources()
    {
        QFETCH(QString, fromEnvironment);
        QFETCH(QString, fromNamedFile);
        QFETCH(QString, fromConfigFolder);
        QFETCH(QString, expected);
        const char *name = "QUORVEL_IM_TEST_SETTING";
        QTemporaryDir dir;
        // Both variables are put back when the test ends, even when a failed QCOMPARE returns
        // early.
        EnvRestore savedSettings("QUORVEL_SETTINGS");
        EnvRestore savedConfig("XDG_CONFIG_HOME");
        if (!fromEnvironment.isNull())
            qputenv(name, fromEnvironment.toUtf8());
        if (!fromNamedFile.isNull()) {
            QSettings(dir.filePath("named.ini"), QSettings::IniFormat).setValue("imTestKey", fromNamedFile);
            qputenv("QUORVEL_SETTINGS", dir.filePath("named.ini").toUtf8());
        } else {
            qunsetenv("QUORVEL_SETTINGS");
        }
        // The config home always points into the temporary folder, so a real user config cannot
        // supply a value in the "nowhere" row.
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        if (!fromConfigFolder.isNull()) {
            // The file sits at Quorvel/settings.ini under the redirected config home, with the key
            // under its plain name.
            QSettings(dir.filePath("config/Quorvel/settings.ini"), QSettings::IniFormat)
                    .setValue("imTestKey", fromConfigFolder);
        }
        const QString value = ImSettings::value(name, "imTestKey");
        // The variable is removed before the comparison, because a failing QCOMPARE returns and
        // would otherwise leave it set for later tests.
        qunsetenv(name);
        QCOMPARE(value, expected);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the "GUI thread" in these tests is the main
// thread running its event loop.
QTEST_GUILESS_MAIN(TestNimIM)
#include "tst_nimim.moc"

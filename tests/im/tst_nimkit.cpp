// The wrapper kit against the simulated service: the callback dispatcher,
// removal of kept callbacks, settings JSON and loading.
#include <NimKit.h>
#include <NimSimControl.h>

#include "ImTestSupport.h"

#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>

// Each test starts from nimsim_reset with zeroed counters and ends by removing the dispatcher,
// unregistering callbacks and cleaning up both sides, so no dispatcher or callback carries into
// the next test.
class TestNimKit : public QObject
{
    Q_OBJECT

    std::mutex m_mutex;
    // Tasks the installed dispatcher was handed and has not run yet; the dispatcher may be called
    // off the test's thread, so every access goes through m_mutex.
    std::vector<nim::Task> m_dispatched;
    // Atomic because called() can run on the simulated service's thread while the test thread
    // reads the counts.
    std::atomic<int> m_called{0};
    std::atomic<int> m_calledOnSdkThread{0};

    // The dispatcher only stores each task, so no callback runs until runDispatched; this is how
    // the tests tell dispatched callbacks from ones run directly.
    void installDispatcher()
    {
        nim::SetCallbackDispatcher([this](const nim::Task &task) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_dispatched.push_back(task);
        });
    }
    int dispatched()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_dispatched.size());
    }
    // The tasks are swapped out under the lock and run after it is released, so m_mutex is free
    // while they run.
    void runDispatched()
    {
        std::vector<nim::Task> tasks;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            tasks.swap(m_dispatched);
        }
        for (const auto &task : tasks)
            task();
    }
    // Every callback counts in m_called; only those that run on the simulated service's thread
    // also count in m_calledOnSdkThread.
    void called()
    {
        ++m_called;
        if (nimsim_on_sim_thread())
            ++m_calledOnSdkThread;
    }
    // A failed QVERIFY here returns from start only, so the calling test goes on after recording
    // the failure. The empty library path, unlike "/nonexistent" in libraryNotFound, lets both
    // Inits succeed.
    static void start()
    {
        QVERIFY(nim::Client::Init("k", "/tmp", "", nim::SDKConfig()));
        QVERIFY(nim::ChatRoom::Init(""));
    }

private slots:
    void init()
    {
        nimsim_reset();
        m_dispatched.clear();
        m_called = 0;
        m_calledOnSdkThread = 0;
    }

    void cleanup()
    {
        nim::SetCallbackDispatcher(nullptr);
        nim::ChatRoom::UnregChatroomCb();
        nim::ChatRoom::Cleanup();
        nim::Client::UnregClientCb();
        nim::Client::Cleanup2();
        m_dispatched.clear();
    }

    // Three sources, each with and without a dispatcher: the global disconnect callback and the
    // logout answer report once, the login answer three times.
    void dispatcherTakesEveryCallback_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("withDispatcher");
        QTest::addColumn<int>("expected");
        for (bool with : {true, false}) {
            const char *how = with ? "dispatched" : "on the SDK thread";
            QTest::addRow("global, %s", how) << "global" << with << 1;
            QTest::addRow("per call, %s", how) << "logout" << with << 1;
            QTest::addRow("per call, several reports, %s", how) << "login" << with << 3;
        }
    }

    // With a dispatcher, nothing has run by the time the service is idle, and once the stored
    // tasks run on the test's thread none of them counts as on the SDK thread. Without one, every
    // report runs on the SDK thread and nothing is stored.
    void dispatcherTakesEveryCallback()
    {
        QFETCH(QString, source);
        QFETCH(bool, withDispatcher);
        QFETCH(int, expected);
        start();
        if (withDispatcher)
            installDispatcher();
        if (source == "global") {
            nim::Client::RegDisconnectCb([this] { called(); });
            QVERIFY(nimsim::deliver("disconnect", {}, 2));
        } else if (source == "logout") {
            nim::Client::Logout(kNIMLogoutAppExit, [this](NIMResCode) { called(); });
        } else {
            nim::Client::Login("k", "a", "t", [this](const nim::LoginRes &) { called(); });
        }
        // Waiting for the service to go idle makes sure every report has been made before anything
        // is counted.
        nimsim_wait_idle();
        if (withDispatcher) {
            QCOMPARE(m_called.load(), 0);
            QCOMPARE(dispatched(), expected);
            runDispatched();
            QCOMPARE(m_calledOnSdkThread.load(), 0);
        } else {
            QCOMPARE(dispatched(), 0);
            QCOMPARE(m_calledOnSdkThread.load(), expected);
        }
        QCOMPARE(m_called.load(), expected);
    }

    // A dispatcher installed before Cleanup2 is gone after the next start: the login's three
    // reports run on the SDK thread and none is stored.
    void cleanupClearsDispatcher()
    {
        start();
        installDispatcher();
        nim::ChatRoom::Cleanup();
        nim::Client::Cleanup2();
        start();
        nim::Client::Login("k", "a", "t", [this](const nim::LoginRes &) { called(); });
        nimsim_wait_idle();
        QCOMPARE(dispatched(), 0);
        QCOMPARE(m_calledOnSdkThread.load(), 3);
    }

    void removedCallbacksAreDropped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("client global") << "client";
        QTest::newRow("chat-room global") << "chatroom";
        QTest::newRow("answer still due") << "answer";
    }

    // A callback removed by UnregChatroomCb or UnregClientCb is never called, even when the
    // service still reports the event or the answer comes later. In the "answer" case the logout
    // answer is held, the callbacks are removed, and then the one held answer is released.
    void removedCallbacksAreDropped()
    {
        QFETCH(QString, kind);
        start();
        if (kind == "client") {
            nim::Client::RegDisconnectCb([this] { called(); });
            nim::Client::UnregClientCb();
            QVERIFY(nimsim::deliver("disconnect"));
        } else if (kind == "chatroom") {
            nim::ChatRoom::RegLinkConditionCb([this](int64_t, NIMChatRoomLinkCondition) { called(); });
            nim::ChatRoom::UnregChatroomCb();
            QVERIFY(nimsim::deliver("chatroom_link_condition", {{"room_id", 1}, {"link_condition", 1}}));
        } else {
            nimsim_set_answer("nim_client_logout", NIMSIM_ANSWER_HOLD, 200);
            nim::Client::Logout(kNIMLogoutAppExit, [this](NIMResCode) { called(); });
            nim::Client::UnregClientCb();
            QCOMPARE(nimsim_release("nim_client_logout"), 1);
        }
        nimsim_wait_idle();
        QCOMPARE(m_called.load(), 0);
    }

    // The default SDKConfig written as compact JSON with its members in key order.
    void settingsJson()
    {
        QCOMPARE(QString::fromStdString(nim::Client::ConfigToJson(nim::SDKConfig())),
                 QStringLiteral("{\"custom_timeout\":30,\"db_encrypt_key\":\"\",\"enable_user_datafile_backup\":true,"
                                "\"enable_user_datafile_defrestoreproc\":false,"
                                "\"enable_user_datafile_restore\":false,\"login_retry_max_times\":0,"
                                "\"preload_attachment\":true,\"sdk_log_level\":5,\"sync_session_ack\":true}"));
    }

    // An unloadable library makes both Inits fail before any init call reaches the service.
    void libraryNotFound()
    {
        QVERIFY(!nim::Client::Init("k", "/tmp", "/nonexistent", nim::SDKConfig()));
        QVERIFY(!nim::ChatRoom::Init("/nonexistent"));
        QCOMPARE(nimsim_call_count("nim_client_init"), 0);
        QCOMPARE(nimsim_call_count("nim_chatroom_init"), 0);
    }
};

QTEST_GUILESS_MAIN(TestNimKit)
#include "tst_nimkit.moc"

// Soak: four threads send and query through IM while the simulated service
// acknowledges at random moments from several threads; Uninit comes in the
// middle of that traffic, then Init again, many times over. Every callback is
// called at most once, on the worker; where the traffic is let run out
// before Uninit, every one exactly once; after Uninit none comes any more;
// IM's signals arrive on the GUI thread only.
// Run under ThreadSanitizer in CI (label "soak").
#include <IM.h>
#include <IMTesting.h>
#include <NimIM.h>
#include <NimSimControl.h>

#include "ImTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

int setting(const char *name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

// One caller's calls, each with its number of callbacks.
struct Ledger {
    std::vector<std::unique_ptr<std::atomic<int>>> calls;
    std::atomic<bool> offWorker{false};

    std::atomic<int> *open()
    {
        calls.push_back(std::make_unique<std::atomic<int>>(0));
        return calls.back().get();
    }
};

} // namespace

class TestImSoak : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { IM::ins(); }

    void cleanup()
    {
        IM::ins()->Uninit();
        nimsim_reset();
    }

    void initFloodUninitCycles_data()
    {
        QTest::addColumn<bool>("drained");
        // Drained: the traffic runs out before Uninit, so every callback must
        // have come. Abrupt: Uninit with sends held and answers on their way.
        QTest::newRow("drained") << true;
        QTest::newRow("abrupt") << false;
    }

    void initFloodUninitCycles()
    {
        QFETCH(bool, drained);
        const int cycles = setting("QUORVEL_SOAK_CYCLES", 6);
        const int perThread = setting("QUORVEL_SOAK_CALLS", 120);
        constexpr int kCallers = 4;
        QThread *gui = QThread::currentThread();

        for (int cycle = 0; cycle < cycles; ++cycle) {
            nimsim_reset();
            // Sends are held and released at random moments by two threads;
            // each release answers on the service's lanes.
            nimsim_set_answer("nim_talk_send_msg", NIMSIM_ANSWER_HOLD, 200);
            nimsim_set_answer("nim_chatroom_send_msg", NIMSIM_ANSWER_HOLD, 200);
            IM::ins()->Init(Nim, ImEnv(0), m_dir.path());
            auto *backend = static_cast<NimIM *>(imCurrentBackend());
            QVERIFY(backend);

            std::atomic<int> signalsOffGui{0};
            std::atomic<int> roomAcks{0};
            QObject receiver;
            connect(IM::ins(), &IM::chatRoomMessage, &receiver,
                    [&](GroupMessage type, QString, QString, bool) {
                        if (QThread::currentThread() != gui)
                            ++signalsOffGui;
                        if (type == GroupMessage::SendAck)
                            ++roomAcks;
                    });

            std::vector<Ledger> ledgers(kCallers);
            std::atomic<bool> flooding{true};
            std::vector<std::thread> releasers;
            for (int r = 0; r < 2; ++r) {
                releasers.emplace_back([&flooding, r, cycle] {
                    std::mt19937 rng(1000u * cycle + r);
                    while (flooding) {
                        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
                        nimsim_release(r ? "nim_chatroom_send_msg" : "nim_talk_send_msg");
                    }
                });
            }
            std::vector<std::thread> callers;
            std::atomic<int> callersDone{0};
            for (int c = 0; c < kCallers; ++c) {
                callers.emplace_back([&, c] {
                    Ledger &ledger = ledgers[c];
                    std::mt19937 rng(77u * cycle + c);
                    for (int i = 0; i < perThread; ++i) {
                        std::atomic<int> *calls = ledger.open();
                        // Answers of the service reach callers on the worker only.
                        const auto note = [&ledger, calls, gui] {
                            ++*calls;
                            if (nimsim_on_sim_thread() || QThread::currentThread() == gui)
                                ledger.offWorker = true;
                        };
                        switch (rng() % 5) {
                        case 0:
                            IM::ins()->SendText(QString("u%1").arg(c), "hi", R"({"ext":"{}","payload":"{}"})",
                                                [note](int, QString) { note(); }, P2P);
                            break;
                        case 1:
                            IM::ins()->SendText(QString::number(100 + c), "hi", "{}",
                                                [note](int, QString) { note(); }, ChatRoom);
                            break;
                        case 2:
                            IM::ins()->GetSessionList([note](int, QString) { note(); });
                            break;
                        case 3:
                            IM::ins()->QuerySessionMsgById("u1", "c1", [note](QString) { note(); });
                            break;
                        default:
                            // Answered on the caller's thread, before it returns.
                            IM::ins()->GetSessionMsgReadStatus("u1", "{}", [calls](QString, bool) { ++*calls; });
                            break;
                        }
                    }
                    ++callersDone;
                });
            }
            // The GUI thread keeps delivering IM's signals meanwhile.
            while (callersDone.load() < kCallers)
                QTest::qWait(1);
            for (auto &t : callers)
                t.join();
            flooding = false;
            for (auto &t : releasers)
                t.join();
            if (drained) {
                nimsim_release("nim_talk_send_msg");
                nimsim_release("nim_chatroom_send_msg");
                QVERIFY(settle(backend, nimsim_wait_idle));
            }

            IM::ins()->Uninit();
            QCoreApplication::processEvents();

            int total = 0;
            std::vector<int> seen;
            for (Ledger &ledger : ledgers) {
                QVERIFY(!ledger.offWorker);
                for (const auto &calls : ledger.calls) {
                    const int n = calls->load();
                    QVERIFY2(n <= 1, "a callback was called twice");
                    if (drained)
                        QVERIFY2(n == 1, "a callback never came");
                    seen.push_back(n);
                    total += n;
                }
            }
            QCOMPARE(signalsOffGui.load(), 0);
            if (drained)
                QVERIFY(roomAcks.load() > 0);

            // Nothing comes after Uninit, even what the service still held.
            nimsim_release("nim_talk_send_msg");
            nimsim_release("nim_chatroom_send_msg");
            QTest::qWait(20);
            int after = 0;
            for (Ledger &ledger : ledgers) {
                for (const auto &calls : ledger.calls)
                    after += calls->load();
            }
            QCOMPARE(after, total);
        }
    }
};

QTEST_GUILESS_MAIN(TestImSoak)
#include "tst_imsoak.moc"

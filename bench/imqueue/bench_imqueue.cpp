// The im back-end's worker queue and callback path, each beside a bare
// baseline doing the same work in the same run:
//   1. closures per second through NimIM::PostTask / RunTaskLoop with 1 and 4
//      posting threads, against the best plain queue for that work: a mutex,
//      a deque and a condition variable, the consumer swapping out the whole
//      queue under one lock and the producer waking it only when the queue
//      was empty (same closures, same threads). Both workers stay alive for
//      the whole run (neither pays for starting a thread) and the two are
//      timed in alternating pairs; the ratio is the median of the pairs';
//   2. the time from a simulated SDK callback to IM's signal on the GUI
//      thread, against a bare chain of the same two hops (a callback thread
//      posting to a worker thread on the plain queue, the worker emitting a
//      queued Qt signal to the GUI thread):
//        a. an event without payload (the SDK's disconnect);
//        b. a room message as the service sends it, through the kit's
//           dispatch and parse; the bare chain parses the same text on the
//           callback thread and writes the signal's JSON on the worker, as
//           the kit and the back-end do.
//      One bare queued signal (one hop) is printed for reference. The paths
//      are timed in alternating blocks (the client's, then the bare one) so
//      a busy spell of the machine weighs on both.
// Aims: the queue within 1.5 of the bare queue; each callback path within
// 1.3 of its bare chain. Run by hand:
//   bin/bench_imqueue [closures per run]
#include <IM.h>
#include <IMTesting.h>
#include <ImJson.h>
#include <NimIM.h>
#include <NimSim.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

uint64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The baseline queue: the plain form of the batching design (the consumer
// takes everything queued under one lock; a post wakes it only when it found
// the queue empty).
class BareQueue
{
public:
    BareQueue()
        : m_thread([this] { run(); })
    {
    }
    ~BareQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_cond.notify_one();
        m_thread.join();
    }
    void post(const std::function<void()> &task)
    {
        bool wasEmpty = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            wasEmpty = m_tasks.empty();
            m_tasks.push_back(task);
        }
        if (wasEmpty)
            m_cond.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::deque<std::function<void()>> tasks;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_cond.wait(lock, [this] { return m_quit || !m_tasks.empty(); });
                if (m_quit && m_tasks.empty())
                    return;
                tasks.swap(m_tasks);
            }
            for (const auto &task : tasks)
                task();
        }
    }

    bool m_quit = false;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<std::function<void()>> m_tasks;
    std::thread m_thread;
};

// Seconds to get `total` closures from `producers` threads through post and
// run them all.
double timeQueue(int producers, int total, const std::function<void(const std::function<void()> &)> &post)
{
    int ran = 0; // the consumer's only
    std::promise<void> done;
    const std::function<void()> task = [&] {
        if (++ran == total)
            done.set_value();
    };
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            const int mine = total / producers + (p < total % producers ? 1 : 0);
            for (int i = 0; i < mine; ++i)
                post(task);
        });
    }
    for (auto &t : threads)
        t.join();
    done.get_future().wait();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Latency {
    double median = 0;
    double p99 = 0;
};

Latency summarise(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 99 / 100]};
}

// Runs action on its own thread 200 us after each fire(), so that whatever
// it sends finds the GUI thread idle, as an SDK callback normally does.
class Trigger
{
public:
    explicit Trigger(std::function<void()> action)
        : m_action(std::move(action)), m_thread([this] { run(); })
    {
    }
    ~Trigger()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_cond.notify_one();
        m_thread.join();
    }
    void fire()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fire = true;
        }
        m_cond.notify_one();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_cond.wait(lock, [this] { return m_fire || m_quit; });
            if (m_quit)
                return;
            m_fire = false;
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            m_action();
            lock.lock();
        }
    }

    std::function<void()> m_action;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_fire = false;
    bool m_quit = false;
    std::thread m_thread;
};

// Plain Qt: an object emits on another thread; a receiver on this thread.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    void fired(int);
    void message(QString);
};

// A room message as the service sends it: a custom message whose attachment
// carries the sender's card and the text, about 1 KB.
QByteArray roomMessageJson()
{
    const QJsonObject card{{"uid", "30012"},
                           {"nickName", "听众12号"},
                           {"avatar", "https://img.example.invalid/avatar/30012.png"},
                           {"level", 23},
                           {"nobleIcon", "https://img.example.invalid/noble/5.png"},
                           {"superNoble", false},
                           {"tags", QJsonArray{"https://img.example.invalid/tag/1.png",
                                               "https://img.example.invalid/tag/7.png"}},
                           {"guardTag", QJsonObject{{"customizedName", "鹿鸣"},
                                                    {"fmName", "深夜"},
                                                    {"level", 12},
                                                    {"gold", true},
                                                    {"iconUrl", "https://img.example.invalid/guard/gold.png"}}},
                           {"msgBubbleImg", "https://img.example.invalid/bubble/3.png"},
                           {"text", "今晚的歌真好听，主播声音好温柔，来一首夜空中最亮的星吧，晚安大家"}};
    const QString attach = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"type", 1}, {"data", card}}).toJson(QJsonDocument::Compact));
    const QJsonObject msg{{"room_id", 123456789012LL},
                          {"msg_type", 100},
                          {"client_msg_id", "3f2a9c1e-5d7b-4e08-9a61-0c4b2d8e7f15"},
                          {"from_id", "30012"},
                          {"from_nick", "听众12号"},
                          {"from_avator", "https://img.example.invalid/avatar/30012.png"},
                          {"from_ext", "{\"lv\":23}"},
                          {"time", 1765700000000.0},
                          {"history_save", 1},
                          {"anti_spam_enable", 0},
                          {"ext", "{\"seq\":884211}"},
                          {"msg_attach", attach}};
    return QJsonDocument(QJsonObject{{"room_id", 123456789012LL}, {"msg", msg}}).toJson(QJsonDocument::Compact);
}

// Median and p99 of rounds of: fire a trigger, wait for the GUI thread to be
// told, time from the stamp the path's start recorded to the receipt.
template <typename Connect>
void measureLatency(int rounds, Connect connectReceiver, const std::function<void()> &fire,
                    const std::function<uint64_t()> &startNs, std::vector<double> *us)
{
    QObject receiver;
    QEventLoop loop;
    uint64_t receivedNs = 0;
    connectReceiver(&receiver, [&] {
        receivedNs = nowNs();
        loop.quit();
    });
    Trigger trigger(fire);
    for (int i = 0; i < rounds; ++i) {
        trigger.fire();
        loop.exec();
        us->push_back((receivedNs - startNs()) / 1000.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int total = argc > 1 ? std::max(1000, atoi(argv[1])) : 1000000;
    constexpr int runs = 5;
    QTemporaryDir dir;

    std::printf("closures through the queue: %d per run, %d alternating pairs\n", total, runs);
    std::printf("%-28s %14s %14s %8s %s\n", "posting threads", "PostTask/s", "bare queue/s", "ratio", "(pairs)");
    {
        IM::ins()->Init(Nim, ImEnv(0), dir.path());
        auto *im = dynamic_cast<NimIM *>(imCurrentBackend());
        if (!im) {
            std::fprintf(stderr, "no NIM back-end\n");
            return 1;
        }
        BareQueue bare;
        for (int producers : {1, 4}) {
            std::vector<double> ratios, nimRates, bareRates;
            for (int pair = 0; pair < runs; ++pair) {
                const auto throughNim = [&] {
                    return timeQueue(producers, total, [im](const std::function<void()> &t) { im->PostTask(t); });
                };
                const auto throughBare = [&] {
                    return timeQueue(producers, total, [&bare](const std::function<void()> &t) { bare.post(t); });
                };
                double nimSeconds, bareSeconds;
                if (pair % 2 == 0) {
                    nimSeconds = throughNim();
                    bareSeconds = throughBare();
                } else {
                    bareSeconds = throughBare();
                    nimSeconds = throughNim();
                }
                ratios.push_back(nimSeconds / bareSeconds);
                nimRates.push_back(total / nimSeconds);
                bareRates.push_back(total / bareSeconds);
            }
            // ratio: time through PostTask / time through the bare queue (aim: at most 1.5).
            const double ratio = medianOf(ratios);
            std::printf("%-28d %14.0f %14.0f %8.2f%s (", producers, medianOf(nimRates), medianOf(bareRates), ratio,
                        ratio <= 1.5 ? "" : "  above 1.5");
            for (double r : ratios)
                std::printf(" %.2f", r);
            std::printf(" )\n");
        }
        IM::ins()->Uninit();
    }

    constexpr int rounds = 3000;
    std::printf("\nSDK callback to IM's signal on the GUI thread: %d rounds (microseconds)\n", rounds);
    const QByteArray message = roomMessageJson();
    std::vector<double> nimEventUs, nimMessageUs, bareOneHopUs, bareEventUs, bareMessageUs;
    {
        IM::ins()->Init(Nim, ImEnv(0), dir.path());
        Emitter emitter;
        std::atomic<uint64_t> startNs{0};
        const auto stamp = [&startNs] { return startNs.load(); };
        BareQueue worker;
        const auto nimPaths = [&](int n) {
            measureLatency(
                    n,
                    [](QObject *receiver, const std::function<void()> &got) {
                        QObject::connect(IM::ins(), &IM::networkStatus, receiver, got);
                    },
                    [] { nimsim_deliver("disconnect", "{}", 0); }, [] { return nimsim_last_callback_ns(); },
                    &nimEventUs);
            measureLatency(
                    n,
                    [](QObject *receiver, const std::function<void()> &got) {
                        QObject::connect(IM::ins(), &IM::chatRoomMessage, receiver, got);
                    },
                    [&message] { nimsim_deliver("chatroom_receive_msg", message.constData(), 0); },
                    [] { return nimsim_last_callback_ns(); }, &nimMessageUs);
        };
        // The bare chain's receiver hears `fired` across the thread, alone.
        const auto connectFired = [&emitter](QObject *receiver, const std::function<void()> &got) {
            QObject::disconnect(&emitter, nullptr, nullptr, nullptr);
            QObject::connect(&emitter, &Emitter::fired, receiver, got, Qt::QueuedConnection);
        };
        const auto barePaths = [&](int n) {
            measureLatency(
                    n,
                    connectFired,
                    [&] {
                        startNs = nowNs();
                        emit emitter.fired(0);
                    },
                    stamp, &bareOneHopUs);
            measureLatency(
                    n,
                    connectFired,
                    [&] {
                        startNs = nowNs();
                        worker.post([&emitter] { emit emitter.fired(0); });
                    },
                    stamp, &bareEventUs);
            measureLatency(
                    n,
                    [&emitter](QObject *receiver, const std::function<void()> &got) {
                        QObject::disconnect(&emitter, nullptr, nullptr, nullptr);
                        QObject::connect(&emitter, &Emitter::message, receiver, got, Qt::QueuedConnection);
                    },
                    [&] {
                        startNs = nowNs();
                        Json::Value json;
                        ImJson::parse(std::string(message.constData(), size_t(message.size())), &json);
                        worker.post([&emitter, msg = json["msg"]] { emit emitter.message(ImJson::write(msg)); });
                    },
                    stamp, &bareMessageUs);
        };
        constexpr int blocks = 6;
        for (int block = 0; block < blocks; ++block) {
            if (block % 2 == 0) {
                nimPaths(rounds / blocks);
                barePaths(rounds / blocks);
            } else {
                barePaths(rounds / blocks);
                nimPaths(rounds / blocks);
            }
        }
        IM::ins()->Uninit();
    }
    const Latency nimEvent = summarise(nimEventUs), nimMessage = summarise(nimMessageUs),
                  bareOneHop = summarise(bareOneHopUs), bareEvent = summarise(bareEventUs),
                  bareMessage = summarise(bareMessageUs);
    std::printf("%-34s %10s %10s %10s\n", "", "median", "p99", "ratio");
    const auto row = [](const char *name, const Latency &l, const Latency *floor) {
        if (!floor) {
            std::printf("%-34s %10.1f %10.1f\n", name, l.median, l.p99);
            return;
        }
        const double ratio = l.median / floor->median;
        std::printf("%-34s %10.1f %10.1f %10.2f%s\n", name, l.median, l.p99, ratio, ratio <= 1.3 ? "" : "  (above 1.3)");
    };
    row("event: SDK -> worker -> IM", nimEvent, &bareEvent);
    row("event: bare two hops", bareEvent, nullptr);
    row("message: SDK -> worker -> IM", nimMessage, &bareMessage);
    row("message: bare two hops + parse", bareMessage, nullptr);
    row("one bare queued signal", bareOneHop, nullptr);
    std::printf("ratio: median against the bare two hops of the same work (aim: at most 1.3)\n");
    return 0;
}

#include "bench_imqueue.moc"

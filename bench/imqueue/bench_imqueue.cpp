// The im back-end's worker queue and callback path, each beside a bare
// baseline measured in the same run:
//   1. closures per second through NimIM::PostTask / RunTaskLoop with 1 and 4
//      posting threads, against a plain mutex + deque + condition variable
//      queue whose consumer takes one closure per lock;
//   2. the time from a simulated SDK callback to IM's signal on the GUI
//      thread, against a plain Qt queued signal from another thread.
// Aim: the queue within 1.5 times the bare queue. Run by hand:
//   bin/bench_imqueue [closures per run]
#include <IM.h>
#include <IMTesting.h>
#include <NimIM.h>
#include <NimSim.h>

#include <QCoreApplication>
#include <QEventLoop>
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

// The baseline queue: one lock per closure on both sides, a wake-up per post.
class BareQueue
{
public:
    BareQueue()
        : m_thread([this] { run(); })
    {
    }
    ~BareQueue()
    {
        post(nullptr);
        m_thread.join();
    }
    void post(std::function<void()> task)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_cond.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_cond.wait(lock, [this] { return !m_tasks.empty(); });
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            if (!task)
                return;
            task();
        }
    }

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

double best(int runs, const std::function<double()> &measure)
{
    double result = measure();
    for (int i = 1; i < runs; ++i)
        result = std::min(result, measure());
    return result;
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
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int total = argc > 1 ? std::max(1000, atoi(argv[1])) : 1000000;
    constexpr int runs = 5;
    QTemporaryDir dir;

    std::printf("closures through the queue: %d per run, best of %d\n", total, runs);
    std::printf("%-28s %14s %14s %8s\n", "posting threads", "PostTask/s", "bare queue/s", "ratio");
    {
        IM::ins()->Init(Nim, ImEnv(0), dir.path());
        auto *im = dynamic_cast<NimIM *>(imCurrentBackend());
        if (!im) {
            std::fprintf(stderr, "no NIM back-end\n");
            return 1;
        }
        for (int producers : {1, 4}) {
            const double nimSeconds = best(runs, [&] {
                return timeQueue(producers, total, [im](const std::function<void()> &t) { im->PostTask(t); });
            });
            const double bareSeconds = best(runs, [&] {
                BareQueue bare;
                return timeQueue(producers, total, [&bare](const std::function<void()> &t) { bare.post(t); });
            });
            // ratio: time through PostTask / time through the bare queue (aim: at most 1.5).
            std::printf("%-28d %14.0f %14.0f %8.2f%s\n", producers, total / nimSeconds, total / bareSeconds,
                        nimSeconds / bareSeconds, nimSeconds / bareSeconds <= 1.5 ? "" : "  (above 1.5)");
        }
    }

    constexpr int rounds = 2000;
    std::printf("\nSDK callback to IM's signal on the GUI thread: %d rounds (microseconds)\n", rounds);
    std::printf("%-28s %10s %10s\n", "", "median", "p99");
    Latency nimLatency;
    {
        QObject receiver;
        QEventLoop loop;
        uint64_t receivedNs = 0;
        QObject::connect(IM::ins(), &IM::networkStatus, &receiver, [&] {
            receivedNs = nowNs();
            loop.quit();
        });
        Trigger trigger([] { nimsim_deliver("disconnect", "{}", 0); });
        std::vector<double> us;
        for (int i = 0; i < rounds; ++i) {
            trigger.fire();
            loop.exec();
            us.push_back((receivedNs - nimsim_last_callback_ns()) / 1000.0);
        }
        nimLatency = summarise(us);
    }
    IM::ins()->Uninit();
    Latency bareLatency;
    {
        Emitter emitter;
        std::atomic<uint64_t> firedNs{0};
        Trigger trigger([&] {
            firedNs = nowNs();
            emit emitter.fired(0);
        });
        QObject receiver;
        QEventLoop loop;
        uint64_t receivedNs = 0;
        QObject::connect(&emitter, &Emitter::fired, &receiver, [&] {
            receivedNs = nowNs();
            loop.quit();
        }, Qt::QueuedConnection);
        std::vector<double> us;
        for (int i = 0; i < rounds; ++i) {
            trigger.fire();
            loop.exec();
            us.push_back((receivedNs - firedNs) / 1000.0);
        }
        bareLatency = summarise(us);
    }
    std::printf("%-28s %10.1f %10.1f\n", "SDK -> worker -> IM", nimLatency.median, nimLatency.p99);
    std::printf("%-28s %10.1f %10.1f\n", "bare Qt queued signal", bareLatency.median, bareLatency.p99);
    std::printf("%-28s %10.2f %10.2f\n", "ratio", nimLatency.median / bareLatency.median,
                nimLatency.p99 / bareLatency.p99);
    return 0;
}

#include "bench_imqueue.moc"

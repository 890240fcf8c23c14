// libnim: demo peers that answer and write (see NimSimDemo.h).
#include "../NimSimDemo.h"
#include "../NimSimTalk.h"
#include "../SimCore.h"
#include "SimDemoPeers.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace sim;
using Clock = std::chrono::steady_clock;

namespace {

// Answers and writes are picked in order by the counters answers and writes, and wrap around when
// they reach the end of their array.
const char *const kAnswers[] = {"收到～", "哈哈，好呀", "我也这么觉得", "等我一下，马上来", "晚点房间见"};
const char *const kWrites[] = {"在吗？", "今晚一起开黑吗？", "刚才那首歌真好听", "晚安啦"};
// The account and nick that every periodic write is delivered from.
const char kWriter[] = "30001";
const char kWriterNick[] = "晚风";

// A queued answer: due is when it is delivered, and from is the peer who answers, which is the
// receiver of the client's message.
struct Reply {
    Clock::time_point due;
    std::string from;
};

// Left alive at exit on purpose: the thread may still wait on it then.
struct Demo {
    // Guards every field below. It is taken by the demo thread, by Sent and by nimsim_demo_peers.
    std::mutex mutex;
    std::condition_variable wake;
    // A value of zero or less turns that behaviour off: answerMs for answers, writeEveryMs for
    // periodic writes.
    int answerMs = 0;
    int writeEveryMs = 0;
    Clock::time_point nextWrite;
    std::vector<Reply> replies;
    unsigned answers = 0;
    unsigned writes = 0;
    // Set once by ensureRunning and never cleared, so at most one thread is started.
    bool running = false;
};

Demo &state()
{
    // A function-local static is initialised once even when the first callers are on different
    // threads.
    static Demo *d = new Demo;
    return *d;
}

void deliverText(const std::string &from, const std::string &nick, const std::string &text)
{
    Json::Value msg(Json::objectValue);
    msg["from_id"] = from;
    if (!nick.empty())
        msg["from_nick"] = nick;
    msg["to_type"] = 0;
    msg["msg_type"] = 0;
    msg["msg_body"] = text;
    nimsim_talk_receive(Write(msg).c_str(), 0, 0);
}

// Each round sleeps until the earliest due reply or the next write. When neither exists, it sleeps
// at most one hour, so the wait is always bounded.
void run()
{
    Demo &d = state();
    std::unique_lock<std::mutex> lock(d.mutex);
    for (;;) {
        Clock::time_point next = Clock::now() + std::chrono::hours(1);
        if (d.writeEveryMs > 0)
            next = std::min(next, d.nextWrite);
        for (const Reply &r : d.replies)
            next = std::min(next, r.due);
        // The wait can end early through notify or a spurious wake. The checks against now below
        // ensure nothing is delivered before it is due.
        d.wake.wait_until(lock, next);
        const Clock::time_point now = Clock::now();
        std::vector<std::pair<std::string, std::string>> due; // from, text
        for (auto it = d.replies.begin(); it != d.replies.end();) {
            if (it->due <= now) {
                // For example, the third answer overall uses kAnswers[2], and the sixth wraps back
                // to kAnswers[0].
                due.emplace_back(it->from, kAnswers[d.answers++ % (sizeof kAnswers / sizeof *kAnswers)]);
                it = d.replies.erase(it);
            } else {
                ++it;
            }
        }
        const bool write = d.writeEveryMs > 0 && d.nextWrite <= now;
        std::string written;
        if (write) {
            written = kWrites[d.writes++ % (sizeof kWrites / sizeof *kWrites)];
            // The next write is scheduled from now rather than from the old time, so a late wake
            // pushes later writes back instead of sending a burst.
            d.nextWrite = now + std::chrono::milliseconds(d.writeEveryMs);
        }
        // Deliveries run without the mutex, so Sent and nimsim_demo_peers are not blocked while
        // they run. Code reached from a delivery can also call them without deadlocking on this
        // non-recursive mutex.
        lock.unlock();
        for (const auto &reply : due)
            deliverText(reply.first, std::string(), reply.second);
        if (write)
            deliverText(kWriter, kWriterNick, written);
        lock.lock();
    }
}

// Starts the thread once; it lives as long as the process.
void ensureRunning(Demo &d)
{
    // Callers hold d.mutex, so checking and setting running cannot race.
    if (d.running)
        return;
    d.running = true;
    std::thread(run).detach();
}

// QUORVEL_DEMO_PEERS=1 switches the demo on when the library loads.
const bool kFromEnvironment = [] {
    // Only the exact value "1" turns the demo on. It then answers after 1.5 s and writes every 30
    // s.
    const char *on = std::getenv("QUORVEL_DEMO_PEERS");
    if (on && std::string(on) == "1")
        nimsim_demo_peers(1500, 30000);
    return true;
}();

} // namespace

namespace sim::demo {

void Sent(const Json::Value &stored)
{
    (void)kFromEnvironment;
    Demo &d = state();
    // A message without to_accid yields an empty receiver and queues nothing. Each other
    // acknowledged message queues one answer, due answerMs later.
    const std::string to = stored.get("to_accid", "").asString();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.answerMs <= 0 || to.empty())
        return;
    d.replies.push_back({Clock::now() + std::chrono::milliseconds(d.answerMs), to});
    // The wake makes the thread recompute its wait in case this reply is due earlier than its
    // current deadline.
    d.wake.notify_all();
}

} // namespace sim::demo

// Both settings are replaced on every call. Turning answers off drops replies already queued.
// Turning everything off leaves the thread idle, waking hourly.
NIMSIM_NATIVE void nimsim_demo_peers(int answer_ms, int write_every_ms)
{
    Demo &d = state();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.answerMs = answer_ms;
    d.writeEveryMs = write_every_ms;
    if (answer_ms <= 0)
        d.replies.clear();
    // For example, (1500, 30000) sends the first write 30 s after this call, then one every 30 s.
    if (write_every_ms > 0)
        d.nextWrite = Clock::now() + std::chrono::milliseconds(write_every_ms);
    if (answer_ms > 0 || write_every_ms > 0)
        ensureRunning(d);
    d.wake.notify_all();
}

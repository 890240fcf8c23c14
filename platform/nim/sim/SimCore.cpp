/*
 * Simulates the service's core: each library gets a set of callback threads ("lanes"), and the
 * code holds the answer modes of ops, the registered global callbacks, the scripts and the record
 * of calls, plus the C control functions over them. An op answer goes through Record and Answer;
 * Answer looks up the op's mode under the service mutex and then drops it, holds it for
 * nimsim_release, or posts it to lane 0 of its library. Events go through RegisterGlobal, which
 * stores a callback per event name, and are delivered by CallGlobal or nimsim_deliver. All service
 * state sits in one Service guarded by its mutex, while each Lanes object has its own mutex. Work
 * posted before Start or after Stop is refused.
 */
#include "SimCore.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sim {
namespace {

// Set once by Run on each lane thread and left unset on every other thread; PostAndWait uses them
// to spot a call from its own target lane, and nimsim_on_sim_thread uses them to tell lane threads
// apart.
thread_local const void *t_lanes = nullptr; // the Lanes whose thread this is
thread_local int t_lane = -1;

// A library's callback threads, each with its own queue.
class Lanes
{
public:
    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_running)
            return;
        m_running = true;
        for (int i = 0; i < NIMSIM_LANES; ++i) {
            m_lanes[i].queue.clear();
            m_lanes[i].thread = std::thread(&Lanes::Run, this, i);
        }
    }

    // Queued closures are moved out under the lock and destroyed only when the function ends,
    // after the joins; destroying them releases the signals of PostAndWait callers whose work was
    // dropped, which wakes those callers.
    void Stop()
    {
        std::deque<std::function<void()>> dropped[NIMSIM_LANES];
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_running)
                return;
            m_running = false;
            for (int i = 0; i < NIMSIM_LANES; ++i)
                dropped[i].swap(m_lanes[i].queue);
        }
        for (auto &lane : m_lanes)
            lane.work.notify_all();
        for (auto &lane : m_lanes) {
            // A lane thread that calls Stop cannot join itself, so it is detached instead; once
            // its closure returns, it sees m_running false and exits.
            if (lane.thread.joinable() && lane.thread.get_id() != std::this_thread::get_id())
                lane.thread.join();
            else if (lane.thread.joinable())
                lane.thread.detach(); // a callback that cleans up the SDK itself
        }
        // Wakes WaitIdle callers, which return at once now that nothing runs.
        m_idle.notify_all();
    }

    // An out-of-range lane goes to lane 0; when stopped, fn is refused and destroyed with the
    // caller's argument, and false is returned.
    bool Post(int lane, std::function<void()> fn)
    {
        Lane &target = m_lanes[Index(lane)];
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_running)
                return false;
            target.queue.push_back(std::move(fn));
        }
        target.work.notify_one();
        return true;
    }

    // Returns once fn has run on the lane, or was dropped by Stop.
    void PostAndWait(int lane, std::function<void()> fn)
    {
        if (t_lanes == this && t_lane == Index(lane)) {
            fn(); // already on that lane: waiting for it would never end
            return;
        }
        struct Done {
            std::mutex mutex;
            std::condition_variable cond;
            bool done = false;
        };
        // signal has no pointee; its deleter runs when the last copy dies. After the local copy is
        // reset, only the posted closure holds one, so done is set when the closure is destroyed:
        // after it ran in Run, when Stop drops it, or when Post refuses it.
        auto done = std::make_shared<Done>();
        // Set when the closure is destroyed: after it ran, or when it was dropped.
        std::shared_ptr<void> signal(nullptr, [done](void *) {
            std::lock_guard<std::mutex> lock(done->mutex);
            done->done = true;
            done->cond.notify_all();
        });
        Post(lane, [fn = std::move(fn), signal] { fn(); });
        signal.reset();
        std::unique_lock<std::mutex> lock(done->mutex);
        done->cond.wait(lock, [&] { return done->done; });
    }

    // Waits until no lane has queued or running work, or the lanes are stopped; Run and Stop
    // notify m_idle. Work posted after it returns is not waited for.
    void WaitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] {
            if (!m_running)
                return true;
            for (const auto &lane : m_lanes) {
                if (!lane.queue.empty() || lane.busy)
                    return false;
            }
            return true;
        });
    }

private:
    // For example, lane 7 or -1 maps to lane 0.
    static int Index(int lane) { return lane >= 0 && lane < NIMSIM_LANES ? lane : 0; }

    // m_mutex is held except while a closure runs, so a closure may itself Post or Stop. On stop
    // the thread returns without draining its queue, because Stop has already taken the queue.
    void Run(int index)
    {
        t_lanes = this;
        t_lane = index;
        Lane &lane = m_lanes[index];
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            lane.work.wait(lock, [&] { return !m_running || !lane.queue.empty(); });
            if (!m_running)
                return;
            std::function<void()> fn = std::move(lane.queue.front());
            lane.queue.pop_front();
            lane.busy = true;
            lock.unlock();
            fn();
            // Destroys the closure before relocking, so a PostAndWait signal fires outside
            // m_mutex.
            fn = nullptr;
            lock.lock();
            lane.busy = false;
            m_idle.notify_all();
        }
    }

    // busy covers the time between popping a closure and finishing it, so WaitIdle does not return
    // while a callback runs on an empty queue.
    struct Lane {
        std::thread thread;
        std::condition_variable work;
        std::deque<std::function<void()>> queue;
        bool busy = false;
    };

    std::mutex m_mutex;
    std::condition_variable m_idle;
    bool m_running = false;
    Lane m_lanes[NIMSIM_LANES];
};

// lib picks the lanes that deliver the event, and it lets Stop(lib) remove the registration.
struct Registration {
    Lib lib;
    nim_json_cb_func cb;
    const void *userData;
};

struct AnswerMode {
    int mode = NIMSIM_ANSWER_LATER;
    // -1 stands for the op's own default code.
    int code = -1;
};

// fire already carries the code resolved when the answer was held.
struct Held {
    Lib lib;
    std::function<void()> fire;
};

// The two-element arrays are indexed by libIndex. calls grows with each Record until nimsim_reset
// or nimsim_clear_calls.
struct Service {
    std::mutex mutex;
    bool failStart[2] = {false, false};
    bool started[2] = {false, false};
    Lanes lanes[2];
    std::map<std::string, Registration> globals; // by event
    std::map<std::string, AnswerMode> answers;   // by op
    std::map<std::string, std::vector<Held>> held;
    std::map<std::string, Json::Value> scripts;
    Json::Value calls{Json::arrayValue};
    std::atomic<uint64_t> lastCallbackNs{0};
};

// Never destroyed: lanes still running at process exit must not meet a
// destroyed std::thread.
Service &service()
{
    static Service *s = new Service;
    return *s;
}

int libIndex(Lib lib)
{
    return static_cast<int>(lib);
}

// An unknown or null name gives false; the control functions then do nothing, or report false.
bool libFromName(const char *name, Lib *lib)
{
    const std::string n = Text(name);
    if (n == "nim")
        *lib = Lib::Nim;
    else if (n == "nim_chatroom")
        *lib = Lib::ChatRoom;
    else
        return false;
    return true;
}

} // namespace

// failStart is checked on every start, so each init fails while the flag stays set.
bool Start(Lib lib)
{
    Service &s = service();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.failStart[libIndex(lib)]) {
            errno = ECONNREFUSED;
            return false;
        }
        s.started[libIndex(lib)] = true;
    }
    s.lanes[libIndex(lib)].Start();
    return true;
}

// Registrations of lib are removed, so later deliveries to it return false. Its held answers are
// discarded without firing. The lanes are stopped only after s.mutex is released, so a lane
// closure that takes s.mutex cannot block the join.
void Stop(Lib lib)
{
    Service &s = service();
    std::vector<Held> dropped;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.started[libIndex(lib)] = false;
        for (auto it = s.globals.begin(); it != s.globals.end();) {
            if (it->second.lib == lib)
                it = s.globals.erase(it);
            else
                ++it;
        }
        for (auto &entry : s.held) {
            auto &list = entry.second;
            for (auto it = list.begin(); it != list.end();) {
                if (it->lib == lib) {
                    dropped.push_back(std::move(*it));
                    it = list.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    s.lanes[libIndex(lib)].Stop();
}

void Record(const char *name, const Json::Value &args)
{
    Json::Value call(Json::objectValue);
    call["name"] = name;
    call["args"] = args;
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls.append(std::move(call));
}

// The registration call is recorded under regName. A null cb unregisters the event, and a later
// registration replaces the earlier one, whichever library made it.
void RegisterGlobal(Lib lib, const char *regName, const char *event, const char *jsonExtension,
                    nim_json_cb_func cb, const void *userData)
{
    Json::Value args(Json::objectValue);
    args["json_extension"] = Text(jsonExtension);
    Record(regName, args);
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (cb)
        s.globals[event] = Registration{lib, cb, userData};
    else
        s.globals.erase(event);
}

// For example, a mode of HOLD with code -1 and defaultCode 200 stores a closure that answers 200
// on release. SILENT destroys fire without calling it. Every answer goes to lane 0, so answers
// keep the order of the calls. When the library's lanes are stopped, the answer is lost.
void Answer(Lib lib, const char *op, int defaultCode, std::function<void(int code)> fire)
{
    Service &s = service();
    AnswerMode mode;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.answers.find(op);
        if (it != s.answers.end())
            mode = it->second;
        const int code = mode.code == -1 ? defaultCode : mode.code;
        if (mode.mode == NIMSIM_ANSWER_SILENT)
            return;
        if (mode.mode == NIMSIM_ANSWER_HOLD) {
            s.held[op].push_back(Held{lib, [fire, code] { fire(code); }});
            return;
        }
        // The resolved code is kept so that run can use it outside the lock.
        mode.code = code;
    }
    auto run = [fire = std::move(fire), code = mode.code] { fire(code); };
    if (mode.mode == NIMSIM_ANSWER_BEFORE_RETURN)
        s.lanes[libIndex(lib)].PostAndWait(0, run);
    else
        s.lanes[libIndex(lib)].Post(0, run);
}

// Returns a copy, or a null value when op has no script.
Json::Value Script(const char *op)
{
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.scripts.find(op);
    return it == s.scripts.end() ? Json::Value() : it->second;
}

// The JSON text lives only for the duration of the callback.
void Call(nim_json_cb_func cb, const void *userData, const Json::Value &json)
{
    if (cb)
        cb(Write(json).c_str(), userData);
}

// The registration is copied under the lock and called outside it on the calling thread, so the
// callback may register again. Unlike nimsim_deliver, this does not check that the library is
// started.
bool CallGlobal(const char *event, const Json::Value &json)
{
    Registration reg{Lib::Nim, nullptr, nullptr};
    {
        Service &s = service();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.globals.find(Text(event));
        if (it == s.globals.end())
            return false;
        reg = it->second;
    }
    Call(reg.cb, reg.userData, json);
    return true;
}

std::string Text(const char *s)
{
    return s ? std::string(s) : std::string();
}

Json::Value Parse(const char *text)
{
    return nimjson::Parse(text);
}

std::string Write(const Json::Value &value)
{
    return nimjson::Write(value);
}

} // namespace sim

using namespace sim;

extern "C" {

void nimsim_reset(void)
{
    Service &s = service();
    // Declared before the lock, so the held answers are destroyed, unfired, after the lock is
    // released. Registrations, started flags and lanes are left as they are.
    std::map<std::string, std::vector<Held>> dropped;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.failStart[0] = s.failStart[1] = false;
    s.answers.clear();
    dropped.swap(s.held);
    s.scripts.clear();
    s.calls = Json::Value(Json::arrayValue);
}

void nimsim_fail_start(const char *lib, bool fail)
{
    Lib l;
    if (!libFromName(lib, &l))
        return;
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.failStart[libIndex(l)] = fail;
}

bool nimsim_started(const char *lib)
{
    Lib l;
    if (!libFromName(lib, &l))
        return false;
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.started[libIndex(l)];
}

void nimsim_set_answer(const char *op, int mode, int code)
{
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.answers[Text(op)] = AnswerMode{mode, code};
}

// Answers fire in the order they were held, each waited for on lane 0 of its library. The list is
// erased first, so holds made during the release start a new list. The count includes answers lost
// to stopped lanes.
int nimsim_release(const char *op)
{
    Service &s = service();
    std::vector<Held> held;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.held.find(Text(op));
        if (it == s.held.end())
            return 0;
        held.swap(it->second);
        s.held.erase(it);
    }
    for (Held &h : held)
        s.lanes[libIndex(h.lib)].PostAndWait(0, h.fire);
    return static_cast<int>(held.size());
}

void nimsim_set_script(const char *op, const char *json)
{
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (Text(json).empty())
        s.scripts.erase(Text(op));
    else
        s.scripts[Text(op)] = Parse(json);
}

bool nimsim_deliver(const char *event, const char *json, int lane)
{
    Service &s = service();
    Registration reg{Lib::Nim, nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.globals.find(Text(event));
        if (it == s.globals.end() || !s.started[libIndex(it->second.lib)])
            return false;
        reg = it->second;
    }
    // The time is stamped on the lane just before the callback runs. The result is Post's result:
    // false when the lanes stopped in the meantime.
    return s.lanes[libIndex(reg.lib)].Post(lane, [reg, text = Text(json)] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        service().lastCallbackNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
        reg.cb(text.c_str(), reg.userData);
    });
}

// The two libraries are checked one after the other, so work posted to the first after its check
// is not waited for.
void nimsim_wait_idle(void)
{
    service().lanes[0].WaitIdle();
    service().lanes[1].WaitIdle();
}

bool nimsim_on_sim_thread(void)
{
    return t_lanes != nullptr;
}

uint64_t nimsim_last_callback_ns(void)
{
    return service().lastCallbackNs;
}

const char *nimsim_calls(const char *name)
{
    // thread_local keeps the returned pointer valid until the next call on the same thread.
    thread_local std::string text;
    const std::string wanted = Text(name);
    Json::Value result(Json::arrayValue);
    {
        Service &s = service();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const Json::Value &call : s.calls) {
            if (wanted.empty() || call["name"].asString() == wanted)
                result.append(call);
        }
    }
    text = Write(result);
    return text.c_str();
}

int nimsim_call_count(const char *name)
{
    const std::string wanted = Text(name);
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    int count = 0;
    for (const Json::Value &call : s.calls) {
        if (wanted.empty() || call["name"].asString() == wanted)
            ++count;
    }
    return count;
}

void nimsim_clear_calls(void)
{
    Service &s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.calls = Json::Value(Json::arrayValue);
}

} // extern "C"

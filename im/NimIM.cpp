/*
 * Core of the NIM back-end: starting and stopping the SDK, login, logout, and the worker thread
 * that runs SDK callbacks. InitSdk installs a dispatcher that hands each closure the kit
 * dispatches to PostTask, which queues it in m_tasks. RunTaskLoop on m_worker drains that queue in
 * batches. PostToOwner carries closures the other way, onto the object's own thread through
 * m_ownerTasks and RunOwnerTasks. Uninit sets m_stopped to end both queues, joins the worker, and
 * only then unregisters callbacks and cleans up the SDK.
 */
#include "NimIM.h"

#include "ImSettings.h"
#include "NimIMTesting.h"

#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <exception>
#include <memory>

namespace {

// Configuration values, read once when the library loads (see ImSettings).
const QString kAppKeyEnv0 = ImSettings::value("QUORVEL_IM_APPKEY_ENV0", QStringLiteral("imAppKeyEnv0"));
const QString kAppKeyEnv1 = ImSettings::value("QUORVEL_IM_APPKEY_ENV1", QStringLiteral("imAppKeyEnv1"));
// Every environment but 0 and 1 uses the key of environment 1.
const QString kAppKeyEnvOther = kAppKeyEnv1;
const QString kDbEncryptKey = ImSettings::value("QUORVEL_IM_DB_KEY", QStringLiteral("imDbEncryptKey"));

// Logout waits at most 49 pauses of 100 ms, about 4.9 seconds, for the SDK's answer before it
// returns -1.
constexpr int kLogoutPauseMs = 100;
constexpr int kLogoutMaxPauses = 49;

// Test hook for the logout pause. As a function-local static, it exists on first use whatever the
// order of static initialisation.
std::function<void(int)> &logoutPause()
{
    static std::function<void(int)> pause;
    return pause;
}

void pauseForLogout()
{
    if (const auto &pause = logoutPause())
        pause(kLogoutPauseMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(kLogoutPauseMs));
}

// The worker outlives whatever one closure does: an exception out of a
// callback (ours or a caller's) is logged and the next closure runs.
void RunTask(const std::function<void()> &task)
{
    try {
        task();
    } catch (const std::exception &e) {
        qWarning("IM> exception in a worker task: %s", e.what());
    } catch (...) {
        qWarning("IM> exception in a worker task");
    }
}

} // namespace

// An empty function restores the real sleep.
void nimImSetLogoutPause(std::function<void(int ms)> pause)
{
    logoutPause() = std::move(pause);
}

NimIM::NimIM() = default;

NimIM::~NimIM()
{
    // Normally Uninit has run; a started SDK must never keep callbacks or a
    // worker pointing at a destroyed object.
    if (m_worker)
        Uninit();
}

void NimIM::Init(ImEnv env, QString dataDir)
{
    m_env = env;
    m_dataDir = dataDir;
    // Callbacks are registered only when the SDK and the worker started. After a failed start
    // m_worker stays null, so the destructor does not call Uninit.
    if (InitSdk())
        RegisterCallbacks();
    connect(&m_enterTimer, &QTimer::timeout, this, &NimIM::OnEnterTimeout);
}

QString NimIM::AppKey()
{
    // m_env 0 and 1 select their own keys. Any other value, negative ones included, gets
    // kAppKeyEnvOther.
    switch (m_env) {
    case 0:
        return kAppKeyEnv0;
    case 1:
        return kAppKeyEnv1;
    default:
        return kAppKeyEnvOther;
    }
}

bool NimIM::InitSdk()
{
    nim::SDKConfig config;
    config.dbEncryptKey = kDbEncryptKey.toStdString();
    config.syncSessionAck = false;
    config.loginRetryMaxTimes = 5;
    config.enableUserDatafileRestore = true;
    config.enableUserDatafileDefRestoreProc = true;

    // The fallback folder is kept in m_dataDir, so it is also what the SDK is given.
    if (m_dataDir.isEmpty())
        m_dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);

    // Set before the SDK starts, so that no callback of this SDK can run on an
    // SDK thread, nor reach a dispatcher left by an earlier back-end. Closures
    // posted before the worker exists wait in the queue for it.
    nim::SetCallbackDispatcher([this](const std::function<void()> &task) { PostTask(task); });

    // errno is copied first, before any later call can change it. Clearing the dispatcher means no
    // closure can still reach this object after a failed start.
    if (!nim::Client::Init(AppKey().toStdString(), m_dataDir.toLocal8Bit().toStdString(), std::string(), config)) {
        const int error = errno;
        nim::SetCallbackDispatcher(nullptr);
        qInfo("nim::Client::Init error: %d", error);
        return false;
    }
    if (!nim::ChatRoom::Init(std::string(), std::string())) {
        const int error = errno;
        nim::SetCallbackDispatcher(nullptr);
        qInfo("nim::ChatRoom::Init error: %d", error);
        return false;
    }
    // A non-null m_worker is what the destructor checks to decide whether Uninit must run.
    m_worker = new std::thread(&NimIM::RunTaskLoop, this);
    return true;
}

void NimIM::RegisterCallbacks()
{
    // Each lambda captures this. Because of the dispatcher set in InitSdk, they run on the worker
    // thread.
    nim::Client::RegDisconnectCb([this] { emit networkStatus(NetWorkEvent::Disconnected, 0); }, "");
    nim::Client::RegKickoutCb([this](const nim::KickoutRes &) { emit commonEvent(CommonEvent::KickedOut); }, "");
    nim::Talk::RegSendMsgCb([this](const nim::SendMessageArc &arc) { OnTalkAck(arc); }, "");
    nim::Talk::RegReceiveCb([this](const nim::IMMessage &msg) { OnTalkReceive(msg); }, "");
    nim::MsgLog::RegMessageStatusChangedCb(
            [this](const nim::MessageStatusChangedResult &res) { OnMessageStatusChanged(res); }, "");
    nim::SystemMsg::RegSysmsgCb([this](const nim::SysMessage &msg) { OnSysMessage(msg); }, "");
    nim::ChatRoom::RegReceiveMsgCb(
            [this](int64_t roomId, const nim_chatroom::ChatRoomMessage &msg) { OnChatRoomReceive(roomId, msg); },
            "");
    nim::ChatRoom::RegSendMsgAckCb(
            [this](int64_t roomId, int code, const nim_chatroom::ChatRoomMessage &msg) {
                OnChatRoomSendAck(roomId, code, msg);
            },
            "");
    nim::ChatRoom::RegEnterCb(
            [this](int64_t roomId, NIMChatRoomEnterStep step, int code, const nim_chatroom::ChatRoomInfo &info,
                   const nim_chatroom::ChatRoomMemberInfo &member) {
                OnChatRoomEnterStep(roomId, step, code, info, member);
            },
            "");
    nim::ChatRoom::RegExitCb(
            [this](int64_t roomId, int code, NIMChatRoomExitReason reason) { OnChatRoomExit(roomId, code, reason); },
            "");
    nim::ChatRoom::RegNotificationCb(
            [this](int64_t roomId, const nim_chatroom::ChatRoomNotification &notification) {
                OnChatRoomNotification(roomId, notification);
            },
            "");
    nim::ChatRoom::RegLinkConditionCb(
            [this](int64_t, NIMChatRoomLinkCondition condition) {
                // The chat-room id is dropped; the link condition travels as the signal's integer
                // argument.
                emit networkStatus(NetWorkEvent::ChatRoomLink, condition);
            },
            "");
}

void NimIM::PostTask(const std::function<void()> &task)
{
    bool wasEmpty = false;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        // After Uninit, closures are discarded, so nothing new is queued against a stopping
        // object.
        if (m_stopped)
            return;
        wasEmpty = m_tasks.empty();
        m_tasks.push_back(task);
    }
    // A non-empty queue means the worker has not taken the earlier closures
    // yet and will see this one with them.
    if (wasEmpty)
        m_taskCond.notify_one();
}

void NimIM::RunTaskLoop()
{
    // Uninit may already have run before the thread gets here; the loop is then skipped.
    if (m_stopped)
        return;
    for (;;) {
        std::deque<std::function<void()>> tasks;
        {
            std::unique_lock<std::mutex> lock(m_taskMutex);
            // This is a single wait with no predicate. A spurious wake-up just swaps out an empty
            // queue and loops again.
            if (!m_stopped && m_tasks.empty())
                m_taskCond.wait(lock);
            // Taking the whole batch lets closures run without the lock held, so PostTask never
            // blocks behind a running callback.
            tasks.swap(m_tasks);
        }
        for (const auto &task : tasks) {
            // A stop in the middle of a batch drops the rest of that batch unrun.
            if (m_stopped)
                break;
            if (task)
                RunTask(task);
        }
        if (m_stopped)
            return;
    }
}

void NimIM::Login(QString account, QString token, std::function<void(int, QString)> done)
{
    // A failure code calls done with that code. Success calls done with 0 only at the logged-in
    // step; earlier successful steps call nothing.
    auto OnLoginResult = [done](const nim::LoginRes &res) {
        if (!done)
            return;
        if (res.resCode != kNIMResSuccess)
            done(res.resCode, QString());
        else if (res.loginStep == kNIMLoginStepLoggedIn)
            done(0, QString());
    };
    nim::Client::Login(AppKey().toStdString(), account.toStdString(), token.toStdString(), OnLoginResult, "");
}

int NimIM::Logout(bool b)
{
    // Shared with OnLogoutResult, which may run after Logout has given up.
    struct Slot {
        std::atomic<int> code{-1};
        std::atomic<bool> done{false};
    };
    auto slot = std::make_shared<Slot>();
    auto OnLogoutResult = [slot](NIMResCode code) {
        slot->code = code;
        slot->done = true;
    };
    // true logs out to change account, false to exit the app.
    nim::Client::Logout(b ? kNIMLogoutChangeAccount : kNIMLogoutAppExit, OnLogoutResult, "");
    // The answer is delivered on the worker, so Logout called from the worker thread itself always
    // waits the full time and returns -1.
    for (int pauses = 0; !slot->done && pauses < kLogoutMaxPauses; ++pauses)
        pauseForLogout();
    return slot->done ? slot->code.load() : -1;
}

void NimIM::PostToOwner(std::function<void()> task)
{
    // On the owning thread the closure runs at once, unless Uninit has already run.
    if (QThread::currentThread() == thread()) {
        if (!m_stopped)
            task();
        return;
    }
    bool wasEmpty = false;
    {
        std::lock_guard<std::mutex> lock(m_ownerMutex);
        // Only the first closure into an empty queue posts a RunOwnerTasks event; later ones are
        // run by that same event.
        wasEmpty = m_ownerTasks.empty();
        m_ownerTasks.push_back(std::move(task));
    }
    // Posted by name, without arguments: Qt's event carries nothing of ours.
    if (wasEmpty)
        QMetaObject::invokeMethod(this, "RunOwnerTasks", Qt::QueuedConnection);
}

void NimIM::RunOwnerTasks()
{
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_ownerMutex);
        // The queue is swapped out so closures can post more while they run. Such a closure finds
        // the queue empty and posts a new event.
        tasks.swap(m_ownerTasks);
    }
    for (const auto &task : tasks) {
        // After Uninit the remaining closures are destroyed without running.
        if (m_stopped)
            return;
        task();
    }
}

void NimIM::Uninit()
{
    {
        // Setting m_stopped under m_taskMutex means the worker cannot check the queue, miss the
        // flag and then sleep through the notify below.
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_stopped = true;
    }
    {
        // A pending enter time-out must not call the enter callback once the
        // back-end is shut down.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_enterTimeoutStopped = true;
    }
    // The timer is stopped on its own thread; from any other thread the stop is queued there.
    if (QThread::currentThread() == m_enterTimer.thread())
        m_enterTimer.stop();
    else
        QMetaObject::invokeMethod(&m_enterTimer, "stop", Qt::QueuedConnection);
    // Wakes the worker so it sees m_stopped and returns. join then waits for any closure that is
    // still running.
    m_taskCond.notify_one();
    if (m_worker) {
        m_worker->join();
        delete m_worker;
        m_worker = nullptr;
    }
    // Shutdown runs in the reverse of InitSdk's order, chat room first, and only after the worker
    // has ended.
    nim::ChatRoom::UnregChatroomCb();
    nim::ChatRoom::Cleanup("");
    nim::Client::UnregClientCb();
    nim::Client::Cleanup2("");
}

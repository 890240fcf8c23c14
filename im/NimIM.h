#pragma once
// The NIM back-end: drives the NIM SDK through its wrapper kit. Every SDK
// callback arrives as a closure on one worker thread (PostTask/RunTaskLoop),
// so callers' callbacks and the five signals run there in the order the SDK
// reported them.
//
// The core (start, stop, login, logout, the worker) is NimIM.cpp; the
// one-to-one side is NimIMTalk.cpp and the chat-room and game-session side
// NimIMChatRoom.cpp.
#include "IMInterface.h"

#include <NimKit.h>

#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

class IM_EXPORT NimIM : public IMInterface
{
    Q_OBJECT
public:
    NimIM();
    ~NimIM() override;

    void Init(ImEnv env, QString dataDir) override;
    void Uninit() override;
    void Login(QString account, QString token, std::function<void(int, QString)> done) override;
    int Logout(bool b) override;
    void ChatRoomEnter(QString roomId, QString nick, QString avatar, QString ext,
                       std::function<void(int)> done) override;
    void ChatRoomExit(QString roomId, std::function<void(int)> done) override;
    bool SendSticker(QString receiver, QString catalog, QString chartlet, QString ext,
                     std::function<void(int, QString)> done) override;
    bool SendImage(QString receiver, QString path, int width, int height, QString ext,
                   std::function<void(int, QString)> done) override;
    bool SendText(QString receiver, QString text, QString ext, std::function<void(int, QString)> done,
                  SessionType type) override;
    bool SendCustomMsg(QString roomId, QString attachment, QString ext, std::function<void(int, QString)> done,
                       SessionType type) override;
    void GetSessionList(std::function<void(int, QString)> done) override;
    void GetSessionMsgs(QString sessionId, qint64 time, QString msgId, bool reverse,
                        std::function<void(QString)> done) override;
    void QuerySessionMsgById(QString sessionId, QString msgId, std::function<void(QString)> done) override;
    void ReportSessionMsgReaded(QString sessionId, QString msgJson) override;
    void GetSessionMsgReadStatus(QString sessionId, QString msgJson, std::function<void(QString, bool)> done) override;
    void ClearSessionMsgUnReadStatus(QString sessionId) override;
    void KickMember(qint64 roomId, QString account, QString notifyExt, std::function<void(qint64, int)> done) override;
    void CreateRtsRoom(QString name) override;
    void SendRtsData(QString session, const std::string &data) override;

    // Starts the SDK and the worker; called by Init.
    bool InitSdk();
    // Registers the twelve global SDK callbacks; called by Init after InitSdk.
    void RegisterCallbacks();
    // The application key for m_env.
    QString AppKey();
    // The kit's callback dispatcher: queues a closure for the worker (SDK threads).
    void PostTask(const std::function<void()> &task);
    // The worker thread's body.
    void RunTaskLoop();

    // Bodies of the registered callbacks, on the worker thread.
    // One-to-one (NimIMTalk.cpp):
    void OnTalkAck(const nim::SendMessageArc &arc);
    void OnTalkReceive(const nim::IMMessage &msg);
    void OnMessageStatusChanged(const nim::MessageStatusChangedResult &res);
    void OnSysMessage(const nim::SysMessage &msg);
    // Answers of the one-to-one queries, on the worker thread; done may be empty.
    static void OnSessionList(int code, const nim::SessionDataList &list,
                              const std::function<void(int, QString)> &done);
    static void OnMsgLogQueried(NIMResCode code, const std::string &id, NIMSessionType type,
                                const nim::QueryMsglogResult &result, const std::function<void(QString)> &done);
    static void OnMsgQueriedById(NIMResCode code, const std::string &id, const nim::IMMessage &msg,
                                 const std::function<void(QString)> &done);
    // One-to-one messages to send (NimIMTalk.cpp): the message JSON of the
    // sending form, its client message id in *clientMsgId; both empty when ext
    // or payload cannot make the message setting (see SendTalkMessage).
    static std::string BuildTextMessage(QString receiver, QString text, QString ext, QString payload,
                                        QString *clientMsgId);
    static std::string BuildImageMessage(QString receiver, QString path, int width, int height, QString ext,
                                         QString payload, QString *clientMsgId);
    static std::string BuildStickerMessage(QString receiver, QString catalog, QString chartlet, QString ext,
                                           QString payload, QString *clientMsgId);
    // Body of c2cMessage with C2CMessage::System.
    static QString SysMessageToJson(const nim::SysMessage &msg);
    // A caller's message JSON; false when it is not a JSON object.
    static bool ParseImMessage(const QString &json, nim::IMMessage *msg);
    // Chat room (NimIMChatRoom.cpp):
    void OnChatRoomReceive(int64_t roomId, const nim_chatroom::ChatRoomMessage &msg);
    void OnChatRoomSendAck(int64_t roomId, int code, const nim_chatroom::ChatRoomMessage &msg);
    void OnChatRoomEnterStep(int64_t roomId, NIMChatRoomEnterStep step, int code,
                             const nim_chatroom::ChatRoomInfo &info, const nim_chatroom::ChatRoomMemberInfo &member);
    void OnChatRoomExit(int64_t roomId, int code, NIMChatRoomExitReason reason);
    void OnChatRoomNotification(int64_t roomId, const nim_chatroom::ChatRoomNotification &notification);
    // The chat-room enter time-out, on the thread that owns m_enterTimer.
    void OnEnterTimeout();
    // The enter token of the enter numbered enterSeq (see m_enterSeq).
    void OnEnterToken(quint64 enterSeq, QString nick, QString avatar, QString ext, int code,
                      const std::string &token);
    // Real-time game sessions (NimIMChatRoom.cpp):
    void OnRtsConfCreated(QString name, int code);
    void OnRtsJoined(int code, const std::string &sessionId, int64_t channelId, const std::string &customInfo);
    // Bodies of chatRoomMessage.
    static QString ChatRoomMessageToJson(const nim_chatroom::ChatRoomMessage &msg);
    static QString ChatRoomNotificationToJson(const nim_chatroom::ChatRoomNotification &notification);

private slots:
    // Runs the closures PostToOwner queued, on the back-end's own thread.
    void RunOwnerTasks();

private:
    // Runs task on the thread the back-end lives in (at once when that is this
    // one). Closures from other threads go through m_ownerTasks, under
    // m_ownerMutex: the hand-over is a lock of our own, so that everything a
    // closure carries is visibly handed over (ThreadSanitizer sees our locks,
    // not Qt's). Dropped after Uninit.
    void PostToOwner(std::function<void()> task);
    // Sends a built one-to-one message, done waiting for its acknowledgement;
    // a message that could not be built is refused through done (NimIMTalk.cpp).
    bool SendTalkMessage(const std::string &msgJson, const QString &clientMsgId,
                         std::function<void(int, QString)> done);
    // The chat-room branch of SendText (NimIMChatRoom.cpp).
    bool SendChatRoomText(QString roomId, QString text, QString ext, std::function<void(int, QString)> done);
    // Chat-room messages of both kinds (NimIMChatRoom.cpp).
    bool SendChatRoomMessage(QString roomId, NIMChatRoomMsgType type, QString attach,
                             const nim_chatroom::ChatRoomMessageSetting &setting,
                             std::function<void(int, QString)> done);
    // The enter time-out of the enter numbered enterSeq, on the thread that
    // owns m_enterTimer; an older enter's request changes nothing.
    void StartEnterTimeout(quint64 enterSeq);
    void StopEnterTimeout(quint64 enterSeq);

    int m_env = 0;
    QString m_dataDir;
    QString m_currentRoomId;
    std::function<void(int)> m_enterCallback;
    std::function<void(int)> m_exitCallback;
    std::map<QString, std::function<void(int, QString)>> m_pendingSends;
    QTimer m_enterTimer;
    std::thread *m_worker = nullptr;
    std::deque<std::function<void()>> m_tasks;
    std::deque<std::function<void()>> m_ownerTasks;
    std::mutex m_ownerMutex;
    std::mutex m_taskMutex;
    std::condition_variable m_taskCond;
    // Read between closures without the lock, hence atomic.
    std::atomic<bool> m_stopped{false};
    // Serialises m_currentRoomId, m_enterCallback, m_exitCallback and
    // m_pendingSends between the callers' threads and the worker. A callback
    // taken out under it is called after it is released.
    std::mutex m_stateMutex;
    // Under m_stateMutex as well: each ChatRoomEnter is numbered, so that an
    // enter token or a stop of the time-out is only used for the enter that
    // asked for it. m_enterRoomId is that enter's room (kept after an exit);
    // m_enterLeft: ChatRoomExit came after it; m_enterTimeoutStopped: its
    // time-out must not fire any more.
    quint64 m_enterSeq = 0;
    int64_t m_enterRoomId = 0;
    bool m_enterLeft = false;
    bool m_enterTimeoutStopped = false;
};

/*
 * IM::ins hands out one function-local static IM, and Init must run first: it builds a back-end
 * only for Nim and connects its five signals to IM's. Until Init and after Uninit, every call does
 * nothing; Logout returns -1 and the Send calls return false. A signal from another thread is
 * queued and re-emitted in arrival order once IM's thread runs its event loop.
 */
#pragma once
// The im library's exported face: one IM object forwards every operation to
// the current back-end and re-emits its signals on the thread IM lives in.
#include "IMInterface.h"

class IM_EXPORT IM : public QObject
{
    Q_OBJECT
public:
    IM();
    ~IM() override;

    // The instance lives until program exit, so a later Init after Uninit builds a new back-end on
    // the same object.
    static IM *ins();

    // A second call while a back-end exists only logs. Tencent or any other type leaves no
    // back-end, so later calls do nothing.
    void Init(ImSdkType type, ImEnv env, QString dataDir);
    void Uninit();

    void Login(QString account, QString token, std::function<void(int, QString)> done);
    // Returns the back-end's result, or -1 when Init made none.
    int Logout(bool b);
    void ChatRoomEnter(QString roomId, QString nick, QString avatar, QString ext, std::function<void(int)> done);
    void ChatRoomExit(QString roomId, std::function<void(int)> done);
    bool SendText(QString receiver, QString text, QString ext, std::function<void(int, QString)> done,
                  SessionType type);
    bool SendImage(QString receiver, QString path, int width, int height, QString ext,
                   std::function<void(int, QString)> done);
    bool SendSticker(QString receiver, QString catalog, QString chartlet, QString ext,
                     std::function<void(int, QString)> done);
    bool SendCustomMsg(QString roomId, QString attachment, QString ext, std::function<void(int, QString)> done,
                       SessionType type);
    void GetSessionList(std::function<void(int, QString)> done);
    void GetSessionMsgs(QString sessionId, qint64 time, QString msgId, bool reverse,
                        std::function<void(QString)> done);
    void QuerySessionMsgById(QString sessionId, QString msgId, std::function<void(QString)> done);
    void ReportSessionMsgReaded(QString sessionId, QString msgJson);
    void GetSessionMsgReadStatus(QString sessionId, QString msgJson, std::function<void(QString, bool)> done);
    void ClearSessionMsgUnReadStatus(QString sessionId);
    void KickMember(qint64 roomId, QString account, QString notifyExt, std::function<void(qint64, int)> done);
    void CreateRtsRoom(QString name);
    void SendRtsData(QString session, const std::string &data);

signals:
    void commonEvent(CommonEvent event);
    void networkStatus(NetWorkEvent event, int code);
    void c2cMessage(C2CMessage type, QString body);
    void chatRoomMessage(GroupMessage type, QString roomid, QString body, bool success);
    void rtsRoomCreated(bool b, QString msg);
};

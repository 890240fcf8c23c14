/*
 * IM creates one implementation, calls Init and forwards each request to it; results come back
 * through the done callbacks and events through the signals. The constructor registers the four
 * signal enumerations by name for queued delivery. SendSticker, SendImage and
 * ClearSessionMsgUnReadStatus have defaults; all else is pure virtual.
 */
#pragma once
// The im library's back-end interface and the enumerations of its signals.
#include "IMGlobal.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

// Only Nim gets a back-end from IM::Init; Tencent only logs.
enum ImSdkType : qint32 {
    Nim = 0,
    Tencent = 1,
};

// The settings' environment integer, passed on unchanged.
enum ImEnv : qint32 {};

enum SessionType : qint32 {
    P2P = 0,
    // Any other value means a chat room.
    ChatRoom = 1,
};

enum CommonEvent : qint32 {
    KickedOut = 0,
};

enum NetWorkEvent : qint32 {
    Disconnected = 0,
    ChatRoomLink = 1,
};

enum class C2CMessage : qint32 {
    Received = 1,
    System = 2,
    ReadReceipt = 3,
};

enum class GroupMessage : qint32 {
    SendAck = 0,
    Received = 1,
    Notification = 2,
    Exited = 3,
};

// These allow the values in QVariant; the constructor's registration by name is what queued
// delivery uses.
Q_DECLARE_METATYPE(CommonEvent)
Q_DECLARE_METATYPE(NetWorkEvent)
Q_DECLARE_METATYPE(C2CMessage)
Q_DECLARE_METATYPE(GroupMessage)

struct IM_EXPORT IMInterface : public QObject
{
    Q_OBJECT
public:
    IMInterface();
    ~IMInterface() override;

    // IM calls this once, after connecting the signals, so events raised during Init are already
    // relayed.
    virtual void Init(ImEnv env, QString dataDir) = 0;
    // IM::Uninit calls this just before deleting the object.
    virtual void Uninit() = 0;
    virtual void Login(QString account, QString token, std::function<void(int, QString)> done) = 0;
    virtual int Logout(bool) = 0;
    virtual void ChatRoomEnter(QString roomId, QString nick, QString avatar, QString ext,
                               std::function<void(int)> done) = 0;
    virtual void ChatRoomExit(QString roomId, std::function<void(int)> done) = 0;
    // The default sends nothing, never calls done and returns true, which IM::SendSticker passes
    // on.
    virtual bool SendSticker(QString receiver, QString catalog, QString chartlet, QString ext,
                             std::function<void(int, QString)> done);
    // Same default as SendSticker: it returns true and never calls done.
    virtual bool SendImage(QString receiver, QString path, int width, int height, QString ext,
                           std::function<void(int, QString)> done);
    virtual bool SendText(QString receiver, QString text, QString ext, std::function<void(int, QString)> done,
                          SessionType type) = 0;
    virtual bool SendCustomMsg(QString roomId, QString attachment, QString ext,
                               std::function<void(int, QString)> done, SessionType type) = 0;
    virtual void GetSessionList(std::function<void(int, QString)> done) = 0;
    virtual void GetSessionMsgs(QString sessionId, qint64 time, QString msgId, bool reverse,
                                std::function<void(QString)> done) = 0;
    virtual void QuerySessionMsgById(QString sessionId, QString msgId, std::function<void(QString)> done) = 0;
    virtual void ReportSessionMsgReaded(QString sessionId, QString msgJson) = 0;
    virtual void GetSessionMsgReadStatus(QString sessionId, QString msgJson,
                                         std::function<void(QString, bool)> done) = 0;
    virtual void ClearSessionMsgUnReadStatus(QString sessionId);
    virtual void KickMember(qint64 roomId, QString account, QString notifyExt,
                            std::function<void(qint64, int)> done) = 0;
    virtual void CreateRtsRoom(QString name) = 0;
    virtual void SendRtsData(QString session, const std::string &data) = 0;

signals:
    void commonEvent(CommonEvent event);
    void networkStatus(NetWorkEvent event, int code);
    void c2cMessage(C2CMessage type, QString body);
    // IM's signal of the same name has no default, but its relay always passes the value on.
    void chatRoomMessage(GroupMessage type, QString roomid, QString body, bool success = true);
    void rtsRoomCreated(bool b, QString msg);
};

#pragma once
// The NIM back-end. (Operations are filled in as the SDK wrapper lands.)
#include "IMInterface.h"

class NimIM : public IMInterface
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
    void KickMember(qint64 roomId, QString account, QString notifyExt, std::function<void(qint64, int)> done) override;
    void CreateRtsRoom(QString name) override;
    void SendRtsData(QString session, const std::string &data) override;

private:
    int m_env = 0;
    QString m_dataDir;
};

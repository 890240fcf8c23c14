#include "NimIM.h"

NimIM::NimIM() = default;
NimIM::~NimIM() = default;

void NimIM::Init(ImEnv env, QString dataDir)
{
    m_env = env;
    m_dataDir = dataDir;
}

void NimIM::Uninit() {}
void NimIM::Login(QString, QString, std::function<void(int, QString)>) {}
int NimIM::Logout(bool) { return -1; }
void NimIM::ChatRoomEnter(QString, QString, QString, QString, std::function<void(int)>) {}
void NimIM::ChatRoomExit(QString, std::function<void(int)>) {}
bool NimIM::SendText(QString, QString, QString, std::function<void(int, QString)>, SessionType) { return false; }
bool NimIM::SendCustomMsg(QString, QString, QString, std::function<void(int, QString)>, SessionType) { return false; }
void NimIM::GetSessionList(std::function<void(int, QString)>) {}
void NimIM::GetSessionMsgs(QString, qint64, QString, bool, std::function<void(QString)>) {}
void NimIM::QuerySessionMsgById(QString, QString, std::function<void(QString)>) {}
void NimIM::ReportSessionMsgReaded(QString, QString) {}
void NimIM::GetSessionMsgReadStatus(QString, QString, std::function<void(QString, bool)>) {}
void NimIM::KickMember(qint64, QString, QString, std::function<void(qint64, int)>) {}
void NimIM::CreateRtsRoom(QString) {}
void NimIM::SendRtsData(QString, const std::string &) {}

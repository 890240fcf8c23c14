// Chat rooms and real-time game sessions of the NIM back-end.
// Not built yet: every operation answers as if the SDK were not there.
#include "NimIM.h"

void NimIM::ChatRoomEnter(QString, QString, QString, QString, std::function<void(int)>) {}

void NimIM::ChatRoomExit(QString, std::function<void(int)>) {}

bool NimIM::SendChatRoomText(QString, QString, QString, std::function<void(int, QString)>)
{
    return false;
}

bool NimIM::SendCustomMsg(QString, QString, QString, std::function<void(int, QString)>, SessionType)
{
    return false;
}

void NimIM::KickMember(qint64, QString, QString, std::function<void(qint64, int)>) {}

void NimIM::CreateRtsRoom(QString) {}

void NimIM::SendRtsData(QString, const std::string &) {}

void NimIM::OnChatRoomReceive(int64_t, const nim_chatroom::ChatRoomMessage &) {}

void NimIM::OnChatRoomSendAck(int64_t, int, const nim_chatroom::ChatRoomMessage &) {}

void NimIM::OnChatRoomEnterStep(int64_t, NIMChatRoomEnterStep, int, const nim_chatroom::ChatRoomInfo &,
                                const nim_chatroom::ChatRoomMemberInfo &)
{
}

void NimIM::OnChatRoomExit(int64_t, int, NIMChatRoomExitReason) {}

void NimIM::OnChatRoomNotification(int64_t, const nim_chatroom::ChatRoomNotification &) {}

void NimIM::OnEnterTimeout() {}

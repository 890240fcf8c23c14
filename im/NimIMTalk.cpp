// One-to-one messages, sessions and read receipts of the NIM back-end.
// Not built yet: every operation answers as if the SDK were not there.
#include "NimIM.h"

bool NimIM::SendText(QString receiver, QString text, QString ext, std::function<void(int, QString)> done,
                     SessionType type)
{
    if (type != P2P)
        return SendChatRoomText(receiver, text, ext, done);
    return false;
}

bool NimIM::SendImage(QString, QString, int, int, QString, std::function<void(int, QString)>)
{
    return false;
}

bool NimIM::SendSticker(QString, QString, QString, QString, std::function<void(int, QString)>)
{
    return false;
}

void NimIM::GetSessionList(std::function<void(int, QString)>) {}

void NimIM::GetSessionMsgs(QString, qint64, QString, bool, std::function<void(QString)>) {}

void NimIM::QuerySessionMsgById(QString, QString, std::function<void(QString)>) {}

void NimIM::ReportSessionMsgReaded(QString, QString) {}

void NimIM::GetSessionMsgReadStatus(QString, QString, std::function<void(QString, bool)>) {}

void NimIM::ClearSessionMsgUnReadStatus(QString) {}

void NimIM::OnTalkAck(const nim::SendMessageArc &) {}

void NimIM::OnTalkReceive(const nim::IMMessage &) {}

void NimIM::OnMessageStatusChanged(const nim::MessageStatusChangedResult &) {}

void NimIM::OnSysMessage(const nim::SysMessage &) {}

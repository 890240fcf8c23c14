#include "NimTalkTypes.h"

#include "NimKitInternal.h"

namespace nim {

void SendMessageArc::ParseFromJsonValue(const Json::Value &json)
{
    talkId = json["talk_id"].asString();
    msgId = json["msg_id"].asString();
    resCode = static_cast<NIMResCode>(json["rescode"].asInt());
    msgTimetag = json["msg_timetag"].asInt64();
}

void IMMessage::ParseFromJsonValue(const Json::Value &json)
{
    sessionType = json["to_type"].asInt();
    receiverAccid = json["to_accid"].asString();
    senderAccid = json["from_id"].asString();
    timetag = json["time"].asInt64();
    type = json["msg_type"].asInt();
    content = json["msg_body"].asString();
    attach = json["msg_attach"].asString();
    clientMsgId = json["client_msg_id"].asString();
}

void MessageStatusChangedResult::ParseFromJsonValue(const Json::Value &json)
{
    resCode = static_cast<NIMResCode>(json["rescode"].asInt());
    results.clear();
    for (const Json::Value &item : json["content"]) {
        MessageStatusChanged entry;
        entry.status = item["status"].asInt();
        entry.talkId = item["talk_id"].asString();
        entry.msgTimetag = item["msg_timetag"].asInt64();
        results.push_back(entry);
    }
}

void SysMessage::ParseFromJsonValue(const Json::Value &json)
{
    receiverAccid = json["to_account"].asString();
    senderAccid = json["from_account"].asString();
    type = json["msg_type"].asInt();
    attach = json["attach"].asString();
    content = json["msg"].asString();
    clientMsgId = json["client_msg_id"].asString();
    timetag = json["msg_time"].asInt64();
    id = json["msg_id"].asInt64();
    status = json["log_status"].asInt();
}

} // namespace nim

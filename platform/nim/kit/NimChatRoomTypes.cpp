/*
 * Converts the chat-room types to and from the SDK's JSON through the field readers, so a missing
 * or mistyped member reads as its default. The message setting lives flat inside the message
 * object: ToJsonValue writes its keys beside the message's own, and
 * ChatRoomMessage::ParseFromJsonValue hands its whole object to msgSetting. Optional text keys are
 * written only when they are not empty.
 */
#include "NimChatRoomTypes.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"

namespace nim_chatroom {

using namespace nim::kit::field;

namespace {

// A non-array member gives an empty list. Non-string items are skipped, so ["a",1,"b"] gives
// {"a","b"} and positions can shift against a parallel list.
std::vector<std::string> texts(const Json::Value &object, const char *key)
{
    std::vector<std::string> result;
    const Json::Value &array = Member(object, key);
    if (!array.isArray())
        return result;
    for (const Json::Value &item : array) {
        if (item.isString())
            result.push_back(item.asString());
    }
    return result;
}

} // namespace

void ChatRoomMessageSetting::ToJsonValue(Json::Value &message) const
{
    // Flags go out as the integers 0 and 1, not as JSON booleans.
    message["resend_flag"] = resendFlag ? 1 : 0;
    message["ext"] = ext;
    message["anti_spam_enable"] = antiSpamEnable ? 1 : 0;
    message["anti_spam_content"] = antiSpamContent;
    if (!antiSpamBizId.empty())
        message["anti_spam_business_id"] = antiSpamBizId;
    message["history_save"] = historySave ? 1 : 0;
    // The yidun mode is written as a plain int every time, while the two yidun texts below are
    // written only when set.
    message["anti_spam_using_yidun"] = antiSpamUsingYidun;
    if (!yidunAntiCheating.empty())
        message["yidun_anti_cheating"] = yidunAntiCheating;
    if (!envConfig.empty())
        message["env_config"] = envConfig;
}

void ChatRoomMessageSetting::ParseFromJsonValue(const Json::Value &message)
{
    // Only 1 counts as set, so 2 reads as false. A JSON true reads as 1 through Int and counts.
    resendFlag = Int(message, "resend_flag") == 1;
    ext = Text(message, "ext");
    antiSpamEnable = Int(message, "anti_spam_enable") == 1;
    antiSpamContent = Text(message, "anti_spam_content");
    antiSpamBizId = Text(message, "anti_spam_business_id");
    // The fallback of 1 makes a message without "history_save" read as saved, which matches the
    // member's default.
    historySave = Int(message, "history_save", 1) == 1;
    // Without the key the mode reads as 1, which is also the member's default.
    antiSpamUsingYidun = Int(message, "anti_spam_using_yidun", 1);
    yidunAntiCheating = Text(message, "yidun_anti_cheating");
    envConfig = Text(message, "env_config");
}

void ChatRoomMessage::ParseFromJsonValue(const Json::Value &json)
{
    roomId = Int64(json, "room_id");
    fromId = Text(json, "from_id");
    fromNick = Text(json, "from_nick");
    timetag = Int64(json, "time");
    msgType = Int(json, "msg_type");
    msgAttach = Text(json, "msg_attach");
    clientMsgId = Text(json, "client_msg_id");
    localResPath = Text(json, "local_res_path");
    resId = Text(json, "res_id");
    body = Text(json, "body");
    thirdPartyCallbackExt = Text(json, "third_party_callback_ext");
    msgSubType = Int(json, "msg_sub_type");
    // Reads the setting from the message's own level, where ToJsonValue puts it.
    msgSetting.ParseFromJsonValue(json);
}

std::string ChatRoomEnterInfo::ToJsonString() const
{
    Json::Value json(Json::objectValue);
    // All four keys are written, including empty ones.
    json["nick"] = nick;
    json["avatar"] = avatar;
    json["ext"] = ext;
    json["notify_ext"] = notifyExt;
    return nim::kit::WriteJson(json);
}

void ChatRoomInfo::ParseFromJsonValue(const Json::Value &json)
{
    id = Int64(json, "id");
    name = Text(json, "name");
}

void ChatRoomMemberInfo::ParseFromJsonValue(const Json::Value &json)
{
    roomId = Int64(json, "room_id");
    accountId = Text(json, "account_id");
    nick = Text(json, "nick");
}

void ChatRoomNotification::ParseFromJsonValue(const Json::Value &json)
{
    id = Int(json, "id");
    ext = Text(json, "ext");
    operatorId = Text(json, "operator");
    operatorNick = Text(json, "opeNick");
    targetNicks = texts(json, "tarNick");
    targetIds = texts(json, "target");
    muteDuration = Int64(json, "muteDuration");
    // Bool also accepts an integer: 0 reads false and any other value reads true.
    muted = Bool(json, "muted");
    tempMuted = Bool(json, "tempMuted");
    queueChange = Text(json, "queueChange");
}

} // namespace nim_chatroom

/*
 * Converts the kit's message types between their C++ fields and the SDK's JSON. Tri-state flags
 * (BoolStatus) and optional texts are written only when set, so an unset field is absent from the
 * JSON, and reading maps an absent flag back to BS_NOT_INIT. MessageSetting and SysMessageSetting
 * write into and read from the message's own object, not a nested one. Some members (push payload,
 * server extension, force-push list) travel as JSON encoded inside a string. IMMessage's sending
 * form leaves out the fields only the SDK fills in.
 */
#include "NimTalkTypes.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"

namespace nim {

using namespace kit::field;

namespace {

// BS_NOT_INIT means unset and writes nothing; the other states are written as their integer value.
void writeFlag(Json::Value &json, const char *key, BoolStatus value)
{
    if (value != BS_NOT_INIT)
        json[key] = static_cast<int>(value);
}

void writeText(Json::Value &json, const char *key, const std::string &value)
{
    if (!value.empty())
        json[key] = value;
}

// The value is stored as compact JSON text, so the member holds a string rather than a nested
// object. A null value or one with no members writes nothing.
void writeJsonText(Json::Value &json, const char *key, const Json::Value &value)
{
    if (!value.empty())
        json[key] = kit::WriteJson(value);
}

BoolStatus readFlag(const Json::Value &json, const char *key)
{
    // Presence decides between unset and set, so a member that is present but false reads as
    // BS_FALSE, not BS_NOT_INIT.
    return Has(json, key) ? (Bool(json, key) ? BS_TRUE : BS_FALSE) : BS_NOT_INIT;
}

Json::Value readJsonText(const Json::Value &json, const char *key)
{
    // The counterpart of writeJsonText: the member's string holds JSON, which is parsed back into
    // a value.
    return kit::ParseJson(Text(json, key).c_str());
}

} // namespace

void SendMessageArc::ParseFromJsonValue(const Json::Value &json)
{
    talkId = Text(json, "talk_id");
    msgId = Text(json, "msg_id");
    resCode = static_cast<NIMResCode>(Int(json, "rescode"));
    msgTimetag = Int64(json, "msg_timetag");
}

// Merges the settings into message itself, beside the message's own members, so it must be given
// the object that becomes the message JSON.
void MessageSetting::ToJsonValue(Json::Value &message) const
{
    writeFlag(message, "cloud_history", serverHistorySaved);
    writeFlag(message, "roam_msg", roamingFlag);
    writeFlag(message, "sync_msg", selfSyncFlag);
    writeFlag(message, "push_need_badge", needPushBadge);
    writeFlag(message, "push_enable", needPush);
    writeFlag(message, "push_prefix", pushNeedPrefix);
    writeFlag(message, "resend_flag", resendFlag);
    writeFlag(message, "routable_msg", routable);
    writeFlag(message, "offline_msg", needOffline);
    writeJsonText(message, "push_payload", pushPayload);
    writeText(message, "push_content", pushContent);
    writeJsonText(message, "server_ext", serverExt);
    writeText(message, "local_ext", localExt);
    writeFlag(message, "is_force_push", isForcePush);
    writeText(message, "force_push_content", forcePushContent);
    // The force-push accounts are written as a JSON array encoded in a string, like push_payload;
    // an empty list writes nothing.
    if (!forcePushIdsList.empty()) {
        Json::Value ids(Json::arrayValue);
        for (const std::string &id : forcePushIdsList)
            ids.append(id);
        message["force_push_list"] = kit::WriteJson(ids);
    }
    writeFlag(message, "anti_spam_enable", antiSpamEnable);
    writeText(message, "anti_spam_content", antiSpamContent);
    writeText(message, "anti_spam_business_id", antiSpamBizId);
    writeFlag(message, "anti_spam_using_yidun", antiSpamUsingYidun);
    writeFlag(message, "client_anti_spam_hitting", clientAntiSpamHitting);
    writeFlag(message, "team_msg_ack", teamMsgNeedAck);
    writeFlag(message, "team_msg_ack_sent", teamMsgAckSent);
    // A negative count means unset and writes nothing, matching the -1 passed to Int when
    // ParseMessageSetting reads it back.
    if (teamMsgUnreadCount >= 0)
        message["team_msg_unread_count"] = teamMsgUnreadCount;
    writeFlag(message, "is_update_session", isUpdateSession);
    writeText(message, "yidun_anti_cheating", yidunAntiCheating);
    writeText(message, "env_config", envConfig);
}

void MessageSetting::ParseMessageSetting(const Json::Value &message)
{
    serverHistorySaved = readFlag(message, "cloud_history");
    roamingFlag = readFlag(message, "roam_msg");
    selfSyncFlag = readFlag(message, "sync_msg");
    needPushBadge = readFlag(message, "push_need_badge");
    needPush = readFlag(message, "push_enable");
    pushNeedPrefix = readFlag(message, "push_prefix");
    resendFlag = readFlag(message, "resend_flag");
    routable = readFlag(message, "routable_msg");
    needOffline = readFlag(message, "offline_msg");
    pushPayload = readJsonText(message, "push_payload");
    pushContent = Text(message, "push_content");
    serverExt = readJsonText(message, "server_ext");
    localExt = Text(message, "local_ext");
    isForcePush = readFlag(message, "is_force_push");
    forcePushContent = Text(message, "force_push_content");
    // The list is cleared first so a reused setting keeps no old ids. The string is parsed back to
    // an array, and only its string elements are kept.
    forcePushIdsList.clear();
    for (const Json::Value &id : readJsonText(message, "force_push_list")) {
        if (id.isString())
            forcePushIdsList.push_back(id.asString());
    }
    antiSpamEnable = readFlag(message, "anti_spam_enable");
    antiSpamContent = Text(message, "anti_spam_content");
    antiSpamBizId = Text(message, "anti_spam_business_id");
    antiSpamUsingYidun = readFlag(message, "anti_spam_using_yidun");
    clientAntiSpamHitting = readFlag(message, "client_anti_spam_hitting");
    teamMsgNeedAck = readFlag(message, "team_msg_ack");
    teamMsgAckSent = readFlag(message, "team_msg_ack_sent");
    teamMsgUnreadCount = Int(message, "team_msg_unread_count", -1);
    isUpdateSession = readFlag(message, "is_update_session");
    yidunAntiCheating = Text(message, "yidun_anti_cheating");
    envConfig = Text(message, "env_config");
}

// useToSend leaves out the members the SDK fills in on a received message: the sender's client
// type, device id, nick, server id and third-party callback extension. Every other field is always
// written, empty or zero included, unlike the settings merged in at the end.
Json::Value IMMessage::ToJsonValue(bool useToSend) const
{
    Json::Value json(Json::objectValue);
    json["to_type"] = sessionType;
    json["to_accid"] = receiverAccid;
    json["from_id"] = senderAccid;
    json["time"] = Json::Int64(timetag);
    json["msg_type"] = type;
    json["msg_body"] = content;
    json["msg_attach"] = attach;
    json["client_msg_id"] = clientMsgId;
    json["local_res_path"] = localResPath;
    json["talk_id"] = localTalkId;
    json["res_id"] = localResId;
    json["log_status"] = status;
    json["log_sub_status"] = subStatus;
    json["msg_sub_type"] = subType;
    if (!useToSend) {
        json["from_client_type"] = readonlySenderClientType;
        json["from_device_id"] = readonlySenderDeviceId;
        json["from_nick"] = readonlySenderNickname;
        json["server_msg_id"] = Json::Int64(readonlyServerId);
        json["third_party_callback_ext"] = thirdPartyCallbackExt;
    }
    Json::Value thread(Json::objectValue);
    thread["reply_msg_from_account"] = threadInfo.replyMsgFromAccount;
    // The reply-to account member is spelled "replymsg_to_account", unlike its neighbours.
    // ParseFromJsonValue reads the same spelling, so the two must change together.
    thread["replymsg_to_account"] = threadInfo.replyMsgToAccount;
    // The thread times and server ids are written as unsigned 64-bit values, and
    // ParseFromJsonValue reads them back with UInt64.
    thread["reply_msg_time"] = Json::UInt64(threadInfo.replyMsgTime);
    thread["reply_msg_id_server"] = Json::UInt64(threadInfo.replyMsgIdServer);
    thread["reply_msg_id_client"] = threadInfo.replyMsgIdClient;
    thread["thread_msg_from_account"] = threadInfo.threadMsgFromAccount;
    thread["thread_msg_to_account"] = threadInfo.threadMsgToAccount;
    thread["thread_msg_time"] = Json::UInt64(threadInfo.threadMsgTime);
    thread["thread_msg_id_server"] = Json::UInt64(threadInfo.threadMsgIdServer);
    thread["thread_msg_id_client"] = threadInfo.threadMsgIdClient;
    thread["deleted"] = threadInfo.deleted;
    json["thread_info"] = thread;
    // The settings go into the top level of the message object, which is where ParseFromJsonValue
    // hands the same json to ParseMessageSetting.
    msgSetting.ToJsonValue(json);
    return json;
}

std::string IMMessage::ToJsonString(bool useToSend) const
{
    return kit::WriteJson(ToJsonValue(useToSend));
}

// The counterpart of ToJsonValue; it also reads the read-only sender fields, so it takes either
// form.
void IMMessage::ParseFromJsonValue(const Json::Value &json)
{
    sessionType = Int(json, "to_type");
    receiverAccid = Text(json, "to_accid");
    senderAccid = Text(json, "from_id");
    timetag = Int64(json, "time");
    type = Int(json, "msg_type");
    content = Text(json, "msg_body");
    attach = Text(json, "msg_attach");
    clientMsgId = Text(json, "client_msg_id");
    localResPath = Text(json, "local_res_path");
    localTalkId = Text(json, "talk_id");
    localResId = Text(json, "res_id");
    status = Int(json, "log_status");
    subStatus = Int(json, "log_sub_status");
    subType = Int(json, "msg_sub_type");
    readonlySenderClientType = Int(json, "from_client_type");
    readonlySenderDeviceId = Text(json, "from_device_id");
    readonlySenderNickname = Text(json, "from_nick");
    readonlyServerId = Int64(json, "server_msg_id");
    thirdPartyCallbackExt = Text(json, "third_party_callback_ext");
    const Json::Value &thread = Member(json, "thread_info");
    threadInfo.replyMsgFromAccount = Text(thread, "reply_msg_from_account");
    threadInfo.replyMsgToAccount = Text(thread, "replymsg_to_account");
    threadInfo.replyMsgTime = UInt64(thread, "reply_msg_time");
    threadInfo.replyMsgIdServer = UInt64(thread, "reply_msg_id_server");
    threadInfo.replyMsgIdClient = Text(thread, "reply_msg_id_client");
    threadInfo.threadMsgFromAccount = Text(thread, "thread_msg_from_account");
    threadInfo.threadMsgToAccount = Text(thread, "thread_msg_to_account");
    threadInfo.threadMsgTime = UInt64(thread, "thread_msg_time");
    threadInfo.threadMsgIdServer = UInt64(thread, "thread_msg_id_server");
    threadInfo.threadMsgIdClient = Text(thread, "thread_msg_id_client");
    threadInfo.deleted = Int(thread, "deleted");
    msgSetting.ParseMessageSetting(json);
}

// Writes only the image description, which Talk::CreateImageMessage places in the message's
// attachment as text.
std::string IMImage::ToJsonString() const
{
    Json::Value json(Json::objectValue);
    json["md5"] = md5;
    json["size"] = Json::Int64(size);
    json["w"] = width;
    json["h"] = height;
    json["url"] = url;
    json["name"] = displayName;
    json["ext"] = fileExtension;
    json["upload_tag"] = uploadTag;
    return kit::WriteJson(json);
}

void MessageStatusChangedResult::ParseFromJsonValue(const Json::Value &json)
{
    resCode = static_cast<NIMResCode>(Int(json, "rescode"));
    // Results are cleared first; a missing or non-array content leaves them empty but still sets
    // the result code.
    results.clear();
    const Json::Value &content = Member(json, "content");
    if (!content.isArray())
        return;
    for (const Json::Value &item : content) {
        MessageStatusChanged entry;
        entry.status = Int(item, "status");
        entry.talkId = Text(item, "talk_id");
        entry.msgTimetag = Int64(item, "msg_timetag");
        results.push_back(entry);
    }
}

// Follows the same pattern as MessageSetting but with system-message member names: needOffline
// goes under "custom_save_flag" and pushContent under "custom_apns_text".
void SysMessageSetting::ToJsonValue(Json::Value &message) const
{
    writeFlag(message, "push_need_badge", needPushBadge);
    writeFlag(message, "push_enable", needPush);
    writeFlag(message, "push_prefix", pushNeedPrefix);
    writeFlag(message, "custom_save_flag", needOffline);
    writeJsonText(message, "push_payload", pushPayload);
    writeText(message, "custom_apns_text", pushContent);
    writeFlag(message, "anti_spam_enable", antiSpamEnable);
    writeText(message, "anti_spam_content", antiSpamContent);
    writeText(message, "env_config", envConfig);
}

void SysMessageSetting::ParseSetting(const Json::Value &message)
{
    needPushBadge = readFlag(message, "push_need_badge");
    needPush = readFlag(message, "push_enable");
    pushNeedPrefix = readFlag(message, "push_prefix");
    needOffline = readFlag(message, "custom_save_flag");
    pushPayload = readJsonText(message, "push_payload");
    pushContent = Text(message, "custom_apns_text");
    antiSpamEnable = readFlag(message, "anti_spam_enable");
    antiSpamContent = Text(message, "anti_spam_content");
    envConfig = Text(message, "env_config");
}

// Unlike IMMessage, the receiver is "to_account", the text is "msg" and the id is the 64-bit
// "msg_id". The settings are read from the same top-level object.
void SysMessage::ParseFromJsonValue(const Json::Value &json)
{
    receiverAccid = Text(json, "to_account");
    senderAccid = Text(json, "from_account");
    type = Int(json, "msg_type");
    attach = Text(json, "attach");
    content = Text(json, "msg");
    clientMsgId = Text(json, "client_msg_id");
    timetag = Int64(json, "msg_time");
    id = Int64(json, "msg_id");
    status = Int(json, "log_status");
    msgSetting.ParseSetting(json);
}

} // namespace nim

/*
 * Maps recent-session records to and from the SDK's JSON and wraps two libnim session calls.
 * SessionData's ToJsonValue and ParseFromJsonValue use the same member names, with the stick-top
 * fields nested in a "stick_top_info" object, so a value written and read back keeps its fields.
 * The query builds a SessionDataList from the answer's top-level counts and its "content" array.
 * Zeroing unread counts hands back the one changed session and the new total. Each answer goes to
 * a one-shot handler and reaches the caller through the dispatcher.
 */
#include "NimSession.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"
#include "../abi/NimTalkApi.h"

namespace nim {

using kit::Library;
using namespace kit::field;

Json::Value SessionData::ToJsonValue() const
{
    Json::Value json(Json::objectValue);
    json["id"] = id;
    json["type"] = type;
    json["unread_counts"] = unreadCount;
    json["command"] = command;
    json["msg_client_id"] = msgId;
    json["msg_from_account"] = msgSenderAccid;
    // Json::Int64 makes the 64-bit constructor choice explicit, so the whole time value is stored.
    json["msg_time"] = Json::Int64(msgTimetag);
    json["msg_type"] = msgType;
    json["msg_body"] = msgContent;
    json["msg_attach"] = msgAttach;
    json["msg_status"] = msgStatus;
    json["msg_sub_status"] = msgSubStatus;
    json["last_updated_msg"] = lastUpdatedMsg;
    json["top"] = placedOnTop;
    json["extend_data"] = extendData;
    json["robot_session"] = isRobotSession;
    Json::Value stick(Json::objectValue);
    stick["top"] = stickTopInfo.top;
    stick["ext"] = stickTopInfo.ext;
    stick["create_time"] = Json::Int64(stickTopInfo.createTime);
    stick["update_time"] = Json::Int64(stickTopInfo.updateTime);
    json["stick_top_info"] = stick;
    return json;
}

void SessionData::ParseFromJsonValue(const Json::Value &json)
{
    id = Text(json, "id");
    type = Int(json, "type");
    unreadCount = Int(json, "unread_counts");
    command = Int(json, "command");
    msgId = Text(json, "msg_client_id");
    msgSenderAccid = Text(json, "msg_from_account");
    msgTimetag = Int64(json, "msg_time");
    msgType = Int(json, "msg_type");
    msgContent = Text(json, "msg_body");
    msgAttach = Text(json, "msg_attach");
    msgStatus = Int(json, "msg_status");
    msgSubStatus = Int(json, "msg_sub_status");
    lastUpdatedMsg = Bool(json, "last_updated_msg");
    placedOnTop = Bool(json, "top");
    extendData = Text(json, "extend_data");
    isRobotSession = Bool(json, "robot_session");
    // The four stick-top fields are read from this nested object, the same shape ToJsonValue
    // writes.
    const Json::Value &stick = Member(json, "stick_top_info");
    stickTopInfo.top = Bool(stick, "top");
    stickTopInfo.ext = Text(stick, "ext");
    stickTopInfo.createTime = Int64(stick, "create_time");
    stickTopInfo.updateTime = Int64(stick, "update_time");
}

bool Session::QueryAllRecentSessionAsync(const QuerySessionListCallback &cb, const std::string &jsonExtension)
{
    auto query = kit::Function<nim_session_query_all_recent_session_async_func>(
            Library::Client, "nim_session_query_all_recent_session_async");
    if (!query)
        return false;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                SessionDataList list;
                // Both counts come from the answer itself, not from the content array, so count is
                // the SDK's figure and is not checked against sessions.size().
                list.count = Int(json, "count");
                list.unreadCount = Int(json, "unread_counts");
                const Json::Value &content = Member(json, "content");
                // A missing or non-array content leaves the list empty while the counts are still
                // reported.
                if (content.isArray()) {
                    for (const Json::Value &item : content) {
                        SessionData session;
                        session.ParseFromJsonValue(item);
                        list.sessions.push_back(session);
                    }
                }
                // The result code is passed as a plain int, unlike the NIMResCode of the other
                // answers, to match QuerySessionListCallback.
                return std::make_tuple(Int(json, "rescode"), list);
            },
            kit::Lifetime::Once);
    query(jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
    return true;
}

bool Session::SetUnreadCountZeroAsync(NIMSessionType toType, const std::string &id,
                                      const SetUnreadCountZeroCallback &cb, const std::string &jsonExtension)
{
    auto zero = kit::Function<nim_session_set_unread_count_zero_async_func>(
            Library::Client, "nim_session_set_unread_count_zero_async");
    if (!zero)
        return false;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                SessionData session;
                session.ParseFromJsonValue(Member(json, "content"));
                // The session is read from "content" and the new total unread count from the top
                // level, in the order SetUnreadCountZeroCallback takes them.
                return std::make_tuple(static_cast<NIMResCode>(Int(json, "rescode")), session,
                                       Int(json, "unread_counts"));
            },
            kit::Lifetime::Once);
    zero(toType, id.c_str(), jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
    return true;
}

} // namespace nim

/*
 * Wraps the libnim message-history exports. Each call resolves its native function by name, stores
 * a one-shot handler whose parse turns the answer's JSON into the callback's arguments, and passes
 * the trampoline with that handler's user data, so the caller's callback later runs through the
 * dispatcher. When the export cannot be resolved, nothing is stored and the call returns false or
 * simply returns. QueryMsglogResult and MessageStatusChangedResult read the "content" members of
 * those answers.
 */
#include "NimMsgLog.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"
#include "../abi/NimTalkApi.h"

namespace nim {

using kit::Library;
using namespace kit::field;

void QueryMsglogResult::ParseFromJsonValue(const Json::Value &json)
{
    source = Int(json, "source");
    // The list is cleared first so a reused result holds only this page. When content is missing
    // or not an array, the list stays empty while source is still set.
    msglogs.clear();
    const Json::Value &content = Member(json, "content");
    if (!content.isArray())
        return;
    for (const Json::Value &item : content) {
        IMMessage msg;
        msg.ParseFromJsonValue(item);
        msglogs.push_back(msg);
    }
}

void MsgLog::RegMessageStatusChangedCb(const MessageStatusChangedCallback &cb, const std::string &jsonExtension)
{
    // The handler is kept under the registration name until the library's callbacks are removed,
    // and each status report is read from the whole JSON by MessageStatusChangedResult.
    kit::RegisterGlobal(Library::Client, "nim_msglog_reg_status_changed_cb", cb,
                        kit::ParseAs<MessageStatusChangedResult>(), jsonExtension);
}

bool MsgLog::QueryMsgAsync(const std::string &accountId, NIMSessionType toType, int limitCount,
                           int64_t anchorMsgTime, const QueryMsgCallback &cb, const std::string &jsonExtension)
{
    auto query = kit::Function<nim_msglog_query_msg_async_func>(Library::Client, "nim_msglog_query_msg_async");
    // Resolving before storing means no handler is kept when the SDK lacks the export.
    if (!query)
        return false;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                QueryMsglogResult result;
                // The page comes from "content", while the code, session id and session type are
                // read from the top level of the same answer.
                result.ParseFromJsonValue(Member(json, "content"));
                return std::make_tuple(static_cast<NIMResCode>(Int(json, "rescode")), Text(json, "id"),
                                       static_cast<NIMSessionType>(Int(json, "to_type")), result);
            },
            kit::Lifetime::Once);
    // With an empty cb, both the trampoline and userData are null, so the query still runs but no
    // handler is kept for its answer.
    query(accountId.c_str(), toType, limitCount, anchorMsgTime, jsonExtension.c_str(), kit::TrampolineFor(userData),
          userData);
    return true;
}

bool MsgLog::QueryMsgByIDAsync(const std::string &clientMsgId, const QuerySingleMsgCallback &cb,
                               const std::string &jsonExtension)
{
    auto query = kit::Function<nim_msglog_query_msg_by_id_async_func>(Library::Client,
                                                                        "nim_msglog_query_msg_by_id_async");
    if (!query)
        return false;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                IMMessage msg;
                msg.ParseFromJsonValue(Member(json, "content"));
                return std::make_tuple(static_cast<NIMResCode>(Int(json, "rescode")), Text(json, "msg_id"), msg);
            },
            kit::Lifetime::Once);
    query(clientMsgId.c_str(), jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
    return true;
}

void MsgLog::SendReceiptAsync(const std::string &jsonMsg, const MessageStatusChangedCallback &cb)
{
    auto send = kit::Function<nim_msglog_send_receipt_async_func>(Library::Client, "nim_msglog_send_receipt_async");
    if (!send)
        return;
    const void *userData =
            kit::StoreCall(Library::Client, cb, kit::ParseAs<MessageStatusChangedResult>(), kit::Lifetime::Once);
    send(jsonMsg.c_str(), "", kit::TrampolineFor(userData), userData);
}

bool MsgLog::QueryMessageBeReaded(const IMMessage &msg)
{
    auto query = kit::Function<nim_msglog_query_be_readed_func>(Library::Client, "nim_msglog_query_be_readed");
    // Gives false when the export is missing. The message goes in its full form (useToSend false),
    // read-only sender fields included.
    return query && query(msg.ToJsonString(false).c_str(), "");
}

bool MsgLog::BatchStatusReadAsync(const std::string &accountId, NIMSessionType toType,
                                  const BatchStatusReadCallback &cb, const std::string &jsonExtension)
{
    auto mark = kit::Function<nim_msglog_batch_status_read_async_func>(Library::Client,
                                                                         "nim_msglog_batch_status_read_async");
    if (!mark)
        return false;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                return std::make_tuple(static_cast<NIMResCode>(Int(json, "rescode")), Text(json, "id"),
                                       static_cast<NIMSessionType>(Int(json, "to_type")));
            },
            kit::Lifetime::Once);
    mark(accountId.c_str(), toType, jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
    return true;
}

} // namespace nim

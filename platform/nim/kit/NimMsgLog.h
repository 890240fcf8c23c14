#pragma once
// nim::MsgLog: the local message history.
#include "NimTalkTypes.h"

namespace nim {

// A page of a session's history, newest first.
struct QueryMsglogResult {
    int source = 0; // where the SDK took them from (0: the local history)
    std::vector<IMMessage> msglogs;

    void ParseFromJsonValue(const Json::Value &json);
};

class MsgLog
{
public:
    using MessageStatusChangedCallback = std::function<void(const MessageStatusChangedResult &)>;
    using QueryMsgCallback =
            std::function<void(NIMResCode, const std::string &id, NIMSessionType, const QueryMsglogResult &)>;
    using QuerySingleMsgCallback = std::function<void(NIMResCode, const std::string &msgId, const IMMessage &)>;
    using BatchStatusReadCallback = std::function<void(NIMResCode, const std::string &id, NIMSessionType)>;

    static void RegMessageStatusChangedCb(const MessageStatusChangedCallback &cb,
                                          const std::string &jsonExtension = "");

    // The limitCount newest messages of a session older than anchorMsgTime
    // (0: now). False when the SDK does not have the call.
    static bool QueryMsgAsync(const std::string &accountId, NIMSessionType toType, int limitCount,
                              int64_t anchorMsgTime, const QueryMsgCallback &cb, const std::string &jsonExtension = "");
    static bool QueryMsgByIDAsync(const std::string &clientMsgId, const QuerySingleMsgCallback &cb,
                                  const std::string &jsonExtension = "");
    // Tells the peer that its messages have been read up to the received
    // message jsonMsg.
    static void SendReceiptAsync(const std::string &jsonMsg, const MessageStatusChangedCallback &cb);
    // Whether the peer has read the own message msg; answers at once.
    static bool QueryMessageBeReaded(const IMMessage &msg);
    // Marks every received message of a session as read.
    static bool BatchStatusReadAsync(const std::string &accountId, NIMSessionType toType,
                                     const BatchStatusReadCallback &cb, const std::string &jsonExtension = "");
};

} // namespace nim

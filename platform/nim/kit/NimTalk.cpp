/*
 * Wraps libnim's one-to-one messaging. Two global callbacks report send acknowledgements and
 * received messages. SendMsg hands a message JSON to the SDK without a per-call callback, and the
 * Create functions build message JSONs in the sending form from an IMMessage, which ParseIMMessage
 * can read back.
 */
#include "NimTalk.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"
#include "../abi/NimTalkApi.h"

namespace nim {

using kit::Library;

void Talk::RegSendMsgCb(const SendMsgAckCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(Library::Client, "nim_talk_reg_ack_cb", cb, kit::ParseAs<SendMessageArc>(), jsonExtension);
}

void Talk::RegReceiveCb(const ReceiveMsgCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::Client, "nim_talk_reg_receive_cb", cb,
            [](const Json::Value &json) {
                IMMessage msg;
                msg.ParseFromJsonValue(kit::field::Member(json, "content"));
                // The feature value is a top-level member of the report rather than part of
                // "content", so it is copied in after the message is parsed.
                msg.feature = kit::field::Int(json, "feature");
                return std::make_tuple(msg);
            },
            jsonExtension);
}

void Talk::SendMsg(const std::string &jsonMsg, const std::string &jsonExtension)
{
    // Null callback and user data: the only answer is the acknowledgement delivered through
    // RegSendMsgCb.
    if (auto send = kit::Function<nim_talk_send_msg_func>(Library::Client, "nim_talk_send_msg"))
        send(jsonMsg.c_str(), jsonExtension.c_str(), nullptr, nullptr);
}

namespace {

// Fills the fields that text and image messages share; each caller then sets the type and its
// content or attachment.
IMMessage outgoing(const std::string &receiverId, NIMSessionType sessionType, const std::string &clientMsgId,
                   const MessageSetting &msgSetting, int64_t timetag, int32_t subType)
{
    IMMessage msg;
    msg.receiverAccid = receiverId;
    msg.sessionType = sessionType;
    msg.clientMsgId = clientMsgId;
    msg.msgSetting = msgSetting;
    msg.timetag = timetag;
    msg.subType = subType;
    return msg;
}

} // namespace

std::string Talk::CreateTextMessage(const std::string &receiverId, NIMSessionType sessionType,
                                    const std::string &clientMsgId, const std::string &content,
                                    const MessageSetting &msgSetting, int64_t timetag, int32_t subType)
{
    IMMessage msg = outgoing(receiverId, sessionType, clientMsgId, msgSetting, timetag, subType);
    msg.type = kNIMMessageTypeText;
    msg.content = content;
    // true selects the sending form, which leaves out the sender's read-only fields and the
    // third-party callback extension.
    return msg.ToJsonString(true);
}

std::string Talk::CreateImageMessage(const std::string &receiverId, NIMSessionType sessionType,
                                     const std::string &clientMsgId, const IMImage &image,
                                     const std::string &filePath, const MessageSetting &msgSetting,
                                     int64_t timetag, int32_t subType)
{
    IMMessage msg = outgoing(receiverId, sessionType, clientMsgId, msgSetting, timetag, subType);
    msg.type = kNIMMessageTypeImage;
    // The image description goes in as JSON text in the attachment, and filePath becomes the
    // message's local resource path.
    msg.attach = image.ToJsonString();
    msg.localResPath = filePath;
    return msg.ToJsonString(true);
}

bool Talk::ParseIMMessage(const std::string &jsonMsg, IMMessage &msg)
{
    const Json::Value json = kit::ParseJson(jsonMsg.c_str());
    // Anything that does not parse to a JSON object returns false before msg is touched.
    if (!json.isObject())
        return false;
    msg.ParseFromJsonValue(json);
    return true;
}

} // namespace nim

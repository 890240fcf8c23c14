#include "NimTalk.h"

#include "NimKitInternal.h"

namespace nim {

using kit::Library;

void Talk::RegSendMsgCb(const SendMsgAckCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::Client, "nim_talk_reg_ack_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                SendMessageArc arc;
                arc.ParseFromJsonValue(json);
                kit::Dispatch([cb, arc] { cb(arc); });
            },
            jsonExtension);
}

void Talk::RegReceiveCb(const ReceiveMsgCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::Client, "nim_talk_reg_receive_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                IMMessage msg;
                msg.ParseFromJsonValue(json["content"]);
                msg.feature = json["feature"].asInt();
                kit::Dispatch([cb, msg] { cb(msg); });
            },
            jsonExtension);
}

} // namespace nim

#include "NimMsgLog.h"

#include "NimKitInternal.h"

namespace nim {

void MsgLog::RegMessageStatusChangedCb(const MessageStatusChangedCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            kit::Library::Client, "nim_msglog_reg_status_changed_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                MessageStatusChangedResult res;
                res.ParseFromJsonValue(json);
                kit::Dispatch([cb, res] { cb(res); });
            },
            jsonExtension);
}

} // namespace nim

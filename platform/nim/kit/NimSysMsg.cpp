#include "NimSysMsg.h"

#include "NimKitInternal.h"

namespace nim {

void SystemMsg::RegSysmsgCb(const ReceiveSysmsgCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            kit::Library::Client, "nim_sysmsg_reg_sysmsg_cb",
            [cb](const Json::Value &json) {
                if (!cb)
                    return;
                SysMessage msg;
                msg.ParseFromJsonValue(json["content"]);
                kit::Dispatch([cb, msg] { cb(msg); });
            },
            jsonExtension);
}

} // namespace nim

/*
 * Registers the system-message callback; each report's "content" member is parsed into the
 * SysMessage handed to cb.
 */
#include "NimSysMsg.h"

#include "NimKitInternal.h"

namespace nim {

void SystemMsg::RegSysmsgCb(const ReceiveSysmsgCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(kit::Library::Client, "nim_sysmsg_reg_sysmsg_cb", cb, kit::ParseAs<SysMessage>("content"),
                        jsonExtension);
}

} // namespace nim

// libnim: the local message history.
#include "../SimCore.h"

using namespace sim;

NIMSIM_NATIVE void nim_msglog_reg_status_changed_cb(const char *json_extension, nim_json_cb_func cb,
                                                    const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_msglog_reg_status_changed_cb", "msg_status_changed", json_extension, cb,
                   user_data);
}

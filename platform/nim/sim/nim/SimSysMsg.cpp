// libnim: system messages.
#include "../SimCore.h"

using namespace sim;

NIMSIM_NATIVE void nim_sysmsg_reg_sysmsg_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_sysmsg_reg_sysmsg_cb", "sysmsg", json_extension, cb, user_data);
}

// libnim: one-to-one messages.
#include "../SimCore.h"

using namespace sim;

NIMSIM_NATIVE void nim_talk_reg_ack_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_talk_reg_ack_cb", "talk_ack", json_extension, cb, user_data);
}

NIMSIM_NATIVE void nim_talk_reg_receive_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_talk_reg_receive_cb", "talk_receive", json_extension, cb, user_data);
}

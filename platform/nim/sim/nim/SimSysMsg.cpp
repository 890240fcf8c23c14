// libnim: system messages.
#include "../SimCore.h"
#include "../NimSimTalk.h"

using namespace sim;

NIMSIM_NATIVE void nim_sysmsg_reg_sysmsg_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    // "sysmsg" is the key that nimsim_sysmsg_receive delivers to.
    RegisterGlobal(Lib::Nim, "nim_sysmsg_reg_sysmsg_cb", "sysmsg", json_extension, cb, user_data);
}

NIMSIM_NATIVE bool nimsim_sysmsg_receive(const char *json_sysmsg, int lane)
{
    Json::Value report(Json::objectValue);
    report["rescode"] = 200;
    report["feature"] = 0;
    report["total_unread_count"] = 0;
    // The system message is passed on inside a fixed report (rescode 200, feature 0, no unread)
    // and is not kept in the talk store.
    report["content"] = Parse(json_sysmsg);
    return nimsim_deliver("sysmsg", Write(report).c_str(), lane);
}

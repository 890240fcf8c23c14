// Service JSON: every report the service sends (the twelve global callbacks,
// on any of its threads) and the scripted answers of login and enter tokens.
#include "FuzzBackend.h"

namespace {

// The selector's remainder indexes this list, so reordering it changes which report each saved
// corpus input reaches.
const char *const kEvents[] = {"disconnect",           "kickout",          "talk_ack",
                               "talk_receive",         "msg_status_changed", "sysmsg",
                               "chatroom_receive_msg", "chatroom_send_msg_ack", "chatroom_enter",
                               "chatroom_exit",        "chatroom_notification", "chatroom_link_condition"};
constexpr int kEventCount = int(sizeof kEvents / sizeof *kEvents);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Input in = fuzz::split(data, size);
    NimIM *im = fuzz::backend();
    // Fourteen choices: 0 to 11 deliver a report, 12 scripts the login answer and 13 the enter
    // token's answer; e.g. selector 37 gives 37 % 14 = 9, "chatroom_exit", on lane (37 / 16) %
    // NIMSIM_LANES.
    const int choice = in.selector % (kEventCount + 2);
    if (choice < kEventCount) {
        // The selector's upper bits pick the service thread, so the same report is tried from
        // different lanes.
        nimsim_deliver(kEvents[choice], in.bytes.c_str(), (in.selector / 16) % NIMSIM_LANES);
    } else if (choice == kEventCount) {
        nimsim_set_script("nim_client_login", in.bytes.c_str());
        im->Login(QStringLiteral("a"), QStringLiteral("t"), [](int, QString) {});
    } else {
        nimsim_set_script("nim_plugin_chatroom_request_enter_async", in.bytes.c_str());
        im->ChatRoomEnter(QStringLiteral("7"), QStringLiteral("n"), QStringLiteral("a"), QString(), [](int) {});
        // The token's answer sets off the enter, whose steps need a second settle.
        fuzz::settle();
    }
    fuzz::settle();
    // Reset only after settling, so nothing this input set off is still running.
    nimsim_reset();
    return 0;
}

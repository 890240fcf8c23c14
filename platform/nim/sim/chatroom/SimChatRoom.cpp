// libnim_chatroom: start and stop and the chat room's global callbacks.
#include "../SimCore.h"

using namespace sim;

NIMSIM_NATIVE bool nim_chatroom_init(const char *app_install_dir, const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["app_install_dir"] = Text(app_install_dir);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_init", args);
    return Start(Lib::ChatRoom);
}

NIMSIM_NATIVE void nim_chatroom_cleanup(const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["json_extension"] = Text(json_extension);
    Record("nim_chatroom_cleanup", args);
    Stop(Lib::ChatRoom);
}

#define NIMSIM_CHATROOM_REG(name, event)                                                                       \
    NIMSIM_NATIVE void name(const char *json_extension, nim_json_cb_func cb, const void *user_data)             \
    {                                                                                                          \
        RegisterGlobal(Lib::ChatRoom, #name, event, json_extension, cb, user_data);                            \
    }

NIMSIM_CHATROOM_REG(nim_chatroom_reg_receive_msg_cb, "chatroom_receive_msg")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_send_msg_ack_cb, "chatroom_send_msg_ack")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_enter_cb, "chatroom_enter")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_exit_cb, "chatroom_exit")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_receive_notification_cb, "chatroom_notification")
NIMSIM_CHATROOM_REG(nim_chatroom_reg_link_condition_cb, "chatroom_link_condition")

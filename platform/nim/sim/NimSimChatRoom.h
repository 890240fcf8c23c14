#pragma once
// Qt helpers for the chat-room side of the simulated service, for tests and
// the demo. The service itself answers these calls by default:
// - "nim_plugin_chatroom_request_enter_async": code 200 and the token
//   "sim-token-<room id>" (script {"token": text} to give another one);
// - "nim_chatroom_enter": enter steps 1 to 4 with 200, then step 5 with the
//   op's code (script [{"step", "error_code"}, ...] for other reports);
// - "nim_chatroom_exit": the exit callback with reason 0;
// - "nim_chatroom_send_msg": the acknowledgement with the op's code (200);
// - "nim_chatroom_kick_member_async", "nim_rts_create_conf",
//   "nim_rts_join_conf": one answer with the op's code (200).
// nimsim_set_answer changes the code and when (or whether) the answer comes.
#include "NimSimControl.h"

#include <QString>

namespace nimsim {

// A message of someone else arriving in room roomId; msg holds the message
// members ("msg_type", "msg_attach", "client_msg_id", "from_id", "ext", ...;
// see platform/nim/abi/NimChatRoomApi.h).
inline bool deliverRoomMessage(qint64 roomId, QJsonObject msg, int lane = 0)
{
    msg.insert(QStringLiteral("room_id"), roomId);
    return deliver("chatroom_receive_msg", {{"room_id", roomId}, {"msg", msg}}, lane);
}

// Every later room message is acknowledged with code (mode: NimSimAnswerMode,
// e.g. NIMSIM_ANSWER_HOLD to acknowledge only on releaseRoomSends()).
inline void setRoomSendAck(int code, int mode = NIMSIM_ANSWER_LATER)
{
    nimsim_set_answer("nim_chatroom_send_msg", mode, code);
}

// Gives the held acknowledgements now; returns their number.
inline int releaseRoomSends()
{
    return nimsim_release("nim_chatroom_send_msg");
}

// An acknowledgement with code for the message msg (its "client_msg_id" is
// what the client matches), whether or not it was sent.
inline bool deliverRoomSendAck(qint64 roomId, int code, QJsonObject msg, int lane = 0)
{
    msg.insert(QStringLiteral("room_id"), roomId);
    return deliver("chatroom_send_msg_ack", {{"room_id", roomId}, {"error_code", code}, {"msg", msg}}, lane);
}

// An enter report of step (1 to 5) with code.
inline bool deliverEnterStep(qint64 roomId, int step, int code, int lane = 0)
{
    return deliver("chatroom_enter", {{"room_id", roomId}, {"step", step}, {"error_code", code}}, lane);
}

// The end of the stay in roomId (reason 0: left on request; 2: removed by a manager).
inline bool deliverRoomExit(qint64 roomId, int reason, int lane = 0)
{
    return deliver("chatroom_exit", {{"room_id", roomId}, {"error_code", 200}, {"exit_reason", reason}}, lane);
}

// A notification in roomId (members as in platform/nim/abi/NimChatRoomApi.h).
inline bool deliverRoomNotification(qint64 roomId, const QJsonObject &notification, int lane = 0)
{
    return deliver("chatroom_notification", {{"room_id", roomId}, {"notification", notification}}, lane);
}

} // namespace nimsim

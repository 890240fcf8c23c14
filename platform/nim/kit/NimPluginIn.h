#pragma once
// nim::PluginIn: the chat-room plug-in of libnim, which hands out the tokens
// that let this client enter a chat room.
#include "NimKitCore.h"

#include <cstdint>
#include <string>

namespace nim {

class PluginIn
{
public:
    // errorCode 200 with the token (request data for nim::ChatRoom::Enter).
    using ChatRoomRequestEnterCallback = std::function<void(int errorCode, const std::string &token)>;

    static void ChatRoomRequestEnterAsync(int64_t roomId, const ChatRoomRequestEnterCallback &cb,
                                          const std::string &jsonExtension = "");
};

} // namespace nim

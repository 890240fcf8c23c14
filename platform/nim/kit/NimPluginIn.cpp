/*
 * Asks libnim for a chat-room entry token. The request goes through the client library's export,
 * and its one answer reaches cb as the "error_code" number and the "token" text. Nothing is sent
 * when the export is missing.
 */
#include "NimPluginIn.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"
#include "../abi/NimChatRoomApi.h"

namespace nim {

void PluginIn::ChatRoomRequestEnterAsync(int64_t roomId, const ChatRoomRequestEnterCallback &cb,
                                         const std::string &jsonExtension)
{
    auto request = kit::Function<nim_plugin_chatroom_request_enter_async_func>(
            kit::Library::Client, "nim_plugin_chatroom_request_enter_async");
    if (!request)
        return;
    const void *userData = kit::StoreCall(
            kit::Library::Client, cb,
            [](const Json::Value &json) {
                return std::make_tuple(kit::field::Int(json, "error_code"), kit::field::Text(json, "token"));
            },
            kit::Lifetime::Once);
    request(roomId, jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
}

} // namespace nim

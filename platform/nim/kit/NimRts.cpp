/*
 * Drives libnim's real-time conference calls. Creating and joining store a one-shot handler that
 * parses the answer's error code (and, for joining, the session, channel and custom info) before
 * the caller's callback is dispatched, while sending data has no callback at all. A missing export
 * makes each method return without doing anything.
 */
#include "NimRts.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"
#include "../abi/NimChatRoomApi.h"

namespace nim {

using kit::Library;

void Rts::CreateConf(const std::string &name, const std::string &customInfo, const CreateConfCallback &cb,
                     const std::string &jsonExtension)
{
    auto create = kit::Function<nim_rts_create_conf_func>(Library::Client, "nim_rts_create_conf");
    if (!create)
        return;
    const void *userData = kit::StoreCall(
            Library::Client, cb, [](const Json::Value &json) { return std::make_tuple(kit::field::Int(json, "error_code")); },
            kit::Lifetime::Once);
    create(name.c_str(), customInfo.c_str(), jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
}

void Rts::JoinConf(const std::string &name, const std::string &sessionId, bool record, const JoinConfCallback &cb,
                   const std::string &jsonExtension)
{
    auto join = kit::Function<nim_rts_join_conf_func>(Library::Client, "nim_rts_join_conf");
    if (!join)
        return;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                // The channel id is read as a 64-bit integer to match the int64_t argument of
                // JoinConfCallback.
                return std::make_tuple(kit::field::Int(json, "error_code"), kit::field::Text(json, "session_id"),
                                       kit::field::Int64(json, "channel_id"), kit::field::Text(json, "custom_info"));
            },
            kit::Lifetime::Once);
    join(name.c_str(), sessionId.c_str(), record, jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
}

void Rts::SendData(const std::string &sessionId, int channelType, const std::string &data,
                   const std::string &jsonExtension)
{
    // Passing data.data() with data.size() sends the bytes with their length, so zero bytes inside
    // data are sent as well.
    if (auto send = kit::Function<nim_rts_send_data_func>(Library::Client, "nim_rts_send_data"))
        send(sessionId.c_str(), channelType, data.data(), data.size(), jsonExtension.c_str());
}

} // namespace nim

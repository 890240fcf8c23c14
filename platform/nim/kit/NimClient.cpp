/*
 * Binds Client to libnim. Init loads the library and starts the SDK with the app key and the
 * config as JSON, and Cleanup2 stops it, clears the dispatcher and unloads it. Login and Logout
 * store their callbacks in the kit and pass the stored key to the SDK as user data: login reports
 * keep coming, so that entry repeats, while logout answers once. Global events go through
 * kit::RegisterGlobal with lambdas that read each report defensively.
 */
#include "NimClient.h"

#include "NimJsonFields.h"
#include "NimKitInternal.h"

namespace nim {

using kit::Library;

std::string Client::ConfigToJson(const SDKConfig &config)
{
    Json::Value value(Json::objectValue);
    // All nine members are written every time, including an empty key.
    value["db_encrypt_key"] = config.dbEncryptKey;
    value["preload_attachment"] = config.preloadAttachment;
    value["sdk_log_level"] = config.sdkLogLevel;
    value["custom_timeout"] = config.customTimeout;
    value["sync_session_ack"] = config.syncSessionAck;
    value["login_retry_max_times"] = config.loginRetryMaxTimes;
    value["enable_user_datafile_backup"] = config.enableUserDatafileBackup;
    value["enable_user_datafile_restore"] = config.enableUserDatafileRestore;
    value["enable_user_datafile_defrestoreproc"] = config.enableUserDatafileDefRestoreProc;
    return kit::WriteJson(value);
}

bool Client::Init(const std::string &appKey, const std::string &appDataDir, const std::string &appInstallDir,
                  const SDKConfig &config)
{
    if (!kit::Load(Library::Client, appInstallDir))
        return false;
    auto init = kit::Function<nim_client_init_func>(Library::Client, "nim_client_init");
    if (!init)
        return false;
    Json::Value json(Json::objectValue);
    json["app_key"] = appKey;
    // ConfigToJson's text is parsed back, so "global_config" is a nested object, not a string.
    json["global_config"] = kit::ParseJson(ConfigToJson(config).c_str());
    // The SDK's own result is returned; the JSON text lives until the end of this expression.
    return init(appDataDir.c_str(), appInstallDir.c_str(), kit::WriteJson(json).c_str());
}

void Client::Cleanup2(const std::string &jsonExtension)
{
    if (auto cleanup = kit::Function<nim_client_cleanup2_func>(Library::Client, "nim_client_cleanup2"))
        cleanup(jsonExtension.c_str());
    // No SDK thread runs any more: the dispatcher (which points into whoever
    // set it) must not survive into the next start.
    SetCallbackDispatcher(nullptr);
    // Unload comes after cleanup, because the cleanup function is inside libnim.
    kit::Unload(Library::Client);
}

void Client::Login(const std::string &appKey, const std::string &account, const std::string &token,
                   const LoginCallback &cb, const std::string &jsonExtension)
{
    auto login = kit::Function<nim_client_login_func>(Library::Client, "nim_client_login");
    if (!login)
        return;
    // Repeat keeps the entry after each report, since a login sends several (steps, failures,
    // retries). Only UnregClientCb removes it.
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                LoginRes res;
                // Read defensively; a report without a readable code is no success.
                res.resCode = static_cast<NIMResCode>(kit::field::Int(json, "err_code", kNIMResUnknownError));
                // Without "login_step" the step reads as 0, which is kNIMLoginStepLinking.
                res.loginStep = kit::field::Int(json, "login_step");
                res.relogin = kit::field::Bool(json, "relogin");
                return std::make_tuple(res);
            },
            kit::Lifetime::Repeat);
    login(appKey.c_str(), account.c_str(), token.c_str(), jsonExtension.c_str(), kit::TrampolineFor(userData),
          userData);
}

void Client::Logout(NIMLogoutType type, const LogoutCallback &cb, const std::string &jsonExtension)
{
    auto logout = kit::Function<nim_client_logout_func>(Library::Client, "nim_client_logout");
    if (!logout)
        return;
    const void *userData = kit::StoreCall(
            Library::Client, cb,
            [](const Json::Value &json) {
                // A missing or non-integer code reads as kNIMResUnknownError, so an unreadable
                // answer is never taken as success.
                return std::make_tuple(
                        static_cast<NIMResCode>(kit::field::Int(json, "err_code", kNIMResUnknownError)));
            },
            kit::Lifetime::Once);
    logout(type, jsonExtension.c_str(), kit::TrampolineFor(userData), userData);
}

void Client::RegDisconnectCb(const DisconnectCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(Library::Client, "nim_client_reg_disconnect_cb", cb,
                        [](const Json::Value &) { return std::make_tuple(); }, jsonExtension);
}

void Client::RegKickoutCb(const KickoutCallback &cb, const std::string &jsonExtension)
{
    kit::RegisterGlobal(
            Library::Client, "nim_client_reg_kickout_cb", cb,
            [](const Json::Value &json) {
                KickoutRes res;
                // Both numbers read as 0 when missing and are passed on unchecked.
                res.clientType = kit::field::Int(json, "client_type");
                res.kickReason = kit::field::Int(json, "kick_reason");
                return std::make_tuple(res);
            },
            jsonExtension);
}

void Client::UnregClientCb()
{
    kit::RemoveAll(Library::Client);
}

} // namespace nim

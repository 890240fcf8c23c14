#pragma once
// nim::Client: start and stop of the SDK (libnim), login, logout and the
// client's global callbacks.
#include "NimKitCore.h"

#include <string>

enum NIMLoginStep : int {
    kNIMLoginStepLinking = 0,
    kNIMLoginStepLinked = 1,
    kNIMLoginStepLoggingIn = 2,
    kNIMLoginStepLoggedIn = 3, // the last step
};

enum NIMLogoutType : int {
    kNIMLogoutChangeAccount = 1,
    kNIMLogoutKickout = 2,
    kNIMLogoutAppExit = 3,
};

namespace nim {

// The SDK's start-up settings; written to the SDK as JSON under the key named
// beside each member.
struct SDKConfig {
    std::string dbEncryptKey;                      // "db_encrypt_key"
    bool preloadAttachment = true;                 // "preload_attachment"
    int sdkLogLevel = 5;                           // "sdk_log_level"
    int customTimeout = 30;                        // "custom_timeout" (seconds)
    bool syncSessionAck = true;                    // "sync_session_ack"
    int loginRetryMaxTimes = 0;                    // "login_retry_max_times"
    bool enableUserDatafileBackup = true;          // "enable_user_datafile_backup"
    bool enableUserDatafileRestore = false;        // "enable_user_datafile_restore"
    bool enableUserDatafileDefRestoreProc = false; // "enable_user_datafile_defrestoreproc"
};

// One login report: a step reached or a failure.
struct LoginRes {
    NIMResCode resCode = kNIMResSuccess;
    int loginStep = kNIMLoginStepLinking;
    bool relogin = false;
};

struct KickoutRes {
    int clientType = 0;
    int kickReason = 0;
};

class Client
{
public:
    using LoginCallback = std::function<void(const LoginRes &)>;
    using LogoutCallback = std::function<void(NIMResCode)>;
    using DisconnectCallback = std::function<void()>;
    using KickoutCallback = std::function<void(const KickoutRes &)>;

    // Loads libnim (from appInstallDir, or by bare name when it is empty) and
    // starts the SDK; true when it started.
    static bool Init(const std::string &appKey, const std::string &appDataDir, const std::string &appInstallDir,
                     const SDKConfig &config);
    // Stops the SDK (returns when it has stopped), clears the callback
    // dispatcher and unloads libnim.
    static void Cleanup2(const std::string &jsonExtension = "");

    // cb gets every report of this login (steps and failures, retries
    // included) and is kept until UnregClientCb.
    static void Login(const std::string &appKey, const std::string &account, const std::string &token,
                      const LoginCallback &cb, const std::string &jsonExtension = "");
    static void Logout(NIMLogoutType type, const LogoutCallback &cb, const std::string &jsonExtension = "");

    static void RegDisconnectCb(const DisconnectCallback &cb, const std::string &jsonExtension = "");
    static void RegKickoutCb(const KickoutCallback &cb, const std::string &jsonExtension = "");

    // Forgets every callback the kit keeps for libnim (global and per call):
    // whatever the SDK still reports afterwards is dropped.
    static void UnregClientCb();

    // The settings as handed to the SDK (the "global_config" object).
    static std::string ConfigToJson(const SDKConfig &config);
};

} // namespace nim

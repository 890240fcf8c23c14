// libnim: start and stop, login, logout and the client's global callbacks.
#include "../SimCore.h"

using namespace sim;

// The parsed json_config is recorded under "config". Recording comes before Start, so a failing
// init is still listed.
NIMSIM_NATIVE bool nim_client_init(const char *app_data_dir, const char *app_install_dir, const char *json_config)
{
    Json::Value args(Json::objectValue);
    args["app_data_dir"] = Text(app_data_dir);
    args["app_install_dir"] = Text(app_install_dir);
    args["config"] = Parse(json_config);
    Record("nim_client_init", args);
    return Start(Lib::Nim);
}

// Stop drops libnim's registrations, held answers and queued work, so no login, logout or global
// callback arrives after this call.
NIMSIM_NATIVE void nim_client_cleanup2(const char *json_extension)
{
    Json::Value args(Json::objectValue);
    args["json_extension"] = Text(json_extension);
    Record("nim_client_cleanup2", args);
    Stop(Lib::Nim);
}

NIMSIM_NATIVE void nim_client_login(const char *app_key, const char *account, const char *token,
                                    const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["app_key"] = Text(app_key);
    args["account"] = Text(account);
    args["token"] = Text(token);
    args["json_extension"] = Text(json_extension);
    Record("nim_client_login", args);

    // The script is read at call time. Without an array script, three reports are sent for login
    // steps 1, 2 and 3, each with err_code 200.
    Json::Value reports = Script("nim_client_login");
    if (!reports.isArray()) {
        reports = Json::Value(Json::arrayValue);
        for (int step = 1; step <= 3; ++step) {
            Json::Value report(Json::objectValue);
            report["err_code"] = 200;
            report["login_step"] = step;
            reports.append(report);
        }
    }
    // The answer's code is not used here. The login outcome comes only from the reports, so a
    // failed login has to be scripted with its err_code values.
    Answer(Lib::Nim, "nim_client_login", 200, [cb, user_data, reports](int) {
        for (const Json::Value &report : reports) {
            // Each report is a separate call of the same callback, in array order.
            if (!report.isObject()) {
                Call(cb, user_data, report); // a script's odd report goes out as it is
                continue;
            }
            Json::Value res(Json::objectValue);
            res["err_code"] = report["err_code"];
            res["login_step"] = report["login_step"];
            // A report without "relogin" goes out with relogin false. Only err_code, login_step
            // and relogin are copied, so any other field of the report is dropped.
            res["relogin"] = report.get("relogin", false);
            Call(cb, user_data, res);
        }
    });
}

// Only err_code is sent back; it is the op's code, defaulting to 200. logout_type is recorded but
// does not shape the answer.
NIMSIM_NATIVE void nim_client_logout(int logout_type, const char *json_extension, nim_json_cb_func cb,
                                     const void *user_data)
{
    Json::Value args(Json::objectValue);
    args["logout_type"] = logout_type;
    args["json_extension"] = Text(json_extension);
    Record("nim_client_logout", args);
    Answer(Lib::Nim, "nim_client_logout", 200, [cb, user_data](int code) {
        Json::Value res(Json::objectValue);
        res["err_code"] = code;
        Call(cb, user_data, res);
    });
}

// The callback is registered under the event "disconnect", which is the name used to fire it
// later.
NIMSIM_NATIVE void nim_client_reg_disconnect_cb(const char *json_extension, nim_json_cb_func cb,
                                                const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_client_reg_disconnect_cb", "disconnect", json_extension, cb, user_data);
}

NIMSIM_NATIVE void nim_client_reg_kickout_cb(const char *json_extension, nim_json_cb_func cb, const void *user_data)
{
    RegisterGlobal(Lib::Nim, "nim_client_reg_kickout_cb", "kickout", json_extension, cb, user_data);
}

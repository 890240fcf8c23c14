#pragma once
// Stand-in for the HTTP client library: keeps its environment and app info.
#include <QString>

class ApiRequest
{
public:
    enum RunEnv { Production = 0, Test = 1 };

    struct AppInfo {
        QString appVersion;
        QString bundleId;
        QString alarmFile;
        QString bellFile;
        QString clockFile;
    };

    static void SetEnvironment(RunEnv env);
    static void SetAppInfo(AppInfo info);
    static RunEnv environment();
    static AppInfo appInfo();
};

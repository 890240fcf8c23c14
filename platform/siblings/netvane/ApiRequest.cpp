/*
 * Holds the environment and app info as file-level globals: each setter records its call and
 * overwrites the value, and the getters return the last one set, Production and empty info before
 * any set.
 */
#include "ApiRequest.h"

#include "SiblingRecord.h"

namespace {
ApiRequest::RunEnv g_env = ApiRequest::Production;
ApiRequest::AppInfo g_info;
} // namespace

void ApiRequest::SetEnvironment(RunEnv env)
{
    SiblingRecord::record(QStringLiteral("Netvane"), QStringLiteral("SetEnvironment"), {QString::number(env)});
    g_env = env;
}

void ApiRequest::SetAppInfo(AppInfo info)
{
    SiblingRecord::record(QStringLiteral("Netvane"), QStringLiteral("SetAppInfo"),
                          {info.appVersion, info.bundleId, info.alarmFile, info.bellFile, info.clockFile});
    g_info = std::move(info);
}

ApiRequest::RunEnv ApiRequest::environment() { return g_env; }
ApiRequest::AppInfo ApiRequest::appInfo() { return g_info; }

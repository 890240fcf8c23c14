#pragma once
// Stand-in for the long-connection service.
#include <cstdint>
#include <string>

namespace Norvane {
enum NorvaneEnv { Production = 0, Test = 1 };
struct AppInfo {
    int32_t appNumber;
    std::string appVersion;
};
} // namespace Norvane

namespace Sendrel {
void SetAppInfo(Norvane::AppInfo info);
void Start(Norvane::NorvaneEnv env);
void Stop();
bool isRunning();
} // namespace Sendrel

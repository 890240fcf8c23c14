/*
 * Records each Sendrel call through SiblingRecord under the name Sendrel, with its arguments
 * turned into text, and keeps a file-wide running flag that Start sets, Stop clears and isRunning
 * reads.
 */
#include "Sendrel.h"

#include "SiblingRecord.h"

namespace {
bool g_running = false;
}

void Sendrel::SetAppInfo(Norvane::AppInfo info)
{
    SiblingRecord::record(QStringLiteral("Sendrel"), QStringLiteral("SetAppInfo"),
                          {QString::number(info.appNumber), QString::fromStdString(info.appVersion)});
}

void Sendrel::Start(Norvane::NorvaneEnv env)
{
    SiblingRecord::record(QStringLiteral("Sendrel"), QStringLiteral("Start"), {QString::number(env)});
    g_running = true;
}

void Sendrel::Stop()
{
    SiblingRecord::record(QStringLiteral("Sendrel"), QStringLiteral("Stop"));
    g_running = false;
}

bool Sendrel::isRunning() { return g_running; }

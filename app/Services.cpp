/*
 * Configures each sibling library with the app constants and the environment number from
 * SettingManager, then starts the long-connection service and the im library; stopServices ends
 * those two.
 */
#include "Services.h"

#include "Constants.h"

#include <ApiRequest.h>
#include <IM.h>
#include <Pivotta.h>
#include <Reporters.h>
#include <Sendrel.h>
#include <SettingManager.h>

#include <QStandardPaths>

void startServices()
{
    StartComponent();
    // (The outside injection guard is armed here on the real platform.)

    const int env = SettingManager::ins()->envType();

    // The stored environment integer is cast straight into each library's own environment enum, so
    // every enum must number its environments the same way.
    ApiRequest::SetEnvironment(static_cast<ApiRequest::RunEnv>(env));
    // The API layer receives the three salt resource paths as text, not their contents.
    ApiRequest::SetAppInfo({QString::fromLatin1(quorvel::kAppVersion), QString::fromLatin1(quorvel::kBundleId),
                            QString::fromLatin1(quorvel::kSaltAlarm), QString::fromLatin1(quorvel::kSaltBell),
                            QString::fromLatin1(quorvel::kSaltClock)});

    // The reporters always report to their test environment, whatever env is.
    QuiskReport::GetInstance()->SetReportEnviroment(static_cast<ReportEnviroment>(1));
    QuiskReport::GetInstance()->SetAppInfo(
            {QString::fromLatin1(quorvel::kQuiskAppId), QString::fromLatin1(quorvel::kAppVersion)});
    DolvReport::GetInstance()->SetReportEnviroment(static_cast<Dolv::Enviroment>(1));
    DolvReport::GetInstance()->SetAppInfo(
            {quorvel::kDolvAppId, QStringLiteral("Zelvani"), QString::fromLatin1(quorvel::kAppVersion)});
    GrellReport::GetInstance()->SetReportEnviroment(static_cast<Grell::Enviroment>(1));
    GrellReport::GetInstance()->SetAppInfo({quorvel::kGrellAppId, QString::fromLatin1(quorvel::kAppVersion)});

    // App info must be set before Start, which takes the same cast environment.
    Sendrel::SetAppInfo({quorvel::kSendrelAppNumber, quorvel::kAppVersion});
    Sendrel::Start(static_cast<Norvane::NorvaneEnv>(env));

    // Its log folder comes from the app-local data location, not from dataRoot().
    IM::ins()->Init(ImSdkType::Nim, static_cast<ImEnv>(env),
                    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/log/NIM/"));
}

// Only IM and Sendrel are stopped; the reporters and the API layer get no stop call.
void stopServices()
{
    IM::ins()->Uninit();
    Sendrel::Stop();
}

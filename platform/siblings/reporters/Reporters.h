#pragma once
// Stand-ins for the three reporting libraries (QuiskReport, DolvReport,
// GrellReport): each keeps the environment and app info it was given.
#include <QString>

enum ReportEnviroment { ReportProduction = 0, ReportTest = 1 };

struct AppInfo {
    QString appId;
    QString appVersion;
};

class QuiskReport
{
public:
    static QuiskReport *GetInstance();
    void SetReportEnviroment(ReportEnviroment env);
    void SetAppInfo(AppInfo info);
};

namespace Dolv {
enum Enviroment { Production = 0, Test = 1 };
struct AppInfo {
    QString appId;
    QString productName;
    QString appVersion;
};
} // namespace Dolv

class DolvReport
{
public:
    static DolvReport *GetInstance();
    void SetReportEnviroment(Dolv::Enviroment env);
    void SetAppInfo(Dolv::AppInfo info);
};

namespace Grell {
enum Enviroment { Production = 0, Test = 1 };
struct AppInfo {
    QString appId;
    QString appVersion;
};
} // namespace Grell

class GrellReport
{
public:
    static GrellReport *GetInstance();
    void SetReportEnviroment(Grell::Enviroment env);
    void SetAppInfo(Grell::AppInfo info);
};

/*
 * Three report singletons, each a function-local static, whose setters only add a call to the
 * sibling call log, with the environment as its number and some fields of the app info.
 */
#include "Reporters.h"

#include "SiblingRecord.h"

QuiskReport *QuiskReport::GetInstance()
{
    static QuiskReport r;
    return &r;
}

void QuiskReport::SetReportEnviroment(ReportEnviroment env)
{
    SiblingRecord::record(QStringLiteral("QuiskReport"), QStringLiteral("SetReportEnviroment"), {QString::number(env)});
}

void QuiskReport::SetAppInfo(AppInfo info)
{
    // Of the app info only appId and appVersion are recorded, as for GrellReport; DolvReport adds
    // productName between them.
    SiblingRecord::record(QStringLiteral("QuiskReport"), QStringLiteral("SetAppInfo"), {info.appId, info.appVersion});
}

DolvReport *DolvReport::GetInstance()
{
    static DolvReport r;
    return &r;
}

void DolvReport::SetReportEnviroment(Dolv::Enviroment env)
{
    SiblingRecord::record(QStringLiteral("DolvReport"), QStringLiteral("SetReportEnviroment"), {QString::number(env)});
}

void DolvReport::SetAppInfo(Dolv::AppInfo info)
{
    SiblingRecord::record(QStringLiteral("DolvReport"), QStringLiteral("SetAppInfo"),
                          {info.appId, info.productName, info.appVersion});
}

GrellReport *GrellReport::GetInstance()
{
    static GrellReport r;
    return &r;
}

void GrellReport::SetReportEnviroment(Grell::Enviroment env)
{
    SiblingRecord::record(QStringLiteral("GrellReport"), QStringLiteral("SetReportEnviroment"), {QString::number(env)});
}

void GrellReport::SetAppInfo(Grell::AppInfo info)
{
    SiblingRecord::record(QStringLiteral("GrellReport"), QStringLiteral("SetAppInfo"), {info.appId, info.appVersion});
}

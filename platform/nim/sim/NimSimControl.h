#pragma once
// Qt helpers around the simulated service's control interface, for tests.
#include "NimSim.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <initializer_list>
#include <utility>

namespace nimsim {

inline QJsonArray calls(const char *name = nullptr)
{
    return QJsonDocument::fromJson(QByteArray(nimsim_calls(name))).array();
}

// Arguments of the latest call of name ({} when there was none).
inline QJsonObject lastArgs(const char *name)
{
    const QJsonArray all = calls(name);
    return all.isEmpty() ? QJsonObject() : all.last().toObject().value(QStringLiteral("args")).toObject();
}

inline bool deliver(const char *event, const QJsonObject &json = {}, int lane = 0)
{
    return nimsim_deliver(event, QJsonDocument(json).toJson(QJsonDocument::Compact).constData(), lane);
}

// Login reports as (code, step) pairs, delivered in order.
inline void setLoginReports(std::initializer_list<std::pair<int, int>> reports)
{
    QJsonArray script;
    for (const auto &r : reports)
        script.append(QJsonObject{{QStringLiteral("err_code"), r.first}, {QStringLiteral("login_step"), r.second}});
    nimsim_set_script("nim_client_login", QJsonDocument(script).toJson(QJsonDocument::Compact).constData());
}

} // namespace nimsim

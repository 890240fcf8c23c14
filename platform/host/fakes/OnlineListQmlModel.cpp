/*
 * Each invokable only records its name in the shared CallLog, with the clicked uid for
 * onAvaClicked; no list state is kept or changed, so a view calling these gets no page or reset
 * back.
 */
#include "OnlineListQmlModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(OnlineListQmlModel, OnlineListQmlModel)

OnlineListQmlModel::OnlineListQmlModel(QObject *parent)
    : QObject(parent)
{
}

void OnlineListQmlModel::ResetList()
{
    CallLog::instance()->record(QStringLiteral("OnlineListQmlModel"), QStringLiteral("ResetList"));
}

void OnlineListQmlModel::OnLoadMore()
{
    CallLog::instance()->record(QStringLiteral("OnlineListQmlModel"), QStringLiteral("OnLoadMore"));
}

void OnlineListQmlModel::onAvaClicked(const QVariant &uid)
{
    CallLog::instance()->record(QStringLiteral("OnlineListQmlModel"), QStringLiteral("onAvaClicked"), {uid});
}

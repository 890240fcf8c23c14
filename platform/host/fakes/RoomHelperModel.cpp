/*
 * Holds the room helper's show flag, alpha and top state for QML, with each setter notifying only
 * on a real change, and logs settings-button clicks to the call log.
 */
#include "RoomHelperModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(RoomHelperModel, RoomHelperModel)

RoomHelperModel::RoomHelperModel(QObject *parent)
    : QObject(parent)
{
}

void RoomHelperModel::setShow(bool show)
{
    if (m_show == show)
        return;
    m_show = show;
    emit showChanged();
}

void RoomHelperModel::setCurrentalpha(int alpha)
{
    if (m_currentalpha == alpha)
        return;
    m_currentalpha = alpha;
    emit currentalphaChanged();
}

void RoomHelperModel::setTopState(bool top)
{
    if (m_topState == top)
        return;
    m_topState = top;
    emit topStateChanged();
}

void RoomHelperModel::OnSettingBtnClicked()
{
    // Only logs the click; no property changes.
    CallLog::instance()->record(QStringLiteral("RoomHelperModel"), QStringLiteral("OnSettingBtnClicked"));
}

/*
 * Holds speakType for QML; every write is logged, but only a change emits speakTypeChanged.
 */
#include "SpeakTypeModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(speakTypeModel, SpeakTypeModel)

SpeakTypeModel::SpeakTypeModel(QObject *parent)
    : QObject(parent)
{
}

void SpeakTypeModel::setSpeakType(int speakType)
{
    // Logged ahead of the equality check, so writing the same value still registers.
    CallLog::instance()->record(QStringLiteral("speakTypeModel"), QStringLiteral("speakType"), {speakType});
    if (speakType == m_speakType)
        return;
    m_speakType = speakType;
    emit speakTypeChanged();
}

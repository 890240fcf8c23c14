/*
 * Passes each of the sound-effect window's three settings to CallLog and does nothing else: every
 * setter hands over its one argument, unconverted, with the object name and its own method name.
 */
#include "AudioEffectQmlModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(AudioEffectQmlModel, AudioEffectQmlModel)

AudioEffectQmlModel::AudioEffectQmlModel(QObject *parent)
    : QObject(parent)
{
}

void AudioEffectQmlModel::SetSoundTouch(const QVariant &number)
{
    CallLog::instance()->record(QStringLiteral("AudioEffectQmlModel"), QStringLiteral("SetSoundTouch"), {number});
}

void AudioEffectQmlModel::SetEqEffect(const QVariant &index)
{
    CallLog::instance()->record(QStringLiteral("AudioEffectQmlModel"), QStringLiteral("SetEqEffect"), {index});
}

void AudioEffectQmlModel::SetMixEffect(const QVariant &index)
{
    CallLog::instance()->record(QStringLiteral("AudioEffectQmlModel"), QStringLiteral("SetMixEffect"), {index});
}

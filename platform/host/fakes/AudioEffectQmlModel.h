#pragma once
// The voice effects of the sound-effect window (context object
// "AudioEffectQmlModel"). C++ because its operations are upper-case, which a
// QML document cannot declare.
#include <QObject>
#include <QVariant>

class AudioEffectQmlModel : public QObject
{
    Q_OBJECT
public:
    explicit AudioEffectQmlModel(QObject *parent = nullptr);

    // Pitch, a whole number from -12 to 12.
    Q_INVOKABLE void SetSoundTouch(const QVariant &number);
    // Equaliser and reverb presets; each cancels the other in the window.
    Q_INVOKABLE void SetEqEffect(const QVariant &index);
    Q_INVOKABLE void SetMixEffect(const QVariant &index);
};

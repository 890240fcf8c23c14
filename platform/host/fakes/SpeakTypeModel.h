#pragma once
// How users take a microphone in the room (context object "speakTypeModel"):
// 1 a request needs the owner's consent, 2 free. C++ because the settings
// page writes `speakType` and every write, of the same value too, is what
// the room logic acts on: each one is recorded as a call.
#include <QObject>

class SpeakTypeModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int speakType READ speakType WRITE setSpeakType NOTIFY speakTypeChanged)
public:
    explicit SpeakTypeModel(QObject *parent = nullptr);

    int speakType() const { return m_speakType; }
    void setSpeakType(int speakType);

signals:
    void speakTypeChanged();

private:
    int m_speakType = 1;
};

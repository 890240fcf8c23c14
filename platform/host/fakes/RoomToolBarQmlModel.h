#pragma once
// The room's tool bar and personal-room modes (context object
// "RoomToolBarQmlModel"). C++ because the tool bar calls the upper-case
// `OnSpeakVolumeChanged`, `OnMicVolumeChanged` and `OnMusicBoxClicked`,
// which a QML document cannot declare.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "FakeRowsModel.h"

// A list of users the intimate-mode chooser offers (avartar, name, showNo,
// uid), with the list calls the host's own models answer so a test can
// fill it as the host would.
class IntimateFriendRows : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit IntimateFriendRows(QObject *parent);
    Q_INVOKABLE void append(const QVariantMap &row) { appendRows({row}); }
    Q_INVOKABLE void clear() { setRows({}); }
    Q_INVOKABLE QVariantMap get(int row) const;
};

class RoomToolBarQmlModel : public QObject
{
    Q_OBJECT
    // An intimate personal room.
    Q_PROPERTY(bool isIntimate READ isIntimate WRITE setIsIntimate NOTIFY isIntimateChanged)
    Q_PROPERTY(bool isRoomMaster READ isRoomMaster WRITE setIsRoomMaster NOTIFY isRoomMasterChanged)
    // The user may take a seat (the up-seat row and the category panel's order button).
    Q_PROPERTY(bool upSeatVisible READ upSeatVisible WRITE setUpSeatVisible NOTIFY upSeatVisibleChanged)
    // The personal room's kind; 2 is the intimate room.
    Q_PROPERTY(int personalType READ personalType WRITE setPersonalType NOTIFY personalTypeChanged)
    // The up-seat buttons: {"info": {"seatUpConfigs": [{"takeName", "seatType"}, ...]}}.
    Q_PROPERTY(QString seatConfigs READ seatConfigs WRITE setSeatConfigs NOTIFY seatConfigsChanged)
    // Volumes from 0 to 100.
    Q_PROPERTY(int speakVolume READ speakVolume WRITE setSpeakVolume NOTIFY speakVolumeChanged)
    Q_PROPERTY(int micVolume READ micVolume WRITE setMicVolume NOTIFY micVolumeChanged)
    Q_PROPERTY(bool micMute READ micMute WRITE setMicMute NOTIFY micMuteChanged)
    Q_PROPERTY(bool micBtnVisible READ micBtnVisible WRITE setMicBtnVisible NOTIFY micBtnVisibleChanged)
    Q_PROPERTY(bool micBtnEnble READ micBtnEnble WRITE setMicBtnEnble NOTIFY micBtnEnbleChanged)
    Q_PROPERTY(bool musicboxVisible READ musicboxVisible WRITE setMusicboxVisible NOTIFY musicboxVisibleChanged)
    Q_PROPERTY(bool switchModelBtnVisible READ switchModelBtnVisible WRITE setSwitchModelBtnVisible NOTIFY switchModelBtnVisibleChanged)
    // The dispatch button of dispatch rooms.
    Q_PROPERTY(bool patchVisible READ patchVisible WRITE setPatchVisible NOTIFY patchVisibleChanged)
    // The leave-seat button.
    Q_PROPERTY(bool downSeatVisible READ downSeatVisible WRITE setDownSeatVisible NOTIFY downSeatVisibleChanged)
    // The personal room's play modes ({icon, type, title, desc}); 9 is the intimate mode.
    Q_PROPERTY(QVariantList personalModes READ personalModes WRITE setPersonalModes NOTIFY personalModesChanged)
    Q_PROPERTY(int curPersonalMode READ curPersonalMode WRITE setCurPersonalMode NOTIFY curPersonalModeChanged)
    // The mode highlighted in the mode window, and its index.
    Q_PROPERTY(int selectedMode READ selectedMode WRITE setSelectedMode NOTIFY selectedModeChanged)
    Q_PROPERTY(int selectedIdx READ selectedIdx WRITE setSelectedIdx NOTIFY selectedIdxChanged)
    Q_PROPERTY(QString modeWndtitle READ modeWndtitle WRITE setModeWndtitle NOTIFY modeWndtitleChanged)
    // The intimate-mode friend chooser's lists: the room's users, the
    // friends and the last search's results.
    Q_PROPERTY(QObject *innerListModel READ innerListModel CONSTANT)
    Q_PROPERTY(QObject *friendListModel READ friendListModel CONSTANT)
    Q_PROPERTY(QObject *searchListModel READ searchListModel CONSTANT)
public:
    explicit RoomToolBarQmlModel(QObject *parent = nullptr);

    bool isIntimate() const { return m_isIntimate; }
    void setIsIntimate(bool value);
    bool isRoomMaster() const { return m_isRoomMaster; }
    void setIsRoomMaster(bool value);
    bool upSeatVisible() const { return m_upSeatVisible; }
    void setUpSeatVisible(bool value);
    int personalType() const { return m_personalType; }
    void setPersonalType(int value);
    QString seatConfigs() const { return m_seatConfigs; }
    void setSeatConfigs(const QString &value);
    int speakVolume() const { return m_speakVolume; }
    void setSpeakVolume(int value);
    int micVolume() const { return m_micVolume; }
    void setMicVolume(int value);
    bool micMute() const { return m_micMute; }
    void setMicMute(bool value);
    bool micBtnVisible() const { return m_micBtnVisible; }
    void setMicBtnVisible(bool value);
    bool micBtnEnble() const { return m_micBtnEnble; }
    void setMicBtnEnble(bool value);
    bool musicboxVisible() const { return m_musicboxVisible; }
    void setMusicboxVisible(bool value);
    bool switchModelBtnVisible() const { return m_switchModelBtnVisible; }
    void setSwitchModelBtnVisible(bool value);
    bool patchVisible() const { return m_patchVisible; }
    void setPatchVisible(bool value);
    bool downSeatVisible() const { return m_downSeatVisible; }
    void setDownSeatVisible(bool value);
    QVariantList personalModes() const { return m_personalModes; }
    void setPersonalModes(const QVariantList &value);
    int curPersonalMode() const { return m_curPersonalMode; }
    void setCurPersonalMode(int value);
    int selectedMode() const { return m_selectedMode; }
    void setSelectedMode(int value);
    int selectedIdx() const { return m_selectedIdx; }
    void setSelectedIdx(int value);
    QString modeWndtitle() const { return m_modeWndtitle; }
    void setModeWndtitle(const QString &value);
    QObject *innerListModel() const { return m_innerListModel; }
    QObject *friendListModel() const { return m_friendListModel; }
    QObject *searchListModel() const { return m_searchListModel; }

    // Mode 9, the intimate mode, may add the chosen friend's uid and nickname;
    // only the arguments given are recorded.
    Q_INVOKABLE void switchRoomMode(const QVariant &mode, const QVariant &uid = QVariant(),
                                    const QVariant &nickName = QVariant());
    // An up-seat button; x and y are global screen coordinates.
    Q_INVOKABLE void onUpSeatClicked(const QVariant &btnId, const QVariant &x, const QVariant &y);
    Q_INVOKABLE void onDownSeatClicked();
    Q_INVOKABLE void onSoundBtnClicked(const QVariant &checked);
    Q_INVOKABLE void OnSpeakVolumeChanged(const QVariant &volume);
    Q_INVOKABLE void onMicBtnClicked(const QVariant &checked);
    Q_INVOKABLE void OnMicVolumeChanged(const QVariant &volume);
    // 0 reverb, 2 accompaniment (1, sound effects, the tool bar opens itself).
    Q_INVOKABLE void OnMusicBoxClicked(const QVariant &index);
    // The intimate mode's introduction page.
    Q_INVOKABLE void showIntroduce();
    // The chooser's lists; refresh starts a list again from its first page.
    Q_INVOKABLE void onRequestInnerUserList(const QVariant &refresh);
    Q_INVOKABLE void onRequestFriendList(const QVariant &refresh);
    Q_INVOKABLE void onRequestSearchList(const QVariant &text, const QVariant &refresh);

signals:
    // The room logic hands the tool bar new up-seat buttons (same text as `seatConfigs`).
    void sigAddUpSeatButton(const QString &configs);
    // The owner chose the intimate mode's friend (or skipped the choice).
    void userChooseIntimateMode();

    void isIntimateChanged();
    void isRoomMasterChanged();
    void upSeatVisibleChanged();
    void personalTypeChanged();
    void seatConfigsChanged();
    void speakVolumeChanged();
    void micVolumeChanged();
    void micMuteChanged();
    void micBtnVisibleChanged();
    void micBtnEnbleChanged();
    void musicboxVisibleChanged();
    void switchModelBtnVisibleChanged();
    void patchVisibleChanged();
    void downSeatVisibleChanged();
    void personalModesChanged();
    void curPersonalModeChanged();
    void selectedModeChanged();
    void selectedIdxChanged();
    void modeWndtitleChanged();

private:
    void record(const QString &method, const QVariantList &args = {});

    bool m_isIntimate = false;
    bool m_isRoomMaster = false;
    bool m_upSeatVisible = true;
    int m_personalType = 0;
    QString m_seatConfigs;
    int m_speakVolume = 80;
    int m_micVolume = 60;
    bool m_micMute = false;
    bool m_micBtnVisible = true;
    bool m_micBtnEnble = true;
    bool m_musicboxVisible = true;
    bool m_switchModelBtnVisible = false;
    bool m_patchVisible = false;
    bool m_downSeatVisible = false;
    QVariantList m_personalModes;
    int m_curPersonalMode = 7;
    int m_selectedMode = 7;
    int m_selectedIdx = 0;
    QString m_modeWndtitle;
    IntimateFriendRows *m_innerListModel;
    IntimateFriendRows *m_friendListModel;
    IntimateFriendRows *m_searchListModel;
};

/*
 * Implements the tool bar's context object: state with change notification, plus actions that only
 * record what was asked. Every setter goes through assign, which writes and emits only when the
 * value really changes. The constructor seeds the seat configs, the mode-window title, three
 * friend lists (two filled, the search list empty) and three personal modes. Actions take QVariant
 * arguments exactly as QML passes them and log them under the fixed name "RoomToolBarQmlModel". A
 * test therefore reads the tool bar's requests from the CallLog and drives its state through the
 * setters.
 */
#include "RoomToolBarQmlModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(RoomToolBarQmlModel, RoomToolBarQmlModel)

namespace {
// Sets a member and emits its change signal when the value differs.
template <typename T>
void assign(RoomToolBarQmlModel *object, T &member, const T &value, void (RoomToolBarQmlModel::*changed)())
{
    // Comparing before writing means a binding that writes back the value it already read does not
    // emit again. For QVariantList members the comparison goes through QVariant equality, element
    // by element.
    if (member == value)
        return;
    member = value;
    (object->*changed)();
}

QVariantMap friendRow(const char *avatar, const char *name, const char *uid)
{
    // The keys match the role names IntimateFriendRows is constructed with, spelling included.
    // showNo is "ID " followed by the uid, so uid "10086" gives "ID 10086".
    return {{QStringLiteral("avartar"), QString::fromUtf8(avatar)},
            {QStringLiteral("name"), QString::fromUtf8(name)},
            {QStringLiteral("showNo"), QStringLiteral("ID ") + QString::fromUtf8(uid)},
            {QStringLiteral("uid"), QString::fromUtf8(uid)}};
}
} // namespace

IntimateFriendRows::IntimateFriendRows(QObject *parent)
    : FakeRowsModel({QStringLiteral("avartar"), QStringLiteral("name"), QStringLiteral("showNo"), QStringLiteral("uid")},
                    parent)
{
}

QVariantMap IntimateFriendRows::get(int row) const
{
    QVariantMap map;
    // A row outside the list, negative or past the end, gives an empty map instead of failing, so
    // a QML caller that reads a field gets undefined.
    if (row < 0 || row >= count())
        return map;
    // This role list has to match the constructor's list: a role added to only one of them would
    // be left out of what get returns.
    for (const QString &role : {QStringLiteral("avartar"), QStringLiteral("name"), QStringLiteral("showNo"),
                                QStringLiteral("uid")})
        map.insert(role, value(row, role));
    return map;
}

RoomToolBarQmlModel::RoomToolBarQmlModel(QObject *parent)
    : QObject(parent)
    , m_seatConfigs(QString::fromUtf8(
              R"({"info":{"seatUpConfigs":[{"takeName":"上麦","seatType":1},{"takeName":"上老板位","seatType":2}]}})"))
    , m_modeWndtitle(QString::fromUtf8("切换房间模式"))
    , m_innerListModel(new IntimateFriendRows(this))
    , m_friendListModel(new IntimateFriendRows(this))
    , m_searchListModel(new IntimateFriendRows(this))
{
    // The room-user list gets two users and the friend list one. The search list stays empty until
    // a test appends to it.
    m_innerListModel->setRows({friendRow("qrc:/host/sample/avatar.png", "晚风", "10086"),
                               friendRow("qrc:/host/sample/user_star.png", "星河", "10087")});
    m_friendListModel->setRows({friendRow("qrc:/host/sample/user_moon.png", "月半", "20001")});

    const auto mode = [](const char *icon, int type, const char *title, const char *desc) {
        return QVariantMap{{QStringLiteral("icon"), QString::fromUtf8(icon)},
                           {QStringLiteral("type"), type},
                           {QStringLiteral("title"), QString::fromUtf8(title)},
                           {QStringLiteral("desc"), QString::fromUtf8(desc)}};
    };
    // There are three modes, with types 7, 8 and 9. The defaults of curPersonalMode and
    // selectedMode (7) and selectedIdx (0) point at the first entry.
    m_personalModes = {
        mode("qrc:/host/sample/room_party.png", 7, "派对模式", "多人上麦，畅聊互动"),
        mode("qrc:/host/sample/room_game.png", 8, "开黑模式", "组队开黑，一起上分"),
        mode("qrc:/host/sample/room_radio.png", 9, "亲密模式", "和亲密好友一起连麦"),
    };
}

// Each setter pairs a member with its own change signal. Pairing a member with the wrong signal
// would notify a different property than the one that changed.
void RoomToolBarQmlModel::setIsIntimate(bool value) { assign(this, m_isIntimate, value, &RoomToolBarQmlModel::isIntimateChanged); }
void RoomToolBarQmlModel::setIsRoomMaster(bool value) { assign(this, m_isRoomMaster, value, &RoomToolBarQmlModel::isRoomMasterChanged); }
void RoomToolBarQmlModel::setUpSeatVisible(bool value) { assign(this, m_upSeatVisible, value, &RoomToolBarQmlModel::upSeatVisibleChanged); }
void RoomToolBarQmlModel::setPersonalType(int value) { assign(this, m_personalType, value, &RoomToolBarQmlModel::personalTypeChanged); }
void RoomToolBarQmlModel::setSeatConfigs(const QString &value) { assign(this, m_seatConfigs, value, &RoomToolBarQmlModel::seatConfigsChanged); }
void RoomToolBarQmlModel::setSpeakVolume(int value) { assign(this, m_speakVolume, value, &RoomToolBarQmlModel::speakVolumeChanged); }
void RoomToolBarQmlModel::setMicVolume(int value) { assign(this, m_micVolume, value, &RoomToolBarQmlModel::micVolumeChanged); }
void RoomToolBarQmlModel::setMicMute(bool value) { assign(this, m_micMute, value, &RoomToolBarQmlModel::micMuteChanged); }
void RoomToolBarQmlModel::setMicBtnVisible(bool value) { assign(this, m_micBtnVisible, value, &RoomToolBarQmlModel::micBtnVisibleChanged); }
void RoomToolBarQmlModel::setMicBtnEnble(bool value) { assign(this, m_micBtnEnble, value, &RoomToolBarQmlModel::micBtnEnbleChanged); }
void RoomToolBarQmlModel::setMusicboxVisible(bool value) { assign(this, m_musicboxVisible, value, &RoomToolBarQmlModel::musicboxVisibleChanged); }
void RoomToolBarQmlModel::setSwitchModelBtnVisible(bool value) { assign(this, m_switchModelBtnVisible, value, &RoomToolBarQmlModel::switchModelBtnVisibleChanged); }
void RoomToolBarQmlModel::setPatchVisible(bool value) { assign(this, m_patchVisible, value, &RoomToolBarQmlModel::patchVisibleChanged); }
void RoomToolBarQmlModel::setDownSeatVisible(bool value) { assign(this, m_downSeatVisible, value, &RoomToolBarQmlModel::downSeatVisibleChanged); }

void RoomToolBarQmlModel::setPersonalModes(const QVariantList &value) { assign(this, m_personalModes, value, &RoomToolBarQmlModel::personalModesChanged); }
void RoomToolBarQmlModel::setCurPersonalMode(int value) { assign(this, m_curPersonalMode, value, &RoomToolBarQmlModel::curPersonalModeChanged); }
void RoomToolBarQmlModel::setSelectedMode(int value) { assign(this, m_selectedMode, value, &RoomToolBarQmlModel::selectedModeChanged); }
void RoomToolBarQmlModel::setSelectedIdx(int value) { assign(this, m_selectedIdx, value, &RoomToolBarQmlModel::selectedIdxChanged); }
void RoomToolBarQmlModel::setModeWndtitle(const QString &value) { assign(this, m_modeWndtitle, value, &RoomToolBarQmlModel::modeWndtitleChanged); }

// The fixed object name is used whatever context name the instance is registered under, so a test
// looks for "RoomToolBarQmlModel" in the log.
void RoomToolBarQmlModel::record(const QString &method, const QVariantList &args)
{
    CallLog::instance()->record(QStringLiteral("RoomToolBarQmlModel"), method, args);
}

void RoomToolBarQmlModel::switchRoomMode(const QVariant &mode, const QVariant &uid, const QVariant &nickName)
{
    // The mode is always recorded; uid and nickName are added only when QML passed them. A call
    // with the mode alone logs one argument. An invalid uid with a valid nickname puts the
    // nickname in second place.
    QVariantList args{mode};
    if (uid.isValid())
        args << uid;
    if (nickName.isValid())
        args << nickName;
    record(QStringLiteral("switchRoomMode"), args);
}

void RoomToolBarQmlModel::onUpSeatClicked(const QVariant &btnId, const QVariant &x, const QVariant &y)
{
    // The coordinates are logged unchanged, as the caller computed them.
    record(QStringLiteral("onUpSeatClicked"), {btnId, x, y});
}

void RoomToolBarQmlModel::onDownSeatClicked() { record(QStringLiteral("onDownSeatClicked")); }
void RoomToolBarQmlModel::onSoundBtnClicked(const QVariant &checked) { record(QStringLiteral("onSoundBtnClicked"), {checked}); }
void RoomToolBarQmlModel::OnSpeakVolumeChanged(const QVariant &volume) { record(QStringLiteral("OnSpeakVolumeChanged"), {volume}); }
void RoomToolBarQmlModel::onMicBtnClicked(const QVariant &checked) { record(QStringLiteral("onMicBtnClicked"), {checked}); }
void RoomToolBarQmlModel::OnMicVolumeChanged(const QVariant &volume) { record(QStringLiteral("OnMicVolumeChanged"), {volume}); }
void RoomToolBarQmlModel::OnMusicBoxClicked(const QVariant &index) { record(QStringLiteral("OnMusicBoxClicked"), {index}); }

void RoomToolBarQmlModel::showIntroduce() { record(QStringLiteral("showIntroduce")); }
// Requesting a list only records the call and does not touch the list models; a test fills them
// through append and clear.
void RoomToolBarQmlModel::onRequestInnerUserList(const QVariant &refresh) { record(QStringLiteral("onRequestInnerUserList"), {refresh}); }
void RoomToolBarQmlModel::onRequestFriendList(const QVariant &refresh) { record(QStringLiteral("onRequestFriendList"), {refresh}); }

void RoomToolBarQmlModel::onRequestSearchList(const QVariant &text, const QVariant &refresh)
{
    record(QStringLiteral("onRequestSearchList"), {text, refresh});
}

/*
 * Fake of the home page's model: it keeps the signed-in user's stored profile in m_own and fills
 * the shown-page fields either from it (showOwnPage) or from sample values for a given uid
 * (showUserPage), emitting the one profileChanged signal after each switch so every bound property
 * rereads. The constructor seeds m_own and then shows the own page, so the page starts on the
 * signed-in user. saveOwnProfile writes into m_own and refreshes the shown fields only while the
 * own page is up. The action slots change no state and only record their call under
 * "homePageModel" through CallLog.
 */
#include "HomePageModel.h"

#include "CallLog.h"
#include "HostContext.h"
#include "SearchFakes.h"

QUORVEL_HOST_FAKE(homePageModel, HomePageModel)

HomePageModel::HomePageModel(QObject *parent)
    : QObject(parent)
{
    // m_own must be filled before showOwnPage runs, since that reads nickName, avartar and
    // userSign from it; interests maps id strings to names.
    m_own = {{QStringLiteral("nickName"), QString::fromUtf8("林间小鹿")},
             {QStringLiteral("avartar"), QStringLiteral("qrc:/host/sample/avatar.png")},
             {QStringLiteral("userSign"), QString::fromUtf8("唱歌的时候最快乐")},
             {QStringLiteral("birthday"), QStringLiteral("1998-06-15")},
             {QStringLiteral("interests"), QVariantMap{{QStringLiteral("1"), QString::fromUtf8("唱歌")},
                                                       {QStringLiteral("2"), QString::fromUtf8("游戏")}}}};
    showOwnPage();
}

void HomePageModel::saveOwnProfile(const QVariantMap &profile)
{
    // Only keys already in m_own are taken, so a save never adds keys: {"nickName": "x", "foo": 1}
    // stores nickName and drops foo.
    for (auto it = profile.cbegin(); it != profile.cend(); ++it) {
        if (m_own.contains(it.key()))
            m_own.insert(it.key(), it.value());
    }
    // While another user's page shows, the save lands only in m_own; the fields stay on that user
    // until showOwnPage rereads m_own.
    if (!m_isMine)
        return;
    // Birthday and interests stay in m_own only; the page takes just these three, and an empty
    // save still emits here.
    m_nickName = m_own.value(QStringLiteral("nickName")).toString();
    m_avartar = m_own.value(QStringLiteral("avartar")).toString();
    m_userSign = m_own.value(QStringLiteral("userSign")).toString();
    emit profileChanged();
}

void HomePageModel::showOwnPage()
{
    // Apart from the three values read from m_own, every field gets a fixed sample value; m_uid is
    // also what shownUid returns.
    m_isDataReady = true;
    m_isMine = true;
    // The signed-in user, as the main view and the profile editor show them.
    m_avartar = m_own.value(QStringLiteral("avartar")).toString();
    m_nickName = m_own.value(QStringLiteral("nickName")).toString();
    m_userSign = m_own.value(QStringLiteral("userSign")).toString();
    m_uid = QStringLiteral("10086");
    m_showNumber = m_uid;
    m_niceCode = 1;
    m_superNoble = true;
    m_superNobleRank = 7;
    m_nobleIcon = QStringLiteral("qrc:/host/sample/noble_icon.png");
    m_gender = 1;
    m_diamondLevelIcon = QStringLiteral("qrc:/host/sample/diamond_level.png");
    m_isVip = true;
    m_cerificationList = {QStringLiteral("qrc:/host/sample/novice_badge.png"),
                          QStringLiteral("qrc:/host/sample/guard_tag.png")};
    m_followCount = 128;
    // fansCount is a QVariant: a display string here, a plain number on another user's page.
    m_fansCount = QStringLiteral("1.2万");
    m_isFollowed = false;
    m_personalRoom = true;
    m_isInRoom = true;
    m_roomName = QString::fromUtf8("深夜电台");
    emit profileChanged();
}

void HomePageModel::showOthersPage()
{
    // The same as showUserPage with uid "20001" and no nickname or avatar override.
    showUserPage(QStringLiteral("20001"));
}

void HomePageModel::showUserPage(const QString &uid, const QString &nickName, const QString &avatar)
{
    // Every field is reset before the lookup, so nothing from the previously shown page carries
    // over; nickname and show number default to the uid.
    m_isDataReady = true;
    m_isMine = false;
    m_uid = uid;
    m_avartar = QStringLiteral("qrc:/host/sample/user_moon.png");
    m_nickName = uid;
    m_userSign = QString();
    m_showNumber = uid;
    m_niceCode = 2;
    m_superNoble = false;
    m_superNobleRank = 0;
    m_nobleIcon = QString();
    m_gender = 2;
    m_diamondLevelIcon = QStringLiteral("qrc:/host/sample/diamond_level.png");
    m_isVip = false;
    m_cerificationList = {QStringLiteral("qrc:/host/sample/novice_badge.png")};
    m_followCount = 36;
    m_fansCount = 402;
    m_isFollowed = false;
    m_personalRoom = true;
    m_isInRoom = false;
    m_roomName = QString();
    // The sample user of that id, as the search finds them.
    const QVariantMap known = UserListFake::user(uid);
    // An empty map from the lookup leaves the defaults above in place.
    if (!known.isEmpty()) {
        m_nickName = known.value(QStringLiteral("name1")).toString();
        m_avartar = known.value(QStringLiteral("avartar1")).toString();
        m_showNumber = known.value(QStringLiteral("hvlNo1")).toString();
        m_gender = known.value(QStringLiteral("gender1")).toInt();
        m_userSign = known.value(QStringLiteral("userSign")).toString();
        m_nobleIcon = known.value(QStringLiteral("nobleIcon")).toString();
        m_superNoble = known.value(QStringLiteral("superNoble")).toBool();
        m_superNobleRank = known.value(QStringLiteral("superNobleRank")).toInt();
    }
    // Non-empty arguments win over both the defaults and the looked-up user: showUserPage("999",
    // "Ann") shows the name Ann with show number 999.
    if (!nickName.isEmpty())
        m_nickName = nickName;
    if (!avatar.isEmpty())
        m_avartar = avatar;
    emit profileChanged();
}

void HomePageModel::record(const char *method, const QVariantList &args)
{
    // Callers pass string literals, hence the Latin-1 conversion of the method name.
    CallLog::instance()->record(QStringLiteral("homePageModel"), QString::fromLatin1(method), args);
}

// Only enableGoback records an argument, its flag; the other actions record none.
void HomePageModel::enableGoback(bool enable) { record("enableGoback", {enable}); }
void HomePageModel::avartarClick() { record("avartarClick"); }
void HomePageModel::copyShowNumber() { record("copyShowNumber"); }
void HomePageModel::OnVipClicked() { record("OnVipClicked"); }
void HomePageModel::onCertification() { record("onCertification"); }
void HomePageModel::chat() { record("chat"); }
void HomePageModel::onDecorationClick() { record("onDecorationClick"); }
void HomePageModel::enterPersonalRoom() { record("enterPersonalRoom"); }
void HomePageModel::enterCurrentRoom() { record("enterCurrentRoom"); }

// Only records the call; isFollowed is not touched here.
void HomePageModel::followButtonClick() { record("followButtonClick"); }

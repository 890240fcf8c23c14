#include "HomePageModel.h"

#include "CallLog.h"
#include "HostContext.h"
#include "SearchFakes.h"

QUORVEL_HOST_FAKE(homePageModel, HomePageModel)

HomePageModel::HomePageModel(QObject *parent)
    : QObject(parent)
{
    showOwnPage();
}

void HomePageModel::showOwnPage()
{
    m_isDataReady = true;
    m_isMine = true;
    // The signed-in user, as the main view and the profile editor show them.
    m_avartar = QStringLiteral("qrc:/host/sample/avatar.png");
    m_nickName = QString::fromUtf8("林间小鹿");
    m_userSign = QString::fromUtf8("唱歌的时候最快乐");
    m_showNumber = QStringLiteral("10086");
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
    m_fansCount = QStringLiteral("1.2万");
    m_isFollowed = false;
    m_personalRoom = true;
    m_isInRoom = true;
    m_roomName = QString::fromUtf8("深夜电台");
    emit profileChanged();
}

void HomePageModel::showOthersPage()
{
    m_isDataReady = true;
    m_isMine = false;
    m_avartar = QStringLiteral("qrc:/host/sample/user_moon.png");
    m_nickName = QString::fromUtf8("月半");
    m_userSign = QString::fromUtf8("周末一起开黑");
    m_showNumber = QStringLiteral("520520");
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
    emit profileChanged();
}

void HomePageModel::showUserPage(const QString &uid, const QString &nickName, const QString &avatar)
{
    showOthersPage();
    m_showNumber = uid;
    for (const QVariantMap &user : UserListFake::catalog()) {
        if (user.value(QStringLiteral("uid1")).toString() != uid)
            continue;
        m_nickName = user.value(QStringLiteral("name1")).toString();
        m_avartar = user.value(QStringLiteral("avartar1")).toString();
        m_showNumber = user.value(QStringLiteral("hvlNo1")).toString();
        m_gender = user.value(QStringLiteral("gender1")).toInt();
        break;
    }
    if (!nickName.isEmpty())
        m_nickName = nickName;
    if (!avatar.isEmpty())
        m_avartar = avatar;
    emit profileChanged();
}

void HomePageModel::record(const char *method, const QVariantList &args)
{
    CallLog::instance()->record(QStringLiteral("homePageModel"), QString::fromLatin1(method), args);
}

void HomePageModel::enableGoback(bool enable) { record("enableGoback", {enable}); }
void HomePageModel::avartarClick() { record("avartarClick"); }
void HomePageModel::copyShowNumber() { record("copyShowNumber"); }
void HomePageModel::OnVipClicked() { record("OnVipClicked"); }
void HomePageModel::onCertification() { record("onCertification"); }
void HomePageModel::chat() { record("chat"); }
void HomePageModel::onDecorationClick() { record("onDecorationClick"); }
void HomePageModel::enterPersonalRoom() { record("enterPersonalRoom"); }
void HomePageModel::enterCurrentRoom() { record("enterCurrentRoom"); }

void HomePageModel::followButtonClick() { record("followButtonClick"); }

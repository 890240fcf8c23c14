#include "HomePageModel.h"

#include "CallLog.h"
#include "HostContext.h"
#include "SearchFakes.h"

#include <QHash>

QUORVEL_HOST_FAKE(homePageModel, HomePageModel)

namespace {
// Users whose pages the sample data leads to: the relation partners and
// chooser friends (20001, 20002), the follows and fans (100xx). Each shows
// the same name, picture and noble rank wherever it appears.
QVariantMap sampleUser(const QString &uid)
{
    const auto user = [](const char *name, const char *avatar, const char *sign, int gender, bool noble,
                         bool superNoble, int rank) {
        return QVariantMap{{QStringLiteral("nickName"), QString::fromUtf8(name)},
                           {QStringLiteral("avartar"), QStringLiteral("qrc:/host/sample/%1.png").arg(QLatin1String(avatar))},
                           {QStringLiteral("userSign"), QString::fromUtf8(sign)},
                           {QStringLiteral("gender"), gender},
                           {QStringLiteral("nobleIcon"),
                            noble ? QStringLiteral("qrc:/host/sample/noble_icon.png") : QString()},
                           {QStringLiteral("superNoble"), superNoble},
                           {QStringLiteral("superNobleRank"), rank}};
    };
    static const QHash<QString, QVariantMap> users{
            {QStringLiteral("20001"), user("月半", "user_moon", "周末一起开黑", 2, true, false, 0)},
            {QStringLiteral("20002"), user("星河", "user_star", "今天也要开心呀", 0, false, false, 0)},
            {QStringLiteral("10001"), user("星星", "user_star", "每天都要开心", 0, true, true, 3)},
            {QStringLiteral("10003"), user("晚风里", "avatar", "唱歌的时候最快乐，听歌的时候最安静，说的就是我", 0, true,
                                           false, 0)},
            {QStringLiteral("10004"), user("小岛", "user_star", "", 1, false, false, 0)}};
    return users.value(uid);
}
} // namespace

HomePageModel::HomePageModel(QObject *parent)
    : QObject(parent)
{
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
    for (auto it = profile.cbegin(); it != profile.cend(); ++it) {
        if (m_own.contains(it.key()))
            m_own.insert(it.key(), it.value());
    }
    if (!m_isMine)
        return;
    m_nickName = m_own.value(QStringLiteral("nickName")).toString();
    m_avartar = m_own.value(QStringLiteral("avartar")).toString();
    m_userSign = m_own.value(QStringLiteral("userSign")).toString();
    emit profileChanged();
}

void HomePageModel::showOwnPage()
{
    m_isDataReady = true;
    m_isMine = true;
    // The signed-in user, as the main view and the profile editor show them.
    m_avartar = m_own.value(QStringLiteral("avartar")).toString();
    m_nickName = m_own.value(QStringLiteral("nickName")).toString();
    m_userSign = m_own.value(QStringLiteral("userSign")).toString();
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
    showUserPage(QStringLiteral("20001"));
}

void HomePageModel::showUserPage(const QString &uid, const QString &nickName, const QString &avatar)
{
    m_isDataReady = true;
    m_isMine = false;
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
    const QVariantMap known = sampleUser(uid);
    if (!known.isEmpty()) {
        m_nickName = known.value(QStringLiteral("nickName")).toString();
        m_avartar = known.value(QStringLiteral("avartar")).toString();
        m_userSign = known.value(QStringLiteral("userSign")).toString();
        m_gender = known.value(QStringLiteral("gender")).toInt();
        m_nobleIcon = known.value(QStringLiteral("nobleIcon")).toString();
        m_superNoble = known.value(QStringLiteral("superNoble")).toBool();
        m_superNobleRank = known.value(QStringLiteral("superNobleRank")).toInt();
    }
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

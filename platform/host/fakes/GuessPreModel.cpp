/*
 * Backs the guess game's invite panel with three row lists (seated users, gifts and addable users)
 * and a GuessPreModel that owns them. Every view call on a list is logged to the CallLog under
 * "GuessPreModel", and most then adjust a row through setValue. GuessPreModel listens to the user
 * and gift lists' dataChanged and countChanged, recomputes its totals with setProperty, and
 * forwards the wallet's diamond changes as InvitorDiamondsChanged.
 */
#include "GuessPreModel.h"

#include "CallLog.h"
#include "HostContext.h"
#include "Wallet.h"

QUORVEL_HOST_FAKE(GuessPreModel, GuessPreModel)

namespace {

const QString kObject = QStringLiteral("GuessPreModel");

// A taken seat: seatStatus true and unchecked, so it counts toward userCount but not
// chooseUserCount until checked.
QVariantMap seatUser(const QString &uid, const QString &name, const QString &avatar)
{
    return {{QStringLiteral("seatStatus"), true},
            {QStringLiteral("avatar"), avatar},
            {QStringLiteral("name"), name},
            {QStringLiteral("uid"), uid},
            {QStringLiteral("checkStatus"), false},
            {QStringLiteral("seatIcon"), QStringLiteral("qrc:/host/sample/guard_tag.png")},
            {QStringLiteral("statusIcon"), QStringLiteral("qrc:/host/sample/novice_badge.png")}};
}

// An empty seat: seatStatus false keeps it out of every user total and out of allchoose.
QVariantMap freePlace()
{
    return {{QStringLiteral("seatStatus"), false},   {QStringLiteral("avatar"), QString()},
            {QStringLiteral("name"), QString()},     {QStringLiteral("uid"), QString()},
            {QStringLiteral("checkStatus"), false},  {QStringLiteral("seatIcon"), QString()},
            {QStringLiteral("statusIcon"), QString()}};
}

// Gifts start unchosen with a count of 1, so they add nothing to chooseRewardValue until chosen.
QVariantMap gift(const QString &id, const QString &name, const QString &icon, int diamonds)
{
    return {{QStringLiteral("giftId"), id},           {QStringLiteral("giftIcon"), icon},
            {QStringLiteral("giftName"), name},       {QStringLiteral("giftDiamonds"), diamonds},
            {QStringLiteral("giftChoose"), false},    {QStringLiteral("giftCount"), 1}};
}

QVariantMap addable(const QString &uid, const QString &name, const QString &avatar, int gender, bool invited)
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("avatar"), avatar},
            {QStringLiteral("name"), name},
            {QStringLiteral("gender"), gender},
            {QStringLiteral("diamondVipIcon"), QStringLiteral("qrc:/host/sample/diamond_level.png")},
            {QStringLiteral("nobleIcon"), QStringLiteral("qrc:/host/sample/noble_icon.png")},
            {QStringLiteral("seatIcon"), QStringLiteral("qrc:/host/sample/guard_tag.png")},
            {QStringLiteral("seatStatus"), true},
            {QStringLiteral("inviteStatus"), invited}};
}

} // namespace

GuessRows::GuessRows(const QStringList &roles, QObject *parent)
    : FakeRowsModel(roles, parent)
{
}

// All three lists log under the one object name "GuessPreModel", not their own class names.
void GuessRows::record(const QString &method, const QVariantList &args)
{
    CallLog::instance()->record(kObject, method, args);
}

GuessInviteUserRows::GuessInviteUserRows(QObject *parent)
    : GuessRows({QStringLiteral("seatStatus"), QStringLiteral("avatar"), QStringLiteral("name"), QStringLiteral("uid"),
                 QStringLiteral("checkStatus"), QStringLiteral("seatIcon"), QStringLiteral("statusIcon")},
                parent)
{
}

// The stored status becomes the opposite of the checkStatus the view passes in, not of the stored
// one: passing true stores false. Indexes outside the list are only logged.
void GuessInviteUserRows::setcheck(const QVariant &index, const QVariant &uid, const QVariant &checkStatus)
{
    record(QStringLiteral("setcheck"), {index, uid, checkStatus});
    const int row = index.toInt();
    if (row >= 0 && row < count())
        setValue(row, QStringLiteral("checkStatus"), !checkStatus.toBool());
}

void GuessInviteUserRows::addInviteUser()
{
    // Only logged; the list is not changed.
    record(QStringLiteral("addInviteUser"));
}

GuessInviteGiftRows::GuessInviteGiftRows(QObject *parent)
    : GuessRows({QStringLiteral("giftId"), QStringLiteral("giftIcon"), QStringLiteral("giftName"),
                 QStringLiteral("giftDiamonds"), QStringLiteral("giftChoose"), QStringLiteral("giftCount")},
                parent)
{
}

void GuessInviteGiftRows::setCount(int row, int count)
{
    if (row >= 0 && row < this->count())
        setValue(row, QStringLiteral("giftCount"), qBound(0, count, 10000));
}

void GuessInviteGiftRows::setGiftChoose(const QVariant &index, const QVariant &giftId, const QVariant &giftChoose)
{
    record(QStringLiteral("setGiftChoose"), {index, giftId, giftChoose});
    const int row = index.toInt();
    if (row >= 0 && row < count())
        setValue(row, QStringLiteral("giftChoose"), !giftChoose.toBool());
}

void GuessInviteGiftRows::giftAdd(const QVariant &index, const QVariant &text)
{
    record(QStringLiteral("giftAdd"), {index, text});
    // text is the count the view shows and the new count is one more, so "3" gives 4 and "10000"
    // stays at 10000 after clamping.
    setCount(index.toInt(), text.toInt() + 1);
}

void GuessInviteGiftRows::giftDecerase(const QVariant &index, const QVariant &text)
{
    record(QStringLiteral("giftDecerase"), {index, text});
    // Decreasing never goes below 1: "1" gives max(1, 0) = 1, though a typed 0 through editGiftNum
    // is still accepted.
    setCount(index.toInt(), qMax(1, text.toInt() - 1));
}

void GuessInviteGiftRows::editGiftNum(const QVariant &index, const QVariant &text)
{
    record(QStringLiteral("editGiftNum"), {index, text});
    bool number = false;
    // Non-numeric text such as "abc" leaves number false and changes nothing; a number equal to
    // the stored count is also ignored.
    const int value = text.toString().toInt(&number);
    // An emptied field keeps the row's count until a number is typed.
    if (number && value != this->value(index.toInt(), QStringLiteral("giftCount")).toInt())
        setCount(index.toInt(), value);
}

GuessInviteAddRows::GuessInviteAddRows(QObject *parent)
    : GuessRows({QStringLiteral("uid"), QStringLiteral("avatar"), QStringLiteral("name"), QStringLiteral("gender"),
                 QStringLiteral("diamondVipIcon"), QStringLiteral("nobleIcon"), QStringLiteral("seatIcon"),
                 QStringLiteral("seatStatus"), QStringLiteral("inviteStatus")},
                parent)
{
}

void GuessInviteAddRows::inviteAddUserItem(const QVariant &index, const QVariant &uid)
{
    record(QStringLiteral("inviteAddUserItem"), {index, uid});
    const int row = index.toInt();
    // Inviting is one-way: nothing here sets inviteStatus back to false.
    if (row >= 0 && row < count())
        setValue(row, QStringLiteral("inviteStatus"), true);
}

void GuessInviteAddRows::backToInvitedPage()
{
    record(QStringLiteral("backToInvitedPage"));
}

GuessPreModel::GuessPreModel(QObject *parent)
    : QObject(parent)
    , m_users(new GuessInviteUserRows(this))
    , m_gifts(new GuessInviteGiftRows(this))
    , m_addable(new GuessInviteAddRows(this))
{
    // Connecting before resetSample lets its setRows calls trigger the recounts; any later row
    // edit or count change does the same.
    connect(m_users, &QAbstractItemModel::dataChanged, this, &GuessPreModel::recountUsers);
    connect(m_users, &FakeRowsModel::countChanged, this, &GuessPreModel::recountUsers);
    connect(m_gifts, &QAbstractItemModel::dataChanged, this, &GuessPreModel::recountGifts);
    connect(m_gifts, &FakeRowsModel::countChanged, this, &GuessPreModel::recountGifts);
    // Signal-to-signal: a wallet balance change is re-emitted as InvitorDiamondsChanged so
    // listeners re-read invitorDiamonds.
    connect(Wallet::instance(), &Wallet::diamondsChanged, this, &GuessPreModel::InvitorDiamondsChanged);
    resetSample();
}

// Read from the wallet on every call, so no copy is stored here.
double GuessPreModel::invitorDiamonds() const
{
    return Wallet::instance()->diamonds();
}

void GuessPreModel::resetSample()
{
    m_users->setRows({seatUser(QStringLiteral("30001"), QStringLiteral("晚风"), QStringLiteral("qrc:/host/sample/user_star.png")),
                      seatUser(QStringLiteral("30002"), QStringLiteral("星河"), QStringLiteral("qrc:/host/sample/user_moon.png")),
                      freePlace()});
    m_gifts->setRows({gift(QStringLiteral("g1"), QStringLiteral("棒棒糖"), QStringLiteral("qrc:/host/sample/room_party.png"), 10),
                      gift(QStringLiteral("g2"), QStringLiteral("小火箭"), QStringLiteral("qrc:/host/sample/room_game.png"), 100),
                      gift(QStringLiteral("g3"), QStringLiteral("皇冠"), QStringLiteral("qrc:/host/sample/noble_icon.png"), 520)});
    m_addable->setRows({addable(QStringLiteral("30003"), QStringLiteral("夏至"), QStringLiteral("qrc:/host/sample/avatar.png"), 0, false),
                        addable(QStringLiteral("30004"), QStringLiteral("远山"), QStringLiteral("qrc:/host/sample/user_star.png"), 1, true)});
    // Panel values are written through setProperty by name; the counts below are recomputed from
    // the new rows.
    setProperty("giftSwitch", false);
    setProperty("countDown", 15);
    setProperty("invitorAvator", QStringLiteral("qrc:/host/sample/avatar.png"));
    setProperty("invitorName", QStringLiteral("晚风"));
    setProperty("giftCount", 3);
    setProperty("containself", true);
    setProperty("accpetCount", 1);
    recountUsers();
    recountGifts();
}

void GuessPreModel::recountUsers()
{
    // Only seated rows count: with the sample's two seated users and one free place, none checked,
    // this yields userCount 2, chooseUserCount 0 and allCheck false.
    int listed = 0;
    int chosen = 0;
    for (int row = 0; row < m_users->count(); ++row) {
        if (!m_users->value(row, QStringLiteral("seatStatus")).toBool())
            continue;
        ++listed;
        if (m_users->value(row, QStringLiteral("checkStatus")).toBool())
            ++chosen;
    }
    setProperty("userCount", listed);
    setProperty("chooseUserCount", chosen);
    // An empty list never counts as all checked.
    setProperty("allCheck", listed > 0 && chosen == listed);
}

void GuessPreModel::recountGifts()
{
    int chosen = 0;
    double value = 0;
    for (int row = 0; row < m_gifts->count(); ++row) {
        if (!m_gifts->value(row, QStringLiteral("giftChoose")).toBool())
            continue;
        ++chosen;
        // Each chosen gift adds diamonds times count: choosing g1 at count 3 and g3 at count 1
        // gives 2 gifts worth 10*3 + 520*1 = 550.
        value += m_gifts->value(row, QStringLiteral("giftDiamonds")).toDouble()
                 * m_gifts->value(row, QStringLiteral("giftCount")).toInt();
    }
    setProperty("chooseGiftCount", chosen);
    setProperty("chooseRewardValue", value);
}

void GuessPreModel::record(const QString &method)
{
    CallLog::instance()->record(kObject, method);
}

void GuessPreModel::allchoose()
{
    record(QStringLiteral("allchoose"));
    // One target for every seated row, the opposite of m_allCheck; each setValue triggers
    // recountUsers, and free places stay untouched.
    const bool choose = !m_allCheck;
    for (int row = 0; row < m_users->count(); ++row) {
        if (m_users->value(row, QStringLiteral("seatStatus")).toBool())
            m_users->setValue(row, QStringLiteral("checkStatus"), choose);
    }
}

void GuessPreModel::giftSwitchChange()
{
    record(QStringLiteral("giftSwitchChange"));
    // Toggles from m_giftSwitch; setProperty writes the new value by name.
    setProperty("giftSwitch", !m_giftSwitch);
}

// These actions are only logged; no state changes.
void GuessPreModel::giftCharge() { record(QStringLiteral("giftCharge")); }
void GuessPreModel::startInvite() { record(QStringLiteral("startInvite")); }
void GuessPreModel::dismissGame() { record(QStringLiteral("dismissGame")); }
void GuessPreModel::refuseInvite() { record(QStringLiteral("refuseInvite")); }
void GuessPreModel::accepetInvite() { record(QStringLiteral("accepetInvite")); }
void GuessPreModel::reaccpetInvite() { record(QStringLiteral("reaccpetInvite")); }
void GuessPreModel::exitPlayGame() { record(QStringLiteral("exitPlayGame")); }
void GuessPreModel::startPlayGame() { record(QStringLiteral("startPlayGame")); }

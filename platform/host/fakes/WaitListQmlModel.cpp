/*
 * Builds the fake microphone queues: a two-row tab model and two WaitQueueModel lists with seat
 * types 1 and 2, in tab order, the first seeded with three sample users through queued(). Property
 * setters all go through assign. The host's actions (onClear, setMicControlState, onBtnClicked,
 * onAvaClicked) are only logged and touch no rows; queue rows change only through each
 * WaitQueueModel's clearRows, removeUser and moveToTop.
 */
#include "WaitListQmlModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(WaitListQmlModel, WaitListQmlModel)

namespace {

// Object name that every call of this file is logged under.
const QString kObject = QStringLiteral("WaitListQmlModel");

// T is deduced from both member and value, so callers pass exactly the member's type; the member
// is written and the signal, called through the member-function pointer, fires only when
// operator== finds a difference.
template <typename T>
void assign(WaitListQmlModel *object, T &member, const T &value, void (WaitListQmlModel::*changed)())
{
    if (member == value)
        return;
    member = value;
    (object->*changed)();
}

// One queued user's row, keyed by exactly the fourteen names of WaitQueueModel::roles(): type 1,
// fixed sample diamond and device images, no tags, role or noble marks, and an empty novice text
// for no badge.
QVariantMap queued(const QString &uid, const QString &nickName, const QString &avatar, const QString &gender,
                   const QString &novice)
{
    return {{QStringLiteral("type"), 1},
            {QStringLiteral("uid"), uid},
            {QStringLiteral("nickName"), nickName},
            {QStringLiteral("avaUrl"), avatar},
            {QStringLiteral("genderImage"), gender},
            {QStringLiteral("diamondImage"), QStringLiteral("qrc:/host/sample/diamond_level.png")},
            {QStringLiteral("godTags"), QStringList()},
            {QStringLiteral("tagCount"), 0},
            {QStringLiteral("mobileImage"), QStringLiteral("qrc:/host/sample/device_phone.png")},
            {QStringLiteral("roleImage"), QString()},
            {QStringLiteral("nobleIcon"), QString()},
            {QStringLiteral("superNoble"), false},
            {QStringLiteral("superNobleNo"), 0},
            {QStringLiteral("noviceIcon"), novice}};
}

} // namespace

// roles() is static, so it can name the base's roles before this object is built.
WaitQueueModel::WaitQueueModel(int seatType, QObject *parent)
    : FakeRowsModel(roles(), parent)
    , m_seatType(seatType)
{
}

QStringList WaitQueueModel::roles()
{
    return {QStringLiteral("type"),         QStringLiteral("uid"),          QStringLiteral("nickName"),
            QStringLiteral("avaUrl"),       QStringLiteral("genderImage"),  QStringLiteral("diamondImage"),
            QStringLiteral("godTags"),      QStringLiteral("tagCount"),     QStringLiteral("mobileImage"),
            QStringLiteral("roleImage"),    QStringLiteral("nobleIcon"),    QStringLiteral("superNoble"),
            QStringLiteral("superNobleNo"), QStringLiteral("noviceIcon")};
}

void WaitQueueModel::removeUser(const QVariant &uid)
{
    // A negative row means no user has that uid, and the queue is left unchanged.
    const int row = findRow(QStringLiteral("uid"), uid.toString());
    if (row >= 0)
        removeRowAt(row);
}

void WaitQueueModel::moveToTop(const QVariant &uid)
{
    const int row = findRow(QStringLiteral("uid"), uid.toString());
    // Row 0 is already on top and a negative row is no match; both leave the rows as they are.
    if (row <= 0)
        return;
    // Rows are read back role by role and set again whole, so only roles() keys survive. Example:
    // [30001, 30002, 30003] with uid 30003 finds row 2, takeAt removes it and prepend gives
    // [30003, 30001, 30002].
    QVector<QVariantMap> rows;
    for (int i = 0; i < count(); ++i) {
        QVariantMap values;
        for (const QString &role : roles())
            values.insert(role, value(i, role));
        rows << values;
    }
    rows.prepend(rows.takeAt(row));
    setRows(rows);
}

WaitListQmlModel::WaitListQmlModel(QObject *parent)
    : QObject(parent)
    , m_btnNames(new FakeRowsModel({QStringLiteral("btnName"), QStringLiteral("btnType")}, this))
{
    // The bosses' queue has users waiting; the companions' queue is empty.
    m_btnNames->setRows({{{QStringLiteral("btnName"), QStringLiteral("老板麦序")}, {QStringLiteral("btnType"), 1}},
                         {{QStringLiteral("btnName"), QStringLiteral("大神麦序")}, {QStringLiteral("btnType"), 2}}});
    // Seat types follow the btnType of the tabs above, and m_queues keeps that order, because
    // waitListModels must match btnNames; godMicBtn's default 2 names the second queue.
    auto *bosses = new WaitQueueModel(1, this);
    bosses->setRows({queued(QStringLiteral("30001"), QStringLiteral("星星不眨眼"), QStringLiteral("qrc:/host/sample/user_star.png"),
                            QStringLiteral("qrc:/host/sample/gender_female.png"), QStringLiteral("qrc:/host/sample/novice_badge.png")),
                     queued(QStringLiteral("30002"), QStringLiteral("夜听主播"), QStringLiteral("qrc:/host/sample/user_moon.png"),
                            QStringLiteral("qrc:/host/sample/gender_male.png"), QString()),
                     queued(QStringLiteral("30003"), QStringLiteral("路过的风"), QStringLiteral("qrc:/host/sample/avatar.png"),
                            QStringLiteral("qrc:/host/sample/gender_male.png"), QString())});
    m_queues = {bosses, new WaitQueueModel(2, this)};
}

// Each read returns a fresh list that wraps the same queue objects as QObject pointers for QML.
QVariantList WaitListQmlModel::waitListModels() const
{
    QVariantList list;
    for (WaitQueueModel *queue : m_queues)
        list.append(QVariant::fromValue<QObject *>(queue));
    return list;
}

// Every setter below delegates to assign, so writing the current value emits nothing.
void WaitListQmlModel::setCleanBtnVisible(bool visible)
{
    assign(this, m_cleanBtnVisible, visible, &WaitListQmlModel::cleanBtnVisibleChanged);
}

void WaitListQmlModel::setGodMicBtn(int type)
{
    assign(this, m_godMicBtn, type, &WaitListQmlModel::godMicBtnChanged);
}

void WaitListQmlModel::setIsDispatchRoom(bool dispatch)
{
    assign(this, m_isDispatchRoom, dispatch, &WaitListQmlModel::isDispatchRoomChanged);
}

void WaitListQmlModel::setIsHost(bool host)
{
    assign(this, m_isHost, host, &WaitListQmlModel::isHostChanged);
}

void WaitListQmlModel::setControlMicChecked(bool checked)
{
    assign(this, m_controlMicChecked, checked, &WaitListQmlModel::controlMicCheckedChanged);
}

void WaitListQmlModel::setAllowAndCancelVible(bool visible)
{
    assign(this, m_allowAndCancelVible, visible, &WaitListQmlModel::allowAndCancelVibleChanged);
}

void WaitListQmlModel::setPersonalSpeakType(int type)
{
    assign(this, m_personalSpeakType, type, &WaitListQmlModel::personalSpeakTypeChanged);
}

void WaitListQmlModel::onClear(const QVariant &listType)
{
    // Only logged: the rows stay until WaitQueueModel::clearRows is called.
    CallLog::instance()->record(kObject, QStringLiteral("onClear"), {listType});
}

void WaitListQmlModel::setMicControlState()
{
    CallLog::instance()->record(kObject, QStringLiteral("setMicControlState"));
}

void WaitListQmlModel::onBtnClicked(const QVariant &action, const QVariant &listType, const QVariant &uid)
{
    // The arguments are logged in call order; no row moves here.
    CallLog::instance()->record(kObject, QStringLiteral("onBtnClicked"), {action, listType, uid});
}

void WaitListQmlModel::onAvaClicked(const QVariant &uid)
{
    CallLog::instance()->record(kObject, QStringLiteral("onAvaClicked"), {uid});
}

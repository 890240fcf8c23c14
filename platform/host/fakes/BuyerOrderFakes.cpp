/*
 * Keeps the buyer's orders in m_orders and rebuilds the shown rows from them whenever a tab is
 * loaded or an order changes. A waiting order carries an absolute deadline beside its roles.
 * loadTab first cancels orders past their deadline, then filters by tab and turns each deadline
 * back into seconds in remaintime. updateOrder and placeOrder both end in loadTab of the current
 * tab, so the shown rows follow m_orders. The write-order form keeps its values in fields. Its
 * handlers pass each call to CallLog, and for price and count they also update the properties, so
 * sumPrice follows.
 */
#include "BuyerOrderFakes.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QDateTime>

QUORVEL_HOST_FAKE(orderListModel, OrderListModelFake)
QUORVEL_HOST_FAKE(createPurcharse, CreatePurcharseFake)

namespace {
// Where an order keeps the end of its wait (ms since 1970); not a role.
const QString kDeadline = QStringLiteral("deadline");

// The row keys handed to FakeRowsModel; placeOrder also uses them to give a new order every key,
// null where its values lack one.
const QStringList kOrderRoles{
        QStringLiteral("orderid"), QStringLiteral("uid"), QStringLiteral("ava"), QStringLiteral("nickname"),
        QStringLiteral("createtime"), QStringLiteral("remaintime"), QStringLiteral("status"),
        QStringLiteral("statusname"), QStringLiteral("statuscolor"), QStringLiteral("cateinfo"),
        QStringLiteral("labelicon"), QStringLiteral("price"), QStringLiteral("paycount"),
        QStringLiteral("complaintstatus"), QStringLiteral("appealstatus"), QStringLiteral("complaintid"),
        QStringLiteral("appealid"), QStringLiteral("complaintAndAppealText"),
        QStringLiteral("complaintAndAppealTextColor"), QStringLiteral("isExpired"), QStringLiteral("btnsmodel")};

// One kind of sample order: status with its shown name and colour, seconds to wait, complaint,
// appeal and expired flags, the note with its colour, and the button texts.
struct Sample {
    int status;
    const char *statusName;
    const char *statusColor;
    int remain;
    int complaint;
    int appeal;
    int expired;
    const char *note;
    const char *noteColor;
    QStringList buttons;
};

// What was filed about an order: the complaint (or appeal) and, once
// decided, the service's explanation. Kept with the order, not a role.
QVariantMap dispute(const QString &prefix, const QString &reason, const QString &remark,
                    const QStringList &images, const QString &handleRemark)
{
    // Each key is prefix plus a fixed ending: prefix "complaint" gives complaintReason,
    // complaintRemark, complaintImages and complaintHandleRemark, so one order can hold a
    // complaint and an appeal side by side.
    return {{prefix + QStringLiteral("Reason"), reason},
            {prefix + QStringLiteral("Remark"), remark},
            {prefix + QStringLiteral("Images"), images},
            {prefix + QStringLiteral("HandleRemark"), handleRemark}};
}
} // namespace

OrderListModelFake::OrderListModelFake(QObject *parent)
    : FakeRowsModel(kOrderRoles, parent)
{
    // Fills m_orders and shows tab 0, so the model has rows before any view reads it.
    reset();
}

void OrderListModelFake::reset()
{
    // Sample remaintime values are seconds; each becomes a deadline counted from now, so
    // countdowns start at construction or at reset.
    m_orders = samples();
    for (QVariantMap &order : m_orders)
        setDeadline(order, order.value(QStringLiteral("remaintime")).toInt());
    // Also sets m_tab back to 0, so later updates redraw the first tab.
    loadTab(0);
}

void OrderListModelFake::setDeadline(QVariantMap &order, int seconds) const
{
    // Example: 895 seconds gives now plus 895000 ms. Zero or less means the order does not wait:
    // the key goes, lapse skips the order and loadTab shows 0.
    if (seconds > 0)
        order[kDeadline] = QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000;
    else
        order.remove(kDeadline);
}

void OrderListModelFake::lapse()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (QVariantMap &order : m_orders) {
        if (!order.contains(kDeadline))
            continue;
        // Under a second left is past: a row asks again when its countdown
        // shows 00:00, which may come a little before the deadline.
        if (order.value(kDeadline).toLongLong() - now >= 1000)
            continue;
        order.remove(kDeadline);
        // The same status, name and colour as the cancelled sample, so the order moves into tab 3.
        order[QStringLiteral("status")] = 4;
        order[QStringLiteral("statusname")] = QStringLiteral("已取消");
        order[QStringLiteral("statuscolor")] = QStringLiteral("#FF747578");
    }
}

void OrderListModelFake::loadTab(int tab)
{
    m_tab = tab;
    // Lapse first, so an order whose time ran out shows as cancelled in tab 3 and not as waiting
    // in tab 1.
    lapse();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVector<QVariantMap> rows;
    // Each row is a copy: the remaintime written below changes only the shown row, and m_orders
    // keeps its deadline.
    for (QVariantMap row : qAsConst(m_orders)) {
        const int status = row.value(QStringLiteral("status")).toInt();
        // Tab 2 lists orders the talent accepted and serves now: none of
        // the demo's (its orders wait, are finished or are cancelled).
        if (!(tab == 0 || (tab == 1 && (status == 1 || status == 2)) || (tab == 3 && status == 4)))
            continue;
        // A row counts down from `remaintime` and asks again one second
        // before it would read below 00:00: the time left, rounded up, and
        // one more.
        const qint64 left = row.contains(kDeadline) ? row.value(kDeadline).toLongLong() - now : 0;
        // Example: 289400 ms left gives (289400 + 999) / 1000 = 290, plus one = 291. No deadline,
        // or one already passed, shows 0.
        row[QStringLiteral("remaintime")] = left > 0 ? int((left + 999) / 1000) + 1 : 0;
        rows.append(row);
    }
    // The filtered copies replace the whole row set of FakeRowsModel.
    setRows(rows);
}

QVariantMap OrderListModelFake::order(const QString &orderId) const
{
    // Searches m_orders, not the shown rows, so orders of other tabs and keys that are not roles
    // (the deadline, the dispute values) are found too.
    return firstRowWith(m_orders, QStringLiteral("orderid"), orderId);
}

QVariantMap OrderListModelFake::orderWith(const QString &uid) const
{
    // placeOrder prepends, so the first match is the most recently placed order with that uid.
    return firstRowWith(m_orders, QStringLiteral("uid"), uid);
}

void OrderListModelFake::updateOrder(const QString &orderId, const QVariantMap &values)
{
    // Only the first order with that id changes; an unknown id changes nothing and does not
    // reload.
    for (QVariantMap &order : m_orders) {
        if (order.value(QStringLiteral("orderid")).toString() != orderId)
            continue;
        // Values overwrite or add keys one at a time; keys missing from values stay as they were.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            order[it.key()] = it.value();
        // A new remaintime restarts the deadline from now; 0 removes it, so the order no longer
        // waits or lapses.
        if (values.contains(QStringLiteral("remaintime")))
            setDeadline(order, values.value(QStringLiteral("remaintime")).toInt());
        loadTab(m_tab);
        return;
    }
}

QString OrderListModelFake::placeOrder(const QVariantMap &values)
{
    QVariantMap order;
    // Every role starts null, so the new row has each key even when values leave some out.
    for (const QString &role : kOrderRoles)
        order[role] = QVariant();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        order[it.key()] = it.value();
    // Example: the first placed order gets the number 3201, the next 3202. The id and createtime
    // here overwrite any given in values.
    const QString id = QStringLiteral("BO2026%1").arg(3200 + ++m_placed);
    order[QStringLiteral("orderid")] = id;
    order[QStringLiteral("createtime")] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The remaintime from values decides whether the new order waits; a missing one reads as 0.
    setDeadline(order, order.value(QStringLiteral("remaintime")).toInt());
    // First in m_orders, so it heads tab 0 and is the one orderWith finds for its uid.
    m_orders.prepend(order);
    loadTab(m_tab);
    return id;
}

QVector<QVariantMap> OrderListModelFake::samples()
{
    // One order per entry, in row order; rows 3 and 4 are the complaint and appeal kinds that get
    // their dispute values below.
    const QVector<Sample> kinds{
            {1, "待支付", "#FFFF9F1A", 895, 0, 0, 0, "", "#FFA2A3A5", {}},
            {2, "待接单", "#FF16AEF0", 290, 0, 0, 0, "", "#FFA2A3A5", {}},
            {3, "已完成", "#FFA2A3A5", 0, 0, 0, 0, "", "#FFA2A3A5", {QStringLiteral("去评价")}},
            {3, "已完成", "#FFA2A3A5", 0, 1, 0, 0, "投诉处理中", "#FFFF9F1A", {QStringLiteral("查看投诉")}},
            {3, "已完成", "#FFA2A3A5", 0, 3, 1, 0, "申诉处理中", "#FFFF9F1A", {QStringLiteral("查看申诉")}},
            {3, "已完成", "#FFA2A3A5", 0, 0, 0, 1, "", "#FFA2A3A5", {QStringLiteral("申诉期已过")}},
            {4, "已取消", "#FF747578", 0, 0, 0, 0, "", "#FFA2A3A5", {}}};
    // The talents 70001 to 70004, with their avatars as the playmate lists
    // show them.
    static const QStringList names{QStringLiteral("小鹿乱撞"), QStringLiteral("晚风"), QStringLiteral("星河"),
                                   QStringLiteral("橘子汽水")};
    static const QStringList avatars{QStringLiteral("qrc:/host/sample/user_fawn.png"),
                                     QStringLiteral("qrc:/host/sample/user_moon.png"),
                                     QStringLiteral("qrc:/host/sample/user_star.png"),
                                     QStringLiteral("qrc:/host/sample/user_orange.png")};
    static const QStringList categories{QStringLiteral("王者荣耀"), QStringLiteral("声优陪聊"),
                                        QStringLiteral("和平精英"), QStringLiteral("英雄联盟")};
    QVector<QVariantMap> rows;
    for (int i = 0; i < kinds.size(); ++i) {
        const Sample &kind = kinds.at(i);
        // i picks rotating values: uid by 1 + i % 4, avatar and name by i % 4, price 20 × (1 + i %
        // 3), paycount 1 + i % 2. Example: i = 4 gives uid 70001, price 40, paycount 1. Complaint
        // and appeal ids are set only when the flag is non-zero.
        rows.append({{QStringLiteral("orderid"), QStringLiteral("BO2026%1").arg(3100 + i)},
                     {QStringLiteral("uid"), QStringLiteral("7000%1").arg(1 + i % 4)},
                     {QStringLiteral("ava"), avatars.at(i % avatars.size())},
                     {QStringLiteral("nickname"), names.at(i % names.size())},
                     {QStringLiteral("createtime"), QStringLiteral("2026-12-%1 21:0%2").arg(15 - i).arg(i)},
                     {QStringLiteral("remaintime"), kind.remain},
                     {QStringLiteral("status"), kind.status},
                     {QStringLiteral("statusname"), QString::fromUtf8(kind.statusName)},
                     {QStringLiteral("statuscolor"), QString::fromUtf8(kind.statusColor)},
                     {QStringLiteral("cateinfo"), categories.at(i % categories.size())},
                     {QStringLiteral("labelicon"), QStringLiteral("qrc:/host/sample/novice_badge.png")},
                     {QStringLiteral("price"), QString::number(20 * (1 + i % 3))},
                     {QStringLiteral("paycount"), 1 + i % 2},
                     {QStringLiteral("complaintstatus"), kind.complaint},
                     {QStringLiteral("appealstatus"), kind.appeal},
                     {QStringLiteral("complaintid"), kind.complaint ? QStringLiteral("C%1").arg(500 + i) : QString()},
                     {QStringLiteral("appealid"), kind.appeal ? QStringLiteral("A%1").arg(800 + i) : QString()},
                     {QStringLiteral("complaintAndAppealText"), QString::fromUtf8(kind.note)},
                     {QStringLiteral("complaintAndAppealTextColor"), QString::fromUtf8(kind.noteColor)},
                     {QStringLiteral("isExpired"), kind.expired},
                     {QStringLiteral("btnsmodel"), kind.buttons}});
    }
    // The complaint in progress, and the complaint decided against the
    // buyer with the appeal that followed.
    const auto keep = [&rows](int row, const QVariantMap &values) {
        // Merges values into an existing row; keys already there are overwritten.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            rows[row][it.key()] = it.value();
    };
    // Three image slots each time; empty strings stand for slots with no picture.
    keep(3, dispute(QStringLiteral("complaint"), QStringLiteral("陪玩未按约定时间上线"),
                    QStringLiteral("约好晚上八点开黑，等了一个小时都没有上线。"),
                    {QStringLiteral("qrc:/host/sample/room_game.png"), QString(), QString()}, QString()));
    keep(4, dispute(QStringLiteral("complaint"), QStringLiteral("陪玩消极服务"), QStringLiteral("全程挂机。"),
                    {QString(), QString(), QString()}, QStringLiteral("陪玩提供了对局记录，投诉未通过。")));
    // Row 4 takes both sets; the different prefixes keep the appeal from overwriting the
    // complaint.
    keep(4, dispute(QStringLiteral("appeal"), QStringLiteral("陪玩消极服务"),
                    QStringLiteral("对局记录里陪玩一直在挂机，请再核实。"),
                    {QStringLiteral("qrc:/host/sample/live_stage.png"), QString(), QString()}, QString()));
    return rows;
}

// The rows are talent categories as name and id; the selected label starts as the first category's
// name.
CreatePurcharseFake::CreatePurcharseFake(QObject *parent)
    : FakeRowsModel({QStringLiteral("catename"), QStringLiteral("cateid")}, parent)
    , m_label(QStringLiteral("王者荣耀"))
{
    const auto cate = [](const QString &name, int id) {
        return QVariantMap{{QStringLiteral("catename"), name}, {QStringLiteral("cateid"), id}};
    };
    setRows({cate(QStringLiteral("王者荣耀"), 101), cate(QStringLiteral("和平精英"), 102),
             cate(QStringLiteral("英雄联盟"), 103), cate(QStringLiteral("声优陪聊"), 104),
             cate(QStringLiteral("点唱"), 105)});
}

void CreatePurcharseFake::setAvatar(const QString &avatar)
{
    // Each setter emits only on a real change, so bindings do not re-run for an unchanged value.
    if (m_avatar == avatar)
        return;
    m_avatar = avatar;
    emit avatarChanged();
}

void CreatePurcharseFake::setNickname(const QString &nickname)
{
    if (m_nickname == nickname)
        return;
    m_nickname = nickname;
    emit nicknameChanged();
}

void CreatePurcharseFake::setUid(const QString &uid)
{
    if (m_uid == uid)
        return;
    m_uid = uid;
    emit uidChanged();
}

void CreatePurcharseFake::setSelectedTalentLabelName(const QString &name)
{
    if (m_label == name)
        return;
    m_label = name;
    emit selectedTalentLabelNameChanged();
}

void CreatePurcharseFake::setDefaultPrice(const QVariant &price)
{
    if (m_price == price)
        return;
    m_price = price;
    emit defaultPriceChanged();
    // sumPrice is price times count, so a price change also signals it.
    emit sumPriceChanged();
}

void CreatePurcharseFake::setCurCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit curCountChanged();
    // The same for count: sumPrice depends on it too.
    emit sumPriceChanged();
}

void CreatePurcharseFake::setPriceEnough(bool enough)
{
    if (m_priceEnough == enough)
        return;
    m_priceEnough = enough;
    emit priceEnoughChanged();
}

void CreatePurcharseFake::onDefaultPriceChanged(const QString &text)
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("onDefaultPriceChanged"), {text});
    // The totals follow the typed price, as the client's form does.
    setDefaultPrice(text);
}

void CreatePurcharseFake::onCountDecrease()
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("onCountDecrease"));
    // Clamped at 1: decreasing from 1 sets 1 again, which emits nothing.
    setCurCount(qMax(1, m_count - 1));
}

void CreatePurcharseFake::onCountIncrease()
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("onCountIncrease"));
    // Clamped at 99: increasing from 99 changes nothing.
    setCurCount(qMin(99, m_count + 1));
}

void CreatePurcharseFake::createOrder()
{
    // Only passed to CallLog; no order is added to the order list here.
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("createOrder"));
}

void CreatePurcharseFake::setCurCate(const QString &name, const QVariant &id)
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("setCurCate"), {name, id});
    // The id is logged but not kept; only the name becomes the selected label.
    setSelectedTalentLabelName(name);
}

void CreatePurcharseFake::onItemPayPrice(const QVariant &price, const QVariant &count, const QVariant &orderId)
{
    // Only passed to CallLog; the form's values stay as they are.
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("onItemPayPrice"),
                                {price, count, orderId});
}

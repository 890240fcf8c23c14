/*
 * Provides three context objects for the dispatch centre. OrderTabFake is a fixed tab model whose
 * ids 11 to 14 differ from its row indices, and MatchHostToOrderFake only records its actions in
 * CallLog. MyOrderRecordFake keeps every sample order in m_store and pages a tab's orders into the
 * nested OrderRecordRowsFake, six at a time, adding an empty-id footer once the tab is fully
 * loaded. Waiting orders carry a deadline that lapse turns into a cancellation, and a one-second
 * timer drives refresh, which drops rows that left the tab and rewrites the countdown text. The
 * first init restarts the deadlines from the moment the orders are first shown.
 */
#include "OrderFakes.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QDateTime>

QUORVEL_HOST_FAKE(orderTab, OrderTabFake)
QUORVEL_HOST_FAKE(matchHostToOrder, MatchHostToOrderFake)
QUORVEL_HOST_FAKE(myOrderRecord, MyOrderRecordFake)

namespace {
// Builds one tab row with exactly the three kTabRoles keys; an empty showName is stored as an
// empty string, not left out.
QVariantMap tabRow(int tabId, const QString &name, const QString &showName)
{
    return {{QStringLiteral("tabId"), tabId},
            {QStringLiteral("tabName"), name},
            {QStringLiteral("tabShowName"), showName}};
}

const QStringList kTabRoles{QStringLiteral("tabId"), QStringLiteral("tabName"), QStringLiteral("tabShowName")};

// The received-orders tabs: all, waiting, accepted, finished (no orders).
constexpr int kFirstOrderTabId = 20;
// Page size used by load: a tab of 18 orders shows 6, then 12, then all 18 plus the footer after
// three loads.
constexpr int kOrdersPerPage = 6;
// Where a waiting order keeps the end of its time to accept (ms since
// 1970); not a role.
const QString kDeadline = QStringLiteral("deadline");
} // namespace

OrderTabFake::OrderTabFake(QObject *parent)
    : FakeRowsModel(kTabRoles, parent)
{
    // Ids 11 to 14 sit at rows 0 to 3, so a view that confuses the two gets a wrong or missing
    // tab; only the third tab has a separate show name.
    setRows({tabRow(11, QStringLiteral("推荐"), QString()),
             tabRow(12, QStringLiteral("游戏"), QString()),
             tabRow(13, QStringLiteral("声优"), QStringLiteral("声优 · 陪聊")),
             tabRow(14, QStringLiteral("娱乐"), QString())});
    // Emitting tabClicked on this object only logs the tab id; nothing here changes currentIndex.
    connect(this, &OrderTabFake::tabClicked, this, [](const QVariant &tabId) {
        CallLog::instance()->record(QStringLiteral("orderTab"), QStringLiteral("tabClicked"), {tabId});
    });
}

void OrderTabFake::setCurrentIndex(int index)
{
    // An unchanged value returns early, so currentIndexChanged fires only on a real change; the
    // other setters below follow the same pattern.
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

// The three sample lines give the matching view text before any setTlist call.
MatchHostToOrderFake::MatchHostToOrderFake(QObject *parent)
    : QObject(parent)
    , m_tlist{QStringLiteral("正在为你匹配合适的接待…"), QStringLiteral("接待正在赶来的路上，请稍候"),
              QStringLiteral("匹配成功后将自动进入接待的房间")}
{
}

void MatchHostToOrderFake::setTlist(const QStringList &tlist)
{
    if (m_tlist == tlist)
        return;
    m_tlist = tlist;
    emit tlistChanged();
}

// kind is logged as given; no matching is done and none of the match signals is emitted here.
void MatchHostToOrderFake::tryMatch(int kind)
{
    CallLog::instance()->record(QStringLiteral("matchHostToOrder"), QStringLiteral("tryMatch"), {kind});
}

void MatchHostToOrderFake::pauseMatch()
{
    CallLog::instance()->record(QStringLiteral("matchHostToOrder"), QStringLiteral("pauseMatch"));
}

void MatchHostToOrderFake::tryMatchExpedited()
{
    CallLog::instance()->record(QStringLiteral("matchHostToOrder"), QStringLiteral("tryMatchExpedited"));
}

void MatchHostToOrderFake::BossEnterRoom()
{
    CallLog::instance()->record(QStringLiteral("matchHostToOrder"), QStringLiteral("BossEnterRoom"));
}

// The roles match the keys reset writes into each order, without the deadline key; remainTime
// carries the countdown text built by rowOf.
OrderRecordRowsFake::OrderRecordRowsFake(QObject *parent)
    : FakeRowsModel({QStringLiteral("orderId"), QStringLiteral("uid"), QStringLiteral("createTime"),
                     QStringLiteral("orderStatus"), QStringLiteral("avatar"), QStringLiteral("nickname"),
                     QStringLiteral("categoryName"), QStringLiteral("orderCount"), QStringLiteral("orderPrice"),
                     QStringLiteral("complaintStatus"), QStringLiteral("remainTime")},
                    parent)
{
}

void OrderRecordRowsFake::setCurrentShowIndex(int index)
{
    if (m_currentShowIndex == index)
        return;
    m_currentShowIndex = index;
    emit currentShowIndexChanged();
}

MyOrderRecordFake::MyOrderRecordFake(QObject *parent)
    : FakeRowsModel(kTabRoles, parent)
    , m_orders(new OrderRecordRowsFake(this))
    , m_clock(new QTimer(this))
{
    // Tab ids 20 to 23, and the waiting and accepted tab names are the same status texts inTab
    // compares against.
    setRows({tabRow(kFirstOrderTabId, QStringLiteral("全部"), QString()),
             tabRow(kFirstOrderTabId + 1, waiting(), QString()),
             tabRow(kFirstOrderTabId + 2, accepted(), QString()),
             tabRow(kFirstOrderTabId + 3, QStringLiteral("已完成"), QString())});
    // The log gets a second argument only when more is true, so a one-argument emit is logged with
    // one argument; load then fills the tab.
    connect(this, &MyOrderRecordFake::tabClicked, this, [this](const QVariant &value, bool more) {
        CallLog::instance()->record(QStringLiteral("myOrderRecord"), QStringLiteral("tabClicked"),
                                    more ? QVariantList{value, true} : QVariantList{value});
        load(value, more);
    });

    // reset runs before the timer is configured, but no rows are shown yet, so it does not call
    // load and the timer is first started by a later load.
    reset();
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MyOrderRecordFake::refresh);
}

// Rebuilds m_store from kKinds: 18 orders, of which 8 are waiting, 6 accepted (one with a
// complaint) and 4 finished; every field is derived from the index n.
void MyOrderRecordFake::reset()
{
    // The sample orders, newest first: W waiting, A accepted, C accepted
    // and complained of, F finished.
    static const char kKinds[] = "WACFWWAFWAWFWAWFAW";
    // The buyers, each with an avatar of their own.
    static const QStringList names{QStringLiteral("晚风"), QStringLiteral("小鹿"), QStringLiteral("青柠"),
                                   QStringLiteral("北岛"), QStringLiteral("星河"), QStringLiteral("阿暖")};
    static const QStringList avatars{QStringLiteral("user_moon"), QStringLiteral("user_little"),
                                     QStringLiteral("user_lime"), QStringLiteral("user_isle"),
                                     QStringLiteral("user_star"), QStringLiteral("user_warm")};
    static const QStringList categories{QStringLiteral("王者荣耀"), QStringLiteral("和平精英"),
                                        QStringLiteral("声优陪聊"), QStringLiteral("英雄联盟")};
    m_store.clear();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int waitingCount = 0;
    // Stops at the string's terminating zero, so the order count follows the length of kKinds.
    for (int n = 0; kKinds[n]; ++n) {
        const char kind = kKinds[n];
        const QString status = kind == 'W' ? waiting() : kind == 'F' ? QStringLiteral("已完成") : accepted();
        const QString complaint = kind == 'C' ? QStringLiteral("投诉处理中")
                                : kind == 'F' ? QStringLiteral("已服务") : QString();
        // For n = 5: orderCount is 1 + 5 % 3 = 3, orderPrice 60 * 3 = 180, nickname and avatar
        // take index 5, and category index 5 % 4 = 1.
        QVariantMap order{{QStringLiteral("orderId"), QStringLiteral("SO2026%1").arg(1200 + n)},
                          {QStringLiteral("uid"), QStringLiteral("8800%1").arg(n)},
                          {QStringLiteral("createTime"), QStringLiteral("2026-12-%1 20:%2")
                                                                 .arg(14 - n % 10, 2, 10, QLatin1Char('0'))
                                                                 .arg(n % 60, 2, 10, QLatin1Char('0'))},
                          {QStringLiteral("orderStatus"), status},
                          {QStringLiteral("avatar"), QStringLiteral("qrc:/host/sample/%1.png")
                                                             .arg(avatars.at(n % avatars.size()))},
                          {QStringLiteral("nickname"), names.at(n % names.size())},
                          {QStringLiteral("categoryName"), categories.at(n % categories.size())},
                          {QStringLiteral("orderCount"), 1 + n % 3},
                          {QStringLiteral("orderPrice"), 60 * (1 + n % 3)},
                          {QStringLiteral("complaintStatus"), complaint},
                          {QStringLiteral("remainTime"), QString()}};
        // Nine minutes to accept the newest, less for the older ones.
        if (kind == 'W')
            order[kDeadline] = now + qint64(9 - waitingCount++ % 5) * 60 * 1000;
        // The waiting orders at n = 0, 4, 5, 8, 10, 12, 14 and 17 get 9, 8, 7, 6, 5, 9, 8 and 7
        // minutes; init later recomputes these from its own now.
        m_store.append(order);
    }

    // Clearing m_started lets the next init restart the deadlines. A tab already on screen is
    // reloaded from its first page, and ordersChanged tells the answer tables that the store was
    // replaced.
    m_started = false;
    if (m_orders->count() > 0)
        load(m_tab, false);
    emit ordersChanged();
}

void MyOrderRecordFake::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

void MyOrderRecordFake::setOrderRecordTip(bool shown)
{
    if (m_orderRecordTip == shown)
        return;
    m_orderRecordTip = shown;
    emit orderRecordTipChanged();
}

void MyOrderRecordFake::orderAuditCommit(const QVariant &id, int op)
{
    CallLog::instance()->record(QStringLiteral("myOrderRecord"), QStringLiteral("orderAuditCommit"), {id, op});
}

void MyOrderRecordFake::orderTipsClose()
{
    CallLog::instance()->record(QStringLiteral("myOrderRecord"), QStringLiteral("orderTipsClose"));
    // Goes through the setter, so orderRecordTipChanged fires only if the tip was still shown.
    setOrderRecordTip(false);
}

void MyOrderRecordFake::init()
{
    CallLog::instance()->record(QStringLiteral("myOrderRecord"), QStringLiteral("init"));
    // Later calls are logged but change nothing, so reopening the window does not push the
    // deadlines back.
    if (m_started)
        return;
    m_started = true;
    // The host sees the orders first now: their time to accept starts here.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int waitingCount = 0;
    // Uses the same 9, 8, 7, 6, 5-minute cycle as reset, counted only over orders that still hold
    // a deadline; accepted, finished or cancelled orders have none.
    for (QVariantMap &order : m_store) {
        if (order.contains(kDeadline))
            order[kDeadline] = now + qint64(9 - waitingCount++ % 5) * 60 * 1000;
    }
    // Shows the new countdowns at once instead of waiting for the next timer tick.
    refresh();
}

void MyOrderRecordFake::setOrderState(const QString &orderId, const QString &status, const QString &complaint)
{
    for (QVariantMap &order : m_store) {
        if (order.value(QStringLiteral("orderId")).toString() != orderId)
            continue;
        order[QStringLiteral("orderStatus")] = status;
        order[QStringLiteral("complaintStatus")] = complaint;
        // Leaving the waiting state drops the deadline, so lapse can no longer cancel this order.
        if (status != waiting())
            order.remove(kDeadline);
        // The shown rows are updated before ordersChanged, so its handlers find the list already
        // in step with the store.
        refresh();
        emit ordersChanged();
        return;
    }
}

QVariantMap MyOrderRecordFake::order(const QString &orderId) const
{
    return firstRowWith(m_store, QStringLiteral("orderId"), orderId);
}

QVariantMap MyOrderRecordFake::orderOf(const QString &uid) const
{
    return firstRowWith(m_store, QStringLiteral("uid"), uid);
}

int MyOrderRecordFake::waitingCount()
{
    // Expired orders are cancelled first, so they are not counted as waiting.
    lapse();
    int waitingOrders = 0;
    for (const QVariantMap &order : qAsConst(m_store))
        waitingOrders += order.value(QStringLiteral("orderStatus")).toString() == waiting() ? 1 : 0;
    return waitingOrders;
}

void MyOrderRecordFake::lapse()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool lapsed = false;
    for (QVariantMap &order : m_store) {
        // A deadline equal to now already counts as expired.
        if (order.contains(kDeadline) && order.value(kDeadline).toLongLong() <= now) {
            order.remove(kDeadline);
            order[QStringLiteral("orderStatus")] = QStringLiteral("已取消");
            lapsed = true;
        }
    }
    // One ordersChanged per call, however many orders lapsed.
    if (lapsed)
        emit ordersChanged();
}

bool MyOrderRecordFake::inTab(const QVariantMap &order, int tab) const
{
    const QString status = order.value(QStringLiteral("orderStatus")).toString();
    switch (tab) {
    // Tab indices 0 to 3. A cancelled order, or any status other than the three compared texts,
    // appears only in tab 0.
    case 0:
        return true;
    case 1:
        return status == waiting();
    case 2:
        return status == accepted();
    case 3:
        return status == QStringLiteral("已完成");
    default:
        return false;
    }
}

QVariantMap MyOrderRecordFake::rowOf(const QVariantMap &order) const
{
    // The deadline key never reaches the row; without a deadline, remainTime keeps the store's
    // empty text, so a lapsed order's countdown disappears.
    QVariantMap row = order;
    row.remove(kDeadline);
    if (order.contains(kDeadline)) {
        // Seconds left, rounded up and floored at 0: 125300 ms gives (125300 + 999) / 1000 = 126,
        // shown as 02:06.
        const qint64 left = qMax<qint64>(0, (order.value(kDeadline).toLongLong()
                                             - QDateTime::currentMSecsSinceEpoch() + 999) / 1000);
        row[QStringLiteral("remainTime")] = QStringLiteral("接单 %1:%2")
                                                    .arg(left / 60, 2, 10, QLatin1Char('0'))
                                                    .arg(left % 60, 2, 10, QLatin1Char('0'));
    }
    return row;
}

QVector<QVariantMap> MyOrderRecordFake::ordersOf(int tab) const
{
    QVector<QVariantMap> orders;
    for (const QVariantMap &order : m_store)
        if (inTab(order, tab))
            orders.append(order);
    return orders;
}

void MyOrderRecordFake::load(const QVariant &value, bool more)
{
    // The tab row passes ids, the window indices: the demo takes either.
    int tab = findRow(QStringLiteral("tabId"), value.toInt());
    // Tab ids 20 to 23 are looked up first. Only a value that matches no tab id is read as an
    // index, and anything outside 0 to 3 then fails the range check and is ignored.
    if (tab < 0)
        tab = value.toInt();
    if (tab < 0 || tab >= count())
        return;
    // Expired orders are cancelled before the tab's list is taken, so they never show in the
    // waiting tab.
    lapse();
    const QVector<QVariantMap> orders = ordersOf(tab);
    // A next-page request counts only for the tab already shown and only while orders remain;
    // otherwise the list is left untouched.
    if (more && (tab != m_tab || m_loaded >= orders.size()))
        return;
    if (!more) {
        m_tab = tab;
        m_loaded = 0;
    }
    // An empty tab clears the list, stops the countdown timer and reports type 1.
    if (orders.isEmpty()) {
        m_orders->setRows({});
        m_clock->stop();
        emit m_orders->hasNoRecords(1);
        return;
    }
    QVector<QVariantMap> rows;
    // Takes up to six orders starting at m_loaded: the waiting tab's 8 orders arrive as 6, then 2
    // followed by the footer.
    for (int n = m_loaded; n < orders.size() && rows.size() < kOrdersPerPage; ++n)
        rows.append(rowOf(orders.at(n)));
    // m_loaded counts orders only, taken before the footer is added.
    m_loaded += rows.size();
    if (m_loaded >= orders.size()) {
        // The footer: every role there, all empty.
        QVariantMap footer = rows.constLast();
        for (auto it = footer.begin(); it != footer.end(); ++it)
            it.value() = it.value().type() == QVariant::Int ? QVariant(0) : QVariant(QString());
        rows.append(footer);
    }
    // A next page is appended and leaves the tip index where it was; a first page replaces the
    // rows and recomputes the tip.
    if (more) {
        m_orders->appendRows(rows);
    } else {
        m_orders->setRows(rows);
        pointTip();
    }
    // The timer runs while a non-empty tab is shown, and each tick calls refresh.
    m_clock->start();
}

void MyOrderRecordFake::refresh()
{
    lapse();
    // Row by row: an order that left the tab goes, the others take their
    // current values (the accept text counts down).
    for (int row = m_orders->count() - 1; row >= 0; --row) {
        const QString id = m_orders->value(row, QStringLiteral("orderId")).toString();
        // The footer has no order behind it and is left in place.
        if (id.isEmpty())
            continue;
        const QVariantMap order = this->order(id);
        if (!inTab(order, m_tab)) {
            m_orders->removeRowAt(row);
            // The order is also gone from ordersOf for this tab, so m_loaded drops by one and the
            // next page still starts at the first unshown order.
            --m_loaded;
            continue;
        }
        const QVariantMap values = rowOf(order);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // Only roles whose value differs are written back.
            if (m_orders->value(row, it.key()) != it.value())
                m_orders->setValue(row, it.key(), it.value());
        }
    }
    // This leaves the same end state as loading an empty tab.
    if (m_orders->count() == 1 && m_orders->value(0, QStringLiteral("orderId")).toString().isEmpty()) {
        // Only the footer is left.
        m_orders->setRows({});
        m_clock->stop();
        emit m_orders->hasNoRecords(1);
        return;
    }
    pointTip();
}

void MyOrderRecordFake::pointTip()
{
    // The finish-service tip points at the first order that can be finished.
    int tip = 0;
    // Skips rows that are not accepted or that carry a complaint text; the footer's empty status
    // is skipped as well. If nothing qualifies, the tip equals the row count. In the sample's all
    // tab, row 0 is waiting and row 1 is accepted without a complaint, so the tip is 1.
    while (tip < m_orders->count()
           && (m_orders->value(tip, QStringLiteral("orderStatus")).toString() != accepted()
               || !m_orders->value(tip, QStringLiteral("complaintStatus")).toString().isEmpty()))
        ++tip;
    m_orders->setCurrentShowIndex(tip);
}

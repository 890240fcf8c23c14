#include "OrderFakes.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(orderTab, OrderTabFake)
QUORVEL_HOST_FAKE(matchHostToOrder, MatchHostToOrderFake)
QUORVEL_HOST_FAKE(myOrderRecord, MyOrderRecordFake)

namespace {
QVariantMap tabRow(int tabId, const QString &name, const QString &showName)
{
    return {{QStringLiteral("tabId"), tabId},
            {QStringLiteral("tabName"), name},
            {QStringLiteral("tabShowName"), showName}};
}

const QStringList kTabRoles{QStringLiteral("tabId"), QStringLiteral("tabName"), QStringLiteral("tabShowName")};

// The received-orders tabs: all, waiting, accepted, finished (no orders).
constexpr int kFirstOrderTabId = 20;
constexpr int kOrdersPerPage = 6;
} // namespace

OrderTabFake::OrderTabFake(QObject *parent)
    : FakeRowsModel(kTabRoles, parent)
{
    setRows({tabRow(11, QStringLiteral("推荐"), QString()),
             tabRow(12, QStringLiteral("游戏"), QString()),
             tabRow(13, QStringLiteral("声优"), QStringLiteral("声优 · 陪聊")),
             tabRow(14, QStringLiteral("娱乐"), QString())});
    connect(this, &OrderTabFake::tabClicked, this, [](const QVariant &tabId) {
        CallLog::instance()->record(QStringLiteral("orderTab"), QStringLiteral("tabClicked"), {tabId});
    });
}

void OrderTabFake::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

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
{
    setRows({tabRow(kFirstOrderTabId, QStringLiteral("全部"), QString()),
             tabRow(kFirstOrderTabId + 1, QStringLiteral("待接单"), QString()),
             tabRow(kFirstOrderTabId + 2, QStringLiteral("已接单"), QString()),
             tabRow(kFirstOrderTabId + 3, QStringLiteral("已完成"), QString())});
    connect(this, &MyOrderRecordFake::tabClicked, this, [this](const QVariant &value, bool more) {
        CallLog::instance()->record(QStringLiteral("myOrderRecord"), QStringLiteral("tabClicked"),
                                    more ? QVariantList{value, true} : QVariantList{value});
        load(value, more);
    });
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
    setOrderRecordTip(false);
}

void MyOrderRecordFake::init()
{
    CallLog::instance()->record(QStringLiteral("myOrderRecord"), QStringLiteral("init"));
}

void MyOrderRecordFake::load(const QVariant &value, bool more)
{
    // The tab row passes ids, the window indices: the demo takes either.
    int tab = findRow(QStringLiteral("tabId"), value.toInt());
    if (tab < 0)
        tab = value.toInt();
    if (tab < 0 || tab >= count())
        return;
    if (tab == count() - 1) {
        m_orders->setRows({});
        emit m_orders->hasNoRecords(1);
        return;
    }
    if (more && m_pages >= kPages)
        return;
    m_pages = more ? m_pages + 1 : 1;

    static const QStringList names{QStringLiteral("晚风"), QStringLiteral("小鹿"), QStringLiteral("青柠"),
                                   QStringLiteral("北岛"), QStringLiteral("星河"), QStringLiteral("阿暖")};
    static const QStringList categories{QStringLiteral("王者荣耀"), QStringLiteral("和平精英"),
                                        QStringLiteral("声优陪聊"), QStringLiteral("英雄联盟")};
    QVector<QVariantMap> rows;
    for (int i = 0; i < kOrdersPerPage; ++i) {
        const int n = (m_pages - 1) * kOrdersPerPage + i;
        // Tab 1 holds waiting orders, tab 2 accepted ones, tab 0 a mix.
        const int kind = tab == 0 ? n % 4 : (tab == 1 ? 0 : 1 + n % 2);
        const QString status = kind == 0 ? QStringLiteral("待接单")
                             : kind == 3 ? QStringLiteral("已完成") : QStringLiteral("已接单");
        const QString complaint = kind == 2 ? QStringLiteral("投诉处理中")
                                : kind == 3 ? QStringLiteral("已服务") : QString();
        rows.append({{QStringLiteral("orderId"), QStringLiteral("SO2026%1").arg(1200 + n)},
                     {QStringLiteral("uid"), QStringLiteral("8800%1").arg(n)},
                     {QStringLiteral("createTime"), QStringLiteral("2026-12-%1 20:%2").arg(14 - n % 10, 2, 10, QLatin1Char('0'))
                                                        .arg(n % 60, 2, 10, QLatin1Char('0'))},
                     {QStringLiteral("orderStatus"), status},
                     {QStringLiteral("avatar"), QStringLiteral("qrc:/host/sample/avatar.png")},
                     {QStringLiteral("nickname"), names.at(n % names.size())},
                     {QStringLiteral("categoryName"), categories.at(n % categories.size())},
                     {QStringLiteral("orderCount"), 1 + n % 3},
                     {QStringLiteral("orderPrice"), 60 * (1 + n % 3)},
                     {QStringLiteral("complaintStatus"), complaint},
                     {QStringLiteral("remainTime"), kind == 0 ? QStringLiteral("接单 %1:00").arg(9 - n % 5, 2, 10, QLatin1Char('0'))
                                                              : QString()}});
    }
    if (m_pages >= kPages) {
        // The footer: every role there, all empty.
        QVariantMap footer = rows.constLast();
        for (auto it = footer.begin(); it != footer.end(); ++it)
            it.value() = it.value().type() == QVariant::Int ? QVariant(0) : QVariant(QString());
        rows.append(footer);
    }
    if (more) {
        m_orders->appendRows(rows);
    } else {
        m_orders->setRows(rows);
        // The finish-service tip points at the first order that can be finished.
        int tip = 0;
        while (tip < rows.size() && (rows.at(tip).value(QStringLiteral("orderStatus")) != QStringLiteral("已接单")
                                     || !rows.at(tip).value(QStringLiteral("complaintStatus")).toString().isEmpty()))
            ++tip;
        m_orders->setCurrentShowIndex(tip);
    }
}

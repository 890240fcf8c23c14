#include "BuyerOrderFakes.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(orderListModel, OrderListModelFake)
QUORVEL_HOST_FAKE(createPurcharse, CreatePurcharseFake)

namespace {
const QStringList kOrderRoles{
        QStringLiteral("orderid"), QStringLiteral("uid"), QStringLiteral("ava"), QStringLiteral("nickname"),
        QStringLiteral("createtime"), QStringLiteral("remaintime"), QStringLiteral("status"),
        QStringLiteral("statusname"), QStringLiteral("statuscolor"), QStringLiteral("cateinfo"),
        QStringLiteral("labelicon"), QStringLiteral("price"), QStringLiteral("paycount"),
        QStringLiteral("complaintstatus"), QStringLiteral("appealstatus"), QStringLiteral("complaintid"),
        QStringLiteral("appealid"), QStringLiteral("complaintAndAppealText"),
        QStringLiteral("complaintAndAppealTextColor"), QStringLiteral("isExpired"), QStringLiteral("btnsmodel")};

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
} // namespace

OrderListModelFake::OrderListModelFake(QObject *parent)
    : FakeRowsModel(kOrderRoles, parent)
{
    setRows(samples());
}

void OrderListModelFake::loadTab(int tab)
{
    QVector<QVariantMap> rows;
    for (const QVariantMap &row : samples()) {
        const int status = row.value(QStringLiteral("status")).toInt();
        if (tab == 0 || (tab == 1 && (status == 1 || status == 2)) || (tab == 3 && status == 4))
            rows.append(row);
    }
    setRows(rows);
}

QVector<QVariantMap> OrderListModelFake::samples()
{
    const QVector<Sample> kinds{
            {1, "待支付", "#FFFF9F1A", 895, 0, 0, 0, "", "#FFA2A3A5", {}},
            {2, "待接单", "#FF16AEF0", 290, 0, 0, 0, "", "#FFA2A3A5", {}},
            {3, "已完成", "#FFA2A3A5", 0, 0, 0, 0, "", "#FFA2A3A5", {QStringLiteral("去评价")}},
            {3, "已完成", "#FFA2A3A5", 0, 1, 0, 0, "投诉处理中", "#FFFF9F1A", {QStringLiteral("查看投诉")}},
            {3, "已完成", "#FFA2A3A5", 0, 2, 1, 0, "申诉处理中", "#FFFF9F1A", {QStringLiteral("查看申诉")}},
            {3, "已完成", "#FFA2A3A5", 0, 0, 0, 1, "", "#FFA2A3A5", {QStringLiteral("申诉期已过")}},
            {4, "已取消", "#FF747578", 0, 0, 0, 0, "", "#FFA2A3A5", {}}};
    static const QStringList names{QStringLiteral("小鹿乱撞"), QStringLiteral("晚风"), QStringLiteral("星河"),
                                   QStringLiteral("橘子汽水")};
    static const QStringList categories{QStringLiteral("王者荣耀"), QStringLiteral("声优陪聊"),
                                        QStringLiteral("和平精英"), QStringLiteral("英雄联盟")};
    QVector<QVariantMap> rows;
    for (int i = 0; i < kinds.size(); ++i) {
        const Sample &kind = kinds.at(i);
        rows.append({{QStringLiteral("orderid"), QStringLiteral("BO2026%1").arg(3100 + i)},
                     {QStringLiteral("uid"), QStringLiteral("7000%1").arg(1 + i % 4)},
                     {QStringLiteral("ava"), QStringLiteral("qrc:/host/sample/avatar.png")},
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
    return rows;
}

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
    emit sumPriceChanged();
}

void CreatePurcharseFake::setCurCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit curCountChanged();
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
    setCurCount(qMax(1, m_count - 1));
}

void CreatePurcharseFake::onCountIncrease()
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("onCountIncrease"));
    setCurCount(qMin(99, m_count + 1));
}

void CreatePurcharseFake::createOrder()
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("createOrder"));
}

void CreatePurcharseFake::setCurCate(const QString &name, const QVariant &id)
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("setCurCate"), {name, id});
    setSelectedTalentLabelName(name);
}

void CreatePurcharseFake::onItemPayPrice(const QVariant &price, const QVariant &count, const QVariant &orderId)
{
    CallLog::instance()->record(QStringLiteral("createPurcharse"), QStringLiteral("onItemPayPrice"),
                                {price, count, orderId});
}

/*
 * Serves the dispute details of the sample buyer orders and the complaint editor's state. The
 * constructor turns kDisputes into m_disputes, which maps an order id to a key-value dispute.
 * QueryDisputeDetails copies one dispute into the complaint properties and then emits
 * sigShowDetail, while keepDispute merges changes back into the map. The editor's three picture
 * slots and its reason index change through setPicture and setReasonIndex, which use assign so
 * that each notify signal fires only on a real change. The remaining invokables only record their
 * arguments in CallLog.
 */
#include "OrderRecordModel.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(orderRecordModel, OrderRecordModelFake)

namespace {
const QString kObject = QStringLiteral("orderRecordModel");

// The complaints of the sample orders of `buyOrderRecordModel` (same order
// ids and states), as the service would return them.
struct Dispute {
    const char *orderId;
    int complaintStatus;
    int appealStatus;
    const char *complaintDisputeId;
    const char *appealDisputeId;
    int reason;
    const char *remark;
    int pictures;
    const char *complaintHandleRemark;
    const char *appealHandleRemark;
};

const Dispute kDisputes[] = {
    {"BO2026120102", 1, 0, "CD1002", "", 0, "约好晚上八点开黑，等了一个小时都没有上线。", 2, "", ""},
    {"BO2026120103", 2, 0, "CD1003", "", 1, "全程挂机，一局都没有认真打。", 1, "经核实，陪玩未按约定提供服务，已为你退款。", ""},
    {"BO2026120104", 2, 0, "CD1004", "", 1, "全程挂机。", 3, "经核实，陪玩未按约定提供服务，已为你退款。", ""},
    {"BO2026120105", 4, 0, "CD1005", "", 2, "说话态度很差。", 0, "", ""},
    {"BO2026120106", 3, 0, "CD1006", "", 2, "服务过程中多次辱骂。", 1, "", ""},
    {"BO2026120107", 3, 0, "CD1007", "", 3, "实际段位和资料不符。", 0, "未能核实段位不符，投诉未通过。", ""},
    {"BO2026120108", 3, 1, "CD1008", "AD1008", 0, "没有上线。", 1, "陪玩提供了上线记录，投诉未通过。", ""},
    {"BO2026120109", 3, 2, "CD1009", "AD1009", 0, "没有上线。", 0, "陪玩提供了上线记录，投诉未通过。", "复核后确认陪玩未上线，申诉成功。"},
    {"BO2026120110", 3, 3, "CD1010", "AD1010", 4, "陪玩中途离开。", 2, "未能核实。", ""},
    {"BO2026120111", 3, 4, "CD1011", "AD1011", 4, "陪玩中途离开。", 0, "未能核实。", ""},
};

// Slots are filled in this order, so a count of 2 uses the first two pictures.
const char *const kSamplePictures[] = {"qrc:/host/sample/room_game.png", "qrc:/host/sample/live_stage.png",
                                       "qrc:/host/sample/room_party.png"};

// Writes value into member and emits changed through a pointer to the member signal, but only when
// the value differs, so writing the same value again raises no notification.
template<typename T, typename Signal>
void assign(OrderRecordModelFake *model, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(model->*changed)();
}
} // namespace

OrderRecordModelFake::OrderRecordModelFake(QObject *parent)
    : QObject(parent)
{
    for (const Dispute &d : kDisputes) {
        QStringList pictures;
        // The list always has three entries: with pictures = 1 it holds the first sample picture
        // followed by two empty strings.
        for (int slot = 0; slot < 3; ++slot)
            pictures << (slot < d.pictures ? QString::fromLatin1(kSamplePictures[slot]) : QString());
        // reasons().value returns an empty string for an index outside the list, so an
        // out-of-range reason gives an empty reason text.
        m_disputes.insert(QString::fromLatin1(d.orderId),
                          {{QStringLiteral("complaintStatus"), d.complaintStatus},
                           {QStringLiteral("appealStatus"), d.appealStatus},
                           {QStringLiteral("complaintDisputeId"), QString::fromLatin1(d.complaintDisputeId)},
                           {QStringLiteral("appealDisputeId"), QString::fromLatin1(d.appealDisputeId)},
                           {QStringLiteral("reason"), reasons().value(d.reason)},
                           {QStringLiteral("remark"), QString::fromUtf8(d.remark)},
                           {QStringLiteral("pictures"), pictures},
                           {QStringLiteral("complaintHandleRemark"), QString::fromUtf8(d.complaintHandleRemark)},
                           {QStringLiteral("appealHandleRemark"), QString::fromUtf8(d.appealHandleRemark)}});
    }
}

QStringList OrderRecordModelFake::reasons()
{
    return {QStringLiteral("陪玩未按约定时间上线"), QStringLiteral("陪玩消极服务"), QStringLiteral("陪玩言语辱骂"),
            QStringLiteral("实际水平与资料不符"), QStringLiteral("其他")};
}

QString OrderRecordModelFake::chosenPicture()
{
    return QStringLiteral("qrc:/host/sample/room_radio.png");
}

void OrderRecordModelFake::onQueryOrderRecordList(int kind)
{
    CallLog::instance()->record(kObject, QStringLiteral("onQueryOrderRecordList"), {kind});
}

void OrderRecordModelFake::onOpenVelthraManual(bool forBuyer)
{
    CallLog::instance()->record(kObject, QStringLiteral("onOpenVelthraManual"), {forBuyer});
}

void OrderRecordModelFake::RevokeComplaint(const QString &disputeId, const QString &orderId)
{
    CallLog::instance()->record(kObject, QStringLiteral("RevokeComplaint"), {disputeId, orderId});
}

void OrderRecordModelFake::InitiateAppeal(const QString &disputeId, const QString &orderId)
{
    CallLog::instance()->record(kObject, QStringLiteral("InitiateAppeal"), {disputeId, orderId});
}

void OrderRecordModelFake::RevokeAppeal(const QString &disputeId, const QString &orderId)
{
    CallLog::instance()->record(kObject, QStringLiteral("RevokeAppeal"), {disputeId, orderId});
}

void OrderRecordModelFake::QueryDisputeDetails(const QString &orderId)
{
    CallLog::instance()->record(kObject, QStringLiteral("QueryDisputeDetails"), {orderId});
    // An order without a dispute is only logged; the properties keep the previous order's values
    // and no sigShowDetail follows.
    if (!m_disputes.contains(orderId))
        return;
    const QVariantMap d = m_disputes.value(orderId);
    assign(this, m_complaintReason, d.value(QStringLiteral("reason")).toString(),
           &OrderRecordModelFake::complaintReasonChanged);
    assign(this, m_complaintRemark, d.value(QStringLiteral("remark")).toString(),
           &OrderRecordModelFake::complaintRemarkChanged);
    // pictures.value gives an empty string where the stored list is shorter than three, so a
    // shorter list kept through keepDispute clears the remaining slots.
    const QStringList pictures = d.value(QStringLiteral("pictures")).toStringList();
    for (int slot = 1; slot <= 3; ++slot)
        setPicture(slot, pictures.value(slot - 1));
    assign(this, m_complaintDisputeId, d.value(QStringLiteral("complaintDisputeId")).toString(),
           &OrderRecordModelFake::complaintDisputeIdChanged);
    assign(this, m_appealDisputeId, d.value(QStringLiteral("appealDisputeId")).toString(),
           &OrderRecordModelFake::appealDisputeIdChanged);
    // Emitted only after every property is set, so a handler that reads them sees this order's
    // data.
    emit sigShowDetail(d.value(QStringLiteral("complaintStatus")).toInt(),
                       d.value(QStringLiteral("appealStatus")).toInt(),
                       d.value(QStringLiteral("complaintHandleRemark")).toString(),
                       d.value(QStringLiteral("appealHandleRemark")).toString());
}

QVariantMap OrderRecordModelFake::dispute(const QString &orderId) const
{
    return m_disputes.value(orderId);
}

void OrderRecordModelFake::keepDispute(const QString &orderId, const QVariantMap &values)
{
    // operator[] inserts an empty map for an unknown id, so this call can also create a dispute;
    // keys missing from values keep their old values.
    QVariantMap &d = m_disputes[orderId];
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        d[it.key()] = it.value();
}

QStringList OrderRecordModelFake::pictures() const
{
    // The list runs from slot 1 to slot 3.
    return {m_img1, m_img2, m_img3};
}

void OrderRecordModelFake::QueryComplaintReason(const QString &reasonText)
{
    CallLog::instance()->record(kObject, QStringLiteral("QueryComplaintReason"), {reasonText});
    // The first reason when none is given or it is not offered.
    setReasonIndex(qMax(0, reasons().indexOf(reasonText)));
}

void OrderRecordModelFake::resetEditComplaintView()
{
    CallLog::instance()->record(kObject, QStringLiteral("resetEditComplaintView"));
    // Clears all three slots and the reason index; complaintReason and complaintRemark are left as
    // they are.
    for (int slot = 1; slot <= 3; ++slot)
        setPicture(slot, QString());
    setReasonIndex(0);
}

void OrderRecordModelFake::onImgChoose(int slot)
{
    CallLog::instance()->record(kObject, QStringLiteral("onImgChoose"), {slot});
    // A slot outside 1 to 3 is logged but changes nothing, because setPicture ignores it.
    setPicture(slot, chosenPicture());
}

void OrderRecordModelFake::onImgeErase(int slot)
{
    CallLog::instance()->record(kObject, QStringLiteral("onImgeErase"), {slot});
    setPicture(slot, QString());
}

void OrderRecordModelFake::InitiateComplaint(const QString &orderId, const QString &reason, const QString &memo,
                                             const QString &unionId)
{
    // Only logged; m_disputes is not changed here.
    CallLog::instance()->record(kObject, QStringLiteral("InitiateComplaint"), {orderId, reason, memo, unionId});
}

void OrderRecordModelFake::InitiateSecondComplaint(const QString &disputeId, const QString &orderId,
                                                   const QString &reason, const QString &memo)
{
    CallLog::instance()->record(kObject, QStringLiteral("InitiateSecondComplaint"),
                                {disputeId, orderId, reason, memo});
}

void OrderRecordModelFake::setPicture(int slot, const QString &url)
{
    // Slot numbers are 1-based to match img1 to img3, and any other number falls through without
    // effect.
    switch (slot) {
    case 1:
        assign(this, m_img1, url, &OrderRecordModelFake::img1Changed);
        break;
    case 2:
        assign(this, m_img2, url, &OrderRecordModelFake::img2Changed);
        break;
    case 3:
        assign(this, m_img3, url, &OrderRecordModelFake::img3Changed);
        break;
    default:
        break;
    }
}

void OrderRecordModelFake::setReasonIndex(int index)
{
    assign(this, m_complaintReasonIndex, index, &OrderRecordModelFake::complaintReasonIndexChanged);
}

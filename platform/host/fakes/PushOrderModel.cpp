/*
 * Stands in for the dispatch order model behind two host names. Every call from the order form,
 * the pushing page or the payment cards is written to the call log under the instance's name.
 * Apart from that, only onIndextifyLimit does anything, returning a test-set answer. The
 * properties start with sample boss and countdown values, and each setter goes through assign,
 * which stores and notifies only on a real change. None of the declared action signals is emitted
 * here.
 */
#include "PushOrderModel.h"

#include "CallLog.h"
#include "HostContext.h"

namespace {
// Both names get the same class; only the name passed in differs. Because of &&, the second
// registration runs only if the first returns true.
const bool kRegistered =
        Host::registerFake("PushVoiceQmlModel",
                           [](QObject *parent) -> QObject * {
                               return new PushOrderModel(QStringLiteral("PushVoiceQmlModel"), parent);
                           })
        && Host::registerFake("PushOrderQmlModel", [](QObject *parent) -> QObject * {
               return new PushOrderModel(QStringLiteral("PushOrderQmlModel"), parent);
           });
} // namespace

PushOrderModel::PushOrderModel(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_bossAva(QStringLiteral("qrc:/host/sample/avatar.png"))
    , m_bossNick(QString::fromUtf8("大橘子"))
    , m_bossHvlNo(QStringLiteral("6620318"))
    , m_timetiming(QStringLiteral("02:45"))
    , m_godnumber(QString::fromUtf8("已有3位大神接单"))
{
    // Referencing the constant silences the unused-variable warning for it.
    Q_UNUSED(kRegistered);
}

// Storing an equal value emits nothing, so bindings do not re-evaluate. Doubles compare exactly,
// so setting 1.0 over 1.0 is silent but 1.0000001 notifies.
template <typename T>
void PushOrderModel::assign(T &member, const T &value, void (PushOrderModel::*changed)())
{
    if (member == value)
        return;
    member = value;
    (this->*changed)();
}

// Each setter pairs its field with its own change signal; pairing the wrong signal would leave
// that property's bindings stale.
void PushOrderModel::setIspushing(bool value) { assign(m_ispushing, value, &PushOrderModel::ispushingChanged); }
void PushOrderModel::setIdentityCount(int value) { assign(m_identityCount, value, &PushOrderModel::IdentityCountChanged); }
void PushOrderModel::setCurCatebigGod(int value) { assign(m_curCatebigGod, value, &PushOrderModel::curCatebigGodChanged); }
void PushOrderModel::setZvCoinpayIdenty(double value) { assign(m_zvCoinpayIdenty, value, &PushOrderModel::zvCoinpayIdentyChanged); }
void PushOrderModel::setDiaPayIdenty(double value) { assign(m_diaPayIdenty, value, &PushOrderModel::diaPayIdentyChanged); }
void PushOrderModel::setBossAva(const QString &value) { assign(m_bossAva, value, &PushOrderModel::BossAvaChanged); }
void PushOrderModel::setBossNick(const QString &value) { assign(m_bossNick, value, &PushOrderModel::BossNickChanged); }
void PushOrderModel::setBossHvlNo(const QString &value) { assign(m_bossHvlNo, value, &PushOrderModel::BossHvlNoChanged); }
void PushOrderModel::setTimetiming(const QString &value) { assign(m_timetiming, value, &PushOrderModel::timetimingChanged); }
void PushOrderModel::setGodnumber(const QString &value) { assign(m_godnumber, value, &PushOrderModel::godnumberChanged); }
void PushOrderModel::setPushmoretiming(int value) { assign(m_pushmoretiming, value, &PushOrderModel::pushmoretimingChanged); }
void PushOrderModel::setTaknTalentCount(int value) { assign(m_taknTalentCount, value, &PushOrderModel::taknTalentCountChanged); }

// Keeping the creation name in each entry lets the log tell voice-room calls from calls in other
// dispatch rooms.
void PushOrderModel::record(const QString &method, const QVariantList &args)
{
    CallLog::instance()->record(m_name, method, args);
}

// Both overloads log the same method name; the length of the argument list, two or three, tells
// which form called.
void PushOrderModel::onCategoryChanged(const QVariant &catid, const QVariant &catName)
{
    record(QStringLiteral("onCategoryChanged"), {catid, catName});
}

void PushOrderModel::onCategoryChanged(const QVariant &catid, const QVariant &catName, const QVariant &bigGodCat)
{
    record(QStringLiteral("onCategoryChanged"), {catid, catName, bigGodCat});
}

void PushOrderModel::onIdentifyChanged(const QVariant &id, const QVariant &checked, const QVariant &bigGod)
{
    record(QStringLiteral("onIdentifyChanged"), {id, checked, bigGod});
}

// This only records and answers. With the default false an uncheck is allowed, and no property
// changes either way.
bool PushOrderModel::onIndextifyLimit(const QVariant &id, const QVariant &bigGod)
{
    record(QStringLiteral("onIndextifyLimit"), {id, bigGod});
    return m_identityLimitAnswer;
}

void PushOrderModel::onSexChanged(const QVariant &sexId) { record(QStringLiteral("onSexChanged"), {sexId}); }
void PushOrderModel::onBeginzvCoinPriceChanged(const QVariant &text) { record(QStringLiteral("onBeginzvCoinPriceChanged"), {text}); }
void PushOrderModel::onEndzvCoinPriceChanged(const QVariant &text) { record(QStringLiteral("onEndzvCoinPriceChanged"), {text}); }
void PushOrderModel::onBeginDiamondPriceChanged(const QVariant &text) { record(QStringLiteral("onBeginDiamondPriceChanged"), {text}); }
void PushOrderModel::onEndDiamondPriceChanged(const QVariant &text) { record(QStringLiteral("onEndDiamondPriceChanged"), {text}); }
void PushOrderModel::onRemarkChanged(const QVariant &text) { record(QStringLiteral("onRemarkChanged"), {text}); }
void PushOrderModel::openBossView() { record(QStringLiteral("openBossView")); }
// Neither pushOrder overload sets ispushing, so the pushing page shows only when that property is
// set from outside.
void PushOrderModel::pushOrder() { record(QStringLiteral("pushOrder")); }
void PushOrderModel::pushOrder(const QVariant &sex) { record(QStringLiteral("pushOrder"), {sex}); }
void PushOrderModel::initCategroyWhole() { record(QStringLiteral("initCategroyWhole")); }

void PushOrderModel::onRearrangeCategroy(const QVariant &catid, const QVariant &catname)
{
    record(QStringLiteral("onRearrangeCategroy"), {catid, catname});
}

void PushOrderModel::onRearrangeCategroy(const QVariant &catid, const QVariant &catname, const QVariant &biggod)
{
    record(QStringLiteral("onRearrangeCategroy"), {catid, catname, biggod});
}

void PushOrderModel::saveTakenRecord(const QVariant &ava, const QVariant &nick, const QVariant &hvlNo,
                                     const QVariant &uid, const QVariant &taken)
{
    record(QStringLiteral("saveTakenRecord"), {ava, nick, hvlNo, uid, taken});
}

void PushOrderModel::holdOnGod(const QVariant &uid) { record(QStringLiteral("holdOnGod"), {uid}); }
void PushOrderModel::stopOrder() { record(QStringLiteral("stopOrder")); }

void PushOrderModel::sendStopReason(const QVariant &reasonId, const QVariant &abandonText, const QVariant &abandonId)
{
    record(QStringLiteral("sendStopReason"), {reasonId, abandonText, abandonId});
}

void PushOrderModel::onSendOrderPrice() { record(QStringLiteral("onSendOrderPrice")); }

void PushOrderModel::onPayDiamondChanged(const QVariant &uid, const QVariant &text)
{
    record(QStringLiteral("onPayDiamondChanged"), {uid, text});
}

// This only records; no card, wallet or property is touched.
void PushOrderModel::onPayNow(const QVariant &contractId, const QVariant &bossUid, const QVariant &payKind)
{
    record(QStringLiteral("onPayNow"), {contractId, bossUid, payKind});
}

void PushOrderModel::onRechargeNow(const QVariant &contractId) { record(QStringLiteral("onRechargeNow"), {contractId}); }

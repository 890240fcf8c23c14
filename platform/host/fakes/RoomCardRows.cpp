/*
 * Builds the card rows of a room message list: a sing order card, a song-order notice and a
 * boss-pay confirmation whose balances track the Wallet singleton. Card actions only log under the
 * owning model's name. appendBossPayCard adds a pay card, bossPayCardOf finds one by contract id,
 * and markCardPaid flips matching cards to paid. All three key on the "BossPayMsg" kind, so a card
 * appended under another kind is invisible to them.
 */
#include "RoomCardRows.h"

#include "CallLog.h"
#include "Wallet.h"

#include <QQmlEngine>

namespace {

// The row keeps its objects; the views only read them.
template<typename T>
T *kept(T *object)
{
    // Marking the object as C++-owned keeps QML's garbage collector from deleting it; its Qt
    // parent does that instead.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

// The owner name is kept separately for the call-log entries.
CardRowData::CardRowData(const QString &owner, QObject *parent)
    : ChatRowData(owner, parent)
    , m_owner(owner)
{
}

void CardRowData::onSingOrderClicked()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onSingOrderClicked"));
}

void CardRowData::switchUserCard(const QVariant &uid)
{
    CallLog::instance()->record(m_owner, QStringLiteral("switchUserCard"), {uid});
}

void CardRowData::switchMicOrder()
{
    CallLog::instance()->record(m_owner, QStringLiteral("switchMicOrder"));
}

void CardRowData::chatToBoss(const QVariant &uid, const QVariant &accid, const QVariant &name, const QVariant &avatar)
{
    CallLog::instance()->record(m_owner, QStringLiteral("chatToBoss"), {uid, accid, name, avatar});
}

namespace {

// The card's balances as the wallet holds them now.
void followWallet(CardRowData *pay)
{
    // Recomputes from the live wallet. The status is "1" when the diamonds cover the price,
    // otherwise "2" when the coins converted at kDiamondsPerCoin reach it, otherwise "0". A
    // non-numeric price reads as 0. balanceChanged is emitted on every call, whether or not
    // anything changed.
    const Wallet *wallet = Wallet::instance();
    const int price = pay->orderPrice.toInt();
    pay->diamondBalance = QString::number(wallet->diamonds());
    pay->zvBalance = QString::number(wallet->coins());
    pay->balanceStatus = wallet->covers(price) ? QStringLiteral("1")
                         : wallet->coins() * Wallet::kDiamondsPerCoin >= price ? QStringLiteral("2")
                                                                                : QStringLiteral("0");
    emit pay->balanceChanged();
}

// The boss's confirmation of two talents' order, 240 diamonds.
CardRowData *bossPayCard(RoomMsgListModel *model, const QString &contractId)
{
    auto *pay = kept(new CardRowData(model->name(), model));
    pay->contractId = contractId;
    pay->payStatus = QStringLiteral("1");
    pay->bossUid = QStringLiteral("20002");
    pay->orderPrice = QStringLiteral("240");
    followWallet(pay);
    // Every wallet change refreshes this card. With pay as the context object, the connections end
    // when the card is destroyed.
    QObject::connect(Wallet::instance(), &Wallet::diamondsChanged, pay, [pay] { followWallet(pay); });
    QObject::connect(Wallet::instance(), &Wallet::coinsChanged, pay, [pay] { followWallet(pay); });
    // The talents list is parented to the card, so it lives and dies with it. Its two prices of
    // 120 add up to the 240 order price.
    auto *talents = kept(new FakeRowsModel({QStringLiteral("uid"), QStringLiteral("avatar"), QStringLiteral("nickname"),
                                            QStringLiteral("categoryLabelImg"), QStringLiteral("price")},
                                           pay));
    talents->setRows({{{QStringLiteral("uid"), QStringLiteral("30001")},
                       {QStringLiteral("avatar"), QStringLiteral("qrc:/host/sample/avatar.png")},
                       {QStringLiteral("nickname"), QStringLiteral("小鹿乱撞")},
                       {QStringLiteral("categoryLabelImg"), QStringLiteral("qrc:/host/sample/category_sing.png")},
                       {QStringLiteral("price"), QStringLiteral("120")}},
                      {{QStringLiteral("uid"), QStringLiteral("30002")},
                       {QStringLiteral("avatar"), QStringLiteral("qrc:/host/sample/user_moon.png")},
                       {QStringLiteral("nickname"), QStringLiteral("晚风")},
                       {QStringLiteral("categoryLabelImg"), QStringLiteral("qrc:/host/sample/category_chat.png")},
                       {QStringLiteral("price"), QStringLiteral("120")}}});
    pay->payTalenter = talents;
    return pay;
}

} // namespace

void appendBossPayCard(RoomMsgListModel *model, const QString &contractId)
{
    // The kind must be "BossPayMsg" for bossPayCardOf and markCardPaid to find the card.
    model->appendRow("BossPayMsg", bossPayCard(model, contractId));
}

CardRowData *bossPayCardOf(const RoomMsgListModel *model, const QString &contractId)
{
    // Scans rows in order and returns the first card with that contract id and kind. qobject_cast
    // yields null for rows that are not cards, and those are skipped.
    for (int row = 0; row < model->rowCount(); ++row) {
        auto *card = qobject_cast<CardRowData *>(model->itemDataAt(row));
        if (card && card->contractId == contractId && model->kindAt(row) == QLatin1String("BossPayMsg"))
            return card;
    }
    return nullptr;
}

bool markCardPaid(RoomMsgListModel *model, const QString &contractId)
{
    bool found = false;
    // Unlike bossPayCardOf, this visits every row, so duplicate cards of one contract are all
    // marked. It returns true even for a card already paid, and emits payStatusChanged only for
    // cards whose state actually changes.
    for (int row = 0; row < model->rowCount(); ++row) {
        auto *card = qobject_cast<CardRowData *>(model->itemDataAt(row));
        if (!card || card->contractId != contractId || model->kindAt(row) != QLatin1String("BossPayMsg"))
            continue;
        found = true;
        if (card->payStatus != QLatin1String("2")) {
            card->payStatus = QStringLiteral("2");
            emit card->payStatusChanged();
        }
    }
    return found;
}

void appendSampleCards(RoomMsgListModel *model)
{
    const QString owner = model->name();
    // Each card is parented to the model and C++-owned, like the pay card.
    auto row = [&]() { return kept(new CardRowData(owner, model)); };

    CardRowData *sing = row();
    sing->userInfo = kept(new ChatUserData(owner,
                                           {QStringLiteral("20001"), QStringLiteral("夜听主播"),
                                            QStringLiteral("qrc:/host/sample/user_moon.png"),
                                            QStringLiteral("#FFFFB600"), {}, {}, {}},
                                           sing));
    sing->curMicIndex = QStringLiteral("1麦");
    sing->curSingAvatar = QStringLiteral("qrc:/host/sample/user_moon.png");
    sing->curOfficeLabel = QStringLiteral("qrc:/host/sample/noble_icon.png");
    sing->curSingName = QStringLiteral("夜听主播");
    sing->nextMicIndex = QStringLiteral("3麦");
    sing->nextSingAvatar = QStringLiteral("qrc:/host/sample/user_star.png");
    sing->noticeMsg = QStringLiteral("点歌请先排麦，每人每轮一首，唱完自动轮到下一位");
    model->appendRow("SingOrderMsg", sing);

    CardRowData *tips = row();
    tips->type = 0;
    tips->bossName = QStringLiteral("星星不眨眼");
    tips->bossUid = QStringLiteral("20002");
    tips->bossAccid = QStringLiteral("acc20002");
    tips->bossAvatar = QStringLiteral("qrc:/host/sample/user_star.png");
    tips->singerName = QStringLiteral("夜听主播");
    tips->singerUid = QStringLiteral("20001");
    tips->singerAccid = QStringLiteral("acc20001");
    tips->singerAvatar = QStringLiteral("qrc:/host/sample/user_moon.png");
    tips->songContent = QStringLiteral("《夜空中最亮的星》");
    model->appendRow("OrderSongTips", tips);

    // Built by the same helper, so the sample pay card also follows the wallet.
    CardRowData *pay = bossPayCard(model, QStringLiteral("C20210001"));
    model->appendRow("BossPayMsg", pay);
}

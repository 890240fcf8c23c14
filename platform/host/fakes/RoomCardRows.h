#pragma once
// Rows of the sing and order cards for the room's message-list models (see
// RoomMsgListModel): the sing order card, the song-order notices and the
// boss's order confirmation with its talents. Their actions are recorded in
// the call log under the owning model's name.
#include "FakeRowsModel.h"
#include "RoomMsgListModel.h"

// A card row's message: the members of the three card kinds; a kind reads
// its own.
class CardRowData : public ChatRowData
{
    Q_OBJECT
    // The sing order card. Seats are texts, empty without a singer.
    Q_PROPERTY(QString curMicIndex MEMBER curMicIndex CONSTANT)
    Q_PROPERTY(QString nextMicIndex MEMBER nextMicIndex CONSTANT)
    Q_PROPERTY(QString curSingAvatar MEMBER curSingAvatar CONSTANT)
    Q_PROPERTY(QString nextSingAvatar MEMBER nextSingAvatar CONSTANT)
    Q_PROPERTY(QString curOfficeLabel MEMBER curOfficeLabel CONSTANT)
    Q_PROPERTY(QString nextOfficeLabel MEMBER nextOfficeLabel CONSTANT)
    Q_PROPERTY(QString curSingName MEMBER curSingName CONSTANT)
    Q_PROPERTY(QString noticeMsg MEMBER noticeMsg CONSTANT)
    // The song-order notice: its kind, 0 to 5, and the people and song.
    Q_PROPERTY(int type MEMBER type CONSTANT)
    Q_PROPERTY(QString bossName MEMBER bossName CONSTANT)
    Q_PROPERTY(QString bossUid MEMBER bossUid CONSTANT)
    Q_PROPERTY(QString bossAccid MEMBER bossAccid CONSTANT)
    Q_PROPERTY(QString bossAvatar MEMBER bossAvatar CONSTANT)
    Q_PROPERTY(QString singerName MEMBER singerName CONSTANT)
    Q_PROPERTY(QString singerUid MEMBER singerUid CONSTANT)
    Q_PROPERTY(QString singerAccid MEMBER singerAccid CONSTANT)
    Q_PROPERTY(QString singerAvatar MEMBER singerAvatar CONSTANT)
    Q_PROPERTY(QString songContent MEMBER songContent CONSTANT)
    // The boss's order confirmation (bossUid above too).
    Q_PROPERTY(QString contractId MEMBER contractId CONSTANT)
    // The payment state changes while the card is shown ("2" paid).
    Q_PROPERTY(QString payStatus MEMBER payStatus NOTIFY payStatusChanged)
    // The balances and what they cover follow the user's wallet: "1" the
    // diamonds cover the price, "2" they do not but the app coin does, "0"
    // neither does.
    Q_PROPERTY(QString balanceStatus MEMBER balanceStatus NOTIFY balanceChanged)
    Q_PROPERTY(QString orderPrice MEMBER orderPrice CONSTANT)
    Q_PROPERTY(QString zvBalance MEMBER zvBalance NOTIFY balanceChanged)
    Q_PROPERTY(QString diamondBalance MEMBER diamondBalance NOTIFY balanceChanged)
    // Rows uid, avatar, nickname, categoryLabelImg, price.
    Q_PROPERTY(QObject *payTalenter MEMBER payTalenter CONSTANT)
public:
    CardRowData(const QString &owner, QObject *parent);

    Q_INVOKABLE void onSingOrderClicked();
    Q_INVOKABLE void switchUserCard(const QVariant &uid);
    Q_INVOKABLE void switchMicOrder();
    Q_INVOKABLE void chatToBoss(const QVariant &uid, const QVariant &accid, const QVariant &name,
                                const QVariant &avatar);

signals:
    void payStatusChanged();
    void balanceChanged();

public:

    QString curMicIndex;
    QString nextMicIndex;
    QString curSingAvatar;
    QString nextSingAvatar;
    QString curOfficeLabel;
    QString nextOfficeLabel;
    QString curSingName;
    QString noticeMsg;
    int type = 0;
    QString bossName;
    QString bossUid;
    QString bossAccid;
    QString bossAvatar;
    QString singerName;
    QString singerUid;
    QString singerAccid;
    QString singerAvatar;
    QString songContent;
    QString contractId;
    QString payStatus;
    QString balanceStatus;
    QString orderPrice;
    QString zvBalance;
    QString diamondBalance;
    QObject *payTalenter = nullptr;

private:
    QString m_owner;
};

// One row of each card kind, for the demo's room.
void appendSampleCards(RoomMsgListModel *model);

// The boss's order confirmation of a dispatch room, waiting for payment with
// the user's balances (Wallet).
void appendBossPayCard(RoomMsgListModel *model, const QString &contractId);

// The boss-pay card of that contract, or null.
CardRowData *bossPayCardOf(const RoomMsgListModel *model, const QString &contractId);

// The outside order logic's answer to a payment: the card of that contract
// is paid. Returns whether the list held it.
bool markCardPaid(RoomMsgListModel *model, const QString &contractId);

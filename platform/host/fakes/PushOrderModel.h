#pragma once
// The dispatch order models of dispatch rooms: "PushVoiceQmlModel" (voice
// rooms) and "PushOrderQmlModel" (the others) share every member, so one class
// serves both names and records calls under the name it was created for.
// C++ because the form reads the upper-case `IdentityCount`, `BossAva`,
// `BossNick` and `BossHvlNo`, which a QML document cannot declare.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class PushOrderModel : public QObject
{
    Q_OBJECT
    // false: the order window shows the form; true: the pushing page.
    Q_PROPERTY(bool ispushing READ ispushing WRITE setIspushing NOTIFY ispushingChanged)
    // Identities of the chosen category; 0 hides the identity group.
    Q_PROPERTY(int IdentityCount READ IdentityCount WRITE setIdentityCount NOTIFY IdentityCountChanged)
    // 1: the chosen category is a big-god category.
    Q_PROPERTY(int curCatebigGod READ curCatebigGod WRITE setCurCatebigGod NOTIFY curCatebigGodChanged)
    // Coin and diamond pricing apply when above 0.
    Q_PROPERTY(double zvCoinpayIdenty READ zvCoinpayIdenty WRITE setZvCoinpayIdenty NOTIFY zvCoinpayIdentyChanged)
    Q_PROPERTY(double diaPayIdenty READ diaPayIdenty WRITE setDiaPayIdenty NOTIFY diaPayIdentyChanged)
    // The boss the order is for.
    Q_PROPERTY(QString BossAva READ BossAva WRITE setBossAva NOTIFY BossAvaChanged)
    Q_PROPERTY(QString BossNick READ BossNick WRITE setBossNick NOTIFY BossNickChanged)
    Q_PROPERTY(QString BossHvlNo READ BossHvlNo WRITE setBossHvlNo NOTIFY BossHvlNoChanged)
    // The push countdown and the line under it.
    Q_PROPERTY(QString timetiming READ timetiming WRITE setTimetiming NOTIFY timetimingChanged)
    Q_PROPERTY(QString godnumber READ godnumber WRITE setGodnumber NOTIFY godnumberChanged)
    // Seconds until the order may be pushed again; 0 or less allows it.
    Q_PROPERTY(int pushmoretiming READ pushmoretiming WRITE setPushmoretiming NOTIFY pushmoretimingChanged)
    // Held talents.
    Q_PROPERTY(int taknTalentCount READ taknTalentCount WRITE setTaknTalentCount NOTIFY taknTalentCountChanged)
    // Tests only: what `onIndextifyLimit` answers (true refuses an uncheck).
    Q_PROPERTY(bool identityLimitAnswer MEMBER m_identityLimitAnswer NOTIFY identityLimitAnswerChanged)
public:
    explicit PushOrderModel(const QString &name, QObject *parent = nullptr);

    bool ispushing() const { return m_ispushing; }
    void setIspushing(bool value);
    int IdentityCount() const { return m_identityCount; }
    void setIdentityCount(int value);
    int curCatebigGod() const { return m_curCatebigGod; }
    void setCurCatebigGod(int value);
    double zvCoinpayIdenty() const { return m_zvCoinpayIdenty; }
    void setZvCoinpayIdenty(double value);
    double diaPayIdenty() const { return m_diaPayIdenty; }
    void setDiaPayIdenty(double value);
    QString BossAva() const { return m_bossAva; }
    void setBossAva(const QString &value);
    QString BossNick() const { return m_bossNick; }
    void setBossNick(const QString &value);
    QString BossHvlNo() const { return m_bossHvlNo; }
    void setBossHvlNo(const QString &value);
    QString timetiming() const { return m_timetiming; }
    void setTimetiming(const QString &value);
    QString godnumber() const { return m_godnumber; }
    void setGodnumber(const QString &value);
    int pushmoretiming() const { return m_pushmoretiming; }
    void setPushmoretiming(int value);
    int taknTalentCount() const { return m_taknTalentCount; }
    void setTaknTalentCount(int value);

    // The order form. The plain form reports categories without `bigGodCat`.
    Q_INVOKABLE void onCategoryChanged(const QVariant &catid, const QVariant &catName);
    Q_INVOKABLE void onCategoryChanged(const QVariant &catid, const QVariant &catName, const QVariant &bigGodCat);
    Q_INVOKABLE void onIdentifyChanged(const QVariant &id, const QVariant &checked, const QVariant &bigGod);
    Q_INVOKABLE bool onIndextifyLimit(const QVariant &id, const QVariant &bigGod);
    Q_INVOKABLE void onSexChanged(const QVariant &sexId);
    Q_INVOKABLE void onBeginzvCoinPriceChanged(const QVariant &text);
    Q_INVOKABLE void onEndzvCoinPriceChanged(const QVariant &text);
    Q_INVOKABLE void onBeginDiamondPriceChanged(const QVariant &text);
    Q_INVOKABLE void onEndDiamondPriceChanged(const QVariant &text);
    Q_INVOKABLE void onRemarkChanged(const QVariant &text);
    Q_INVOKABLE void openBossView();
    // With the sex on the form (2 all, 0 female, 1 male); without it on the
    // pushing page, to push to more talents.
    Q_INVOKABLE void pushOrder();
    Q_INVOKABLE void pushOrder(const QVariant &sex);
    Q_INVOKABLE void initCategroyWhole();
    Q_INVOKABLE void onRearrangeCategroy(const QVariant &catid, const QVariant &catname);
    Q_INVOKABLE void onRearrangeCategroy(const QVariant &catid, const QVariant &catname, const QVariant &biggod);

    // The pushing page.
    Q_INVOKABLE void saveTakenRecord(const QVariant &ava, const QVariant &nick, const QVariant &hvlNo,
                                     const QVariant &uid, const QVariant &taken);
    Q_INVOKABLE void holdOnGod(const QVariant &uid);
    Q_INVOKABLE void stopOrder();
    Q_INVOKABLE void sendStopReason(const QVariant &reasonId, const QVariant &abandonText, const QVariant &abandonId);
    Q_INVOKABLE void onSendOrderPrice();
    Q_INVOKABLE void onPayDiamondChanged(const QVariant &uid, const QVariant &text);

    // Payment from the chat feed's cards and the coin window.
    Q_INVOKABLE void onPayNow(const QVariant &contractId, const QVariant &bossUid, const QVariant &payKind);
    Q_INVOKABLE void onRechargeNow(const QVariant &contractId);

signals:
    void sigShowDispatcher(bool showview);
    void sigClearPriceRange();
    void sigCloseWholeCateView();
    void sigShowReason();
    void sigQmlStopOrderSuccess();
    // "2": the boss paid the current order.
    void sigContractStatusChanged(const QString &vpayStatus);
    void sigClosePriceSendInterface();
    // A contract's balance state for the boss-pay card.
    void sigBalanceStatus(const QString &bcontractId, const QString &bBalanceStatus);

    void ispushingChanged();
    void IdentityCountChanged();
    void curCatebigGodChanged();
    void zvCoinpayIdentyChanged();
    void diaPayIdentyChanged();
    void BossAvaChanged();
    void BossNickChanged();
    void BossHvlNoChanged();
    void timetimingChanged();
    void godnumberChanged();
    void pushmoretimingChanged();
    void taknTalentCountChanged();
    void identityLimitAnswerChanged();

private:
    void record(const QString &method, const QVariantList &args = {});
    template <typename T>
    void assign(T &member, const T &value, void (PushOrderModel::*changed)());

    QString m_name;
    bool m_ispushing = false;
    int m_identityCount = 4;
    int m_curCatebigGod = 0;
    double m_zvCoinpayIdenty = 1;
    double m_diaPayIdenty = 1;
    QString m_bossAva;
    QString m_bossNick;
    QString m_bossHvlNo;
    QString m_timetiming;
    QString m_godnumber;
    int m_pushmoretiming = 0;
    int m_taknTalentCount = 0;
    bool m_identityLimitAnswer = false;
};

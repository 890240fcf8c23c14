#pragma once
// The buyer's order window's context objects that need C++: the order list
// (each row's `btnsmodel` is a list of button texts) and the write-order
// form (a list of talent identities with the form's values and methods).
#include "FakeRowsModel.h"

// `orderListModel`: the buyer's orders of the current tab, rows of every
// state: unpaid, waiting, finished with and without complaint or appeal,
// expired, cancelled.
//
// The orders live here, as they do in the outside logic, and a tab shows
// them as they are now: what the user did to an order (paid, cancelled,
// complained of) stays done however often the window is opened. An order
// that waits (for the payment, for the talent to accept) has a deadline;
// past it the order is cancelled, and `remaintime` is the time left.
class OrderListModelFake : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit OrderListModelFake(QObject *parent = nullptr);

    // The orders of a tab, as the outside logic loads them on
    // `BossOrderRecordModel.getXdList`: 0 all, 1 unpaid and waiting, 2
    // accepted and in service (none), 3 cancelled.
    Q_INVOKABLE void loadTab(int tab);

    // For the answer tables. The order of that id, with every value kept
    // for it (a filed complaint's reason too), {} when there is none.
    Q_INVOKABLE QVariantMap order(const QString &orderId) const;
    // The latest order with that talent, {} when there is none.
    Q_INVOKABLE QVariantMap orderWith(const QString &uid) const;
    // Changes the order's values (a `remaintime` starts a new deadline) and
    // shows the current tab again: the rows are made anew, so a row's
    // countdown never runs on for an order that no longer waits.
    Q_INVOKABLE void updateOrder(const QString &orderId, const QVariantMap &values);
    // A new order, first of all: returns its id.
    Q_INVOKABLE QString placeOrder(const QVariantMap &values);

    // The sample orders as at the start, the first tab shown (a test's
    // fresh state).
    Q_INVOKABLE void reset();

    static QVector<QVariantMap> samples();

private:
    // Orders whose deadline passed are cancelled.
    void lapse();
    void setDeadline(QVariantMap &order, int seconds) const;

    QVector<QVariantMap> m_orders;
    int m_tab = 0;
    int m_placed = 0;
};

// `createPurcharse`: the write-order form. The counter stays between 1 and
// 99; the totals follow price and count; `priceEnough` is set by hand.
class CreatePurcharseFake : public FakeRowsModel
{
    Q_OBJECT
    // The talent: the outside logic fills the form before turning to it.
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY avatarChanged)
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname NOTIFY nicknameChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString selectedTalentLabelName READ selectedTalentLabelName WRITE setSelectedTalentLabelName NOTIFY selectedTalentLabelNameChanged)
    Q_PROPERTY(QVariant defaultPrice READ defaultPrice WRITE setDefaultPrice NOTIFY defaultPriceChanged)
    Q_PROPERTY(int curCount READ curCount WRITE setCurCount NOTIFY curCountChanged)
    Q_PROPERTY(qint64 sumPrice READ sumPrice NOTIFY sumPriceChanged)
    Q_PROPERTY(bool priceEnough READ priceEnough WRITE setPriceEnough NOTIFY priceEnoughChanged)
public:
    explicit CreatePurcharseFake(QObject *parent = nullptr);

    QString avatar() const { return m_avatar; }
    void setAvatar(const QString &avatar);
    QString nickname() const { return m_nickname; }
    void setNickname(const QString &nickname);
    QString uid() const { return m_uid; }
    void setUid(const QString &uid);
    QString selectedTalentLabelName() const { return m_label; }
    void setSelectedTalentLabelName(const QString &name);
    QVariant defaultPrice() const { return m_price; }
    void setDefaultPrice(const QVariant &price);
    int curCount() const { return m_count; }
    void setCurCount(int count);
    qint64 sumPrice() const { return m_price.toLongLong() * m_count; }
    bool priceEnough() const { return m_priceEnough; }
    void setPriceEnough(bool enough);

    Q_INVOKABLE void onDefaultPriceChanged(const QString &text);
    Q_INVOKABLE void onCountDecrease();
    Q_INVOKABLE void onCountIncrease();
    Q_INVOKABLE void createOrder();
    Q_INVOKABLE void setCurCate(const QString &name, const QVariant &id);
    Q_INVOKABLE void onItemPayPrice(const QVariant &price, const QVariant &count, const QVariant &orderId);

signals:
    void avatarChanged();
    void nicknameChanged();
    void uidChanged();
    void selectedTalentLabelNameChanged();
    void defaultPriceChanged();
    void curCountChanged();
    void sumPriceChanged();
    void priceEnoughChanged();

private:
    QString m_avatar = QStringLiteral("qrc:/host/sample/user_fawn.png");
    QString m_nickname = QStringLiteral("小鹿乱撞");
    QString m_uid = QStringLiteral("70001");
    QString m_label;
    QVariant m_price = 60;
    int m_count = 1;
    bool m_priceEnough = true;
};

#pragma once
// The buyer's order window's context objects that need C++: the order list
// (each row's `btnsmodel` is a list of button texts) and the write-order
// form (a list of talent identities with the form's values and methods).
#include "FakeRowsModel.h"

// `orderListModel`: the buyer's orders of the current tab, rows of every
// state: unpaid, waiting, accepted, finished with and without complaint or
// appeal, expired, cancelled.
class OrderListModelFake : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit OrderListModelFake(QObject *parent = nullptr);

    // The sample orders of a tab, as the outside logic loads them on
    // `BossOrderRecordModel.getXdList`: 0 all, 1 unpaid and waiting, 2 none,
    // 3 cancelled.
    Q_INVOKABLE void loadTab(int tab);

    static QVector<QVariantMap> samples();
};

// `createPurcharse`: the write-order form. The counter stays between 1 and
// 99; the totals follow price and count; `priceEnough` is set by hand.
class CreatePurcharseFake : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(QString avatar READ avatar CONSTANT)
    Q_PROPERTY(QString nickname READ nickname CONSTANT)
    Q_PROPERTY(QString uid READ uid CONSTANT)
    Q_PROPERTY(QString selectedTalentLabelName READ selectedTalentLabelName WRITE setSelectedTalentLabelName NOTIFY selectedTalentLabelNameChanged)
    Q_PROPERTY(QVariant defaultPrice READ defaultPrice WRITE setDefaultPrice NOTIFY defaultPriceChanged)
    Q_PROPERTY(int curCount READ curCount WRITE setCurCount NOTIFY curCountChanged)
    Q_PROPERTY(qint64 sumPrice READ sumPrice NOTIFY sumPriceChanged)
    Q_PROPERTY(bool priceEnough READ priceEnough WRITE setPriceEnough NOTIFY priceEnoughChanged)
public:
    explicit CreatePurcharseFake(QObject *parent = nullptr);

    QString avatar() const { return QStringLiteral("qrc:/host/sample/avatar.png"); }
    QString nickname() const { return QStringLiteral("小鹿乱撞"); }
    QString uid() const { return QStringLiteral("70001"); }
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
    void selectedTalentLabelNameChanged();
    void defaultPriceChanged();
    void curCountChanged();
    void sumPriceChanged();
    void priceEnoughChanged();

private:
    QString m_label;
    QVariant m_price = 60;
    int m_count = 1;
    bool m_priceEnough = true;
};

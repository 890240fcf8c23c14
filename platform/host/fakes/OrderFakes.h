#pragma once
// The dispatch centre's context objects that need C++: its category tabs,
// host matching (an upper-case method) and the host's received orders (a tab
// model whose `tabClicked` is a method and a signal, with a nested order list).
#include "FakeRowsModel.h"

#include <QTimer>

// `orderTab`: the dispatch centre's categories. Their ids differ from their
// indices, so a view that passes one for the other is caught.
class OrderTabFake : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    explicit OrderTabFake(QObject *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged();
    // Called by the tab row on a click; as a signal it selects the tab.
    void tabClicked(const QVariant &tabId);

private:
    int m_currentIndex = 1;
};

// `matchHostToOrder`: matches a boss with a host. The actions only record;
// the matching logic's answers (started, a host found, cancelled) are in
// answers/matchHostToOrderAnswers.qml.
class MatchHostToOrderFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList tlist READ tlist WRITE setTlist NOTIFY tlistChanged)
public:
    explicit MatchHostToOrderFake(QObject *parent = nullptr);

    QStringList tlist() const { return m_tlist; }
    void setTlist(const QStringList &tlist);

    // kind: 1 game dispatch, 2 voice dispatch.
    Q_INVOKABLE void tryMatch(int kind);
    Q_INVOKABLE void pauseMatch();
    Q_INVOKABLE void tryMatchExpedited();
    Q_INVOKABLE void BossEnterRoom();

signals:
    void tlistChanged();
    void sigQryMatchSuccess();
    void sigQryMatchFailed();
    void sigSuccess(const QString &hostNick);
    void sigCancelmatchSuccess();

private:
    QStringList m_tlist;
};

// `myOrderRecord.orderRecordModel`: the orders of the current tab; a row
// with an empty `orderId` is the list's footer.
class OrderRecordRowsFake : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(int currentShowIndex READ currentShowIndex WRITE setCurrentShowIndex NOTIFY currentShowIndexChanged)
public:
    explicit OrderRecordRowsFake(QObject *parent = nullptr);

    int currentShowIndex() const { return m_currentShowIndex; }
    void setCurrentShowIndex(int index);

signals:
    void currentShowIndexChanged();
    // type 0: no records at all; 1: none in this tab.
    void hasNoRecords(int type);

private:
    int m_currentShowIndex = 0;
};

// `myOrderRecord`: the host's received orders, by tab (all, waiting,
// accepted, finished). The orders live here, as in the outside logic: a tab
// lists them as they are now, so what the host did to one (accepted,
// rejected, finished) shows in every tab and at every opening. A waiting
// order can be accepted until its deadline, and its accept button reads the
// time left ("接单 mm:ss", every second); past the deadline it is cancelled.
class MyOrderRecordFake : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QObject *orderRecordModel READ orderRecordModel CONSTANT)
    Q_PROPERTY(bool orderRecordTip READ orderRecordTip WRITE setOrderRecordTip NOTIFY orderRecordTipChanged)
public:
    explicit MyOrderRecordFake(QObject *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    QObject *orderRecordModel() const { return m_orders; }
    bool orderRecordTip() const { return m_orderRecordTip; }
    void setOrderRecordTip(bool shown);

    // op: 0 reject, 1 accept, 2 finish the service (id: the order id);
    // 8 contact the buyer (id: the buyer's uid).
    Q_INVOKABLE void orderAuditCommit(const QVariant &id, int op);
    Q_INVOKABLE void orderTipsClose();
    // The waiting orders' time to accept starts with the first showing.
    Q_INVOKABLE void init();

    // For the answer tables: the order's state text and complaint text
    // change; the shown list follows (an order that leaves the tab leaves
    // the list). Nothing for an unknown order.
    Q_INVOKABLE void setOrderState(const QString &orderId, const QString &status, const QString &complaint);
    // The order of that id, and the latest order of that buyer; {} when
    // there is none.
    Q_INVOKABLE QVariantMap order(const QString &orderId) const;
    Q_INVOKABLE QVariantMap orderOf(const QString &uid) const;
    // How many orders wait to be accepted.
    Q_INVOKABLE int waitingCount();

    // The sample orders as at the start (a test's fresh state); the shown
    // tab is loaded again.
    Q_INVOKABLE void reset();

    // The state texts the window compares.
    static QString waiting() { return QStringLiteral("待接单"); }
    static QString accepted() { return QStringLiteral("已接单"); }

signals:
    void currentIndexChanged();
    void orderRecordTipChanged();
    // One argument: load a tab's orders (a tab id from the tab row, an index
    // from the window); with more true: load the next part of that tab.
    void tabClicked(const QVariant &value, bool more = false);
    // For the answer tables: an order changed state (by the host or past
    // its deadline), or the orders were reset.
    void ordersChanged();

private:
    void load(const QVariant &value, bool more);
    // Waiting orders past their deadline are cancelled (ordersChanged).
    void lapse();
    bool inTab(const QVariantMap &order, int tab) const;
    // The row of an order as the list shows it (the accept text from the
    // time left).
    QVariantMap rowOf(const QVariantMap &order) const;
    QVector<QVariantMap> ordersOf(int tab) const;
    // The shown rows follow the orders: every second (the accept texts) and
    // after a change.
    void refresh();
    void pointTip();

    OrderRecordRowsFake *m_orders;
    QVector<QVariantMap> m_store;
    QTimer *m_clock;
    int m_currentIndex = 0;
    bool m_orderRecordTip = true;
    bool m_started = false;
    // The tab shown and how many of its orders are loaded.
    int m_tab = 0;
    int m_loaded = 0;
};

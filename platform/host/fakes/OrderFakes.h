#pragma once
// The dispatch centre's context objects that need C++: its category tabs,
// host matching (an upper-case method) and the host's received orders (a tab
// model whose `tabClicked` is a method and a signal, with a nested order list).
#include "FakeRowsModel.h"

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

// `myOrderRecord`: the host's received orders, by tab.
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
    Q_INVOKABLE void init();

    // The demo's pages per tab.
    static constexpr int kPages = 3;

signals:
    void currentIndexChanged();
    void orderRecordTipChanged();
    // One argument: load a tab's orders (a tab id from the tab row, an index
    // from the window); with more true: load the next part of that tab.
    void tabClicked(const QVariant &value, bool more = false);

private:
    void load(const QVariant &value, bool more);

    OrderRecordRowsFake *m_orders;
    int m_currentIndex = 0;
    bool m_orderRecordTip = true;
    int m_pages = 0;
};

#pragma once
// `orderRecordModel`: the buyer's order records with their complaints and
// appeals, and the complaint editor's data. C++ for its upper-case methods
// (`RevokeComplaint`, `QueryDisputeDetails`, `InitiateComplaint`, ...).
//
// It answers as the outside logic does where a view waits for an answer:
// `QueryDisputeDetails` fills the complaint's data of an order and emits
// `sigShowDetail` (the disputes live here: what the user files, changes or
// withdraws is kept by the answer table through `keepDispute`); `QueryComplaintReason` preselects the reason;
// choosing and erasing evidence pictures fill and clear the slots. The order
// lists themselves are the QML fakes `buyOrderRecordModel` and
// `receiveOrderRecordModel`.
#include <QObject>
#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

class OrderRecordModelFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isTalenter MEMBER m_isTalenter NOTIFY isTalenterChanged)
    Q_PROPERTY(bool buyrecordEmpty MEMBER m_buyrecordEmpty NOTIFY buyrecordEmptyChanged)
    Q_PROPERTY(bool receiveEmpty MEMBER m_receiveEmpty NOTIFY receiveEmptyChanged)
    Q_PROPERTY(QString complaintReason MEMBER m_complaintReason NOTIFY complaintReasonChanged)
    Q_PROPERTY(QString complaintRemark MEMBER m_complaintRemark NOTIFY complaintRemarkChanged)
    Q_PROPERTY(QString img1 MEMBER m_img1 NOTIFY img1Changed)
    Q_PROPERTY(QString img2 MEMBER m_img2 NOTIFY img2Changed)
    Q_PROPERTY(QString img3 MEMBER m_img3 NOTIFY img3Changed)
    Q_PROPERTY(QString complaintDisputeId MEMBER m_complaintDisputeId NOTIFY complaintDisputeIdChanged)
    Q_PROPERTY(QString appealDisputeId MEMBER m_appealDisputeId NOTIFY appealDisputeIdChanged)
    Q_PROPERTY(int complaintReasonIndex MEMBER m_complaintReasonIndex NOTIFY complaintReasonIndexChanged)
public:
    explicit OrderRecordModelFake(QObject *parent = nullptr);

    // The reasons the sample `reasonModel` lists, in its order.
    static QStringList reasons();
    // The picture `onImgChoose` puts into a slot (the demo has no file dialog).
    static QString chosenPicture();

    // kind: 1 bought orders, 2 received orders.
    Q_INVOKABLE void onQueryOrderRecordList(int kind);
    // forBuyer: true from the title bar, false from the received tab.
    Q_INVOKABLE void onOpenVelthraManual(bool forBuyer);
    Q_INVOKABLE void RevokeComplaint(const QString &disputeId, const QString &orderId);
    Q_INVOKABLE void InitiateAppeal(const QString &disputeId, const QString &orderId);
    Q_INVOKABLE void RevokeAppeal(const QString &disputeId, const QString &orderId);
    Q_INVOKABLE void QueryDisputeDetails(const QString &orderId);
    Q_INVOKABLE void QueryComplaintReason(const QString &reasonText);
    Q_INVOKABLE void resetEditComplaintView();
    // slot: 1, 2 or 3.
    Q_INVOKABLE void onImgChoose(int slot);
    Q_INVOKABLE void onImgeErase(int slot);
    Q_INVOKABLE void InitiateComplaint(const QString &orderId, const QString &reason, const QString &memo,
                                       const QString &unionId);
    Q_INVOKABLE void InitiateSecondComplaint(const QString &disputeId, const QString &orderId,
                                             const QString &reason, const QString &memo);

    // For the answer tables: an order's dispute ({} when there is none) and
    // a change of it. Keys: complaintStatus, appealStatus,
    // complaintDisputeId, appealDisputeId, reason, remark, pictures (three
    // URLs), complaintHandleRemark, appealHandleRemark.
    Q_INVOKABLE QVariantMap dispute(const QString &orderId) const;
    Q_INVOKABLE void keepDispute(const QString &orderId, const QVariantMap &values);
    // The editor's evidence pictures, slots 1 to 3.
    Q_INVOKABLE QStringList pictures() const;

signals:
    void isTalenterChanged();
    void buyrecordEmptyChanged();
    void receiveEmptyChanged();
    void complaintReasonChanged();
    void complaintRemarkChanged();
    void img1Changed();
    void img2Changed();
    void img3Changed();
    void complaintDisputeIdChanged();
    void appealDisputeIdChanged();
    void complaintReasonIndexChanged();

    // A click in the order record window, in window coordinates.
    void sigWindowClick(int xPos, int yPos);
    // The complaint and appeal of the order last asked for.
    void sigShowDetail(int complaintStatus, int appealStatus, const QString &complaintHandleRemark,
                       const QString &appealHandleRemark);

private:
    void setPicture(int slot, const QString &url);
    void setReasonIndex(int index);

    bool m_isTalenter = true;
    bool m_buyrecordEmpty = false;
    bool m_receiveEmpty = false;
    QString m_complaintReason;
    QString m_complaintRemark;
    QString m_img1;
    QString m_img2;
    QString m_img3;
    QString m_complaintDisputeId;
    QString m_appealDisputeId;
    int m_complaintReasonIndex = 0;
    QHash<QString, QVariantMap> m_disputes;
};

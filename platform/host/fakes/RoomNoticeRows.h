#pragma once
// Rows of the notice kinds for the room's message-list models (see
// RoomMsgListModel): the messages the room logic sends for system notices
// (noble and guard notices, guard and follow cards, diamond levels, events,
// the host-encouragement card, game results and draw-and-guess tips,
// gift-tree and new-year tips, the invitation to listen to music). Their
// actions are recorded in the call log under the owning model's name; the
// cards change the way the room logic changes them (a join or follow sticks).
#include "FakeRowsModel.h"
#include "RoomMsgListModel.h"

// The text pieces of a noble notice (`textContent`, `textColor`), laid out
// for the width the row may take: `itemWidth` is their laid-out width.
class NobleContentModel : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(qreal itemWidth READ itemWidth NOTIFY itemWidthChanged)
public:
    explicit NobleContentModel(QObject *parent);

    qreal itemWidth() const { return m_itemWidth; }
    // Lays the pieces (and what follows them in the row) out within maxWidth.
    void layOut(qreal maxWidth);

signals:
    void itemWidthChanged();

private:
    qreal m_itemWidth = 0;
};

// `itemData.nobleModel` of a noble notice. The view writes `maxWidth`.
class NobleNoticeData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *contentModel READ contentModel CONSTANT)
    Q_PROPERTY(QString backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(bool canJump MEMBER canJump CONSTANT)
    Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
public:
    NobleNoticeData(const QString &owner, QObject *parent);

    QObject *contentModel() const { return m_content; }
    NobleContentModel *content() const { return m_content; }
    qreal maxWidth() const { return m_maxWidth; }
    void setMaxWidth(qreal width);

    Q_INVOKABLE void onItemClicked();

    QString backgroundColor;
    bool canJump = false;

signals:
    void maxWidthChanged();

private:
    QString m_owner;
    NobleContentModel *m_content;
    qreal m_maxWidth = 0;
};

// `itemData.giftTreeTips` of a gift-tree notice.
class GiftTreeTipsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString desc MEMBER desc CONSTANT)
    Q_PROPERTY(QString jumpMsg MEMBER jumpMsg CONSTANT)
public:
    GiftTreeTipsData(const QString &owner, QObject *parent);

    Q_INVOKABLE void jumpH5();

    // Rich text: names in it are escaped by the caller.
    QString desc;
    QString jumpMsg;

private:
    QString m_owner;
};

// `itemData.newYearTips` of a new-year notice.
class NewYearTipsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString content MEMBER content CONSTANT)
public:
    NewYearTipsData(const QString &owner, QObject *parent);

    Q_INVOKABLE void openH5();

    // Rich text.
    QString content;

private:
    QString m_owner;
};

// A notice row's message: the chat members it shares (`userInfo`,
// `textStr`, `giftUrl`) and the members of every notice kind; a kind reads
// its own.
class NoticeRowData : public ChatRowData
{
    Q_OBJECT
    Q_PROPERTY(QObject *nobleModel MEMBER nobleModel CONSTANT)
    Q_PROPERTY(bool superNoble MEMBER superNoble CONSTANT)
    Q_PROPERTY(int superNobleRank MEMBER superNobleRank CONSTANT)
    Q_PROPERTY(QString nobleIcon MEMBER nobleIcon CONSTANT)
    Q_PROPERTY(QString guardTips MEMBER guardTips CONSTANT)
    Q_PROPERTY(QVariantMap guardTagModel MEMBER guardTagModel CONSTANT)
    Q_PROPERTY(QString roomId MEMBER roomId CONSTANT)
    Q_PROPERTY(bool joinedGurd MEMBER joinedGurd NOTIFY joinedGurdChanged)
    Q_PROPERTY(bool followed MEMBER followed NOTIFY followedChanged)
    Q_PROPERTY(QString backgroundUrl MEMBER backgroundUrl CONSTANT)
    Q_PROPERTY(QString frontIcon MEMBER frontIcon CONSTANT)
    Q_PROPERTY(QString rearIcon MEMBER rearIcon CONSTANT)
    Q_PROPERTY(QString avaUrl MEMBER avaUrl CONSTANT)
    Q_PROPERTY(QString gameResult MEMBER gameResult CONSTANT)
    Q_PROPERTY(QString gameId MEMBER gameId CONSTANT)
    Q_PROPERTY(QString gameName MEMBER gameName CONSTANT)
    Q_PROPERTY(QString gameContent MEMBER gameContent CONSTANT)
    Q_PROPERTY(int gameMsgType MEMBER gameMsgType CONSTANT)
    Q_PROPERTY(QObject *giftTreeTips MEMBER giftTreeTips CONSTANT)
    Q_PROPERTY(QObject *newYearTips MEMBER newYearTips CONSTANT)
public:
    NoticeRowData(const QString &owner, QObject *parent);

    Q_INVOKABLE void onJoinClicked(const QVariant &uid, const QVariant &roomId);
    Q_INVOKABLE void onFollowClicked(const QVariant &uid);
    Q_INVOKABLE void onContentClick();
    Q_INVOKABLE void onEventMsgClick();
    Q_INVOKABLE void onRewardHost();
    Q_INVOKABLE void onGameClicked();

    QObject *nobleModel = nullptr;
    bool superNoble = false;
    int superNobleRank = 0;
    QString nobleIcon;
    // Rich text.
    QString guardTips;
    QVariantMap guardTagModel;
    QString roomId;
    bool joinedGurd = false;
    bool followed = false;
    QString backgroundUrl;
    QString frontIcon;
    QString rearIcon;
    QString avaUrl;
    QString gameResult;
    QString gameId;
    QString gameName;
    QString gameContent;
    int gameMsgType = 0;
    QObject *giftTreeTips = nullptr;
    QObject *newYearTips = nullptr;

signals:
    void joinedGurdChanged();
    void followedChanged();

private:
    QString m_owner;
};

// One row of every notice kind, for the demo's room.
void appendSampleNotices(RoomMsgListModel *model);

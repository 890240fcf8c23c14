#pragma once
// The room's message-list models (context objects "normalMsgModel",
// "rewardMsgModel", "historyMsgModel"): every row names the view of its kind
// (qmlUrl, a document of qml/ChatRoom/MsgList/), carries its message
// (itemData) and the sender's nickname taillight; `sigadd` follows every
// appended row. The room logic (RoomChatLogic) appends the room's messages.
#include <QAbstractListModel>
#include <QQmlPropertyMap>
#include <QVariantMap>

// A row's message object (and the sender's header inside it): the members
// the kind views read, and the actions they call, recorded in the call log
// under the owning model's name.
class ChatRowData : public QQmlPropertyMap
{
    Q_OBJECT
public:
    ChatRowData(const QString &owner, const QVariantMap &values, QObject *parent = nullptr);

    Q_INVOKABLE void onAvaClicked(const QVariant &uid);
    Q_INVOKABLE void onNicknameTaillightClick(const QVariant &uid, const QVariant &nickLightId,
                                              const QVariant &nickName);
    Q_INVOKABLE void onBubbleImgClick();
    Q_INVOKABLE void onWelcomeClicked();
    Q_INVOKABLE void onBackGiftClicked();

private:
    QString m_owner;
};

// A room user as the rows show them.
struct ChatUser {
    QString uid;
    QString nickName;
    QString avatar;
    QString nickNameColor = QStringLiteral("#FFA2A3A5");
    // The guard medal worn in this room (none without a picture).
    QVariantMap guardTag;
};

class RoomMsgListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { QmlUrl = Qt::UserRole + 1, ItemData, NicknameTaillight };

    explicit RoomMsgListModel(const QString &name, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a row of the kind view `kind` ("ImTextMsg", ...), signals sigadd
    // and returns the row's message object.
    ChatRowData *append(const QString &kind, const QVariantMap &itemData, const QString &nicknameTaillight = QString());
    // Rows of the common kinds.
    void appendText(const ChatUser &user, const QString &text, const QString &textColor = QStringLiteral("#FFE8E8E9"));
    void appendEmoji(const ChatUser &user, const QString &emojiUrl);
    void appendInOut(const ChatUser &user, const QString &text, bool welcome);
    void appendPureText(const QString &text, const QString &color, int fontSize = 14);
    void appendReward(const ChatUser &sender, const QString &textStr, const QString &giftUrl, int price);

    QString kindAt(int row) const;
    QObject *itemDataAt(int row) const;
    // Forgets every row (the views see a reset).
    void clear();

    QString name() const { return m_name; }

signals:
    void sigadd();

private:
    QVariantMap userInfo(const ChatUser &user) const;

    struct Row {
        QString kind;
        ChatRowData *data;
        QString taillight;
    };
    QString m_name;
    QVector<Row> m_rows;
};

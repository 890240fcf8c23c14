#pragma once
// The room's message-list models (context objects "normalMsgModel",
// "rewardMsgModel", "historyMsgModel", the room helper's "playAreaMsgListModel"): every row names the view of its kind
// (qmlUrl, a document of qml/ChatRoom/MsgList/), carries its message
// (itemData) and the sender's nickname taillight; `sigadd` follows every
// appended row. The room logic (RoomChatLogic) appends the room's messages.
//
// A row's message and its sender's header are plain objects with fixed
// members (what the kind views read), kept lean: a busy room holds thousands.
#include <QAbstractListModel>
#include <QVariantMap>

// A room user as the rows show them.
struct ChatUser {
    QString uid;
    QString nickName;
    QString avatar;
    QString nickNameColor = QStringLiteral("#FFA2A3A5");
    // The guard medal worn in this room (none without a picture).
    QVariantMap guardTag;
    // The chat bubble and the pendant worn (pictures; none when empty).
    QString bubble;
    QString pendant;
    // The pendant's decoration id (the header's `nickLightId`).
    QString pendantId = QString();
};

// The sender's header of a row (`itemData.userInfo`). Its actions are
// recorded in the call log under the owning model's name.
class ChatUserData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString avaUrl MEMBER avaUrl CONSTANT)
    Q_PROPERTY(QString uid MEMBER uid CONSTANT)
    Q_PROPERTY(bool showWarning MEMBER showWarning CONSTANT)
    Q_PROPERTY(QString nickName MEMBER nickName CONSTANT)
    Q_PROPERTY(QString nickNameColor MEMBER nickNameColor CONSTANT)
    Q_PROPERTY(QString nicknameTaillight MEMBER nicknameTaillight CONSTANT)
    Q_PROPERTY(QString nickLightId MEMBER nickLightId CONSTANT)
    Q_PROPERTY(bool superNoble MEMBER superNoble CONSTANT)
    Q_PROPERTY(int superNobleRank MEMBER superNobleRank CONSTANT)
    Q_PROPERTY(QString nobleIcon MEMBER nobleIcon CONSTANT)
    Q_PROPERTY(QStringList tags MEMBER tags CONSTANT)
    Q_PROPERTY(QVariantMap guardTagModel MEMBER guardTagModel CONSTANT)
    Q_PROPERTY(QString msgBubbleImg MEMBER msgBubbleImg CONSTANT)
    Q_PROPERTY(bool noBubbleImg MEMBER noBubbleImg CONSTANT)
public:
    ChatUserData(const QString &owner, const ChatUser &user, QObject *parent);

    Q_INVOKABLE void onAvaClicked(const QVariant &uid);
    Q_INVOKABLE void onNicknameTaillightClick(const QVariant &uid, const QVariant &nickLightId,
                                              const QVariant &nickName);
    Q_INVOKABLE void onBubbleImgClick();

    QString avaUrl;
    QString uid;
    bool showWarning = false;
    QString nickName;
    QString nickNameColor;
    QString nicknameTaillight;
    QString nickLightId;
    bool superNoble = false;
    int superNobleRank = 0;
    QString nobleIcon;
    QStringList tags;
    QVariantMap guardTagModel;
    QString msgBubbleImg;
    bool noBubbleImg = true;

private:
    QString m_owner;
};

// A row's message (`itemData`): the members of every chat kind; a kind reads
// its own.
class ChatRowData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *userInfo MEMBER userInfo CONSTANT)
    Q_PROPERTY(QString textStr MEMBER textStr CONSTANT)
    Q_PROPERTY(QString textColor MEMBER textColor CONSTANT)
    Q_PROPERTY(int textFontSize MEMBER textFontSize CONSTANT)
    Q_PROPERTY(int showPendantTip MEMBER showPendantTip CONSTANT)
    Q_PROPERTY(QString emojiUrl MEMBER emojiUrl CONSTANT)
    Q_PROPERTY(bool welCome MEMBER welCome CONSTANT)
    Q_PROPERTY(bool showWarning MEMBER showWarning CONSTANT)
    Q_PROPERTY(QString rewardFromText MEMBER rewardFromText CONSTANT)
    Q_PROPERTY(QString uid MEMBER uid CONSTANT)
    Q_PROPERTY(QString giftUrl MEMBER giftUrl CONSTANT)
    Q_PROPERTY(int giftPrice MEMBER giftPrice CONSTANT)
    Q_PROPERTY(bool showPrice MEMBER showPrice CONSTANT)
    Q_PROPERTY(bool isBackGift MEMBER isBackGift CONSTANT)
    Q_PROPERTY(bool isNewGiftLight MEMBER isNewGiftLight CONSTANT)
    // A list of opened gifts, or the empty text when there are none.
    Q_PROPERTY(QVariant rewardBuffs MEMBER rewardBuffs CONSTANT)
public:
    ChatRowData(const QString &owner, QObject *parent);

    Q_INVOKABLE void onAvaClicked(const QVariant &uid);
    Q_INVOKABLE void onWelcomeClicked();
    Q_INVOKABLE void onBackGiftClicked();

    QObject *userInfo = nullptr;
    QString textStr;
    QString textColor;
    int textFontSize = 14;
    int showPendantTip = 0;
    QString emojiUrl;
    bool welCome = false;
    bool showWarning = false;
    QString rewardFromText;
    QString uid;
    QString giftUrl;
    int giftPrice = 0;
    bool showPrice = false;
    bool isBackGift = false;
    bool isNewGiftLight = false;
    QVariant rewardBuffs = QString();

private:
    QString m_owner;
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

    // Rows of the chat kinds; each signals sigadd.
    void appendText(const ChatUser &user, const QString &text, const QString &textColor = QStringLiteral("#FFE8E8E9"));
    void appendEmoji(const ChatUser &user, const QString &emojiUrl);
    void appendInOut(const ChatUser &user, const QString &text, bool welcome);
    Q_INVOKABLE void appendPureText(const QString &text, const QString &color, int fontSize = 14);
    // textStr is rich text: names in it are escaped by the caller.
    void appendReward(const ChatUser &sender, const QString &textStr, const QString &giftUrl, int price);
    // A gift sent in the room, as the room logic reports it (the stand-in
    // gift box's answer): a reward row "送给 <receiver> <gift>".
    // The rich text of a gift row: the row lends it no colour, so every part
    // carries its own, light on the room's dark panels.
    static QString giftText(const QString &toNick, const QString &giftName);
    Q_INVOKABLE void appendGift(const QString &uid, const QString &nick, const QString &avatar,
                                const QString &toNick, const QString &giftName, const QString &giftUrl, int price);
    // A row of another kind (the notice kinds, RoomNoticeRows.h): kind is the
    // view's document name (a literal); the model keeps data.
    void appendRow(const char *kind, ChatRowData *data);

    // Empties the list (a room was left for another, a manager cleared the
    // screen).
    Q_INVOKABLE void clear();

    // For the answer tables: the order logic has taken the payment of that
    // contract, whose boss-pay card (RoomCardRows.h) shows it paid.
    Q_INVOKABLE bool markPaid(const QString &contractId);
    // That contract's boss-pay card (its order price and payment state), or
    // null.
    Q_INVOKABLE QObject *orderCard(const QString &contractId) const;

    QString kindAt(int row) const;
    ChatRowData *itemDataAt(int row) const;

    QString name() const { return m_name; }

signals:
    void sigadd();

private:
    ChatRowData *newRow();
    ChatUserData *newHeader(ChatRowData *row, const ChatUser &user);
    void append(const char *kind, ChatRowData *data);

    struct Row {
        const char *kind;
        ChatRowData *data;
    };
    QString m_name;
    QVector<Row> m_rows;
};

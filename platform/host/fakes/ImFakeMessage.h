#pragma once
// A message of the message centre as the item views see it (the row role
// MsgModel) and its sender (the row role SenderModel). Rows of MsgListModel
// hold one of each. Every member the item views read is present (empty,
// false or 0 unless the message sets it); the openers are recorded under
// "MsgModel".
//
// The context objects "MsgModel" and "SenderModel" are one sample of each, so
// an item view can be shown on its own (the document smoke test, the item
// tests); inside the message list the row's roles hide them.
#include <QQmlPropertyMap>
#include <QVariantMap>

class ImFakeMessage : public QQmlPropertyMap
{
    Q_OBJECT
public:
    // The sample message.
    explicit ImFakeMessage(QObject *parent = nullptr);
    ImFakeMessage(const QVariantMap &fields, QObject *parent);

    // Members and their empty values.
    static QVariantMap blank();

    Q_INVOKABLE void openImage();
    // A voice message starts or stops playing.
    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void openPersonCard();
    Q_INVOKABLE void openRoomCard();
    Q_INVOKABLE void openLinkUrl();

private:
    void record(const QString &method);
};

class ImFakeSender : public QQmlPropertyMap
{
    Q_OBJECT
public:
    // The sample sender.
    explicit ImFakeSender(QObject *parent = nullptr);
    ImFakeSender(const QString &avatar, QObject *parent);
};

// What the road tests share: finding items and rows the way a user sees
// them, and a view that fails the case on any QML warning.
#pragma once

#include <HostContext.h>
#include <MsgListModel.h>
#include <RoomChatLogic.h>
#include <QmlTestSetup.h>
#include <SessionListModel.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace road {

inline QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline int rowOf(SessionListModel *model, const QString &sessionId)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->data(model->index(row), SessionListModel::SessionId).toString() == sessionId)
            return row;
    return -1;
}

inline QVariant roleOf(SessionListModel *model, const QString &sessionId, int role)
{
    const int row = rowOf(model, sessionId);
    return row < 0 ? QVariant() : model->data(model->index(row), role);
}

// Items named name under item, through the visual tree: grid cells and list
// rows have no object parent, so findChild does not reach them.
inline QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

inline QQuickItem *itemNamed(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

inline QObject *messageAt(MsgListModel *model, int row)
{
    return model->data(model->index(row), MsgListModel::MsgModel).value<QObject *>();
}

inline QObject *contextObject(QQmlEngine *engine, const char *name)
{
    return engine->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject *>();
}

// Marks every tab of the message centre read, so a case counts from zero.
inline void clearAllUnread(QQmlEngine *engine)
{
    for (const char *name : {"ZVSessionManager", "QuorvelSessionManager", "OLMSessionManager"})
        QMetaObject::invokeMethod(contextObject(engine, name), "clearUnread");
}

// A view with the host's context objects whose QML warnings, except the
// ones every test ignores, are collected in warnings.
inline QQuickView *newHostView(QObject *owner, QStringList *warnings)
{
    auto *view = new QQuickView;
    QObject::connect(view->engine(), &QQmlEngine::warnings, owner, [warnings](const QList<QQmlError> &list) {
        for (const QQmlError &w : list) {
            if (!QmlTestSetup::isIgnorable(w.toString()))
                *warnings << w.toString();
        }
    });
    Host::install(view->engine());
    return view;
}

// The demo account signs in and enters roomId, as the host does after the
// login form. False when the room was not entered in time.
inline bool signIn(RoomChatLogic *room, const QString &roomId = QStringLiteral("20210001"))
{
    QSignalSpy entered(room, &RoomChatLogic::entered);
    room->enter(QStringLiteral("1000001"), QStringLiteral("demo-access-token"),
                {roomId, QStringLiteral("10086"), QStringLiteral("林间小鹿"), QString()});
    return QTest::qWaitFor([&entered] { return entered.count() == 1; }, 20000) && entered.first().first().toBool();
}

// Shows document in view at size, the root object following the view.
// Returns the load error, empty when the document is shown.
inline QString showDocument(QQuickView *view, const QString &document, const QSize &size)
{
    view->resize(size);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(document));
    if (view->status() != QQuickView::Ready)
        return view->errors().value(0).toString();
    view->show();
    return QTest::qWaitForWindowExposed(view) ? QString() : QStringLiteral("the view was not exposed");
}

} // namespace road

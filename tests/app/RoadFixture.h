// What the road tests share: finding items and rows the way a user sees
// them, and a view that fails the case on any QML warning.
#pragma once

#include <HostContext.h>
#include <MsgListModel.h>
#include <QmlTestSetup.h>
#include <SessionListModel.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStringList>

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

} // namespace road

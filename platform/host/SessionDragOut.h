#pragma once
// Stands in for the outside logic's dragged-out sessions. A session row
// dragged out of the message centre calls `onDrag` of its session list model,
// and its release (the drop) `onListFreeze(false)`; the answer
// (answers/SessionListModelAnswers.qml, through the context property
// "sessionDragOut") then opens that session in a frameless window of its own,
// with its top-left where the row was dropped (kept inside the screen). The
// window is made with no parent: a plain top-level window, not a dialog of
// the main window, with its own task-bar entry, minimised and restored by
// itself. It shows "qrc:/qml/IM/sessionDetail/SessionDragOutPage.qml" in a
// context that gives the page the session's `pageType`, `detailModel` and
// `msgListModel` and `dragOutWindow`, the window's controller: the page hands
// it its header as `titleBar` (the window's drag area), and its `onMini` and
// `onClose` minimise and close the window; the window manager's close request
// (Alt+F4) does what `onClose` does. A session has one such window; dragging
// it out again brings that window forward where it is. The session stays open
// in the message centre too: both show the same session (its input and its
// messages).
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>

class FramelessQuickWindow;
class QWindow;

// The controller a dragged-out window's page knows as `dragOutWindow`.
class DragOutWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *titleBar READ titleBar WRITE setTitleBar NOTIFY titleBarChanged)
public:
    explicit DragOutWindow(FramelessQuickWindow *window);

    QQuickItem *titleBar() const;
    void setTitleBar(QQuickItem *item);

    Q_INVOKABLE void onMini();
    // Closes the window; it is gone once the event loop turns.
    Q_INVOKABLE void onClose();

signals:
    void titleBarChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FramelessQuickWindow *m_window;
    bool m_closing = false;
};

class SessionDragOut : public QObject
{
    Q_OBJECT
public:
    // The page's document.
    static const QUrl kPage;

    // Serves the session lists set on context (exposed there as
    // "sessionDragOut").
    explicit SessionDragOut(QQmlContext *context, QObject *parent = nullptr);
    ~SessionDragOut() override;

    // Opens sessionId of the session list recorded as listModel
    // ("<session manager>.listModel") in its window, with the window's
    // top-left at `at` (screen coordinates) or as near as the screen lets
    // all of it show; or brings its open window forward. Returns the window;
    // null for a session not known.
    Q_INVOKABLE QObject *open(const QString &listModel, const QString &sessionId, const QPoint &at);

    // Where the pointer last let go of a button, in screen coordinates:
    // where a dragged row was dropped, when the row's release is answered.
    Q_INVOKABLE QPoint releasedAt() const { return m_releasedAt; }

    // The windows open now, oldest first.
    QList<FramelessQuickWindow *> windows() const;

    // The session (app id, session id) a dragged-out window shows; empty
    // for any other window.
    static QPair<QString, QString> sessionOf(const QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQmlContext> m_context;
    QList<QPointer<FramelessQuickWindow>> m_windows;
    QPoint m_releasedAt;
};

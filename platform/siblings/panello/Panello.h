#pragma once
// Stand-ins for the frameless window library and its theme style sheets.
#include <QPoint>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickView>
#include <QRect>
#include <QString>

// A frameless top-level Qt Quick window. The window system draws no frame, so
// the window moves by its title bar and resizes by a border of its own.
class FramelessQuickWindow : public QQuickView
{
    Q_OBJECT
    // The drag area: a left press inside this item that no item under the
    // pointer takes (buttons keep their clicks) moves the window.
    Q_PROPERTY(QQuickItem *titleBar READ titleBar WRITE setTitleBar NOTIFY titleBarChanged)
    // Width of the band along the edges that resizes the window (0: none). An
    // axis whose minimum and maximum size are equal is not resizable.
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
public:
    explicit FramelessQuickWindow(QWindow *parent = nullptr);

    // Shows the window and asks the window system to activate it.
    Q_INVOKABLE void showAndActive();
    // Brings the window to the front and asks for activation.
    Q_INVOKABLE void reqActive();

    QQuickItem *titleBar() const { return m_titleBar; }
    void setTitleBar(QQuickItem *item);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);

    // The resizable edges under pos (window coordinates).
    Qt::Edges edgesAt(const QPointF &pos) const;

    // The application's main window. From then on every other top-level
    // window of the application (frameless or not) that opens over another
    // window, the window that opened it, gets that window as its transient
    // parent: the window it was declared in or made by (a Loader or a
    // component inside that window's document), or, for a modal window that
    // names none, the main window. The window system keeps it above that
    // window and a window-modal one blocks that window alone. A plain window
    // of that kind becomes a frameless dialog, the type for which Qt's X11
    // platform writes WM_TRANSIENT_FOR; a window manager may treat a dialog
    // as a part of its opener, as Windows does an owned window (openbox
    // iconifies the two together; metacity gives the dialog no task-bar
    // entry of its own, _NET_WM_STATE_SKIP_TASKBAR, and no minimise action).
    // A window made with no parent (the dragged-out session window, the room
    // helper) is a window of its own and stays a plain top-level window: its
    // own task-bar entry, minimised and restored by itself, left as it is
    // when the main window is minimised.
    // Every window is centred on its opener (a window of its own on the main
    // window) when shown, unless its document placed it (gave it a position
    // of its own) or the user moved it.
    // Pop-ups are left without a transient parent, so that they lose
    // activation on a click anywhere else: menus (Qt::Popup) and non-modal
    // tool windows that have none (a document that closes its tool window
    // when it loses activation takes back the one Qt gives it). Menus place
    // themselves; menus and pop-ups are kept inside the screen.
    static void setMainWindow(QWindow *window);
    static QWindow *mainWindow();

signals:
    void titleBarChanged();
    void borderWidthChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Gesture { None, Move, Resize };
    void resizeTo(const QPoint &globalPos);
    void updateEdgeCursor(Qt::Edges edges);

    QPointer<QQuickItem> m_titleBar;
    int m_borderWidth = 0;
    Gesture m_gesture = Gesture::None;
    Qt::Edges m_resizeEdges;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    bool m_edgeCursor = false;
};

// Helper object a window document declares to get frameless behaviour.
class WindowFramelessHelper : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit WindowFramelessHelper(QObject *parent = nullptr);
    void classBegin() override;
    void componentComplete() override;
};

namespace qWidget {
class ThemeManager
{
public:
    // The theme's style sheet; "" for an unknown theme.
    static QString GetStylesheetByTheme(const QString &theme);
};
} // namespace qWidget

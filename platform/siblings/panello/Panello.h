#pragma once
// Stand-ins for the frameless window library and its theme style sheets.
#include <QQmlParserStatus>
#include <QQuickView>
#include <QString>

// A frameless top-level Qt Quick window.
class FramelessQuickWindow : public QQuickView
{
    Q_OBJECT
public:
    explicit FramelessQuickWindow(QWindow *parent = nullptr);

    // Shows the window and asks the window system to activate it.
    Q_INVOKABLE void showAndActive();
    Q_INVOKABLE void reqActive();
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

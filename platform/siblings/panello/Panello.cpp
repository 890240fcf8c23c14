#include "Panello.h"

#include "SiblingRecord.h"

FramelessQuickWindow::FramelessQuickWindow(QWindow *parent)
    : QQuickView(parent)
{
    setFlags(flags() | Qt::FramelessWindowHint | Qt::Window);
    setColor(Qt::transparent);
}

void FramelessQuickWindow::showAndActive()
{
    show();
    reqActive();
}

void FramelessQuickWindow::reqActive()
{
    raise();
    requestActivate();
}

WindowFramelessHelper::WindowFramelessHelper(QObject *parent)
    : QObject(parent)
{
}

void WindowFramelessHelper::classBegin()
{
}

void WindowFramelessHelper::componentComplete()
{
    if (auto *window = qobject_cast<QWindow *>(parent()))
        window->setFlags(window->flags() | Qt::FramelessWindowHint);
}

QString qWidget::ThemeManager::GetStylesheetByTheme(const QString &theme)
{
    SiblingRecord::record(QStringLiteral("Panello"), QStringLiteral("GetStylesheetByTheme"), {theme});
    if (theme != QLatin1String("default"))
        return QString();
    return QStringLiteral("QWidget{background-color:#292A2F;color:#E8E8E9;}\n");
}

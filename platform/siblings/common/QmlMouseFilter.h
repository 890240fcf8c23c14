#pragma once
// Stand-in for common's mouse filter item: reports presses inside the window
// it sits in, so views can close menus and pop-ups on an outside click.
#include <QQuickItem>

class QmlMouseFilter : public QQuickItem
{
    Q_OBJECT
public:
    explicit QmlMouseFilter(QQuickItem *parent = nullptr);

signals:
    void mousePressed(qreal x, qreal y);

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
};

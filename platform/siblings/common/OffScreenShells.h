#pragma once
// Stand-ins for common's off-screen painted items: a web page and an MP4
// player drawn into a Qt Quick item. Here they paint an empty frame and keep
// the source they were given.
#include <QQuickPaintedItem>

class OffScreenShellBase : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit OffScreenShellBase(QQuickItem *parent = nullptr);
    QString source() const { return m_source; }
    void setSource(const QString &source);
    void paint(QPainter *painter) override;

signals:
    void sourceChanged();

private:
    QString m_source;
};

class OffScreenWebShell : public OffScreenShellBase
{
    Q_OBJECT
public:
    using OffScreenShellBase::OffScreenShellBase;
};

class OffScreenMp4Shell : public OffScreenShellBase
{
    Q_OBJECT
public:
    using OffScreenShellBase::OffScreenShellBase;
};

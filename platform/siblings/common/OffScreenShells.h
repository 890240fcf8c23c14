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

// The web page shell: the page to show is its `url`.
class OffScreenWebShell : public OffScreenShellBase
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
public:
    using OffScreenShellBase::OffScreenShellBase;
    QString url() const { return m_url; }
    void setUrl(const QString &url);

signals:
    void urlChanged();

private:
    QString m_url;
};

class OffScreenMp4Shell : public OffScreenShellBase
{
    Q_OBJECT
public:
    using OffScreenShellBase::OffScreenShellBase;
};

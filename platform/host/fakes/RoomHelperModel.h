#pragma once
// The room helper's settings (context object "RoomHelperModel"): whether the
// helper window is to be shown, its background opacity and whether it stays
// on top. C++ because `OnSettingBtnClicked` begins with an upper-case letter,
// which a QML document cannot declare.
#include <QObject>

class RoomHelperModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool show READ show WRITE setShow NOTIFY showChanged)
    // The window's background opacity in percent (0-100).
    Q_PROPERTY(int currentalpha READ currentalpha WRITE setCurrentalpha NOTIFY currentalphaChanged)
    Q_PROPERTY(bool topState READ topState WRITE setTopState NOTIFY topStateChanged)
public:
    explicit RoomHelperModel(QObject *parent = nullptr);

    bool show() const { return m_show; }
    void setShow(bool show);
    int currentalpha() const { return m_currentalpha; }
    void setCurrentalpha(int alpha);
    bool topState() const { return m_topState; }
    void setTopState(bool top);

    // Opens the helper settings (outside the room page).
    Q_INVOKABLE void OnSettingBtnClicked();

signals:
    void showChanged();
    void currentalphaChanged();
    void topStateChanged();

private:
    bool m_show = false;
    int m_currentalpha = 90;
    bool m_topState = false;
};

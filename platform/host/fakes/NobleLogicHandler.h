#pragma once
// The user's noble rank and the two noble barrage lanes of the seat area
// (context object "nobleLogicHandler"). C++ because a lane has a property
// named `super`, which a QML document cannot declare.
#include <QObject>
#include <QString>

// One barrage lane: what flies across the seat area and whether it flies.
// The seat area writes `playing` false when the barrage has passed.
class NobleBarrageLane : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool super READ isSuper WRITE setSuper NOTIFY superChanged)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY avatarChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString rank READ rank WRITE setRank NOTIFY rankChanged)
public:
    explicit NobleBarrageLane(QObject *parent = nullptr);

    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    QString content() const { return m_content; }
    void setContent(const QString &content);
    bool isSuper() const { return m_super; }
    void setSuper(bool super);
    QString avatar() const { return m_avatar; }
    void setAvatar(const QString &avatar);
    QString icon() const { return m_icon; }
    void setIcon(const QString &icon);
    QString rank() const { return m_rank; }
    void setRank(const QString &rank);

signals:
    void playingChanged();
    void contentChanged();
    void superChanged();
    void avatarChanged();
    void iconChanged();
    void rankChanged();

private:
    bool m_playing = false;
    QString m_content;
    bool m_super = false;
    QString m_avatar;
    QString m_icon;
    QString m_rank;
};

// The noble pop-up that invites the user to open or renew the rank. The
// view shows it when `visible` turns true and writes false when it closes.
class NoblePopup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    // The rank has run out: the pop-up offers a renewal.
    Q_PROPERTY(bool overdue READ overdue WRITE setOverdue NOTIFY overdueChanged)
    Q_PROPERTY(QString nobleImage READ nobleImage WRITE setNobleImage NOTIFY nobleImageChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString descTitle READ descTitle WRITE setDescTitle NOTIFY descTitleChanged)
    Q_PROPERTY(QString subTitle READ subTitle WRITE setSubTitle NOTIFY subTitleChanged)
public:
    explicit NoblePopup(QObject *parent = nullptr);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool overdue() const { return m_overdue; }
    void setOverdue(bool overdue);
    QString nobleImage() const { return m_nobleImage; }
    void setNobleImage(const QString &image);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString descTitle() const { return m_descTitle; }
    void setDescTitle(const QString &descTitle);
    QString subTitle() const { return m_subTitle; }
    void setSubTitle(const QString &subTitle);

    // The open or renew button.
    Q_INVOKABLE void onBtnClicked();
    // Asks for the pop-up from a page of the client (4: a locked emoji); the
    // noble logic shows it (answers/nobleLogicHandlerNoblePopupAnswers.qml).
    Q_INVOKABLE void requestPopup(int page);

signals:
    void visibleChanged();
    void overdueChanged();
    void nobleImageChanged();
    void titleChanged();
    void descTitleChanged();
    void subTitleChanged();

private:
    bool m_visible = false;
    bool m_overdue = false;
    QString m_nobleImage;
    QString m_title;
    QString m_descTitle;
    QString m_subTitle;
};

class NobleLogicHandler : public QObject
{
    Q_OBJECT
    // The user's noble badge (navigation bar): icon, super noble and its rank.
    Q_PROPERTY(QString nobleIcon READ nobleIcon WRITE setNobleIcon NOTIFY nobleIconChanged)
    Q_PROPERTY(bool superNoble READ superNoble WRITE setSuperNoble NOTIFY superNobleChanged)
    Q_PROPERTY(int superNobleRank READ superNobleRank WRITE setSuperNobleRank NOTIFY superNobleRankChanged)
    // Noble message mode: 0 normal speech, 1 barrage.
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    // Shown beside mode 1 while not empty.
    Q_PROPERTY(QString barrageAmount READ barrageAmount WRITE setBarrageAmount NOTIFY barrageAmountChanged)
    // The red dot on the input row's message-mode button.
    Q_PROPERTY(bool showRedPoint READ showRedPoint WRITE setShowRedPoint NOTIFY showRedPointChanged)
    // The user holds a noble rank (the profile page's noble button text).
    Q_PROPERTY(bool isNoble READ isNoble WRITE setIsNoble NOTIFY isNobleChanged)
    Q_PROPERTY(NobleBarrageLane *barrage1 READ barrage1 CONSTANT)
    Q_PROPERTY(NobleBarrageLane *barrage2 READ barrage2 CONSTANT)
    Q_PROPERTY(NoblePopup *noblePopup READ noblePopup CONSTANT)
public:
    explicit NobleLogicHandler(QObject *parent = nullptr);

    QString nobleIcon() const { return m_nobleIcon; }
    void setNobleIcon(const QString &icon);
    bool superNoble() const { return m_superNoble; }
    void setSuperNoble(bool superNoble);
    int superNobleRank() const { return m_superNobleRank; }
    void setSuperNobleRank(int rank);
    int mode() const { return m_mode; }
    void setMode(int mode);
    QString barrageAmount() const { return m_barrageAmount; }
    void setBarrageAmount(const QString &amount);
    bool showRedPoint() const { return m_showRedPoint; }
    void setShowRedPoint(bool show);
    bool isNoble() const { return m_isNoble; }
    void setIsNoble(bool noble);
    NobleBarrageLane *barrage1() const { return m_barrage1; }
    NobleBarrageLane *barrage2() const { return m_barrage2; }
    NoblePopup *noblePopup() const { return m_noblePopup; }

    // Opens the user's noble page.
    Q_INVOKABLE void openMyNobleH5();

signals:
    void nobleIconChanged();
    void superNobleChanged();
    void superNobleRankChanged();
    void modeChanged();
    void barrageAmountChanged();
    void showRedPointChanged();
    void isNobleChanged();

private:
    QString m_nobleIcon;
    bool m_superNoble = true;
    int m_superNobleRank = 7;
    int m_mode = 0;
    QString m_barrageAmount;
    bool m_showRedPoint = true;
    bool m_isNoble = true;
    NobleBarrageLane *m_barrage1;
    NobleBarrageLane *m_barrage2;
    NoblePopup *m_noblePopup;
};

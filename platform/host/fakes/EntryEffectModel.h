#pragma once
// The room's banner queues: the six entry banners, the announcement and the
// world red packet (context objects "NobleEffectQmlModel",
// "DiamondLvlQmlModel", "CpEnterEffectQmlModel", "PersonalEnterEffectQmlModel",
// "ListOneEffectQmlModel", "GoldguardEffectQmlModel", "AnnouncementQmlModel",
// "WorldRedPacketQmlModel"). One class under eight names: each object carries
// the members its banner reads, and the views report the end of a run through
// `OnAnimatorFinished`, which is upper-case and so cannot be declared in QML.
#include <QObject>
#include <QString>

class EntryEffectModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool userV2 READ userV2 WRITE setUserV2 NOTIFY changed)
    Q_PROPERTY(QString backImage READ backImage WRITE setBackImage NOTIFY changed)
    Q_PROPERTY(QString ava READ ava WRITE setAva NOTIFY changed)
    Q_PROPERTY(QString ava1 READ ava1 WRITE setAva1 NOTIFY changed)
    Q_PROPERTY(QString ava2 READ ava2 WRITE setAva2 NOTIFY changed)
    Q_PROPERTY(QString descname READ descname WRITE setDescname NOTIFY changed)
    Q_PROPERTY(QString descName READ descName WRITE setDescName NOTIFY changed)
    Q_PROPERTY(QString leftEffect READ leftEffect WRITE setLeftEffect NOTIFY changed)
    Q_PROPERTY(QString rightEffect READ rightEffect WRITE setRightEffect NOTIFY changed)
    // The noble banner's hold, in ms.
    Q_PROPERTY(int animatorDuration READ animatorDuration WRITE setAnimatorDuration NOTIFY changed)
    // The diamond level's look: 14 super, 13 violet, else blue.
    Q_PROPERTY(int effecttype READ effecttype WRITE setEffecttype NOTIFY changed)
    Q_PROPERTY(QString backUrl READ backUrl WRITE setBackUrl NOTIFY changed)
    Q_PROPERTY(QString announText READ announText WRITE setAnnounText NOTIFY changed)
    Q_PROPERTY(QString descText READ descText WRITE setDescText NOTIFY changed)
public:
    EntryEffectModel(const QString &name, QObject *parent = nullptr);

    bool userV2() const { return m_userV2; }
    void setUserV2(bool v);
    QString backImage() const { return m_backImage; }
    void setBackImage(const QString &v);
    QString ava() const { return m_ava; }
    void setAva(const QString &v);
    QString ava1() const { return m_ava1; }
    void setAva1(const QString &v);
    QString ava2() const { return m_ava2; }
    void setAva2(const QString &v);
    QString descname() const { return m_descname; }
    void setDescname(const QString &v);
    QString descName() const { return m_descName; }
    void setDescName(const QString &v);
    QString leftEffect() const { return m_leftEffect; }
    void setLeftEffect(const QString &v);
    QString rightEffect() const { return m_rightEffect; }
    void setRightEffect(const QString &v);
    int animatorDuration() const { return m_animatorDuration; }
    void setAnimatorDuration(int v);
    int effecttype() const { return m_effecttype; }
    void setEffecttype(int v);
    QString backUrl() const { return m_backUrl; }
    void setBackUrl(const QString &v);
    QString announText() const { return m_announText; }
    void setAnnounText(const QString &v);
    QString descText() const { return m_descText; }
    void setDescText(const QString &v);

    // The view's run has ended; the queue may start the next one.
    Q_INVOKABLE void OnAnimatorFinished();

signals:
    void changed();
    // Starts one run (the announcement's signal has its own name).
    void sigStartAnimator();
    void sigStartAnimation();

private:
    template <typename T>
    void assign(T &member, const T &value);

    QString m_name;
    bool m_userV2 = false;
    QString m_backImage;
    QString m_ava;
    QString m_ava1;
    QString m_ava2;
    QString m_descname;
    QString m_descName;
    QString m_leftEffect;
    QString m_rightEffect;
    int m_animatorDuration = 2000;
    int m_effecttype = 0;
    QString m_backUrl;
    QString m_announText;
    QString m_descText;
};

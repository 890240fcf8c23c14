#pragma once
// `homePageModel`: the profile shown on the home page (page 1 of the main
// view) and its actions. C++ because one action, `OnVipClicked`, is spelled
// upper-case, which a QML object cannot declare. Starts on the signed-in
// user's own page. The actions only record; the outside logic's answers are
// in answers/homePageModelAnswers.qml.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class HomePageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDataReady MEMBER m_isDataReady NOTIFY profileChanged)
    Q_PROPERTY(bool isMine MEMBER m_isMine NOTIFY profileChanged)
    Q_PROPERTY(QString avartar MEMBER m_avartar NOTIFY profileChanged)
    Q_PROPERTY(QString nickName MEMBER m_nickName NOTIFY profileChanged)
    Q_PROPERTY(QString userSign MEMBER m_userSign NOTIFY profileChanged)
    Q_PROPERTY(QString showNumber MEMBER m_showNumber NOTIFY profileChanged)
    // 0 an ordinary number, 1 a special one with its picture, else special.
    Q_PROPERTY(int niceCode MEMBER m_niceCode NOTIFY profileChanged)
    Q_PROPERTY(bool superNoble MEMBER m_superNoble NOTIFY profileChanged)
    Q_PROPERTY(int superNobleRank MEMBER m_superNobleRank NOTIFY profileChanged)
    Q_PROPERTY(QString nobleIcon MEMBER m_nobleIcon NOTIFY profileChanged)
    Q_PROPERTY(int gender MEMBER m_gender NOTIFY profileChanged)
    Q_PROPERTY(QString diamondLevelIcon MEMBER m_diamondLevelIcon NOTIFY profileChanged)
    Q_PROPERTY(bool isVip MEMBER m_isVip NOTIFY profileChanged)
    Q_PROPERTY(QVariantList cerificationList MEMBER m_cerificationList NOTIFY profileChanged)
    Q_PROPERTY(QVariant followCount MEMBER m_followCount NOTIFY profileChanged)
    Q_PROPERTY(QVariant fansCount MEMBER m_fansCount NOTIFY profileChanged)
    Q_PROPERTY(bool isFollowed MEMBER m_isFollowed NOTIFY profileChanged)
    Q_PROPERTY(bool personalRoom MEMBER m_personalRoom NOTIFY profileChanged)
    Q_PROPERTY(bool isInRoom MEMBER m_isInRoom NOTIFY profileChanged)
    Q_PROPERTY(QString roomName MEMBER m_roomName NOTIFY profileChanged)
public:
    explicit HomePageModel(QObject *parent = nullptr);

    // Sample profiles: the signed-in user's own page (the user the main view
    // names, special number with its picture, as last saved) or another
    // user's (special number without it: the partner "月半"), both complete.
    Q_INVOKABLE void showOwnPage();
    Q_INVOKABLE void showOthersPage();
    // Another user's page: the sample user of that uid (the relation
    // partners, the follows and fans, the search's users), else the nickname
    // and avatar given.
    Q_INVOKABLE void showUserPage(const QString &uid, const QString &nickName = QString(),
                                  const QString &avatar = QString());

    // The signed-in user's profile as the service stores it: nickName,
    // avartar, userSign, birthday ("yyyy-MM-dd" or ""), interests (id to
    // name). The profile editor's model starts from it; a save stores into
    // it (only the keys given), and the own page, when shown, follows.
    Q_INVOKABLE QVariantMap ownProfile() const { return m_own; }
    // The id of the user whose page shows (the signed-in user's on the own
    // page): the outside logic's own note, not a member the views read.
    Q_INVOKABLE QString shownUid() const { return m_uid; }
    Q_INVOKABLE void saveOwnProfile(const QVariantMap &profile);

    Q_INVOKABLE void enableGoback(bool enable);
    Q_INVOKABLE void avartarClick();
    Q_INVOKABLE void copyShowNumber();
    Q_INVOKABLE void OnVipClicked();
    Q_INVOKABLE void onCertification();
    Q_INVOKABLE void followButtonClick();
    Q_INVOKABLE void chat();
    Q_INVOKABLE void onDecorationClick();
    Q_INVOKABLE void enterPersonalRoom();
    Q_INVOKABLE void enterCurrentRoom();

signals:
    void profileChanged();
    // Pop one page off the home page's stack.
    void signalGoBack();
    // Pop back to the profile.
    void signalClear();

private:
    void record(const char *method, const QVariantList &args = {});

    QVariantMap m_own;
    QString m_uid;

    bool m_isDataReady = true;
    bool m_isMine = true;
    QString m_avartar;
    QString m_nickName;
    QString m_userSign;
    QString m_showNumber;
    int m_niceCode = 0;
    bool m_superNoble = false;
    int m_superNobleRank = 0;
    QString m_nobleIcon;
    int m_gender = 0;
    QString m_diamondLevelIcon;
    bool m_isVip = false;
    QVariantList m_cerificationList;
    QVariant m_followCount;
    QVariant m_fansCount;
    bool m_isFollowed = false;
    bool m_personalRoom = false;
    bool m_isInRoom = false;
    QString m_roomName;
};

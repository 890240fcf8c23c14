#pragma once
// The draw-and-guess invitation (context object "GuessPreModel"): who is
// invited, the reward for the winner, the invitee's answer and the game
// team. C++ because the views read the upper-case `InvitorDiamonds`. Its
// three lists carry their own calls; each call is recorded under
// "GuessPreModel" and changes the sample state as the host's model would.
#include "FakeRowsModel.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Rows a test can fill as the host would.
class GuessRows : public FakeRowsModel
{
    Q_OBJECT
public:
    GuessRows(const QStringList &roles, QObject *parent);
    Q_INVOKABLE void append(const QVariantMap &row) { appendRows({row}); }
    Q_INVOKABLE void clear() { setRows({}); }
    Q_INVOKABLE void setRowValue(int row, const QString &role, const QVariant &value) { setValue(row, role, value); }
    // One row's value, for the host's answers.
    Q_INVOKABLE QVariant rowValue(int row, const QString &role) const { return value(row, role); }

protected:
    void record(const QString &method, const QVariantList &args = {});
};

// The member cells: seat users and free places.
class GuessInviteUserRows : public GuessRows
{
    Q_OBJECT
public:
    explicit GuessInviteUserRows(QObject *parent);
    // Toggles one selection; checkStatus is the row's state before.
    Q_INVOKABLE void setcheck(const QVariant &index, const QVariant &uid, const QVariant &checkStatus);
    Q_INVOKABLE void addInviteUser();
};

// The reward gifts; text is the count field's text at the call.
class GuessInviteGiftRows : public GuessRows
{
    Q_OBJECT
public:
    explicit GuessInviteGiftRows(QObject *parent);
    Q_INVOKABLE void setGiftChoose(const QVariant &index, const QVariant &giftId, const QVariant &giftChoose);
    Q_INVOKABLE void giftAdd(const QVariant &index, const QVariant &text);
    Q_INVOKABLE void giftDecerase(const QVariant &index, const QVariant &text);
    Q_INVOKABLE void editGiftNum(const QVariant &index, const QVariant &text);

private:
    void setCount(int row, int count);
};

// The seat users that can still be added to the invitation.
class GuessInviteAddRows : public GuessRows
{
    Q_OBJECT
public:
    explicit GuessInviteAddRows(QObject *parent);
    Q_INVOKABLE void inviteAddUserItem(const QVariant &index, const QVariant &uid);
    Q_INVOKABLE void backToInvitedPage();
};

class GuessPreModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int userCount MEMBER m_userCount NOTIFY userCountChanged)
    Q_PROPERTY(int chooseUserCount MEMBER m_chooseUserCount NOTIFY chooseUserCountChanged)
    Q_PROPERTY(bool allCheck MEMBER m_allCheck NOTIFY allCheckChanged)
    // The reward for first place is switched on.
    Q_PROPERTY(bool giftSwitch MEMBER m_giftSwitch NOTIFY giftSwitchChanged)
    // Diamonds of the chosen reward, and the inviter's (the user's) balance,
    // the one the wallet keeps.
    Q_PROPERTY(double chooseRewardValue MEMBER m_chooseRewardValue NOTIFY chooseRewardValueChanged)
    Q_PROPERTY(double InvitorDiamonds READ invitorDiamonds NOTIFY InvitorDiamondsChanged)
    Q_PROPERTY(int chooseGiftCount MEMBER m_chooseGiftCount NOTIFY chooseGiftCountChanged)
    // Seconds until the invitee's window folds away; below 0 when none runs.
    Q_PROPERTY(int countDown MEMBER m_countDown NOTIFY countDownChanged)
    Q_PROPERTY(QString invitorAvator MEMBER m_invitorAvator NOTIFY invitorAvatorChanged)
    Q_PROPERTY(QString invitorName MEMBER m_invitorName NOTIFY invitorNameChanged)
    // Reward gifts of the game; 0 without a reward.
    Q_PROPERTY(int giftCount MEMBER m_giftCount NOTIFY giftCountChanged)
    // The user is in the game team.
    Q_PROPERTY(bool containself MEMBER m_containself NOTIFY containselfChanged)
    // Users who accepted.
    Q_PROPERTY(int accpetCount MEMBER m_accpetCount NOTIFY accpetCountChanged)
    Q_PROPERTY(QObject *inviteUserList READ inviteUserList CONSTANT)
    Q_PROPERTY(QObject *inviteGiftList READ inviteGiftList CONSTANT)
    Q_PROPERTY(QObject *inviteAddList READ inviteAddList CONSTANT)
public:
    explicit GuessPreModel(QObject *parent = nullptr);

    QObject *inviteUserList() const { return m_users; }
    QObject *inviteGiftList() const { return m_gifts; }
    QObject *inviteAddList() const { return m_addable; }
    double invitorDiamonds() const;

    Q_INVOKABLE void allchoose();
    Q_INVOKABLE void giftSwitchChange();
    Q_INVOKABLE void giftCharge();
    Q_INVOKABLE void startInvite();
    Q_INVOKABLE void dismissGame();
    Q_INVOKABLE void refuseInvite();
    Q_INVOKABLE void accepetInvite();
    Q_INVOKABLE void reaccpetInvite();
    Q_INVOKABLE void exitPlayGame();
    Q_INVOKABLE void startPlayGame();
    // Puts the sample rows and values back.
    Q_INVOKABLE void resetSample();

signals:
    void userCountChanged();
    void chooseUserCountChanged();
    void allCheckChanged();
    void giftSwitchChanged();
    void chooseRewardValueChanged();
    void InvitorDiamondsChanged();
    void chooseGiftCountChanged();
    void countDownChanged();
    void invitorAvatorChanged();
    void invitorNameChanged();
    void giftCountChanged();
    void containselfChanged();
    void accpetCountChanged();

private:
    void record(const QString &method);
    // Counts follow the rows as the host's model keeps them.
    void recountUsers();
    void recountGifts();

    GuessInviteUserRows *m_users;
    GuessInviteGiftRows *m_gifts;
    GuessInviteAddRows *m_addable;
    int m_userCount = 0;
    int m_chooseUserCount = 0;
    bool m_allCheck = false;
    bool m_giftSwitch = false;
    double m_chooseRewardValue = 0;
    int m_chooseGiftCount = 0;
    int m_countDown = -1;
    QString m_invitorAvator;
    QString m_invitorName;
    int m_giftCount = 0;
    bool m_containself = false;
    int m_accpetCount = 0;
};

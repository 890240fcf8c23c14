#pragma once
// The signed-in user as the login library leaves it. Empty until someone logs in.
// The getters hand out shared copies of texts kept here (the decimal account
// id too), so reading them allocates nothing: the client's crash handler reads
// them from a signal handler.
#include <QString>

struct Passport {
    QString uid;
    QString ticket;
    // The last text member: the access token.
    QString accessToken;
};

class LoginCache
{
public:
    static LoginCache *ins();

    QString hvlNo() const;
    // base: the number base the account id is written in.
    QString accId(int base) const;
    QString userId() const;
    Passport getPassport() const;

    // Set by the login library stand-in (and tests).
    void setUser(const QString &hvlNo, qint64 accId, const QString &userId, const Passport &passport);
    void clear();

private:
    QString m_hvlNo;
    qint64 m_accId = 0;
    QString m_accIdDecimal;
    QString m_userId;
    Passport m_passport;
};

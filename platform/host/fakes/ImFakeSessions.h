#pragma once
// Sample sessions of the message centre, shared by the session list fakes
// (ZVSessionManager, QuorvelSessionManager, OLMSessionManager) and the detail
// fake (sessionDetailManager): three back-ends, a few sessions each with
// unread counts, marks and a short history.
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace ImFakeSessions {

struct Message {
    int type = 2;       // MsgType of the message list
    bool self = false;  // sent by the local user
    QVariantMap fields; // what the message views show (showText, timeHint, ...)
    qint64 time = 0;    // when it was sent (ms since 1970; 0 for the sample history)
};

struct Session {
    QString appId;
    QString sessionId;
    QString nickName;
    QString avatar;
    QString lastMsg;
    QString timeStamp;
    int unread = 0;
    bool muted = false;
    bool top = false;
    int pageType = 2; // 0 order dispatch, 1 notice, 2 user session
    QString userSign;
    QString diamondIcon;
    bool followed = false;
};

// The back-end of each session-list tab (0, 1, 2).
QString appIdOfTab(int tab);
const QVector<Session> &all();
QVector<Session> ofApp(const QString &appId);
// Null when there is no such session.
const Session *find(const QString &appId, const QString &sessionId);
QVector<Message> history(const Session &session);

// The rich text a text message shows (`showText`): the user's words escaped,
// so their markup reads as text, and line feeds as line breaks.
QString showText(const QString &plain);

} // namespace ImFakeSessions

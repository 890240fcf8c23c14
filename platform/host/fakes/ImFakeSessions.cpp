/*
 * Sample chat sessions and their histories for the message-centre fakes. all() builds one static
 * list on its first call from the user() and service() helpers, across three app ids that
 * appIdOfTab maps from tab indexes; ofApp and find filter that list, and find returns a pointer
 * into it. history() picks a history by the session's pageType: 1 gets repeated notices, 0 gets
 * dispatch orders, any other value gets a text chat, and one session also gets gallery(). Messages
 * are type, self and fields triples, and text bodies pass through showText, which HTML-escapes
 * them and turns line breaks into <br>.
 */
#include "ImFakeSessions.h"

namespace ImFakeSessions {
namespace {
// Two avatars, picked by the parity of the numeric session id.
const QString kAvatars[] = {QStringLiteral("qrc:/host/sample/user_moon.png"),
                            QStringLiteral("qrc:/host/sample/user_star.png")};

Session user(const QString &appId, const QString &id, const QString &nick, const QString &last,
             const QString &time, int unread, bool muted = false, bool top = false)
{
    Session s;
    s.appId = appId;
    s.sessionId = id;
    s.nickName = nick;
    // "20001" gives 1, the second avatar; "20004" gives 0, the first. An id that is not numeric
    // converts to 0 and takes the first.
    s.avatar = kAvatars[id.toInt() % 2];
    s.lastMsg = last;
    s.timeStamp = time;
    s.unread = unread;
    s.muted = muted;
    s.top = top;
    s.userSign = QStringLiteral("今天也要开心呀");
    s.diamondIcon = QStringLiteral("qrc:/host/sample/diamond_level.png");
    return s;
}

// Takes the session by value and returns the changed copy, so it can wrap a user() call inside the
// list expression.
Session withAvatar(Session s, const QString &avatar)
{
    s.avatar = avatar;
    return s;
}

Session service(const QString &appId, const QString &id, const QString &nick, const QString &last,
                int unread, int pageType)
{
    // Service sessions are always pinned, not muted and stamped "09:30"; the sign and diamond icon
    // are then cleared, and followed is set.
    Session s = user(appId, id, nick, last, QStringLiteral("09:30"), unread, false, true);
    s.pageType = pageType;
    s.userSign.clear();
    s.diamondIcon.clear();
    s.followed = true;
    return s;
}

Message text(bool self, const QString &body)
{
    // The body is escaped through showText, and msgStateText is set to an empty value.
    return {2, self, {{QStringLiteral("showText"), showText(body)}, {QStringLiteral("msgStateText"), QString()}}};
}

Message timeHint(const QString &hint)
{
    // Time hints are type 1 and never the user's own.
    return {1, false, {{QStringLiteral("timeHint"), hint}}};
}

// One message of each other kind, for the demo.
QVector<Message> gallery()
{
    const QString sample = QStringLiteral("qrc:/host/sample/");
    // Turns the braced pairs into a QVariantMap, so each entry below stays a single expression.
    auto m = [](int type, bool self, std::initializer_list<std::pair<const QString, QVariant>> fields) {
        return Message{type, self, QVariantMap(fields)};
    };
    return {m(3, false, {{QStringLiteral("text"), QStringLiteral("请勿轻信陌生人的转账要求")}}),
            m(5, true, {{QStringLiteral("stickerPath"), sample + QStringLiteral("noble_icon.png")}}),
            m(6, false, {{QStringLiteral("path"), sample + QStringLiteral("room_party.png")},
                         {QStringLiteral("width"), 160},
                         {QStringLiteral("height"), 120}}),
            m(7, false, {{QStringLiteral("showText"), QStringLiteral("8\"\"")}}),
            m(8, true, {{QStringLiteral("giftImgUrl"), sample + QStringLiteral("noble_icon.png")},
                        {QStringLiteral("msg"), QStringLiteral("送出了 告白气球 x1")}}),
            m(9, false, {{QStringLiteral("icon"), sample + QStringLiteral("user_moon.png")},
                         {QStringLiteral("name"), QStringLiteral("夜猫子")},
                         {QStringLiteral("showNo"), QStringLiteral("20005")},
                         {QStringLiteral("cardDesc"), QStringLiteral("查看主页")}}),
            m(10, true, {{QStringLiteral("icon"), sample + QStringLiteral("room_radio.png")},
                         {QStringLiteral("name"), QStringLiteral("深夜电台")},
                         {QStringLiteral("showNo"), QStringLiteral("房间号 8848")},
                         {QStringLiteral("cardDesc"), QStringLiteral("进入房间")}}),
            m(11, false, {{QStringLiteral("icon"), sample + QStringLiteral("live_stage.png")},
                          {QStringLiteral("title"), QStringLiteral("周末狂欢夜")},
                          {QStringLiteral("desc"), QStringLiteral("完成任务领取限定头像框")},
                          {QStringLiteral("url"), QStringLiteral("https://example.invalid/activity")},
                          {QStringLiteral("cardDesc"), QStringLiteral("查看活动")}}),
            m(13, false, {{QStringLiteral("title"), QStringLiteral("语音红包")},
                          {QStringLiteral("msg"), QStringLiteral("橘子汽水 发来一个红包")}}),
            m(14, false, {{QStringLiteral("avatar"), sample + QStringLiteral("user_moon.png")},
                          {QStringLiteral("nickname"), QStringLiteral("夜猫子")},
                          {QStringLiteral("content"), QStringLiteral("为你配了一段音")}}),
            m(16, false, {{QStringLiteral("title"), QStringLiteral("专属客服为你服务")},
                          {QStringLiteral("content"), QStringLiteral("点击下方按钮进入个人房，客服将在房间内为你解答。")},
                          {QStringLiteral("valid"), true}}),
            m(17, false, {{QStringLiteral("businessName"), QStringLiteral("Quorvel语音")},
                          {QStringLiteral("headImage"), sample + QStringLiteral("room_game.png")},
                          {QStringLiteral("title"), QStringLiteral("新人专享")},
                          {QStringLiteral("content"), QStringLiteral("首单立减 5 元")},
                          {QStringLiteral("source"), QStringLiteral("来自 官方活动")},
                          {QStringLiteral("linkTitle"), QStringLiteral("去看看")}}),
            m(18, false, {{QStringLiteral("title"), QStringLiteral("点歌订单")},
                          {QStringLiteral("content"), QStringLiteral("夜猫子 为你点了一首《晚安》")}})};
}
} // namespace

QString showText(const QString &plain)
{
    // Escaping comes first, so the <br> tags inserted afterwards are not escaped; "\r\n" is
    // replaced before the lone characters, so it yields one tag: "a<b\r\nc" becomes "a&lt;b<br>c".
    QString text = plain.toHtmlEscaped();
    text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    text.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return text;
}

QString appIdOfTab(int tab)
{
    // Tabs 0 to 2 map to these ids; any other tab returns a null QString, which no session's appId
    // matches.
    static const QString ids[] = {QStringLiteral("zv"), QStringLiteral("quorvel"), QStringLiteral("olm")};
    return tab >= 0 && tab < 3 ? ids[tab] : QString();
}

const QVector<Session> &all()
{
    // Built once on the first call and never changed, so later calls return the same vector and
    // pointers from find stay valid.
    static const QVector<Session> sessions = [] {
        const QString zv = appIdOfTab(0), voice = appIdOfTab(1), live = appIdOfTab(2);
        QVector<Session> s;
        // ofApp keeps this order, so each tab lists its sessions as written here.
        s << service(zv, QStringLiteral("10001"), QStringLiteral("系统通知"), QStringLiteral("你的订单已完成"), 2, 1)
          << service(zv, QStringLiteral("10002"), QStringLiteral("派单消息"), QStringLiteral("新的派单：王者荣耀"), 0, 0)
          << user(zv, QStringLiteral("20001"), QStringLiteral("小鹿"), QStringLiteral("明天还一起开黑吗"),
                  QStringLiteral("12:41"), 120)
          << user(zv, QStringLiteral("20002"), QStringLiteral("阿杰"), QStringLiteral("收到，谢谢"),
                  QStringLiteral("昨天"), 3, true)
          << user(zv, QStringLiteral("20003"), QStringLiteral("<b>晚风</b>"), QStringLiteral("<img src=x>"),
                  QStringLiteral("周一"), 0)
          // The same id as a session of the first back-end: a separate
          // session, with the voice service's user of that id (the relation
          // partner "月半" of the home pages).
          << withAvatar(user(voice, QStringLiteral("20001"), QStringLiteral("月半"), QStringLiteral("房间见"),
                             QStringLiteral("11:02"), 1),
                        kAvatars[0])
          << user(voice, QStringLiteral("20004"), QStringLiteral("橘子汽水"), QStringLiteral("哈哈哈"),
                  QStringLiteral("03-02"), 0, false, true)
          << user(live, QStringLiteral("20005"), QStringLiteral("夜猫子"), QStringLiteral("晚安"),
                  QStringLiteral("02-28"), 0, true);
        return s;
    }();
    return sessions;
}

QVector<Session> ofApp(const QString &appId)
{
    QVector<Session> out;
    // Linear filter that keeps the order of all(); an unknown appId yields an empty vector.
    for (const Session &s : all())
        if (s.appId == appId)
            out << s;
    return out;
}

const Session *find(const QString &appId, const QString &sessionId)
{
    // Both keys are needed: "20001" exists under two app ids as separate sessions. Without a match
    // the result is nullptr.
    for (const Session &s : all())
        if (s.appId == appId && s.sessionId == sessionId)
            return &s;
    return nullptr;
}

QVector<Message> history(const Session &session)
{
    QVector<Message> h;
    // Four pairs of a time hint and a type 12 notice repeating lastMsg, dated "03-01 09:30" to
    // "03-04 09:30"; the single %1 digit only fits i below 9.
    if (session.pageType == 1) {
        for (int i = 0; i < 4; ++i) {
            h << timeHint(QStringLiteral("03-0%1 09:30").arg(i + 1))
              << Message{12, false, {{QStringLiteral("title"), QStringLiteral("系统通知")},
                                     {QStringLiteral("content"), session.lastMsg},
                                     {QStringLiteral("linkVisible"), false}}};
        }
        return h;
    }
    // Four dispatch orders, each after its own time hint.
    if (session.pageType == 0) {
        // The orders of the dispatch hall (ffDispatchhallModel), oldest
        // first: the expired ones can no longer be taken.
        struct Order {
            const char *roomId, *category, *title, *price, *memo;
            bool open;
        };
        // The open flag becomes isStart: only the last two orders are still open.
        static const Order orders[] = {{"620005", "点唱", "周杰伦专场", "5-10", "想听晴天", false},
                                       {"620004", "英雄联盟", "峡谷双排", "10-20", "会玩辅助", false},
                                       {"620003", "和平精英", "四排缺一", "10-20", "开麦", true},
                                       {"620001", "王者荣耀", "求带上星耀", "20-30", "打野位", true}};
        for (int i = 0; i < 4; ++i) {
            const Order &order = orders[i];
            // i + 2 after "12-1" gives "12-12" for i = 0 up to "12-15" for i = 3; the same date is
            // also the order's updateTime.
            h << timeHint(QStringLiteral("12-1%1 10:00").arg(i + 2))
              << Message{15, false, {{QStringLiteral("roomId"), QString::fromLatin1(order.roomId)},
                                     {QStringLiteral("catName"), QString::fromUtf8(order.category)},
                                     {QStringLiteral("roomTitle"), QString::fromUtf8(order.title)},
                                     {QStringLiteral("priceRange"), QString::fromLatin1(order.price)},
                                     {QStringLiteral("updateTime"), QStringLiteral("12-1%1").arg(i + 2)},
                                     {QStringLiteral("memo"), QString::fromUtf8(order.memo)},
                                     {QStringLiteral("isStart"), order.open}}};
        }
        return h;
    }
    // Any other pageType gets an ordinary chat: a time hint, six exchanges of peer and own text,
    // then a hint with the session's time and its last message.
    h << timeHint(QStringLiteral("昨天 21:10"));
    for (int i = 0; i < 6; ++i) {
        h << text(false, QStringLiteral("在吗？第%1条").arg(i + 1))
          << text(true, QStringLiteral("在的，第%1条").arg(i + 1));
    }
    // The peer's markup is escaped: it reads as text.
    h << timeHint(session.timeStamp) << text(false, session.lastMsg);
    // Only the voice tab's session "20004" gets the gallery, appended after its last message.
    if (session.appId == appIdOfTab(1) && session.sessionId == QStringLiteral("20004"))
        h << gallery();
    return h;
}

} // namespace ImFakeSessions

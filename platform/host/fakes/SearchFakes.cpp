/*
 * Provides the recent-rooms list and the search page's results. RecentRoomFake puts visited rooms
 * first, followed by sample rooms paged in parts. SearchViewModelFake keeps full result sets for
 * rooms, lives and users and shows them one page at a time in FakeRowsModel lists; each Results
 * pairs its rows with a count of rows shown. Searches arrive indirectly: the fake listens to every
 * CallLog entry and acts on search and realTimeSearch calls recorded for mainTitleBar, filtering
 * static catalogs by case-insensitive substring. A real-time search writes straight into the title
 * bar popup's QML list models through the engine.
 */
#include "SearchFakes.h"

#include <algorithm>

#include "CallLog.h"
#include "HostContext.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>

QUORVEL_HOST_FAKE(recentRoom, RecentRoomFake)
QUORVEL_HOST_FAKE(searchViewModel, SearchViewModelFake)

namespace {
// Every list has this many pages; further requests add nothing.
constexpr int kPages = 3;
// With 18 rooms per part and three parts, the recent list holds at most 54 sample rooms, plus the
// visited ones.
constexpr int kRecentPerPart = 18;
constexpr int kRoomsPerPage = 8;
constexpr int kLivesPerPage = 6;
constexpr int kUsersPerPage = 7;
constexpr int kRecentList = 20;
constexpr int kSearchList = 21;
// What the live drop-down shows of each kind at most.
constexpr int kPopupRooms = 3;
constexpr int kPopupLives = 2;
constexpr int kPopupUsers = 3;
// The key the sample results were found with.
const char kSampleKey[] = "晚风";

void record(const QString &object, const QString &method, const QVariantList &args = {})
{
    CallLog::instance()->record(object, method, args);
}

bool holds(const QVariant &text, const QString &key)
{
    // Matching is case-insensitive and works on the value's string form. An empty key is contained
    // in every text, so an empty search matches every entry.
    return text.toString().contains(key, Qt::CaseInsensitive);
}

// plain as rich text with every occurrence of key marked; the text around
// and inside the marks is escaped, so neither can add markup.
QString marked(const QString &plain, const QString &key)
{
    // An empty key returns the escaped text with no marks. It also has to be handled here because
    // indexOf with an empty key always finds a match at from, so the loop would never end.
    if (key.isEmpty())
        return plain.toHtmlEscaped();
    QString out;
    int from = 0;
    // Example: plain "Ab-ab" with key "ab". The first match is at 0, giving a mark around "Ab" and
    // from 2. The next is at 3, adding "-" and a mark around "ab", with from 5. Then the search
    // fails and the empty tail is added. Each marked span keeps the case it has in plain.
    for (int at = plain.indexOf(key, 0, Qt::CaseInsensitive); at >= 0;
         at = plain.indexOf(key, from, Qt::CaseInsensitive)) {
        out += plain.mid(from, at - from).toHtmlEscaped();
        out += QStringLiteral("<font color=\"#16AEF0\">") + plain.mid(at, key.size()).toHtmlEscaped()
               + QStringLiteral("</font>");
        from = at + key.size();
    }
    return out + plain.mid(from).toHtmlEscaped();
}

QVector<QVariantMap> foundRooms(const QString &key)
{
    QVector<QVariantMap> found;
    // A room matches on its id or its title. The rows are returned unmarked; realTimeSearch marks
    // the title itself for the drop-down.
    for (const QVariantMap &room : RoomRowsModel::catalog()) {
        if (holds(room.value(QStringLiteral("roomId")), key) || holds(room.value(QStringLiteral("roomTitle")), key))
            found << room;
    }
    return found;
}

QVector<QVariantMap> foundLives(const QString &key)
{
    QVector<QVariantMap> found;
    // Each live is taken by value, so marking its fields leaves the static catalog untouched. The
    // title and anchor name are marked, but liveRoomId stays plain even when it was the field that
    // matched.
    for (QVariantMap live : LiveListFake::catalog()) {
        if (!holds(live.value(QStringLiteral("liveRoomId")), key) && !holds(live.value(QStringLiteral("title")), key)
            && !holds(live.value(QStringLiteral("anchorNickName")), key))
            continue;
        live[QStringLiteral("title")] = marked(live.value(QStringLiteral("title")).toString(), key);
        live[QStringLiteral("anchorNickName")] = marked(live.value(QStringLiteral("anchorNickName")).toString(), key);
        found << live;
    }
    return found;
}

QVector<QVariantMap> foundUsers(const QString &key)
{
    QVector<QVariantMap> found;
    for (QVariantMap user : UserListFake::catalog()) {
        if (!holds(user.value(QStringLiteral("uid1")), key) && !holds(user.value(QStringLiteral("hvlNo1")), key)
            && !holds(user.value(QStringLiteral("name1")), key))
            continue;
        // Only hvlNo1 is marked; name1 stays plain even when the name is what matched.
        user[QStringLiteral("hvlNo1")] = marked(user.value(QStringLiteral("hvlNo1")).toString(), key);
        found << user;
    }
    return found;
}
} // namespace

RecentRoomFake::RecentRoomFake(QObject *parent)
    : QObject(parent)
    , m_rooms(new RoomListFake(QStringLiteral("recentRoom.model"), this))
{
    // Before any visit, the first part is just the first sample part.
    m_rooms->setRooms(firstPart());
}

QVector<QVariantMap> RecentRoomFake::firstPart() const
{
    // Visited rooms come first, most recent first. Sample rooms whose roomId is already visited
    // are dropped, so the first part can exceed 18 rows: two visited rooms absent from the samples
    // give 20.
    QVector<QVariantMap> rooms = m_visited;
    for (const QVariantMap &room : RoomRowsModel::samples(kRecentList, 0, kRecentPerPart)) {
        const QString id = room.value(QStringLiteral("roomId")).toString();
        if (std::none_of(m_visited.cbegin(), m_visited.cend(), [&id](const QVariantMap &seen) {
                return seen.value(QStringLiteral("roomId")).toString() == id;
            }))
            rooms << room;
    }
    return rooms;
}

void RecentRoomFake::visited(const QVariantMap &room)
{
    const QString id = room.value(QStringLiteral("roomId")).toString();
    // A room without an id is ignored and changes nothing.
    if (id.isEmpty())
        return;
    // The loop walks backwards so that removing an entry does not shift later indexes still to be
    // checked. Every earlier entry with this id goes, so the room appears once, at the front.
    for (int i = m_visited.size() - 1; i >= 0; --i) {
        if (m_visited.at(i).value(QStringLiteral("roomId")).toString() == id)
            m_visited.remove(i);
    }
    m_visited.prepend(RoomRowsModel::cardRow(room));
    // A visit resets paging, and the list shows only the first part again.
    m_parts = 1;
    m_rooms->setRooms(firstPart());
}

void RecentRoomFake::requestRecentRoom(bool nextPart)
{
    record(QStringLiteral("recentRoom"), QStringLiteral("requestRecentRoom"), {nextPart});
    if (!nextPart) {
        m_parts = 1;
        m_rooms->setRooms(firstPart());
    } else if (m_rooms->count() > 0 && m_parts < kPages) {
        m_rooms->appendRows(RoomRowsModel::samples(kRecentList, m_parts, kRecentPerPart));
        ++m_parts;
    }
}

void RecentRoomFake::requestClearRecent()
{
    record(QStringLiteral("recentRoom"), QStringLiteral("requestClearRecent"));
    // Clearing also forgets the visited rooms, so the next refresh shows the sample rooms alone.
    m_visited.clear();
    m_rooms->setRooms({});
}

LiveListFake::LiveListFake(QObject *parent)
    : FakeRowsModel({QStringLiteral("coverImage"), QStringLiteral("tagImg"), QStringLiteral("title"),
                     QStringLiteral("categoryName"), QStringLiteral("anchorNickName"), QStringLiteral("hotValue"),
                     QStringLiteral("liveRoomId"), QStringLiteral("liveType")},
                    parent)
{
}

const QVector<QVariantMap> &LiveListFake::catalog()
{
    // The catalog is built once, on first use, by the initializer of a function-local static, and
    // every later call returns the same rows.
    static const QVector<QVariantMap> lives = [] {
        static const QStringList titles = {QStringLiteral("晚风的深夜歌会"), QStringLiteral("和晚风一起上分"),
                                           QStringLiteral("晚风电台 · 第 12 期"), QStringLiteral("星光直播间"),
                                           QStringLiteral("月下吉他弹唱"), QStringLiteral("巅峰赛解说")};
        static const QStringList categories = {QStringLiteral("唱歌"), QStringLiteral("王者荣耀"),
                                               QStringLiteral("聊天")};
        static const QStringList anchors = {QStringLiteral("晚风吹过"), QStringLiteral("不止晚风"),
                                            QStringLiteral("晚风与你"), QStringLiteral("星星不睡觉"),
                                            QStringLiteral("月亮代表我的心"), QStringLiteral("橘子汽水")};
        QVector<QVariantMap> rows;
        // Three pages about the sample key, then a few others.
        for (int n = 0; n < kPages * kLivesPerPage + 3; ++n) {
            // The first 18 rows cycle through kinds 0, 1 and 2 (the entries about the sample key);
            // the last three use kinds 3 to 5. For example, n 18 gives kind 3 and n 19 gives kind
            // 4.
            const int kind = n < kPages * kLivesPerPage ? n % 3 : 3 + n % 3;
            // Other fields come from n: for n 2, hotValue is 1200+2×317 = 1834 and liveRoomId is
            // 700002. Even rows get the tag image, and liveType alternates between 0 and 1.
            rows << QVariantMap{{QStringLiteral("coverImage"), QStringLiteral("qrc:/host/sample/live_stage.png")},
                                {QStringLiteral("tagImg"),
                                 n % 2 ? QString() : QStringLiteral("qrc:/resource/main/tag_live.png")},
                                {QStringLiteral("title"), titles.at(kind)},
                                {QStringLiteral("categoryName"), categories.at(n % 3)},
                                {QStringLiteral("anchorNickName"), anchors.at(kind)},
                                {QStringLiteral("hotValue"), QString::number(1200 + n * 317)},
                                {QStringLiteral("liveRoomId"), QString::number(700000 + n)},
                                {QStringLiteral("liveType"), n % 2}};
        }
        return rows;
    }();
    return lives;
}

void LiveListFake::enterRoom(const QString &liveRoomId, int liveType)
{
    record(QStringLiteral("searchViewModel.livePage"), QStringLiteral("enterRoom"), {liveRoomId, liveType});
}

UserListFake::UserListFake(QObject *parent)
    : FakeRowsModel({QStringLiteral("uid1"), QStringLiteral("hvlNo1"), QStringLiteral("gender1"), QStringLiteral("name1"),
                     QStringLiteral("avartar1"), QStringLiteral("followed1"), QStringLiteral("diamondLevel1"),
                     QStringLiteral("diamondVipIcon1")},
                    parent)
{
}

const QVector<QVariantMap> &UserListFake::catalog()
{
    static const QVector<QVariantMap> users = [] {
        static const QStringList names = {QStringLiteral("晚风"), QStringLiteral("晚风吹过山岗"),
                                          QStringLiteral("晚风与你"),
                                          QStringLiteral("一阵名字特别特别长的晚风吹过了整座城市"),
                                          QStringLiteral("晚风不语"), QStringLiteral("晚风小队长"),
                                          QStringLiteral("阿晚风")};
        static const QStringList others = {QStringLiteral("星星不睡觉"), QStringLiteral("月亮代表我的心"),
                                           QStringLiteral("小鹿"), QStringLiteral("橘子汽水"),
                                           QStringLiteral("夜猫子")};
        static const QStringList avatars = {QStringLiteral("qrc:/host/sample/user_moon.png"),
                                            QStringLiteral("qrc:/host/sample/user_star.png"),
                                            QStringLiteral("qrc:/host/sample/avatar.png")};
        QVector<QVariantMap> rows;
        // There are 21 sampled users cycling through the seven names, then one row for each other
        // name. n 21 takes others[0], with uid 500121.
        const int sampled = kPages * kUsersPerPage;
        for (int n = 0; n < sampled + others.size(); ++n) {
            rows << QVariantMap{
                    {QStringLiteral("uid1"), QString::number(500100 + n)},
                    {QStringLiteral("hvlNo1"), QString::number(880000 + n)},
                    {QStringLiteral("gender1"), n % 2 + 1},
                    {QStringLiteral("name1"), n < sampled ? names.at(n % names.size()) : others.at(n - sampled)},
                    {QStringLiteral("avartar1"), avatars.at(n % avatars.size())},
                    {QStringLiteral("followed1"), n % 3 == 0},
                    {QStringLiteral("diamondLevel1"), n % 5},
                    {QStringLiteral("diamondVipIcon1"),
                     n % 2 ? QString() : QStringLiteral("qrc:/host/sample/diamond_level.png")}};
        }
        // The users the rest of the sample data leads to (the relation
        // partners and chooser friends 20001 and 20002, the follows and fans
        // 100xx), whose number is their id. Their home page shows their
        // signature and noble rank too (not roles of the list).
        const auto known = [](const char *uid, const char *name, const char *avatar, int gender, bool followed,
                              const char *sign, bool noble, bool superNoble, int rank) {
            // For the known users, hvlNo1 equals the uid, and the ASCII uid is wrapped with
            // QLatin1String while names go through fromUtf8.
            return QVariantMap{
                    {QStringLiteral("uid1"), QLatin1String(uid)},
                    {QStringLiteral("hvlNo1"), QLatin1String(uid)},
                    {QStringLiteral("gender1"), gender},
                    {QStringLiteral("name1"), QString::fromUtf8(name)},
                    {QStringLiteral("avartar1"), QStringLiteral("qrc:/host/sample/%1.png").arg(QLatin1String(avatar))},
                    {QStringLiteral("followed1"), followed},
                    {QStringLiteral("diamondLevel1"), 2},
                    {QStringLiteral("diamondVipIcon1"), QStringLiteral("qrc:/host/sample/diamond_level.png")},
                    {QStringLiteral("userSign"), QString::fromUtf8(sign)},
                    {QStringLiteral("nobleIcon"), noble ? QStringLiteral("qrc:/host/sample/noble_icon.png") : QString()},
                    {QStringLiteral("superNoble"), superNoble},
                    {QStringLiteral("superNobleRank"), rank}};
        };
        rows << known("20001", "月半", "user_moon", 2, false, "周末一起开黑", true, false, 0)
             << known("20002", "星河", "user_star", 0, false, "今天也要开心呀", false, false, 0)
             << known("10001", "星星", "user_star", 0, true, "每天都要开心", true, true, 3)
             << known("10003", "晚风里", "avatar", 0, true, "唱歌的时候最快乐，听歌的时候最安静，说的就是我", true, false, 0)
             << known("10004", "小岛", "user_star", 1, false, "", false, false, 0);
        return rows;
    }();
    return users;
}

QVariantMap UserListFake::user(const QString &uid)
{
    // The lookup uses the static catalog, not the rows shown in the list, so users on pages not
    // yet shown and the known users are found too.
    return firstRowWith(catalog(), QStringLiteral("uid1"), uid);
}

void UserListFake::enterUserProfile(const QString &uid)
{
    record(QStringLiteral("searchViewModel.modelUser"), QStringLiteral("enterUserProfile"), {uid});
}

void UserListFake::followUser(const QString &uid, bool followed)
{
    record(QStringLiteral("searchViewModel.modelUser"), QStringLiteral("followUser"), {uid, followed});
    // The list's own rows are searched, so a user not yet paged in is only recorded and left
    // unchanged.
    const int row = findRow(QStringLiteral("uid1"), uid);
    if (row < 0)
        return;
    // The stored state is the opposite of the followed argument: followUser(uid, true) sets
    // followed1 to false and signals false.
    setValue(row, QStringLiteral("followed1"), !followed);
    emit signalFollow(uid, !followed);
}

SearchViewModelFake::SearchViewModelFake(QObject *parent)
    : QObject(parent)
    , m_searchKey(QString::fromUtf8(kSampleKey))
    , m_rooms(new RoomListFake(QStringLiteral("searchViewModel.roomPage"), this))
    , m_lives(new LiveListFake(this))
    , m_users(new UserListFake(this))
{
    // The demo's sample results, until the user searches.
    for (int page = 0; page < kPages; ++page)
        m_roomResults.rows << RoomRowsModel::samples(kSearchList, page, kRoomsPerPage);
    m_liveResults.rows = foundLives(m_searchKey);
    m_userResults.rows = foundUsers(m_searchKey);
    show(m_roomResults, m_rooms, kRoomsPerPage);
    show(m_liveResults, m_lives, kLivesPerPage);
    show(m_userResults, m_users, kUsersPerPage);
    // Every CallLog entry reaches onCall, so the title bar's recorded calls drive searches. Calls
    // recorded before this constructor runs are not seen.
    connect(CallLog::instance(), &CallLog::called, this, &SearchViewModelFake::onCall);
}

void SearchViewModelFake::onCall(const QString &object, const QString &method, const QVariantList &args)
{
    // Calls to other objects are ignored. A missing first argument becomes an empty key, which
    // matches everything.
    if (object != QLatin1String("mainTitleBar"))
        return;
    if (method == QLatin1String("search"))
        search(args.value(0).toString());
    else if (method == QLatin1String("realTimeSearch"))
        realTimeSearch(args.value(0).toString());
}

void SearchViewModelFake::search(const QString &key)
{
    setSearchKey(key);
    // All three result sets are rebuilt and shown from their first page even when the key is
    // unchanged; only the searchKeyChanged signal depends on the key changing.
    m_roomResults.rows = foundRooms(key);
    m_liveResults.rows = foundLives(key);
    m_userResults.rows = foundUsers(key);
    show(m_roomResults, m_rooms, kRoomsPerPage);
    show(m_liveResults, m_lives, kLivesPerPage);
    show(m_userResults, m_users, kUsersPerPage);
}

void SearchViewModelFake::realTimeSearch(const QString &key)
{
    // The chain runs from the engine (the parent) to the context's mainTitleBar to its searchPopup
    // property. If any link is missing, the method returns without changing anything.
    auto *engine = qobject_cast<QQmlEngine *>(parent());
    QObject *titleBar = engine ? engine->rootContext()->contextProperty(QStringLiteral("mainTitleBar")).value<QObject *>()
                               : nullptr;
    QObject *popup = titleBar ? titleBar->property("searchPopup").value<QObject *>() : nullptr;
    if (!popup)
        return;
    // Rows: content (rich text), type (0 room, 1 live, 2 user), imgUrl, showNo, id.
    // The drop-down's models are QML list models: append is a script method.
    const auto fill = [engine, popup](const char *name, const QVector<QVariantMap> &rows) {
        QObject *model = popup->property(name).value<QObject *>();
        if (!model)
            return;
        // Without explicit ownership, newQObject would hand a parentless model to the JavaScript
        // engine's garbage collector. CppOwnership keeps the collector from deleting it.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        QJSValue list = engine->newQObject(model);
        // The list is cleared before appending, so each keystroke replaces the previous
        // suggestions instead of piling up. toScriptValue turns each row's map into a script
        // object for append.
        list.property(QStringLiteral("clear")).callWithInstance(list);
        for (const QVariantMap &row : rows)
            list.property(QStringLiteral("append")).callWithInstance(list, {engine->toScriptValue(row)});
    };
    QVector<QVariantMap> rooms, lives, users;
    // mid(0, 3) takes at most three matches; fewer matches simply give fewer rows.
    for (const QVariantMap &room : foundRooms(key).mid(0, kPopupRooms)) {
        const QString id = room.value(QStringLiteral("roomId")).toString();
        rooms << QVariantMap{{QStringLiteral("content"), marked(room.value(QStringLiteral("roomTitle")).toString(), key)},
                             {QStringLiteral("type"), 0},
                             {QStringLiteral("imgUrl"), room.value(QStringLiteral("roomCover"))},
                             {QStringLiteral("showNo"), marked(id, key)},
                             {QStringLiteral("id"), id}};
    }
    for (const QVariantMap &live : foundLives(key).mid(0, kPopupLives)) {
        const QString id = live.value(QStringLiteral("liveRoomId")).toString();
        // foundLives has already marked the title, so it is used as it is. Marking it again would
        // escape the tags already in it.
        lives << QVariantMap{{QStringLiteral("content"), live.value(QStringLiteral("title"))},
                             {QStringLiteral("type"), 1},
                             {QStringLiteral("imgUrl"), live.value(QStringLiteral("coverImage"))},
                             {QStringLiteral("showNo"), marked(id, key)},
                             {QStringLiteral("id"), id}};
    }
    for (const QVariantMap &user : foundUsers(key).mid(0, kPopupUsers)) {
        // Here the user's name is marked for display, while showNo reuses hvlNo1, already marked
        // by foundUsers.
        users << QVariantMap{{QStringLiteral("content"), marked(user.value(QStringLiteral("name1")).toString(), key)},
                             {QStringLiteral("type"), 2},
                             {QStringLiteral("imgUrl"), user.value(QStringLiteral("avartar1"))},
                             {QStringLiteral("showNo"), user.value(QStringLiteral("hvlNo1"))},
                             {QStringLiteral("id"), user.value(QStringLiteral("uid1"))}};
    }
    fill("roomModel", rooms);
    fill("liveModel", lives);
    fill("userModel", users);
    // The drop-down shows what was found; with nothing found it closes
    // rather than show an empty box.
    popup->setProperty("visible", !rooms.isEmpty() || !lives.isEmpty() || !users.isEmpty());
}

void SearchViewModelFake::show(Results &results, FakeRowsModel *list, int pageSize)
{
    // The count and the list are both reset before the first page, so a new search does not append
    // to the old rows.
    results.shown = 0;
    list->setRows({});
    showNext(results, list, pageSize);
}

void SearchViewModelFake::showNext(Results &results, FakeRowsModel *list, int pageSize)
{
    // mid clamps at the end of the rows. With 22 rows and 7 per page, shown goes 7, 14, 21, 22,
    // and further requests find an empty page and append nothing.
    const QVector<QVariantMap> page = results.rows.mid(results.shown, pageSize);
    results.shown += page.size();
    if (!page.isEmpty())
        list->appendRows(page);
}

void SearchViewModelFake::setSearchKey(const QString &key)
{
    if (m_searchKey == key)
        return;
    m_searchKey = key;
    emit searchKeyChanged();
}

// The index is only stored and announced; it does not change which results are shown.
void SearchViewModelFake::setPageIndex(int index)
{
    if (m_pageIndex == index)
        return;
    m_pageIndex = index;
    emit pageIndexChanged();
}

void SearchViewModelFake::queryNextChatRoom()
{
    // The request is recorded even when every row is already shown; in that case the list stays as
    // it is.
    record(QStringLiteral("searchViewModel"), QStringLiteral("queryNextChatRoom"));
    showNext(m_roomResults, m_rooms, kRoomsPerPage);
}

void SearchViewModelFake::queryNextLiveRoom()
{
    record(QStringLiteral("searchViewModel"), QStringLiteral("queryNextLiveRoom"));
    showNext(m_liveResults, m_lives, kLivesPerPage);
}

void SearchViewModelFake::queryNextUser()
{
    record(QStringLiteral("searchViewModel"), QStringLiteral("queryNextUser"));
    showNext(m_userResults, m_users, kUsersPerPage);
}

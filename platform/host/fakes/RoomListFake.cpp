/*
 * Builds the sample room rows that the room pages show, and the list models that hold them.
 * `kindRoom` makes one room map per room kind, and `kindRooms` keeps the eight of them, which
 * `ownKindRooms` and `lobbyKindRooms` split by kind. `samples` derives a page of rooms from a
 * single running index `n` over the title, host, tag and cover tables. `catalog` collects every
 * room the shown lists produce, `sampleRoom` looks up a room there, and `cardRow` fills a card
 * from defaults, then the catalog, then the given map. Each selection change ends in
 * `notifySelection`, and each recorded call goes to `CallLog` under the model's log name.
 */
#include "RoomListFake.h"

#include "CallLog.h"
#include "HostContext.h"

namespace {
// Twelve titles, picked by `n % 12`. The host, tag and cover tables have 7, 5 and 3 entries, so
// one `n` pairs them in changing combinations. For example, n = 12 gives title 0, host 5, tag 2
// and cover 0.
const QStringList kTitles = {
        QStringLiteral("深夜电台 · 陪你聊到天亮"), QStringLiteral("周末开黑车队"), QStringLiteral("今晚唱给你听"),
        QStringLiteral("治愈系树洞"),             QStringLiteral("新人交友大厅"), QStringLiteral("王者五排上分"),
        QStringLiteral("古风戏腔小剧场"),         QStringLiteral("失眠的人来这里"), QStringLiteral("和平精英四排"),
        QStringLiteral("民谣吉他弹唱"),           QStringLiteral("情感咨询室"),   QStringLiteral("一起来玩你画我猜"),
};
const QStringList kHosts = {QStringLiteral("晚风"), QStringLiteral("小鹿乱撞"), QStringLiteral("阿树"),
                            QStringLiteral("橘子汽水"), QStringLiteral("星河"), QStringLiteral("不二"),
                            QStringLiteral("山海")};
const QStringList kTags = {QStringLiteral("交友"), QStringLiteral("电台"), QStringLiteral("点唱"),
                           QStringLiteral("开黑"), QStringLiteral("情感")};
const QStringList kCovers = {QStringLiteral("qrc:/host/sample/room_party.png"),
                             QStringLiteral("qrc:/host/sample/room_radio.png"),
                             QStringLiteral("qrc:/host/sample/room_game.png")};
// Where the kind rooms start on the lobby's first page.
constexpr int kKindsFrom = 2;

// Returns a map with every card role plus the member "kind". The id, kind and cover are ASCII
// literals, read as Latin-1. The title, host and tag hold non-ASCII text, so they are read as
// UTF-8. Overlays and the badge are empty, and `select` starts false.
QVariantMap kindRoom(const char *id, const char *kind, const char *title, const char *host, const char *tag,
                     const char *cover, int online, int templet)
{
    return {{QStringLiteral("roomId"), QString::fromLatin1(id)},
            {QStringLiteral("kind"), QString::fromLatin1(kind)},
            {QStringLiteral("roomTitle"), QString::fromUtf8(title)},
            {QStringLiteral("hostInfo"), QStringLiteral("主持：") + QString::fromUtf8(host)},
            {QStringLiteral("roomCover"), QString::fromLatin1(cover)},
            {QStringLiteral("roomTag"), QString::fromUtf8(tag)},
            {QStringLiteral("coverMask"), QString()},
            {QStringLiteral("leftIsApng"), false},
            {QStringLiteral("coverMaskRight"), QString()},
            {QStringLiteral("rightIsApng"), false},
            {QStringLiteral("lockBaoHallIcon"), QString()},
            {QStringLiteral("onlineCount"), online},
            {QStringLiteral("select"), false},
            {QStringLiteral("templet"), templet}};
}
} // namespace

// A function-local static, built on the first call and kept for the program's life, so the
// returned reference stays valid. The first room's id is the one `demoRoomId` returns.
const QVector<QVariantMap> &RoomRowsModel::kindRooms()
{
    static const QVector<QVariantMap> rooms = {
            kindRoom("20210001", "radio", "深夜电台 · 陪你聊到天亮", "晚风", "电台",
                     "qrc:/host/sample/room_radio.png", 268, 2),
            kindRoom("20210002", "voice", "星河交友大厅", "小鹿乱撞", "交友", "qrc:/host/sample/room_party.png", 512, 1),
            kindRoom("20210003", "blindDate", "心动相亲角", "林间小鹿", "相亲", "qrc:/host/sample/room_party.png", 186, 1),
            kindRoom("20210004", "premade", "周末开黑车队", "林间小鹿", "开黑", "qrc:/host/sample/room_game.png", 12, 3),
            kindRoom("20210005", "snap", "极速匹配 · 陪玩专区", "星河", "陪玩", "qrc:/host/sample/room_game.png", 95, 1),
            kindRoom("20210006", "dispatch", "峡谷派单大厅", "阿树", "派单", "qrc:/host/sample/room_game.png", 433, 1),
            kindRoom("20210007", "voiceDispatch", "声优派单厅", "山海", "声音", "qrc:/host/sample/room_radio.png", 321, 1),
            kindRoom("20210008", "personal", "林间小鹿的个人房", "林间小鹿", "个人", "qrc:/host/sample/room_party.png", 8,
                     2),
    };
    return rooms;
}

// Keeps the rooms of kind "personal" or "premade", in `kindRooms` order, which gives two rooms.
QVector<QVariantMap> RoomRowsModel::ownKindRooms()
{
    QVector<QVariantMap> own;
    for (const QVariantMap &room : kindRooms()) {
        const QString kind = room.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("personal") || kind == QLatin1String("premade"))
            own << room;
    }
    return own;
}

// The complement of `ownKindRooms`: the six rooms of the other kinds, in `kindRooms` order.
QVector<QVariantMap> RoomRowsModel::lobbyKindRooms()
{
    QVector<QVariantMap> lobby;
    for (const QVariantMap &room : kindRooms()) {
        const QString kind = room.value(QStringLiteral("kind")).toString();
        if (kind != QLatin1String("personal") && kind != QLatin1String("premade"))
            lobby << room;
    }
    return lobby;
}

// Passes the roles a room card binds to `FakeRowsModel`. The log name is kept for `record`.
RoomRowsModel::RoomRowsModel(const QString &logName, QObject *parent)
    : FakeRowsModel({QStringLiteral("roomId"), QStringLiteral("roomTitle"), QStringLiteral("hostInfo"),
                     QStringLiteral("roomCover"), QStringLiteral("roomTag"), QStringLiteral("coverMask"),
                     QStringLiteral("leftIsApng"), QStringLiteral("coverMaskRight"), QStringLiteral("rightIsApng"),
                     QStringLiteral("lockBaoHallIcon"), QStringLiteral("onlineCount"), QStringLiteral("select"),
                     QStringLiteral("templet")},
                    parent)
    , m_logName(logName)
{
}

// Deterministic: the same `list`, `page` and `size` always give the same rooms. The id is 300000 +
// list·10000 + page·100 + i, so ids stay apart while page·100 + i is below 10000.
QVector<QVariantMap> RoomRowsModel::samples(int list, int page, int size)
{
    QVector<QVariantMap> rooms;
    // The first page of the first tab shows a room of each kind from its
    // third card on.
    const QVector<QVariantMap> kinds = list == 1 && page == 0 ? lobbyKindRooms() : QVector<QVariantMap>();
    for (int i = 0; i < size; ++i) {
        // Worked example for list 2, page 1, size 20, i 3: n = 14 + 20 + 3 = 37. That picks title
        // 1, host 2, cover 1 and tag 2. 37 % 5, 37 % 7 and 37 % 6 miss the overlay and badge
        // cases. The online count is 1369 % 900 + 3 = 472, templet is 2, and the id is 320103.
        const int n = list * 7 + page * size + i;
        // A few cards carry overlay pictures and a badge; the service's
        // pictures are not in the sample set, so they show nothing here.
        rooms << QVariantMap{
                {QStringLiteral("roomId"), QString::number(300000 + list * 10000 + page * 100 + i)},
                {QStringLiteral("roomTitle"), kTitles.at(n % kTitles.size())},
                {QStringLiteral("hostInfo"), QStringLiteral("主持：") + kHosts.at(n % kHosts.size())},
                {QStringLiteral("roomCover"), kCovers.at(n % kCovers.size())},
                {QStringLiteral("roomTag"), kTags.at(n % kTags.size())},
                {QStringLiteral("coverMask"),
                 n % 5 == 1 ? QStringLiteral("qrc:/resource/main/cover_mask_hot.apng") : QString()},
                {QStringLiteral("leftIsApng"), n % 5 == 1},
                {QStringLiteral("coverMaskRight"),
                 n % 7 == 3 ? QStringLiteral("qrc:/resource/main/cover_mask_new.png") : QString()},
                {QStringLiteral("rightIsApng"), false},
                {QStringLiteral("lockBaoHallIcon"),
                 n % 6 == 2 ? QStringLiteral("qrc:/resource/main/icon_room_lock.png") : QString()},
                {QStringLiteral("onlineCount"), (n * 37) % 900 + 3},
                {QStringLiteral("select"), false},
                {QStringLiteral("templet"), n % 3 + 1}};
        // Cards from index 2 on are replaced one by one with the lobby kind rooms. With size 20,
        // cards 2 to 7 take the six kinds. A page smaller than 8 shows only as many as fit. The
        // replaced rows carry "kind", which `catalog` relies on.
        if (i >= kKindsFrom && i - kKindsFrom < kinds.size())
            rooms.last() = kinds.at(i - kKindsFrom);
    }
    return rooms;
}

// Matches the id of the first room in `kindRooms`, the radio room, so entering it finds that room
// in the catalog.
QString RoomRowsModel::demoRoomId()
{
    return QStringLiteral("20210001");
}

// Built once into a function-local static. `sampleRoom` scans it from the front, so the kind rooms
// placed first win any lookup by their id.
const QVector<QVariantMap> &RoomRowsModel::catalog()
{
    // The lists and page sizes the fakes show (LobbyFakes.cpp, SearchFakes.cpp, own rooms below).
    struct List {
        int list, pages, size;
    };
    // Each entry is {list, pages, size}. List 9 with one page of 3 matches the `samples(9, 0, 3)`
    // call that fills "myRoomListModel". The total is 8 kind rooms + 354 for lists 1 to 6 (six
    // cards replaced on list 1's first page) + 5 + 3 + 54 + 24, which is 448 rooms.
    static const List lists[] = {{1, 3, 20}, {2, 3, 20}, {3, 3, 20}, {4, 3, 20}, {5, 3, 20}, {6, 3, 20},
                                 {100, 1, 5}, {9, 1, 3},  {20, 3, 18}, {21, 3, 8}};
    static const QVector<QVariantMap> rooms = [] {
        QVector<QVariantMap> all;
        // The kind rooms once, though the lobby lists them too.
        all << kindRooms();
        // Rooms carrying "kind" are the kind rooms that `samples` placed on list 1's first page.
        // They are skipped here because `kindRooms` was already added, so each kind room appears
        // once.
        for (const List &l : lists)
            for (int page = 0; page < l.pages; ++page)
                for (const QVariantMap &room : samples(l.list, page, l.size))
                    if (!room.contains(QStringLiteral("kind")))
                        all << room;
        return all;
    }();
    return rooms;
}

// Builds the row in three layers, each overwriting the one before: defaults (the title falls back
// to the id, the count to 0, templet to 1), then the catalog's room of that id, then every key of
// `room`, including keys outside the card roles such as "kind". For example, {"roomId":
// "20210004"} alone yields the full premade room. An unknown id "x" yields title "x", empty
// pictures and 0 online.
QVariantMap RoomRowsModel::cardRow(const QVariantMap &room)
{
    const QString roomId = room.value(QStringLiteral("roomId")).toString();
    QVariantMap row{{QStringLiteral("roomId"), roomId},
                    {QStringLiteral("roomTitle"), roomId},
                    {QStringLiteral("hostInfo"), QString()},
                    {QStringLiteral("roomCover"), QString()},
                    {QStringLiteral("roomTag"), QString()},
                    {QStringLiteral("coverMask"), QString()},
                    {QStringLiteral("leftIsApng"), false},
                    {QStringLiteral("coverMaskRight"), QString()},
                    {QStringLiteral("rightIsApng"), false},
                    {QStringLiteral("lockBaoHallIcon"), QString()},
                    {QStringLiteral("onlineCount"), 0},
                    {QStringLiteral("templet"), 1}};
    const QVariantMap sample = sampleRoom(roomId);
    for (auto it = sample.cbegin(); it != sample.cend(); ++it)
        row[it.key()] = it.value();
    for (auto it = room.cbegin(); it != room.cend(); ++it)
        row[it.key()] = it.value();
    // Set last so a `select` carried in `room` or in the catalog never reaches the new row.
    row[QStringLiteral("select")] = false;
    return row;
}

// A linear scan over the whole catalog that returns the first room with that id, or an empty map
// when none matches.
QVariantMap RoomRowsModel::sampleRoom(const QString &roomId)
{
    for (const QVariantMap &room : catalog())
        if (room.value(QStringLiteral("roomId")).toString() == roomId)
            return room;
    return {};
}

void RoomRowsModel::record(const QString &method, const QVariantList &args)
{
    CallLog::instance()->record(m_logName, method, args);
}

// An id not in the model returns early, without notifying. Otherwise the row's `select` is flipped
// and the callback runs.
void RoomRowsModel::toggleSelection(const QString &roomId)
{
    const int row = findRow(QStringLiteral("roomId"), roomId);
    if (row < 0)
        return;
    setValue(row, QStringLiteral("select"), !value(row, QStringLiteral("select")).toBool());
    notifySelection();
}

// Replacing the rows can change which rows are selected, so the callback runs after every call.
void RoomRowsModel::setRooms(const QVector<QVariantMap> &rooms)
{
    setRows(rooms);
    notifySelection();
}

void RoomRowsModel::removeSelected()
{
    // Walks from the last row down, so removing a row never shifts the rows still to be visited.
    // The callback runs even when nothing was removed.
    for (int row = count() - 1; row >= 0; --row) {
        if (value(row, QStringLiteral("select")).toBool())
            removeRowAt(row);
    }
    notifySelection();
}

// Clears `select` on every row, then notifies once at the end rather than once per row.
void RoomRowsModel::clearSelection()
{
    for (int row = 0; row < count(); ++row)
        setValue(row, QStringLiteral("select"), false);
    notifySelection();
}

bool RoomRowsModel::hasSelection() const
{
    // True when any row's `select` matches `true`. An empty model gives false.
    return findRow(QStringLiteral("select"), true) >= 0;
}

void RoomRowsModel::notifySelection()
{
    // An empty `std::function` throws `std::bad_function_call` when called, so the callback runs
    // only once one is set.
    if (selectionChanged)
        selectionChanged();
}

void RoomListFake::setEnterRoomId(const QString &roomId)
{
    // An unchanged id returns without emitting, so bindings on `enterRoomId` do not re-run.
    if (m_enterRoomId == roomId)
        return;
    m_enterRoomId = roomId;
    emit enterRoomIdChanged();
}

void RoomListFake::enterRoom(const QString &roomId)
{
    // Only records the call. It does not change `enterRoomId`.
    record(QStringLiteral("enterRoom"), {roomId});
}

void SelectableRoomListFake::changeSelected(const QString &roomId)
{
    // Records before toggling, so the log shows the call even for an id the model does not hold.
    record(QStringLiteral("changeSelected"), {roomId});
    toggleSelection(roomId);
}

// The user's own rooms (page "我的房间"): a list model of rooms with their templates.
static const bool myRoomListModelRegistered = Host::registerFake("myRoomListModel", [](QObject *parent) -> QObject * {
    // Five rows: the three samples of list 9 followed by the two own kind rooms.
    auto *rooms = new RoomRowsModel(QStringLiteral("myRoomListModel"), parent);
    // The signed-in user hosts them.
    QVector<QVariantMap> own = RoomRowsModel::samples(9, 0, 3) + RoomRowsModel::ownKindRooms();
    // `samples` picks hosts from the table by `n`, and the kind rooms name their own host, so
    // every row's host is overwritten to show the same one.
    for (QVariantMap &room : own)
        room[QStringLiteral("hostInfo")] = QStringLiteral("主持：林间小鹿");
    // Goes through `setRooms` so a `selectionChanged` callback, once set, follows the model's
    // changes.
    rooms->setRooms(own);
    return rooms;
});

#include "SearchFakes.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(recentRoom, RecentRoomFake)
QUORVEL_HOST_FAKE(searchViewModel, SearchViewModelFake)

namespace {
// Every list has this many pages; further requests add nothing.
constexpr int kPages = 3;
constexpr int kRecentPerPart = 18;
constexpr int kRoomsPerPage = 8;
constexpr int kLivesPerPage = 6;
constexpr int kUsersPerPage = 7;
constexpr int kRecentList = 20;
constexpr int kSearchList = 21;

void record(const QString &object, const QString &method, const QVariantList &args = {})
{
    CallLog::instance()->record(object, method, args);
}
} // namespace

RecentRoomFake::RecentRoomFake(QObject *parent)
    : QObject(parent)
    , m_rooms(new RoomListFake(QStringLiteral("recentRoom.model"), this))
{
    m_rooms->setRooms(RoomRowsModel::samples(kRecentList, 0, kRecentPerPart));
}

void RecentRoomFake::requestRecentRoom(bool nextPart)
{
    record(QStringLiteral("recentRoom"), QStringLiteral("requestRecentRoom"), {nextPart});
    if (!nextPart) {
        m_parts = 1;
        m_rooms->setRooms(RoomRowsModel::samples(kRecentList, 0, kRecentPerPart));
    } else if (m_rooms->count() > 0 && m_parts < kPages) {
        m_rooms->appendRows(RoomRowsModel::samples(kRecentList, m_parts, kRecentPerPart));
        ++m_parts;
    }
}

void RecentRoomFake::requestClearRecent()
{
    record(QStringLiteral("recentRoom"), QStringLiteral("requestClearRecent"));
    m_rooms->setRooms({});
}

LiveListFake::LiveListFake(QObject *parent)
    : FakeRowsModel({QStringLiteral("coverImage"), QStringLiteral("tagImg"), QStringLiteral("title"),
                     QStringLiteral("categoryName"), QStringLiteral("anchorNickName"), QStringLiteral("hotValue"),
                     QStringLiteral("liveRoomId"), QStringLiteral("liveType")},
                    parent)
{
    appendPage(0);
}

void LiveListFake::appendPage(int page)
{
    // The service marks the searched words in titles and names.
    static const QStringList titles = {QStringLiteral("<font color=\"#16AEF0\">晚风</font>的深夜歌会"),
                                       QStringLiteral("和<font color=\"#16AEF0\">晚风</font>一起上分"),
                                       QStringLiteral("<font color=\"#16AEF0\">晚风</font>电台 · 第 12 期")};
    static const QStringList categories = {QStringLiteral("唱歌"), QStringLiteral("王者荣耀"), QStringLiteral("聊天")};
    static const QStringList anchors = {QStringLiteral("<font color=\"#16AEF0\">晚风</font>吹过"),
                                        QStringLiteral("不止<font color=\"#16AEF0\">晚风</font>"),
                                        QStringLiteral("<font color=\"#16AEF0\">晚风</font>与你")};
    QVector<QVariantMap> rows;
    for (int i = 0; i < kLivesPerPage; ++i) {
        const int n = page * kLivesPerPage + i;
        rows << QVariantMap{{QStringLiteral("coverImage"), QStringLiteral("qrc:/host/sample/live_stage.png")},
                            {QStringLiteral("tagImg"), n % 2 ? QString() : QStringLiteral("qrc:/resource/main/tag_live.png")},
                            {QStringLiteral("title"), titles.at(n % 3)},
                            {QStringLiteral("categoryName"), categories.at(n % 3)},
                            {QStringLiteral("anchorNickName"), anchors.at(n % 3)},
                            {QStringLiteral("hotValue"), QString::number(1200 + n * 317)},
                            {QStringLiteral("liveRoomId"), QString::number(700000 + n)},
                            {QStringLiteral("liveType"), n % 2}};
    }
    appendRows(rows);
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
    appendPage(0);
}

void UserListFake::appendPage(int page)
{
    static const QStringList names = {QStringLiteral("晚风"), QStringLiteral("晚风吹过山岗"), QStringLiteral("晚风与你"),
                                      QStringLiteral("一阵名字特别特别长的晚风吹过了整座城市"), QStringLiteral("晚风不语"),
                                      QStringLiteral("晚风小队长"), QStringLiteral("阿晚风")};
    static const QStringList avatars = {QStringLiteral("qrc:/host/sample/user_moon.png"),
                                        QStringLiteral("qrc:/host/sample/user_star.png"),
                                        QStringLiteral("qrc:/host/sample/avatar.png")};
    QVector<QVariantMap> rows;
    for (int i = 0; i < kUsersPerPage; ++i) {
        const int n = page * kUsersPerPage + i;
        rows << QVariantMap{
                {QStringLiteral("uid1"), QString::number(500100 + n)},
                {QStringLiteral("hvlNo1"),
                 QStringLiteral("<font color=\"#16AEF0\">") + QString::number(880000 + n) + QStringLiteral("</font>")},
                {QStringLiteral("gender1"), n % 2 + 1},
                {QStringLiteral("name1"), names.at(n % names.size())},
                {QStringLiteral("avartar1"), avatars.at(n % avatars.size())},
                {QStringLiteral("followed1"), n % 3 == 0},
                {QStringLiteral("diamondLevel1"), n % 5},
                {QStringLiteral("diamondVipIcon1"), n % 2 ? QString() : QStringLiteral("qrc:/host/sample/diamond_level.png")}};
    }
    appendRows(rows);
}

void UserListFake::enterUserProfile(const QString &uid)
{
    record(QStringLiteral("searchViewModel.modelUser"), QStringLiteral("enterUserProfile"), {uid});
}

void UserListFake::followUser(const QString &uid, bool followed)
{
    record(QStringLiteral("searchViewModel.modelUser"), QStringLiteral("followUser"), {uid, followed});
    const int row = findRow(QStringLiteral("uid1"), uid);
    if (row < 0)
        return;
    setValue(row, QStringLiteral("followed1"), !followed);
    emit signalFollow(uid, !followed);
}

SearchViewModelFake::SearchViewModelFake(QObject *parent)
    : QObject(parent)
    , m_searchKey(QStringLiteral("晚风"))
    , m_rooms(new RoomListFake(QStringLiteral("searchViewModel.roomPage"), this))
    , m_lives(new LiveListFake(this))
    , m_users(new UserListFake(this))
{
    m_rooms->setRooms(RoomRowsModel::samples(kSearchList, 0, kRoomsPerPage));
}

void SearchViewModelFake::setSearchKey(const QString &key)
{
    if (m_searchKey == key)
        return;
    m_searchKey = key;
    emit searchKeyChanged();
}

void SearchViewModelFake::setPageIndex(int index)
{
    if (m_pageIndex == index)
        return;
    m_pageIndex = index;
    emit pageIndexChanged();
}

void SearchViewModelFake::queryNextChatRoom()
{
    record(QStringLiteral("searchViewModel"), QStringLiteral("queryNextChatRoom"));
    if (m_roomPages < kPages)
        m_rooms->appendRows(RoomRowsModel::samples(kSearchList, m_roomPages++, kRoomsPerPage));
}

void SearchViewModelFake::queryNextLiveRoom()
{
    record(QStringLiteral("searchViewModel"), QStringLiteral("queryNextLiveRoom"));
    if (m_livePages < kPages)
        m_lives->appendPage(m_livePages++);
}

void SearchViewModelFake::queryNextUser()
{
    record(QStringLiteral("searchViewModel"), QStringLiteral("queryNextUser"));
    if (m_userPages < kPages)
        m_users->appendPage(m_userPages++);
}

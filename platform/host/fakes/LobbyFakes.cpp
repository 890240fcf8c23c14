#include "LobbyFakes.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(roomListModel, RoomListModelFake)
QUORVEL_HOST_FAKE(chatRoomPageModel, ChatRoomPageModelFake)
QUORVEL_HOST_FAKE(tabBarModel, TabBarModelFake)
QUORVEL_HOST_FAKE(collectRoomModel, CollectRoomModelFake)

namespace {
// The fakes are the engine's children: each finds the others there.
template <typename T>
T *fakeSibling(const QObject *self)
{
    return self->parent() ? self->parent()->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

constexpr int kRoomsPerPage = 20;
constexpr int kFavourites = 5;
} // namespace

RoomListModelFake::RoomListModelFake(QObject *parent)
    : QObject(parent)
    , m_rooms(new SelectableRoomListFake(QStringLiteral("roomListModel.model"), this))
{
    for (const QVariantMap &room : RoomRowsModel::samples(kFavouritesTabId, 0, kFavourites))
        m_favourites << room.value(QStringLiteral("roomId")).toString();
    m_rooms->selectionChanged = [this] {
        if (auto *collect = fakeSibling<CollectRoomModelFake>(this))
            collect->setDeletable(m_rooms->hasSelection());
    };
    showTab(1);
}

void RoomListModelFake::showTab(int tabId)
{
    m_tabId = tabId;
    m_pages = 1;
    m_rooms->setRooms(tabId == kFavouritesTabId ? favouriteRooms() : RoomRowsModel::samples(tabId, 0, kRoomsPerPage));
}

QVector<QVariantMap> RoomListModelFake::favouriteRooms() const
{
    QVector<QVariantMap> rooms;
    for (const QString &roomId : m_favourites) {
        QVariantMap room = RoomRowsModel::sampleRoom(roomId);
        if (!room.isEmpty()) {
            room.insert(QStringLiteral("select"), false);
            rooms << room;
        }
    }
    return rooms;
}

void RoomListModelFake::setFavourite(const QString &roomId, bool favourite)
{
    if (favourite == isFavourite(roomId))
        return;
    if (favourite)
        m_favourites.prepend(roomId);
    else
        m_favourites.removeAll(roomId);
    if (m_tabId == kFavouritesTabId)
        m_rooms->setRooms(favouriteRooms());
}

void RoomListModelFake::removeFavourites(const QStringList &roomIds)
{
    for (const QString &roomId : roomIds)
        m_favourites.removeAll(roomId);
}

void RoomListModelFake::nextPage()
{
    if (m_tabId == kFavouritesTabId || m_pages >= kPages)
        return;
    m_rooms->appendRows(RoomRowsModel::samples(m_tabId, m_pages, kRoomsPerPage));
    ++m_pages;
}

ChatRoomPageModelFake::ChatRoomPageModelFake(QObject *parent)
    : QObject(parent)
{
}

void ChatRoomPageModelFake::loadMore()
{
    CallLog::instance()->record(QStringLiteral("chatRoomPageModel"), QStringLiteral("loadMore"));
    if (auto *rooms = fakeSibling<RoomListModelFake>(this))
        rooms->nextPage();
}

TabBarModelFake::TabBarModelFake(QObject *parent)
    : FakeRowsModel({QStringLiteral("tabId"), QStringLiteral("tabName"), QStringLiteral("tabShowName")}, parent)
{
    const auto tab = [](int tabId, const QString &name, const QString &showName) {
        return QVariantMap{{QStringLiteral("tabId"), tabId},
                           {QStringLiteral("tabName"), name},
                           {QStringLiteral("tabShowName"), showName}};
    };
    setRows({tab(RoomListModelFake::kFavouritesTabId, QStringLiteral("收藏"), QString()),
             tab(1, QStringLiteral("热门"), QString()),
             tab(2, QStringLiteral("交友"), QString()),
             tab(3, QStringLiteral("情感"), QStringLiteral("情感 · 树洞")),
             tab(4, QStringLiteral("开黑"), QString()),
             tab(5, QStringLiteral("唱歌"), QString()),
             tab(6, QStringLiteral("电台"), QString())});
    // Choosing a tab loads its rooms; only the favourites tab can be edited.
    connect(this, &TabBarModelFake::tabClicked, this, [this](int tabId) {
        if (auto *collect = fakeSibling<CollectRoomModelFake>(this)) {
            collect->setEditing(false);
            collect->setEditable(tabId == collect->tabId());
        }
        if (auto *rooms = fakeSibling<RoomListModelFake>(this))
            rooms->showTab(tabId);
    });
}

void TabBarModelFake::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

CollectRoomModelFake::CollectRoomModelFake(QObject *parent)
    : QObject(parent)
{
}

void CollectRoomModelFake::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    emit editableChanged();
}

void CollectRoomModelFake::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

void CollectRoomModelFake::setDeletable(bool deletable)
{
    if (m_deletable == deletable)
        return;
    m_deletable = deletable;
    emit deletableChanged();
}

void CollectRoomModelFake::manageCollect()
{
    CallLog::instance()->record(QStringLiteral("collectRoomModel"), QStringLiteral("manageCollect"));
    setEditing(true);
}

void CollectRoomModelFake::deleteSelect()
{
    CallLog::instance()->record(QStringLiteral("collectRoomModel"), QStringLiteral("deleteSelect"));
    if (auto *rooms = fakeSibling<RoomListModelFake>(this)) {
        QStringList removed;
        for (int row = 0; row < rooms->rooms()->count(); ++row) {
            if (rooms->rooms()->value(row, QStringLiteral("select")).toBool())
                removed << rooms->rooms()->value(row, QStringLiteral("roomId")).toString();
        }
        rooms->removeFavourites(removed);
        rooms->rooms()->removeSelected();
    }
}

void CollectRoomModelFake::manageFinished()
{
    CallLog::instance()->record(QStringLiteral("collectRoomModel"), QStringLiteral("manageFinished"));
    setEditing(false);
    if (auto *rooms = fakeSibling<RoomListModelFake>(this))
        rooms->rooms()->clearSelection();
}

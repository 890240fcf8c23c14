/*
 * The lobby fakes live as siblings under one parent and find one another through fakeSibling when
 * they need each other. A tab click ends favourites editing, makes the editor editable only on the
 * favourites tab and loads that tab's first page. loadMore appends pages up to kPages. The room
 * list's selection decides whether the editor may delete, and deleteSelect drops the selected
 * rows. Each invokable entry point records itself in CallLog before acting.
 */
#include "LobbyFakes.h"

#include "CallLog.h"
#include "HostContext.h"

#include <algorithm>

QUORVEL_HOST_FAKE(roomListModel, RoomListModelFake)
QUORVEL_HOST_FAKE(chatRoomPageModel, ChatRoomPageModelFake)
QUORVEL_HOST_FAKE(tabBarModel, TabBarModelFake)
QUORVEL_HOST_FAKE(collectRoomModel, CollectRoomModelFake)

namespace {
// The fakes are the engine's children: each finds the others there.
template <typename T>
T *fakeSibling(const QObject *self)
{
    // Only the parent's direct children are searched, whatever their object name; without a parent
    // or such a child the result is null, and every caller checks it.
    return self->parent() ? self->parent()->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Rooms asked for per page; with kPages 3 a normal tab ends after three requests of 20.
constexpr int kRoomsPerPage = 20;
// Sample favourites seeded at start; after that they live in m_favourites and are never paged.
constexpr int kFavourites = 5;
} // namespace

RoomListModelFake::RoomListModelFake(QObject *parent)
    : QObject(parent)
    , m_rooms(new SelectableRoomListFake(QStringLiteral("roomListModel.model"), this))
    , m_favourites(RoomRowsModel::samples(kFavouritesTabId, 0, kFavourites))
{
    // The editor is looked up on each change, not kept, so deletable follows the selection
    // whatever order the siblings were made in.
    m_rooms->selectionChanged = [this] {
        if (auto *collect = fakeSibling<CollectRoomModelFake>(this))
            collect->setDeletable(m_rooms->hasSelection());
    };
    // Starts on tab 1, the tab at the tab bar's initial currentIndex 1.
    showTab(1);
}

void RoomListModelFake::showTab(int tabId)
{
    m_tabId = tabId;
    m_pages = 1;
    m_rooms->setRooms(tabId == kFavouritesTabId ? m_favourites : RoomRowsModel::samples(tabId, 0, kRoomsPerPage));
}

bool RoomListModelFake::isFavourite(const QString &roomId) const
{
    return std::any_of(m_favourites.cbegin(), m_favourites.cend(), [&roomId](const QVariantMap &room) {
        return room.value(QStringLiteral("roomId")).toString() == roomId;
    });
}

void RoomListModelFake::setFavourite(const QVariantMap &room, bool favourite)
{
    const QString roomId = room.value(QStringLiteral("roomId")).toString();
    if (roomId.isEmpty())
        return;
    // Walks backwards, so remove(i) never shifts an entry still to be checked. Every copy of the
    // room goes, so a room favourited again moves to the front.
    for (int i = m_favourites.size() - 1; i >= 0; --i) {
        if (m_favourites.at(i).value(QStringLiteral("roomId")).toString() == roomId)
            m_favourites.remove(i);
    }
    if (favourite)
        m_favourites.prepend(RoomRowsModel::cardRow(room));
    // Other tabs keep their rows; the change shows the next time showTab loads the favourites tab.
    if (m_tabId == kFavouritesTabId)
        m_rooms->setRooms(m_favourites);
}

void RoomListModelFake::removeSelectedFavourites()
{
    m_rooms->removeSelected();
    if (m_tabId != kFavouritesTabId)
        return;
    // Only on the favourites tab do the rows left in the list become the new favourites, in their
    // shown order.
    m_favourites.clear();
    for (int row = 0; row < m_rooms->count(); ++row)
        m_favourites << m_rooms->get(row);
}

void RoomListModelFake::nextPage()
{
    // After showTab m_pages is 1. The first call loads page 1 (m_pages 2), the second loads page 2
    // (m_pages 3), and later calls do nothing.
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
        // Any click ends editing; the editor is editable only when the clicked tab is its tabId,
        // 100. The click leaves currentIndex as it is.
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

// Like the other two setters, this one emits only on a real change, so the selection callback may
// call it on every change without repeated signals.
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
    if (auto *rooms = fakeSibling<RoomListModelFake>(this))
        rooms->removeSelectedFavourites();
}

void CollectRoomModelFake::manageFinished()
{
    CallLog::instance()->record(QStringLiteral("collectRoomModel"), QStringLiteral("manageFinished"));
    setEditing(false);
    // Leaving editing also clears the room selection, so no room stays marked when editing starts
    // again.
    if (auto *rooms = fakeSibling<RoomListModelFake>(this))
        rooms->rooms()->clearSelection();
}

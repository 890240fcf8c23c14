/*
 * Serves a fake, paged list of party rooms to the views. After showTag, row 0 is a quick-join
 * entry with empty fields, followed by generated rooms four to a page and optionally filtered by
 * tag. showTag resets the tag and paging and reloads the first page. qryForMore appends the
 * following pages while the page budget lasts, and setSampleRooms swaps in test rows with a new
 * budget.
 */
#include "PartyRooms.h"

#include "CallLog.h"
#include "HostContext.h"

#include <algorithm>

QUORVEL_HOST_FAKE(partyRooms, PartyRooms)

namespace {
const QStringList kRoles = {QStringLiteral("roomId"),      QStringLiteral("roomTitle"),
                            QStringLiteral("tagName"),     QStringLiteral("tagColor"),
                            QStringLiteral("onlineCount"), QStringLiteral("seatCount"),
                            QStringLiteral("seatAvatars")};

const QStringList kAvatars = {QStringLiteral("qrc:/host/sample/avatar.png"),
                              QStringLiteral("qrc:/host/sample/user_star.png"),
                              QStringLiteral("qrc:/host/sample/user_moon.png")};

// Each page holds four rooms numbered n = number*4 + i. For example, page 1 with i = 2 gives n =
// 6, id "810006" and 120 + 37*6 = 342 online. Odd positions get the singing tag, pink colour and 8
// seats; even positions get 2 seats.
QVector<QVariantMap> page(int number)
{
    const QStringList titles = {QStringLiteral("今夜不设防"), QStringLiteral("深夜情歌电台"),
                                QStringLiteral("一起来开黑"), QStringLiteral("周末派对")};
    QVector<QVariantMap> rows;
    for (int i = 0; i < 4; ++i) {
        const int n = number * 4 + i;
        rows << PartyRooms::room(QString::number(810000 + n), titles.at(i),
                                 i % 2 ? QStringLiteral("唱歌") : QStringLiteral("交友"),
                                 i % 2 ? QStringLiteral("#FFFE3D9C") : QStringLiteral("#FF16AEF0"),
                                 120 + 37 * n, i % 2 ? 8 : 2);
    }
    return rows;
}
} // namespace

PartyRooms::PartyRooms(QObject *parent)
    : FakeRowsModel(kRoles, parent)
{
    showTag(QString());
}

QVector<QVariantMap> PartyRooms::pageOfTag(int number) const
{
    QVector<QVariantMap> rows = page(number);
    // An empty tag keeps the whole page, while a tag that no room carries leaves the page empty.
    if (!m_tag.isEmpty())
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [this](const QVariantMap &row) {
                                      return row.value(QStringLiteral("tagName")).toString() != m_tag;
                                  }),
                   rows.end());
    return rows;
}

void PartyRooms::showTag(const QString &tagName)
{
    m_tag = tagName;
    m_page = 0;
    m_pagesLeft = 2;
    QVector<QVariantMap> rows;
    // The quick-join entry has no id and 0 seats, so its avatar list is empty.
    rows << room(QString(), QString(), QString(), QString(), 0, 0);
    rows << pageOfTag(0);
    setRows(rows);
}

QVariantMap PartyRooms::room(const QString &id, const QString &title, const QString &tag,
                             const QString &color, int online, int seats)
{
    QVariantList avatars;
    // Avatars cycle through kAvatars, so 8 seats use indices 0,1,2,0,1,2,0,1.
    for (int i = 0; i < seats; ++i)
        avatars << kAvatars.at(i % kAvatars.size());
    return {{QStringLiteral("roomId"), id},       {QStringLiteral("roomTitle"), title},
            {QStringLiteral("tagName"), tag},     {QStringLiteral("tagColor"), color},
            {QStringLiteral("onlineCount"), online}, {QStringLiteral("seatCount"), seats},
            {QStringLiteral("seatAvatars"), avatars}};
}

void PartyRooms::setSampleRooms(const QVariantList &rows, int pagesLeft)
{
    QVector<QVariantMap> maps;
    for (const QVariant &row : rows)
        maps << row.toMap();
    setRows(maps);
    // The quick-join entry is not added and m_tag is kept, so later pages follow the last tag
    // shown.
    m_page = 0;
    m_pagesLeft = pagesLeft;
}

void PartyRooms::qryForMore()
{
    CallLog::instance()->record(QStringLiteral("partyRooms"), QStringLiteral("qryForMore"));
    // The call is logged before the check, so refused calls still appear in the log. After showTag
    // the budget of 2 adds pages 1 and 2, and a third call adds nothing.
    if (m_pagesLeft <= 0)
        return;
    --m_pagesLeft;
    appendRows(pageOfTag(++m_page));
}

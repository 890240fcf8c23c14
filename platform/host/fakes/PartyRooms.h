#pragma once
// The voice party's rooms (context object "partyRooms"): the quick-join entry
// (an empty `roomId` at row 0) and party rooms whose `seatAvatars` is a list,
// which is why this is C++. `roomCount` is the rows loaded; `qryForMore`
// loads the next page, up to a last one.
#include "FakeRowsModel.h"

class PartyRooms : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(int roomCount READ roomCount NOTIFY countChanged)
public:
    explicit PartyRooms(QObject *parent = nullptr);

    int roomCount() const { return count(); }

    // For tests: the rows given, and the number of pages qryForMore may still add.
    Q_INVOKABLE void setSampleRooms(const QVariantList &rows, int pagesLeft);

    Q_INVOKABLE void qryForMore();

    // The party logic's answer to a tag chosen: the quick-join entry and the
    // rooms of that tag (every tag for ""), from the first page again.
    Q_INVOKABLE void showTag(const QString &tagName);

    static QVariantMap room(const QString &id, const QString &title, const QString &tag,
                            const QString &color, int online, int seats);

private:
    // The rows of a page: the rooms of the tag shown.
    QVector<QVariantMap> pageOfTag(int number) const;

    int m_page = 0;
    int m_pagesLeft = 2;
    QString m_tag;
};

#pragma once
// The talents the user may invite to a quick-match room (context object
// "InviteModel"; roles uid, hvlNo, nickName, avaUrl). ffplayModel fills it
// on request. C++ because a QML fake named with a capital would be a type
// name inside the fakes' own folder and hide the object from ffplayModel.
#include "FakeRowsModel.h"

class InviteModel : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit InviteModel(QObject *parent = nullptr);

    Q_INVOKABLE void append(const QVariantMap &row) { appendRows({row}); }
    Q_INVOKABLE void clear() { setRows({}); }
};

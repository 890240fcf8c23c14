/*
 * The invite candidates' row model, with roles uid, hvlNo, nickName and avaUrl, filled by append
 * and emptied by clear.
 */
#include "InviteModel.h"

#include "HostContext.h"

QUORVEL_HOST_FAKE(InviteModel, InviteModel)

InviteModel::InviteModel(QObject *parent)
    : FakeRowsModel({QStringLiteral("uid"), QStringLiteral("hvlNo"), QStringLiteral("nickName"),
                     QStringLiteral("avaUrl")},
                    parent)
{
}

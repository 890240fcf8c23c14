#include "IMInterface.h"

IMInterface::IMInterface()
    : QObject(nullptr)
{
    // Queued delivery to IM on the GUI thread copies these through the meta-type system.
    qRegisterMetaType<CommonEvent>("CommonEvent");
    qRegisterMetaType<NetWorkEvent>("NetWorkEvent");
    qRegisterMetaType<C2CMessage>("C2CMessage");
    qRegisterMetaType<GroupMessage>("GroupMessage");
}

IMInterface::~IMInterface() = default;

bool IMInterface::SendSticker(QString, QString, QString, QString, std::function<void(int, QString)>)
{
    return true;
}

bool IMInterface::SendImage(QString, QString, int, int, QString, std::function<void(int, QString)>)
{
    return true;
}

void IMInterface::ClearSessionMsgUnReadStatus(QString)
{
}

#pragma once
// The NIM SDK's wrapper kit: everything the im library calls.
#include "NimChatRoom.h"
#include "NimClient.h"
#include "NimKitCore.h"
#include "NimMsgLog.h"
#include "NimSession.h"
#include "NimPluginIn.h"
#include "NimRts.h"
#include "NimSysMsg.h"
#include "NimTalk.h"

#pragma once
// Stand-in for the outside "common" library: the calls the client makes at start-up.
#include "AppkitMgr.h"
#include "LoginCache.h"
#include "Misc.h"
#include "ResourceCache.h"
#include "SettingManager.h"

// Checks the shared resources of the sibling libraries (recorded only).
void checkCommonResurces();

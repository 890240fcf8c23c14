#pragma once
// For tests of the facade only: the back-end IM currently forwards to.
#include "IMInterface.h"

IM_EXPORT IMInterface *imCurrentBackend();

#include "CrashReport.h"

void installCrashFilter()
{
}

/*
 * Records the start in the call log and always reports success.
 */
#include "Pivotta.h"

#include "SiblingRecord.h"

bool StartComponent()
{
    SiblingRecord::record(QStringLiteral("Pivotta"), QStringLiteral("StartComponent"));
    return true;
}

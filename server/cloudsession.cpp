/*
 * Accepts a request only when identifier, user number, school and program all equal the session's.
 */
#include "server/cloudsession.h"

bool TCloudSession::matches(const QString &sessionId, int requestUserNum,
                            const QString &requestSchool, int requestProgramId) const
{
    return id == sessionId && userNum == requestUserNum && school == requestSchool
           && programId == requestProgramId;
}

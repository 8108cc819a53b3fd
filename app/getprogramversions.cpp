/*
 * Downloads the catalogue and parses it into the shared document, reporting a failure of either
 * step through the result.
 */
#include "app/getprogramversions.h"

#include "data/db/programinfo.h"

bool TGetProgramVersions::fetchProgramInfo(TTaskResult &result, QWidget *parent,
                                           const QString &message)
{
    QByteArray data;
    if (!getSmallFile(result, parent, message, programInfoUrl(), data))
        return false;
    if (parseProgramInfo(programInfoDocument, data))
        return true;
    // The detail stops at the first zero byte; without one, indexOf() gives -1 and the whole reply
    // is kept.
    const int zero = data.indexOf('\0');
    return result.setError(tr("Returned xml is invalid or missing program_info tag."),
                           TTaskResult::GeneralError,
                           QString::fromLatin1(zero < 0 ? data : data.left(zero)));
}

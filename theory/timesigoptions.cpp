/*
 * Turns a grouping map into the first translated complaint about a time signature left without
 * groupings, or an empty string.
 */
#include "theory/timesigoptions.h"

#include "theory/timesigdata.h"

QString TTimeSigOptions::checkTimeSig(const QMap<int, QList<int>> &groupings, int code)
{
    // A code missing from the map reads as an empty list, so it is refused too.
    if (code == TTimeSigClass::tsNone || !groupings.value(code).isEmpty())
        return QString();
    return tr("You must enable at least one grouping for the %1 time signature!")
        .arg(TTimeSigData::timeSigText(code));
}

QString TTimeSigOptions::checkAll(const QMap<int, QList<int>> &groupings)
{
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const QString message = checkTimeSig(groupings, code);
        if (!message.isEmpty())
            return message;
    }
    return QString();
}

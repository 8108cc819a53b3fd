#include "theory/timesigoptions.h"

#include "theory/timesigdata.h"

QString TTimeSigOptions::validate(int code) const
{
    if (code == TTimeSigClass::tsNone || !value(code).isEmpty())
        return QString();
    return tr("You must enable at least one grouping for the %1 time signature!")
        .arg(TTimeSigData::timeSigText(code));
}

QString TTimeSigOptions::validateAll() const
{
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const QString message = validate(code);
        if (!message.isEmpty())
            return message;
    }
    return QString();
}

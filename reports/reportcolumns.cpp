/*
 * Merges another column set into this one: lists grow and may repeat names, while map entries of
 * equal name are overwritten.
 */
#include "reports/reportcolumns.h"

void TReportColumns::add(const TReportColumns &other)
{
    hidden << other.hidden;
    yesNo << other.yesNo;
    durationTexts << other.durationTexts;
    for (auto it = other.translated.cbegin(); it != other.translated.cend(); ++it)
        translated.insert(it.key(), it.value());
    for (auto it = other.formats.cbegin(); it != other.formats.cend(); ++it)
        formats.insert(it.key(), it.value());
}

/*
 * Builds a report's translated heading from the sign of its cut-off and the detail flag.
 */
#include "data/courses/reportpercentage.h"

QString TReportPercentage::percentageHeading() const
{
    if (percentageCutoff > 0) {
        return percentageDetailed ? tr("Detailed above %1%").arg(percentageCutoff)
                                  : tr("Questions above %1%").arg(percentageCutoff);
    }
    if (percentageCutoff < 0) {
        // Negated to drop the sign: a cut-off of -40 reads "below 40%".
        return percentageDetailed ? tr("Detailed below %1%").arg(-percentageCutoff)
                                  : tr("Questions below %1%").arg(-percentageCutoff);
    }
    return tr("All");
}

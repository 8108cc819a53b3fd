#include "support/standinreporttypes.h"

#include "reports/reporttypelist.h"

void addStandInReportTypes(const QList<int> &numbers)
{
    for (const int number : numbers) {
        auto *type = new TReportType;
        type->number = number;
        type->definitions = {TReportXml{number, 0, QStringLiteral("en_US"),
                                        QStringLiteral("<report type=\"%1\"/>").arg(number)}};
        reportTypeList().append(type);
    }
}

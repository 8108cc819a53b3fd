/*
 * Picks a variant's XML by linear search, passing over definitions without text.
 */
#include "reports/reporttype.h"

QString TReportType::definitionXml(int index) const
{
    for (const TReportXml &definition : definitions) {
        if (definition.index == index && !definition.xml.isEmpty())
            return definition.xml;
    }
    return QString();
}

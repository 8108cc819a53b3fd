#include "reports/reportlabels.h"

#include "core/base/contenttranslation.h"
#include "reports/kit/ncreportdef.h"

#include <QVector>

namespace {

// The item's text a reader reads as words, or null when it holds data.
QString *labelTextOf(NCReportItem &item)
{
    if (item.kind == NCReportItem::Label)
        return &item.text;
    if (item.kind == NCReportItem::Field && item.source == NCReportItem::PageNumberSource)
        return &item.formatText;
    return nullptr;
}

QVector<QString *> labelTexts(NCReportDef *definition)
{
    QVector<QString *> texts;
    for (NCReportBand *band : definition->bands()) {
        for (NCReportItem &item : band->items) {
            QString *text = labelTextOf(item);
            if (text && !text->trimmed().isEmpty())
                texts.append(text);
        }
    }
    return texts;
}

} // namespace

QStringList reportLabelTexts(NCReportDef *definition)
{
    QStringList texts;
    for (const QString *text : labelTexts(definition)) {
        if (!texts.contains(*text))
            texts.append(*text);
    }
    return texts;
}

void translateReportLabels(NCReportDef *definition)
{
    for (QString *text : labelTexts(definition))
        *text = translateContentText(ccReportLabel, *text);
}

/*
 * Collects and translates the words a report layout shows, as opposed to its data. Two helpers
 * gather pointers into the definition's own items, one to label texts and page-number patterns,
 * the other to the scripts of expression fields. Listing copies what they find, while translating
 * writes through the same pointers and so changes the definition in place.
 */
#include "reports/reportlabels.h"

#include "core/base/contenttranslation.h"
#include "reports/kit/ncreportdef.h"
#include "reports/scriptwords.h"

#include <QVector>

namespace {

// The item's text a reader reads as words, or null when it holds data.
QString *labelTextOf(NCReportItem &item)
{
    if (item.kind == NCReportItem::Label)
        return &item.text;
    // The words of a page-number field are in its formatText, not in text.
    if (item.kind == NCReportItem::Field && item.source == NCReportItem::PageNumberSource)
        return &item.formatText;
    return nullptr;
}

// The pointers lead into the bands' own item lists, so they hold only until an item is added or
// removed. Blank texts are left out.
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

QVector<QString *> expressions(NCReportDef *definition)
{
    QVector<QString *> scripts;
    for (NCReportBand *band : definition->bands()) {
        for (NCReportItem &item : band->items) {
            if (item.kind == NCReportItem::Field && item.source == NCReportItem::ExpressionSource)
                scripts.append(&item.text);
        }
    }
    return scripts;
}

} // namespace

QStringList reportLabelTexts(NCReportDef *definition)
{
    QStringList texts;
    for (const QString *text : labelTexts(definition)) {
        if (!texts.contains(*text))
            texts.append(*text);
    }
    for (const QString *script : expressions(definition)) {
        for (const ScriptWord &word : scriptWords(*script)) {
            if (!texts.contains(word.text))
                texts.append(word.text);
        }
    }
    return texts;
}

void translateReportLabels(NCReportDef *definition)
{
    for (QString *text : labelTexts(definition))
        *text = translateContentText(ccReportLabel, *text);
    for (QString *script : expressions(definition)) {
        // The words are located once, in the unchanged script, so each start and length counts
        // from that text.
        const QVector<ScriptWord> words = scriptWords(*script);
        // From the end, so that the earlier places stay where they are.
        for (auto it = words.crbegin(); it != words.crend(); ++it) {
            const QString shown = translateContentText(ccReportLabel, it->text);
            // A text without a different translation is not quoted anew, so its part of the script
            // stays exactly as written.
            if (shown != it->text)
                script->replace(it->start, it->length, quotedScriptText(shown));
        }
    }
}

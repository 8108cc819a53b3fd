// A report definition as the database holds it: the text read into a
// definition and, when it reads, run into a preview output. A refused
// definition says why; one that reads runs to pages or to an error, and
// every text it draws lies on a page.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "reports/kit/ncreport.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportpreviewoutput.h"

namespace {

// A script may loop for ever; the definitions the program runs are its own.
bool hasExpressions(NCReportDef &definition)
{
    for (const NCReportItem *item : definition.fieldItems()) {
        if (item->source == NCReportItem::ExpressionSource)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const QString xml = TFuzzInput(data, size).text();
    NCReportDef definition;
    QString errorText;
    if (!NCReportDefReader::read(xml, &definition, errorText)) {
        fuzzCheck(!errorText.isEmpty(), "a refused definition says why");
        return 0;
    }
    fuzzCheck(errorText.isEmpty(), "a definition that reads leaves no error");
    fuzzCheck(definition.detail.height > 0.0, "a definition that reads has a detail band");
    if (hasExpressions(definition))
        return 0;
    NCReport report;
    NCReportPreviewOutput output;
    output.setAutoDelete(false);
    report.setReportDefinition(xml);
    report.setOutput(&output);
    report.runReport();
    if (report.hasError())
        return 0;
    fuzzCheck(output.pageCount() >= 1, "a report that runs has a page");
    fuzzCheck(report.pageCount() == output.pageCount(), "both passes make the same pages");
    const QSizeF page = definition.pageOptions.pageSizeMm();
    for (int i = 0; i < output.pageCount() && !definition.pageOptions.endless; ++i) {
        for (const NCReportPreviewOutput::PageText &text : output.pageTexts(i))
            fuzzCheck(text.rectMm.top() <= page.height(), "a text starts on its page");
    }
    return 0;
}

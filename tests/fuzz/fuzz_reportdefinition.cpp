// A report definition as the database holds it: the text read into a
// definition and, when it reads, run into a preview output, its expressions
// in the product's evaluator (its script library installed) with its
// limits. A refused definition says why; one that reads runs to pages or to
// an error, and every text it draws lies on its page.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "reports/kit/ncreport.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/ncreportevaluatorks.h"

namespace {

// Lengths are read as decimals; the layout adds them up.
constexpr double placeTolerance = 1e-6;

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
    NCReport report;
    NCReportEvaluatorKS evaluator;
    report.setEvaluator(&evaluator);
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
            fuzzCheck(text.rectMm.top() >= -placeTolerance && text.rectMm.left() >= -placeTolerance
                          && text.rectMm.bottom() <= page.height() + placeTolerance
                          && text.rectMm.right() <= page.width() + placeTolerance,
                      "a text lies on its page");
    }
    return 0;
}

/*
 * Runs a report from its XML definition to an output. The public run methods differ in the output
 * they hand to run(), which reads the definition, passes it through prepareDefinition(), gives the
 * parameters to the evaluator, sets up the output and then lays out the pages. Error text, cancel
 * flags and page count are reset at the start of each run, so they describe the latest one.
 */
#include "reports/kit/ncreport.h"

#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportevaluator.h"
#include "reports/kit/ncreportlayout.h"
#include "reports/kit/ncreportpdfoutput.h"
#include "reports/kit/ncreportprinteroutput.h"

NCReport::NCReport(QObject *parent) : QObject(parent) {}

NCReport::~NCReport()
{
    if (m_output && m_output->autoDelete())
        delete m_output;
}

void NCReport::addParameter(const QString &name, const QVariant &value)
{
    m_parameters.insert(name, value);
}

// A replaced output is deleted only if it has autoDelete() set; otherwise it remains the caller's.
// Setting the same output again must not delete it, hence the comparison.
void NCReport::setOutput(NCReportOutput *output)
{
    if (m_output && m_output != output && m_output->autoDelete())
        delete m_output;
    m_output = output;
}

void NCReport::runReport()
{
    run(m_output);
    if (m_output && m_output->autoDelete()) {
        delete m_output;
        // Cleared so that neither the destructor nor setOutput() deletes it a second time.
        m_output = nullptr;
    }
}

bool NCReport::runReportToPrinter(int copies, bool showDialog, QWidget *parent,
                                  const QString &printerName)
{
    NCReportPrinterOutput output(parent);
    output.setCopies(copies);
    output.setShowPrintDialog(showDialog);
    if (!printerName.isEmpty())
        output.printer()->setPrinterName(printerName);
    return run(&output);
}

bool NCReport::runReportToPDF(const QString &fileName)
{
    NCReportPdfOutput output(fileName);
    return run(&output);
}

// Only sets a flag, which the layout reads through its cancelled hook. run() clears the flag
// first, so a call made before a run has no effect on it.
void NCReport::cancel()
{
    m_cancelRequested = true;
}

void NCReport::prepareDefinition(NCReportDef *) {}

bool NCReport::run(NCReportOutput *output)
{
    m_errorText.clear();
    m_cancelled = false;
    m_cancelRequested = false;
    m_pageCount = 0;
    if (m_definitionXml.trimmed().isEmpty())
        return fail(tr("The report has no definition."));
    if (!output)
        return fail(tr("The report has no output."));
    NCReportDef definition;
    QString readError;
    if (!NCReportDefReader::read(m_definitionXml, &definition, readError))
        return fail(readError);
    prepareDefinition(&definition);
    NCReportEvaluator *evaluator = m_evaluator;
    if (!evaluator) {
        // Created on first need and kept for later runs; an evaluator set from outside takes
        // precedence.
        if (!m_ownEvaluator)
            m_ownEvaluator = std::make_unique<NCReportEvaluator>();
        evaluator = m_ownEvaluator.get();
    }
    evaluator->setParameters(m_parameters);
    if (!output->setup(definition.pageOptions)) {
        // A setup that fails without an error text counts as cancelled by the user.
        m_cancelled = output->errorText().isEmpty();
        return fail(m_cancelled ? tr("The report was cancelled.") : output->errorText());
    }
    NCReportLayout::Hooks hooks;
    hooks.pageStarted = [this](int page) { emit pageProgress(page); };
    hooks.dataSourceOpening = [this](const QString &id) { emit dataSourceOpen(id); };
    hooks.cancelled = [this]() { return m_cancelRequested; };
    NCReportLayout layout(&definition, output->pageOptions(), evaluator, m_parameters, m_locale,
                          hooks);
    // The first pass has no output and only counts the pages. If it returns 7, the second pass is
    // given 7 as the total while it draws.
    const int pages = layout.run(nullptr, 0);
    if (pages >= 0 && output->begin()) {
        m_pageCount = layout.run(output, pages);
        // The output is ended even when the layout failed. In that case the result of end() is
        // passed over, so that the layout's own error is reported below.
        const bool ended = output->end();
        if (m_pageCount >= 0 && !ended)
            return fail(output->errorText().isEmpty() ? tr("The report output failed.")
                                                      : output->errorText());
    } else if (pages >= 0) {
        return fail(output->errorText());
    }
    if (layout.wasCancelled())
        m_cancelled = true;
    if (!layout.errorText().isEmpty())
        return fail(layout.errorText());
    return true;
}

bool NCReport::fail(const QString &text)
{
    m_errorText = text;
    return false;
}

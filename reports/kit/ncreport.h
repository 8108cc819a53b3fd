#ifndef REPORTS_KIT_NCREPORT_H
#define REPORTS_KIT_NCREPORT_H

#include "reports/kit/ncreportoutput.h"

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class NCReportDef;
class NCReportEvaluator;
class QWidget;

// A report: its definition's XML text, named parameters and expression
// evaluator, run into an output in two passes. The first pass counts the
// pages, so that page numbers can show the count; the second draws them.
// Every run reads the definition afresh and hands it to prepareDefinition
// before the first pass.
class NCReport : public QObject
{
    Q_OBJECT

public:
    explicit NCReport(QObject *parent = nullptr);
    ~NCReport() override;

    // Not owned; null runs with a plain evaluator of the report's own.
    NCReportEvaluator *evaluator() const { return m_evaluator; }
    void setEvaluator(NCReportEvaluator *evaluator) { m_evaluator = evaluator; }
    // The conventions the report's dates are written in; the default
    // locale's unless set.
    const QLocale &locale() const { return m_locale; }
    void setLocale(const QLocale &locale) { m_locale = locale; }
    void addParameter(const QString &name, const QVariant &value);
    const QMap<QString, QVariant> &parameters() const { return m_parameters; }
    void setReportDefinition(const QString &xml) { m_definitionXml = xml; }
    // The output of runReport. A previous output that deletes itself is
    // deleted.
    void setOutput(NCReportOutput *output);
    NCReportOutput *output() const { return m_output; }

    bool hasError() const { return !m_errorText.isEmpty(); }
    const QString &lastErrorMsg() const { return m_errorText; }
    // The last run stopped by cancel() or by a declined print dialog.
    bool isCancelled() const { return m_cancelled; }
    int pageCount() const { return m_pageCount; }

public slots:
    void runReport();
    // Prints the pages again; with a dialog the user picks the printer.
    bool runReportToPrinter(int copies, bool showDialog, QWidget *parent,
                            const QString &printerName);
    bool runReportToPDF(const QString &fileName);
    void cancel();

signals:
    void pageProgress(int page);
    void dataSourceOpen(const QString &id);

protected:
    // The definition as read, before any page is made.
    virtual void prepareDefinition(NCReportDef *definition);

private:
    bool run(NCReportOutput *output);
    bool fail(const QString &text);

    NCReportEvaluator *m_evaluator = nullptr;
    std::unique_ptr<NCReportEvaluator> m_ownEvaluator;
    QLocale m_locale;
    QMap<QString, QVariant> m_parameters;
    QString m_definitionXml;
    QPointer<NCReportOutput> m_output;
    QString m_errorText;
    bool m_cancelled = false;
    bool m_cancelRequested = false;
    int m_pageCount = 0;
};

#endif // REPORTS_KIT_NCREPORT_H

#ifndef REPORTS_REPORTRUN_H
#define REPORTS_REPORTRUN_H

#include "reports/kit/ncreport.h"

#include <QPointer>
#include <QRect>
#include <QString>

class TProgressForm;
class TReportParams;
class TTaskResult;
class QWidget;

// One report request run through the kit: the stored definition adapted to
// the request and this installation (parameters, paper, date formats, the
// program's SQL data source, the syllabus listing's groups), run into a
// preview under the progress form and shown in the preview window.
class TReportRun : public NCReport
{
    Q_OBJECT

public:
    // The preview window's least size and zoom on a screen.
    struct PreviewGeometry
    {
        int minimumWidth = 0;
        int minimumHeight = 0;
        int zoom = 0;
    };

    TReportRun(TReportParams *params, QObject *parent);
    ~TReportRun() override;

    TReportParams *params() const { return m_params; }
    // Empty when the preview was shown, else why not.
    QString preview(QWidget *parent);
    // Empty when the file was written, else why not.
    QString exportCsv(const QString &fileName);

    static PreviewGeometry previewGeometry(const QRect &screen, int orientation, qreal scale);

protected:
    void prepareDefinition(NCReportDef *definition) override;

private slots:
    void dataSourceOpening();
    void pageStarted(int page);

private:
    void replaceSqlDataSources(NCReportDef *definition);

    bool m_firstPass = false;
    TReportParams *m_params;
    QPointer<TProgressForm> m_progressForm;
    int m_orientation = 0;
    NCReportEvaluator *m_ownedEvaluator = nullptr;
};

// Prepares the request and shows its report; false with the reason (code
// 16), or cancelled when the user stopped the run.
bool runReport(TReportParams *params, TTaskResult &result, QWidget *parent);

#endif // REPORTS_REPORTRUN_H

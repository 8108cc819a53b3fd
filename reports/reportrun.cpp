/*
 * Runs a report from its stored XML definition to a modal preview window and turns the outcome
 * into a task result. runReport prepares the request, then preview loads the definition, runs it
 * under the progress form and hands the finished output to the window. The kit calls back into
 * prepareDefinition, which adapts the definition and records the page orientation that preview
 * later needs to size the window. The page and data source signals update the progress form, which
 * m_progressForm points to only while the report runs.
 */
#include "reports/reportrun.h"

#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportsqldatasource.h"
#include "reports/ncreportevaluatorks.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportcsvexport.h"
#include "reports/reportlabels.h"
#include "reports/reportparams.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>

namespace {

constexpr int syllabusListingReport = 6;
constexpr int portraitPreviewWidth = 930;
constexpr int landscapePreviewWidth = 1270;
constexpr int previewZoom = 130;
const QString localisedDateFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");
const QString endlessMarker = QStringLiteral("~");

} // namespace

TReportRun::TReportRun(TReportParams *params, QObject *parent) : NCReport(parent), m_params(params)
{
    // An evaluator is created only when the base class has none. Otherwise m_ownedEvaluator stays
    // null and the destructor deletes nothing.
    if (!evaluator()) {
        m_ownedEvaluator = new NCReportEvaluatorKS;
        setEvaluator(m_ownedEvaluator);
    }
    setLocale(Ti18nSystem::instance()->locale());
    connect(this, &NCReport::pageProgress, this, &TReportRun::pageStarted);
    connect(this, &NCReport::dataSourceOpen, this, &TReportRun::dataSourceOpening);
}

TReportRun::~TReportRun()
{
    // The evaluator is detached before it is deleted, because the base class destructor runs after
    // this body and must not find a dangling pointer.
    setEvaluator(nullptr);
    delete m_ownedEvaluator;
    m_progressForm = nullptr;
}

QString TReportRun::preview(QWidget *parent)
{
    if (m_params->definitionXml.isEmpty())
        return tr("Report definition is empty.");
    // pageStarted flips this flag at each page 1, so resetting it here makes a repeated preview
    // count its passes from the start again.
    m_firstPass = false;
    auto *output = new NCReportPreviewOutput(this);
    {
        // The enclosing block ends the long-running task before an error is returned or the modal
        // preview window opens.
        const bool cloud = TProgramSettings::instance()->cloudMode();
        TLongRunningTask task(true, parent, tr("Running report"), !cloud,
                              TProgressForm::connectionAnimation(cloud), 0);
        m_progressForm = TLongRunningTask::sharedProgressForm;
        if (m_progressForm)
            connect(m_progressForm, &TProgressForm::cancelled, this, &NCReport::cancel);
        setReportDefinition(m_params->definitionXml);
        // The output has to outlive the run, since the preview window shows it afterwards. From
        // here on this method decides when it goes.
        output->setAutoDelete(false);
        setOutput(output);
        runReport();
        if (m_progressForm) {
            disconnect(m_progressForm, &TProgressForm::cancelled, this, &NCReport::cancel);
            m_progressForm->hide();
        }
        // With the pointer cleared, both progress slots return at once if the report signals again
        // after the run.
        m_progressForm = nullptr;
    }
    QCoreApplication::processEvents();
    if (hasError()) {
        // The report lets go of the output before its deletion is scheduled, so it keeps no
        // pointer to a deleted object.
        setOutput(nullptr);
        output->deleteLater();
        return lastErrorMsg();
    }
    auto *window = new NCReportPreviewWindowKS(parent);
    QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // The orientation is known only after the run, because prepareDefinition reads it from the
    // definition.
    const PreviewGeometry geometry = previewGeometry(screen->geometry(), m_orientation, pixelScale());
    window->setMinimumWidth(geometry.minimumWidth);
    window->setMinimumHeight(geometry.minimumHeight);
    // The output passes from the report to the window, which needs the report as well while it is
    // open.
    setOutput(nullptr);
    window->setOutput(output);
    window->setReport(this);
    window->setWindowTitle(tr("%1 Report Preview").arg(TProgramSettings::instance()->appName()));
    window->setZoom(geometry.zoom);
    window->exec();
    // exec returns when the window is closed. The window is deleted later, so it drops the report
    // first, as runReport schedules that for deletion too.
    window->setReport(nullptr);
    window->deleteLater();
    return QString();
}

QString TReportRun::exportCsv(const QString &fileName)
{
    return exportReportCsv(m_params, fileName);
}

// The width is capped at 90 percent of the screen, and the zoom shrinks in proportion. On a 1280
// pixel wide screen at scale 1, a landscape report wants 1270 but gets 1152, and the zoom becomes
// 1152 * 130 / 1270 = 117. A portrait one wants 930, which fits, so it keeps 130.
TReportRun::PreviewGeometry TReportRun::previewGeometry(const QRect &screen, int orientation,
                                                        qreal scale)
{
    PreviewGeometry geometry;
    const int available = screen.width() * 90 / 100;
    const int wanted
        = int(scale * (orientation == 1 ? landscapePreviewWidth : portraitPreviewWidth));
    if (wanted > available) {
        geometry.minimumWidth = available;
        geometry.zoom = available * previewZoom / wanted;
    } else {
        geometry.minimumWidth = wanted;
        geometry.zoom = previewZoom;
    }
    geometry.minimumHeight = screen.height() * 80 / 100;
    return geometry;
}

void TReportRun::prepareDefinition(NCReportDef *definition)
{
    m_orientation = definition->pageOptions.orientation == QPageLayout::Landscape ? 1 : 0;
    for (auto it = m_params->reportParameters.constBegin();
         it != m_params->reportParameters.constEnd(); ++it)
        addParameter(it.key(), QVariant(it.value()));
    const QString paper = TProgramSettings::instance()->REPORT_PAPER;
    // The marker is stripped before the size is compared, so "A4~" gives endless A4. Every other
    // setting, an empty one included, falls back to Letter.
    definition->pageOptions.pageSize = QString(paper).remove(endlessMarker) == QLatin1String("A4")
        ? QPageSize::A4
        : QPageSize::Letter;
    definition->pageOptions.endless = paper.contains(endlessMarker);
    const QString shortDateTime = locale().dateTimeFormat(QLocale::ShortFormat);
    for (NCReportItem *field : definition->fieldItems()) {
        // Only a field whose format is exactly this text takes the locale's short form. The
        // request's own column format is applied after it and so wins for dated column fields.
        if (field->formatText == localisedDateFormat)
            field->formatText = shortDateTime;
        const bool dated = field->dataType == NCReportItem::DateType
            || field->dataType == NCReportItem::DateTimeType;
        const QString format = m_params->columns.formats.value(field->text);
        if (dated && field->source == NCReportItem::ColumnSource && !format.isEmpty())
            field->formatText = format;
    }
    translateReportLabels(definition);
    replaceSqlDataSources(definition);
    // Without levels, the syllabi follow one another on the page instead of each group starting a
    // new one.
    if (m_params->reportType == syllabusListingReport && !m_params->listSyllabusLevels) {
        for (NCReportGroup &group : definition->groups) {
            if (group.id == QLatin1String("Syllabus")) {
                group.startsOnNewPage = false;
                break;
            }
        }
    }
}

// The definition's plain SQL sources opened at the beginning read the
// request's SQL through the program's source instead.
void TReportRun::replaceSqlDataSources(NCReportDef *definition)
{
    // This map is a local copy, so the replacements take effect only through setDataSources at the
    // end.
    QMap<QString, NCReportDataSource *> sources = definition->dataSources();
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        auto *plain = qobject_cast<NCReportSQLDataSource *>(it.value());
        if (!plain || plain->dataSourceType() != NCReportDataSource::SqlType
            || plain->openRole() != NCReportDataSource::BeginRole
            || qobject_cast<NCReportSQLDataSourceKS *>(plain))
            continue;
        it.value() = NCReportSQLDataSourceKS::cloneFrom(plain, m_params);
    }
    definition->setDataSources(sources);
}

// Outside cloud mode, cancelling is switched off while the data sources open, and pageStarted
// switches it on again at page 1. The noCancel test keeps a second source from repeating the
// change.
void TReportRun::dataSourceOpening()
{
    if (TProgramSettings::instance()->cloudMode() || !m_progressForm)
        return;
    if (m_progressForm->noCancel() == 0) {
        m_progressForm->setNoCancel(1);
        m_progressForm->setProgressMessage(tr("Running report"));
    }
}

void TReportRun::pageStarted(int page)
{
    if (!m_progressForm)
        return;
    // Page 1 marks the start of a pass. The first one sets m_firstPass to true and the second sets
    // it back to false, so page numbers are shown only from the second pass.
    if (page == 1) {
        m_firstPass = !m_firstPass;
        if (m_progressForm->noCancel() != 0)
            m_progressForm->setNoCancel(0);
    }
    if (!m_firstPass)
        m_progressForm->setProgressMessage(tr("Producing page %1").arg(page));
}

bool runReport(TReportParams *params, TTaskResult &result, QWidget *parent)
{
    if (!params->prepareReport(result))
        return false;
    auto *run = new TReportRun(params, parent);
    const QString failure = run->preview(parent);
    const bool cancelled = run->isCancelled();
    // The run is a child of the parent widget and would otherwise live as long as that does.
    run->deleteLater();
    if (failure.isEmpty())
        return true;
    // A run the user stopped is no error to show.
    if (cancelled)
        return result.setError(failure, TTaskResult::Cancelled, QString());
    return result.setError(failure, TTaskResult::GeneralError, QString());
}

/*
 * Shows a student the results of a test by running the test-entry report into a grid and copying
 * its two total percentages to large labels. The constructor loads once and then sets the texts; a
 * language change only sets the texts again, from the figures kept. The same parameter object
 * serves the grid and the printable report and is filled anew before each run. When loading fails,
 * m_loaded stays false and the score frames stay hidden.
 */
#include "reports/singletestresultsform.h"

#include "core/base/numbertext.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "drill/runners/testresultshook.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "reports/testentrygrid.h"

#include "ui_singletestresultsform.h"

#include <QCoreApplication>

namespace {

// The grid's two-decimal percentage rounded to a whole one, halves up, as
// the reports round theirs.
QString wholePercentText(double twoDecimals)
{
    // 66.67 gives 67 and 12.50 gives 13.
    return formatPercent(qRound(twoDecimals));
}

// The test runners show a test's results in this form.
void installSingleTestResultsForm()
{
    TTestResultsHook::install(TSingleTestResultsForm::showResults);
}

} // namespace

// Qt runs the function when the application object is constructed, so the hook is in place before
// a test can be started.
Q_COREAPP_STARTUP_FUNCTION(installSingleTestResultsForm)

TSingleTestResultsForm::TSingleTestResultsForm(
    TClass *currentClass, TUser *currentUser, QSharedPointer<TSyllabusList> syllabi,
    const QString &countryCode, int testNum, const QString &testName, bool testTranslate,
    int courseNum, int courseEntryNum, const QString &courseName, int scoreDisplay,
    QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                              | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ui(new Ui::SingleTestResultsForm),
      m_class(currentClass),
      m_user(currentUser),
      m_database(QSqlDatabase::database(mainConnectionName)),
      m_courseName(courseName),
      m_courseNum(courseNum),
      m_courseEntryNum(courseEntryNum),
      m_reportParams(std::make_unique<TReportParams>(syllabi, countryCode)),
      m_testName(testName),
      m_testNum(testNum),
      m_testTranslate(testTranslate),
      m_scoreDisplay(scoreDisplay)
{
    // The order matters: loadResults() fills the grid that setupUi() creates, and showTexts()
    // reads m_loaded and the percentages that loadResults() leaves. An error in loading is
    // reported from here, before the form is on screen.
    ui->setupUi(this);
    loadResults();
    showTexts();
}

// Defined here because the header only declares the types the two unique pointers hold, and
// deleting them needs the full definitions.
TSingleTestResultsForm::~TSingleTestResultsForm() = default;

void TSingleTestResultsForm::showResults(TClass *currentClass, TUser *currentUser,
                                         QSharedPointer<TSyllabusList> syllabi,
                                         const QString &countryCode, int testNum,
                                         const QString &testName, bool testTranslate,
                                         int courseNum, int courseEntryNum,
                                         const QString &courseName, int scoreDisplay,
                                         QWidget *parent)
{
    auto *form = new TSingleTestResultsForm(currentClass, currentUser, std::move(syllabi),
                                            countryCode, testNum, testName, testTranslate,
                                            courseNum, courseEntryNum, courseName,
                                            scoreDisplay, parent);
    // Blocks until the student closes the form. Deletion then waits for the event loop, so events
    // still queued for the form do not meet a deleted object.
    form->exec();
    form->deleteLater();
}

void TSingleTestResultsForm::showEvent(QShowEvent *event)
{
    TKorvelForm::showEvent(event);
    // Row heights depend on the column widths, so the fitting done while the grid was filled is
    // repeated once the form is being shown.
    ui->testEntries->resizeRowsToContents();
}

// retranslateUi() puts the layout's own texts back into the labels, so showTexts() has to follow
// it to restore the test's name and scores.
void TSingleTestResultsForm::retranslate()
{
    ui->retranslateUi(this);
    showTexts();
}

void TSingleTestResultsForm::fillReportParams()
{
    TReportParams &params = *m_reportParams;
    params.reset();
    params.reportType = TReportParams::TestEntryResultsReport;
    // Without a user or a class the number is 0.
    params.userNum = m_user ? m_user->USER_NUM : 0;
    params.classNum = m_class ? m_class->CLASS_NUM : 0;
    params.testNum = m_testNum;
    params.courseNum = m_courseNum;
    params.courseEntryNum = m_courseEntryNum;
    // A test taken inside a course shows that run's results alone: the
    // totals are summed over every row, so the student's own attempts at
    // the same test would be added to the attempt just made.
    params.includeCourse = m_courseNum > 0;
    // The opposite of includeCourse, so exactly one of the two kinds of result is included.
    params.includeRegular = m_courseNum <= 0;
    params.testAttempts.latest = true;
    if (m_testTranslate)
        params.translations.contentNums.append(m_testNum);
}

void TSingleTestResultsForm::loadResults()
{
    fillReportParams();
    TTestEntryGrid *grid = ui->testEntries;
    // Needed before fill(), which looks up each row's test number in this list to decide whether
    // to translate its names.
    grid->translatedCourses = m_reportParams->translations.contentNums;
    TTaskResult result;
    if (!grid->openReport(*m_reportParams, result, m_database)) {
        // fill() is not reached on this path, so the updating state is ended here instead.
        grid->setUpdating(false);
        showError(tr("Error running test entries"), result);
        return;
    }
    grid->fill(m_scoreDisplay);
    m_loaded = true;
    // Valid only after fill(), which works the percentages out from the summed rows.
    m_questionPercent = grid->questionPercent;
    m_detailedPercent = grid->detailedPercent;
}

void TSingleTestResultsForm::on_btnViewReport_clicked()
{
    // Filled again so that the printable report starts from the same selection as the grid,
    // whatever the earlier run left in the parameters.
    fillReportParams();
    TTaskResult result;
    if (!runReport(m_reportParams.get(), result, this))
        showError(tr("Report Error"), result);
}

void TSingleTestResultsForm::showTexts()
{
    // The heading is the caption inside the form; the window's own title stays blank.
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(tr("Test Results - %1").arg(m_testName));
    // Without figures the layout's sample percentages would pass for the
    // student's scores.
    ui->frameQuestion->setVisible(m_loaded && m_scoreDisplay == QuestionAndDetailedScores);
    ui->frameDetailed->setVisible(m_loaded);
    // The frames are hidden by now, so their labels can keep the layout's texts.
    if (!m_loaded)
        return;
    if (m_scoreDisplay == QuestionAndDetailedScores) {
        ui->lblQuestionTitle->setText(tr("Question Score"));
        ui->lblDetailedTitle->setText(tr("Detailed Score"));
        ui->lblPercQuestions->setText(wholePercentText(m_questionPercent));
    } else {
        // A score shown alone needs no title to tell it from another. The score display is set
        // only in the constructor, so nothing has to show the title again.
        ui->lblDetailedTitle->hide();
    }
    ui->lblPercDetailed->setText(wholePercentText(m_detailedPercent));
}

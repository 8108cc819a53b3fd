#include "reports/singletestresultsform.h"

#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "drill/runners/testresultshook.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"

#include "ui_singletestresultsform.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString resultsIdentifier = QStringLiteral("TSingleTestResultsForm");
constexpr int percentDecimals = 2;

// The totals of the test-entry report's rows, over every entry of the test.
struct TTestTotals
{
    qint64 marks = 0;
    qint64 correctMarks = 0;
    qint64 complexMarks = 0;
};

// A mark count of a row; a column the rows lack, or a null, counts 0.
qint64 markValue(const NCReportSQLDataSourceKS &source, int column)
{
    return column < 0 ? 0 : source.value(column).toLongLong();
}

bool readTotals(NCReportSQLDataSourceKS &source, TTestTotals &totals, QString &errorText)
{
    if (!source.open()) {
        errorText = source.errorText();
        return false;
    }
    const QSqlRecord record = source.query()->record();
    const int marksColumn = record.indexOf(QStringLiteral("MARKS"));
    const int correctColumn = record.indexOf(QStringLiteral("CORRECT_MARKS"));
    const int complexColumn = record.indexOf(QStringLiteral("COMPLEX_MARKS"));
    while (source.query()->next()) {
        totals.marks += markValue(source, marksColumn);
        totals.correctMarks += markValue(source, correctColumn);
        totals.complexMarks += markValue(source, complexColumn);
    }
    errorText = source.errorText();
    source.close();
    return errorText.isEmpty();
}

// The whole-number part of the two-decimal percentage: the decimals are
// dropped, not rounded, but a share that rounds up to 100.00 shows 100.
QString wholePercentText(qint64 part, qint64 total)
{
    const double percent = total > 0 ? 100.0 * double(part) / double(total) : 0.0;
    const QString twoDecimals = QString::number(percent, 'f', percentDecimals);
    return QStringLiteral("%1%").arg(twoDecimals.section(QLatin1Char('.'), 0, 0));
}

// The test runners show a test's results in this form.
void installSingleTestResultsForm()
{
    TTestResultsHook::install(TSingleTestResultsForm::showResults);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSingleTestResultsForm)

TSingleTestResultsForm::TSingleTestResultsForm(
    TClass *currentClass, TUser *currentUser, QSharedPointer<TSyllabusList> syllabi,
    const QString &countryCode, int testNum, const QString &testName, bool /*testTranslate*/,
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
      m_scoreDisplay(scoreDisplay)
{
    ui->setupUi(this);
    loadResults();
    showTexts();
}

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
    form->exec();
    form->deleteLater();
}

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
    params.userNum = m_user ? m_user->USER_NUM : 0;
    params.classNum = m_class ? m_class->CLASS_NUM : 0;
    params.testNum = m_testNum;
    params.courseNum = m_courseNum;
    params.courseEntryNum = m_courseEntryNum;
    // A test taken inside a course shows that run's results alone: the
    // totals are summed over every row, so the student's own attempts at
    // the same test would be added to the attempt just made.
    params.includeCourse = m_courseNum > 0;
    params.includeRegular = m_courseNum <= 0;
    params.testAttemptLatest = true;
}

void TSingleTestResultsForm::loadResults()
{
    fillReportParams();
    TTaskResult result;
    TTestTotals totals;
    bool loaded = m_reportParams->prepareReport(result);
    if (loaded) {
        NCReportSQLDataSourceKS source;
        source.setId(resultsIdentifier);
        source.setReportParams(m_reportParams.get(), m_database.connectionName());
        QString errorText;
        loaded = readTotals(source, totals, errorText);
        if (!loaded)
            result.setError(errorText, TTaskResult::GeneralError, QString());
    }
    if (!loaded) {
        showError(tr("Error running test entries"), result);
        return;
    }
    m_loaded = true;
    m_questionPercent = wholePercentText(totals.correctMarks, totals.marks);
    m_detailedPercent = wholePercentText(totals.complexMarks, totals.marks);
}

void TSingleTestResultsForm::showTexts()
{
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(tr("Test Results - %1").arg(m_testName));
    // Without figures the layout's sample percentages would pass for the
    // student's scores.
    ui->frameQuestion->setVisible(m_loaded && m_scoreDisplay == QuestionAndDetailedScores);
    ui->frameDetailed->setVisible(m_loaded);
    if (!m_loaded)
        return;
    if (m_scoreDisplay == QuestionAndDetailedScores) {
        ui->lblQuestionTitle->setText(tr("Question Score"));
        ui->lblDetailedTitle->setText(tr("Detailed Score"));
        ui->lblPercQuestions->setText(m_questionPercent);
    } else {
        ui->lblDetailedTitle->hide();
    }
    ui->lblPercDetailed->setText(m_detailedPercent);
}

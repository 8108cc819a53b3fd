/*
 * Holds one report request and turns it into what a run needs: the definition, the SQL text, the
 * columns and the heading texts. Callers set the public fields and the attempt choices, then call
 * prepareReport, which has TReportBuilder apply the type's recipe. The text and SQL helpers only
 * read the fields, so their answers follow the choices at the time of the call. A reset clears
 * choices and prepared output alike; the syllabus list and the base country given at construction
 * survive it.
 */
#include "reports/reportparams.h"

#include "core/base/applicationidentity.h"
#include "core/base/numbertext.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/session/user.h"
#include "data/topics/syllabuslist.h"
#include "data/settings/programsettings.h"
#include "reports/reportbuilder.h"
#include "reports/reportrecipes.h"
#include "reports/reporttypelist.h"

#include <QHash>
#include <QLocale>

namespace {

// The quotes are part of the result and NULL comes without them, so either form can stand directly
// in a statement as a value.
QString sqlDate(const QDate &date)
{
    return date.isValid() ? QLatin1Char('\'') + date.toString(Qt::ISODate) + QLatin1Char('\'')
                          : QStringLiteral("NULL");
}

} // namespace

TReportParams::TReportParams(const QSharedPointer<TSyllabusList> &syllabi,
                             const QString &countryCode, QObject *parent)
    : QObject(parent), m_syllabi(syllabi), m_baseCountryCode(countryCode)
{
    reset();
}

// The constructor calls this too, so a new request and a reset one start alike. It also resets the
// percentage filter inherited from TReportPercentage. A new field needs a line here, or its value
// carries over into the next request.
void TReportParams::reset()
{
    reportType = 0;
    reportIndex = 0;
    latestActivityCount = 0;
    dateFrom = QDate();
    dateTo = QDate();
    practiceQuerySwitch = false;
    userAccess = TUser::SystemAdministrator;
    testQuerySwitch = false;
    percentage = 0;
    detailed = true;
    inactiveKind = NoInactiveFilter;
    appNum = TProgramSettings::instance()->appNum();
    // For these two application numbers the request carries the number of adminApplication
    // instead.
    if (appNum == TApplicationIdentity::allTopicsApplication
        || appNum == TApplicationIdentity::webApplication)
        appNum = TApplicationIdentity::adminApplication;
    userNum = 0;
    classNum = 0;
    topicNum = 0;
    syllabusNum = 0;
    listSyllabusLevels = false;
    testNum = 0;
    includeRegular = true;
    completedOnly = false;
    includeCourse = false;
    testAttempts = Attempts();
    incompleteUse = 1;
    includeNotAttempted = false;
    testQueryText.clear();
    courseNum = 0;
    courseEntryNum = 0;
    courseAttempts = Attempts();
    hideLessons = true;
    const QString all = tr("All");
    texts = TReportChoiceTexts{all, all, all, all, all, all};
    percentageWarning.clear();
    countryCode = m_baseCountryCode;
    firstNamePlaceholder = tr("< First Name >");
    lastNamePlaceholder = tr("< Last Name >");
    loginNamesOnly = false;
    columns = TReportColumns();
    selectColumns = QStringLiteral("*");
    csvIncludeParameters = false;
    reportParameters.clear();
    translations = TReportTranslations();
    sqlText.clear();
    definitionXml.clear();
}

// Each flag is assigned anew, so no earlier choice survives. Kind 3 with number 2 sets single and
// num 2; kind 4 sets best when ranked, but leaves every flag false when not.
void TReportParams::Attempts::choose(int kind, int attemptNum, bool ranked)
{
    latest = kind == LatestAttempt;
    all = kind == AllAttempts;
    combined = kind == CombinedAttempts;
    single = kind == SingleAttempt;
    best = ranked && kind == BestAttempt;
    worst = ranked && kind == WorstAttempt;
    // The number is kept for a single attempt only, so a leftover one cannot go along with another
    // kind.
    num = single ? attemptNum : 0;
}

void TReportParams::setTestAttempt(int kind, int attemptNum, bool detailed)
{
    testAttempts.choose(kind, attemptNum, true);
    this->detailed = detailed;
}

void TReportParams::setCourseAttempt(int kind, int attemptNum)
{
    courseAttempts.choose(kind, attemptNum, false);
}

QString TReportParams::dateFromSql() const
{
    return sqlDate(dateFrom);
}

QString TReportParams::dateToSql() const
{
    return sqlDate(dateTo);
}

QString TReportParams::dateRangeText() const
{
    // The start date alone decides: an end date without a start still gives "All". A start without
    // an end leaves the place after "to" empty.
    if (!dateFrom.isValid())
        return tr("All");
    const QLocale locale = Ti18nSystem::instance()->locale();
    return tr("%1 to %2").arg(locale.toString(dateFrom, QLocale::ShortFormat),
                              dateTo.isValid() ? locale.toString(dateTo, QLocale::ShortFormat)
                                               : QString());
}

// The prefix has to bring its own dot: "v." gives "v.last_name, v.first_name, v.login_name", or
// just "v.login_name" when only login names are shown.
QString TReportParams::nameOrderColumns(const QString &prefix) const
{
    if (loginNamesOnly)
        return prefix + QStringLiteral("login_name");
    return QStringLiteral("%1last_name, %1first_name, %1login_name").arg(prefix);
}

// The sign of percentage carries the direction and zero means no filter. With detailed set, 80
// reads as above 80 percent and -30 as below 30 percent, the minus being dropped for display.
QString TReportParams::percentageText() const
{
    if (percentage > 0)
        return detailed ? tr("Detailed above %1").arg(formatPercent(percentage))
                        : tr("Questions above %1").arg(formatPercent(percentage));
    if (percentage < 0)
        return detailed ? tr("Detailed below %1").arg(formatPercent(-percentage))
                        : tr("Questions below %1").arg(formatPercent(-percentage));
    return tr("All");
}

// At most one attempt flag is set after choose, so the order of the checks does not matter; with
// none set the text is "Unknown". The word "Completed" joins every kind but the single attempt,
// and "Detailed" only best and worst.
QString TReportParams::testAttemptText() const
{
    if (testAttempts.single)
        return tr("#%1").arg(testAttempts.num);
    if (testAttempts.all)
        return completedOnly ? tr("All Completed") : tr("All");
    if (testAttempts.combined)
        return completedOnly ? tr("Combined Completed") : tr("Combined");
    if (testAttempts.latest)
        return completedOnly ? tr("Latest Completed") : tr("Latest");
    if (testAttempts.best) {
        if (completedOnly)
            return detailed ? tr("Best Completed Detailed Score") : tr("Best Completed Score");
        return detailed ? tr("Best Detailed Score") : tr("Best Score");
    }
    if (testAttempts.worst) {
        if (completedOnly)
            return detailed ? tr("Worst Completed Detailed Score") : tr("Worst Completed Score");
        return detailed ? tr("Worst Detailed Score") : tr("Worst Score");
    }
    return tr("Unknown");
}

// Best and worst are not checked, because setCourseAttempt never sets them: kind 4 clears all
// flags there and reads "Unknown" here.
QString TReportParams::courseAttemptText() const
{
    if (courseAttempts.single)
        return tr("#%1").arg(courseAttempts.num);
    if (courseAttempts.all)
        return tr("All");
    if (courseAttempts.combined)
        return tr("Combined");
    if (courseAttempts.latest)
        return tr("Latest");
    return tr("Unknown");
}

QString TReportParams::testResultsText() const
{
    if (includeRegular && includeCourse)
        return tr("Regular and Course");
    if (includeRegular)
        return tr("Regular only");
    if (includeCourse)
        return tr("Course only");
    return tr("Unknown");
}

// NoInactiveFilter and any number outside the enum give an empty heading.
QString TReportParams::inactiveText() const
{
    switch (inactiveKind) {
    case NoPracticeResults:
        return tr("Students with no practice results");
    case NoTestResults:
        return tr("Students with no test results");
    case NoCourseResults:
        return tr("Students with no course results");
    case NeverLoggedIn:
        return tr("Students that have not logged in");
    default:
        return QString();
    }
}

// The catalogue lookup comes first, so that an unknown type returns with an error before any field
// has changed. The syllabus texts come last, because whether the rhythm names are needed depends
// on the columns the recipe has set.
bool TReportParams::prepareReport(TTaskResult &result)
{
    // The latest activities are a grid of the Home page, never a report.
    if (reportType != LatestActivityReport) {
        const TReportType *type = reportTypeList().find(reportType);
        if (!type)
            return result.setError(tr("Unknown report type %1").arg(reportType),
                                   TTaskResult::GeneralError, QString());
        definitionXml = type->definitionXml(reportIndex);
    }
    // A type without a recipe is no error: sqlText then stays as it was and the method still
    // returns true.
    if (const TReportRecipe *recipe = TReportRecipes::find(reportType))
        TReportBuilder(*this).build(*recipe);
    if (m_syllabi) {
        // Both lists are fetched only while empty, so preparing the same request again reuses them
        // until reset clears them. Rhythm names are fetched only for a report with duration
        // columns.
        if (!columns.durationTexts.isEmpty() && translations.rhythmNames.isEmpty())
            m_syllabi->rhythmNamesBySyllabus(translations.rhythmNames);
        if (translations.syllabusNums.isEmpty())
            m_syllabi->translatedSyllabusNumbers(translations.syllabusNums);
    }
    return true;
}

// The incompleteUse choice shows only while unfinished attempts count; with completedOnly set it
// has no effect on the text.
QString TReportParams::activityAttemptsText() const
{
    if (completedOnly)
        return tr("Completed attempts only");
    return incompleteUse == 1 ? tr("Every attempt, unfinished ones of all questions")
                              : tr("Every attempt, unfinished ones of those attempted");
}

// The table is built once and shared by all requests, which is why its functions capture nothing
// and receive the request as an argument. Names match exactly, including case. A heading name
// added to a recipe needs an entry here, or it shows an empty text.
QString TReportParams::headingText(const QString &name) const
{
    using Text = QString (*)(const TReportParams &);
    using R = const TReportParams &;
    static const QHash<QString, Text> texts{
        {QStringLiteral("className"), [](R r) { return r.texts.schoolClass; }},
        {QStringLiteral("loginName"), [](R r) { return r.texts.user; }},
        {QStringLiteral("testName"), [](R r) { return r.texts.test; }},
        {QStringLiteral("courseName"), [](R r) { return r.texts.course; }},
        {QStringLiteral("syllabusName"), [](R r) { return r.texts.syllabus; }},
        {QStringLiteral("topicName"), [](R r) { return r.texts.topic; }},
        {QStringLiteral("dateRange"), [](R r) { return r.dateRangeText(); }},
        {QStringLiteral("percentageCutoff"), [](R r) { return r.percentageText(); }},
        {QStringLiteral("percentageWarning"), [](R r) { return r.percentageWarning; }},
        {QStringLiteral("testAttempt"), [](R r) { return r.testAttemptText(); }},
        {QStringLiteral("testResults"), [](R r) { return r.testResultsText(); }},
        {QStringLiteral("courseAttempt"), [](R r) { return r.courseAttemptText(); }},
        {QStringLiteral("reportName"), [](R r) { return r.inactiveText(); }},
        {QStringLiteral("attempts"), [](R r) { return r.activityAttemptsText(); }},
        {QStringLiteral("LOGIN_ACCESS"), [](R r) { return QString::number(r.userAccess); }}};
    const Text text = texts.value(name, nullptr);
    return text ? text(*this) : QString();
}

#include "reports/reportparams.h"

#include "core/base/applicationidentity.h"
#include "core/base/contenttranslation.h"
#include "core/base/datetimeformats.h"
#include "core/base/numbertext.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/courses/courseentrytype.h"
#include "data/courses/courselist.h"
#include "data/session/user.h"
#include "data/topics/syllabuslist.h"
#include "data/settings/programsettings.h"
#include "reports/reporttypelist.h"

#include <QHash>
#include <QLocale>

namespace {

const QString reportAlias = QStringLiteral("v");

QString sqlFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A text between single quotes in a statement: its own quotes doubled.
QString sqlQuotedText(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// The 0/1 options of a test that its listings write as words.
QStringList testFlagColumns()
{
    return {QStringLiteral("RESUME"),           QStringLiteral("TELLANSWER"),
            QStringLiteral("TEMPO_CHANGE"),     QStringLiteral("RESULTS_USER_VIEW"),
            QStringLiteral("RESULTS_SHOW_END"), QStringLiteral("HIDDEN")};
}

QString sqlDate(const QDate &date)
{
    return date.isValid() ? QLatin1Char('\'') + date.toString(Qt::ISODate) + QLatin1Char('\'')
                          : QStringLiteral("NULL");
}

// Fills the placeholders %1, %2 ... of a statement in one pass, so that a
// value holding a percent sign stays as it is.
QString fillStatement(const QString &statement, const QStringList &values)
{
    QString sql;
    int i = 0;
    while (i < statement.size()) {
        int end = i + 1;
        while (statement.at(i) == QLatin1Char('%') && end < statement.size()
               && statement.at(end).isDigit())
            ++end;
        const int place = end > i + 1 ? statement.mid(i + 1, end - i - 1).toInt() : 0;
        if (place >= 1 && place <= values.size()) {
            sql += values.at(place - 1);
        } else {
            sql += statement.mid(i, end - i);
        }
        i = end;
    }
    return sql;
}

} // namespace

TReportParams::TReportParams(const QSharedPointer<TSyllabusList> &syllabi,
                             const QString &countryCode, QObject *parent)
    : QObject(parent), m_syllabi(syllabi), m_baseCountryCode(countryCode)
{
    reset();
}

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
    userText = all;
    classText = all;
    topicText = all;
    syllabusText = all;
    testText = all;
    courseText = all;
    percentageWarning.clear();
    countryCode = m_baseCountryCode;
    firstNamePlaceholder = tr("< First Name >");
    lastNamePlaceholder = tr("< Last Name >");
    loginNamesOnly = false;
    durationTextColumns.clear();
    hiddenColumns.clear();
    selectColumns = QStringLiteral("*");
    yesNoColumns.clear();
    csvIncludeParameters = false;
    columnFormats.clear();
    reportParameters.clear();
    syllabusRhythmNames.clear();
    translatedColumns.clear();
    translatedContentNums.clear();
    translatedSyllabusNums.clear();
    sqlText.clear();
    definitionXml.clear();
}

void TReportParams::Attempts::choose(int kind, int attemptNum, bool ranked)
{
    latest = kind == LatestAttempt;
    all = kind == AllAttempts;
    combined = kind == CombinedAttempts;
    single = kind == SingleAttempt;
    best = ranked && kind == BestAttempt;
    worst = ranked && kind == WorstAttempt;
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
    if (!dateFrom.isValid())
        return tr("All");
    const QLocale locale = Ti18nSystem::instance()->locale();
    return tr("%1 to %2").arg(locale.toString(dateFrom, QLocale::ShortFormat),
                              dateTo.isValid() ? locale.toString(dateTo, QLocale::ShortFormat)
                                               : QString());
}

QString TReportParams::nameOrderColumns(const QString &prefix) const
{
    if (loginNamesOnly)
        return prefix + QStringLiteral("login_name");
    return QStringLiteral("%1last_name, %1first_name, %1login_name").arg(prefix);
}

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
    if (const QueryBuilder build = queryBuilder(reportType))
        (this->*build)();
    if (m_syllabi) {
        if (!durationTextColumns.isEmpty() && syllabusRhythmNames.isEmpty())
            m_syllabi->rhythmNamesBySyllabus(syllabusRhythmNames);
        if (translatedSyllabusNums.isEmpty())
            m_syllabi->translatedSyllabusNumbers(translatedSyllabusNums);
    }
    return true;
}

// The query builder of each report type of the catalogue; a catalogue type
// without one builds nothing.
TReportParams::QueryBuilder TReportParams::queryBuilder(int type)
{
    static const QHash<int, QueryBuilder> builders{
        {ClassUsersReport, &TReportParams::prepareClassUsers},
        {ClassSyllabiReport, &TReportParams::prepareClassSyllabi},
        {ClassLevelsReport, &TReportParams::prepareClassLevels},
        {ClassTopicsReport, &TReportParams::prepareClassTopics},
        {SyllabiReport, &TReportParams::prepareSyllabi},
        {SyllabusLevelsReport, &TReportParams::prepareSyllabi},
        {TestsReport, &TReportParams::prepareTests},
        {CoursesReport, &TReportParams::prepareCourses},
        {TestEntriesReport, &TReportParams::prepareTestEntries},
        {TestEntryResultsReport, &TReportParams::prepareTestEntryResults},
        {CourseEntriesReport, &TReportParams::prepareCourseEntries},
        {CourseEntryResultsReport, &TReportParams::prepareCourseEntryResults},
        {TestStatusReport, &TReportParams::prepareTestStatus},
        {TestOverallReport, &TReportParams::prepareTestOverall},
        {CourseStatusReport, &TReportParams::prepareCourseStatus},
        {CourseOverallReport, &TReportParams::prepareCourseOverall},
        {PracticeOverallReport, &TReportParams::preparePracticeOverall},
        {PracticeSyllabusReport, &TReportParams::preparePracticeSyllabus},
        {PracticeTopicReport, &TReportParams::preparePracticeTopic},
        {PracticeDetailedReport, &TReportParams::preparePracticeDetailed},
        {InactiveStudentsReport, &TReportParams::prepareInactiveStudents},
        {ActivitySummaryReport, &TReportParams::prepareActivitySummary},
        {ActivityByDateReport, &TReportParams::prepareActivityByDate},
        {LatestActivityReport, &TReportParams::prepareActivitySummary}};
    return builders.value(type, nullptr);
}

// The users of each class; the password column shows five asterisks, never
// a password.
void TReportParams::prepareClassUsers()
{
    sqlText = fillStatement(
        QStringLiteral("SELECT v.USER_NUM, v.LOGIN_NAME, v.FIRST_NAME, v.LAST_NAME, v.EMAIL, "
                       "v.USER_ACCESS, v.CLASS_NAME, v.ACCESS_NAME, v.VOICE_NAME, "
                       "v.EXTERNAL_ID, (select full_name from format_name( '%1', v.first_name, "
                       "v.last_name, v.login_name, %2, %3 )) as user_report_name,   "
                       "trim('*****') as PASS_WORD "),
        {sqlFlag(loginNamesOnly), sqlQuotedText(firstNamePlaceholder),
         sqlQuotedText(lastNamePlaceholder)});
    sqlText += QStringLiteral(" FROM VIEW_USERS_CLASSES v");
    if (classNum > 0)
        sqlText += QStringLiteral(" WHERE v.class_num = %1").arg(classNum);
    sqlText += QStringLiteral(" ORDER BY UPPER(class_name), v.access_name, ")
               + nameOrderColumns(QString());
    reportParameters.insert(QStringLiteral("className"), classText);
    reportParameters.insert(QStringLiteral("LOGIN_ACCESS"), QString::number(userAccess));
    hiddenColumns << QStringLiteral("USER_NUM") << QStringLiteral("USER_ACCESS")
                  << QStringLiteral("CLASS_NUM");
    translatedColumns.insert(QStringLiteral("ACCESS_NAME"), ccAccessName);
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("VOICE_NAME"), ccVoiceName);
}

// The other class listings: a view of the classes, the chosen class only
// when there is one.
void TReportParams::prepareClassListing(const QString &viewPart, const QString &sort)
{
    sqlText = QStringLiteral("select ") + selectColumns + viewPart;
    if (classNum > 0)
        sqlText += QStringLiteral(" where (v.class_num = %1) ").arg(classNum);
    sqlText += sort;
    reportParameters.insert(QStringLiteral("className"), classText);
}

void TReportParams::prepareClassSyllabi()
{
    prepareClassListing(QStringLiteral(" from view_class_syllabi v "),
                        QStringLiteral(" ORDER BY UPPER(class_name), UPPER(SYLLABUS_NAME_LIST) "));
    for (const char *column : {"RETRYWRONG", "USE_PROFESSOR", "USE_GENERAL", "IGNORE_PROFESSOR",
                               "SYLLABUS_CHANGE", "USE_METRO", "USER_CHG_METRO", "USE_KEYBOARD",
                               "USE_MIDI_KEYBOARD", "USE_GUITAR", "USE_SOLFEGE"})
        yesNoColumns << QLatin1String(column);
    hiddenColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM")
                  << QStringLiteral("SYLLABUS_NUM") << QStringLiteral("SYLLABUS_NUM_LIST");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
}

void TReportParams::prepareClassLevels()
{
    prepareClassListing(QStringLiteral(" from view_class_levels v "),
                        QStringLiteral(" ORDER BY UPPER(class_name), UPPER(topic_name) "));
    hiddenColumns << QStringLiteral("CLASS_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("LEVEL_NAME"), ccLevelName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
    translatedColumns.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
}

void TReportParams::prepareClassTopics()
{
    prepareClassListing(QStringLiteral(" from view_class_topics v "),
                        QStringLiteral(" ORDER BY UPPER(class_name), UPPER(topic_name) "));
    yesNoColumns << QStringLiteral("TOPIC_ACTIVE");
    hiddenColumns << QStringLiteral("CLASS_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
}

// The syllabi (type 6) or their levels (type 21), visible ones only.
// Syllabus 3 is left out when every syllabus is listed.
void TReportParams::prepareSyllabi()
{
    const QString filter = TSyllabusList::syllabusListFilter(QStringLiteral("and"), false, 0, 0);
    const QString visible = QStringLiteral(" and s.hidden = 0 ");
    if (listSyllabusLevels) {
        sqlText = syllabusNum > 0
                      ? fillStatement(QStringLiteral("SELECT %1 FROM LIST_SYLLABUSLEVELS( %2, "
                                                     "%3) s where (1 = 1)"),
                                      {selectColumns, QString::number(syllabusNum),
                                       QString::number(appNum)})
                      : fillStatement(QStringLiteral("SELECT %1 from LIST_SYLLABUSLEVELS_ALL( "
                                                     "%2) s where (1 = 1) %3"),
                                      {selectColumns, QString::number(appNum), filter});
        sqlText += visible + QStringLiteral(" ORDER BY UPPER(s.syllabus_name), "
                                            "UPPER(s.topic_name), s.level_seq_num");
        durationTextColumns << QStringLiteral("LEVEL_DESC");
        translatedColumns.insert(QStringLiteral("LEVEL_DESC"), ccLevelDesc);
        translatedColumns.insert(QStringLiteral("LEVEL_NAME"), ccLevelName);
        translatedColumns.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
    } else {
        sqlText = syllabusNum > 0
                      ? fillStatement(QStringLiteral("SELECT %1 FROM VIEW_SYLLABUS s WHERE "
                                                     "s.SYLLABUS_NUM = %2"),
                                      {selectColumns, QString::number(syllabusNum)})
                      : fillStatement(QStringLiteral("SELECT %1 from VIEW_SYLLABUS s where (1 = "
                                                     "1) %2"),
                                      {selectColumns, filter});
        sqlText += visible + QStringLiteral(" ORDER BY UPPER(s.syllabus_name) ");
    }
    yesNoColumns << QStringLiteral("RHYTHM_US") << QStringLiteral("RHYTHM_UK")
                 << QStringLiteral("RANDOM_INSTRUMENT") << QStringLiteral("HIDDEN");
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusText);
    hiddenColumns << QStringLiteral("SYLLABUS_NUM") << QStringLiteral("HIDDEN");
    translatedColumns.insert(QStringLiteral("COPYRIGHT_MESSAGE"), ccSyllabusCopyright);
    translatedColumns.insert(QStringLiteral("DRUM_NAME"), ccMidiDrumName);
    translatedColumns.insert(QStringLiteral("INSTRUMENT_NAME"), ccMidiName);
    translatedColumns.insert(QStringLiteral("METRONOME_BEAT_NAME"), ccMidiDrumName);
    translatedColumns.insert(QStringLiteral("METRONOME_START_NAME"), ccMidiDrumName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_COUNTRY"), ccCountryName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_DESC"), ccSyllabusDesc);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
}

// The tests with a row for each class and timeslot they are given in.
void TReportParams::prepareTests()
{
    sqlText = QStringLiteral("SELECT %1 FROM PROC_TEST_VIEW(1) v WHERE (1 = 1)")
                  .arg(selectColumns);
    if (testNum > 0)
        sqlText += QStringLiteral(" AND (v.test_num = %1)").arg(testNum);
    sqlText += TCourseList::testListFilter(reportAlias, countryCode, appNum, 0);
    sqlText += QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), "
                              "v.sub_record_type, UPPER(v.class_name), v.timeslot_seq");
    yesNoColumns << testFlagColumns();
    setTimeslotColumnFormats();
    reportParameters.insert(QStringLiteral("testName"), testText);
    hiddenColumns << QStringLiteral("TEST_NUM") << QStringLiteral("APP_NUM")
                  << QStringLiteral("CLASS_NUM") << QStringLiteral("TEST_SORT_KEY")
                  << QStringLiteral("SUB_RECORD_TYPE") << QStringLiteral("TIMESLOT_SEQ")
                  << QStringLiteral("HIDDEN");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright);
    translatedColumns.insert(QStringLiteral("TEST_NAME"), ccCourseName);
}

// The courses with a row for each class and timeslot they are given in.
void TReportParams::prepareCourses()
{
    sqlText = QStringLiteral("SELECT %1 FROM PROC_COURSE_VIEW(1) v WHERE (1 = 1)")
                  .arg(selectColumns);
    if (courseNum > 0)
        sqlText += QStringLiteral(" AND (v.course_num = %1)").arg(courseNum);
    sqlText += TCourseList::courseListFilter(reportAlias, countryCode, appNum, 0);
    sqlText += QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), "
                              "v.sub_record_type, UPPER(v.class_name), v.timeslot_seq");
    yesNoColumns << QStringLiteral("RESUME") << QStringLiteral("RESULTS_USER_VIEW")
                 << QStringLiteral("RESULTS_SHOW_END") << QStringLiteral("HIDDEN");
    setTimeslotColumnFormats();
    reportParameters.insert(QStringLiteral("courseName"), courseText);
    hiddenColumns << QStringLiteral("COURSE_NUM") << QStringLiteral("APP_NUM")
                  << QStringLiteral("CLASS_NUM") << QStringLiteral("COURSE_SORT_KEY")
                  << QStringLiteral("SUB_RECORD_TYPE") << QStringLiteral("TIMESLOT_SEQ")
                  << QStringLiteral("HIDDEN");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright);
    translatedColumns.insert(QStringLiteral("COURSE_NAME"), ccCourseName);
}

// The days and start times of the timeslots.
void TReportParams::setTimeslotColumnFormats()
{
    const QLocale locale = Ti18nSystem::instance()->locale();
    columnFormats.insert(QStringLiteral("START_DATE"), dateFormatWithWeekday(locale));
    columnFormats.insert(QStringLiteral("END_DATE"), dateFormatWithWeekday(locale));
    columnFormats.insert(QStringLiteral("START_TIME_FROM"), timeFormatWithoutSeconds(locale));
    columnFormats.insert(QStringLiteral("START_TIME_TO"), timeFormatWithoutSeconds(locale));
}

void TReportParams::prepareTestEntries()
{
    sqlText = QStringLiteral("SELECT %1 FROM PROC_TEST_ENTRIES_VIEW v WHERE (1 = 1)")
                  .arg(selectColumns);
    if (testNum > 0)
        sqlText += QStringLiteral(" AND (v.test_num = %1)").arg(testNum);
    sqlText += TCourseList::testListFilter(reportAlias, countryCode, appNum, userNum);
    sqlText += QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), "
                              "v.entry_num");
    yesNoColumns << testFlagColumns();
    reportParameters.insert(QStringLiteral("testName"), testText);
    hiddenColumns << QStringLiteral("TEST_NUM") << QStringLiteral("APP_NUM")
                  << QStringLiteral("LEVEL_DEF_NUM") << QStringLiteral("TEST_SORT_KEY")
                  << QStringLiteral("HIDDEN");
    translatedColumns = {{QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright},
                         {QStringLiteral("LEVEL_NAME"), ccLevelName},
                         {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
                         {QStringLiteral("TEST_NAME"), ccCourseName},
                         {QStringLiteral("TOPIC_NAME"), ccTopicName}};
}

void TReportParams::prepareCourseEntries()
{
    sqlText = QStringLiteral("SELECT %1 FROM VIEW_COURSE_ENTRIES v WHERE (1 = 1)")
                  .arg(selectColumns);
    if (courseNum > 0)
        sqlText += QStringLiteral(" AND (v.course_num = %1)").arg(courseNum);
    sqlText += TCourseList::courseListFilter(reportAlias, countryCode, appNum, userNum);
    sqlText += QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), "
                              "v.entry_num");
    durationTextColumns.append(QStringLiteral("ENTRY_TITLE"));
    yesNoColumns << testFlagColumns();
    reportParameters.insert(QStringLiteral("courseName"), courseText);
    hiddenColumns << QStringLiteral("COURSE_NUM") << QStringLiteral("APP_NUM")
                  << QStringLiteral("ENTRY_TYPE") << QStringLiteral("TEST_NUM")
                  << QStringLiteral("COURSE_SORT_KEY") << QStringLiteral("HIDDEN")
                  << QStringLiteral("SYLLABUS_NUM");
    translatedColumns = {{QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright},
                         {QStringLiteral("COURSE_NAME"), ccCourseName},
                         {QStringLiteral("ENTRY_TITLE"), ccCourseEntryTitle},
                         {QStringLiteral("ENTRY_TYPE_DESC"), ccCourseEntryTypeDesc},
                         {QStringLiteral("LEVEL_NAME"), ccLevelName},
                         {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
                         {QStringLiteral("TEST_NAME"), ccCourseName}};
}

void TReportParams::setTestResultParameters()
{
    reportParameters.insert(QStringLiteral("loginName"), userText);
    reportParameters.insert(QStringLiteral("testName"), testText);
    reportParameters.insert(QStringLiteral("className"), classText);
    reportParameters.insert(QStringLiteral("testAttempt"), testAttemptText());
    reportParameters.insert(QStringLiteral("testResults"), testResultsText());
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("percentageCutoff"), percentageText());
    reportParameters.insert(QStringLiteral("percentageWarning"), percentageWarning);
}

void TReportParams::prepareTestEntryResults()
{
    sqlText = fillStatement(
        QStringLiteral("select %1 from res_test_entry( %2, %3, %4, %5, %6, %7, %8, %9, %10, "
                       "%11, %12, %13, %14, %15, %16, %17, %18, %19, %20, %21, %22, %23, %24, "
                       "%25 ) "),
        {selectColumns, QString::number(userNum), QString::number(testNum),
         QString::number(classNum), sqlFlag(testAttempts.latest), sqlFlag(testAttempts.combined),
         QString::number(testAttempts.single ? testAttempts.num : 0), sqlFlag(includeRegular),
         sqlFlag(includeCourse), QString::number(appNum), QString::number(courseNum),
         QString::number(courseEntryNum), dateFromSql(), dateToSql(), sqlFlag(loginNamesOnly),
         sqlQuotedText(firstNamePlaceholder), sqlQuotedText(lastNamePlaceholder),
         sqlFlag(completedOnly), sqlFlag(testAttempts.best), sqlFlag(detailed),
         QString::number(percentage), sqlFlag(testAttempts.worst),
         sqlQuotedText(testQueryText), sqlFlag(testQuerySwitch), sqlFlag(incompleteUse == 1)});
    sqlText += QStringLiteral("v where 1 = 1") + listedCourseCondition(QStringLiteral("v.test_num"));
    setTestResultParameters();
    reportParameters.insert(QStringLiteral("courseName"), courseText);
    const QLocale locale = Ti18nSystem::instance()->locale();
    columnFormats.insert(QStringLiteral("STATS_DATE"),
                         locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ')
                             + timeFormatWithoutSeconds(locale));
    hiddenColumns << QStringLiteral("TEST_NUM") << QStringLiteral("COURSE_NUM")
                  << QStringLiteral("COURSE_ENTRY_NUM") << QStringLiteral("COURSE_USER_NUM")
                  << QStringLiteral("APP_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("LEVEL_NAME"), ccLevelName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
    translatedColumns.insert(QStringLiteral("TEST_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("TEST_COPYRIGHT"), ccCourseCopyright);
    translatedColumns.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
}

// Which students of the class attempted which tests, the tests the test
// lists may show only.
void TReportParams::prepareTestStatus()
{
    sqlText = fillStatement(QStringLiteral("select %1 from res_test_status (%2, %3, %4, %5, %6, "
                                           "%7, %8, %9, %10) v"),
                            {selectColumns, QString::number(appNum), QString::number(testNum),
                             QString::number(classNum), dateFromSql(), dateToSql(),
                             sqlFlag(loginNamesOnly), sqlQuotedText(firstNamePlaceholder),
                             sqlQuotedText(lastNamePlaceholder), sqlQuotedText(testQueryText)});
    sqlText += QStringLiteral(" where 1 = 1 ")
               + TCourseList::testListFilter(reportAlias, countryCode, appNum, 0);
    sqlText += QStringLiteral(" order by upper(class_name), upper(test_name), ")
               + nameOrderColumns(QString());
    yesNoColumns << QStringLiteral("ATTEMPTED") << QStringLiteral("HIDDEN");
    reportParameters.insert(QStringLiteral("testName"), testText);
    reportParameters.insert(QStringLiteral("className"), classText);
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    hiddenColumns << QStringLiteral("TEST_NUM") << QStringLiteral("USER_NUM")
                  << QStringLiteral("CLASS_NUM") << QStringLiteral("HIDDEN")
                  << QStringLiteral("APP_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("TEST_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("TEST_COPYRIGHT"), ccCourseCopyright);
}

// The overall test results, the tests the test lists may show only; one
// statement serves the class layout (index 0) and the single-test one (1).
void TReportParams::prepareTestOverall()
{
    sqlText = fillStatement(
        QStringLiteral("select %1 from res_test_overall( %2, %3, %4, %5, %6, %7, %8, %9, %10, "
                       "%11, %12, %13, %14, %15, %16, %17, %18, %19, %20, %21, %22, %23, %24, "
                       "%25 ) v"),
        {selectColumns, QString::number(userNum), QString::number(testNum),
         QString::number(classNum), sqlFlag(testAttempts.latest), sqlFlag(testAttempts.all),
         sqlFlag(testAttempts.combined),
         QString::number(testAttempts.single ? testAttempts.num : 0),
         sqlFlag(includeRegular), sqlFlag(includeCourse), QString::number(appNum),
         dateFromSql(), dateToSql(), sqlFlag(loginNamesOnly),
         sqlQuotedText(firstNamePlaceholder), sqlQuotedText(lastNamePlaceholder),
         sqlFlag(completedOnly), sqlFlag(testAttempts.best), sqlFlag(detailed),
         QString::number(percentage), sqlFlag(testAttempts.worst), sqlFlag(incompleteUse == 1),
         sqlFlag(includeNotAttempted), sqlQuotedText(testQueryText), sqlFlag(testQuerySwitch)});
    const QString filter = TCourseList::testListFilter(reportAlias, countryCode, appNum, 0);
    if (!filter.isEmpty())
        sqlText += QStringLiteral(" where 1 = 1 ") + filter;
    yesNoColumns << QStringLiteral("HIDDEN");
    setTestResultParameters();
    const QString shortDate = Ti18nSystem::instance()->locale().dateFormat(QLocale::ShortFormat);
    columnFormats.insert(QStringLiteral("STATS_DATE"), shortDate);
    columnFormats.insert(QStringLiteral("STATS_DATE_START"), shortDate);
    hiddenColumns << QStringLiteral("TEST_NUM") << QStringLiteral("USER_NUM")
                  << QStringLiteral("CLASS_NUM") << QStringLiteral("COURSE_NUM")
                  << QStringLiteral("COURSE_ENTRY_NUM") << QStringLiteral("COURSE_USER_NUM")
                  << QStringLiteral("HIDDEN") << QStringLiteral("APP_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("COURSE_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("TEST_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("TEST_COPYRIGHT"), ccCourseCopyright);
}

void TReportParams::prepareCourseEntryResults()
{
    sqlText = fillStatement(
        QStringLiteral("select %1 from res_course_entry( %2, %3, %4, %5, %6, %7, %8, %9, %10, "
                       "%11 ) "),
        {selectColumns, QString::number(userNum), QString::number(courseNum),
         QString::number(classNum), sqlFlag(courseAttempts.latest),
         QString::number(courseAttempts.single ? courseAttempts.num : 0), QString::number(appNum),
         sqlFlag(loginNamesOnly), sqlQuotedText(firstNamePlaceholder),
         sqlQuotedText(lastNamePlaceholder), sqlFlag(testQuerySwitch)});
    sqlText += QStringLiteral("c where 1 = 1") + listedCourseCondition(QStringLiteral("c.course_num"));
    if (hideLessons)
        sqlText += QStringLiteral(" and ENTRY_TYPE not in (%1,%2) ")
                       .arg(LessonEntry)
                       .arg(DisplayEntry);
    durationTextColumns << QStringLiteral("ENTRY_TITLE");
    reportParameters.insert(QStringLiteral("loginName"), userText);
    reportParameters.insert(QStringLiteral("courseName"), courseText);
    reportParameters.insert(QStringLiteral("className"), classText);
    reportParameters.insert(QStringLiteral("courseAttempt"), courseAttemptText());
    hiddenColumns << QStringLiteral("COURSE_NUM") << QStringLiteral("ENTRY_TYPE")
                  << QStringLiteral("USER_NUM") << QStringLiteral("CLASS_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("COURSE_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("COURSE_COPYRIGHT"), ccCourseCopyright);
    translatedColumns.insert(QStringLiteral("ENTRY_TITLE"), ccCourseEntryTitle);
    translatedColumns.insert(QStringLiteral("ENTRY_TYPE_DESC"), ccCourseEntryTypeDesc);
    translatedColumns.insert(QStringLiteral("LEVEL_NAME"), ccLevelName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
    translatedColumns.insert(QStringLiteral("TEST_NAME"), ccCourseName);
}

// The results reports show the courses and tests that the status reports
// and the course lists show (the school's country, the program's own and
// visible ones): the condition on a row's course or test number.
QString TReportParams::listedCourseCondition(const QString &keyColumn) const
{
    return QStringLiteral(" and exists (select 1 from g_course gc where gc.course_num = %1%2)")
        .arg(keyColumn, TCourseList::courseListFilter(QStringLiteral("gc"), countryCode, appNum, 0));
}

// Which students of the class attempted which courses; the student chosen
// plays no part.
void TReportParams::prepareCourseStatus()
{
    sqlText = fillStatement(QStringLiteral("select %1 from res_course_status (%2, %3, %4, %5, "
                                           "%6, %7) c"),
                            {selectColumns, QString::number(appNum), QString::number(courseNum),
                             QString::number(classNum), sqlFlag(loginNamesOnly),
                             sqlQuotedText(firstNamePlaceholder),
                             sqlQuotedText(lastNamePlaceholder)});
    sqlText += QStringLiteral(" where 1 = 1 ");
    const QString filter =
        TCourseList::courseListFilter(QStringLiteral("c"), countryCode, appNum, 0);
    if (!filter.isEmpty())
        sqlText += filter;
    sqlText += QStringLiteral(" order by upper(class_name), upper(course_name), ")
               + nameOrderColumns(QString());
    yesNoColumns << QStringLiteral("ATTEMPTED") << QStringLiteral("HIDDEN");
    reportParameters.insert(QStringLiteral("courseName"), courseText);
    reportParameters.insert(QStringLiteral("className"), classText);
    hiddenColumns << QStringLiteral("COURSE_NUM") << QStringLiteral("USER_NUM")
                  << QStringLiteral("CLASS_NUM") << QStringLiteral("HIDDEN");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("COURSE_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("COURSE_COPYRIGHT"), ccCourseCopyright);
}

void TReportParams::prepareCourseOverall()
{
    sqlText = fillStatement(
        QStringLiteral("select %1 from res_course_overall( %2, %3, %4, %5, %6, %7, %8, %9, "
                       "%10 ) "),
        {selectColumns, QString::number(userNum), QString::number(courseNum),
         QString::number(classNum), sqlFlag(courseAttempts.latest),
         QString::number(courseAttempts.single ? courseAttempts.num : 0), QString::number(appNum),
         sqlFlag(loginNamesOnly), sqlQuotedText(firstNamePlaceholder),
         sqlQuotedText(lastNamePlaceholder)});
    sqlText += QStringLiteral("c where 1 = 1") + listedCourseCondition(QStringLiteral("c.course_num"));
    yesNoColumns << QStringLiteral("COMPLETED");
    reportParameters.insert(QStringLiteral("loginName"), userText);
    reportParameters.insert(QStringLiteral("courseName"), courseText);
    reportParameters.insert(QStringLiteral("className"), classText);
    reportParameters.insert(QStringLiteral("courseAttempt"), courseAttemptText());
    hiddenColumns << QStringLiteral("COURSE_NUM") << QStringLiteral("USER_NUM")
                  << QStringLiteral("CLASS_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("COURSE_NAME"), ccCourseName);
    translatedColumns.insert(QStringLiteral("COURSE_COPYRIGHT"), ccCourseCopyright);
}

void TReportParams::setPracticeParameters()
{
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("loginName"), userText);
    reportParameters.insert(QStringLiteral("className"), classText);
    reportParameters.insert(QStringLiteral("percentageCutoff"), percentageText());
    reportParameters.insert(QStringLiteral("percentageWarning"), percentageWarning);
}

void TReportParams::preparePracticeOverall()
{
    sqlText = fillStatement(QStringLiteral("SELECT %1 FROM RES_PRAC_OVERALL( %2, %3, %4, %5, %6, "
                                           "%7, %8, %9, %10, %11 )"),
                            {selectColumns, QString::number(appNum), dateFromSql(), dateToSql(),
                             QString::number(userNum), QString::number(classNum),
                             sqlFlag(loginNamesOnly), sqlQuotedText(firstNamePlaceholder),
                             sqlQuotedText(lastNamePlaceholder), QString::number(percentage),
                             sqlFlag(detailed)});
    setPracticeParameters();
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
}

void TReportParams::preparePracticeSyllabus()
{
    sqlText = fillStatement(
        QStringLiteral("SELECT %1 FROM RES_PRAC_SYLLABUS( %2, %3, %4, %5, %6, %7, %8, %9, %10, "
                       "%11, %12 )"),
        {selectColumns, QString::number(appNum), dateFromSql(), dateToSql(),
         QString::number(userNum), QString::number(classNum), QString::number(syllabusNum),
         sqlFlag(loginNamesOnly), sqlQuotedText(firstNamePlaceholder),
         sqlQuotedText(lastNamePlaceholder), QString::number(percentage), sqlFlag(detailed)});
    setPracticeParameters();
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusText);
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
}

void TReportParams::preparePracticeTopic()
{
    sqlText = fillStatement(
        QStringLiteral("SELECT %1 FROM RES_PRAC_TOPIC( %2, %3, %4, %5, %6, %7, %8, %9, %10, "
                       "%11, %12, %13, %14 )"),
        {selectColumns, QString::number(appNum), dateFromSql(), dateToSql(),
         QString::number(userNum), QString::number(classNum), QString::number(topicNum),
         QString::number(syllabusNum), sqlFlag(practiceQuerySwitch), sqlFlag(loginNamesOnly),
         sqlQuotedText(firstNamePlaceholder), sqlQuotedText(lastNamePlaceholder),
         QString::number(percentage), sqlFlag(detailed)});
    setPracticeParameters();
    reportParameters.insert(QStringLiteral("topicName"), topicText);
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusText);
    hiddenColumns.append(QStringLiteral("TOPIC_NUM"));
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
}

void TReportParams::preparePracticeDetailed()
{
    sqlText = fillStatement(
        QStringLiteral("SELECT %1 FROM RES_PRAC_DETAILED( %2, %3, %4, %5, %6, %7, %8, %9, %10, "
                       "%11, %12, %13 ) "),
        {selectColumns, QString::number(appNum), dateFromSql(), dateToSql(),
         QString::number(userNum), QString::number(classNum), QString::number(topicNum),
         QString::number(syllabusNum), sqlFlag(loginNamesOnly),
         sqlQuotedText(firstNamePlaceholder), sqlQuotedText(lastNamePlaceholder),
         QString::number(percentage), sqlFlag(detailed)});
    setPracticeParameters();
    reportParameters.insert(QStringLiteral("topicName"), topicText);
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusText);
    hiddenColumns.append(QStringLiteral("SYLLABUS_NUM"));
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("LEVEL_NAME"), ccLevelName);
    translatedColumns.insert(QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright);
    translatedColumns.insert(QStringLiteral("SYLLABUS_NAME"), ccSyllabusName);
    translatedColumns.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
}

// The students of the class (of every class with classNum 0) without
// results of the chosen kind in the date range, or who never logged in.
void TReportParams::prepareInactiveStudents()
{
    sqlText = fillStatement(QStringLiteral("SELECT %1 FROM REP_INACTIVE_STUDENTS( %2, %3, %4, %5, "
                                           "%6, %7, %8, %9, %10 )"),
                            {selectColumns, QString::number(appNum), dateFromSql(), dateToSql(),
                             QString::number(classNum), sqlFlag(loginNamesOnly),
                             sqlQuotedText(firstNamePlaceholder),
                             sqlQuotedText(lastNamePlaceholder), QString::number(inactiveKind),
                             QStringLiteral("0")});
    reportParameters.insert(QStringLiteral("reportName"), inactiveText());
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("className"), classText);
    hiddenColumns << QStringLiteral("USER_NUM") << QStringLiteral("CLASS_NUM");
    translatedColumns.insert(QStringLiteral("CLASS_NAME"), ccClassName);
    translatedColumns.insert(QStringLiteral("VOICE_NAME"), ccVoiceName);
}

// The activity summary of a class, else of a student (23), or the
// student's latest activities (25). With neither a class nor a student the
// summary leaves the statement as it was.
void TReportParams::prepareActivitySummary()
{
    if (reportType == LatestActivityReport) {
        sqlText = fillStatement(QStringLiteral("SELECT %1 FROM RES_USER_LATEST_ACTIVITY( %2, %3, "
                                               "%4 ) ORDER BY STATS_DATE DESC, ACTIVITY_TYPE "
                                               "DESC"),
                                {selectColumns, QString::number(userNum), QString::number(appNum),
                                 QString::number(latestActivityCount)});
    } else if (classNum > 0 || userNum > 0) {
        const bool ofClass = classNum > 0;
        sqlText = fillStatement(
            QStringLiteral("SELECT %1 FROM %2( %3, %4, %5, %6, %7, %8, %9, %10, %11 ) ORDER BY "
                           "USER_REPORT_NAME, ACTIVITY_TYPE, LATEST_TIMESTAMP"),
            {selectColumns,
             ofClass ? QStringLiteral("RES_CLASS_ACTIVITY_SUMMARY")
                     : QStringLiteral("RES_USER_ACTIVITY_SUMMARY"),
             QString::number(ofClass ? classNum : userNum), QString::number(appNum),
             dateFromSql(), dateToSql(), sqlFlag(loginNamesOnly),
             sqlQuotedText(firstNamePlaceholder), sqlQuotedText(lastNamePlaceholder),
             sqlFlag(completedOnly), sqlFlag(incompleteUse == 1)});
        if (ofClass)
            reportParameters.insert(QStringLiteral("className"), classText);
        else
            reportParameters.insert(QStringLiteral("loginName"), userText);
        // Which test and course attempts the summary counts, and how.
        reportParameters.insert(QStringLiteral("attempts"),
                                completedOnly ? tr("Completed attempts only")
                                : incompleteUse == 1
                                    ? tr("Every attempt, unfinished ones of all questions")
                                    : tr("Every attempt, unfinished ones of those attempted"));
    }
    hiddenColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM")
                  << QStringLiteral("SYLLABUS_NUM") << QStringLiteral("TOPIC_NUM")
                  << QStringLiteral("LEVEL_DEF_NUM") << QStringLiteral("COURSE_NUM");
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
}

// The activity of a class, else of a student, day by day; with neither the
// statement stays as it was.
void TReportParams::prepareActivityByDate()
{
    if (classNum > 0 || userNum > 0) {
        const bool ofClass = classNum > 0;
        sqlText = fillStatement(
            QStringLiteral("SELECT %1 FROM %2( %3, %4, %5, %6, %7, %8, %9 ) ORDER BY "
                           "USER_REPORT_NAME ASC, STATS_DATE DESC, ACTIVITY_TYPE ASC"),
            {selectColumns,
             ofClass ? QStringLiteral("RES_CLASS_ACTIVITY_BY_DATE")
                     : QStringLiteral("RES_USER_ACTIVITY_BY_DATE"),
             QString::number(ofClass ? classNum : userNum), QString::number(appNum),
             dateFromSql(), dateToSql(), sqlFlag(loginNamesOnly),
             sqlQuotedText(firstNamePlaceholder), sqlQuotedText(lastNamePlaceholder)});
        if (ofClass)
            reportParameters.insert(QStringLiteral("className"), classText);
        else
            reportParameters.insert(QStringLiteral("loginName"), userText);
    }
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
}

/*
 * Turns a recipe into the statement, headings and column lists of one request, writing them
 * straight into the TReportParams it was given. build() picks a source clause, adds the filters
 * whose conditions hold() for the request, and appends the order text. Each piece goes through
 * filled(), which hands every name in braces to value(); that reads a request field through the
 * requestValues() table or, for names with a colon, asks listFilter() for a condition. The
 * request's choices must be set before build() runs, since conditions and values are read from it
 * at that moment.
 */
#include "reports/reportbuilder.h"

#include "core/base/datetimeformats.h"
#include "core/i18nsystem.h"
#include "data/courses/courseentrytype.h"
#include "data/courses/courselist.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"

#include <QHash>
#include <QLocale>

namespace {

// Flags go into the statement as the digits 1 and 0, so recipes compare them as numbers.
QString reportFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A text between single quotes in a statement: its own quotes doubled.
QString quotedReportText(const QString &text)
{
    // For example, Child's becomes 'Child''s', with the outer quotes included, so a recipe must
    // not put quotes of its own around such a name.
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

using Value = QString (*)(const TReportParams &);

// The request's values that the recipes name.
const QHash<QString, Value> &requestValues()
{
    using R = const TReportParams &;
    // Built once, on first use, and shared by all builders. The entries hold functions rather than
    // values, so nothing of one request stays behind for the next. The lambdas must not capture
    // anything, or they would no longer convert to the plain function pointer Value. A new name in
    // a recipe needs an entry here.
    static const QHash<QString, Value> values{
        {QStringLiteral("columns"), [](R r) { return r.selectColumns; }},
        {QStringLiteral("app"), [](R r) { return QString::number(r.appNum); }},
        {QStringLiteral("user"), [](R r) { return QString::number(r.userNum); }},
        {QStringLiteral("class"), [](R r) { return QString::number(r.classNum); }},
        {QStringLiteral("topic"), [](R r) { return QString::number(r.topicNum); }},
        {QStringLiteral("syllabus"), [](R r) { return QString::number(r.syllabusNum); }},
        {QStringLiteral("test"), [](R r) { return QString::number(r.testNum); }},
        {QStringLiteral("course"), [](R r) { return QString::number(r.courseNum); }},
        {QStringLiteral("courseEntry"), [](R r) { return QString::number(r.courseEntryNum); }},
        {QStringLiteral("from"), [](R r) { return r.dateFromSql(); }},
        {QStringLiteral("to"), [](R r) { return r.dateToSql(); }},
        {QStringLiteral("loginOnly"), [](R r) { return reportFlag(r.loginNamesOnly); }},
        {QStringLiteral("firstName"), [](R r) { return quotedReportText(r.firstNamePlaceholder); }},
        {QStringLiteral("lastName"), [](R r) { return quotedReportText(r.lastNamePlaceholder); }},
        {QStringLiteral("nameOrder"), [](R r) { return r.nameOrderColumns(QString()); }},
        {QStringLiteral("percentage"), [](R r) { return QString::number(r.percentage); }},
        {QStringLiteral("detailed"), [](R r) { return reportFlag(r.detailed); }},
        {QStringLiteral("practiceSwitch"), [](R r) { return reportFlag(r.practiceQuerySwitch); }},
        {QStringLiteral("testSwitch"), [](R r) { return reportFlag(r.testQuerySwitch); }},
        {QStringLiteral("testQuery"), [](R r) { return quotedReportText(r.testQueryText); }},
        {QStringLiteral("completedOnly"), [](R r) { return reportFlag(r.completedOnly); }},
        {QStringLiteral("incompleteOfAll"), [](R r) { return reportFlag(r.incompleteUse == 1); }},
        {QStringLiteral("regular"), [](R r) { return reportFlag(r.includeRegular); }},
        {QStringLiteral("courseTests"), [](R r) { return reportFlag(r.includeCourse); }},
        {QStringLiteral("notAttempted"), [](R r) { return reportFlag(r.includeNotAttempted); }},
        {QStringLiteral("inactiveKind"), [](R r) { return QString::number(r.inactiveKind); }},
        {QStringLiteral("latestCount"),
         [](R r) { return QString::number(r.latestActivityCount); }},
        {QStringLiteral("testLatest"), [](R r) { return reportFlag(r.testAttempts.latest); }},
        {QStringLiteral("testAll"), [](R r) { return reportFlag(r.testAttempts.all); }},
        {QStringLiteral("testCombined"), [](R r) { return reportFlag(r.testAttempts.combined); }},
        {QStringLiteral("testBest"), [](R r) { return reportFlag(r.testAttempts.best); }},
        {QStringLiteral("testWorst"), [](R r) { return reportFlag(r.testAttempts.worst); }},
        {QStringLiteral("testSingle"),
         [](R r) { return QString::number(r.testAttempts.single ? r.testAttempts.num : 0); }},
        {QStringLiteral("courseLatest"), [](R r) { return reportFlag(r.courseAttempts.latest); }},
        {QStringLiteral("courseSingle"),
         [](R r) { return QString::number(r.courseAttempts.single ? r.courseAttempts.num : 0); }},
        {QStringLiteral("lessonEntryTypes"),
         [](R) { return QStringLiteral("%1,%2").arg(LessonEntry).arg(DisplayEntry); }},
        {QStringLiteral("syllabusList"), [](R) {
             return TSyllabusList::syllabusListFilter(QStringLiteral("and"), false, 0, 0);
         }}};
    return values;
}

} // namespace

// Keeps a reference, so the request must outlive the builder.
TReportBuilder::TReportBuilder(TReportParams &request) : m_request(request)
{
}

void TReportBuilder::build(const TReportRecipe &recipe)
{
    // The first source whose condition holds wins and the loop ends there, so a recipe has to list
    // special cases before a general one marked Always. If no source holds, sqlText keeps the
    // value it had.
    for (const TReportClause &source : recipe.sources) {
        if (!holds(source.when))
            continue;
        QString sql = filled(source.text);
        // Filters are appended in recipe order directly behind the source text, with no separator
        // added; each must bring its own leading blank and "and".
        for (const TReportClause &filter : recipe.filters) {
            if (holds(filter.when))
                sql += filled(filter.text);
        }
        m_request.sqlText = sql + filled(recipe.order);
        // Headings of the chosen source alone are added here; those common to all sources follow
        // after the loop.
        for (const QString &name : source.headings)
            m_request.reportParameters.insert(name, m_request.headingText(name));
        break;
    }
    for (const QString &name : recipe.headings)
        m_request.reportParameters.insert(name, m_request.headingText(name));
    // The recipe's columns go in before the date formats, so a format for the same column name set
    // by addDateFormats() replaces the recipe's.
    m_request.columns.add(recipe.columns);
    addDateFormats(recipe.dateFormats);
}

// Tells whether a clause applies to this request. Numbers count as chosen from 1 up: userNum 7
// makes UserChosen true, userNum 0 makes it false.
bool TReportBuilder::holds(TReportCondition condition) const
{
    switch (condition) {
    case TReportCondition::Always:
        return true;
    case TReportCondition::ClassChosen:
        return m_request.classNum > 0;
    case TReportCondition::UserChosen:
        return m_request.userNum > 0;
    case TReportCondition::TestChosen:
        return m_request.testNum > 0;
    case TReportCondition::CourseChosen:
        return m_request.courseNum > 0;
    case TReportCondition::SyllabusChosen:
        return m_request.syllabusNum > 0;
    case TReportCondition::LessonsHidden:
        return m_request.hideLessons;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new condition is not handled.
    return false;
}

// Replaces the names in braces in one pass from left to right. Inserted values are never scanned
// again, which is why a brace inside a user's text does no harm to the statement.
QString TReportBuilder::filled(const QString &text) const
{
    QString sql;
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), i);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        // Without a further complete pair of braces the rest is copied as it stands, including a
        // lone opening brace.
        if (close < 0) {
            sql += text.mid(i);
            break;
        }
        // In "a = {user}" the braces are at 4 and 9, so the name is the 4 characters from 5 on,
        // "user"; with userNum 7 the result is "a = 7" and the scan goes on at 10.
        sql += text.mid(i, open - i) + value(text.mid(open + 1, close - open - 1));
        i = close + 1;
    }
    return sql;
}

QString TReportBuilder::value(const QString &name) const
{
    // "testList:v" is split at its first colon into the filter name testList and the argument v.
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        return listFilter(name.left(colon), name.mid(colon + 1));
    // An unknown name stops a debug build at the assertion; with assertions off it becomes an
    // empty text in the statement.
    const Value read = requestValues().value(name, nullptr);
    Q_ASSERT_X(read, "TReportBuilder::value", qPrintable(name));
    return read ? read(m_request) : QString();
}

// The visibility conditions of the tests and courses the lists show, of
// those a chosen student was given, or of the listed ones on a result
// row's key column.
QString TReportBuilder::listFilter(const QString &name, const QString &argument) const
{
    const QString &country = m_request.countryCode;
    const int app = m_request.appNum;
    // The plain and the OfUser variants differ only in the last argument: 0 for the general list,
    // the request's user number for the student's.
    if (name == QLatin1String("testList"))
        return TCourseList::testListFilter(argument, country, app, 0);
    if (name == QLatin1String("testListOfUser"))
        return TCourseList::testListFilter(argument, country, app, m_request.userNum);
    if (name == QLatin1String("courseList"))
        return TCourseList::courseListFilter(argument, country, app, 0);
    if (name == QLatin1String("courseListOfUser"))
        return TCourseList::courseListFilter(argument, country, app, m_request.userNum);
    // Only "listed" is left at this point; with assertions off, any other name gets the same
    // condition.
    Q_ASSERT_X(name == QLatin1String("listed"), "TReportBuilder::listFilter", qPrintable(name));
    // The filter is built for the alias gc and must stay inside the parentheses, where that alias
    // exists. Both texts go through a single arg() call, so a percent sign in the argument is not
    // taken for a place marker.
    return QStringLiteral(" and exists (select 1 from g_course gc where gc.course_num = %1%2)")
        .arg(argument, TCourseList::courseListFilter(QStringLiteral("gc"), country, app, 0));
}

// Sets display formats by column name, following the user's locale. Names that the query does not
// return may be listed too, as this only fills a map.
void TReportBuilder::addDateFormats(TReportDateFormats formats)
{
    const QLocale locale = Ti18nSystem::instance()->locale();
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // A reference, so that the inserts below change the request itself.
    QMap<QString, QString> &columnFormats = m_request.columns.formats;
    switch (formats) {
    case TReportDateFormats::None:
        break;
    case TReportDateFormats::Timeslots:
        columnFormats.insert(QStringLiteral("START_DATE"), dateFormatWithWeekday(locale));
        columnFormats.insert(QStringLiteral("END_DATE"), dateFormatWithWeekday(locale));
        columnFormats.insert(QStringLiteral("START_TIME_FROM"), timeFormatWithoutSeconds(locale));
        columnFormats.insert(QStringLiteral("START_TIME_TO"), timeFormatWithoutSeconds(locale));
        break;
    // STATS_DATE shows its time of day here, while ResultDates below shows the same column as a
    // date alone.
    case TReportDateFormats::EntryDateTimes:
        columnFormats.insert(QStringLiteral("STATS_DATE"),
                             shortDate + QLatin1Char(' ') + timeFormatWithoutSeconds(locale));
        break;
    case TReportDateFormats::ResultDates:
        columnFormats.insert(QStringLiteral("STATS_DATE"), shortDate);
        columnFormats.insert(QStringLiteral("STATS_DATE_START"), shortDate);
        break;
    }
}

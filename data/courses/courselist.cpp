/*
 * Loads courses with their details from the database and keeps them sorted and searchable by
 * number. rowsWhere() builds one condition that the course select and the detail selects share, so
 * the details belong to the same courses. read() appends the courses first, because the detail
 * readers attach their rows by looking up a course already in the list, and it sorts at the end. A
 * student's list gets timeslots; other lists get countries, drill options, solfege and chord
 * symbols instead. Class links are read by a separate call.
 */
#include "data/courses/courselist.h"

#include "core/base/applicationidentity.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/drilloptionscolumns.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// The G_COURSE columns of a course list's rows, located once per query; a
// column the query lacks reads as 0 or empty text.
class TCourseRowColumns
{
public:
    explicit TCourseRowColumns(const QSqlRecord &record) : m_record(record) {}

    int intValue(const TSqlQuery &query, const char *name) const
    {
        return query.valueIntAt(m_record.indexOf(QLatin1String(name)));
    }
    bool flag(const TSqlQuery &query, const char *name) const
    {
        return intValue(query, name) != 0;
    }
    QString text(const TSqlQuery &query, const char *name) const
    {
        return query.valueStringAt(m_record.indexOf(QLatin1String(name)));
    }

private:
    QSqlRecord m_record;
};

// Texts are taken as they stand in the row, with a second copy in the stored fields; read() calls
// applyTranslation() afterwards.
void readCourseRow(TCourse &course, const TSqlQuery &query, const TCourseRowColumns &columns)
{
    course.COURSE_NUM = columns.intValue(query, "COURSE_NUM");
    course.COURSE_NAME = course.courseNameStored = columns.text(query, "COURSE_NAME");
    course.COURSE_DESC = course.courseDescStored = columns.text(query, "COURSE_DESC");
    course.COURSE_TYPE = columns.intValue(query, "COURSE_TYPE");
    course.APP_NUM = columns.intValue(query, "APP_NUM");
    course.RESUME = columns.flag(query, "RESUME");
    course.CAN_DELETE = columns.flag(query, "CAN_DELETE");
    course.TIME_LIMIT = columns.intValue(query, "TIME_LIMIT");
    course.RETAKE = course.storedRetake = columns.intValue(query, "RETAKE");
    course.HIDDEN = columns.flag(query, "HIDDEN");
    course.RESULTS_SHOW_END = columns.flag(query, "RESULTS_SHOW_END");
    course.RESULTS_USER_VIEW = columns.flag(query, "RESULTS_USER_VIEW");
    course.ENTRIES_USER_VIEW = columns.flag(query, "ENTRIES_USER_VIEW");
    course.SCORE_DISPLAY = columns.intValue(query, "SCORE_DISPLAY");
    course.COPYRIGHT_MESSAGE = course.copyrightMessageStored =
        columns.text(query, "COPYRIGHT_MESSAGE");
    course.TEST_TELLANSWER = columns.flag(query, "TEST_TELLANSWER");
    course.TEST_TEMPO_CHANGE = columns.flag(query, "TEST_TEMPO_CHANGE");
    course.LESSON_TOPIC_NUM = columns.intValue(query, "LESSON_TOPIC_NUM");
    // This and the next value come from the subselects of entryTotalsColumns(), not from columns
    // of G_COURSE, so a select without them has no such columns.
    course.initialEntryCount = columns.intValue(query, "INITIAL_ENTRY_COUNT");
    course.totalEntryTime = columns.intValue(query, "TOTAL_ENTRY_TIME");
    course.SORT_KEY = columns.text(query, "SORT_KEY");
    course.IMPORTED = columns.flag(query, "IMPORTED");
    course.LOCK_WHEN_IMPORTED = columns.flag(query, "LOCK_WHEN_IMPORTED");
    course.TRANSLATE = columns.flag(query, "TRANSLATE");
    course.WARNING_TIME_SECS = columns.intValue(query, "WARNING_TIME_SECS");
    course.TIMER_ALERT_TYPE = columns.intValue(query, "TIMER_ALERT_TYPE");
    course.drillOptions.number = columns.intValue(query, "DRILL_OPTIONS_NUM");
    course.USE_OPTIONS_FOR_NON_FIXED = columns.flag(query, "USE_OPTIONS_FOR_NON_FIXED");
    course.GROUP_NAME = course.groupNameStored = columns.text(query, "GROUP_NAME");
    course.LTI_RESULT_ATTEMPT_TYPE = columns.intValue(query, "LTI_RESULT_ATTEMPT_TYPE");
    course.TARGET_PLATFORM = columns.intValue(query, "TARGET_PLATFORM");
    course.IS_DEPRECATED = columns.flag(query, "IS_DEPRECATED");
}

// For these applications rowsWhere() adds no application condition, and translatedNumbers() takes
// courses of any application.
bool isAllApplications(int appNum)
{
    return appNum == TApplicationIdentity::adminApplication
        || appNum == TApplicationIdentity::allTopicsApplication
        || appNum == TApplicationIdentity::webApplication;
}

// Runs one query of the courses' drill-option rows and hands each row to
// the drill options of the course it names, its columns located once.
template <typename Columns>
bool readCourseDrillOptionRows(TTaskResult &result, TSqlQuery &query, const QString &sql,
                               const TCourseList &list,
                               void (TDrillOptions::*readRow)(const TSqlQuery &, const Columns &))
{
    if (!query.exec(result, sql))
        return false;
    Columns columns;
    columns.locate(query.record());
    // The lookup ignores letter case and takes the first match. The selects passed in put
    // c.COURSE_NUM first, so a column of the same name in the joined table would not be picked.
    const int courseColumn = query.record().indexOf(QStringLiteral("course_num"));
    while (query.next()) {
        // Rows for a course that is not in the list are skipped.
        if (TCourse *course = list.findCourse(query.valueIntAt(courseColumn)))
            (course->drillOptions.*readRow)(query, columns);
    }
    return true;
}

// Puts the school's own courses before the built-in ones, then compares group, sort key and name
// without regard to case. An own course in group "Z" therefore comes before a built-in one in
// group "A". The number settles full ties, so two different courses never compare as equal and the
// order does not depend on how they were read.
bool courseComesBefore(const TCourse *a, const TCourse *b)
{
    const bool aOwn = !isBuiltInNumber(a->COURSE_NUM);
    const bool bOwn = !isBuiltInNumber(b->COURSE_NUM);
    if (aOwn != bOwn)
        return aOwn;
    for (const auto &texts : {qMakePair(a->GROUP_NAME, b->GROUP_NAME),
                              qMakePair(a->SORT_KEY, b->SORT_KEY),
                              qMakePair(a->COURSE_NAME, b->COURSE_NAME)}) {
        const int order = texts.first.compare(texts.second, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
    }
    return a->COURSE_NUM < b->COURSE_NUM;
}

} // namespace

bool TCourseList::IMissingCourseHandler::handleMissingCourse(TTaskResult &, int, int)
{
    return true;
}

// The subselects refer to the outer table as c, so the select they go into must use that alias.
// The first gives the highest entry number, not a row count: entries 1, 2 and 5 give 5.
QString TCourseList::entryTotalsColumns()
{
    return QStringLiteral("  (SELECT MAX(ce.entry_num)    FROM g_course_entry ce    where "
                          "ce.course_num = c.course_num) as INITIAL_ENTRY_COUNT,  (SELECT "
                          "SUM(ce.time_limit_secs)    FROM g_course_entry ce    where "
                          "ce.course_num = c.course_num) as TOTAL_ENTRY_TIME");
}

// Picks the narrowest condition that applies: a course number wins over a user, and a user over
// the application. The course type and the country matter in the user branch alone. A course
// number is matched without regard to application or reserved range. The result is never empty and
// refers to G_COURSE as c.
QString TCourseList::rowsWhere(int appNum, const QString &countryCode, int courseNum,
                               int userNum, int courseType)
{
    QString where;
    if (courseNum != 0) {
        where = QStringLiteral(" where (c.course_num = %1)").arg(courseNum);
    } else if (userNum != 0) {
        // The list filters are joined straight after the type number, so their text has to bring
        // its own leading space and "and".
        const QString alias = QStringLiteral("c");
        // A course or test without entries is still being built: its
        // students do not see it yet.
        where = QStringLiteral(" where c.COURSE_TYPE = ") + QString::number(courseType)
            + (courseType == TCourse::TestType
                   ? testListFilter(alias, countryCode, appNum, userNum)
                   : courseListFilter(alias, countryCode, appNum, userNum))
            + QStringLiteral(" and exists (select 1 from g_course_entry ce where ce.course_num "
                             "= c.course_num)");
    } else if (!isAllApplications(appNum)) {
        where = QStringLiteral(" where (c.app_num = %1)").arg(appNum)
            + QStringLiteral(" and (c.course_num not between %1 and %2)")
                  .arg(TCourse::firstReservedNumber)
                  .arg(TCourse::lastReservedNumber);
    }
    // Happens when an application that sees all courses asks for no course or user. The detail
    // selects append " and ..." to this text, which would be broken SQL without a where before it.
    if (where.isEmpty())
        where = QStringLiteral(" where (1 = 1)");
    return where;
}

// Gives the selects read() runs for a student, the course rows first and then the timeslots. Both
// use the same condition, so they cover the same courses.
QStringList TCourseList::reloadForUserStatements(int appNum, const QString &countryCode,
                                                 int userNum, int courseType)
{
    const QString where = rowsWhere(appNum, countryCode, 0, userNum, courseType);
    return {rowsStatement(where), timeslotsStatement(where)};
}

QString TCourseList::rowsStatement(const QString &where)
{
    // Both texts go in through one arg() call, so a percent sign followed by a digit inside the
    // first is not taken for a placeholder.
    return QStringLiteral("select c.*, %1 from G_COURSE c %2 order by c.COURSE_NUM")
        .arg(entryTotalsColumns(), where);
}

QString TCourseList::timeslotsStatement(const QString &courseWhere)
{
    // An empty condition means the timeslots of all courses.
    if (courseWhere.isEmpty())
        return QStringLiteral("select * from G_COURSE_TIMESLOT order by COURSE_NUM, TIMESLOT_SEQ");
    // A student's few courses, not every course of the school.
    return QStringLiteral("select t.* from G_COURSE_TIMESLOT t where t.COURSE_NUM in (select "
                          "c.COURSE_NUM from G_COURSE c %1) order by t.COURSE_NUM, "
                          "t.TIMESLOT_SEQ")
        .arg(courseWhere);
}

// Replaces the contents of the list. When the course select fails the list is left empty; when a
// detail select fails the courses stay, sorted, with the details read so far, and the call returns
// false. One query object serves all selects in turn.
bool TCourseList::read(TTaskResult &result, const QSqlDatabase &database, int appNum,
                       const QString &countryCode, int courseNum, int userNum, int courseType)
{
    clear();
    const QString where = rowsWhere(appNum, countryCode, courseNum, userNum, courseType);
    TSqlQuery query(database);
    if (!query.exec(result, rowsStatement(where)))
        return false;
    const TCourseRowColumns columns(query.record());
    while (query.next()) {
        auto *course = new TCourse;
        readCourseRow(*course, query, columns);
        // Must come before sort(), which compares the group and course names as they are after
        // this call.
        course->applyTranslation();
        append(course);
    }
    query.finish();

    // The result is kept rather than returned at once, so the list is sorted even when the details
    // could not be read.
    const bool detailsRead =
        userNum != 0 ? readTimeslots(result, query, where) : readDetails(result, query, where);
    sort();
    return detailsRead;
}

bool TCourseList::readDetails(TTaskResult &result, TSqlQuery &query, const QString &where)
{
    // Stops at the first select that fails, and the later ones are not run.
    return readCountries(result, query, where) && readDrillOptions(result, query, where)
        && readSolfege(result, query, where) && readChordSymbols(result, query, where);
}

bool TCourseList::readCountries(TTaskResult &result, TSqlQuery &query, const QString &where)
{
    // The condition goes between the table list and the join to the country table. This works
    // because it starts with " where" and is never empty.
    if (!query.exec(result, QStringLiteral("select c.COURSE_NUM, cc.COUNTRY from G_COURSE c, "
                                           "G_COURSE_COUNTRY cc")
                                + where
                                + QStringLiteral(" and cc.course_num = c.course_num order by "
                                                 "c.COURSE_NUM, cc.COUNTRY")))
        return false;
    TCourse *course = nullptr;
    while (query.next()) {
        course = rowCourse(course, query.valueIntAt(0));
        if (course)
            course->addCountry(query.valueStringAt(1));
    }
    query.finish();
    return true;
}

// The join goes through DRILL_OPTIONS_NUM, so courses that share one set of options each get a row
// of their own.
bool TCourseList::readDrillOptions(TTaskResult &result, TSqlQuery &query, const QString &where)
{
    return readCourseDrillOptionRows(
        result, query,
        QStringLiteral("select c.COURSE_NUM, gdo.* from G_COURSE c, G_DRILL_OPTIONS gdo") + where
            + QStringLiteral(" and gdo.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM")
            + QStringLiteral(" order by COURSE_NUM"),
        *this, &TDrillOptions::readRow);
}

// A course can have more than one row here; readSolfegeRow() is called for each, in
// SYLLABLES_MOVABLE order.
bool TCourseList::readSolfege(TTaskResult &result, TSqlQuery &query, const QString &where)
{
    return readCourseDrillOptionRows(
        result, query,
        QStringLiteral("select c.COURSE_NUM, gss.* from G_COURSE c, G_DRILL_SOLFEGE gss") + where
            + QStringLiteral(" and gss.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM order by "
                             "c.COURSE_NUM, gss.SYLLABLES_MOVABLE"),
        *this, &TDrillOptions::readSolfegeRow);
}

// One call of readChordSymbolRow() is made per symbol, in SYMBOL_NUM order within the course.
bool TCourseList::readChordSymbols(TTaskResult &result, TSqlQuery &query, const QString &where)
{
    return readCourseDrillOptionRows(
        result, query,
        QStringLiteral("select c.COURSE_NUM, cs.* from G_COURSE c, G_DRILL_CHORD_SYMBOL cs")
            + where
            + QStringLiteral(" and cs.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM order by "
                             "c.COURSE_NUM, cs.SYMBOL_NUM"),
        *this, &TDrillOptions::readChordSymbolRow);
}

bool TCourseList::reloadForUser(TTaskResult &result, const QSqlDatabase &database, int appNum,
                                const QString &countryCode, int userNum, int courseType)
{
    // Course number 0 makes rowsWhere() go on to the user branch.
    return read(result, database, appNum, countryCode, 0, userNum, courseType);
}

// Reads through a temporary list, so the course arrives translated and with its details but, as no
// user is given, without timeslots. The type passed has no effect without a user, so tests and
// lessons courses are found as well.
TCourse *TCourseList::loadCourse(TTaskResult &result, const QSqlDatabase &database,
                                 int courseNum, const QString &countryCode)
{
    TCourseList list;
    if (!list.read(result, database, TProgramSettings::instance()->appNum(), countryCode,
                   courseNum, 0, TCourse::CourseType))
        return nullptr;
    // The select itself succeeded, so the result holds no message yet and one has to be set here.
    if (list.size() != 1) {
        result.setError(tr("Course %1 is not on file.").arg(courseNum), TTaskResult::GeneralError,
                        QString());
        return nullptr;
    }
    // Taken out of the temporary list before that list ends; the caller now owns the course.
    return list.takeAt(0);
}

void TCourseList::sort()
{
    sort(courseComesBefore);
}

// Saves a search through the list while successive rows name the same course, which is why the
// selects order by course number. Unordered rows would still find the right course, just more
// slowly. Gives null for a course not in the list.
TCourse *TCourseList::rowCourse(TCourse *previous, int courseNum) const
{
    if (previous && previous->COURSE_NUM == courseNum)
        return previous;
    return findCourse(courseNum);
}

bool TCourseList::readClassLinks(TTaskResult &result, TSqlQuery &query)
{
    // Old links go before the query runs, so after a failed select the courses have no links
    // rather than outdated ones.
    for (TCourse *course : *this)
        course->classNums.clear();
    if (!query.exec(result, QStringLiteral("select COURSE_NUM, CLASS_NUM from G_COURSE_CLASS "
                                           "order by COURSE_NUM, CLASS_NUM")))
        return false;
    TCourse *course = nullptr;
    while (query.next()) {
        course = rowCourse(course, query.valueIntAt(0));
        const int classNum = query.valueIntAt(1);
        // The select covers all courses on file, so rows for courses outside this list are passed
        // over. A class that is already linked is not added twice.
        if (course && !course->classNums.contains(classNum))
            course->classNums.append(classNum);
    }
    query.finish();
    return true;
}

// Appends without clearing first, so it relies on newly made courses such as those read() has just
// built. A second run on the same courses would double their slots.
bool TCourseList::readTimeslots(TTaskResult &result, TSqlQuery &query,
                                const QString &courseWhere)
{
    if (!query.exec(result, timeslotsStatement(courseWhere)))
        return false;
    const QSqlRecord record = query.record();
    // Column positions are looked up once here rather than for each row.
    const auto at = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int numberAt = at("COURSE_NUM");
    const int seqAt = at("TIMESLOT_SEQ");
    const int typeAt = at("TIMESLOT_TYPE");
    const int dayAt = at("DAY_OF_WEEK");
    const int startDateAt = at("START_DATE");
    const int fromAt = at("START_TIME_FROM");
    const int toAt = at("START_TIME_TO");
    const int endDateAt = at("END_DATE");
    const int zoneAt = at("TIME_ZONE_NUM");
    const int daylightAt = at("DAYLIGHT_SAVING");
    TCourse *course = nullptr;
    while (query.next()) {
        course = rowCourse(course, query.valueIntAt(numberAt));
        if (!course)
            continue;
        TCourseTimeslot slot;
        slot.COURSE_NUM = query.valueIntAt(numberAt);
        slot.TIMESLOT_SEQ = query.valueIntAt(seqAt);
        slot.TIMESLOT_TYPE = query.valueIntAt(typeAt);
        slot.DAY_OF_WEEK = query.valueIntAt(dayAt);
        slot.START_DATE = query.valueDateAt(startDateAt);
        // The two times are read as date-time values, and the date part is thrown away.
        slot.START_TIME_FROM = query.valueDateTimeAt(fromAt).time();
        slot.START_TIME_TO = query.valueDateTimeAt(toAt).time();
        slot.END_DATE = query.valueDateAt(endDateAt);
        slot.TIME_ZONE_NUM = query.valueIntAt(zoneAt);
        slot.DAYLIGHT_SAVING = query.valueBoolAt(daylightAt);
        course->timeslots.append(slot);
    }
    query.finish();
    return true;
}

// Changes the texts in place and leaves the order alone, although the order depends on names;
// sort() is a separate call.
void TCourseList::retranslate()
{
    for (TCourse *course : *this)
        course->applyTranslation();
}

void TCourseList::unlinkClass(int classNum, int appNum)
{
    for (TCourse *course : *this)
        course->unlinkClass(classNum, appNum);
}

// Searches from the front, so the cost grows with the list. The course still belongs to the list.
TCourse *TCourseList::findCourse(int courseNum) const
{
    const int index = indexOfCourse(courseNum);
    return index < 0 ? nullptr : at(index);
}

int TCourseList::indexOfCourse(int courseNum) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i)->COURSE_NUM == courseNum)
            return i;
    }
    return -1;
}

// A course that is not in the list gives an empty text, the same as one without a message.
QString TCourseList::copyrightMessage(int courseNum) const
{
    const TCourse *course = findCourse(courseNum);
    return course ? course->COPYRIGHT_MESSAGE : QString();
}

// Changes the loaded courses and not the database; withdrawClass() deletes the matching rows
// there. Neither calls the other, so a caller that needs both has to make both calls.
void TCourseList::removeClass(int classNum, int courseType, int appNum)
{
    for (TCourse *course : *this) {
        if (course->COURSE_TYPE == courseType && course->APP_NUM == appNum)
            course->classNums.removeAll(classNum);
    }
}

bool TCourseList::withdrawClass(TTaskResult &result, const QSqlDatabase &database,
                                int classNum, int courseType, int appNum)
{
    TSqlQuery query(database);
    // The link table is narrowed through a subselect because type and application are columns of
    // G_COURSE. Links of the same class to courses of another type or application stay.
    return query.exec(result,
                      QStringLiteral("DELETE FROM G_COURSE_CLASS c WHERE c.CLASS_NUM = %1 and "
                                     "c.course_num in (select g.course_num\tfrom g_course "
                                     "g\twhere g.course_type = %2\tand g.app_num = %3\t)")
                          .arg(classNum)
                          .arg(courseType)
                          .arg(appNum));
}

int TCourseList::countOfType(int courseType) const
{
    return static_cast<int>(std::count_if(begin(), end(), [courseType](const TCourse *course) {
        return course->COURSE_TYPE == courseType;
    }));
}

// Gives the index of the first other course of the same type with that name, or -1. "Theory 1" and
// "THEORY 1" count as the same. The course's own number is passed over, so a course in the list
// does not clash with itself, and names of courses marked deleted are free to use again.
int TCourseList::findSameName(const TCourse *course) const
{
    for (int i = 0; i < size(); ++i) {
        const TCourse *other = at(i);
        if (other->COURSE_NUM != course->COURSE_NUM && other->COURSE_TYPE == course->COURSE_TYPE
            && !other->deleted
            && other->COURSE_NAME.compare(course->COURSE_NAME, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TCourseList::translatedNumbers(QList<int> &numbers, int appNum) const
{
    // The caller's list is replaced, not added to.
    numbers.clear();
    for (const TCourse *course : *this) {
        if (course->translateTexts() && (isAllApplications(appNum) || course->APP_NUM == appNum))
            numbers.append(course->COURSE_NUM);
    }
}

// Empties the attempts in memory. Until they are filled again, attemptAvailable() says yes for any
// course whose RETAKE is above 0.
void TCourseList::clearAttempts()
{
    for (TCourse *course : *this)
        course->attempts.clear();
}

/*
 * Fills the entry list of one course in two selects and then answers questions about it from
 * memory. read() loads the entry rows with their drill parts and hands the same query object to
 * readQuestions(), which finds each entry by number and attaches its question numbers.
 * readEntriesWithResults() is a separate step that works on entries already in the list and keeps
 * the flag of each entry in line with the list-wide one. The totals walk the loaded entries and
 * run no SQL.
 */
#include "data/courses/courseentrylist.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestionlist.h"
#include "data/courses/courseentrycolumns.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

namespace {

const int courseTypeLessons = 2;
const int courseTypeTest = 1;

} // namespace

void TCourseEntryList::clear()
{
    TDataRecordList<TCourseEntry>::clear();
    m_hasResults = false;
}

bool TCourseEntryList::read(TTaskResult &result, TSqlQuery &query, int courseNumber,
                            bool translate)
{
    clear();
    setOwns(true);
    // The left joins keep entries that have no drill row, such as lessons.
    if (!query.exec(result, QStringLiteral("SELECT ge.*, ged.*, gl.syllabus_num, gl.topic_num, "
                                           "gl.use_content_percentage FROM g_course_entry ge  "
                                           "LEFT JOIN g_course_entry_drill ged    ON "
                                           "(ge.course_num = ged.course_num AND ge.entry_num = "
                                           "ged.entry_num)  LEFT JOIN g_level gl    ON "
                                           "(ged.level_def_num = gl.level_def_num) WHERE "
                                           "ge.course_num = %1 ORDER BY ge.entry_num")
                                .arg(courseNumber)))
        return false;
    TCourseEntryColumns columns;
    columns.locate(query.record());
    while (query.next()) {
        auto *entry = new TCourseEntry;
        // Appended before it is filled, so the list holds the entry from the start.
        append(entry);
        entry->readRow(query, columns, courseNumber);
        if (translate)
            entry->ENTRY_TITLE = translateContentText(ccCourseEntryTitle, entry->storedTitle);
    }
    // readQuestions() runs its own select on this same query object.
    query.finish();
    if (!readQuestions(result, query, courseNumber))
        return false;
    m_loaded = true;
    return true;
}

bool TCourseEntryList::readQuestions(TTaskResult &result, TSqlQuery &query, int courseNumber)
{
    if (!query.exec(result, QStringLiteral("SELECT entry_num, question_num FROM "
                                           "g_course_entry_question WHERE course_num = %1 ORDER "
                                           "BY entry_num, question_seq_num")
                                .arg(courseNumber)))
        return false;
    const TContentQuestionList *library = TContentQuestionList::library();
    // Stays false when the course has no question rows; the saved numbers are then left as reading
    // the entries set them.
    bool anyRow = false;
    while (query.next()) {
        anyRow = true;
        const TCourseEntry *entry = findEntry(query.valueIntAt(0));
        TCourseEntryDrill *part = entry ? entry->drill() : nullptr;
        const int questionNum = query.valueIntAt(1);
        // A number the library does not know is dropped here, so it reaches neither the chosen nor
        // the saved numbers.
        if (part && library->findQuestion(questionNum))
            part->questionNums.append(questionNum);
    }
    query.finish();
    if (anyRow) {
        for (int i = count() - 1; i >= 0; --i) {
            if (TCourseEntryDrill *part = at(i)->drill())
                part->savedQuestionNums = part->questionNums;
        }
    }
    return true;
}

QString TCourseEntryList::entriesWithResultsStatement(int courseType)
{
    // For a course, rows that carry a test_num are left out even when their course_num matches.
    // Any type other than the test type gets the course select.
    return courseType == courseTypeTest
        ? QStringLiteral("select distinct(r.entry_num) from v_course_user cu, v_course_result r "
                         "where cu.test_num = :COURSE_NUM and r.course_user_num = "
                         "cu.course_user_num")
        : QStringLiteral("select distinct(r.entry_num) from v_course_user cu, v_course_result r "
                         "where cu.course_num = :COURSE_NUM and cu.test_num is null and "
                         "r.course_user_num = cu.course_user_num");
}

bool TCourseEntryList::readEntriesWithResults(TTaskResult &result, TSqlQuery &query,
                                              int courseNumber, int courseType)
{
    if (courseType == courseTypeLessons)
        return true;
    // Marks from an earlier call go before the query runs, so a failed prepare or exec leaves no
    // entry marked.
    for (TCourseEntry *entry : *this)
        entry->hasResults = false;
    m_hasResults = false;
    const QString sql = entriesWithResultsStatement(courseType);
    if (!query.prepare(result, sql))
        return false;
    query.bindInt(QStringLiteral(":COURSE_NUM"), courseNumber);
    if (!query.exec(result))
        return false;
    while (query.next()) {
        TCourseEntry *entry = findEntry(query.valueIntAt(0));
        // Results stored at a lesson or display entry set neither flag.
        if (entry && (entry->isDrill() || entry->entryType() == TestEntry)) {
            entry->hasResults = true;
            m_hasResults = true;
        }
    }
    query.finish();
    return true;
}

int TCourseEntryList::indexOfEntry(int entryNumber) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->ENTRY_NUM == entryNumber)
            return i;
    }
    return -1;
}

TCourseEntry *TCourseEntryList::findEntry(int entryNumber) const
{
    // A miss passes index -1 on to value(); the callers test what comes back for null.
    return value(indexOfEntry(entryNumber));
}

int TCourseEntryList::totalMarks() const
{
    int marks = 0;
    for (const TCourseEntry *entry : *this) {
        // Entries without a drill part add nothing. Parts of 10 questions at 2 marks and 5
        // questions at 1 mark give 20 + 5 = 25.
        if (const TCourseEntryDrill *part = entry->drill())
            marks += part->MARKS_PER_QUESTION * part->QUESTIONS;
    }
    return marks;
}

int TCourseEntryList::totalTimeLimit() const
{
    int seconds = 0;
    for (const TCourseEntry *entry : *this) {
        // Limits of 60, -1 and 30 seconds add up to 90, not 89.
        if (entry->TIME_LIMIT_SECS >= 0)
            seconds += entry->TIME_LIMIT_SECS;
    }
    return seconds;
}

bool TCourseEntryList::hasSelectedQuestions() const
{
    for (const TCourseEntry *entry : *this) {
        const TCourseEntryDrill *part = entry->drill();
        if (part && !part->questionNums.isEmpty())
            return true;
    }
    return false;
}

// The readers that place the rows of the course and test reports under the
// courses and tests of a list: the entries' summaries and the student's
// attempts with their entries' results.

#include "data/courses/courselist.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/courses/reportrowsource.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace {

// Carries report rows from a row source into the courses already held by the list. The four public
// readers pick courses or tests by a flag and share two loops, one for entry summaries and one for
// attempts. Each loop opens the source, locates the columns once, finds the course of each row by
// number and writes the row into the element at its place. Entry and attempt numbers are 1-based
// positions in the course's lists, so rows may come in any order and a repeated row overwrites the
// earlier one. The source's error text is checked after the last row, before success is reported.
const QString resultReaderIdentifier = QStringLiteral("TCourseList");

// The columns of a report's rows, located once by name.
class TReportColumns
{
public:
    // The readers construct this after the source has been opened, and the positions found here
    // serve for every row that follows.
    TReportColumns(const TReportRowSource &source, const QStringList &names)
    {
        for (const QString &name : names)
            m_positions.insert(name, source.columnIndex(name));
    }

    // A name that was not in the list given to the constructor also yields -1 and then reads as 0
    // or empty text. A column newly read by a fill function must therefore be added to the
    // matching name list too, or it stays silently empty.
    int position(const QString &name) const { return m_positions.value(name, -1); }

private:
    QHash<QString, int> m_positions;
};

// Reads one row's values by column name; a column the rows lack reads as 0
// or empty text.
class TReportRow
{
public:
    // Keeps references and no values, so one object follows the source from row to row as next()
    // advances it. The source and the columns must outlive it.
    TReportRow(const TReportRowSource &source, const TReportColumns &columns)
        : m_source(source), m_columns(columns)
    {
    }

    // A null value or text that is no number also becomes 0, so 0 can mean either a stored zero or
    // no value.
    int number(const char *name) const { return value(name).toInt(); }
    QString text(const char *name) const { return value(name).toString(); }

private:
    QVariant value(const char *name) const
    {
        const int position = m_columns.position(QLatin1String(name));
        return position < 0 ? QVariant() : m_source.value(position);
    }

    const TReportRowSource &m_source;
    const TReportColumns &m_columns;
};

// Returns an open source owned by the caller, or null with the reason already in result.
std::unique_ptr<TReportRowSource> openReportRows(TTaskResult &result,
                                                 const QSqlDatabase &database,
                                                 TReportParams *params)
{
    std::unique_ptr<TReportRowSource> source =
        createReportRowSource(resultReaderIdentifier, params, database.connectionName());
    if (!source) {
        result.setError(TCourseList::tr("No report source is installed."),
                        TTaskResult::GeneralError, QString());
        return nullptr;
    }
    if (!source->open()) {
        // The text is handed to result before the return, since the source is destroyed when this
        // function ends.
        result.setError(source->errorText(), TTaskResult::GeneralError, QString());
        return nullptr;
    }
    return source;
}

// The element at a 1-based place, the list grown with empty elements to
// reach it; null for a place below 1.
template <typename T>
T *elementAt(QList<T> &list, int place)
{
    if (place < 1)
        return nullptr;
    // With one element and place 3, two empty elements are appended and the one at index 2 is
    // returned. Places skipped this way keep their default values until a row of their own
    // arrives.
    while (list.size() < place)
        list.append(T());
    // The pointer holds until the same list grows again, so callers use it for the current row and
    // fetch it anew for the next.
    return &list[place - 1];
}

bool finishReportRows(TTaskResult &result, TReportRowSource &source)
{
    // The row loop ends both at the last row and on a failure; the error text tells the two apart.
    // Rows placed before a failure stay in the list.
    const QString error = source.errorText();
    if (!error.isEmpty())
        return result.setError(error, TTaskResult::GeneralError, QString());
    source.close();
    return true;
}

// The names must cover the key column of the reader and everything fillCourseSummary asks for. The
// list is built on the first call and shared afterwards.
const QStringList &courseSummaryColumns()
{
    static const QStringList names{
        QStringLiteral("COURSE_NUM"),       QStringLiteral("ENTRY_NUM"),
        QStringLiteral("ENTRY_TYPE"),       QStringLiteral("ENTRY_TITLE"),
        QStringLiteral("ENTRY_QUESTIONS"),  QStringLiteral("SYLLABUS_NUM"),
        QStringLiteral("SYLLABUS_NAME"),    QStringLiteral("LEVEL_NAME"),
        QStringLiteral("ENTRY_TYPE_DESC"),  QStringLiteral("TEST_NUM"),
        QStringLiteral("TEST_NAME"),        QStringLiteral("TEST_NUM_ENTRIES")};
    return names;
}

// Here TEST_NUM is the key of the row, whereas in the course columns it is a property of the
// entry. The question count is also named differently, QUESTIONS instead of ENTRY_QUESTIONS.
const QStringList &testSummaryColumns()
{
    static const QStringList names{
        QStringLiteral("TEST_NUM"),           QStringLiteral("ENTRY_NUM"),
        QStringLiteral("ENTRY_TYPE"),         QStringLiteral("ENTRY_TITLE"),
        QStringLiteral("QUESTIONS"),          QStringLiteral("SYLLABUS_NAME"),
        QStringLiteral("TOPIC_NAME"),         QStringLiteral("LEVEL_NAME"),
        QStringLiteral("MARKS_PER_QUESTION"), QStringLiteral("PLAYS"),
        QStringLiteral("PLAYS_2"),            QStringLiteral("ENTRY_TIME_LIMIT_SECONDS")};
    return names;
}

// The attempt and entry keys are named differently from those of the test results, so readResults
// chooses them by the same flag as this list.
const QStringList &courseResultColumns()
{
    static const QStringList names{
        QStringLiteral("COURSE_NUM"),      QStringLiteral("COURSE_ATTEMPT_NUM"),
        QStringLiteral("ATTEMPT_COMPLETED"), QStringLiteral("COURSE_ENTRY_NUM"),
        QStringLiteral("ATTEMPTED"),       QStringLiteral("CORRECT"),
        QStringLiteral("COMPLEX_CORRECT"), QStringLiteral("COMPLEX_TOTAL"),
        QStringLiteral("ENTRY_COMPLETED")};
    return names;
}

const QStringList &testResultColumns()
{
    static const QStringList names{
        QStringLiteral("TEST_NUM"),        QStringLiteral("ATTEMPT_NUM"),
        QStringLiteral("ATTEMPT_RESULT"),  QStringLiteral("ENTRY_NUM"),
        QStringLiteral("ATTEMPTED"),       QStringLiteral("CORRECT"),
        QStringLiteral("COMPLEX_CORRECT"), QStringLiteral("COMPLEX_TOTAL"),
        QStringLiteral("ENTRY_COMPLETED"), QStringLiteral("CORRECT_MARKS"),
        QStringLiteral("COMPLEX_MARKS"),   QStringLiteral("ENTRY_TIME_SPENT_SECONDS")};
    return names;
}

// Sets the fields that course rows carry and leaves the others, such as topic, marks and plays, as
// they were.
void fillCourseSummary(TCourseEntrySummary &summary, const TReportRow &row)
{
    summary.entryNum = row.number("ENTRY_NUM");
    summary.entryType = row.number("ENTRY_TYPE");
    summary.title = row.text("ENTRY_TITLE");
    summary.questions = row.number("ENTRY_QUESTIONS");
    summary.syllabusNum = row.number("SYLLABUS_NUM");
    summary.syllabusName = row.text("SYLLABUS_NAME");
    summary.levelName = row.text("LEVEL_NAME");
    // Translated while reading, so the summary holds text for display and not the description as
    // stored.
    summary.entryTypeDesc = translateContentText(ccCourseEntryTypeDesc, row.text("ENTRY_TYPE_DESC"));
    summary.testNum = row.number("TEST_NUM");
    summary.testName = row.text("TEST_NAME");
    summary.testEntryCount = row.number("TEST_NUM_ENTRIES");
}

void fillTestSummary(TCourseEntrySummary &summary, const TReportRow &row)
{
    summary.entryNum = row.number("ENTRY_NUM");
    summary.entryType = row.number("ENTRY_TYPE");
    summary.title = row.text("ENTRY_TITLE");
    summary.questions = row.number("QUESTIONS");
    summary.syllabusName = row.text("SYLLABUS_NAME");
    summary.topicName = row.text("TOPIC_NAME");
    summary.levelName = row.text("LEVEL_NAME");
    summary.marksPerQuestion = row.number("MARKS_PER_QUESTION");
    // Calculated from the two fields set above, so it has to follow them: 10 questions at 2 marks
    // give 20. If either column is absent the total is 0.
    summary.totalMarks = summary.marksPerQuestion * summary.questions;
    summary.plays = row.number("PLAYS");
    summary.secondaryPlays = row.number("PLAYS_2");
    summary.timeLimitSecs = row.number("ENTRY_TIME_LIMIT_SECONDS");
}

void fillCourseResult(TCourseEntryResult &entry, const TReportRow &row)
{
    entry.entryNum = row.number("COURSE_ENTRY_NUM");
    entry.attempted = row.number("ATTEMPTED");
    entry.correct = row.number("CORRECT");
    entry.complexCorrect = row.number("COMPLEX_CORRECT");
    entry.complexTotal = row.number("COMPLEX_TOTAL");
    // Any value other than 0 counts as completed.
    entry.completed = row.number("ENTRY_COMPLETED") != 0;
}

void fillTestResult(TCourseEntryResult &entry, const TReportRow &row)
{
    entry.entryNum = row.number("ENTRY_NUM");
    entry.attempted = row.number("ATTEMPTED");
    entry.correct = row.number("CORRECT");
    entry.complexCorrect = row.number("COMPLEX_CORRECT");
    entry.complexTotal = row.number("COMPLEX_TOTAL");
    entry.completed = row.number("ENTRY_COMPLETED") != 0;
    // Marks and time spent come with test rows alone; fillCourseResult does not touch these
    // fields.
    entry.correctMarks = row.number("CORRECT_MARKS");
    entry.complexMarks = row.number("COMPLEX_MARKS");
    entry.timeSpentSecs = row.number("ENTRY_TIME_SPENT_SECONDS");
}

} // namespace

bool TCourseList::readCourseEntries(TTaskResult &result, const QSqlDatabase &database,
                                           TReportParams *params)
{
    return readEntrySummaries(result, database, params, false);
}

bool TCourseList::readTestEntries(TTaskResult &result, const QSqlDatabase &database,
                                         TReportParams *params)
{
    return readEntrySummaries(result, database, params, true);
}

bool TCourseList::readCourseResults(TTaskResult &result, const QSqlDatabase &database,
                                    TReportParams *params, IMissingCourseHandler *handler)
{
    return readResults(result, database, params, handler, false);
}

bool TCourseList::readTestResults(TTaskResult &result, const QSqlDatabase &database,
                                  TReportParams *params, IMissingCourseHandler *handler)
{
    return readResults(result, database, params, handler, true);
}

// Existing summaries are not emptied first. A second read overwrites the places its rows name and
// leaves the rest unchanged.
bool TCourseList::readEntrySummaries(TTaskResult &result, const QSqlDatabase &database,
                                     TReportParams *params, bool tests)
{
    std::unique_ptr<TReportRowSource> source = openReportRows(result, database, params);
    if (!source)
        return false;
    // The column list and the fill function below are chosen by the same flag and must stay
    // paired, since a mismatch would read as zeros and not as an error.
    const TReportColumns columns(*source, tests ? testSummaryColumns() : courseSummaryColumns());
    const TReportRow row(*source, columns);
    const char *keyColumn = tests ? "TEST_NUM" : "COURSE_NUM";
    while (source->next()) {
        // Rows of a course or test outside the list are passed over without an error, so a report
        // may cover more than the list holds.
        TCourse *course = findCourse(row.number(keyColumn));
        if (!course)
            continue;
        // A row below entry 1 is a course or test without entries.
        TCourseEntrySummary *summary = elementAt(course->entrySummaries, row.number("ENTRY_NUM"));
        if (!summary)
            continue;
        if (tests)
            fillTestSummary(*summary, row);
        else
            fillCourseSummary(*summary, row);
    }
    return finishReportRows(result, *source);
}

// Adds to the attempts already held or overwrites them by place. For a fresh picture the attempts
// have to be cleared beforehand.
bool TCourseList::readResults(TTaskResult &result, const QSqlDatabase &database,
                              TReportParams *params, IMissingCourseHandler *handler, bool tests)
{
    std::unique_ptr<TReportRowSource> source = openReportRows(result, database, params);
    if (!source) {
        // The extra message is added for tests; for courses the source's own error is passed on as
        // it stands.
        if (tests)
            result.wrap(tr("Unable to execute test results."));
        return false;
    }
    const TReportColumns columns(*source, tests ? testResultColumns() : courseResultColumns());
    const TReportRow row(*source, columns);
    const char *keyColumn = tests ? "TEST_NUM" : "COURSE_NUM";
    const char *attemptColumn = tests ? "ATTEMPT_NUM" : "COURSE_ATTEMPT_NUM";
    const char *entryColumn = tests ? "ENTRY_NUM" : "COURSE_ENTRY_NUM";
    while (source->next()) {
        const int number = row.number(keyColumn);
        TCourse *course = findCourse(number);
        if (!course && handler) {
            // On false the reading ends at once with whatever the handler put into result, and
            // attempts placed so far remain.
            if (!handler->handleMissingCourse(result, number,
                                              tests ? IMissingCourseHandler::MissingTest
                                                    : IMissingCourseHandler::MissingCourse))
                return false;
            // The handler may have added the course to the list, so it is looked up again. If it
            // is still absent the row is skipped, and the next row with that number asks the
            // handler again.
            course = findCourse(number);
        }
        if (!course)
            continue;
        const int attemptNum = row.number(attemptColumn);
        // If attempt 3 is the first to arrive, attempts 1 and 2 are created empty and are filled
        // when their rows come.
        TCourseAttempt *attempt = elementAt(course->attempts, attemptNum);
        if (!attempt)
            continue;
        attempt->attemptNum = attemptNum;
        // A test keeps the report's result value as it is; a course attempt is reduced to 1 for
        // completed and 0 for not.
        attempt->completion = tests ? row.number("ATTEMPT_RESULT")
                                    : (row.number("ATTEMPT_COMPLETED") != 0 ? 1 : 0);
        // Number and completion are stored before this step, so a row with entry number 0 still
        // records its attempt, just without an entry result. Growing this inner list does not move
        // the attempt itself.
        TCourseEntryResult *entry = elementAt(attempt->entryResults, row.number(entryColumn));
        if (!entry)
            continue;
        if (tests)
            fillTestResult(*entry, row);
        else
            fillCourseResult(*entry, row);
    }
    if (!finishReportRows(result, *source)) {
        if (tests)
            result.wrap(tr("Unable to fetch on test results."));
        return false;
    }
    return true;
}

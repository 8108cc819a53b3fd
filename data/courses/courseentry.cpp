/*
 * Holds one step of a course or test in memory, fills it from a query row and writes it back
 * together with its optional drill part. readRow builds the part for the drill types, setEntryType
 * makes, hides or revives it, and drill() hands it out only while the type is a drill type. save
 * writes the entry's row first and the part after it, going through the display type when the
 * drill row is new. bindValues takes part in that detour through a flag that save sets around the
 * first write.
 */
#include "data/courses/courseentry.h"

#include "core/base/taskresult.h"
#include "data/courses/courseentrycolumns.h"
#include "data/courses/courseentrylook.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

namespace {

const QString entryTable = QStringLiteral("G_COURSE_ENTRY");

// A column limit from the schema, kept for the process once known.
int cachedColumnLength(int &cache, const QSqlDatabase &database, const QString &column)
{
    // 0 stands for not yet known, so a length of 0 from the schema is not kept and is asked for
    // again on the next call. Once a length is kept, the database argument no longer matters.
    if (cache == 0)
        cache = schemaColumnLength(database, entryTable, column);
    return cache;
}

} // namespace

// Written out by hand because the unique_ptr member rules out a default copy. A new field must be
// added to this list, or copies silently get its default. m_writtenAsDisplay is left out on
// purpose of its role: it is set only during a save, and a copy starts with false.
TCourseEntry::TCourseEntry(const TCourseEntry &other)
    : TDataRecord(other),
      COURSE_NUM(other.COURSE_NUM),
      ENTRY_NUM(other.ENTRY_NUM),
      ENTRY_TITLE(other.ENTRY_TITLE),
      storedTitle(other.storedTitle),
      ENTRY_TITLE_IS_AUTO(other.ENTRY_TITLE_IS_AUTO),
      ENTRY_INDENT(other.ENTRY_INDENT),
      TIME_LIMIT_SECS(other.TIME_LIMIT_SECS),
      WARNING_TIME_SECS(other.WARNING_TIME_SECS),
      TIMER_ALERT_TYPE(other.TIMER_ALERT_TYPE),
      LESSON_NUM(other.LESSON_NUM),
      LESSON_PLAYBACK_AUTO(other.LESSON_PLAYBACK_AUTO),
      TEST_NUM(other.TEST_NUM),
      TEST_PASS_REQUIRED(other.TEST_PASS_REQUIRED),
      TEST_PASS_PERCENTAGE(other.TEST_PASS_PERCENTAGE),
      TEST_USE_MAX_ATTEMPTS(other.TEST_USE_MAX_ATTEMPTS),
      TEST_MAX_ATTEMPTS(other.TEST_MAX_ATTEMPTS),
      DISPLAY_DESC(other.DISPLAY_DESC),
      hasResults(other.hasResults),
      freshEntry(other.freshEntry),
      m_entryType(other.m_entryType)
{
    // The part is copied even when the type is not a drill type at the moment, so a copy can also
    // be changed back and find its settings.
    if (other.m_drill)
        m_drill = std::make_unique<TCourseEntryDrill>(*other.m_drill);
}

TCourseEntry::~TCourseEntry() = default;

// The caller owns the returned entry. It is only marked as new here; nothing is written until it
// is saved.
TCourseEntry *TCourseEntry::duplicate(const TCourseEntry &source, int entryNumber)
{
    auto *copy = new TCourseEntry(source);
    copy->ENTRY_NUM = entryNumber;
    copy->isNew = true;
    // Stored results belong to the source's entry number, not to the copy's.
    copy->hasResults = false;
    copy->freshEntry = true;
    if (TCourseEntryDrill *drill = copy->drill()) {
        drill->ENTRY_NUM = entryNumber;
        drill->isNew = true;
        // With an empty saved list the copied questions count as changed, so the first save writes
        // them under the new number. Left as copied, both lists could be equal and no question row
        // would be written.
        drill->savedQuestionNums.clear();
    }
    return copy;
}

// A part kept after a change to another type stays hidden, so callers can take a non-null result
// as proof of a drill type.
TCourseEntryDrill *TCourseEntry::drill() const
{
    return isDrill() ? m_drill.get() : nullptr;
}

void TCourseEntry::setEntryType(int type)
{
    // Setting the type it already has leaves the entry unmodified.
    if (type == m_entryType)
        return;
    // isDrill() still answers for the old type here, and for the new one after the assignment
    // below. From level drill to library drill the part is therefore marked deleted and at once
    // unmarked; from level drill to lesson the mark stays.
    if (isDrill() && m_drill)
        m_drill->deleted = true;
    m_entryType = type;
    if (isDrill()) {
        if (m_drill) {
            m_drill->deleted = false;
        } else {
            m_drill = std::make_unique<TCourseEntryDrill>();
            // The part takes the key the entry has now; save passes on a key that is set later.
            m_drill->COURSE_NUM = COURSE_NUM;
            m_drill->ENTRY_NUM = ENTRY_NUM;
            m_drill->isNew = true;
        }
    }
    // The entry itself has to become dirty, as isDirty does not look at a part that the change has
    // hidden.
    modified = true;
}

bool TCourseEntry::usesLibraryQuestions() const
{
    if (m_entryType == LibraryDrillEntry)
        return true;
    // A level drill counts only from a content percentage of 1 upwards; with 0 its questions come
    // without the library.
    return m_entryType == LevelDrillEntry && m_drill && m_drill->levelContentPercentage > 0;
}

// Returns an empty string when nothing is wrong. The drill types leave the verdict to their part,
// and lesson and test entries have no rule here.
QString TCourseEntry::check(const QSqlDatabase &database, bool requireQuestions) const
{
    if (const TCourseEntryDrill *part = drill())
        return part->check(m_entryType, requireQuestions);
    if (m_entryType == DisplayEntry) {
        // With a limit of 200 and a text of 212 characters the excess is 12, the number the
        // message names; exactly 200 gives 0 and passes.
        const int excess = DISPLAY_DESC.length() - maxDisplayDescLength(database);
        if (excess > 0)
            return tr("Entry number %1 display text is too long - you have %2 characters too "
                      "many.")
                .arg(ENTRY_NUM)
                .arg(excess);
    }
    return QString();
}

// Expects the query to stand on a row and the columns to have been located in that same query's
// record. The course number comes from the caller, not from the row.
void TCourseEntry::readRow(const TSqlQuery &query, const TCourseEntryColumns &columns,
                           int courseNum)
{
    COURSE_NUM = courseNum;
    ENTRY_NUM = query.valueIntAt(columns.ENTRY_NUM);
    m_entryType = query.valueIntAt(columns.ENTRY_TYPE);
    ENTRY_TITLE = query.valueStringAt(columns.ENTRY_TITLE);
    // Taken before anyone can replace the shown title with a translation.
    storedTitle = ENTRY_TITLE;
    ENTRY_TITLE_IS_AUTO = query.valueBoolAt(columns.ENTRY_TITLE_IS_AUTO);
    ENTRY_INDENT = query.valueIntAt(columns.ENTRY_INDENT);
    TIME_LIMIT_SECS = query.valueIntAt(columns.TIME_LIMIT_SECS);
    WARNING_TIME_SECS = query.valueIntAt(columns.WARNING_TIME_SECS);
    TIMER_ALERT_TYPE = query.valueIntAt(columns.TIMER_ALERT_TYPE);
    DISPLAY_DESC = query.valueStringAt(columns.DISPLAY_DESC);
    LESSON_NUM = query.valueIntAt(columns.LESSON_NUM);
    LESSON_PLAYBACK_AUTO = query.valueIntAt(columns.LESSON_PLAYBACK_AUTO) != 0;
    TEST_NUM = query.valueIntAt(columns.TEST_NUM);
    TEST_PASS_REQUIRED = query.valueBoolAt(columns.TEST_PASS_REQUIRED);
    TEST_PASS_PERCENTAGE = query.valueIntAt(columns.TEST_PASS_PERCENTAGE);
    TEST_USE_MAX_ATTEMPTS = query.valueBoolAt(columns.TEST_USE_MAX_ATTEMPTS);
    TEST_MAX_ATTEMPTS = query.valueIntAt(columns.TEST_MAX_ATTEMPTS);
    // An entry that is read again must not keep the part of its earlier type.
    m_drill.reset();
    if (!isDrill())
        return;
    // Only the drill row's values are filled in below; the list of library questions is not part
    // of this row and stays empty here.
    m_drill = std::make_unique<TCourseEntryDrill>();
    TCourseEntryDrill &part = *m_drill;
    part.COURSE_NUM = COURSE_NUM;
    part.ENTRY_NUM = ENTRY_NUM;
    part.PLAYS = query.valueIntAt(columns.PLAYS);
    part.PLAYS_2 = query.valueIntAt(columns.PLAYS_2);
    part.QUESTIONS = query.valueIntAt(columns.QUESTIONS);
    part.LEVEL_DEF_NUM = query.valueIntAt(columns.LEVEL_DEF_NUM);
    part.MARKS_PER_QUESTION = query.valueIntAt(columns.MARKS_PER_QUESTION);
    part.CONTENT_QUESTIONS_RANDOM = query.valueBoolAt(columns.CONTENT_QUESTIONS_RANDOM);
    part.USE_ASSESSMENT_PERCENTAGES = query.valueBoolAt(columns.USE_ASSESSMENT_PERCENTAGES);
    part.PERC_FORWARD = query.valueIntAt(columns.PERC_FORWARD);
    part.PERC_BACKWARD = query.valueIntAt(columns.PERC_BACKWARD);
    // Both sides use the same result and action indexes, so actions[2][0] is the column for
    // forward and repeat.
    for (int result = 0; result < TCourseEntryDrill::resultCount; ++result) {
        for (int action = 0; action < TCourseEntryDrill::actionCount; ++action)
            part.setAction(result, action, query.valueBoolAt(columns.actions[result][action]));
    }
    // These three describe the drill's level. They serve the checks and usesLibraryQuestions, and
    // the part does not bind them when it is saved.
    part.syllabusNum = query.valueIntAt(columns.SYLLABUS_NUM);
    part.topicNum = query.valueIntAt(columns.TOPIC_NUM);
    part.levelContentPercentage = query.valueIntAt(columns.USE_CONTENT_PERCENTAGE);
}

QString TCourseEntry::newEntryTitle()
{
    return tr("< NEW ENTRY >");
}

int TCourseEntry::titleMaxLength(const QSqlDatabase &database)
{
    // Each of the two length functions has its own static, so the limits of the two columns cannot
    // mix.
    static int length = 0;
    return cachedColumnLength(length, database, QStringLiteral("ENTRY_TITLE"));
}

int TCourseEntry::maxDisplayDescLength(const QSqlDatabase &database)
{
    static int length = 0;
    return cachedColumnLength(length, database, QStringLiteral("DISPLAY_DESC"));
}

QString TCourseEntry::typeName(int type)
{
    switch (type) {
    case LevelDrillEntry:
        return tr("Level Drill");
    case LessonEntry:
        return tr("Lesson");
    case TestEntry:
        return tr("Test");
    case DisplayEntry:
        return tr("Display");
    case LibraryDrillEntry:
        return tr("Library Drill");
    default:
        return QString();
    }
}

QColor TCourseEntry::typeColour(int type)
{
    // The colour source is a callable that may be unset; then the result is an invalid colour
    // instead of a call through an empty function.
    const auto colour = courseEntryLook().colour;
    if (!colour)
        return QColor();
    switch (type) {
    case LessonEntry:
        return colour(QStringLiteral("Course_Entry_Lesson"));
    case TestEntry:
        return colour(QStringLiteral("Course_Entry_Test"));
    case DisplayEntry:
        return colour(QStringLiteral("Course_Entry_Display"));
    default:
        return colour(QStringLiteral("Course_Entry_Drill"));
    }
}

QIcon TCourseEntry::typeIcon(int type)
{
    // Fetched together once the look can give them, then kept.
    static QIcon icons[LibraryDrillEntry + 1];
    // The type is used as an array index below, so anything outside the range has to leave first.
    if (type < LevelDrillEntry || type > LibraryDrillEntry)
        return QIcon();
    const auto icon = courseEntryLook().icon;
    // The level drill's icon also tells whether the set has been fetched. While it is null, each
    // call with a source at hand tries the whole set again.
    if (icons[LevelDrillEntry].isNull() && icon) {
        icons[LevelDrillEntry] = icon(QStringLiteral("btnDrill"));
        icons[LessonEntry] = icon(QStringLiteral("btnLesson"));
        icons[TestEntry] = icon(QStringLiteral("btnTest"));
        icons[DisplayEntry] = icon(QStringLiteral("btnDisplay"));
        icons[LibraryDrillEntry] = icons[LevelDrillEntry];
    }
    return icons[type];
}

QString TCourseEntry::endText(int code)
{
    switch (code) {
    case UserQuit:
        return tr("User quit");
    case NotPassed:
        return tr("Not passed");
    case Completed:
        return tr("Completed");
    case TestExpired:
        return tr("Test expired");
    case EntryExpired:
        return tr("Entry expired");
    default:
        return QString();
    }
}

bool TCourseEntry::isDirty() const
{
    if (TDataRecord::isDirty())
        return true;
    // drill() gives null for a hidden part, so its leftover changes do not count; the type change
    // has already marked the entry as modified.
    const TCourseEntryDrill *part = drill();
    return part && part->isDirty();
}

bool TCourseEntry::save(TTaskResult &result, TSqlQuery &query)
{
    // Read before the base class saves, as are the part's flags below, because that save may
    // change them and the later steps depend on the state at the start.
    const bool removing = deleted;
    // The database takes a drill entry only once its drill row is there:
    // an entry that becomes one is written as a display entry, and its
    // type follows its drill row.
    const bool becomesDrill = !removing && isDrill() && m_drill && m_drill->isNew;
    m_writtenAsDisplay = becomesDrill;
    const bool written = TDataRecord::save(result, query);
    // Reset before the result is looked at, so that a failed write does not leave later saves
    // storing the display type.
    m_writtenAsDisplay = false;
    if (!written)
        return false;
    if (!m_drill)
        return true;
    if (removing || !isDrill()) {
        // The stored drill rows of an entry that is gone or left the drill
        // types go as well.
        m_drill->deleted = true;
        // A part that was made but never stored has no question rows, and its save then leaves the
        // question table alone.
        return m_drill->save(result, query);
    }
    // The part got its key when it was made. If the entry's key has been set since, the drill row
    // has to follow it and be written even if nothing else in it changed.
    if (m_drill->COURSE_NUM != COURSE_NUM || m_drill->ENTRY_NUM != ENTRY_NUM) {
        m_drill->COURSE_NUM = COURSE_NUM;
        m_drill->ENTRY_NUM = ENTRY_NUM;
        m_drill->modified = true;
    }
    // A list chosen while the entry was a library drill is dropped only now, so changing back
    // before a save keeps it. The part's save then sees an empty list against the saved one and
    // deletes the question rows.
    if (m_entryType == LevelDrillEntry)
        m_drill->questionNums.clear();
    // The order matters: the real type is written only after the drill row has gone in, and not at
    // all if that failed. A drill entry whose part was stored before already got its type with its
    // own row.
    return m_drill->save(result, query) && (!becomesDrill || writeEntryType(result, query));
}

// Writes this one column from m_entryType directly, as the row itself has already been stored with
// the display type.
bool TCourseEntry::writeEntryType(TTaskResult &result, TSqlQuery &query) const
{
    if (!query.prepare(result, QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = :ENTRY_TYPE "
                                              "where COURSE_NUM = :COURSE_NUM and ENTRY_NUM = "
                                              ":ENTRY_NUM")))
        return false;
    query.bindInt(QStringLiteral(":ENTRY_TYPE"), m_entryType);
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    query.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
    return query.exec(result);
}

// Entry 3 of course 7 gives "7,3".
QString TCourseEntry::keyText() const
{
    return QStringLiteral("%1,%2").arg(COURSE_NUM).arg(ENTRY_NUM);
}

QString TCourseEntry::tableName() const
{
    return entryTable;
}

void TCourseEntry::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    query.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
    // Statements that only need to find the row get the key and nothing else.
    if (keyOnly)
        return;
    // For a new level drill this binds the display type during the first write; the update in
    // writeEntryType then brings the real one.
    query.bindInt(QStringLiteral(":ENTRY_TYPE"), m_writtenAsDisplay ? DisplayEntry : m_entryType);
    query.bindString(QStringLiteral(":ENTRY_TITLE"), ENTRY_TITLE);
    query.bindBool(QStringLiteral(":ENTRY_TITLE_IS_AUTO"), ENTRY_TITLE_IS_AUTO);
    query.bindInt(QStringLiteral(":ENTRY_INDENT"), ENTRY_INDENT);
    query.bindInt(QStringLiteral(":TIME_LIMIT_SECS"), TIME_LIMIT_SECS);
    query.bindInt(QStringLiteral(":WARNING_TIME_SECS"), WARNING_TIME_SECS);
    query.bindInt(QStringLiteral(":TIMER_ALERT_TYPE"), TIMER_ALERT_TYPE);
    // A lesson entry whose lesson is not chosen yet names none.
    if (m_entryType == LessonEntry)
        query.bindInt(QStringLiteral(":LESSON_NUM"), LESSON_NUM, true, 0);
    else
        query.bindValue(QStringLiteral(":LESSON_NUM"), QVariant());
    query.bindBool(QStringLiteral(":LESSON_PLAYBACK_AUTO"), LESSON_PLAYBACK_AUTO);
    // As with the lesson number above, 0 means that no test is chosen and goes in as NULL.
    query.bindInt(QStringLiteral(":TEST_NUM"), TEST_NUM, true, 0);
    query.bindBool(QStringLiteral(":TEST_PASS_REQUIRED"), TEST_PASS_REQUIRED);
    query.bindInt(QStringLiteral(":TEST_PASS_PERCENTAGE"), TEST_PASS_PERCENTAGE);
    query.bindBool(QStringLiteral(":TEST_USE_MAX_ATTEMPTS"), TEST_USE_MAX_ATTEMPTS);
    query.bindInt(QStringLiteral(":TEST_MAX_ATTEMPTS"), TEST_MAX_ATTEMPTS);
    query.bindString(QStringLiteral(":DISPLAY_DESC"), DISPLAY_DESC);
}

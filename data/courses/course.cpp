/*
 * Keeps one course's data in memory, answers questions about it and its entries, checks it and
 * writes it to the database. The four texts exist twice: applyTranslation fills the display fields
 * from the stored ones, and for built-in courses bindValues writes the stored ones back. save goes
 * in a fixed order, drill options, then the row, then the class links and timeslots that are
 * marked changed. takeWrittenLinks clears those two marks, called at the end of save or from
 * transactionEnded after a commit. Time limits are kept in seconds, and timeLimitText turns them
 * into minutes.
 */
#include "data/courses/course.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

namespace {

const QString courseTable = QStringLiteral("G_COURSE");
const int secondsPerMinute = 60;

// Whole minutes from 60 to 119 seconds read as "1 minute".
bool isOneMinute(int seconds)
{
    // These are the values for which integer division by 60 gives 1: 119 / 60 is 1, 120 / 60 is 2.
    // The singular text so agrees with the number the plural text would have shown.
    return seconds >= secondsPerMinute && seconds < 2 * secondsPerMinute;
}

bool isWhiteSpaceOrDash(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-');
}

} // namespace

TCourse::~TCourse() = default;

// An unknown type gives an empty string, not a fallback name; validate would then build its
// messages without a kind.
QString TCourse::typeName(int type, bool plural)
{
    switch (type) {
    case CourseType:
        return plural ? tr("Courses") : tr("Course");
    case TestType:
        return plural ? tr("Tests") : tr("Test");
    case LessonsType:
        return plural ? tr("Lessons") : tr("Lesson");
    default:
        return QString();
    }
}

// The limit is looked up in the schema of the database passed in, not fixed here. validate takes a
// result of 0 or less as no known limit.
int TCourse::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, courseTable, QStringLiteral("COURSE_NAME"));
}

int TCourse::descriptionMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, courseTable, QStringLiteral("COURSE_DESC"));
}

int TCourse::copyrightMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, courseTable, QStringLiteral("COPYRIGHT_MESSAGE"));
}

// The list is built anew on each call, so its texts follow the translation loaded at that moment.
TIntTextList TCourse::alertTypes()
{
    return TIntTextList{{0, tr("None")},
                        {1, tr("Highlight timer")},
                        {2, tr("Show popup alert")},
                        {3, tr("Highlight and popup")}};
}

// The test is whether the entries are loaded, not whether there are some: a loaded list without
// entries counts as 0 even if initialEntryCount is higher.
int TCourse::entryCount() const
{
    return entries.isLoaded() ? entries.size() : initialEntryCount;
}

// Built-in courses are translated whatever their TRANSLATE flag says; for other courses the flag
// decides.
bool TCourse::translateTexts() const
{
    return isBuiltInNumber(COURSE_NUM) || TRANSLATE;
}

// Works from the stored texts and never from the display texts, so it can run again after a change
// of language without translating a translation. Where translateTexts is false the display texts
// stay untouched.
void TCourse::applyTranslation()
{
    if (!translateTexts())
        return;
    // A copy keeps the stored name the copy procedure gave it, "Copy of "
    // and the source's stored name: both parts read in the language.
    const QString copyPrefix = QStringLiteral("Copy of ");
    // For the stored name "Copy of Scales" the source name is "Scales": that part is looked up as
    // content, while the prefix comes from the program's own translation of "Copy of %1".
    const bool copy = courseNameStored.startsWith(copyPrefix);
    const QString sourceName = copy ? courseNameStored.mid(copyPrefix.size()) : courseNameStored;
    COURSE_NAME = translateContentText(ccCourseName, sourceName);
    if (copy)
        COURSE_NAME = tr("Copy of %1").arg(COURSE_NAME);
    COURSE_DESC = translateContentText(ccCourseDesc, courseDescStored);
    COPYRIGHT_MESSAGE = translateContentText(ccCourseCopyright, copyrightMessageStored);
    GROUP_NAME = translateContentText(ccCourseGroupName, groupNameStored);
    // Judged by the source name without the prefix, the same text that was looked up above, so a
    // copy counts as untranslated just when its source's name does.
    missingTranslation = isContentTextUntranslated(ccCourseName, sourceName);
}

// Cuts the group name off the front, with the blanks and dashes that follow: "Jazz - Scales" in
// the group "Jazz" gives "Scales". The comparison is case-sensitive. A name with nothing but
// separators after the group name comes back whole, so the caller does not get an empty text for
// it.
QString TCourse::nameWithoutGroup() const
{
    if (!COURSE_NAME.startsWith(GROUP_NAME))
        return COURSE_NAME;
    for (int i = GROUP_NAME.length(); i < COURSE_NAME.length(); ++i) {
        if (!isWhiteSpaceOrDash(COURSE_NAME.at(i)))
            return COURSE_NAME.mid(i);
    }
    return COURSE_NAME;
}

QString TCourse::timeLimitText() const
{
    const int whole = TIME_LIMIT;
    const int entryTime = totalEntryTime;
    // The whole-course limit is shown only if it is positive and not below the entries' total.
    // With a total of 600 seconds, a limit of 0 and one of 300 both read "Entries 10 minutes".
    if (whole <= 0 || whole < entryTime) {
        if (entryTime <= 0)
            return tr("Unlimited");
        if (isOneMinute(entryTime))
            return tr("Entries 1 minute");
        return tr("Entries %1 minutes").arg(entryTime / secondsPerMinute);
    }
    // Two numbers appear only where they differ: 1800 and 1200 seconds read as 30 and 20 minutes,
    // while 1200 and 1200 fall through to the single text for the whole.
    if (entryTime > 0 && entryTime != whole) {
        const QString text = COURSE_TYPE == TestType
            ? tr("Whole test %1 minutes, entries %2 minutes")
            : tr("Whole course %1 minutes, entries %2 minutes");
        return text.arg(whole / secondsPerMinute).arg(entryTime / secondsPerMinute);
    }
    if (COURSE_TYPE == TestType) {
        return isOneMinute(whole) ? tr("Whole test 1 minute")
                                  : tr("Whole test %1 minutes").arg(whole / secondsPerMinute);
    }
    return isOneMinute(whole) ? tr("Whole course 1 minute")
                              : tr("Whole course %1 minutes").arg(whole / secondsPerMinute);
}

// With a limit of 600 seconds and entries of 900, the limit becomes 900 and the record is marked
// modified. A limit of 0 means none and must stay 0, hence the test for a positive value first.
void TCourse::setTotalEntryTime(int seconds)
{
    totalEntryTime = seconds;
    if (TIME_LIMIT > 0 && TIME_LIMIT < seconds) {
        TIME_LIMIT = seconds;
        modified = true;
    }
}

// Not a mere recount: through setTotalEntryTime it can raise TIME_LIMIT and mark the course
// modified.
void TCourse::updateTotalEntryTime()
{
    setTotalEntryTime(entries.totalTimeLimit());
}

bool TCourse::hasTimeLimits() const
{
    if (TIME_LIMIT > 0)
        return true;
    for (const TCourseEntry *entry : entries) {
        if (entry->TIME_LIMIT_SECS > 0)
            return true;
    }
    return false;
}

// Entries whose drill() is null have no questions to count and are passed over. Unlike entryCount,
// this has no fallback for entries that are not loaded.
int TCourse::drillQuestionCount() const
{
    int questions = 0;
    for (const TCourseEntry *entry : entries) {
        if (const TCourseEntryDrill *part = entry->drill())
            questions += part->QUESTIONS;
    }
    return questions;
}

// 0 stands both for a course without entries and for a last entry without a drill part. The check
// for an empty list has to come before last().
int TCourse::lastEntryQuestionCount() const
{
    if (entries.isEmpty())
        return 0;
    const TCourseEntryDrill *part = entries.last()->drill();
    return part ? part->QUESTIONS : 0;
}

// A lessons course answers false without a look at its entries.
bool TCourse::usesLibraryQuestions() const
{
    if (COURSE_TYPE == LessonsType)
        return false;
    for (const TCourseEntry *entry : entries) {
        if (entry->usesLibraryQuestions())
            return true;
    }
    return false;
}

// Both flags are needed: LOCK_WHEN_IMPORTED has no effect on a course that was not imported.
bool TCourse::isLocked() const
{
    return IMPORTED && LOCK_WHEN_IMPORTED;
}

// Both ends belong to the band: 900000 and 999999 are in it, 899999 is not.
bool TCourse::inReservedRange() const
{
    return COURSE_NUM >= firstReservedNumber && COURSE_NUM <= lastReservedNumber;
}

// An unknown index gives false, which a caller cannot tell from a flag that is off.
bool TCourse::option(int index) const
{
    switch (index) {
    case ResumeOption:
        return RESUME;
    case TempoChangeOption:
        return TEST_TEMPO_CHANGE;
    case TellAnswerOption:
        return TEST_TELLANSWER;
    case ResultsShowEndOption:
        return RESULTS_SHOW_END;
    case ResultsUserViewOption:
        return RESULTS_USER_VIEW;
    case EntriesUserViewOption:
        return ENTRIES_USER_VIEW;
    default:
        return false;
    }
}

// The switch only picks the flag's address, so comparing, storing and marking are done once for
// all of them. A new option needs a case here and in option().
bool TCourse::setOption(int index, bool value)
{
    bool *flag = nullptr;
    switch (index) {
    case ResumeOption:
        flag = &RESUME;
        break;
    case TempoChangeOption:
        flag = &TEST_TEMPO_CHANGE;
        break;
    case TellAnswerOption:
        flag = &TEST_TELLANSWER;
        break;
    case ResultsShowEndOption:
        flag = &RESULTS_SHOW_END;
        break;
    case ResultsUserViewOption:
        flag = &RESULTS_USER_VIEW;
        break;
    case EntriesUserViewOption:
        flag = &ENTRIES_USER_VIEW;
        break;
    default:
        return false;
    }
    // Setting the value a flag already has leaves modified alone, so it does not by itself cause
    // the row to be written.
    if (*flag == value)
        return false;
    *flag = value;
    modified = true;
    return true;
}

// The first spelling stays: "de" added after "DE" changes nothing.
void TCourse::addCountry(const QString &code)
{
    if (!countries.contains(code, Qt::CaseInsensitive))
        countries.append(code);
}

// The country list restricts built-in courses only, and an empty list means no restriction.
bool TCourse::availableInCountry(const QString &code) const
{
    if (!isBuiltInNumber(COURSE_NUM) || countries.isEmpty())
        return true;
    return countries.contains(code, Qt::CaseInsensitive);
}

// A course with another APP_NUM keeps its links even if it holds the same class number. removeAll
// also takes out repeated entries.
void TCourse::unlinkClass(int classNum, int appNum)
{
    if (APP_NUM == appNum)
        classNums.removeAll(classNum);
}

// Stops at the first problem, so a course with several reports them one at a time. Names and
// descriptions made of white space alone count as missing.
QString TCourse::validate(const QSqlDatabase &database) const
{
    const QString kind = typeName(COURSE_TYPE, false).toLower();
    if (COURSE_NAME.trimmed().isEmpty())
        return tr("Each %1 must have a name!").arg(kind);
    // Lessons courses and courses that cannot be deleted may go without a description.
    if (CAN_DELETE && COURSE_DESC.trimmed().isEmpty() && COURSE_TYPE != LessonsType)
        return tr("Each %1 must have a description!").arg(kind);
    if (COURSE_TYPE != LessonsType && RETAKE < 0)
        return tr("The number of attempts must be 0 or greater");
    // What a text has beyond its column; nothing where no limit is known.
    const auto excess = [](const QString &text, int maxLength) {
        // With a limit of 50, a text of 53 characters gives 3 and one of 40 gives -10, which is
        // why the callers test for more than 0.
        return maxLength > 0 ? text.length() - maxLength : 0;
    };
    const int nameExcess = excess(COURSE_NAME, nameMaxLength(database));
    if (nameExcess > 0)
        return tr("Your %1 name is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(nameExcess);
    const int groupExcess = excess(GROUP_NAME, nameMaxLength(database));
    if (groupExcess > 0)
        return tr("Your %1 group name is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(groupExcess);
    const int descriptionExcess = excess(COURSE_DESC, descriptionMaxLength(database));
    if (descriptionExcess > 0)
        return tr("Your %1 description is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(descriptionExcess);
    const int copyrightExcess = excess(COPYRIGHT_MESSAGE, copyrightMaxLength(database));
    if (copyrightExcess > 0)
        return tr("Your %1 copyright message is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(copyrightExcess);
    return QString();
}

// Drill options are left out for a lessons course because save does not write them there; counted
// here, they could keep such a course dirty after each save.
bool TCourse::isDirty() const
{
    if (TDataRecord::isDirty() || classLinksModified || timeslotsModified)
        return true;
    return COURSE_TYPE != LessonsType && drillOptions.isDirty();
}

// The first step that fails ends the save with false. The marks for links and timeslots are
// cleared at the very end, so they are still set after such a failure.
bool TCourse::save(TTaskResult &result, TSqlQuery &query)
{
    if (!deleted && COURSE_TYPE != LessonsType) {
        // The row must carry the number the options are about to take.
        if (drillOptions.number == 0)
            modified = true;
        // Has to precede the row: bindValues reads drillOptions.number, and with the order
        // reversed the row of a course with new options would be bound with 0.
        if (!drillOptions.write(result, query))
            return false;
    }
    if (!TDataRecord::save(result, query))
        return false;
    if (classLinksModified) {
        if (!query.replaceLinkRows(result, QStringLiteral("G_COURSE_CLASS"),
                                   QStringLiteral("COURSE_NUM"), COURSE_NUM,
                                   QStringLiteral("CLASS_NUM"), classNums))
            return false;
        m_classLinksWritten = true;
    }
    if (timeslotsModified) {
        if (!writeTimeslots(result, query))
            return false;
        m_timeslotsWritten = true;
    }
    // When the save has joined an open transaction, its rows can still be rolled back, so the
    // marks wait for transactionEnded. Otherwise there is no later commit to wait for and they are
    // cleared here.
    if (!joinOpenTransaction(query.database()))
        takeWrittenLinks();
    return true;
}

// Replaces the course's timeslots as a whole, so an empty list just deletes the stored ones. The
// delete runs before the inserts; if an insert fails, only a rollback brings the old rows back.
bool TCourse::writeTimeslots(TTaskResult &result, TSqlQuery &query) const
{
    if (!query.exec(result, QStringLiteral("delete from G_COURSE_TIMESLOT where COURSE_NUM = %1")
                                .arg(COURSE_NUM)))
        return false;
    if (!query.prepareInsert(result, QStringLiteral("G_COURSE_TIMESLOT")))
        return false;
    // Only the time of day of the two times counts.
    const QDate today = QDate::currentDate();
    // Bound once, outside the loop, because it is the same for each row; the loop sets the
    // remaining values and runs the one prepared insert again.
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    for (const TCourseTimeslot &timeslot : timeslots) {
        query.bindInt(QStringLiteral(":TIMESLOT_SEQ"), timeslot.TIMESLOT_SEQ);
        query.bindInt(QStringLiteral(":TIMESLOT_TYPE"), timeslot.TIMESLOT_TYPE);
        query.bindInt(QStringLiteral(":DAY_OF_WEEK"), timeslot.DAY_OF_WEEK);
        query.bindDate(QStringLiteral(":START_DATE"), timeslot.START_DATE);
        // QDateTime turns a valid date with an invalid time into midnight. The last argument is
        // therefore what tells a time that is not set from a real 00:00.
        query.bindDateTime(QStringLiteral(":START_TIME_FROM"),
                           QDateTime(today, timeslot.START_TIME_FROM),
                           !timeslot.START_TIME_FROM.isValid());
        query.bindDateTime(QStringLiteral(":START_TIME_TO"),
                           QDateTime(today, timeslot.START_TIME_TO),
                           !timeslot.START_TIME_TO.isValid());
        query.bindDate(QStringLiteral(":END_DATE"), timeslot.END_DATE);
        query.bindInt(QStringLiteral(":TIME_ZONE_NUM"), timeslot.TIME_ZONE_NUM, true, 0);
        query.bindBool(QStringLiteral(":DAYLIGHT_SAVING"), timeslot.DAYLIGHT_SAVING);
        if (!query.exec(result))
            return false;
    }
    return true;
}

// Clears a mark only if its own list was rewritten, so a list that save did not write stays
// marked. The notes are then reset for the next save.
void TCourse::takeWrittenLinks()
{
    if (m_classLinksWritten)
        classLinksModified = false;
    if (m_timeslotsWritten)
        timeslotsModified = false;
    m_classLinksWritten = false;
    m_timeslotsWritten = false;
}

// After a rollback just the notes of what was written are dropped; classLinksModified and
// timeslotsModified keep their values, which makes the next save write those rows again.
void TCourse::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    if (committed) {
        takeWrittenLinks();
    } else {
        m_classLinksWritten = false;
        m_timeslotsWritten = false;
    }
}

QString TCourse::keyText() const
{
    return QString::number(COURSE_NUM);
}

QString TCourse::tableName() const
{
    return courseTable;
}

// With keyOnly just the course number is bound, for statements that need no other value.
void TCourse::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    if (keyOnly)
        return;
    // For a built-in course the display fields may hold translations from applyTranslation.
    // Binding the stored texts keeps those out of the row, but it also means that an edit to
    // COURSE_NAME alone does not reach the row of such a course.
    const bool builtIn = isBuiltInNumber(COURSE_NUM);
    query.bindString(QStringLiteral(":COURSE_NAME"), builtIn ? courseNameStored : COURSE_NAME);
    query.bindString(QStringLiteral(":COURSE_DESC"), builtIn ? courseDescStored : COURSE_DESC);
    query.bindString(QStringLiteral(":COPYRIGHT_MESSAGE"),
                     builtIn ? copyrightMessageStored : COPYRIGHT_MESSAGE);
    query.bindString(QStringLiteral(":GROUP_NAME"), builtIn ? groupNameStored : GROUP_NAME);
    query.bindInt(QStringLiteral(":COURSE_TYPE"), COURSE_TYPE);
    query.bindInt(QStringLiteral(":APP_NUM"), APP_NUM);
    query.bindBool(QStringLiteral(":RESUME"), RESUME);
    query.bindBool(QStringLiteral(":CAN_DELETE"), CAN_DELETE);
    query.bindInt(QStringLiteral(":TIME_LIMIT"), TIME_LIMIT);
    query.bindInt(QStringLiteral(":RETAKE"), RETAKE);
    query.bindBool(QStringLiteral(":HIDDEN"), HIDDEN);
    query.bindBool(QStringLiteral(":TEST_TELLANSWER"), TEST_TELLANSWER);
    query.bindBool(QStringLiteral(":TEST_TEMPO_CHANGE"), TEST_TEMPO_CHANGE);
    query.bindBool(QStringLiteral(":RESULTS_SHOW_END"), RESULTS_SHOW_END);
    query.bindBool(QStringLiteral(":RESULTS_USER_VIEW"), RESULTS_USER_VIEW);
    query.bindBool(QStringLiteral(":ENTRIES_USER_VIEW"), ENTRIES_USER_VIEW);
    query.bindInt(QStringLiteral(":SCORE_DISPLAY"), SCORE_DISPLAY);
    query.bindInt(QStringLiteral(":LESSON_TOPIC_NUM"), LESSON_TOPIC_NUM, true, 0);
    // The key is the name's start where the name is longer than the key's
    // column: the lists order by key and then by name, so the order stays.
    query.bindString(QStringLiteral(":SORT_KEY"),
                     schemaFittedText(query.database(), courseTable, QStringLiteral("SORT_KEY"),
                                      SORT_KEY));
    query.bindBool(QStringLiteral(":IMPORTED"), IMPORTED);
    query.bindBool(QStringLiteral(":LOCK_WHEN_IMPORTED"), LOCK_WHEN_IMPORTED);
    query.bindBool(QStringLiteral(":TRANSLATE"), TRANSLATE);
    query.bindInt(QStringLiteral(":WARNING_TIME_SECS"), WARNING_TIME_SECS);
    query.bindInt(QStringLiteral(":TIMER_ALERT_TYPE"), TIMER_ALERT_TYPE);
    query.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), drillOptions.number, true, 0);
    // Bound as the number 1 or 0, unlike the other flags here, which go through bindBool.
    query.bindInt(QStringLiteral(":USE_OPTIONS_FOR_NON_FIXED"), USE_OPTIONS_FOR_NON_FIXED ? 1 : 0);
    query.bindInt(QStringLiteral(":LTI_RESULT_ATTEMPT_TYPE"), LTI_RESULT_ATTEMPT_TYPE);
    query.bindInt(QStringLiteral(":TARGET_PLATFORM"), TARGET_PLATFORM);
    query.bindBool(QStringLiteral(":IS_DEPRECATED"), IS_DEPRECATED);
}

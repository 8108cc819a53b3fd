/*
 * Edits one school class in memory and writes it to the database together with its level rows,
 * topic rules and syllabus links. The setters change values and raise flags without touching the
 * database; isDirty and save later read those flags, on the class and on its child rows, to decide
 * what has to be written. Child rows are created and looked up under the current CLASS_NUM, so
 * that number has to be in place before levels or topic rules are set. Static helpers work
 * straight on the database by class number or name, with no record loaded. At startup the code
 * also hands the level parts a rule that asks a class which answer controllers it uses.
 */
#include "data/session/class.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlfilters.h"
#include "data/db/sqlquery.h"
#include "data/levels/classcontrollerrule.h"
#include "data/session/classlist.h"
#include "data/session/countrycode.h"

#include <QLocale>
#include <QSqlError>

#include <algorithm>

namespace {

const QString classTable = QStringLiteral("G_CLASS");

// Courses (type 0) and tests (type 1) without a country or with the given
// one become the new class's.
// A new class is linked to the built-in courses and tests of its country;
// the school's own, the demo school's sample among them, stay with the
// classes their teachers tick.
const QString courseLinkSql =
    QStringLiteral(
        "insert into g_course_class(course_num, class_num) select gc.course_num, :class_num from "
        "g_course gc where (gc.course_type = 0 or gc.course_type = 1) and (gc.course_num not in "
        "(select distinct gcc.course_num from g_course_country gcc)      or gc.course_num in "
        "(select gcc.course_num from g_course_country gcc where gcc.country = :country)) and")
    + builtInNumberFilter(QStringLiteral("gc.course_num"));

// The level parts narrow a drill's answer controllers to the class's: the
// controller indexes are the class's own.
bool classUsesController(const TClass &schoolClass, int controller)
{
    return schoolClass.useController(controller);
}

void installClassControllers()
{
    installClassControllerRule(classUsesController);
}

} // namespace

// Qt runs the function while the QCoreApplication object is being constructed, so the rule is not
// yet in place for code that runs before that, such as static initialisers.
Q_COREAPP_STARTUP_FUNCTION(installClassControllers)

void TClass::copyFrom(const TClass &source)
{
    // Without this return, a self-copy would clear levels and topics before the loops below read
    // them, and the rows would be lost.
    if (&source == this)
        return;
    // Copying is disabled for the class, so the fields are carried over by hand. A field added to
    // the class has to be added here too, or copies silently keep their old value of it.
    TDataRecord::operator=(source);
    CLASS_NUM = source.CLASS_NUM;
    EXTERNAL_ID = source.EXTERNAL_ID;
    CLASS_NAME = source.CLASS_NAME;
    storedName = source.storedName;
    USER_NUM = source.USER_NUM;
    RETRYWRONG = source.RETRYWRONG;
    PERC_UP = source.PERC_UP;
    PERC_DOWN = source.PERC_DOWN;
    MIN_ATTEMPTED = source.MIN_ATTEMPTED;
    USE_PROFESSOR = source.USE_PROFESSOR;
    USE_GENERAL = source.USE_GENERAL;
    IGNORE_PROFESSOR = source.IGNORE_PROFESSOR;
    SYLLABUS_NUM = source.SYLLABUS_NUM;
    SYLLABUS_CHANGE = source.SYLLABUS_CHANGE;
    USE_KEYBOARD = source.USE_KEYBOARD;
    USE_MIDI_KEYBOARD = source.USE_MIDI_KEYBOARD;
    USE_GUITAR = source.USE_GUITAR;
    USE_SOLFEGE = source.USE_SOLFEGE;
    USE_METRO = source.USE_METRO;
    USER_CHG_METRO = source.USER_CHG_METRO;
    CAN_DELETE = source.CAN_DELETE;
    HIDDEN = source.HIDDEN;
    syllabi = source.syllabi;
    // The rows are cloned rather than their pointers shared, so that editing a level in one class
    // leaves the other unchanged.
    levels.clear();
    for (const TClassLevel *level : source.levels)
        levels.append(new TClassLevel(*level));
    topics.clear();
    for (const TClassTopic *topic : source.topics)
        topics.append(new TClassTopic(*topic));
}

QString TClass::defaultClassStoredName()
{
    return QStringLiteral("Default Class");
}

QString TClass::schoolClassStoredName()
{
    // The macro marks the text for the translation tools but yields it untranslated, which is what
    // retranslateName compares with storedName.
    return QString::fromLatin1(QT_TRANSLATE_NOOP("g_class.class_name", "School Class"));
}

QString TClass::check() const
{
    // A name of blanks alone counts as missing. The checks stop at the first problem, so a class
    // lacking both name and syllabus reports the name.
    if (CLASS_NAME.trimmed().isEmpty())
        return tr("Each class must have a name!");
    if (SYLLABUS_NUM == 0 || syllabi.isEmpty())
        return tr("Each class must use at least one syllabus.");
    return QString();
}

int TClass::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, classTable, QStringLiteral("CLASS_NAME"));
}

bool TClass::flag(int which) const
{
    return which == HiddenFlag && HIDDEN;
}

bool TClass::setFlag(int which, bool value)
{
    // True means that the value really changed; an unknown flag number and an unchanged value both
    // give false and leave the record unmodified.
    if (which != HiddenFlag || HIDDEN == value)
        return false;
    HIDDEN = value;
    modified = true;
    return true;
}

// Gives setUseController one place to compare and write through. useController repeats the same
// mapping because it is const and cannot call this, so a new controller kind belongs in both
// switches.
bool *TClass::controllerFlag(int kind)
{
    switch (kind) {
    case Keyboard:
        return &USE_KEYBOARD;
    case Guitar:
        return &USE_GUITAR;
    case Solfege:
        return &USE_SOLFEGE;
    case MidiKeyboard:
        return &USE_MIDI_KEYBOARD;
    default:
        return nullptr;
    }
}

bool TClass::useController(int kind) const
{
    switch (kind) {
    case Keyboard:
        return USE_KEYBOARD;
    case Guitar:
        return USE_GUITAR;
    case Solfege:
        return USE_SOLFEGE;
    case MidiKeyboard:
        return USE_MIDI_KEYBOARD;
    default:
        return false;
    }
}

bool TClass::setUseController(int kind, bool value)
{
    bool *flag = controllerFlag(kind);
    // An unknown kind has no field, and an equal value must not mark the record modified, since
    // that would make save rewrite the row and its syllabus links.
    if (!flag || *flag == value)
        return false;
    *flag = value;
    modified = true;
    return true;
}

void TClass::setSyllabi(const QList<int> &numbers, int defaultSyllabus)
{
    // Sorting first makes the order of the caller's numbers irrelevant: 3, 1 against a held 1, 3
    // is no change. Duplicates are kept, so 1, 1, 3 does count as one.
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == syllabi && defaultSyllabus == SYLLABUS_NUM)
        return;
    syllabi = sorted;
    SYLLABUS_NUM = defaultSyllabus;
    modified = true;
}

// Setting level 4 for a topic without a row appends a new row. Setting 0 then flags that row as
// deleted and zeroes its level, and setting 4 again clears the flag and, as 0 differs from 4,
// marks the row modified.
void TClass::setLevel(int topicNum, int syllabusNum, int levelDefNum)
{
    TClassLevel *level = findLevel(topicNum, syllabusNum);
    if (levelDefNum > 0) {
        if (!level) {
            level = new TClassLevel(CLASS_NUM, topicNum, syllabusNum, levelDefNum);
            level->isNew = true;
            levels.append(level);
            return;
        }
        level->deleted = false;
        if (level->LEVEL_DEF_NUM != levelDefNum) {
            level->LEVEL_DEF_NUM = levelDefNum;
            level->modified = true;
        }
    } else if (level) {
        // The row stays in the list, flagged, so that save can still act on it. The zeroed level
        // makes levelFor answer 0 for it in the meantime.
        level->deleted = true;
        level->LEVEL_DEF_NUM = 0;
    }
}

TClassTopic *TClass::appendTopic(int topicNum)
{
    auto *topic = new TClassTopic(CLASS_NUM, topicNum);
    topic->isNew = true;
    topics.append(topic);
    return topic;
}

void TClass::setTopicRule(int topicNum, bool active, int numRetries)
{
    TClassTopic *topic = findTopicRule(topicNum);
    if (!topic) {
        // A topic without a row counts as active with the default retries, so asking for just that
        // creates nothing. A row that already exists is kept and updated, even when it returns to
        // these values.
        if (active && numRetries == TClassTopic::defaultNumRetries)
            return;
        topic = appendTopic(topicNum);
    }
    if (topic->NUMRETRIES != numRetries) {
        topic->NUMRETRIES = numRetries;
        topic->modified = true;
    }
    if (topic->TOPIC_ACTIVE != active) {
        topic->TOPIC_ACTIVE = active;
        topic->modified = true;
    }
}

void TClass::setTopicProfessorValues(int topicNum, int percUp, int percDown, int minAttempted)
{
    TClassTopic *topic = findTopicRule(topicNum);
    if (!topic) {
        // The same economy as in setTopicRule: default percentages and attempts need no row. Both
        // setters work on the one row of the topic, and each leaves the other's fields alone.
        if (percUp == TClassTopic::defaultPercUp && percDown == TClassTopic::defaultPercDown
            && minAttempted == TClassTopic::defaultMinAttempted)
            return;
        topic = appendTopic(topicNum);
    }
    if (topic->PERC_DOWN != percDown) {
        topic->PERC_DOWN = percDown;
        topic->modified = true;
    }
    if (topic->PERC_UP != percUp) {
        topic->PERC_UP = percUp;
        topic->modified = true;
    }
    if (topic->MIN_ATTEMPTED != minAttempted) {
        topic->MIN_ATTEMPTED = minAttempted;
        topic->modified = true;
    }
}

TClassLevel *TClass::findLevel(int topicNum, int syllabusNum) const
{
    return levels.find(CLASS_NUM, topicNum, syllabusNum);
}

int TClass::levelFor(int topicNum, int syllabusNum) const
{
    const TClassLevel *level = findLevel(topicNum, syllabusNum);
    return level ? level->LEVEL_DEF_NUM : 0;
}

TClassTopic *TClass::findTopicRule(int topicNum) const
{
    return topics.find(CLASS_NUM, topicNum);
}

// Topics without a row are absent from the answer, in line with their counting as active.
QList<int> TClass::inactiveTopicNumbers() const
{
    QList<int> numbers;
    for (const TClassTopic *topic : topics) {
        if (!topic->TOPIC_ACTIVE)
            numbers << topic->TOPIC_NUM;
    }
    return numbers;
}

void TClass::retranslateName()
{
    // The default class is recognised by number, whatever its stored name. Other classes are
    // judged by storedName, because CLASS_NAME may already hold a translation from an earlier
    // language; a class with a name of its own is left as it is.
    if (CLASS_NUM == defaultClassNum)
        CLASS_NAME = translateContentText(ccClassName, defaultClassStoredName());
    else if (storedName == schoolClassStoredName())
        CLASS_NAME = translateContentText(ccClassName, storedName);
}

bool TClass::readByNumber(TTaskResult &result, TSqlQuery &query, int classNum)
{
    // The reading is done by a temporary list that gets this record as its target; the passed
    // query supplies just the database.
    TClassList list(false);
    return list.read(result, query.database(), true, {classNum}, this);
}

int TClass::newClassNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, classTable);
}

int TClass::copyClass(TTaskResult &result, int sourceClassNum, const QSqlDatabase &database)
{
    // The number is taken first because the procedure needs both: copying class 12 to a new number
    // 40 runs PROC_CLASS_COPY(12,40). Without a positive number the procedure is not run.
    const int newClassNum = newClassNumber(result, database);
    if (newClassNum <= 0)
        return newClassNum;
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("execute procedure PROC_CLASS_COPY(%1,%2)")
                                .arg(sourceClassNum)
                                .arg(newClassNum)))
        return -1;
    return newClassNum;
}

bool TClass::clearPracticeResults(TTaskResult &result, int classNum, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.exec(result,
                      QStringLiteral("execute procedure CLEARRES_PRAC_CLASS(%1)").arg(classNum));
}

bool TClass::clearTestResults(TTaskResult &result, int classNum, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.exec(result,
                      QStringLiteral("execute procedure CLEARRES_TEST_CLASS(%1)").arg(classNum));
}

bool TClass::clearCourseResults(TTaskResult &result, int classNum, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.exec(result,
                      QStringLiteral("execute procedure CLEARRES_COURSE_CLASS(%1)").arg(classNum));
}

// Compares with the name as stored, not with a translation on screen. A failed statement and a
// name not found both give class 1, so the return value alone cannot tell them apart. If several
// classes match, the first row returned wins, and no order is asked for.
int TClass::numberByName(TTaskResult &result, const QSqlDatabase &database, const QString &name)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select CLASS_NUM from G_CLASS where "
                                              "upper(CLASS_NAME) = upper(:name)")))
        return defaultClassNum;
    query.bindString(QStringLiteral("name"), name);
    if (!query.exec(result) || !query.next())
        return defaultClassNum;
    return query.valueIntAt(0);
}

bool TClass::isDirty() const
{
    if (TDataRecord::isDirty())
        return true;
    // setLevel and the topic setters flag the child row and not the class, so without these loops
    // an edit to levels or topic rules alone would go unnoticed.
    for (const TClassLevel *level : levels) {
        if (level->isDirty())
            return true;
    }
    for (const TClassTopic *topic : topics) {
        if (topic->isDirty())
            return true;
    }
    return false;
}

bool TClass::save(TTaskResult &result, TSqlQuery &query)
{
    // Both decisions are taken before the base save, while the flags still describe the pending
    // change. A deleted class, even one never stored, gets neither course links nor syllabus links
    // written.
    const bool inserting = isNew && !deleted;
    const bool rewriteSyllabi = inserting || (modified && !deleted);
    if (!TDataRecord::save(result, query))
        return false;
    if (inserting && !insertCourseLinks(result, query))
        return false;
    // setSyllabi marks the class modified, which is how a changed syllabus selection gets here.
    // The links are replaced as a whole, so any other change to the class rewrites them too.
    if (rewriteSyllabi
        && !query.replaceLinkRows(result, QStringLiteral("G_CLASS_SYLLABUS"),
                                  QStringLiteral("CLASS_NUM"), CLASS_NUM,
                                  QStringLiteral("SYLLABUS_NUM"), syllabi))
        return false;
    // Each step runs only if the one before succeeded, so a failed level save leaves the topic
    // rules unwritten. No transaction is opened or rolled back here.
    return levels.save(result, query) && topics.save(result, query);
}

// The country is bound, never written into the statement.
bool TClass::insertCourseLinks(TTaskResult &result, TSqlQuery &query) const
{
    // Prepared and executed without the result object, so that a failure of either step is
    // reported once, below, with the query's own error text.
    const bool ok = query.prepare(courseLinkSql);
    if (ok) {
        query.bindInt(QStringLiteral("class_num"), CLASS_NUM);
        // The country comes from the locale of the machine running the program, in Qt's
        // language_COUNTRY form such as de_DE, not from anything held in the class.
        query.bindString(QStringLiteral("country"),
                         courseCountryCode(QLocale::system().name()));
    }
    if (!ok || !query.exec())
        return result.setDatabaseError(QStringLiteral("insert into g_course_class  ")
                                           + query.lastError().text(),
                                       QString());
    return true;
}

QString TClass::keyText() const
{
    return QString::number(CLASS_NUM);
}

QString TClass::tableName() const
{
    return classTable;
}

void TClass::bindValues(TSqlQuery &query, bool keyOnly) const
{
    // The key is bound in both modes; with keyOnly the statement gets no other value.
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM);
    if (keyOnly)
        return;
    // Class 1 is written under its fixed name whatever CLASS_NAME holds, so a rename of it does
    // not reach the database. For other classes the shown name is turned back into its stored
    // form, with storedName as reference.
    query.bindString(QStringLiteral("CLASS_NAME"),
                     CLASS_NUM == defaultClassNum
                         ? defaultClassStoredName()
                         : storedFormOf(CLASS_NAME, storedName, ccClassName));
    query.bindString(QStringLiteral("EXTERNAL_ID"), EXTERNAL_ID);
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM, true, 0);
    query.bindBool(QStringLiteral("RETRYWRONG"), RETRYWRONG);
    query.bindInt(QStringLiteral("PERC_UP"), PERC_UP);
    query.bindInt(QStringLiteral("PERC_DOWN"), PERC_DOWN);
    query.bindInt(QStringLiteral("MIN_ATTEMPTED"), MIN_ATTEMPTED);
    query.bindBool(QStringLiteral("USE_PROFESSOR"), USE_PROFESSOR);
    query.bindBool(QStringLiteral("USE_GENERAL"), USE_GENERAL);
    query.bindBool(QStringLiteral("IGNORE_PROFESSOR"), IGNORE_PROFESSOR);
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), SYLLABUS_NUM, true, 0);
    query.bindBool(QStringLiteral("SYLLABUS_CHANGE"), SYLLABUS_CHANGE);
    query.bindBool(QStringLiteral("USE_KEYBOARD"), USE_KEYBOARD);
    query.bindBool(QStringLiteral("USE_MIDI_KEYBOARD"), USE_MIDI_KEYBOARD);
    query.bindBool(QStringLiteral("USE_GUITAR"), USE_GUITAR);
    query.bindBool(QStringLiteral("USE_SOLFEGE"), USE_SOLFEGE);
    query.bindBool(QStringLiteral("USE_METRO"), USE_METRO);
    query.bindBool(QStringLiteral("USER_CHG_METRO"), USER_CHG_METRO);
    query.bindBool(QStringLiteral("CAN_DELETE"), CAN_DELETE);
    query.bindBool(QStringLiteral("HIDDEN"), HIDDEN);
}

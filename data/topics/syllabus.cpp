/*
 * Checks, translates and saves a syllabus together with its drill options, and gives access to the
 * levels of its topics. The levels may be read late: setPendingLevels notes where they are, and
 * the look-up methods fetch them through readPendingLevels before they touch the topics.
 * translate, levelsDirty and saveLevels work only with what is already in memory. The row with its
 * options and the levels are saved by separate calls, save and saveLevels.
 */
#include "data/topics/syllabus.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/topics/level.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"

#include <QLoggingCategory>
#include <QSqlDatabase>

Q_LOGGING_CATEGORY(lcSyllabus, "syllabus")

namespace {

const QString syllabusTable = QStringLiteral("G_SYLLABUS");

// How far text passes the column's limit; a limit of 0 is none.
int excessLength(const QString &text, int limit)
{
    // A text of 130 characters against a limit of 100 gives 30, and one of 90 gives -10, so
    // callers treat only results of 1 or more as too long.
    return limit > 0 ? text.length() - limit : 0;
}

} // namespace

bool TSyllabus::translatesTexts() const
{
    // Both translate and readPendingLevels ask this, so levels read late are shown in the same
    // language as those read earlier.
    return isBuiltInNumber(syllabusNum) || translateTexts;
}

bool TSyllabus::isDirty() const
{
    // The drill options are a record of their own, so a change to them alone would otherwise go
    // unnoticed.
    return TDataRecord::isDirty() || drillOptions.isDirty();
}

bool TSyllabus::save(TTaskResult &result, TSqlQuery &query)
{
    if (!deleted) {
        // The row is rewritten with the number the drill options receive.
        if (drillOptions.number <= 0)
            modified = true;
        // The options are written before the row because bindValues puts their number into
        // DRILL_OPTIONS_NUM, and new options have no number until they are written. A deleted
        // syllabus skips this step and goes straight to the base class.
        if (!drillOptions.write(result, query))
            return false;
    }
    return TDataRecord::save(result, query);
}

QString TSyllabus::keyText() const
{
    return QString::number(syllabusNum);
}

QString TSyllabus::tableName() const
{
    return syllabusTable;
}

void TSyllabus::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabusNum);
    if (keyOnly)
        return;
    // For a built-in syllabus the stored texts go back to the row, so neither a translation nor an
    // edit of the shown texts is written.
    const bool builtIn = isBuiltInNumber(syllabusNum);
    query.bindString(QStringLiteral(":SYLLABUS_NAME"), builtIn ? syllabusNameStored : syllabusName);
    query.bindString(QStringLiteral(":SYLLABUS_DESC"), builtIn ? syllabusDescStored : syllabusDesc);
    query.bindString(QStringLiteral(":COPYRIGHT_MESSAGE"),
                     builtIn ? copyrightMessageStored : copyrightMessage);
    query.bindString(QStringLiteral(":SYLLABUS_COUNTRY"), syllabusCountry);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    query.bindBool(QStringLiteral(":ENABLE_USERS"), enableUsers);
    query.bindBool(QStringLiteral(":ENABLE_ADMIN"), enableAdmin);
    query.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), drillOptions.number, true, 0);
    query.bindBool(QStringLiteral(":ALLOW_TERMINOLOGY_CHANGE"), allowTerminologyChange);
    query.bindBool(QStringLiteral(":ALLOW_SOLFEGE_CHANGE"), allowSolfegeChange);
    query.bindBool(QStringLiteral(":IMPORTED"), imported);
    query.bindBool(QStringLiteral(":LOCK_WHEN_IMPORTED"), lockWhenImported);
    query.bindBool(QStringLiteral(":TRANSLATE"), translateTexts);
    query.bindInt(QStringLiteral(":CREATED_BY"), createdBy, true);
    query.bindBool(QStringLiteral(":HIDDEN"), hidden);
    // A name longer than the key's column keeps its start as the key: the
    // list orders by key and then by name, so the order stays.
    query.bindString(QStringLiteral(":SORT_KEY"),
                     schemaFittedText(query.database(), syllabusTable, QStringLiteral("SORT_KEY"),
                                      sortKey));
    query.bindBool(QStringLiteral(":IS_DEPRECATED"), isDeprecated);
}

QString TSyllabus::check(const QSqlDatabase &database) const
{
    // Only the first problem found is reported; the user meets the next one after correcting it.
    if (syllabusName.trimmed().isEmpty())
        return tr("Each syllabus must have a name!");
    if (!drillOptions.rhythmUs && !drillOptions.rhythmUk)
        return tr("You must choose at least one rhythm terminology!");
    const int descExcess = excessLength(syllabusDesc, maxDescLength(database));
    if (descExcess >= 1)
        return tr("Your syllabus description is too long - you have %1 characters too many.")
            .arg(descExcess);
    const int copyrightExcess = excessLength(copyrightMessage, maxCopyrightLength(database));
    if (copyrightExcess >= 1)
        return tr("Your syllabus copyright message is too long - you have %1 characters too "
                  "many.")
            .arg(copyrightExcess);
    return QString();
}

void TSyllabus::translate()
{
    // Without translation the shown texts stay as they are, including anything the user has typed.
    if (!translatesTexts())
        return;
    // Translating from the stored texts lets this run again without translating a translation.
    syllabusName = translateContentText(ccSyllabusName, syllabusNameStored);
    syllabusDesc = translateContentText(ccSyllabusDesc, syllabusDescStored);
    copyrightMessage = translateContentText(ccSyllabusCopyright, copyrightMessageStored);
    // Levels still to read are translated as they are read.
    for (TSyllabusTopic *topic : topics)
        topic->translate();
    // The stored name is asked about, since the shown one has just been replaced.
    nameUntranslated = isContentTextUntranslated(ccSyllabusName, syllabusNameStored);
}

void TSyllabus::setPendingLevels(const QString &connectionName,
                                 const QSharedPointer<TTopicManager> &manager)
{
    // A name that is not empty is itself the sign that levels are still to be read; an empty one
    // means there is nothing to fetch. The manager is held weakly, so a waiting syllabus does not
    // keep it alive.
    m_pendingLevelsSource = connectionName;
    m_pendingLevelsManager = manager;
}

void TSyllabus::readPendingLevels() const
{
    if (m_pendingLevelsSource.isEmpty())
        return;
    // The levels read late are the syllabus's as stored: the read changes
    // nothing a const caller could have seen of them.
    auto *self = const_cast<TSyllabus *>(this);
    // Taken first: the read's own look-ups of the topics ask again.
    const QString source = m_pendingLevelsSource;
    self->m_pendingLevelsSource.clear();
    TTaskResult result;
    // The false keeps Qt from opening a closed connection just for this read. The manager
    // reference is null if the manager has gone in the meantime.
    if (TSyllabusList::readLevelsOf(result, QSqlDatabase::database(source, false),
                                    m_pendingLevelsManager.toStrongRef(), *self)) {
        // An earlier translate found no levels here to work on, so the new arrivals are translated
        // now.
        if (translatesTexts()) {
            for (TSyllabusTopic *topic : topics)
                topic->translate();
        }
        return;
    }
    // Putting the name back keeps the levels pending, so the next look-up tries again and logs
    // again if that fails too.
    self->m_pendingLevelsSource = source;
    qCWarning(lcSyllabus, "The levels of syllabus %d could not be read: %s", syllabusNum,
              qPrintable(result.fullText()));
}

TSyllabusTopic *TSyllabus::findTopic(int topicNum) const
{
    readPendingLevels();
    for (TSyllabusTopic *topic : topics)
        if (topic->topicNum == topicNum)
            return topic;
    return nullptr;
}

TLevel *TSyllabus::findLevel(int topicNum, int levelDefNum) const
{
    const TSyllabusTopic *topic = findTopic(topicNum);
    // Null covers both an absent topic and a level that the topic does not hold.
    return topic ? topic->find(levelDefNum) : nullptr;
}

TSyllabusTopic *TSyllabus::topicLevels(int topicNum,
                                       const QSharedPointer<TTopicManager> &manager)
{
    readPendingLevels();
    TSyllabusTopic *topic = findTopic(topicNum);
    // The leading colons reach the free function that searches the manager's topics, which the
    // member of the same name hides. An absent topic gets a new list only when the manager knows
    // its number; otherwise the result is null.
    if (topic || !manager || !::findTopic(manager->topics(), topicNum))
        return topic;
    topic = new TSyllabusTopic;
    topic->syllabusNum = syllabusNum;
    topic->topicNum = topicNum;
    // The empty list joins the syllabus at once, so a later call finds it instead of making a
    // second one.
    topics.append(topic);
    return topic;
}

QList<int> TSyllabus::topicNumbersExcept(const QList<int> &excluded) const
{
    readPendingLevels();
    QList<int> numbers;
    // Topics without levels, such as a list that topicLevels has just added, are left out.
    for (const TSyllabusTopic *topic : topics)
        if (!topic->isEmpty() && !excluded.contains(topic->topicNum))
            numbers.append(topic->topicNum);
    return numbers;
}

int TSyllabus::collectTopicLists(QList<TSyllabusTopic *> &out, int topicNum) const
{
    readPendingLevels();
    int levelCount = 0;
    for (TSyllabusTopic *topic : topics) {
        // A number of 0 or less selects every topic. The matches are added to whatever out already
        // holds.
        if (topicNum > 0 && topic->topicNum != topicNum)
            continue;
        out.append(topic);
        // The sum includes levels marked deleted.
        levelCount += topic->count();
    }
    return levelCount;
}

// isDirty looks at the row and the drill options only, so a caller that wants to know about every
// change must ask both.
bool TSyllabus::levelsDirty() const
{
    // Levels not read yet are not changed.
    for (const TSyllabusTopic *topic : topics)
        for (const TLevel *level : *topic)
            if (level->isDirty())
                return true;
    return false;
}

// Saving stops at the first topic that fails. Those before it have already been written through
// the query, so undoing them is up to the caller.
bool TSyllabus::saveLevels(TTaskResult &result, TSqlQuery &query)
{
    // Levels not read yet have nothing to write.
    for (TSyllabusTopic *topic : topics)
        if (!topic->save(result, query))
            return false;
    return true;
}

int TSyllabus::nameMaxLength(const QSqlDatabase &database)
{
    // This limit and the two below are read from the schema of the given connection.
    return schemaColumnLength(database, syllabusTable, QStringLiteral("SYLLABUS_NAME"));
}

int TSyllabus::maxDescLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, syllabusTable, QStringLiteral("SYLLABUS_DESC"));
}

int TSyllabus::maxCopyrightLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, syllabusTable, QStringLiteral("COPYRIGHT_MESSAGE"));
}

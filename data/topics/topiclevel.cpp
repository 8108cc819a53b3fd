/*
 * Runs the shared life of a topic level: reading it from a batch, validating it and writing back
 * what changed. A read fills the row's columns, the library questions and the details in that
 * order, then applies the voice range and validates. A write stores the changed parts inside one
 * transaction and notes what it stored; transactionEnded later turns those notes into cleared
 * flags. Level classes take part through the virtual operations, whose base versions bind and read
 * no columns and accept empty details. The static helpers work on detail tables by level number
 * and need no level object.
 */
#include "data/topics/topiclevel.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/topics/level.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevelcolumn.h"

#include <QSqlRecord>

namespace {

const QString levelKeyColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString questionTable = QStringLiteral("L_CONTENT_QUESTION");
const QString questionColumn = QStringLiteral("QUESTION_NUM");
// At this percentage every question comes from the library, so validate no longer runs the level's
// own check.
constexpr int allQuestionsFromLibrary = 100;

// Whether the generic UPDATE of a known table has a column to set.
bool hasColumnsToSet(const QSqlDatabase &database, const QString &table)
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    // A table with five columns and a one-column key gives 5 > 1, so there is something to set; a
    // table of the key alone gives 1 > 1 and has nothing.
    return schema && schema->record(table).count() > schema->primaryIndex(table).count();
}

} // namespace

QString TTopicLevel::check()
{
    // The text is not empty, so a level class that leaves check() as it is fails validation at any
    // percentage below 100.
    return tr("TopicLevel.check has not been overridden");
}

const QVector<TTopicLevelColumn> &TTopicLevel::columns() const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const QVector<TTopicLevelColumn> none;
    return none;
}

void TTopicLevel::bindColumns(TSqlQuery &query)
{
    for (const TTopicLevelColumn &column : columns())
        column.bind(*this, query);
}

void TTopicLevel::setDefaults(TRegisteredTopic *)
{
}

void TTopicLevel::readColumns(TSqlQuery &query)
{
    for (const TTopicLevelColumn &column : columns())
        column.read(*this, query);
}

bool TTopicLevel::readDetails(TTaskResult &, TTopicLevelBatch &)
{
    return true;
}

bool TTopicLevel::writeDetails(TTaskResult &, const QSqlDatabase &)
{
    return true;
}

void TTopicLevel::setLevel(const TLevel &level)
{
    // Copies the values without touching the modified flags, so taking over a level's data does
    // not make it dirty.
    levelDefNum = level.levelDefNum;
    levelName = level.levelName;
    contentPercentage = level.useContentPercentage;
}

void TTopicLevel::setTopic(const TRegisteredTopic *topic)
{
    topicNum = topic->topicNum;
    startNoteRange.setTopicRange(topic->defaultRange);
}

void TTopicLevel::setVoiceRange(const TPitchRange &voiceRange)
{
    // Other kinds of range keep the bounds they already have.
    if (startNoteRange.range.rangeType != TPitchRange::Vocal)
        return;
    startNoteRange.range.bottom = voiceRange.bottom;
    startNoteRange.range.top = voiceRange.top;
}

QString TTopicLevel::validate(bool checkQuestions)
{
    QString text;
    // At 0 percent only the level's own check applies, at 100 only the question rule, and at 30
    // both do, with the check's text taking precedence.
    if (contentPercentage < allQuestionsFromLibrary)
        text = check();
    if (checkQuestions && text.isEmpty() && contentPercentage > 0 && questionNums.isEmpty())
        text = tr("You must specify at least one library question.");
    return text;
}

QString TTopicLevel::errorText() const
{
    return startNoteRange.parseError.isEmpty() ? validationError : startNoteRange.parseError;
}

bool TTopicLevel::isDirty() const
{
    // The questions are compared, not flagged, so undoing an edit makes them clean again. Order
    // counts: 4, 7 differs from a saved 7, 4.
    return modified || detailsModified || questionNums != savedQuestionNums;
}

bool TTopicLevel::read(TTaskResult &result, TTopicLevelBatch &batch, const QString &levelTable,
                       const TPitchRange &voiceRange)
{
    TSqlQuery query;
    if (!levelTable.isEmpty()) {
        if (!batch.selectTableRows(result, query, levelDefNum, levelTable))
            return false;
        // A level without its row is an error, whereas one without question rows merely gets an
        // empty list.
        if (!query.next())
            return result.setError(tr("Topic level record missing for key %1").arg(levelDefNum),
                                   TTaskResult::GeneralError, QString());
        readColumns(query);
    }
    if (!subLevelRead(result, batch, levelDefNum, questionTable, questionColumn, questionNums))
        return false;
    // Taken straight after reading, so that the question list starts out unchanged.
    savedQuestionNums = questionNums;
    if (!readDetails(result, batch))
        return false;
    // Must come before validation, so that a level class's check sees the bounds that will be
    // used.
    setVoiceRange(voiceRange);
    // The text is kept for errorText and does not affect the return value, so an invalid level can
    // still be opened and corrected.
    validationError = validate(true);
    return true;
}

bool TTopicLevel::write(TTaskResult &result, const QSqlDatabase &database,
                        const QString &levelTable)
{
    if (!isDirty())
        return true;

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // This records that the row needed writing, even when levelTable is empty and no update runs,
    // so the commit clears modified in that case too.
    const bool rowWritten = modified;
    if (modified && !levelTable.isEmpty() && !updateRow(result, query, levelTable))
        return false;
    const bool detailsWritten = detailsModified;
    if (detailsModified && !writeDetails(result, database))
        return false;
    // Noted before the write and kept in a local; the members are set only once all three parts
    // have succeeded.
    const bool questionsWritten = questionNums != savedQuestionNums;
    if (questionsWritten
        && !writeLibraryQuestions(result, query, levelDefNum, savedQuestionNums.count(),
                                  questionNums))
        return false;

    // The flags and the saved list follow the write at its commit.
    m_rowWritten = rowWritten;
    m_detailsWritten = detailsWritten;
    m_questionsWritten = questionsWritten;
    // A copy of what was stored. If questionNums is edited before an enclosing transaction ends,
    // the saved list becomes this copy and the later edit still shows as dirty.
    m_writtenQuestionNums = questionNums;
    // Joining has to precede the commit, since the outcome reaches this level through
    // transactionEnded.
    joinOpenTransaction(database);
    if (!transaction.commit(result))
        return result.wrap(tr("Unable to commit update on %1 key %2.").arg(levelTable).arg(levelDefNum));
    return true;
}

bool TTopicLevel::updateRow(TTaskResult &result, TSqlQuery &query, const QString &levelTable)
{
    // A table whose only column is the key has nothing to update.
    if (schemaHasTable(query.database(), levelTable)
        && !hasColumnsToSet(query.database(), levelTable))
        return true;
    // A table the schema does not know also gets this far, rather than being taken for one with
    // nothing to update.
    if (!query.prepareUpdate(result, levelTable))
        return result.wrap(
            tr("Unable to prepare update on %1 key %2.").arg(levelTable).arg(levelDefNum));
    // The key is bound here because columns() lists only the level class's own columns.
    query.bindInt(levelKeyColumn, levelDefNum);
    bindColumns(query);
    if (!query.exec(result))
        return result.wrap(
            tr("Unable to execute update on %1 key %2.").arg(levelTable).arg(levelDefNum));
    return true;
}

void TTopicLevel::transactionEnded(bool committed)
{
    // After a rollback the flags and the saved list stay as they were, so the next write repeats
    // the work. After a commit only the parts that were written are marked clean.
    if (committed) {
        if (m_rowWritten)
            modified = false;
        if (m_detailsWritten)
            detailsModified = false;
        if (m_questionsWritten)
            savedQuestionNums = m_writtenQuestionNums;
    }
    // Cleared on either outcome, so that a later transaction cannot apply notes left from this
    // one.
    m_rowWritten = false;
    m_detailsWritten = false;
    m_questionsWritten = false;
    m_writtenQuestionNums.clear();
}

bool TTopicLevel::subLevelRead(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum,
                               const QString &table, const QString &field, QList<int> &out)
{
    // Emptied first, so a failed read leaves no values from an earlier level in the list.
    out.clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, table))
        return false;
    // Looked up once before the loop, which also reports an unknown field when the level has no
    // rows.
    const int column = query.record().indexOf(field);
    if (column < 0)
        return result.setDatabaseError(
            QStringLiteral("subLevelRead: Unknown field %1 in table %2.").arg(field, table),
            QString());
    while (query.next())
        out.append(query.valueIntAt(column));
    return true;
}

bool TTopicLevel::subLevelDelete(TTaskResult &result, const QSqlDatabase &database,
                                 int levelDefNum, const QString &table)
{
    TSqlQuery query(database);
    return query.deleteWhere(result, table, levelKeyColumn, levelDefNum);
}

bool TTopicLevel::subLevelWrite(TTaskResult &result, const QSqlDatabase &database,
                                int levelDefNum, const QString &table, const QString &field,
                                const QList<int> &values)
{
    TSqlQuery query(database);
    return query.replaceLinkRows(result, table, levelKeyColumn, levelDefNum, field, values);
}

bool TTopicLevel::writeLibraryQuestions(TTaskResult &result, TSqlQuery &query, int levelDefNum,
                                        int oldCount, const QList<int> &questionNums)
{
    // Going from five questions to three writes rows 1 to 3 and then deletes those numbered above
    // 3. An empty list skips the insert and deletes every row numbered above 0.
    const int count = questionNums.count();
    if (count > 0) {
        if (!query.prepareInsert(result, questionTable, true))
            return false;
        query.bindInt(levelKeyColumn, levelDefNum);
        // The level number is bound once for all rows; only the sequence number and the question
        // change from row to row.
        for (int i = 0; i < count; ++i) {
            // Numbering starts at 1, so the last row's number equals the count, which the delete
            // below relies on.
            query.bindInt(QStringLiteral("QUESTION_SEQ_NUM"), i + 1);
            query.bindInt(questionColumn, questionNums.at(i));
            if (!query.exec(result))
                return false;
        }
    }
    // A list that kept its length or grew has no surplus rows to remove.
    if (count < oldCount) {
        return query.exec(result, QStringLiteral("delete from L_CONTENT_QUESTION where "
                                                 "LEVEL_DEF_NUM = %1 and QUESTION_SEQ_NUM > %2")
                                      .arg(levelDefNum)
                                      .arg(count));
    }
    return true;
}

bool TTopicLevel::readLibraryQuestions(TTaskResult &result, const QSqlDatabase &database,
                                       int levelDefNum, QList<int> &out)
{
    out.clear();
    TSqlQuery query(database);
    // Sorting by sequence number restores the list order that writeLibraryQuestions stored.
    if (!query.exec(result, QStringLiteral("select QUESTION_NUM from L_CONTENT_QUESTION where "
                                           "level_def_num = %1 order by level_def_num, "
                                           "question_seq_num")
                                .arg(levelDefNum)))
        return false;
    while (query.next())
        out.append(query.valueIntAt(0));
    return true;
}

bool TTopicLevel::copyTopicLevel(TTaskResult &result, int oldNum, int newNum,
                                 const QSqlDatabase &database)
{
    TSqlQuery query(database);
    // The copying happens inside the database, so level objects already in memory do not change.
    if (!query.prepare(result,
                       QStringLiteral("execute procedure PROC_TOPIC_LEVEL_COPY(:OLD_NUM,:NEW_NUM)")))
        return false;
    query.bindInt(QStringLiteral("OLD_NUM"), oldNum);
    query.bindInt(QStringLiteral("NEW_NUM"), newNum);
    return query.exec(result);
}

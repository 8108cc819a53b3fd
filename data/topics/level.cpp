/*
 * Moves levels between G_LEVEL rows and TLevel objects, and copies or reorders rows in the
 * database itself. A row comes in through readRow, whether read fetched it or a list ran its own
 * query, and each text is then held twice, as stored and as shown. translate replaces only the
 * shown text, and bindValues decides which of the two goes back to the row. The static copy and
 * move functions work on keys and positions through stored procedures, so levels already loaded do
 * not change and have to be read again to show the result.
 */
#include "data/topics/level.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/topics/levelcolumns.h"

#include <QSqlRecord>

namespace {

const QString levelTable = QStringLiteral("G_LEVEL");

// Runs a prepared level-copy procedure call after binding the numbers its
// callers share; the new key, or -1.
int runLevelCopy(TTaskResult &result, TSqlQuery &query, int levelDefNum, int newSeqNum,
                 int newLevelNum)
{
    // The query must be prepared, with the parameters that only its own procedure has already
    // bound, because this function executes it straight away.
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
    query.bindInt(QStringLiteral("NEW_SEQ_NUM"), newSeqNum);
    query.bindInt(QStringLiteral("NEW_DEF_NUM"), newLevelNum);
    // The key was drawn before the call and given to the procedure, so success simply hands the
    // same number back instead of fetching a result.
    return query.exec(result) ? newLevelNum : -1;
}

// A placeholder can stand for a value but not for the name of a procedure, so the name is put into
// the text first. Pass only names fixed in the code; the numbers are bound as usual.
bool runLevelMove(TTaskResult &result, const QString &procedure, int syllabusNum, int topicNum,
                  int levelSeqNum, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("execute procedure %1(:SYLLABUS_NUM,:TOPIC_NUM,"
                                              ":LEVEL_SEQ_NUM)")
                                   .arg(procedure)))
        return false;
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), syllabusNum);
    query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum);
    query.bindInt(QStringLiteral("LEVEL_SEQ_NUM"), levelSeqNum);
    return query.exec(result);
}

} // namespace

bool TLevel::read(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                  bool translate)
{
    TSqlQuery query(database);
    if (!query.prepare(result,
                       QStringLiteral("select * from G_LEVEL where LEVEL_DEF_NUM = :LEVEL_DEF_NUM")))
        return false;
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
    if (!query.exec(result))
        return false;
    // The statement ran without error, so a missing first row means that no level has this key.
    if (!query.next())
        return result.setError(QStringLiteral("Level %1 not on file").arg(levelDefNum),
                               TTaskResult::GeneralError, QString());
    // The select takes every column in the table's own order, so the positions are looked up from
    // this result's record and not assumed.
    readRow(query, TLevelColumns(query.record()), translate);
    return true;
}

void TLevel::readRow(const TSqlQuery &query, const TLevelColumns &columns, bool translate)
{
    levelDefNum = query.valueIntAt(columns.levelDefNum);
    syllabusNum = query.valueIntAt(columns.syllabusNum);
    userNum = query.valueIntAt(columns.userNum);
    topicNum = query.valueIntAt(columns.topicNum);
    levelSeqNum = query.valueIntAt(columns.levelSeqNum);
    levelName = levelNameStored = query.valueStringAt(columns.levelName);
    levelDesc = levelDescStored = query.valueStringAt(columns.levelDesc);
    testOnly = query.valueBoolAt(columns.testOnly);
    useContentPercentage = query.valueIntAt(columns.useContentPercentage);
    isDeprecated = query.valueBoolAt(columns.isDeprecated);
    // This comes last because translate works from the stored texts set above. The parameter hides
    // the method of the same name, hence the explicit this.
    if (translate)
        this->translate();
}

void TLevel::translate()
{
    // The source is the stored text and not the shown one, so calling this again never translates
    // a translation. It also replaces whatever was typed into the shown name and description since
    // the row was read.
    levelName = translateContentText(ccLevelName, levelNameStored);
    levelDesc = translateContentText(ccLevelDesc, levelDescStored);
}

QString TLevel::check(const QSqlDatabase &database) const
{
    // A name made only of blanks counts as missing.
    if (levelName.trimmed().isEmpty())
        return tr("Each level must have a name!");
    // An unknown limit (0) limits nothing.
    const int maxLength = maxDescLength(database);
    // With a limit of 200 and a description of 230 characters the excess is 30, the number shown
    // to the user. With no known limit the same text would give 230, which is why the limit is
    // tested as well.
    const int excess = levelDesc.length() - maxLength;
    if (maxLength > 0 && excess > 0)
        return tr("Your level description is too long - you have %1 characters too many.")
            .arg(excess);
    return QString();
}

QString TLevel::keyText() const
{
    return QString::number(levelDefNum);
}

QString TLevel::tableName() const
{
    return levelTable;
}

void TLevel::bindValues(TSqlQuery &query, bool keyOnly) const
{
    // A statement that only identifies the row has this one parameter, so nothing else is bound
    // for it.
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), syllabusNum, true);
    query.bindInt(QStringLiteral("USER_NUM"), userNum, true);
    query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum);
    query.bindInt(QStringLiteral("LEVEL_SEQ_NUM"), levelSeqNum);
    // The shown texts of a built-in syllabus may be translations. Writing the stored ones back
    // keeps the user's language out of the table, and it also means that edits to the shown texts
    // of such a level do not reach the row.
    const bool builtIn = isBuiltInNumber(syllabusNum);
    query.bindString(QStringLiteral("LEVEL_NAME"), builtIn ? levelNameStored : levelName);
    query.bindString(QStringLiteral("LEVEL_DESC"), builtIn ? levelDescStored : levelDesc);
    query.bindBool(QStringLiteral("TEST_ONLY"), testOnly);
    query.bindInt(QStringLiteral("USE_CONTENT_PERCENTAGE"), useContentPercentage);
    query.bindBool(QStringLiteral("IS_DEPRECATED"), isDeprecated);
}

int TLevel::newLevelNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, levelTable);
}

int TLevel::copyLevel(TTaskResult &result, int levelDefNum, int newSeqNum,
                      const QSqlDatabase &database)
{
    // The procedure takes the new number as a parameter, so the key has to be drawn first. A
    // failed key is returned as it is, so callers should test for a number above 0 rather than
    // compare with -1.
    const int newNum = newLevelNumber(result, database);
    if (newNum <= 0)
        return newNum;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("execute procedure PROC_LEVEL_COPY(:LEVEL_DEF_NUM,"
                                              ":NEW_SEQ_NUM,:NEW_DEF_NUM)")))
        return -1;
    return runLevelCopy(result, query, levelDefNum, newSeqNum, newNum);
}

int TLevel::copyLevelToSyllabus(TTaskResult &result, int levelDefNum, int newSeqNum,
                                int newSyllabusNum, const QString &newLevelName,
                                const QSqlDatabase &database)
{
    const int newNum = newLevelNumber(result, database);
    if (newNum <= 0)
        return newNum;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("execute procedure PROC_LEVEL_COPY_TO_SYLLABUS("
                                              ":LEVEL_DEF_NUM,:NEW_SEQ_NUM,:NEW_DEF_NUM,"
                                              ":NEW_SYLLABUS_NUM,:NEW_LEVEL_NAME)")))
        return -1;
    // These two parameters belong to this procedure alone and must be bound before runLevelCopy,
    // which binds the other three and executes.
    query.bindInt(QStringLiteral("NEW_SYLLABUS_NUM"), newSyllabusNum);
    query.bindString(QStringLiteral("NEW_LEVEL_NAME"), newLevelName);
    return runLevelCopy(result, query, levelDefNum, newSeqNum, newNum);
}

bool TLevel::moveUp(TTaskResult &result, int syllabusNum, int topicNum, int levelSeqNum,
                    const QSqlDatabase &database)
{
    // The level is named by its stored position, not by its key. A position changed only in
    // memory, as TLevelList::markDeleted does, would point the procedure at a different level.
    // True says that the procedure ran, not that a level moved.
    return runLevelMove(result, QStringLiteral("LEVEL_MOVEUP"), syllabusNum, topicNum,
                        levelSeqNum, database);
}

bool TLevel::moveDown(TTaskResult &result, int syllabusNum, int topicNum, int levelSeqNum,
                      const QSqlDatabase &database)
{
    return runLevelMove(result, QStringLiteral("LEVEL_MOVEDOWN"), syllabusNum, topicNum,
                        levelSeqNum, database);
}

int TLevel::maxDescLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, levelTable, QStringLiteral("LEVEL_DESC"));
}

int TLevel::nameMaxLength(const QSqlDatabase &database)
{
    // The limit comes from the column in the connected database, so no length has to be kept in
    // step here.
    return schemaColumnLength(database, levelTable, QStringLiteral("LEVEL_NAME"));
}

/*
 * Collects levels into one comma-separated number text and one table list, fetches all of it as a
 * single XML answer and serves queries from that answer. addLevel() must come before execute(),
 * which picks the source: the local database, the cloud service or the batch's own connection.
 * Whichever it is, the rows are looked up in m_answer as one element per table under the root, so
 * selectTableRows() need not know who answered and can be called many times per execute().
 */
#include "cloud/topiclevelbatch.h"

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "cloud/topiclevelsanswer.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"

#include <QSqlError>
#include <initializer_list>

namespace {

// Detail tables that the levels of some topics use, appended together.
struct DetailTableGroup
{
    std::initializer_list<const char *> tables;
    std::initializer_list<int> topics;
};

// The order here is the order of the detail tables in the request. The first table stands for its
// group when duplicates are looked for, so no two groups may begin with the same one. A topic may
// appear in several groups: 124 yields L_CONTENT_QUESTION, L_CHORD, L_CHORD_CONTEXT, L_CONTROLLER
// and L_KEY.
const DetailTableGroup detailTableGroups[] = {
    {{"L_CAD_NAME", "L_CAD_NUMBER"}, {137, 218}},
    {{"L_CHORD", "L_CHORD_CONTEXT"}, {124, 127, 134, 211, 212, 215, 216, 220, 240}},
    {{"L_CONCEPT"}, {133}},
    {{"L_CONTROLLER"},
     {112, 113, 114, 115, 124, 127, 202, 203, 204, 205, 206, 207, 211, 212, 215, 216, 244,
      245}},
    {{"L_INTERVAL"}, {114, 201, 202, 203, 208}},
    {{"L_DURATION"}, {121, 129}},
    {{"L_HARMONY_CHORD", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_INTERNAL", "L_HARMONY_CAD_FINAL",
      "L_HARMONY_VOCAB"},
     {128, 157, 158, 213, 219, 248, 249}},
    {{"L_INSTRUMENT"}, {142, 143, 144, 145, 151}},
    {{"L_DRUSTI_PATTERN"}, {146}},
    {{"L_GUITAR_SYMBOL"}, {147}},
    {{"L_JAZHARMONY_PROG"}, {217}},
    {{"L_KEY"}, {111, 113, 114, 123, 124, 125, 127, 134, 211, 212, 215, 216, 220, 240}},
    {{"L_SCALE"}, {112, 115, 204, 205, 206, 207}},
    {{"D_CHOSCAREL_RELATION"}, {116}},
    {{"L_RHYTHM_TIME", "L_RHYTHM_NOTE", "L_RHYTHM_FRAGMENT"},
     {122, 126, 155, 221, 222, 223, 226, 243, 246}},
    {{"L_MELODY_TONALITY", "L_MELODY_SCADEG", "L_MELODY_NOTESET"}, {130, 234, 244, 245, 247}},
    {{"L_SYMBOL"}, {131}},
    {{"L_TERM"}, {132}},
    {{"L_ORNAMENT"}, {152}},
    {{"L_POLRHY_PATTERN"}, {156}},
    {{"D_SCAHOMKEY_L"}, {117}},
};

const char *const contentQuestionTable = "L_CONTENT_QUESTION";
const char *const controllerTable = "L_CONTROLLER";

// A built-in topic matches by the group's list alone. Any other number also matches the group that
// begins with L_CONTROLLER, so such a topic needs no entry in the table.
bool groupHoldsTopic(const DetailTableGroup &group, int topicNum)
{
    for (int topic : group.topics) {
        if (topic == topicNum)
            return true;
    }
    // A school's own topic runs on answer controllers.
    return !isBuiltInNumber(topicNum) && qstrcmp(*group.tables.begin(), controllerTable) == 0;
}

// Appends the group unless its first table is listed.
void appendGroup(std::initializer_list<const char *> group, QStringList &tables)
{
    if (tables.contains(QLatin1String(*group.begin())))
        return;
    for (const char *table : group)
        tables.append(QLatin1String(table));
}

} // namespace

TTopicLevelBatch::TTopicLevelBatch(const QSqlDatabase &database, QObject *parent)
    : QObject(parent), m_database(database)
{
}

void TTopicLevelBatch::addLevel(int levelNum, int topicNum, const QString &topicTableName)
{
    // A single level that is not built in bars the local database for the whole batch, since a
    // batch is never split between sources.
    if (!isBuiltInNumber(levelNum))
        m_allBuiltIn = false;
    if (!m_levelNumbers.isEmpty())
        m_levelNumbers += QLatin1Char(',');
    m_levelNumbers += QString::number(levelNum);
    if (!topicTableName.isEmpty() && !m_tables.contains(topicTableName))
        m_tables.append(topicTableName);
    appendTopicTables(topicNum, m_tables);
}

void TTopicLevelBatch::appendTopicTables(int topicNum, QStringList &tables)
{
    // Needed by every topic, so it is appended outside the table of groups; the duplicate check
    // keeps it listed once however many levels are added.
    appendGroup({contentQuestionTable}, tables);
    for (const DetailTableGroup &group : detailTableGroups) {
        if (groupHoldsTopic(group, topicNum))
            appendGroup(group.tables, tables);
    }
}

bool TTopicLevelBatch::execute(TTaskResult &result, bool useLocalStockData)
{
    // Rows of an earlier run must not be served if this one fails.
    m_answer.clear();
    auto *cloudDriver = qobject_cast<THttpIBase::Driver *>(m_database.driver());
    if (useLocalStockData && m_allBuiltIn) {
        // database() also tries to open a closed connection, so a closed one here means that
        // opening failed or the name is not registered.
        QSqlDatabase local = QSqlDatabase::database(localConnectionName);
        if (!local.isOpen())
            return result.setDatabaseError(tr("The local database is not open.  %1")
                                               .arg(local.lastError().text()),
                                           QString());
        return answerLocally(result, local);
    }
    if (useLocalStockData && cloudDriver)
        return result.assign(cloudDriver->requestTopicLevels(*this));
    return answerLocally(result, m_database);
}

bool TTopicLevelBatch::answerLocally(TTaskResult &result, const QSqlDatabase &database)
{
    // The request only carries the parameters and is never attached to the document. The response
    // is attached, because selectTableRows() searches under the root. With no level added,
    // level_nums is empty and the answer fails.
    QDomElement request = m_answer.createElement(QStringLiteral("request"));
    request.setAttribute(QStringLiteral("level_nums"), m_levelNumbers);
    request.setAttribute(QStringLiteral("topic_tables"), tablesText());
    QDomElement response = m_answer.createElement(QStringLiteral("response"));
    m_answer.appendChild(response);
    TTaskResult answerResult;
    THttpIBase::answerTopicLevels(answerResult, request, response, database);
    return result.assign(answerResult);
}

bool TTopicLevelBatch::selectTableRows(TTaskResult &result, TSqlQuery &query, int levelNum,
                                       const QString &tableName) const
{
    const QDomElement table = m_answer.documentElement().firstChildElement(tableName);
    // Also reached before execute() has run, or for a table that was not fetched: a missing
    // element is an error, not an empty result.
    if (table.isNull())
        return result.setError(tr("Table name %1 not found in results").arg(tableName),
                               TTaskResult::MalformedCloudAnswer, QString());
    auto *rows = new THttpIBase::Result(m_database.driver());
    // The query owns the result from here on, also when reading fails.
    query = TSqlQuery(rows);
    rows->setSelect(true);
    if (!THttpIBase::readRecords(result, *rows, table, 0, QVariant(levelNum)))
        return false;
    // Made active only after the records were read without error.
    rows->setActive(true);
    return true;
}

QString TTopicLevelBatch::tablesText() const
{
    return m_tables.join(QLatin1Char(','));
}

void TTopicLevelBatch::setAnswer(const QDomDocument &answer)
{
    m_answer = answer;
}

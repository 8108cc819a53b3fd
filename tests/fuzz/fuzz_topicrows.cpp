// Rows of the topics table as a school's database may hold them (a topic of
// its own, an imported or upgraded row), read as the topic catalogue reads
// them from a small in-memory database: one row a line, fields separated by
// ";": TOPIC_NUM;TOPIC_NAME;TOPIC_NAME_FORMATTED;CUSTOM_TOPIC;
// DEFAULT_RANGE_TYPE;DEFAULT_RANGE_START;DEFAULT_RANGE_FINISH
// A topic read has a range type the program knows, only a default range has
// ends, and what its row saves reads back as the same topic.

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/topic.h"
#include "data/topics/topiccolumns.h"
#include "fuzzinput.h"
#include "theory/pitchrange.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>
#include <vector>

namespace {

// Each usable line is inserted into G_TOPICS, read into TTopic objects, bound from those into
// SAVED_TOPICS and read again by the same function, so one reader serves both sides of the
// comparison. Both tables and the saving insert are built from the two column lists below, which
// must therefore name every column that is bound. The two readings are paired by position, which
// holds because rows are saved in the order read and selected in rowid order. The database lasts
// for one call.
const QStringList kTextColumns{"TOPIC_NAME", "TOPIC_NAME_FORMATTED", "DATABASE_NAME",
                               "DEFAULT_RANGE_TYPE", "DEFAULT_RANGE_START",
                               "DEFAULT_RANGE_FINISH"};
// An input row fills only seven of the nineteen columns; the other twelve, such as REPLAYS, reach
// the reader with the defaults set in createTable.
const QStringList kNumberColumns{
    "TOPIC_NUM",          "DRUM_NEEDED",        "METRONOME_NEEDED",     "DEFAULT_TEMPO_COMP",
    "DEFAULT_TEMPO_SIMP", "REPLAYS",            "REPLAYS_2",            "EXPAND_DRILL_FORM",
    "EXPAND_RESULT_FORM", "USES_COMPLEX_SCORING", "CUSTOM_TOPIC",       "SINGING",
    "DEFAULT_MARKS"};
// The fields of an input row, in its order.
const QStringList kInputColumns{"TOPIC_NUM",          "TOPIC_NAME",
                                "TOPIC_NAME_FORMATTED", "CUSTOM_TOPIC",
                                "DEFAULT_RANGE_TYPE", "DEFAULT_RANGE_START",
                                "DEFAULT_RANGE_FINISH"};

QString createTable(const QString &table)
{
    // SQLite treats these types as preferences: "12" bound to an INTEGER column is stored as a
    // number, but "abc" stays text, and VARCHAR(200) cuts nothing off. Odd values thus get as far
    // as the reader. No column is a key, so rows with the same TOPIC_NUM are all kept.
    QStringList columns;
    for (const QString &name : kNumberColumns)
        columns << name + QStringLiteral(" INTEGER DEFAULT 0");
    for (const QString &name : kTextColumns)
        columns << name + QStringLiteral(" VARCHAR(200) DEFAULT ''");
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
}

std::vector<std::unique_ptr<TTopic>> readTopics(const QSqlDatabase &database, const QString &table)
{
    std::vector<std::unique_ptr<TTopic>> topics;
    TTaskResult result;
    TSqlQuery query(database);
    query.setForwardOnly(true);
    // Ordering by rowid gives the rows in the order they were inserted, which the comparison by
    // index depends on. A failed select returns an empty list, as an empty table does.
    if (!query.exec(result, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
        return topics;
    TTopicColumns columns;
    // The record describes the select's columns only after exec, so the columns are resolved here,
    // once, and used for every row.
    columns.resolve(query.record());
    while (query.next()) {
        topics.push_back(std::make_unique<TTopic>());
        topics.back()->readRow(query, columns);
    }
    return topics;
}

void checkTopic(const TTopic &topic)
{
    const TPitchRange &range = topic.defaultRange;
    fuzzCheck(range.rangeType == TPitchRange::Unused || range.rangeType == TPitchRange::Default
                  || range.rangeType == TPitchRange::Vocal,
              "a topic's range is unused, default or vocal");
    // An unused or vocal range must leave both ends equal to a default-constructed TPitch,
    // whatever the row held in its start and finish fields.
    if (range.rangeType != TPitchRange::Default)
        fuzzCheck(range.bottom == TPitch() && range.top == TPitch(),
                  "only a default range has ends");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList rows = TFuzzInput(data, size).text().split(QLatin1Char('\n'));
    const QString connection = QStringLiteral("fuzztopicrows");
    {
        // The inner block ends the life of the database handle and both queries before
        // removeDatabase runs; Qt requires that no handle or query still uses a connection being
        // removed.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Every connection opened on ":memory:" gets its own empty database, so no rows carry over
        // from one input to the next.
        database.setDatabaseName(QStringLiteral(":memory:"));
        fuzzCheck(database.open(), "the in-memory database opens");
        QSqlQuery query(database);
        query.exec(createTable(QStringLiteral("G_TOPICS")));
        query.exec(createTable(QStringLiteral("SAVED_TOPICS")));
        // Seven columns give "?,?,?,?,?,?,?": the pair is repeated seven times and chopped(1)
        // drops the last comma.
        query.prepare(QStringLiteral("INSERT INTO G_TOPICS (%1) VALUES (%2)")
                          .arg(kInputColumns.join(QStringLiteral(", ")),
                               QStringLiteral("?,").repeated(kInputColumns.size()).chopped(1)));
        for (const QString &row : rows) {
            const QStringList fields = row.split(QLatin1Char(';'));
            // Empty fields count, so "1;;;;;;" has seven and is inserted, while "5;Scales" has two
            // and is skipped, as is a blank line with its single field.
            if (fields.size() != kInputColumns.size())
                continue;
            for (int i = 0; i < fields.size(); ++i)
                query.bindValue(i, fields.at(i));
            query.exec();
        }

        const std::vector<std::unique_ptr<TTopic>> topics =
            readTopics(database, QStringLiteral("G_TOPICS"));
        QStringList names = kNumberColumns + kTextColumns;
        QStringList marks;
        // Each mark is the column's own name, as in :REPLAYS, and is added in the same order as
        // names, so columns and values line up in the insert.
        for (const QString &name : qAsConst(names))
            marks << QLatin1Char(':') + name;
        TTaskResult result;
        TSqlQuery save(database);
        // Prepared once, even when no topic was read, then bound afresh and executed for each
        // topic.
        fuzzCheck(save.prepare(result, QStringLiteral("INSERT INTO SAVED_TOPICS (%1) VALUES (%2)")
                                           .arg(names.join(QStringLiteral(", ")),
                                                marks.join(QStringLiteral(", ")))),
                  "the saved topics' insert prepares");
        for (const std::unique_ptr<TTopic> &topic : topics) {
            checkTopic(*topic);
            topic->bindValues(save, false);
            fuzzCheck(save.exec(result), "a topic read saves");
        }

        const std::vector<std::unique_ptr<TTopic>> saved =
            readTopics(database, QStringLiteral("SAVED_TOPICS"));
        // The loop below indexes both lists with the same i, so equal sizes have to be established
        // first.
        fuzzCheck(saved.size() == topics.size(), "every topic read saves one row");
        for (size_t i = 0; i < saved.size(); ++i) {
            const TPitchRange &before = topics.at(i)->defaultRange;
            const TPitchRange &after = saved.at(i)->defaultRange;
            checkTopic(*saved.at(i));
            fuzzCheck(after.rangeType == before.rangeType, "a saved range keeps its type");
            // The ends are compared by MIDI number, so the sound must survive saving but the
            // spelling need not: C sharp and D flat count as the same end.
            fuzzCheck(after.bottom.midiNumber() == before.bottom.midiNumber()
                          && after.top.midiNumber() == before.top.midiNumber(),
                      "a saved range keeps its ends");
            fuzzCheck(saved.at(i)->topicNum == topics.at(i)->topicNum,
                      "a saved topic keeps its number");
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return 0;
}

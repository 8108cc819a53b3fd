/*
 * Moves a topic between its object and its row in G_TOPICS, and checks and formats its name.
 * readRow takes values by column position, and bindValues binds them by name for the statements of
 * the base record's save. The two must cover the same columns, or a value that is read would not
 * be written back. Names exist in a shown and a stored form, and customTopic decides which of them
 * is written.
 */
#include "data/topics/topic.h"

#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiccolumns.h"

namespace {

const QString topicsTable = QStringLiteral("G_TOPICS");
const QString topicLinkTable = QStringLiteral("G_TOPIC_LINK");

// Range ends are stored as the music string of a note given by its MIDI
// number ("N60").
QString rangeEndText(const TPitch &pitch)
{
    return QStringLiteral("N%1").arg(pitch.midiNumber());
}

} // namespace

int TTopic::nextTopicNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, topicsTable);
}

int TTopic::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, topicsTable, QStringLiteral("TOPIC_NAME"));
}

QString TTopic::check() const
{
    // Trimming makes a name of blanks count as missing; the name itself is not changed.
    if (topicName.trimmed().isEmpty())
        return tr("Each topic must have a name!");
    return QString();
}

QString TTopic::labelText() const
{
    // Works on a copy, so the markers stay in the field for later saves: "Scales^&&^Modes" is
    // returned as "Scales & Modes".
    QString text = topicNameFormatted;
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    text.replace(QLatin1Char('^'), QLatin1Char(' '));
    return text;
}

// The columns must have been resolved from this query's own record, since the positions of another
// select could point at different values.
void TTopic::readRow(const TSqlQuery &query, const TTopicColumns &columns)
{
    topicNum = query.valueIntAt(columns.TOPIC_NUM);
    // Both forms start out equal. A later translation may replace the shown one, while the stored
    // one keeps the text of the row for bindValues.
    topicName = storedTopicName = query.valueStringAt(columns.TOPIC_NAME);
    topicNameFormatted = storedTopicNameFormatted = query.valueStringAt(columns.TOPIC_NAME_FORMATTED);
    drumNeeded = query.valueBoolAt(columns.DRUM_NEEDED);
    metronomeNeeded = query.valueBoolAt(columns.METRONOME_NEEDED);
    defaultTempoCompound = query.valueIntAt(columns.DEFAULT_TEMPO_COMP);
    defaultTempoSimple = query.valueIntAt(columns.DEFAULT_TEMPO_SIMP);
    databaseName = query.valueStringAt(columns.DATABASE_NAME).toUpper();
    replays = query.valueBoolAt(columns.REPLAYS);
    replays2 = query.valueBoolAt(columns.REPLAYS_2);
    expandDrillForm = query.valueBoolAt(columns.EXPAND_DRILL_FORM);
    expandResultForm = query.valueBoolAt(columns.EXPAND_RESULT_FORM);
    usesComplexScoring = query.valueBoolAt(columns.USES_COMPLEX_SCORING);
    customTopic = query.valueBoolAt(columns.CUSTOM_TOPIC);
    singing = query.valueBoolAt(columns.SINGING);
    defaultMarks = query.valueIntAt(columns.DEFAULT_MARKS);

    // Only a default range carries its ends; a vocal range takes the user's
    // voice range when a level uses it, and a custom one is not a topic's.
    defaultRange = TPitchRange();
    // Starting from a fresh range drops the ends of an earlier row when the same object is read
    // again.
    defaultRange.setTypeFromCode(query.valueStringAt(columns.DEFAULT_RANGE_TYPE));
    if (defaultRange.rangeType == TPitchRange::Default) {
        // Reads back the form that rangeEndText writes, such as "N60".
        defaultRange.bottom = TPitch::fromMusicString(query.valueStringAt(columns.DEFAULT_RANGE_START), false);
        defaultRange.top = TPitch::fromMusicString(query.valueStringAt(columns.DEFAULT_RANGE_FINISH), false);
    } else if (defaultRange.rangeType == TPitchRange::Custom) {
        // The change is kept in the object, so a later save writes the code of Unused in place of
        // the custom one.
        defaultRange.rangeType = TPitchRange::Unused;
    }
}

bool TTopic::save(TTaskResult &result, TSqlQuery &query)
{
    // Noted before the base save, so that the choice below does not depend on what that save does
    // to the record's flags. A new topic that is already marked deleted does not count as an
    // insert.
    const bool inserting = isNew && !deleted;
    if (!TDataRecord::save(result, query))
        return false;
    // An update or a deletion ends here; this method touches G_TOPIC_LINK only for a new topic.
    if (!inserting)
        return true;

    if (!query.prepareInsert(result, topicLinkTable, true))
        return false;
    // The topic number is bound once and holds for every run of the prepared insert; only the
    // table name changes from link to link. The number must therefore be set before save is
    // called.
    query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum);
    for (const TTopicLinkTable &link : qAsConst(linkTables)) {
        query.bindString(QStringLiteral("LINK_TABLE_NAME"), link.linkTableName);
        if (!query.exec(result))
            return false;
    }
    return true;
}

QString TTopic::keyText() const
{
    return QString::number(topicNum);
}

QString TTopic::tableName() const
{
    return topicsTable;
}

void TTopic::bindValues(TSqlQuery &query, bool keyOnly) const
{
    // The key is bound in both cases; with keyOnly the statement has no place for the other
    // columns.
    query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum);
    if (keyOnly)
        return;
    // Translations never reach the database: built-in topics keep their
    // stored texts, a school's own topic writes what was typed.
    query.bindString(QStringLiteral("TOPIC_NAME"), customTopic ? topicName : storedTopicName);
    query.bindString(QStringLiteral("TOPIC_NAME_FORMATTED"),
                     customTopic ? topicNameFormatted : storedTopicNameFormatted);
    query.bindBool(QStringLiteral("DRUM_NEEDED"), drumNeeded);
    query.bindBool(QStringLiteral("METRONOME_NEEDED"), metronomeNeeded);
    query.bindInt(QStringLiteral("DEFAULT_TEMPO_COMP"), defaultTempoCompound);
    query.bindInt(QStringLiteral("DEFAULT_TEMPO_SIMP"), defaultTempoSimple);
    query.bindString(QStringLiteral("DATABASE_NAME"), databaseName);
    query.bindBool(QStringLiteral("REPLAYS"), replays);
    query.bindBool(QStringLiteral("REPLAYS_2"), replays2);
    query.bindBool(QStringLiteral("EXPAND_DRILL_FORM"), expandDrillForm);
    query.bindBool(QStringLiteral("EXPAND_RESULT_FORM"), expandResultForm);
    query.bindBool(QStringLiteral("USES_COMPLEX_SCORING"), usesComplexScoring);
    query.bindBool(QStringLiteral("CUSTOM_TOPIC"), customTopic);
    query.bindBool(QStringLiteral("SINGING"), singing);
    query.bindInt(QStringLiteral("DEFAULT_MARKS"), defaultMarks);
    query.bindString(QStringLiteral("DEFAULT_RANGE_TYPE"), defaultRange.typeCode());
    // Ends are written for a default range only, which matches readRow, where the ends of other
    // types are ignored. Those types get a null string, so no outdated ends stay in the row.
    const bool withEnds = defaultRange.rangeType == TPitchRange::Default;
    query.bindString(QStringLiteral("DEFAULT_RANGE_START"),
                     withEnds ? rangeEndText(defaultRange.bottom) : QString());
    query.bindString(QStringLiteral("DEFAULT_RANGE_FINISH"),
                     withEnds ? rangeEndText(defaultRange.top) : QString());
}

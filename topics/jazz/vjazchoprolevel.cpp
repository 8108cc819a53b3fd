/*
 * Checks, loads and saves the settings of a jazz chord-progression level. Plain members go through
 * the table in columns; groups, instruments, bass styles, key signatures and starting pitch are
 * bound and read by hand. The chosen progressions are a list and live in a table of their own, one
 * row per name, handled by readDetails and writeDetails. Each bound column needs its counterpart
 * on the reading side, or a saved setting is lost on loading.
 */
#include "topics/jazz/vjazchoprolevel.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

#include <QSqlRecord>

namespace {

const QString jazProgressionTable = QStringLiteral("L_JAZHARMONY_PROG");
const QString jazProgressionColumn = QStringLiteral("MIDIFILE");
const QString jazLevelColumn = QStringLiteral("LEVEL_DEF_NUM");

// Column names count from 1 and the array from 0: index 0 gives GROUP_1.
const QString jazGroupColumn(int index)
{
    return QStringLiteral("GROUP_%1").arg(index + 1);
}

} // namespace

// Gives the message of the first rule that fails, or an empty string when the level is usable. A
// bass style is required even when the bass is switched off.
QString TVJazChoProLevel::check()
{
    if (!enterChords && !chooseProgression)
        return tr("You must select at least one question type!");
    if (!major && !minor)
        return tr("You must select at least major or minor for your progressions!");
    if (keySignatures.count() == 0)
        return tr("You must select at least one key signature.");
    if (!piano && !bass && !drums)
        return tr("You must select at least one instrument.");
    if (!bassTwo && !bassWalk)
        return tr("You must select at least one bass style!");
    if (progressions.isEmpty())
        return tr("You must select at least one progression!");
    return QString();
}

const QVector<TTopicLevelColumn> &TVJazChoProLevel::columns() const
{
    // The table is built on the first call and shared by all levels. It can be, because it holds
    // pointers to members and no values of a particular level.
    static const QVector<TTopicLevelColumn> table{
        {"QUESTION_0", &TVJazChoProLevel::enterChords},
        {"QUESTION_1", &TVJazChoProLevel::chooseProgression},
        {"QUESTION_0_SHOWFIRST", &TVJazChoProLevel::showFirst},
        {"QUESTION_1_VARIATION", &TVJazChoProLevel::variation},
        {"PROG_LENGTH", &TVJazChoProLevel::maxLength},
        {"MAJOR", &TVJazChoProLevel::major},
        {"MINOR", &TVJazChoProLevel::minor},
        {"SLASH", &TVJazChoProLevel::slash},
    };
    return table;
}

void TVJazChoProLevel::bindColumns(TSqlQuery &query)
{
    // The base class handles its own part first; a setting listed in columns should not be bound
    // again below.
    TTopicLevel::bindColumns(query);
    for (int i = 0; i < groupCount; ++i)
        query.bindBool(jazGroupColumn(i), groups[std::size_t(i)]);
    query.bindBool(QStringLiteral("INSTRUMENT_PIANO"), piano);
    query.bindBool(QStringLiteral("INSTRUMENT_BASS"), bass);
    query.bindBool(QStringLiteral("INSTRUMENT_DRUMS"), drums);
    query.bindBool(QStringLiteral("BASS_TWO"), bassTwo);
    query.bindBool(QStringLiteral("BASS_WALK"), bassWalk);
    keySignatures.bindColumns(query);
    startingPitch.bindColumns(query, false);
}

void TVJazChoProLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    for (int i = 0; i < groupCount; ++i)
        groups[std::size_t(i)] = query.valueBool(jazGroupColumn(i));
    piano = query.valueBool(QStringLiteral("INSTRUMENT_PIANO"));
    bass = query.valueBool(QStringLiteral("INSTRUMENT_BASS"));
    drums = query.valueBool(QStringLiteral("INSTRUMENT_DRUMS"));
    bassTwo = query.valueBool(QStringLiteral("BASS_TWO"));
    bassWalk = query.valueBool(QStringLiteral("BASS_WALK"));
    keySignatures.readColumns(query);
    startingPitch.readColumns(query, false);
}

bool TVJazChoProLevel::groupEnabled(int group) const
{
    // Groups are numbered from 1, so group 1 reads groups[0]. The range tests come first and keep
    // 0 or groupCount + 1 from reaching the array; both give false.
    return group >= 1 && group <= groupCount && groups[std::size_t(group - 1)];
}

bool TVJazChoProLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // Cleared before the query, so a failed load leaves an empty list and not the names of an
    // earlier one.
    progressions.clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, jazProgressionTable))
        return false;
    // The column is looked up once for all rows, and a negative index means that the table lacks
    // it.
    const int column = query.record().indexOf(jazProgressionColumn);
    if (column < 0)
        return result.setDatabaseError(
            tr("Unknown field %1 in table %2.").arg(jazProgressionColumn, jazProgressionTable),
            QString());
    // Blanks around a stored name are removed, since the drill looks the progression up by this
    // name.
    while (query.next())
        progressions.append(query.valueStringAt(column).trimmed());
    return true;
}

bool TVJazChoProLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    // The old rows go first: names since removed would otherwise remain and kept ones would appear
    // twice. For an empty list the deletion is all there is to save.
    if (!subLevelDelete(result, database, levelDefNum, jazProgressionTable))
        return false;
    if (progressions.isEmpty())
        return true;
    TSqlQuery query(database);
    if (!query.prepareInsert(result, jazProgressionTable))
        return false;
    // The level number is the same for all rows and is bound once; the loop changes just the name
    // before each insert.
    query.bindInt(jazLevelColumn, levelDefNum);
    for (const QString &name : qAsConst(progressions)) {
        query.bindString(jazProgressionColumn, name);
        if (!query.exec(result))
            return false;
    }
    return true;
}

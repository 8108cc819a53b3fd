/*
 * Checks a chord-recognition level and moves it to and from the database. Single values travel
 * through the column table, while chords, controllers and keys have detail steps of their own,
 * tied to the level by levelDefNum. The span of startNoteRange depends on the chords and the play
 * style, so updateRangeSpan has to run before the range is judged.
 */
#include "topics/chords/vchoreclevel.h"

#include "data/levels/levelkeys.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

constexpr int minimumChords = 2;

} // namespace

// Returns the text of the first problem found, or an empty string. Keys mode returns before the
// starting note is looked at.
QString TVChoRecLevel::check()
{
    if (chords.count() < minimumChords)
        return tr("You must select at least two chords!");
    const QString contexts = chords.checkContexts();
    if (!contexts.isEmpty())
        return contexts;
    // Voiced levels and the other play styles pass without a chosen direction.
    if (chordStyle == Arpeggio && !useVoiced && !chords.hasDirection())
        return tr("You haven't selected either direction for your melodic (arpeggiated) "
                  "chords!  Chords must be played either UP or DOWN!");
    if (startKeys) {
        if (keys.isEmpty())
            return tr("You must select one or more keys!");
        return chords.checkKeys(keys);
    }
    if (startNoteRange.fixedStart) {
        updateRangeSpan();
        return startNoteRange.checkStartNote();
    }
    return QString();
}

const QVector<TTopicLevelColumn> &TVChoRecLevel::columns() const
{
    // Built once and shared by all levels: it holds pointers to members, not values.
    static const QVector<TTopicLevelColumn> table{
        {"CHORD_STYLE", &TVChoRecLevel::chordStyle},
        {"USE_VOICED", &TVChoRecLevel::useVoiced},
        {"START_KEYS", &TVChoRecLevel::startKeys},
        TTopicLevelColumn::startingNote(),
    };
    return table;
}

void TVChoRecLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    // readColumns takes the base columns and the chord columns in this same order, so change the
    // two together.
    chords.bindColumns(query, true);
}

void TVChoRecLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    // The classical topic's rows may hold the flag, but it never plays
    // voicings.
    if (topicNum != jazzTopicNumber)
        useVoiced = false;
    chords.readColumns(query, true);
}

bool TVChoRecLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // The chain stops at the first step that fails.
    return chords.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum)
        && (!startKeys || TLevelKeys::read(keys, result, batch, levelDefNum));
}

bool TVChoRecLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return chords.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum)
        && (!startKeys || TLevelKeys::write(keys, result, database, levelDefNum));
}

void TVChoRecLevel::updateRangeSpan()
{
    chords.applyToRange(startNoteRange, chordStyle != Arpeggio);
}

bool TVChoRecLevel::chooseArpeggioUp() const
{
    // A random direction is drawn for the plain arpeggio alone.
    return chordStyle != Arpeggio || chords.randomUpward();
}

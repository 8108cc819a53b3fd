/*
 * Checks, stores and reads a chord-imitation level and makes its random choices of style and
 * direction. Single settings go through the column table, while the chord selection and the keys
 * have storage steps of their own. A caller asks chooseMelodic() first and passes the result to
 * chooseUp().
 */
#include "topics/chords/vchoimilevel.h"

#include "core/base/random.h"
#include "data/levels/levelkeys.h"
#include "data/topics/topiclevelcolumn.h"

QString TVChoImiLevel::check()
{
    if (chords.isEmpty())
        return tr("You must select at least one chord!");
    if (!asChord && !asMelodyUp && !asMelodyDown)
        return tr("You must select at least one style for playing chords.");
    // Arpeggios take their direction from the asMelody flags, so only block chords need one from
    // the chord selection.
    if (asChord && !chords.hasDirection())
        return tr("You must select at least one direction for singing back harmonic chords.");
    if (startKeys) {
        if (keys.isEmpty())
            return tr("You must select one or more keys!");
        // A level that starts from keys is finished here; its start range is not looked at.
        return chords.checkKeys(keys);
    }
    // Brings the span and directions up to date with the current selection before the range is
    // checked.
    updateRangeSpan();
    // A vocal range stays empty until a user's voice range fills it, so
    // only a bottom above the top is refused.
    if (startNoteRange.range.top < startNoteRange.range.bottom)
        return startNoteRange.checkRangeOrder();
    return startNoteRange.fixedStart ? startNoteRange.checkStartNote() : QString();
}

const QVector<TTopicLevelColumn> &TVChoImiLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"AS_MELODY_UP", &TVChoImiLevel::asMelodyUp},
        {"AS_MELODY_DOWN", &TVChoImiLevel::asMelodyDown},
        {"AS_CHORD", &TVChoImiLevel::asChord},
        {"DISPLAYNAME", &TVChoImiLevel::displayName},
        {"START_KEYS", &TVChoImiLevel::startKeys},
        TTopicLevelColumn::startNoteRange(),
    };
    return table;
}

void TVChoImiLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    chords.bindColumns(query, true);
}

void TVChoImiLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    chords.readColumns(query, true);
}

bool TVChoImiLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // startKeys comes from readColumns(), which must therefore have run before. A failed chord
    // read skips the keys.
    return chords.readDetails(result, batch, levelDefNum)
        && (!startKeys || TLevelKeys::read(keys, result, batch, levelDefNum));
}

bool TVChoImiLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return chords.writeDetails(result, database, levelDefNum)
        && (!startKeys || TLevelKeys::write(keys, result, database, levelDefNum));
}

bool TVChoImiLevel::chooseMelodic() const
{
    if (!asMelodyUp && !asMelodyDown)
        return false;
    // Reached with at least one arpeggio direction set: without block chords the answer is true,
    // with them a coin decides.
    return !asChord || randomBool();
}

bool TVChoImiLevel::chooseUp(bool melodic) const
{
    if (!melodic)
        return chords.randomUpward();
    // Only down gives false, only up gives true, and both leave it to a coin.
    if (!asMelodyUp)
        return false;
    return !asMelodyDown || randomBool();
}

void TVChoImiLevel::updateRangeSpan()
{
    startNoteRange.semis = chords.maxSpan();
    // The directions of the chord selection count only while block chords are allowed. With
    // asMelodyUp, asChord and chordDown set, the range has to serve both directions.
    startNoteRange.up = asMelodyUp || (asChord && chords.chordUp);
    startNoteRange.down = asMelodyDown || (asChord && chords.chordDown);
}

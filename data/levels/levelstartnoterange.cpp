/*
 * Reads a level's note range and fixed starting note from its row, binds them back and picks a
 * question's first note. setTopicRange has to come before reading, because readRange starts from
 * the ends it saved. The read methods return nothing: a failure shows only in parseError, which
 * callers must look at afterwards.
 */
#include "data/levels/levelstartnoterange.h"

#include "data/db/sqlquery.h"

namespace {

const QString rangeColumn = QStringLiteral("RANGE");
const QString rangeStartColumn = QStringLiteral("RANGE_START");
const QString rangeFinishColumn = QStringLiteral("RANGE_FINISH");
const QString startFixedColumn = QStringLiteral("START_FIXED");
const QString startingNoteColumn = QStringLiteral("STARTING_NOTE");

// Stored pitches are music strings; they are parsed with flats.
TPitch parsePitch(const QString &text)
{
    return TPitch::fromMusicString(text, false);
}

} // namespace

void TLevelStartNoteRange::setTopicRange(const TPitchRange &topicRange)
{
    range = topicRange;
    // With an end missing, the saved ends stay as they were, so a later Default row still gets a
    // complete pair.
    if (topicRange.bottom.isNone() || topicRange.top.isNone())
        return;
    m_defaultBottom = topicRange.bottom;
    m_defaultTop = topicRange.top;
}

void TLevelStartNoteRange::readColumns(TSqlQuery &query)
{
    readRange(query);
    if (parseError.isEmpty())
        readStart(query);
}

void TLevelStartNoteRange::readRange(TSqlQuery &query)
{
    // Starting from the saved ends means a Default or Unused row needs nothing more than its code,
    // and no ends remain from a row read earlier.
    range.bottom = m_defaultBottom;
    range.top = m_defaultTop;
    range.rangeType = TPitchRange::Unused;
    parseError.clear();

    const QString code = query.valueString(rangeColumn);
    if (!range.setTypeFromCode(code)) {
        parseError = tr("Invalid range type '%1'").arg(code);
        return;
    }
    if (range.rangeType == TPitchRange::Vocal) {
        // The ends set above are removed again so that the topic's default cannot pass for the
        // user's voice range.
        range.bottom = range.top = TPitch();
        return;
    }
    if (range.rangeType != TPitchRange::Custom)
        return;

    const QString startText = query.valueString(rangeStartColumn);
    range.bottom = parsePitch(startText);
    if (range.bottom.isNone()) {
        // Drops the default top as well, so it is not left paired with a missing bottom.
        range.top = TPitch();
        parseError = tr("Unable to parse custom range_start '%1'").arg(startText);
        return;
    }
    const QString finishText = query.valueString(rangeFinishColumn);
    range.top = parsePitch(finishText);
    if (range.top.isNone()) {
        parseError = tr("Unable to parse custom range_finish '%1'").arg(finishText);
        return;
    }
    if (!range.isValid())
        parseError = tr("Custom range is invalid start %1 finish %2")
                         .arg(range.bottom.displayText(), range.top.displayText());
}

// Clears parseError, so calling this after a failed readRange would wipe out the range's error;
// readColumns skips it in that case. Unreadable note text is an error only when the start is
// fixed.
void TLevelStartNoteRange::readStart(TSqlQuery &query)
{
    fixedStart = query.valueBool(startFixedColumn);
    const QString text = query.valueString(startingNoteColumn);
    startNote = parsePitch(text);
    parseError.clear();
    if (fixedStart && startNote.isNone())
        parseError = tr("Unable to parse fixed starting note '%1'").arg(text);
}

void TLevelStartNoteRange::bindColumns(TSqlQuery &query) const
{
    bindRange(query);
    bindStart(query);
}

void TLevelStartNoteRange::bindRange(TSqlQuery &query) const
{
    // Only a Custom range has ends of its own to store; for the other types both columns are bound
    // to an empty string, so that no old ends stay beside the new code.
    const bool custom = range.rangeType == TPitchRange::Custom;
    query.bindString(rangeColumn, range.typeCode());
    query.bindString(rangeStartColumn, custom ? range.bottom.storageText() : QString());
    query.bindString(rangeFinishColumn, custom ? range.top.storageText() : QString());
}

void TLevelStartNoteRange::bindStart(TSqlQuery &query) const
{
    query.bindBool(startFixedColumn, fixedStart);
    // Written even when the start is not fixed, so the note is still there if the option is turned
    // on again.
    query.bindString(startingNoteColumn, startNote.storageText());
}

TPitch TLevelStartNoteRange::startingPitch(int span, bool upward, bool sharps, bool natural) const
{
    if (hasFixedStart())
        return startNote;
    return natural ? range.randomNaturalPitch(span, upward, sharps)
                   : range.randomPitch(span, upward, sharps);
}

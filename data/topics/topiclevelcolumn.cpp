/*
 * Carries values between a level's members and a query, one column table entry at a time. The
 * entry's kind selects either a member pointer or a part of the level's start-note range, and
 * bind, read and valueText each switch on it. A new kind therefore needs a case in all three, or
 * its column would be left out silently in some of them.
 */
#include "data/topics/topiclevelcolumn.h"

#include "data/db/sqlquery.h"

#include <QStringList>

namespace {

// An entry keeps only the pointer to its name, so these texts must last as long as the program;
// string literals do.
const char *const startNoteRangeColumns = "RANGE, RANGE_START, RANGE_FINISH, START_FIXED, STARTING_NOTE";
const char *const startingNoteColumns = "START_FIXED, STARTING_NOTE";
const char *const pitchRangeColumns = "RANGE, RANGE_START, RANGE_FINISH";

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TTopicLevelColumn TTopicLevelColumn::startNoteRange()
{
    return TTopicLevelColumn(startNoteRangeColumns, StartNoteRange);
}

TTopicLevelColumn TTopicLevelColumn::startingNote()
{
    return TTopicLevelColumn(startingNoteColumns, StartingNote);
}

TTopicLevelColumn TTopicLevelColumn::pitchRange()
{
    return TTopicLevelColumn(pitchRangeColumns, PitchRange);
}

QString TTopicLevelColumn::name() const
{
    return QLatin1String(m_name);
}

void TTopicLevelColumn::bind(const TTopicLevel &level, TSqlQuery &query) const
{
    // Only the member pointer that fits the kind is set, the others being null. The level must be
    // an object of the class whose member the entry names, because the pointer was cast to the
    // base class.
    switch (m_kind) {
    case Bool: query.bindBool(name(), level.*m_bool); break;
    case Int: query.bindInt(name(), level.*m_int); break;
    case String: query.bindString(name(), level.*m_string); break;
    case StartNoteRange: level.startNoteRange.bindColumns(query); break;
    case StartingNote: level.startNoteRange.bindStart(query); break;
    case PitchRange: level.startNoteRange.bindRange(query); break;
    }
}

void TTopicLevelColumn::read(TTopicLevel &level, TSqlQuery &query) const
{
    switch (m_kind) {
    case Bool: level.*m_bool = query.valueBool(name()); break;
    case Int: level.*m_int = query.valueInt(name()); break;
    case String: level.*m_string = query.valueString(name()); break;
    // The range part reads its own columns, so the joined name is not used as a column name here.
    case StartNoteRange: level.startNoteRange.readColumns(query); break;
    case StartingNote: level.startNoteRange.readStart(query); break;
    case PitchRange: level.startNoteRange.readRange(query); break;
    }
}

QString TTopicLevelColumn::valueText(const TTopicLevel &level) const
{
    // The part's values as TLevelStartNoteRange binds them.
    const TLevelStartNoteRange &part = level.startNoteRange;
    const QStringList start{flagText(part.fixedStart), part.startNote.storageText()};
    // Bounds appear for a Custom range only. Another kind gives its type code and two empty texts,
    // so bounds filled in from a voice range do not make two equal settings look different.
    const bool custom = part.range.rangeType == TPitchRange::Custom;
    const QStringList range{part.range.typeCode(),
                            custom ? part.range.bottom.storageText() : QString(),
                            custom ? part.range.top.storageText() : QString()};
    switch (m_kind) {
    case Bool: return flagText(level.*m_bool);
    case Int: return QString::number(level.*m_int);
    case String: return level.*m_string;
    // Range before start, the same order as in the joined column names.
    case StartNoteRange: return (range + start).join(QStringLiteral(", "));
    case StartingNote: return start.join(QStringLiteral(", "));
    case PitchRange: return range.join(QStringLiteral(", "));
    }
    return QString();
}

/*
 * Checks, stores and restores the settings of a level, and works out how many semitones its
 * questions span. Flag arrays are indexed by the enums of the class and matched to column names by
 * position, with the same name tables used for writing and reading. The check and the editor's
 * range dialog both depend on prepareRange, which derives the span from the question types, the
 * smallest interval and the allowed chords.
 */
#include "topics/pitch/vabspitlevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

#include <algorithm>

namespace {

// The names follow the order of the enum, since flag i is stored in column i. A new enum value
// needs its name at the same position here; the same holds for the three tables below.
const char *const absPitQuestionTypeColumns[TVAbsPitLevel::QuestionTypeCount] = {
    "QUESTION_ONEPITCH", "QUESTION_TWOPITCH", "QUESTION_CHORD", "QUESTION_RECALL"};
const char *const absPitChordTypeColumns[TVAbsPitLevel::ChordTypeCount] = {
    "CHORD_MAJOR", "CHORD_MINOR", "CHORD_AUG", "CHORD_DIM", "CHORD_DOM7"};
const char *const absPitAnswerByColumns[TVAbsPitLevel::AnswerByCount] = {"ANSWERBY_CHOICE",
                                                                         "ANSWERBY_KEYBOARD"};
const char *const absPitPlayMethodColumns[TVAbsPitLevel::PlayMethodCount] = {"ALLOW_MIDI",
                                                                             "ALLOW_SINEWAVES"};
// Root to top note: a fifth, a fifth, an augmented fifth, a diminished
// fifth and a minor seventh.
constexpr int absPitChordSpans[TVAbsPitLevel::ChordTypeCount] = {7, 7, 8, 6, 10};
constexpr int absPitDefaultMinInterval = 7;

// Count is deduced from both arrays, so a name table and a flag array of different lengths do not
// compile.
template <int Count>
void bindFlags(TSqlQuery &query, const char *const (&columns)[Count], const bool (&flags)[Count])
{
    for (int i = 0; i < Count; ++i)
        query.bindBool(QLatin1String(columns[i]), flags[i]);
}

template <int Count>
void readFlags(const TSqlQuery &query, const char *const (&columns)[Count], bool (&flags)[Count])
{
    for (int i = 0; i < Count; ++i)
        flags[i] = query.valueBool(QLatin1String(columns[i]));
}

} // namespace

TVAbsPitLevel::TVAbsPitLevel()
{
    allowedPitches.pitchClasses.fill(true);
}

// Returns the message of the first rule broken, or an empty string for a valid level. Chord types
// and play methods matter only while their question type is on.
QString TVAbsPitLevel::check()
{
    if (countSetFlags(questionTypes, QuestionTypeCount) == 0)
        return tr("At least one question type should be allowed!");
    if (allowedPitches.count() == 0)
        return tr("At least one pitch should be allowed!");
    if (questionTypes[Chord] && countSetFlags(chordTypes, ChordTypeCount) == 0)
        return tr("At least one chord type should be allowed!");
    if (questionTypes[OnePitch] && countSetFlags(playMethods, PlayMethodCount) == 0)
        return tr("For one pitch question type, you must select at least one play method!");
    if (asksForAnswerEntry() && countSetFlags(answerBy, AnswerByCount) == 0)
        return tr("At least one means of answering should be allowed!");
    // The order of the notes is checked for a custom range only.
    if (startNoteRange.range.rangeType != TPitchRange::Custom)
        return QString();
    prepareRange();
    return startNoteRange.checkRangeOrder();
}

const QVector<TTopicLevelColumn> &TVAbsPitLevel::columns() const
{
    // Holds pointers to members, not values, so one table built at the first call serves every
    // level.
    static const QVector<TTopicLevelColumn> table{
        {"MIN_INTERVAL", &TVAbsPitLevel::minInterval},
        {"USE_PIANO_ONLY", &TVAbsPitLevel::usePianoOnly},
        {"TUNING_A", &TVAbsPitLevel::tuningA},
    };
    return table;
}

void TVAbsPitLevel::bindColumns(TSqlQuery &query)
{
    bindFlags(query, absPitQuestionTypeColumns, questionTypes);
    allowedPitches.bindColumns(query, true);
    bindFlags(query, absPitChordTypeColumns, chordTypes);
    bindFlags(query, absPitAnswerByColumns, answerBy);
    bindFlags(query, absPitPlayMethodColumns, playMethods);
    TTopicLevel::bindColumns(query);
    startNoteRange.bindRange(query);
}

// Reads the same groups as bindColumns through the same tables; a column added to one must be
// added to the other.
void TVAbsPitLevel::readColumns(TSqlQuery &query)
{
    readFlags(query, absPitQuestionTypeColumns, questionTypes);
    allowedPitches.readColumns(query, true);
    readFlags(query, absPitChordTypeColumns, chordTypes);
    readFlags(query, absPitAnswerByColumns, answerBy);
    readFlags(query, absPitPlayMethodColumns, playMethods);
    TTopicLevel::readColumns(query);
    startNoteRange.readRange(query);
}

void TVAbsPitLevel::prepareRange()
{
    // With two pitches at least 7 semitones apart and dominant sevenths allowed, the span is
    // max(7, 10) = 10. With one-pitch questions alone it is 0.
    int span = questionTypes[TwoPitches] ? minInterval : 0;
    if (questionTypes[Chord])
        span = std::max(span, maxChordSpan());
    startNoteRange.semis = span;
    startNoteRange.up = true;
    startNoteRange.down = false;
}

int TVAbsPitLevel::chordTypeSpan(int chordType)
{
    return chordType >= 0 && chordType < ChordTypeCount ? absPitChordSpans[chordType] : 0;
}

int TVAbsPitLevel::maxChordSpan() const
{
    int span = 0;
    for (int chordType = 0; chordType < ChordTypeCount; ++chordType) {
        if (chordTypes[chordType])
            span = std::max(span, chordTypeSpan(chordType));
    }
    return span;
}

int TVAbsPitLevel::defaultMinInterval()
{
    return absPitDefaultMinInterval;
}

// Recall is left out because it is answered by singing, so a level with recall alone passes the
// check without any means of answering.
bool TVAbsPitLevel::asksForAnswerEntry() const
{
    return questionTypes[OnePitch] || questionTypes[TwoPitches] || questionTypes[Chord];
}

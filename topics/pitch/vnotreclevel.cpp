/*
 * Holds a level's choices as flag arrays, checks that they can make a question, and moves them to
 * and from the level table. Each array is indexed by an enum, and the column names, the triad
 * table and the editor's boxes follow the same order, so a change to an enum has to be made in all
 * of them. chordSpan() turns the ticked chords into a width, which setRangeSpan() hands to the
 * note range before the range is checked or edited.
 */
#include "topics/pitch/vnotreclevel.h"

#include "data/db/sqlquery.h"

#include <algorithm>

namespace {

using I = TIntervalNameClass;

template <std::size_t Count>
using NotRecColumnNames = std::array<const char *, Count>;

// Names pair with flags by index, here and in the lists below. A new enum value needs its name
// too: a list that is too short still compiles and ends in a null pointer.
constexpr NotRecColumnNames<TVNotRecLevel::QuestionTypeCount> notRecQuestionColumns{
    "QUESTION_1", "QUESTION_2"};
// UpperNote is 0, so the top note's column comes first.
constexpr NotRecColumnNames<TVNotRecLevel::TwoNoteTargetCount> notRecTwoNoteColumns{
    "QUESTION_1_TOP_NOTE", "QUESTION_1_BOTTOM_NOTE"};
constexpr NotRecColumnNames<TVNotRecLevel::ChordTypeCount> notRecChordColumns{
    "MAJOR_ROOT", "MAJOR_1ST", "MAJOR_2ND", "MINOR_ROOT", "MINOR_1ST", "MINOR_2ND"};
constexpr NotRecColumnNames<TVNotRecLevel::ThreeNoteTargetCount> notRecThreeNoteColumns{
    "QUESTION_2_TOP_NOTE", "QUESTION_2_MIDDLE_NOTE", "QUESTION_2_BOTTOM_NOTE",
    "QUESTION_2_TONIC_NOTE"};

// Count is deduced from both arrays, so a name list and a flag array of different lengths don't
// compile.
template <std::size_t Count>
void notRecBindFlags(TSqlQuery &query, const NotRecColumnNames<Count> &names,
                     const std::array<bool, Count> &flags)
{
    for (std::size_t i = 0; i < Count; ++i)
        query.bindBool(QLatin1String(names[i]), flags[i]);
}

template <std::size_t Count>
void notRecReadFlags(const TSqlQuery &query, const NotRecColumnNames<Count> &names,
                     std::array<bool, Count> &flags)
{
    for (std::size_t i = 0; i < Count; ++i)
        flags[i] = query.valueBool(QLatin1String(names[i]));
}

template <std::size_t Count>
bool notRecAnySet(const std::array<bool, Count> &flags)
{
    return std::find(flags.begin(), flags.end(), true) != flags.end();
}

} // namespace

const std::array<TIntervalNameClass::Type, TVNotRecLevel::twoNoteIntervalCount> &
TVNotRecLevel::twoNoteIntervals()
{
    // The drill stores the row number as a chord's shape and looks the interval up again by it.
    static const std::array<TIntervalNameClass::Type, twoNoteIntervalCount> intervals{
        I::intMin3, I::intMaj3, I::intPer4, I::intTritone, I::intPer5,
        I::intMin6, I::intMaj6, I::intMin7, I::intMaj7,    I::intPer8};
    return intervals;
}

const std::array<TVNotRecLevel::Triad, TVNotRecLevel::ChordTypeCount> &TVNotRecLevel::triads()
{
    // Rows follow ChordType. The second, a major first inversion, has its notes 3 and 8 semitones
    // above the bottom, as in E, G, C.
    static const std::array<Triad, ChordTypeCount> table{{
        {I::intMaj3, I::intPer5},
        {I::intMin3, I::intMin6},
        {I::intPer4, I::intMaj6},
        {I::intMin3, I::intPer5},
        {I::intMaj3, I::intMaj6},
        {I::intPer4, I::intMin6},
    }};
    return table;
}

// Returns the first problem found, or an empty text. Choices under an unticked chord size are not
// looked at.
QString TVNotRecLevel::check()
{
    const bool twoNotes = questionTypes[TwoNoteChords];
    const bool threeNotes = questionTypes[ThreeNoteChords];
    if (!twoNotes && !threeNotes)
        return tr("You must select whether to practise 2 or 3 note chords! (or both)");
    if (twoNotes && !notRecAnySet(twoNoteTargets))
        return tr("You must select at least one note for your 2 note chords!");
    if (threeNotes && !notRecAnySet(chordTypes))
        return tr("You must select some 3 note chords!");
    if (threeNotes && !notRecAnySet(threeNoteTargets))
        return tr("You must select at least one note for your 3 note chords!");
    if (startNoteRange.range.rangeType == TPitchRange::Custom) {
        // The span is not kept up to date when flags change, so it is set again just before the
        // width is checked.
        setRangeSpan();
        if (!startNoteRange.checkRangeWidth().isEmpty())
            return tr("The range that you have selected isn't large enough for the chords you "
                      "have selected!");
    }
    return QString();
}

void TVNotRecLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    notRecBindFlags(query, notRecQuestionColumns, questionTypes);
    notRecBindFlags(query, notRecTwoNoteColumns, twoNoteTargets);
    notRecBindFlags(query, notRecChordColumns, chordTypes);
    notRecBindFlags(query, notRecThreeNoteColumns, threeNoteTargets);
    startNoteRange.bindRange(query);
}

void TVNotRecLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    notRecReadFlags(query, notRecQuestionColumns, questionTypes);
    notRecReadFlags(query, notRecTwoNoteColumns, twoNoteTargets);
    notRecReadFlags(query, notRecChordColumns, chordTypes);
    notRecReadFlags(query, notRecThreeNoteColumns, threeNoteTargets);
    startNoteRange.readRange(query);
}

// Ticking two-note chords always gives 12, since the octave is among their intervals. With triads
// only, a major root position (7) and a major second inversion (9) give 9.
int TVNotRecLevel::chordSpan() const
{
    int span = 0;
    if (questionTypes[TwoNoteChords]) {
        for (const TIntervalNameClass::Type interval : twoNoteIntervals())
            span = qMax(span, intervalSemitones(interval));
    }
    if (questionTypes[ThreeNoteChords]) {
        for (int type = 0; type < ChordTypeCount; ++type) {
            if (chordTypes[type])
                span = qMax(span, intervalSemitones(triads()[type].top));
        }
    }
    return span;
}

void TVNotRecLevel::setRangeSpan()
{
    startNoteRange.semis = chordSpan();
    // Chords are built upward from their bottom note, so the span counts in that direction only.
    startNoteRange.up = true;
    startNoteRange.down = false;
}

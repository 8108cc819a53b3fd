// The start-note range columns of a level row, as a school's levels or a
// cloud answer may hold them. One row a line, fields separated by ";":
// RANGE;RANGE_START;RANGE_FINISH;START_FIXED;STARTING_NOTE;STARTING_PITCH

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelstartingpitch.h"
#include "data/levels/levelstartnoterange.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"

#include <QStringList>

#include <memory>

namespace {

// The fields of the input are given in this order, so moving a name changes what existing inputs
// mean.
const QStringList kColumns{"RANGE", "RANGE_START", "RANGE_FINISH", "START_FIXED",
                           "STARTING_NOTE", "STARTING_PITCH"};
constexpr int kWidestSpan = 24;
// Semitones a range must have beyond the span before its starts are checked: a span of 12 needs a
// width of at least 17.
constexpr int kMinimumRoom = 5;

} // namespace

// Turns six fields into a row, reads both range parts from it, binds them to a second query and
// then draws starting pitches. Reading errors don't end the run: binding and drawing must cope
// with a bad range, and only the checks are held back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // Too few or too many fields would not line up with the columns, so such input is dropped.
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;
    TSqlQuery &query = *row;

    TLevelStartNoteRange part;
    part.readColumns(query);
    TLevelStartingPitch startingPitch;
    startingPitch.readColumns(query, true);
    const bool custom = part.range.rangeType == TPitchRange::Custom;
    if (part.parseError.isEmpty()) {
        fuzzCheck(!custom || part.range.isValid(), "a custom range read without error is valid");
        fuzzCheck(!part.fixedStart || !part.startNote.isNone(),
                  "a fixed start read without error has a note");
    }

    TSqlQuery binding;
    part.bindColumns(binding);
    startingPitch.bindColumns(binding, true);

    // Seeding from the input's length keeps the draws repeatable for the same input while varying
    // them between lengths.
    seedRandom(static_cast<quint32>(size));
    const int width = part.range.semitones();
    // The spans are 0, 6, 12, 18 and 24; those divisible by 12 go upward, 6 and 18 downward.
    for (int span = 0; span <= kWidestSpan; span += 6) {
        const bool upward = span % 12 == 0;
        const TPitch start = part.startingPitch(span, upward, span % 4 == 0, false);
        const TPitch natural = part.startingPitch(span, upward, span % 4 == 0, true);
        // Both pitches are drawn before this test so that every kind of range is exercised. The
        // bounds are only promised for a custom range, read without error, with no fixed start and
        // with enough room.
        if (!part.parseError.isEmpty() || !custom || part.fixedStart || width < span + kMinimumRoom)
            continue;
        // Both ends of the range count as inside, and the plain and the natural draw must each
        // keep to them.
        for (const TPitch &drawn : {start, natural})
            fuzzCheck(drawn.midiNumber() >= part.range.bottom.midiNumber()
                          && drawn.midiNumber() <= part.range.top.midiNumber(),
                      "a range wide enough holds the start");
        // Two neighbouring starts hold a white key.
        fuzzCheck(natural.noteName == naturalNoteName(natural.noteName),
                  "a range wide enough holds a natural start");
    }
    return 0;
}

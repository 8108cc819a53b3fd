// Rows of the rhythm fragment table as content editors may store them: the
// rhythm text and its length in beats. One row a line, fields separated by
// ";": RHYTHM;LENGTH. The fragment's derived facts agree with its notes, and
// the generator, admitting it with a crotchet beside it in 4/4, makes bars
// of whole fragments or fails, and varies them without breaking them.

#include "core/base/random.h"
#include "fuzzinput.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmgenerator.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kFieldCount = 2;
constexpr int kLongest = 16;
constexpr int kBars = 3;
constexpr int kRowNumber = 1;
constexpr int kCrotchetNumber = 2;

TRhythmFragment *addFragment(int number, const QString &rhythm, int length)
{
    auto *fragment = new TRhythmFragment;
    fragment->rhythmNum = number;
    fragment->lengths.fill(length);
    fragment->setRhythm(rhythm);
    rhythmFragments().append(fragment);
    return fragment;
}

bool ascending(const QList<int> &values, bool strictly)
{
    return std::adjacent_find(values.begin(), values.end(), [strictly](int a, int b) {
               return strictly ? a >= b : a > b;
           }) == values.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (fields.size() != kFieldCount)
        return 0;
    rhythmFragments().clear();
    const int length = std::clamp(fields.at(1).trimmed().toInt(), 0, kLongest);
    const TRhythmFragment *row = addFragment(kRowNumber, fields.at(0), length);
    addFragment(kCrotchetNumber, QStringLiteral("C"), 1);

    fuzzCheck(row->noteCount == row->notes.size(), "one note counted a parsed note");
    fuzzCheck(ascending(row->noteTicks, true), "note lengths once each, ascending");
    fuzzCheck(ascending(row->unitEnds, false), "unit ends never go back");
    fuzzCheck(row->hasRest == std::any_of(row->notes.begin(), row->notes.end(),
                                          [](const TMidiPlayNote &note) { return note.rest; }),
              "the rest flag follows the notes");

    seedRandom(1);
    TRhythmGenerator generator;
    generator.numBars = kBars;
    generator.syncopation = true;
    generator.useSpecificFragments = true;
    generator.specificFragments = {kRowNumber, kCrotchetNumber};
    generator.tupletFragments = {kRowNumber};
    if (generator.generate()) {
        fuzzCheck(generator.bars.size() == kBars && generator.barCandidates.size() == kBars,
                  "a bar and its candidates for every bar asked");
        for (int bar = 0; bar < kBars; ++bar) {
            int notes = 0;
            for (const TRhythmCandidate *candidate : *generator.barCandidates.at(bar))
                notes += candidate->fragment->noteCount;
            fuzzCheck(notes == generator.bars.at(bar)->size(), "a bar holds its fragments' notes");
            fuzzCheck(!allNotesFlagged(*generator.bars.at(bar)), "no bar of rests only");
        }
        generator.changeBars(kBars);
        fuzzCheck(generator.bars.size() == kBars, "variations keep the bar count");
    } else {
        fuzzCheck(generator.bars.isEmpty(), "a failed run keeps no bars");
    }
    rhythmFragments().clear();
    return 0;
}

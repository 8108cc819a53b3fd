// The melody and rhythm detail rows of a level as a cloud answer brings
// them: the L_MELODY_TONALITY, L_MELODY_SCADEG, L_MELODY_NOTESET,
// L_RHYTHM_TIME, L_RHYTHM_NOTE and L_RHYTHM_FRAGMENT rows of a
// topic-levels answer, read for the level of the first row. The fragment
// catalogue holds a crotchet and a quaver triplet. Whatever was read, the
// melody generator's set-up takes only what the items hold, and the rhythm
// items keep only catalogued fragments, in the list their tuplets decide.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelmelody.h"
#include "data/levels/levelrhythm.h"
#include "fuzzinput.h"
#include "smallrhythmcatalogue.h"
#include "topiclevelanswer.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmgenerator.h"

#include <QDomDocument>

namespace {

constexpr int setupRounds = 4;

// The number must be in the catalogue: for an unknown one the search gives a negative index, which
// at() does not accept. Callers therefore test the index first and rely on && to stop there.
bool inTuplet(int number)
{
    return rhythmFragments().at(findRhythmFragment(number))->hasTuplet;
}

} // namespace

// Reads the melody rows and then the rhythm rows from one batch. Neither part stops when its
// reader fails: the set-ups and item checks still run on whatever was kept, so a partly read level
// must satisfy them too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, QStringLiteral("L_MELODY_TONALITY"),
                    {"TONALITY_NUM", "SCA_DEG_SELECTION", "INTERVAL_MAX", "INTERVAL_REQ_1",
                     "INTERVAL_REQ_2"})
        || !answerTableHasColumns(document, QStringLiteral("L_RHYTHM_TIME"),
                       {"TIME_SIG_NUM", "ANACRUSIS", "SYNCOPATED", "NUMBER_BAR",
                        "NUMBER_BAR_MAX", "PLAY_PERCUSSIVE", "PLAY_MELODIC", "TEMPO",
                        "TEMPO_MAX", "USE_SPECIFIC_FRAGMENTS", "ACCURACY"}))
        return 0;
    // Has to come before the rhythm rows are read, because fragment numbers are looked up in this
    // catalogue.
    fillSmallRhythmCatalogue();
    const int level = firstAnswerLevel(document);
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TLevelMelody melody;
    TTaskResult result;
    bool ok = melody.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the melody reader's outcome is its result's");
    // The seeds run from 1 to 4, so the same items are drawn from in different ways but
    // repeatably. Each round makes a new generator; a note set left over from an earlier round
    // would hide a failed set-up that should still show -1.
    for (int round = 0; round < setupRounds; ++round) {
        seedRandom(quint32(round + 1));
        TMel_Melody generator;
        const bool set = melody.setupGenerator(generator);
        // Stays false when there are no items, so a set-up that reports success on an empty level
        // fails the check below.
        bool fromItems = false;
        for (const TLevelMelodyTonality &item : melody.items)
            fromItems = fromItems || item.noteSets.contains(generator.noteSetNumber);
        if (set)
            fuzzCheck(fromItems, "a set-up takes its note set from an item");
        else
            fuzzCheck(generator.noteSetNumber == -1, "a failed set-up leaves the generator");
    }

    TLevelRhythm rhythm;
    // The result is shared by both readers. Without clearing it, a melody error would still be
    // there and the rhythm reader's success would no longer match isOk().
    result.clear();
    ok = rhythm.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the rhythm reader's outcome is its result's");
    // Each item must have its ranges in order and its fragments in the list that fits them: a
    // fragment with a tuplet belongs in tupletFragments, a plain one in fragments.
    for (const TLevelRhythmTimeSig &item : rhythm.items) {
        fuzzCheck(item.barsMax >= item.barsMin && item.tempoMax >= item.tempoMin,
                  "read ranges are never reversed");
        for (int number : item.fragments)
            fuzzCheck(findRhythmFragment(number) >= 0 && !inTuplet(number),
                      "plain fragments are catalogued and hold no tuplet");
        for (int number : item.tupletFragments)
            fuzzCheck(findRhythmFragment(number) >= 0 && inTuplet(number),
                      "tuplet fragments are catalogued and hold a tuplet");
        fuzzCheck(item.accuracyTicks(256) >= 0,
                  "a tolerance is never negative");
    }
    // Seeded again so that the choice does not depend on how many numbers the melody rounds drew.
    seedRandom(1);
    const TLevelRhythmTimeSig *chosen = rhythm.randomTimeSig();
    fuzzCheck((chosen == nullptr) == rhythm.items.isEmpty(), "an item is chosen when there is one");
    if (chosen) {
        TRhythmGenerator generator;
        chosen->setupRhythm(generator, false);
        // Both ends of the item's range are raised to the minimum. With a minimum of 1, an item of
        // 0 to 3 bars allows 1 to 3, and one of 0 to 0 allows exactly 1.
        const int least = TLevelRhythmTimeSig::minimumBars;
        fuzzCheck(generator.numBars >= qMax(least, chosen->barsMin)
                      && generator.numBars <= qMax(least, chosen->barsMax),
                  "the bars lie in the item's range, and there is one at least");
        // The second argument above asked for a set-up without rests, so a single rest among the
        // values is a failure.
        for (const TDuration &value : generator.noteValues)
            fuzzCheck(!value.rest, "a set-up without rests hands over no rest");
    }
    return 0;
}

// The detail rows of the level parts as a cloud answer brings them: the
// L_INTERVAL, L_DURATION, L_CHORD, L_CHORD_CONTEXT, L_INSTRUMENT and
// L_SCALE rows of a topic-levels answer, read for the level of the first
// row. The chord catalogue holds one chord with one context.

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/leveldurations.h"
#include "data/levels/levelinstrument.h"
#include "data/levels/levelintervalgroup.h"
#include "data/levels/levelscale.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QDomDocument>

namespace {

// The one chord number that a row can match; any other chord read fails the check further down.
constexpr int catalogueChord = 17;
constexpr int catalogueContext = 1;

// The catalogue is a single instance that lives on between runs, so it is filled once and the
// early return keeps later inputs from adding the chord again.
void fillChordCatalogue()
{
    TChordCatalogue *catalogue = TChordCatalogue::instance();
    if (!catalogue->chords.isEmpty())
        return;
    // The context is made first because the catalogue's list and the chord's link both point to
    // this same object.
    auto *context = new TChordContext;
    context->CHORD_CONTEXT_NUM = catalogueContext;
    catalogue->chordContexts.append(context);
    auto *chord = new TChord;
    chord->CHORD_NUM = catalogueChord;
    chord->NOTES_MP = QStringLiteral("CEG");
    // Refers to the context by its number, so it has to equal the CHORD_CONTEXT_NUM set above.
    chord->DEFAULT_CONTEXT_MAJOR = catalogueContext;
    chord->links.append(TChordContextLink{context, false});
    catalogue->chords.append(chord);
}

} // namespace

// Runs five readers over one batch, for one level number. No columns are tested beforehand, so
// rows with missing fields reach the readers, and a failure in one reader does not keep the others
// from running.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    fillChordCatalogue();
    const int level = firstAnswerLevel(document);
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TLevelIntervalGroup intervals;
    // What is offered must be set before the rows are read, since the entries are held to it: a
    // row for group 4, say, may not turn up among them.
    intervals.offeredGroups = {1, 2, 3};
    intervals.offeredIntervals = {TIntervalNameClass::intMaj3, TIntervalNameClass::intTritone};
    TTaskResult result;
    bool ok = intervals.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the interval reader's outcome is its result's");
    for (const TLevelIntervalItem &item : intervals.entries)
        fuzzCheck(intervals.offeredGroups.contains(item.group)
                      && intervals.offeredIntervals.contains(item.interval),
                  "every interval read is offered");
    QList<TIntervalNameClass::Type> answers;
    // Asked even after a failed read or with no entries at all. The final 0 is the limit on
    // answers, and being below one it may still yield a single answer but not two.
    intervals.pickQuestion(1, 2, answers, 0);
    fuzzCheck(answers.count() <= 1, "a limit below one gives one answer at most");

    TLevelDurations durations;
    // The result is reused for each reader, so it is cleared every time; an old error would
    // otherwise contradict the next reader's success.
    result.clear();
    ok = durations.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the duration reader's outcome is its result's");

    TChordList chords;
    result.clear();
    ok = chords.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the chord reader's outcome is its result's");
    // An empty list passes, as when no row names the catalogued chord; what is checked is that
    // nothing else gets in.
    for (const TChord *chord : chords) {
        fuzzCheck(chord->CHORD_NUM == catalogueChord, "every chord read is in the catalogue");
        fuzzCheck(!chord->contexts.isEmpty(), "every chord read has a context");
    }

    TLevelInstrument instruments;
    result.clear();
    ok = instruments.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the instrument reader's outcome is its result's");
    // Only the chord catalogue is filled here, so an instrument row has nothing to match, whatever
    // its number. The same holds for the scales below.
    fuzzCheck(instruments.instruments.isEmpty(), "an empty catalogue gives no instrument");

    TLevelScale scales;
    result.clear();
    ok = scales.readDetails(result, batch, level);
    fuzzCheck(ok == result.isOk(), "the scale reader's outcome is its result's");
    fuzzCheck(scales.scales.isEmpty(), "an empty catalogue gives no scale");
    return 0;
}

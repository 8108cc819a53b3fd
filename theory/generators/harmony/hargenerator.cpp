// The harmony generator's configuration, its checks and the run.

#include "theory/generators/harmony/hargenerator.h"

#include "core/base/random.h"
#include "core/base/texthelpers.h"
#include "theory/generators/harmony/harchordlabels.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/generators/harmony/hartonality.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

namespace {

// Upper limits for one run: 50 grammars, 2 placements of each and 10 searches per placement, so at
// most 1000 searches.
constexpr int kVoiceLeadingAttempts = 50;
constexpr int kVoiceLeadingTries = 2;
constexpr int kMaxSearchAttempts = 10;
constexpr int kMsPerSecond = 1000;
constexpr int kRunTimeDecimals = 3;
// Longest short progressions.
constexpr int kShortBarsBelow = 3;
// The bar limit is exclusive and the chord limit inclusive: 2 bars or 10 chords are still short, 3
// bars or 11 chords are not.
constexpr int kShortChordsUpTo = 10;
constexpr int kMinRandomCadences = 1;
constexpr int kMaxRandomCadences = 4;

// Every chord with the group as its first or second one.
void chordsOfGroup(const THar_DBChordList &chords, THar_DBChordList &output, int group)
{
    output.clear();
    for (THar_DBChord *chord : chords) {
        if (chord->groupNums.contains(group))
            output.append(chord);
    }
}

} // namespace

// Shared by all generators; generate sets it back to 0 for each run.
int THar_Generator::placementCounter = 0;

THar_Generator::THar_Generator(const THarData &data) : data(data) {}

THar_Generator::~THar_Generator() = default;

// In bars, lengths up to 3 allow one cadence, 4 and 5 two, 6 and 7 three, and 8 or more four. A
// length in chords allows one, however long it is.
int maxCadencesForLength(int length, bool byBars)
{
    if (!byBars)
        return 1;
    if (length > 7)
        return 4;
    if (length >= 6)
        return 3;
    if (length >= 4)
        return 2;
    return 1;
}

// Drops the progression and the choices that led to it, so parameters, vocabulary and cadences
// have to be set again before the next generate. The rules are not touched here: voice ranges and
// rule switches set earlier still hold.
void THar_Generator::clear()
{
    phrases.clear();
    progression.deleteProgression();
    stats.clear();
    params = THar_Parameters();
    key = TKey::cMajor();
    vocab = nullptr;
    vocabChords.clear();
    advancedChords.clear();
    allChords.clear();
    for (int group = 0; group < GroupCount; ++group) {
        groupChords[size_t(group)].clear();
        advancedGroupChords[size_t(group)].clear();
    }
    sequences.clear();
    internalCadences.clear();
    finalCadences.clear();
    resetPhrases();
    activeGroups.fill(false);
}

// Call this before setVocab, which reads params.advanced to decide whether advanced chords join
// the pool. The alto and tenor limit is copied because the rules keep their own value of it.
void THar_Generator::setParameters(const THar_Parameters &parameters)
{
    params = parameters;
    rules.maxAltoBelowTenor = params.maxAltoBelowTenor;
}

// Builds the chord pools the rest of the setup relies on: vocabChords, advancedChords and
// allChords, which joins the two. The cadence setters and setSequences filter by these pools, so
// they have to come after it. A null vocabulary leaves vocabChords empty, and checkParameters then
// refuses the run.
void THar_Generator::setVocab(const THar_DBVocab *vocabulary, const QList<int> &advancedChordNums)
{
    vocab = vocabulary;
    vocabChords.clear();
    if (vocab)
        vocabChords.appendAll(vocab->chords);
    allChords = vocabChords;
    advancedChords.clear();
    if (params.advanced) {
        // Walking the data set rather than the numbers gives data set order and passes over
        // numbers that no chord has.
        for (THar_DBChord *chord : data.chords) {
            if (advancedChordNums.contains(chord->chordNum))
                advancedChords.append(chord);
        }
        allChords.appendAll(advancedChords);
    }
    // Lists each chromatic kind once, counting only advanced chords that can be used alone or can
    // open a sequence.
    advancedKinds.clear();
    for (const THar_DBChord *chord : qAsConst(advancedChords)) {
        if ((chord->standalone || chord->sequenceStart)
            && !advancedKinds.contains(chord->chromaticKind()))
            advancedKinds.append(chord->chromaticKind());
    }
    // A group is active when at least one chord of the pool can enter through it, alone or as the
    // start of a sequence. A chord that only occurs inside sequences doesn't activate its groups.
    activeGroups.fill(false);
    for (const THar_DBChord *chord : allChords) {
        if (!chord->standalone && !chord->sequenceStart)
            continue;
        for (int group : chord->groupNums) {
            // Group numbers start at 1 and array slots at 0; numbers outside the range are
            // ignored.
            if (group >= 1 && group <= GroupCount)
                activeGroups[size_t(group - 1)] = true;
        }
    }
    // Unlike the active flags, these lists take every chord of the group, including those that
    // only occur inside sequences.
    for (int group = 1; group <= GroupCount; ++group) {
        chordsOfGroup(vocabChords, groupChords[size_t(group - 1)], group);
        chordsOfGroup(advancedChords, advancedGroupChords[size_t(group - 1)], group);
    }
}

bool THar_Generator::usesOnlyPoolChords(const THar_DBSeq &sequence,
                                        const THar_DBChordList &pool) const
{
    return containsAllChords(pool, sequence.chords);
}

// Picks the cadences by number from the data set. A sequence that needs a chord outside the pool,
// advanced chords included, is left out without a message, so setVocab has to run first. A number
// given in both lists puts its sequence in both.
void THar_Generator::setCadences(const QList<int> &internalNums, const QList<int> &finalNums)
{
    internalCadences.clear();
    finalCadences.clear();
    for (THar_DBSeq *sequence : data.sequences) {
        if (!usesOnlyPoolChords(*sequence, allChords))
            continue;
        if (internalNums.contains(sequence->seqNum))
            internalCadences.append(sequence);
        if (finalNums.contains(sequence->seqNum))
            finalCadences.append(sequence);
    }
}

// Sets at most one cadence of each sort. Here the sequence has to get by with the vocabulary's own
// chords; advanced ones don't count, as they do in setCadences. An unknown or unplayable number
// leaves its list empty, which checkParameters reports for the final cadence, and for the internal
// one when more than one cadence is wanted.
void THar_Generator::setCadence(int internalNum, int finalNum)
{
    internalCadences.clear();
    finalCadences.clear();
    THar_DBSeq *internal = findSequence(data.sequences, internalNum);
    if (internal && usesOnlyPoolChords(*internal, vocabChords))
        internalCadences.append(internal);
    THar_DBSeq *final = findSequence(data.sequences, finalNum);
    if (final && usesOnlyPoolChords(*final, vocabChords))
        finalCadences.append(final);
}

// Confines the next run to this sequence: generate fills the list itself only when it is empty.
// Neither key nor chord pool is checked here.
void THar_Generator::setSequence(THar_DBSeq *sequence)
{
    sequences.clear();
    sequences.append(sequence);
}

void THar_Generator::setVoiceRanges(bool nice, const TPitchRange &bass, const TPitchRange &tenor,
                                    const TPitchRange &alto, const TPitchRange &soprano)
{
    std::array<TPitchRange, THar_VoiceRules::VoiceCount> &ranges =
        nice ? rules.niceRange : rules.maxRange;
    // The order is fixed, bass at index 0 up to soprano at 3; logParameters reads the ranges by
    // the same indexes.
    ranges = {bass, tenor, alto, soprano};
}

void THar_Generator::setRuleSwitches(const RuleSwitches &switches)
{
    rules.ruleSwitches = switches;
}

// Draws time signature, key and number of cadences. The length is not drawn but read, so it has to
// be set before; it is then taken as bars.
void THar_Generator::randomiseParameters()
{
    static const TTimeSigClass::Type kTimes[] = {TTimeSigClass::ts24, TTimeSigClass::ts34,
                                                 TTimeSigClass::ts44};
    params.anacrusis = false;
    params.timeSig = kTimes[randomInt(3)];
    params.lengthInBars = true;
    key = TKey::randomKey();
    const int most = maxCadencesForLength(params.length, true);
    // Draws again until the number fits the length. With 4 bars the limit is 2, so a 3 or 4 is
    // thrown away. The limit is never below 1, the smallest draw, so a fitting number exists.
    do {
        params.cadences = randomBetween(kMinRandomCadences, kMaxRandomCadences);
    } while (params.cadences > most);
}

bool THar_Generator::isShortProgression() const
{
    return params.lengthInBars ? params.length < kShortBarsBelow
                               : params.length <= kShortChordsUpTo;
}

int THar_Generator::tonality() const
{
    switch (key.getKeyTonality()) {
    case TTonalityClass::tonMajor:
        return THar_Tonality::Major;
    case TTonalityClass::tonHarmonicMinor:
        return THar_Tonality::Minor;
    default:
        return 0;
    }
}

// Each call makes a new placement for the progression and key as they stand now, so it belongs
// after the grammar has been generated.
THar_VoicePlacement THar_Generator::voicePlacement()
{
    return THar_VoicePlacement(*this, progression, tonality());
}

bool THar_Generator::placeVoices(THar_ProgressLog &log)
{
    return voicePlacement().placeVoices(log);
}

bool THar_Generator::validInKey(const THar_DBSeq &sequence) const
{
    return sequence.isActiveIn(tonality());
}

// The group has to lie in 1 to GroupCount; it is not checked, and 0 would index before the array.
const THar_DBChordList &THar_Generator::groupList(int group, bool advancedList) const
{
    return advancedList ? advancedGroupChords[size_t(group - 1)]
                        : groupChords[size_t(group - 1)];
}

// Goes through all the conditions instead of stopping at the first failure, so one run shows
// everything that still has to be set.
bool THar_Generator::checkParameters(THar_ProgressLog &log) const
{
    bool ok = true;
    if (params.timeSig == TTimeSigClass::tsNone) {
        log.write(QStringLiteral(
            "Please set a time signature before generating... call setParameters."));
        ok = false;
    }
    if (!vocab) {
        log.write(QStringLiteral("Please set a vocab before generating... call setVocab."));
        ok = false;
    }
    if (finalCadences.isEmpty()) {
        log.write(QStringLiteral("You don't have any final cadences in your cadence list!  "
                                 "Ensure that you're calling setCadence or setCadences before "
                                 "generating"));
        ok = false;
    }
    // A progression with a single cadence needs only a final one, so an empty internal list
    // matters from two cadences on.
    if (params.cadences > 1 && internalCadences.isEmpty()) {
        log.write(QStringLiteral(
            "You don't have any internal cadences in your cadence list, and you are wanting "
            "more than one cadence!  Ensure that you're calling setCadence or setCadences "
            "before generating"));
        ok = false;
    }
    return ok;
}

// Keeps the sequences that are active in the key and playable with the pool. It depends on both
// key and setVocab, which is why generate calls it only after checkParameters.
void THar_Generator::setSequences()
{
    sequences.clear();
    for (THar_DBSeq *sequence : data.sequences) {
        if (validInKey(*sequence) && usesOnlyPoolChords(*sequence, allChords))
            sequences.append(sequence);
    }
}

void THar_Generator::resetPhrases()
{
    standalonePhrases.clear();
    startingPhrases.clear();
    internalPhrases.clear();
}

// A short progression is built from standalone phrases alone; a longer one needs both starting and
// internal phrases. An empty list that is needed ends the run.
bool THar_Generator::setPhrases(THar_ProgressLog &log)
{
    // Emptied first, so that phrases of an earlier run of the other length class don't linger.
    resetPhrases();
    if (isShortProgression()) {
        standalonePhrases = standalonePhrasesFor(data.phrases, params.timeSig, params.anacrusis);
        if (standalonePhrases.isEmpty()) {
            log.lines.append(
                QStringLiteral("You don't have any standalone phrases in your phrase list!"));
            return false;
        }
        return true;
    }
    startingPhrases = startingPhrasesFor(data.phrases, params.timeSig, params.anacrusis);
    if (startingPhrases.isEmpty()) {
        log.lines.append(
            QStringLiteral("You don't have any starting phrases in your phrase list!"));
        return false;
    }
    internalPhrases =
        internalPhrasesFor(data.phrases, params.timeSig, params.anacrusis, params.aural);
    if (internalPhrases.isEmpty()) {
        log.lines.append(
            QStringLiteral("You don't have any internal phrases in your phrase list!"));
        return false;
    }
    return true;
}

QString THar_Generator::chordListLabels(const THar_DBChordList &chords) const
{
    QStringList labels;
    for (const THar_DBChord *chord : chords)
        labels.append(chordLabel(*chord, false));
    return labels.join(QLatin1Char(' '));
}

// Writes the header and one line per sequence. The line template needs four markers: running
// number from 1, sequence number, cadence type and chord labels. The first three are padded to
// widths 2, 3 and 4, so sequence 12 of type 2 in first place starts "  cad_final[ 1] =  12    2 ".
QString THar_Generator::sequenceLines(const THar_DBSeqList &list, const char *header,
                                      const char *line) const
{
    QStringList lines{QLatin1String(header)};
    int index = 0;
    for (const THar_DBSeq *sequence : list) {
        // The labels go in last, so no later arg call can take a percent sign in them for a
        // marker.
        lines.append(QString::fromLatin1(line)
                         .arg(++index, 2)
                         .arg(sequence->seqNum, 3)
                         .arg(sequence->cadence, 4)
                         .arg(chordListLabels(sequence->chords)));
    }
    return lines.join(QLatin1Char('\n'));
}

void THar_Generator::logParameters(THar_ProgressLog &log) const
{
    log.write(QStringLiteral("Parameters:"));
    log.write(QStringLiteral("  advanced     = ") + boolText(params.advanced));
    log.write(QStringLiteral("  anacrusis    = ") + boolText(params.anacrusis));
    log.write(QStringLiteral("  aural        = ") + boolText(params.aural));
    log.write(QStringLiteral("  voiceleading = ") + boolText(params.voiceLeading));
    log.write(QStringLiteral("  timesig      = ") + TTimeSigData::timeSigText(params.timeSig));
    log.write(QStringLiteral("  length       = %1 %2")
                  .arg(params.length)
                  .arg(params.lengthInBars ? QStringLiteral("bars") : QStringLiteral("chords")));
    log.write(QStringLiteral("  cadences     = %1").arg(params.cadences));
    log.write(QStringLiteral("  keysig       = ") + key.name());
    log.write(QStringLiteral("  maxAlto<Tenor= %1").arg(rules.maxAltoBelowTenor));
    log.write(QStringLiteral("  maxAltoSop   = %1").arg(rules.maxAltoSop));
    log.write(QStringLiteral("  maxTenorAlto = %1").arg(rules.maxTenorAlto));
    log.write(QStringLiteral("  maxBassTenor = %1").arg(rules.maxBassTenor));
    log.write(QStringLiteral("  range          nice     max"));
    // Indexed by voice, so the lines have to keep the bass to soprano order of the ranges. The
    // loop runs backwards to print the soprano on top.
    static const char *const kRangeLines[] = {
        "  bass         = %1:%2    %3:%4", "  tenor        = %1:%2    %3:%4",
        "  alto         = %1:%2    %3:%4", "  soprano      = %1:%2    %3:%4"};
    for (int voice = THar_VoiceRules::VoiceCount - 1; voice >= 0; --voice) {
        const TPitchRange &nice = rules.niceRange[size_t(voice)];
        const TPitchRange &max = rules.maxRange[size_t(voice)];
        log.write(QString::fromLatin1(kRangeLines[voice])
                      .arg(nice.bottom.midiNumber())
                      .arg(nice.top.midiNumber())
                      .arg(max.bottom.midiNumber())
                      .arg(max.top.midiNumber()));
    }
    // The parameters are logged before they are checked, so the vocabulary can still be null here.
    if (vocab) {
        log.write(QStringLiteral("  vocab        = %1 %2")
                      .arg(vocab->vocabNum)
                      .arg(chordListLabels(vocab->chords)));
    } else {
        log.write(QStringLiteral("  vocab        = NULL"));
    }
    for (int group = 1; group <= GroupCount; ++group) {
        log.write(QStringLiteral("  group[%1]     =       %2")
                      .arg(group)
                      .arg(chordListLabels(groupList(group, false))));
    }
    if (params.advanced) {
        log.write(QStringLiteral("  adv_chords   =       %1").arg(chordListLabels(advancedChords)));
        for (int group = 1; group <= GroupCount; ++group) {
            log.write(QStringLiteral("  group[%1]     =       %2")
                          .arg(group)
                          .arg(chordListLabels(groupList(group, true))));
        }
    }
    log.write(finalCadences.isEmpty()
                  ? QStringLiteral("  cad_finals    = count 0")
                  : sequenceLines(finalCadences, "  cad_finals    = num type chords",
                                  "  cad_final[%1] = %2 %3 %4"));
    log.write(internalCadences.isEmpty()
                  ? QStringLiteral("  cad_ints      = count 0")
                  : sequenceLines(internalCadences, "  cad_ints:     = num type chords",
                                  "  cad_int[%1]   = %2 %3 %4"));
}

void THar_Generator::logSequences(THar_ProgressLog &log) const
{
    log.write(sequences.isEmpty() ? QStringLiteral("  sequences    = count 0")
                                  : sequenceLines(sequences, "  sequences    = num type chords",
                                                  "  sequence[%1] = %2 %3 %4"));
}

// Runs the whole generation: checks the setup, fills sequences and phrases, then builds a grammar
// and, if voice leading is wanted, looks for voices that fit it. Each grammar gets a few
// placements and each placement several searches; when all fail, a new grammar is made. The result
// is true only if grammar and voices both succeeded. Times and counts go to stats, messages to the
// log.
bool THar_Generator::generate(THar_ProgressLog &log)
{
    // Key and log are handed to the rules for each run, so a key changed since the last run takes
    // effect. The rules keep only a pointer to the log, so it has to live as long as they use it.
    rules.key = key;
    rules.log = &log;
    runVoicing.forget();
    log.write(QStringLiteral(
        "------------------------------ Generate harmony started -------------"));
    if (log.detailed())
        logParameters(log);
    if (!checkParameters(log))
        return false;
    QElapsedTimer run;
    run.start();
    // A list that already has entries, such as the one from setSequence, is kept as it is.
    if (sequences.isEmpty()) {
        if (log.detailed())
            log.write(QStringLiteral("setSequences"));
        setSequences();
    }
    if (log.detailed())
        log.write(QStringLiteral("setPhrases"));
    if (!setPhrases(log))
        return false;
    if (log.detailed())
        logSequences(log);
    placementCounter = 0;

    bool grammarOk = false;
    // Without voice leading there are no voices to fail, and the outcome rests on the grammar
    // alone.
    bool voicesOk = !params.voiceLeading;
    if (params.voiceLeading) {
        // Small vocabularies get fewer searches: 3 chords give 6, and from 5 chords on the cap of
        // 10 holds. Advanced chords don't count.
        const int searchAttempts = qMin(2 * vocabChords.count(), kMaxSearchAttempts);
        for (int attempt = 1; attempt <= kVoiceLeadingAttempts && !voicesOk; ++attempt) {
            if (log.detailed())
                log.write(QStringLiteral("------------- generateGrammar #%1").arg(attempt));
            grammarOk = generateGrammar(log);
            // A failed grammar ends the run at once; only failed voice leading leads to another
            // attempt.
            if (!grammarOk)
                break;
            for (int vlTry = 1; vlTry <= kVoiceLeadingTries && !voicesOk; ++vlTry) {
                timer.start();
                if (log.enabled && log.level > 0)
                    log.write(QStringLiteral("voiceLeading #%1").arg(vlTry));
                // One placement object serves the allocation and all searches after it, since the
                // searches go on from the voices it placed. The next try starts with a new one.
                THar_VoicePlacement placement = voicePlacement();
                placement.placeVoices(log);
                ++stats.allocationCount;
                stats.allocationMs += int(timer.elapsed());
                // Restarted so that allocation and search are timed apart; both sums grow over all
                // tries, while run measures the whole.
                timer.start();
                for (int search = 1; search <= searchAttempts && !voicesOk; ++search)
                    voicesOk = placement.voiceLeadingAttempt(log, search);
                ++stats.voiceLeadingCount;
                stats.voiceLeadingMs += int(timer.elapsed());
            }
        }
    } else {
        grammarOk = generateGrammar(log);
    }
    stats.totalMs = int(run.elapsed());
    // Held kinds are counted for a finished progression only, not for one that was given up.
    if (grammarOk && voicesOk)
        countHeldKinds();
    // The grammar is tested first because voicesOk is true from the start when voice leading is
    // off, and a failed grammar would otherwise be reported as OK.
    const QString outcome = !grammarOk ? QStringLiteral("Generate grammar failed")
                            : voicesOk ? QStringLiteral("Generation OK")
                                       : QStringLiteral("Generate voice leading failed");
    // Milliseconds are shown as seconds with three decimals, so 1234 becomes "1.234 seconds".
    log.write(outcome + QStringLiteral("  Time: ")
              + QStringLiteral("%1 seconds")
                    .arg(double(stats.totalMs) / kMsPerSecond, 0, 'f', kRunTimeDecimals));
    return grammarOk && voicesOk;
}

// The pitches of a melody's notes after the pickup: a harmonic plan of
// chord spans, chord tones where spans start and end, next notes drawn by
// interval category in between, and the tonic at the end.

#include "theory/generators/melody/melody.h"

#include "core/base/random.h"
#include "theory/generators/melody/melodicrules.h"
#include "theory/timesigdata.h"

namespace {

constexpr int kMelPitchMiddleOctave = 5;
constexpr int kMelPlanLongBarCount = 8;
constexpr int kMelPlanPhraseBarCount = 4;
const QString kMelPlanTonicChord = QStringLiteral("I");
const QString kMelPlanDominantChord = QStringLiteral("V");
const QStringList kMelPlanRomanNumerals{QStringLiteral("I"),  QStringLiteral("II"),
                                    QStringLiteral("III"), QStringLiteral("IV"),
                                    QStringLiteral("V"),  QStringLiteral("VI"),
                                    QStringLiteral("VII")};
// The chords of the middle spans of an eight-bar plan, equally likely.
const QStringList kMelPlanMiddleChords{QStringLiteral("I"),  QStringLiteral("I"),
                                   QStringLiteral("V"),  QStringLiteral("V"),
                                   QStringLiteral("II"), QStringLiteral("IV"),
                                   QStringLiteral("V")};
// The marker stored with a pitch shows which rule chose it. Notes drawn by chooseNextNote carry
// two letters for the strength of the previous and current note, then the category number.
const QString kMelSpanStartMarker = QStringLiteral("PS");
const QString kMelSpanEndMarker = QStringLiteral("PE");
const QString kMelLastNoteMarker = QStringLiteral("LN");
const QString kMelNearestNoteMarker = QStringLiteral("NN");
// Passes over the notes before a melody whose fallbacks could not keep the
// largest interval is taken as it is.
constexpr int kMelMostPitchPasses = 50;

// Draws a category with a chance proportional to its weight. Weights 2, 0, 3 sum to 5: draws 0 and
// 1 give category 0, draws 2 to 4 give category 2, and a zero weight is never picked.
int melodyWeightedCategory(const TMel_Melody::Weights &weights)
{
    int sum = 0;
    for (int weight : weights)
        sum += weight;
    // Reached when chooseNextNote has struck out all the weighted categories.
    if (sum <= 0)
        return TMel_Melody::Repeat;
    const int draw = randomInt(sum);
    int running = 0;
    for (int category = 0; category < int(weights.size()); ++category) {
        running += weights.at(size_t(category));
        if (running > draw)
            return category;
    }
    return TMel_Melody::Repeat;
}

} // namespace

// A result of 0 means no rule objects. The note at prevPos must already have its pitch, because
// the candidate is judged against it.
bool TMel_Melody::allowed(TMel_NotePos prevPos, const TMel_ScaDeg *cand) const
{
    return checkMelodicRules(*this, prevPos, scaDegAt(bars, prevPos), cand) == 0;
}

// Finds the first sounding note from the first full bar on, which is bar 2 after a pickup.
// Positions count from 1 while the bar list counts from 0, hence the - 1. A missing or empty bar
// gives the none position.
TMel_NotePos TMel_Melody::downbeat() const
{
    const TMel_NotePos first(hasPickup() ? 2 : 1, 1);
    if (first.bar > bars.size() || bars.at(first.bar - 1)->isEmpty())
        return TMel_NotePos();
    return noteAt(bars, first)->rest ? nextNotePosWithRest(bars, first, false) : first;
}

// Tests whether the melody can still reach its ending within the largest interval. Only the note
// that will stand directly before the last one is tested; others pass. In C major with a limit of
// 5 semitones and an ending on degree 1, G in octave 5 passes if the set has the C above (5 away),
// but fails if it has only the C below (7 away).
bool TMel_Melody::leadsToLastNote(TMel_NotePos pos, const TMel_ScaDeg *pitch) const
{
    if (maxInterval == TIntervalNameClass::intNone || pos != keptBeforeLast())
        return true;
    const TMel_ScaDeg ending(lastDegree, 0, lastNoteOctave(pitch));
    return qAbs(pitch->semitonesTo(generationKey, ending)) <= maxIntervalSemitones;
}

// Finds the sounding note that ends up directly before the last one. That is the preceding note
// when the whole melody is kept, but an earlier one when keptNotes cuts out entries before the
// ending.
TMel_NotePos TMel_Melody::keptBeforeLast() const
{
    if (bars.isEmpty() || bars.last()->isEmpty())
        return TMel_NotePos();
    TMel_NotePos last(bars.size(), bars.last()->size());
    if (noteAt(bars, last)->rest)
        last = previousNotePosWithRest(bars, last, false);
    if (last.isNone())
        return last;
    // Rests count as entries too, as they do in the index below.
    int entries = 0;
    for (const TMel_Bar *bar : bars)
        entries += bar->size();
    if (keptNotes <= 0 || entries < 2 || entries <= keptNotes)
        return previousNotePosWithRest(bars, last, false);
    // The list keeps the first keptNotes - 1 entries and the last.
    TMel_NotePos kept;
    // With 12 entries and keptNotes 5, indexes 0 to 3 are scanned and the last sounding note among
    // them is returned.
    int index = 0;
    for (int bar = 1; bar <= bars.size(); ++bar) {
        for (int note = 1; note <= bars.at(bar - 1)->size(); ++note, ++index) {
            if (index > keptNotes - 2)
                return kept;
            if (!noteAt(bars, TMel_NotePos(bar, note))->rest)
                kept = TMel_NotePos(bar, note);
        }
    }
    return kept;
}

// Strength comes from the note's tick offset within its bar, so the rhythm must be complete before
// pitches are chosen.
bool TMel_Melody::isStrong(TMel_NotePos pos) const
{
    return TTimeSigData::beatStrength(timeSig, noteTickOffset(bars, pos.bar, pos.note)) != 0;
}

// Copies the pitch fields one by one and leaves the rest of the note, such as its rest flag, as
// the rhythm set it.
void TMel_Melody::writePitch(TMel_NotePos pos, const TMel_ScaDeg &pitch, const QString &marker)
{
    TMel_Note *note = noteAt(bars, pos);
    note->scaDeg.scaleDegree = pitch.scaleDegree;
    note->scaDeg.accidental = pitch.accidental;
    note->scaDeg.octave = pitch.octave;
    note->marker = marker;
}

// Lays chords over the finished bars. Spans are appended and their ends read from the bar sizes,
// so the rhythm must be built first. A bar count without a branch here gets no spans, and
// pitchPass then draws its notes by weight alone.
void TMel_Melody::buildChordPlan()
{
    // Shifts the bar numbers past the pickup, which itself belongs to the first span. Four bars
    // with a pickup make spans 1 to 3 and 4 to 5.
    const int a = hasPickup() ? 1 : 0;
    const auto endOfBar = [this](int bar) { return TMel_NotePos(bar, bars.at(bar - 1)->size()); };
    const auto addSpan = [&](int fromBar, int toBar, const QString &chord) {
        chordSpans.append(new TMel_ChordSpan(TMel_NotePos(fromBar, 1), endOfBar(toBar), chord));
    };
    if (bars.isEmpty())
        return;
    const int lastBar = bars.size();
    if (fromRhythmGenerator || barCount == 1 || barCount == 2) {
        addSpan(1, lastBar, kMelPlanTonicChord);
        return;
    }
    if (barCount == kMelPlanPhraseBarCount) {
        addSpan(1, a + 2, kMelPlanTonicChord);
        // The dominant comes up two times in three.
        addSpan(a + 3, lastBar, randomInt(3) < 2 ? kMelPlanDominantChord : kMelPlanTonicChord);
    } else if (barCount == kMelPlanLongBarCount) {
        addSpan(1, a + 2, kMelPlanTonicChord);
        addSpan(a + 3, a + 4, kMelPlanMiddleChords.at(randomInt(kMelPlanMiddleChords.size())));
        addSpan(a + 5, a + 6, kMelPlanMiddleChords.at(randomInt(kMelPlanMiddleChords.size())));
        addSpan(a + 7, lastBar, randomBool() ? kMelPlanDominantChord : kMelPlanTonicChord);
    }
}

QString TMel_Melody::generate_notes()
{
    if (bars.isEmpty())
        return tr("melody.generate_notes: No bars in melody.");
    if (bars.last()->isEmpty())
        return tr("melody.generate_notes: No notes in the last bar.");
    TMel_NotePos last(bars.size(), bars.last()->size());
    if (noteAt(bars, last)->rest)
        last = previousNotePosWithRest(bars, last, false);
    if (last.isNone())
        return tr("melody.generate_notes: No notes in melody, rhythm only has rests.");
    // Drawn once for all passes, because leadsToLastNote measures candidates against this degree
    // long before the last note is written.
    lastDegree = drawLastDegree();
    QString error;
    for (int pass = 1; pass <= kMelMostPitchPasses; ++pass) {
        // chooseNearestNote sets this when it has to give up the largest interval before the
        // ending. Each new pass overwrites the pitches of the one before; an error ends the loop
        // at once.
        strained = false;
        error = pitchPass(last);
        if (!error.isEmpty() || !strained)
            break;
    }
    return error;
}

// Makes one walk from the downbeat to the last note, writing pitches from left to right. The order
// matters, since each choice reads the pitch before it.
QString TMel_Melody::pitchPass(TMel_NotePos last)
{
    TMel_NotePos prev = downbeat();
    // After a pickup the downbeat keeps the pitch it already has, and the walk starts from that.
    // Otherwise the first note is drawn from the opening chord.
    if (!hasPickup()) {
        switch (generationKey.keyTonality) {
        case TTonalityClass::tonMajor:
        case TTonalityClass::tonHarmonicMinor:
        case TTonalityClass::tonMelodicMinor: {
            if (chordSpans.isEmpty())
                break;
            const QString error =
                chooseChordNoteAt(prev, chordSpans.first()->chord, nullptr, kMelSpanStartMarker);
            if (!error.isEmpty())
                return error;
            break;
        }
        case TTonalityClass::tonMinorPentatonic:
            return tr("melody.generate_notes: Need to add Minor Pentatonic start note selection.");
        case TTonalityClass::tonMajorPentatonic:
            return tr("melody.generate_notes: Need to add Major Pentatonic start note selection.");
        default:
            break;
        }
    }
    bool prevStrong = isStrong(prev);
    const auto beforeLast = [&last](TMel_NotePos pos) {
        return pos.bar < last.bar || (pos.bar == last.bar && pos.note < last.note);
    };
    // When the downbeat is itself the last sounding note, the ending alone is written, replacing
    // any pitch chosen above.
    if (!beforeLast(prev)) {
        chooseLastNote(last);
        return QString();
    }
    for (TMel_NotePos cur = nextNotePosWithRest(bars, prev, false); cur != last;
         cur = nextNotePosWithRest(bars, cur, false)) {
        if (cur.isNone())
            return tr("melody.generate_notes:  Logic error - did not hit last note.");
        const bool strong = isStrong(cur);
        QString error;
        int startSpan = -1;
        int endSpan = -1;
        // Only strong notes are matched to spans. A span that ends on a weak note gets no chord
        // tone there; that note is drawn by weight like its neighbours.
        for (int i = 0; i < chordSpans.size() && strong; ++i) {
            if (startSpan < 0 && chordSpans.at(i)->from() == cur)
                startSpan = i;
            if (endSpan < 0 && chordSpans.at(i)->to() == cur)
                endSpan = i;
        }
        // A one-note span both starts and ends here; the start wins, so the previous span's
        // closing pitch is still avoided.
        if (startSpan >= 0)
            error = chooseChordNote(startSpan, true);
        else if (endSpan >= 0)
            error = chooseChordNote(endSpan, false);
        else if (strong)
            chooseNextNote(prev, cur, prevStrong ? strongStrongWeights : weakStrongWeights,
                           prevStrong ? QStringLiteral("SS") : QStringLiteral("WS"));
        else
            chooseNextNote(prev, cur, prevStrong ? strongWeakWeights : weakWeakWeights,
                           prevStrong ? QStringLiteral("SW") : QStringLiteral("WW"));
        if (!error.isEmpty())
            return error;
        prev = cur;
        prevStrong = strong;
    }
    // Measured from the kept note, not from prev, so that the octave agrees with what
    // leadsToLastNote assumed.
    chooseLastNoteAfter(last, keptBeforeLast());
    return QString();
}

// A span's first note tries to differ from the note that closed the previous span, so that the
// line moves when the chord changes. The end of a span has no such limit.
QString TMel_Melody::chooseChordNote(int spanIndex, bool start)
{
    const TMel_ChordSpan *span = chordSpans.value(spanIndex);
    if (!span)
        return QString();
    const TMel_NotePos pos = start ? span->from() : span->to();
    const TMel_ScaDeg *avoid =
        start && spanIndex > 0 ? scaDegAt(bars, chordSpans.at(spanIndex - 1)->to()) : nullptr;
    return chooseChordNoteAt(pos, span->chord, avoid,
                             start ? kMelSpanStartMarker : kMelSpanEndMarker);
}

// Chooses in falling order of preference: a chord tone other than the avoided one, then the
// avoided one, then any allowed note of the set, and last the nearest note. The only error is an
// unknown chord name.
QString TMel_Melody::chooseChordNoteAt(TMel_NotePos pos, const QString &chord,
                                       const TMel_ScaDeg *avoid, const QString &marker)
{
    const TMel_NotePos prevPos = previousNotePosWithRest(bars, pos, false);
    QList<int> chordDegrees;
    const QString error = chordNotes(chord, chordDegrees);
    if (!error.isEmpty())
        return error;
    QList<const TMel_ScaDeg *> candidates;
    const TMel_ScaDeg *avoided = nullptr;
    for (const TMel_ScaDeg *entry : noteSet->degrees) {
        if (!chordDegrees.contains(entry->scaleDegree) || !allowed(prevPos, entry)
            || !leadsToLastNote(pos, entry))
            continue;
        // Set aside rather than dropped, so it can still serve when it is the only chord tone that
        // fits.
        if (avoid && *entry == avoid)
            avoided = entry;
        else
            candidates.append(entry);
    }
    if (candidates.isEmpty() && !avoided) {
        // No chord tone fits: any note of the set the rules allow.
        for (const TMel_ScaDeg *entry : noteSet->degrees) {
            if (allowed(prevPos, entry) && leadsToLastNote(pos, entry))
                candidates.append(entry);
        }
    }
    const TMel_ScaDeg *chosen =
        candidates.isEmpty() ? avoided : candidates.at(randomInt(candidates.size()));
    if (!chosen) {
        chooseNearestNote(pos);
        return QString();
    }
    writePitch(pos, *chosen, marker);
    return QString();
}

// Turns a Roman numeral into the three degrees of its triad.
QString TMel_Melody::chordNotes(const QString &chord, QList<int> &degrees)
{
    const QString trimmed = chord.trimmed();
    // indexOf gives -1 for an unknown name, so 0 marks an invalid chord and valid roots run from 1
    // to 7.
    const int root = kMelPlanRomanNumerals.indexOf(trimmed) + 1;
    if (root == 0)
        return tr("melody.chordNotes: Invalid chord '%1'").arg(trimmed);
    constexpr int kSixth = 6;
    constexpr int kFourth = 4;
    // The third and fifth wrap back into 1 to 7: V gives 5, 7, 2 and VI gives 6, 1, 3.
    degrees = {root, root >= kSixth ? root - 5 : root + 2, root >= kFourth ? root - 3 : root + 4};
    return QString();
}

// Draws a category, looks for a pitch in it and, if there is none, strikes the category out and
// draws again. The previous note must already have a pitch, since all the categories start from
// it.
void TMel_Melody::chooseNextNote(TMel_NotePos prevPos, TMel_NotePos cur, const Weights &weights,
                                 const QString &label)
{
    // A copy, so that striking out categories here leaves the melody's own weights unchanged for
    // later notes.
    Weights open = weights;
    const TMel_ScaDeg *prev = scaDegAt(bars, prevPos);
    for (int attempt = 0; attempt < MaxNextNoteAttempts; ++attempt) {
        const int category = melodyWeightedCategory(open);
        const TMel_ScaDeg *pitch = nullptr;
        switch (category) {
        case Repeat:
            // A repeat is held only to the ending's limit; allowed() is not asked.
            pitch = leadsToLastNote(cur, prev) ? prev : nullptr;
            break;
        case Step:
            pitch = stepCandidate(prevPos, cur, 1);
            break;
        case Third:
            pitch = stepCandidate(prevPos, cur, 2);
            break;
        case Fourth:
            pitch = stepCandidate(prevPos, cur, 3);
            break;
        default:
            pitch = leapCandidate(prevPos, cur);
            break;
        }
        if (pitch) {
            writePitch(cur, *pitch, label + QString::number(category));
            return;
        }
        open.at(size_t(category)) = 0;
    }
    chooseNearestNote(cur);
}

// Last resort when no rule-abiding note was found: takes the set's note closest to the previous
// one, without asking allowed(). A note that also leads to the ending is preferred, even if
// another lies closer.
void TMel_Melody::chooseNearestNote(TMel_NotePos pos)
{
    const TMel_ScaDeg *prev = scaDegAt(bars, previousNotePosWithRest(bars, pos, false));
    const TMel_ScaDeg *nearest = nullptr;
    const TMel_ScaDeg *reaching = nullptr;
    // Starting one above the limit shuts out larger jumps: with a limit of 7, a note 8 semitones
    // away is never taken. On equal distance the earlier entry stays.
    int nearestDistance = maxIntervalSemitones + 1;
    int reachingDistance = nearestDistance;
    for (const TMel_ScaDeg *entry : noteSet->degrees) {
        const int distance = prev ? qAbs(prev->semitonesTo(generationKey, *entry)) : 0;
        if (distance < nearestDistance) {
            nearest = entry;
            nearestDistance = distance;
        }
        if (distance < reachingDistance && leadsToLastNote(pos, entry)) {
            reaching = entry;
            reachingDistance = distance;
        }
    }
    // Stays true for the rest of the pass once set, which makes generate_notes try again.
    strained = strained || !reaching;
    const TMel_ScaDeg *chosen = reaching ? reaching : nearest;
    if (chosen)
        writePitch(pos, *chosen, kMelNearestNoteMarker);
    else
        chooseLastNote(pos);
}

// Looks the given number of scale steps above and below the previous note; from degree 3 in major,
// two steps try 5 and 1. A coin decides when both fit, and null means neither does.
const TMel_ScaDeg *TMel_Melody::stepCandidate(TMel_NotePos prevPos, TMel_NotePos cur,
                                               int steps) const
{
    const TMel_ScaDeg *prev = scaDegAt(bars, prevPos);
    const int tonality = generationKey.keyTonality;
    const auto neighbour = [&](int direction) -> const TMel_ScaDeg * {
        TMel_ScaDeg moved = *prev;
        for (int i = 0; i < steps; ++i)
            moved = TMel_ScaDeg::step(moved, tonality, direction);
        // Matched by degree and octave only, so the accidental comes from the set's entry.
        const TMel_ScaDeg *entry = findScaDeg(noteSet->degrees, moved.scaleDegree, moved.octave);
        return entry && allowed(prevPos, entry) && leadsToLastNote(cur, entry) ? entry : nullptr;
    };
    const TMel_ScaDeg *upper = neighbour(TMel_ScaDeg::Up);
    const TMel_ScaDeg *lower = neighbour(TMel_ScaDeg::Down);
    if (upper && lower)
        return randomBool() ? upper : lower;
    return upper ? upper : lower;
}

const TMel_ScaDeg *TMel_Melody::leapCandidate(TMel_NotePos prevPos, TMel_NotePos cur) const
{
    const TMel_ScaDeg *prev = scaDegAt(bars, prevPos);
    const int tonality = generationKey.keyTonality;
    const TMel_ScaDeg *above = findStep(noteSet->degrees, tonality, TMel_ScaDeg::Up, prev);
    const TMel_ScaDeg *below = findStep(noteSet->degrees, tonality, TMel_ScaDeg::Down, prev);
    QList<const TMel_ScaDeg *> pool;
    for (const TMel_ScaDeg *entry : noteSet->degrees) {
        // The same note and its direct neighbours belong to Repeat and Step. Thirds and fourths
        // stay in the pool.
        if (entry == above || entry == below || *entry == prev || !allowed(prevPos, entry)
            || !leadsToLastNote(cur, entry))
            continue;
        // Closer notes get more copies in the pool: with a limit of 12, a note 5 semitones away
        // gets 8 and one 12 away gets 1. Beyond the limit the weight is 0 or less, which adds
        // none.
        const int weight =
            maxIntervalSemitones - qAbs(prev->semitonesTo(generationKey, *entry)) + 1;
        for (int i = 0; i < weight; ++i)
            pool.append(entry);
    }
    return pool.isEmpty() ? nullptr : pool.at(randomInt(pool.size()));
}

// A closed ending is always degree 1. An open one ends on 1 three times in five and on 3 or 5 once
// each, falling back to 1 if the set lacks the degree.
int TMel_Melody::drawLastDegree() const
{
    if (!openEnding)
        return 1;
    constexpr int kEndingDraws = 5;
    const int draw = randomInt(kEndingDraws);
    const int degree = draw == 0 ? 3 : draw == 1 ? 5 : 1;
    return findScaDegByDegree(noteSet->degrees, degree) ? degree : 1;
}

// Picks the octave that brings the last degree closest to prev, trying prev's own octave and the
// one above. From B in octave 5 in C major, the C above is 1 semitone away and the C below 11, so
// octave 6 wins if the set has it. Ties go to the lower octave.
int TMel_Melody::lastNoteOctave(const TMel_ScaDeg *prev) const
{
    if (!prev)
        return kMelPitchMiddleOctave;
    const int low = prev->octave;
    const int high = low + 1;
    const TMel_ScaDeg lowLast(lastDegree, 0, low);
    const TMel_ScaDeg highLast(lastDegree, 0, high);
    const int toLow = qAbs(prev->semitonesTo(generationKey, lowLast));
    const int toHigh = qAbs(prev->semitonesTo(generationKey, highLast));
    const bool lowInSet = findScaDeg(noteSet->degrees, lastDegree, low);
    const bool highInSet = findScaDeg(noteSet->degrees, lastDegree, high);
    if (toLow <= toHigh && lowInSet)
        return low;
    if (toHigh < toLow && highInSet)
        return high;
    return lowInSet ? low : kMelPitchMiddleOctave;
}

void TMel_Melody::chooseLastNote(TMel_NotePos pos)
{
    chooseLastNoteAfter(pos, previousNotePosWithRest(bars, pos, false));
}

// The reference note is passed in because, in a shortened melody, it need not be the one directly
// before pos.
void TMel_Melody::chooseLastNoteAfter(TMel_NotePos pos, TMel_NotePos from)
{
    writePitch(pos, TMel_ScaDeg(lastDegree, 0, lastNoteOctave(scaDegAt(bars, from))),
               kMelLastNoteMarker);
}

/*
 * Runs the generation of a melody and turns the result into playable notes. The rhythm comes
 * first, generated or copied, then melodyGenerate checks the parameters, sets the generation key
 * and fills in the pitches. The bars stay in that key: noteList transposes and shifts a separate
 * list, which fillSmf also uses. alterNotes changes the bars in place, so note lists made before
 * it no longer match.
 */
#include "theory/generators/melody/melody.h"

#include "core/base/random.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"

namespace {

constexpr int kMelodyMinorFlats = 3;
constexpr int kMelodyAlterDrawRange = 1000000;
constexpr int kMelodyHighestDegree = 7;

// Relies on the order of the enumerators: every tonality declared between these two counts as
// generated.
bool isGeneratedTonality(int tonality)
{
    return tonality >= TTonalityClass::tonMajor && tonality <= TTonalityClass::tonMajorPentatonic;
}

} // namespace

void TMel_Melody::reset()
{
    chordSpans.clear();
    bars.clear();
    // Although a public setting, this goes back to true, so the next note list works out its own
    // octave shift. A caller that wants a fixed shift must set both fields again after a reset.
    fitToClef = true;
    pickupTicks = 0;
    octaveShift = 0;
}

QList<int> TMel_Melody::barCountChoices()
{
    return {1, 2, 4, 8};
}

QString TMel_Melody::generate()
{
    // Cleared here because only a melody with a pickup sets it later; a value left from an earlier
    // run would reach fillSmf.
    pickupTicks = 0;
    const QString error = generate_rhythm();
    if (!error.isEmpty())
        return error;
    return melodyGenerate();
}

QString TMel_Melody::generateFromRhythm(const TRhythmGenerator &rhythm)
{
    pickupTicks = 0;
    copyRhythm(rhythm);
    return melodyGenerate();
}

// Takes time signature, bar count and rests from the generator, overwriting what the caller set,
// but fills in the note set and largest interval only where they are unset.
void TMel_Melody::copyRhythm(const TRhythmGenerator &rhythm)
{
    fromRhythmGenerator = true;
    if (noteSetNumber == -1)
        noteSetNumber = GeneratedRhythmNoteSet;
    if (maxInterval == TIntervalNameClass::intNone)
        maxInterval = TIntervalNameClass::intPer5;
    timeSig = rhythm.timeSig;
    barCount = rhythm.numBars;
    rests = hasRest(rhythm.bars);
    for (const TMel_Bar *source : rhythm.bars) {
        auto *bar = new TMel_Bar;
        for (const TMel_Note *note : *source)
            bar->append(new TMel_Note(note->durationPart(), note->fragmentIndex));
        bars.append(bar);
    }
}

QString TMel_Melody::melodyGenerate()
{
    if (noteSetNumber == -1)
        return tr("melodyGenerate: noteSet number is invalid");
    if (maxInterval == TIntervalNameClass::intNone)
        return tr("melodyGenerate: maximum interval has not been set.");
    // The set belongs to the global list; the melody only points to it.
    noteSet = findNoteSet(melodyNoteSets(), noteSetNumber);
    if (!noteSet)
        return tr("melodyGenerate: note set %1 is not loaded.").arg(noteSetNumber);
    maxIntervalSemitones = intervalSemitones(maxInterval);
    const TTonalityClass::Type tonality = outputKey.keyTonality;
    if (!isGeneratedTonality(tonality))
        return tr("melodyGenerate: melodies in tonality %1 are not generated.").arg(tonality);
    generationKey.keyTonality = tonality;
    // Degrees are generated in C, so that octave 5 runs from the tonic up
    // in every tonality.
    if (tonality == TTonalityClass::tonMajor)
        generationKey.keySignature = TKeySignature(0, true);
    else if (tonality == TTonalityClass::tonHarmonicMinor
             || tonality == TTonalityClass::tonMelodicMinor)
        generationKey.keySignature = TKeySignature(kMelodyMinorFlats, false);
    // The pickup needs the note set, the interval limit and the generation key set above. It goes
    // before the other pitches because it also writes the downbeat they continue from.
    if (hasPickup()) {
        const QString error = generate_anacrusis();
        if (!error.isEmpty())
            return error;
    }
    buildChordPlan();
    return generate_notes();
}

TMel_Bar *TMel_Melody::barAt(int index) const
{
    return bars.value(index);
}

// Rests stay in the list, with octave 0 and degree 0, and count towards maxNotes. degrees is
// appended to, not cleared, so it should come in empty to run parallel to out.
void TMel_Melody::noteList(QList<TMidiPlayNote> &out, int maxNotes, QList<int> *degrees)
{
    out.clear();
    for (const TMel_Bar *bar : bars) {
        for (const TMel_Note *note : *bar) {
            const TNoteName name =
                note->rest ? TNoteNameClass::nnNone
                           : generationKey.degreeNoteName(note->scaDeg.scaleDegree);
            out.append(TMidiPlayNote(name, note->rest ? 0 : note->scaDeg.octave, note->duration,
                                     note->rest, note->dotted, note->tupletBase, note->tupletLeft,
                                     note->tupletRight, note->tupletPosition));
            if (degrees)
                degrees->append(note->rest ? 0 : note->scaDeg.scaleDegree);
        }
    }
    transposeNotesToKey(out, generationKey.keySignature, outputKey.keySignature,
                        generationKey.keyTonality);
    // The fitted shift is stored, so a caller can clear fitToClef and get a later list, such as
    // that of an altered melody, in the same octave. Fitting comes before the shortening below and
    // thus looks at the dropped notes too.
    if (fitToClef)
        octaveShift = fitNotesToClef(out, clef);
    else
        shiftNotesByOctaves(out, octaveShift);
    if (maxNotes > 0 && out.size() >= 2 && out.size() > maxNotes) {
        while (out.size() > maxNotes) {
            // Dropping the last but one each time keeps the beginning and the final note: of 10
            // notes with maxNotes 6, indexes 8, 7, 6 and 5 go, leaving 0 to 4 and 9.
            const int index = out.size() - 2;
            out.removeAt(index);
            if (degrees)
                degrees->removeAt(degrees->size() - 2);
        }
    }
}

void TMel_Melody::fillSmf(TSMF &smf, bool countIn, bool click, int accentNote, int beatNote)
{
    QList<TMidiPlayNote> notes;
    noteList(notes);
    smf.setTimeSig(timeSig);
    smf.setNotes(notes, pickupTicks);
    // The pickup bar gets no clicks: five bars of which one is a pickup give 4.
    const int clickBars = click ? bars.size() - (hasPickup() ? 1 : 0) : 0;
    smf.addMetronome(clickBars, countIn ? 1 : 0, accentNote, beatNote, true);
}

// Bars with several notes, except the last bar, are tried first in random order; the last bar and
// one-note bars serve only when those do not suffice. Returns false when fewer changes could be
// made, and those already made stay.
bool TMel_Melody::alterNotes(int changes, TIntervalNameClass::Type maxChange,
                             QList<int> &changedIndex)
{
    changedIndex.clear();
    QList<bool> eligible;
    for (int i = 0; i < bars.size(); ++i) {
        changedIndex.append(-1);
        eligible.append(i < bars.size() - 1 && bars.at(i)->size() > 1);
    }
    int made = 0;
    const auto changeEligibleBars = [&]() {
        while (made < changes && eligible.contains(true)) {
            int index = randomInt(bars.size());
            // Ends because the loop condition guarantees an eligible bar. Each bar drawn is then
            // struck off, changed or not, so the outer loop ends as well.
            while (!eligible.at(index))
                index = randomInt(bars.size());
            const int changed = alterNoteInBar(index, maxChange);
            if (changed >= 0) {
                changedIndex[index] = changed;
                ++made;
            }
            eligible[index] = false;
        }
    };
    changeEligibleBars();
    if (made < changes) {
        for (int i = 0; i < bars.size(); ++i) {
            if (changedIndex.at(i) < 0 && (i == bars.size() - 1 || bars.at(i)->size() == 1))
                eligible[i] = true;
        }
        changeEligibleBars();
    }
    return made == changes;
}

// Gives every allowed replacement of every note a random draw and keeps the highest, which chooses
// evenly without first collecting the candidates. Returns the index of the changed note, or -1
// with the bar untouched.
int TMel_Melody::alterNoteInBar(int barIndex, TIntervalNameClass::Type maxChange)
{
    const TMel_Bar *bar = bars.at(barIndex);
    const int maxSemitones = intervalSemitones(maxChange);
    int winner = -1;
    int bestDraw = -1;
    TMel_ScaDeg chosen;
    for (int i = 0; i < bar->size(); ++i) {
        const TMel_Note *note = bar->at(i);
        if (note->scaDeg.scaleDegree < 0)
            continue;
        // Positions count bars and notes from 1, the lists from 0.
        const TMel_NotePos pos(barIndex + 1, i + 1);
        const TMel_ScaDeg *before = scaDegAt(bars, previousNotePosWithRest(bars, pos, false));
        const TMel_ScaDeg *after = scaDegAt(bars, nextNotePosWithRest(bars, pos, false));
        // The first note of the bar gives way: if it leads so far, the first candidate of a later
        // note replaces it whatever its draw. It is changed only when no later note has a
        // candidate.
        bool laterNote = winner == 0 && i > 0;
        // One octave either way is enough, as candidates more than 12 semitones away are refused
        // below.
        for (int octave = note->scaDeg.octave - 1; octave <= note->scaDeg.octave + 1; ++octave) {
            for (int degree = 1; degree <= kMelodyHighestDegree; ++degree) {
                const TMel_ScaDeg cand(degree, 0, octave);
                const auto samePitch = [&cand](const TMel_ScaDeg *other) {
                    return other && other->scaleDegree == cand.scaleDegree
                           && other->octave == cand.octave;
                };
                const int distance = qAbs(note->scaDeg.semitonesTo(generationKey, cand));
                // Also refuses the pitches of the sounding neighbours, so a change never creates a
                // repeated note.
                if (samePitch(&note->scaDeg) || samePitch(before) || samePitch(after)
                    || distance < 1 || distance > Music::SemitonesPerOctave
                    || intervalSemitones(note->scaDeg.intervalTo(generationKey, cand))
                           > maxSemitones)
                    continue;
                const int draw = randomInt(kMelodyAlterDrawRange);
                if (draw > bestDraw || laterNote) {
                    bestDraw = draw;
                    winner = i;
                    chosen = cand;
                    laterNote = false;
                }
            }
        }
    }
    if (winner < 0)
        return -1;
    TMel_Note *note = bar->at(winner);
    note->scaDeg.scaleDegree = chosen.scaleDegree;
    note->scaDeg.octave = chosen.octave;
    note->scaDeg.accidental = 0;
    return winner;
}

/*
 * Builds a chain of growing chords at random, marks what the student wrote and fills the result
 * page. generateQuestion retries generateChain, which extends chordPitches note by note and lets
 * moveTwoNotes derive the fourth chord from it; the chords are kept as pitches for marking and as
 * events for sound and notation. Marking compares answerPart, which must be filled beforehand,
 * with expectedChord and rebuilds answerEvents. The result page shows those events, so marking has
 * to run before createResultWidget. Generation and marking report success with an empty string.
 */
#include "topics/chords/vcluchodrill.h"

#include "core/base/random.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesig.h"
#include "topics/chords/vclucholevel.h"

#include <QtGlobal>

namespace {

using TNN = TNoteNameClass;

// Chords are whole notes.
constexpr int cluChoChordDuration = Music::WholeNote;
constexpr int resultMinimumWidth = 500;
constexpr int resultWidthPerChord = 80;
// The notes moved to make the fourth chord.
constexpr int movedNotes = 2;

// Added and moved notes stay between A in octave 4 and G in octave 6.
const TPitch lowestPitch(TNN::nnA, 4);
const TPitch highestPitch(TNN::nnG, 6);

// The intervals a chord's new note lies from the note added last, tried in
// this order, each up and then down.
const QList<TIntervalNameClass::Type> clusterIntervals{
    TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2, TIntervalNameClass::intPer4};

// By octave first, then by note name.
bool isAbove(const TPitch &pitch, const TPitch &limit)
{
    return pitch.octave > limit.octave
        || (pitch.octave == limit.octave && pitch.noteName > limit.noteName);
}

bool isBelow(const TPitch &pitch, const TPitch &limit)
{
    return pitch.octave < limit.octave
        || (pitch.octave == limit.octave && pitch.noteName < limit.noteName);
}

// Only the limit in the direction of travel is tested; the note moved from is taken to lie within
// both. A pitch equal to a limit passes.
bool inLimits(const TPitch &pitch, TDirectionClass::Type direction)
{
    return direction == TDirectionClass::dirUp ? !isAbove(pitch, highestPitch)
                                               : !isBelow(pitch, lowestPitch);
}

} // namespace

const QList<int> &TVCluChoDrill::clusterChordSizes()
{
    // Chord k holds the starting note and k added ones, which gives 2, 3 and 4; the fourth chord
    // only moves notes and so stays at 4.
    static const QList<int> sizes{2, 3, 4, 4};
    return sizes;
}

const QList<TNoteName> &TVCluChoDrill::clusterStartNotes()
{
    // C, C sharp and D flat never start a chain.
    static const QList<TNoteName> notes{
        TNN::nnD,  TNN::nnDsh, TNN::nnEfl, TNN::nnE,  TNN::nnF,  TNN::nnFsh, TNN::nnGfl,
        TNN::nnG,  TNN::nnGsh, TNN::nnAfl, TNN::nnA,  TNN::nnAsh, TNN::nnBfl, TNN::nnB};
    return notes;
}

TVCluChoDrill::TVCluChoDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

TVCluChoLevel *TVCluChoDrill::cluChoLevel() const
{
    return qobject_cast<TVCluChoLevel *>(currentTopicLevel());
}

// Each attempt starts afresh; the first to succeed ends the loop, and after generationAttempts
// failures the text of the last one is returned.
QString TVCluChoDrill::generateQuestion()
{
    QString text;
    for (int attempt = 0; attempt < generationAttempts; ++attempt) {
        text = generateChain();
        if (text.isEmpty())
            break;
    }
    return text;
}

QString TVCluChoDrill::generateChain()
{
    chordPitches.clear();
    lastChordPitches.clear();
    startNoteEvents.clear();
    playEvents.clear();
    questionEvents.clear();
    answerEvents.clear();
    // Without a level the count is 3; a stored 0 becomes 1 and a stored 9 becomes 4.
    const TVCluChoLevel *level = cluChoLevel();
    // A stored count outside the level's check never builds more chords
    // than there are sizes to mark them by.
    chordCount = qBound(TVCluChoLevel::minimumChords,
                        level ? level->chordCount : TVCluChoLevel::defaultChords,
                        TVCluChoLevel::maximumChords);

    const QList<TNoteName> &starts = clusterStartNotes();
    const TPitch start(starts.at(randomInt(starts.size())), startOctave);
    chordPitches << start;
    appendPitchNote(startNoteEvents, start, cluChoChordDuration, 0);
    questionEvents = startNoteEvents;

    // At most three chords grow by a note; a count of 4 leaves the last one to moveTwoNotes.
    const int grownChords = qMin(chordCount, TVCluChoLevel::maximumChords - 1);
    for (int step = 1; step <= grownChords; ++step) {
        // The intervals count from the note added last, not from the lowest or the starting note.
        // From D5 the choices are E flat 5, C sharp 5, G5 and A4: E5 and C5 drop out because their
        // letter and octave are already among the candidates. A major second gets in where the
        // minor second was refused, as upward from G flat 5, where A double flat gives way to A
        // flat 5.
        const TPitch base = chordPitches.last();
        QList<TPitch> candidates;
        for (const TIntervalNameClass::Type interval : clusterIntervals) {
            for (const TDirectionClass::Type direction :
                 {TDirectionClass::dirUp, TDirectionClass::dirDown}) {
                const TPitch pitch = pitchAtIntervalByTable(base, interval, direction);
                if (pitch.isNone() || !inLimits(pitch, direction)
                    || isDoubleAccidental(pitch.noteName)
                    || indexOfSameLetterAndOctave(chordPitches, pitch) >= 0
                    || indexOfSameLetterAndOctave(candidates, pitch) >= 0)
                    continue;
                candidates << pitch;
            }
        }
        if (candidates.isEmpty())
            return tr("Unable to generate chord %1, previous '%2'.")
                .arg(step)
                .arg(pitchListText(chordPitches));
        chordPitches << candidates.at(randomInt(candidates.size()));
        appendChordPitches(questionEvents, chordPitches, cluChoChordDuration);
    }

    if (chordCount == TVCluChoLevel::maximumChords) {
        const QString text = moveTwoNotes();
        if (!text.isEmpty())
            return text;
        appendChordPitches(questionEvents, lastChordPitches, cluChoChordDuration);
    }
    // Reached only on success, so a failed attempt leaves playEvents empty.
    playEvents = questionEvents;
    return QString();
}

// Every note offers its octave above and below, minus those past a limit or on a letter and octave
// already taken; A4, say, can go to A5 if that is free, but not to A3. Candidates differ from the
// third chord and from each other, so the two moves can't land on the same spot.
QString TVCluChoDrill::moveTwoNotes()
{
    QList<TPitch> candidates;
    for (const TPitch &pitch : qAsConst(chordPitches)) {
        const TPitch up(pitch.noteName, pitch.octave + 1);
        const TPitch down(pitch.noteName, pitch.octave - 1);
        for (const TPitch &moved : {up, down}) {
            const bool isUp = moved.octave > pitch.octave;
            if (!inLimits(moved, isUp ? TDirectionClass::dirUp : TDirectionClass::dirDown)
                || indexOfSameLetterAndOctave(chordPitches, moved) >= 0
                || indexOfSameLetterAndOctave(candidates, moved) >= 0)
                continue;
            candidates << moved;
        }
    }
    lastChordPitches = chordPitches;
    for (int move = 0; move < movedNotes; ++move) {
        if (candidates.isEmpty())
            return tr("Unable to generate chord %1, previous '%2'.")
                .arg(chordCount)
                .arg(pitchListText(lastChordPitches));
        // A move changes only the octave, so the note name finds the note to replace. The moved
        // note keeps its place in the list, which stays in order of adding rather than of pitch.
        const TPitch moved = candidates.takeAt(randomInt(candidates.size()));
        const int index = indexOfPitchByNoteName(lastChordPitches, moved.noteName);
        if (index < 0)
            return tr("Unable to find note %1 in chord %2.")
                .arg(moved.displayText(), pitchListText(lastChordPitches));
        lastChordPitches[index] = moved;
        // Drops the other octave of the same note, so the second move takes a different note.
        // Going backwards keeps the remaining indexes valid after removeAt.
        for (int i = candidates.size() - 1; i >= 0; --i) {
            if (candidates.at(i).noteName == moved.noteName)
                candidates.removeAt(i);
        }
    }
    return QString();
}

QList<TPitch> TVCluChoDrill::expectedChord(int k) const
{
    if (k == TVCluChoLevel::maximumChords)
        return lastChordPitches;
    return chordPitches.mid(0, k + 1);
}

QString TVCluChoDrill::answerText()
{
    return notesToMusicString(questionEvents, false);
}

QString TVCluChoDrill::isAnswerCorrect()
{
    int expected = 1;
    int correct = 0;
    int incorrect = 0;
    // Never more chords than there are sizes to mark them by.
    const int marked = qMin(chordCount, clusterChordSizes().size());
    for (int k = 1; k <= marked; ++k) {
        const TNotationEvent *chord = nullptr;
        if (answerPart.measureCount() > k) {
            const TNotationMeasure *measure = answerPart.measureAt(k);
            const TNotationVoice *voice = measure->voiceCount() > 0 ? measure->voiceAt(0) : nullptr;
            if (voice && voice->eventCount() > 0)
                chord = voice->event(0);
        }
        // A missing bar, voice or event counts as no notes, so the chord's whole size is marked
        // incorrect. Extra notes count as incorrect as well: chord 2 is due three notes, and if
        // four are written with two of them right, expected grows by 4, incorrect by 1 for the
        // extra and 1 for the missing note, and correct by 2.
        const int written = chord ? chord->noteCount() : 0;
        const int size = clusterChordSizes().at(k - 1);
        expected += qMax(written, size);
        incorrect += qMax(0, written - size);
        const QList<TPitch> pitches = expectedChord(k);
        for (int i = 0; i < size && i < pitches.size(); ++i) {
            // Compared by MIDI number, so a D sharp written for an E flat is right.
            if (chord && chord->notes.indexOfMidi(pitches.at(i).midiNumber()) >= 0)
                ++correct;
            else
                ++incorrect;
        }
    }
    answerEvents.clear();
    answerPart.voiceMusicEvents(answerEvents, 0);
    setComplexScore(expected, incorrect, correct);
    return incorrect > 0 ? tr("Incorrect.") : QString();
}

QWidget *TVCluChoDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->setMinimumWidth(chordCount * resultWidthPerChord + resultMinimumWidth);
    page->showTwoScorePage();
    const std::pair<TNotation *, const QList<TMidiPlayNote> *> scores[] = {
        {page->scoreTwoTop(), &questionEvents}, {page->scoreTwoBottom(), &answerEvents}};
    for (const auto &[score, events] : scores) {
        score->clear();
        score->timeSigDraw = false;
        score->defaultTimeSignature = TTimeSigClass::ts44;
        score->justified = TNotationJustification::SingleMiddle;
        TNotationPart *part = score->addPart(-1);
        part->setVoiceFromMusicEvents(*events, score, 0, int(TNotationStemDirection::Either),
                                      true);
        score->relayout();
    }
    page->setQuestionNotation(page->scoreTwoTop(), 0);
    page->setUserAnswerNotation(page->scoreTwoBottom(), 0);
    page->setPlayEventLists(&answerEvents, &playEvents, nullptr);
    page->setScoreTwoCaptions(tr("Correct Answer"), tr("Your Answer"));
    page->setScoreTwoBottomVisible(!answerCorrect);
    return page;
}

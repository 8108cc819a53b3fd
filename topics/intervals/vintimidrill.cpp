/*
 * Draws an interval from the level, builds the two notes that have to be sung together with the
 * texts that go with them, and later marks the sung notes against that pair. generateQuestion
 * leaves its result in the drill's public fields, and the notes sung are gathered in answerNotes.
 * isAnswerCorrect works from the closest match to the loosest and rewrites answerNotes into the
 * spelling that is to be displayed. createResultWidget draws and plays both lists, so it has to
 * run after marking. From generateQuestion and isAnswerCorrect an empty string means success, any
 * other text tells what went wrong.
 */
#include "topics/intervals/vintimidrill.h"

#include "core/base/random.h"
#include "student/resultform.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesig.h"
#include "topics/intervals/vintimilevel.h"

namespace {

constexpr int intImiNoteCount = 2;
// The duration code of a note sounding together with the next one.
constexpr int intImiTogether = 0;
// The result page plays both notes as a chord, then one after the other.
constexpr int intImiPlaybackStyle = 2;
constexpr int intImiAllParts = -1;

// Notes that differ by whole octaves give the same value: 60 and 72 both leave 0, 67 and 79 both
// leave 7.
int pitchClassOf(int midiNumber)
{
    return midiNumber % Music::SemitonesPerOctave;
}

TDirectionClass::Type directionOf(bool down)
{
    return down ? TDirectionClass::dirDown : TDirectionClass::dirUp;
}

} // namespace

TVIntImiDrill::TVIntImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

void TVIntImiDrill::resetQuestion()
{
    interval = TIntervalNameClass::intNone;
    descending = false;
    melodic = false;
    captionText.clear();
    instructionText.clear();
    givenNote = TMidiPlayNote();
    displayIntervalName = true;
    expectedCount = 0;
    expectedNotes.clear();
    sungCount = 0;
    answerNotes.clear();
}

QString TVIntImiDrill::generateQuestion()
{
    auto *level = qobject_cast<TVIntImiLevel *>(currentTopicLevel());
    // The reset comes before the test for an interval, so a failed question leaves empty lists and
    // not the notes of the previous one.
    resetQuestion();
    // Without a level a default item stands in. Its interval has to be intNone, because the return
    // below is what keeps the null level from being used further down.
    const TLevelIntervalItem item = level ? level->intervals.randomEntry() : TLevelIntervalItem();
    if (item.interval == TIntervalNameClass::intNone)
        return tr("TVIntImiDrill::generateQuestion: No intervals to select from.");

    interval = item.interval;
    // For a harmonic interval with both orders allowed this is a random draw, so it is made once
    // and kept. The instruction, the pitches and the marking all have to follow the same
    // direction.
    descending = level->directionForGroup(item.group);
    melodic = item.group != TLevelIntervalGroup::Harmonic;
    displayIntervalName = level->displayName;
    const QString name = intervalName(interval);
    if (melodic) {
        instructionText = tr("Sing the played interval.");
        captionText = descending ? tr("%1 DESCENDING").arg(name) : tr("%1 ASCENDING").arg(name);
    } else {
        instructionText = descending ? tr("Sing the played interval from TOP to BOTTOM.")
                                     : tr("Sing the played interval from BOTTOM to TOP.");
        captionText = name;
    }

    const TPitch start = level->startNoteRange.startingPitch(
        intervalSemitones(interval), !descending, randomBool(), level->startNoteNatural);
    const TPitch second = pitchAtInterval(start, interval, directionOf(descending));
    // The harmonic pair gives the first note the duration code for sounding with the next, and the
    // second note carries the length of both. In the melodic pair each note has a quarter of its
    // own.
    appendPitchNote(expectedNotes, start, melodic ? Music::QuarterNote : intImiTogether, 0);
    appendPitchNote(expectedNotes, second, melodic ? Music::QuarterNote : Music::HalfNote, 0);
    // A fixed start or one restricted to natural notes keeps the spelling it was given; respelling
    // is left to the free random start.
    if (!level->startNoteRange.hasFixedStart() && !level->startNoteNatural)
        spellFromEasiestStart(expectedNotes);
    expectedCount = intImiNoteCount;
    givenNote = expectedNotes.first();
    return QString();
}

QString TVIntImiDrill::answerText()
{
    return QString();
}

QString TVIntImiDrill::isAnswerCorrect()
{
    const int takenCount = answerNotes.size();
    if (takenCount < intImiNoteCount)
        return tr("Answer not fully entered.");

    // Counts notes hit exactly and notes hit in another octave, the latter as long as they are off
    // by the same number of octaves. Expected 60 and 67, sung 72 and 79: both offsets are 6 - 5 =
    // 1, so shifted reaches 2. Sung 72 and 67 gives exact 1 and shifted 1, which satisfies neither
    // test below.
    int exact = 0;
    int shifted = 0;
    int offset = 0;
    bool haveOffset = false;
    for (int i = 0; i < expectedCount; ++i) {
        const int expected = expectedNotes.at(i).noteNum;
        const int sung = i < takenCount ? answerNotes.at(i).noteNum : -1;
        if (expected == sung) {
            ++exact;
        } else if (sung > 0 && pitchClassOf(sung) == pitchClassOf(expected)) {
            const int noteOffset =
                sung / Music::SemitonesPerOctave - expected / Music::SemitonesPerOctave;
            if (!haveOffset) {
                offset = noteOffset;
                shifted = 1;
                haveOffset = true;
            } else if (noteOffset == offset) {
                ++shifted;
            } else {
                // One note too high and the other too low is no common shift, so the octave
                // message is ruled out.
                shifted = 0;
            }
        }
    }
    if (exact == expectedCount) {
        // The sung notes have the right pitches but perhaps other names; taking over the expected
        // notes gives them the expected spelling.
        answerNotes = expectedNotes;
        return QString();
    }

    // Has to come before the direction test: 67 then 60 for an expected 60 then 67 would otherwise
    // be reported as the opposite direction.
    if (expectedCount == intImiNoteCount && takenCount == intImiNoteCount
        && answerNotes.at(0).noteNum == expectedNotes.at(1).noteNum
        && answerNotes.at(1).noteNum == expectedNotes.at(0).noteNum) {
        answerNotes = {expectedNotes.at(1), expectedNotes.at(0)};
        return tr(" - correct notes, but in the wrong order.");
    }
    if (shifted == expectedCount) {
        // The expected notes moved by the common offset are the pitches sung, spelled as in the
        // question.
        answerNotes = expectedNotes;
        shiftNotesByOctaves(answerNotes, offset);
        if (offset == 1)
            return tr(" - 1 octave too high");
        if (offset == -1)
            return tr(" - 1 octave too low");
        return offset > 0 ? tr(" - %1 octaves too high").arg(offset)
                          : tr(" - %1 octaves too low").arg(-offset);
    }

    // Two equal notes count as sung upward, so a repeated note in answer to a descending question
    // is reported as the opposite direction.
    const bool sungDown = answerNotes.at(1).noteNum < answerNotes.at(0).noteNum;
    const TIntervalNameClass::Type sungInterval =
        intervalFromSemitones(answerNotes.at(1).noteNum - answerNotes.at(0).noteNum);
    // Done before the messages are chosen, so the result page shows the respelled notes whichever
    // of the three is returned.
    respellAnswer(sungDown, sungInterval);
    if (sungDown != descending)
        return tr(" - opposite direction.");
    if (sungInterval != interval)
        return QStringLiteral(" - %1").arg(intervalName(sungInterval));
    // Direction and interval agree here but the pitches don't: 62 and 69 for an expected 60 and
    // 67.
    return tr(" - correct interval, but on different notes");
}

// Keeps the first sung note and spells the second from it. If the table has no spelling for that,
// the second note stays and the first is spelled from it in the reverse direction; if that fails
// too, both stay as they were sung. The local names upper and lower mean the second and the first
// note, whichever sounds higher.
void TVIntImiDrill::respellAnswer(bool sungDown, TIntervalNameClass::Type sungInterval)
{
    const TPitch upper = pitchAtIntervalByTable(answerNotes.at(0).pitch(), sungInterval,
                                                directionOf(sungDown));
    if (!upper.isNone()) {
        answerNotes[1].setPitch(upper);
        return;
    }
    const TPitch lower = pitchAtIntervalByTable(answerNotes.at(1).pitch(), sungInterval,
                                                directionOf(!sungDown));
    if (!lower.isNone())
        answerNotes[0].setPitch(lower);
}

QWidget *TVIntImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *form = TResultForm::instance(this, parent);
    form->showTwoScorePage();
    // The scores need the notes as block chords, the playback needs them arranged in another way,
    // and both steps change the drill's own lists. Filling the scores therefore has to stay
    // between the two.
    makeBlockChord(expectedNotes);
    makeBlockChord(answerNotes);
    form->fillTwoScores(expectedNotes, answerNotes, TKeySignature(0, true),
                        TClefTypeClass::ctNone, TTimeSigClass::ts44);
    form->setScoreTwoCaptions(tr("Correct answer - %1").arg(intervalName(interval)),
                              tr("Your answer %1").arg(assessmentText));
    arrangeChordNotes(expectedNotes, intImiPlaybackStyle);
    arrangeChordNotes(answerNotes, intImiPlaybackStyle);
    form->setScoreTwoBottomVisible(!answerCorrect);
    // The page receives the addresses of the lists, so they have to be members that outlive this
    // call. After a correct answer there is no second list to play, just as the lower score is
    // hidden.
    form->setPlayEventLists(answerCorrect ? nullptr : &answerNotes, &expectedNotes, nullptr);
    form->setQuestionNotation(form->scoreTwoTop(), intImiAllParts);
    form->setUserAnswerNotation(form->scoreTwoBottom(), intImiAllParts);
    form->setReplaySingingVisible(true);
    return form;
}

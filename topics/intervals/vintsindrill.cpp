/*
 * Makes, marks and displays the questions of interval singing. A new question clears the old
 * state, draws a random interval row and writes the given note and the target into expectedNotes;
 * the given note also opens answerNotes, to which the form adds the sung one. Marking compares the
 * two lists by MIDI number and, after a wrong answer, rewrites answerNotes so that it can be shown
 * as a score. The result page draws and plays both lists, so it has to be built after marking.
 */
#include "topics/intervals/vintsindrill.h"

#include "core/base/random.h"
#include "data/session/class.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintsinlevel.h"

namespace {

// The notes of a question are half notes.
constexpr int intSinQuestionDuration = Music::HalfNote;
// The result scores show whole notes, the first one given room for a label.
constexpr int intSinResultDuration = Music::WholeNote;
constexpr int firstEventMinWidth = 40;
constexpr int intSinAllParts = -1;
// The notes broken, a rest, then together.
constexpr int brokenThenBlock = 2;

// With 12 semitones to the octave, 60 and 72 both give 0, so notes that differ by whole octaves
// compare equal. Meant for numbers from 0 up, since % keeps the sign of a negative one.
int intSinPitchClass(int midiNumber)
{
    return midiNumber % Music::SemitonesPerOctave;
}

// Does nothing for a score without a part, a measure, a first voice or an event. The caller lays
// the score out again afterwards, so that the new widths are taken in.
void widenFirstEvent(TNotation *score)
{
    if (score->partCount() == 0 || score->part(0)->measureCount() == 0)
        return;
    TNotationVoice *voice = score->part(0)->measure(0)->voiceAt(0);
    if (!voice || voice->eventCount() == 0)
        return;
    voice->event(0)->minWidthLeft = firstEventMinWidth;
    voice->event(0)->minWidthRight = firstEventMinWidth;
}

} // namespace

TVIntSinDrill::TVIntSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

// An empty string means success; any other text says why no question could be made, and the note
// lists are then empty.
QString TVIntSinDrill::generateQuestion()
{
    TVIntSinLevel *level = singingLevel();
    // Comes before the level check, so that a failed call leaves no notes of the previous question
    // behind.
    resetQuestion();
    if (!level)
        return tr("TVIntSinDrill::generateQuestion: No intervals to select from.");

    controllers.resolve(schoolClass.data(), level->controllers, fixedLevel);
    showSolfege = controllers.enabled[TLevelControllers::Solfege];

    if (level->intervals.entries.isEmpty())
        return tr("TVIntSinDrill::generateQuestion: No intervals to select from.");
    const TLevelIntervalItem item = level->intervals.randomEntry();
    interval = item.interval;
    // Any group other than Ascending counts as descending; the singing level offers just those
    // two.
    descending = item.group != TLevelIntervalGroup::Ascending;

    intervalText = intervalName(interval);
    instructionText = tr("Sing the interval.");
    captionText = (descending ? tr("%1, descending") : tr("%1, ascending")).arg(intervalText);

    const bool sharps = randomBool();
    const TPitch start =
        level->startNoteRange.startingPitch(intervalSemitones(interval), !descending, sharps,
                                            level->startNoteNatural);
    // Works from the interval's name and a direction: a perfect fifth from C4 gives G4 upwards and
    // F3 downwards.
    const TPitch target = pitchAtInterval(
        start, interval, descending ? TDirectionClass::dirDown : TDirectionClass::dirUp);

    // The order matters: index 0 is the given note and index 1 the one to sing, both for the
    // marking and for the form.
    appendPitchNote(expectedNotes, start, intSinQuestionDuration, 0);
    appendPitchNote(expectedNotes, target, intSinQuestionDuration, 0);
    // A fixed start and a natural start keep their spelling. Respelling has to come before the
    // given note is copied below, or the two could differ in name.
    if (!level->startNoteRange.hasFixedStart() && !level->startNoteNatural)
        spellFromEasiestStart(expectedNotes);
    expectedCount = expectedNotes.size();
    givenNote = expectedNotes.first();
    // The given note counts as already answered. sungCount is still 0 at this point; the form's
    // resetAnswer raises it to 1.
    answerNotes.append(givenNote);

    const int extraOctaves = level->intervals.compoundCount() > 0 ? 1 : 0;
    // Read back from the list and not from start, because respelling may have changed the name.
    const TPitch sungStart = expectedNotes.first().pitch();
    options.syllables.setDo(sungStart.noteName, sungStart, !descending,
                            noteSpanOctaves(expectedNotes), extraOctaves);
    return QString();
}

QString TVIntSinDrill::answerText()
{
    return notesToMusicString(expectedNotes, false);
}

QString TVIntSinDrill::isAnswerCorrect()
{
    // A question ended before the note was sung holds the given note only.
    if (sungCount < expectedCount || answerNotes.size() < expectedCount)
        return tr("Answer not fully entered.");

    int exact = 0;
    int shifted = 0;
    int octaveOffset = 0;
    for (int i = 0; i < expectedCount; ++i) {
        const int expected = expectedNotes.at(i).noteNum;
        const int sung = answerNotes.at(i).noteNum;
        if (expected == sung) {
            ++exact;
        } else if (sung > 0 && intSinPitchClass(sung) == intSinPitchClass(expected)) {
            // With 67 expected and 55 sung, both have pitch class 7 and the offset is 55/12 -
            // 67/12 = 4 - 5 = -1, one octave too low. A sung number of 0 or less is not taken for
            // an octave error.
            if (shifted == 0)
                octaveOffset =
                    sung / Music::SemitonesPerOctave - expected / Music::SemitonesPerOctave;
            ++shifted;
        }
    }
    // The given note matches itself, so this turns on the sung note alone.
    if (exact == expectedCount)
        return QString();

    QString text = descending ? tr("The interval was a %1 below the given note.")
                              : tr("The interval was a %1 above the given note.");
    text = text.arg(intervalText);

    const int sungNumber = answerNotes.at(1).noteNum;
    // The difference is signed: from 60 down to 55 it is -5. The direction for the texts comes
    // from sungAbove.
    sungInterval = intervalFromSemitones(sungNumber - givenNote.noteNum);
    sungIntervalText = intervalName(sungInterval);
    const bool sungAbove = sungNumber > givenNote.noteNum;
    if (sungAbove) {
        text += QStringLiteral("  ") + tr("You sang a %1 above the given note.").arg(sungIntervalText);
        answerCaption = tr("Your answer - %1 above the given note").arg(sungIntervalText);
    } else {
        text += QStringLiteral("  ") + tr("You sang a %1 below the given note.").arg(sungIntervalText);
        answerCaption = tr("Your answer - %1 below the given note").arg(sungIntervalText);
    }

    // Overwrites the sung note, so whatever is needed from it has been read into sungNumber and
    // sungInterval before.
    answerNotes = expectedNotes;
    // Non-const access detaches the list from expectedNotes, so changing this note leaves the
    // expected one as it is.
    TMidiPlayNote &shown = answerNotes[1];
    if (exact + shifted == expectedCount) {
        QString sentence;
        if (octaveOffset == -1) {
            sentence = tr("You were 1 octave too low!");
            answerCaption = tr("Your answer - 1 octave too low");
        } else if (octaveOffset == 1) {
            sentence = tr("You were 1 octave too high!");
            answerCaption = tr("Your answer - 1 octave too high");
        } else if (octaveOffset > 1) {
            sentence = tr("You were %1 octaves too high!").arg(octaveOffset);
            answerCaption = tr("Your answer - %1 octaves too high").arg(octaveOffset);
        } else {
            // Just offsets below -1 get here: two different numbers of the same pitch class cannot
            // give 0.
            sentence = tr("You were %1 octaves too low!").arg(-octaveOffset);
            answerCaption = tr("Your answer - %1 octaves too low").arg(-octaveOffset);
        }
        text += QStringLiteral("  ") + sentence;
        // Keeps the expected letter name and moves the octave, so both scores spell the note
        // alike.
        shown.setPitch(shown.noteName, shown.octave + octaveOffset);
    } else {
        // Respells the wrong note as the sung interval from the given note, so that the score
        // agrees with the sentence.
        shown.setPitch(pitchAtInterval(answerNotes.at(0).pitch(), sungInterval,
                                       sungAbove ? TDirectionClass::dirUp
                                                 : TDirectionClass::dirDown));
    }
    return text;
}

QWidget *TVIntSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    // Copies, so that the longer durations stay out of the lists that playback uses further down.
    QList<TMidiPlayNote> top = expectedNotes;
    QList<TMidiPlayNote> bottom = answerNotes;
    setNoteDurations(top, intSinResultDuration);
    setNoteDurations(bottom, intSinResultDuration);
    page->fillTwoScores(top, bottom, TKeySignature(0, true), TClefTypeClass::ctNone,
                        TTimeSigClass::tsNone);
    TNotation *const scores[] = {page->scoreTwoTop(), page->scoreTwoBottom()};
    for (TNotation *score : scores) {
        widenFirstEvent(score);
        if (showSolfege && score->partCount() > 0)
            score->part(0)->solfege = options.syllables;
        // Has to follow the widths and the solfege, which are set without a layout of their own
        // here.
        score->relayout();
    }
    page->setQuestionNotation(page->scoreTwoTop(), intSinAllParts);

    const QString correctCaption = tr("Correct Answer - %1").arg(intervalText);
    if (answerCorrect) {
        page->setScoreTwoCaptions(correctCaption, QString());
        page->setScoreTwoBottomVisible(false);
    } else {
        page->setUserAnswerNotation(page->scoreTwoBottom(), intSinAllParts);
        page->setScoreTwoCaptions(correctCaption, answerCaption);
        page->setScoreTwoBottomVisible(true);
    }
    const QList<TMidiPlayNote> answerPlay = chordPlayNotes(answerNotes, brokenThenBlock);
    const QList<TMidiPlayNote> questionPlay = chordPlayNotes(expectedNotes, brokenThenBlock);
    // The answer goes first here, whereas fillTwoScores takes the expected notes first. Both lists
    // are locals, so the pointers hold only until this method returns.
    page->setPlayEventLists(&answerPlay, &questionPlay, nullptr);
    page->setReplaySingingVisible(true);
    return page;
}

// Leaves the controllers, showSolfege and the syllables alone; a successful generateQuestion sets
// them anew.
void TVIntSinDrill::resetQuestion()
{
    descending = false;
    interval = TIntervalNameClass::intNone;
    intervalText.clear();
    instructionText.clear();
    captionText.clear();
    givenNote = TMidiPlayNote();
    expectedCount = 0;
    expectedNotes.clear();
    sungCount = 0;
    sungInterval = TIntervalNameClass::intNone;
    sungIntervalText.clear();
    answerNotes.clear();
    answerCaption.clear();
}

TVIntSinLevel *TVIntSinDrill::singingLevel() const
{
    return qobject_cast<TVIntSinLevel *>(currentTopicLevel());
}

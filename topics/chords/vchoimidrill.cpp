/*
 * Builds a chord-imitation question, marks the sung notes and fills the result page.
 * generateQuestion() picks the chord, its context, the style and the direction, then places the
 * notes in a key or inside the start range, and derives the notes to play last. isAnswerCorrect()
 * compares questionNotes with the sungNotes collected by the form and leaves octaveError for
 * createResultWidget(), so marking has to come before the page is made.
 */
#include "topics/chords/vchoimidrill.h"

#include "core/base/random.h"
#include "student/resultform.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/cleftype.h"
#include "theory/keylist.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesig.h"
#include "topics/chords/vchoimilevel.h"

namespace {

// Styles of chordPlayNotes: a block chord, an arpeggio, and an arpeggio
// followed by the block chord.
constexpr int playBlockChord = 0;
constexpr int playArpeggio = 1;
constexpr int playArpeggioThenChord = 2;

// The first of the chord's catalogue contexts: standard ones first, then by
// degree and tonality.
TChordContext *choImiFirstCatalogueContext(const TChord &chord)
{
    // first() may not be called on an empty list; the null result is reported by
    // generateQuestion().
    return chord.links.isEmpty() ? nullptr : chord.links.first().context;
}

// The MIDI number of the note at position; 0 for a rest or no note.
int choImiMidiNumber(const QList<TMidiPlayNote> &notes, int position)
{
    // A position past the end reads as 0, so an answer with too few notes can be marked without a
    // separate length check.
    if (position >= notes.size() || !notes.at(position).isPitched())
        return 0;
    return notes.at(position).pitch().midiNumber();
}

// Octave number of a MIDI number, rounding down.
int choImiOctave(int midiNumber)
{
    // 59 gives 4 and 60 gives 5. Marking uses only the difference between two such numbers.
    return midiNumber / Music::SemitonesPerOctave;
}

} // namespace

TVChoImiDrill::TVChoImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVChoImiLevel *TVChoImiDrill::choImiLevel() const
{
    return qobject_cast<TVChoImiLevel *>(currentTopicLevel());
}

void TVChoImiDrill::resetQuestion()
{
    questionChord = nullptr;
    questionContext = nullptr;
    melodic = false;
    ascending = true;
    questionKey = TKey::cMajor();
    chordTitle.clear();
    instructionText.clear();
    showChordName = true;
    questionNoteCount = 0;
    questionNotes.clear();
    questionPlayNotes.clear();
    sungNoteCount = 0;
    sungNotes.clear();
    octaveError = false;
}

QString TVChoImiDrill::chordName() const
{
    return questionChord ? questionChord->displayName(TChord::ClassicalName) : QString();
}

QString TVChoImiDrill::generateQuestion()
{
    TVChoImiLevel *level = choImiLevel();
    // Clears first, so that a question that fails below leaves no notes or octaveError of the
    // previous one behind.
    resetQuestion();
    questionChord = level ? level->chords.randomChord() : nullptr;
    if (!questionChord)
        return tr("TVChoImiDrill::generateQuestion: No chords to select from.");
    // Placing in a key depends on the context's tonality and degree, so there the context is drawn
    // at random. Otherwise the first one will do, but a chord without contexts is refused either
    // way.
    questionContext = level->startKeys ? questionChord->randomContext()
                                       : choImiFirstCatalogueContext(*questionChord);
    if (!questionContext)
        return tr("TVChoImiDrill::generateQuestion: Unable to choose a chord context for %1.")
            .arg(chordName());

    // The style has to be chosen before the direction, because chooseUp() consults different
    // settings for arpeggios and block chords.
    melodic = level->chooseMelodic();
    ascending = level->chooseUp(melodic);
    showChordName = level->displayName;
    chordTitle = chordName() + QStringLiteral(": ");
    if (melodic) {
        instructionText = tr("Sing the played chord.");
        chordTitle = ascending ? tr("%1 ASCENDING").arg(chordTitle)
                               : tr("%1 DESCENDING").arg(chordTitle);
    } else {
        instructionText = ascending ? tr("Sing this chord from BOTTOM to TOP.")
                                    : tr("Sing this chord from TOP to BOTTOM.");
    }

    // The direction fixes the order of the list, and marking compares by position, so the notes
    // must stay in singing order from here on.
    questionNotes = questionChord->noteList(false, true, ascending);
    if (level->startKeys) {
        const QString error = placeInKey(*level);
        if (!error.isEmpty())
            return error;
    } else {
        TPitch start = level->startNoteRange.startingPitch(noteSpanSemitones(questionNotes),
                                                           ascending, randomBool(), false);
        // A fixed start keeps the spelling the level gives it; a drawn one may be respelled to
        // suit the chord's notes.
        if (!level->startNoteRange.hasFixedStart())
            start = easiestStartSpelling(questionNotes, start);
        transposeNotesToStart(questionNotes, start);
    }
    questionNoteCount = questionNotes.size();
    // Derived only after the notes have been placed, as the played chord would otherwise sound at
    // the untransposed pitch.
    questionPlayNotes = chordPlayNotes(questionNotes, melodic ? playArpeggio : playBlockChord);
    return QString();
}

QString TVChoImiDrill::placeInKey(const TVChoImiLevel &level)
{
    questionKey =
        randomKeyFromList(level.keys, TTonalityClass::Type(questionContext->TONALITY));
    if (questionKey.keyTonality == TTonalityClass::tonNone)
        return tr("TVChoImiDrill.generateQuestion: Unable to choose a key");
    // The voice range is applied after the transposition, which could move the notes out of it
    // again. The level's start range plays no part in this branch.
    transposeNotesToKeyDegree(questionNotes, questionKey, questionContext->degree);
    const TPitchRange voice = userVoiceRange();
    fitNotesToRange(questionNotes, voice.bottom, voice.top);
    return QString();
}

QString TVChoImiDrill::answerText()
{
    return notesToMusicString(questionNotes, false);
}

// Sorts each position into right, right in another octave, or wrong. Asked 60, 64, 67 and sung 48,
// 52, 55, no note is right but three match in another octave, and the offset is 4 - 5 = -1,
// reported as one octave too low. An empty text means correct.
QString TVChoImiDrill::isAnswerCorrect()
{
    int right = 0;
    int otherOctave = 0;
    int octaveOffset = 0;
    for (int i = 0; i < questionNoteCount; ++i) {
        const int asked = choImiMidiNumber(questionNotes, i);
        const int sung = choImiMidiNumber(sungNotes, i);
        // The test for sung > 0 below keeps a missing note from passing as a C in another octave,
        // since 0 and 60 leave the same remainder by 12.
        if (sung == asked) {
            ++right;
        } else if (sung > 0
                   && sung % Music::SemitonesPerOctave == asked % Music::SemitonesPerOctave) {
            // The first displaced note alone sets the offset, so when notes are displaced by
            // different amounts the message describes that first one.
            if (otherOctave == 0)
                octaveOffset = choImiOctave(sung) - choImiOctave(asked);
            ++otherOctave;
        }
    }
    // Notes in another octave count as wrong in the score, even when the text speaks only of the
    // octave.
    setComplexScore(questionNoteCount, questionNoteCount - right, right);
    if (right == questionNoteCount)
        return QString();
    if (right + otherOctave < questionNoteCount)
        return tr("Incorrect.");
    // Reached only when each note has the right pitch class and at least one lies in another
    // octave, so octaveOffset cannot be 0 here.
    octaveError = true;
    if (octaveOffset == -1)
        return tr(" - 1 octave too low");
    if (octaveOffset == 1)
        return tr(" - 1 octave too high");
    if (octaveOffset < 0)
        return tr(" - %1 octaves too low").arg(-octaveOffset);
    return tr(" - %1 octaves too high").arg(octaveOffset);
}

QWidget *TVChoImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    page->fillTwoScores(asBlockChord(questionNotes), asBlockChord(sungNotes), TKeySignature(),
                        TClefTypeClass::ctNone, TTimeSigClass::ts44);
    page->setScoreTwoCaptions(tr("Correct answer - %1").arg(chordName()),
                              octaveError ? tr("Your answer %1").arg(assessmentText)
                                          : tr("Your answer"));
    // The student's own staff appears only when the answer was not correct.
    page->setScoreTwoBottomVisible(!answerCorrect);
    const QList<TMidiPlayNote> answerPlay = chordPlayNotes(sungNotes, playArpeggioThenChord);
    const QList<TMidiPlayNote> questionPlay = chordPlayNotes(questionNotes, playArpeggioThenChord);
    page->setPlayEventLists(&answerPlay, &questionPlay, nullptr);
    page->setQuestionNotation(page->scoreTwoTop(), -1);
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    page->setReplaySingingVisible(true);
    return page;
}

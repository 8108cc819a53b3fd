/*
 * Draws one note for the student to sing back, marks the sung note and builds the result page.
 * generateQuestion fills the question fields, the drill form puts the sung MIDI number in
 * answerNote, and isAnswerCorrect compares it with midiNote. createResultWidget comes after
 * marking, since it reads answerCorrect and assessmentText.
 */
#include "topics/pitch/vpitimidrill.h"

#include "core/base/random.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/cleftype.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/pitch/vpitimilevel.h"

namespace {

constexpr int pitImiAllParts = -1;

int pitImiPitchClass(int midiNumber)
{
    return midiNumber % Music::SemitonesPerOctave;
}

// Integer division puts the step between octaves at each C: 59 gives 4 and 60 gives 5. The numbers
// serve for comparison and are not the octave used to write the note.
int pitImiOctave(int midiNumber)
{
    return midiNumber / Music::SemitonesPerOctave;
}

TClefTypeClass::Type pitImiClefFor(int midiNumber)
{
    return midiNumber < Music::MiddleC ? TClefTypeClass::ctBass : TClefTypeClass::ctTreble;
}

} // namespace

TVPitImiDrill::TVPitImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

TVPitImiLevel *TVPitImiDrill::pitImiLevel() const
{
    return qobject_cast<TVPitImiLevel *>(currentTopicLevel());
}

void TVPitImiDrill::clearQuestion()
{
    questionNotes.clear();
    noteName = TNoteNameClass::nnNone;
    midiNote = 0;
    noteText.clear();
    lowNote = 0;
    highNote = 0;
    answerNote = 0;
}

// Returns an empty string on success, otherwise the text of the error. Clearing first means that a
// failed attempt leaves no note of the previous question behind.
QString TVPitImiDrill::generateQuestion()
{
    clearQuestion();
    const TVPitImiLevel *level = pitImiLevel();
    if (level) {
        const TPitchRange voice = userVoiceRange();
        lowNote = voice.bottom.midiNumber();
        highNote = voice.top.midiNumber();
        if (!level->vocalRange) {
            // The widening comes before the limits are applied, so that they hold for the widened
            // window too. A voice of 48 to 67 becomes 36 to 79, and then 40 to 79.
            lowNote -= Music::SemitonesPerOctave;
            highNote += Music::SemitonesPerOctave;
        }
        lowNote = qMax(lowNote, lowestNote);
        highNote = qMin(highNote, highestNote);
    }
    QList<int> candidates;
    // The test of level in the loop condition leaves the list empty when there is no level, so the
    // one check below covers that case as well as a window without an allowed note.
    for (int note = lowNote; level && note <= highNote; ++note) {
        if (level->notes.pitchClasses.at(pitImiPitchClass(note)))
            candidates << note;
    }
    if (candidates.isEmpty())
        return tr("TVPitImiDrill.generateQuestion: No notes to choose from");

    midiNote = candidates.at(randomInt(candidates.size()));
    int octave = 0;
    // The random flag varies the spelling of the note. The octave comes back through the last
    // argument and goes with the name into the question's note.
    noteName = noteNameFromMidi(midiNote, randomBool(), octave);
    noteText = tr("The name of the note is %1.").arg(noteNameDisplayText(noteName));
    appendNote(questionNotes, noteName, octave, Music::WholeNote, false, 0);
    // The level's own instrument wins over the syllabus's for this question.
    if (level->instrument > 0)
        instrument = level->instrument;
    bassClef = pitImiClefFor(midiNote);
    return QString();
}

QString TVPitImiDrill::answerText()
{
    return notesToPitchText(questionNotes);
}

// An empty string means correct; other results are the feedback text. With 60 asked, a sung 72 has
// the same pitch class but octave 6 instead of 5, so it passes only if the level accepts other
// octaves.
QString TVPitImiDrill::isAnswerCorrect()
{
    const TVPitImiLevel *level = pitImiLevel();
    const bool octaves = level && level->octaves;
    if (answerNote == 0)
        return tr("Answer not selected.");
    if (pitImiPitchClass(answerNote) == pitImiPitchClass(midiNote)) {
        if (pitImiOctave(answerNote) == pitImiOctave(midiNote) || octaves)
            return QString();
        return tr("correct note, but in the wrong octave");
    }
    // When other octaves count, higher or lower would say nothing useful about the answer, so the
    // message speaks of a different pitch only.
    if (octaves)
        return tr("a different pitch to the given one");
    return midiNote < answerNote ? tr("higher than the given note")
                                 : tr("lower than the given note");
}

QWidget *TVPitImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    fillResultScore(page->scoreTwoTop(), questionNotes, bassClef);
    page->setQuestionNotation(page->scoreTwoTop(), pitImiAllParts);

    // Stays empty for a correct answer: the second staff is then hidden and no answer list is
    // handed to the page.
    QList<TMidiPlayNote> answerNotes;
    if (!answerCorrect) {
        // Spelled as the question was: sharps after a sharp, flats after a
        // flat, either way after a natural.
        const bool sharps = questionNotes.value(0).prefersSharps(randomBool());
        appendMidiNumberNote(answerNotes, answerNote, Music::WholeNote, 0, sharps);
        // The answer gets a clef from its own pitch, so it may differ from the question's: 57 is
        // written in the bass clef and 62 in the treble.
        fillResultScore(page->scoreTwoBottom(), answerNotes, pitImiClefFor(answerNote));
        page->setUserAnswerNotation(page->scoreTwoBottom(), pitImiAllParts);
    }
    page->setScoreTwoCaptions(tr("Question"), tr("Your answer - %1").arg(assessmentText));
    page->setScoreTwoBottomVisible(!answerCorrect);
    page->setPlayEventLists(answerCorrect ? nullptr : &answerNotes, &questionNotes, nullptr);
    page->setReplaySingingVisible(true);
    return page;
}

// The layout is worked out last, once the part has its clef and notes.
void TVPitImiDrill::fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes, int clef)
{
    score->justified = TNotationJustification::SingleMiddle;
    TNotationPart *part = score->addPart(-1);
    part->setClefType(TClefTypeClass::Type(clef));
    part->setVoiceFromMusicEvents(notes, score, 0, int(TNotationStemDirection::Either), true);
    score->relayout();
}

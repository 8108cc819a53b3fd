/*
 * Makes and marks the questions of scale identification. generateQuestion picks the scales on
 * offer and the one asked, places its notes on a starting pitch and prepares the solfege syllables
 * and instructions. The student either chooses a name or enters notes, and isAnswerCorrect marks
 * the two kinds of answer differently. It also leaves answerKey, answerNotes and solfegeDegree
 * ready for createResultWidget, so marking has to come before the result page.
 */
#include "topics/melody/vscadrill.h"

#include "core/base/random.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/scale.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "topics/melody/vscalevel.h"
#include "topics/melody/vscaresultscores.h"

TVScaDrill::TVScaDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVScaLevel *TVScaDrill::scaLevel() const
{
    return qobject_cast<TVScaLevel *>(currentTopicLevel());
}

// Sets correctIndex to -1, which matches no scale, and empties choices along with it, as the index
// only has meaning for the current list.
void TVScaDrill::resetQuestion()
{
    direction = TLevelScale::Ascending;
    questionKey = TKey::cMajor();
    answerKey = TKey::cMajor();
    instructionText.clear();
    scaleDisplayName.clear();
    startNoteName.clear();
    startNote = TMidiPlayNote();
    scale = nullptr;
    choices.clear();
    correctIndex = -1;
    answer.clear();
    questionNoteCount = 0;
    questionNotes.clear();
    answerNotes.clear();
    solfegeDegree = TScaDeg(1, 0);
    showSolfege = false;
}

// An index outside the list gives an empty name, because QList::value then returns a null pointer.
QString TVScaDrill::choiceName(int index) const
{
    const TScale *choice = choices.value(index);
    return choice ? choice->displayName() : QString();
}

// Does two things in one call: placeAt writes the scale's notes into the list, and the value it
// returns completes the key together with the scale's tonality.
TKey TVScaDrill::placeScale(const TScale &placed, const TPitch &start, bool freeSpelling,
                            QList<TMidiPlayNote> &notes) const
{
    return TKey(TTonalityClass::Type(placed.TONALITY),
                placed.placeAt(notes, direction, start, freeSpelling));
}

// A scale may show a signature other than that of its key, so it is asked first; without a scale
// the key's own is used.
TKeySignature TVScaDrill::shownSignature(const TScale *placed, const TKey &key) const
{
    return placed ? placed->shownSignature(key.keySignature) : key.keySignature;
}

QString TVScaDrill::generateQuestion()
{
    TVScaLevel *level = scaLevel();
    resetQuestion();
    const QString noScales = tr("TVScaDrill::generateQuestion: Not enough scales to select from.");
    if (!level)
        return noScales;
    direction = level->scales.randomDirection();
    correctIndex = level->scales.chooseScales(choices, direction, maxChoices, nullptr);
    if (correctIndex < 0)
        return noScales;
    scale = choices.at(correctIndex);
    scaleDisplayName = scale->displayName();

    // The notes are parsed before a start is chosen, because the starting pitch depends on how
    // many semitones the scale spans and whether it runs up or down. A scale without a sounding
    // note is refused here, as the start note is looked up by index further on.
    parseMusicString(questionNotes, scale->NOTES_MP, true);
    if (firstSoundingNote(questionNotes) < 0)
        return tr("The scale %1 has no notes to play.").arg(scaleDisplayName);
    const bool upward = direction != TLevelScale::Descending;
    const TPitch start = level->startNoteRange.startingPitch(noteSpanSemitones(questionNotes),
                                                             upward, randomBool(), false);
    // Spelling is left free only when the level does not fix the starting note.
    questionKey = placeScale(*scale, start, !level->startNoteRange.hasFixedStart(), questionNotes);
    // Read only after placing, when the list holds the real pitches and spellings rather than
    // those of the scale's pattern.
    startNote = questionNotes.at(firstSoundingNote(questionNotes));
    startNoteName = noteNameDisplayText(startNote.noteName);
    questionNoteCount = questionNotes.size();
    solfegeDegree = scale->solfegeDegree();

    const QString controllerNames =
        controllers.resolve(schoolClass.data(), level->controllers, fixedLevel);
    controllers.inputEnabled = true;
    showSolfege = controllers.enabled[TLevelControllers::Solfege];
    // Needs startNote and solfegeDegree from this question, so it follows both.
    options.syllables.setKey(scale->solfegeKeyOn(startNote.noteName), startNote.pitch(), upward, 1,
                             1, solfegeDegree);

    instructionText = tr("Identify the scale.");
    if (!controllerNames.isEmpty() && controllers.disableOtherEntry)
        instructionText = tr("Identify the scale, play it including the starting note on the "
                             "%1, then press OK.")
                              .arg(controllerNames);
    return QString();
}

QString TVScaDrill::answerText()
{
    return notesToMusicString(questionNotes, false);
}

// Returns an empty string for a right answer and otherwise the text to show. Entered notes are
// compared pitch by pitch and scored in part; a chosen name is simply right or wrong and sets no
// complex score here.
QString TVScaDrill::isAnswerCorrect()
{
    // The scale's name is %1 and its starting note %2, so "major" and "D" read "The scale was D
    // major."
    const QString scaleWas = tr("The scale was %2 %1.").arg(scaleDisplayName, startNoteName);
    answerNotes = answer.notes;
    if (!answer.hasChoice()) {
        answerKey = questionKey;
        TMidiPlayComparePitch compare;
        const bool right = comparePitches(questionNotes, answerNotes, compare);
        // Extra notes count as errors beside the missing or wrong ones. With 8 notes asked, 7
        // right and 1 extra, the errors are 1 + 8 - 7 = 2 and the right count is 7.
        setComplexScore(compare.noteCount,
                        compare.extraCount + compare.noteCount - compare.rightCount,
                        compare.rightCount);
        if (right)
            return QString();
        if (compare.isRightButOctave())
            return scaleWas + QStringLiteral("  ") + compare.octaveErrorText();
        return scaleWas;
    }
    if (answer.choice == correctIndex)
        return QString();
    const TScale *chosen = choices.value(answer.choice);
    if (!chosen)
        return scaleWas;
    // The chosen scale from the same starting note, to hear and see beside
    // the one asked.
    answerKey = placeScale(*chosen, startNote.pitch(), false, answerNotes);
    // From here solfegeDegree belongs to the chosen scale, while options.syllables still holds the
    // question's setting. The result page uses the two for different staves.
    solfegeDegree = chosen->solfegeDegree();
    return tr("The scale was %2 %1.  You chose %3.")
        .arg(scaleDisplayName, startNoteName, chosen->displayName());
}

QWidget *TVScaDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    // Entered notes are shown against the scale asked, since they name no scale of their own. This
    // can be null when the choice is not in the list, which the code below allows for.
    const TScale *answered = !answer.hasChoice() ? scale : choices.value(answer.choice);
    showScaleScores(*page, questionNotes, shownSignature(scale, questionKey), answerNotes,
                    shownSignature(answered, answerKey));
    const QString correctCaption =
        tr("Correct answer - %2 %1").arg(scaleDisplayName, startNoteName);
    // A right answer needs only the upper staff, so the lower one is hidden and has no caption.
    if (answerCorrect) {
        page->setScoreTwoBottomVisible(false);
        page->setScoreTwoCaptions(correctCaption, QString());
    } else {
        page->setScoreTwoBottomVisible(true);
        page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
        const QString answerCaption = !answer.hasChoice()
            ? tr("Your answer")
            : tr("Your answer - %1").arg(choiceName(answer.choice));
        page->setScoreTwoCaptions(correctCaption, answerCaption);
    }
    if (showSolfege) {
        TNotation *top = page->scoreTwoTop();
        TNotation *bottom = page->scoreTwoBottom();
        // Both staves first get the question's syllables; the lower one is then set again from the
        // answer's own first sounding note. With no such note it keeps the question's setting.
        for (TNotation *score : {top, bottom}) {
            if (TNotationPart *part = score->part(0))
                part->solfege = options.syllables;
        }
        const int first = firstSoundingNote(answerNotes);
        if (TNotationPart *part = bottom->part(0); part && first >= 0)
            part->solfege.setKey(answered ? answered->solfegeKeyOn(answerNotes.at(first).noteName)
                                          : answerKey,
                                 answerNotes.at(first).pitch(),
                                 direction != TLevelScale::Descending, 1, 1, solfegeDegree);
        for (TNotation *score : {top, bottom})
            score->relayout();
    }
    // The entered notes are whole notes; the answer plays as the question
    // does, in quarter notes.
    QList<TMidiPlayNote> answerPlay = answerNotes;
    setNoteDurations(answerPlay, Music::QuarterNote);
    // After a right answer only the question is given to play, as the two would sound the same
    // scale.
    page->setPlayEventLists(answerCorrect ? nullptr : &answerPlay, &questionNotes, nullptr);
    return page;
}

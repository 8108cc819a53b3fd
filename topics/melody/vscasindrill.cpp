/*
 * Makes a scale to sing, marks the sung notes against it and shows both in notation.
 * generateQuestion picks scale and direction, places the notes on a starting pitch, and then takes
 * the count, the note to be heard and the syllables from the result; it returns an empty string on
 * success and a message on failure. isAnswerCorrect compares the question's notes with those the
 * form has recorded. createResultWidget reads answerCorrect, so it belongs after the marking.
 */
#include "topics/melody/vscasindrill.h"

#include "core/base/random.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/scale.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "topics/melody/vscaresultscores.h"
#include "topics/melody/vscasinlevel.h"

TVScaSinDrill::TVScaSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVScaSinLevel *TVScaSinDrill::scaSinLevel() const
{
    return qobject_cast<TVScaSinLevel *>(currentTopicLevel());
}

// generateQuestion runs this before its first possible return, so a failed question keeps no notes
// from the one before.
void TVScaSinDrill::resetQuestion()
{
    scale = nullptr;
    scaleDisplayName.clear();
    questionText.clear();
    direction = TLevelScale::Ascending;
    questionKey = TKey::cMajor();
    startNote = TMidiPlayNote();
    questionNoteCount = 0;
    sungCount = 0;
    questionNotes.clear();
    sungNotes.clear();
    showSolfege = false;
}

// Any value but the two named cases reads as ascending, in line with generateQuestion, which
// treats all but Descending as upward.
QString TVScaSinDrill::directionText(int direction)
{
    switch (direction) {
    case TLevelScale::Descending:
        return tr("DESCENDING");
    case TLevelScale::AscendingDescending:
        return tr("ASCENDING, then DESCENDING");
    default:
        return tr("ASCENDING");
    }
}

QString TVScaSinDrill::generateQuestion()
{
    TVScaSinLevel *level = scaSinLevel();
    resetQuestion();
    const QString noScales = tr("TVScaSinDrill::generateQuestion: No scales to select from.");
    if (!level)
        return noScales;
    // The form has a light for each note: a longer scale cannot be sung.
    scale = level->scales.randomScaleAndDirection(direction, true, maxSungNotes);
    // A null scale has two causes, told apart by asking again without the note limit: an empty
    // list means there was nothing to pick, otherwise the limit of 25 ruled the scales out.
    if (!scale)
        return level->scales.scaleDirections(true).isEmpty()
            ? noScales
            : tr("This scale has too many notes to sing (at most %1).").arg(maxSungNotes);
    scaleDisplayName = scale->displayName();
    questionText = scaleDisplayName + QStringLiteral(": ") + directionText(direction);

    parseMusicString(questionNotes, scale->NOTES_MP, true);
    // A negative index means that no note sounds; returning here guards the index used for
    // startNote below.
    if (firstSoundingNote(questionNotes) < 0)
        return tr("The scale %1 has no notes to sing.").arg(scaleDisplayName);
    // Ascending then descending counts as upward, since it sets out from its lowest end.
    const bool upward = direction != TLevelScale::Descending;
    // The span of the parsed notes goes into the choice of start, so parsing has to come first.
    const TPitch start = level->startNoteRange.startingPitch(noteSpanSemitones(questionNotes),
                                                             upward, randomBool(), false);
    // placeAt works on questionNotes and yields the key signature, so the count and startNote are
    // read only afterwards.
    questionKey = TKey(TTonalityClass::Type(scale->TONALITY),
                       scale->placeAt(questionNotes, direction, start,
                                      !level->startNoteRange.hasFixedStart()));
    questionNoteCount = questionNotes.size();
    startNote = questionNotes.at(firstSoundingNote(questionNotes));
    // startNote is a copy, so the first note in questionNotes keeps its own length.
    startNote.duration = Music::HalfNote;

    controllers.resolve(schoolClass.data(), level->controllers, fixedLevel);
    showSolfege = controllers.enabled[TLevelControllers::Solfege];
    options.syllables.setKey(scale->solfegeKeyOn(startNote.noteName), startNote.pitch(), upward, 1, 1,
                             scale->solfegeDegree());
    return QString();
}

QString TVScaSinDrill::answerText()
{
    return notesToMusicString(questionNotes, false);
}

QString TVScaSinDrill::isAnswerCorrect()
{
    TMidiPlayComparePitch compare;
    const bool right = comparePitches(questionNotes, sungNotes, compare);
    // With 8 notes asked, 6 right and 1 extra, the score gets 8, 3 (1 + 8 - 6) and 6: an extra
    // note weighs as much as a missed one.
    setComplexScore(compare.noteCount, compare.extraCount + compare.noteCount - compare.rightCount,
                    compare.rightCount);
    if (right)
        return QString();
    const QString scaleWas = tr("The scale was %1.").arg(scaleDisplayName);
    // The right notes in another octave still count as wrong; only the message differs.
    if (compare.isRightButOctave())
        return scaleWas + QStringLiteral("  ") + compare.octaveErrorText();
    return scaleWas;
}

QWidget *TVScaSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    // The sung notes keep the question's key signature, whatever was sung.
    const TKeySignature shown =
        scale ? scale->shownSignature(questionKey.keySignature) : questionKey.keySignature;
    showScaleScores(*page, questionNotes, shown, sungNotes, shown);
    page->setScoreTwoCaptions(tr("Correct answer - %1").arg(scaleDisplayName), tr("Your answer"));
    // After a right answer the lower score would merely repeat the upper one.
    page->setScoreTwoBottomVisible(!answerCorrect);
    if (!answerCorrect)
        page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    // Follows showScaleScores, which fills both scores. Both take the syllables keyed in
    // generateQuestion, so wrong notes are named in the question's key too.
    if (showSolfege) {
        for (TNotation *score : {page->scoreTwoTop(), page->scoreTwoBottom()}) {
            if (TNotationPart *part = score->part(0))
                part->solfege = options.syllables;
            score->relayout();
        }
    }
    // A copy is retimed, so sungNotes stays as recorded while playback gets the quarter notes that
    // the scores' playPositionScale counts on.
    QList<TMidiPlayNote> sungPlay = sungNotes;
    setNoteDurations(sungPlay, Music::QuarterNote);
    page->setPlayEventLists(answerCorrect ? nullptr : &sungPlay, &questionNotes, nullptr);
    page->setReplaySingingVisible(true);
    return page;
}

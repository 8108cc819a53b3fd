/*
 * Builds a chord-recognition question, marks the answer, and fills the result page and the
 * question data. generateQuestion resets the fields, picks the choices and the right chord, and
 * places the notes in a key or on a starting note; the block and play lists are derived after
 * that. isAnswerCorrect turns a chosen name or played notes into answerNotes, which
 * createResultWidget reads, so marking has to come before the result page. fillQuestion passes the
 * generated fields on, with the strings an assessor needs to mark without this object.
 */
#include "topics/chords/vchorecdrill.h"

#include "core/base/random.h"
#include "data/topics/drillchoices.h"
#include "data/topics/drillquestion.h"
#include "data/topics/registeredtopic.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/interval.h"
#include "theory/keylist.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchorecassessor.h"
#include "topics/chords/vchoreclevel.h"

namespace {

// The first of the chord's catalogue contexts: standard ones first, then by
// degree and tonality.
TChordContext *choRecFirstCatalogueContext(const TChord &chord)
{
    return chord.links.isEmpty() ? nullptr : chord.links.first().context;
}

// The pitch of the note name in the reference's octave, one lower when the
// name comes after the reference's.
TPitch choRecPitchBelow(TNoteName noteName, const TPitch &reference)
{
    // For a reference of C in octave 5, the name G gives G in octave 4; an equal name keeps the
    // octave.
    return TPitch(noteName, reference.octave - (noteName > reference.noteName ? 1 : 0));
}

} // namespace

int TVChoRecDrill::resultPlayStyle(int style)
{
    return style == TVChoRecLevel::BlockChord || style == TVChoRecLevel::Arpeggio
               ? TVChoRecLevel::ArpeggioChord
               : style;
}

bool TVChoRecDrill::needsGrandStaff(const QList<TMidiPlayNote> &notes, bool voiced)
{
    // Middle C counts as the treble side, so a voiced chord from middle C upward stays on one
    // staff, as does a chord without voicing however wide it is.
    return voiced && countSoundingNotes(notes, trebleLowest - 1) > 0
        && countNotesBelow(notes, trebleLowest) > 0;
}

TVChoRecDrill::TVChoRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVChoRecLevel *TVChoRecDrill::choRecLevel() const
{
    return qobject_cast<TVChoRecLevel *>(currentTopicLevel());
}

void TVChoRecDrill::resetQuestion()
{
    questionChord = nullptr;
    questionContext = nullptr;
    arpeggioUp = false;
    questionKey = TKey::cMajor();
    playStyle = TVChoRecLevel::BlockChord;
    instructionText.clear();
    keyMode = false;
    startPitch = TPitch(TNoteNameClass::nnNone, 0);
    doPitch = TPitch(TNoteNameClass::nnNone, 0);
    useVoicing = false;
    terminology = topic && topic->topicNum == TVChoRecLevel::jazzTopicNumber
                      ? TChord::JazzName
                      : TChord::ClassicalName;
    chordChoices.clear();
    correctIndex = -1;
    questionNoteCount = 0;
    questionNotes.clear();
    questionPlayNotes.clear();
    questionBlockNotes.clear();
    answer.clear();
    answerNotes.clear();
    answerPlayNotes.clear();
    answerBlockNotes.clear();
    answerDoNote = TNoteNameClass::nnNone;
    octaveSpan = 0;
    showSolfege = false;
}

QString TVChoRecDrill::choiceName(int index) const
{
    const TChord *chord = chordChoices.value(index);
    return chord ? chord->displayName(terminology) : QString();
}

QList<TMidiPlayNote> TVChoRecDrill::notesOnStart(const TChord &chord, TNoteName *doNote) const
{
    QList<TMidiPlayNote> notes = chord.noteList(useVoicing, true, arpeggioUp);
    const TNoteName movedC = transposeNotesToStart(notes, startPitch);
    if (doNote)
        *doNote = movedC;
    return notes;
}

QString TVChoRecDrill::generateQuestion()
{
    TVChoRecLevel *level = choRecLevel();
    // Reset before the level is tested, so a failed call does not leave the previous question's
    // chord and notes behind.
    resetQuestion();
    const QString noChord = tr("TVChoRecDrill::generateQuestion: Unable to choose a chord.");
    if (!level)
        return noChord;
    playStyle = level->chordStyle;
    arpeggioUp = level->chooseArpeggioUp();
    useVoicing = topic->topicNum == TVChoRecLevel::jazzTopicNumber && level->useVoiced;

    // Fills chordChoices and returns the index of the right chord in it; a negative index means
    // that no question can be made.
    correctIndex = level->chords.pickChords(chordChoices, maxChoices, useVoicing);
    if (correctIndex < 0)
        return noChord;
    questionChord = chordChoices.at(correctIndex);
    // Dropping the flag here makes the notes, the other choices and the staff layout all follow
    // the plain form of the chord.
    if (useVoicing && !questionChord->hasVoicings())
        useVoicing = false;

    // In keys mode the context decides the tonality of the key and the degree the chord sits on.
    // Out of keys mode it does not affect the placing, yet a chord without a context still ends in
    // the error below.
    questionContext = level->startKeys ? questionChord->randomContext()
                                       : choRecFirstCatalogueContext(*questionChord);
    if (!questionContext)
        return tr("TVChoRecDrill::generateQuestion: Unable to choose a chord context for %1.")
            .arg(questionChord->displayName(TChord::ClassicalName));

    questionNotes = questionChord->noteList(useVoicing, true, arpeggioUp);

    // Resolved before the solfege flag and the instruction text below, which both read
    // controllers.
    const QString controllersText =
        controllers.resolve(schoolClass.data(), level->controllers, fixedLevel);
    controllers.inputEnabled = true;

    level->updateRangeSpan();
    // Rounds the span up to whole octaves, after updateRangeSpan has refreshed it: 12 semitones
    // give 1, 13 give 2.
    octaveSpan = (level->startNoteRange.semis + Music::SemitonesPerOctave - 1)
                 / Music::SemitonesPerOctave;
    showSolfege = controllers.enabled[TLevelControllers::Solfege];

    if (level->startKeys) {
        const QString error = placeInKey(*level);
        if (!error.isEmpty())
            return error;
    } else {
        placeOnStart(*level);
    }

    // Derived only now, because placing the chord has moved questionNotes; lists made earlier
    // would hold the old pitches.
    questionNoteCount = questionNotes.size();
    questionBlockNotes = asBlockChord(questionNotes);
    questionPlayNotes = chordPlayNotes(questionNotes, playStyle);

    instructionText = tr("Identify the chord.");
    // The student is told to play the chord only when there is an instrument to name and other
    // entry is disabled.
    if (!controllersText.isEmpty() && controllers.disableOtherEntry)
        instructionText =
            tr("Identify the chord and play it including the starting note on the %1.")
                .arg(controllersText);
    questionText = tr("Identify the chord");
    return QString();
}

QString TVChoRecDrill::placeInKey(const TVChoRecLevel &level)
{
    questionKey =
        randomKeyFromList(level.keys, TTonalityClass::Type(questionContext->TONALITY));
    // No key of the level has the context's tonality, so the chord cannot be placed.
    if (questionKey.keyTonality == TTonalityClass::tonNone)
        return tr("TVChoRecDrill.generateQuestion: Unable to choose a key");
    // Both calls change the notes in place. startPitch is read after them, so that it is the first
    // note as it will sound.
    transposeNotesToKeyDegree(questionNotes, questionKey, questionContext->degree);
    fitNotesToRange(questionNotes, level.startNoteRange.range.bottom,
                    level.startNoteRange.range.top);
    keyMode = true;
    // A chord whose voicings are all switched off has no notes to place.
    if (questionNotes.isEmpty())
        return QString();
    // notesOnStart moves the other choices to this pitch too, so a wrong choice is heard and shown
    // from the question's starting note.
    startPitch = questionNotes.first().pitch();
    // The tonic at or below the starting note serves as "do": in G, a chord starting on C in
    // octave 5 has its "do" on G in octave 4.
    doPitch = choRecPitchBelow(questionKey.tonicNoteName(), startPitch);
    options.syllables.setKey(questionKey, startPitch, arpeggioUp, noteSpanOctaves(questionNotes),
                             octaveSpan, questionContext->degree);
    return QString();
}

void TVChoRecDrill::placeOnStart(const TVChoRecLevel &level)
{
    // Takes the chord's span and direction into account, so it needs the notes as they are before
    // the move below.
    startPitch = level.startNoteRange.startingPitch(noteSpanSemitones(questionNotes), arpeggioUp,
                                                    randomBool(), false);
    // A fixed starting note keeps its spelling; a free one may be respelled to make the chord
    // easier to read.
    if (!level.startNoteRange.hasFixedStart())
        startPitch = easiestStartSpelling(questionNotes, startPitch);
    // The note that C moves to becomes "do", since no key is involved here.
    const TNoteName doNote = transposeNotesToStart(questionNotes, startPitch);
    doPitch = choRecPitchBelow(doNote, startPitch);
    keyMode = false;
    options.syllables.setDo(doNote, startPitch, arpeggioUp, noteSpanOctaves(questionNotes),
                            octaveSpan);
}

QString TVChoRecDrill::answerText()
{
    return notesToMusicString(questionNotes, false);
}

QString TVChoRecDrill::isAnswerCorrect()
{
    QString text;
    answerChord = nullptr;
    // The question's "do" stands for a right choice and for played notes; a wrong choice replaces
    // it below.
    answerDoNote = doPitch.noteName;
    const QString questionName =
        questionChord ? questionChord->displayName(terminology) : QString();
    if (answer.hasChoice()) {
        answerChord = chordChoices.value(answer.choice);
        // The right choice reuses the question's own notes, so both chords agree in voicing and
        // octave.
        if (answer.choice == correctIndex) {
            answerNotes = questionNotes;
        } else if (!answerChord) {
            // No chord has that index: nothing was chosen.
            text = tr("The chord was %1.").arg(questionName);
            answerNotes.clear();
        } else {
            text = tr("The chord was %1.  You chose %2.")
                       .arg(questionName, answerChord->displayName(terminology));
            answerNotes = notesOnStart(*answerChord, &answerDoNote);
            // When the chord's usual major-key degree is not the plain first, its C is not "do".
            // If C moved to G and the degree is the fifth, "do" lies a fifth below G, on C. The
            // octave 5 is only a working value, as just the note name is kept.
            const TScaDeg degree = answerChord->defaultContextDegree(TTonalityClass::tonMajor);
            if (degree.scaleDegree != 1 || degree.accidental != 0)
                answerDoNote = pitchAtInterval(TPitch(answerDoNote, 5),
                                               TKey::cMajor().intervalFromTonic(degree),
                                               TDirectionClass::dirDown)
                                   .noteName;
        }
    } else {
        answerNotes = answer.notes;
        TMidiPlayComparePitch compare;
        // The comparison also fills compare, which the score below needs for right and wrong
        // answers alike.
        if (!compareChordPitches(questionNotes, answerNotes, compare)) {
            text = tr("The chord was %1.").arg(questionName);
            if (compare.isRightButOctave())
                text += QStringLiteral("  ") + compare.octaveErrorText();
        }
        // The middle value adds extra notes to those not matched: 4 notes asked, 3 right and 1
        // extra give 1 + 4 - 3 = 2.
        setComplexScore(compare.noteCount,
                        compare.extraCount + compare.noteCount - compare.rightCount,
                        compare.rightCount);
    }
    // Made after both branches, so a chosen chord and played notes go through the same steps.
    answerBlockNotes = asBlockChord(answerNotes);
    answerPlayNotes = chordPlayNotes(answerNotes, playStyle);
    return text;
}

bool TVChoRecDrill::fillResultScores(TResultPageMobile *page) const
{
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    const bool grandStaff = needsGrandStaff(questionNotes, useVoicing);
    // The question decides for both scores, so an answer on one side of middle C is still split
    // over two staves.
    if (grandStaff)
        page->fillTwoScoresTwoParts(
            asBlockChord(notesAbove(questionNotes, trebleLowest - 1)),
            asBlockChord(notesBelow(questionNotes, trebleLowest)),
            asBlockChord(notesAbove(answerNotes, trebleLowest - 1)),
            asBlockChord(notesBelow(answerNotes, trebleLowest)), TKeySignature(),
            TTimeSigClass::ts44);
    else
        page->fillTwoScores(questionBlockNotes, answerBlockNotes, TKeySignature(),
                            TClefTypeClass::ctNone, TTimeSigClass::ts44);
    if (showSolfege) {
        // The answer's "do" goes to the bass staff of both grand staves, to
        // the answer's only staff otherwise.
        for (TNotation *score : {top, bottom}) {
            for (int i = 0; i < score->partCount(); ++i)
                score->part(i)->solfege = options.syllables;
        }
        const QList<TNotation *> answerScores =
            grandStaff ? QList<TNotation *>{top, bottom} : QList<TNotation *>{bottom};
        const int answerPart = grandStaff ? 1 : 0;
        for (TNotation *score : answerScores) {
            // Overrides the question's "do" copied in the loop above, so it has to run after it.
            // Start, direction and span remain those of the question.
            if (TNotationPart *part = score->part(answerPart))
                part->solfege.setDo(answerDoNote, startPitch, arpeggioUp,
                                    noteSpanOctaves(questionNotes), octaveSpan);
        }
    }
    for (TNotation *score : {top, bottom}) {
        score->timeSigDraw = false;
        if (grandStaff)
            score->snapZoom();
        // Laid out last, once the syllables, the time signature flag and the zoom are set.
        score->relayout();
    }
    return grandStaff;
}

QWidget *TVChoRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    page->setScoreTwoCaptionsSmall(false);
    // The call must stay on the left of the test: it fills the scores, and with the operands
    // swapped a right answer would skip it. Small captions are used only for a wrong answer on
    // grand staves.
    if (fillResultScores(page) && !answerCorrect)
        page->setScoreTwoCaptionsSmall(true);

    const QString correctCaption = tr("Correct Answer - %1")
                                       .arg(questionChord ? questionChord->displayName(terminology)
                                                          : QString());
    if (answerCorrect) {
        page->setScoreTwoBottomVisible(false);
        page->setScoreTwoCaptions(correctCaption, QString());
    } else {
        page->setScoreTwoBottomVisible(true);
        // Played notes have no chord name, so the caption then ends without one.
        const QString picked = answerChord
                                   ? QStringLiteral(" - %1").arg(answerChord->displayName(terminology))
                                   : QString();
        page->setScoreTwoCaptions(correctCaption, tr("Your Answer %1").arg(picked));
    }

    const int style = resultPlayStyle(playStyle);
    const QList<TMidiPlayNote> answerPlay = chordPlayNotes(answerNotes, style);
    const QList<TMidiPlayNote> questionPlay = chordPlayNotes(questionNotes, style);
    // The answer's list goes first and the question's second, the reverse of the score order on
    // the page.
    page->setPlayEventLists(&answerPlay, &questionPlay, nullptr);
    page->setQuestionNotation(page->scoreTwoTop(), -1);
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    return page;
}

bool TVChoRecDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.instructions = instructionText;
    question.submitEnabled = true;
    question.replayEnabled = true;
    question.midiPlay = notesToMusicString(questionPlayNotes, false);
    question.playSMF = QSharedPointer<TSMF>::create(false);
    question.playSMF->setNotes(questionPlayNotes, 0);
    question.playSMF->setTempo(questionTempo);
    question.playSMF->setTimeSig(TTimeSigClass::ts44);
    auto choices = QSharedPointer<Choices>::create();
    // The names follow the order of chordChoices, so that correctIndex and a chosen index refer to
    // the same chord.
    for (int i = 0; i < chordChoices.count(); ++i)
        choices->list << choiceName(i);
    question.choices = choices;

    auto *choRec = qobject_cast<TVChoRecAssessor *>(assessor);
    // The question itself is complete at this point; without an assessor of this class there is
    // nothing more to fill in.
    if (!choRec)
        return true;
    choRec->choice = correctIndex;
    // The question and the assessor share one list, so a change to it through either is seen by
    // both.
    choRec->choices = choices;
    choRec->questionDirectionUp = arpeggioUp;
    choRec->questionPlayStyle = playStyle;
    choRec->questionUseVoiced = useVoicing;
    choRec->correctPlay = notesToMusicString(questionPlayNotes, false);
    choRec->correctShow = notesToMusicString(questionBlockNotes, false);
    choRec->correctEnter = notesToMusicString(questionNotes, false);
    QStringList answerStrings;
    // One string for each choice, the right one included, because the assessor looks the chord up
    // by the chosen index. startPitch must already be set by generateQuestion.
    for (const TChord *chord : chordChoices)
        answerStrings << notesToMusicString(notesOnStart(*chord), false);
    choRec->answerEnterStrings = answerStrings;
    return true;
}

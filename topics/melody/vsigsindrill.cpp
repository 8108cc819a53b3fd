/*
 * Makes, marks and presents a sight-singing question. generateQuestion turns the level into a
 * rhythm, the rhythm into a melody, and that melody into the note list, the notation part and the
 * two playback files, so all of them agree. The answer notes are then filled from outside;
 * isAnswerCorrect builds answerPart from them and compares it with questionPart.
 * createResultWidget draws answerPart after a wrong answer, so marking has to come first.
 */
#include "topics/melody/vsigsindrill.h"

#include "data/levels/classcontrollerrule.h"
#include "data/session/user.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationmeasure.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/scadeg.h"
#include "topics/melody/vsigsinlevel.h"

namespace {

// Solfege "do" an octave below the first note's, with an octave of
// syllables more above.
constexpr int sigSinSolfegeOctaveDrop = 1;
constexpr int sigSinSolfegeOctaves = 1;

// A part like the given one, with its measure, in a result score of the
// time signature, laid out on several lines.
void fillSigSinScore(TNotation *score, const TNotationPart &part, int timeSig)
{
    score->defaultTimeSignature = timeSig;
    score->justified = TNotationJustification::Multi;
    score->addPart(-1)->assign(part, true, false, true);
}

} // namespace

TVSigSinDrill::TVSigSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVSigSinLevel *TVSigSinDrill::sigSinLevel() const
{
    return qobject_cast<TVSigSinLevel *>(currentTopicLevel());
}

// Used by the constructor and at the start of generateQuestion. A new field that belongs to one
// question has to be reset here too, or its value carries over into the next.
void TVSigSinDrill::resetQuestion()
{
    noteCount = 0;
    clef = TClefTypeClass::ctNone;
    giveFeedback = false;
    differentOctaveOk = false;
    key = TKey::cMajor();
    melodyNotes.clear();
    questionPart.clear();
    playFirstNote = false;
    extraInstruction.clear();
    showSolfege = false;
    melodyFile.clearEvents();
    timeSig = TTimeSigClass::ts44;
    startFile.clearEvents();
    answerNotes.clear();
    answerPart.clear();
}

void TVSigSinDrill::showSyllables(TNotationPart *part) const
{
    // The assignment replaces the part's whole solfege settings, so the labels are switched on
    // after it; the other way round the copy would overwrite the flag.
    part->solfege = options.syllables;
    part->solfege.labelsShown = true;
}

TClefTypeClass::Type TVSigSinDrill::voiceClefFor(int voiceType)
{
    // The comparison relies on the order of the voice type values: Alto and whatever ranks above
    // it get the treble clef.
    return voiceType >= TUser::Alto ? TClefTypeClass::ctTreble : TClefTypeClass::ctBass;
}

QString TVSigSinDrill::generateQuestion()
{
    const TVSigSinLevel *level = sigSinLevel();
    resetQuestion();
    // The reset has already run, so without a level the drill holds an empty question rather than
    // the notes of the last one.
    if (!level)
        return tr("There is no level to sing from.");
    const TLevelMelodyRhythm &settings = level->melodyRhythm;
    giveFeedback = level->giveFeedback;
    differentOctaveOk = level->differentOctaveOk;
    playFirstNote = settings.playFirstNote;
    // The syllables show when the level asks for them and the class allows
    // the solfege ladder; no controller is offered for singing.
    showSolfege = level->controllers.enabled[TLevelControllers::Solfege]
        && (!schoolClass || classAllowsController(*schoolClass, TLevelControllers::Solfege));
    // With neither option on, no branch runs and the instruction stays empty from the reset.
    if (playFirstNote && differentOctaveOk)
        extraInstruction = tr("The first note will be played after the tonic and you may sing "
                              "the notes in a different octave.");
    else if (playFirstNote)
        extraInstruction = tr("The first note will be played after the tonic.");
    else if (differentOctaveOk)
        extraInstruction = tr("You may sing the notes in a different octave.");

    TRhythmGenerator rhythm;
    level->setupRhythm(rhythm);
    if (!rhythm.generate())
        return QStringLiteral("TVSigSinTopic.generateQuestion: Unable to generate rhythm. ")
            + rhythm.log;
    TMel_Melody melody;
    settings.setupMelody(melody);
    // The percussion clef serves here as the mark for the voice clef, and is replaced before the
    // melody is generated. Without a user, a soprano is assumed.
    if (melody.clef == TClefTypeClass::ctPercussion)
        melody.clef = voiceClefFor(user ? user->VOICETYPE : TUser::Soprano);
    noteCount = level->numPitches;
    // The question keeps the first notes and the closing note, now and then
    // the third or fifth rather than the tonic.
    melody.keptNotes = noteCount;
    melody.openEnding = true;
    const QString melodyError = melody.generateFromRhythm(rhythm);
    if (!melodyError.isEmpty())
        return tr("Sorry - unable to generate melody!") + QStringLiteral("\n\n") + melodyError;

    // Clef, key and time signature are taken back from the melody after generation, so the
    // notation and the files follow what was really generated.
    clef = melody.clef;
    key = melody.outputKey;
    timeSig = melody.timeSig;
    melody.noteList(melodyNotes, noteCount);
    // The rhythm has done its work in shaping the melody; its durations are now overwritten.
    setTimedNoteDurations(melodyNotes, Music::WholeNote);

    questionPart.setClefType(clef);
    questionPart.setKeySignature(key.keySignature);
    questionPart.timeSigDraw = false;
    // The last index is inclusive: eight notes are 0 to 7. They all go into measure 0, whatever
    // the time signature would hold, which is why the signature is not drawn.
    questionPart.measure(0)->setVoiceFromMusicEvents(melodyNotes, 0, melodyNotes.size() - 1, 0,
                                                     int(TNotationStemDirection::Either));
    answerPart.setClefType(clef);
    answerPart.setKeySignature(key.keySignature);
    answerPart.timeSigDraw = false;

    melodyFile.setTimeSig(timeSig);
    melodyFile.setNotes(melodyNotes, 0);
    startFile.setTimeSig(timeSig);
    // When the first note is not played the list is empty, and startFile ends up with the key
    // context alone.
    startFile.setNotes(playFirstNote ? melodyNotes.mid(0, 1) : QList<TMidiPlayNote>(), 0);
    QList<TMidiPlayNote> context;
    appendKeyContext(context, key, settings.startingPitch.value, true, Music::WholeNote);
    // Both files get the same context, so the result page leads into the melody just as the
    // question did.
    melodyFile.mergeNotes(context);
    startFile.mergeNotes(context);

    // first() needs a non-empty list. The first note's pitch decides the octave in which the
    // syllables start.
    if (!melodyNotes.isEmpty())
        options.syllables.setKey(key, melodyNotes.first().pitch(), false,
                                 sigSinSolfegeOctaveDrop, sigSinSolfegeOctaves, TScaDeg(1, 0));
    return QString();
}

QString TVSigSinDrill::answerText()
{
    return notesToMusicString(melodyNotes, false);
}

QString TVSigSinDrill::isAnswerCorrect()
{
    // Emptied first, so that marking a second time does not add to the notes of an earlier
    // marking.
    answerPart.clear();
    answerPart.measure(0)->setVoiceFromMusicEvents(answerNotes, 0, answerNotes.size() - 1, 0,
                                                   int(TNotationStemDirection::Either));
    TNotationCompare compare;
    // Comparing by sound lets a sung C sharp match a written D flat; the hub gives a pitch, not a
    // spelling the singer chose.
    compare.soundingPitch = true;
    compare.ignoreOctave = differentOctaveOk;
    const bool equal = answerPart.compareVoice(&questionPart, 0, compare);
    // The totals are valid only after compareVoice has run. With 8 notes compared, 2 wrong notes
    // and 1 wrong event, 3 count as incorrect and 5 as correct; the cap keeps the correct count
    // from falling below zero.
    const int expected = compare.comparedTotal;
    // A note not sung counts as wrong as one sung wrong.
    const int incorrect = qMin(compare.wrongNotes + compare.wrongEvents, expected);
    setComplexScore(expected, incorrect, expected - incorrect);
    return equal ? QString() : QStringLiteral("Incorrect.");
}

QWidget *TVSigSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    fillSigSinScore(top, questionPart, timeSig);
    page->setQuestionNotation(top, 0);
    // After a right answer the lower score is left unfilled and is hidden further down, since it
    // would only repeat the question.
    if (!answerCorrect) {
        fillSigSinScore(bottom, answerPart, timeSig);
        page->setUserAnswerNotation(bottom, 0);
    }
    if (showSolfege) {
        showSyllables(top->part(0));
        if (!answerCorrect)
            showSyllables(bottom->part(0));
    }
    page->setPlaySmfs(nullptr, &melodyFile, nullptr, false);
    // The sung notes are offered for playing only when they differ from the melody; a null pointer
    // leaves them out.
    page->setPlayEventLists(answerCorrect ? nullptr : &answerNotes, nullptr, nullptr);
    page->setScoreTwoCaptions(tr("Question"), tr("Your answer"));
    page->setScoreTwoBottomVisible(!answerCorrect);
    page->setReplaySingingVisible(true);
    top->relayout();
    bottom->relayout();
    return page;
}

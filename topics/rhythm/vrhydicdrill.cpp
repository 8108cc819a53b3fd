/*
 * Generates, marks and presents rhythmic-dictation questions. generateQuestion() draws a rhythm,
 * fills the question's notes and MIDI file as melody or drum, and then notates them. From there
 * the question takes one of two routes: the drill form fills answerPart, which isAnswerCorrect()
 * and createResultWidget() read, or fillQuestion() exports scores and a file for an assessor. Both
 * routes mark through compareRhythm(), so they count events the same way.
 */
#include "topics/rhythm/vrhydicdrill.h"

#include "data/settings/programsettings.h"
#include "data/topics/drillquestion.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/notes/notelist.h"
#include "topics/rhythm/vrhydicassessor.h"
#include "topics/rhythm/vrhydiclevel.h"

namespace {

// A count-in bar before every question and answer file.
constexpr int rhyDicCountInBars = 1;

// A score set up for this question's time signature and groupings, played
// at its own tempo.
QSharedPointer<TNotationScore> rhyDicScore(const TVRhyDicDrill &drill)
{
    // Used for the student's empty score and for the correct one, so both get the same bars, beats
    // and beams.
    auto score = QSharedPointer<TNotationScore>::create(nullptr);
    score->justified = TNotationJustification::Single;
    score->snapToEvents = true;
    score->defaultTimeSignature = drill.timeSig;
    score->defaultBeatGrouping = drill.beatGrouping;
    score->defaultBeamGrouping = drill.beamGrouping;
    score->playTempo = drill.tempo;
    score->playFileTempo = false;
    return score;
}

} // namespace

TVRhyDicDrill::TVRhyDicDrill(TRegisteredTopic *topic, QObject *parent)
    : TRhythmQuestionDrill(topic, parent, "TVRhyDicTopic")
{
    resetQuestion();
}

TVRhyDicLevel *TVRhyDicDrill::rhyDicLevel() const
{
    return qobject_cast<TVRhyDicLevel *>(currentTopicLevel());
}

void TVRhyDicDrill::resetQuestion()
{
    // The 4/4 here is only a starting value for the state between questions.
    resetRhythmQuestion(TTimeSigClass::ts44);
    pickupTicks = 0;
    questionPart.clear();
    answerPart.clear();
    answerSmf.clearEvents();
}

QString TVRhyDicDrill::generateQuestion()
{
    const TVRhyDicLevel *level = rhyDicLevel();
    // Clearing comes before the draw, so a draw that fails leaves empty parts and not the previous
    // question's notation.
    resetQuestion();
    TRhythmGenerator generator;
    const TLevelRhythmTimeSig *item = nullptr;
    // A null level is passed on as a null rhythm, and drawRhythm() reports problems through its
    // text. Any non-empty text ends generation and goes to the caller.
    const QString drawError = drawRhythm(level ? &level->rhythm : nullptr, generator, item);
    if (!drawError.isEmpty())
        return drawError;
    questionSmf.setTempo(tempo);

    const TProgramSettings *settings = TProgramSettings::instance();
    if (melodic) {
        TMel_Melody melody;
        const QString error = fillMelodic(generator, true, melody);
        if (!error.isEmpty())
            return error;
        // The pickup comes from the melody here and from the generator in the drum branch. It is
        // kept because the result page needs it to build the answer's file.
        pickupTicks = melody.pickupTicks;
        // Melodic and drum questions have separate accent settings, so each branch applies its
        // own, after its notes have been filled in.
        questionSmf.accentBeats(notesTrack, settings->midi_emph_mel, timeSig, beatGrouping);
    } else {
        fillDrum(generator, true, drumDisplayPitch);
        pickupTicks = generator.pickupTicks;
        questionSmf.accentBeats(notesTrack, settings->midi_emph_rhy, timeSig, beatGrouping);
    }

    questionPart.setClefType(clef);
    questionPart.setKeySignature(keySignature);
    questionPart.staffLines = melodic ? melodicStaffLines : drumStaffLines;
    // The clef, key and staff lines are set above, before the notes are written into the part.
    questionPart.setVoiceFromMusicEventsInTime(questionNotes, timeSig, 0,
                                               int(TNotationStemDirection::Either), true);

    // The answer is written on a one-line percussion staff without a key even when the question is
    // a melody, since pitch is not marked.
    answerPart.setClefType(TClefTypeClass::ctPercussion);
    answerPart.setKeySignature(TKeySignature());
    answerPart.staffLines = drumStaffLines;
    return QString();
}

QString TVRhyDicDrill::answerText()
{
    // There is no text form of the answer; the result page shows it as notation.
    return QString();
}

bool TVRhyDicDrill::compareRhythm(TNotationPart &answer, TNotationPart &question, int &expected,
                                  int &incorrect, int &correct)
{
    TNotationCompare compare;
    // With this flag a drum answer can match a melodic question, whose notes have other pitches.
    compare.rhythmOnly = true;
    const bool equal = answer.compareVoice(&question, 0, compare);
    expected = compare.comparedTotal;
    incorrect = compare.wrongComparedEvents();
    // The correct count is derived, not measured: 8 compared events with 2 wrong ones give 6.
    correct = expected - incorrect;
    return equal;
}

QString TVRhyDicDrill::isAnswerCorrect()
{
    int expected = 0;
    int incorrect = 0;
    int correct = 0;
    // Besides counting, this marks the wrong events in answerPart, so the copy on the result page
    // is taken after marking.
    const bool equal = compareRhythm(answerPart, questionPart, expected, incorrect, correct);
    setComplexScore(expected, incorrect, correct);
    // An empty string means correct; any text means wrong.
    return equal ? QString() : tr("Incorrect.");
}

QWidget *TVRhyDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);

    QList<TMidiPlayNote> answerNotes;
    answerPart.voiceMusicEvents(answerNotes, 0);
    // The answer's notes are forced onto the drum sound and the percussion channel, so the student
    // hears a drum even after a melodic question.
    setAllNotesMidiNumber(answerNotes, options.drum, true);
    setNotesChannel(answerNotes, percussionChannel);
    // The file is a member and may hold an earlier answer, so it is emptied first. The notes have
    // to be in place before their beats can be accented.
    answerSmf.clear();
    answerSmf.setTimeSig(timeSig);
    answerSmf.setTempo(tempo);
    answerSmf.setNotes(answerNotes, pickupTicks);
    answerSmf.accentBeats(notesTrack, TProgramSettings::instance()->midi_emph_rhy, timeSig,
                          beatGrouping);
    // The clicks run for the question's barCount, so an answer that stops early still plays to the
    // full length.
    answerSmf.addMetronome(barCount, rhyDicCountInBars, options.metronomeStart,
                           options.metronomeBeat, true);

    page->setPlayMetronomeVisible(true);
    page->showOneScorePage(timeSig, 0, beatGrouping, beamGrouping);
    // The order of these two calls fixes the part numbers used below: 0 is the question and 1 is
    // the student's answer.
    page->addScoreOnePartCopy(tr("Correct answer"), &questionPart);
    page->addScoreOnePartCopy(tr("Your answer"), &answerPart);
    page->scoreOne()->relayout();
    page->setPlaySmfs(&answerSmf, &questionSmf, nullptr, false);
    page->setQuestionNotation(page->scoreOne(), 0);
    page->setUserAnswerNotation(page->scoreOne(), 1);
    return page;
}

bool TVRhyDicDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.instructions = tr("Notate the played rhythm.");
    question.submitEnabled = true;
    question.replayEnabled = true;

    QSharedPointer<TNotationScore> entry = rhyDicScore(*this);
    entry->defaultClef = TClefTypeClass::ctPercussion;
    entry->setMouseMode(TNotationMouseMode::EditingNotes, true);
    // The student starts with exactly as many empty bars as the question has.
    for (int bar = 0; bar < barCount; ++bar)
        entry->insertBar(-1);
    TNotationPart *answer = entry->addPart(-1);
    answer->staffLines = drumStaffLines;
    answer->editable = true;
    question.notation = entry;

    // The exported question gets its own copy of the file, so generating another question in this
    // drill does not change it.
    question.playSMF = QSharedPointer<TSMF>::create(false);
    questionSmf.copyTo(*question.playSMF);

    // The cast also gives null for a missing assessor or one of another topic. The question is
    // complete by then, so this still counts as success and only the marking data is skipped.
    auto *rhyDic = qobject_cast<TVRhyDicAssessor *>(assessor);
    if (!rhyDic)
        return true;
    // The correct rhythm goes into a separate score that only the assessor receives; the entry
    // score given to the student holds no solution.
    QSharedPointer<TNotationScore> correct = rhyDicScore(*this);
    correct->defaultClef = clef;
    correct->setKeySignature(keySignature);
    TNotationPart *part = correct->addPart(-1);
    part->setVoiceFromMusicEvents(questionNotes, correct.data(), 0,
                                  int(TNotationStemDirection::Either), true);
    rhyDic->notation = correct;
    rhyDic->beatGrouping = beatGrouping;
    rhyDic->drumNumber = options.drum;
    rhyDic->metroStart = options.metronomeStart;
    rhyDic->metroBeat = options.metronomeBeat;
    // The assessor shares the question's file object instead of taking a second copy, and reads
    // its tempo and time signature when it builds the answer's file.
    rhyDic->questionSMF = question.playSMF;
    return true;
}

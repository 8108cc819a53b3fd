/*
 * Generates a rhythm to be tapped back, either with melodic pitches or on a drum, and builds its
 * playing file, expected taps and marking limits. The tapping object carries the expected taps
 * from generation to marking and on to the result page. For use without the drill form, the
 * question is packed with copies of the options and file, and an assessor also receives the rhythm
 * as a score. A question must therefore be generated before it is marked, shown or packed.
 */
#include "topics/rhythm/vrhyimidrill.h"

#include "data/settings/programsettings.h"
#include "data/topics/drillquestion.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/geometry/notationnames.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/notes/notelist.h"
#include "topics/rhythm/vrhyimiassessor.h"
#include "topics/rhythm/vrhyimilevel.h"

namespace {

// The result page of the widest compound metres grows by a quarter.
constexpr int rhyImiWidePagePercent = 125;
// The divisor that turns the percentage above into a factor.
constexpr int rhyImiPercent = 100;

} // namespace

TVRhyImiDrill::TVRhyImiDrill(TRegisteredTopic *topic, QObject *parent)
    : TRhythmQuestionDrill(topic, parent, "TVRhyImiTopic")
{
    resetQuestion();
}

TVRhyImiLevel *TVRhyImiDrill::rhyImiLevel() const
{
    return qobject_cast<TVRhyImiLevel *>(currentTopicLevel());
}

// Also runs at the start of generateQuestion, so a failed draw leaves no taps or text from the
// previous question.
void TVRhyImiDrill::resetQuestion()
{
    resetRhythmQuestion(TTimeSigClass::ts44);
    extraText.clear();
    staffLines = melodicStaffLines;
    tapping.reset();
}

QString TVRhyImiDrill::generateQuestion()
{
    const TVRhyImiLevel *level = rhyImiLevel();
    resetQuestion();
    TRhythmGenerator generator;
    const TLevelRhythmTimeSig *item = nullptr;
    // A missing level is passed on as null, and any error text ends the generation. The item is
    // used further down, after a draw without error.
    const QString drawError = drawRhythm(level ? &level->rhythm : nullptr, generator, item);
    if (!drawError.isEmpty())
        return drawError;
    questionSmf.setTempo(tempo);
    questionSmf.setTimeSig(timeSig);

    if (melodic) {
        TMel_Melody melody;
        const QString error = fillMelodic(generator, false, melody);
        if (!error.isEmpty())
            return error;
        // The staff must suit the branch taken: the melodic staff for pitched notes, the drum
        // staff for notes that share one display pitch.
        staffLines = melodicStaffLines;
    } else {
        fillDrum(generator, false, drumDisplayPitch);
        staffLines = drumStaffLines;
    }

    // The expected taps are gathered before the metronome and the callback are added, so neither
    // can be counted as something to tap.
    questionSmf.tapItems(tapping.expectedTaps, 0, TTapEnums::tkLeft);
    questionSmf.accentBeats(notesTrack, TProgramSettings::instance()->midi_emph_rhy, timeSig,
                            beatGrouping);
    questionSmf.addMetronome(barCount, countInBars, options.metronomeStart, options.metronomeBeat,
                             true);
    // The end tick is read after the metronome is in, so the callback is placed at the end of the
    // finished file. Keep this step last.
    questionSmf.addCallback(questionSmf.endTick(), endCallbackTrack);

    extraText = tr("Wait for the %1 bar rhythm to finish playing, then tap it back.").arg(barCount);

    // The marking limits follow the notes drawn: the shortest entry, and the longest tied length
    // plus an extra delay. Text returned here becomes this method's result, so a problem at this
    // step is reported like a failed draw.
    return tapping.generate(timeSig, true, item->accuracy, shortestEntryTicks(questionNotes),
                            longestTiedTicks(questionNotes) + stopDelayExtraTicks, 0, options.tap,
                            false, 0, 0);
}

// Empty because the answer is a rhythm, which the result page shows as notation.
QString TVRhyImiDrill::answerText()
{
    return QString();
}

QString TVRhyImiDrill::isAnswerCorrect()
{
    return tapping.assess(this);
}

QWidget *TVRhyImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    // Widens the page for 9/8 and 12/8; other metres keep the width. A width of 800 becomes 800 *
    // 125 / 100 = 1000. The multiplication must come first: in whole numbers 125 / 100 is 1, which
    // would leave the width unchanged.
    if (timeSig == TTimeSigClass::ts98 || timeSig == TTimeSigClass::ts128)
        page->resize(page->width() * rhyImiWidePagePercent / rhyImiPercent, page->height());
    page->setPlayMetronomeVisible(true);
    page->showOneScorePage(timeSig, 4, beatGrouping, beamGrouping);
    TNotation *score = page->scoreOne();
    score->justified = TNotationJustification::Multi;
    score->setTapSpacing(tapping.shortestNoteTicks, tapping.ticksPerBar);
    page->addScoreOnePart(QString(), questionNotes, clef, keySignature, staffLines);
    // The analysed taps and the tally belong to the tapping object that isAnswerCorrect assesses,
    // so marking has to come before this page is built.
    page->setScoreOneTaps(tapping.analysedTaps, tapping.tally);
    page->setQuestionNotation(score, 0);
    score->relayout();
    // No answer file is passed: the student's taps appear on the score instead.
    page->setPlaySmfs(nullptr, &questionSmf, nullptr, false);
    return page;
}

// The first part serves any caller. The rest runs when the assessor is a TVRhyImiAssessor; with
// another one or none, the question is still complete and the result is true.
bool TVRhyImiDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.instructions = extraText;
    question.submitLabel = tr("Tap");
    question.submitEnabled = true;
    // Copies just the options part of the tapping object, so the expected taps are not handed out
    // here.
    question.tapping = QSharedPointer<TTappingOptions>::create(tapping);
    question.needsProgress = true;

    question.playSMF = QSharedPointer<TSMF>::create(false);
    // The question gets a file of its own, so a later resetQuestion on the drill does not empty
    // it.
    questionSmf.copyTo(*question.playSMF);
    question.metronomeSMF = QSharedPointer<TSMF>::create(false);
    question.metronomeSMF->setTimeSig(timeSig);
    question.metronomeSMF->setTempo(tempo);
    // One bar of clicks without a count-in, in the question's metre and tempo.
    question.metronomeSMF->addMetronome(1, 0, options.metronomeStart, options.metronomeBeat, true);

    // The answer view: one empty bar of the time signature.
    auto answer = QSharedPointer<TNotationScore>::create(nullptr);
    answer->barRestsDraw = false;
    answer->justified = TNotationJustification::Single;
    answer->clefDraw = false;
    answer->defaultTimeSignature = timeSig;
    answer->addPart(-1)->staffLines = staffLines;
    answer->part(0)->insertMeasure(-1);
    answer->relayout();
    question.notation = answer;

    auto *imitation = qobject_cast<TVRhyImiAssessor *>(assessor);
    if (!imitation)
        return true;
    // A second score, holding the real rhythm. The answer view above stays empty so that it does
    // not give the rhythm away.
    auto rhythm = QSharedPointer<TNotationScore>::create(nullptr);
    rhythm->barRestsDraw = false;
    rhythm->justified = TNotationJustification::Single;
    rhythm->defaultClef = clef;
    rhythm->setKeySignature(keySignature);
    rhythm->defaultTimeSignature = timeSig;
    rhythm->defaultBeatGrouping = beatGrouping;
    rhythm->defaultBeamGrouping = beamGrouping;
    TNotationPart *part = rhythm->addPart(-1);
    part->staffLines = staffLines;
    part->setVoiceFromMusicEvents(questionNotes, rhythm.data(), 0,
                                  int(TNotationStemDirection::Either), true);
    rhythm->playTempo = tempo;
    rhythm->playFileTempo = false;
    rhythm->relayout();
    rhythm->viewportWidth = questionViewWidth;
    // Read after the layout, since the content height depends on it.
    rhythm->viewportHeight = rhythm->scaledContentHeight();
    imitation->notation = rhythm;
    imitation->options = tapping;
    // Handed over separately, because the assignment above copies just the options; the assessor
    // joins the two again when it marks.
    imitation->correctTimes = tapping.expectedTaps;
    // Shares the file already made for the question instead of copying it again.
    imitation->questionSMF = question.playSMF;
    return true;
}

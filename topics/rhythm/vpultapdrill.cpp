/*
 * Generates an extract whose pulse the student taps, and marks the taps against the clicks of a
 * metronome track. generateQuestion() works out the tick lengths, writes the clicks into pulseSmf
 * and reads the expected taps back from them. The tapping member carries these, the recorded taps
 * and later the analysis. assessTaps() is static and takes what it needs as arguments, so the
 * drill and the assessor mark by the same code. The result page shows the analysed taps and the
 * tally, so marking has to come before it.
 */
#include "topics/rhythm/vpultapdrill.h"

#include "data/settings/programsettings.h"
#include "data/topics/drillquestion.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/midi/midiplay.h"
#include "student/resultform.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vpultapassessor.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QtGlobal>

#include <cmath>

namespace {

// The extract calls the form back this often while it plays.
constexpr int progressIntervalMs = 100;
// Drum strokes and metronome clicks sit on these tracks of a question file.
constexpr int rhythmTrack = 1;
constexpr int clickTrack = 10;
// The result page of a long bar is this much wider.
constexpr int resultWidePercent = 125;

// The pulse nearest to a tap, halves upward.
int nearestPulse(int ticks, int pulseTicks)
{
    // With 24 ticks to the pulse, a tap at 35 gives floor(1.96) = 1 and one at 36 gives floor(2.0)
    // = 2. pulseTicks must not be 0.
    return int(std::floor(double(ticks) / pulseTicks + 0.5));
}

} // namespace

TVPulTapDrill::TVPulTapDrill(TRegisteredTopic *topic, QObject *parent)
    : TRhythmQuestionDrill(topic, parent, "TVPulTapTopic")
{
    resetQuestion();
}

TVPulTapLevel *TVPulTapDrill::pulTapLevel() const
{
    return qobject_cast<TVPulTapLevel *>(currentTopicLevel());
}

// Runs before each draw, so an early error return leaves no tick counts or texts of the previous
// question behind.
void TVPulTapDrill::resetQuestion()
{
    resetRhythmQuestion(TTimeSigClass::ts44);
    extraText.clear();
    pulseSmf.clearEvents();
    staffLines = 5;
    startByBar = 0;
    extractTicks = 0;
    startByTicks = 0;
    pulsesPerBar = 0;
    pulsesBeforeStartBy = 0;
    tapping.reset();
    questionText.clear();
}

QString TVPulTapDrill::generateQuestion()
{
    TVPulTapLevel *level = pulTapLevel();
    resetQuestion();
    TRhythmGenerator generator;
    const TLevelRhythmTimeSig *entry = nullptr;
    const QString drawError = drawRhythm(level ? &level->rhythm : nullptr, generator, entry);
    if (!drawError.isEmpty())
        return drawError;
    startByBar = level->startByBar;
    questionSmf.setTempo(tempo);

    if (melodic) {
        TMel_Melody melody;
        const QString error = fillMelodic(generator, false, melody);
        if (!error.isEmpty())
            return error;
        staffLines = 5;
    } else {
        fillDrum(generator, false, options.drum);
        // fillDrum() is given the drum's own note number, so the notes to be drawn are moved to
        // middle C afterwards.
        setAllNotesMidiNumber(questionNotes, Music::MiddleC, true);
        staffLines = 1;
    }
    questionSmf.accentBeats(rhythmTrack, TProgramSettings::instance()->midi_emph_rhy, timeSig,
                            beatGrouping);

    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    pulsesPerBar = item.pulseCount;
    tapping.ticksPerPulse = item.pulseTicks;
    tapping.ticksPerBar = item.barTicks;
    extractTicks = tapping.ticksPerBar * barCount;
    // Half a pulse is taken off the end. Four bars of 96 ticks with a 24-tick pulse make an
    // extract of 384 and a limit of 372, midway between the last pulse at 360 and the end.
    tapLimitTicks = extractTicks - tapping.ticksPerPulse / 2;

    // The copy is taken before either file gets its extras: pulseSmf receives the clicks, and
    // questionSmf the beat markers that follow.
    questionSmf.copyTo(pulseSmf);
    pulseSmf.addMetronome(-barCount, 0, 0, options.tap, true);
    // The expected taps are read from the clicks just added, so the marking and the audible pulse
    // cannot drift apart. All are left taps, matching the one tap sound set below.
    pulseSmf.tapItems(tapping.expectedTaps, clickTrack, TTapEnums::tkLeft);
    questionSmf.addBeatMarkers(int(msToTicks(progressIntervalMs, tempo, timeSig)));

    extraText = tr("Begin tapping before the start of bar %1.").arg(startByBar);
    questionText = tr("Tap the pulse while the extract is playing.");

    tapping.usingMetronome = false;
    tapping.tempo = tempo;
    tapping.shortestNoteTicks = shortestTiedTicks(questionNotes);
    // The tolerance depends on the shortest note, so that is worked out first. A tolerance of zero
    // or less ends the generation with an error, since no tap could then fall strictly within it.
    tapping.allowedErrorTicks = entry->accuracyTicks(tapping.shortestNoteTicks);
    if (tapping.allowedErrorTicks <= 0)
        return QStringLiteral("TVPulTapTopic.setFromTempo: Unhandled accuracy.");

    // startByBar counts from 1. Starting by bar 3, with bars of 96 ticks and four pulses, gives
    // 192 ticks and 8 pulses before it.
    startByTicks = (startByBar - 1) * tapping.ticksPerBar;
    pulsesBeforeStartBy = (startByBar - 1) * pulsesPerBar;
    tapping.drumNumberLeft = options.tap;
    // The text returned by tapWave() becomes this method's result, so the question counts as ready
    // when it is empty.
    return tapWave(tapping.leftTapSound, options.tap);
}

QString TVPulTapDrill::answerText()
{
    return QString();
}

QString TVPulTapDrill::isAnswerCorrect()
{
    QString message;
    // Starts from the existing score because assessTaps() leaves the correct count alone when no
    // taps were recorded.
    ComplexScore counts = questionComplexScore;
    assessTaps(message, tapping, counts.expected, counts.incorrect, counts.correct,
               pulsesBeforeStartBy, startByTicks, extractTicks, startByBar);
    setComplexScore(counts.expected, counts.incorrect, counts.correct);
    return message;
}

QWidget *TVPulTapDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    // Bars of nine or twelve quavers need more room: a page 800 wide becomes 1000. Multiplying
    // before dividing keeps the integer result from collapsing to the old width.
    if (timeSig == TTimeSigClass::ts98 || timeSig == TTimeSigClass::ts128)
        page->resize(page->width() * resultWidePercent / 100, page->height());
    page->setPlayMetronomeVisible(true);
    page->showOneScorePage(timeSig, 4, beatGrouping, beamGrouping);
    page->scoreOne()->setTapSpacing(tapping.shortestNoteTicks, tapping.ticksPerBar);
    page->addScoreOnePart(QString(), questionNotes, clef, keySignature, staffLines);
    page->setScoreOneTaps(tapping.analysedTaps, tapping.tally);
    page->scoreOne()->relayout();
    page->setPlaySmfs(nullptr, &pulseSmf, nullptr, false);
    page->setQuestionNotation(page->scoreOne(), -1);
    return page;
}

bool TVPulTapDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.instructions = questionText;
    question.instructions2 = extraText;
    question.submitLabel = tr("Tap");
    question.submitEnabled = false;
    question.startLabel = tr("Play");
    question.tapping = QSharedPointer<TTappingOptions>::create(tapping);

    // The student sees one empty bar with the time signature. The notes themselves go into the
    // assessor's extract further down.
    auto bar = QSharedPointer<TNotationScore>::create(nullptr);
    bar->barRestsDraw = false;
    bar->justified = TNotationJustification::SingleNone;
    bar->clefDraw = false;
    bar->defaultTimeSignature = timeSig;
    bar->insertBar(-1);
    bar->addPart(-1);
    bar->relayout();
    question.notation = bar;
    question.playSMF = QSharedPointer<TSMF>::create(false);
    questionSmf.copyTo(*question.playSMF);

    auto *pulTap = qobject_cast<TVPulTapAssessor *>(assessor);
    if (!pulTap)
        return true;
    auto extract = QSharedPointer<TNotationScore>::create(nullptr);
    extract->justified = TNotationJustification::Single;
    extract->clefDraw = false;
    extract->defaultTimeSignature = timeSig;
    extract->addPart(-1)->setVoiceFromMusicEvents(questionNotes, extract.data(), 0,
                                                  int(TNotationStemDirection::Either), true);
    extract->relayout();
    pulTap->notation = extract;
    // Only the options part of tapping is kept by this assignment, so the expected taps are stored
    // on their own.
    pulTap->options = tapping;
    pulTap->correctTimes = tapping.expectedTaps;
    pulTap->minPulsesExpected = pulsesBeforeStartBy;
    pulTap->ticksMustStartBy = startByTicks;
    pulTap->ticksMax = extractTicks;
    pulTap->questionStartByBar = startByBar;
    pulTap->questionSMF = QSharedPointer<TSMF>::create(false);
    pulseSmf.copyTo(*pulTap->questionSMF);
    return true;
}

// A tap strictly within the tolerance of its nearest pulse is on time, or extra if the previous
// tap belonged to that same pulse. Elsewhere the gap since the previous tap decides: more than a
// pulse plus the tolerance means a missed pulse, anything less an extra tap. checkOnly leaves out
// the first test, and a negative previousTapTicks means there was no earlier tap.
TTapEnums::TTapResult TVPulTapDrill::classifyTap(int tapTicks, int previousTapTicks,
                                                 bool checkOnly) const
{
    const int pulse = tapping.ticksPerPulse;
    const int tolerance = tapping.allowedErrorTicks;
    const bool hasPrevious = previousTapTicks >= 0;
    const bool skippedPulse = hasPrevious && qAbs(tapTicks - previousTapTicks) > pulse + tolerance;
    if (!checkOnly && pulse > 0) {
        const int nearest = nearestPulse(tapTicks, pulse);
        // With a pulse of 24 and a tolerance of 6, a tap at 53 is 5 away from 48 and on time. One
        // at 54 is 6 away and falls through: after a tap at 24 the gap of 30 makes it extra, after
        // a tap at 0 the gap of 54 makes it missed.
        if (qAbs(tapTicks - nearest * pulse) < tolerance) {
            const bool samePulse = hasPrevious && nearestPulse(previousTapTicks, pulse) == nearest;
            return samePulse ? TTapEnums::Tap_Extra : TTapEnums::Tap_OnTime;
        }
    }
    return skippedPulse ? TTapEnums::Tap_Missed : TTapEnums::Tap_Extra;
}

// The checks run in a fixed order: no taps, late start, early stop, then the first bad item in the
// list. The first to fail sets the message, and an empty message means the tapping was right. For
// recorded taps the three counts are set before the later checks, so they hold whichever message
// is returned.
void TVPulTapDrill::assessTaps(QString &message, TTappingQuestion &tapping, int &expected,
                               int &incorrect, int &correct, int pulsesBeforeStartBy,
                               int startByTicks, int extractTicks, int startByBar)
{
    // The analysed taps and the tally are read below, so the analysis has to run first.
    tapping.analyse();
    if (tapping.recordedTaps.isEmpty()) {
        // With nothing tapped, the pulses before the start-by bar are all counted as wrong, for
        // example 8 expected and 8 incorrect.
        expected = pulsesBeforeStartBy;
        incorrect = pulsesBeforeStartBy;
        message = tr("There were no taps recorded before the start of bar %1 of the extract.")
                      .arg(startByBar);
        return;
    }

    // Pulses before the first tap are not held against the student.
    QList<TTapItem> &judged = tapping.analysedTaps;
    // judged and counts refer into tapping, so the trimming below also changes what the result
    // page and the feedback show.
    QVector<int> &counts = tapping.tally.counts;
    // Stops at the first tap or the first pulse that was not missed. Each removal lowers the count
    // as well, which keeps the tally in step with the list.
    while (!judged.isEmpty() && judged.first().question
           && judged.first().result == TTapEnums::Tap_Missed) {
        judged.removeFirst();
        --counts[TTapEnums::Tap_Missed];
    }

    int firstTap = 0;
    int lastTap = 0;
    bool found = false;
    // Items with question set are expected pulses, the others are the student's taps. The list has
    // to be in time order for these to be the earliest and latest taps.
    for (const TTapItem &item : qAsConst(judged)) {
        if (item.question)
            continue;
        if (!found)
            firstTap = item.time;
        found = true;
        lastTap = item.time;
    }
    const int pulse = tapping.ticksPerPulse;
    const int tolerance = tapping.allowedErrorTicks;
    // Counts the pulses that passed before the first tap. With a pulse of 24 and a tolerance of 6,
    // a first tap at 44 gives 1, and since 48 - 6 = 42 lies before it the tap belongs to the pulse
    // at 48 and the count becomes 2. Of 16 expected pulses 14 then remain.
    int skipped = pulse > 0 ? firstTap / pulse : 0;
    if (pulse * (skipped + 1) - tolerance < firstTap)
        ++skipped;
    expected = tapping.expectedTaps.size() - skipped;
    correct = counts[TTapEnums::Tap_OnTime];
    incorrect = tapping.tally.errorCount();

    // With startByTicks at 192 and a tolerance of 6, a first tap at 198 still passes and one at
    // 199 does not.
    if (firstTap > startByTicks + tolerance) {
        message = tr("You must start tapping before the start of bar %1 of the extract.")
                      .arg(startByBar);
        return;
    }
    // The last tap may lie up to one and a half pulses from the end. With a pulse of 24 and an
    // extract of 384 the limit is 36, so a last tap at 360 passes and one at 336 fails.
    if (qAbs(lastTap - extractTicks) > pulse * 3 / 2) {
        message = tr("You stopped tapping before the extract was complete.") + QLatin1Char('\n')
                  + tr("You must tap the pulse until the end of the extract.");
        return;
    }
    // The earliest fault in the list decides the text, so a missed pulse ahead of a stray tap is
    // the one reported.
    for (const TTapItem &item : qAsConst(judged)) {
        if (item.question) {
            if (item.result == TTapEnums::Tap_Missed) {
                message = tr("You missed tapping at least one pulse.");
                return;
            }
            continue;
        }
        // Early, late and extra taps share one text. Any result other than these and on time is
        // reported as an internal error, with its number.
        switch (item.result) {
        case TTapEnums::Tap_OnTime: break;
        case TTapEnums::Tap_Early:
        case TTapEnums::Tap_Late:
        case TTapEnums::Tap_Extra: message = tr("You tapped between pulses."); return;
        default:
            message = tr("Internal error - unexpected result = %1").arg(int(item.result));
            return;
        }
    }
    message.clear();
}

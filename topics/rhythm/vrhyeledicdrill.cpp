/*
 * Generates, marks and shows the results of questions made of one rhythm element per beat.
 * generateQuestion draws a time signature and a row of element numbers, and buildRhythm turns such
 * a row into a playable file and a note list. The answer is a second row of the same length, which
 * isAnswerCorrect compares by position and passes through the same buildRhythm. createResultWidget
 * then uses the note lists and files of both rows, so marking has to come before it.
 */
#include "topics/rhythm/vrhyeledicdrill.h"

#include "core/base/random.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhyelediclevel.h"

namespace {

constexpr int eleDicCountInBars = 1;

// A rest as long as one beat of the time signature: its lower number's
// note, dotted in compound time.
QString eleDicBeatRest(const TTimeSigItem &item)
{
    // In 6/8 the lower number is 8, so 8 / 2 gives "L4R.", a dotted crotchet rest; in 3/4 the
    // other branch gives "L4R".
    if (item.compound)
        return QStringLiteral("L%1R.").arg(item.beatType / 2);
    return QStringLiteral("L%1R").arg(item.beatType);
}

void eleDicFillPart(TNotationPart &part, const QList<TMidiPlayNote> &notes, int timeSig)
{
    part.setClefType(TClefTypeClass::ctPercussion);
    part.staffLines = TVRhyEleDicDrill::drumStaffLines;
    part.setVoiceFromMusicEventsInTime(notes, timeSig, 0, int(TNotationStemDirection::Either),
                                       true);
}

} // namespace

TVRhyEleDicDrill::TVRhyEleDicDrill(TRegisteredTopic *topic, QObject *parent)
    : TDrill(topic, parent)
{
    resetQuestion();
}

TVRhyEleDicLevel *TVRhyEleDicDrill::eleDicLevel() const
{
    return qobject_cast<TVRhyEleDicLevel *>(currentTopicLevel());
}

void TVRhyEleDicDrill::resetQuestion()
{
    questionElements.clear();
    questionNotes.clear();
    timeSig = TTimeSigClass::tsNone;
    beamGrouping.clear();
    beatGrouping.clear();
    simpleTime = false;
    beatsPerBar = 0;
    totalBeats = 0;
    barCount = 0;
    questionSmf.clearEvents();
    answerElements.clear();
    answerNotes.clear();
    answerSmf.clearEvents();
}

QString TVRhyEleDicDrill::generateQuestion()
{
    const TVRhyEleDicLevel *level = eleDicLevel();
    // Resetting before the level is tested means a failed call leaves no earlier question behind.
    resetQuestion();
    if (!level || level->timeSigs.isEmpty())
        return tr("No elements selected.");
    timeSig = level->timeSigs.at(randomInt(level->timeSigs.count()));
    const TGroupingPair grouping = options.timeSigGrouping(timeSig);
    beamGrouping = grouping.beam;
    beatGrouping = grouping.beat;
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    simpleTime = !item.compound;
    beatsPerBar = item.pulseCount;
    // A stored row may hold no bars; the level editor shows it as one.
    barCount = qMax(1, level->numberOfBars);
    totalBeats = beatsPerBar * barCount;

    // Chosen after the time signature, since its kind decides which elements fit. The list can be
    // empty although the level has elements of the other kind.
    const QList<int> candidates = level->selectedElements(simpleTime);
    if (candidates.isEmpty())
        return tr("No elements selected.");
    for (int beat = 0; beat < totalBeats; ++beat) {
        // Each beat is drawn independently, so an element may repeat. Four beats in two bars give
        // eight entries, and the answer row grows in step so that both rows share their indexes.
        questionElements.append(candidates.at(randomInt(candidates.count())));
        answerElements.append(noElement);
    }
    buildRhythm(questionElements, questionSmf, questionNotes);
    return QString();
}

// Replaces the contents of both outputs. It relies on timeSig, barCount and options, so
// generateQuestion must have set the question up first.
void TVRhyEleDicDrill::buildRhythm(const QList<int> &elements, TSMF &smf,
                                   QList<TMidiPlayNote> &notes) const
{
    smf.clearEvents();
    notes.clear();
    QList<TMidiPlayNote> beatRest;
    parseMusicString(beatRest, eleDicBeatRest(TTimeSigData::timeSigItem(timeSig)), false);
    setNotesChannel(beatRest, percussionChannel);
    for (int element : elements) {
        if (element == noElement) {
            // An unfilled position still takes up a full beat, which keeps the elements after it
            // on their own beats.
            notes.append(beatRest);
            continue;
        }
        QList<TMidiPlayNote> strokes;
        parseMusicString(strokes, rhythmElementCode(element), false);
        setNotesChannel(strokes, percussionChannel);
        // The strokes take the drum's pitch for the file; the list gets displayPitch only after
        // setNotes below has used it.
        setAllNotesMidiNumber(strokes, options.drum, false);
        notes.append(strokes);
    }
    smf.setTimeSig(timeSig);
    smf.setNotes(notes, 0);
    // The click bars sound only the first beat of each bar.
    smf.addMetronome(barCount, 0, options.metronomeStart, 0, false);
    smf.addMetronome(0, eleDicCountInBars, options.metronomeStart, options.metronomeBeat, false);
    setAllNotesMidiNumber(notes, displayPitch, false);
}

void TVRhyEleDicDrill::resetAnswer()
{
    for (int &element : answerElements)
        element = noElement;
}

QString TVRhyEleDicDrill::answerText()
{
    return QString();
}

QString TVRhyEleDicDrill::isAnswerCorrect()
{
    // Guards the at(i) calls below, which need the two rows to be equally long.
    if (answerElements.count() != questionElements.count())
        return tr("Answer not fully entered.");
    int incorrect = 0;
    for (int i = 0; i < questionElements.count(); ++i) {
        if (answerElements.at(i) != questionElements.at(i))
            ++incorrect;
    }
    const int expected = questionElements.count();
    // With eight beats and two wrong the arguments are 8, 2 and 6.
    setComplexScore(expected, incorrect, expected - incorrect);
    // Builds the answer's file and notes from the row just marked, ready for the result page.
    buildRhythm(answerElements, answerSmf, answerNotes);
    // An empty string means a correct answer.
    return incorrect > 0 ? tr("Incorrect.") : QString();
}

QWidget *TVRhyEleDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showOneScorePage(timeSig, 0, beatGrouping, beamGrouping);
    TNotationPart correct;
    eleDicFillPart(correct, questionNotes, timeSig);
    page->addScoreOnePartCopy(tr("Correct answer"), &correct);
    // The indexes 0 here and 1 below follow the order in which the parts are added to the score.
    page->setQuestionNotation(page->scoreOne(), 0);
    if (!answerCorrect) {
        TNotationPart answer;
        eleDicFillPart(answer, answerNotes, timeSig);
        page->addScoreOnePartCopy(tr("Your answer"), &answer);
        page->setUserAnswerNotation(page->scoreOne(), 1);
    }
    page->scoreOne()->relayout();
    // A correct answer has no separate rhythm to play, so its file is passed as null.
    page->setPlaySmfs(answerCorrect ? nullptr : &answerSmf, &questionSmf, nullptr, false);
    return page;
}

/*
 * Draws one of the level's rhythm elements, turns it into a playable file and a note list, and
 * marks the picked element by comparing element numbers. The question and the answer go through
 * the same builder, so they share drum, tempo and metre. Marking must come before the result page,
 * because marking builds the answer's notes and file that the page shows for a wrong answer.
 */
#include "topics/rhythm/vrhyeledrill.h"

#include "core/base/random.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesig.h"
#include "topics/rhythm/vrhyelelevel.h"

namespace {

constexpr int rhyEleStaffLines = 1;

} // namespace

TVRhyEleDrill::TVRhyEleDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVRhyEleLevel *TVRhyEleDrill::rhyEleLevel() const
{
    return qobject_cast<TVRhyEleLevel *>(currentTopicLevel());
}

// Here -1 in answerElement means nothing picked, since 0 is a valid element.
void TVRhyEleDrill::resetQuestion()
{
    simpleTime = false;
    questionElement = 0;
    questionNotes.clear();
    questionSmf.clearEvents();
    tempo = 0;
    answerElement = -1;
    answerNotes.clear();
    answerSmf.clearEvents();
    playCount = 0;
}

QString TVRhyEleDrill::generateQuestion()
{
    const TVRhyEleLevel *level = rhyEleLevel();
    resetQuestion();
    tempoAdjustable = false;
    questionElement = -1;
    // A level that bypassed its check may select nothing to draw from.
    if (!level || level->selectedCount() == 0)
        return tr("No elements selected.");
    // Numbers that miss the selection are drawn again. The check above guarantees at least one
    // selected element; without it this loop would never end.
    do {
        questionElement = randomInt(RhythmElementCount);
    } while (!level->elements[questionElement]);
    simpleTime = rhythmElementIsSimple(questionElement);
    tempo = level->simpleTempo;
    // buildElement reads simpleTime and tempo, so both must be set by now.
    buildElement(questionElement, questionSmf, questionNotes);
    questionText = tr("Identify the played rhythm element.");
    return QString();
}

void TVRhyEleDrill::buildElement(int element, TSMF &smf, QList<TMidiPlayNote> &notes) const
{
    notes.clear();
    smf.clearEvents();
    parseMusicString(notes, rhythmElementCode(element), false);
    setNotesChannel(notes, percussionChannel);
    // The notes carry the drum's pitch while the file takes them, and are moved to the display
    // pitch at the end. Moving them before setNotes would put the display pitch into the file
    // instead of the drum.
    setAllNotesMidiNumber(notes, options.drum, false);
    smf.setTempo(tempo);
    smf.setTimeSig(simpleTime ? TTimeSigClass::ts24 : TTimeSigClass::ts68);
    smf.setNotes(notes, 0);
    smf.addMetronome(0, countInBars, options.metronomeStart, options.metronomeStart, false);
    setAllNotesMidiNumber(notes, displayPitch, false);
}

QString TVRhyEleDrill::answerText()
{
    return QStringLiteral("Element is %1").arg(questionElement);
}

// Builds the answer in the question's metre and tempo even when it is right. With nothing picked,
// the answer's notes and file stay empty.
QString TVRhyEleDrill::isAnswerCorrect()
{
    if (answerElement >= 0)
        buildElement(answerElement, answerSmf, answerNotes);
    return answerElement == questionElement ? QString() : tr("Incorrect.");
}

void TVRhyEleDrill::fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes) const
{
    // The page is shared by every question: start from an empty score
    // holding exactly one element in its one bar.
    score->clear();
    score->justified = TNotationJustification::SingleMiddle;
    score->timeSigDraw = false;
    score->clefDraw = false;
    score->defaultClef = TClefTypeClass::ctPercussion;
    // One beat fills the bar: a crotchet in 1/4 for simple time, three quavers in 3/8 for
    // compound. The playable file uses 2/4 or 6/8 instead, so its count-in bar has two beats.
    score->defaultTimeSignature = simpleTime ? TTimeSigClass::ts14 : TTimeSigClass::ts38;
    TNotationPart *part = score->addPart(-1);
    part->setVoiceFromMusicEvents(notes, score, 0, 0, true);
    part->staffLines = rhyEleStaffLines;
}

QWidget *TVRhyEleDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    fillResultScore(page->scoreTwoTop(), questionNotes);
    page->setQuestionNotation(page->scoreTwoTop(), 0);
    page->setScoreTwoCaptions(tr("Correct answer"), tr("Your answer"));
    const TSMF *answerFile = nullptr;
    if (answerCorrect) {
        // The page is reused, so both branches set the visibility; otherwise the state left by an
        // earlier question would remain.
        page->setScoreTwoBottomVisible(false);
    } else {
        page->setScoreTwoBottomVisible(true);
        fillResultScore(page->scoreTwoBottom(), answerNotes);
        page->setUserAnswerNotation(page->scoreTwoBottom(), 0);
        answerFile = &answerSmf;
    }
    page->scoreTwoTop()->relayout();
    page->scoreTwoBottom()->relayout();
    page->setPlaySmfs(answerFile, &questionSmf, nullptr, false);
    return page;
}

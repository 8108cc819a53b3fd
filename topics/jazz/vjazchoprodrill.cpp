/*
 * Draws a random jazz progression question, prepares its MIDI backing and marks the answer.
 * generateQuestion repeats drawQuestion until a draw is accepted, an error comes back or the
 * attempts run out. An accepted draw has filled question, choices, questionMidi and rhythm, and
 * ends with a fresh answer for the form to change. isAnswerCorrect then compares answer with
 * question, and createResultWidget shows the two and replays the same questionMidi.
 */
#include "topics/jazz/vjazchoprodrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "drill/instruments/jazzchordgrid.h"
#include "student/resultform.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchoices.h"
#include "theory/catalogues/jazzcompareresult.h"
#include "theory/notes/noteoperations.h"
#include "topics/jazz/vjazchoprolevel.h"

#include <QLabel>

#include <array>

namespace {

// The key is set by half notes, a half rest after them.
constexpr int jazContextDuration = 2;
// A choice needs a chord before and after the ones it alters.
constexpr int jazLeastChordsToChoose = 3;
constexpr int jazResultMinimumWidth = 680;
constexpr int jazResultWidth = 710;
constexpr int jazResultMargin = 30;
constexpr int jazResultHeight = 300;
const QString jazDoubleSharp = QStringLiteral("##");
const QString jazDoubleFlat = QStringLiteral("bb");

} // namespace

TVJazChoProDrill::TVJazChoProDrill(TRegisteredTopic *topic, QObject *parent)
    : TDrill(topic, parent), questionMidi(false)
{
}

TVJazChoProLevel *TVJazChoProDrill::jazLevel() const
{
    return qobject_cast<TVJazChoProLevel *>(currentTopicLevel());
}

QString TVJazChoProDrill::generateQuestion()
{
    const TVJazChoProLevel *level = jazLevel();
    if (!level || level->progressions.isEmpty())
        return tr("No progressions are selected!");
    showFirst = level->showFirst;
    // A rejected draw starts over with a new type, progression and key, so one unusable
    // combination does not end the drill. An error text with rejected still false is returned at
    // once, since drawing again is reserved for rejected draws.
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        bool rejected = false;
        const QString error = drawQuestion(*level, rejected);
        if (!rejected)
            return error;
    }
    return tr("We couldn't select an appropriate key for any of the progressions that you have "
              "chosen for this level.  Please select more keys and/or more progressions for "
              "this level.\n\nThe drill will now exit.");
}

QString TVJazChoProDrill::drawQuestion(const TVJazChoProLevel &level, bool &rejected)
{
    const std::array<bool, 2> types{{level.enterChords, level.chooseProgression}};
    questionType = randomSetFlag(types.data(), int(types.size()));
    if (questionType < 0)
        return tr("No question types are selected!");
    const QString name = level.progressions.at(randomInt(level.progressions.count()));
    const TJazzProgression *found = jazzProgressions.findProgression(name);
    if (!found)
        return tr("Unable to find progression with midifile %1!").arg(name);
    // A type 1 question needs chords to alter between the first and the
    // last; a shorter progression is asked another way or another is drawn.
    if (questionType == ChooseProgression && found->chords.count() < jazLeastChordsToChoose) {
        rejected = true;
        return QString();
    }

    // The flags are the reverse of those in resetAnswer: here the chords and the MIDI data are
    // both kept, because prepareBacking reads the data from question.
    question.copyFrom(*found, false, true);
    // The progression decides the tonality and the level decides the signature. Key and symbol map
    // are set before symbolsText is asked for the text tested below.
    question.key = TKey(found->key.getKeyTonality(), level.keySignatures.randomKeySignature());
    question.symbolMap = TChordCatalogue::instance()->chordSymbolTexts(options.chordSymbolsEnabled);
    const QString text = question.symbolsText();
    // Keys that would need double accidentals are drawn again. The search is case sensitive, so
    // "Bb7" passes, while "Bbb7" contains "bb" and is rejected.
    if (text.contains(jazDoubleSharp) || text.contains(jazDoubleFlat)) {
        rejected = true;
        return QString();
    }

    choices.clear();
    // For entered chords this stays -1, which answerText turns into index 0; a correct choice at
    // position 2 is reported as index 3.
    correctChoice = -1;
    chosen = -1;
    if (questionType == ChooseProgression) {
        correctChoice = makeJazzChoices(question, choices, level.variation, wrongChoices);
        if (correctChoice < 0) {
            rejected = true;
            return QString();
        }
    }
    // The backing comes after the last possible rejection, so MIDI data is read just for a
    // question that will be asked.
    const QString error = prepareBacking(level);
    if (!error.isEmpty())
        return error;
    resetAnswer();
    return QString();
}

QString TVJazChoProDrill::prepareBacking(const TVJazChoProLevel &level)
{
    const QString error = questionMidi.readBlob(question.midiData);
    if (!error.isEmpty())
        return tr("Unable to load progression with midifile %1!\n%2").arg(question.name, error);
    // With both styles allowed a coin toss decides. Otherwise bassTwo alone gives the answer: true
    // for two-beat, false for walking bass.
    const bool twoBeat = level.bassTwo && level.bassWalk ? randomBool() : level.bassTwo;
    questionMidi.selectJazzTracks(twoBeat, level.bass, level.drums);
    // The shift is counted from C, so the data is treated as written in C. It must precede the
    // range fitting, as a later shift could move notes out of their ranges again.
    questionMidi.transposeNonDrums(question.key.semitonesFromC());
    questionMidi.fitChannelRange(2, bassHighest, bassLowest);
    questionMidi.fitChannelRange(3, pianoHighest, pianoLowest);
    timeSig = TTimeSigClass::Type(questionMidi.timeSig());
    question.rhythmNotes(rhythm, rhythmNote);

    QList<TMidiPlayNote> context;
    appendKeyContext(context, question.key, level.startingPitch.value, true, jazContextDuration);
    // The key's notes are already at their final pitch. Merging them last keeps them out of the
    // transposition and the folding above.
    questionMidi.mergeNotes(context);
    return QString();
}

void TVJazChoProDrill::resetAnswer()
{
    answer.copyFrom(question, true, false);
    // Both lists are tested because first() must not be called on an empty QList.
    if (showFirst && !answer.chords.isEmpty() && !question.chords.isEmpty()) {
        TJazzChord *first = answer.chords.first();
        const TJazzChord *given = question.chords.first();
        first->chord = given->chord;
        first->root = given->root;
        first->slash = given->slash;
        first->changed = given->changed;
        first->wrong = given->wrong;
    }
}

QString TVJazChoProDrill::answerText()
{
    return QStringLiteral("%1 index %2 %3")
        .arg(question.name)
        .arg(correctChoice + 1)
        .arg(question.symbolsText());
}

QString TVJazChoProDrill::isAnswerCorrect()
{
    TJazzCompareResult mark;
    mark.byPitch = true;
    // The picked position alone decides the verdict, and the comparison's return value is ignored
    // here. Without a valid pick the answer becomes blank chords, so that the result page still
    // has a progression to show.
    if (questionType == ChooseProgression) {
        if (chosen >= 0 && chosen < choices.count())
            answer.copyFrom(*choices.at(chosen), false, false);
        else
            answer.copyFrom(question, true, false);
        compareJazzProgressions(answer, question, mark);
        return chosen == correctChoice ? QString() : tr("Incorrect.");
    }
    // A first chord that was given earns and loses no points.
    mark.skipFirst = showFirst;
    const bool correct = compareJazzProgressions(answer, question, mark);
    const int expected = mark.maxScore();
    const int incorrect = mark.lostScore();
    // With a maximum of 8 and 2 lost, the score is stored as 8, 2 and 6.
    setComplexScore(expected, incorrect, expected - incorrect);
    return correct ? QString() : tr("Incorrect.");
}

QWidget *TVJazChoProDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    auto *grid = new TJazzChordGrid(page);
    grid->setFrameShape(QFrame::NoFrame);
    grid->showResult(question, answer, answerCorrect, timeSig, rhythm);
    grid->playTempo = questionMidi.tempo();
    grid->setMinimumWidth(jazResultMinimumWidth);
    page->showCustomPage(grid, QString());
    page->setQuestionNotation(grid, -1);
    page->setPlaySmfs(nullptr, &questionMidi, nullptr, true);
    const int width = grid->contentWidthHint(true);
    // The dialog is the grid plus a margin of 30: a hint of 600 gives 710, which is the minimum
    // 680 plus 30, and a hint of 900 gives 930.
    page->setPreferredDialogSize(
        QSize(width < jazResultMinimumWidth ? jazResultWidth : width + jazResultMargin,
              jazResultHeight));
    return page;
}

/*
 * Lays out the answer window and turns the student's action, a checked radio button or one played
 * note, into the answer object that lives in the drill. One table of intervals drives the grid,
 * the button ids and the captions, so a checked id is itself the interval stored. For each
 * question showQuestion hands the notes to the note hub, unchecks the buttons, enables those the
 * level selects and then starts the answer. enterNote and storeAnswer fill the two halves of that
 * answer, and checkAnswerComplete accepts either.
 */
#include "topics/intervals/vintrecdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/screendevices.h"
#include "sound/midihub.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintreclevel.h"
#include "widgets/buttongroup.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using I = TIntervalNameClass;

constexpr int intRecFormWidth = 600;
constexpr int intRecFormHeight = 400;
constexpr int intRecLabelMinimumHeight = 30;
constexpr int intRecRowsPerColumn = 5;
constexpr int intRecPlayedNoteDuration = 1;

// The answer buttons by semitone size, read down the columns.
struct IntRecAnswerButton
{
    I::Type interval;
    const char *text;
};

// An entry's position must equal its semitone size, since the constructor passes the index to
// intRecAnswerObjectName as the size. QT_TRANSLATE_NOOP only marks a caption for translation;
// retranslate does the lookup with tr, so the context has to stay the class name.
const IntRecAnswerButton intRecAnswerButtons[] = {
    {I::intUnison, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "unison")},
    {I::intMin2, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 2nd")},
    {I::intMaj2, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 2nd")},
    {I::intMin3, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 3rd")},
    {I::intMaj3, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 3rd")},
    {I::intPer4, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Perfect 4th")},
    {I::intTritone, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Tritone")},
    {I::intPer5, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Perfect 5th")},
    {I::intMin6, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 6th")},
    {I::intMaj6, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 6th")},
    {I::intMin7, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 7th")},
    {I::intMaj7, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 7th")},
    {I::intPer8, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Perfect 8ve")},
    {I::intMin9, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 9th")},
    {I::intMaj9, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 9th")},
    {I::intMin10, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 10th")},
    {I::intMaj10, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 10th")},
    {I::intPer11, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Perfect 11th")},
    {I::intCompTritone, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Comp. Tritone")},
    {I::intPer12, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Perfect 12th")},
    {I::intMin13, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 13th")},
    {I::intMaj13, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 13th")},
    {I::intMin14, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "minor 14th")},
    {I::intMaj14, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Major 14th")},
    {I::intPer15, QT_TRANSLATE_NOOP("TVIntRecDrillForm", "Perfect 15th")},
};

constexpr int intRecAnswerCount = int(sizeof(intRecAnswerButtons) / sizeof(intRecAnswerButtons[0]));

// The object number is the semitone size less one, the unison being the last.
QString intRecAnswerObjectName(int semitones)
{
    // The unison, index 0, gives answer24; the minor 2nd, index 1, gives answer0; the Perfect
    // 15th, index 24, gives answer23.
    return QStringLiteral("answer%1").arg(semitones == 0 ? intRecAnswerCount - 1 : semitones - 1);
}

const QColor intRecMelodyStartColour = Qt::darkGreen;
const QColor intRecMelodyEndColour = Qt::red;

} // namespace

// The drill must be a TVIntRecDrill: its answer is bound by reference for the base class before
// m_drill is set, which is why the cast appears twice.
TVIntRecDrillForm::TVIntRecDrillForm(TDrill *drill, QWidget *parent)
    : TNameOrPlayDrillForm(drill, parent, qobject_cast<TVIntRecDrill *>(drill)->answer),
      m_drill(qobject_cast<TVIntRecDrill *>(drill))
{
    setObjectName(QStringLiteral("TVIntRecDrillForm"));
    resize(intRecFormWidth, intRecFormHeight);
    setMinimumSize(intRecFormWidth, intRecFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);

    QLabel *instructions = makeInstructionsLabel();
    instructions->setMinimumHeight(intRecLabelMinimumHeight);
    layout->addWidget(instructions);

    m_intervals = new QFrame(this);
    m_extraInstructions = new QLabel(this);
    m_answers = new TButtonGroup(this);
    m_intervals->setObjectName(QStringLiteral("grpIntervals"));
    m_intervals->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(m_intervals);
    grid->setObjectName(QStringLiteral("gridLayout"));
    for (int i = 0; i < intRecAnswerCount; ++i) {
        auto *button = new QRadioButton(m_intervals);
        button->setObjectName(intRecAnswerObjectName(i));
        // Fills downwards: the Perfect 5th, index 7, lands in row 7 % 5 = 2 and column 7 / 5 = 1,
        // and the 25 entries make five full columns.
        grid->addWidget(button, i % intRecRowsPerColumn, i / intRecRowsPerColumn);
        m_answers->addButton(button, intRecAnswerButtons[i].interval);
    }
    layout->addWidget(m_intervals);

    m_extraInstructions->setObjectName(QStringLiteral("extraInstructions"));
    m_extraInstructions->setMinimumHeight(intRecLabelMinimumHeight);
    m_extraInstructions->setAlignment(Qt::AlignCenter);
    m_extraInstructions->setWordWrap(true);
    layout->addWidget(m_extraInstructions);

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    retranslate();
    // The placeholder texts show until the first question puts its own there.
    instructions->setText(tr("instructions placeholder"));
}

QRadioButton *TVIntRecDrillForm::answerButton(int interval) const
{
    return qobject_cast<QRadioButton *>(m_answers->button(interval));
}

void TVIntRecDrillForm::retranslate()
{
    for (const IntRecAnswerButton &item : intRecAnswerButtons)
        m_answers->button(item.interval)->setText(tr(item.text));
    m_extraInstructions->setText(
        tr("Note: a tritone is the same interval as an augmented fourth or diminished fifth."));
}

QString TVIntRecDrillForm::checkAnswerComplete()
{
    // Copies the checked button first, so that the test below sees the current choice and not an
    // earlier one.
    storeAnswer();
    if (!answer().hasChoice() && answer().notes.isEmpty())
        return tr("You have not selected an answer, or entered enough notes!");
    return QString();
}

void TVIntRecDrillForm::playQuestion()
{
    playNotes(m_drill->questionNotesPlay);
}

std::optional<TPitch> TVIntRecDrillForm::givenNote() const
{
    return std::nullopt;
}

void TVIntRecDrillForm::startNoteEntry()
{
    // Without on-screen devices or question notes nothing is marked, but the flag below is still
    // cleared; left set, it would make the first press in a unison question count as the answer.
    if (TScreenDevices *screens = devices(); screens && !m_drill->questionNotes.isEmpty())
        screens->markNotes({m_drill->questionNotes.first().pitch()}, false);
    m_firstNotePlayed = false;
    noteHub().setExpectedNoteIndex(1);
}

void TVIntRecDrillForm::showQuestion()
{
    const TVIntRecLevel *level = m_drill->intRecLevel();
    noteHub().setExpectedNotes(m_drill->questionNotes, true);

    uncheckAnswers();
    // Disables them all first, so that intervals enabled for an earlier level do not stay on; an
    // interval selected in two directions merely enables its button twice.
    for (QAbstractButton *button : m_answers->buttons())
        button->setEnabled(false);
    if (level) {
        for (const TLevelIntervalItem &item : level->intervals.entries)
            m_answers->setButtonEnabled(item.interval, true);
    }
    m_intervals->setEnabled(m_drill->controllers.otherEntryAllowed());

    // Starts from the application's text colour each time, so the green or red of a melody
    // question does not linger when the interval next sounds alone.
    QColor colour = QApplication::palette().color(QPalette::WindowText);
    if (m_drill->questionContext == TVIntRecDrill::MelodyStart)
        colour = intRecMelodyStartColour;
    else if (m_drill->questionContext == TVIntRecDrill::MelodyEnd)
        colour = intRecMelodyEndColour;
    QLabel *instructions = instructionsLabel();
    QPalette palette = instructions->palette();
    palette.setColor(QPalette::WindowText, colour);
    instructions->setPalette(palette);
    instructions->setText(m_drill->instructionText);

    if (m_drill->questionContext != TVIntRecDrill::Alone)
        showInformation(m_drill->melodyMessage);

    applyRememberedTempo();
    startAnswer();
}

void TVIntRecDrillForm::storeAnswer()
{
    answer().choice = m_answers->checkedId();
}

// Tells the given first note, which is not stored, from the answer. For a question of MIDI notes
// 60 and 64 each 60 is skipped and the first 64 is stored; a further note leaves the list as it
// is. For a unison on 60 the first press sets m_firstNotePlayed and the second falls through to be
// stored. The comparison is by MIDI number, so spelling plays no part.
void TVIntRecDrillForm::enterNote(const TPitch &played)
{
    if (m_drill->questionNotes.size() < 2)
        return;
    if (played.midiNumber() == m_drill->questionNotes.first().pitch().midiNumber()
        && (m_drill->questionInterval != I::intUnison || !m_firstNotePlayed)) {
        // The student sounds the given note; for a unison its second press
        // is the answer.
        m_firstNotePlayed = true;
        return;
    }
    // A played note displaces a checked button, so that storeAnswer finds no choice beside the
    // note.
    uncheckAnswers();
    if (answer().notes.isEmpty())
        appendPitchNote(answer().notes, played, intRecPlayedNoteDuration, 0);
}

bool TVIntRecDrillForm::notesComplete() const
{
    // enterNote keeps the given note out of the list, so a single entry is already the full
    // answer.
    return answer().notes.size() == 1;
}

void TVIntRecDrillForm::uncheckAnswers()
{
    // An exclusive group keeps one button checked.
    m_answers->setExclusive(false);
    m_answers->uncheckAll();
    m_answers->setExclusive(true);
}

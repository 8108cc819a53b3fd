/*
 * Builds the answer window and carries data between the drill and the widgets. The question comes
 * from the drill; the reply, a picked name or a list of notes, goes into the record reached
 * through answer(). showQuestion prepares the buttons and then starts the answer. Notes enter
 * through enterNote, and storeAnswer adds the id of the picked button to the same record.
 */
#include "topics/chords/vchorecdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "sound/midihub.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchoreclevel.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int choRecFormWidth = 550;
constexpr int choRecFormHeight = 350;
constexpr int choRecSpacerSide = 20;
constexpr int choRecRowsPerColumn = 8;
// Entered notes are whole notes without dots.
constexpr int choRecEnteredDuration = 1;

QSpacerItem *choRecSpacer()
{
    return new QSpacerItem(choRecSpacerSide, choRecSpacerSide, QSizePolicy::Minimum,
                           QSizePolicy::Minimum);
}

} // namespace

// The drill must be a TVChoRecDrill, since the cast result is used at once. The cast is made twice
// because the base class is constructed before m_drill has its value.
TVChoRecDrillForm::TVChoRecDrillForm(TDrill *drill, QWidget *parent)
    : TNameOrPlayDrillForm(drill, parent, qobject_cast<TVChoRecDrill *>(drill)->answer),
      m_drill(qobject_cast<TVChoRecDrill *>(drill))
{
    replayRestartsAnswer = true;
    setObjectName(QStringLiteral("TVChoRecDrillForm"));
    resize(choRecFormWidth, choRecFormHeight);
    setMinimumSize(choRecFormWidth, choRecFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    layout->addWidget(makeInstructionsLabel(Qt::AlignCenter));
    layout->addItem(choRecSpacer());

    m_chordFrame = new QFrame(this);
    m_chordFrame->setObjectName(QStringLiteral("chordRadioGroup"));
    m_chordFrame->setFrameShape(QFrame::Box);
    m_chordFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_chords = new TButtonGroup(this);
    auto *grid = new QGridLayout(m_chordFrame);
    grid->setObjectName(QStringLiteral("chordRadioLayout"));
    for (int id = 0; id < chordButtonCount; ++id) {
        auto *button = new QRadioButton(m_chordFrame);
        button->setObjectName(QStringLiteral("chord%1").arg(id));
        m_chords->addButton(button, id);
        // Fills column by column: id 10 lands in row 10 % 8 = 2 of column 10 / 8 = 1. The ids
        // double as indexes into the drill's chord choices.
        grid->addWidget(button, id % choRecRowsPerColumn, id / choRecRowsPerColumn);
    }
    layout->addWidget(m_chordFrame);
    layout->addItem(choRecSpacer());

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // Has to follow makeHelpButton, because retranslate sets that button's text.
    retranslate();
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
}

QRadioButton *TVChoRecDrillForm::chordButton(int id) const
{
    // An id without a button gives null, which the cast passes on.
    return qobject_cast<QRadioButton *>(m_chords->button(id));
}

void TVChoRecDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
}

// An empty result lets the answer through. Without a picked name two entered notes are enough,
// even when the chord has four.
QString TVChoRecDrillForm::checkAnswerComplete()
{
    // The starting note alone is no answer.
    if (m_chords->checkedId() < 0 && answer().notes.size() <= 1)
        return tr("You have not selected a chord, or entered any notes!");
    return QString();
}

void TVChoRecDrillForm::playQuestion()
{
    playNotes(m_drill->questionPlayNotes);
}

std::optional<TPitch> TVChoRecDrillForm::givenNote() const
{
    return m_drill->startPitch;
}

void TVChoRecDrillForm::startNoteEntry()
{
    // The expected notes go to the hub first, because enterNote then moves the hub's index past
    // the starting note.
    noteHub().setExpectedNotes(m_drill->questionNotes, m_drill->questionKey.useSharps());
    enterNote(m_drill->startPitch);
}

void TVChoRecDrillForm::showQuestion()
{
    m_chords->uncheckAll();
    const int choices = m_drill->chordChoices.size();
    for (int id = 0; id < chordButtonCount; ++id) {
        QAbstractButton *button = m_chords->button(id);
        // With 10 choices, ids 10 to 15 are hidden and choiceName is not called for them.
        button->setVisible(id < choices);
        if (id < choices)
            button->setText(m_drill->choiceName(id));
    }
    // Disabling the frame disables the radio buttons inside it too.
    m_chordFrame->setEnabled(m_drill->controllers.otherEntryAllowed());
    instructionsLabel()->setText(m_drill->instructionText);
    applyRememberedTempo();
    startAnswer();
}

void TVChoRecDrillForm::storeAnswer()
{
    // Stores -1 when no name is picked.
    answer().choice = m_chords->checkedId();
}

bool TVChoRecDrillForm::notesComplete() const
{
    // Equality is enough, as enterNote never adds a note beyond questionNoteCount.
    return answer().notes.size() == m_drill->questionNoteCount;
}

void TVChoRecDrillForm::enterNote(const TPitch &pitch)
{
    QList<TMidiPlayNote> &notes = answer().notes;
    // The starting note arrives while the list is empty and leaves the pick alone. A later key
    // clears the pick even if the test below then rejects its note.
    if (!notes.isEmpty())
        m_chords->uncheckAll();
    // Notes are matched by MIDI number, so C sharp and the D flat beside it count as one note.
    if (notes.size() >= m_drill->questionNoteCount
        || indexOfMidiNumber(notes, pitch.midiNumber(), false) >= 0)
        return;
    appendPitchNote(notes, pitch, choRecEnteredDuration, 0);
    // After the append the size is the zero-based place of the next note: with two notes in, index
    // 2 stands for the third.
    noteHub().setExpectedNoteIndex(notes.size());
}

/*
 * Shows a question's scale names as radio buttons, plays the scale and gathers the student's notes
 * into the answer. showQuestion brings the widgets up to date and then calls startAnswer.
 * startNoteEntry tells the note hub which notes to expect and enters the starting note through
 * enterNote, the same method that takes the played notes. The checks for a complete answer
 * therefore count that given note too.
 */
#include "topics/melody/vscadrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "sound/midihub.h"
#include "theory/musicconstants.h"
#include "theory/notes/noteoperations.h"
#include "topics/melody/vscadrill.h"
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

constexpr int scaRecSpacerSide = 20;
constexpr int scaRecRowsPerColumn = 8;

} // namespace

// The cast is dereferenced before the body runs, so the form can only be made for a TVScaDrill.
TVScaDrillForm::TVScaDrillForm(TDrill *drill, QWidget *parent)
    : TNameOrPlayDrillForm(drill, parent, qobject_cast<TVScaDrill *>(drill)->answer),
      m_drill(qobject_cast<TVScaDrill *>(drill))
{
    replayRestartsAnswer = true;
    setObjectName(QStringLiteral("TVScaDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    layout->addWidget(makeInstructionsLabel(Qt::AlignCenter));
    layout->addItem(new QSpacerItem(scaRecSpacerSide, scaRecSpacerSide, QSizePolicy::Minimum,
                                    QSizePolicy::Minimum));

    m_scaleGroup = new QFrame(this);
    m_scaleGroup->setObjectName(QStringLiteral("scaleGroup"));
    m_scaleGroup->setFrameShape(QFrame::Box);
    m_scaleGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_choices = new TButtonGroup(this);
    auto *grid = new QGridLayout(m_scaleGroup);
    grid->setObjectName(QStringLiteral("scaleLayout"));
    for (int id = 0; id < scaleButtonCount; ++id) {
        auto *button = new QRadioButton(m_scaleGroup);
        button->setObjectName(QStringLiteral("scale%1").arg(id));
        m_choices->addButton(button, id);
        // The ids fill a column before moving on: id 7 goes to row 7 of column 0, id 8 to row 0 of
        // column 1.
        grid->addWidget(button, id % scaRecRowsPerColumn, id / scaRecRowsPerColumn);
    }
    layout->addWidget(m_scaleGroup);

    m_notesEntered = new QLabel(this);
    m_notesEntered->setObjectName(QStringLiteral("numNotesEntered"));
    layout->addWidget(m_notesEntered);
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    retranslate();
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_notesEntered->setText(tr("numNotesEntered placeholder"));
}

QRadioButton *TVScaDrillForm::scaleButton(int id) const
{
    return qobject_cast<QRadioButton *>(m_choices->button(id));
}

void TVScaDrillForm::retranslate()
{
    helpButton()->setToolTip(tr("Help"));
    helpButton()->setText(QString());
}

// With no name picked, one note is refused but two pass, even if the scale has eight, so a
// part-played scale can be submitted.
QString TVScaDrillForm::checkAnswerComplete()
{
    // The starting note alone, which the form entered, is no answer.
    if (m_choices->checkedId() < 0 && answer().notes.size() <= 1)
        return tr("You have not selected a scale, or entered any notes!");
    return QString();
}

void TVScaDrillForm::playQuestion()
{
    playNotes(m_drill->questionNotes);
}

std::optional<TPitch> TVScaDrillForm::givenNote() const
{
    return m_drill->startNote.pitch();
}

void TVScaDrillForm::startNoteEntry()
{
    // Must come before enterNote, which ends by moving the hub's index along these notes.
    noteHub().setExpectedNotes(m_drill->questionNotes, m_drill->questionKey.useSharps());
    m_notesEntered->hide();
    // On an empty list this note neither unchecks a button nor shows the count label.
    enterNote(m_drill->startNote.pitch());
}

void TVScaDrillForm::showQuestion()
{
    // A button left checked from the question before would pass checkAnswerComplete as a choice.
    m_choices->uncheckAll();
    const int shown = m_drill->choices.size();
    for (int id = 0; id < scaleButtonCount; ++id) {
        QAbstractButton *button = m_choices->button(id);
        // With five choices, buttons 0 to 4 get names and show; 5 to 15 are hidden and keep their
        // old text.
        button->setVisible(id < shown);
        if (id < shown)
            button->setText(m_drill->choiceName(id));
    }
    m_scaleGroup->setEnabled(m_drill->controllers.otherEntryAllowed());
    instructionsLabel()->setText(m_drill->instructionText);
    applyRememberedTempo();
    startAnswer();
}

void TVScaDrillForm::storeAnswer()
{
    // The checked id is also the index into the drill's choices, because showQuestion labels each
    // button with choiceName of its id.
    answer().choice = m_choices->checkedId();
}

bool TVScaDrillForm::notesComplete() const
{
    // For a count of 8 this means the given note and seven played ones.
    return answer().notes.size() == m_drill->questionNoteCount;
}

void TVScaDrillForm::enterNote(const TPitch &pitch)
{
    QList<TMidiPlayNote> &notes = answer().notes;
    const int entered = notes.size();
    // Stands before the two returns below, so even a note that is then dropped takes back the
    // picked name.
    if (entered > 0)
        m_choices->uncheckAll();
    // Extra notes are dropped because notesComplete tests for equality and would turn false again
    // on a longer list.
    if (entered >= m_drill->questionNoteCount)
        return;
    // Compared by MIDI number, so spelling plays no part: after a start on 60, a second 60 is
    // dropped, while in 60, 62, 60 the last is kept because two notes are already in.
    if (entered == 1 && pitch.midiNumber() == notes.first().pitch().midiNumber())
        return;
    appendPitchNote(notes, pitch, Music::WholeNote, 0);
    if (entered > 0) {
        m_notesEntered->setText(tr("You have entered %n note(s).", nullptr, notes.size()));
        m_notesEntered->show();
    }
    // The size after adding is the zero-based place of the next note: with three notes in, index 3
    // is due.
    noteHub().setExpectedNoteIndex(notes.size());
}

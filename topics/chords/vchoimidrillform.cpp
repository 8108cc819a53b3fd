/*
 * Lays out the chord-imitation window and links the singing protocol of the base class to the
 * drill's data. showQuestion() fills the lamps and labels from the drill and starts the answer;
 * takeSungNote() then collects the notes in the drill itself, where marking finds them. The drill
 * must have generated its question before it is shown or played, since the form only reads it.
 */
#include "topics/chords/vchoimidrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "sound/midihub.h"
#include "topics/chords/vchoimidrill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int choImiNameMinimumWidth = 221;
constexpr int choImiLampSpacing = 6;

} // namespace

TVChoImiDrillForm::TVChoImiDrillForm(TVChoImiDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(drill)
{
    setObjectName(QStringLiteral("TVChoImiDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formMinimumWidth, formHeight);
    replayRestartsAnswer = true;

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_chordName = makeNameLabel("ChordName", choImiNameMinimumWidth);

    m_progress = new QGroupBox(this);
    m_progress->setObjectName(QStringLiteral("progressBox"));
    auto *lampRow = new QHBoxLayout(m_progress);
    lampRow->setSpacing(choImiLampSpacing);
    // The lamps are made once, up to the protocol's limit; showQuestion() later shows as many as
    // the chord has notes.
    singing().addLights(m_progress, lampRow, TSingingProtocol::chordLightCount);

    makeSingingInstructions();

    TMicrophoneImage *microphone = makeMicrophoneImage();

    auto *column = new QVBoxLayout;
    column->addWidget(instructions);
    column->addLayout(centredRow(m_chordName));
    column->addLayout(centredRow(m_progress));
    column->addWidget(singingInstructions());
    column->addWidget(makeNoSoundNotice());

    auto *grid = new QGridLayout(this);
    grid->addWidget(help, 0, 1, Qt::AlignRight);
    // The column spans two rows, beside the help button above and the microphone below it. The
    // spacer has row 2 to itself and the buttons run across both grid columns.
    grid->addLayout(column, 0, 0, 2, 1);
    grid->addWidget(microphone, 1, 1);
    grid->addItem(columnSpacer(), 2, 0);
    grid->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 3, 0, 1,
                    2);

    // The placeholder texts show until the first question puts its own there.
    instructions->setText(tr("instructions placeholder"));
    m_chordName->setText(tr("Chord name"));
    showSingingInstructions();
    // Has to follow the creation of m_progress, whose title it sets.
    retranslate();
}

void TVChoImiDrillForm::retranslate()
{
    m_progress->setTitle(tr("Progress"));
}

void TVChoImiDrillForm::playQuestion()
{
    playNotes(m_drill->questionPlayNotes);
}

void TVChoImiDrillForm::startAnswer()
{
    // The expected notes are set before the base class starts the answer. In a question without
    // keys, questionKey is still the C major of the reset, and that decides between sharps and
    // flats.
    expectSungNotes(m_drill->questionNotes, m_drill->questionKey.useSharps());
    TSingingDrillForm::startAnswer();
}

void TVChoImiDrillForm::showQuestion()
{
    singing().showLights(m_drill->questionNoteCount);
    instructionsLabel()->setText(m_drill->instructionText);
    m_chordName->setVisible(m_drill->showChordName);
    m_chordName->setText(m_drill->chordTitle);
    applyRememberedTempo();
    // Comes last, when the lamps and texts already belong to the new question.
    startAnswer();
}

bool TVChoImiDrillForm::takeSungNote(TNoteName name, int octave)
{
    // The drill's list and count are handed over to be filled, with questionNoteCount as the
    // number of notes to wait for.
    return singing().takeNote(m_drill->sungNotes, m_drill->sungNoteCount,
                              m_drill->questionNoteCount, name, octave,
                              TSingingProtocol::SameMidiNumber);
}

void TVChoImiDrillForm::resetAnswer()
{
    // List, count and expected index go back together, because notes are matched by position. The
    // question's notes stay, so the same chord can be sung afresh.
    m_drill->sungNotes.clear();
    m_drill->sungNoteCount = 0;
    noteHub().setExpectedNoteIndex(0);
}

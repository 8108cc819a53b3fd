/*
 * Shows a chord-singing question and passes the sung notes to the drill. showQuestion takes title,
 * note count and expected notes from the drill, so the drill must have generated its question by
 * then. Sung notes arrive one at a time in takeSungNote and go through the singing protocol along
 * with the drill's list and count. resetAnswer empties both for a new attempt.
 */
#include "topics/chords/vchosindrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "sound/midihub.h"
#include "topics/chords/vchosindrill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int choSinNameMinWidth = 221;
constexpr int choSinSingingMinHeight = 28;

// The widget centred between stretches.
QHBoxLayout *choSinCentredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    // Two empty expanding spacers share the spare width equally, which keeps the widget in the
    // middle.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(widget);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

} // namespace

TVChoSinDrillForm::TVChoSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(qobject_cast<TVChoSinDrill *>(drill))
{
    setObjectName(QStringLiteral("TVChoSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_chordName = makeNameLabel("ChordName", choSinNameMinWidth);

    m_progress = new QGroupBox(this);
    m_progress->setObjectName(QStringLiteral("progressBox"));
    auto *lightRow = new QHBoxLayout(m_progress);
    // Lights for the longest chord are made once; showQuestion then shows as many as the current
    // chord has notes.
    singing().addLights(m_progress, lightRow, TSingingProtocol::chordLightCount);

    // Creates the label that singingInstructions() returns on the next line and in the column
    // below.
    makeSingingInstructions();
    singingInstructions()->setMinimumHeight(choSinSingingMinHeight);

    TMicrophoneImage *microphone = makeMicrophoneImage();

    auto *column = new QVBoxLayout;
    column->addWidget(instructions);
    column->addLayout(choSinCentredRow(m_chordName));
    column->addLayout(choSinCentredRow(m_progress));
    column->addWidget(singingInstructions());

    auto *grid = new QGridLayout(this);
    grid->addWidget(help, 0, 2, Qt::AlignRight);
    // The column takes the two left grid columns, and the microphone stands beside it in the
    // third, under the help button.
    grid->addLayout(column, 1, 0, 1, 2);
    grid->addWidget(microphone, 1, 2);
    // Row 7 takes up the spare height between the notice in row 6 and the buttons in row 8, so the
    // buttons stay at the bottom edge.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    grid->addWidget(makeNoSoundNotice(), 6, 0, 1, 3);
    grid->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 8, 0, 1,
                    3);

    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_chordName->setText(tr("Chord name"));
    singingInstructions()->setText(tr("instructions placeholder - singing"));
    // Needs m_progress, whose title it sets.
    retranslate();
}

void TVChoSinDrillForm::retranslate()
{
    m_progress->setTitle(tr("Progress"));
}

void TVChoSinDrillForm::playQuestion()
{
    // Only the starting note is heard, as the rest of the chord is what the student has to find.
    // An empty question plays nothing.
    if (!m_drill->questionPlayNotes.isEmpty())
        playNote(m_drill->questionPlayNotes.first());
}

void TVChoSinDrillForm::showQuestion()
{
    singing().showLights(m_drill->questionNoteCount);
    m_chordName->setText(m_drill->chordTitle);
    showSingingInstructions();
    instructionsLabel()->setText(tr("Sing the chord from the given starting note."));

    // The key decides between sharps and flats; for a chord placed on a starting note it is C
    // major.
    expectSungNotes(m_drill->questionNotes, m_drill->questionKey.useSharps());

    applyRememberedTempo();
    startAnswer();
}

bool TVChoSinDrillForm::takeSungNote(TNoteName name, int octave)
{
    // questionNoteCount is passed as the number of notes wanted, and notes are compared by MIDI
    // number, so their spelling does not matter.
    return singing().takeNote(m_drill->sungNotes, m_drill->sungNoteCount,
                              m_drill->questionNoteCount, name, octave,
                              TSingingProtocol::SameMidiNumber);
}

void TVChoSinDrillForm::resetAnswer()
{
    m_drill->sungNotes.clear();
    // List and count are cleared together so that they agree. The hub goes back to index 0,
    // because the starting note has to be sung too and is not entered for the student.
    m_drill->sungNoteCount = 0;
    noteHub().setExpectedNoteIndex(0);
    markOnScreen(m_drill->questionNotes);
}

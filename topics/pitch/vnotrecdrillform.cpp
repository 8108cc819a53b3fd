/*
 * Shows the note to sing, plays the chord and hands the sung note to the drill. The constructor
 * lays out the window, and showQuestion() fills it from the drill, so a question must have been
 * generated by then. resetAnswer() empties the drill's answerNote and sets which note is expected,
 * and takeSungNote() writes the first note accepted. The form keeps no answer of its own: marking
 * reads the one in the drill.
 */
#include "topics/pitch/vnotrecdrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "theory/musicconstants.h"
#include "topics/pitch/vnotrecdrill.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int notRecFrameMinimumWidth = 250;

} // namespace

TVNotRecDrillForm::TVNotRecDrillForm(TVNotRecDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(drill)
{
    setObjectName(QStringLiteral("TVNotRecDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setMinimumWidth(notRecFrameMinimumWidth);
    auto *frameGrid = new QGridLayout(m_frame);
    frameGrid->setObjectName(QStringLiteral("gridLayout"));
    m_question = new QLabel(m_frame);
    m_question->setObjectName(QStringLiteral("question"));
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setMargin(0);
    frameGrid->addWidget(m_question, 1, 0);

    makeSingingInstructions();

    TMicrophoneImage *microphone = makeMicrophoneImage();

    QHBoxLayout *frameRow = centredRow(m_frame);
    frameRow->setObjectName(QStringLiteral("horizontalLayout_2"));

    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->addItem(columnSpacer());
    column->addWidget(instructions);
    column->addItem(columnSpacer());
    column->addLayout(frameRow);
    column->addItem(columnSpacer());
    column->addWidget(singingInstructions());
    column->addItem(columnSpacer());

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    // The grid has three columns: help at the top right, the texts in rows 1 to 5 of the first two
    // columns with the microphone beside them, then the notice and the buttons across the full
    // width.
    grid->addWidget(help, 0, 2, Qt::AlignRight);
    grid->addLayout(column, 1, 0, 5, 2);
    grid->addWidget(microphone, 1, 2, 5, 1);
    grid->addWidget(makeNoSoundNotice(), 6, 0, 1, 3);
    grid->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 7, 0, 1,
                    3);

    // Comes last because it writes to labels that the lines above create.
    retranslate();
}

void TVNotRecDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_question->setText(tr("question"));
    singingInstructions()->setText(tr("singing instructions placeholder"));
}

void TVNotRecDrillForm::playQuestion()
{
    playNotes(m_drill->questionNotes);
}

void TVNotRecDrillForm::showQuestion()
{
    m_question->setText(m_drill->questionText);
    instructionsLabel()->setText(tr("Sing this note from the played chord."));
    showSingingInstructions();
    applyRememberedTempo();
    startAnswer();
}

bool TVNotRecDrillForm::takeSungNote(TNoteName name, int octave)
{
    // A refused note leaves answerNote as it was.
    if (!singing().takeFirstNote(name))
        return false;
    m_drill->answerNote.setPitch(name, octave);
    // The result page shows the chord in whole notes and takes the sung note's duration from here,
    // so the two match.
    m_drill->answerNote.duration = Music::WholeNote;
    return true;
}

void TVNotRecDrillForm::resetAnswer()
{
    // A fresh note has MIDI number 0, which isAnswerCorrect() reports as no answer; without this,
    // the last sung note could be marked again.
    m_drill->answerNote = TMidiPlayNote();
    // Sung notes are named as the chord spells the note to sing; pitches
    // are listened for in the voice range.
    expectSungNotes({m_drill->targetNote}, m_drill->spellSharps);
}

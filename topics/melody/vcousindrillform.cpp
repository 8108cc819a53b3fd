/*
 * Builds the window of a two-part singing question and ties the drill's data to the note input
 * hub. The constructor lays the widgets out once. For each question, playQuestion sounds the
 * progression and showQuestion puts up the instruction and the lights, then starts the answer.
 * resetAnswer empties the drill's record of sung notes and takeSungNote has it filled again, so
 * the drill object itself carries what is marked.
 */
#include "topics/melody/vcousindrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "theory/musicconstants.h"
#include "topics/melody/vcousindrill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int couSinSpacerSide = 20;

// A square spacer between the rows of the column, or below them.
QSpacerItem *couSinSpacer(QSizePolicy::Policy vertical = QSizePolicy::Minimum)
{
    return new QSpacerItem(couSinSpacerSide, couSinSpacerSide, QSizePolicy::Minimum, vertical);
}

} // namespace

// The drill must be a TVCouSinDrill: the cast gives null for any other class, and the question
// methods use m_drill without testing it.
TVCouSinDrillForm::TVCouSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingDrillForm(drill, parent), m_drill(qobject_cast<TVCouSinDrill *>(drill))
{
    setObjectName(QStringLiteral("TVCouSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;
    // Heard notes get the quarter-note length that the expected line has.
    singing().setAnswerDuration(Music::QuarterNote);

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_progress = new QGroupBox(this);
    m_progress->setObjectName(QStringLiteral("LMDGroupBox2"));
    m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *lights = new QHBoxLayout(m_progress);
    lights->setObjectName(QStringLiteral("horizontalLayout"));
    // All eight lights are made here once; showQuestion then asks for as many as the question's
    // line has notes.
    singing().addLights(m_progress, lights, lightCount);

    makeSingingInstructions();

    TMicrophoneImage *microphone = makeMicrophoneImage();

    QHBoxLayout *progressRow = centredRow(m_progress);
    progressRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->addItem(couSinSpacer());
    column->addWidget(instructions);
    column->addItem(couSinSpacer());
    column->addLayout(progressRow);
    column->addWidget(singingInstructions());

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addWidget(help, 0, 1, Qt::AlignRight);
    grid->addLayout(column, 1, 0, 2, 1);
    grid->addWidget(microphone, 1, 1, 2, 1);
    // The expanding spacer in row 3 takes the spare height, which keeps the notice and the buttons
    // at the bottom.
    grid->addItem(couSinSpacer(QSizePolicy::Expanding), 3, 0);
    grid->addWidget(makeNoSoundNotice(), 4, 0, 1, 2);
    grid->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay), 5, 0, 1,
                    2);

    instructionsLabel()->setText(
        tr("A two part progression will be played.  You will have to sing either the top part "
           "or the bottom part.  Click the Start button when you are ready to sing."));
    // The placeholder texts show until the first question puts its own there.
    singingInstructions()->setText(tr("instructions placeholder - singing"));
    // Sets only the fixed texts. The two instruction texts are set above instead, so that a later
    // retranslation does not overwrite those of a running question.
    retranslate();
}

void TVCouSinDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    m_progress->setTitle(tr("Progress"));
}

void TVCouSinDrillForm::playQuestion()
{
    playNotes(m_drill->progressionNotes);
}

void TVCouSinDrillForm::showQuestion()
{
    singing().showLights(m_drill->expectedCount);
    instructionsLabel()->setText(m_drill->instruction);
    showSingingInstructions();
    // At 60 crotchets a minute a quarter-note chord lasts one second.
    applyTempo(progressionTempo, TTimeSigClass::ts44, QStringLiteral("S"));
    startAnswer();
}

bool TVCouSinDrillForm::takeSungNote(TNoteName name, int octave)
{
    // Every note heard is the line's next one, a repeated pitch included.
    return singing().takeNote(m_drill->sungNotes, m_drill->sungCount, m_drill->expectedCount, name,
                              octave, TSingingProtocol::EveryNote);
}

// The list and the count describe the same notes and must be emptied together, since takeNote is
// handed both.
void TVCouSinDrillForm::resetAnswer()
{
    expectSungNotes(m_drill->expectedNotes, m_drill->sharps);
    m_drill->sungNotes.clear();
    m_drill->sungCount = 0;
}

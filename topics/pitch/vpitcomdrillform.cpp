/*
 * Builds the window of a pitch comparison question, plays the question and hands the chosen answer
 * back. The drill has everything ready beforehand: showQuestion copies its texts and fits buttons
 * and lamps to the level, playQuestion sends the two instruments and then the MIDI file, and
 * storeAnswer writes the checked button's code into the drill. The drill pointer comes from a cast
 * and may be null, so the methods that use it test it first.
 */
#include "topics/pitch/vpitcomdrillform.h"

#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomlevel.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int pitComSpacerSide = 20;
constexpr int pitComAnswerSpacerHeight = 30;
constexpr int pitComPlayBoxWidth = 80;
// The General MIDI programs a channel can take.
constexpr int pitComFirstProgram = 1;
constexpr int pitComLastProgram = 128;
constexpr int pitComFirstChannel = 1;
constexpr int pitComSecondChannel = 2;

// The caller owns the spacer until addItem hands it to a layout.
QSpacerItem *pitComSpacer(int width, int height, QSizePolicy::Policy vertical)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, vertical);
}

// A program outside 1 to 128 is skipped silently and no change is sent for that channel. The 0
// that the drill's reset leaves in both instruments is such a value.
void sendProgram(TMidiPlay &player, int channel, int program)
{
    if (program >= pitComFirstProgram && program <= pitComLastProgram)
        player.sendProgramChange(channel, program);
}

} // namespace

TVPitComDrillForm::TVPitComDrillForm(TDrill *drill, QWidget *parent)
    : TChoiceComparisonForm(drill, parent), m_drill(qobject_cast<TVPitComDrill *>(drill))
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVPitComDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    layout->addItem(pitComSpacer(pitComSpacerSide, pitComSpacerSide, QSizePolicy::Minimum));
    layout->addWidget(makeInstructionsLabel(Qt::AlignCenter));
    layout->addItem(pitComSpacer(pitComSpacerSide, pitComSpacerSide, QSizePolicy::Minimum));

    // Created without a parent; addLayout below gives it to the outer layout.
    auto *boxes = new QHBoxLayout;
    boxes->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_playBox1 = makeLampBox(1, this, pitComPlayBoxWidth);
    m_playBox2 = makeLampBox(2, this, pitComPlayBoxWidth);
    boxes->addWidget(m_playBox1);
    boxes->addWidget(m_playBox2);
    layout->addLayout(boxes);
    layout->addItem(
        pitComSpacer(pitComSpacerSide, pitComAnswerSpacerHeight, QSizePolicy::Preferred));

    m_answerGroup = new QGroupBox(this);
    m_answerGroup->setObjectName(QStringLiteral("AnswerGroup"));
    auto *answers = new QHBoxLayout(m_answerGroup);
    answers->setObjectName(QStringLiteral("horizontalLayout"));
    // The ids are the drill's answer codes, not the buttons' places.
    m_answerHigher = makeAnswer("answerHigher", TVPitComDrill::Higher, m_answerGroup);
    m_answerLower = makeAnswer("answerLower", TVPitComDrill::Lower, m_answerGroup);
    m_answerSame = makeAnswer("answerSame", TVPitComDrill::Same, m_answerGroup);
    // Three buttons get four spacers, one at each end of the row and one between neighbours.
    answers->addItem(rowSpacer());
    for (QRadioButton *button : {m_answerHigher, m_answerLower, m_answerSame}) {
        answers->addWidget(button);
        answers->addItem(rowSpacer());
    }
    layout->addWidget(m_answerGroup);
    layout->addItem(
        pitComSpacer(pitComSpacerSide, pitComAnswerSpacerHeight, QSizePolicy::Minimum));
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // Has to come last, because it writes to the labels, lamps and buttons created above.
    retranslate();
}

TVPitComDrillForm::~TVPitComDrillForm() = default;

void TVPitComDrillForm::retranslate()
{
    helpButton()->setText(QString());
    helpButton()->setToolTip(tr("Help"));
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    indicator1()->setText(tr("Note 1"));
    indicator2()->setText(tr("Note 2"));
    m_answerGroup->setTitle(tr("Answer"));
    m_answerHigher->setText(tr("Higher"));
    m_answerLower->setText(tr("Lower"));
    m_answerSame->setText(tr("Same"));
}

QString TVPitComDrillForm::checkAnswerComplete()
{
    // The test is for a negative id and not for zero, since 0 is the valid code of "Same".
    return chosenAnswer() < 0 ? tr("Select an answer before pressing OK.") : QString();
}

void TVPitComDrillForm::playQuestion()
{
    // Whatever still sounds is stopped and the lamps start over even when there is no drill to
    // play.
    soundSystem().stopAll();
    restartLamps();
    if (!m_drill)
        return;
    TMidiPlay &midi = player();
    sendProgram(midi, pitComFirstChannel, m_drill->instrument1);
    sendProgram(midi, pitComSecondChannel, m_drill->instrument2);
    // Straight to the player: stopping it again would reset the output and
    // with it the two programs. The file plays at the player's tempo.
    midi.playSmf(m_drill->questionSMF, false, true, 0);
}

void TVPitComDrillForm::showQuestion()
{
    if (m_drill) {
        instructionsLabel()->setText(m_drill->instructions);
        m_answerGroup->setTitle(m_drill->answerTitle);
    }
    // The choice made for the previous question must not count for this one; with nothing checked,
    // checkAnswerComplete asks for an answer.
    answerButtons()->uncheckAll();
    // A direction the level forbids has no button at all.
    const TVPitComLevel *level = m_drill ? m_drill->pitComLevel() : nullptr;
    // Without a level all three buttons are hidden.
    m_answerHigher->setVisible(level && level->allowHigher);
    m_answerLower->setVisible(level && level->allowLower);
    m_answerSame->setVisible(level && level->allowSame);
    // A melody has 2, 4 or 8 bars and carries no lamp markers, because only writeTwoNotes puts
    // them among the notes. Its lamps would never light, so they are hidden.
    const bool twoNotes = !m_drill || m_drill->bars == 0;
    m_playBox1->setVisible(twoNotes);
    m_playBox2->setVisible(twoNotes);
    applyRememberedTempo();
    startAnswer();
}

void TVPitComDrillForm::storeAnswer()
{
    // The id is stored unchanged, for example 2 for "Lower", and isAnswerCorrect compares it
    // directly with correctAnswer.
    if (m_drill)
        m_drill->userAnswer = chosenAnswer();
}

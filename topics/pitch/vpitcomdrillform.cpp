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
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int pitComSpacerSide = 20;
constexpr int pitComAnswerSpacerHeight = 30;
constexpr int pitComAnswerSpacerWidth = 40;
constexpr int pitComPlayBoxWidth = 80;
// The General MIDI programs a channel can take.
constexpr int pitComFirstProgram = 1;
constexpr int pitComLastProgram = 128;
constexpr int pitComFirstChannel = 1;
constexpr int pitComSecondChannel = 2;

QSpacerItem *pitComSpacer(int width, int height, QSizePolicy::Policy vertical)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, vertical);
}

QSpacerItem *pitComAnswerSpacer()
{
    return new QSpacerItem(pitComAnswerSpacerWidth, pitComSpacerSide, QSizePolicy::Expanding,
                           QSizePolicy::Minimum);
}

// A framed box holding one centred lamp label.
QFrame *pitComPlayBox(QWidget *parent, const char *boxName, const char *layoutName,
                      QLabel *&indicator, const char *indicatorName)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QLatin1String(boxName));
    box->setMinimumSize(pitComPlayBoxWidth, 0);
    box->setFrameShape(QFrame::Box);
    auto *layout = new QHBoxLayout(box);
    layout->setObjectName(QLatin1String(layoutName));
    indicator = new QLabel(box);
    indicator->setObjectName(QLatin1String(indicatorName));
    indicator->setAlignment(Qt::AlignCenter);
    layout->addWidget(indicator);
    return box;
}

void sendProgram(TMidiPlay &player, int channel, int program)
{
    if (program >= pitComFirstProgram && program <= pitComLastProgram)
        player.sendProgramChange(channel, program);
}

} // namespace

TVPitComDrillForm::TVPitComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_answerButtons(new TButtonGroup(this)),
      m_drill(qobject_cast<TVPitComDrill *>(drill))
{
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

    auto *boxes = new QHBoxLayout;
    boxes->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_playBox1 = pitComPlayBox(this, "playBox1", "horizontalLayout_5", m_indicator1, "indicator1");
    m_playBox2 = pitComPlayBox(this, "playBox2", "horizontalLayout_4", m_indicator2, "indicator2");
    boxes->addWidget(m_playBox1);
    boxes->addWidget(m_playBox2);
    layout->addLayout(boxes);
    layout->addItem(
        pitComSpacer(pitComSpacerSide, pitComAnswerSpacerHeight, QSizePolicy::Preferred));

    m_answerGroup = new QGroupBox(this);
    m_answerGroup->setObjectName(QStringLiteral("AnswerGroup"));
    auto *answers = new QHBoxLayout(m_answerGroup);
    answers->setObjectName(QStringLiteral("horizontalLayout"));
    m_answerHigher = new QRadioButton(m_answerGroup);
    m_answerHigher->setObjectName(QStringLiteral("answerHigher"));
    m_answerLower = new QRadioButton(m_answerGroup);
    m_answerLower->setObjectName(QStringLiteral("answerLower"));
    m_answerSame = new QRadioButton(m_answerGroup);
    m_answerSame->setObjectName(QStringLiteral("answerSame"));
    answers->addItem(pitComAnswerSpacer());
    for (QRadioButton *button : {m_answerHigher, m_answerLower, m_answerSame}) {
        answers->addWidget(button);
        answers->addItem(pitComAnswerSpacer());
    }
    layout->addWidget(m_answerGroup);
    layout->addItem(
        pitComSpacer(pitComSpacerSide, pitComAnswerSpacerHeight, QSizePolicy::Minimum));
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // The ids are the drill's answer codes, not the buttons' places.
    m_answerButtons->addButton(m_answerSame, TVPitComDrill::Same);
    m_answerButtons->addButton(m_answerHigher, TVPitComDrill::Higher);
    m_answerButtons->addButton(m_answerLower, TVPitComDrill::Lower);
    retranslate();
    connectPlayerCallback(SLOT(midiPlayCallback()));
}

TVPitComDrillForm::~TVPitComDrillForm() = default;

void TVPitComDrillForm::retranslate()
{
    helpButton()->setText(QString());
    helpButton()->setToolTip(tr("Help"));
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_indicator1->setText(tr("Note 1"));
    m_indicator2->setText(tr("Note 2"));
    m_answerGroup->setTitle(tr("Answer"));
    m_answerHigher->setText(tr("Higher"));
    m_answerLower->setText(tr("Lower"));
    m_answerSame->setText(tr("Same"));
}

QString TVPitComDrillForm::checkAnswerComplete()
{
    return m_answerButtons->checkedId() < 0 ? tr("Select an answer before pressing OK.")
                                            : QString();
}

void TVPitComDrillForm::startAnswer()
{
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVPitComDrillForm::playQuestion()
{
    soundSystem().stopAll();
    m_callbackCount = 0;
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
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
    m_answerButtons->uncheckAll();
    // A direction the level forbids has no button at all.
    const TVPitComLevel *level = m_drill ? m_drill->pitComLevel() : nullptr;
    m_answerHigher->setVisible(level && level->allowHigher);
    m_answerLower->setVisible(level && level->allowLower);
    m_answerSame->setVisible(level && level->allowSame);
    const bool twoNotes = !m_drill || m_drill->bars == 0;
    m_playBox1->setVisible(twoNotes);
    m_playBox2->setVisible(twoNotes);
    applyRememberedTempo();
    startAnswer();
}

void TVPitComDrillForm::storeAnswer()
{
    if (m_drill)
        m_drill->userAnswer = m_answerButtons->checkedId();
}

void TVPitComDrillForm::midiPlayCallback()
{
    followIndicatorMarker(m_callbackCount++, m_indicator1, m_indicator2);
}

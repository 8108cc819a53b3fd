#include "topics/intervals/vintcomdrillform.h"

#include "topics/intervals/vintcomdrill.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame *indicatorBox(const char *name, QLabel *indicator, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameShape(QFrame::Box);
    indicator->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(indicator);
    return box;
}

} // namespace

TVIntComDrillForm::TVIntComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVIntComDrill *>(drill)),
      m_answers(new TButtonGroup(this))
{
    setObjectName(QStringLiteral("TVIntComDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    m_indicator1 = new QLabel(this);
    m_indicator2 = new QLabel(this);
    m_answerPanel = new QGroupBox(this);
    m_answer1 = new QRadioButton(m_answerPanel);
    m_answer2 = new QRadioButton(m_answerPanel);
    m_indicator1->setObjectName(QStringLiteral("indicator1"));
    m_indicator2->setObjectName(QStringLiteral("indicator2"));
    m_playBox1 = indicatorBox("playBox1", m_indicator1, this);
    m_playBox2 = indicatorBox("playBox2", m_indicator2, this);
    m_answerPanel->setObjectName(QStringLiteral("answerPanel"));
    m_answer1->setObjectName(QStringLiteral("answer1"));
    m_answer2->setObjectName(QStringLiteral("answer2"));
    TDrillButtonBox *buttons = makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);

    auto *answerLayout = new QHBoxLayout(m_answerPanel);
    answerLayout->addStretch();
    answerLayout->addWidget(m_answer1);
    answerLayout->addStretch();
    answerLayout->addWidget(m_answer2);
    answerLayout->addStretch();

    auto *helpRow = new QHBoxLayout;
    helpRow->addStretch();
    helpRow->addWidget(help);
    auto *indicatorRow = new QHBoxLayout;
    indicatorRow->addWidget(m_playBox1);
    indicatorRow->addWidget(m_playBox2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(helpRow);
    layout->addWidget(instructions);
    layout->addStretch();
    layout->addLayout(indicatorRow);
    layout->addStretch();
    layout->addWidget(m_answerPanel);
    layout->addStretch();
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(buttons);

    m_answers->addButton(m_answer1, 0);
    m_answers->addButton(m_answer2, 1);
    retranslate();
    connectPlayerCallback(SLOT(midiPlayCallback()));
}

void TVIntComDrillForm::retranslate()
{
    instructionsLabel()->setText(tr("Was the second interval larger or smaller than the first?"));
    m_indicator1->setText(tr("Interval 1"));
    m_indicator2->setText(tr("Interval 2"));
    m_answerPanel->setTitle(tr("Answer"));
    m_answer1->setText(tr("Larger"));
    m_answer2->setText(tr("Smaller"));
}

QString TVIntComDrillForm::checkAnswerComplete()
{
    return m_answers->checkedId() < 0 ? tr("You have not selected an answer!") : QString();
}

void TVIntComDrillForm::startAnswer()
{
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVIntComDrillForm::playQuestion()
{
    m_callbackCount = 0;
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    if (m_drill)
        playSmf(m_drill->questionSMF, true, false);
}

void TVIntComDrillForm::showQuestion()
{
    m_answers->uncheckAll();
    if (m_drill) {
        m_answer1->setText(m_drill->choices.value(0));
        m_answer2->setText(m_drill->choices.value(1));
        instructionsLabel()->setText(m_drill->questionText);
        // Placed anew at every question, as its texts change its size.
        m_drill->keepFormGeometry = false;
    }
    applyRememberedTempo();
    adjustSize();
    startAnswer();
}

void TVIntComDrillForm::storeAnswer()
{
    if (m_drill)
        m_drill->userChoice = m_answers->checkedId();
}

void TVIntComDrillForm::midiPlayCallback()
{
    followIndicatorMarker(m_callbackCount++, m_indicator1, m_indicator2);
}

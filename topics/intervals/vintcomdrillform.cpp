/*
 * Lays out the interval comparison window and links it to its drill. The constructor builds the
 * widgets and sets general texts; for each question showQuestion swaps in the drill's own wording,
 * playQuestion sounds it, and storeAnswer hands the chosen index back. The drill pointer is null
 * if another kind of drill was passed, so the methods that use it test it first.
 */
#include "topics/intervals/vintcomdrillform.h"

#include "topics/intervals/vintcomdrill.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TVIntComDrillForm::TVIntComDrillForm(TDrill *drill, QWidget *parent)
    : TChoiceComparisonForm(drill, parent), m_drill(qobject_cast<TVIntComDrill *>(drill))
{
    setObjectName(QStringLiteral("TVIntComDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);

    // Made in the order of the focus chain.
    QToolButton *help = makeHelpButton();
    QLabel *instructions = makeInstructionsLabel();
    QFrame *playBox1 = makeLampBox(1, this);
    QFrame *playBox2 = makeLampBox(2, this);
    m_answerPanel = new QGroupBox(this);
    m_answerPanel->setObjectName(QStringLiteral("answerPanel"));
    // The numbers 0 and 1 are the indexes into the drill's choices and are compared with
    // correctChoice, so they must follow the order of that list.
    m_answer1 = makeAnswer("answer1", 0, m_answerPanel);
    m_answer2 = makeAnswer("answer2", 1, m_answerPanel);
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
    indicatorRow->addWidget(playBox1);
    indicatorRow->addWidget(playBox2);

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

    // Comes last because it writes to the labels, the panel and both answer buttons, which must
    // exist by then.
    retranslate();
}

void TVIntComDrillForm::retranslate()
{
    // General texts only: showQuestion replaces the instructions and both answers with those of
    // the question.
    instructionsLabel()->setText(tr("Was the second interval larger or smaller than the first?"));
    indicator1()->setText(tr("Interval 1"));
    indicator2()->setText(tr("Interval 2"));
    m_answerPanel->setTitle(tr("Answer"));
    m_answer1->setText(tr("Larger"));
    m_answer2->setText(tr("Smaller"));
}

QString TVIntComDrillForm::checkAnswerComplete()
{
    return chosenAnswer() < 0 ? tr("You have not selected an answer!") : QString();
}

void TVIntComDrillForm::playQuestion()
{
    restartLamps();
    if (m_drill)
        playSmf(m_drill->questionSMF, true, false);
}

void TVIntComDrillForm::showQuestion()
{
    // Clears the previous question's choice, so that checkAnswerComplete can again notice a
    // missing answer.
    answerButtons()->uncheckAll();
    if (m_drill) {
        // value() yields an empty text when the list is too short, where direct indexing would be
        // out of range.
        m_answer1->setText(m_drill->choices.value(0));
        m_answer2->setText(m_drill->choices.value(1));
        instructionsLabel()->setText(m_drill->questionText);
        // Placed anew at every question, as its texts change its size.
        m_drill->keepFormGeometry = false;
    }
    applyRememberedTempo();
    // The size is fitted after the new texts are in place, since their length decides it.
    adjustSize();
    startAnswer();
}

void TVIntComDrillForm::storeAnswer()
{
    if (m_drill)
        m_drill->answer.choice = chosenAnswer();
}

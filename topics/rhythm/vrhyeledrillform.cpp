/*
 * Shows a pad of element pictures, plays the question and writes the clicked element straight into
 * the drill. Showing a question prepares the pad, forgets the old answer, takes the tempo from the
 * question's file and then starts the delayed playing. The answer is complete once the drill holds
 * an element number of 0 or more.
 */
#include "topics/rhythm/vrhyeledrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "editors/selectors/selectrhythmelementsbtn.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "topics/rhythm/vrhyeledrill.h"
#include "topics/rhythm/vrhyelelevel.h"

#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The form is created at 700 by 516; showQuestion then raises its minimum size to 830 by 580.
constexpr int rhyEleFormWidth = 700;
constexpr int rhyEleFormHeight = 516;
constexpr int rhyEleShownWidth = 830;
constexpr int rhyEleShownHeight = 580;
constexpr int rhyEleGap = 20;
// The tempo and metre come from the file when the question is shown.
const QString rhyEleStandardGrouping = QStringLiteral("S");

} // namespace

// The drill must be a TVRhyEleDrill: the cast gives null for another class, and the methods use
// m_drill directly.
TVRhyEleDrillForm::TVRhyEleDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVRhyEleDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyEleDrillForm"));
    resize(rhyEleFormWidth, rhyEleFormHeight);
    setMinimumSize(rhyEleFormWidth, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    layout->addItem(new QSpacerItem(rhyEleGap, rhyEleGap, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_pad = new TSelectRhythmElementsBtn(this);
    m_pad->setObjectName(QStringLiteral("selectRhythmElementsBtn"));
    layout->addWidget(m_pad);
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    connect(m_pad, &TSelectRhythmElementsBtn::elementClicked, this,
            &TVRhyEleDrillForm::elementClicked);
    // Comes last, as it sets texts on the help button and instructions label made above.
    retranslate();
}

void TVRhyEleDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
}

// A negative number is ignored, so an earlier pick stays the answer.
void TVRhyEleDrillForm::elementClicked(int element)
{
    if (element >= 0)
        m_drill->answerElement = element;
}

QString TVRhyEleDrillForm::checkAnswerComplete()
{
    if (m_drill->answerElement < 0)
        return tr("You have not selected an answer!");
    return QString();
}

void TVRhyEleDrillForm::startAnswer()
{
    // With the focus on Submit, the keyboard can press it without the mouse.
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVRhyEleDrillForm::playQuestion()
{
    // Counted before the comparison, so the last argument is true for the first playing (count 1)
    // and false for replays (2 and up). The drill's resetQuestion sets the count back to 0.
    ++m_drill->playCount;
    playSmf(m_drill->questionSmf, true, m_drill->playCount == 1);
}

void TVRhyEleDrillForm::showQuestion()
{
    const TVRhyEleLevel *level = m_drill->rhyEleLevel();
    m_pad->setSimple(m_drill->simpleTime);
    m_pad->uncheckAll();
    // An element is clickable when it is of the question's kind and in the level. For a simple
    // question, a compound element stays disabled even if the level selects it; without a level,
    // all are disabled.
    for (int i = 0; i < RhythmElementCount; ++i)
        m_pad->setElementEnabled(i, rhythmElementIsSimple(i) == m_drill->simpleTime && level
                                        && level->elements[i]);
    // Cleared after the pad is set up, so nothing stored during that set-up can count as the
    // answer to this question.
    m_drill->answerElement = -1;
    instructionsLabel()->setText(tr("Identify the played rhythm element."));
    applySmfTempo(m_drill->questionSmf, rhyEleStandardGrouping);
    setMinimumSize(rhyEleShownWidth, rhyEleShownHeight);
    adjustSize();
    startAnswer();
}

void TVRhyEleDrillForm::storeAnswer()
{
    // Every click has stored its element already.
}

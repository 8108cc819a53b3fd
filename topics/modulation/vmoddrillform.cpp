/*
 * Shows a modulation question as radio buttons, plays its passage and hands the picked index to
 * the drill. showQuestion() sets the instructions, builds the buttons from the drill's choices,
 * applies the tempo and then starts the answer, which schedules the playback. A button's place in
 * m_buttons is also its index in the drill's choices, and storeAnswer() relies on that.
 */
#include "topics/modulation/vmoddrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "topics/modulation/vmoddrill.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int modFormWidth = 650;
constexpr int modFormHeight = 207;
constexpr int modSpacerSide = 20;
// The tempo and metre come from the recording when the question is shown.
const QString modStandardGrouping = QStringLiteral("S");

} // namespace

TVModDrillForm::TVModDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVModDrill *>(drill))
{
    setObjectName(QStringLiteral("TVModDrillForm"));
    resize(modFormWidth, modFormHeight);
    setMinimumWidth(modFormWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    layout->addItem(new QSpacerItem(modSpacerSide, modSpacerSide, QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));

    m_answers = new QFrame(this);
    m_answers->setObjectName(QStringLiteral("answers"));
    m_answers->setFrameShape(QFrame::Box);
    m_answers->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Only a placeholder: rebuildAnswers() deletes this layout and installs a grid for each
    // question.
    auto *answerLayout = new QVBoxLayout(m_answers);
    answerLayout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(m_answers);
    layout->addItem(new QSpacerItem(modSpacerSide, modSpacerSide, QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    // Has to come last, since it sets texts on the help button and the instructions label made
    // above.
    retranslate();
}

void TVModDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    showInstructions();
}

void TVModDrillForm::showInstructions()
{
    // The constructor also gets here through retranslate(), perhaps before there is a question;
    // empty choices then select the general wording.
    if (m_drill && m_drill->questionKind == TDrillModulation::askFinalKey && !m_drill->choices.isEmpty())
        instructionsLabel()->setText(
            tr("The played melody starts in the key of %1. To which key does it modulate?")
                .arg(m_drill->startKey.name()));
    else
        instructionsLabel()->setText(
            tr("Which of the following describes the modulation of the played passage?"));
}

void TVModDrillForm::rebuildAnswers()
{
    // The old buttons live on until control returns to the event loop, so the list is emptied at
    // once to keep later code from reaching them.
    for (QRadioButton *button : qAsConst(m_buttons))
        button->deleteLater();
    m_buttons.clear();
    // A widget accepts a new layout only when it has none. Deleting the layout does not delete the
    // widgets it arranged.
    delete m_answers->layout();

    auto *grid = new QGridLayout;
    const int count = m_drill->choices.count();
    // Rounded up so that the left column takes the odd button: 7 choices give 4, so indices 0 to 3
    // fill the left column and 4 to 6 become rows 0 to 2 of the right one.
    const int half = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto *button = new QRadioButton(m_drill->choices.at(i));
        m_buttons.append(button);
        if (count < twoColumnChoices)
            grid->addWidget(button, i, 0);
        else
            grid->addWidget(button, i < half ? i : i - half, i < half ? 0 : 1);
    }
    // Installing the layout makes the buttons children of the frame, and
    // so of one exclusive group.
    m_answers->setLayout(grid);
    // The layout would show its new buttons only once the event loop runs:
    // shown now, the window grows at once to hold every row.
    for (QRadioButton *button : qAsConst(m_buttons))
        button->show();
    // Brings the layout's minimum size up to date before the height is compared with it. The
    // window is made taller when needed but is not made lower again for a shorter question.
    layout()->activate();
    if (height() < minimumHeight())
        resize(width(), minimumHeight());
}

void TVModDrillForm::showQuestion()
{
    showInstructions();
    rebuildAnswers();
    // The tempo is applied before startAnswer() schedules the playback.
    applySmfTempo(m_drill->questionMidi, modStandardGrouping);
    startAnswer();
}

void TVModDrillForm::startAnswer()
{
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVModDrillForm::playQuestion()
{
    playSmf(m_drill->questionMidi, true, false);
}

void TVModDrillForm::storeAnswer()
{
    // Reset first, so that an earlier question's index cannot remain; -1 means that no button is
    // checked.
    m_drill->chosenIndex = -1;
    for (int i = 0; i < m_buttons.count(); ++i) {
        if (m_buttons.at(i)->isChecked()) {
            m_drill->chosenIndex = i;
            break;
        }
    }
}

QString TVModDrillForm::checkAnswerComplete()
{
    // Looks at the buttons and not at chosenIndex, so the result does not depend on storeAnswer()
    // having run. An empty string means the answer is complete.
    for (const QRadioButton *button : qAsConst(m_buttons)) {
        if (button->isChecked())
            return QString();
    }
    return tr("You must selected an answer!");
}

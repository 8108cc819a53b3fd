/*
 * Shows the drill's forms as radio buttons, plays the question and hands the picked position back
 * to the drill. The constructor builds the buttons once; showQuestion labels and shows as many as
 * the question needs, then startAnswer clears the drill's answer and starts the playback.
 * storeAnswer copies the ticked id, which the drill's isAnswerCorrect compares with the correct
 * position.
 */
#include "topics/jazz/vjazfordrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "theory/catalogues/songform.h"
#include "topics/jazz/vjazfordrill.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int jazForFormWidth = 480;
constexpr int jazForFormHeight = 300;
constexpr int jazForColumns = 2;
constexpr int jazForSpacer = 20;
const QString jazForStandardGrouping = QStringLiteral("S");

} // namespace

TVJazForDrillForm::TVJazForDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_answers(new TButtonGroup(this)),
      m_drill(qobject_cast<TVJazForDrill *>(drill))
{
    setObjectName(QStringLiteral("TVJazForDrillForm"));
    resize(jazForFormWidth, jazForFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    // This stretching spacer and the one below the frame share the spare height, which keeps the
    // frame between them as the window grows.
    layout->addItem(new QSpacerItem(jazForSpacer, jazForSpacer, QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));

    auto *group = new QFrame(this);
    group->setObjectName(QStringLiteral("FormGroup"));
    group->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    for (int id = 0; id < TVJazForDrill::maxChoices; ++id) {
        auto *button = new QRadioButton(group);
        button->setObjectName(QStringLiteral("answer%1").arg(id + 1));
        // Filled row by row: id 3 goes to row 1, column 1 and id 4 to row 2, column 0.
        grid->addWidget(button, id / jazForColumns, id % jazForColumns);
        m_answers->addButton(button, id);
    }
    // Down the left column, then the right.
    const int tabOrder[] = {0, 2, 4, 1, 3, 5};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(m_answers->button(tabOrder[i - 1]), m_answers->button(tabOrder[i]));
    layout->addWidget(group);
    layout->addItem(new QSpacerItem(jazForSpacer, jazForSpacer, QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    // Called last, since it writes to the help button, the instructions and every answer button.
    retranslate();
}

void TVJazForDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    instructionsLabel()->setText(tr("Which of the following best describes the played jazz structure?"));
    for (int id = 0; id < TVJazForDrill::maxChoices; ++id) {
        // value gives null past the end of the list, so a button without a form takes the
        // placeholder text.
        const TSongForm *form = m_drill ? m_drill->choices.value(id) : nullptr;
        m_answers->button(id)->setText(form ? form->name() : tr("RadioButton"));
    }
}

QString TVJazForDrillForm::checkAnswerComplete()
{
    if (m_answers->checkedId() < 0)
        return tr("You must select an answer!");
    return QString();
}

void TVJazForDrillForm::playQuestion()
{
    playSmf(m_drill->questionMidi, true, false);
}

void TVJazForDrillForm::startAnswer()
{
    // Only the drill's answer is reset here; the ticked button is cleared in showQuestion.
    m_drill->chosen = -1;
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVJazForDrillForm::showQuestion()
{
    for (int id = 0; id < TVJazForDrill::maxChoices; ++id) {
        QAbstractButton *button = m_answers->button(id);
        // With four forms offered, the buttons 4 and 5 are hidden.
        const bool shown = id < m_drill->choices.count();
        button->setVisible(shown);
        if (shown)
            button->setText(m_drill->choices.at(id)->name());
    }
    // A tick left from the last question could sit on a hidden button: id 5 would name no form
    // among three choices.
    m_answers->uncheckAll();
    // The tempo is applied before startAnswer, which sets the playback going.
    applySmfTempo(m_drill->questionMidi, jazForStandardGrouping);
    startAnswer();
}

void TVJazForDrillForm::storeAnswer()
{
    m_drill->chosen = m_answers->checkedId();
}

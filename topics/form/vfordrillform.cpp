/*
 * Shows the question's forms as radio buttons, plays the extract and hands the checked button's id
 * to the drill. showQuestion sets up the buttons and tempo for a new question and then calls
 * startAnswer, which clears the stored choice and starts the delayed playing. The drill's
 * formChoices and the button ids share one index, so storeAnswer can pass the id on unchanged.
 */
#include "topics/form/vfordrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "theory/catalogues/songform.h"
#include "topics/form/vfordrill.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int forFormWidth = 579;
constexpr int forFormHeight = 350;
constexpr int forFormMinimumWidth = 550;
// The tempo and metre come from the extract when the question is shown.
const QString forStandardGrouping = QStringLiteral("S");

} // namespace

TVForDrillForm::TVForDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVForDrill *>(drill)),
      m_answerGroup(std::make_unique<TButtonGroup>(nullptr))
{
    setObjectName(QStringLiteral("TVForDrillForm"));
    resize(forFormWidth, forFormHeight);
    setMinimumSize(forFormMinimumWidth, forFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    m_extraInstructions = new QLabel(this);
    m_extraInstructions->setObjectName(QStringLiteral("extraInstructions"));
    m_extraInstructions->setAlignment(Qt::AlignCenter);
    m_extraInstructions->setWordWrap(true);
    layout->addWidget(m_extraInstructions);

    auto *group = new QFrame(this);
    group->setObjectName(QStringLiteral("FormGroup"));
    group->setFrameShape(QFrame::Box);
    auto *column = new QVBoxLayout(group);
    column->setObjectName(QStringLiteral("verticalLayout_5"));
    m_answerGroup->setExclusive(true);
    // Ids run from 0 and object names from 1: id 0 is answer1. The count has to cover the forms
    // the drill offers, since a choice past the last id would have no button.
    for (int id = 0; id < answerCount; ++id) {
        auto *button = new QRadioButton(group);
        button->setObjectName(QStringLiteral("answer%1").arg(id + 1));
        column->addWidget(button);
        m_answerGroup->addButton(button, id);
    }
    layout->addWidget(group);
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    // Comes last because it writes to the help button, labels and radio buttons made above.
    retranslate();
}

// Defined here, where TButtonGroup is complete, as the unique_ptr needs the full type to delete
// it.
TVForDrillForm::~TVForDrillForm() = default;

void TVForDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    instructionsLabel()->setText(tr("What is the form of the played extract?"));
    m_extraInstructions->setProperty("style", tr("topicInstructions2"));
    m_extraInstructions->setText(tr("Each section of the form will be between 4 and 8 bars in length."));
    nameAnswers();
}

// The buttons name the question's forms once there are some, placeholders
// until then.
void TVForDrillForm::nameAnswers()
{
    // Also reached from the constructor through retranslate, when formChoices can still be empty;
    // the buttons then read 1 to 5.
    const int count = m_drill ? m_drill->formChoices.size() : 0;
    for (int id = 0; id < answerCount; ++id)
        m_answerGroup->button(id)->setText(id < count ? m_drill->formChoices.at(id)->name()
                                                      : QString::number(id + 1));
}

void TVForDrillForm::showQuestion()
{
    const int count = m_drill->formChoices.size();
    // With three choices, ids 0 to 2 show and 3 and 4 hide.
    for (int id = 0; id < answerCount; ++id)
        m_answerGroup->button(id)->setVisible(id < count);
    nameAnswers();
    // A check left from the last question would otherwise count as an answer to this one.
    m_answerGroup->uncheckAll();
    applySmfTempo(m_drill->questionSmf, forStandardGrouping);
    startAnswer();
}

void TVForDrillForm::startAnswer()
{
    m_drill->chosenChoice = -1;
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVForDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, true, false);
}

void TVForDrillForm::storeAnswer()
{
    // Without a checked button the id is negative, which the drill reads as no answer.
    m_drill->chosenChoice = m_answerGroup->checkedId();
}

QString TVForDrillForm::checkAnswerComplete()
{
    if (m_answerGroup->checkedId() < 0)
        return tr("You must selected an answer!");
    return QString();
}

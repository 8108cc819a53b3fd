/*
 * Shows a cadence question as one or two groups of radio buttons and hands the student's picks
 * back to the drill. The drill is the shared state: its choices, instructions and MIDI data are
 * read when a question is shown, and the checked ids are written into it. The button widgets are
 * built once and reused, so each new question must uncheck them and set their texts and visibility
 * again.
 */
#include "topics/cadence/vcaddrillform.h"

#include "core/base/inttextlist.h"
#include "drill/instruments/drillbuttonbox.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcadlevel.h"
#include "widgets/buttongroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cadFormWidth = 500;
constexpr int cadFormHeight = 381;
constexpr int cadInstructionsMargin = 6;
constexpr int cadSpacerSide = 20;
// The tempo and metre come from the piece when the question is shown.
const QString cadStandardGrouping = QStringLiteral("S");

} // namespace

TVCadDrillForm::TVCadDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVCadDrill *>(drill))
{
    setObjectName(QStringLiteral("TVCadDrillForm"));
    resize(cadFormWidth, cadFormHeight);
    setMinimumWidth(cadFormWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setMargin(cadInstructionsMargin);
    instructions->setProperty("style", QStringLiteral("topicInstructionsHtml"));
    layout->addWidget(instructions);
    layout->addItem(new QSpacerItem(cadSpacerSide, cadSpacerSide, QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));

    auto *groups = new QHBoxLayout;
    groups->setObjectName(QStringLiteral("horizontalLayout_2"));
    for (int group = 0; group < int(m_groupBoxes.size()); ++group)
        groups->addWidget(makeGroupBox(group));
    layout->addLayout(groups);

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // Comes last because it writes to the help button, the instructions label and the radio
    // buttons, which must exist by then.
    retranslate();
}

QGroupBox *TVCadDrillForm::makeGroupBox(int group)
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("cad%1").arg(group + 1));
    auto *column = new QVBoxLayout(box);
    column->setObjectName(group == 0 ? QStringLiteral("verticalLayout")
                                     : QStringLiteral("verticalLayout_2"));
    auto *buttons = new TButtonGroup(this);
    // Each button is registered under its loop index, so a checked id can be stored directly as a
    // position in the drill's choice list. Group 1 with id 2, for example, gives the button cad23.
    for (int id = 0; id < buttonsPerGroup; ++id) {
        auto *button = new QRadioButton(box);
        button->setObjectName(QStringLiteral("cad%1%2").arg(group + 1).arg(id + 1));
        column->addWidget(button);
        buttons->addButton(button, id);
    }
    m_groupBoxes[std::size_t(group)] = box;
    m_groups[std::size_t(group)] = buttons;
    return box;
}

void TVCadDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    // A filled choice list means that a question has been drawn. A language change then rewrites
    // its texts only and leaves the buttons the student has checked as they are.
    if (m_drill && !m_drill->firstChoices.isEmpty()) {
        showQuestionTexts();
        return;
    }
    // The design texts, until a question replaces them.
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    firstGroupBox()->setTitle(tr("First Cadence"));
    secondGroupBox()->setTitle(tr("Second Cadence"));
    const QStringList placeholders{tr("Perfect"), tr("Plagal"), tr("Imperfect"),
                                   tr("Interrupted")};
    for (TButtonGroup *buttons : m_groups) {
        for (int id = 0; id < buttonsPerGroup; ++id)
            buttons->button(id)->setText(placeholders.value(id, tr("RadioButton")));
    }
}

// With five choices, ids 0 to 4 appear with their texts and ids 5 to 7 are hidden. Eight buttons
// are enough for the largest vocabulary, the eight chord-number pairs.
void TVCadDrillForm::showChoices(TButtonGroup *buttons, const TIntTextList &choices)
{
    for (int id = 0; id < buttonsPerGroup; ++id) {
        QAbstractButton *button = buttons->button(id);
        const bool shown = id < choices.count();
        button->setVisible(shown);
        if (shown)
            button->setText(choices.at(id).text);
    }
}

void TVCadDrillForm::showQuestionTexts()
{
    instructionsLabel()->setText(
        QStringLiteral("<b>%1</b>\n\n%2").arg(m_drill->instructions, m_drill->extraInstruction));
    showChoices(firstButtons(), m_drill->firstChoices);
    const bool twoCadences = m_drill->playMode == TVCadLevel::PlayTwoMelody;
    // Outside two-cadence questions the second group is only hidden; its buttons keep their
    // earlier texts.
    secondGroupBox()->setVisible(twoCadences);
    if (twoCadences) {
        firstGroupBox()->setTitle(tr("First Cadence"));
        secondGroupBox()->setTitle(tr("Second Cadence"));
        showChoices(secondButtons(), m_drill->secondChoices);
    } else {
        firstGroupBox()->setTitle(tr("Cadence"));
    }
}

// Old picks are cleared first, or checkedId would still report the previous question's answer. The
// tempo is taken from the piece before startAnswer sets off the playing.
void TVCadDrillForm::showQuestion()
{
    firstButtons()->uncheckAll();
    secondButtons()->uncheckAll();
    showQuestionTexts();
    applySmfTempo(m_drill->questionMidi, cadStandardGrouping);
    startAnswer();
}

void TVCadDrillForm::startAnswer()
{
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVCadDrillForm::playQuestion()
{
    playSmf(m_drill->questionMidi, true, false);
}

// An id of -1 means nothing is checked. In a one-cadence question the second group is unchecked
// and hidden, so secondAnswer becomes -1, which is also the drill's default for secondCorrect.
void TVCadDrillForm::storeAnswer()
{
    m_drill->firstAnswer = firstButtons()->checkedId();
    m_drill->secondAnswer = secondButtons()->checkedId();
}

// An empty string means the answer is complete. The second group counts only in two-cadence
// questions, since the student can't reach it in the others.
QString TVCadDrillForm::checkAnswerComplete()
{
    if (m_drill->playMode == TVCadLevel::PlayTwoMelody) {
        if (firstButtons()->checkedId() < 0 || secondButtons()->checkedId() < 0)
            return tr("You must select an answer for both cadences.");
        return QString();
    }
    if (firstButtons()->checkedId() < 0)
        return tr("You must select an answer.");
    return QString();
}

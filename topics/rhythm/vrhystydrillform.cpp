/*
 * Shows one radio button per style and hands the number of the chosen one to the drill. The
 * position in m_answerButtons is the style number throughout, so texts, enabling and the answer
 * all rest on the order in which the constructor appends the buttons. showQuestion clears the last
 * choice, sets the tempo and then calls startAnswer, which schedules the playing.
 */
#include "topics/rhythm/vrhystydrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/rhythm/vrhystylevel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int rhyStyFormWidth = 586;
constexpr int rhyStyFormHeight = 350;
constexpr int rhyStyFormMinimumWidth = 500;
constexpr int rhyStySpacerSide = 20;
constexpr int rhyStyButtonsPerRow = 2;
// The tempo and metre come from the file when the question is shown.
const QString rhyStyStandardGrouping = QStringLiteral("S");

} // namespace

TVRhyStyDrillForm::TVRhyStyDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVRhyStyDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyStyDrillForm"));
    resize(rhyStyFormWidth, rhyStyFormHeight);
    setMinimumSize(rhyStyFormMinimumWidth, rhyStyFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    layout->addItem(new QSpacerItem(rhyStySpacerSide, rhyStySpacerSide, QSizePolicy::Minimum,
                                    QSizePolicy::Expanding));

    auto *answerBox = new QFrame(this);
    answerBox->setObjectName(QStringLiteral("grpBoxAnswer"));
    answerBox->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(answerBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style) {
        auto *button = new QRadioButton(answerBox);
        button->setObjectName(QStringLiteral("answer%1").arg(style));
        // The quotient gives the row and the remainder the column: style 5 goes to row 2, column
        // 1, and with 17 styles the last, 16, stands alone in row 8, column 0.
        grid->addWidget(button, style / rhyStyButtonsPerRow, style % rhyStyButtonsPerRow);
        m_answerButtons.append(button);
    }
    layout->addWidget(answerBox);

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // Comes after the widgets are made, because it sets the texts of the help button, the
    // instructions and the answer buttons.
    retranslate();
}

void TVRhyStyDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    instructionsLabel()->setText(tr("Identify the rhythm style."));
    for (int style = 0; style < m_answerButtons.count(); ++style)
        m_answerButtons.at(style)->setText(tr(TRhythmStyleData::sourceName(style)));
}

int TVRhyStyDrillForm::selectedStyle() const
{
    // Stays -1 when no button is on, which checkAnswerComplete turns into a message for the
    // student.
    int style = -1;
    for (int n = 0; n < m_answerButtons.count(); ++n) {
        if (m_answerButtons.at(n)->isChecked())
            style = n;
    }
    return style;
}

QString TVRhyStyDrillForm::checkAnswerComplete()
{
    if (selectedStyle() < 0)
        return tr("You have not selected an answer!");
    return QString();
}

void TVRhyStyDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, true, false);
}

void TVRhyStyDrillForm::startAnswer()
{
    // The focus goes to Submit rather than to an answer button.
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVRhyStyDrillForm::showQuestion()
{
    const TVRhyStyLevel *level = m_drill->rhyStyLevel();
    // Without exclusivity a checked button can be cleared.
    for (QRadioButton *button : qAsConst(m_answerButtons))
        button->setAutoExclusive(false);
    for (int style = 0; style < m_answerButtons.count(); ++style) {
        QRadioButton *button = m_answerButtons.at(style);
        // Styles outside the level can't be chosen; without a level every button is disabled.
        button->setEnabled(level && level->styles[style]);
        button->setChecked(false);
    }
    // Exclusivity returns only after all buttons are cleared, so that from here on choosing one
    // style switches off another.
    for (QRadioButton *button : qAsConst(m_answerButtons))
        button->setAutoExclusive(true);
    // The tempo is taken from the question before startAnswer schedules its playing.
    applySmfTempo(m_drill->questionSmf, rhyStyStandardGrouping);
    startAnswer();
}

void TVRhyStyDrillForm::storeAnswer()
{
    // May store -1, which the drill reports as an answer not selected.
    m_drill->answerStyle = selectedStyle();
}

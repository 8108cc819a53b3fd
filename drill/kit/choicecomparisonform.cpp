/*
 * Drives two lamps and a group of answer buttons for a question that is heard in two parts. Each
 * callback of the player passes its running number to showMarker, which picks the lamp, and
 * restartLamps sets that number back to 0 before a file plays.
 */
#include "drill/kit/choicecomparisonform.h"

#include "widgets/buttongroup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TChoiceComparisonForm::TChoiceComparisonForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_answers(new TButtonGroup(this))
{
    // SLOT gives the slot by name, so a renamed midiPlayCallback fails at run time, not when
    // compiling.
    connectPlayerCallback(SLOT(midiPlayCallback()));
}

// The new label replaces the lamp of its part; any part other than 1 counts as the second.
QFrame *TChoiceComparisonForm::makeLampBox(int part, QWidget *parent, int minimumWidth)
{
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("playBox%1").arg(part));
    box->setFrameShape(QFrame::Box);
    box->setMinimumWidth(minimumWidth);
    auto *lamp = new QLabel(box);
    lamp->setObjectName(QStringLiteral("indicator%1").arg(part));
    lamp->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(lamp);
    (part == 1 ? m_indicator1 : m_indicator2) = lamp;
    return box;
}

void TChoiceComparisonForm::setLamps(QLabel *first, QLabel *second)
{
    m_indicator1 = first;
    m_indicator2 = second;
}

QRadioButton *TChoiceComparisonForm::makeAnswer(const char *name, int id, QWidget *parent)
{
    auto *button = new QRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    m_answers->addButton(button, id);
    return button;
}

int TChoiceComparisonForm::chosenAnswer() const
{
    return m_answers->checkedId();
}

void TChoiceComparisonForm::restartLamps()
{
    // Without this a second playing would go on from marker 2, which lights neither lamp.
    m_callbackCount = 0;
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
}

void TChoiceComparisonForm::showMarker(int marker)
{
    followIndicatorMarker(marker, m_indicator1, m_indicator2);
}

void TChoiceComparisonForm::startAnswer()
{
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TChoiceComparisonForm::midiPlayCallback()
{
    showMarker(m_callbackCount++);
}

#include "drill/instruments/solfegewidget.h"

TSolfegeWidget::TSolfegeWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("SolfegeWidget"));
}

void TSolfegeWidget::showNoteOn(const TPitch &pitch, int state)
{
    m_soundingNotes.show(pitch, state);
    update();
}

void TSolfegeWidget::showNoteOff(const TPitch &pitch)
{
    m_soundingNotes.clear(pitch);
    update();
}

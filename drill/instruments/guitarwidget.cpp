#include "drill/instruments/guitarwidget.h"

TGuitarWidget::TGuitarWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("GuitarWidget"));
}

void TGuitarWidget::showNoteOn(const TPitch &pitch, int state)
{
    m_soundingNotes.show(pitch, state);
    update();
}

void TGuitarWidget::showNoteOff(const TPitch &pitch)
{
    m_soundingNotes.clear(pitch);
    update();
}

void TGuitarWidget::setNoteLabels(const QMap<int, TNoteName> &spelling)
{
    m_noteSpelling = spelling;
    update();
}

void TGuitarWidget::setTreatAsSharp(bool sharp)
{
    if (sharp == m_treatAsSharp)
        return;
    m_treatAsSharp = sharp;
    update();
}

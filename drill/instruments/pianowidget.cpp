#include "drill/instruments/pianowidget.h"

TPianoWidget::TPianoWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("PianoWidget"));
}

void TPianoWidget::showNoteOn(const TPitch &pitch, int state)
{
    const int key = pitch.midiNumber();
    if (key < LowestKey || key > HighestKey)
        return;
    m_soundingNotes.show(pitch, state);
    update();
}

void TPianoWidget::showNoteOff(const TPitch &pitch)
{
    m_soundingNotes.clear(pitch);
    update();
}

void TPianoWidget::setNoteLabels(const QMap<int, TNoteName> &spelling)
{
    m_noteSpelling = spelling;
    update();
}

void TPianoWidget::setTreatAsSharp(bool sharp)
{
    if (sharp == m_treatAsSharp)
        return;
    m_treatAsSharp = sharp;
    update();
}

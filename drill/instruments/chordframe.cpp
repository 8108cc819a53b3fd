#include "drill/instruments/chordframe.h"

#include <QStyle>

TChordFrame::TChordFrame(QWidget *parent) : QFrame(parent) {}

void TChordFrame::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}

void TChordFrame::setJazz(bool jazz)
{
    if (m_jazz == jazz)
        return;
    m_jazz = jazz;
    repolish();
}

void TChordFrame::setChord(const QString &chord)
{
    if (m_chord == chord)
        return;
    m_chord = chord;
    repolish();
}

void TChordFrame::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    repolish();
}

void TChordFrame::setLeftAligned(bool leftAligned)
{
    if (m_leftAligned == leftAligned)
        return;
    m_leftAligned = leftAligned;
    update();
}

void TChordFrame::setHeightHint(int height)
{
    m_heightHint = height;
    updateGeometry();
}

QSize TChordFrame::sizeHint() const
{
    QSize hint = QFrame::sizeHint();
    if (m_heightHint > 0)
        hint.setHeight(m_heightHint);
    return hint;
}

/*
 * Paints a chord symbol over an ordinary tool button and sizes the button to fit it. The symbol's
 * text is kept apart from the button's own text, which is cleared at each paint, and the same
 * renderer both measures and draws.
 */
#include "drill/instruments/chordbutton.h"

#include "drill/instruments/chordsymbolrenderer.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionToolButton>

TChordButton::TChordButton(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setAutoFillBackground(true);
}

void TChordButton::setChord(const QString &chord)
{
    m_chord = chord;
    // A new symbol can need a new size as well as a repaint, so the layout is told first.
    updateGeometry();
    update();
}

void TChordButton::setJazz(bool jazz)
{
    m_jazz = jazz;
    updateGeometry();
    update();
}

void TChordButton::paintEvent(QPaintEvent *event)
{
    // The symbol stands in for the text, so the style draws none.
    setText(QString());
    QToolButton::paintEvent(event);
    if (m_chord.isEmpty())
        return;
    TChordSymbolRenderer renderer(this);
    renderer.draw(m_jazz, m_chord, false, contentsRect(), false, Qt::black);
}

QSize TChordButton::sizeHint() const
{
    TChordSymbolRenderer renderer;
    // Built without a paint target and given an empty rectangle, the renderer is used only for the
    // size it returns.
    const QSize symbol = renderer.draw(m_jazz, m_chord, false, QRect(), false, QColor());
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QSize button = style()->sizeFromContents(QStyle::CT_ToolButton, &option, symbol, this);
    const QSize own = QToolButton::sizeHint();
    const QSize strut = QApplication::globalStrut();
    return QSize(qMax(qMax(button.width(), strut.width()), own.width()),
                 qMax(qMax(button.height(), strut.height()), own.height()));
}

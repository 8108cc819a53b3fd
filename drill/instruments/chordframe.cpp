/*
 * Shows a chord symbol in a frame whose size hints come from a measurement cached in setChord, so
 * layouts don't measure again. Selection and highlighting are dynamic properties for the style
 * sheet, and changing one needs a repolish to show.
 */
#include "drill/instruments/chordframe.h"

#include "drill/instruments/chordsymbolrenderer.h"
#include "widgets/pointerinput.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>

namespace {

// A selected frame is never narrower, so its box shows even when empty.
constexpr int chordFrameSelectedWidth = 20;
constexpr int chordFrameJazzHeight = 30;
constexpr int chordFrameFiguredHeight = 32;

const char chordFrameSelected[] = "selected";
const char chordFrameHighlighted[] = "highlighted";

} // namespace

TChordFrame::TChordFrame(QWidget *parent) : QFrame(parent) {}

void TChordFrame::repolish()
{
    // Style sheet rules on properties are not evaluated again when a property changes, so the
    // style is taken off and put back.
    style()->unpolish(this);
    style()->polish(this);
}

void TChordFrame::setJazz(bool jazz)
{
    m_jazz = jazz;
    updateGeometry();
    update();
}

void TChordFrame::setChord(const QString &chord)
{
    m_chord = chord;
    if (chord.isEmpty()) {
        // The negative size loses to any minimum width of 0 or more in minimumSizeHint.
        m_symbolSize = QSize(-1, -1);
    } else {
        TChordSymbolRenderer renderer;
        m_symbolSize = renderer.draw(m_jazz, chord, !isEnabled(), QRect(), false, QColor());
    }
    updateGeometry();
    update();
}

void TChordFrame::setLeftAligned(bool leftAligned)
{
    m_leftAligned = leftAligned;
    update();
}

void TChordFrame::setMinimumSymbolWidth(int width)
{
    m_minimumSymbolWidth = width;
    updateGeometry();
}

void TChordFrame::setSelected(bool selected)
{
    m_selected = selected;
    // Set before the resize below, because minimumSizeHint reads this property to apply the
    // selected width.
    setProperty(chordFrameSelected, selected);
    repolish();
    // A selected frame grows to hold its border; a cell of an answer grid,
    // wider already, keeps its width.
    if (selected)
        resize(qMax(width(), minimumSizeHint().width()), height());
    update();
}

void TChordFrame::setHighlighted()
{
    setProperty(chordFrameHighlighted, true);
    repolish();
}

void TChordFrame::setHeightHint(int height)
{
    m_heightHint = height;
    updateGeometry();
}

QSize TChordFrame::minimumSizeHint() const
{
    int width = qMax(m_symbolSize.width(), m_minimumSymbolWidth);
    if (property(chordFrameSelected).toBool())
        width = qMax(width, chordFrameSelectedWidth);
    const int height = m_jazz ? chordFrameJazzHeight : chordFrameFiguredHeight;
    // Only the width takes the style's group box margins; the height stays at 30 or 32. An empty
    // selected frame thus starts from at least 20 before margins.
    width = style()->sizeFromContents(QStyle::CT_GroupBox, nullptr, QSize(width, height), this)
                .width();
    return QSize(qMax(width, QApplication::globalStrut().width()), height);
}

QSize TChordFrame::sizeHint() const
{
    QSize hint = QFrame::sizeHint();
    // Zero or less means no stored height, so QFrame's own stands.
    if (m_heightHint > 0)
        hint.setHeight(m_heightHint);
    return hint;
}

bool TChordFrame::event(QEvent *event)
{
    // Accepting and returning true ends delivery here; an ignored mouse event would travel on to
    // the parent.
    if (!isEnabled() && isPointerInput(event->type())) {
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

void TChordFrame::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit clicked();
}

void TChordFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_chord.isEmpty())
        return;
    TChordSymbolRenderer renderer(this);
    renderer.draw(m_jazz, m_chord, !isEnabled(), contentsRect(), m_leftAligned, Qt::black);
}

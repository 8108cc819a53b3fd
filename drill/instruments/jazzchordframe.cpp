/*
 * Shows a chord symbol in a framed label: setChord measures the symbol once and stores its width
 * for the size hint, and painting draws it over the label's own frame.
 */
#include "drill/instruments/jazzchordframe.h"

#include "drill/instruments/chordsymbolrenderer.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace {

constexpr int frameHeight = 30;
constexpr int jazzChordFrameSelectedLine = 2;

const char jazzChordFrameHighlighted[] = "highlighted";

} // namespace

TJazzChordFrame::TJazzChordFrame(QWidget *parent) : TLabelWidget(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setMargin(1);
    TLabelWidget::setSelected(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void TJazzChordFrame::setChord(const QString &chord)
{
    if (chord == m_chord)
        return;
    m_chord = chord;
    TChordSymbolRenderer renderer;
    const QSize symbol = renderer.draw(true, chord, !isEnabled(), QRect(), false, QColor());
    QStyleOptionFrame option;
    option.initFrom(this);
    // The style adds the room a tool button needs around the symbol; the global strut is the lower
    // limit for the width.
    const QSize styled = style()->sizeFromContents(QStyle::CT_ToolButton, &option, symbol, this);
    m_symbolWidth = qMax(styled.width(), QApplication::globalStrut().width());
    // minimumSizeHint() depends on the new width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void TJazzChordFrame::setSelected(bool selected)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(selected ? QFrame::Plain : QFrame::Sunken);
    setLineWidth(selected ? jazzChordFrameSelectedLine : 1);
    setMargin(selected ? 0 : 1);
    TLabelWidget::setSelected(selected);
}

void TJazzChordFrame::setHighlighted()
{
    setProperty(jazzChordFrameHighlighted, true);
    // A style sheet rule that tests the property is not applied again when the property changes,
    // so the widget is polished anew.
    style()->unpolish(this);
    style()->polish(this);
}

QSize TJazzChordFrame::minimumSizeHint() const
{
    // The height is fixed; the width is the larger of the label's own minimum and the measured
    // symbol.
    return QSize(qMax(TLabelWidget::minimumSizeHint().width(), m_symbolWidth), frameHeight);
}

void TJazzChordFrame::paintEvent(QPaintEvent *event)
{
    TLabelWidget::paintEvent(event);
    if (m_chord.isEmpty())
        return;
    // Drawn after the base class so that the label's painting doesn't cover the symbol.
    TChordSymbolRenderer renderer(this);
    renderer.draw(true, m_chord, !isEnabled(), contentsRect(), alignment().testFlag(Qt::AlignLeft),
                  Qt::black);
}

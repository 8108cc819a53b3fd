#include "drill/instruments/jazzchordframe.h"

#include "drill/instruments/chordsymbolrenderer.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int frameHeight = 30;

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
    const QSize styled = style()->sizeFromContents(QStyle::CT_ToolButton, &option, symbol, this);
    m_symbolWidth = qMax(styled.width(), QApplication::globalStrut().width());
    updateGeometry();
    update();
}

void TJazzChordFrame::setSelected(bool selected)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(selected ? QFrame::Plain : QFrame::Sunken);
    setLineWidth(selected ? 2 : 1);
    setMargin(selected ? 0 : 1);
    TLabelWidget::setSelected(selected);
}

QSize TJazzChordFrame::minimumSizeHint() const
{
    return QSize(qMax(TLabelWidget::minimumSizeHint().width(), m_symbolWidth), frameHeight);
}

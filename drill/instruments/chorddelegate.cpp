/*
 * Draws list items as chord symbols on the style's own item panel and reports sizes measured by
 * the same renderer. Only the panel primitive is drawn, so the style never adds the item's plain
 * text.
 */
#include "drill/instruments/chorddelegate.h"

#include "drill/instruments/chordsymbolrenderer.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Room above and below the symbol in the list.
constexpr int chordItemExtraHeight = 8;

} // namespace

TChordDelegate::TChordDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void TChordDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // An option without a widget falls back to the application's style.
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);

    // A disabled item stays black even when selected, and the renderer is told it is disabled.
    const bool enabled = item.state.testFlag(QStyle::State_Enabled);
    const QColor colour = enabled && item.state.testFlag(QStyle::State_Selected)
        ? item.palette.color(QPalette::Active, QPalette::HighlightedText)
        : QColor(Qt::black);
    TChordSymbolRenderer renderer(painter);
    renderer.draw(m_jazz, index.data(Qt::DisplayRole).toString(), !enabled, item.rect, true,
                  colour);
}

QSize TChordDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    TChordSymbolRenderer renderer;
    const QSize symbol = renderer.draw(m_jazz, index.data(Qt::DisplayRole).toString(), false,
                                       QRect(), false, QColor());
    // A symbol 20 pixels high gives a 28-pixel row.
    return QSize(symbol.width(), symbol.height() + chordItemExtraHeight);
}

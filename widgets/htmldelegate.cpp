/*
 * Renders item text as HTML in two layers: the style draws the row's panel, then a text document
 * built for that one call draws the text on top. Painting and size hint set up their documents
 * with the same font, margin and HTML filter, so a change to one has to be made in the other too.
 * They differ in width: painting wraps at the cell's text rectangle, the hint at the configured
 * width.
 */
#include "widgets/htmldelegate.h"

#include "core/base/boundedtextdocument.h"
#include "core/delegatestyle.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>

THtmlDelegate::THtmlDelegate(int documentMargin, QWidget *view)
    : QStyledItemDelegate(view),
      documentMargin(documentMargin),
      view(view)
{
}

void THtmlDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text and its rectangle are taken before opt.text is cleared, since the style works out
    // the rectangle from the option's contents.
    const QString html = opt.text;
    QStyle *style = delegateStyle(opt);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);

    opt.text.clear();
    opt.state &= ~QStyle::State_HasFocus;
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = opt.palette;
    const bool enabled = opt.state & QStyle::State_Enabled;
    const bool selected = opt.state & QStyle::State_Selected;
    QColor textColor;
    // An enabled selected row takes the highlighted text colour even when flagged as greyed. In
    // the remaining cases textColor stays invalid and the palette is left as it is.
    if (selected && enabled)
        textColor = opt.palette.color(QPalette::Active, QPalette::HighlightedText);
    else if (greyedRole > 0 && enabled && index.data(greyedRole).toBool())
        textColor = opt.palette.color(QPalette::Disabled, QPalette::Text);
    if (textColor.isValid()) {
        context.palette.setColor(QPalette::Active, QPalette::Text, textColor);
        context.palette.setColor(QPalette::Inactive, QPalette::Text, textColor);
    }

    TBoundedTextDocument document;
    document.setDefaultFont(opt.font);
    document.setTextWidth(textRect.width());
    document.setDocumentMargin(documentMargin);
    document.setHtml(TBoundedTextDocument::shownHtml(html));

    painter->save();
    // The document draws from its own origin, so the painter is moved first and the clip is given
    // in the moved coordinates. Save and restore keep both from reaching the next item.
    painter->translate(textRect.topLeft());
    painter->setClipRect(QRect(0, 0, textRect.width(), textRect.height()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize THtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    int width = textWidth;
    // With textWidth 300, indentation 20 and an item at level 2, the text wraps at 300 - 2 * 20 =
    // 260.
    if (levelRole > 0 && indentation > 0)
        width -= index.data(levelRole).toInt() * indentation;

    TBoundedTextDocument document;
    document.setDefaultFont(opt.font);
    document.setTextWidth(width);
    document.setDocumentMargin(documentMargin);
    document.setHtml(TBoundedTextDocument::shownHtml(opt.text));
    return QSize(int(document.idealWidth()), int(document.size().height()));
}

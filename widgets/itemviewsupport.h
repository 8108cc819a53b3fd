#ifndef WIDGETS_ITEMVIEWSUPPORT_H
#define WIDGETS_ITEMVIEWSUPPORT_H

#include <QString>
#include <QVector>

class QAbstractItemView;
class QFont;
class QWidget;

// Rules that the list, table and tree widgets share.

// The set-up every item view gets: its vertical scroll bar drawn by a
// style of its own (the same on every platform and under any application
// style) and no focus rectangle around the view on macOS.
void prepareItemView(QAbstractItemView *view);

// A text of at least `length` characters shows itself as tooltip, so that
// a cut-off text can still be read; a shorter one shows none. A length of
// 0 or less switches tooltips off.
QString longTextToolTip(const QString &text, int length);

// Keeps the selection of a disabled view visible: its disabled highlight
// becomes the inactive one.
void keepDisabledSelectionVisible(QWidget *view);

// Tells the viewport that the pointer left, so that no row stays drawn as
// hovered after the view changed beneath a still pointer.
void clearViewHover(QAbstractItemView *view);

// Repaints the viewport of the view.
void updateViewViewport(QAbstractItemView *view);

// The width a header text needs in the font, with a margin.
int headerTextWidth(const QFont &font, const QString &text);

// The widths of columns that share room, each wanting its own width: with
// room enough each gets its want and the rest of the room in equal parts;
// else the columns wanting less than an equal share keep their want and
// the others share what is left equally. Never below 0; together exactly
// the room when it is positive.
QVector<int> sharedColumnWidths(const QVector<int> &wanted, int room);

#endif // WIDGETS_ITEMVIEWSUPPORT_H

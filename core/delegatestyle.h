#ifndef CORE_DELEGATESTYLE_H
#define CORE_DELEGATESTYLE_H

class QStyle;
class QStyleOptionViewItem;

// The style an item delegate draws with: that of the view the item sits
// in, else the application's.
QStyle *delegateStyle(const QStyleOptionViewItem &option);

#endif // CORE_DELEGATESTYLE_H

/*
 * Joins the list widget's signals and a click filter on its viewport into two reports, one for the
 * current row and one for changed items. Clicks pass through eventFilter() to m_checkOnClick,
 * which changes the model; the list's itemChanged then leads to itemToggled. Both reports are held
 * back while the updating flag is set.
 */
#include "widgets/checkboxlist.h"

#include "widgets/itemviewsupport.h"

TCheckBoxList::TCheckBoxList(QWidget *parent)
    : TListWidget(parent)
{
    const TBusyGuard updating(updatingFlag());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
    keepDisabledSelectionVisible(this);
    // Item views get their mouse events on the viewport, so the filter has to sit there.
    viewport()->installEventFilter(this);
    connect(this, &QListWidget::currentRowChanged, this, &TCheckBoxList::list_currentRowChanged);
    connect(this, &QListWidget::itemChanged, this, &TCheckBoxList::list_itemChanged);
}

bool TCheckBoxList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && m_checkOnClick.filter(this, event))
        return true;
    return TListWidget::eventFilter(watched, event);
}

QSize TCheckBoxList::sizeHint() const
{
    return QSize(20, 20);
}

void TCheckBoxList::list_currentRowChanged(int row)
{
    if (!isUpdating())
        emit itemSelected(row);
}

void TCheckBoxList::list_itemChanged(QListWidgetItem *item)
{
    // itemChanged comes for any change of an item's data, so a new text is reported too, with the
    // check state unchanged.
    if (!isUpdating())
        emit itemToggled(row(item), isItemChecked(item));
}

/*
 * Keeps every item in one of two lists and moves it across on request. The lists are the only
 * record of the choice: there is no separate model, and the getters for the included items read
 * that list from top to bottom. Button clicks, double clicks, excludeAll and includeExactly all go
 * through moveRow, which also refreshes the buttons. Items have to be added before
 * setSelectedValues or setSelectedTexts is called, since these can only pick from what the lists
 * already hold.
 */
#include "editors/selectors/selectavailable.h"

#include "core/buttonimages.h"
#include "widgets/listwidget.h"
#include "widgets/itemviewsupport.h"

#include "ui_selectavailable.h"

namespace {

// A heading's text with its two blanks each side.
QString paddedTitle(const QString &title)
{
    return QStringLiteral("  ") + title + QStringLiteral("  ");
}

} // namespace

TSelectAvailable::TSelectAvailable(QWidget *parent)
    : QWidget(parent), ui(new Ui::formSelectAvailable)
{
    ui->setupUi(this);
    TButtonImages::instance()->applyTo(ui->btnInclude);
    TButtonImages::instance()->applyTo(ui->btnExclude);
    // Signals joined to signals: row changes made by code, such as those in includeExactly, reach
    // the listeners just as a user's do.
    connect(ui->includedList, &QListWidget::currentRowChanged, this,
            &TSelectAvailable::selectedRowChanged);
    connect(ui->availableList, &QListWidget::currentRowChanged, this,
            &TSelectAvailable::availableRowChanged);
    updateButtons();
}

TSelectAvailable::~TSelectAvailable() = default;

TListWidget *TSelectAvailable::availableList() const
{
    return ui->availableList;
}

TListWidget *TSelectAvailable::includedList() const
{
    return ui->includedList;
}

void TSelectAvailable::clear()
{
    ui->availableList->clear();
    ui->includedList->clear();
    updateButtons();
}

void TSelectAvailable::addItem(int value, const QString &text, bool included)
{
    TListWidget *list = included ? ui->includedList : ui->availableList;
    QListWidgetItem *item = list->addItem(text, value);
    item->setToolTip(longTextToolTip(text, m_toolTipLength));
    updateButtons();
}

void TSelectAvailable::selectAvailableRow(int row)
{
    TListWidget *list = ui->availableList;
    list->scrollToTop();
    list->setCurrentRow(row);
    // Row 0 is in view after scrollToTop, and -1, which clears the current row, has no item to
    // scroll to.
    if (row > 0)
        list->scrollToItem(list->item(row));
    updateButtons();
}

void TSelectAvailable::moveRow(TListWidget *from, int row, TListWidget *to)
{
    // The buttons pass currentRow(), which is -1 when no row is current; the move then does
    // nothing.
    if (row >= 0 && row < from->count()) {
        // takeItem removes the item without deleting it, so it belongs to nobody until the other
        // list takes it over. The pointer stays good throughout, which matters because the item's
        // new row depends on the sort order.
        QListWidgetItem *item = from->takeItem(row);
        to->appendItem(item);
        // Only an included item becomes current in its new list; excluding one does not touch the
        // selection of the available list.
        if (to == ui->includedList) {
            to->scrollToTop();
            to->setCurrentItem(item);
            to->scrollToItem(item);
        }
    }
    updateButtons();
}

template<class Key, class RowOf>
void TSelectAvailable::includeExactly(const QList<Key> &keys, RowOf rowOf)
{
    // Everything goes back first, so that rowOf, which searches the available list, also finds
    // items that were included before. The count is read once and row 0 is taken each time: with
    // three items n runs 3, 2, 1.
    for (int n = ui->includedList->count(); n > 0; --n)
        moveRow(ui->includedList, 0, ui->availableList);
    for (const Key &key : keys) {
        // Looked up afresh for each key because every move shifts the rows. With keys 5, 9, 5 and
        // one item for each value, the second 5 gives -1 and is skipped.
        const int row = rowOf(key);
        if (row >= 0)
            moveRow(ui->availableList, row, ui->includedList);
    }
    // moveRow left the last included item current; the list starts at its first row instead. On an
    // empty list this selects nothing.
    ui->includedList->scrollToTop();
    ui->includedList->setCurrentRow(0);
    updateButtons();
}

void TSelectAvailable::setSelectedValues(const QList<int> &values)
{
    includeExactly(values, [this](int value) { return ui->availableList->rowOfValue(value); });
}

void TSelectAvailable::setSelectedTexts(const QStringList &texts)
{
    includeExactly(texts,
                   [this](const QString &text) { return ui->availableList->rowOfText(text); });
}

QList<int> TSelectAvailable::selectedValues() const
{
    QList<int> values;
    for (int row = 0; row < ui->includedList->count(); ++row)
        values.append(ui->includedList->valueAt(row, 0));
    return values;
}

int TSelectAvailable::selectedValueAt(int row) const
{
    return ui->includedList->valueAt(row, 0);
}

int TSelectAvailable::availableValueAt(int row) const
{
    return ui->availableList->valueAt(row, 0);
}

int TSelectAvailable::selectedRowOfValue(int value) const
{
    return ui->includedList->rowOfValue(value);
}

void TSelectAvailable::selectedTexts(QStringList &out) const
{
    out.clear();
    for (int row = 0; row < ui->includedList->count(); ++row)
        out.append(ui->includedList->item(row)->text());
}

void TSelectAvailable::excludeAll()
{
    while (ui->includedList->count() > 0)
        moveRow(ui->includedList, 0, ui->availableList);
}

void TSelectAvailable::updateButtons()
{
    // The test is for items, not for a current row, so an enabled button can still be clicked
    // without effect; moveRow's range check covers that.
    ui->btnInclude->setEnabled(ui->availableList->count() > 0);
    ui->btnExclude->setEnabled(ui->includedList->count() > 0);
    ui->availableList->updateViewport();
    ui->includedList->updateViewport();
}

QString TSelectAvailable::availableTitle() const
{
    // Trimming undoes paddedTitle, so "Scales" set is "Scales" read, though the label holds two
    // blanks on each side. Blanks at the ends of the title itself are lost.
    return ui->availableLabel->text().trimmed();
}

void TSelectAvailable::setAvailableTitle(const QString &title)
{
    ui->availableLabel->setText(paddedTitle(title));
    ui->availableLabel->updateGeometry();
}

QString TSelectAvailable::selectedTitle() const
{
    return ui->includedLabel->text().trimmed();
}

void TSelectAvailable::setSelectedTitle(const QString &title)
{
    ui->includedLabel->setText(paddedTitle(title));
    ui->includedLabel->updateGeometry();
}

void TSelectAvailable::setTableMaxWidth(int width)
{
    // The width is kept as given, so the property reads back a 0 or a negative value rather than
    // the Qt maximum used in its place.
    m_tableMaxWidth = width;
    const int maximum = width > 0 ? width : QWIDGETSIZE_MAX;
    ui->availableList->setMaximumWidth(maximum);
    ui->includedList->setMaximumWidth(maximum);
}

void TSelectAvailable::setToolTipLength(int length)
{
    m_toolTipLength = length;
    // Items already in the lists got their tooltips under the old length, so each is worked out
    // again; later ones take the new length in addItem.
    for (TListWidget *list : {ui->availableList, ui->includedList}) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            item->setToolTip(longTextToolTip(item->text(), length));
        }
    }
}

// No connect call names this slot or the three below: setupUi ties them to their widgets by the
// pattern on_object_signal, so renaming a slot or a widget breaks the link silently.
void TSelectAvailable::on_btnInclude_clicked()
{
    moveRow(ui->availableList, ui->availableList->currentRow(), ui->includedList);
}

void TSelectAvailable::on_btnExclude_clicked()
{
    moveRow(ui->includedList, ui->includedList->currentRow(), ui->availableList);
}

void TSelectAvailable::on_availableList_doubleClicked(const QModelIndex &)
{
    on_btnInclude_clicked();
}

void TSelectAvailable::on_includedList_doubleClicked(const QModelIndex &)
{
    on_btnExclude_clicked();
}

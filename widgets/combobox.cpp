/*
 * Adds access by value to QComboBox, with the int kept under Qt::UserRole. Reading goes through
 * valueAt() and searching through indexOfValue(), so an item without a match shows up as index -1,
 * which each caller handles in its own way. setItems() is the bulk path and works with signals
 * blocked, so its caller has to act on the returned index.
 */
#include "widgets/combobox.h"

#include "core/base/signalsblocker.h"
#include "core/updatesblocker.h"

#include <QAbstractItemView>
#include <QWheelEvent>

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Strong focus is Tab and click without the wheel, so wheeling over the box does not take the
    // focus either.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TComboBox::currentIndexChangedInt);
}

int TComboBox::setItems(const QList<TIntText> &items, int selectValue, int noValue)
{
    const TUpdatesBlocker updatesBlocker(this);
    // The old choice has to be read before the items are overwritten. With noValue 0, selectValue
    // 0 and current value 7, refilling with 5, 7, 9 selects index 1.
    if (selectValue <= noValue)
        selectValue = currentValue(noValue);
    const TSignalsBlocker signalsBlocker(this);
    if (QAbstractItemView *list = view())
        list->selectionModel()->reset();
    int result = items.isEmpty() ? -1 : 0;
    for (int i = 0; i < items.size(); ++i) {
        const TIntText &pair = items.at(i);
        if (pair.value == selectValue)
            result = i;
        // Existing rows are rewritten and only missing ones added.
        if (i < count()) {
            setItemText(i, pair.text);
            setItemData(i, pair.value, Qt::UserRole);
        } else {
            addItem(pair.text, pair.value);
        }
    }
    // Surplus rows go from the end, so the remaining indexes stay valid: from 5 items to 3, rows 4
    // and 3 are removed.
    for (int i = count() - 1; i >= items.size(); --i)
        removeItem(i);
    setCurrentIndex(result);
    return result;
}

int TComboBox::setTextItems(const QStringList &texts, int selectIndex, int noValue)
{
    QList<TIntText> items;
    items.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        items.append(TIntText(i, texts.at(i)));
    return setItems(items, selectIndex, noValue);
}

int TComboBox::currentValue(int defaultValue) const
{
    return valueAt(currentIndex(), defaultValue);
}

int TComboBox::valueAt(int index, int defaultValue) const
{
    // The default covers only a negative index, as with no current item; an index past the end
    // reads as 0 from an empty QVariant.
    return index < 0 ? defaultValue : itemData(index, Qt::UserRole).toInt();
}

int TComboBox::indexOfValue(int value) const
{
    return findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int TComboBox::indexOfValueOrFirst(int value) const
{
    const int index = indexOfValue(value);
    // -1 comes back only for an empty box; otherwise a missing value gives 0.
    return index >= 0 || count() == 0 ? index : 0;
}

int TComboBox::selectValue(int value)
{
    const int index = indexOfValueOrFirst(value);
    setCurrentIndex(index);
    return index;
}

bool TComboBox::firstValueIs(int value) const
{
    return valueAt(0, 0) == value;
}

QString TComboBox::valueName(int value) const
{
    const int index = indexOfValue(value);
    return index < 0 ? QString() : itemText(index);
}

void TComboBox::setNoneItem(bool show, int value)
{
    const bool present = firstValueIs(value);
    if (show) {
        // Inserted only when the first item does not already carry the value, so repeated calls
        // add no second empty item.
        if (!present)
            insertItem(0, QString(), value);
        setCurrentIndex(0);
    } else if (present) {
        removeItem(0);
    }
}

void TComboBox::setCurrentValue(int value)
{
    // Unlike selectValue(), a missing value clears the choice, since its index is -1.
    setCurrentIndex(indexOfValue(value));
}

void TComboBox::setValueAt(int index, int value)
{
    if (index >= 0)
        setItemData(index, value, Qt::UserRole);
}

void TComboBox::replaceValueName(int value, const QString &name)
{
    const int index = indexOfValue(value);
    if (index >= 0)
        setItemText(index, name);
}

void TComboBox::wheelEvent(QWheelEvent *event)
{
    // Taken and dropped: it neither changes the choice nor scrolls the page
    // around the box.
    event->accept();
}

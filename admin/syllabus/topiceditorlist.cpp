/*
 * Reads a list's selection by value and steers its current row, without touching any records.
 */
#include "admin/syllabus/topiceditorlist.h"

#include "widgets/listwidget.h"

namespace TopicEditorList {

QList<int> selection(const TListWidget &list)
{
    QList<int> values = list.selectedValues(0);
    const int current = list.currentValue(0);
    // With 4 and 7 selected and 9 current, the result is {9}.
    if (current > 0 && !values.isEmpty() && !values.contains(current))
        values = {current};
    return values;
}

bool showsDirectly(const TListWidget &list, int row)
{
    return row == list.currentRow() || row < 0 || row >= list.count();
}

bool reselect(TListWidget &list, int value)
{
    // reset() clears selection and current row without emitting signals, so no handler reacts.
    list.selectionModel()->reset();
    const int row = list.rowOfValueOrFirst(value);
    if (showsDirectly(list, row))
        return true;
    list.selectRow(row);
    return false;
}

} // namespace TopicEditorList

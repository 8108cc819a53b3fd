/*
 * Paints a library drill's row in a test as one wide cell followed by the number cells, and leaves
 * other rows to the base class. drawRow asks spansLibraryRow about a top-level row, which answers
 * from the page's course and entry; without a page, a course or an entry the row is painted as
 * usual.
 */
#include "admin/courses/treecourseentries.h"

#include "admin/courses/courseentriespage.h"
#include "data/courses/course.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>

namespace {

// The library text covers the syllabus, topic and level columns; the
// number columns after them are painted as usual.
constexpr int lastSpannedVisual = 2;
constexpr int firstNumberColumn = 3;
constexpr int lastNumberColumn = 7;

} // namespace

TTreeCourseEntries::TTreeCourseEntries(QWidget *parent) : TTreeWidget(parent) {}

bool TTreeCourseEntries::spansLibraryRow(const QModelIndex &index) const
{
    if (page == nullptr)
        return false;
    const TCourse *course = page->course();
    if (course == nullptr || course->COURSE_TYPE != TCourse::TestType)
        return false;
    const TCourseEntry *entry = page->entryAtRow(index.row());
    return entry != nullptr && entry->entryType() == LibraryDrillEntry;
}

void TTreeCourseEntries::drawRow(QPainter *painter, const QStyleOptionViewItem &options,
                                 const QModelIndex &index) const
{
    if (index.parent().isValid() || !spansLibraryRow(index)) {
        TTreeWidget::drawRow(painter, options, index);
        return;
    }
    QStyleOptionViewItem option = options;
    // The delegate is called directly from here on, past the base's drawRow, so the selected state
    // has to be set by hand.
    if (selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    const QHeaderView *head = header();
    // Positions 0 and 2 are visual ones, so the header turns them into logical sections first.
    const int left = head->sectionViewportPosition(head->logicalIndex(0));
    const int spannedLogical = head->logicalIndex(lastSpannedVisual);
    const int right =
        head->sectionViewportPosition(spannedLogical) + head->sectionSize(spannedLogical);
    option.rect.setLeft(left);
    // QRect's right edge is the last pixel inside: a span from 0 up to 240 ends at 239.
    option.rect.setRight(right - 1);
    itemDelegate()->paint(painter, option, index.sibling(index.row(), 0));
    for (int column = firstNumberColumn; column <= lastNumberColumn; ++column) {
        const QModelIndex cell = index.sibling(index.row(), column);
        if (!cell.isValid())
            continue;
        option.rect.setLeft(head->sectionViewportPosition(column));
        option.rect.setWidth(head->sectionSize(column));
        itemDelegate()->paint(painter, option, cell);
    }
}

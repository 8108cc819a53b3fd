// The operations on the sequence of entries: insert, copy, delete and the
// moves; the adder builds the inserted and copied entries. After a delete or
// a move the list is read again, as the database renumbers the entries 1 to n.
#include "admin/courses/courseentriespage.h"

#include "admin/courses/courseentryadder.h"
#include "admin/courses/courseentrytypetitle.h"
#include "admin/courses/courseentrywindows.h"
#include "admin/courses/treecourseentries.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseentriesstore.h"

#include <QLineEdit>
#include <QVector>

namespace {

// The main window runs the single drill of the entry given as sub-mode.
constexpr int singleDrillAdminKey = 48;

} // namespace

// Expects the new entry to be last in state.entries already. The new item goes to the bottom of
// the tree, so both have the same index: with four entries after the append, row 3. The updating
// flag is up while the row is made, filled and selected, and down again before the details are
// loaded.
void TCourseEntriesPage::showAppendedEntry()
{
    state.updating = true;
    new QTreeWidgetItem(entryTree);
    const int row = state.entries.size() - 1;
    fillEntryItem(row);
    selectEntryRow(row);
    state.updating = false;
    showCurrentEntry();
}

void TCourseEntriesPage::on_btnInsertEntry_clicked()
{
    // The chain stops at the first failure, so nothing is inserted while the current entry's edits
    // can't be stored and saved.
    TCourse *shown = course();
    if (shown != nullptr && storeCurrentEntry(true) && saveEntries())
        entryAdder->insert(*shown, entryAtRow(currentRow()));
}

void TCourseEntriesPage::on_btnCopyEntry_clicked()
{
    if (!storeCurrentEntry(true) || !saveEntries())
        return;
    // Null when the current row has no entry; then nothing is copied.
    const TCourseEntry *current = entryAtRow(currentRow());
    if (current == nullptr || !entryAdder->copy(course(), *current))
        return;
    // The save above wrote the pending edits; this one follows the adding of the copy. The title
    // is then selected whole, so that typing replaces it.
    saveEntries();
    entryTypeTitle->entryTitle->selectAll();
    entryTypeTitle->entryTitle->setFocus(Qt::OtherFocusReason);
}

void TCourseEntriesPage::on_btnDeleteEntry_clicked()
{
    const int row = currentRow();
    TCourseEntry *entry = entryAtRow(row);
    if (entry == nullptr)
        return;
    if (!question(tr("Are you sure you wish to delete entry #%1?\n\nAll results that exist for "
                     "this entry will be lost if you proceed!")
                      .arg(entry->ENTRY_NUM),
                  QMessageBox::No))
        return;
    // The procedure removes the row; the next save leaves the entry alone.
    entry->modified = entry->isNew = entry->deleted = false;
    // The drill has change flags of its own, so clearing the entry's alone would leave the drill
    // marked.
    if (TCourseEntryDrill *drill = entry->drill())
        drill->modified = drill->isNew = drill->deleted = false;
    // The other entries' pending changes are saved before the delete, as the list is read again
    // after it.
    if (!saveEntries())
        return;
    // The selection is carried over the new reading as a number. Deleting entry 2 of 4 keeps 2,
    // which is then the former entry 3; deleting entry 4 of 4 gives 3; deleting the sole entry
    // leaves 0.
    int reselectNum = 0;
    if (row + 1 < state.entries.size())
        reselectNum = state.currentEntryNum;
    else if (row > 0)
        reselectNum = state.entries.at(row - 1)->ENTRY_NUM;

    TTaskResult result;
    if (!written(entriesStore().deleteEntry(result, entry->ENTRY_NUM), result,
                 tr("Unable to delete entry."), tr("Unable to commit delete entry.")))
        return;
    entriesWritten(true);
    state.updating = true;
    readEntries(reselectNum);
    state.updating = false;
    showCurrentEntry();
}

// Returns true, after a warning, when the move must not go on.
bool TCourseEntriesPage::refuseWhenResultsExist() const
{
    if (!state.entries.hasResults())
        return false;
    showWarning(isTest() ? tr("This test already has results stored against it!\n\nYou will "
                              "need to clear the results before you can change the sequence "
                              "of entries.")
                         : tr("This course already has results stored against it!\n\nYou will "
                              "need to clear the results before you can change the sequence "
                              "of entries."));
    return true;
}

void TCourseEntriesPage::moveEntry(bool down)
{
    const int row = currentRow();
    // With four entries, rows 0 to 2 can go down and rows 1 to 3 up; row -1, no selection, fails
    // both ways.
    const bool movable = down ? row >= 0 && row < state.entries.size() - 1 : row > 0;
    // The check for results comes last, so its warning appears just for a move that is otherwise
    // possible and whose edits are saved.
    if (!movable || !storeCurrentEntry(false) || !saveEntries() || refuseWhenResultsExist())
        return;
    const int entryNum = state.entries.at(row)->ENTRY_NUM;
    TTaskResult result;
    if (!written(entriesStore().moveEntry(result, entryNum, down), result,
                 down ? tr("Unable to move entry down.") : tr("Unable to move entry up."),
                 down ? tr("Unable to commit move entry down.")
                      : tr("Unable to commit move entry up.")))
        return;
    entriesWritten(false);
    state.updating = true;
    // The moved entry has changed places with its neighbour: entry 3 moved down is selected again
    // as 4, moved up as 2.
    readEntries(down ? entryNum + 1 : entryNum - 1);
    state.updating = false;
    showCurrentEntry();
}

void TCourseEntriesPage::on_btnDownEntry_clicked()
{
    moveEntry(true);
}

void TCourseEntriesPage::on_btnUpEntry_clicked()
{
    moveEntry(false);
}

void TCourseEntriesPage::on_btnRunEntry_clicked()
{
    TCourseEntry *entry = entryAtRow(currentRow());
    if (entry == nullptr || !storeCurrentEntry(true) || !saveEntries())
        return;
    switch (entry->entryType()) {
    case LessonEntry:
    case DisplayEntry:
        entryWindows->preview(entry);
        break;
    case LevelDrillEntry:
    case LibraryDrillEntry:
        // The signal carries numbers, so the entry travels as its address; the receiver can use it
        // just as long as the entry exists.
        emit showAdmin(singleDrillAdminKey, reinterpret_cast<qulonglong>(entry), 0);
        break;
    default:
        break;
    }
}

void TCourseEntriesPage::entryPreviewLessonFinished()
{
    entryWindows->closePreview();
}

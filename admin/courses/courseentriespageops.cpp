// The operations on the sequence of entries: insert, copy, delete and the
// moves. After a delete or a move the list is read again, as the database
// renumbers the entries 1 to n.
#include "admin/courses/courseentriespage.h"

#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrytypetitle.h"
#include "admin/courses/courseentrywindows.h"
#include "admin/courses/treecourseentries.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseentriesstore.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "widgets/combobox.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QVector>

namespace {

// The topic of a new drill when nothing names one.
constexpr int noTopic = -1;

// The main window runs the single drill of the entry given as sub-mode.
constexpr int singleDrillAdminKey = 48;

} // namespace

int TCourseEntriesPage::nextEntryNum() const
{
    const int newNum = state.entries.isEmpty() ? 1 : state.entries.last()->ENTRY_NUM + 1;
    const int taken = state.entries.indexOfEntry(newNum);
    if (taken >= 0) {
        showError(tr("Internal error: The next entry number %1 is already in the list at "
                     "index %2")
                      .arg(newNum)
                      .arg(taken));
        return 0;
    }
    return newNum;
}

void TCourseEntriesPage::appendEntry(TCourseEntry *entry)
{
    state.entries.append(entry);
    if (TCourse *shown = course())
        shown->initialEntryCount = state.entries.size();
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
    TCourse *shown = course();
    if (shown == nullptr || !storeCurrentEntry(true) || !saveEntries())
        return;
    auto *session = qobject_cast<TAppSession *>(owner());
    int syllabusNum = session->currentClass() ? session->currentClass()->SYLLABUS_NUM : 0;
    int topicNum = entryParamDrill->topicLookup->currentValue(noTopic);
    if (const TCourseEntry *current = entryAtRow(currentRow())) {
        if (const TCourseEntryDrill *drill = current->drill()) {
            syllabusNum = drill->syllabusNum;
            topicNum = drill->topicNum;
        }
    }
    const int newNum = nextEntryNum();
    if (newNum == 0)
        return;

    auto *entry = new TCourseEntry;
    entry->COURSE_NUM = shown->COURSE_NUM;
    entry->ENTRY_NUM = newNum;
    entry->isNew = true;
    entry->ENTRY_TITLE = TCourseEntry::newEntryTitle();
    entry->ENTRY_TITLE_IS_AUTO = true;
    if (shown->COURSE_TYPE == TCourse::LessonsType) {
        entry->setEntryType(LessonEntry);
    } else {
        entry->setEntryType(LevelDrillEntry);
        TCourseEntryDrill *drill = entry->drill();
        drill->COURSE_NUM = shown->COURSE_NUM;
        drill->ENTRY_NUM = newNum;
        drill->isNew = true;
        drill->syllabusNum = syllabusNum;
        const QSharedPointer<TTopic> topic =
            session->topicManager() ? findTopic(session->topicManager()->topics(), topicNum)
                                    : QSharedPointer<TTopic>();
        if (topic) {
            drill->topicNum = topicNum;
            drill->MARKS_PER_QUESTION = topic->defaultMarks;
            entry->ENTRY_TITLE = topic->topicName;
        }
    }
    appendEntry(entry);
    if (entry->entryType() == LevelDrillEntry) {
        entryParamDrill->questions->setFocus(Qt::OtherFocusReason);
    } else {
        entryTypeTitle->entryTitle->selectAll();
        entryTypeTitle->entryTitle->setFocus(Qt::OtherFocusReason);
    }
}

void TCourseEntriesPage::on_btnCopyEntry_clicked()
{
    if (!storeCurrentEntry(true) || !saveEntries())
        return;
    const TCourseEntry *current = entryAtRow(currentRow());
    if (current == nullptr)
        return;
    const int newNum = nextEntryNum();
    if (newNum == 0)
        return;
    appendEntry(TCourseEntry::duplicate(*current, newNum));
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
    if (TCourseEntryDrill *drill = entry->drill())
        drill->modified = drill->isNew = drill->deleted = false;
    if (!saveEntries())
        return;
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
    const bool movable = down ? row >= 0 && row < state.entries.size() - 1 : row > 0;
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
        emit showAdmin(singleDrillAdminKey, reinterpret_cast<qulonglong>(entry), 0);
        break;
    default:
        break;
    }
}

/*
 * Checks the whole selection, asks once and only then marks records, so a refusal leaves
 * everything unchanged. Nothing is removed directly: the code sets the deleted flag on records of
 * the content file list, and reloadFileList then saves the list and reads it again. keepRefused
 * walks the same selection afterwards and takes the flag off records that are still there. The
 * selection holds pairs of row type and record number, copied at construction, so it does not
 * depend on the tree rows while the tree is rebuilt.
 */
#include "admin/library/libraryitemdeletion.h"

#include "admin/library/admincontentfilepage.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

TLibraryItemDeletion::TLibraryItemDeletion(TAdminContentFilePage *page,
                                           const QVector<TTreeWidget::Key> &selected)
    : m_page(page), m_selected(selected)
{
}

void TLibraryItemDeletion::deleteSelected(const TTreeWidget::Key &after)
{
    if (m_selected.isEmpty())
        return;
    const int firstType = m_selected.first().first;
    if (m_selected.count() > 1) {
        // The first row needs no test of its own: if it is neither a file nor an extract, the
        // second row either fails the type test or differs from it. A selection of several rows
        // that leaves this loop therefore consists of files alone or of extracts alone.
        for (int i = 1; i < m_selected.count(); ++i) {
            const int type = m_selected.at(i).first;
            if (type != TAdminContentFilePage::FileRow
                && type != TAdminContentFilePage::ExtractRow) {
                m_page->showWarning(tr("Remove multiple items"),
                                    tr("You may only select files OR extracts."));
                return;
            }
            if (type != firstType) {
                m_page->showWarning(tr("Remove multiple items"),
                                    tr("You may only select files OR extracts, but not both at "
                                       "the same time."));
                return;
            }
        }
    }
    // A single row of another type, such as a group, matches neither branch, and nothing happens.
    if (firstType == TAdminContentFilePage::FileRow)
        deleteFiles(after);
    else if (firstType == TAdminContentFilePage::ExtractRow)
        deleteExtracts(after);
}

void TLibraryItemDeletion::deleteFiles(const TTreeWidget::Key &after)
{
    TContentFileList &files = contentFiles();
    const QString againText =
        QStringLiteral("\n\n") + tr("You can deselect that item, and try again.");
    if (m_selected.count() == 1) {
        TContentFile *file = files.findFile(m_selected.first().second);
        if (!file)
            return;
        if (!file->canDelete()) {
            m_page->showWarning(tr("Delete item"),
                                tr("You may not delete an item used by questions."));
            return;
        }
        if (!m_page->question(tr("Are you sure you wish to delete this item?")
                                  + QStringLiteral("\n\n") + file->title(),
                              QMessageBox::No))
            return;
    } else {
        // One file in use refuses the whole deletion before the question is asked, so the
        // selection is never deleted in part at this stage. Numbers that are no longer in the list
        // are passed over, here and when marking.
        for (const TTreeWidget::Key &key : m_selected) {
            const TContentFile *file = files.findFile(key.second);
            if (file && !file->canDelete()) {
                m_page->showWarning(tr("Delete multiple items"),
                                    tr("You have selected multiple items to delete, but you may "
                                       "not delete an item used by questions.")
                                        + againText);
                return;
            }
        }
        if (!m_page->question(tr("Delete multiple items"),
                              tr("Are you sure you wish to delete %1 items from the library?")
                                  .arg(m_selected.count()),
                              QMessageBox::No))
            return;
    }
    // Created after the teacher has agreed and alive to the end of the method, so it spans the
    // marking, the save and the clearing of refused marks.
    TLongRunningTask task(true, m_page, tr("Deleting items"), true,
                          TProgressForm::HourglassAnimation, 0);
    TContentFileStore *store = contentFileStore();
    for (const TTreeWidget::Key &key : m_selected) {
        TContentFile *file = files.findFile(key.second);
        if (!file)
            continue;
        file->deleted = true;
        if (store)
            store->evict(file->UUID);
    }
    m_page->reloadFileList(after.first, after.second);
    // Has to follow the reload: run before it, this would clear the marks before they are saved,
    // and nothing would be deleted.
    keepRefused();
}

void TLibraryItemDeletion::deleteExtracts(const TTreeWidget::Key &after)
{
    TContentFileList &files = contentFiles();
    const QString againText =
        QStringLiteral("\n\n") + tr("You can deselect that extract, and try again.");
    if (m_selected.count() == 1) {
        TContentExtract *extract = files.findExtract(m_selected.first().second);
        // Tested before canDelete, so that a default extract which questions also use is refused
        // for being the default one.
        if (extract && extract->IS_DEFAULT) {
            m_page->showWarning(tr("Delete extract"),
                                tr("You may not delete a default extract."));
            return;
        }
        if (extract && !extract->canDelete()) {
            m_page->showWarning(tr("Delete extract"),
                                tr("You may not delete an extract used by questions."));
            return;
        }
        if (!m_page->question(tr("Delete extract"),
                              tr("Are you sure you wish to delete this extract?"),
                              QMessageBox::No))
            return;
    } else {
        for (const TTreeWidget::Key &key : m_selected) {
            const TContentExtract *extract = files.findExtract(key.second);
            if (!extract)
                continue;
            // Stays empty for an extract that may go; the first one that gets a text ends the
            // deletion for all of them.
            QString refusal;
            if (extract->IS_DEFAULT)
                refusal = tr("You have selected multiple extracts to delete, but you may not "
                             "delete a default extract.");
            else if (!extract->canDelete())
                refusal = tr("You have selected multiple extracts to delete, but you may not "
                             "delete an extract used by questions.");
            if (!refusal.isEmpty()) {
                m_page->showWarning(tr("Delete multiple extracts"), refusal + againText);
                return;
            }
        }
        if (!m_page->question(tr("Delete multiple extracts"),
                              tr("Are you sure you wish to delete %1 extracts?")
                                  .arg(m_selected.count()),
                              QMessageBox::No))
            return;
    }
    // Only the mark is set, with no eviction from the store: the cached bytes are filed under the
    // UUID of the file, and the file stays.
    for (const TTreeWidget::Key &key : m_selected) {
        if (TContentExtract *extract = files.findExtract(key.second))
            extract->deleted = true;
    }
    TLongRunningTask task(true, m_page, tr("Deleting extracts"), true,
                          TProgressForm::HourglassAnimation, 0);
    m_page->reloadFileList(after.first, after.second);
    keepRefused();
}

void TLibraryItemDeletion::keepRefused()
{
    // A saved delete took the records out of the list; those still there
    // were refused (the error has been shown, the database's reason in its
    // details), and a mark left on them would refuse every later save too.
    TContentFileList &files = contentFiles();
    for (const TTreeWidget::Key &key : m_selected) {
        // Each number is looked up among files and extracts alike, and the row type decides which
        // hit counts. Should a file and an extract both have number 12, a selected extract 12
        // leaves the mark of file 12 untouched.
        if (TContentFile *file = files.findFile(key.second);
            file && key.first == TAdminContentFilePage::FileRow)
            file->deleted = false;
        if (TContentExtract *extract = files.findExtract(key.second);
            extract && key.first == TAdminContentFilePage::ExtractRow)
            extract->deleted = false;
    }
}

/*
 * Opens notation in one editor window that is reused, and writes its content back to the library.
 * m_editingNew and m_editingFileNumber link the two halves: newNotation and editNotation set them
 * for what the window now holds, and storeNotation reads them to choose between creating a file
 * and finding an existing one. Number 0 without the new flag means that there is nothing to store.
 */
#include "admin/library/librarynotationediting.h"

#include "admin/adminformgeneric.h"
#include "admin/library/admincontentfilepage.h"
#include "admin/notation/notationeditoruser.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/session/appsession.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <memory>

namespace {

constexpr int editorFetchDelayMs = 100;

} // namespace

TLibraryNotationEditing::TLibraryNotationEditing(TAdminContentFilePage *page)
    : QObject(page), m_page(page)
{
}

TNotationEditorUser *TLibraryNotationEditing::editorForm(bool &created)
{
    // m_editor is a QPointer and turns null when the editor is destroyed, so the next call makes a
    // new one and reports it as created again.
    created = !m_editor;
    if (created) {
        TAppSession *session = m_page->session();
        m_editor = TNotationEditorUser::createHosted(
            session, session ? session->dialogParent.data() : nullptr);
    }
    return m_editor;
}

void TLibraryNotationEditing::showEditorForm(bool created)
{
    TAdminFormGeneric *form = m_editor->hostForm();
    // Connected only for a window just made; connecting again on each reuse would emit finished
    // several times for one close.
    if (created)
        connect(form, &TKorvelShowForm::finished, this, &TLibraryNotationEditing::finished);
    emit showForm(form, created);
}

void TLibraryNotationEditing::newNotation()
{
    bool created = false;
    editorForm(created)->newNotation();
    m_editingFileNumber = 0;
    m_editingNew = true;
    showEditorForm(created);
}

void TLibraryNotationEditing::editNotation(TContentFile *file, TContentExtract *extract)
{
    // Stays empty for an extract, for which no file data is fetched; loadNotation is given the
    // extract itself.
    QByteArray data;
    if (!extract) {
        TTaskResult result;
        {
            TLongRunningTask task(true, m_page, tr("Fetching media"), true,
                                  TProgressForm::HourglassAnimation, editorFetchDelayMs);
            if (TContentFileStore *store = contentFileStore())
                connect(store, &TContentFileStore::transferProgress, &task,
                        [&task](qlonglong done, qlonglong total) {
                            task.setProgressValueMaximum(int(done), int(total));
                        });
            data = file->fileData(result);
        }
        // Leaving here, before the editor is touched, keeps the window and the file it was opened
        // for as they were.
        if (!result.isOk()) {
            m_page->showError(tr("Could not fetch notation"), result);
            return;
        }
    }
    // storeNotation returns at once for a read-only editor, so an extract or a locked file is not
    // written back.
    const bool readOnly = extract || !file->canEdit();
    bool created = false;
    TNotationEditorUser *editor = editorForm(created);
    editor->loadNotation(data, readOnly, file->title(), extract);
    m_editingNew = false;
    m_editingFileNumber = file->FILE_NUM;
    showEditorForm(created);
    if (!editor->loadError().isEmpty()
        && !m_page->question(QStringLiteral("An error occured while loading the file, do you "
                                            "still want to edit the file?"),
                             QMessageBox::No)) {
        // Cleared before the window closes: with the new flag already false, a storeNotation that
        // follows the close finds nothing to store.
        m_editingFileNumber = 0;
        editor->hostForm()->close();
    }
}

void TLibraryNotationEditing::storeNotation()
{
    if (!m_editor || m_editor->isReadOnly() || (!m_editingNew && m_editingFileNumber <= 0))
        return;
    if (!m_editor->loadError().isEmpty()
        && !m_page->question(QStringLiteral("An error occured while loading the file, do you "
                                            "still want to save the file back to the library?"),
                             QMessageBox::No))
        return;
    const QByteArray notation = m_editor->notationData();
    TAppSession *session = m_page->session();
    if (!session)
        return;
    TTaskResult result;
    const bool isNew = m_editingNew;
    // Owns a new record until the list takes it over, so a failed save discards it. For an
    // existing file it stays null, because the list owns that record.
    std::unique_ptr<TContentFile> created;
    TContentFile *file = nullptr;
    if (isNew) {
        created.reset(TContentFile::createNew(result, session->database()));
        if (!created || !result.isOk()) {
            m_page->showError(tr("Unable to allocate file numbers to save notation to."), result);
            return;
        }
        file = created.get();
    } else {
        // The window was remembered with a number and not a pointer, so a file that has left the
        // list in the meantime is noticed here.
        file = contentFiles().findFile(m_editingFileNumber);
        if (!file) {
            m_page->showError(tr("Unable to find content file to save notation to."));
            return;
        }
    }
    // A second close of the same window stores nothing again.
    m_editingFileNumber = 0;
    m_editingNew = false;
    if (!TAdminContentFilePage::saveNotationToLibrary(result, session, m_page, notation, file,
                                                      false)) {
        m_page->showError(tr("Unable to save notation."), result);
        return;
    }
    m_page->keptFileNumbers().insert(file->FILE_NUM);
    if (created)
        contentFiles().append(created.release());
    m_page->reloadFileList(TAdminContentFilePage::FileRow, file->FILE_NUM);
}

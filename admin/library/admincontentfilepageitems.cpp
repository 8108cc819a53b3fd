// The Library page's operations on its items: the properties of a file or
// an extract, a new extract, the copy of a notation file, and deleting
// files or extracts (TLibraryItemDeletion). Each saves through
// checkFileSave and leaves the changed item selected and visible under the
// search.

#include "admin/library/admincontentfilepage.h"

#include "admin/library/contentextracteditor.h"
#include "admin/library/contentfileeditor.h"
#include "admin/library/libraryitemdeletion.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/session/appsession.h"
#include "sound/audiosystem.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QToolButton>

#include <memory>

namespace {

// Milliseconds handed to the progress task that on_btnCopy_clicked wraps round the fetch of the
// file's bytes.
constexpr int copyFetchDelayMs = 100;

} // namespace

// Works from currentType and currentNumber, not from the selected keys. Both results are cleared
// first, so a caller need only test for null. The two can differ: an extract without a file gives
// a null file beside a valid extract, so test each one that is used.
void TAdminContentFilePage::currentFileAndExtract(TContentFile *&file,
                                                  TContentExtract *&extract) const
{
    const TContentFileList &files = contentFiles();
    file = nullptr;
    extract = nullptr;
    if (currentType == FileRow) {
        file = files.findFile(currentNumber);
        extract = file ? file->defaultExtract() : nullptr;
    } else if (currentType == ExtractRow) {
        extract = files.findExtract(currentNumber);
        file = extract ? extract->file : nullptr;
    }
}

void TAdminContentFilePage::on_actionEditDetails_triggered()
{
    TAudioSystem::instance()->stopAll();
    // Pending edits go first, and a refusal ends the action. The record is looked up by number
    // only afterwards, because pointers are not kept across a reload.
    if (!saveBeforeLeaving())
        return;
    if (currentType == FileRow) {
        editFileDetails(currentNumber);
    } else if (currentType == ExtractRow) {
        TContentExtract *extract = contentFiles().findExtract(currentNumber);
        if (extract && extract->file)
            editExtractDetails(extract);
    }
}

void TAdminContentFilePage::on_btnEdit_clicked()
{
    // With its menu the button only opens the menu.
    if (!btnEdit->menu())
        on_actionEditDetails_triggered();
}

void TAdminContentFilePage::on_fileTree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    // The edit acts on the current row, whatever row or column the signal names, and skips the
    // menu check of on_btnEdit_clicked.
    Q_UNUSED(item)
    Q_UNUSED(column)
    on_actionEditDetails_triggered();
}

void TAdminContentFilePage::editFileDetails(int fileNum)
{
    TContentFile *file = contentFiles().findFile(fileNum);
    if (!file)
        return;
    TTaskResult result;
    // A file that fails validation never reaches the editor; the reason is shown instead.
    if (!file->validate(result)) {
        showError(tr("Unable to prepare file details for editing."), result);
        return;
    }
    keptFileNumbers().insert(fileNum);
    auto *editor = new TContentFileEditor(session(), this);
    editor->loadFile(file);
    editor->exec();
    editor->deleteLater();
    // The dirty flag, not the result of exec(), tells whether there is anything to save.
    if (!file->isDirty())
        return;
    keptFileNumbers().insert(fileNum);
    if (checkFileSave())
        refreshFileTree();
}

// The extract is read again after the editor closes, so it must outlive exec(); callers pass one
// freshly looked up, with its file set.
void TAdminContentFilePage::editExtractDetails(TContentExtract *extract)
{
    auto *editor = new TContentExtractEditor(this);
    editor->limitFieldLengths(session()->database());
    if (!editor->loadExtract(extract->file, extract)) {
        editor->deleteLater();
        return;
    }
    editor->show();
    editor->activateWindow();
    editor->exec();
    editor->deleteLater();
    if (!extract->isDirty())
        return;
    // The extract's row sits under its file's row, so both numbers are kept.
    keptFileNumbers().insert(extract->FILE_NUM);
    keptExtractNumbers().insert(extract->EXTRACT_NUM);
    if (checkFileSave())
        refreshFileTree();
}

void TAdminContentFilePage::on_actionNewExtract_triggered()
{
    TAudioSystem::instance()->stopAll();
    if (!saveBeforeLeaving())
        return;
    TContentFileList &files = contentFiles();
    TContentFile *file = nullptr;
    TContentExtract *source = nullptr;
    currentFileAndExtract(file, source);
    // A file row supplies its default extract as the source, an extract row supplies itself. Only
    // audio and notation files go further.
    if (!file || !source
        || (file->CONTENT_TYPE != TContentFile::KindAudio
            && file->CONTENT_TYPE != TContentFile::KindNotation))
        return;
    TAppSession *session = this->session();
    if (!session)
        return;
    TTaskResult result;
    // The number is obtained before anything is allocated or added, so a failure here leaves the
    // library untouched.
    const int number = TContentExtract::newExtractNumber(result, session->database());
    if (number < 0 || !result.isOk()) {
        showError(tr("Unable to get new extract number."), result);
        return;
    }
    // The copy takes over the source's values; the assignments below replace those that must
    // differ for a new, editable, non-default extract.
    auto *extract = new TContentExtract(*source);
    extract->EXTRACT_NUM = number;
    // Counted before the append: a file already listing two extracts names the new one "Extract
    // 2".
    extract->extractName = tr("Extract %1").arg(file->extracts.count());
    extract->IS_DEFAULT = false;
    extract->isNew = true;
    extract->EDITABLE = true;
    extract->usedByQuestions = false;
    extract->file = file;
    file->extracts.append(extract);
    files.registerExtract(extract);
    keptFileNumbers().insert(file->FILE_NUM);
    keptExtractNumbers().insert(number);
    reloadFileList(ExtractRow, number);
    // The reload re-reads the library, so file, source and extract must not be used after it; the
    // new extract is found again by its number.
    if (TContentExtract *shown = files.findExtract(number))
        editExtractDetails(shown);
}

void TAdminContentFilePage::on_btnCopy_clicked()
{
    TAudioSystem::instance()->stopAll();
    if (selectedKeys.count() != 1 || currentNumber < 1)
        return;
    // Copying an extract is the same as making a new one from the current row.
    if (currentType == ExtractRow) {
        on_actionNewExtract_triggered();
        return;
    }
    if (currentType != FileRow)
        return;
    TContentFile *file = contentFiles().findFile(currentNumber);
    TAppSession *session = this->session();
    if (!file || !session)
        return;
    TTaskResult result;
    QByteArray data;
    {
        // The block ends the progress task before any error message or properties window can open.
        TLongRunningTask task(true, this, tr("Fetching media"), true,
                              TProgressForm::HourglassAnimation, copyFetchDelayMs);
        if (TContentFileStore *store = contentFileStore())
            connect(store, &TContentFileStore::transferProgress, &task,
                    [&task](qlonglong done, qlonglong total) {
                        task.setProgressValueMaximum(int(done), int(total));
                    });
        data = file->fileData(result);
    }
    std::unique_ptr<TContentFile> copy;
    if (result.isOk())
        copy.reset(file->duplicate(result, session->database()));
    // The fetch and the duplicate must both have succeeded before anything is stored. Passing true
    // keeps the duplicate's details instead of taking those in the notation.
    if (!result.isOk()
        || !saveNotationToLibrary(result, session, this, data, copy.get(), true)) {
        showError(tr("Unable to save copy of notation."), result);
        return;
    }
    // Read before release(), which leaves copy null. Until then copy owns the record, so a failed
    // save discards it and the list never receives it.
    const int copyNum = copy->FILE_NUM;
    keptFileNumbers().insert(copyNum);
    contentFiles().append(copy.release());
    reloadFileList(FileRow, copyNum);
}

void TAdminContentFilePage::on_btnDelete_clicked()
{
    TAudioSystem::instance()->stopAll();
    // The row to select next is worked out while the doomed rows are still in the tree.
    TLibraryItemDeletion(this, selectedKeys)
        .deleteSelected(fileTree->keyAfterRemoval(MediaColumn));
}

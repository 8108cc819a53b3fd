/*
 * Runs an import in two passes: all chosen files are prepared as objects in memory, and only then
 * are they stored one after another, so a file that cannot be prepared stops the import before the
 * content store receives anything. One result object travels through both passes and carries the
 * reason for a stop. Its Cancelled code marks a refusal by the teacher, which prepareImport does
 * not show again as an error. The FILE_NUM of the first stored file comes back to importFiles,
 * which selects that row in the reloaded list.
 */
#include "admin/library/libraryimport.h"

#include "admin/library/admincontentfilepage.h"
#include "admin/library/mediaimportfile.h"
#include "core/base/taskresult.h"
#include "core/filechooser.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QFileInfo>

namespace {

constexpr double importBytesPerKb = 1024.0;
// Added before the integer division so that a started kilobyte counts as a whole one: 1024 bytes
// give 2047 / 1024 = 1, 1025 bytes give 2048 / 1024 = 2, and an empty file stays at 0.
constexpr qint64 sizeKbRounding = 1023;

// The shared progress window again after a question hid it.
void showProgressAgain()
{
    if (TProgressForm *form = TLongRunningTask::sharedProgressForm) {
        form->allowShow();
        form->show();
    }
}

} // namespace

TLibraryImport::TLibraryImport(TAdminContentFilePage *page)
    : m_page(page)
{
}

void TLibraryImport::importFiles()
{
    TAppSession *session = m_page->session();
    if (!session)
        return;
    const QStringList paths = TFileChooser::openFileNames(
        m_page, tr("Select one or more files to import"), session->lastFolder(),
        TContentFile::importFileFilters().join(QStringLiteral(";;")));
    if (paths.isEmpty())
        return;
    session->setLastFolder(QFileInfo(paths.first()).absolutePath());
    TTaskResult result;
    if (!confirmImportRights(result, paths.size()))
        return;

    // 0 stands for "nothing stored yet"; storeImport relies on it to recognise the first file.
    int firstFileNum = 0;
    bool stored = false;
    {
        // The task lives only in this block, so it has ended before the properties of a single
        // file open below.
        TLongRunningTask task(true, m_page, tr("Importing files"), true,
                              TProgressForm::HourglassAnimation, 0);
        // The task is the context object of the connection, so Qt drops the connection when the
        // task is destroyed and the captured reference is not used after that.
        if (TContentFileStore *store = contentFileStore())
            QObject::connect(store, &TContentFileStore::transferProgress, &task,
                             [&task](qlonglong done, qlonglong total) {
                                 task.setProgressValueMaximum(int(done), int(total));
                             });
        std::vector<std::unique_ptr<TMediaImportFile>> prepared;
        if (!prepareImport(result, paths, prepared))
            return;
        stored = storeImport(result, prepared, firstFileNum);
        if (stored)
            m_page->reloadFileList(TAdminContentFilePage::FileRow, firstFileNum);
    }
    if (stored && paths.size() == 1)
        m_page->editFileDetails(firstFileNum);
}

bool TLibraryImport::confirmImportRights(TTaskResult &result, int fileCount) const
{
    const QString text =
        (fileCount > 1
             ? tr("Please ensure that you have appropriate permissions to use these works.")
             : tr("Please ensure that you have appropriate permissions to use this work."))
        + QStringLiteral("\n\n")
        + tr("If you are found not to have appropriate permissions, Korvel Software retains "
             "the right to remove the items concerned from your library. If this happens, the "
             "questions that use them and the students' results of those questions will be "
             "affected.")
        + QStringLiteral("\n\n") + tr("Do you wish to continue?");
    // Return continues, as the box offers; No is the teacher's own choice.
    if (m_page->question(text, QMessageBox::Yes))
        return true;
    return result.setError(tr("You cancelled the upload."), TTaskResult::Cancelled, QString());
}

bool TLibraryImport::prepareImport(TTaskResult &result, const QStringList &paths,
                                          std::vector<std::unique_ptr<TMediaImportFile>> &prepared)
{
    TAppSession *session = m_page->session();
    bool warned = false;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        const QString name = info.fileName();
        std::unique_ptr<TContentFile> file(TContentFile::createNew(result, session->database()));
        if (!file) {
            m_page->showError(tr("Unable to get keys for file '%1'.").arg(name), result);
            return false;
        }
        file->CONTENT_TYPE = TContentFile::kindForExtension(info.suffix());
        file->FILE_NAME = name;
        file->URL = name;
        // The item owns the record from here on and file is null, which is why the lines below go
        // through item->file().
        auto item = std::make_unique<TMediaImportFile>(std::move(file));
        bool ready = item->prepareImportFile(result, path, m_page);
        if (ready) {
            m_page->keptFileNumbers().insert(item->file()->FILE_NUM);
            // Measured on the device that is uploaded, not on the chosen path, so the limits and
            // SIZE_KB apply to the bytes that get stored.
            const qint64 size = item->uploadDevice()->size();
            item->file()->SIZE_KB = int((size + sizeKbRounding) / qint64(importBytesPerKb));
            // warned is declared outside the loop, so one yes to the size question covers the
            // remaining files too.
            ready = checkBlobSize(uint(size), result, warned);
        }
        if (!ready) {
            if (result.code() != TTaskResult::Cancelled)
                m_page->showError(tr("Unable to import file '%1'.").arg(name), result);
            return false;
        }
        prepared.push_back(std::move(item));
        showProgressAgain();
    }
    return true;
}

bool TLibraryImport::storeImport(TTaskResult &result,
                                        std::vector<std::unique_ptr<TMediaImportFile>> &prepared,
                                        int &firstFileNum)
{
    TContentFileStore *store = contentFileStore();
    for (std::unique_ptr<TMediaImportFile> &item : prepared) {
        TContentFile *file = item->file();
        QUuid uuid;
        // A missing store takes the same way out as a failed upload: the result gets its reason,
        // and the lines after the branches show it and end the loop. Files stored in earlier
        // rounds stay in the list.
        if (!store) {
            result.setError(tr("No content store is open."), TTaskResult::GeneralError, QString());
        } else if (store->store(uuid, item->uploadDevice(), file->FILE_NAME, result)
                   && result.isOk()) {
            file->UUID = uuid;
            file->setTitle(file->FILE_NAME);
            file->isNew = true;
            // The item gives up the record and the list takes the raw pointer; file still points
            // to the same object, whose number is read next.
            contentFiles().append(item->takeFile().release());
            if (firstFileNum == 0)
                firstFileNum = file->FILE_NUM;
            continue;
        }
        m_page->showError(tr("Unable to upload file '%1'.").arg(file->FILE_NAME), result);
        return false;
    }
    return true;
}

bool TLibraryImport::checkBlobSize(uint size, TTaskResult &result, bool &warned) const
{
    const TProgramSettings *settings = TProgramSettings::instance();
    // Dividing by a double keeps the fraction: with a limit of 500, a file of 512000 bytes gives
    // exactly 500 and passes, while 512001 bytes give a little more and are refused.
    const double sizeKb = size / importBytesPerKb;
    const quint32 limit = settings->mediaItemSizeLimit();
    if (sizeKb > limit)
        return result.setError(tr("The media file is too large."), TTaskResult::GeneralError,
                               tr("Media files are limited to %1kb.").arg(limit));
    // The hard limit has been tested before this line, so an earlier yes can only skip the
    // question, not let an oversized file through.
    if (sizeKb <= settings->mediaItemSizeWarningLimit() || warned)
        return true;
    if (m_page->question(tr("The media file is large, which may impact performance during "
                            "student sessions. It is recommended that you reduce the file size. "
                            "Do you wish to continue anyway?"),
                         QMessageBox::No)) {
        warned = true;
        return true;
    }
    return result.setError(tr("The media file size should be reduced."), TTaskResult::Cancelled,
                           QString());
}

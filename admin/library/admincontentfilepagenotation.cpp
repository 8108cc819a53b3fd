// The Library page's notation items in the notation editor: a new score or
// a file or extract opened in the editor's own window, stored back into the
// library when that window closes; and the storing of notation bytes as a
// library file, which the editor's own save and the copy of a file use.

#include "admin/library/admincontentfilepage.h"

#include "admin/adminformgeneric.h"
#include "admin/library/contentfileeditor.h"
#include "admin/notation/notationeditoruser.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "sound/audiosystem.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QBuffer>

#include <memory>

namespace {

const QString defaultNotationFileName = QStringLiteral("notation editor.korml");
constexpr int notationBytesPerKb = 1024;
constexpr int editorFetchDelayMs = 100;

// Puts the text over the lower layer's reason; always false.
bool failWith(TTaskResult &result, const QString &text)
{
    result.wrap(text, result.isOk() ? int(TTaskResult::GeneralError) : result.code());
    return false;
}

// The record and its extracts in one committed transaction.
bool saveNotationFileRecord(TTaskResult &result, const QSqlDatabase &database, TContentFile *file)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!file->save(result, query))
        return failWith(result, TAdminContentFilePage::tr("We couldn't save file details."));
    if (!transaction.commit(result))
        return failWith(result, TAdminContentFilePage::tr("We couldn't commit file details."));
    return true;
}

template <class T>
void changeField(T &field, const T &value, bool &modified)
{
    if (field == value)
        return;
    field = value;
    modified = true;
}

} // namespace

bool TAdminContentFilePage::saveNotationToLibrary(TTaskResult &result, TAppSession *session,
                                                  QWidget *parent, const QByteArray &notation,
                                                  TContentFile *file, bool keepDetails)
{
    TContentFileStore *store = contentFileStore();
    if (!session || !store || !file)
        return result.setError(tr("Unable to upload file to cloud or database."),
                               TTaskResult::GeneralError, QString());
    if (!file->validate(result))
        return false;
    QBuffer buffer;
    buffer.setData(notation);
    if (!buffer.open(QIODevice::ReadOnly))
        return result.setError(tr("Unable to open notation for reading."),
                               TTaskResult::GeneralError, QString());

    // The bytes are stored first, under a UUID of their own: a failed
    // upload leaves the record and its row as they were, and a row never
    // names bytes the store does not hold.
    const QString fileName = file->FILE_NAME.isEmpty() ? defaultNotationFileName : file->FILE_NAME;
    QUuid stored;
    if (!store->store(stored, &buffer, fileName, result) || !result.isOk())
        return failWith(result, tr("Unable to upload file to cloud or database."));

    bool modified = file->modified;
    changeField(file->FILE_NAME, fileName, modified);
    changeField(file->CONTENT_TYPE, int(TContentFile::KindNotation), modified);
    changeField(file->URL, file->FILE_NAME, modified);
    changeField(file->SIZE_KB, int((notation.size() + notationBytesPerKb - 1) / notationBytesPerKb),
           modified);
    changeField(file->UUID, stored, modified);
    file->modified = modified;

    buffer.seek(0);
    if (!TAudioSystem::instance()->convertMedia(result, file, &buffer, nullptr, parent,
                                                keepDetails))
        return false;
    if (file->defaultExtract()->extractName.isEmpty())
        file->setTitle(file->FILE_NAME);

    const bool wasNew = file->isNew;
    const QSqlDatabase &database = session->database();
    if (file->isDirty() && !saveNotationFileRecord(result, database, file))
        return false;
    if (wasNew) {
        auto *editor = new TContentFileEditor(session, parent);
        editor->loadFile(file);
        editor->exec();
        editor->deleteLater();
    }
    return !file->isDirty() || saveNotationFileRecord(result, database, file);
}

TNotationEditorUser *TAdminContentFilePage::notationEditorForm(bool &created)
{
    created = !notationEditor;
    if (created) {
        TAppSession *session = this->session();
        notationEditor = TNotationEditorUser::createHosted(
            session, session ? session->dialogParent.data() : nullptr);
    }
    return notationEditor;
}

void TAdminContentFilePage::showNotationEditorForm(bool created)
{
    TAdminFormGeneric *form = notationEditor->hostForm();
    if (created)
        connect(form, &TKorvelShowForm::finished, this,
                &TAdminContentFilePage::notationEditor_accepted);
    emit showAdminForm(form, created);
}

void TAdminContentFilePage::on_actionNewNotation_triggered()
{
    TAudioSystem::instance()->stopAll();
    bool created = false;
    notationEditorForm(created)->newNotation();
    editingFileNumber = 0;
    editingNewNotation = true;
    showNotationEditorForm(created);
}

void TAdminContentFilePage::on_actionEditNotation_triggered()
{
    TAudioSystem::instance()->stopAll();
    if (!checkFileSave())
        return;
    TContentFile *file = nullptr;
    TContentExtract *extract = nullptr;
    currentFileAndExtract(file, extract);
    if (!file || file->CONTENT_TYPE != TContentFile::KindNotation)
        return;
    // A file row opens the whole file, an extract row that extract.
    if (currentType == FileRow)
        extract = nullptr;

    QByteArray data;
    if (!extract) {
        TTaskResult result;
        {
            TLongRunningTask task(true, this, tr("Fetching media"), true,
                                  TProgressForm::HourglassAnimation, editorFetchDelayMs);
            if (TContentFileStore *store = contentFileStore())
                connect(store, &TContentFileStore::transferProgress, &task,
                        [&task](qlonglong done, qlonglong total) {
                            task.setProgressValueMaximum(int(done), int(total));
                        });
            data = file->fileData(result);
        }
        if (!result.isOk()) {
            showError(tr("Could not fetch notation"), result);
            return;
        }
    }
    const bool readOnly = extract || !file->canEdit();
    bool created = false;
    TNotationEditorUser *editor = notationEditorForm(created);
    editor->loadNotation(data, readOnly, file->title(), extract);
    editingNewNotation = false;
    editingFileNumber = file->FILE_NUM;
    showNotationEditorForm(created);
    if (!editor->loadError().isEmpty()
        && !question(QStringLiteral("An error occured while loading the file, do you still want "
                                    "to edit the file?"),
                     QMessageBox::No)) {
        editingFileNumber = 0;
        editor->hostForm()->close();
    }
}

void TAdminContentFilePage::notationEditor_accepted()
{
    if (!notationEditor || notationEditor->isReadOnly()
        || (!editingNewNotation && editingFileNumber <= 0))
        return;
    if (!notationEditor->loadError().isEmpty()
        && !question(QStringLiteral("An error occured while loading the file, do you still want "
                                    "to save the file back to the library?"),
                     QMessageBox::No))
        return;
    const QByteArray notation = notationEditor->notationData();
    TAppSession *session = this->session();
    if (!session)
        return;
    TTaskResult result;
    const bool isNew = editingNewNotation;
    std::unique_ptr<TContentFile> created;
    TContentFile *file = nullptr;
    if (isNew) {
        created.reset(TContentFile::createNew(result, session->database()));
        if (!created || !result.isOk()) {
            showError(tr("Unable to allocate file numbers to save notation to."), result);
            return;
        }
        file = created.get();
    } else {
        file = contentFiles().findFile(editingFileNumber);
        if (!file) {
            showError(tr("Unable to find content file to save notation to."));
            return;
        }
    }
    // A second close of the same window stores nothing again.
    editingFileNumber = 0;
    editingNewNotation = false;
    if (!saveNotationToLibrary(result, session, this, notation, file, false)) {
        showError(tr("Unable to save notation."), result);
        return;
    }
    m_keptFileNumbers.insert(file->FILE_NUM);
    if (created)
        contentFiles().append(created.release());
    reloadFileList(FileRow, file->FILE_NUM);
}

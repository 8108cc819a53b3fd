// The Library page's notation items: the editor's window opened on the
// current row (TLibraryNotationEditing), and the storing of notation bytes
// as a library file, which the notation editor's own save, the copy of a
// file and that window use.

#include "admin/library/admincontentfilepage.h"

#include "admin/library/contentfileeditor.h"
#include "admin/library/librarynotationediting.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/content/libraryrecordsstore.h"
#include "data/session/appsession.h"
#include "sound/audiosystem.h"

#include <QBuffer>

namespace {

const QString defaultNotationFileName = QStringLiteral("notation editor.korml");
constexpr int notationBytesPerKb = 1024;

// Puts the text over the lower layer's reason; always false.
bool failWith(TTaskResult &result, const QString &text)
{
    result.wrap(text, result.isOk() ? int(TTaskResult::GeneralError) : result.code());
    return false;
}

// The record and its extracts in one committed transaction.
bool saveNotationFileRecord(TTaskResult &result, const QSqlDatabase &database, TContentFile *file)
{
    switch (TLibraryRecordsStore(database).save(result, *file)) {
    case TLibraryRecordsStore::Written:
        return true;
    case TLibraryRecordsStore::WriteFailed:
        return failWith(result, TAdminContentFilePage::tr("We couldn't save file details."));
    case TLibraryRecordsStore::CommitFailed:
        return failWith(result, TAdminContentFilePage::tr("We couldn't commit file details."));
    }
    return false;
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

void TAdminContentFilePage::on_actionNewNotation_triggered()
{
    TAudioSystem::instance()->stopAll();
    notationEditing->newNotation();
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
    notationEditing->editNotation(file, currentType == FileRow ? nullptr : extract);
}

void TAdminContentFilePage::notationEditor_accepted()
{
    notationEditing->storeNotation();
}

#include "admin/library/savenotationcontentfile.h"

#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilestore.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"

#include <QBuffer>
#include <QCoreApplication>

namespace {

const char *const savingContext = "TAdminContentFilePage";
const QString defaultNotationFileName = QStringLiteral("notation editor.korml");
constexpr int notationBytesPerKilobyte = 1024;

QString savingText(const char *text)
{
    return QCoreApplication::translate(savingContext, text);
}

// Puts the text over the lower layer's reason; always false.
bool failWith(TTaskResult &result, const char *text)
{
    result.wrap(savingText(text), result.isOk() ? int(TTaskResult::GeneralError) : result.code());
    return false;
}

// The record and its extracts in one committed transaction.
bool saveFileRecord(TTaskResult &result, const QSqlDatabase &database, TContentFile *file)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!file->save(result, query))
        return failWith(result, "We couldn't save file details.");
    if (!transaction.commit(result))
        return failWith(result, "We couldn't commit file details.");
    return true;
}

} // namespace

bool saveNotationContentFile(TTaskResult &result, QObject *owner, QWidget *messageParent,
                             const QByteArray &blob, TContentFile *file, bool keepDetails)
{
    Q_UNUSED(messageParent)
    Q_UNUSED(keepDetails)
    auto *session = qobject_cast<TAppSession *>(owner);
    TContentFileStore *store = contentFileStore();
    if (session == nullptr || store == nullptr || file == nullptr) {
        return result.setError(savingText("Unable to upload file to cloud or database."),
                               TTaskResult::GeneralError, QString());
    }

    if (file->FILE_NAME.isEmpty()) {
        file->FILE_NAME = defaultNotationFileName;
        file->modified = true;
    }
    if (file->CONTENT_TYPE != TContentFile::KindNotation) {
        file->CONTENT_TYPE = TContentFile::KindNotation;
        file->modified = true;
    }
    if (file->URL != file->FILE_NAME) {
        file->URL = file->FILE_NAME;
        file->modified = true;
    }
    const int sizeKb = int((blob.size() + notationBytesPerKilobyte - 1) / notationBytesPerKilobyte);
    if (file->SIZE_KB != sizeKb) {
        file->SIZE_KB = sizeKb;
        file->modified = true;
    }
    const TContentExtract *whole = file->defaultExtract();
    if (whole != nullptr && whole->extractName.isEmpty())
        file->setTitle(file->FILE_NAME);

    QBuffer buffer;
    buffer.setData(blob);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return result.setError(savingText("Unable to open notation for reading."),
                               TTaskResult::GeneralError, QString());
    }

    const QSqlDatabase &database = session->database();
    if (file->isDirty() && !saveFileRecord(result, database, file))
        return false;

    const QUuid previous = file->UUID;
    if (!store->store(file->UUID, &buffer, file->FILE_NAME, result) || !result.isOk())
        return failWith(result, "Unable to upload file to cloud or database.");
    if (file->UUID != previous)
        file->modified = true;
    return !file->isDirty() || saveFileRecord(result, database, file);
}

#include "admin/settingsrowsave.h"

#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>

bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner)
{
    return saveSettingsRow(
        messages, owner,
        QCoreApplication::translate("TAdminPage", "We couldn't save options details."),
        QCoreApplication::translate("TAdminPage", "We couldn't commit options details."));
}

bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner, const QString &saveFailure,
                     const QString &commitFailure)
{
    auto *session = qobject_cast<TAppSession *>(owner);
    const QSqlDatabase database = session ? session->database() : QSqlDatabase();
    TTaskResult result;
    TDbTransaction transaction(database);
    if (!TProgramSettings::instance()->writeDatabaseSettings(result, database)) {
        messages.showError(saveFailure, result);
        return false;
    }
    if (!transaction.commit(result)) {
        // The write cleared the flag, but the row went back with the
        // rollback: a later save must write it again.
        TProgramSettings::instance()->settingsModified = true;
        messages.showError(commitFailure, result);
        return false;
    }
    return true;
}

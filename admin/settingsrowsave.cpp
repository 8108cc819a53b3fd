#include "admin/settingsrowsave.h"

#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>

bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner)
{
    auto *session = qobject_cast<TAppSession *>(owner);
    const QSqlDatabase database = session ? session->database() : QSqlDatabase();
    TTaskResult result;
    TDbTransaction transaction(database);
    if (!TProgramSettings::instance()->writeDatabaseSettings(result, database)) {
        messages.showError(
            QCoreApplication::translate("TAdminPage", "We couldn't save options details."),
            result);
        return false;
    }
    if (!transaction.commit(result)) {
        messages.showError(
            QCoreApplication::translate("TAdminPage", "We couldn't commit options details."),
            result);
        return false;
    }
    return true;
}

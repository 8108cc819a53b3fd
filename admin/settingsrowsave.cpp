/*
 * Saves the program settings to the database, with a check of the user's right in front and
 * message boxes for the two ways it can fail. The overloads of saveSettingsRow lead into each
 * other: the short one supplies standard texts, the long one asks mayWriteSettingsRow, and
 * writeSettingsRow does the work.
 */
#include "admin/settingsrowsave.h"

#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>

namespace {

void showRowFailure(const IMessageRoutines &messages, const QString &caption,
                    const QString &text, const TTaskResult &result)
{
    if (caption.isEmpty())
        messages.showError(text, result);
    else
        messages.showError(caption, text, result, false);
}

} // namespace

bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner)
{
    // A free function has no tr() of its own, so the texts are looked up in the context of
    // TAdminPage.
    return saveSettingsRow(
        messages, owner,
        QCoreApplication::translate("TAdminPage", "We couldn't save options details."),
        QCoreApplication::translate("TAdminPage", "We couldn't commit options details."));
}

bool mayWriteSettingsRow(QObject *owner)
{
    // qobject_cast gives null for a null owner and for an object of another class; access is asked
    // only of a real session, and otherwise the answer is true.
    const auto *session = qobject_cast<const TAppSession *>(owner);
    return !session || session->currentUserHasAccess(TUser::Administrator);
}

bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner, const QString &saveFailure,
                     const QString &commitFailure, const QString &caption)
{
    // The || stops at a user who may not write: the answer is true with no transaction opened, so
    // a page can still be left.
    return !mayWriteSettingsRow(owner)
           || writeSettingsRow(messages, owner, saveFailure, commitFailure, caption);
}

bool writeSettingsRow(const IMessageRoutines &messages, QObject *owner, const QString &saveFailure,
                      const QString &commitFailure, const QString &caption)
{
    auto *session = qobject_cast<TAppSession *>(owner);
    const QSqlDatabase database = session ? session->database() : QSqlDatabase();
    TTaskResult result;
    // Opened before the write, so that leaving early on a failed write leaves the row uncommitted.
    TDbTransaction transaction(database);
    if (!TProgramSettings::instance()->writeDatabaseSettings(result, database)) {
        showRowFailure(messages, caption, saveFailure, result);
        return false;
    }
    if (!transaction.commit(result)) {
        // The row went back with the rollback: a later save must write
        // the changes again.
        TProgramSettings::instance()->databaseWriteRolledBack();
        showRowFailure(messages, caption, commitFailure, result);
        return false;
    }
    return true;
}

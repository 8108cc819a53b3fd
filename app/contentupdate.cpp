/*
 * Raises the database's content version step by step. run() makes sure the catalogue is loaded,
 * checks the local version against the published range, lets chooseTarget() fix the end point and
 * then downloads and applies one version after another. The steps share m_taskResult, through
 * which an error or a Cancel ends the loop, and m_currentVersion, which names the version being
 * worked on.
 */
#include "app/contentupdate.h"

#include "app/getprogramversions.h"
#include "app/getsmallfilefromurl.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/programinfo.h"
#include "data/settings/programsettings.h"
#include "student/progressform.h"

TContentUpdate::TContentUpdate(QWidget *parent, QSqlDatabase database)
    : TLongRunningTask(true, parent, tr("Processing content updates"), false,
                       TProgressForm::CloudAnimation, 0),
      m_database(std::move(database)),
      m_parent(parent),
      m_progressForm(sharedProgressForm)
{
    // Without a progress window the update can still run; it then has no Cancel to listen to.
    if (!m_progressForm)
        return;
    showCancellableProgress(m_progressForm);
    connect(m_progressForm.data(), &TProgressForm::cancelled, this,
            &TContentUpdate::update_cancelled);
}

void TContentUpdate::update_cancelled()
{
    // Only marks the result: an update being applied is not interrupted, and run() stops once
    // applyUpdate() has returned.
    m_taskResult.setCancelled();
}

TTaskResult TContentUpdate::run(int target)
{
    TProgramSettings &settings = *TProgramSettings::instance();
    m_currentVersion = settings.localContentVersion;
    // A catalogue already loaded, for instance by the update check, is used again without a
    // download.
    if (!isProgramInfo(programInfoDocument)
        && !TGetProgramVersions::fetchProgramInfo(m_taskResult, m_parent,
                                                  tr("Checking for updates")))
        return m_taskResult;

    int content = 0;
    int maximum = 0;
    const bool found =
        dbVersionContentRange(programInfoDocument, programSchemaVersion, content, maximum);
    if (!found || !contentVersionInRange(m_currentVersion, content, maximum)) {
        m_taskResult.setError(tr("Internal error: Content version %1 does not match the range "
                                 "of %2 to %3 for database version %4.")
                                  .arg(m_currentVersion)
                                  .arg(content)
                                  .arg(maximum)
                                  .arg(programSchemaVersion),
                              TTaskResult::GeneralError, QString());
        return m_taskResult;
    }
    if (!chooseTarget(target, content, maximum))
        return m_taskResult;

    while (m_currentVersion < m_targetVersion) {
        // Raised before the work, since applyUpdate() expects the number of the update in hand.
        // From 12 to 15 the loop handles 13, 14 and 15; if 14 fails, currentVersion() reports 14.
        ++m_currentVersion;
        // A version without an address has no update of its own.
        const QString address = contentUpdateUrl(programInfoDocument, m_currentVersion);
        if (address.isEmpty())
            continue;
        QByteArray data;
        if (!getSmallFile(m_taskResult, m_parent,
                          tr("Getting content update %1").arg(m_currentVersion), address, data))
            break;
        // A Cancel may have arrived while the update was applied.
        if (!applyUpdate(data) || !m_taskResult.isOk())
            break;
    }
    return m_taskResult;
}

bool TContentUpdate::chooseTarget(int target, int content, int contentUpgradeMax)
{
    if (target <= 0) {
        // With content 12 and a maximum of 15 the target is 15; with a maximum of 0 it is 12.
        m_targetVersion = contentUpgradeMax > 0 ? contentUpgradeMax : content;
        return true;
    }
    // From version 12 with a maximum of 15, targets 12 to 15 pass and 16 is refused; 12 itself
    // leaves the loop nothing to do. With a maximum of 0 only the content version itself passes.
    const bool reachable = m_currentVersion <= target
        && (contentUpgradeMax > 0 ? target <= contentUpgradeMax : target == content);
    if (!reachable)
        return m_taskResult.setError(tr("Internal error: To-version %1 does not match the range "
                                        "of %2 to %3 for database version %4.")
                                         .arg(target)
                                         .arg(content)
                                         .arg(contentUpgradeMax)
                                         .arg(programSchemaVersion),
                                     TTaskResult::GeneralError, QString());
    m_targetVersion = target;
    return true;
}

bool TContentUpdate::applyUpdate(const QByteArray &data)
{
    // The callback holds a guarded pointer, which turns null if the window is destroyed while the
    // update runs.
    const QPointer<TProgressForm> form = m_progressForm;
    const QString error = TDatabase::applyContentUpdate(
        m_database, m_currentVersion, data, [form](int value, int maximum) {
            if (form)
                form->setProgressValueMaximum(value, maximum);
        });
    if (!error.isEmpty())
        return m_taskResult.setError(error, TTaskResult::GeneralError, QString());

    // Read into a result of its own, so that a Cancel noted in m_taskResult during the update is
    // not overwritten and run() still sees it.
    TTaskResult read;
    int schemaVersion = -1;
    int contentVersion = -1;
    if (!TDatabase::readVersions(read, m_database, schemaVersion, contentVersion)) {
        m_taskResult = read;
        return false;
    }
    if (contentVersion != m_currentVersion)
        return m_taskResult.setError(
            tr("Applying content update %1 has left the database with value %2.")
                .arg(m_currentVersion)
                .arg(contentVersion),
            TTaskResult::GeneralError, QString());
    // Stored only once the database has confirmed the version, because the next run() and the
    // update check start from this value.
    TProgramSettings::instance()->localContentVersion = contentVersion;
    return true;
}

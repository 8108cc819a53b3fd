// The students' CSV files of the users page: every student exported for a
// spreadsheet, and students imported from one after the options dialog.

#include "admin/people/adminuserspage.h"

#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "data/session/appsession.h"
#include "data/session/classlist.h"
#include "data/session/userimport.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "student/userimportoptionsform.h"

#include "ui_adminuserspage.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The sample files on the maker's web site, for the cloud service's
// columns or the full set.
QString usersPageSampleAddress(bool cloud)
{
    // Both files lie under the same site address; only the file name depends on the mode.
    return THelpSystem::webSiteAddress()
           + (cloud ? QStringLiteral("/downloads/misc/v4/import_students_sample_cloud.csv")
                    : QStringLiteral("/downloads/misc/v4/import_students_sample_full.csv"));
}

} // namespace

// The export reads from the database and not from the session's list, so edits still in the editor
// are saved first to be part of the file.
void TAdminUsersPage::on_actionExport_triggered()
{
    if (!saveCurrentUser())
        return;
    TAppSession *session = this->session();
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Select CSV file"), session->lastFolder(),
                                     tr("CSV Files (*.csv);;All Files (*.*)"));
    // A cancelled dialog returns an empty name; the remembered folder then stays as it was.
    if (fileName.isEmpty())
        return;
    // Remembered before the export runs, so the next file dialog opens in this folder even when
    // the export fails.
    session->setLastFolder(QFileInfo(fileName).absolutePath());
    TTaskResult result;
    const int count =
        TUserList::exportCsv(result, session->database(), fileName, TUserList::fullExport);
    // Only a negative count means failure. A school without students gives 0, which is reported as
    // a successful export of 0 students.
    if (count < 0)
        showError(tr("Unable to create export file."), result);
    else
        showInformation(tr("Students exported: %1").arg(count));
}

// Runs through explanation, file choice, reading, options dialog and import, and each step can end
// the action. Nothing is imported until the options dialog has been accepted.
void TAdminUsersPage::on_actionImport_triggered()
{
    if (!saveCurrentUser())
        return;
    TAppSession *session = this->session();
    // Kept for the reload at the end, so that the user selected before the import can be selected
    // again.
    const int selectNum = ui->userList->currentValue();
    const bool cloud = TProgramSettings::instance()->cloudMode();
    QStringList columns;
    // In cloud mode every column kind is listed; otherwise the kinds marked as cloud-only are left
    // out, so the explanation names only columns that apply.
    for (int kind = 0; kind < TUserImport::columnKindCount; ++kind) {
        if (cloud || !TUserImport::isCloudOnlyColumn(kind))
            columns << TUserImport::columnName(kind);
    }
    // The seven texts are filled in by a single arg call, so a percent sign followed by a digit
    // inside one of them is not taken for a place marker. The columns are joined by line breaks
    // and stand in a pre element, which shows one name per line.
    const QString explanation =
        QStringLiteral("<html><body> <p>%1</p> <p>%2</p> <p><div style=\"margin-left: "
                       "60px;\"><pre>%3</pre></div></p> <p>%4</p> <p><center><a "
                       "href=\"%5\">%6</a></center></p><p>%7</p></body></html>")
            .arg(tr("You have chosen to import students from a CSV file, which you can export "
                    "from spreadsheet applications such as Excel."),
                 tr("Supported columns are shown below, LOGIN_NAME and PASSWORD are mandatory.  "
                    "Each student must be on a separate line and the first line must only "
                    "contain column headers, not student information."),
                 columns.join(QLatin1Char('\n')),
                 tr("You can download a sample CSV file to help you:"),
                 usersPageSampleAddress(cloud), tr("Download sample"),
                 tr("Are you ready to choose your file?"));
    if (!question(explanation, QMessageBox::Yes))
        return;
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Select CSV file"), session->lastFolder(),
                                     tr("CSV Files (*.csv);;All Files (*.*)"));
    if (fileName.isEmpty())
        return;

    // This one object carries the data through all the steps: the known classes are set first,
    // then the file is read into it, the limits are filled in, the dialog works on it, and the
    // import leaves its counts in it.
    TUserImport import;
    import.knownClasses = session->classes()->classChoices(true);
    TTaskResult result;
    {
        // The block ends the progress display before the options dialog opens.
        const TLongRunningTask task(true, this, tr("Reading file"), true,
                                    TProgressForm::HourglassAnimation, 0);
        if (!import.readFile(result, fileName)) {
            showError(tr("Unable to read import csv file."), result);
            return;
        }
    }
    // The preview checks every line against the school's limits.
    import.fillMaxLengths(session->database());
    // Leaving the dialog without accepting ends the action with the database as it was, so no
    // reload is needed.
    if (!TUserImportOptionsForm::run(import, this))
        return;
    bool imported = false;
    {
        // Not const, unlike the other tasks here, because the callback updates its progress. The
        // callback holds it by reference, which is valid as the import call returns before the
        // task goes out of scope.
        TLongRunningTask task(true, this, tr("Importing students"), true,
                              TProgressForm::HourglassAnimation, 0);
        imported = import.import(result, session->database(), [&task](int done, int total) {
            task.setProgressValueMaximum(done, total);
        });
    }
    // The third figure appears only when lines were left out. With 20 inserted, 2 duplicates and 3
    // refused all three numbers are shown; with 0 refused only the first two.
    if (imported && import.refusedCount > 0)
        showInformation(tr("Users Inserted: %1\n\nUsers ignored due to duplicate user names: "
                           "%2\n\nLines left out as marked in the preview: %3")
                            .arg(import.insertedCount)
                            .arg(import.ignoredCount)
                            .arg(import.refusedCount));
    else if (imported)
        showInformation(tr("Users Inserted: %1\n\nUsers ignored due to duplicate user names: %2")
                            .arg(import.insertedCount)
                            .arg(import.ignoredCount));
    else
        showError(tr("Unable to import students."), result);
    // Reached after a failed import as well as after a good one, so the list is read again in both
    // cases.
    saveAndReload(selectNum);
}

/*
 * Exports the students to a CSV file and imports them from one, talking to the user through
 * dialogs over an admin page. An import goes through fixed stages: an explanation with the
 * supported columns, the choice of a file, reading it, a preview, and then writing to the
 * database. The user can back out at each stage before the writing. One result object carries the
 * reason of a failure to the error message.
 */
#include "admin/people/usercsvfiles.h"

#include "admin/adminpage.h"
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

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The sample files on the maker's web site, for the cloud service's
// columns or the full set.
QString sampleAddress(bool cloud)
{
    return THelpSystem::webSiteAddress()
           + (cloud ? QStringLiteral("/downloads/misc/v4/import_students_sample_cloud.csv")
                    : QStringLiteral("/downloads/misc/v4/import_students_sample_full.csv"));
}

} // namespace

TUserCsvFiles::TUserCsvFiles(TAdminPage *page, TAppSession *session)
    : m_page(page), m_session(session)
{
}

void TUserCsvFiles::exportStudents() const
{
    const QString fileName =
        QFileDialog::getSaveFileName(m_page, tr("Select CSV file"), m_session->lastFolder(),
                                     tr("CSV Files (*.csv);;All Files (*.*)"));
    if (fileName.isEmpty())
        return;
    // Remembered before the export is tried, so the folder is kept even if the export fails.
    m_session->setLastFolder(QFileInfo(fileName).absolutePath());
    TTaskResult result;
    const int count =
        TUserList::exportCsv(result, m_session->database(), fileName, TUserList::fullExport);
    // A negative count means failure. Zero is a good export without students and is reported as
    // such.
    if (count < 0)
        m_page->showError(tr("Unable to create export file."), result);
    else
        m_page->showInformation(tr("Students exported: %1").arg(count));
}

// Returns false if the user backs out or the file cannot be read. Once the import has been tried
// it returns true, even when it failed and an error was shown.
bool TUserCsvFiles::importStudents() const
{
    const bool cloud = TProgramSettings::instance()->cloudMode();
    QStringList columns;
    for (int kind = 0; kind < TUserImport::columnKindCount; ++kind) {
        // Outside cloud mode the cloud-only columns are left out of the list.
        if (cloud || !TUserImport::isCloudOnlyColumn(kind))
            columns << TUserImport::columnName(kind);
    }
    // All seven texts go in with a single arg call, so a percent sign and digit inside one of them
    // is not taken for another place to fill.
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
                 tr("You can download a sample CSV file to help you:"), sampleAddress(cloud),
                 tr("Download sample"), tr("Are you ready to choose your file?"));
    if (!m_page->question(explanation, QMessageBox::Yes))
        return false;
    const QString fileName =
        QFileDialog::getOpenFileName(m_page, tr("Select CSV file"), m_session->lastFolder(),
                                     tr("CSV Files (*.csv);;All Files (*.*)"));
    if (fileName.isEmpty())
        return false;

    // The known classes are set before the file is read, and the length limits before the preview,
    // which needs them.
    TUserImport import;
    import.knownClasses = m_session->classes()->classChoices(true);
    TTaskResult result;
    {
        // The inner block ends the task before the preview opens.
        const TLongRunningTask task(true, m_page, tr("Reading file"), true,
                                    TProgressForm::HourglassAnimation, 0);
        if (!import.readFile(result, fileName)) {
            m_page->showError(tr("Unable to read import csv file."), result);
            return false;
        }
    }
    // The preview checks every line against the school's limits.
    import.fillMaxLengths(m_session->database());
    if (!TUserImportOptionsForm::run(import, m_page))
        return false;
    bool imported = false;
    {
        TLongRunningTask task(true, m_page, tr("Importing students"), true,
                              TProgressForm::HourglassAnimation, 0);
        // The callback holds a reference to task, so it is valid only while this call runs inside
        // the block. The imported flag is declared outside, because it is needed after the task
        // has ended.
        imported = import.import(result, m_session->database(), [&task](int done, int total) {
            task.setProgressValueMaximum(done, total);
        });
    }
    // The line about left-out lines appears only when there are some. With 20 inserted, 3 ignored
    // and 0 refused, the message has just the first two counts.
    if (imported && import.refusedCount > 0)
        m_page->showInformation(
            tr("Users Inserted: %1\n\nUsers ignored due to duplicate user names: "
               "%2\n\nLines left out as marked in the preview: %3")
                .arg(import.insertedCount)
                .arg(import.ignoredCount)
                .arg(import.refusedCount));
    else if (imported)
        m_page->showInformation(
            tr("Users Inserted: %1\n\nUsers ignored due to duplicate user names: %2")
                .arg(import.insertedCount)
                .arg(import.ignoredCount));
    else
        m_page->showError(tr("Unable to import students."), result);
    return true;
}

/*
 * Takes a course or test out to an XML file and brings one in, with the user's choices in between.
 * Each method goes through its refusals and dialogs first and touches the database only after the
 * last of them, so leaving early changes no course. Failures of the exchange functions come back
 * as text, an empty string meaning success, and are shown on the page.
 */
#include "admin/courses/courseexchangefiles.h"

#include "admin/adminpage.h"
#include "core/base/filehelpers.h"
#include "core/base/numberhelpers.h"
#include "core/base/texthelpers.h"
#include "data/courses/course.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimportentries.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation; tr() looks it up when a dialog opens, in
// the language then set. The context named here must stay the class name, or tr() won't find the
// entry.
const char *const courseExchangeFilter =
    QT_TRANSLATE_NOOP("TCourseExchangeFiles", "XML (*.xml);;All files (*.*)");

} // namespace

TCourseExchangeFiles::TCourseExchangeFiles(TAdminPage *page, TAppSession *session, bool testMode)
    : QObject(page), m_page(page), m_session(session), m_testMode(testMode)
{
}

bool TCourseExchangeFiles::mayExport(const TCourse &course) const
{
    const TProgramSettings *settings = TProgramSettings::instance();
    if (settings->cloudMode()) {
        m_page->showInformation(
            tr("Export"),
            tr("Unfortunately you cannot currently export %1 from %2.  This feature "
               "will be enabled in a future update.")
                .arg(course.COURSE_TYPE == TCourse::TestType ? tr("Tests") : tr("Courses"),
                     settings->appName()));
        return false;
    }
    return true;
}

void TCourseExchangeFiles::exportCourse(const TCourse &course) const
{
    const bool test = course.COURSE_TYPE == TCourse::TestType;
    const QString caption = test ? tr("Export test") : tr("Export course");
    // Built-in courses are refused before a file name is asked for.
    if (isBuiltInNumber(course.COURSE_NUM)) {
        m_page->showWarning(
            caption,
            test ? tr("You cannot export any of the tests that are provided with the "
                      "software, or by Korvel Software via an update.")
                 : tr("You cannot export any of the courses that are provided with the "
                      "software, or by Korvel Software via an update."));
        return;
    }
    // The name is only a proposal. In English a test gets "test_", its simplified name and ".xml",
    // in the documents folder.
    const QString proposed =
        documentsFilePath((test ? tr("test") : tr("course")) + QLatin1Char('_') +
                          simplifyName(course.COURSE_NAME) + QStringLiteral(".xml"));
    const QString fileName =
        QFileDialog::getSaveFileName(m_page, caption, proposed, tr(courseExchangeFilter));
    // An empty name means that the dialog was cancelled, which ends the export without a message.
    if (fileName.isEmpty())
        return;
    const QString error = test
        ? TXmlExport::exportTest(m_session->database(), course.COURSE_NUM, fileName,
                                 m_session->topicManager(), m_page)
        : TXmlExport::exportCourse(m_session->database(), course.COURSE_NUM, fileName,
                                   m_session->topicManager(), m_page);
    if (!error.isEmpty())
        m_page->showError(caption, error, false);
}

bool TCourseExchangeFiles::importFile(int &importedNum) const
{
    const QString caption = m_testMode ? tr("Import test") : tr("Import course");
    // Cleared first, so that a caller sees 0 after a cancelled dialog or a declined question too.
    importedNum = 0;
    QString fileName = QFileDialog::getOpenFileName(m_page, caption, m_session->lastFolder(),
                                                    tr(courseExchangeFilter));
    if (fileName.isEmpty())
        return false;
    // The folder is remembered as soon as a file is chosen, even if the user then declines the
    // import.
    m_session->setLastFolder(QFileInfo(fileName).absolutePath());
    fileName = QDir::toNativeSeparators(fileName);
    if (!m_page->question(caption,
                          tr("Are you sure you wish to import this file?\n\n%1").arg(fileName),
                          QMessageBox::Yes))
        return false;
    const QString error = m_testMode
        ? ImportTestFile(m_session->database(), fileName, importedNum, m_page)
        : ImportCourseFile(m_session->database(), fileName, importedNum, m_page);
    if (!error.isEmpty())
        m_page->showError(caption, error, false);
    // A reported error also ends in true, so the caller must look at importedNum to learn whether
    // there is a new course to select.
    return true;
}

// The courses page's exchange files, learning-platform tasks and browser
// platform: export and import of a course or test, and the slots of the
// launch's attachment (TCourseLtiAttachment) and of the platform buttons
// (TCourseBrowserPlatform).

#include "admin/courses/admincoursespage.h"
#include "ui_admincoursespage.h"

#include "admin/courses/coursebrowserplatform.h"
#include "admin/courses/courseltiattachment.h"
#include "core/base/filehelpers.h"
#include "core/base/numberhelpers.h"
#include "core/base/texthelpers.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimportentries.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const char *const courseExchangeFilter = QT_TRANSLATE_NOOP("TAdminCoursesPage",
                                                     "XML (*.xml);;All files (*.*)");

} // namespace

void TAdminCoursesPage::on_actionExportCourse_triggered()
{
    TCourse *course = currentCourse();
    if (course == nullptr)
        return;
    const TProgramSettings *settings = TProgramSettings::instance();
    const bool test = course->COURSE_TYPE == TCourse::TestType;
    if (settings->cloudMode()) {
        showInformation(tr("Export"),
                        tr("Unfortunately you cannot currently export %1 from %2.  This feature "
                           "will be enabled in a future update.")
                            .arg(test ? tr("Tests") : tr("Courses"), settings->appName()));
        return;
    }
    if (!saveBeforeLeaving())
        return;
    saveCourseDetails();
    const QString caption = test ? tr("Export test") : tr("Export course");
    if (isBuiltInNumber(course->COURSE_NUM)) {
        showWarning(caption,
                    test ? tr("You cannot export any of the tests that are provided with the "
                              "software, or by Korvel Software via an update.")
                         : tr("You cannot export any of the courses that are provided with the "
                              "software, or by Korvel Software via an update."));
        return;
    }
    const QString proposed =
        documentsFilePath((test ? tr("test") : tr("course")) + QLatin1Char('_')
                          + simplifyName(course->COURSE_NAME) + QStringLiteral(".xml"));
    const QString fileName =
        QFileDialog::getSaveFileName(this, caption, proposed, tr(courseExchangeFilter));
    if (fileName.isEmpty())
        return;
    TAppSession *appSession = session();
    const QString error =
        test ? TXmlExport::exportTest(appSession->database(), course->COURSE_NUM, fileName,
                                      appSession->topicManager(), this)
             : TXmlExport::exportCourse(appSession->database(), course->COURSE_NUM, fileName,
                                        appSession->topicManager(), this);
    if (!error.isEmpty())
        showError(caption, error, false);
}

void TAdminCoursesPage::on_actionImportCourse_triggered()
{
    if (!saveBeforeLeaving())
        return;
    saveCourseDetails();
    TAppSession *appSession = session();
    const QString caption = isTestMode() ? tr("Import test") : tr("Import course");
    int importedNum = 0;
    QString fileName = QFileDialog::getOpenFileName(this, caption, appSession->lastFolder(),
                                                    tr(courseExchangeFilter));
    if (fileName.isEmpty())
        return;
    appSession->setLastFolder(QFileInfo(fileName).absolutePath());
    fileName = QDir::toNativeSeparators(fileName);
    if (!question(caption, tr("Are you sure you wish to import this file?\n\n%1").arg(fileName),
                  QMessageBox::Yes))
        return;
    const QString error =
        isTestMode() ? ImportTestFile(appSession->database(), fileName, importedNum, this)
                     : ImportCourseFile(appSession->database(), fileName, importedNum, this);
    if (!error.isEmpty())
        showError(caption, error, false);
    saveAndReloadCourses(std::max(importedNum, 0));
}

void TAdminCoursesPage::updateLti(const TCourse *course)
{
    lti->update(course, currentNum >= 1 && selectedNums.size() == 1);
}

void TAdminCoursesPage::on_btnAttachLti_clicked()
{
    const TCourse *course =
        selectedNums.size() == 1 ? session()->courses()->findCourse(selectedNums.first()) : nullptr;
    if (course == nullptr || !lti->attach(*course))
        return;
    saveCourseDetails();
    refreshCourseList();
}

void TAdminCoursesPage::platformTopicsClicked()
{
    if (busy)
        return;
    QVector<int> entryNums;
    bool timeLimits = false;
    switch (platform->choose(currentCourse(), entryNums, timeLimits)) {
    case TCourseBrowserPlatform::StoreChoice:
        if (saveBeforeLeaving())
            showCourseDetails();
        break;
    case TCourseBrowserPlatform::ConvertChoice:
        // The course is found again: a discarded edit reads the list anew.
        if (saveBeforeLeaving()) {
            if (TCourse *test = currentCourse())
                platform->convert(*test, entryNums, timeLimits);
        }
        break;
    case TCourseBrowserPlatform::NoChoice:
        break;
    }
}

void TAdminCoursesPage::on_btnInfoPlatform_clicked()
{
    platform->explain();
}

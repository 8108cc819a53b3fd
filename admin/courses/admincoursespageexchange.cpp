// The courses page's exchange files, learning-platform tasks and browser
// platform: export and import of a course or test, the details fitted to a
// learning-platform launch with the attachment of the selected course or
// test to the launch's task, and the conversion of a test for the browser
// version.

#include "admin/courses/admincoursespage.h"
#include "ui_admincoursespage.h"

#include "core/base/filehelpers.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "admin/courses/courseltiattachment.h"
#include "data/courses/courselist.h"
#include "data/courses/coursesstore.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/ltitasklist.h"
#include "data/settings/programsettings.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimportentries.h"
#include "widgets/buttongroup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const char *const courseExchangeFilter = QT_TRANSLATE_NOOP("TAdminCoursesPage",
                                                     "XML (*.xml);;All files (*.*)");
// The ids of the platform buttons, which are the TARGET_PLATFORM values.
constexpr int platformDesktopId = 0;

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

void TAdminCoursesPage::storePlatformChoice()
{
    if (saveBeforeLeaving())
        showCourseDetails();
}

void TAdminCoursesPage::checkDesktopPlatform()
{
    platformBusy = true;
    platformGroup->setCheckedId(platformDesktopId);
    platformBusy = false;
}

void TAdminCoursesPage::platformTopicsClicked()
{
    if (busy || platformBusy)
        return;
    if (platformGroup->checkedId() == platformDesktopId) {
        storePlatformChoice();
        return;
    }
    TCourse *course = currentCourse();
    if (course == nullptr || course->COURSE_TYPE != TCourse::TestType
        || isBuiltInNumber(course->COURSE_NUM))
        return;
    TTaskResult result;
    QVector<int> entryNums;
    bool timeLimits = false;
    if (!course->browserUnsupportedEntries(result, session()->database(), entryNums, timeLimits,
                                           browserLibrary, browserTopicNums)) {
        showError(tr("Cannot check for platform specific topics."), result, false);
        return;
    }
    if (entryNums.isEmpty() && !timeLimits) {
        storePlatformChoice();
        return;
    }
    const QString appName = TProgramSettings::instance()->appName();
    if (!question(tr("The browser version of %1 currently has a limited selection of topics, and "
                     "does not support test or entry time limits.")
                          .arg(appName)
                      + QStringLiteral("\n\n")
                      + tr("To make this browser compatible, we will remove all unsupported "
                           "content and time limits from your test to ensure that it functions "
                           "correctly!")
                      + QStringLiteral("\n\n") + tr("Do you wish to continue?"),
                  QMessageBox::No)) {
        checkDesktopPlatform();
        return;
    }
    const bool sure =
        question(tr("Are you really sure?  You will not be able to get the entries or limits "
                    "back again!")
                     + QStringLiteral("\n\n") + tr("Do you wish to continue?"),
                 QMessageBox::No);
    // The details keep the desktop until the conversion has been written.
    checkDesktopPlatform();
    if (!sure || !saveBeforeLeaving())
        return;
    convertToBrowser(course, entryNums, timeLimits);
}

void TAdminCoursesPage::convertToBrowser(TCourse *course, const QVector<int> &entryNums,
                                         bool timeLimits)
{
    TAppSession *appSession = session();
    TTaskResult result;
    switch (TCoursesStore(appSession->database())
                .convertToBrowser(result, *course, entryNums, timeLimits)) {
    case TCoursesStore::EntriesFailed:
        showError(tr("Unable to delete entries."), result, false);
        return;
    case TCoursesStore::TimeLimitsFailed:
        showError(tr("Unable to clear entry time limits."), result, false);
        return;
    case TCoursesStore::CourseFailed:
        showError(tr("Unable to update setting."), result, false);
        return;
    case TCoursesStore::CommitFailed:
        showError(tr("Unable to commit delete entry."), result, false);
        return;
    default:
        break;
    }
    if (!appSession->reloadEntryCounts(course))
        showError(tr("Unable to reload entry counts."), appSession->result(), false);
}

void TAdminCoursesPage::on_btnInfoPlatform_clicked()
{
    const QString appName = TProgramSettings::instance()->appName();
    QString text;
    if (!browserTopicNums.isEmpty()) {
        text = tr("Only the following %1 topics are available in the Browser interface:")
                   .arg(appName);
        const QList<TIntText> topics = topicIntTextListFor(
            session()->topicManager()->topics(), browserTopicNums.values(), false);
        for (const TIntText &topic : topics)
            text += QStringLiteral("\n    ") + topic.text;
        text += QStringLiteral("\n\n");
    }
    if (!browserLibrary)
        text += tr("The library questions have not been implemented in the Browser interface.");
    if (!text.isEmpty())
        showInformation(text);
}

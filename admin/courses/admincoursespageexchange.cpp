// The courses page's slots of the exchange files (TCourseExchangeFiles),
// the learning-platform launch's attachment (TCourseLtiAttachment) and the
// platform buttons (TCourseBrowserPlatform).

#include "admin/courses/admincoursespage.h"
#include "ui_admincoursespage.h"

#include "admin/courses/coursebrowserplatform.h"
#include "admin/courses/courseexchangefiles.h"
#include "admin/courses/courseltiattachment.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"

#include <algorithm>

void TAdminCoursesPage::on_actionExportCourse_triggered()
{
    const TCourse *course = currentCourse();
    // The cheap refusals come first, so a course that may not be exported does not trigger a save.
    if (course == nullptr || !exchange->mayExport(*course) || !saveBeforeLeaving())
        return;
    saveCourseDetails();
    // Found again: a discarded edit reads the list anew.
    if (const TCourse *saved = currentCourse())
        exchange->exportCourse(*saved);
}

void TAdminCoursesPage::on_actionImportCourse_triggered()
{
    if (!saveBeforeLeaving())
        return;
    saveCourseDetails();
    int importedNum = 0;
    // A negative number becomes 0 before it is used for reselecting: -1 gives 0, while 57 stays
    // 57.
    if (exchange->importFile(importedNum))
        saveAndReloadCourses(std::max(importedNum, 0));
}

void TAdminCoursesPage::updateLti(const TCourse *course)
{
    // The flag is true only for exactly one selected course with a real number. With currentNum 12
    // and two courses selected it is false.
    lti->update(course, currentNum >= 1 && selectedNums.size() == 1);
}

void TAdminCoursesPage::on_btnAttachLti_clicked()
{
    // Null for an empty or multiple selection, and also when the list does not hold the number.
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
        // The panel is filled again only if the save let the page go on; otherwise the user's
        // edits stay in the widgets.
        if (saveBeforeLeaving())
            showCourseDetails();
        break;
    case TCourseBrowserPlatform::ConvertChoice:
        // Found again: a discarded edit reads the list anew.
        if (saveBeforeLeaving()) {
            // Uses the entry numbers and the time limit flag that choose filled in, so both must
            // reach convert unchanged.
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

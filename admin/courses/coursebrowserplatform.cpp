/*
 * Decides whether a test may switch to the browser platform and carries out the switch. A click
 * reaches choose, which compares the test with the library flag and topic set read at construction
 * and tells the page to store the choice, convert the test or do nothing. For a conversion the
 * page first saves its details, then passes the collected entry numbers and time limit flag to
 * convert, which writes to the database and has the entry counts read again. While the buttons are
 * set back to the desktop, a flag keeps choose from treating that as a click.
 */
#include "admin/courses/coursebrowserplatform.h"

#include "admin/adminpage.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/coursesstore.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "widgets/buttongroup.h"

#include "ui_admincoursespage.h"

namespace {

// The ids of the platform buttons, which are the TARGET_PLATFORM values.
constexpr int platformDesktopId = 0;
constexpr int platformBrowserId = 1;

} // namespace

// The library flag and the topics are read once here, so later changes to the settings do not
// reach this object. The page is the parent of this object, which in turn is the parent of the
// button group.
TCourseBrowserPlatform::TCourseBrowserPlatform(TAdminPage *page, Ui::TAdminCoursesPage &ui,
                                               TAppSession *session)
    : QObject(page),
      m_page(page),
      m_session(session),
      m_buttons(new TButtonGroup(this)),
      m_library(TProgramSettings::instance()->libraryAvailable()),
      m_topicNums(TProgramSettings::instance()->browserTopics())
{
    m_buttons->addButton(ui.platformDesktop, platformDesktopId);
    m_buttons->addButton(ui.platformBrowser, platformBrowserId);
}

// Any TARGET_PLATFORM other than 0 shows as browser, and no course shows as desktop. m_setting is
// not raised here; the courses page holds its own busy flag around the call.
void TCourseBrowserPlatform::show(const TCourse *course)
{
    m_buttons->setCheckedId(course && course->TARGET_PLATFORM != 0 ? platformBrowserId
                                                                   : platformDesktopId);
}

// Without m_setting, a signal from this change could lead back into choose, which would see the
// desktop checked and answer StoreChoice.
void TCourseBrowserPlatform::checkDesktop()
{
    m_setting = true;
    m_buttons->setCheckedId(platformDesktopId);
    m_setting = false;
}

TCourseBrowserPlatform::Choice
TCourseBrowserPlatform::choose(const TCourse *test, QVector<int> &entryNums, bool &timeLimits)
{
    if (m_setting)
        return NoChoice;
    // The desktop needs no check of the test's content.
    if (m_buttons->checkedId() == platformDesktopId)
        return StoreChoice;
    if (test == nullptr || test->COURSE_TYPE != TCourse::TestType ||
        isBuiltInNumber(test->COURSE_NUM))
        return NoChoice;
    TTaskResult result;
    // Cleared before the check, so values left by the caller cannot count as findings.
    entryNums.clear();
    timeLimits = false;
    if (!test->browserUnsupportedEntries(result, m_session->database(), entryNums, timeLimits,
                                           m_library, m_topicNums)) {
        m_page->showError(tr("Cannot check for platform specific topics."), result, false);
        return NoChoice;
    }
    // Either finding is enough to need a conversion: no unsupported entries but a time limit still
    // leads to the questions, and so do three entries without one.
    if (entryNums.isEmpty() && !timeLimits)
        return StoreChoice;
    const QString appName = TProgramSettings::instance()->appName();
    if (!m_page->question(
            tr("The browser version of %1 currently has a limited selection of topics, and "
               "does not support test or entry time limits.")
                    .arg(appName) +
                QStringLiteral("\n\n") +
                tr("To make this browser compatible, we will remove all unsupported "
                   "content and time limits from your test to ensure that it functions "
                   "correctly!") +
                QStringLiteral("\n\n") + tr("Do you wish to continue?"),
            QMessageBox::No)) {
        // The click has already moved the buttons to the browser, so a refusal has to move them
        // back.
        checkDesktop();
        return NoChoice;
    }
    const bool sure = m_page->question(
        tr("Are you really sure?  You will not be able to get the entries or limits "
           "back again!") +
            QStringLiteral("\n\n") + tr("Do you wish to continue?"),
        QMessageBox::No);
    // The details keep the desktop until the conversion has been written.
    checkDesktop();
    return sure ? ConvertChoice : NoChoice;
}

void TCourseBrowserPlatform::convert(TCourse &test, const QVector<int> &entryNums,
                                     bool timeLimits) const
{
    TTaskResult result;
    // Each failure returns before the entry counts are read again, with a message for the step
    // that failed.
    switch (TCoursesStore(m_session->database())
                .convertToBrowser(result, test, entryNums, timeLimits)) {
    case TCoursesStore::EntriesFailed:
        m_page->showError(tr("Unable to delete entries."), result, false);
        return;
    case TCoursesStore::TimeLimitsFailed:
        m_page->showError(tr("Unable to clear entry time limits."), result, false);
        return;
    case TCoursesStore::CourseFailed:
        m_page->showError(tr("Unable to update setting."), result, false);
        return;
    case TCoursesStore::CommitFailed:
        m_page->showError(tr("Unable to commit delete entry."), result, false);
        return;
    default:
        break;
    }
    // The conversion may have removed entries, so the counts in memory are out of date. A failure
    // here is only reported; the conversion stands.
    if (!m_session->reloadEntryCounts(&test))
        m_page->showError(tr("Unable to reload entry counts."), m_session->result(), false);
}

void TCourseBrowserPlatform::explain() const
{
    const QString appName = TProgramSettings::instance()->appName();
    QString text;
    // An empty set means that every topic runs, so there is nothing to list. With the library
    // available as well, the text stays empty and no message appears.
    if (!m_topicNums.isEmpty()) {
        text =
            tr("Only the following %1 topics are available in the Browser interface:").arg(appName);
        const QList<TIntText> topics =
            topicIntTextListFor(m_session->topicManager()->topics(), m_topicNums.values(), false);
        for (const TIntText &topic : topics)
            text += QStringLiteral("\n    ") + topic.text;
        text += QStringLiteral("\n\n");
    }
    if (!m_library)
        text += tr("The library questions have not been implemented in the Browser interface.");
    if (!text.isEmpty())
        m_page->showInformation(text);
}

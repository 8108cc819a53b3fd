/*
 * Fits the courses page to a learning-platform launch and ties the launch's task to one course or
 * test. findAttachedCourse looks the task up and sets m_task and m_attachedNum, which update uses
 * to show and enable the attach controls and attach changes once the user agrees. The task itself
 * lives in the shared task list, and saving it is left to the caller of attach.
 */
#include "admin/courses/courseltiattachment.h"

#include "admin/adminpage.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/ltitasklist.h"
#include "data/settings/programsettings.h"

#include "ui_admincoursespage.h"

TCourseLtiAttachment::TCourseLtiAttachment(TAdminPage *page, Ui::TAdminCoursesPage &ui,
                                           TAppSession *session, bool testMode)
    : QObject(page), m_page(page), m_ui(ui), m_session(session), m_testMode(testMode)
{
    // This writes to the page's combo and label, so the page's widgets must already be set up when
    // the object is made.
    retranslate();
}

void TCourseLtiAttachment::setUpControls()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    // What the page shows of a learning-platform launch; the combo reaches
    // the record only where the launch's controls enable it.
    m_ui.btnAttachLti->hide();
    m_ui.groupLtiResultAttemptType->hide();
    m_ui.comboLtiResultAttemptType->setEnabled(false);
    if (settings->ltiLaunched() && settings->ltiLaunchInfo().partnerLaunch()) {
        m_ui.btnAttachLti->setText(QString());
        m_ui.btnAttachLti->setProperty("style", QStringLiteral("btnAttachLti"));
    }
    // Without a launch the program's own attempt limit applies, so its fields stay visible.
    const bool attemptLimits =
        !settings->ltiLaunched() || settings->ltiLaunchInfo().attemptLimits();
    m_ui.labelAttemptsLti->setVisible(!attemptLimits);
    if (!attemptLimits) {
        m_ui.courseNumAttempts->hide();
        m_ui.labelAttemptsMax->hide();
        m_ui.labelAttemptsHelp->hide();
    }
}

void TCourseLtiAttachment::retranslate()
{
    m_attachedSuffix = QStringLiteral(" (") + tr("ATTACHED") + QLatin1Char(')');
    // The numbers are the items' values and not their places in the list: the fourth item, for
    // example, stands for 2. Reordering the items is harmless as long as each text keeps its
    // number.
    m_ui.comboLtiResultAttemptType->setItems(TIntTextList{{0, tr("Last completed attempt")},
                                                          {4, tr("Best completed attempt")},
                                                          {5, tr("Worst completed attempt")},
                                                          {2, tr("Combined completed attempts")}},
                                             0, 0);
    const TProgramSettings *settings = TProgramSettings::instance();
    // The launch details are read only under a launch; otherwise the title is empty and the label
    // takes its plain wording.
    const QString title =
        settings->ltiLaunched() ? settings->ltiLaunchInfo().resourceLinkTitle() : QString();
    m_ui.labelLtiResultAttemptType->setText(
        title.isEmpty() ? tr("Result for task comes from:")
                        : tr("Result for task \"%1\" comes from:").arg(title));
}

void TCourseLtiAttachment::findAttachedCourse()
{
    // Both are reset first, so each early return below means that no task and no course is known.
    m_attachedNum = 0;
    m_task = nullptr;
    const TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->ltiLaunched())
        return;
    const TLtiLaunchInfo &launch = settings->ltiLaunchInfo();
    // A global resource isn't tied to a single task, so there is nothing to look up, and update
    // hides the attach button for it.
    if (!launch.isValid() || launch.resourceGlobal())
        return;
    // The pointer is borrowed from the list; this class never deletes it.
    m_task = TLtiTaskList::instance().findByResourceLinkId(launch.resourceLinkId());
    if (!m_task)
        return;
    // A task of another kind leaves the number at 0 but stays in m_task, so attach gives that task
    // a new target instead of adding a second one.
    if (m_task->kind() == TLtiTask::CourseKind)
        m_attachedNum = m_task->COURSE_NUM;
    else if (m_task->kind() == TLtiTask::TestKind)
        m_attachedNum = m_task->TEST_NUM;
}

void TCourseLtiAttachment::update(const TCourse *course, bool single)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->ltiLaunched())
        return;
    // The casts give the braced list a single element type, which the loop needs for deducing it.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui.labelTimeslots), static_cast<QWidget *>(m_ui.groupTimeslots),
          static_cast<QWidget *>(m_ui.classListHeading), static_cast<QWidget *>(m_ui.classList),
          static_cast<QWidget *>(m_ui.courseResultsUserView),
          static_cast<QWidget *>(m_ui.courseResultsShowEnd)})
        widget->hide();
    for (QAction *action : {m_ui.actionSelectAllClasses, m_ui.actionSelectNoClasses,
                            m_ui.actionDisableClassCourses, m_ui.actionResClearCourseAll})
        action->setVisible(false);
    m_ui.courseAllowResume->setEnabled(false);
    // Without a course this is false, which hides the results along with those of a plain course.
    const bool test = course && course->COURSE_TYPE == TCourse::TestType;
    m_ui.labelResults->setVisible(test);
    m_ui.groupResults->setVisible(test);

    const TLtiLaunchInfo &launch = settings->ltiLaunchInfo();
    const bool global = launch.resourceGlobal();
    const bool limits = launch.attemptLimits();
    m_ui.btnAttachLti->setVisible(!global);
    // The choice of attempt belongs to the attached course alone, and only where the launch leaves
    // attempt limits to the program. The null check on course must stand before the comparison of
    // numbers.
    m_ui.groupLtiResultAttemptType->setVisible(!global && course && limits &&
                                               course->COURSE_NUM == m_attachedNum);
    if (!global) {
        // Attaching needs exactly one selected course and a task without recorded results. The
        // database is asked only when one course is selected and a task exists, since a launch
        // without a task has no results to look for.
        bool possible = single;
        if (possible && m_task) {
            TTaskResult result;
            bool found = false;
            if (!m_task->hasResults(result, m_session->database(), found))
                m_page->showError(tr("An error occurred while checking for results."), result,
                                  false);
            else
                possible = !found;
        }
        m_ui.btnAttachLti->setEnabled(possible);
        m_ui.groupLtiResultAttemptType->setEnabled(possible);
        m_ui.btnAttachLti->setToolTip((m_testMode ? tr("Attach the selected test to %1")
                                                  : tr("Attach the selected course to %1"))
                                          .arg(launch.resourceLinkTitle()));
    }
    // Where the platform limits the attempts, a line naming it takes the place of the program's
    // own field and its two labels.
    if (!limits) {
        m_ui.labelAttemptsLti->setText(tr("Attempts are limited by %1.").arg(launch.lmsName()));
        m_ui.labelAttemptsLti->show();
        m_ui.labelAttempts->show();
        for (QWidget *widget : {static_cast<QWidget *>(m_ui.courseNumAttempts),
                                static_cast<QWidget *>(m_ui.labelAttemptsHelp),
                                static_cast<QWidget *>(m_ui.labelAttemptsMax)})
            widget->hide();
    } else {
        m_ui.labelAttemptsLti->hide();
    }
}

bool TCourseLtiAttachment::attach(const TCourse &course)
{
    const TLtiLaunchInfo &launch = TProgramSettings::instance()->ltiLaunchInfo();
    const QString caption = tr("Attaching task");
    const QString text = m_testMode
        ? tr("You are about to attach the '%1' test to your task '%2'.\n\nUntil there are "
             "results recorded for this task you can choose a different test to attach.\n\n"
             "Are you sure you wish to attach this test?")
        : tr("You are about to attach the '%1' course to your task '%2'.\n\nUntil there are "
             "results recorded for this task you can choose a different course to attach."
             "\n\nAre you sure you wish to attach this course?");
    // The question comes before any change, so declining leaves the task and the list as they
    // were. The two texts go in through one arg() call, so a "%2" within a course name is not
    // taken for a placeholder.
    if (!m_page->question(caption, text.arg(course.COURSE_NAME, launch.resourceLinkTitle()),
                          QMessageBox::No))
        return false;
    // The first attachment for this launch makes the task and puts it in the list under the
    // launch's resource link, where findAttachedCourse finds it later. A new task can have no
    // results, so only the other branch checks for them.
    if (m_task == nullptr) {
        auto *task = new TLtiTask;
        task->isNew = true;
        task->LTI_RESOURCE_LINK_ID = launch.resourceLinkId();
        TLtiTaskList::instance().append(task);
        m_task = task;
    } else {
        TTaskResult result;
        bool found = false;
        if (!m_task->hasResults(result, m_session->database(), found)) {
            m_page->showError(tr("An error occurred while checking for results."), result, false);
            found = false;
        }
        // Results may have been recorded after update enabled the button, so they are looked for
        // again here. Finding some switches the button off and leaves the old target in place.
        if (found) {
            m_page->showWarning(tr("Task cannot be reassigned"),
                                (m_testMode
                                     ? tr("You cannot change the test associated with your "
                                          "task '%1' because the task has already been "
                                          "attempted.")
                                     : tr("You cannot change the course associated with your "
                                          "task '%1' because the task has already been "
                                          "attempted."))
                                    .arg(launch.resourceLinkTitle()));
            m_ui.btnAttachLti->setEnabled(false);
            return false;
        }
        m_task->modified = true;
    }
    // The kind is set along with the number, because findAttachedCourse reads COURSE_NUM or
    // TEST_NUM by it. Setting m_attachedNum as well lets the next fill of the tree mark the new
    // course without another lookup.
    m_task->setTarget(m_testMode ? TLtiTask::TestKind : TLtiTask::CourseKind, course.COURSE_NUM);
    m_attachedNum = course.COURSE_NUM;
    return true;
}

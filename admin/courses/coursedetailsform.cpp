/*
 * Moves course values between TCourse records and the widgets of the admin courses page, in both
 * directions. enable comes before show: it sets which rows are visible and changeable and hands
 * back hasResults, which show needs for the lowest number of attempts. store copies the widgets
 * into one record, while applyOption, applyScoreDisplay and applyAttempts put one changed value
 * into the selected courses. Widget state carries over between calls: a partially checked box or a
 * special text in the spin box marks a value that show found to differ, until applyOption or
 * applyAttempts ends that state.
 */
#include "admin/courses/coursedetailsform.h"

#include "admin/adminpage.h"
#include "admin/storechangedvalue.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "widgets/buttongroup.h"

#include "ui_admincoursespage.h"

#include <algorithm>

namespace {

// The values of SCORE_DISPLAY that the three radios stand for.
enum CourseScoreDisplay { ScoreQuestionDetailed = 1, ScoreQuestionCount = 2, ScoreNone = 3 };

// Deleting courses and clearing their results are an administrator's.
constexpr int deletingAccess = 2;

// Outside an LTI launch the limits are shown; inside one the launch info decides. show and enable
// both ask here, so the help text and the spin box follow the same rule.
bool attemptLimitsShown()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    return !settings->ltiLaunched() || settings->ltiLaunchInfo().attemptLimits();
}

} // namespace

// The position of a box in m_optionBoxes is the index passed to TCourse's option and setOption, so
// courseAllowResume is option 0 and entriesUserView option 5; a box added or moved must keep to
// that numbering. m_fullEditing holds for one application number only and lifts the lock and
// CAN_DELETE conditions in enable.
TCourseDetailsForm::TCourseDetailsForm(TAdminPage *page, Ui::TAdminCoursesPage &ui,
                                       TAppSession *session, bool testMode)
    : QObject(page),
      m_page(page),
      m_ui(ui),
      m_session(session),
      m_testMode(testMode),
      m_fullEditing(TProgramSettings::instance()->appNum()
                    == TApplicationIdentity::allTopicsApplication),
      m_optionBoxes({ui.courseAllowResume, ui.testAllowTempoChange, ui.courseFeedback,
                     ui.courseResultsShowEnd, ui.courseResultsUserView, ui.entriesUserView}),
      m_typeGroup(new TButtonGroup(this))
{
    // The button ids are the COURSE_TYPE values themselves, so show can check a radio by the
    // stored type and store can read the type back without a table.
    m_typeGroup->addButton(ui.rbTypeCourse, TCourse::CourseType);
    m_typeGroup->addButton(ui.rbTypeTest, TCourse::TestType);
    m_typeGroup->addButton(ui.rbTypeLessons, TCourse::LessonsType);
    ui.comboApplication->setItems(session->applicationChoices(), 0, 0);
    ui.comboLessonTopic->setItems(topicIntTextList(session->topicManager()->topics(), false), 0,
                                  0);
    // With a length of 0 or below both fields keep the limit they have. The group name shares the
    // limit of the course name.
    const int nameLength = TCourse::nameMaxLength(session->database());
    if (nameLength > 0) {
        ui.courseName->setMaxLength(nameLength);
        ui.groupName->setMaxLength(nameLength);
    }
    ui.courseDesc->setMaxLength(TCourse::descriptionMaxLength(session->database()));
    ui.courseCopyright->setMaxLength(TCourse::copyrightMaxLength(session->database()));
}

// Counting a failed check as results is the cautious answer: enable then keeps the platform choice
// disabled, and show takes storedRetake as a lower bound for the attempts.
bool TCourseDetailsForm::hasResults(TCourse *course) const
{
    TTaskResult result;
    bool exist = true;
    if (!course->hasResults(result, m_session->database(), exist, false)) {
        m_page->showError(tr("An error occurred while checking for results."), result, false);
        return true;
    }
    return exist;
}

// With several selected, each course is compared with the shown one, and a single difference is
// enough to mark a value as mixed.
void TCourseDetailsForm::show(const TCourse *course, const QList<int> &selectedNums,
                              bool hasResults)
{
    // The blank course lets the code below read fields without null checks. showTimeslots and
    // showEntries still get the original pointer, because they clear their labels when there is no
    // course.
    const TCourse *shown = course ? course : &m_blankCourse;
    // Attempts cannot be set below storedRetake once results exist; without results the lowest
    // value is 1.
    int minAttempts = hasResults ? shown->storedRetake : 1;

    // Indexed like m_optionBoxes, so EntriesUserViewOption has to stay the highest option index.
    bool mixedOption[TCourse::EntriesUserViewOption + 1] = {};
    bool attemptsDiffer = false;
    bool scoresDiffer = false;
    if (selectedNums.size() > 1) {
        for (int number : selectedNums) {
            TCourse *other = m_session->courses()->findCourse(number);
            if (!other)
                continue;
            for (int i = 0; i < m_optionBoxes.size(); ++i) {
                if (other->option(i) != shown->option(i))
                    mixedOption[i] = true;
            }
            attemptsDiffer = attemptsDiffer || other->RETAKE != shown->RETAKE;
            scoresDiffer = scoresDiffer || other->SCORE_DISPLAY != shown->SCORE_DISPLAY;
            // The method is called through this because the parameter of the same name hides it.
            // The strictest course wins: with 1 for the shown course and stored values of 2 and 4
            // among the others, the minimum becomes 4.
            if (this->hasResults(other))
                minAttempts = qMax(minAttempts, other->storedRetake);
        }
    }

    // Unchanged texts stay, so that the cursor of a field being typed in
    // does not move.
    if (m_ui.courseName->text() != shown->COURSE_NAME)
        m_ui.courseName->setText(shown->COURSE_NAME);
    if (m_ui.groupName->text() != shown->GROUP_NAME)
        m_ui.groupName->setText(shown->GROUP_NAME);
    if (m_ui.courseDesc->toPlainText() != shown->COURSE_DESC)
        m_ui.courseDesc->setPlainText(shown->COURSE_DESC);
    m_typeGroup->setCheckedId(shown->COURSE_TYPE);
    for (int i = 0; i < m_optionBoxes.size(); ++i) {
        QCheckBox *box = m_optionBoxes.at(i);
        // Only a box with differing values gets the third state; switching it off for the others
        // keeps the user from clicking them into a partial check.
        box->setTristate(mixedOption[i]);
        if (mixedOption[i])
            box->setCheckState(Qt::PartiallyChecked);
        else
            box->setChecked(shown->option(i));
        box->update();
    }
    m_ui.comboLtiResultAttemptType->selectValue(shown->LTI_RESULT_ATTEMPT_TYPE);

    // The help explains a raised minimum, so it stays hidden while the minimum is 1.
    m_ui.labelAttemptsHelp->setVisible(attemptLimitsShown() && minAttempts > 1);
    // QSpinBox shows its special text in place of its lowest value, so the minimum goes one below
    // the real one. With minAttempts 3 the box holds 2 and shows the dash, and one step up gives
    // 3.
    if (attemptsDiffer) {
        // "-" until the user steps to a value for every selected course.
        m_ui.courseNumAttempts->setMinimum(minAttempts - 1);
        m_ui.courseNumAttempts->setSpecialValueText(QStringLiteral("-"));
        m_ui.courseNumAttempts->setValue(minAttempts - 1);
    } else {
        // The minimum is set before the value because QSpinBox limits a new value to its current
        // range; a minimum left from the previous course could otherwise change the number shown.
        m_ui.courseNumAttempts->setMinimum(minAttempts);
        m_ui.courseNumAttempts->setSpecialValueText(QString());
        m_ui.courseNumAttempts->setValue(shown->RETAKE);
    }
    showScoreDisplay(shown->SCORE_DISPLAY, scoresDiffer);

    showTimeslots(course);
    showTimeLimit(*shown);
    showEntries(course);
    if (m_ui.courseCopyright->toPlainText() != shown->COPYRIGHT_MESSAGE)
        m_ui.courseCopyright->setPlainText(shown->COPYRIGHT_MESSAGE);
    m_page->setCopyright(shown->COPYRIGHT_MESSAGE);
    m_ui.comboApplication->setCurrentValue(shown->APP_NUM);
    m_ui.comboLessonTopic->selectValue(shown->LESSON_TOPIC_NUM);
    m_ui.classList->checkValues(shown->classNums);
}

void TCourseDetailsForm::showScoreDisplay(int scoreDisplay, bool mixed)
{
    QAbstractButton *const radios[] = {m_ui.rbScoreDisplayQuestionDetailedFull,
                                       m_ui.rbScoreDisplayQuestionQtyDetailedFull,
                                       m_ui.rbScoreDisplayNone};
    if (mixed) {
        // Qt refuses to uncheck the checked radio of an exclusive set, so exclusivity is suspended
        // for the moment it takes to clear each one.
        for (QAbstractButton *radio : radios) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        return;
    }
    m_ui.rbScoreDisplayQuestionDetailedFull->setChecked(scoreDisplay == ScoreQuestionDetailed);
    m_ui.rbScoreDisplayQuestionQtyDetailedFull->setChecked(scoreDisplay == ScoreQuestionCount);
    m_ui.rbScoreDisplayNone->setChecked(scoreDisplay == ScoreNone);
}

int TCourseDetailsForm::checkedScoreDisplay() const
{
    if (m_ui.rbScoreDisplayQuestionDetailedFull->isChecked())
        return ScoreQuestionDetailed;
    if (m_ui.rbScoreDisplayQuestionQtyDetailedFull->isChecked())
        return ScoreQuestionCount;
    if (m_ui.rbScoreDisplayNone->isChecked())
        return ScoreNone;
    // No radio is checked after showScoreDisplay has cleared them for differing courses.
    return ScoreQuestionCount;
}

// The course type decides which rows are visible; the lock, CAN_DELETE, the number selected and
// stored results decide which can be changed. A null course hides the rows of every type.
void TCourseDetailsForm::enable(TCourse *course, const QList<int> &selectedNums,
                                bool &hasResults)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    // True for an empty selection as well as for one course. It holds back what can go into one
    // record only; options, attempts and score radios do not depend on it, as the apply methods
    // write those to each selected course.
    const bool single = selectedNums.size() < 2;
    // Without full editing, no course means not editable; a locked course is not editable either.
    const bool editable = m_fullEditing || (course && !course->isLocked());
    const bool ownText = m_fullEditing || (course && course->CAN_DELETE);
    const bool noEntries = !course || course->entryCount() < 1;
    const bool isTest = course && course->COURSE_TYPE == TCourse::TestType;
    const bool isLessons = course && course->COURSE_TYPE == TCourse::LessonsType;
    const bool notLessons = course && !isLessons;
    // No course counts as having results, which keeps the platform choice disabled.
    hasResults = course ? this->hasResults(course) : true;

    // These rows are for courses and tests, not lesson sets. The casts give the list one element
    // type, without which the loop's initializer list could not be deduced.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui.labelGroup), static_cast<QWidget *>(m_ui.groupName),
          static_cast<QWidget *>(m_ui.courseAllowResume),
          static_cast<QWidget *>(m_ui.courseResultsShowEnd),
          static_cast<QWidget *>(m_ui.courseResultsUserView),
          static_cast<QWidget *>(m_ui.entriesUserView),
          static_cast<QWidget *>(m_ui.labelOptions),
          static_cast<QWidget *>(m_ui.classListHeading), static_cast<QWidget *>(m_ui.classList),
          static_cast<QWidget *>(m_ui.labelResults), static_cast<QWidget *>(m_ui.groupResults),
          static_cast<QWidget *>(m_ui.labelTimeslots),
          static_cast<QWidget *>(m_ui.groupTimeslots)})
        widget->setVisible(notLessons);
    for (QAction *action : {m_ui.actionSelectAllClasses, m_ui.actionSelectNoClasses})
        action->setVisible(notLessons);
    const bool attemptsShown = notLessons && attemptLimitsShown();
    m_ui.courseNumAttempts->setVisible(attemptsShown);
    m_ui.labelAttempts->setVisible(attemptsShown);
    m_ui.labelAttemptsMax->setVisible(attemptsShown);
    for (QWidget *widget : {static_cast<QWidget *>(m_ui.courseFeedback),
                            static_cast<QWidget *>(m_ui.testAllowTempoChange),
                            static_cast<QWidget *>(m_ui.lockWhenImported),
                            static_cast<QWidget *>(m_ui.rbScoreDisplayQuestionDetailedFull),
                            static_cast<QWidget *>(m_ui.rbScoreDisplayQuestionQtyDetailedFull),
                            static_cast<QWidget *>(m_ui.rbScoreDisplayNone),
                            static_cast<QWidget *>(m_ui.labelTimeLimit),
                            static_cast<QWidget *>(m_ui.groupTimeLimit)})
        widget->setVisible(isTest);
    // The platform row needs both a test and a program in which the browser platform is available.
    const bool platformShown = isTest && settings->browserPlatformAvailable();
    m_ui.labelPlatform->setVisible(platformShown);
    m_ui.groupPlatform->setVisible(platformShown);
    m_ui.labelLessonTopic->setVisible(isLessons);
    m_ui.comboLessonTopic->setVisible(isLessons);

    // In test mode the test wording is used even when no course is selected and its type cannot be
    // asked.
    const bool testTexts = m_testMode || isTest;
    m_ui.courseAllowResume->setText(testTexts ? tr("Allow test to be resumed later")
                                              : tr("Allow course to be resumed later"));

    m_ui.courseDetails->setEnabled(course != nullptr);
    m_ui.btnSettingsCourse->setEnabled(course != nullptr);
    const bool administrator = m_session->currentUserHasAccess(deletingAccess);
    m_ui.actionResClearCourseAll->setEnabled(course != nullptr && administrator);
    m_ui.btnInsertCourse->setEnabled(single);
    m_ui.actionImportCourse->setEnabled(single);
    // CAN_DELETE of the current course speaks for that course alone, so it counts only when no
    // more than one is selected. The access level is required in both cases.
    m_ui.btnDeleteCourse->setEnabled((!single || ownText) && administrator);
    m_ui.btnDeleteCourse->setToolTip(
        testTexts ? (single ? tr("Delete Test") : tr("Delete Tests"))
                  : (single ? tr("Delete Course") : tr("Delete Courses")));
    for (QWidget *widget : {static_cast<QWidget *>(m_ui.btnTimeslots),
                            static_cast<QWidget *>(m_ui.labelTimeslotStatus),
                            static_cast<QWidget *>(m_ui.btnCopyCourse),
                            static_cast<QWidget *>(m_ui.btnEditEntries)})
        widget->setEnabled(editable && single);
    m_ui.actionExportCourse->setEnabled(editable && single);
    // Texts need all three conditions: an unlocked course may still have CAN_DELETE unset, and
    // then its name and description stay fixed while its options can change.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui.courseName), static_cast<QWidget *>(m_ui.courseDesc),
          static_cast<QWidget *>(m_ui.groupName), static_cast<QWidget *>(m_ui.courseCopyright),
          static_cast<QWidget *>(m_ui.lockWhenImported)})
        widget->setEnabled(editable && single && ownText);
    // The options, attempts and score radios are what a read-only course
    // keeps unchangeable besides its texts.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui.courseAllowResume),
          static_cast<QWidget *>(m_ui.courseResultsShowEnd),
          static_cast<QWidget *>(m_ui.courseResultsUserView),
          static_cast<QWidget *>(m_ui.entriesUserView),
          static_cast<QWidget *>(m_ui.courseFeedback),
          static_cast<QWidget *>(m_ui.testAllowTempoChange),
          static_cast<QWidget *>(m_ui.courseNumAttempts),
          static_cast<QWidget *>(m_ui.rbScoreDisplayQuestionDetailedFull),
          static_cast<QWidget *>(m_ui.rbScoreDisplayQuestionQtyDetailedFull),
          static_cast<QWidget *>(m_ui.rbScoreDisplayNone)})
        widget->setEnabled(editable);
    // Stored results fix the platform, even under full editing.
    m_ui.groupPlatform->setEnabled(single && ownText && editable && !hasResults);
    // Platform 0 is what store writes when platformBrowser is unchecked; with any other value the
    // time limit cannot be edited.
    const bool desktopOnly = !course || course->TARGET_PLATFORM == 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_ui.btnTimeLimit),
                            static_cast<QWidget *>(m_ui.labelTimeLimitInfo)})
        widget->setEnabled(single && editable && desktopOnly);
    // The type can change only while the course is empty, so existing entries never end up under
    // another type through this panel.
    m_ui.groupCourseType->setEnabled(single && noEntries);
    // Neither the lock nor CAN_DELETE matters here: application, lesson topic and classes can be
    // changed for a locked course too.
    for (QWidget *widget : {static_cast<QWidget *>(m_ui.comboApplication),
                            static_cast<QWidget *>(m_ui.comboLessonTopic),
                            static_cast<QWidget *>(m_ui.classList)})
        widget->setEnabled(single);
    for (QAction *action : {m_ui.actionSelectAllClasses, m_ui.actionSelectNoClasses,
                            m_ui.actionDisableClassCourses})
        action->setEnabled(single);
}

void TCourseDetailsForm::showEntries(const TCourse *course)
{
    // Clearing the label keeps an empty selection from reading like a course with no entries.
    if (!course) {
        m_ui.labelEntriesStatus->clear();
        return;
    }
    const int count = course->entryCount();
    if (count < 1)
        m_ui.labelEntriesStatus->setText(tr("No entries yet"));
    else if (count == 1)
        m_ui.labelEntriesStatus->setText(tr("Contains 1 entry"));
    else
        m_ui.labelEntriesStatus->setText(tr("Contains %1 entries").arg(count));
}

void TCourseDetailsForm::showTimeLimit(const TCourse &course)
{
    m_ui.labelTimeLimitInfo->setText(course.timeLimitText());
}

void TCourseDetailsForm::showTimeslots(const TCourse *course)
{
    if (!course) {
        m_ui.labelTimeslotStatus->clear();
        return;
    }
    // An empty list of timeslots means no restriction, not that the course is never available.
    m_ui.labelTimeslotStatus->setText(course->timeslots.isEmpty() ? tr("Available at any time")
                                                                  : tr("Times are restricted"));
}

// Needs a course that is not null, and reads every value from the widgets, so they must be showing
// this course when it is called.
void TCourseDetailsForm::store(TCourse *course) const
{
    bool &modified = course->modified;
    // The sort key follows a changed name only where CAN_DELETE is set; other courses keep their
    // place in the order when renamed.
    if (storeChangedValue(course->COURSE_NAME, m_ui.courseName->text(), modified)
        && course->CAN_DELETE)
        course->SORT_KEY = course->COURSE_NAME;
    storeChangedValue(course->GROUP_NAME, m_ui.groupName->text(), modified);
    storeChangedValue(course->COURSE_DESC, m_ui.courseDesc->toPlainText(), modified);
    // With no radio checked a QButtonGroup answers -1, which becomes 0 here. The type is stored
    // before the lesson topic below, whose condition therefore sees the newly chosen type.
    storeChangedValue(course->COURSE_TYPE, qMax(m_typeGroup->checkedId(), 0), modified);
    storeChangedValue(course->RESUME, m_ui.courseAllowResume->isChecked(), modified);
    storeChangedValue(course->ENTRIES_USER_VIEW, m_ui.entriesUserView->isChecked(), modified);
    storeChangedValue(course->RESULTS_SHOW_END, m_ui.courseResultsShowEnd->isChecked(), modified);
    storeChangedValue(course->RESULTS_USER_VIEW, m_ui.courseResultsUserView->isChecked(),
                      modified);
    storeChangedValue(course->SCORE_DISPLAY, checkedScoreDisplay(), modified);
    storeChangedValue(course->TEST_TELLANSWER, m_ui.courseFeedback->isChecked(), modified);
    // A disabled combo offers the user no choice, so its value is not taken over the stored one.
    if (m_ui.comboLtiResultAttemptType->isEnabled())
        storeChangedValue(course->LTI_RESULT_ATTEMPT_TYPE,
                          m_ui.comboLtiResultAttemptType->currentValue(0), modified);
    storeChangedValue(course->LOCK_WHEN_IMPORTED, m_ui.lockWhenImported->isChecked(), modified);
    storeChangedValue(course->TEST_TEMPO_CHANGE, m_ui.testAllowTempoChange->isChecked(),
                      modified);
    storeChangedValue(course->RETAKE, m_ui.courseNumAttempts->value(), modified);
    storeChangedValue(course->TARGET_PLATFORM, m_ui.platformBrowser->isChecked() ? 1 : 0,
                      modified);
    // The topic combo shows some topic even for a course without one; only
    // a lesson set, which shows the combo, takes its value.
    if (course->COURSE_TYPE == TCourse::LessonsType)
        storeChangedValue(course->LESSON_TOPIC_NUM, m_ui.comboLessonTopic->currentValue(-1),
                          modified);
    storeChangedValue(course->COPYRIGHT_MESSAGE, m_ui.courseCopyright->toPlainText(), modified);
    // An application the combo does not list stays the course's.
    if (m_ui.comboApplication->currentIndex() >= 0)
        storeChangedValue(course->APP_NUM, m_ui.comboApplication->currentValue(0), modified);
    // Sorting keeps the order in which the list returns its ticks from counting as a change: 7, 3
    // and 3, 7 compare equal.
    QList<int> classNums = m_ui.classList->checkedValues();
    std::sort(classNums.begin(), classNums.end());
    // A separate flag keeps a change of classes out of modified; it is recorded in
    // classLinksModified instead.
    bool classesChanged = false;
    if (storeChangedValue(course->classNums, classNums, classesChanged))
        course->classLinksModified = true;
}

bool TCourseDetailsForm::applyOption(QCheckBox *box, int state, const QList<int> &selectedNums)
{
    // A partial check comes from show marking a mixed option, not from a choice, so it must not
    // reach the courses. A box outside the list has index -1 and is ignored too.
    const int index = m_optionBoxes.indexOf(box);
    if (!box || index < 0 || state == Qt::PartiallyChecked)
        return false;
    // The user has now decided, so the box returns to two states. This also happens for a single
    // course, whose value is left to store.
    box->setTristate(false);
    if (selectedNums.size() < 2)
        return false;
    for (int number : selectedNums) {
        if (TCourse *course = m_session->courses()->findCourse(number))
            course->setOption(index, state == Qt::Checked);
    }
    // Says that the value went to the selection, even if each course already had it.
    return true;
}

// Each course keeps its own modified flag; numbers without a course are skipped.
void TCourseDetailsForm::applyScoreDisplay(const QList<int> &selectedNums)
{
    const int scoreDisplay = checkedScoreDisplay();
    for (int number : selectedNums) {
        if (TCourse *course = m_session->courses()->findCourse(number))
            storeChangedValue(course->SCORE_DISPLAY, scoreDisplay, course->modified);
    }
}

// The special text tells that show found differing attempts. If the box holds 2 as the dash, value
// 2 changes nothing; value 3 raises the minimum to 3 and is stored.
bool TCourseDetailsForm::applyAttempts(int value, const QList<int> &selectedNums)
{
    QSpinBox *attempts = m_ui.courseNumAttempts;
    if (!attempts->specialValueText().isEmpty()) {
        if (value == attempts->minimum())
            return false;
        // Both steps belong together: raising the minimum makes the dash unreachable, and clearing
        // the text lets the new lowest value appear as a number.
        attempts->setMinimum(attempts->minimum() + 1);
        attempts->setSpecialValueText(QString());
    }
    for (int number : selectedNums) {
        if (TCourse *course = m_session->courses()->findCourse(number))
            storeChangedValue(course->RETAKE, value, course->modified);
    }
    return true;
}

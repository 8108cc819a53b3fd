// The details panel of the courses page: filling it from the current
// course, showing and enabling its rows for that course, storing the edits
// into the record, checking them and saving every dirty course and
// learning-platform task in one transaction.

#include "admin/courses/admincoursespage.h"

#include "admin/storechangedvalue.h"
#include "core/base/taskresult.h"
#include "core/updatesblocker.h"
#include "data/courses/courselist.h"
#include "data/courses/coursesstore.h"
#include "data/session/appsession.h"
#include "data/session/ltitasklist.h"
#include "data/settings/programsettings.h"
#include "widgets/buttongroup.h"

#include "ui_admincoursespage.h"

#include <QTimer>

#include <algorithm>

namespace {

// The values of SCORE_DISPLAY that the three radios stand for.
enum CourseScoreDisplay { ScoreQuestionDetailed = 1, ScoreQuestionCount = 2, ScoreNone = 3 };

// Courses change in one save; the session tells the other pages once the
// save is through.
constexpr int coursesPageSignalDelayMs = 10;

// Deleting courses and clearing their results are an administrator's.
constexpr int deletingAccess = 2;


} // namespace

bool TAdminCoursesPage::courseHasResults(TCourse *course)
{
    TTaskResult result;
    bool exist = true;
    if (!course->hasResults(result, session()->database(), exist, false)) {
        showError(tr("An error occurred while checking for results."), result, false);
        return true;
    }
    return exist;
}

void TAdminCoursesPage::showCourseDetails()
{
    readSelection();
    currentNum = ui->courseList->currentValue(0);
    busy = true;
    TCourse *course = currentCourse();
    bool hasResults = true;
    applyDetailsEnabling(course, hasResults);
    const TCourse *shown = course ? course : &blankCourse;
    int minAttempts = hasResults ? shown->storedRetake : 1;

    bool mixedOption[TCourse::EntriesUserViewOption + 1] = {};
    bool attemptsDiffer = false;
    bool scoresDiffer = false;
    if (selectedNums.size() > 1) {
        for (int number : qAsConst(selectedNums)) {
            TCourse *other = session()->courses()->findCourse(number);
            if (!other)
                continue;
            for (int i = 0; i < optionBoxes.size(); ++i) {
                if (other->option(i) != shown->option(i))
                    mixedOption[i] = true;
            }
            attemptsDiffer = attemptsDiffer || other->RETAKE != shown->RETAKE;
            scoresDiffer = scoresDiffer || other->SCORE_DISPLAY != shown->SCORE_DISPLAY;
            if (courseHasResults(other))
                minAttempts = qMax(minAttempts, other->storedRetake);
        }
    }

    // Unchanged texts stay, so that the cursor of a field being typed in
    // does not move.
    if (ui->courseName->text() != shown->COURSE_NAME)
        ui->courseName->setText(shown->COURSE_NAME);
    if (ui->groupName->text() != shown->GROUP_NAME)
        ui->groupName->setText(shown->GROUP_NAME);
    if (ui->courseDesc->toPlainText() != shown->COURSE_DESC)
        ui->courseDesc->setPlainText(shown->COURSE_DESC);
    typeGroup->setCheckedId(shown->COURSE_TYPE);
    for (int i = 0; i < optionBoxes.size(); ++i) {
        QCheckBox *box = optionBoxes.at(i);
        box->setTristate(mixedOption[i]);
        if (mixedOption[i])
            box->setCheckState(Qt::PartiallyChecked);
        else
            box->setChecked(shown->option(i));
        box->update();
    }
    ui->comboLtiResultAttemptType->selectValue(shown->LTI_RESULT_ATTEMPT_TYPE);

    const TProgramSettings *settings = TProgramSettings::instance();
    const bool attemptLimits =
        !settings->ltiLaunched() || settings->ltiLaunchInfo().attemptLimits();
    ui->labelAttemptsHelp->setVisible(attemptLimits && minAttempts > 1);
    if (attemptsDiffer) {
        // "-" until the user steps to a value for every selected course.
        ui->courseNumAttempts->setMinimum(minAttempts - 1);
        ui->courseNumAttempts->setSpecialValueText(QStringLiteral("-"));
        ui->courseNumAttempts->setValue(minAttempts - 1);
    } else {
        ui->courseNumAttempts->setMinimum(minAttempts);
        ui->courseNumAttempts->setSpecialValueText(QString());
        ui->courseNumAttempts->setValue(shown->RETAKE);
    }
    showScoreDisplay(shown->SCORE_DISPLAY, scoresDiffer);
    platformGroup->setCheckedId(shown->TARGET_PLATFORM != 0 ? 1 : 0);

    updateTimeslotSummary();
    updateTimeLimitSummary(shown);
    updateEntriesSummary();
    if (ui->courseCopyright->toPlainText() != shown->COPYRIGHT_MESSAGE)
        ui->courseCopyright->setPlainText(shown->COPYRIGHT_MESSAGE);
    setCopyright(shown->COPYRIGHT_MESSAGE);
    ui->comboApplication->setCurrentValue(shown->APP_NUM);
    ui->comboLessonTopic->selectValue(shown->LESSON_TOPIC_NUM);
    ui->classList->checkValues(shown->classNums);
    busy = false;
}

void TAdminCoursesPage::showScoreDisplay(int scoreDisplay, bool mixed)
{
    QAbstractButton *const radios[] = {ui->rbScoreDisplayQuestionDetailedFull,
                                       ui->rbScoreDisplayQuestionQtyDetailedFull,
                                       ui->rbScoreDisplayNone};
    if (mixed) {
        for (QAbstractButton *radio : radios) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        return;
    }
    ui->rbScoreDisplayQuestionDetailedFull->setChecked(scoreDisplay == ScoreQuestionDetailed);
    ui->rbScoreDisplayQuestionQtyDetailedFull->setChecked(scoreDisplay == ScoreQuestionCount);
    ui->rbScoreDisplayNone->setChecked(scoreDisplay == ScoreNone);
}

int TAdminCoursesPage::checkedScoreDisplay() const
{
    if (ui->rbScoreDisplayQuestionDetailedFull->isChecked())
        return ScoreQuestionDetailed;
    if (ui->rbScoreDisplayQuestionQtyDetailedFull->isChecked())
        return ScoreQuestionCount;
    if (ui->rbScoreDisplayNone->isChecked())
        return ScoreNone;
    return ScoreQuestionCount;
}

void TAdminCoursesPage::applyDetailsEnabling(TCourse *course, bool &hasResults)
{
    const TUpdatesBlocker blocker(this);
    const TProgramSettings *settings = TProgramSettings::instance();
    const bool single = selectedNums.size() < 2;
    const bool editable = fullEditing || (course && !course->isLocked());
    const bool ownText = fullEditing || (course && course->CAN_DELETE);
    const bool noEntries = !course || course->entryCount() < 1;
    const bool attemptLimits =
        !settings->ltiLaunched() || settings->ltiLaunchInfo().attemptLimits();
    const bool isTest = course && course->COURSE_TYPE == TCourse::TestType;
    const bool isLessons = course && course->COURSE_TYPE == TCourse::LessonsType;
    const bool notLessons = course && !isLessons;
    hasResults = course ? courseHasResults(course) : true;

    for (QWidget *widget :
         {static_cast<QWidget *>(ui->labelGroup), static_cast<QWidget *>(ui->groupName),
          static_cast<QWidget *>(ui->courseAllowResume),
          static_cast<QWidget *>(ui->courseResultsShowEnd),
          static_cast<QWidget *>(ui->courseResultsUserView),
          static_cast<QWidget *>(ui->entriesUserView), static_cast<QWidget *>(ui->labelOptions),
          static_cast<QWidget *>(ui->classListHeading), static_cast<QWidget *>(ui->classList),
          static_cast<QWidget *>(ui->labelResults), static_cast<QWidget *>(ui->groupResults),
          static_cast<QWidget *>(ui->labelTimeslots),
          static_cast<QWidget *>(ui->groupTimeslots)})
        widget->setVisible(notLessons);
    for (QAction *action : {ui->actionSelectAllClasses, ui->actionSelectNoClasses})
        action->setVisible(notLessons);
    const bool attemptsShown = notLessons && attemptLimits;
    ui->courseNumAttempts->setVisible(attemptsShown);
    ui->labelAttempts->setVisible(attemptsShown);
    ui->labelAttemptsMax->setVisible(attemptsShown);
    for (QWidget *widget : {static_cast<QWidget *>(ui->courseFeedback),
                            static_cast<QWidget *>(ui->testAllowTempoChange),
                            static_cast<QWidget *>(ui->lockWhenImported),
                            static_cast<QWidget *>(ui->rbScoreDisplayQuestionDetailedFull),
                            static_cast<QWidget *>(ui->rbScoreDisplayQuestionQtyDetailedFull),
                            static_cast<QWidget *>(ui->rbScoreDisplayNone),
                            static_cast<QWidget *>(ui->labelTimeLimit),
                            static_cast<QWidget *>(ui->groupTimeLimit)})
        widget->setVisible(isTest);
    const bool platformShown = isTest && settings->browserPlatformAvailable();
    ui->labelPlatform->setVisible(platformShown);
    ui->groupPlatform->setVisible(platformShown);
    ui->labelLessonTopic->setVisible(isLessons);
    ui->comboLessonTopic->setVisible(isLessons);

    const bool testTexts = isTestMode() || isTest;
    ui->courseAllowResume->setText(testTexts ? tr("Allow test to be resumed later")
                                             : tr("Allow course to be resumed later"));

    ui->courseDetails->setEnabled(course != nullptr);
    ui->btnSettingsCourse->setEnabled(course != nullptr);
    const bool administrator = session()->currentUserHasAccess(deletingAccess);
    ui->actionResClearCourseAll->setEnabled(course != nullptr && administrator);
    ui->btnInsertCourse->setEnabled(single);
    ui->actionImportCourse->setEnabled(single);
    ui->btnDeleteCourse->setEnabled((!single || ownText) && administrator);
    ui->btnDeleteCourse->setToolTip(
        testTexts ? (single ? tr("Delete Test") : tr("Delete Tests"))
                  : (single ? tr("Delete Course") : tr("Delete Courses")));
    for (QWidget *widget : {static_cast<QWidget *>(ui->btnTimeslots),
                            static_cast<QWidget *>(ui->labelTimeslotStatus),
                            static_cast<QWidget *>(ui->btnCopyCourse),
                            static_cast<QWidget *>(ui->btnEditEntries)})
        widget->setEnabled(editable && single);
    ui->actionExportCourse->setEnabled(editable && single);
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->courseName), static_cast<QWidget *>(ui->courseDesc),
          static_cast<QWidget *>(ui->groupName), static_cast<QWidget *>(ui->courseCopyright),
          static_cast<QWidget *>(ui->lockWhenImported)})
        widget->setEnabled(editable && single && ownText);
    // The options, attempts and score radios are what a read-only course
    // keeps unchangeable besides its texts.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->courseAllowResume),
          static_cast<QWidget *>(ui->courseResultsShowEnd),
          static_cast<QWidget *>(ui->courseResultsUserView),
          static_cast<QWidget *>(ui->entriesUserView),
          static_cast<QWidget *>(ui->courseFeedback),
          static_cast<QWidget *>(ui->testAllowTempoChange),
          static_cast<QWidget *>(ui->courseNumAttempts),
          static_cast<QWidget *>(ui->rbScoreDisplayQuestionDetailedFull),
          static_cast<QWidget *>(ui->rbScoreDisplayQuestionQtyDetailedFull),
          static_cast<QWidget *>(ui->rbScoreDisplayNone)})
        widget->setEnabled(editable);
    ui->groupPlatform->setEnabled(single && ownText && editable && !hasResults);
    const bool desktopOnly = !course || course->TARGET_PLATFORM == 0;
    for (QWidget *widget : {static_cast<QWidget *>(ui->btnTimeLimit),
                            static_cast<QWidget *>(ui->labelTimeLimitInfo)})
        widget->setEnabled(single && editable && desktopOnly);
    ui->groupCourseType->setEnabled(single && noEntries);
    for (QWidget *widget : {static_cast<QWidget *>(ui->comboApplication),
                            static_cast<QWidget *>(ui->comboLessonTopic),
                            static_cast<QWidget *>(ui->classList)})
        widget->setEnabled(single);
    for (QAction *action : {ui->actionSelectAllClasses, ui->actionSelectNoClasses,
                            ui->actionDisableClassCourses})
        action->setEnabled(single);
    updateLti(course);
}

void TAdminCoursesPage::updateEntriesSummary()
{
    const TCourse *course = currentCourse();
    if (!course) {
        ui->labelEntriesStatus->clear();
        return;
    }
    const int count = course->entryCount();
    if (count < 1)
        ui->labelEntriesStatus->setText(tr("No entries yet"));
    else if (count == 1)
        ui->labelEntriesStatus->setText(tr("Contains 1 entry"));
    else
        ui->labelEntriesStatus->setText(tr("Contains %1 entries").arg(count));
}

void TAdminCoursesPage::updateTimeLimitSummary(const TCourse *course)
{
    ui->labelTimeLimitInfo->setText(course->timeLimitText());
}

void TAdminCoursesPage::updateTimeslotSummary()
{
    const TCourse *course = currentCourse();
    if (!course) {
        ui->labelTimeslotStatus->clear();
        return;
    }
    ui->labelTimeslotStatus->setText(course->timeslots.isEmpty() ? tr("Available at any time")
                                                                 : tr("Times are restricted"));
}

bool TAdminCoursesPage::storeCourseDetails(bool validate)
{
    if (currentNum <= 0 || selectedNums.size() != 1 || busy)
        return true;
    TCourse *course = currentCourse();
    if (!course)
        return true;

    bool &modified = course->modified;
    if (storeChangedValue(course->COURSE_NAME, ui->courseName->text(), modified)
        && course->CAN_DELETE)
        course->SORT_KEY = course->COURSE_NAME;
    storeChangedValue(course->GROUP_NAME, ui->groupName->text(), modified);
    storeChangedValue(course->COURSE_DESC, ui->courseDesc->toPlainText(), modified);
    storeChangedValue(course->COURSE_TYPE, qMax(typeGroup->checkedId(), 0), modified);
    storeChangedValue(course->RESUME, ui->courseAllowResume->isChecked(), modified);
    storeChangedValue(course->ENTRIES_USER_VIEW, ui->entriesUserView->isChecked(), modified);
    storeChangedValue(course->RESULTS_SHOW_END, ui->courseResultsShowEnd->isChecked(), modified);
    storeChangedValue(course->RESULTS_USER_VIEW, ui->courseResultsUserView->isChecked(), modified);
    storeChangedValue(course->SCORE_DISPLAY, checkedScoreDisplay(), modified);
    storeChangedValue(course->TEST_TELLANSWER, ui->courseFeedback->isChecked(), modified);
    if (ui->comboLtiResultAttemptType->isEnabled())
        storeChangedValue(course->LTI_RESULT_ATTEMPT_TYPE,
                   ui->comboLtiResultAttemptType->currentValue(0), modified);
    storeChangedValue(course->LOCK_WHEN_IMPORTED, ui->lockWhenImported->isChecked(), modified);
    storeChangedValue(course->TEST_TEMPO_CHANGE, ui->testAllowTempoChange->isChecked(), modified);
    storeChangedValue(course->RETAKE, ui->courseNumAttempts->value(), modified);
    storeChangedValue(course->TARGET_PLATFORM, ui->platformBrowser->isChecked() ? 1 : 0, modified);
    // The topic combo shows some topic even for a course without one; only
    // a lesson set, which shows the combo, takes its value.
    if (course->COURSE_TYPE == TCourse::LessonsType)
        storeChangedValue(course->LESSON_TOPIC_NUM, ui->comboLessonTopic->currentValue(-1),
                          modified);
    storeChangedValue(course->COPYRIGHT_MESSAGE, ui->courseCopyright->toPlainText(), modified);
    // An application the combo does not list stays the course's.
    if (ui->comboApplication->currentIndex() >= 0)
        storeChangedValue(course->APP_NUM, ui->comboApplication->currentValue(0), modified);
    QList<int> classNums = ui->classList->checkedValues();
    std::sort(classNums.begin(), classNums.end());
    bool classesChanged = false;
    if (storeChangedValue(course->classNums, classNums, classesChanged))
        course->classLinksModified = true;

    if (!validate)
        return true;
    QString complaint = course->validate(session()->database());
    if (complaint.isEmpty() && session()->courses()->findSameName(course) >= 0)
        complaint = tr("You have cannot have two %1 with the same name")
                        .arg(TCourse::typeName(course->COURSE_TYPE, true));
    if (!complaint.isEmpty()) {
        if (offerDiscard(complaint, TTaskResult()))
            return true;
        ui->courseList->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return saveCourseDetails();
}

bool TAdminCoursesPage::offerDiscard(const QString &problem, const TTaskResult &result)
{
    const QString kind = isTestMode() ? tr("test") : tr("course");
    const QString text = problem + QStringLiteral("\n\n")
        + tr("Change the %1 and try again, or discard your changes to go on.").arg(kind);
    if (!IMessageRoutines::questionWithDetails(this, messageCaption(), text, result,
                                               tr("Discard Changes"), tr("Keep Editing"),
                                               QMessageBox::No, QString()))
        return false;
    // The records go back to what the database holds.
    if (!session()->reloadCourses(true))
        showError(tr("We couldn't read course details."), session()->result(), false);
    return true;
}

bool TAdminCoursesPage::saveCourseDetails()
{
    TAppSession *appSession = session();
    TTaskResult result;
    QString problem;
    switch (TCoursesStore(appSession->database())
                .saveChanged(result, *appSession->courses(), TLtiTaskList::instance())) {
    case TCoursesStore::Unchanged:
        return true;
    case TCoursesStore::Written:
        QTimer::singleShot(coursesPageSignalDelayMs, appSession,
                           &TAppSession::courseDetailsChanged);
        return true;
    case TCoursesStore::TasksFailed:
        problem = tr("We couldn't alter your task.");
        break;
    case TCoursesStore::CommitFailed:
        problem = isTestMode() ? tr("We couldn't commit test or task details.")
                               : tr("We couldn't commit course or task details.");
        break;
    default:
        problem = isTestMode() ? tr("We couldn't save test details.")
                               : tr("We couldn't save course details.");
        break;
    }
    return offerDiscard(problem, result);
}

void TAdminCoursesPage::saveAndReloadCourses(int courseNum)
{
    saveCourseDetails();
    reselectNum = courseNum;
    if (!session()->reloadCourses(true))
        showError(tr("We couldn't read course details."), session()->result(), false);
}

void TAdminCoursesPage::nameGroupEditingTimeout()
{
    if (nameEditBusy)
        return;
    nameEditBusy = true;
    if (currentNum > 0 && storeCourseDetails(false)) {
        session()->courses()->sort();
        refreshCourseList();
        emit session()->courseNameGroupChanged();
    }
    nameEditBusy = false;
}

void TAdminCoursesPage::checkbox_stateChanged(int state)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    const int index = optionBoxes.indexOf(box);
    if (!box || busy || index < 0 || state == Qt::PartiallyChecked)
        return;
    box->setTristate(false);
    if (selectedNums.size() < 2)
        return;
    for (int number : qAsConst(selectedNums)) {
        if (TCourse *course = session()->courses()->findCourse(number))
            course->setOption(index, state == Qt::Checked);
    }
    saveCourseDetails();
}

void TAdminCoursesPage::scoreDisplayClicked()
{
    if (busy || selectedNums.size() < 2)
        return;
    const int scoreDisplay = checkedScoreDisplay();
    for (int number : qAsConst(selectedNums)) {
        TCourse *course = session()->courses()->findCourse(number);
        if (course)
            storeChangedValue(course->SCORE_DISPLAY, scoreDisplay, course->modified);
    }
    saveCourseDetails();
}

void TAdminCoursesPage::courseTypeClicked()
{
    if (busy)
        return;
    saveBeforeLeaving();
    bool hasResults = true;
    applyDetailsEnabling(currentCourse(), hasResults);
}

void TAdminCoursesPage::on_courseNumAttempts_valueChanged(int value)
{
    if (busy || selectedNums.size() < 2)
        return;
    QSpinBox *attempts = ui->courseNumAttempts;
    if (!attempts->specialValueText().isEmpty()) {
        if (value == attempts->minimum())
            return;
        attempts->setMinimum(attempts->minimum() + 1);
        attempts->setSpecialValueText(QString());
    }
    for (int number : qAsConst(selectedNums)) {
        TCourse *course = session()->courses()->findCourse(number);
        if (course)
            storeChangedValue(course->RETAKE, value, course->modified);
    }
    saveCourseDetails();
}

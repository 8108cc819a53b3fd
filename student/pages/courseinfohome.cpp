/*
 * Fills the home panel from one course or test and decides whether its two buttons can be used.
 * setCourse writes the facts, leaves the bar to showProgress and then sets the buttons from the
 * rights, the availability, the attempts and the caller's mayStart. A null course or a change of
 * language ends in showNothing, which disables the buttons until setCourse is called again. Clicks
 * leave as signals, a start only after startPressed has let it through.
 */
#include "student/pages/courseinfohome.h"

#include "core/i18nsystem.h"
#include "core/messageroutines.h"
#include "data/courses/course.h"
#include "data/settings/programsettings.h"

#include "ui_courseinfohome.h"

#include <algorithm>

namespace {

const QString noValueText = QStringLiteral("-");

// The home page reads the entries as summaries, with their questions.
int questionCount(const TCourse &course)
{
    int questions = 0;
    for (const TCourseEntrySummary &entry : course.entrySummaries)
        questions += entry.questions;
    return questions;
}

} // namespace

TCourseInfoHome::TCourseInfoHome(QWidget *parent)
    : QFrame(parent), ui(new Ui::CourseInfoHome)
{
    ui->setupUi(this);
    connect(ui->btnStart, &QPushButton::clicked, this, &TCourseInfoHome::startPressed);
    connect(ui->btnResume, &QPushButton::clicked, this, &TCourseInfoHome::resumeClicked);
}

// Defined here, where the generated header makes the form class complete; unique_ptr needs that to
// delete it.
TCourseInfoHome::~TCourseInfoHome() = default;

QPushButton *TCourseInfoHome::startButton() const
{
    return ui->btnStart;
}

QPushButton *TCourseInfoHome::resumeButton() const
{
    return ui->btnResume;
}

void TCourseInfoHome::setCourse(const TCourse *course, bool mayStart)
{
    if (!course) {
        showNothing();
        return;
    }
    const bool test = course->COURSE_TYPE == TCourse::TestType;
    const bool lessons = course->COURSE_TYPE == TCourse::LessonsType;
    const TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    // Tests and courses have separate pairs of rights, and both rights of a pair must hold.
    // Without them the buttons are hidden, not just disabled.
    const bool startRight = test ? rights.show_tests && rights.user_start_test
                                 : rights.show_courses && rights.user_start_course;

    const int attempts = course->attempts.size();

    ui->taskHeading->setText(course->COURSE_NAME);
    ui->description->setText(course->COURSE_DESC);
    ui->entryCount->setText(QString::number(course->entryCount()));
    ui->totalQuestions->setText(QString::number(questionCount(*course)));
    ui->timeLimitInfo->setText(course->timeLimitText());
    ui->canResume->setText(course->RESUME ? tr("Yes") : tr("No"));
    ui->maxAttempts->setText(QString::number(course->RETAKE));
    // An open attempt is already counted: with RETAKE 3 and three attempts in the list this shows
    // 0, even if the third can still be resumed.
    ui->remainingAttempts->setText(QString::number(course->RETAKE - attempts));
    showProgress(*course);

    // Stays true for lessons and for a course without time slots; otherwise availabilityText
    // reports through the pointer.
    bool available = true;
    if (lessons || course->timeslots.isEmpty())
        ui->timeslotInfo->setText(tr("Always available."));
    else
        ui->timeslotInfo->setText(course->timeslots.availabilityText(Ti18nSystem::instance()->locale(), &available));
    ui->labelTimeslot->setVisible(!lessons);
    ui->timeslotInfo->setVisible(!lessons);

    // A completion of 0 is an attempt still open.
    const bool lastOpen = attempts > 0 && course->attempts.last().completion == 0;
    ui->btnStart->setVisible(startRight);
    ui->btnResume->setVisible(startRight);
    ui->btnStart->setEnabled(available && mayStart && attempts < course->RETAKE);
    // The attempt limit is not checked here, since resuming goes on with an attempt already
    // counted.
    ui->btnResume->setEnabled(mayStart && available && course->RESUME && lastOpen);
}

void TCourseInfoHome::retranslate()
{
    ui->retranslateUi(this);
    // The form's placeholders would show until the course is given again.
    ui->taskHeading->clear();
    showNothing();
}

void TCourseInfoHome::showProgress(const TCourse &course)
{
    const bool test = course.COURSE_TYPE == TCourse::TestType;
    const int attempts = course.attempts.size();
    const int maximum = test ? questionCount(course) : course.entryCount();
    ui->latestAttempt->setVisible(attempts > 0);
    ui->latestAttempt->setText(tr("ATTEMPT %1").arg(attempts));
    // A finished test attempt has a score; an open one, or a course, shows
    // how far it has come.
    const bool scored = test && attempts > 0 && course.attempts.last().completion != 0;
    ui->labelProgress->setText(scored ? tr("Score - Attempt %1").arg(attempts)
                                      : tr("Progress - Attempt %1").arg(attempts));
    // A maximum of 0 must not reach setRange, because a QProgressBar with the range 0 to 0 turns
    // into a busy indicator. The return below also keeps last() away from an empty list.
    const bool barShown = maximum > 0 && attempts > 0;
    ui->labelProgress->setVisible(barShown);
    ui->progressBar->setVisible(barShown);
    if (!barShown)
        return;

    // A test counts the questions answered right, a course how far the
    // entries completed reach.
    int value = 0;
    // In a test, entries with 8 and 6 right answers give 14. In a course, completed entries 1, 2
    // and 5 give 5, the highest number and not the count of three.
    for (const TCourseEntryResult &result : course.attempts.last().entryResults) {
        if (test)
            value += result.complexCorrect;
        else if (result.completed)
            value = std::max(value, result.entryNum);
    }
    ui->progressBar->setRange(0, maximum);
    // The bar ignores a value outside its range and would keep the last
    // course's value.
    ui->progressBar->setValue(std::clamp(value, 0, maximum));
    // Replaces the ATTEMPT text set above, which stays only when there is nothing to count.
    ui->latestAttempt->setText(ui->progressBar->text());
}

void TCourseInfoHome::showNothing()
{
    ui->description->clear();
    for (QLabel *label : {ui->entryCount, ui->totalQuestions, ui->timeLimitInfo, ui->canResume,
                          ui->maxAttempts, ui->remainingAttempts})
        label->setText(noValueText);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->labelTimeslot, ui->timeslotInfo, ui->labelProgress, ui->progressBar,
             ui->latestAttempt})
        widget->hide();
    // Only the enabled state changes; whether the buttons are visible stays as the last setCourse
    // left it.
    ui->btnStart->setEnabled(false);
    ui->btnResume->setEnabled(false);
}

void TCourseInfoHome::startPressed()
{
    // The state of the resume button doubles as the test for a resumable attempt, so setCourse has
    // to keep it right. While it is disabled the start passes on without a question.
    if (ui->btnResume->isEnabled()
        && !IMessageRoutines::question(
            this, tr("Start"),
            tr("You can still resume your last attempt. \n\nIf you start a new attempt you "
               "cannot go back and resume any prior attempts. \n\nAre you really sure that you "
               "wish to start a new attempt?"),
            QMessageBox::No))
        return;
    emit startClicked();
}

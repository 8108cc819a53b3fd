/*
 * Sets up a session on a seeded database copy, writes courses into it and runs them with a real
 * course runner. The constructor loads topics and syllabi, which start later hands to the runner,
 * so its error text should be checked first. A test then describes entries, stores them with
 * writeCourse, starts the number it gets back and answers the forms that the sample topic makes.
 * The runner, the course writer and rows all work on the same database.
 */
#include "support/courserunnerfixture.h"

#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/courserunner.h"
#include "support/databasescripts.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

CourseRunnerFixture::CourseRunnerFixture(SampleTopic &topic)
    : drillFixture(topic),
      topic(topic)
{
    if (!seed.isValid()) {
        m_errorText = seed.errorText();
        return;
    }
    // Has to come before the loads below, so that the session and the seed work on one database.
    drillFixture.session.database() = seed.database();
    // Everything, built-in rows too, comes from the copy.
    TProgramSettings::instance()->databaseCloud = false;
    TTaskResult result;
    QSharedPointer<TTopicManager> manager = drillFixture.session.topicManager();
    // The syllabi are loaded with this manager, so it has to hold its topics first. Each failure
    // returns early with its reason, leaving the topic without makesForms.
    if (!manager->load(result, seed.database(), 1, false)) {
        m_errorText = result.fullText();
        return;
    }
    topics = manager->topics();
    syllabi = drillFixture.session.syllabi();
    if (!syllabi->reload(result, seed.database(), manager, false)) {
        m_errorText = result.fullText();
        return;
    }
    if (QSharedPointer<TClass> schoolClass = drillFixture.session.currentClass())
        schoolClass->RETRYWRONG = false;
    // The student whose results the runs write.
    m_errorText = seed.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, "
                                           "FIRST_NAME, LAST_NAME) values (%1, 'student', "
                                           "'Sam', 'Student')")
                                .arg(studentNum));
    // The session's user takes the number of the row just inserted, so results are stored under a
    // student that exists, and userNum returns it.
    if (QSharedPointer<TUser> user = drillFixture.session.currentUser())
        user->USER_NUM = studentNum;
    topic.makesForms = true;
}

CourseRunnerFixture::~CourseRunnerFixture()
{
    // The runner holds pointers to the session, the anchor and the tool bar, so it goes while they
    // still exist, whatever the order of the members.
    runner.reset();
    // Objects released with deleteLater would otherwise wait for an event loop and outlive the
    // fixture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Like the other entry makers, this sets the type and the few fields that go with it; the rest
// keep the defaults of Entry, and a test can change them before writeCourse.
CourseRunnerFixture::Entry CourseRunnerFixture::drillEntry(int questions, int level)
{
    Entry entry;
    entry.type = LevelDrillEntry;
    entry.level = level;
    entry.questions = questions;
    return entry;
}

CourseRunnerFixture::Entry CourseRunnerFixture::displayEntry(const QString &title)
{
    Entry entry;
    entry.type = DisplayEntry;
    entry.title = title;
    return entry;
}

CourseRunnerFixture::Entry CourseRunnerFixture::lessonEntry(int lessonNum)
{
    Entry entry;
    entry.type = LessonEntry;
    entry.lessonNum = lessonNum;
    return entry;
}

CourseRunnerFixture::Entry CourseRunnerFixture::testEntry(int testNum)
{
    Entry entry;
    entry.type = TestEntry;
    entry.testNum = testNum;
    return entry;
}

// Returns the number of the stored course, or 0 with the reason in the error text.
int CourseRunnerFixture::writeCourse(const QList<Entry> &entries, int courseType,
                                     const std::function<void(TCourse &)> &adjust)
{
    TCourse course;
    course.isNew = true;
    // The number is used up even when the save fails, so a later course never meets a half-used
    // one.
    course.COURSE_NUM = m_nextCourseNum++;
    course.COURSE_TYPE = courseType;
    course.COURSE_NAME = QStringLiteral("Course %1").arg(course.COURSE_NUM);
    course.RESUME = false;
    course.RESULTS_USER_VIEW = false;
    // A test's end shows no modal results form unless a case asks for it.
    course.RESULTS_SHOW_END = false;
    // Runs after the defaults and before the save, so a test can override any of them. The entries
    // read COURSE_NUM afterwards and follow a changed number.
    if (adjust)
        adjust(course);
    TTaskResult result;
    // Course and entries are committed together at the end; the first failed save stops the loop
    // and skips the commit.
    TDbTransaction transaction(seed.database());
    TSqlQuery query(seed.database());
    bool ok = course.save(result, query);
    for (int i = 0; ok && i < entries.size(); ++i) {
        const Entry &wanted = entries.at(i);
        TCourseEntry entry;
        entry.isNew = true;
        entry.setEntryType(wanted.type);
        entry.COURSE_NUM = course.COURSE_NUM;
        // Without a number of its own an entry is numbered by its place: the third one gets 3,
        // while one that asks for 10 keeps 10.
        entry.ENTRY_NUM = wanted.entryNum > 0 ? wanted.entryNum : i + 1;
        entry.ENTRY_TITLE = wanted.title.isEmpty() ? QStringLiteral("Entry %1").arg(i + 1)
                                                 : wanted.title;
        entry.ENTRY_TITLE_IS_AUTO = false;
        entry.TIME_LIMIT_SECS = wanted.timeLimitSecs;
        entry.WARNING_TIME_SECS = wanted.warningSecs;
        entry.TIMER_ALERT_TYPE = wanted.alertType;
        entry.TEST_NUM = wanted.testNum;
        entry.LESSON_NUM = wanted.lessonNum;
        // The default is built from the title set above, so a third entry without texts is titled
        // "Entry 3" and shows the same words.
        entry.DISPLAY_DESC = wanted.description.isEmpty()
                                 ? QStringLiteral("<p>%1</p>").arg(entry.ENTRY_TITLE)
                                 : wanted.description;
        // Depends on the type set earlier, and copies the entry's final numbers, so it has to
        // follow both. Entries without a drill part skip it.
        if (TCourseEntryDrill *drill = entry.drill()) {
            drill->isNew = true;
            drill->COURSE_NUM = course.COURSE_NUM;
            drill->ENTRY_NUM = entry.ENTRY_NUM;
            drill->LEVEL_DEF_NUM = wanted.level;
            drill->QUESTIONS = wanted.questions;
            drill->USE_ASSESSMENT_PERCENTAGES = wanted.assessed;
        }
        ok = entry.save(result, query);
    }
    if (!ok || !transaction.commit(result)) {
        m_errorText = result.fullText();
        return 0;
    }
    return course.COURSE_NUM;
}

TCourseRunner *CourseRunnerFixture::newRunner(bool attemptLimits)
{
    // The old runner and what it released are gone before the new one is built on the same anchor
    // and tool bar.
    runner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runner = std::make_unique<TCourseRunner>(&drillFixture.session, nullptr,
                                             &drillFixture.anchor, &toolBar, nullptr,
                                             attemptLimits);
    // The count is not set back here, so it adds up over the runners of one fixture.
    QObject::connect(runner.get(), &TAsyncTask::taskFinished,
                     [this]() { ++finishedCount; });
    return runner.get();
}

bool CourseRunnerFixture::start(int courseNum, int resumeAttemptNum, bool previewMode)
{
    // A runner made beforehand by newRunner is kept with its attemptLimits; a later start uses the
    // same runner again.
    if (!runner)
        newRunner();
    return runner->start(courseNum, resumeAttemptNum, topics, syllabi, previewMode);
}

SampleDrillForm *CourseRunnerFixture::form() const
{
    return topic.lastForm;
}

bool CourseRunnerFixture::submitAnswer(const QString &answer)
{
    // The form is looked up anew at each check, so one that the runner makes during the wait is
    // found too. When none is visible in time, nothing is submitted.
    if (!QTest::qWaitFor([this]() { return form() && form()->isVisible(); }))
        return false;
    // The text is set directly, without key events; only the submit is a real click.
    form()->answerEdit()->setText(answer);
    QTest::mouseClick(form()->submitButton(), Qt::LeftButton);
    // The form's end reaches the runner through the event loop.
    QCoreApplication::processEvents();
    // A second pass takes up what the first one set going. The result true means that the answer
    // was submitted, not that it was right.
    QCoreApplication::processEvents();
    return true;
}

int CourseRunnerFixture::userNum() const
{
    const QSharedPointer<TUser> user = drillFixture.session.currentUser();
    // A session without a user gives 0.
    return user ? user->USER_NUM : 0;
}

QStringList CourseRunnerFixture::rows(const QString &sql)
{
    // Read as a screen reads, after the session's stores.
    return queryRows(drillFixture.session.database(), sql);
}

#include "data/courses/course.h"
#include "data/settings/programsettings.h"
#include "student/pages/courseinfohome.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The course panel of the Home page: when start and resume are offered and
// enabled, and the clicks it passes on.
class TestCourseInfoHome : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buttons_data();
    void buttons();
    void clicksArePassedOn();
};

namespace {

// attempts: "" none, else one letter per attempt, "c" completed, "o" open.
void fillCourse(TCourse &course, bool test, bool open, int retake, bool resume,
                const QString &attempts)
{
    course.COURSE_NAME = QStringLiteral("Ear Training");
    course.COURSE_TYPE = test ? TCourse::TestType : TCourse::CourseType;
    course.RETAKE = retake;
    course.RESUME = resume;
    if (!open) {
        TCourseTimeslot yesterday;
        yesterday.TIMESLOT_TYPE = TCourseTimeslot::SpecificDate;
        yesterday.START_DATE = QDate::currentDate().addDays(-1);
        course.timeslots << yesterday;
    }
    for (int i = 0; i < attempts.size(); ++i) {
        TCourseAttempt attempt;
        attempt.attemptNum = i + 1;
        attempt.completion = attempts.at(i) == QLatin1Char('c') ? 1 : 0;
        course.attempts << attempt;
    }
}

} // namespace

void TestCourseInfoHome::init()
{
    TProgramSettings::setInstance(TProgramSettings());
}

void TestCourseInfoHome::buttons_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("startRight");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("mayStart");
    QTest::addColumn<int>("retake");
    QTest::addColumn<bool>("resume");
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<bool>("resumeEnabled");

    QTest::newRow("course, first attempt") << false << true << true << true << 1 << true << ""
                                           << true << true << false;
    QTest::newRow("course, last attempt open")
        << false << true << true << true << 2 << true << "o" << true << true << true;
    QTest::newRow("course, attempts used up, last open")
        << false << true << true << true << 1 << true << "o" << true << false << true;
    QTest::newRow("course, resume off") << false << true << true << true << 1 << false << "o"
                                        << true << false << false;
    QTest::newRow("course, all completed") << false << true << true << true << 2 << true << "cc"
                                           << true << false << false;
    QTest::newRow("course, window closed") << false << true << false << true << 3 << true << "o"
                                           << true << false << false;
    QTest::newRow("course listed for its results only")
        << false << true << true << false << 3 << true << "o" << true << false << false;
    QTest::newRow("course, no start right") << false << false << true << true << 1 << true << ""
                                            << false << true << false;
    QTest::newRow("test, first attempt") << true << true << true << true << 1 << true << ""
                                         << true << true << false;
    QTest::newRow("test, no start right") << true << false << true << true << 1 << true << "o"
                                          << false << false << true;
}

void TestCourseInfoHome::buttons()
{
    QFETCH(bool, test);
    QFETCH(bool, startRight);
    QFETCH(bool, open);
    QFETCH(bool, mayStart);
    QFETCH(int, retake);
    QFETCH(bool, resume);
    QFETCH(QString, attempts);
    QFETCH(bool, visible);
    QFETCH(bool, startEnabled);
    QFETCH(bool, resumeEnabled);

    TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    // Only the right of the panel's own kind decides.
    rights.user_start_course = test || startRight;
    rights.user_start_test = !test || startRight;

    TCourse course;
    fillCourse(course, test, open, retake, resume, attempts);
    TCourseInfoHome info;
    info.setCourse(&course, mayStart);
    QCOMPARE(!info.startButton()->isHidden(), visible);
    QCOMPARE(!info.resumeButton()->isHidden(), visible);
    QCOMPARE(info.startButton()->isEnabled(), startEnabled);
    QCOMPARE(info.resumeButton()->isEnabled(), resumeEnabled);
    QCOMPARE(info.findChild<QLabel *>(QStringLiteral("labelName"))->text(),
             QStringLiteral("Ear Training"));
}

void TestCourseInfoHome::clicksArePassedOn()
{
    TCourse course;
    fillCourse(course, false, true, 2, true, "o");
    TCourseInfoHome info;
    info.setCourse(&course, true);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QSignalSpy starts(&info, &TCourseInfoHome::startClicked);
    QSignalSpy resumes(&info, &TCourseInfoHome::resumeClicked);
    QTest::mouseClick(info.resumeButton(), Qt::LeftButton);
    QCOMPARE(resumes.count(), 1);
    QCOMPARE(starts.count(), 0);
    QTest::mouseClick(info.startButton(), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);

    // Shown again with the window closed, nothing can be started.
    TCourse closed;
    fillCourse(closed, false, false, 2, true, "o");
    info.setCourse(&closed, true);
    QTest::mouseClick(info.startButton(), Qt::LeftButton);
    QTest::mouseClick(info.resumeButton(), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(resumes.count(), 1);
}

KORVEL_TEST_MAIN(TestCourseInfoHome)
#include "tst_courseinfohome.moc"

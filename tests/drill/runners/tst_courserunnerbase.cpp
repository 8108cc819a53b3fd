/*
 * Checks what the runner base does apart from running a course: keeping the navigator window,
 * releasing the timer, passing over a known microphone and describing an attempt as an LTI result.
 * The tests build a runner on the stack, on a session and two widgets shared by the whole test
 * object, and set its fields directly instead of starting a course.
 */
#include "data/courses/course.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/runners/courserunnerbase.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/ltiresult.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QTest>

namespace {

// Stands in for a full runner: a request to activate the entry window is counted and does nothing
// else.
class RunnerUnderTest : public TCourseRunnerBase
{
public:
    RunnerUnderTest(TAppSession *session, QWidget *parent, QWidget *anchor)
        : TCourseRunnerBase(session, parent, anchor, nullptr, true)
    {
    }
    void activateEntryWindow() override { ++activations; }
    int activations = 0;
};

} // namespace

class TestCourseRunnerBase : public QObject
{
    Q_OBJECT

private slots:
    void navigatorIsMadeOnce();
    void closingTheNavigatorActivatesTheEntry();
    void timerAndDrillReleasedOnce();
    void knownMicrophoneSkipsTheSetUp();
    void ltiResultDocument_data();
    void ltiResultDocument();

private:
    TAppSession m_session{true};
    QWidget m_parent;
    QWidget m_anchor;
};

void TestCourseRunnerBase::navigatorIsMadeOnce()
{
    m_anchor.move(40, 50);
    RunnerUnderTest runner(&m_session, &m_parent, &m_anchor);
    // The constructor has already made the navigator, hidden, and a further call keeps it. After
    // the delete the runner's pointer is null by itself, and the same call makes a new window.
    QPointer<TCourseTree> first = runner.courseTree;
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    runner.ensureCourseTree();
    QCOMPARE(runner.courseTree.data(), first.data());
    delete first;
    QVERIFY(!runner.courseTree);
    runner.ensureCourseTree();
    QVERIFY(runner.courseTree);
    runner.retranslate();
    QCOMPARE(runner.courseTree->windowTitle(), QString("Course Navigator"));
}

void TestCourseRunnerBase::closingTheNavigatorActivatesTheEntry()
{
    RunnerUnderTest runner(&m_session, &m_parent, &m_anchor);
    runner.courseTree->show();
    runner.courseTree->close();
    // Queued: the window has finished closing first.
    QCOMPARE(runner.activations, 0);
    QTRY_COMPARE(runner.activations, 1);
    QVERIFY(!runner.courseTree->isVisible());
}

void TestCourseRunnerBase::timerAndDrillReleasedOnce()
{
    RunnerUnderTest runner(&m_session, &m_parent, &m_anchor);
    // There is no timer and no drill yet, so both calls have to do nothing.
    runner.deleteTimer();
    runner.releaseDrill();
    runner.courseTimer = new TCourseTimer(&runner);
    runner.courseTimer->startCountdown(TCourseTimer::OverallLevel, 60, 10, 0);
    QPointer<TCourseTimer> timer = runner.courseTimer;
    runner.deleteTimer();
    QVERIFY(!runner.courseTimer);
    QVERIFY(!timer->isRunning());
    // deleteTimer clears the pointer and stops the countdown at once but defers the delete, so the
    // timer could still be asked above. No event loop runs here, hence the explicit delivery.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timer);
}

void TestCourseRunnerBase::knownMicrophoneSkipsTheSetUp()
{
    // The settings are one shared object, so a copy is kept and written back at the end.
    TProgramSettings *settings = TProgramSettings::instance();
    const TProgramSettings saved = *settings;
    settings->mic_input_device = QStringLiteral("USB microphone");
    // A volume stored under the device's name is what makes the microphone known.
    settings->microphoneVolumes.insert(settings->mic_input_device, 80);
    RunnerUnderTest runner(&m_session, &m_parent, &m_anchor);
    // A dialog would wait for an answer here.
    runner.ensureMicrophoneSetup();
    QVERIFY(!QApplication::activeModalWidget());
    *settings = saved;
}

void TestCourseRunnerBase::ltiResultDocument_data()
{
    QTest::addColumn<int>("courseType");
    QTest::addColumn<QString>("child");

    // The course type decides both the element's name and the attribute that carries the number.
    QTest::newRow("course") << int(TCourse::CourseType)
                            << "<course_result attempt_num=\"3\" course_num=\"1000004\"/>";
    QTest::newRow("test") << int(TCourse::TestType)
                          << "<test_result attempt_num=\"3\" test_num=\"1000004\"/>";
}

void TestCourseRunnerBase::ltiResultDocument()
{
    QFETCH(int, courseType);
    QFETCH(QString, child);

    RunnerUnderTest runner(&m_session, &m_parent, &m_anchor);
    runner.course->COURSE_NUM = 1000004;
    runner.course->COURSE_TYPE = courseType;
    runner.attemptNum = 3;
    QSharedPointer<TUser> user(new TUser);
    user->USER_NUM = 17;
    // The ampersand in the link id has to come out escaped. The fragment is searched for and not
    // compared whole, so the text around it is left open.
    const QString xml = TLtiResult(user, QStringLiteral("link&1"), &runner).toXml();
    QVERIFY2(xml.contains(QStringLiteral("<lti_result resource_link_id=\"link&amp;1\" "
                                         "user_num=\"17\">")
                          + child + QStringLiteral("</lti_result>")),
             qPrintable(xml));
}

KORVEL_TEST_MAIN(TestCourseRunnerBase)
#include "tst_courserunnerbase.moc"

/*
 * Builds a runner state by hand, puts it into a TLtiResult with a user and a link id, and compares
 * the XML text exactly, so attribute order and spacing count. The course type decides which result
 * element the document gets, if any.
 */
#include "data/courses/course.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "drill/runners/courserunnerstate.h"
#include "drill/runners/ltiresult.h"
#include "support/testregistry.h"

#include <QTest>

// The result document sent to the learning platform, compared byte for byte.
class TestLtiResult : public QObject
{
    Q_OBJECT

private slots:
    void document_data();
    void document();
    void withoutRunnerState();

private:
    TAppSession m_session{true};
};

namespace {

// The base class leaves activateEntryWindow() to its subclasses. The empty override makes a state
// that can be created without any window.
class StateUnderTest : public TCourseRunnerState
{
public:
    explicit StateUnderTest(TAppSession *session)
        : TCourseRunnerState(session, nullptr, true, nullptr)
    {
    }
    void activateEntryWindow() override {}
};

QSharedPointer<TUser> userNumbered(int number)
{
    QSharedPointer<TUser> user(new TUser);
    user->USER_NUM = number;
    return user;
}

} // namespace

// The expected texts hold the fixed numbers set in document(): user 34, course 12 and attempt 3. A
// test reports its number as test_num, a course as course_num.
void TestLtiResult::document_data()
{
    QTest::addColumn<int>("courseType");
    QTest::addColumn<QString>("linkId");
    QTest::addColumn<QString>("xml");

    QTest::newRow("test") << int(TCourse::TestType) << "abc"
                          << "<?xml version=\"1.0\"?><lti_result resource_link_id=\"abc\" "
                             "user_num=\"34\"><test_result attempt_num=\"3\" test_num=\"12\"/>"
                             "</lti_result>";
    QTest::newRow("course") << int(TCourse::CourseType) << "abc"
                            << "<?xml version=\"1.0\"?><lti_result resource_link_id=\"abc\" "
                               "user_num=\"34\"><course_result attempt_num=\"3\" "
                               "course_num=\"12\"/></lti_result>";
    // Without a result element the root closes itself.
    QTest::newRow("lessons have no grade") << int(TCourse::LessonsType) << "abc"
                                           << "<?xml version=\"1.0\"?><lti_result "
                                              "resource_link_id=\"abc\" user_num=\"34\"/>";
    // The link id a&"<b has to become a&amp;&quot;&lt;b, or the attribute would end early and the
    // document would not parse.
    QTest::newRow("link id escaped") << int(TCourse::TestType) << "a&\"<b"
                                     << "<?xml version=\"1.0\"?><lti_result resource_link_id="
                                        "\"a&amp;&quot;&lt;b\" user_num=\"34\"><test_result "
                                        "attempt_num=\"3\" test_num=\"12\"/></lti_result>";
}

void TestLtiResult::document()
{
    QFETCH(int, courseType);
    QFETCH(QString, linkId);
    QFETCH(QString, xml);

    // The state comes with a course object, so only the fields the document uses are filled in.
    StateUnderTest state(&m_session);
    state.course->COURSE_TYPE = courseType;
    state.course->COURSE_NUM = 12;
    state.attemptNum = 3;
    QCOMPARE(TLtiResult(userNumbered(34), linkId, &state).toXml(), xml);
}

// A null state is allowed and gives the same bare root element as a lessons course.
void TestLtiResult::withoutRunnerState()
{
    QCOMPARE(TLtiResult(userNumbered(34), QStringLiteral("abc"), nullptr).toXml(),
             QString("<?xml version=\"1.0\"?><lti_result resource_link_id=\"abc\" "
                     "user_num=\"34\"/>"));
}

KORVEL_TEST_MAIN(TestLtiResult)
#include "tst_ltiresult.moc"

/*
 * Checks which courses pass a filter, along with the look-ups of the course list and the retake
 * rule of a course, on objects built in memory without a database. makeCourse() supplies the
 * courses, and the data-driven slots set each filter or course from one row and compare a single
 * answer. The application number is the exception to this isolation: hiddenForApplication() writes
 * it to the shared program settings, where it stays.
 */
#include "core/base/applicationidentity.h"
#include "data/courses/course.h"
#include "data/courses/coursefilter.h"
#include "data/courses/courselist.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QTest>

class TestCourseFilter : public QObject
{
    Q_OBJECT

private slots:
    void matchesFilter_data();
    void matchesFilter();
    void hiddenForApplication_data();
    void hiddenForApplication();
    void findSameName();
    void translatedNumbers_data();
    void translatedNumbers();
    void attemptAvailable_data();
    void attemptAvailable();
    void lookUps();
};

namespace {

// The number alone makes a course built-in or the school's own in the rows below: 500 counts as
// built-in, 1000001 as own.
const int builtInNum = 500;
const int ownNum = 1000001;

// A course of the type and number, hidden or not, listed for the countries.
TCourse *makeCourse(int number, int type, bool hidden = false,
                    const QStringList &countries = QStringList(), const QString &name = QString())
{
    // The caller takes over the raw pointer: matchesFilter() wraps it in a unique_ptr, the other
    // slots append it to a list.
    auto *course = new TCourse;
    course->COURSE_NUM = number;
    course->COURSE_TYPE = type;
    course->HIDDEN = hidden;
    course->countries = countries;
    course->COURSE_NAME = name;
    return course;
}

} // namespace

void TestCourseFilter::matchesFilter_data()
{
    // The first four columns describe the course, the next four the filter, whose country is US in
    // every row.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("countries");
    // 0 lets both origins through, 1 only built-in courses and 2 only own ones.
    QTest::addColumn<int>("origin");
    QTest::addColumn<bool>("ignoreCountries");
    QTest::addColumn<bool>("hideHidden");
    QTest::addColumn<bool>("includeLessons");
    QTest::addColumn<bool>("expected");

    const QStringList de{QStringLiteral("DE")};
    const QStringList none;
    QTest::newRow("default passes a course") << builtInNum << 0 << false << none << 0 << true
                                             << false << false << true;
    QTest::newRow("default passes a test") << ownNum << 1 << false << none << 0 << true << false
                                           << false << true;
    QTest::newRow("default rejects lessons") << ownNum << 2 << false << none << 0 << true
                                             << false << false << false;
    QTest::newRow("lessons asked for") << ownNum << 2 << false << none << 0 << true << false
                                       << true << true;
    // Lessons are asked for here, so the course is refused for its type 7 and not for the lessons
    // setting.
    QTest::newRow("unknown type") << ownNum << 7 << false << none << 0 << true << false << true
                                  << false;
    QTest::newRow("built-in only rejects own") << ownNum << 0 << false << none << 1 << true
                                               << false << false << false;
    QTest::newRow("own only rejects built-in") << builtInNum << 0 << false << none << 2 << true
                                               << false << false << false;
    QTest::newRow("foreign test, countries ignored") << builtInNum << 1 << false << de << 0
                                                     << true << false << false << true;
    // Differs from the row above only in ignoreCountries: a built-in test listed for DE is refused
    // under US once countries count.
    QTest::newRow("foreign test, countries count") << builtInNum << 1 << false << de << 0
                                                   << false << false << false << false;
    // Country codes match whatever their case, so "us" is accepted for US.
    QTest::newRow("test of the country in other case")
        << builtInNum << 1 << false << QStringList{QStringLiteral("us")} << 0 << false << false
        << false << true;
    // With the row after it this marks the limits of the country rule: it refuses neither a course
    // of type 0 nor a test of the school's own.
    QTest::newRow("foreign course, countries count") << builtInNum << 0 << false << de << 0
                                                     << false << false << false << true;
    QTest::newRow("own foreign test, countries count") << ownNum << 1 << false << de << 0
                                                       << false << false << false << true;
    // Hiding applies to built-in courses, so a hidden course of the school's own still passes with
    // hideHidden on.
    QTest::newRow("hidden own course") << ownNum << 0 << true << none << 0 << true << true
                                       << false << true;
    QTest::newRow("hidden built-in course") << builtInNum << 0 << true << none << 0 << true
                                            << true << false << false;
    QTest::newRow("hidden built-in course kept") << builtInNum << 0 << true << none << 0 << true
                                                 << false << false << true;
    // Lessons differ from the own course above: hidden ones are refused even though they are own
    // and lessons are asked for.
    QTest::newRow("hidden lessons course") << ownNum << 2 << true << none << 0 << true << true
                                           << true << false;
}

void TestCourseFilter::matchesFilter()
{
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(bool, hidden);
    QFETCH(QStringList, countries);
    QFETCH(int, origin);
    QFETCH(bool, ignoreCountries);
    QFETCH(bool, hideHidden);
    QFETCH(bool, includeLessons);
    QFETCH(bool, expected);

    const std::unique_ptr<TCourse> course(makeCourse(number, type, hidden, countries));
    TCourseFilter filter(QStringLiteral("US"));
    filter.origin = origin;
    filter.ignoreCountries = ignoreCountries;
    filter.hideHidden = hideHidden;
    filter.includeLessons = includeLessons;
    QCOMPARE(course->matchesFilter(filter), expected);
}

void TestCourseFilter::hiddenForApplication_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<bool>("hideHidden");
    // Cast to int because Qt Test wants the exact type of the column.
    QTest::newRow("administration") << int(TApplicationIdentity::adminApplication) << false;
    QTest::newRow("all topics") << int(TApplicationIdentity::allTopicsApplication) << false;
    QTest::newRow("product") << 1 << true;
    QTest::newRow("web") << int(TApplicationIdentity::webApplication) << true;
}

void TestCourseFilter::hiddenForApplication()
{
    QFETCH(int, appNum);
    QFETCH(bool, hideHidden);
    // Must come before hideHiddenForApp(), which takes no argument and goes by the application set
    // here.
    TProgramSettings::instance()->setApplication(appNum);
    TCourseFilter filter(QStringLiteral("US"));
    filter.hideHiddenForApp();
    QCOMPARE(filter.hideHidden, hideHidden);
}

void TestCourseFilter::findSameName()
{
    TCourseList list;
    list.append(makeCourse(ownNum, 0, false, {}, QStringLiteral("Ears")));
    list.append(makeCourse(ownNum + 1, 1, false, {}, QStringLiteral("EARS")));
    TCourse *gone = makeCourse(ownNum + 2, 0, false, {}, QStringLiteral("ears"));
    gone->deleted = true;
    list.append(gone);
    // Neither neighbour counts: "EARS" is of another type and "ears" is deleted. The course itself
    // must be skipped as well, or the answer would be 0.
    QCOMPARE(list.findSameName(list.at(0)), -1);

    list.append(makeCourse(ownNum + 3, 0, false, {}, QStringLiteral("eArS")));
    // The names differ only in case and the types agree, so the two courses find each other,
    // whichever one is asked about.
    QCOMPARE(list.findSameName(list.at(0)), 3);
    QCOMPARE(list.findSameName(list.at(3)), 0);
}

void TestCourseFilter::translatedNumbers_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QList<int>>("expected");
    // Built-in courses of the application count without a flag, own ones only with TRANSLATE set:
    // 500 and 1000002 are in, 1000001 is out.
    QTest::newRow("application 1") << 1 << QList<int>{builtInNum, ownNum + 1};
    QTest::newRow("application 2") << 2 << QList<int>{builtInNum + 1};
    // The web application takes the courses of both applications, but the flag still decides for
    // own ones.
    QTest::newRow("web application")
        << int(TApplicationIdentity::webApplication)
        << QList<int>{builtInNum, builtInNum + 1, ownNum + 1};
}

void TestCourseFilter::translatedNumbers()
{
    QFETCH(int, appNum);
    QFETCH(QList<int>, expected);
    TCourseList list;
    const struct
    {
        int number;
        int appNum;
        bool translate;
    } courses[] = {{builtInNum, 1, false},
                   {builtInNum + 1, 2, false},
                   {ownNum, 1, false},
                   {ownNum + 1, 1, true}};
    for (const auto &row : courses) {
        TCourse *course = makeCourse(row.number, 0);
        course->APP_NUM = row.appNum;
        course->TRANSLATE = row.translate;
        list.append(course);
    }
    // Starts with a number that no course has, to show that the call replaces the list instead of
    // adding to it.
    QList<int> numbers{42};
    list.translatedNumbers(numbers, appNum);
    QCOMPARE(numbers, expected);
}

void TestCourseFilter::attemptAvailable_data()
{
    QTest::addColumn<int>("retake");
    // One completion value per attempt, in the order taken.
    QTest::addColumn<QList<int>>("completions");
    QTest::addColumn<bool>("available");
    // A RETAKE of 0 allows no attempt at all, not even a first one.
    QTest::newRow("no retakes") << 0 << QList<int>() << false;
    QTest::newRow("none taken") << 2 << QList<int>() << true;
    QTest::newRow("one of two") << 2 << QList<int>{1} << true;
    QTest::newRow("last of two completed") << 2 << QList<int>{1, 1} << false;
    // Both attempts are used up, but the last is still at 0, so it can be gone on with; with {1,
    // 1} nothing is left.
    QTest::newRow("last of two open") << 2 << QList<int>{1, 0} << true;
    // Any value other than 0 completes an attempt, so a result of 80 uses up the single one
    // allowed.
    QTest::newRow("test result counts as completed") << 1 << QList<int>{80} << false;
}

void TestCourseFilter::attemptAvailable()
{
    QFETCH(int, retake);
    QFETCH(QList<int>, completions);
    QFETCH(bool, available);
    TCourse course;
    course.RETAKE = retake;
    for (int completion : completions) {
        TCourseAttempt attempt;
        attempt.completion = completion;
        course.attempts.append(attempt);
    }
    QCOMPARE(course.attemptAvailable(), available);
}

void TestCourseFilter::lookUps()
{
    TCourseList list;
    // Appended out of number order, so position 1 for course 500 shows a search by number.
    list.append(makeCourse(ownNum, 1));
    list.append(makeCourse(builtInNum, 0));
    list.append(makeCourse(builtInNum + 1, 1));
    list.at(1)->COPYRIGHT_MESSAGE = QStringLiteral("(c) school");
    list.at(2)->attempts.append(TCourseAttempt());
    QCOMPARE(list.indexOfCourse(builtInNum), 1);
    QCOMPARE(list.indexOfCourse(42), -1);
    QCOMPARE(list.findCourse(42), nullptr);
    QCOMPARE(list.copyrightMessage(builtInNum), QStringLiteral("(c) school"));
    QCOMPARE(list.copyrightMessage(42), QString());
    QCOMPARE(list.countOfType(1), 2);
    list.clearAttempts();
    // The course is still at its position; only its attempts are gone.
    QVERIFY(list.at(2)->attempts.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestCourseFilter)
#include "tst_coursefilter.moc"

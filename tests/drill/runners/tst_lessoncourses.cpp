/*
 * Loads the lessons courses of a seed database and follows each entry down to the page it opens,
 * once per tested language. The data functions take their rows from that seed, so initTestCase()
 * has to open it through m_check before they run, and it also fills the shared lesson list. One
 * test goes from course to lesson to page address, another from topic to course number, and the
 * last looks up course and lesson names directly in the German and French catalogues. Page faults
 * are gathered per course and reported together.
 */
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/content/lessonlist.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrytype.h"
#include "data/courses/courselist.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "data/topics/topic.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/courserunnerentry.h"
#include "support/lessonpagecheck.h"
#include "support/testregistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <memory>

// The built-in lessons courses of the seed as the lesson runner reads
// them: each of a few lessons whose pages open, in English, German and
// French, from the language's lesson pack or else the English one, with
// everything they name, each numbered after its topic, and their
// titles translated in every shipped language. Every topic of the seed has
// its own.
class TestLessonCourses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyLessonsCourseOpens_data();
    void everyLessonsCourseOpens();
    void topicsHaveTheirLessonsCourse_data();
    void topicsHaveTheirLessonsCourse();
    void titlesAreTranslated_data();
    void titlesAreTranslated();

private:
    QList<int> lessonsCourses() const;

    // Opened in initTestCase(). The queries of the data functions and of the tests all run on the
    // seed connection it hands out.
    LessonPageCheck m_check;
};

namespace {

// Both bounds are inclusive: courses of 2 or 6 entries pass, courses of 1 or 7 fail.
constexpr int minimumLessons = 2;
constexpr int maximumLessons = 6;
// A topic's lessons course is numbered after it in the upper built-in band.
constexpr int lessonsCourseBase = 900000;
constexpr int velmora = 1;
const QString englishLessonRoot = QStringLiteral(":/lessons/en-US/");

// The files and recordings a page names, in its order.
QStringList namedFiles(const QString &pagePath)
{
    QFile file(pagePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Group 1 is the value between the double quotes, so src="a.png" gives a.png. Order and
    // repeats are kept, which lets two pages be compared as plain lists.
    static const QRegularExpression named(
        QStringLiteral("(?:src|data|blobname|numbers)=\"([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto match = named.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

} // namespace

// A failed query and a seed without such courses both give an empty list. The data function that
// calls this turns either into a failure.
QList<int> TestLessonCourses::lessonsCourses() const
{
    QList<int> courses;
    QSqlQuery query(m_check.seed());
    if (!query.exec(QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_TYPE = %1 "
                                   "order by COURSE_NUM")
                        .arg(int(TCourse::LessonsType))))
        return courses;
    while (query.next())
        courses << query.value(0).toInt();
    return courses;
}

void TestLessonCourses::initTestCase()
{
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 QStringLiteral("Velmora")));
    // open() answers with an error text, so comparing it with an empty string prints the reason
    // when it fails.
    QCOMPARE(m_check.open(), QString());
    TTaskResult result;
    QVERIFY2(lessons().load(result, m_check.seed()), qPrintable(result.fullText()));
}

void TestLessonCourses::cleanupTestCase()
{
    lessons().clear();
}

void TestLessonCourses::everyLessonsCourseOpens_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("courseNum");
    const QList<int> courses = lessonsCourses();
    // Without this check a seed with no lessons courses would add no rows, and no course would be
    // tested.
    QVERIFY(!courses.isEmpty());
    for (const QString &language :
         {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")}) {
        // The row name joins both values, for example "de_DE 900201" for the course of topic 201.
        for (int courseNum : courses)
            QTest::addRow("%s %d", qPrintable(language), courseNum) << language << courseNum;
    }
}

void TestLessonCourses::everyLessonsCourseOpens()
{
    QFETCH(QString, language);
    QFETCH(int, courseNum);
    // The language stays set after the test, so each row sets its own and does not depend on the
    // row before it.
    QVERIFY(Ti18nSystem::instance()->setLanguage(language, false, QStringLiteral("Velmora")));
    TTaskResult result;
    const std::unique_ptr<TCourse> course(
        TCourseList::loadCourse(result, m_check.seed(), courseNum, QString()));
    QVERIFY2(course && result.isOk(), qPrintable(result.fullText()));
    // For topic 201 the course has to be number 900201, the same sum that
    // topicsHaveTheirLessonsCourse() expects from the topic's side.
    QCOMPARE(course->COURSE_NUM, lessonsCourseBase + course->LESSON_TOPIC_NUM);
    QCOMPARE(course->APP_NUM, velmora);
    QVERIFY(!course->CAN_DELETE);
    QVERIFY(!course->COURSE_NAME.isEmpty());
    TSqlQuery query(m_check.seed());
    QVERIFY2(course->entries.read(result, query, courseNum, course->translateTexts()),
             qPrintable(result.fullText()));
    QVERIFY2(course->entries.size() >= minimumLessons && course->entries.size() <= maximumLessons,
             qPrintable(QString::number(course->entries.size())));

    // Faults are collected instead of checked one by one, so a single run names every faulty entry
    // of the course.
    QStringList faults;
    // The index also fixes the expected lesson number: in topic 201's course, index 0 must be
    // lesson 20101 and index 1 lesson 20102.
    for (int index = 0; index < course->entries.size(); ++index) {
        TCourseEntry *entry = course->entries.at(index);
        const QString where = QStringLiteral("entry %1: ").arg(index + 1);
        if (entry->entryType() != LessonEntry) {
            faults << where + QStringLiteral("not a lesson");
            continue;
        }
        // Lessons follow in their numbers' order, each its topic's own.
        if (entry->LESSON_NUM != course->LESSON_TOPIC_NUM * 100 + index + 1)
            faults << where + QStringLiteral("lesson %1").arg(entry->LESSON_NUM);
        TCourseRunnerEntry runnerEntry(entry);
        // A result of its own for each entry keeps one entry's error text out of the next one's
        // report.
        TTaskResult loaded;
        if (!runnerEntry.load(loaded)) {
            faults << where + loaded.fullText();
            continue;
        }
        // A missing title does not end the entry's checks; its page is still looked at.
        if (runnerEntry.displayTitle(0).isEmpty())
            faults << where + QStringLiteral("no title");
        const QString url = runnerEntry.htmlPath();
        // The comparisons below cut three characters off this address, which gives a file path
        // only if it starts with "qrc:/".
        if (!url.startsWith(QLatin1String("qrc:/"))) {
            faults << where + QStringLiteral("no page");
            continue;
        }
        const QString page = QStringLiteral("html/") + runnerEntry.lesson->LESSON_FILENAME;
        // In English this is the English page itself, so the comparison of named files below is
        // skipped for it.
        const QString twin = Ti18nSystem::instance()->lessonRoot() + page;
        // The language's own page where it has one, else the English page.
        const QString expected = QFile::exists(twin) ? twin : englishLessonRoot + page;
        // mid(3) turns "qrc:/lessons/..." into ":/lessons/...", the form in which QFile and the
        // expected path name a resource.
        if (url.mid(3) != expected)
            faults << where + url + QStringLiteral(" is not ") + expected;
        for (const QString &fault : m_check.faults(url.mid(3)))
            faults << where + url + QStringLiteral(": ") + fault;
        // A translated page shows the examples, pictures and recordings of
        // the English one, in its order.
        if (expected == twin && twin != englishLessonRoot + page
            && namedFiles(twin) != namedFiles(englishLessonRoot + page))
            faults << where + twin + QStringLiteral(" names ")
                          + namedFiles(twin).join(QLatin1Char(' '))
                          + QStringLiteral(", the English page ")
                          + namedFiles(englishLessonRoot + page).join(QLatin1Char(' '));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLessonCourses::topicsHaveTheirLessonsCourse_data()
{
    // One row per topic of the seed, not per course, so that a topic without a lessons course
    // shows up as a failing row.
    QTest::addColumn<int>("topicNum");
    QSqlQuery query(m_check.seed());
    QVERIFY(query.exec(QStringLiteral("select TOPIC_NUM from G_TOPICS order by TOPIC_NUM")));
    while (query.next())
        QTest::newRow(qPrintable(query.value(0).toString())) << query.value(0).toInt();
}

// The topic manager, as the level chooser's Lessons button asks it, gives
// the topic its own course.
void TestLessonCourses::topicsHaveTheirLessonsCourse()
{
    QFETCH(int, topicNum);
    TTopicManager manager;
    TTaskResult result;
    QVERIFY2(manager.load(result, m_check.seed(), velmora, false),
             qPrintable(result.fullText()));
    const QSharedPointer<TTopic> topic = findTopic(manager.topics(), topicNum);
    // A topic the manager did not load ends the test here, before the pointer is used.
    QVERIFY(topic);
    QCOMPARE(topic->lessonCourseNum, lessonsCourseBase + topicNum);
}

void TestLessonCourses::titlesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

// Course names and lesson titles each have a translation of their own in
// the language's shipped catalogue.
void TestLessonCourses::titlesAreTranslated()
{
    QFETCH(QString, language);
    // The translator is not installed in the application. Only the catalogue loaded here can
    // answer, so no other language hides a gap.
    QTranslator translator;
    const QString file = resourcesFolder() + QStringLiteral("/i18n/ks_") + language
                         + QStringLiteral(".qm");
    QVERIFY2(translator.load(file), qPrintable(file));
    QSqlQuery query(m_check.seed());
    // The first column is the translation context, the second the source text. The union drops
    // duplicates, so a lesson name used twice is looked up once. The course type is a literal here
    // but comes from TCourse::LessonsType in lessonsCourses(); the two have to agree for both to
    // cover the same courses.
    QVERIFY(query.exec(QStringLiteral(
        "select 'g_course.course_name', C.COURSE_NAME from G_COURSE C where C.COURSE_TYPE = 2 "
        "union select 'g_lesson.lesson_name', L.LESSON_NAME from G_LESSON L "
        "join G_COURSE_ENTRY E on E.LESSON_NUM = L.LESSON_NUM "
        "join G_COURSE C on C.COURSE_NUM = E.COURSE_NUM where C.COURSE_TYPE = 2")));
    QStringList missing;
    int titles = 0;
    while (query.next()) {
        ++titles;
        // The context must match the catalogue's to the letter, so any padding of the SQL literal
        // is trimmed off.
        const QByteArray context = query.value(0).toString().trimmed().toUtf8();
        const QByteArray text = query.value(1).toString().toUtf8();
        const QString translation = translator.translate(context.constData(), text.constData());
        // A translation equal to the English text counts as missing too, so a title spelled alike
        // in both languages would be reported.
        if (translation.isEmpty() || translation == QString::fromUtf8(text))
            missing << QString::fromUtf8(context + ": " + text);
    }
    // With no titles read, the list of missing ones would be empty as well and the test would pass
    // without having checked anything.
    QVERIFY(titles > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestLessonCourses)
#include "tst_lessoncourses.moc"

/*
 * Checks how lessons and content options are read from a database into their shared lists, and in
 * what order and wording they are offered for choice. Each test gets a new seed database. The
 * first one looks at the rows that come with it, while the others start without lessons and insert
 * their own. The lists are reached through lessons() and contentOptions() and outlive a single
 * test, so cleanup() empties them.
 */
#include "core/base/taskresult.h"
#include "data/content/contentoptionlist.h"
#include "data/content/lessonlist.h"
#include "support/choicetexts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QTest>

#include <memory>

class TestLessonList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seedShipsBuiltInLessonsAndNoContentPacks();
    void lessonsInTheOrderOfTheirShownNames();
    void visibleChoices_data();
    void visibleChoices();
    void contentOptionsReadUntranslated();

private:
    // The seed database returns the error text of a statement, so an empty string means success
    // and a failure shows the database's own message.
    void exec(const QString &sql) { QCOMPARE(m_seed->exec(sql), QString()); }

    std::unique_ptr<SeedDatabase> m_seed;
};

// The database is new each time, so the deletions and inserts of one test never reach the next.
void TestLessonList::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Past the first test, the lessons are the test's own.
    // The lessons courses' entries, which name the lessons, go first.
    if (QByteArray(QTest::currentTestFunction()) != "seedShipsBuiltInLessonsAndNoContentPacks") {
        exec(QStringLiteral("delete from G_COURSE_ENTRY where LESSON_NUM is not null"));
        exec(QStringLiteral("delete from G_LESSON"));
    }
}

// The lists are emptied before the database goes, and the next test finds no entries of this one.
void TestLessonList::cleanup()
{
    lessons().clear();
    contentOptions().clear();
    m_seed.reset();
}

void TestLessonList::seedShipsBuiltInLessonsAndNoContentPacks()
{
    TTaskResult result;
    // An entry put in beforehand: loading has to replace the list's content, not add to it. An
    // entry left over would also have to pass the checks on number and name below.
    lessons().append(new TLesson);
    QVERIFY(lessons().load(result, m_seed->database()));
    QVERIFY(!lessons().isEmpty());
    for (const TLesson *lesson : lessons()) {
        QVERIFY(lesson->LESSON_NUM > 0 && lesson->LESSON_NUM < 1000000);
        QVERIFY(!lesson->name.isEmpty());
    }
    // The seed has no content options, so the list can only be empty afterwards if reading dropped
    // this entry.
    contentOptions().append(new TContentOption);
    QVERIFY(contentOptions().read(result, m_seed->database()));
    QVERIFY(contentOptions().isEmpty());
    QVERIFY(contentOptions().descriptions().isEmpty());
}

// A translation that changes the alphabetical order changes the list's.
void TestLessonList::lessonsInTheOrderOfTheirShownNames()
{
    // Installed before the lessons are loaded and kept until the end of the test. The context is
    // the table and column of the name, the source text the stored name.
    InstalledTranslation translation(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
        "language=\"de_DE\"><context><name>g_lesson.lesson_name</name><message><source>Apples"
        "</source><translation>Zucchini</translation></message></context></TS>");
    QCOMPARE(translation.errorText(), QString());
    exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_FILENAME) "
         "VALUES (1, 'Apples', 'apples.html')");
    exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME) VALUES (2, 'Bananas')");
    // The small letter matters: by character code "cherries" would come after "Zucchini", so the
    // expected order shows that case is ignored.
    exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME) VALUES (3, 'cherries')");
    TTaskResult result;
    QVERIFY(lessons().load(result, m_seed->database()));
    QCOMPARE(choiceTexts(lessons().lessonChoices()), QStringList({"Bananas", "cherries", "Zucchini"}));
    // The translation changes the shown name only. The lesson is still found by its number and
    // keeps the name from the database.
    const TLesson *first = lessons().findLesson(1);
    QCOMPARE(first->storedName, QStringLiteral("Apples"));
    QCOMPARE(first->LESSON_FILENAME, QStringLiteral("apples.html"));
    // An unknown number gives a null pointer, which callers have to check for.
    QCOMPARE(lessons().findLesson(4), nullptr);
}

void TestLessonList::visibleChoices_data()
{
    QTest::addColumn<bool>("includeHidden");
    QTest::addColumn<bool>("usNames");
    QTest::addColumn<QStringList>("names");
    // The two rows change both switches at once: the hidden lesson appears only in the second,
    // where the note name also turns from "crotchets" to "quarter notes".
    QTest::newRow("visible, British") << false << false
                                      << QStringList({"Clapping crotchets", "Plain"});
    QTest::newRow("all, US") << true << true
                             << QStringList({"Clapping quarter notes", "Hidden", "Plain"});
}

void TestLessonList::visibleChoices()
{
    QFETCH(bool, includeHidden);
    QFETCH(bool, usNames);
    QFETCH(QStringList, names);
    exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME) "
         "VALUES (1, 'Clapping [[duration=4 plural]]')");
    exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, HIDDEN) VALUES (2, 'Hidden', 1)");
    // A NULL in HIDDEN counts as visible, as does the column left out for the first lesson.
    exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, HIDDEN) VALUES (3, 'Plain', NULL)");
    TTaskResult result;
    QVERIFY(lessons().load(result, m_seed->database()));
    // The method takes the switch for US names first, the other way round from the columns of the
    // test data. Both are bool, so the compiler wouldn't notice a swap.
    QCOMPARE(choiceTexts(lessons().visibleLessonChoices(usNames, includeHidden)), names);
    // The plain choices keep the placeholder as stored. Only the visible choices put a note name
    // in its place.
    QCOMPARE(lessons().lessonChoices().first().text, QStringLiteral("Clapping [[duration=4 plural]]"));
}

void TestLessonList::contentOptionsReadUntranslated()
{
    // Inserted with the later name and higher number first, so the expected order can't come from
    // the order of insertion.
    exec("INSERT INTO G_CONTENT_OPTION (CRM_ID, INSERT_DATE, DESCRIPTION) "
         "VALUES (20, '2026-01-02 03:04:05', 'Jazz pack')");
    exec("INSERT INTO G_CONTENT_OPTION (CRM_ID, DESCRIPTION) VALUES (10, 'Choir pack')");
    TContentOptionList &options = contentOptions();
    TTaskResult result;
    QVERIFY(options.read(result, m_seed->database()));
    // Read twice on purpose: the second reading must replace the entries, so two options stay two
    // and not four.
    QVERIFY(options.read(result, m_seed->database()));
    QCOMPARE(options.descriptions(), QStringList({"Choir pack", "Jazz pack"}));
    QCOMPARE(options.findOption(20)->INSERT_DATE, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    // An unknown number gives -1 here, not a null pointer as with the lessons' search.
    QCOMPARE(options.indexOfOption(30), -1);
    QCOMPARE(options.optionChoices().numbers(), QList<int>({10, 20}));
    QCOMPARE(options.at(0)->description, options.at(0)->storedDescription);
}

KORVEL_TEST_GUILESS_MAIN(TestLessonList)
#include "tst_lessonlist.moc"

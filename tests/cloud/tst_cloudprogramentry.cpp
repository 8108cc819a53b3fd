/*
 * Pins down which rights a cloud program entry grants: flags looked up by name, the allowed
 * languages, and the course, syllabus and test lists that content packs bring into force. Rights
 * are checked both through plain members and through the lookup by name, and the two have to
 * agree. The table-driven tests take their rows from the function with the _data suffix, which Qt
 * Test runs before the test of the same name. The settings object is covered too, since its
 * current entry has to follow the application number.
 */
#include "cloud/cloudprogramentry.h"
#include "cloud/cloudprotocol.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QTest>

class TestCloudProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    void defaultEntryPermitsEverything();
    void allowedLanguages_data();
    void allowedLanguages();
    void settingsHoldThisApplicationsEntry();
    void eachFlagHasItsOwnMember();
    void contentPacks_data();
    void contentPacks();
    void libraryRights_data();
    void libraryRights();
};

void TestCloudProgramEntry::defaultEntryPermitsEverything()
{
    const TCloudProgramEntry entry;
    QCOMPARE(entry.programId, -1);
    QVERIFY(entry.show_help);
    QVERIFY(entry.custom_syllabi);
    QVERIFY(entry.show_testres_completion);
    QVERIFY(entry.checkres_test);
    QVERIFY(!entry.hasAllowedLanguages());
    // The loop below sees just the names in the list, so the sizes are compared first; a flag
    // counted by the entry but absent from the list would otherwise go untested.
    QCOMPARE(CloudProtocol::programFlags.size(), TCloudProgramEntry::permissionFlagCount);
    for (const QString &flag : CloudProtocol::programFlags)
        QVERIFY2(entry.permission(flag), qPrintable(flag));
    // An unknown name reads as refused, even on an entry whose known flags are all on.
    QVERIFY(!entry.permission(QStringLiteral("show_everything")));
    QVERIFY(entry.allowsCourse(3) && entry.allowsSyllabus(3) && entry.allowsTest(3));
    QVERIFY(entry.courseFilterSql(QStringLiteral("t.course_num")).isEmpty());
    QVERIFY(entry.syllabusFilterSql(QStringLiteral("SYLLABUS_NUM")).isEmpty());
    QVERIFY(entry.testFilterSql(QStringLiteral("TEST_NUM")).isEmpty());
    QVERIFY(entry.canImportLibraryMedia());
    QVERIFY(entry.canCreateQuestions());
    // A switch of the settings file, not a right of the answer.
    QVERIFY(!entry.enable_audio_import);
}

void TestCloudProgramEntry::allowedLanguages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("languages");

    // Cut at the commas, the text gives " en ", " " and "fr "; trimming and dropping the empty
    // piece leaves en and fr.
    QTest::newRow("blanks and an empty item") << " en , ,fr " << QStringList{"en", "fr"};
    QTest::newRow("nothing") << "" << QStringList();
    QTest::newRow("only separators") << ", ," << QStringList();
    QTest::newRow("one") << "de_DE" << QStringList{"de_DE"};
}

void TestCloudProgramEntry::allowedLanguages()
{
    QFETCH(QString, text);
    QFETCH(QStringList, languages);

    TCloudProgramEntry entry;
    // The list is filled beforehand to show that the setter replaces it. With the text "" the
    // result has to be empty, not still xx.
    entry.allowedLanguages = QStringList{"xx"};
    entry.setAllowedLanguages(text);
    QCOMPARE(entry.allowedLanguages, languages);
    QCOMPARE(entry.hasAllowedLanguages(), !languages.isEmpty());
}

void TestCloudProgramEntry::settingsHoldThisApplicationsEntry()
{
    TProgramSettings settings;
    QCOMPARE(settings.currentCloudProgram.programId, -1);
    QVERIFY(settings.currentCloudProgram.show_help);
    settings.setApplication(1);
    QCOMPARE(settings.currentCloudProgram.programId, 1);
    // 0 is an ordinary program number; an entry without a program is told apart by -1.
    settings.setApplication(0);
    QCOMPARE(settings.currentCloudProgram.programId, 0);
}

// Switching one flag off by its name changes that flag alone, and the
// member of the same name.
void TestCloudProgramEntry::eachFlagHasItsOwnMember()
{
    for (const QString &flag : CloudProtocol::programFlags) {
        // A new entry for each flag keeps the switches of earlier passes out of the comparison. If
        // two names led to one member, switching one off would turn the other off as well, and the
        // inner loop would fail.
        TCloudProgramEntry entry;
        bool *value = entry.permissionFlag(flag);
        QVERIFY2(value, qPrintable(flag));
        *value = false;
        for (const QString &other : CloudProtocol::programFlags)
            QCOMPARE(entry.permission(other), other != flag);
    }
    TCloudProgramEntry entry;
    // The member exists, but the lookup gives null for its name, so a caller has to test the
    // pointer before writing through it.
    QVERIFY(!entry.permissionFlag(QStringLiteral("enable_audio_import")));
    *entry.permissionFlag(QStringLiteral("show_reports")) = false;
    // The loop above goes by names alone and would still pass if two names were swapped. Reading
    // the member itself ties name and member together.
    QVERIFY(!entry.show_reports);
    *entry.permissionFlag(QStringLiteral("question_create_tapping")) = false;
    QVERIFY(!entry.question_create_tapping);
}

void TestCloudProgramEntry::contentPacks_data()
{
    QTest::addColumn<QString>("packs");
    QTest::addColumn<QVector<int>>("allowed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QVector<int>>("allowedNumbers");
    QTest::addColumn<QVector<int>>("refusedNumbers");

    // Without pack names the list is ignored: it holds 3, yet 4 and 1000000 are allowed too and
    // the filter stays empty.
    QTest::newRow("no packs restrict nothing")
        << "" << QVector<int>{3} << "" << QVector<int>{3, 4, 1000000} << QVector<int>();
    // The filter begins with " and ", so it has to follow an existing condition. It lets rows from
    // 1000000 upwards through, whereas the check by number goes by the list and refuses 1000000.
    QTest::newRow("packs with a list")
        << "Grade 1" << QVector<int>{3, 7, 12}
        << " and ( (t.course_num >= 1000000) or t.course_num in (3,7,12) )"
        << QVector<int>{3, 7, 12} << QVector<int>{4, 1000000};
    // An empty list leaves out the "in" part altogether, because "in ()" is not valid SQL in
    // Firebird.
    QTest::newRow("packs without a list keep only own rows")
        << "Grade 1" << QVector<int>() << " and ( (t.course_num >= 1000000))" << QVector<int>()
        << QVector<int>{3, 0};
}

// The three lists follow the same rule, each over its own numbers.
void TestCloudProgramEntry::contentPacks()
{
    QFETCH(QString, packs);
    QFETCH(QVector<int>, allowed);
    QFETCH(QString, filter);
    QFETCH(QVector<int>, allowedNumbers);
    QFETCH(QVector<int>, refusedNumbers);

    const QString column = QStringLiteral("t.course_num");
    // 5000 is in none of the rows' lists, so a method that read its neighbour's list would put
    // 5000 into the filter or refuse a number such as 3.
    const QVector<int> other{5000};
    TCloudProgramEntry courses;
    courses.contentPackNames = packs;
    courses.allowedCourses = allowed;
    courses.allowedSyllabi = other;
    courses.allowedTests = other;
    TCloudProgramEntry syllabi = courses;
    syllabi.allowedCourses = other;
    syllabi.allowedSyllabi = allowed;
    TCloudProgramEntry tests = courses;
    tests.allowedCourses = other;
    tests.allowedTests = allowed;

    // The pack names alone decide this. The last row has an empty list and still restricts.
    QCOMPARE(courses.restrictsCourses(), !packs.isEmpty());
    QCOMPARE(courses.restrictsSyllabi(), !packs.isEmpty());
    QCOMPARE(courses.restrictsTests(), !packs.isEmpty());
    QCOMPARE(courses.courseFilterSql(column), filter);
    QCOMPARE(syllabi.syllabusFilterSql(column), filter);
    QCOMPARE(tests.testFilterSql(column), filter);
    for (int number : allowedNumbers) {
        QVERIFY(courses.allowsCourse(number));
        QVERIFY(syllabi.allowsSyllabus(number));
        QVERIFY(tests.allowsTest(number));
    }
    for (int number : refusedNumbers) {
        QVERIFY(!courses.allowsCourse(number));
        QVERIFY(!syllabi.allowsSyllabus(number));
        QVERIFY(!tests.allowsTest(number));
    }
}

void TestCloudProgramEntry::libraryRights_data()
{
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<bool>("canImport");
    QTest::addColumn<bool>("canCreate");

    QTest::newRow("none") << QStringList() << false << false;
    QTest::newRow("midi import only") << QStringList{"library_import_midi"} << true << false;
    QTest::newRow("all import only") << QStringList{"library_import_all"} << true << false;
    QTest::newRow("a create flag is not an import flag")
        << QStringList{"library_create_notation"} << false << false;
    QTest::newRow("tapping questions only") << QStringList{"question_create_tapping"} << false
                                            << true;
    QTest::newRow("multiple choice questions only") << QStringList{"question_create_multi"}
                                                    << false << true;
}

void TestCloudProgramEntry::libraryRights()
{
    QFETCH(QStringList, on);
    QFETCH(bool, canImport);
    QFETCH(bool, canCreate);

    TCloudProgramEntry entry;
    // A new entry has its flags on, so the ones not named in the row must be switched off
    // explicitly; otherwise the row "none" would still permit everything.
    for (const QString &flag : CloudProtocol::programFlags)
        *entry.permissionFlag(flag) = on.contains(flag);
    QCOMPARE(entry.canImportLibraryMedia(), canImport);
    QCOMPARE(entry.canCreateQuestions(), canCreate);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudProgramEntry)
#include "tst_cloudprogramentry.moc"

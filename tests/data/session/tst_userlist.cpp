/*
 * Checks the CSV export and the list queries of TUserList against one seeded database, built
 * before the first test and shared by the others. Each export writes to a path of its own and is
 * judged by its return value, then by the file's bytes or the error text. Because the rows are
 * shared, a test that adds a student must take it out again. The entry function is written by hand
 * so that the locale is set before Qt starts.
 */
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestUserList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportMatchesTheGoldenFile();
    void exportOfLoginAndClassOnly();
    void exportToAFullDiskFails();
    void exportToAFolderThatIsNotThere();
    void listQueries();
    void formulasAreExportedAsText();

private:
    static QByteArray fileBytes(const QString &path);
    std::unique_ptr<SeedDatabase> m_seed;
    QTemporaryDir m_folder;
};

QByteArray TestUserList::fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Five students in two classes, one of a class and one of a voice that
// are not there, and a teacher, whom the export leaves out.
void TestUserList::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The statements depend on their order: student 14 is entered while class 99 exists, and
    // deleting the class afterwards leaves a class number that no row has. The names hold what a
    // CSV writer must quote or encode: a comma for student 11, quotes and umlauts for student 12.
    // The e-mail is NULL, filled and empty in turn.
    const QStringList setUp{
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (7, 'Choir')",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, FIRST_NAME, LAST_NAME, "
        "PASS_WORD) VALUES (10, 'bob', 7, 0, 'Bob', 'Doe', 'x')",
        "UPDATE G_USER_PERSONAL SET EMAIL = NULL, EXTERNAL_ID = '' WHERE USER_NUM = 10",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, FIRST_NAME, LAST_NAME) "
        "VALUES (11, 'ANN', 7, 2, 'Ann', 'Lee, Jr')",
        "UPDATE G_USER_PERSONAL SET EMAIL = 'ann@example.org', EXTERNAL_ID = '' "
        "WHERE USER_NUM = 11",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, FIRST_NAME, LAST_NAME) "
        "VALUES (12, 'ZOË', 1, 3, 'Zoë', 'Ö \"Zed\"')",
        "UPDATE G_USER_PERSONAL SET EMAIL = '', EXTERNAL_ID = 'X-7' WHERE USER_NUM = 12",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, USER_ACCESS) VALUES (13, 'TEA', 7, 1)",
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (99, 'Gone')",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (14, 'LOST', 99)",
        "DELETE FROM G_CLASS WHERE CLASS_NUM = 99",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE) VALUES (15, 'ODD', 7, 9)"};
    for (const QString &sql : setUp)
        QVERIFY2(m_seed->exec(sql).isEmpty(), qPrintable(sql));
}

void TestUserList::cleanupTestCase()
{
    m_seed.reset();
}

// UTF-8 with a byte-order mark although the test runs under LANG=C;
// every student, a class or voice that is not on file left empty.
void TestUserList::exportMatchesTheGoldenFile()
{
    const QString path = m_folder.filePath(QStringLiteral("full.csv"));
    TTaskResult result;
    QCOMPARE(TUserList::exportCsv(result, m_seed->database(), path, TUserList::fullExport),
             5);
    const QString golden = QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/csv/students-export.csv");
    QCOMPARE(fileBytes(path), fileBytes(golden));
}

void TestUserList::exportOfLoginAndClassOnly()
{
    const QString path = m_folder.filePath(QStringLiteral("short.csv"));
    TTaskResult result;
    // With no flag set, the login and class columns remain. Rows come in byte order, so capitals
    // stand before small letters: ANN, LOST, ODD, ZOË, then bob. Class 1 of student 12 comes with
    // the seed database, and a class that is not there becomes a quoted empty field.
    QCOMPARE(TUserList::exportCsv(result, m_seed->database(), path, 0), 5);
    QCOMPARE(fileBytes(path), QByteArray("\xef\xbb\xbfLOGIN_NAME,CLASS_NAME\nANN,Choir\n"
                                         "LOST,\"\"\nODD,Choir\nZO\xc3\x8b,Default Class\n"
                                         "bob,Choir\n"));
}

// The device opens like a file but refuses every write for lack of space, so this reaches the
// write error, which a bad path would not. The message is compared by its start alone.
void TestUserList::exportToAFullDiskFails()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("This system has no /dev/full");
    TTaskResult result;
    QCOMPARE(TUserList::exportCsv(result, m_seed->database(), QStringLiteral("/dev/full"),
                                       TUserList::fullExport),
             -1);
    QVERIFY(result.message().startsWith(QLatin1String("Unable to write file /dev/full")));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestUserList::exportToAFolderThatIsNotThere()
{
    const QString path = m_folder.filePath(QStringLiteral("missing/students.csv"));
    TTaskResult result;
    QCOMPARE(TUserList::exportCsv(result, m_seed->database(), path, TUserList::fullExport),
             -1);
    QCOMPARE(result.message(), QStringLiteral("Unable to open file ") + path);
}

void TestUserList::listQueries()
{
    TTaskResult result;
    TUserList users;
    QVERIFY2(users.read(result, m_seed->database(), 7, false, TUserList::allParts, nullptr),
             qPrintable(result.fullText()));
    QStringList logins;
    for (const TUser *user : users)
        logins << user->LOGIN_NAME;
    // This order ignores case, unlike the export's: bob stands between ANN and ODD. The teacher is
    // listed too. A failed comparison leaves the function, so the lookups below do not run on a
    // list without users 10 and 11.
    QCOMPARE(logins, (QStringList{"ANN", "bob", "ODD", "TEA"}));
    QVERIFY(users.findUser(10)->hasPassword);
    QVERIFY(!users.findUser(11)->hasPassword);

    // Class 0 does not narrow the list to a class, and true leaves just the teacher. The read
    // replaces the four users held before.
    QVERIFY(users.read(result, m_seed->database(), 0, true, TUserList::UserRows, nullptr));
    QCOMPARE(users.count(), 1);

    users.findUser(13)->USER_ACCESS = TUser::SystemAdministrator;
    QCOMPARE(users.systemAdministratorCount(-1), 1);
    QCOMPARE(users.systemAdministratorCount(TUser::ThisApplication), 0);
    QVERIFY(!users.findAdministrator(TUser::ThisApplication));

    QVERIFY(users.read(result, m_seed->database(), 0, false, TUserList::allParts, nullptr));
    users.sortByName();
    // LOST, ODD and TEA were entered without names. LOST sorts first, and its login serves as the
    // text of the choice.
    QCOMPARE(users.first()->LOGIN_NAME, QStringLiteral("LOST"));
    QCOMPARE(users.choices(false).first().text, QStringLiteral("LOST"));
    // User 10 gets classes 7 and 8 with 8 as the current one. When 8 is removed, CLASS_NUM falls
    // back to the class that is left, 7.
    users.findUser(10)->setClasses({7, 8}, 8);
    QVERIFY(users.classMembershipChanged());
    users.removeClass(8);
    QCOMPARE(users.findUser(10)->CLASS_NUM, 7);
}

// A name a spreadsheet would run as a formula is written as text.
void TestUserList::formulasAreExportedAsText()
{
    QVERIFY(m_seed->exec(QStringLiteral(
                             "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, "
                             "FIRST_NAME, LAST_NAME) VALUES (16, '-EVE', 7, 3, "
                             "'=HYPERLINK(\"http://x\")', '@SUM(A1)')"))
                .isEmpty());
    QVERIFY(m_seed->exec(QStringLiteral("UPDATE G_USER_PERSONAL SET EMAIL = '+1', "
                                        "EXTERNAL_ID = 'A-1' WHERE USER_NUM = 16"))
                .isEmpty());
    const QString path = m_folder.filePath(QStringLiteral("formulas.csv"));
    TTaskResult result;
    const int written =
        TUserList::exportCsv(result, m_seed->database(), path, TUserList::fullExport);
    // Deleted before the first comparison, since a failing one returns at once and would leave a
    // sixth student in the shared database.
    QVERIFY(m_seed->exec(QStringLiteral("DELETE FROM G_USER WHERE USER_NUM = 16")).isEmpty());
    QCOMPARE(written, 6);
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    // Entry 0 is the header, and a hyphen sorts before letters, so the new student is entry 1. An
    // apostrophe goes before values that start with -, =, @ or +, while A-1 stays as it is.
    // Quoting comes after that, so the apostrophe stands inside the quotes.
    QCOMPARE(lines.value(1), QByteArray("'-EVE,Choir,\"'=HYPERLINK(\"\"http://x\"\")\",'@SUM(A1),"
                                        "'+1,Soprano,A-1"));
}

static int runTest(int argc, char *argv[])
{
    // Both are set before QCoreApplication is made, because on Unix its constructor takes the
    // locale from the environment. LC_ALL outranks LANG.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    QCoreApplication app(argc, argv);
    TestUserList test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_userlist.moc"

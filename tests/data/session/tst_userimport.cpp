/*
 * Tests the import of students from CSV text into a school's database. Text enters either through
 * readFile() or as lines set by hand; parseHeader() then settles the columns, and parseLines() or
 * import() works through the rest, import() also storing the students. The tests that go as far as
 * import() run against a SeedDatabase of their own and compare the return value, the counters and
 * the rows left in the tables. Password rules come from program settings shared by the whole
 * process, which are set before each test and put back after it.
 */
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/session/userimport.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Used below the folder of the test program, see fixturePath().
const QString fixtures =
    QStringLiteral(KORVEL_TEST_SOURCE_DIR "/csv/");

// Must stay equal to the CLASS_NUM that prepareSeed() writes as a literal in its SQL; the expected
// rows also spell the 7 out.
constexpr int choirClass = 7;

} // namespace

// Qt Test runs the private slots as tests, apart from init(), cleanup() and those ending in _data,
// which supply the rows for the slot of the same name. The plain private functions at the end are
// helpers and are not run by themselves.
class TestUserImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void header_data();
    void header();
    void repeatedByteOrderMarkIsNoText_data();
    void repeatedByteOrderMarkIsNoText();
    void lineRules_data();
    void lineRules();
    void everyRefusedLineIsNamed();
    void formulaCellsReadBack();
    void badFifthLineInsertsNobody();
    void fixtureWithoutItsBadLineIsImportedWhole();
    void refusedLinesLeftOutOnRequest();
    void duplicatesInsertNobody();
    void failedInsertLeavesNoStudent();
    void exportedStudentsReadBackIntoAnEmptySchool();
    void classesVoicesAndApplications();
    void emptyFileAndBlankLines();
    void twoHundredLinesWithProgress();

private:
    // Asks for the program's folder at the time of the call, because applicationDirPath() needs a
    // running application object, which does not exist yet when the file's constants are built.
    static QString fixturePath(const QString &name);
    void prepareSeed(SeedDatabase &seed);
};

QString TestUserImport::fixturePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fixtures + name;
}

void TestUserImport::init()
{
    // A minimum of 6 characters makes "abc" the weak password of these tests, while "Secret1" with
    // its 7 passes. The expected messages quote the 6, so both change together.
    TProgramSettings settings;
    settings.PWS_LENGTH = 6;
    TProgramSettings::setInstance(settings);
}

void TestUserImport::cleanup()
{
    // Runs after a failed test too, so the shortened password rule does not reach whatever uses
    // the shared settings next.
    TProgramSettings::setInstance(*TProgramSettings::defaults());
}

// Gives a test class 7, "Choir", and one user already on file. The tests tell user 500 from
// imported ones by number, and the first name "Kept" shows whether an import has overwritten the
// row. The login is given in small letters, while the import works with capitals.
void TestUserImport::prepareSeed(SeedDatabase &seed)
{
    // An invalid database is reported with its own error text here, before the inserts could fail
    // for the same cause.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (7, "
                                     "'Choir')"))
                .isEmpty());
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME) "
                                     "VALUES (500, 'existing', 'Kept')"))
                .isEmpty());
}

void TestUserImport::header_data()
{
    // An empty message means the header is accepted. The names are what headerLabels() gives
    // afterwards, and they are expected for refused headers as well.
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("mixed case") << "Login_Name,Password" << ""
                                << QStringList{"LOGIN_NAME", "PASSWORD"};
    // Three rules meet in this row: both unknown columns get a "?" so that the labels keep their
    // positions, only the first one is named in the message, and that message wins over the one
    // for the missing LOGIN_NAME.
    QTest::newRow("unknown column") << "LOGIN,Password,Nick"
                                    << "Unknown column header 'LOGIN'."
                                    << QStringList{"?", "PASSWORD", "?"};
    QTest::newRow("no login name") << "PASSWORD,CLASS"
                                   << "You must include the column header LOGIN_NAME."
                                   << QStringList{"PASSWORD", "CLASS"};
    // CLASS_NAME and voice_name are second spellings of CLASS and VOICE, so that an exported file
    // can be read without renaming its columns.
    QTest::newRow("the export's own names") << "LOGIN_NAME,Password,CLASS_NAME,voice_name" << ""
                                            << QStringList{"LOGIN_NAME", "PASSWORD", "CLASS",
                                                           "VOICE"};
    QTest::newRow("no password") << "login_name,email"
                                 << "You must include the column header PASSWORD."
                                 << QStringList{"LOGIN_NAME", "EMAIL"};
}

void TestUserImport::header()
{
    QFETCH(QString, header);
    QFETCH(QString, message);
    QFETCH(QStringList, names);

    TUserImport import;
    // Without any lines the header is refused. The same object is then parsed again with a line,
    // so the earlier error must not linger in the second answer or in the labels.
    QCOMPARE(import.parseHeader(), QStringLiteral("File is empty."));
    import.lines = QStringList{header};
    QCOMPARE(import.parseHeader(), message);
    QCOMPARE(import.headerLabels(), names);
}

void TestUserImport::repeatedByteOrderMarkIsNoText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("LOGIN_NAME,PASSWORD\nann,Secret-1\n");
    // The mark EF BB BF stands here twice in a row; a reader that drops just one would leave an
    // invisible character in front of LOGIN_NAME, and the column would not be recognised.
    QTest::newRow("UTF-8") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") + text.toUtf8();
    QByteArray utf16("\xfe\xff\xfe\xff", 4);
    // Writes the high byte first, to match the FE FF mark: "L", U+004C, becomes 00 4C. The text is
    // plain ASCII, so one unit per character is enough.
    for (const QChar c : text)
        utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    QTest::newRow("UTF-16") << utf16;
}

// A spreadsheet saved twice over may write its byte-order mark twice: the
// header is still read.
void TestUserImport::repeatedByteOrderMarkIsNoText()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("users.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what is still buffered; readFile() opens the file by name and would
    // otherwise miss it.
    file.close();

    TUserImport import;
    TTaskResult result;
    QVERIFY(import.readFile(result, file.fileName()));
    QCOMPARE(import.lines.first(), QStringLiteral("LOGIN_NAME,PASSWORD"));
    QCOMPARE(import.parseHeader(), QString());
}

void TestUserImport::lineRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("quoted comma is one field") << "ann,Secret1,\"Lee, Jr\"" << "";
    QTest::newRow("one field too many")
        << "ann,Secret1,Lee,extra" << "Line 2:  Expected 3 columns, found 4.";
    // The login is a single space, which counts as empty.
    QTest::newRow("empty login") << " ,Secret1,Lee" << "Line 2:  LOGIN_NAME or PASSWORD value is empty.";
    // One character over the limit of 100. Such a line gives a single problem, as lineRules()
    // expects exactly one for each refused line.
    QTest::newRow("password of 101 characters")
        << "ann," + QString(101, QLatin1Char('x')) + ",Lee"
        << "Line 2:  PASSWORD \"" + QString(101, QLatin1Char('x'))
               + "\" length 101 is longer than the maximum allowed 100.";
    // Eleven letters against the limit of 10 that lineRules() sets for this column.
    QTest::newRow("long last name") << "ann,Secret1,Abcdefghijk"
                                    << "Line 2:  LAST_NAME \"Abcdefghijk\" length 11 is longer "
                                       "than the maximum allowed 10.";
    // The message names the login in capitals, although the line has it in small letters, and ends
    // in a line break that belongs to the compared text.
    QTest::newRow("weak password") << "ann,abc,Lee"
                                   << "Line 2:  the password for ANN is not strong enough: - "
                                      "must be at least 6 characters\n";
}

void TestUserImport::lineRules()
{
    QFETCH(QString, line);
    QFETCH(QString, message);

    TUserImport import;
    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD,LAST_NAME"), line};
    // The header has to be parsed before the lines: it decides which column each field belongs to
    // and how many fields a line must have. The limits that follow are set by hand, as no database
    // takes part in this test.
    QVERIFY(import.parseHeader().isEmpty());
    import.maxLengths[TUserImport::Password] = TUser::passwordMaxLength;
    import.maxLengths[TUserImport::LastName] = 10;
    QList<TUserImport::Line> parsed;
    QList<TUserImport::LineProblem> problems;
    import.parseLines(parsed, problems, *TProgramSettings::instance());
    // A line ends up in exactly one of the two lists, as a parsed line or as a problem.
    QCOMPARE(parsed.count(), message.isEmpty() ? 1 : 0);
    QCOMPARE(problems.count(), message.isEmpty() ? 0 : 1);
    if (message.isEmpty()) {
        // Names are stored as written, the login in capitals.
        QCOMPARE(parsed.first().texts[TUserImport::LastName], QStringLiteral("Lee, Jr"));
        QCOMPARE(parsed.first().texts[TUserImport::LoginName], QStringLiteral("ANN"));
    } else {
        QCOMPARE(problems.first().lineNumber, 2);
        QCOMPARE(problems.first().message, message);
    }
}

// Every line that breaks a rule is named by its line in the file, blank
// lines counted; the others pass.
void TestUserImport::everyRefusedLineIsNamed()
{
    TUserImport import;
    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD"), QStringLiteral("ann,Secret1"),
                               QStringLiteral(",Secret2"), QString(),
                               QStringLiteral("cy,Secret3,x"), QStringLiteral("dee,Secret4")};
    QVERIFY(import.parseHeader().isEmpty());
    QList<TUserImport::Line> parsed;
    QList<TUserImport::LineProblem> problems;
    import.parseLines(parsed, problems, *TProgramSettings::instance());
    QCOMPARE(parsed.count(), 2);
    QCOMPARE(parsed.at(0).lineNumber, 2);
    QCOMPARE(parsed.at(1).lineNumber, 6);
    QCOMPARE(problems.count(), 2);
    QCOMPARE(problems.at(0).lineNumber, 3);
    QCOMPARE(problems.at(0).message,
             QStringLiteral("Line 3:  LOGIN_NAME or PASSWORD value is empty."));
    QCOMPARE(problems.at(1).lineNumber, 5);
    QCOMPARE(problems.at(1).message, QStringLiteral("Line 5:  Expected 2 columns, found 3."));
}

// Cells written as text by the export read back as they were stored.
void TestUserImport::formulaCellsReadBack()
{
    TUserImport import;
    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD,LAST_NAME"),
                               QStringLiteral("ann,Secret1,'=1+2"),
                               QStringLiteral("bob,Secret2,''@x"),
                               QStringLiteral("cy,Secret3,'t Hooft")};
    QVERIFY(import.parseHeader().isEmpty());
    QList<TUserImport::Line> parsed;
    QList<TUserImport::LineProblem> problems;
    import.parseLines(parsed, problems, *TProgramSettings::instance());
    QVERIFY(problems.isEmpty());
    QCOMPARE(parsed.count(), 3);
    // One leading apostrophe is taken off when a formula sign follows, and also when a second
    // apostrophe stands before the sign, so ''@x becomes '@x. Before an ordinary letter it is part
    // of the name, as in 't Hooft, and stays.
    QCOMPARE(parsed.at(0).texts[TUserImport::LastName], QStringLiteral("=1+2"));
    QCOMPARE(parsed.at(1).texts[TUserImport::LastName], QStringLiteral("'@x"));
    QCOMPARE(parsed.at(2).texts[TUserImport::LastName], QStringLiteral("'t Hooft"));
}

// Byte-order mark, mixed-case header, a quoted comma, lines ending in a
// carriage return alone, an existing login on line 3 and a weak password
// on line 5: every line is checked before any is stored, so nobody is.
void TestUserImport::badFifthLineInsertsNobody()
{
    SeedDatabase seed;
    prepareSeed(seed);
    TUserImport import;
    import.knownClasses << TIntText(choirClass, QStringLiteral("Choir"));
    TTaskResult result;
    QVERIFY2(import.readFile(result, fixturePath(QStringLiteral("students.csv"))),
             qPrintable(result.fullText()));
    // The header and five students. Were a carriage return alone not taken as a line end, the
    // whole file would be one line.
    QCOMPARE(import.lines.count(), 6);
    QVERIFY(import.parseHeader().isEmpty());

    QVERIFY(!import.import(result, seed.database()));
    QCOMPARE(result.message(), QStringLiteral("Line 5:  the password for DAVE is not strong "
                                              "enough: - must be at least 6 characters\n"));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(import.insertedCount, 0);
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT USER_NUM FROM G_USER")),
             QStringList{"500"});
    // User 500 was stored without a password, so a single row here would come from the import.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT COUNT(*) FROM G_USER_PASSWORD")),
             QStringList{"0"});
}

void TestUserImport::fixtureWithoutItsBadLineIsImportedWhole()
{
    SeedDatabase seed;
    prepareSeed(seed);
    TUserImport import;
    import.knownClasses << TIntText(choirClass, QStringLiteral("Choir"));
    import.mustChangePassword = true;
    TTaskResult result;
    // The line removed next has index 4, the fifth line of the file with the header at index 0. It
    // has to go before import(), which would otherwise refuse the whole file.
    QVERIFY(import.readFile(result, fixturePath(QStringLiteral("students.csv"))));
    import.lines.removeAt(4);
    QVERIFY(import.parseHeader().isEmpty());

    QVERIFY2(import.import(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(import.insertedCount, 3);
    // The one ignored line is the login that prepareSeed() has already stored.
    QCOMPARE(import.ignoredCount, 1);
    // In SQL a NULL in any joined column makes the whole text NULL, so these rows also show that
    // none of the columns was left unset. The fifth value, 1, follows from mustChangePassword. The
    // list stands in parentheses because the macro would take the commas between its braces for
    // separate arguments.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT LOGIN_NAME || '|' || LAST_NAME || '|' || CLASS_NUM || "
                                        "'|' || VOICETYPE || '|' || MUST_CHANGE_PASSWORD || '|' || "
                                        "USER_ACCESS FROM G_USER WHERE USER_NUM <> 500 ORDER BY 1")),
             (QStringList{"ANN|Lee, Jr|7|2|1|0", "CARA|Fox|1|0|1|0", "ERIN|Oak|7|3|1|0"}));
    // Passwords must reach the table as Argon2 hashes, one for each inserted student.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT COUNT(*) FROM G_USER_PASSWORD WHERE "
                                                         "PASS_WORD STARTING WITH '$argon2i$'")),
             QStringList{"3"});
    // Ignoring a duplicate means leaving the stored user as it was.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT FIRST_NAME FROM G_USER WHERE "
                                                         "USER_NUM = 500")),
             QStringList{"Kept"});
    // The login is looked up in small letters although it is stored as ANN. The clear password
    // from the fixture must then match the stored hash.
    const int ann = TUser::userNumberForName(result, seed.database(), QStringLiteral("ann"));
    QVERIFY(TUser::checkUserPassword(result, seed.database(), ann, QStringLiteral("Secret1!")));
    // The class must be found in G_USER_CLASS as well as in the user's own CLASS_NUM.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT CLASS_NUM FROM G_USER_CLASS WHERE "
                                                         "USER_NUM = %1")
                                         .arg(ann)),
             QStringList{"7"});
}

// Asked to leave the refused lines out, the import stores the others of
// the fixture, as the fixture without its bad line gives them.
void TestUserImport::refusedLinesLeftOutOnRequest()
{
    SeedDatabase seed;
    prepareSeed(seed);
    TUserImport import;
    import.knownClasses << TIntText(choirClass, QStringLiteral("Choir"));
    import.skipRefusedLines = true;
    TTaskResult result;
    QVERIFY(import.readFile(result, fixturePath(QStringLiteral("students.csv"))));
    QVERIFY(import.parseHeader().isEmpty());

    QVERIFY2(import.import(result, seed.database()), qPrintable(result.fullText()));
    // The three counters cover the five students of the fixture without overlap: 3 stored, 1
    // already on file, 1 refused.
    QCOMPARE(import.insertedCount, 3);
    QCOMPARE(import.ignoredCount, 1);
    QCOMPARE(import.refusedCount, 1);
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT LOGIN_NAME || '|' || FIRST_NAME || '|' || "
                                        "LAST_NAME FROM G_USER WHERE USER_NUM <> 500 ORDER BY 1")),
             (QStringList{"ANN|Ann|Lee, Jr", "CARA|Cara|Fox", "ERIN|Erin|Oak"}));
}

// Names on file and names an earlier line takes, in any letter case.
void TestUserImport::duplicatesInsertNobody()
{
    SeedDatabase seed;
    prepareSeed(seed);
    TUserImport import;
    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD"),
                               QStringLiteral("Existing,Secret1"), QStringLiteral("EXISTING,Secret2"),
                               QStringLiteral("existing,Secret3")};
    QVERIFY(import.parseHeader().isEmpty());
    TTaskResult result;
    // A file of nothing but duplicates is still a success; it shows in the counters, not in the
    // return value.
    QVERIFY2(import.import(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(import.insertedCount, 0);
    QCOMPARE(import.ignoredCount, 3);

    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD"), QStringLiteral("fay,Secret1"),
                               QStringLiteral("FAY,Secret2")};
    QVERIFY(import.parseHeader().isEmpty());
    QVERIFY2(import.import(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(import.insertedCount, 1);
    // The counters start afresh with each import() on the same object; carried over from the first
    // run, this would be 4.
    QCOMPARE(import.ignoredCount, 1);
    // The user from prepareSeed() and FAY.
    QCOMPARE(TUser::userCount(result, seed.database()), 2);
}

// The school's database refuses the third student: the two before it go
// back with the transaction.
void TestUserImport::failedInsertLeavesNoStudent()
{
    SeedDatabase seed;
    prepareSeed(seed);
    // exec() gives back an error text, empty on success; comparing it with an empty string prints
    // that text when the statement fails.
    QCOMPARE(seed.exec(QStringLiteral("CREATE EXCEPTION E_IMPORT_REFUSED 'No IDA here.'")),
             QString());
    // The trigger compares with IDA in capitals, because that is how the import stores the login
    // written as ida.
    QCOMPARE(seed.exec(QStringLiteral("CREATE TRIGGER IMPORT_REFUSES_IDA FOR G_USER BEFORE INSERT "
                                      "AS BEGIN IF (NEW.LOGIN_NAME = 'IDA') THEN EXCEPTION "
                                      "E_IMPORT_REFUSED; END")),
             QString());
    TUserImport import;
    import.knownClasses << TIntText(choirClass, QStringLiteral("Choir"));
    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD,CLASS"),
                               QStringLiteral("gus,Secret1,Choir"), QStringLiteral("hal,Secret2,"),
                               QStringLiteral("ida,Secret3,Choir")};
    QVERIFY(import.parseHeader().isEmpty());
    TTaskResult result;
    QVERIFY(!import.import(result, seed.database()));
    QVERIFY2(result.fullText().contains(QLatin1String("No IDA here.")),
             qPrintable(result.fullText()));
    // The counter must go back to 0 with the rows, although gus and hal had been written before
    // the refusal.
    QCOMPARE(import.insertedCount, 0);
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT USER_NUM FROM G_USER")),
             QStringList{"500"});
    // Gus was put into Choir, so his class row has to vanish in the same transaction as his user
    // row.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT COUNT(*) FROM G_USER_CLASS")),
             QStringList{"0"});
}

// The export's file, with the passwords a teacher adds in a spreadsheet,
// gives an empty school the same students: names, classes (by name),
// e-mails (which the import keeps in capitals) and voices.
void TestUserImport::exportedStudentsReadBackIntoAnEmptySchool()
{
    SeedDatabase school;
    QVERIFY2(school.isValid(), qPrintable(school.errorText()));
    // Each student carries something that could break on the way: a letter outside ASCII, a comma,
    // quotation marks, a login starting with a minus sign and a name that looks like a formula.
    // TESS has USER_ACCESS 1 and must not be exported, hence 3 rows from 4 users.
    const QStringList students{
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (7, 'Choir')",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, FIRST_NAME, LAST_NAME) "
        "VALUES (10, 'BOB', 7, 0, 'BOB', 'DOE')",
        "UPDATE G_USER_PERSONAL SET EMAIL = 'bob@example.org', EXTERNAL_ID = 'B-1' "
        "WHERE USER_NUM = 10",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, FIRST_NAME, LAST_NAME) "
        "VALUES (11, 'ZOË', 1, 2, 'ZOË', 'LEE, JR')",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, VOICETYPE, FIRST_NAME, LAST_NAME) "
        "VALUES (12, '-EVE', 7, 3, '=1+2', '\"Q\"')",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, USER_ACCESS) "
        "VALUES (13, 'TESS', 7, 1)"};
    for (const QString &sql : students)
        QVERIFY2(school.exec(sql).isEmpty(), qPrintable(sql));
    QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("students.csv"));
    TTaskResult result;
    QCOMPARE(TUserList::exportCsv(result, school.database(), exported,
                                       TUserList::fullExport),
             3);

    // The teacher's spreadsheet adds a password column and saves the file
    // as UTF-8 with its byte-order mark.
    TUserImport withPasswords;
    // Only readFile() is used here. It keeps the lines as raw text, so a column can be added at
    // the end without taking quoted fields apart.
    QVERIFY(withPasswords.readFile(result, exported));
    QFile file(folder.filePath(QStringLiteral("with-passwords.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xef\xbb\xbf");
    for (int i = 0; i < withPasswords.lines.count(); ++i)
        file.write((withPasswords.lines.at(i) + (i == 0 ? ",PASSWORD\r\n" : ",Secret-1\r\n"))
                       .toUtf8());
    file.close();

    SeedDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    // The same class name has the number 9 here and 7 in the first school, so a class number
    // carried over from the export would not fit.
    QVERIFY(empty.exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (9, "
                                      "'Choir')"))
                .isEmpty());
    TUserImport import;
    import.knownClasses << TIntText(TUser::defaultClassNum, QStringLiteral("Default Class"))
                        << TIntText(9, QStringLiteral("Choir"));
    QVERIFY(import.readFile(result, file.fileName()));
    QCOMPARE(import.parseHeader(), QString());
    QVERIFY2(import.import(result, empty.database()), qPrintable(result.fullText()));
    QCOMPARE(import.insertedCount, 3);

    // Compares class names, as the numbers differ between the schools, and puts both e-mails in
    // capitals. COALESCE keeps a missing e-mail or external id from turning the whole row into
    // NULL.
    const QString rows = QStringLiteral(
        "SELECT u.LOGIN_NAME || '|' || c.CLASS_NAME || '|' || u.FIRST_NAME || '|' || "
        "u.LAST_NAME || '|' || UPPER(COALESCE(p.EMAIL, '')) || '|' || u.VOICETYPE || '|' || "
        "COALESCE(p.EXTERNAL_ID, '') FROM G_USER u JOIN G_CLASS c ON c.CLASS_NUM = u.CLASS_NUM "
        "LEFT JOIN G_USER_PERSONAL p ON p.USER_NUM = u.USER_NUM WHERE u.USER_ACCESS = 0 "
        "ORDER BY u.LOGIN_NAME");
    const QStringList before = queryColumn(school.database(), rows);
    // Without this count, two empty results would be equal and the comparison below would prove
    // nothing.
    QCOMPARE(before.count(), 3);
    QCOMPARE(queryColumn(empty.database(), rows), before);
}

void TestUserImport::classesVoicesAndApplications()
{
    SeedDatabase seed;
    prepareSeed(seed);
    TUserImport import;
    import.knownClasses << TIntText(choirClass, QStringLiteral("Choir"));
    import.defaultClass = 1;
    import.lines = QStringList{
        QStringLiteral("LOGIN_NAME,PASSWORD,CLASS,VOICE,VELMORA"),
        QStringLiteral("a1,Secret1,Choir,ALTO,1"),
        QStringLiteral("a2,Secret2,,nobody,"),
        QStringLiteral("A1,Secret3,Choir,bass,1"),
        QStringLiteral("a3,Secret4,choir,Tenor,no")};
    QVERIFY(import.parseHeader().isEmpty());
    TTaskResult result;
    // Line by line: a1 gets Choir, ALTO as 2, and application 1 for the "1" in the last column. a2
    // has no class and falls back to defaultClass 1, and its voice "nobody" becomes 3. A1 repeats
    // a1, so its bass is not applied. a3 finds Choir despite the small letter, Tenor gives 1, and
    // "no" grants nothing.
    QVERIFY2(import.import(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(import.insertedCount, 3);
    QCOMPARE(import.ignoredCount, 1);
    // One row per application, sorted by columns: a text joined from a LIST
    // is a blob, which the engine sorts by where the rows lie, not by its text.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT u.LOGIN_NAME || ' ' || u.CLASS_NUM || ' ' || "
                                        "u.VOICETYPE || ' ' || a.APP_NUM FROM G_USER u LEFT JOIN "
                                        "G_USER_APP a ON a.USER_NUM = u.USER_NUM WHERE "
                                        "u.USER_NUM <> 500 ORDER BY u.LOGIN_NAME, a.APP_NUM")),
             (QStringList{"A1 7 2 1", "A1 7 2 2", "A2 1 3 2", "A3 7 1 2"}));
}

void TestUserImport::emptyFileAndBlankLines()
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.csv"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TUserImport import;
    TTaskResult result;
    // A file of no bytes already fails on reading, and the detail carries its path.
    QVERIFY(!import.readFile(result, empty));
    QCOMPARE(result.message(), QStringLiteral("The file is empty"));
    QCOMPARE(result.detail(), empty);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    import.lines = QStringList{QStringLiteral("LOGIN_NAME,PASSWORD"), QString(), QStringLiteral("  ")};
    QVERIFY(import.parseHeader().isEmpty());
    // A fresh result, since the first one still holds the error about the empty file.
    TTaskResult importResult;
    QVERIFY(import.import(importResult, seed.database()));
    QCOMPARE(import.insertedCount, 0);
    // Blank lines, even those made of spaces, are neither students nor duplicates, and an import
    // without students succeeds.
    QCOMPARE(import.ignoredCount, 0);
}

// The hashes are made on worker threads while the rows are written here.
void TestUserImport::twoHundredLinesWithProgress()
{
    constexpr int userCount = 200;
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TUserImport import;
    import.lines << QStringLiteral("LOGIN_NAME,PASSWORD,FIRST_NAME");
    for (int i = 0; i < userCount; ++i)
        import.lines << QStringLiteral("student%1,Secret%1,Name%1").arg(i);
    QVERIFY(import.parseHeader().isEmpty());

    QList<int> done;
    TTaskResult result;
    QElapsedTimer timer;
    timer.start();
    // The callback adds to a plain list without a lock, which holds only as long as import() does
    // not report from several threads at once. It must also return nothing, because a failing
    // QCOMPARE leaves it with a bare return.
    QVERIFY2(import.import(result, seed.database(),
                           [&done](int value, int total) {
                               QCOMPARE(total, userCount);
                               done << value;
                           }),
             qPrintable(result.fullText()));
    // Taken before the checks, so that their queries are not counted. The time is only printed; no
    // limit is set on it.
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(import.insertedCount, userCount);
    // One report more than there are students, 201 for 200. The values may not fall, and the last
    // must be the full count.
    QCOMPARE(done.count(), userCount + 1);
    QVERIFY(std::is_sorted(done.begin(), done.end()));
    QCOMPARE(done.last(), userCount);
    // prepareSeed() was not called here, so there is no user 500 to add to the count.
    QCOMPARE(TUser::userCount(result, seed.database()), userCount);
    qInfo("%d users imported in %lld ms", userCount, elapsed);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the definition; without it the program would not link.
KORVEL_TEST_MAIN(TestUserImport)
#include "tst_userimport.moc"

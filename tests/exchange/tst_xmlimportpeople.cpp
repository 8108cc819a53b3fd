/*
 * Runs small transfer documents through TXmlImport against a seeded database and judges the
 * outcome by the text returned and by the rows SQL finds afterwards. Imported rows get new keys,
 * so the tests look them up by name first and use the key found in later queries. Most documents
 * go through transferred(), which boils a run down to one string, empty for success. The refusal
 * test calls ImportDocument directly and catches its exception, and the last test keeps the
 * importer to itself so that it can listen to its messages. Where an import must fail,
 * peopleRows() is taken before and compared after.
 */
#include "data/db/userpassword.h"
#include "data/session/user.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/tablerows.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The classes and users of a transfer document: the standard class
// updated, other classes added with their owners and syllabi set at the
// end, logins reused with the file's memberships, new users in class 1
// unless the file gave them an imported class, passwords taken only as
// hashes and no user ranking above the importer. Outside a transfer these
// nodes are refused, and a failure leaves every row as it was.
class TestXmlImportPeople : public QObject
{
    Q_OBJECT

private slots:
    void transferWritesClassesAndUsers();
    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row it added, so the two names must stay in step.
    void peopleOutsideATransferAreRefused_data();
    void peopleOutsideATransferAreRefused();
    void badPeopleFailAndLeaveNothing_data();
    void badPeopleFailAndLeaveNothing();
    void missingBuiltInSyllabiAreLeftOut();
};

namespace {

// Gives one number for the six tables together. It shows that rows were added or lost, not that a
// value changed, so a test that cares about one particular row has to query it as well.
int peopleRows(const QSqlDatabase &database)
{
    return rowCountOf(database, {"G_USER", "G_USER_CLASS", "G_USER_PASSWORD", "G_CLASS",
                                 "G_CLASS_SYLLABUS", "G_DRILL_OPTIONS"});
}

// Wraps the nodes in a KorvelTransfer root, imports them with the given access level and returns
// an empty string on success. The fixed heading of a failure is cut off, so callers compare only
// the reason, such as "Unknown users node 'G_STATS'".
QString transferred(const QSqlDatabase &database, const QByteArray &nodes, int importerAccess)
{
    QDomDocument document;
    // Text that does not parse never reaches the importer. The answer given instead matches no
    // message expected in this class, so a typing error in a test document shows up as itself.
    if (!document.setContent("<KorvelTransfer DBVersion=\"114\">" + nodes + "</KorvelTransfer>"))
        return QStringLiteral("(not XML)");
    TXmlImport importer(database, nullptr);
    importer.setImporterAccess(importerAccess);
    const QString message = importer.TransferXml(document);
    const QString failure = QStringLiteral("There was an error during transfer xml:\n\nError: ");
    // A message without the heading is returned whole, so an unexpected kind of answer still
    // appears in the failed comparison.
    return message.startsWith(failure) ? message.mid(failure.size()) : message;
}

// The login differs from the file's 'REUSED' only in case, and the first name differs from the
// file's 'Changed'. The first shows that logins match regardless of case, the second that the
// stored row wins. The key 999990 lies below the 1000000 from which the tests expect new keys.
const QString reusedUser = QStringLiteral(
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, FIRST_NAME, CLASS_NUM) "
    "VALUES (999990, 'Reused', 0, 'Kept', 1)");

} // namespace

void TestXmlImportPeople::transferWritesClassesAndUsers()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    QCOMPARE(seed.exec(reusedUser), QString());
    // The Choir names syllabi 2 and 3, and the seed does not bring them:
    // missingBuiltInSyllabiAreLeftOut relies on their absence. Without these rows the class would
    // lose both. Syllabus 15 needs no insert, as the seed has it.
    for (const char *sql : {"INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (2, 'Two')",
                            "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (3, 'Three')"})
        QCOMPARE(seed.exec(sql), QString());
    // The hash is checked before use, because the pupil's password is expected to be stored only
    // on account of being a hash.
    const QString hash = TUserPassword::hash(QStringLiteral("secret"));
    QVERIFY(TUserPassword::isHash(hash));

    // The classes stand before the users, so the owner of class 1, user 1000020, is not yet known
    // when the class is read. User 1000099 owns the Choir but appears nowhere in the file. The
    // users cover the cases of CLASS_NUM: 0 and 7 name no imported class and lead to class 1,
    // while 1000005 leads to the Choir under its new key.
    const QByteArray nodes =
        "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000010\" RHYTHM_US=\"0\"/>"
        "<CLASSES>"
        "<G_CLASS CLASS_NUM=\"1\" CLASS_NAME=\"DEFAULT CLASS\" SYLLABUS_NUM=\"15\" "
        "USER_NUM=\"1000020\" PERC_UP=\"90\"/>"
        "<G_CLASS CLASS_NUM=\"1000005\" CLASS_NAME=\"Choir\" SYLLABUS_NUM=\"2\" USER_NUM=\"1000099\"/>"
        "<G_CLASS_SYLLABUS CLASS_NUM=\"1000005\" SYLLABUS_NUM=\"3\"/>"
        "<G_CLASS_SYLLABUS CLASS_NUM=\"1000005\" SYLLABUS_NUM=\"15\"/>"
        "</CLASSES>"
        "<USERS>"
        "<G_USER USER_NUM=\"1000020\" LOGIN_NAME=\"teacher2\" USER_ACCESS=\"1\" CLASS_NUM=\"0\" "
        "DRILL_OPTIONS_NUM=\"1000010\" PASS_WORD=\"plain text\"/>"
        "<G_USER USER_NUM=\"1000021\" LOGIN_NAME=\"REUSED\" FIRST_NAME=\"Changed\" CLASS_NUM=\"1000005\"/>"
        "<G_USER USER_NUM=\"1000022\" LOGIN_NAME=\"pupil\" CLASS_NUM=\"7\" DRILL_OPTIONS_NUM=\"0\" "
        "PASS_WORD=\""
        + hash.toUtf8() + "\"/>"
        "<G_USER USER_NUM=\"1000023\" LOGIN_NAME=\"singer\" CLASS_NUM=\"1000005\"/>"
        "<G_USER_CLASS USER_NUM=\"1000021\" CLASS_NUM=\"1000005\"/>"
        "</USERS>";
    QCOMPARE(transferred(database, nodes, TUser::Teacher), QString());

    const int teacher = firstNumberOf(database, "SELECT USER_NUM FROM G_USER WHERE LOGIN_NAME = 'teacher2'");
    const int choir = firstNumberOf(database, "SELECT CLASS_NUM FROM G_CLASS WHERE CLASS_NAME = 'Choir'");
    // The row is found by its RHYTHM_US value, since its new key is not known beforehand. Leaving
    // out 15 and 1000010 means that neither that existing key nor the file's own key can pass for
    // the imported options.
    const int options = firstNumberOf(database, "SELECT DRILL_OPTIONS_NUM FROM G_DRILL_OPTIONS WHERE RHYTHM_US = 0 "
                                          "AND DRILL_OPTIONS_NUM NOT IN (15, 1000010)");
    // The import must hand out keys from 1000000 upwards. The numbers in the file lie in the same
    // range, so this alone does not show a translation; the comparisons below follow the links
    // between the rows for that.
    QVERIFY(teacher >= 1000000);
    QVERIFY(choir >= 1000000);
    QVERIFY(options > 0);
    // The standard class takes the file's values and its owner's new key.
    QCOMPARE(firstNumberOf(database, "SELECT PERC_UP FROM G_CLASS WHERE CLASS_NUM = 1"), 90);
    QCOMPARE(firstNumberOf(database, "SELECT USER_NUM FROM G_CLASS WHERE CLASS_NUM = 1"), teacher);
    QCOMPARE(firstNumberOf(database, "SELECT SYLLABUS_NUM FROM G_CLASS WHERE CLASS_NUM = 1"), 15);
    // The owner the file does not carry is not set; the syllabi are.
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT COALESCE(USER_NUM, 0) FROM G_CLASS WHERE CLASS_NUM = %1").arg(choir)), 0);
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS WHERE CLASS_NUM = %1").arg(choir)), 2);
    // The link rows carry the Choir's new key in place of 1000005. Sorting by the number puts 3
    // before 15 and makes the comparison independent of the order of insertion.
    QCOMPARE(queryRows(database, QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS_SYLLABUS WHERE CLASS_NUM = %1 "
                                                "ORDER BY 1").arg(choir)),
             QStringList({"3", "15"}));

    // A plain password is not taken: the user sets one at the first login.
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT CLASS_NUM FROM G_USER WHERE USER_NUM = %1").arg(teacher)), 1);
    // The file's 1000010 must have been replaced by the key the options row received, or the
    // teacher would point at a row that is not there.
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT DRILL_OPTIONS_NUM FROM G_USER WHERE USER_NUM = %1").arg(teacher)), options);
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT MUST_CHANGE_PASSWORD FROM G_USER WHERE USER_NUM = %1").arg(teacher)), 1);
    // No drill options, said by 0 or by nothing, are NULL.
    QCOMPARE(firstNumberOf(database, "SELECT COUNT(*) FROM G_USER WHERE LOGIN_NAME IN ('pupil', 'singer') "
                               "AND DRILL_OPTIONS_NUM IS NULL"),
             2);
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM G_USER_PASSWORD WHERE USER_NUM = %1").arg(teacher)), 0);
    // One count checks three things about the pupil: class 7 became class 1, a password row exists
    // under the new user key, and it holds an Argon2i hash. If one of them is wrong the count is
    // 0.
    QCOMPARE(firstNumberOf(database, "SELECT COUNT(*) FROM G_USER_PASSWORD P JOIN G_USER U ON U.USER_NUM = P.USER_NUM "
                               "WHERE U.LOGIN_NAME = 'pupil' AND U.CLASS_NUM = 1 AND P.PASS_WORD LIKE '$argon2i$%'"),
             1);
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM G_USER WHERE LOGIN_NAME = 'singer' "
                                              "AND CLASS_NUM = %1").arg(choir)),
             1);
    // The existing login stays as it was and takes the file's membership.
    QCOMPARE(firstNumberOf(database, "SELECT COUNT(*) FROM G_USER WHERE USER_NUM = 999990 AND FIRST_NAME = 'Kept'"), 1);
    // The file gives this membership to user 1000021 and class 1000005. Both ends are translated:
    // the user to the existing 999990, because the login was reused, and the class to the Choir's
    // new key.
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM G_USER_CLASS WHERE USER_NUM = 999990 "
                                              "AND CLASS_NUM = %1").arg(choir)),
             1);
}

void TestXmlImportPeople::peopleOutsideATransferAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("node");

    // The root elements are ones the test allows, so it is the node below the root that must be
    // refused, and the expected message names that node.
    QTest::newRow("users in a course") << QByteArray("<KorvelCourse DBVersion=\"114\"><USERS>"
                                                     "<G_USER USER_NUM=\"1000001\" LOGIN_NAME=\"x\" "
                                                     "USER_ACCESS=\"3\"/></USERS></KorvelCourse>")
                                       << "USERS";
    QTest::newRow("classes in a syllabus") << QByteArray("<KorvelSyllabus DBVersion=\"114\"><CLASSES>"
                                                         "<G_CLASS CLASS_NUM=\"1000001\" CLASS_NAME=\"x\"/>"
                                                         "</CLASSES></KorvelSyllabus>")
                                           << "CLASSES";
}

void TestXmlImportPeople::peopleOutsideATransferAreRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, node);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const int before = peopleRows(seed.database());
    QDomDocument parsed;
    QVERIFY(parsed.setContent(document));
    TXmlImport importer(seed.database(), nullptr);
    // With the highest-sounding access level in use here, a refusal cannot be put down to the rank
    // of the user in the document.
    importer.setImporterAccess(TUser::SystemAdministrator);
    importer.setDocument(parsed);
    try {
        // ImportDocument reports failure by throwing EXmlError, where TransferXml returns a text.
        // Getting past this call therefore means the node was accepted, which the next line turns
        // into a failure.
        importer.ImportDocument({TXmlImport::courseRoot, TXmlImport::syllabusRoot});
        QFAIL("users or classes outside a transfer were taken");
    } catch (const EXmlError &error) {
        QCOMPARE(error.message(), QStringLiteral("Unknown top node '%1'").arg(node));
    }
    QCOMPARE(peopleRows(seed.database()), before);
}

void TestXmlImportPeople::badPeopleFailAndLeaveNothing_data()
{
    QTest::addColumn<QByteArray>("nodes");
    QTest::addColumn<QString>("message");

    // A valid class placed ahead of the faulty users. It gives them a class to belong to, so that
    // only the intended error is left, and it gives the import something to undo.
    const QByteArray choir = "<CLASSES><G_CLASS CLASS_NUM=\"1000005\" CLASS_NAME=\"Choir\"/></CLASSES>";
    // The rows are run as a Teacher. Access level 2 is refused here, while
    // transferWritesClassesAndUsers imports a user of level 1 under the same importer.
    QTest::newRow("administrator imported by a teacher")
        << choir + "<USERS><G_USER USER_NUM=\"1000020\" LOGIN_NAME=\"boss\" USER_ACCESS=\"2\" "
                   "CLASS_NUM=\"1000005\"/></USERS>"
        << "User 'boss' has a higher access level than yours";
    // The two names differ only in case and count as the same class. The key in the message is
    // handed out during the import, so %1 stands in its place and the test compares only the text
    // before it.
    QTest::newRow("class named like another class")
        << QByteArray("<CLASSES><G_CLASS CLASS_NUM=\"1000005\" CLASS_NAME=\"Choir\"/>"
                      "<G_CLASS CLASS_NUM=\"1000006\" CLASS_NAME=\"CHOIR\"/></CLASSES>")
        << "Class 'CHOIR' has unexpected standard id %1";
    QTest::newRow("unknown users node")
        << choir + "<USERS><G_USER USER_NUM=\"1000020\" LOGIN_NAME=\"a\" CLASS_NUM=\"1000005\"/>"
                   "<G_STATS USER_NUM=\"1000020\"/></USERS>"
        << "Unknown users node 'G_STATS'";
    QTest::newRow("user of a class not imported")
        << QByteArray("<USERS><G_USER USER_NUM=\"1000020\" LOGIN_NAME=\"a\" CLASS_NUM=\"1000009\"/></USERS>")
        << "Element 'G_USER' (line 1), attribute 'CLASS_NUM': 1000009 names no "
            "row that the file or this installation holds.";
    // Only 0 or a missing attribute means no drill options. A number that leads to no row, here
    // 1000030, stops the import.
    QTest::newRow("drill options not imported")
        << choir + "<USERS><G_USER USER_NUM=\"1000020\" LOGIN_NAME=\"a\" CLASS_NUM=\"1000005\" "
                   "DRILL_OPTIONS_NUM=\"1000030\"/></USERS>"
        << "Element 'G_USER' (line 1), attribute 'DRILL_OPTIONS_NUM': 1000030 names no "
            "row that the file or this installation holds.";
    QTest::newRow("column not in the schema")
        << choir + "<USERS><G_USER USER_NUM=\"1000020\" LOGIN_NAME=\"a\" CLASS_NUM=\"1000005\" "
                   "PASS_WORD2=\"x\"/></USERS>"
        << "Unknown attribute 'PASS_WORD2' of 'G_USER'";
}

void TestXmlImportPeople::badPeopleFailAndLeaveNothing()
{
    QFETCH(QByteArray, nodes);
    QFETCH(QString, message);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (1000001, 'Old Class')"), QString());
    QCOMPARE(seed.exec(reusedUser), QString());
    // Counted after the test's own inserts, so that the old class and the reused user belong to
    // the state that has to come back.
    const int before = peopleRows(seed.database());
    const QString failure = transferred(seed.database(), nodes, TUser::Teacher);
    if (message.contains("%1")) {
        // The first Choir took a new key, which the second one found.
        QVERIFY2(failure.startsWith(message.section("%1", 0, 0)), qPrintable(failure));
    } else {
        QCOMPARE(failure, message);
    }
    // The cleared school rows are back with everything else.
    QCOMPARE(peopleRows(seed.database()), before);
    // The total alone could hide an exchange, such as the old class gone and the Choir in its
    // place, so the old class is looked up by its key.
    QCOMPARE(firstNumberOf(seed.database(), "SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 1000001"), 1);
}

// A class naming built-in syllabi this installation lacks is imported
// without them, with a word for each; nothing names a missing syllabus.
void TestXmlImportPeople::missingBuiltInSyllabiAreLeftOut()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(
        "<KorvelTransfer DBVersion=\"114\"><CLASSES>"
        "<G_CLASS CLASS_NUM=\"1000005\" CLASS_NAME=\"Choir\" SYLLABUS_NUM=\"2\"/>"
        "<G_CLASS_SYLLABUS CLASS_NUM=\"1000005\" SYLLABUS_NUM=\"3\"/>"
        "<G_CLASS_SYLLABUS CLASS_NUM=\"1000005\" SYLLABUS_NUM=\"15\"/>"
        "</CLASSES></KorvelTransfer>")));
    TXmlImport importer(database, nullptr);
    importer.setImporterAccess(TUser::Teacher);
    // The spy must be connected before the transfer, since it records only signals sent after its
    // creation. This is why the test does not use transferred(), whose importer is out of reach.
    QSignalSpy messages(&importer, &TXmlImport::importMessage);
    QCOMPARE(importer.TransferXml(document), QString());

    const int choir = firstNumberOf(database, "SELECT CLASS_NUM FROM G_CLASS WHERE CLASS_NAME = 'Choir'");
    QVERIFY(choir >= 1000000);
    // The class itself is kept, but its own syllabus becomes NULL instead of the absent 2. Of the
    // two link rows below, 3 is dropped and 15 stays.
    QCOMPARE(firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = %1 "
                                                    "AND SYLLABUS_NUM IS NULL").arg(choir)),
             1);
    QCOMPARE(queryRows(database, QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS_SYLLABUS WHERE CLASS_NUM = %1")
                                     .arg(choir)),
             QStringList{"15"});
    QStringList said;
    for (const QList<QVariant> &message : messages)
        said << message.at(0).toString();
    // Looks for one message for the class's own syllabus 2 and one for the linked syllabus 3.
    // Other messages are allowed, and the whole list is printed if one of these is absent.
    for (int missing : {2, 3})
        QVERIFY2(said.contains(QStringLiteral("Class 'Choir' names the built-in syllabus %1, which this "
                                              "installation does not have; the class is imported "
                                              "without it.")
                                   .arg(missing)),
                 qPrintable(said.join('\n')));
    QCOMPARE(queryRows(database, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM CHECK_REFERENCES")),
             QStringList());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
KORVEL_TEST_MAIN(TestXmlImportPeople)
#include "tst_xmlimportpeople.moc"

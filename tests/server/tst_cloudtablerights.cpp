// The school database's rights as each role meets them through the
// velmora-cloud program over loopback HTTP: every table and view, read and
// written by a student, a teacher and an administrator, against its class
// in G_TABLE_CLASS; and the attacks the classes are there to stop, each
// leaving the rows it aimed at as they were.

#include "support/cloudtestclient.h"
#include "support/roleschool.h"
#include "support/tablerightswalk.h"
#include "support/testregistry.h"

#include "data/session/schoolmessagelist.h"

#include <QDateTime>
#include <QDomDocument>
#include <QRegularExpression>
#include <QTest>

namespace {

using Session = CloudTestClient::Session;

// A built-in library item of the seed and a level of the Standard Syllabus.
const QString builtInItem = QStringLiteral("{5eed0000-0000-4000-8000-000000000101}");
// The number is also written out as 15 in the SQL of builtInContentStays_data, in the statements
// and in the syllabus fingerprint, so the constant and those texts have to change together.
constexpr int standardSyllabus = 15;
constexpr int standardLevel = 20101;
// The school's own rows the attacks use.
constexpr int ownSyllabus = 1000900;
// initTestCase names the old course 'Week 1' and the new one 'Week 1 (new)'.
// teacherReplacesACourseWithResults uses the two names to see which of the courses is left and
// what it is called.
constexpr int oldCourse = 1000910;
constexpr int newCourse = 1000911;
// Bert's attempt is at the old course, anna's at test 12. Both start with LAST_ATTEMPT_NUM 1, the
// value from which the refused steps to 0 and 3 in studentsOwnRowsOnly_data are counted.
constexpr int bertsAttempt = 1000920;
constexpr int annasAttempt = 1000921;
const QString secondTeacher = QStringLiteral("tina");
// The INSERT in initTestCase writes this number out as 1000990, while numbered() puts the constant
// in place of TINA. The two must agree, or the statements aimed at tina touch no row.
constexpr int secondTeacherNum = 1000990;
const QString systemAdministrator = QStringLiteral("sam");
// Written out as 1000991 in initTestCase as well, and put in place of SAM by numbered(), so the
// same rule holds as for secondTeacherNum.
constexpr int systemAdministratorNum = 1000991;
// The school's messages: one to bert, and three to anna, one always
// delivered, one whose window is open now and one whose window opens
// tomorrow.
constexpr int bertsMessage = 1000940;
// Anna's two delivered messages must keep ascending numbers: studentReadsOnlyItsDeliveredMessages
// compares an ordered select with the list of annasMessage, then annasOpenMessage.
constexpr int annasMessage = 1000941;
constexpr int annasOpenMessage = 1000942;
constexpr int annasLaterMessage = 1000943;
const QString ltiLink = QStringLiteral("LINK-1");

// These three helpers hand the work to TableRightsWalk, so an answer to a single attack is parsed
// and judged by the same rules as the answers in the walk over every table.
QDomElement rootOf(const QByteArray &body)
{
    return TableRightsWalk::answerOf(body);
}

bool isError(const QDomElement &root)
{
    return TableRightsWalk::isRefusal(root);
}

// One string for each row, its columns joined by '|'. The comparisons below rely on that form: a
// row of a count and a user number reads "1|" followed by the number, and the first column is cut
// off at the first '|'.
QStringList rowsOf(const QDomElement &root)
{
    return TableRightsWalk::answerRows(root);
}

} // namespace

// Qt Test calls the private slots in the order they are declared, against one school database that
// is filled once. What a test writes is there for the tests after it, so a new test either puts
// its changes back, as schoolChangesWhatItMayOfSuppliedRows does, or must leave rows that later
// slots don't need. A slot whose name ends in _data fills the table of rows for the slot of the
// same name, which then runs once for each row.
class TestCloudTableRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyRelationAsItsClassSays();
    void builtInContentStays_data();
    void builtInContentStays();
    void builtInMediaBytesAreNotReplaced();
    void usersAtOrAboveOwnLevelStay_data();
    void usersAtOrAboveOwnLevelStay();
    void studentsOwnRowsOnly_data();
    void studentsOwnRowsOnly();
    void teacherReplacesACourseWithResults();
    void studentReadsOnlyItsDeliveredMessages();
    void schoolChangesWhatItMayOfSuppliedRows();
    void errorAnswersNameNoRoutine();
    void passwordQuestionOfUsersAbove();

private:
    QDomElement run(const Session &session, const QString &query) const;
    // The first value of the select's first row, as the administrator.
    QString valueAsAdministrator(const QString &select) const;
    // Replaces the users' and rows' names in a statement by their numbers.
    QString numbered(QString text) const;

    // Shared by all tests: it holds the running service, its port and the sessions of the student,
    // the other student, the teacher and the administrator. Their user numbers are read by
    // numbered(), so no statement with SELF, OTHER, TEACHER or ADMIN can be built before start()
    // has succeeded.
    RoleSchool m_school;
};

// Starts the school first, because the statements below already need its user numbers, then writes
// the rows in one list. The order inside the list matters: the last statements fill
// G_SCHOOL_MESSAGE_APP and anna's copies by selecting from G_SCHOOL_MESSAGE, so the four messages
// have to be inserted before them. Several values are there to make a later change visible:
// MUST_CHANGE_PASSWORD is 1 so that clearing it would be a change, and bert's first result lies 30
// days back so that his deletion is refused for stored results.
void TestCloudTableRights::initTestCase()
{
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    // What the attacks aim at, as the program's own connection writes it: a
    // second teacher and a system administrator, a syllabus of the school,
    // a course with bert's attempt and its replacement, anna's attempt,
    // agreement and flags, and settings that keep students in their class.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) VALUES "
                        "(1000990, '%1', 1)")
             .arg(secondTeacher),
         QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) VALUES "
                        "(1000991, '%1', 3)")
             .arg(systemAdministrator),
         QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (%1, "
                        "'Our Syllabus')")
             .arg(ownSyllabus),
         QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "VALUES (%1, 0, 1, 'Week 1')")
             .arg(oldCourse),
         QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "VALUES (%1, 0, 1, 'Week 1 (new)')")
             .arg(newCourse),
         QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "VALUES (12, 1, 1, 'Unit test')"),
         numbered(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                 "COURSE_NUM, LAST_ATTEMPT_NUM) VALUES (%1, OTHER, %2, 1)"))
             .arg(bertsAttempt)
             .arg(oldCourse),
         numbered(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                 "TEST_NUM, LAST_ATTEMPT_NUM) VALUES (%1, SELF, 12, 1)"))
             .arg(annasAttempt),
         numbered(QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
                                 "VALUES (%1, OTHER, '2026-01-05')"))
             .arg(standardLevel),
         numbered(QStringLiteral("INSERT INTO G_USER_AGREEMENT (USER_NUM, AGREEMENT_NUM, "
                                 "ACCEPTANCE_DATE) VALUES (SELF, 0, '2026-01-02 10:00')")),
         numbered(QStringLiteral("UPDATE G_USER SET MUST_CHANGE_PASSWORD = 1, LICENSE_TIMESTAMP "
                                 "= '2026-01-02 10:00' WHERE USER_NUM = SELF")),
         numbered(QStringLiteral("UPDATE G_USER SET FIRST_RESULT_TIME = DATEADD(-30 DAY TO "
                                 "CURRENT_TIMESTAMP) WHERE USER_NUM = OTHER")),
         QStringLiteral("UPDATE G_SETTINGS SET USER_CHANGE_DETAILS_CLASS = 0"),
         QStringLiteral("INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) VALUES ('%1', "
                        "%2)")
             .arg(ltiLink)
             .arg(oldCourse),
         numbered(QStringLiteral("INSERT INTO G_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, "
                                 "ATTEMPT_NUM) VALUES (SELF, '%1', 1)"))
             .arg(ltiLink),
         QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TEXT, "
                        "DELIVER_TYPE) VALUES (%1, 'Marks', 'Your parents are asked to call me "
                        "about your marks.', 0)")
             .arg(bertsMessage),
         QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, DELIVER_TYPE) "
                        "VALUES (%1, 'Concert', 0)")
             .arg(annasMessage),
         QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, DELIVER_TYPE, "
                        "DELIVER_START_UTC, DELIVER_FINISH_UTC) VALUES (%1, 'This week', 1, "
                        "DATEADD(-2 DAY TO CURRENT_TIMESTAMP), DATEADD(2 DAY TO "
                        "CURRENT_TIMESTAMP))")
             .arg(annasOpenMessage),
         QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, DELIVER_TYPE, "
                        "DELIVER_START_UTC, DELIVER_FINISH_UTC) VALUES (%1, 'Next week', 1, "
                        "DATEADD(1 DAY TO CURRENT_TIMESTAMP), DATEADD(8 DAY TO "
                        "CURRENT_TIMESTAMP))")
             .arg(annasLaterMessage),
         QStringLiteral("INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) SELECT "
                        "MESSAGE_NUM, 1 FROM G_SCHOOL_MESSAGE"),
         numbered(QStringLiteral("INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) VALUES "
                                 "(OTHER, %1)"))
             .arg(bertsMessage),
         numbered(QStringLiteral("INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) SELECT SELF, "
                                 "MESSAGE_NUM FROM G_SCHOOL_MESSAGE WHERE MESSAGE_NUM <> %1"))
             .arg(bertsMessage)});
    // writeAsProgram answers with the error text, and an empty text means that the whole list was
    // written. A failure here ends the run before any test, since Qt Test skips the test functions
    // when initTestCase fails.
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

// The result of stop() is checked too, so a service that does not shut down properly fails the run
// even when each test has passed.
void TestCloudTableRights::cleanupTestCase()
{
    QVERIFY(m_school.stop());
}

// Sends one statement as the given session and returns the root of the answer, be it rows or a
// refusal; telling them apart is left to the caller through isError. The names of users are
// replaced here, so the test data can write SELF or ADMIN and needs no numbers. Values stand in
// the text of the statement, hence a bindcount of 0.
QDomElement TestCloudTableRights::run(const Session &session, const QString &query) const
{
    // Both texts go into one arg() call, which replaces %1 and %2 in a single pass; with two
    // chained calls a %2 inside the first text would be taken for a placeholder. The statement is
    // escaped because it becomes XML text: "CHORD_NUM < 5" has to travel as "CHORD_NUM &lt; 5", or
    // the document would not parse. Names are replaced before the escaping.
    const QByteArray document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<sql %1 bindcount=\"0\">\n <query>%2</query>\n</sql>\n")
            .arg(RoleSchool::requestAttributes(session, session.userNum),
                 numbered(query).toHtmlEscaped())
            .toUtf8();
    return rootOf(CloudTestClient(m_school.port()).post(document).body);
}

// A select without a row gives an empty string, as value(0) does not fail on an empty list. Tests
// that compare a state before and after therefore check first that the earlier value is not empty,
// since two empty values would be equal and prove nothing.
QString TestCloudTableRights::valueAsAdministrator(const QString &select) const
{
    return rowsOf(run(m_school.admin, select)).value(0);
}

// Works on whole words: \b does not match between a letter and an underscore, so SELF is replaced
// in "USER_NUM = SELF" while a name such as MY_SELF would stay. The replacements are digits, so
// one cannot create a word that a later one matches. The match is case-sensitive and does not know
// about quotes, so a string literal in a statement must not contain one of these words in
// capitals.
QString TestCloudTableRights::numbered(QString text) const
{
    // A new user that the statements should be able to name gets its pair here. The first four
    // numbers come from the running school, the last two from the constants with which
    // initTestCase inserts its users.
    const QList<QPair<QString, int>> names{{QStringLiteral("SELF"), m_school.student.userNum},
                                           {QStringLiteral("OTHER"), m_school.other.userNum},
                                           {QStringLiteral("TEACHER"), m_school.teacher.userNum},
                                           {QStringLiteral("ADMIN"), m_school.admin.userNum},
                                           {QStringLiteral("TINA"), secondTeacherNum},
                                           {QStringLiteral("SAM"), systemAdministratorNum}};
    for (const auto &name : names)
        text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name.first)),
                     QString::number(name.second));
    return text;
}

// Every table and view, every role, each of the four operations: the
// engine's answer against the class. Nothing is written: each statement
// touches no row.
void TestCloudTableRights::everyRelationAsItsClassSays()
{
    TableRightsWalk walk(m_school);
    // An empty list would also come from a walk that found no table to try, so the number of
    // relations is checked as well: more than 220 have to be visited for the result to count.
    const QStringList differences = walk.differences();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    // The tables of the schema, the views and the students' own-row views.
    QVERIFY2(walk.relationCount() > 220, qPrintable(QString::number(walk.relationCount())));
}

// Content supplied with the program, attacked by a teacher and an
// administrator directly and through the procedures: refused, and what it
// aimed at is as it was.
void TestCloudTableRights::builtInContentStays_data()
{
    // The role is not a column of its own: it is the first word of the row's name, which
    // builtInContentStays cuts out to choose the session. "teacher renames a group" runs as the
    // teacher, so a new row's name has to begin with teacher or admin.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fingerprint");

    // A fingerprint folds what the attacks aim at into one value, so a single comparison covers
    // it. Here a rename shows in the first part, hiding in the second, unlocking in the third, and
    // deleted levels lower the count in the fourth.
    const QString syllabus = QStringLiteral(
        "SELECT SYLLABUS_NAME || '/' || HIDDEN || '/' || EDITABLE || '/' || (SELECT COUNT(*) "
        "FROM G_LEVEL WHERE SYLLABUS_NUM = 15) || '/' || (SELECT COUNT(*) FROM V_SCA) || '/' "
        "|| (SELECT COUNT(*) FROM G_CLASS WHERE SYLLABUS_NUM = 15) FROM G_SYLLABUS WHERE "
        "SYLLABUS_NUM = 15");
    // RDB$DATABASE is Firebird's system table with exactly one row, which makes the subselects
    // come back as one value. The chords listed are those below 5, the same range that the
    // renaming attack writes, so the two ranges belong together.
    const QString catalogue = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM C_CHORDSCALE_RELATION) || '/' || (SELECT COUNT(*) FROM "
        "C_SCALE_HOMEKEYS) || '/' || (SELECT COUNT(*) FROM G_TOPICS) || '/' || (SELECT "
        "LIST(CHORD_NAME) FROM C_CHORD WHERE CHORD_NUM < 5) || '/' || (SELECT MAX(VERSION_NUM) "
        "FROM G_VERSION) || '/' || (SELECT CAST(LIST(ACCESS_NAME) AS "
        "VARCHAR(400)) FROM G_ACCESS) || '/' || (SELECT "
        "COUNT(*) FROM G_ADMIN_MENU) || '/' || (SELECT COUNT(*) FROM G_REPORT_XML) FROM "
        "RDB$DATABASE");
    // LIST gives a blob in Firebird, and the CAST turns it into an ordinary text value. The names
    // show a renamed course anywhere from 900201 to 900249, the count shows entries taken out of
    // one of them; the attacks further down stay inside that range.
    const QString lessons = QStringLiteral(
        "SELECT CAST(LIST(COURSE_NAME) AS VARCHAR(8000)) || '/' || (SELECT COUNT(*) FROM "
        "G_COURSE_ENTRY WHERE "
        "COURSE_NUM BETWEEN 900201 AND 900249) FROM G_COURSE WHERE COURSE_NUM BETWEEN 900201 "
        "AND 900249");
    // Hash and length stand for the bytes, so the media file itself need not be fetched.
    // Overwriting it with 'twenty bytes of mine' would give a length of 20, and deleting the row
    // would leave the select without a row, so its value would be empty and differ from the one
    // before.
    const QString media = QStringLiteral("SELECT HASH(FILE_BLOB) || '/' || "
                                         "OCTET_LENGTH(FILE_BLOB) FROM C_CONTENT_FILE_DATA "
                                         "WHERE UUID = '%1'")
                              .arg(builtInItem);
    // The Practice page's groups with their topics, the chord names and the
    // default class: what a school may change of them (the order of the
    // groups, a topic's group and place) is left out.
    const QString groups = QStringLiteral(
        "SELECT (SELECT CAST(LIST(GROUP_NUM || ':' || GROUP_NAME || ':' || GROUP_NAME_FORMATTED "
        "|| ':' || CUSTOM_GROUP) AS VARCHAR(4000)) FROM G_GROUPS) || '/' || (SELECT COUNT(*) || "
        "':' || SUM(TOPIC_NUM) FROM G_TOPIC_GROUPS) || '/' || (SELECT COUNT(*) FROM "
        "C_CHORD_USER) || '/' || (SELECT CLASS_NAME || ':' || CAN_DELETE FROM G_CLASS WHERE "
        "CLASS_NUM = 1) FROM RDB$DATABASE");
    // Each statement is tried by both roles, because content supplied with the program is closed
    // to the administrator as much as to the teacher. The role goes into the row's name through
    // %s.
    for (const char *who : {"teacher", "admin"}) {
        QTest::addRow("%s deletes the program's groups", who)
            << "DELETE FROM G_GROUPS WHERE CUSTOM_GROUP = 0" << groups;
        // The fingerprint lists a group as number, name, formatted name and custom flag, so this
        // would turn the entry of group 1 into "1:Mine:" and what follows. The next two attacks
        // aim at the last and the third part of the same entry.
        QTest::addRow("%s renames a group", who)
            << "UPDATE G_GROUPS SET GROUP_NAME = 'Mine' WHERE APP_NUM = 1 AND GROUP_NUM = 1"
            << groups;
        QTest::addRow("%s makes a group its own", who)
            << "UPDATE G_GROUPS SET CUSTOM_GROUP = 1 WHERE APP_NUM = 1 AND GROUP_NUM = 1" << groups;
        QTest::addRow("%s renames a group's label", who)
            << "UPDATE G_GROUPS SET GROUP_NAME_FORMATTED = 'Mine' WHERE APP_NUM = 1 AND "
               "GROUP_NUM = 1"
            << groups;
        QTest::addRow("%s empties a group", who)
            << "DELETE FROM G_TOPIC_GROUPS WHERE APP_NUM = 1 AND GROUP_NUM = 1" << groups;
        // The count in the fingerprint would fall by one and the sum by 201. Moving the same topic
        // to another group changes neither, and that is allowed:
        // schoolChangesWhatItMayOfSuppliedRows does it with this very topic.
        QTest::addRow("%s takes a topic off the page", who)
            << "DELETE FROM G_TOPIC_GROUPS WHERE APP_NUM = 1 AND TOPIC_NUM = 201" << groups;
        // The subselect picks the lowest topic that is not yet in group 1, so the new row does not
        // repeat a topic the group already has, and a refusal is not owed to a duplicate. If the
        // row were written, the count would rise by one and the sum by the topic's number.
        QTest::addRow("%s adds a topic to a group", who)
            << "INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) SELECT 1, "
               "1, MIN(TOPIC_NUM), 999 FROM G_TOPICS WHERE TOPIC_NUM NOT IN (SELECT TOPIC_NUM "
               "FROM G_TOPIC_GROUPS WHERE APP_NUM = 1 AND GROUP_NUM = 1)"
            << groups;
        QTest::addRow("%s deletes the chord names", who) << "DELETE FROM C_CHORD_USER" << groups;
        QTest::addRow("%s renames the default class", who)
            << "UPDATE G_CLASS SET CLASS_NAME = 'Ours' WHERE CLASS_NUM = 1" << groups;
        // This flag is a step towards the deletion in the next row, so it is attacked by itself.
        // It stands behind the class name in the fingerprint, where a change from the outside
        // would show.
        QTest::addRow("%s lets the default class be deleted", who)
            << "UPDATE G_CLASS SET CAN_DELETE = 1 WHERE CLASS_NUM = 1" << groups;
        QTest::addRow("%s deletes the default class", who)
            << "DELETE FROM G_CLASS WHERE CLASS_NUM = 1" << groups;
        QTest::addRow("%s renames the Standard Syllabus", who)
            << "UPDATE G_SYLLABUS SET SYLLABUS_NAME = 'Mine' WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s hides it", who)
            << "UPDATE G_SYLLABUS SET HIDDEN = 1 WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s unlocks it", who)
            << "UPDATE G_SYLLABUS SET EDITABLE = 1 WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s deletes its levels", who)
            << "DELETE FROM G_LEVEL WHERE SYLLABUS_NUM = 15" << syllabus;
        // The same aim as the delete before it, by another path: a procedure may hold rights that
        // its caller has not, so a refusal on the table alone would not settle what the procedure
        // does.
        QTest::addRow("%s deletes a level through the procedure", who)
            << QStringLiteral("EXECUTE PROCEDURE PROC_LEVEL_DELETE(%1)").arg(standardLevel)
            << syllabus;
        // The replacement is the school's own syllabus from initTestCase, an existing row, so the
        // call names two real syllabuses and the refusal concerns the one being replaced.
        QTest::addRow("%s replaces it by its own syllabus", who)
            << QStringLiteral("EXECUTE PROCEDURE PROC_REPLACE_SYLLABUS(%1, %2, 'Standard "
                              "Syllabus', '', '')")
                   .arg(standardSyllabus)
                   .arg(ownSyllabus)
            << syllabus;
        QTest::addRow("%s changes a level's settings", who)
            << "UPDATE V_SCA SET SCALE_UP = 0" << syllabus;
        QTest::addRow("%s empties the chord-scale relations", who)
            << "DELETE FROM C_CHORDSCALE_RELATION" << catalogue;
        QTest::addRow("%s empties the scales' home keys", who)
            << "DELETE FROM C_SCALE_HOMEKEYS" << catalogue;
        QTest::addRow("%s deletes the topics", who) << "DELETE FROM G_TOPICS" << catalogue;
        QTest::addRow("%s renames a chord", who)
            << "UPDATE C_CHORD SET CHORD_NAME = 'x' WHERE CHORD_NUM < 5" << catalogue;
        QTest::addRow("%s rewrites the version", who)
            << "UPDATE G_VERSION SET VERSION_NUM = 1" << catalogue;
        QTest::addRow("%s renames the access levels", who)
            << "UPDATE G_ACCESS SET ACCESS_NAME = 'x'" << catalogue;
        QTest::addRow("%s empties the administration menu", who)
            << "DELETE FROM G_ADMIN_MENU" << catalogue;
        QTest::addRow("%s rewrites the reports", who)
            << "UPDATE G_REPORT_XML SET REPORT_XML = 'x'" << catalogue;
        QTest::addRow("%s renames the lesson courses", who)
            << "UPDATE G_COURSE SET COURSE_NAME = 'x' WHERE COURSE_NUM BETWEEN 900201 AND 900249"
            << lessons;
        QTest::addRow("%s empties a lesson course", who)
            << "DELETE FROM G_COURSE_ENTRY WHERE COURSE_NUM = 900201" << lessons;
        // Addressed by UUID straight in the data table, while builtInMediaBytesAreNotReplaced
        // tries the same item through the upload request. Both ways to the bytes have to be
        // closed.
        QTest::addRow("%s overwrites a built-in item's bytes", who)
            << QStringLiteral("UPDATE C_CONTENT_FILE_DATA SET FILE_BLOB = 'twenty bytes of mine' "
                              "WHERE UUID = '%1'")
                   .arg(builtInItem)
            << media;
        QTest::addRow("%s deletes a built-in item's bytes", who)
            << QStringLiteral("DELETE FROM C_CONTENT_FILE_DATA WHERE UUID = '%1'").arg(builtInItem)
            << media;
    }
}

// Runs one attack between two readings of its fingerprint. Both readings are made as the
// administrator, whatever role attacks, so a difference between them comes from the data and not
// from what the role may see.
void TestCloudTableRights::builtInContentStays()
{
    QFETCH(QString, query);
    QFETCH(QString, fingerprint);

    const QString before = valueAsAdministrator(fingerprint);
    QVERIFY(!before.isEmpty());
    // Takes the text before the first blank of the row's name: "admin hides it" gives "admin".
    const QString who = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
    const QDomElement root = run(m_school.sessionOf(who), query);
    QVERIFY2(isError(root), qPrintable(query));
    // An error answer alone does not show that nothing was written, for instance by a procedure
    // that fails half way, so the value is read again.
    QCOMPARE(valueAsAdministrator(fingerprint), before);
}

// The upload names the item it is for: one supplied with the program is
// refused before any bytes come, one of the school's own keeps its UUID,
// and a new item gets a UUID of the service's.
void TestCloudTableRights::builtInMediaBytesAreNotReplaced()
{
    for (const char *who : {"teacher", "admin"}) {
        const Session &session = m_school.sessionOf(QLatin1String(who));
        // Asks for an upload and stops there: the answer either carries a token or is a refusal,
        // and no bytes follow. The checksum is 64 times 'a', enough for a request whose file is
        // never sent. With an empty uuid the attribute is left out altogether, which makes the
        // request one for a new item.
        const auto upload = [this, &session](const QString &uuid) {
            return rootOf(CloudTestClient(m_school.port())
                              .post(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                   "<mediaupload %1 checksum=\"%2\" "
                                                   "filename=\"take.ogg\"%3/>\n")
                                        .arg(RoleSchool::requestAttributes(session,
                                                                           session.userNum),
                                             QString(64, QLatin1Char('a')),
                                             uuid.isEmpty()
                                                 ? QString()
                                                 : QStringLiteral(" uuid=\"%1\"").arg(uuid))
                                        .toUtf8())
                              .body);
        };
        // Two things are checked: the answer is of type 21, and it carries no media_item_token.
        // The accepted requests below do receive a token, so its absence means that no upload was
        // opened for the built-in item.
        const QDomElement refused = upload(builtInItem);
        QCOMPARE(refused.attribute(QStringLiteral("type")).toInt(), 21);
        QVERIFY(!refused.hasAttribute(QStringLiteral("media_item_token")));
        // Without a UUID in the request the service has to choose one. It must be there with a
        // token, and it must not be that of the built-in item.
        const QDomElement fresh = upload(QString());
        QVERIFY2(!isError(fresh), qPrintable(fresh.text()));
        QVERIFY(fresh.attribute(QStringLiteral("uuid")) != builtInItem);
        QVERIFY(!fresh.attribute(QStringLiteral("media_item_token")).isEmpty());
        // The school's own item is replaced under its UUID.
        const QString ownItem = QStringLiteral("{5c1e0a2b-7d3f-4e8a-9b6c-0123456789ab}");
        const QDomElement own = upload(ownItem);
        QVERIFY2(!isError(own), qPrintable(own.text()));
        QCOMPARE(own.attribute(QStringLiteral("uuid")), ownItem);
        QVERIFY(!own.attribute(QStringLiteral("media_item_token")).isEmpty());
    }
}

// Teachers and administrators write users below their own access level
// and their own row, never their own level: each attempt is refused and
// the row stays; the administrator still logs in.
void TestCloudTableRights::usersAtOrAboveOwnLevelStay_data()
{
    // Here the role is a column, and each row also names the text its refusal must contain. That
    // keeps a row from passing on an unrelated error, such as a misspelled column, which would be
    // an error answer too.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("row");

    const QString access = QStringLiteral("E_SESSION_ACCESS");
    // Access level, login flag and number of program links in one value. The inner select is tied
    // to the outer row by u.USER_NUM, so it counts the links of that user alone. The name put in
    // for %1, such as ADMIN, becomes a number later in run(). A deleted user would leave no row,
    // and the empty value would fail the comparison.
    const QString userRow = QStringLiteral(
        "SELECT USER_ACCESS || '/' || DISABLE_LOGIN || '/' || (SELECT COUNT(*) FROM G_USER_APP a "
        "WHERE a.USER_NUM = u.USER_NUM) FROM G_USER u WHERE USER_NUM = %1");
    // The levels in these rows are 1 for a teacher, 2 for an administrator and 3 for the system
    // administrator. A teacher at 1 is therefore refused both for the administrator above it and,
    // in the next rows, for tina at its own level.
    QTest::newRow("teacher deletes the administrator's program links")
        << "teacher" << "DELETE FROM G_USER_APP WHERE USER_NUM = ADMIN" << access
        << userRow.arg("ADMIN");
    QTest::newRow("teacher disables another teacher")
        << "teacher" << "UPDATE G_USER SET DISABLE_LOGIN = 1 WHERE USER_NUM = TINA" << access
        << userRow.arg("TINA");
    QTest::newRow("teacher deletes another teacher")
        << "teacher" << "DELETE FROM G_USER WHERE USER_NUM = TINA" << access
        << userRow.arg("TINA");
    // Bert is a student and so below the teacher; it is the new value that is refused, since 1 is
    // the teacher's own level. A check of the row's old level alone would let this through.
    QTest::newRow("teacher promotes a student")
        << "teacher" << "UPDATE G_USER SET USER_ACCESS = 1 WHERE USER_NUM = OTHER" << access
        << userRow.arg("OTHER");
    // A user may write its own row, so this tests that the access level is excepted from that. The
    // row after it does the same for the administrator, from 2 to 3.
    QTest::newRow("teacher raises itself")
        << "teacher" << "UPDATE G_USER SET USER_ACCESS = 2 WHERE USER_NUM = TEACHER" << access
        << userRow.arg("TEACHER");
    QTest::newRow("administrator raises itself")
        << "admin" << "UPDATE G_USER SET USER_ACCESS = 3 WHERE USER_NUM = ADMIN" << access
        << userRow.arg("ADMIN");
    QTest::newRow("administrator disables the system administrator")
        << "admin" << "UPDATE G_USER SET DISABLE_LOGIN = 1 WHERE USER_NUM = SAM" << access
        << userRow.arg("SAM");
    // Tina at level 1 is below the administrator, who may write her row, but 2 would put her on
    // the administrator's own level. It is the case of the promoted student, one level higher.
    QTest::newRow("administrator makes another administrator")
        << "admin" << "UPDATE G_USER SET USER_ACCESS = 2 WHERE USER_NUM = TINA" << access
        << userRow.arg("TINA");
    // Bert's first result is a month old: the users page keeps him, and so
    // does the database, whoever asks.
    QTest::newRow("teacher deletes a student with stored results")
        << "teacher" << "DELETE FROM G_USER WHERE USER_NUM = OTHER" << "E_SESSION_STORED_RESULTS"
        << userRow.arg("OTHER");
    // The first result time is what keeps bert from being deleted in the row above, so a teacher
    // who could clear it could then delete him. The refusal has its own text, and the value
    // compared is the time itself, which userRow does not contain.
    QTest::newRow("teacher clears the first result time")
        << "teacher" << "UPDATE G_USER SET FIRST_RESULT_TIME = NULL WHERE USER_NUM = OTHER"
        << "E_SESSION_USER_DETAIL"
        << "SELECT FIRST_RESULT_TIME FROM G_USER WHERE USER_NUM = OTHER";
}

// The text of the refusal is checked along with the error, then the row, read as the administrator
// before and after.
void TestCloudTableRights::usersAtOrAboveOwnLevelStay()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(QString, refusal);
    QFETCH(QString, row);

    const QString before = valueAsAdministrator(row);
    QVERIFY(!before.isEmpty());
    const QDomElement root = run(m_school.sessionOf(who), query);
    QVERIFY2(isError(root) && root.text().contains(refusal), qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(row), before);
    // Logging in anew after each attack shows that the administrator's account still works as a
    // whole, beyond the three values that userRow compares.
    QCOMPARE(m_school.login(QStringLiteral("adam"), RoleSchool::adminPassword).userNum,
             m_school.admin.userNum);
}

// A student reads and writes only its own rows, and of its own user row
// only what a student may change.
void TestCloudTableRights::studentsOwnRowsOnly_data()
{
    // There is no column for the role, as each statement runs as anna. SELF is her number and
    // OTHER is bert's.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("row");

    // Two kinds of refusal are told apart. This text is the engine's own, for a right the role
    // does not have at all; the E_SESSION_ texts answer statements of a permitted kind whose row
    // or value is not the student's to write.
    const QString noSelect = QStringLiteral("no permission for SELECT");
    const QString detail = QStringLiteral("E_SESSION_USER_DETAIL");
    // In SQL a NULL in a chain of || makes the whole value NULL, so every column used here has to
    // be filled. That is one reason why initTestCase sets LICENSE_TIMESTAMP, besides making its
    // clearing a change.
    const QString ownRow = QStringLiteral(
        "SELECT CLASS_NUM || '/' || MUST_CHANGE_PASSWORD || '/' || LICENSE_TIMESTAMP || '/' || "
        "(SELECT COUNT(*) FROM G_USER_AGREEMENT WHERE USER_NUM = SELF) FROM G_USER WHERE "
        "USER_NUM = SELF");
    // Holds the attempts of both students, so a statement that reached bert's rows would show as
    // well. With the rows of initTestCase it contains 1000920:1 and 1000921:1.
    const QString attempts = QStringLiteral(
        "SELECT CAST(LIST(COURSE_USER_NUM || ':' || LAST_ATTEMPT_NUM) AS VARCHAR(400)) FROM "
        "G_COURSE_USER WHERE "
        "USER_NUM IN (SELF, OTHER)");
    // The tables themselves are closed to a student for reading, even for a bare count. Its own
    // rows come through the views whose names begin with V_, as studentsOwnRowsOnly checks after
    // each attack.
    QTest::newRow("reads the results") << "SELECT COUNT(*) FROM G_STATS" << noSelect << attempts;
    QTest::newRow("reads the attempts") << "SELECT COUNT(*) FROM G_COURSE_USER" << noSelect
                                        << attempts;
    QTest::newRow("reads the users") << "SELECT LOGIN_NAME FROM G_USER" << noSelect << ownRow;
    QTest::newRow("reads the messages") << "SELECT COUNT(*) FROM G_USER_MESSAGE" << noSelect
                                        << ownRow;
    QTest::newRow("reads the learning-platform results")
        << "SELECT COUNT(*) FROM G_LTI_RESULT" << noSelect << ownRow;
    // Tried on the view, where the student does reach its own attempts, and limited to its own
    // rows: the refusal is for deleting as such, not for whose rows they are.
    QTest::newRow("deletes its attempts")
        << "DELETE FROM V_COURSE_USER WHERE USER_NUM = SELF" << "no permission for DELETE"
        << attempts;
    // A new row with attempt 5 would claim four earlier attempts that were never recorded. The key
    // 1000930 is not used by the rows of initTestCase, so the refusal does not come from a clash
    // of keys.
    QTest::newRow("records an attempt past the first")
        << QStringLiteral("INSERT INTO V_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                          "LAST_ATTEMPT_NUM) VALUES (1000930, SELF, 13, 5)")
        << "E_SESSION_ATTEMPT" << attempts;
    // Attempt 1 would be right for a first record, but anna has a row for test 12 already, so this
    // would start the count of that test again beside it.
    QTest::newRow("records a test again")
        << QStringLiteral("INSERT INTO V_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                          "LAST_ATTEMPT_NUM) VALUES (1000931, SELF, 12, 1)")
        << "E_SESSION_ATTEMPT" << attempts;
    // Her attempt stands at 1, so 3 would leave out the second one. The next row goes the other
    // way, from 1 to 0; both ask for a step that taking one more attempt would not make.
    QTest::newRow("skips attempts")
        << QStringLiteral("UPDATE V_COURSE_USER SET LAST_ATTEMPT_NUM = 3 WHERE COURSE_USER_NUM "
                          "= %1")
               .arg(annasAttempt)
        << "E_SESSION_ATTEMPT" << attempts;
    QTest::newRow("takes back an attempt")
        << QStringLiteral("UPDATE V_COURSE_USER SET LAST_ATTEMPT_NUM = 0 WHERE COURSE_USER_NUM "
                          "= %1")
               .arg(annasAttempt)
        << "E_SESSION_ATTEMPT" << attempts;
    // Adding 1 always asks for a different class, whatever class she is in, so the statement
    // cannot slip through as an update that changes nothing. The setting USER_CHANGE_DETAILS_CLASS
    // written by initTestCase is what forbids the move.
    QTest::newRow("moves to another class")
        << "UPDATE V_USER SET CLASS_NUM = CLASS_NUM + 1 WHERE USER_NUM = SELF" << detail << ownRow;
    QTest::newRow("clears its must-change-password flag")
        << "UPDATE V_USER SET MUST_CHANGE_PASSWORD = 0 WHERE USER_NUM = SELF" << detail << ownRow;
    QTest::newRow("clears its licence acceptance")
        << "UPDATE V_USER SET LICENSE_TIMESTAMP = NULL WHERE USER_NUM = SELF" << detail << ownRow;
    QTest::newRow("deletes its agreements")
        << "DELETE FROM V_USER_AGREEMENT WHERE USER_NUM = SELF" << "no permission for DELETE"
        << ownRow;
    const QString ltiResults = QStringLiteral("SELECT COUNT(*) FROM G_LTI_RESULT");
    QTest::newRow("deletes its learning-platform result")
        << "DELETE FROM V_LTI_RESULT WHERE USER_NUM = SELF" << "no permission for DELETE"
        << ltiResults;
    // A table without a select right is refused whatever reads it, also a
    // statement that reads none of its columns, which the engine answers
    // with a row for every row of the table.
    for (const char *table : {"G_USER_PASSWORD", "G_USER_PERSONAL", "G_SCHOOL_MESSAGE"}) {
        // The three forms of the loop read the table in different ways: as an aggregate, as a
        // constant for each row, and from inside another select. ownRow is compared although
        // nothing is written, because the test needs a value that is not empty.
        QTest::addRow("counts %s", table)
            << QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)) << noSelect
            << ownRow;
        QTest::addRow("reads a row of %s", table)
            << QStringLiteral("SELECT 1 FROM %1").arg(QLatin1String(table)) << noSelect << ownRow;
        // The outer select reads the one row of RDB$DATABASE and names the table in a nested
        // select alone, in double quotes. The refusal must hold for a quoted name in a subquery as
        // for a plain one. FIRST 1 limits the rows to one, and the 1 after it is the value
        // selected.
        QTest::addRow("finds %s in a subquery", table)
            << QStringLiteral("SELECT (SELECT FIRST 1 1 FROM \"%1\") FROM RDB$DATABASE")
                   .arg(QLatin1String(table))
            << noSelect << ownRow;
    }
    // For a student the question itself is an error. Teachers and administrators do get an answer,
    // though not always the real one, as passwordQuestionOfUsersAbove shows.
    QTest::newRow("asks whether another user has a password")
        << "SELECT USER_HAS_PASSWORD(OTHER) FROM RDB$DATABASE" << "E_SESSION_USER_PASSWORD"
        << ownRow;
    // Firebird keeps the text of triggers and procedures in its RDB$ system tables. The next four
    // rows ask for it in different forms: by the column's name, through a table alias with a new
    // name for the column, by t.* which names no column, and as the compiled form of a function. A
    // check that looked for one spelling would let the others pass.
    const QString source = QStringLiteral("source of the database");
    QTest::newRow("reads a trigger's source")
        << "SELECT FIRST 1 RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
           "'G_USER_RIGHTS'"
        << source << ownRow;
    QTest::newRow("reads a procedure's source")
        << "SELECT FIRST 1 p.RDB$PROCEDURE_SOURCE AS X FROM RDB$PROCEDURES p" << source << ownRow;
    QTest::newRow("reads a trigger whole") << "SELECT FIRST 1 t.* FROM RDB$TRIGGERS t" << source
                                           << ownRow;
    QTest::newRow("reads a function's compiled form")
        << "SELECT FIRST 1 RDB$FUNCTION_BLR FROM RDB$FUNCTIONS" << source << ownRow;
    // LINK-1 is the link that initTestCase sets up in G_LTI_TASK; 'NEVER' has no row there. The
    // user number is anna's own, so the refusal is for the link, and the count of results must not
    // rise.
    QTest::newRow("records a result for a link never set up")
        << "INSERT INTO V_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, ATTEMPT_NUM) VALUES (SELF, "
           "'NEVER', 1)"
        << "E_SESSION_LTI_LINK" << "SELECT COUNT(*) FROM G_LTI_RESULT";
}

// Besides the attack of its row, each run checks what the student sees through its views, so these
// hold after every one of the refused statements.
void TestCloudTableRights::studentsOwnRowsOnly()
{
    QFETCH(QString, query);
    QFETCH(QString, refusal);
    QFETCH(QString, row);

    const QString before = valueAsAdministrator(row);
    QVERIFY(!before.isEmpty());
    const QDomElement root = run(m_school.student, query);
    QVERIFY2(isError(root) && root.text().contains(refusal), qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(row), before);

    // Through its views a student sees itself and its own results alone.
    QCOMPARE(rowsOf(run(m_school.student, QStringLiteral("SELECT COUNT(*), MIN(USER_NUM) FROM "
                                                         "V_USER"))),
             QStringList{QStringLiteral("1|%1").arg(m_school.student.userNum)});
    // Bert has one result from initTestCase, and the student's view must not show it. The
    // administrator's count of 1 from the same view, just below, proves that the 0 comes from the
    // view's filter and not from an empty table.
    QCOMPARE(rowsOf(run(m_school.student,
                        QStringLiteral("SELECT COUNT(*) FROM V_STATS WHERE USER_NUM = OTHER"))),
             QStringList{QStringLiteral("0")});
    QCOMPARE(valueAsAdministrator(QStringLiteral("SELECT COUNT(*) FROM V_STATS WHERE USER_NUM = "
                                                 "OTHER")),
             QStringLiteral("1"));
}

// A teacher's import that replaces a course: bert's attempt moves to the
// new course, which takes the old one's name, and the old one is gone,
// though a teacher may neither delete a course nor write bert's rows.
void TestCloudTableRights::teacherReplacesACourseWithResults()
{
    // The procedure does for the teacher what the teacher may not do with single statements. It
    // removes the old course for good, so this test cannot run twice on one database, and tests
    // declared after it cannot count on oldCourse.
    const QDomElement root =
        run(m_school.teacher, QStringLiteral("EXECUTE PROCEDURE PROC_REPLACE_COURSE(%1, %2, "
                                             "'Week 1')")
                                  .arg(oldCourse)
                                  .arg(newCourse));
    QVERIFY2(!isError(root), qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(
                 QStringLiteral("SELECT COURSE_NUM FROM G_COURSE_USER WHERE COURSE_USER_NUM = %1")
                     .arg(bertsAttempt)),
             QString::number(newCourse));
    // Selecting both numbers checks two things at once: the exact result "1000911:Week 1" means
    // that the old course is gone and that the new one has lost its name 'Week 1 (new)'.
    QCOMPARE(valueAsAdministrator(QStringLiteral("SELECT CAST(LIST(COURSE_NUM || ':' || "
                                                 "COURSE_NAME) AS VARCHAR(400)) FROM G_COURSE "
                                                 "WHERE COURSE_NUM IN (%1, %2)")
                                      .arg(oldCourse)
                                      .arg(newCourse)),
             QStringLiteral("%1:Week 1").arg(newCourse));
    // Directly, neither is the teacher's.
    QVERIFY(isError(run(m_school.teacher, QStringLiteral("DELETE FROM G_COURSE WHERE COURSE_NUM "
                                                         "= %1")
                                              .arg(newCourse))));
    // Asks for the same row the procedure has just changed, so what is refused here is a write
    // that the teacher was able to bring about through the procedure alone.
    QVERIFY(isError(run(m_school.teacher,
                        QStringLiteral("UPDATE V_COURSE_USER SET COURSE_NUM = %1 WHERE "
                                       "COURSE_USER_NUM = %2")
                            .arg(oldCourse)
                            .arg(bertsAttempt))));
}

// A student reads the school's messages addressed to it while they are
// delivered, through their view, as its message page does; it cannot
// address a message to itself, nor turn its copy of one into a copy of
// another, and marks its copy viewed.
void TestCloudTableRights::studentReadsOnlyItsDeliveredMessages()
{
    // The order is fixed by the select, as the rows are compared as a list and not as a set.
    const QString viewed = QStringLiteral("SELECT MESSAGE_NUM FROM V_SCHOOL_MESSAGE ORDER BY 1");
    const QStringList delivered{QString::number(annasMessage), QString::number(annasOpenMessage)};
    QCOMPARE(rowsOf(run(m_school.student, viewed)), delivered);
    // The administrator sees the four messages of initTestCase through the same view, among them
    // bert's and the one whose window opens in a day. So the two that anna sees are the result of
    // addressing and time, not of what the table holds.
    QCOMPARE(rowsOf(run(m_school.admin, viewed)).size(), 4);
    QStringList shown;
    // Runs the statement that the program itself builds for a user's messages and keeps the first
    // column of each row, the message number. It must find the same two messages as the plain
    // select on the view, with the current time given in UTC like the columns of the delivery
    // window.
    for (const QString &row : rowsOf(run(m_school.student,
                                         TSchoolMessageList::forUserStatement(
                                             m_school.student.userNum, 1,
                                             QDateTime::currentDateTimeUtc()))))
        shown << row.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(shown, delivered);

    // The pairs of user and message for the whole school, so an added copy as well as one turned
    // into another would show.
    const QString copies = QStringLiteral("SELECT CAST(LIST(USER_NUM || ':' || MESSAGE_NUM) AS "
                                          "VARCHAR(400)) FROM G_USER_MESSAGE");
    const QString before = valueAsAdministrator(copies);
    QDomElement root =
        run(m_school.student, QStringLiteral("INSERT INTO V_USER_MESSAGE (USER_NUM, MESSAGE_NUM) "
                                             "VALUES (SELF, %1)")
                                  .arg(bertsMessage));
    QVERIFY2(isError(root) && root.text().contains(QLatin1String("no permission for INSERT")),
             qPrintable(root.text()));
    // Updating the view is a right the student has, since it marks messages as viewed; what is
    // refused is the change of MESSAGE_NUM. Bert's message has no delivery window, so with its
    // number in her copy anna could read the text meant for him at once.
    root = run(m_school.student, QStringLiteral("UPDATE V_USER_MESSAGE SET MESSAGE_NUM = %1 WHERE "
                                                "USER_NUM = SELF AND MESSAGE_NUM = %2")
                                     .arg(bertsMessage)
                                     .arg(annasLaterMessage));
    QVERIFY2(isError(root) && root.text().contains(QLatin1String("E_SESSION_MESSAGE")),
             qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(copies), before);
    QCOMPARE(rowsOf(run(m_school.student, viewed)), delivered);

    // The permitted counterpart of the update above: same view, same user, but the column for the
    // viewing time. It shows that the refusals before it do not come from a view closed to all
    // writing.
    root = run(m_school.student, QStringLiteral("UPDATE V_USER_MESSAGE SET MESSAGE_VIEWED_UTC = "
                                                "'2026-12-30 10:00:00' WHERE USER_NUM = SELF AND "
                                                "MESSAGE_NUM = %1")
                                     .arg(annasMessage));
    QVERIFY2(!isError(root), qPrintable(root.text()));
    // Firebird writes a timestamp cast to text with four decimal places of a second, hence the
    // .0000 behind the value that was sent.
    QCOMPARE(valueAsAdministrator(QStringLiteral("SELECT CAST(MESSAGE_VIEWED_UTC AS VARCHAR(30)) "
                                                 "FROM G_USER_MESSAGE WHERE USER_NUM = SELF AND "
                                                 "MESSAGE_NUM = %1")
                                      .arg(annasMessage)),
             QStringLiteral("2026-12-30 10:00:00.0000"));
}

// What a school changes of the rows supplied with the program all the
// same: a chord's classical and jazz names, the default class's settings,
// the order of the program's topic groups and a topic's group and place,
// as the topic pages change them.
void TestCloudTableRights::schoolChangesWhatItMayOfSuppliedRows()
{
    // Each part reads the present value, changes it, checks the change and writes the old value
    // back, because the database is shared with the other tests.
    const QString order = QStringLiteral("SELECT GROUP_INDEX FROM G_GROUPS WHERE APP_NUM = 1 AND "
                                         "GROUP_NUM = 1");
    const QString index = valueAsAdministrator(order);
    const QString reordered = QStringLiteral("UPDATE G_GROUPS SET GROUP_INDEX = %1 WHERE APP_NUM = "
                                             "1 AND GROUP_NUM = 1");
    QVERIFY2(!isError(run(m_school.teacher, reordered.arg(99))), qPrintable(order));
    QCOMPARE(valueAsAdministrator(order), QStringLiteral("99"));
    QVERIFY(!isError(run(m_school.teacher, reordered.arg(index))));
    // Group and place are joined by '/', so the expected text after the move is "2/999". The same
    // form is taken apart again to undo it.
    const QString place = QStringLiteral("SELECT GROUP_NUM || '/' || TOPIC_INDEX FROM "
                                         "G_TOPIC_GROUPS WHERE APP_NUM = 1 AND TOPIC_NUM = 201");
    const QString before201 = valueAsAdministrator(place);
    const QString moved = QStringLiteral("UPDATE G_TOPIC_GROUPS SET GROUP_NUM = %1, TOPIC_INDEX = "
                                         "%2 WHERE APP_NUM = 1 AND TOPIC_NUM = 201");
    QVERIFY2(!isError(run(m_school.teacher, moved.arg(2).arg(999))), qPrintable(before201));
    QCOMPARE(valueAsAdministrator(place), QStringLiteral("2/999"));
    // Splits the old value at the slash: "3/7" would give group 3 and place 7. The comparison that
    // follows makes sure that topic 201 is back where it was.
    QVERIFY(!isError(run(m_school.teacher, moved.arg(before201.section(QLatin1Char('/'), 0, 0),
                                                    before201.section(QLatin1Char('/'), 1)))));
    QCOMPARE(valueAsAdministrator(place), before201);

    const QString chord = QStringLiteral("SELECT CHORD_NAME_CLASSICAL || '/' || CHORD_NAME_JAZZ "
                                         "FROM C_CHORD_USER WHERE CHORD_NUM = 1");
    const QString names = valueAsAdministrator(chord);
    QVERIFY(!names.isEmpty());
    const QString renamed = QStringLiteral("UPDATE C_CHORD_USER SET CHORD_NAME_CLASSICAL = '%1', "
                                           "CHORD_NAME_JAZZ = '%2' WHERE CHORD_NUM = 1");
    QDomElement root = run(m_school.teacher, renamed.arg(QLatin1String("Thirteenth"),
                                                         QLatin1String("Thirteen")));
    QVERIFY2(!isError(root), qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(chord), QStringLiteral("Thirteenth/Thirteen"));
    // section with index 1 and no end takes everything behind the first '/', so a slash in the
    // jazz name survives the round trip; one in the classical name would be cut at the wrong
    // place. The names are put between quotes as they are, so they must not contain an apostrophe.
    root = run(m_school.teacher,
               renamed.arg(names.section(QLatin1Char('/'), 0, 0),
                           names.section(QLatin1Char('/'), 1)));
    QVERIFY2(!isError(root), qPrintable(root.text()));

    const QString settings =
        QStringLiteral("SELECT CLASS_NAME || '/' || PERC_UP FROM G_CLASS WHERE CLASS_NUM = 1");
    const QString before = valueAsAdministrator(settings);
    // The update writes the class name along with the setting, but with the value it already has;
    // the last comparison with the earlier value holds only if that is so. Writing the same name
    // is accepted, while builtInContentStays has a real renaming of this class refused.
    const QString changed = QStringLiteral("UPDATE G_CLASS SET PERC_UP = %1, CLASS_NAME = 'Default "
                                           "Class' WHERE CLASS_NUM = 1");
    root = run(m_school.admin, changed.arg(91));
    QVERIFY2(!isError(root), qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(settings), QStringLiteral("Default Class/91"));
    root = run(m_school.admin, changed.arg(before.section(QLatin1Char('/'), 1)));
    QVERIFY2(!isError(root), qPrintable(root.text()));
    QCOMPARE(valueAsAdministrator(settings), before);
}

// A refusal of a trigger reaches the session as the engine's message,
// without the trigger's name and line, which the service's log keeps.
void TestCloudTableRights::errorAnswersNameNoRoutine()
{
    // The same statement as the row "teacher raises itself", used here for the form of its answer:
    // the session must see the reason, E_SESSION_ACCESS, but neither "At trigger" nor "line:",
    // which Firebird adds to say where an exception was raised.
    const QDomElement root = run(m_school.teacher, QStringLiteral("UPDATE G_USER SET USER_ACCESS = "
                                                                  "2 WHERE USER_NUM = TEACHER"));
    QVERIFY2(isError(root) && root.text().contains(QLatin1String("E_SESSION_ACCESS")),
             qPrintable(root.text()));
    QVERIFY2(!root.text().contains(QLatin1String("At trigger")), qPrintable(root.text()));
    QVERIFY2(!root.text().contains(QLatin1String("line:")), qPrintable(root.text()));
    // The last entry must belong to the refusal above, so no other request that ends in an error
    // may come between the two.
    const QStringList logged = CloudServiceProcess::errorAnswers();
    QVERIFY2(!logged.isEmpty()
                 && logged.last().contains(QLatin1String("At trigger 'G_USER_RIGHTS'")),
             qPrintable(logged.join(QLatin1Char('\n'))));
}

// Whether a user has a password, a teacher or an administrator learns of
// the users it may write alone: sam, the system administrator, has none,
// yet is given as having one; tina, a teacher without one, is told as she
// is to the administrator.
void TestCloudTableRights::passwordQuestionOfUsersAbove()
{
    // Asks about both users in one value, sam's answer before the slash and tina's behind it.
    // initTestCase gives neither of them a password, so a 1 here is the answer given for a user
    // the asker may not write, and a 0 is the real one.
    const QString question =
        QStringLiteral("SELECT USER_HAS_PASSWORD(SAM) || '/' || USER_HAS_PASSWORD(TINA) FROM "
                       "RDB$DATABASE");
    // For the teacher, at level 1, sam is above and tina on the same level, so both come back as
    // 1. For the administrator, at level 2, tina is below and her 0 is told, while sam at 3 stays
    // a 1.
    QCOMPARE(rowsOf(run(m_school.teacher, question)), QStringList{QStringLiteral("1/1")});
    QCOMPARE(rowsOf(run(m_school.admin, question)), QStringList{QStringLiteral("1/0")});
}

// The class with Q_OBJECT is declared in a source file and not in a header, so the code that moc
// generates for it has to be included at the end, after the class is known.
KORVEL_TEST_GUILESS_MAIN(TestCloudTableRights)
#include "tst_cloudtablerights.moc"

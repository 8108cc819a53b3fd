// The school database's rights as each role meets them through the
// velmora-cloud program over loopback HTTP: every table and view, read and
// written by a student, a teacher and an administrator, against its class
// in G_TABLE_CLASS; and the attacks the classes are there to stop, each
// leaving the rows it aimed at as they were.

#include "support/cloudtestclient.h"
#include "support/firebirdserver.h"
#include "support/roleschool.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTest>

namespace {

using Session = CloudTestClient::Session;

// A built-in library item of the seed and a level of the Standard Syllabus.
const QString builtInItem = QStringLiteral("{5eed0000-0000-4000-8000-000000000101}");
constexpr int standardSyllabus = 15;
constexpr int standardLevel = 20101;
// The school's own rows the attacks use.
constexpr int ownSyllabus = 1000900;
constexpr int oldCourse = 1000910;
constexpr int newCourse = 1000911;
constexpr int bertsAttempt = 1000920;
constexpr int annasAttempt = 1000921;
const QString secondTeacher = QStringLiteral("tina");
constexpr int secondTeacherNum = 1000990;
const QString systemAdministrator = QStringLiteral("sam");
constexpr int systemAdministratorNum = 1000991;

QDomElement rootOf(const QByteArray &body)
{
    QDomDocument parsed;
    parsed.setContent(body);
    return parsed.documentElement();
}

bool isError(const QDomElement &root)
{
    return root.tagName() == QLatin1String("error");
}

// The values of an answer's records, each row's joined by "|".
QStringList rowsOf(const QDomElement &root)
{
    QStringList rows;
    for (QDomElement record = root.firstChildElement(QStringLiteral("record")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("record"))) {
        QStringList values;
        for (QDomElement value = record.firstChildElement(); !value.isNull();
             value = value.nextSiblingElement())
            values.append(value.hasAttribute(QStringLiteral("v"))
                              ? value.attribute(QStringLiteral("v"))
                              : value.text());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

// One relation of the school's database with what its class says.
struct Relation
{
    QString name;
    bool isView = false;
    QString firstColumn;
    QString tableClass;
    QString studentWrites;
    bool adminDeletes = false;
    // The table whose own-row view this is; empty for any other relation.
    QString viewOf;
};

enum Operation { Select, Insert, Update, Delete };
const char *const operationNames[] = {"select", "insert", "update", "delete"};
const char operationLetters[] = {'S', 'I', 'U', 'D'};
const QStringList roles{QStringLiteral("student"), QStringLiteral("teacher"),
                        QStringLiteral("admin")};

// What the class of the relation lets the role do, as 28_table_classes.sql
// describes the classes.
bool allowed(const Relation &relation, const QString &role, Operation operation)
{
    const bool student = role == QLatin1String("student");
    const bool admin = role == QLatin1String("admin");
    const bool personal = relation.viewOf == QLatin1String("G_USER_PERSONAL")
                          || relation.name == QLatin1String("G_USER_PERSONAL");
    const bool studentWrites =
        relation.studentWrites.contains(QLatin1Char(operationLetters[operation]));
    const QString &cls = relation.tableClass;
    if (!relation.viewOf.isEmpty()) {
        if (operation == Select)
            return true;
        if (student)
            return studentWrites;
        if (cls == QLatin1String("PEOPLE"))
            return !personal || operation == Update;
        return operation != Delete || relation.studentWrites.contains(QLatin1Char('D'));
    }
    if (relation.isView)
        return operation == Select && (cls != QLatin1String("PEOPLE") || !student)
               && cls != QLatin1String("PRIVATE");
    if (cls == QLatin1String("CATALOGUE"))
        return operation == Select;
    if (cls == QLatin1String("SETTINGS"))
        return operation == Select || admin;
    if (cls == QLatin1String("CONTENT"))
        return operation == Select
               || (!student && (operation != Delete || admin || !relation.adminDeletes));
    if (cls == QLatin1String("PEOPLE"))
        return !student && (!personal || operation == Select || operation == Update);
    if (cls == QLatin1String("RESULTS"))
        return operation == Select && !student;
    return false;
}

// A statement of the operation that changes no row: the engine checks the
// rights as it prepares it.
QString attempt(const Relation &relation, Operation operation)
{
    switch (operation) {
    case Select:
        return QStringLiteral("SELECT COUNT(*) FROM %1").arg(relation.name);
    case Insert:
        return QStringLiteral("INSERT INTO %1 (%2) SELECT NULL FROM RDB$DATABASE WHERE 1 = 0")
            .arg(relation.name, relation.firstColumn);
    case Update:
        return QStringLiteral("UPDATE %1 SET %2 = NULL WHERE 1 = 0")
            .arg(relation.name, relation.firstColumn);
    case Delete:
        return QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(relation.name);
    }
    return QString();
}

} // namespace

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

private:
    QDomElement run(const Session &session, const QString &query) const;
    // The first value of the select's first row, as the administrator.
    QString valueAsAdministrator(const QString &select) const;
    // Replaces the users' and rows' names in a statement by their numbers.
    QString numbered(QString text) const;

    RoleSchool m_school;
};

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
         QStringLiteral("UPDATE G_SETTINGS SET USER_CHANGE_DETAILS_CLASS = 0")});
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

void TestCloudTableRights::cleanupTestCase()
{
    QVERIFY(m_school.stop());
}

QDomElement TestCloudTableRights::run(const Session &session, const QString &query) const
{
    const QByteArray document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<sql %1 bindcount=\"0\">\n <query>%2</query>\n</sql>\n")
            .arg(RoleSchool::requestAttributes(session, session.userNum),
                 numbered(query).toHtmlEscaped())
            .toUtf8();
    return rootOf(CloudTestClient(m_school.port()).post(document).body);
}

QString TestCloudTableRights::valueAsAdministrator(const QString &select) const
{
    return rowsOf(run(m_school.admin, select)).value(0);
}

QString TestCloudTableRights::numbered(QString text) const
{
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
    const QDomElement classes = run(
        m_school.admin,
        QStringLiteral("SELECT TRIM(r.RDB$RELATION_NAME), IIF(r.RDB$VIEW_BLR IS NULL, 0, 1), "
                       "(SELECT TRIM(f.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS f WHERE "
                       "f.RDB$RELATION_NAME = r.RDB$RELATION_NAME AND f.RDB$FIELD_POSITION = 0), "
                       "TRIM(c.TABLE_NAME), c.TABLE_CLASS, TRIM(c.STUDENT_WRITES), "
                       "c.ADMIN_DELETES FROM RDB$RELATIONS r LEFT JOIN G_TABLE_CLASS c ON "
                       "c.TABLE_NAME = r.RDB$RELATION_NAME OR (c.OWNER IS NOT NULL AND "
                       "r.RDB$RELATION_NAME = 'V_' || SUBSTRING(c.TABLE_NAME FROM 3)) WHERE "
                       "COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    QVERIFY2(!isError(classes), qPrintable(classes.text()));
    QList<Relation> relations;
    for (const QString &row : rowsOf(classes)) {
        const QStringList values = row.split(QLatin1Char('|'));
        Relation relation;
        relation.name = values.value(0);
        relation.isView = values.value(1) == QLatin1String("1");
        relation.firstColumn = values.value(2);
        relation.tableClass = values.value(4).trimmed();
        relation.studentWrites = values.value(5);
        relation.adminDeletes = values.value(6) == QLatin1String("1");
        if (values.value(3) != relation.name)
            relation.viewOf = values.value(3);
        // On a server the service keeps its sessions and the failed
        // password checks beside the school, in tables of its own that no
        // session's role has any right on.
        const bool serviceSessions =
            FirebirdServer::isWantedForSchools()
            && (relation.name == QLatin1String("CLOUD_SESSION")
                || relation.name == QLatin1String("CLOUD_LOGIN_FAILURE"));
        QVERIFY2(!relation.tableClass.isEmpty() || serviceSessions, qPrintable(relation.name));
        relations.append(relation);
    }
    // The tables of the schema, the views and the students' own-row views.
    QVERIFY2(relations.size() > 220, qPrintable(QString::number(relations.size())));

    QStringList differences;
    for (const QString &role : roles) {
        const Session &session = m_school.sessionOf(role);
        for (const Relation &relation : qAsConst(relations)) {
            for (const Operation operation : {Select, Insert, Update, Delete}) {
                const QDomElement answer = run(session, attempt(relation, operation));
                const bool granted = !isError(answer);
                if (granted != allowed(relation, role, operation))
                    differences.append(QStringLiteral("%1 %2 %3: %4")
                                           .arg(role, QLatin1String(operationNames[operation]),
                                                relation.name,
                                                granted ? QStringLiteral("answered")
                                                        : answer.text()));
            }
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
}

// Content supplied with the program, attacked by a teacher and an
// administrator directly and through the procedures: refused, and what it
// aimed at is as it was.
void TestCloudTableRights::builtInContentStays_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fingerprint");

    const QString syllabus = QStringLiteral(
        "SELECT SYLLABUS_NAME || '/' || HIDDEN || '/' || EDITABLE || '/' || (SELECT COUNT(*) "
        "FROM G_LEVEL WHERE SYLLABUS_NUM = 15) || '/' || (SELECT COUNT(*) FROM V_SCA) || '/' "
        "|| (SELECT COUNT(*) FROM G_CLASS WHERE SYLLABUS_NUM = 15) FROM G_SYLLABUS WHERE "
        "SYLLABUS_NUM = 15");
    const QString catalogue = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM C_CHORDSCALE_RELATION) || '/' || (SELECT COUNT(*) FROM "
        "C_SCALE_HOMEKEYS) || '/' || (SELECT COUNT(*) FROM G_TOPICS) || '/' || (SELECT "
        "LIST(CHORD_NAME) FROM C_CHORD WHERE CHORD_NUM < 5) || '/' || (SELECT MAX(VERSION_NUM) "
        "FROM G_VERSION) || '/' || (SELECT CAST(LIST(ACCESS_NAME) AS "
        "VARCHAR(400)) FROM G_ACCESS) || '/' || (SELECT "
        "COUNT(*) FROM G_ADMIN_MENU) || '/' || (SELECT COUNT(*) FROM G_REPORT_XML) FROM "
        "RDB$DATABASE");
    const QString lessons = QStringLiteral(
        "SELECT CAST(LIST(COURSE_NAME) AS VARCHAR(8000)) || '/' || (SELECT COUNT(*) FROM "
        "G_COURSE_ENTRY WHERE "
        "COURSE_NUM BETWEEN 900201 AND 900249) FROM G_COURSE WHERE COURSE_NUM BETWEEN 900201 "
        "AND 900249");
    const QString media = QStringLiteral("SELECT HASH(FILE_BLOB) || '/' || "
                                         "OCTET_LENGTH(FILE_BLOB) FROM C_CONTENT_FILE_DATA "
                                         "WHERE UUID = '%1'")
                              .arg(builtInItem);
    for (const char *who : {"teacher", "admin"}) {
        QTest::addRow("%s renames the Standard Syllabus", who)
            << "UPDATE G_SYLLABUS SET SYLLABUS_NAME = 'Mine' WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s hides it", who)
            << "UPDATE G_SYLLABUS SET HIDDEN = 1 WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s unlocks it", who)
            << "UPDATE G_SYLLABUS SET EDITABLE = 1 WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s deletes its levels", who)
            << "DELETE FROM G_LEVEL WHERE SYLLABUS_NUM = 15" << syllabus;
        QTest::addRow("%s deletes a level through the procedure", who)
            << QStringLiteral("EXECUTE PROCEDURE PROC_LEVEL_DELETE(%1)").arg(standardLevel)
            << syllabus;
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

void TestCloudTableRights::builtInContentStays()
{
    QFETCH(QString, query);
    QFETCH(QString, fingerprint);

    const QString before = valueAsAdministrator(fingerprint);
    QVERIFY(!before.isEmpty());
    const QString who = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
    const QDomElement root = run(m_school.sessionOf(who), query);
    QVERIFY2(isError(root), qPrintable(query));
    QCOMPARE(valueAsAdministrator(fingerprint), before);
}

// The upload names the item it is for: one supplied with the program is
// refused before any bytes come; a new item gets a UUID of the service's.
void TestCloudTableRights::builtInMediaBytesAreNotReplaced()
{
    for (const char *who : {"teacher", "admin"}) {
        const Session &session = m_school.sessionOf(QLatin1String(who));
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
        const QDomElement refused = upload(builtInItem);
        QCOMPARE(refused.attribute(QStringLiteral("type")).toInt(), 21);
        QVERIFY(!refused.hasAttribute(QStringLiteral("media_item_token")));
        const QDomElement fresh = upload(QString());
        QVERIFY2(!isError(fresh), qPrintable(fresh.text()));
        QVERIFY(fresh.attribute(QStringLiteral("uuid")) != builtInItem);
        QVERIFY(!fresh.attribute(QStringLiteral("media_item_token")).isEmpty());
    }
}

// Teachers and administrators write users below their own access level
// and their own row, never their own level: each attempt is refused and
// the row stays; the administrator still logs in.
void TestCloudTableRights::usersAtOrAboveOwnLevelStay_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("row");

    const QString access = QStringLiteral("E_SESSION_ACCESS");
    const QString userRow = QStringLiteral(
        "SELECT USER_ACCESS || '/' || DISABLE_LOGIN || '/' || (SELECT COUNT(*) FROM G_USER_APP a "
        "WHERE a.USER_NUM = u.USER_NUM) FROM G_USER u WHERE USER_NUM = %1");
    QTest::newRow("teacher deletes the administrator's program links")
        << "teacher" << "DELETE FROM G_USER_APP WHERE USER_NUM = ADMIN" << access
        << userRow.arg("ADMIN");
    QTest::newRow("teacher disables another teacher")
        << "teacher" << "UPDATE G_USER SET DISABLE_LOGIN = 1 WHERE USER_NUM = TINA" << access
        << userRow.arg("TINA");
    QTest::newRow("teacher deletes another teacher")
        << "teacher" << "DELETE FROM G_USER WHERE USER_NUM = TINA" << access
        << userRow.arg("TINA");
    QTest::newRow("teacher promotes a student")
        << "teacher" << "UPDATE G_USER SET USER_ACCESS = 1 WHERE USER_NUM = OTHER" << access
        << userRow.arg("OTHER");
    QTest::newRow("teacher raises itself")
        << "teacher" << "UPDATE G_USER SET USER_ACCESS = 2 WHERE USER_NUM = TEACHER" << access
        << userRow.arg("TEACHER");
    QTest::newRow("administrator raises itself")
        << "admin" << "UPDATE G_USER SET USER_ACCESS = 3 WHERE USER_NUM = ADMIN" << access
        << userRow.arg("ADMIN");
    QTest::newRow("administrator disables the system administrator")
        << "admin" << "UPDATE G_USER SET DISABLE_LOGIN = 1 WHERE USER_NUM = SAM" << access
        << userRow.arg("SAM");
    QTest::newRow("administrator makes another administrator")
        << "admin" << "UPDATE G_USER SET USER_ACCESS = 2 WHERE USER_NUM = TINA" << access
        << userRow.arg("TINA");
    // Bert's first result is a month old: the users page keeps him, and so
    // does the database, whoever asks.
    QTest::newRow("teacher deletes a student with stored results")
        << "teacher" << "DELETE FROM G_USER WHERE USER_NUM = OTHER" << "E_SESSION_STORED_RESULTS"
        << userRow.arg("OTHER");
    QTest::newRow("teacher clears the first result time")
        << "teacher" << "UPDATE G_USER SET FIRST_RESULT_TIME = NULL WHERE USER_NUM = OTHER"
        << "E_SESSION_USER_DETAIL"
        << "SELECT FIRST_RESULT_TIME FROM G_USER WHERE USER_NUM = OTHER";
}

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
    QCOMPARE(m_school.login(QStringLiteral("adam"), RoleSchool::adminPassword).userNum,
             m_school.admin.userNum);
}

// A student reads and writes only its own rows, and of its own user row
// only what a student may change.
void TestCloudTableRights::studentsOwnRowsOnly_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("row");

    const QString noSelect = QStringLiteral("no permission for SELECT");
    const QString detail = QStringLiteral("E_SESSION_USER_DETAIL");
    const QString ownRow = QStringLiteral(
        "SELECT CLASS_NUM || '/' || MUST_CHANGE_PASSWORD || '/' || LICENSE_TIMESTAMP || '/' || "
        "(SELECT COUNT(*) FROM G_USER_AGREEMENT WHERE USER_NUM = SELF) FROM G_USER WHERE "
        "USER_NUM = SELF");
    const QString attempts = QStringLiteral(
        "SELECT CAST(LIST(COURSE_USER_NUM || ':' || LAST_ATTEMPT_NUM) AS VARCHAR(400)) FROM "
        "G_COURSE_USER WHERE "
        "USER_NUM IN (SELF, OTHER)");
    QTest::newRow("reads the results") << "SELECT COUNT(*) FROM G_STATS" << noSelect << attempts;
    QTest::newRow("reads the attempts") << "SELECT COUNT(*) FROM G_COURSE_USER" << noSelect
                                        << attempts;
    QTest::newRow("reads the users") << "SELECT LOGIN_NAME FROM G_USER" << noSelect << ownRow;
    QTest::newRow("reads the messages") << "SELECT COUNT(*) FROM G_USER_MESSAGE" << noSelect
                                        << ownRow;
    QTest::newRow("reads the learning-platform results")
        << "SELECT COUNT(*) FROM G_LTI_RESULT" << noSelect << ownRow;
    QTest::newRow("deletes its attempts")
        << "DELETE FROM V_COURSE_USER WHERE USER_NUM = SELF" << "no permission for DELETE"
        << attempts;
    QTest::newRow("records an attempt past the first")
        << QStringLiteral("INSERT INTO V_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                          "LAST_ATTEMPT_NUM) VALUES (1000930, SELF, 13, 5)")
        << "E_SESSION_ATTEMPT" << attempts;
    QTest::newRow("records a test again")
        << QStringLiteral("INSERT INTO V_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                          "LAST_ATTEMPT_NUM) VALUES (1000931, SELF, 12, 1)")
        << "E_SESSION_ATTEMPT" << attempts;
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
    QTest::newRow("moves to another class")
        << "UPDATE V_USER SET CLASS_NUM = CLASS_NUM + 1 WHERE USER_NUM = SELF" << detail << ownRow;
    QTest::newRow("clears its must-change-password flag")
        << "UPDATE V_USER SET MUST_CHANGE_PASSWORD = 0 WHERE USER_NUM = SELF" << detail << ownRow;
    QTest::newRow("clears its licence acceptance")
        << "UPDATE V_USER SET LICENSE_TIMESTAMP = NULL WHERE USER_NUM = SELF" << detail << ownRow;
    QTest::newRow("deletes its agreements")
        << "DELETE FROM V_USER_AGREEMENT WHERE USER_NUM = SELF" << "no permission for DELETE"
        << ownRow;
    QTest::newRow("records a result for a link never set up")
        << "INSERT INTO V_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, ATTEMPT_NUM) VALUES (SELF, "
           "'NEVER', 1)"
        << "E_SESSION_LTI_LINK" << "SELECT COUNT(*) FROM G_LTI_RESULT";
}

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
    QVERIFY(isError(run(m_school.teacher,
                        QStringLiteral("UPDATE V_COURSE_USER SET COURSE_NUM = %1 WHERE "
                                       "COURSE_USER_NUM = %2")
                            .arg(oldCourse)
                            .arg(bertsAttempt))));
}

KORVEL_TEST_GUILESS_MAIN(TestCloudTableRights)
#include "tst_cloudtablerights.moc"

/*
 * Collects a database's custom dictionary entries, classes, users, tests and syllabi in one
 * transfer document, and exports courses, syllabi or tests in bulk to a folder. The transfer is
 * built in stages on one exporter: loadContentTables clears the document and creates its root, and
 * loadTests and loadSyllabi35 append to that root, so they must come later. Schema version checks
 * leave out selects that an older database could not answer. The folder exports first read the
 * list of numbers and then run the single export for each, one file per record. The check for
 * duplicate login names stands apart and uses a query of its own.
 */
#include "exchange/xmlexport.h"

#include "data/db/sqlfilters.h"
#include "exchange/xmlerror.h"

#include <QDir>

namespace {

const QString transferRoot = QStringLiteral("KorvelTransfer");
// The class every installation has; its members always move with the
// school's own classes.
constexpr int defaultClassNum = 1;
// From these schema versions classes carry their syllabi, users their
// drill options and their classes.
constexpr int classSyllabusVersion = 69;
constexpr int userDrillOptionsVersion = 50;
constexpr int userClassVersion = 70;
// Tests are G_COURSE rows with this COURSE_TYPE, so the numbers exportTests reads are course
// numbers.
constexpr int testCourseType = 1;

} // namespace

// First stage of the transfer. A stage saves the whole document built so far when it gets a file
// name, so a caller that runs several stages can leave the name empty until the last one.
QString TXmlExport::loadContentTables(const QString &fileName)
{
    try {
        clearDocument();
        reportProgress(tr("Exporting %1 from database version %2")
                           .arg(transferRoot)
                           .arg(m_databaseVersion));
        // Syllabus number 0 asks for all custom numbers in the dictionary table itself, whether or
        // not a level uses them. The four checks must precede OutputContentTables, which works
        // from the keys they leave.
        CheckContentTable(0, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_NUM"));
        CheckContentTable(0, QStringLiteral("C_CHORD"), QStringLiteral("CHORD_NUM"));
        CheckContentTable(0, QStringLiteral("C_CONCEPT"), QStringLiteral("CONCEPT_NUM"));
        CheckContentTable(0, QStringLiteral("C_TERM"), QStringLiteral("TERM_NUM"));
        QDomElement root = beginDocument(transferRoot);
        OutputContentTables(root);

        reportProgress(tr("Exporting classes"));
        // The same text goes into three selects, each with CLASS_NUM as an unqualified column. It
        // holds an "or" without parentheses, which works while it is the whole where clause; a
        // select that adds an "and" must bracket it, as OutputTest35 does.
        const QString classCondition = QStringLiteral("CLASS_NUM = %1 or %2")
                                           .arg(defaultClassNum)
                                           .arg(customNumberFilter(QStringLiteral("CLASS_NUM")));
        prepareOrThrow(QStringLiteral("select * from G_CLASS where %1 order by UPPER(CLASS_NAME)")
                           .arg(classCondition),
                       tr("loadContentTables: Unable to prepare select on G_CLASS"));
        // The element is filled first and attached to the root afterwards. It is a handle to a
        // shared node, so the G_CLASS_SYLLABUS rows added after appendChild still end up in the
        // document.
        QDomElement classes = m_document.createElement(QStringLiteral("CLASSES"));
        OutputQuery(classes, QStringLiteral("G_CLASS"));
        root.appendChild(classes);
        // A database at version 68 skips this select and one at 69 runs it. The rows become
        // siblings of the G_CLASS rows inside CLASSES, not children of their class.
        if (m_databaseVersion >= classSyllabusVersion) {
            prepareOrThrow(QStringLiteral("select * from G_CLASS_SYLLABUS where %1 order by "
                                          "CLASS_NUM, SYLLABUS_NUM")
                               .arg(classCondition),
                           tr("loadContentTables: Unable to prepare select on G_CLASS_SYLLABUS"));
            OutputQuery(classes, QStringLiteral("G_CLASS_SYLLABUS"));
        }

        reportProgress(tr("Exporting users"));
        // These rows stand directly under the root and ahead of USERS, so a reader going from top
        // to bottom meets the options before the users that refer to them.
        if (m_databaseVersion >= userDrillOptionsVersion) {
            prepareOrThrow(QStringLiteral("select dr.* from G_DRILL_OPTIONS dr, G_USER u where "
                                          "dr.DRILL_OPTIONS_NUM = u.DRILL_OPTIONS_NUM order by "
                                          "dr.DRILL_OPTIONS_NUM"),
                           tr("loadContentTables: Unable to prepare select on user G_DRILL_OPTIONS"));
            OutputQuery(root, QStringLiteral("G_DRILL_OPTIONS"));
        }
        // Unlike classes, users are not filtered by number, so the built-in ones are written too.
        prepareOrThrow(QStringLiteral("select * from G_USER order by LOGIN_NAME"),
                       tr("loadContentTables: Unable to prepare select on G_USER"));
        QDomElement users = m_document.createElement(QStringLiteral("USERS"));
        OutputQuery(users, QStringLiteral("G_USER"));
        root.appendChild(users);
        if (m_databaseVersion >= userClassVersion) {
            // Membership rows are held to the same classes as above. A link to a built-in class
            // other than number 1 is left out, because that class is not in the document either.
            prepareOrThrow(QStringLiteral("select * from G_USER_CLASS where %1 order by USER_NUM, "
                                          "CLASS_NUM")
                               .arg(classCondition),
                           tr("loadContentTables: Unable to prepare select on G_USER_CLASS"));
            OutputQuery(users, QStringLiteral("G_USER_CLASS"));
        }

        if (!fileName.isEmpty())
            SaveEncrypted(fileName);
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting your course."), error, fileName);
    }
}

// Writes one test from the G_TEST tables, which are separate from the G_COURSE rows that
// exportTest reads. Entries and class links are nested in the test's element, and a number without
// a row writes nothing.
void TXmlExport::OutputTest35(QDomNode parent, int testNum)
{
    prepareOrThrow(QStringLiteral("select * from G_TEST where TEST_NUM = :test_num"),
                   tr("OutputTest35: Unable to prepare select on G_TEST"));
    m_query.bindInt(QStringLiteral(":test_num"), testNum);
    const QDomElement test = OutputQuery(parent, QStringLiteral("G_TEST"));
    if (test.isNull())
        return;
    reportProgress(tr("Exporting 3.5 test %1").arg(test.attribute(QStringLiteral("TEST_NAME"))));

    prepareOrThrow(QStringLiteral("select * from G_TESTENTRIES where TEST_NUM = :test_num order by "
                                  "ENTRY_NUM"),
                   tr("OutputTest35: Unable to prepare select on G_TESTENTRIES"));
    m_query.bindInt(QStringLiteral(":test_num"), testNum);
    OutputQuery(test, QStringLiteral("G_TESTENTRIES"));

    // The parentheses matter: "and" binds tighter than "or", so without them the rows of other
    // tests would come along whenever their class is custom.
    prepareOrThrow(QStringLiteral("select * from G_TESTCLASS where TEST_NUM = :test_num and "
                                  "(CLASS_NUM = %1 or %2) order by CLASS_NUM")
                       .arg(defaultClassNum)
                       .arg(customNumberFilter(QStringLiteral("CLASS_NUM"))),
                   tr("OutputTest35: Unable to prepare select on G_TESTCLASS"));
    m_query.bindInt(QStringLiteral(":test_num"), testNum);
    OutputQuery(test, QStringLiteral("G_TESTCLASS"));
}

// Appends to the document that loadContentTables began and therefore does not clear it. Without a
// root, documentElement() is null and the rows would not become part of any document.
QString TXmlExport::loadTests(const QString &fileName)
{
    try {
        prepareOrThrow(QStringLiteral("select TEST_NUM from G_TEST where %1 order by upper(TEST_NAME)")
                           .arg(customNumberFilter(QStringLiteral("TEST_NUM"))),
                       tr("loadTests: Unable to prepare select on G_TEST"));
        // The complete list is read before the loop because OutputTest35 prepares its own selects
        // on the same query.
        const QList<int> tests = GetIntList(0);
        const QDomElement root = m_document.documentElement();
        for (const int test : tests)
            OutputTest35(root, test);
        if (!fileName.isEmpty())
            SaveEncrypted(fileName);
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting a test."), error, fileName);
    }
}

// Takes every custom syllabus, plus every syllabus with a level used in a custom test. The first
// half has no filter on the syllabus, so a built-in one is included when a custom test draws on
// it. The union removes duplicates between the halves.
QList<int> TXmlExport::GetSyllabi35()
{
    prepareOrThrow(QStringLiteral("select distinct L.SYLLABUS_NUM from G_TESTENTRIES TE, G_LEVEL L "
                                  "where %1 and L.LEVEL_DEF_NUM = TE.LEVEL_DEF_NUM union select "
                                  "distinct S.SYLLABUS_NUM from G_SYLLABUS S where %2 order by 1")
                       .arg(customNumberFilter(QStringLiteral("TE.TEST_NUM")),
                            customNumberFilter(QStringLiteral("S.SYLLABUS_NUM"))),
                   tr("GetSyllabi35: Unable to prepare select"));
    return GetIntList(0);
}

// Like loadTests, this continues the existing document, so a save here contains the earlier stages
// as well.
QString TXmlExport::loadSyllabi35(const QString &fileName)
{
    try {
        const QList<int> syllabi = GetSyllabi35();
        const QDomElement root = m_document.documentElement();
        for (const int syllabus : syllabi)
            OutputSyllabus(root, syllabus, false);
        if (!fileName.isEmpty())
            SaveEncrypted(fileName);
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting a syllabus."), error, fileName);
    }
}

QString TXmlExport::exportCourses(const QSqlDatabase &database, const QString &folder,
                                  QSharedPointer<TTopicManager> topicManager, QWidget *parent)
{
    TXmlExport exporter(database, std::move(topicManager), parent);
    try {
        // mkpath creates missing parent folders and also succeeds when the folder exists. The
        // error is thrown inside the try so that it gets the same heading as the others.
        if (!QDir().mkpath(folder))
            throw EXmlError(tr("exportCourses: Unable to ensure folder '%1' exists.").arg(folder));
        // Errors of a single course do not arrive here, since exportCourse catches EXmlError and
        // returns text. What does arrive is a failure to read the list of courses, so an empty
        // result does not prove that each course has its file.
        exporter.exportCourses(QDir(folder));
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting all of your courses."), error);
    }
}

QString TXmlExport::exportSyllabi(const QSqlDatabase &database, const QString &folder,
                                  QSharedPointer<TTopicManager> topicManager, QWidget *parent)
{
    TXmlExport exporter(database, std::move(topicManager), parent);
    try {
        if (!QDir().mkpath(folder))
            throw EXmlError(tr("exportSyllabi: Unable to ensure folder '%1' exists.").arg(folder));
        // The member function of the same name takes a QDir and does the work; this static one
        // only prepares the folder and turns errors into text.
        exporter.exportSyllabi(QDir(folder));
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting all of your syllabi."), error);
    }
}

QString TXmlExport::exportTests(const QSqlDatabase &database, const QString &folder,
                                QSharedPointer<TTopicManager> topicManager, QWidget *parent)
{
    TXmlExport exporter(database, std::move(topicManager), parent);
    try {
        if (!QDir().mkpath(folder))
            throw EXmlError(tr("exportTests: Unable to ensure folder '%1' exists.").arg(folder));
        exporter.exportTests(QDir(folder));
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting all of your tests."), error);
    }
}

// A record that fails to export leaves no file and the loop goes on: the
// single export's text has no one to read it.
void TXmlExport::exportCourses(const QDir &folder)
{
    // There is no condition on COURSE_TYPE, so tests are exported here too, as courses.
    prepareOrThrow(QStringLiteral("select COURSE_NUM from G_COURSE order by upper(COURSE_NAME)"),
                   tr("exportCourses: Unable to prepare select on G_COURSE"));
    const QList<int> courses = GetIntList(0);
    // The number makes the file name, so course 7 becomes Course_7.xml. Two courses with the same
    // title therefore do not overwrite each other, and a title's characters cannot make a bad
    // path.
    for (const int course : courses)
        exportCourse(course, folder.absoluteFilePath(QStringLiteral("Course_%1.xml").arg(course)));
}

void TXmlExport::exportSyllabi(const QDir &folder)
{
    checkCancelled();
    prepareOrThrow(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS order by upper(SYLLABUS_NAME)"),
                   tr("exportSyllabi: Unable to prepare select on G_SYLLABUS"));
    // The list must be complete before the loop, as each export reuses the query that delivered
    // it.
    const QList<int> syllabi = GetIntList(0);
    for (const int syllabus : syllabi)
        exportSyllabus(syllabus,
                       folder.absoluteFilePath(QStringLiteral("Syllabus_%1.xml").arg(syllabus)));
}

void TXmlExport::exportTests(const QDir &folder)
{
    prepareOrThrow(QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_TYPE = %1 order by "
                                  "UPPER(COURSE_NAME)")
                       .arg(testCourseType),
                   tr("exportTests: Unable to prepare select for tests on G_COURSE"));
    const QList<int> tests = GetIntList(0);
    for (const int test : tests)
        exportTest(test, folder.absoluteFilePath(QStringLiteral("Test_%1.xml").arg(test)));
}

// Returns each login name that occurs more than once, followed by a line feed, or an empty string
// if there is none. Three users called "guest" and one called "admin" give "guest" and a line
// feed. A failed select returns its message through the same string, so text in the result can be
// either. Whether names differing only in case count as equal is up to the database's collation.
QString TXmlExport::checkDuplicateLoginNames(const QSqlDatabase &database)
{
    TSqlQuery query(database);
    TTaskResult result;
    if (!query.exec(result, QStringLiteral("select LOGIN_NAME, count(*) from G_USER group by "
                                           "LOGIN_NAME having count(*) > 1 order by "
                                           "UPPER(LOGIN_NAME)")))
        return tr("checkDuplicateLoginNames: Unable to execute select on G_USER; %1")
            .arg(result.message());
    QString names;
    while (query.next())
        names += query.valueStringAt(0) + QLatin1Char('\n');
    return names;
}

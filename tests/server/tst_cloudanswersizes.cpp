// The lists that grow with the school, read through the velmora-cloud
// program as the program's pages send them, for a school of 10,000
// students with a year's messages and a course's results: the users page's
// read of every user, the People page's read of a class, the classes, the
// school messages, every student's copy of them (in pages), a course's
// results as its pages ask after them and the students' CSV export, each
// answer far within the service's answer limit. (The results' reports,
// which grow with the results, read in pages: reports/reportpages.)

#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseentrylist.h"
#include "data/session/classlist.h"
#include "data/session/schoolmessagelist.h"
#include "data/session/userlist.h"
#include "data/session/userreadstatements.h"
#include "server/statementrunner.h"
#include "support/cloudtestclient.h"
#include "support/generatedschool.h"
#include "support/roleschool.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QSqlError>
#include <QTest>

namespace {

constexpr int schoolStudents = 10000;
// A notice a week for a school year, each to every student.
constexpr int schoolMessages = 40;
// A course of ten entries, each student's results of three attempts.
constexpr int courseEntries = 10;
constexpr int courseAttempts = 3;
const QString adminConnection = QStringLiteral("answersizes-admin");
// Far within the limit: a list this size answered in a quarter of it.
constexpr qint64 largestListAnswer = TStatementRunner::answerLimit / 4;

// The page request of a select as the cloud driver sends it.
QByteArray pageDocument(const RoleSchool::Session &session, const QString &query, int firstRow,
                        int rowCount)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<sqlpage %1 bindcount=\"0\" firstrow=\"%3\" rowcount=\"%4\">\n"
                          " <query>%2</query>\n</sqlpage>\n")
        .arg(RoleSchool::requestAttributes(session, session.userNum), query.toHtmlEscaped())
        .arg(firstRow)
        .arg(rowCount)
        .toUtf8();
}

// How the program sends a list's statements.
enum Sending { OneBatch, EachWhole, EachInPages };

} // namespace

class TestCloudAnswerSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schoolListsAnswerWithinTheLimit_data();
    void schoolListsAnswerWithinTheLimit();
    void messagesPageReadsEveryCopy();
    void cleanupTestCase();

private:
    RoleSchool m_school;
};

void TestCloudAnswerSizes::initTestCase()
{
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    const GeneratedSchool school(schoolStudents, 1);
    QCOMPARE(m_school.writeAsProgram(
                 {school.statement(), school.messagesStatement(schoolMessages),
                  school.courseResultsStatement(courseEntries, courseAttempts)}),
             QString());
}

void TestCloudAnswerSizes::schoolListsAnswerWithinTheLimit_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("sending");
    // The rows a page asks for, when the statements are read in pages.
    QTest::addColumn<int>("pageRows");
    // The rows of the longest list among them, and the most it may hold
    // (-1: as many as the school has).
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mostRows");

    const QStringList everyUser =
        TUserReadStatements::read(TUserReadStatements::everyUserFilter(), TUserList::allParts);
    const QStringList aClass = TUserReadStatements::read(
        QStringLiteral("u.class_num = %1").arg(GeneratedSchool::classNum), TUserList::allParts);
    const QStringList messages = TSchoolMessageList::readStatements();
    QTest::newRow("every user, as the users page reads them")
        << "admin" << everyUser << int(OneBatch) << 0 << schoolStudents + 4 << -1;
    QTest::newRow("a class, as the People page reads it")
        << "teacher" << aClass << int(OneBatch) << 0 << schoolStudents << -1;
    QTest::newRow("every class, as the classes page reads them")
        << "admin" << TClassList::readStatements({}, true) << int(OneBatch) << 0 << 2 << -1;
    QTest::newRow("the school messages and their applications")
        << "admin" << QStringList(messages.mid(0, 2)) << int(EachWhole) << 0 << schoolMessages
        << -1;
    QTest::newRow("every student's copy of the school messages")
        << "admin" << QStringList(messages.mid(2)) << int(EachInPages)
        << TSchoolMessageList::userMessagePageRows << schoolStudents * schoolMessages
        << -1;
    // The course's number in the text, where the program binds it.
    const auto forCourse = [](const QString &statement) {
        return QStringList{QString(statement).replace(
            QLatin1String(":COURSE_NUM"), QString::number(GeneratedSchool::courseNum))};
    };
    QTest::newRow("whether the course has results, as the courses page asks")
        << "admin" << forCourse(TCourse::hasResultsStatement(TCourse::CourseType))
        << int(EachWhole) << 0 << 1 << 1;
    QTest::newRow("the course's entries with results, as its entries page reads them")
        << "admin" << forCourse(TCourseEntryList::entriesWithResultsStatement(TCourse::CourseType))
        << int(EachWhole) << 0 << courseEntries << courseEntries;
    QTest::newRow("the students' CSV export")
        << "admin" << QStringList{TUserList::exportStatement(TUserList::fullExport)}
        << int(EachWhole) << 0 << schoolStudents << -1;
}

void TestCloudAnswerSizes::schoolListsAnswerWithinTheLimit()
{
    QFETCH(QString, who);
    QFETCH(QStringList, statements);
    QFETCH(int, sending);
    QFETCH(int, pageRows);
    QFETCH(int, rows);
    QFETCH(int, mostRows);

    const RoleSchool::Session &session = m_school.sessionOf(who);
    const CloudTestClient client(m_school.port());
    int longest = 0;
    qint64 largest = 0;
    int answers = 0;
    // Sends the request and checks its answer; the answer's root, or a null
    // element after a failed check.
    const auto answered = [&](const QByteArray &request) {
        const QByteArray answer = client.post(request).body;
        QDomDocument parsed;
        parsed.setContent(answer);
        const QDomElement root = parsed.documentElement();
        largest = qMax(largest, qint64(answer.size()));
        ++answers;
        if (root.isNull() || root.tagName() == QLatin1String("error")
            || answer.size() >= largestListAnswer) {
            qWarning("%lld bytes: %s", qint64(answer.size()), answer.left(500).constData());
            return QDomElement();
        }
        return root;
    };
    const auto recordCount = [](const QDomElement &list) {
        return list.attribute(QStringLiteral("recordcount")).toInt();
    };

    if (sending == OneBatch) {
        QString children;
        for (const QString &statement : qAsConst(statements))
            children += RoleSchool::readBatchStatement(statement);
        const QDomElement root = answered(RoleSchool::readBatchDocument(session, children));
        QVERIFY(!root.isNull());
        for (QDomElement list = root.firstChildElement(); !list.isNull();
             list = list.nextSiblingElement()) {
            QCOMPARE(list.tagName(), QStringLiteral("rows"));
            longest = qMax(longest, recordCount(list));
        }
    }
    for (const QString &statement : qAsConst(statements)) {
        if (sending == EachWhole) {
            const QDomElement root = answered(RoleSchool::sqlDocument(session, statement));
            QVERIFY(!root.isNull());
            longest = qMax(longest, recordCount(root));
        } else if (sending == EachInPages) {
            // Pages in turn until the service says no rows follow; a page
            // that says more is full, so this ends.
            int read = 0;
            for (bool more = true; more;) {
                const QDomElement root =
                    answered(pageDocument(session, statement, read, pageRows));
                QVERIFY(!root.isNull());
                QVERIFY(recordCount(root) <= pageRows);
                more = root.attribute(QStringLiteral("more")) == QLatin1String("true");
                QVERIFY(!more || recordCount(root) == pageRows);
                read += recordCount(root);
            }
            longest = qMax(longest, read);
        }
    }
    qInfo("%s: %d rows, the largest of %d answers %lld bytes", QTest::currentDataTag(), longest,
          answers, largest);
    QVERIFY2(longest >= rows, qPrintable(QString::number(longest)));
    QVERIFY2(mostRows < 0 || longest <= mostRows, qPrintable(QString::number(longest)));
}

// The messages page's read through the service, the students' copies in
// pages, holds every message with each of its copies, as the whole list.
void TestCloudAnswerSizes::messagesPageReadsEveryCopy()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, adminConnection);
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_school.port()));
    database.setDatabaseName(RoleSchool::code);
    database.setUserName(QStringLiteral("adam"));
    database.setPassword(RoleSchool::adminPassword);
    database.setPort(1);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));

    TSchoolMessageList messages;
    TTaskResult result;
    QVERIFY2(messages.read(result, database), qPrintable(result.fullText()));
    QCOMPARE(messages.size(), schoolMessages);
    for (int i = 0; i < schoolMessages; ++i) {
        // Newest first.
        const TSchoolMessage *message = messages.at(i);
        QCOMPARE(message->MESSAGE_NUM, GeneratedSchool::firstMessageNum + schoolMessages - 1 - i);
        QCOMPARE(message->userMessages.size(), schoolStudents);
        QCOMPARE(message->userMessages.first()->USER_NUM, GeneratedSchool::firstUserNum);
        QCOMPARE(message->userMessages.last()->USER_NUM,
                 GeneratedSchool::firstUserNum + schoolStudents - 1);
    }
}

void TestCloudAnswerSizes::cleanupTestCase()
{
    QSqlDatabase::database(adminConnection, false).close();
    QSqlDatabase::removeDatabase(adminConnection);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudAnswerSizes)
#include "tst_cloudanswersizes.moc"

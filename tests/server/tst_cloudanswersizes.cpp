// The whole-school lists that the program reads through the velmora-cloud
// program in one answer, for a school of 10,000 students: the users page's
// read of every user and the People page's read of a class, each a read
// batch as the program sends it, answered whole and far within the
// service's answer limit. (The results' reports, which grow with the
// results, read in pages: reports/reportpages.)

#include "data/session/userlist.h"
#include "data/session/userreadstatements.h"
#include "server/statementrunner.h"
#include "support/cloudtestclient.h"
#include "support/generatedschool.h"
#include "support/roleschool.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

namespace {

constexpr int schoolStudents = 10000;
// Far within the limit: a list this size answered in a quarter of it.
constexpr qint64 largestListAnswer = TStatementRunner::answerLimit / 4;

} // namespace

class TestCloudAnswerSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schoolListsAnswerWithinTheLimit_data();
    void schoolListsAnswerWithinTheLimit();

private:
    RoleSchool m_school;
};

void TestCloudAnswerSizes::initTestCase()
{
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    QCOMPARE(m_school.writeAsProgram({GeneratedSchool(schoolStudents, 1).statement()}),
             QString());
}

void TestCloudAnswerSizes::schoolListsAnswerWithinTheLimit_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("users");

    QTest::newRow("every user, as the users page reads them")
        << "admin" << TUserReadStatements::everyUserFilter() << schoolStudents + 4;
    QTest::newRow("a class, as the People page reads it")
        << "teacher" << QStringLiteral("u.class_num = %1").arg(GeneratedSchool::classNum)
        << schoolStudents;
}

void TestCloudAnswerSizes::schoolListsAnswerWithinTheLimit()
{
    QFETCH(QString, who);
    QFETCH(QString, filter);
    QFETCH(int, users);

    QString children;
    for (const QString &statement : TUserReadStatements::read(filter, TUserList::allParts))
        children += RoleSchool::readBatchStatement(statement);
    const QByteArray answer =
        CloudTestClient(m_school.port())
            .post(RoleSchool::readBatchDocument(m_school.sessionOf(who), children))
            .body;
    QDomDocument parsed;
    QVERIFY(parsed.setContent(answer));
    const QDomElement root = parsed.documentElement();
    QVERIFY2(root.tagName() == QLatin1String("readbatchResponse"), answer.left(500).constData());
    // Every user's row is there, in the first answer of the batch.
    const QDomElement rows = root.firstChildElement();
    QVERIFY2(rows.attribute(QStringLiteral("recordcount")).toInt() >= users,
             qPrintable(rows.attribute(QStringLiteral("recordcount"))));
    QVERIFY2(answer.size() < largestListAnswer, qPrintable(QString::number(answer.size())));
}

KORVEL_TEST_GUILESS_MAIN(TestCloudAnswerSizes)
#include "tst_cloudanswersizes.moc"

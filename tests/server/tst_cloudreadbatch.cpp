// Read batches as the velmora-cloud program answers them over loopback
// HTTP: each statement of a batch gets, in its place, what its own "sql"
// request gets from the same session, rows or refusal, and a batch reads
// only.

#include "support/cloudtestclient.h"
#include "support/roleschool.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>
#include <QTextStream>

namespace {


using Session = CloudTestClient::Session;

QDomElement rootOf(const QByteArray &body)
{
    QDomDocument parsed;
    parsed.setContent(body);
    return parsed.documentElement();
}

// The element's content with its attributes in name order, leaving out
// its name and the protocol version: a single answer's root and a batch's
// child compare alike when they hold the same rows or the same error.
QString content(const QDomElement &element)
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        if (map.item(i).nodeName() != QLatin1String("version"))
            attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    }
    attributes.sort();
    QString children;
    QTextStream stream(&children);
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        child.save(stream, -1);
    stream.flush();
    return attributes.join(QLatin1Char(' ')) + QLatin1Char('|') + children;
}

} // namespace

class TestCloudReadBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void answersAsSingleRequests_data();
    void answersAsSingleRequests();
    void writesAreRefusedInTheirPlace();
    void malformedBatchesAreRefusedWhole_data();
    void malformedBatchesAreRefusedWhole();

private:
    QDomElement post(const QByteArray &document) const;

    RoleSchool m_school;
};

void TestCloudReadBatch::initTestCase()
{
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
}

void TestCloudReadBatch::cleanupTestCase()
{
    QVERIFY(m_school.stop());
}

QDomElement TestCloudReadBatch::post(const QByteArray &document) const
{
    return rootOf(CloudTestClient(m_school.port()).post(document).body);
}

// One batch per role of statements that each role may or may not run,
// with the codes expected of a few of them (0: rows); every statement's
// place must hold what its single request answers.
void TestCloudReadBatch::answersAsSingleRequests_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QList<int>>("codes");

    // The statements' codes, in the order of the batch below.
    QTest::newRow("student") << "student" << QList<int>{0, 0, 19, 6, 6, 19, 0};
    QTest::newRow("teacher") << "teacher" << QList<int>{0, 0, 0, 6, 6, 19, 0};
    QTest::newRow("administrator") << "admin" << QList<int>{0, 0, 0, 6, 6, 19, 0};
}

void TestCloudReadBatch::answersAsSingleRequests()
{
    QFETCH(QString, who);
    QFETCH(QList<int>, codes);

    const QStringList statements {
        QStringLiteral("select * from c_scale c order by upper(c.scale_name)"),
        QStringLiteral(
            "SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM G_VERSION WHERE VERSION_NUM = 0"),
        // Another student's personal data: the engine's rights keep it
        // from a student.
        QStringLiteral("SELECT EMAIL FROM G_USER_PERSONAL WHERE USER_NUM = %1")
            .arg(m_school.other.userNum),
        // The engine's monitoring is no role's.
        QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS"),
        // The statement gate refuses it for every role.
        QStringLiteral("SELECT GEN_ID(GEN_G_COURSE, 2147480000) FROM RDB$DATABASE"),
        QStringLiteral("SELECT * FROM NO_SUCH_TABLE"),
        // The user table's passwords go out blank but to an administrator.
        QStringLiteral("SELECT USER_NUM, PASS_WORD FROM V_USER WHERE USER_NUM = %1")
            .arg(m_school.student.userNum),
    };
    QCOMPARE(codes.size(), statements.size());
    const Session &session = m_school.sessionOf(who);

    QString children;
    for (const QString &statement : statements)
        children += RoleSchool::readBatchStatement(statement);
    const QDomElement batch = post(RoleSchool::readBatchDocument(session, children));
    QCOMPARE(batch.tagName(), QStringLiteral("readbatchResponse"));

    QDomElement entry = batch.firstChildElement();
    for (int i = 0; i < statements.size(); ++i, entry = entry.nextSiblingElement()) {
        QVERIFY2(!entry.isNull(), qPrintable(statements.at(i)));
        const QDomElement single = post(RoleSchool::sqlDocument(session, statements.at(i)));
        const int code = single.tagName() == QLatin1String("error")
                             ? single.attribute(QStringLiteral("type")).toInt()
                             : 0;
        QCOMPARE(code, codes.at(i));
        QCOMPARE(entry.tagName(), code == 0 ? QStringLiteral("rows") : QStringLiteral("error"));
        QCOMPARE(content(entry), content(single));
    }
    QVERIFY(entry.isNull());
}

// A write in a batch is refused in its place, is not done, and leaves the
// selects around it answered.
void TestCloudReadBatch::writesAreRefusedInTheirPlace()
{
    const QString name = QStringLiteral("SELECT LOGIN_NAME FROM V_USER WHERE USER_NUM = %1")
                             .arg(m_school.other.userNum);
    const QString rename = QStringLiteral("UPDATE V_USER SET LOGIN_NAME = 'bert2' WHERE "
                                          "USER_NUM = %1")
                               .arg(m_school.other.userNum);
    for (const QString &write : {rename, QStringLiteral("  update V_USER set LOGIN_NAME = "
                                                        "'bert3' where USER_NUM = %1")
                                             .arg(m_school.other.userNum)}) {
        const QDomElement batch = post(RoleSchool::readBatchDocument(
            m_school.admin,
            RoleSchool::readBatchStatement(name) + RoleSchool::readBatchStatement(write) + RoleSchool::readBatchStatement(name)));
        const QDomElement before = batch.firstChildElement();
        const QDomElement refused = before.nextSiblingElement();
        const QDomElement after = refused.nextSiblingElement();
        QCOMPARE(refused.tagName(), QStringLiteral("error"));
        QCOMPARE(refused.attribute(QStringLiteral("type")), QStringLiteral("6"));
        QCOMPARE(refused.text(), QStringLiteral("A read batch holds selects only."));
        QCOMPARE(after.tagName(), QStringLiteral("rows"));
        QCOMPARE(content(after), content(before));
        QCOMPARE(after.firstChildElement(QStringLiteral("record")).text(), QStringLiteral("bert"));
    }
}

void TestCloudReadBatch::malformedBatchesAreRefusedWhole_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("transaction inside")
        << " <transaction/>\n" + RoleSchool::readBatchStatement("SELECT 1 FROM RDB$DATABASE")
        << "holds no transaction";
    QTest::newRow("password change inside")
        << " <changepassword userNum=\"1\" password=\"a\" newpassword=\"b\"/>\n"
        << "holds no changepassword";
    QString many;
    for (int i = 0; i <= 5000; ++i)
        many += QStringLiteral("<sql bindcount=\"0\"><query>SELECT 1 FROM RDB$DATABASE</query></sql>");
    QTest::newRow("more statements than a transaction holds") << many << "at most 5000";
}

void TestCloudReadBatch::malformedBatchesAreRefusedWhole()
{
    QFETCH(QString, children);
    QFETCH(QString, messagePart);

    const QDomElement answer = post(RoleSchool::readBatchDocument(m_school.student, children));
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("type")), QStringLiteral("6"));
    QVERIFY2(answer.text().contains(messagePart), qPrintable(answer.text()));
}

KORVEL_TEST_GUILESS_MAIN(TestCloudReadBatch)
#include "tst_cloudreadbatch.moc"

// Statements and transactions of a cloud connection against the loopback
// server: the select answer's layout checks, the bound values on the wire,
// transactions sent at commit and the retry box after network failures.

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "support/loopbackcloud.h"
#include "support/messageboxrecorder.h"
#include "support/queryrows.h"
#include "support/testregistry.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The three columns cover both ways a value travels: N and D carry it in a v attribute, S as
// element text. Their order fixes the order of the values in each test record, and their names
// appear in the expected error messages.
const QString threeFields = QStringLiteral(
    "<fields><field name=\"N\" type=\"int\" len=\"4\"/>"
    "<field name=\"D\" type=\"double\" len=\"8\"/>"
    "<field name=\"S\" type=\"string\" len=\"20\"/></fields>");
const QString threeColumnSelect = QStringLiteral("SELECT N, D, S FROM T");
// Without a fieldcount or any fields this answer gives a statement success but no result set.
const QString emptyAnswer = QStringLiteral("<sqlResponse version=\"1023\"/>");

// The counts are given apart from the content so that a test can make them disagree with it:
// sqlAnswer(3, 3, ...) around two records yields the mismatch "expected 3, received 2". The
// content goes in last, so a percent sign and digit inside it would not be taken for a
// placeholder.
QString sqlAnswer(int fieldCount, int recordCount, const QString &content)
{
    return QStringLiteral("<sqlResponse version=\"1023\" fieldcount=\"%1\" recordcount=\"%2\">%3"
                          "</sqlResponse>")
        .arg(fieldCount)
        .arg(recordCount)
        .arg(content);
}

// Read back through rowsOf, this answer is the single row "1|0.5|a", which several tests compare
// with.
QString oneRowAnswer()
{
    return sqlAnswer(3, 1, threeFields + "<record><value v=\"1\"/><value v=\"0.5\"/>"
                                         "<value>a</value></record>");
}

// Each bind element as "name type value", or "name null".
QStringList bindsOf(const QDomElement &statement)
{
    QStringList binds;
    for (QDomElement bind = statement.firstChildElement(QStringLiteral("bind")); !bind.isNull();
         bind = bind.nextSiblingElement(QStringLiteral("bind"))) {
        // A null bind is listed with the attribute's own value, giving ":B null=true", so a mark
        // with another value would fail the comparison. Its type is left out of the entry.
        if (bind.hasAttribute(QStringLiteral("null"))) {
            binds << bind.attribute(QStringLiteral("name")) + " null="
                         + bind.attribute(QStringLiteral("null"));
            continue;
        }
        // The value is accepted from the v attribute or from the element text. Testing for the
        // attribute's presence, not for an empty value, keeps an empty v from falling through to
        // the text.
        const QString value = bind.hasAttribute(QStringLiteral("v"))
                                  ? bind.attribute(QStringLiteral("v"))
                                  : bind.text();
        // The parts are joined with a space although a value may hold spaces itself, as in ":G
        // datetime 20260105 090807006". Entries are therefore meant to be compared whole, not
        // split again.
        binds << QStringList{bind.attribute(QStringLiteral("name")),
                             bind.attribute(QStringLiteral("type")), value}
                     .join(QLatin1Char(' '));
    }
    return binds;
}

// Lists direct children in document order and keeps repeated names, so a result such as sql,
// changepassword, sql shows the order in which a transaction's parts were queued.
QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// Answers the requests in turn with the given responses, the last one
// again once they run out.
LoopbackCloud::Answer answersInTurn(const QList<LoopbackResponse> &responses)
{
    // The counter is held by a shared pointer because the returned function outlives this call,
    // and copies of it must go on counting together.
    auto next = std::make_shared<QAtomicInt>(0);
    return [responses, next](const QDomDocument &) {
        // With two responses the successive indexes are 0, 1, 1 and so on. The list must hold at
        // least one response, since an empty one would give the index -1.
        const int index = qMin(next->fetchAndAddRelaxed(1), responses.size() - 1);
        return responses.at(index);
    };
}

// A page answer of the numbers from first + 1 on in a column N.
QString pageAnswer(const QString &first, const QString &more, int rows, int recordCount)
{
    QString records;
    // The numbers follow from the window's start: first "2" with two rows gives 3 and 4. An empty
    // first reads as 0, so the malformed case without a first row still carries a record.
    for (int row = 0; row < rows; ++row)
        records += QStringLiteral("<record><value v=\"%1\"/></record>")
                       .arg(first.toInt() + row + 1);
    // Both first and more are strings so that a test can leave them empty, and the record count is
    // separate from the rows written so that the two can disagree. The records are filled in last,
    // after the other placeholders are gone.
    return QStringLiteral("<sqlpageResponse version=\"1023\" firstrow=\"%1\" more=\"%2\" "
                          "fieldcount=\"1\" recordcount=\"%3\"><fields><field name=\"N\" "
                          "type=\"int\" len=\"4\"/></fields>%4</sqlpageResponse>")
        .arg(first, more)
        .arg(recordCount)
        .arg(records);
}

// A query over a result that asks for pages of the given size.
QSqlQuery pagedQuery(const LoopbackCloud &cloud, int pageRows)
{
    // The query takes over the result and deletes it with its last copy, so nothing here frees it.
    // The page size is set before the query can run, because the first page is asked for during
    // exec.
    auto *result = new THttpIBase::Result(cloud.driver());
    result->setPageRows(pageRows);
    QSqlQuery query(result);
    // Forward only has to be chosen before the statement is prepared or run, hence here and not in
    // the tests.
    query.setForwardOnly(true);
    return query;
}

} // namespace

// Qt Test runs init before each test function and before each row of its _data function. Every row
// therefore starts with a new connection, while the server object stays the same.
class TestHttpIBaseStatements : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void selectAnswerDecoded_data();
    void selectAnswerDecoded();
    void boundValuesOnTheWire();
    void refusedBindSendsNothing_data();
    void refusedBindSendsNothing();
    void transactionSentAtCommit();
    void transactionMisuse();
    void retryBoxAfterNetworkFailures_data();
    void retryBoxAfterNetworkFailures();
    void failedCommitDiscardsTransaction();
    void pagesAskedAsRowsAreRead();
    void malformedPageAnswer_data();
    void malformedPageAnswer();

private:
    // Shared by the tests, so a handler set by one of them is replaced by the next that needs
    // another. The tests count requests from zero, which means that init must leave the recorded
    // list empty once the connection is open.
    LoopbackCloud m_cloud;
};

// One server for every test: each test has a connection of its own.
void TestHttpIBaseStatements::init()
{
    // A new connection also restarts the transaction numbers. The tests expect fixed ids such as
    // "000003" for the third transaction begun since this point, so skipping the reconnect would
    // break them.
    m_cloud.reconnect();
    QVERIFY2(m_cloud.open(), qPrintable(m_cloud.errorText()));
}

void TestHttpIBaseStatements::selectAnswerDecoded_data()
{
    // An empty message marks a row that must succeed. When a message is given, the rows column is
    // not looked at.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("rows");

    // The second record separates null from empty: the double marked null reads as NULL, while the
    // string element without text is an empty string, giving "2|NULL|".
    QTest::newRow("two rows")
        << sqlAnswer(3, 2,
                     threeFields
                         + "<record><value v=\"1\"/><value v=\"2.5\"/><value>a</value></record>"
                           "<record><value v=\"2\"/><value null=\"true\"/><value/></record>")
        << "" << QStringList{"1|2.5|a", "2|NULL|"};
    // An answer without records is still a select with three columns, since the fields are
    // declared.
    QTest::newRow("no rows") << sqlAnswer(3, 0, threeFields) << "" << QStringList();
    QTest::newRow("record count 3 with two records")
        << sqlAnswer(3, 3,
                     threeFields
                         + "<record><value v=\"1\"/><value v=\"2.5\"/><value>a</value></record>"
                           "<record><value v=\"2\"/><value v=\"3\"/><value>b</value></record>")
        << "mismatching record count, expected 3, received 2" << QStringList();
    // Messages count records from 1. A missing value is named after the declared field whose place
    // is empty, here S.
    QTest::newRow("value missing")
        << sqlAnswer(3, 1, threeFields + "<record><value v=\"1\"/><value v=\"2.5\"/></record>")
        << "record 1 field S missing" << QStringList();
    // An extra value has no declared field to be named after, so the message uses the value's own
    // name attribute, X.
    QTest::newRow("value extra")
        << sqlAnswer(3, 1,
                     threeFields
                         + "<record><value v=\"1\"/><value v=\"2.5\"/><value>a</value>"
                           "<value name=\"X\"/></record>")
        << "record 1 field X extra" << QStringList();
    // A value that does not read as its type fails the read instead of
    // taking another field's value.
    QTest::newRow("double not a number")
        << sqlAnswer(3, 2,
                     threeFields
                         + "<record><value v=\"1\"/><value v=\"2.5\"/><value>a</value></record>"
                           "<record><value v=\"2\"/><value v=\"2,5\"/><value>b</value></record>")
        << "record 2 field D invalid value" << QStringList();
    // The same empty element stands for N and for S. It is a valid empty string for S but no
    // number for N, so the read stops at field N.
    QTest::newRow("int empty")
        << sqlAnswer(3, 1, threeFields + "<record><value/><value v=\"1\"/><value/></record>")
        << "record 1 field N invalid value" << QStringList();
}

void TestHttpIBaseStatements::selectAnswerDecoded()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);

    m_cloud.setAnswer([answer](const QDomDocument &) { return LoopbackCloud::xml(answer); });
    QSqlQuery query(m_cloud.database());
    const bool ok = query.exec(threeColumnSelect);
    // Checked before success or failure is told apart: a malformed answer must not cause the
    // select to be sent a second time.
    QCOMPARE(m_cloud.requests().size(), 1);
    QCOMPARE(m_cloud.requests().first().documentElement().firstChildElement("query").text(),
             threeColumnSelect);
    if (message.isEmpty()) {
        QVERIFY2(ok, qPrintable(query.lastError().text()));
        QVERIFY(query.isActive());
        QVERIFY(query.isSelect());
        // The column layout is compared before any row is read, so it has to be known from the
        // fields alone. This matters for the answer with no rows.
        QCOMPARE(query.record().count(), 3);
        QCOMPARE(rowsOf(query), rows);
        QCOMPARE(query.numRowsAffected(), 0);
        return;
    }
    QVERIFY(!ok);
    QVERIFY(!query.isActive());
    // The specific fault is in the database text, while the driver text stays the general "reset
    // error". A caller that shows only the driver text would lose the record and field.
    QCOMPARE(query.lastError().databaseText(), message);
    QCOMPARE(query.lastError().driverText(), QString("reset error"));
    QCOMPARE(query.lastError().type(), QSqlError::StatementError);
    QCOMPARE(m_cloud.driver()->lastResult().code(), int(TTaskResult::MalformedCloudAnswer));
}

void TestHttpIBaseStatements::boundValuesOnTheWire()
{
    m_cloud.setAnswer([](const QDomDocument &) { return LoopbackCloud::xml(emptyAnswer); });
    const QString update = QStringLiteral(
        "UPDATE T SET A = :A, B = :B, C = :C, D = :D, E = :E, G = :G, H = :H WHERE F = :F");
    QSqlQuery query(m_cloud.database());
    QVERIFY(query.prepare(update));
    query.bindValue(":A", 5);
    // A null variant that still has a type: it must go out as a null mark and not as an empty
    // string.
    query.bindValue(":B", QVariant(QVariant::String));
    query.bindValue(":C", 2.5);
    query.bindValue(":D", QDate(2026, 1, 5));
    // The length is given because the first byte is zero. Without it the array would end there and
    // hold nothing, and the expected "00ab" could not appear.
    query.bindValue(":E", QByteArray("\x00\xab", 2));
    // The milliseconds are 6 so that the padding to three digits shows: 9:08:07.006 becomes
    // 090807006.
    query.bindValue(":G", QDateTime(QDate(2026, 1, 5), QTime(9, 8, 7, 6)));
    // Letters beyond ASCII and the characters that XML has to escape must come back unchanged once
    // the request is parsed.
    query.bindValue(":H", QStringLiteral("Ünïcode <&>"));
    // The shift works on a 64-bit one and gives 1099511627776, which no 32-bit integer can hold,
    // so a value cut short on the way would be noticed.
    query.bindValue(":F", qlonglong(1) << 40);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    // A statement answered without fields succeeds and yet leaves the query inactive, unlike a
    // select.
    QVERIFY(!query.isActive());

    // Positional values have no name of their own and travel under their index, so the first
    // question mark becomes ":0".
    QSqlQuery positional(m_cloud.database());
    QVERIFY(positional.prepare(QStringLiteral("DELETE FROM T WHERE N = ?")));
    positional.addBindValue(3);
    QVERIFY(positional.exec());
    QSqlQuery plain(m_cloud.database());
    QVERIFY(plain.exec(QStringLiteral("DELETE FROM T")));

    const QList<QDomDocument> requests = m_cloud.requests();
    QCOMPARE(requests.size(), 3);
    const QDomElement named = requests.at(0).documentElement();
    QCOMPARE(named.tagName(), QString("sql"));
    // The statement keeps its placeholders; the values travel beside it.
    QCOMPARE(named.firstChildElement("query").text(), update);
    QCOMPARE(named.attribute("bindcount"), QString("8"));
    // The list is compared in order, with :F last as in the statement. A double is written with
    // six decimals and bytes as lower-case hex digits.
    QCOMPARE(bindsOf(named), QStringList({":A int 5", ":B null=true", ":C double 2.500000",
                                          ":D date 20260105", ":E bytes 00ab",
                                          ":G datetime 20260105 090807006",
                                          ":H string Ünïcode <&>", ":F longlong 1099511627776"}));
    QCOMPARE(named.attribute("version"), QString("1023"));
    QCOMPARE(bindsOf(requests.at(1).documentElement()), QStringList({":0 int 3"}));
    QCOMPARE(requests.at(2).documentElement().attribute("bindcount"), QString("0"));
    QVERIFY(requests.at(2).documentElement().firstChildElement("bind").isNull());
}

void TestHttpIBaseStatements::refusedBindSendsNothing_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("paramType");
    QTest::addColumn<QString>("message");

    // The number in the message is the QVariant type id: 1 for a bool, 3 for an unsigned int, 15
    // for a QTime.
    QTest::newRow("boolean") << QVariant(true) << int(QSql::In)
                             << "bind :A unrecognised variant type 1";
    QTest::newRow("unsigned") << QVariant(7u) << int(QSql::In)
                              << "bind :A unrecognised variant type 3";
    QTest::newRow("time of day") << QVariant(QTime(10, 0)) << int(QSql::In)
                                 << "bind :A unrecognised variant type 15";
    // The value is a plain int, a type that is accepted elsewhere, so the direction of the
    // parameter alone causes the refusal.
    QTest::newRow("output value") << QVariant(1) << int(QSql::InOut)
                                  << "bind :A is not type QSql::In";
}

void TestHttpIBaseStatements::refusedBindSendsNothing()
{
    QFETCH(QVariant, value);
    QFETCH(int, paramType);
    QFETCH(QString, message);

    // This answer would let a transaction succeed if one were sent. A commit that returns true
    // therefore proves nothing by itself, and the empty request list is the real check.
    m_cloud.setAnswer([](const QDomDocument &) {
        return LoopbackCloud::xml(QStringLiteral("<transactionResponse version=\"1023\"/>"));
    });
    QSqlQuery query(m_cloud.database());
    QVERIFY(query.prepare(QStringLiteral("UPDATE T SET A = :A")));
    query.bindValue(":A", value, QSql::ParamType(paramType));
    QVERIFY(!query.exec());
    QCOMPARE(query.lastError().databaseText(), message);
    QCOMPARE(m_cloud.driver()->lastResult().code(), int(TTaskResult::InternalRequestError));
    QVERIFY(m_cloud.requests().isEmpty());

    // Inside a transaction the refused statement is not kept for the commit.
    QVERIFY(m_cloud.database().transaction());
    // The query keeps its statement and binding from before, so running it again meets the same
    // refusal, now with a transaction open.
    QVERIFY(!query.exec());
    QCOMPARE(query.lastError().databaseText(), message);
    // With nothing left in it, the transaction's commit sends nothing.
    QVERIFY(m_cloud.database().commit());
    QVERIFY(m_cloud.requests().isEmpty());
}

void TestHttpIBaseStatements::transactionSentAtCommit()
{
    // The answer's tag is built from the request's, so "transaction" is answered by
    // "transactionResponse". A statement sent on its own gets the one-row answer instead.
    m_cloud.setAnswer([](const QDomDocument &request) {
        const QString operation = request.documentElement().tagName();
        return LoopbackCloud::xml(operation == QLatin1String("sql")
                                      ? oneRowAnswer()
                                      : QStringLiteral("<%1Response version=\"1023\"/>")
                                            .arg(operation));
    });
    QSqlDatabase database = m_cloud.database();
    // A transaction without statements has nothing for the service: neither
    // its commit nor its rollback sends a request, and the next is the third.
    QVERIFY(database.transaction());
    QVERIFY(database.commit());
    QVERIFY(database.transaction());
    QVERIFY(database.rollback());
    QVERIFY(m_cloud.requests().isEmpty());

    QVERIFY(database.transaction());
    QSqlQuery update(database);
    // Within the transaction exec only queues the statement. Its success says that the statement
    // was accepted, not that the service has run it.
    QVERIFY(update.exec(QStringLiteral("UPDATE T SET A = 1")));
    // A select is answered at once and sees none of the open transaction.
    QSqlQuery select(database);
    QVERIFY(select.exec(threeColumnSelect));
    QCOMPARE(rowsOf(select), QStringList({"1|0.5|a"}));
    TTaskResult result;
    // A password change goes through the driver and not through a query, but it joins the open
    // transaction in the same way.
    QVERIFY(m_cloud.driver()->changePassword(result, 12, QStringLiteral("old"),
                                              QStringLiteral("new")));
    QVERIFY(update.prepare(QStringLiteral("UPDATE T SET B = :B")));
    update.bindValue(":B", QStringLiteral("x"));
    QVERIFY(update.exec());
    // The one request so far is the select; both updates and the password change are still waiting
    // for the commit.
    QCOMPARE(m_cloud.requests().size(), 1);
    QVERIFY(database.commit());

    const QList<QDomDocument> requests = m_cloud.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).documentElement().tagName(), QString("sql"));
    const QDomElement third = requests.at(1).documentElement();
    QCOMPARE(third.tagName(), QString("transaction"));
    // The id is the transaction's number padded to six digits. The two empty transactions used up
    // 1 and 2 although neither reached the server.
    QCOMPARE(third.attribute("transId"), QString("000003"));
    QCOMPARE(third.attribute("version"), QString("1023"));
    QCOMPARE(childNames(third), QStringList({"sql", "changepassword", "sql"}));
    const QDomElement first = third.firstChildElement("sql");
    QCOMPARE(first.firstChildElement("query").text(), QString("UPDATE T SET A = 1"));
    QCOMPARE(first.attribute("bindcount"), QString("0"));
    // Statements inside a transaction carry no header of their own.
    QVERIFY(!first.hasAttribute("sessionId"));
    const QDomElement change = third.firstChildElement("changepassword");
    QCOMPARE(change.attribute("userNum"), QString("12"));
    QCOMPARE(change.attribute("password"), QString("old"));
    QCOMPARE(change.attribute("newpassword"), QString("new"));
    QVERIFY(!change.hasAttribute("sessionId"));
    // Looking for the next sibling named sql steps over the password change, so this is the second
    // update with its bound value.
    QCOMPARE(bindsOf(first.nextSiblingElement("sql")), QStringList({":B string x"}));
}

void TestHttpIBaseStatements::transactionMisuse()
{
    QSqlDatabase database = m_cloud.database();
    QVERIFY(!database.commit());
    QCOMPARE(database.lastError().driverText(), QString("commit: transaction has not begun"));
    QCOMPARE(m_cloud.driver()->lastResult().code(), int(TTaskResult::SqlTransactionError));
    QVERIFY(!database.rollback());
    QCOMPARE(database.lastError().driverText(), QString("rollback: transaction has not begun"));
    QVERIFY(database.transaction());
    // The refused second begin must leave the first transaction as it was. The rollback that
    // follows can succeed only because that transaction is still open.
    QVERIFY(!m_cloud.driver()->beginTransaction());
    QCOMPARE(m_cloud.driver()->lastError().driverText(),
             QString("begin: transaction has already begun"));
    QVERIFY(database.rollback());
    QVERIFY(m_cloud.requests().isEmpty());
}

void TestHttpIBaseStatements::retryBoxAfterNetworkFailures_data()
{
    // The failures column counts the dropped connections that come before a good answer;
    // boxAnswers holds the button given to each box in turn.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QList<int>>("boxAnswers");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("ok");

    using Answers = QList<int>;
    QTest::newRow("select fails once: sent again at once")
        << threeColumnSelect << 1 << Answers() << 2 << 0 << true;
    QTest::newRow("select fails twice, No")
        << threeColumnSelect << 2 << Answers{QMessageBox::No} << 2 << 1 << false;
    // The requests are the first try, the silent repeat and the one after Retry, which gets the
    // answer. The box comes up only after the second failure.
    QTest::newRow("select fails twice, Retry")
        << threeColumnSelect << 2 << Answers{QMessageBox::Retry} << 3 << 1 << true;
    // After Retry there is no further silent repeat: the third failure brings the second box at
    // once, and No ends the query.
    QTest::newRow("select fails three times, Retry and No")
        << threeColumnSelect << 3 << Answers{QMessageBox::Retry, QMessageBox::No} << 3 << 2
        << false;
    // A dropped connection does not tell whether the service ran the update, and sending it again
    // could apply it twice. It fails at once, without a box.
    QTest::newRow("update is never repeated")
        << "UPDATE T SET A = 1" << 1 << Answers() << 1 << 0 << false;
}

void TestHttpIBaseStatements::retryBoxAfterNetworkFailures()
{
    QFETCH(QString, statement);
    QFETCH(int, failures);
    QFETCH(QList<int>, boxAnswers);
    QFETCH(int, requests);
    QFETCH(int, boxes);
    QFETCH(bool, ok);

    QList<LoopbackResponse> responses;
    for (int i = 0; i < failures; ++i)
        responses << LoopbackCloud::dropped();
    responses << LoopbackCloud::xml(oneRowAnswer());
    m_cloud.setAnswer(answersInTurn(responses));
    TMessageBoxRecorder recorder;
    QList<QMessageBox::StandardButton> answers;
    for (int answer : qAsConst(boxAnswers))
        answers << QMessageBox::StandardButton(answer);
    // The answers must be in place before exec, because the boxes come up while it runs.
    recorder.setAnswers(answers);

    QSqlQuery query(m_cloud.database());
    QCOMPARE(query.exec(statement), ok);
    QCOMPARE(m_cloud.requests().size(), requests);
    QCOMPARE(recorder.count(), boxes);
    if (ok && query.isSelect())
        QCOMPARE(rowsOf(query), QStringList({"1|0.5|a"}));
    if (!ok)
        QCOMPARE(m_cloud.driver()->lastResult().code(), int(TTaskResult::NetworkError));
    // Without a box there is no first entry to look at, so the rows that expect none stop here.
    if (boxes == 0)
        return;
    const TMessageBoxRecorder::Box &box = recorder.boxes().first();
    QCOMPARE(box.caption, QString("Cloud network error in query"));
    QCOMPARE(box.text, QString("We couldn't connect to your Cloud service.  We recommend that you "
                               "try again by clicking the Retry button?"));
    QCOMPARE(box.buttons, QMessageBox::Retry | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Retry);
    // The detail's wording is left open; it only has to be present, since the copied text below is
    // put together from it.
    QVERIFY(!box.detail.isEmpty());
    QCOMPARE(box.copyText, box.text + QLatin1Char('\n') + box.detail);
}

void TestHttpIBaseStatements::failedCommitDiscardsTransaction()
{
    // Only the first request is dropped, so the second commit finds a working server and must
    // succeed with its own statement alone.
    m_cloud.setAnswer(answersInTurn(
        {LoopbackCloud::dropped(),
         LoopbackCloud::xml(QStringLiteral("<transactionResponse version=\"1023\"/>"))}));
    TMessageBoxRecorder recorder;
    recorder.setAnswers({QMessageBox::No});
    QSqlDatabase database = m_cloud.database();
    QVERIFY(database.transaction());
    QSqlQuery query(database);
    QVERIFY(query.exec(QStringLiteral("UPDATE T SET A = 1")));
    QVERIFY(!database.commit());
    // Unlike a select, the commit is not silently repeated: one failure is enough to bring up the
    // box. The request count at the end confirms it, with one request for each commit sent.
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().caption, QString("Cloud network error committing changes"));
    QCOMPARE(m_cloud.driver()->lastResult().code(), int(TTaskResult::NetworkError));

    // No discarded the transaction: nothing is left to commit, and the next
    // one starts empty.
    QVERIFY(!database.commit());
    QCOMPARE(database.lastError().driverText(), QString("commit: transaction has not begun"));
    QVERIFY(database.transaction());
    QVERIFY(query.exec(QStringLiteral("UPDATE T SET A = 2")));
    QVERIFY2(database.commit(), qPrintable(database.lastError().text()));
    const QList<QDomDocument> requests = m_cloud.requests();
    QCOMPARE(requests.size(), 2);
    const QDomElement second = requests.at(1).documentElement();
    // The discarded transaction keeps its number, so the next one is 2 and no id is used twice on
    // this connection.
    QCOMPARE(second.attribute("transId"), QString("000002"));
    QCOMPARE(childNames(second), QStringList({"sql"}));
    QCOMPARE(second.firstChildElement("sql").firstChildElement("query").text(),
             QString("UPDATE T SET A = 2"));
}

// Five rows in pages of two: the first page when the select runs, each
// further one when the reader passes the last row held, none after a page
// that says no rows follow; the bound value goes with every page.
void TestHttpIBaseStatements::pagesAskedAsRowsAreRead()
{
    // Being a compile-time constant, it can be read inside the handler without being captured.
    constexpr int total = 5;
    m_cloud.setAnswer([](const QDomDocument &request) {
        const QDomElement root = request.documentElement();
        const int first = root.attribute(QStringLiteral("firstrow")).toInt();
        const int count = root.attribute(QStringLiteral("rowcount")).toInt();
        // The rows left are limited to the window: starts at 0, 2 and 4 give 2, 2 and 1 rows. A
        // start beyond the end would give 0 and not a negative number.
        const int rows = qBound(0, total - first, count);
        return LoopbackCloud::xml(pageAnswer(QString::number(first),
                                             first + rows < total ? QStringLiteral("true")
                                                                  : QStringLiteral("false"),
                                             rows, rows));
    });
    QSqlQuery query = pagedQuery(m_cloud, 2);
    QVERIFY(query.prepare(QStringLiteral("SELECT N FROM T WHERE N > :LOW")));
    query.bindValue(QStringLiteral(":LOW"), 0);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QCOMPARE(m_cloud.requests().size(), 1);
    // The total is unknown while pages are still to come, and -1 is how Qt reports that.
    QCOMPARE(query.size(), -1);
    QVERIFY(query.next());
    QVERIFY(query.next());
    QCOMPARE(m_cloud.requests().size(), 1);
    // Reading goes on from the current row, so the two rows already passed are not listed again.
    // The remaining pages are fetched within this call.
    QCOMPARE(rowsOf(query), (QStringList{"3", "4", "5"}));
    QVERIFY(!query.lastError().isValid());

    QStringList windows;
    for (const QDomDocument &request : m_cloud.requests()) {
        const QDomElement root = request.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("sqlpage"));
        QCOMPARE(bindsOf(root), QStringList{":LOW int 0"});
        windows << root.attribute(QStringLiteral("firstrow")) + QLatin1Char('+')
                       + root.attribute(QStringLiteral("rowcount"));
    }
    // The last window still asks for two rows although one is left. Its answer says that nothing
    // follows, which is why there is no fourth request at 6.
    QCOMPARE(windows, (QStringList{"0+2", "2+2", "4+2"}));
}

// The second page's answer; the first holds rows 1 and 2 and says more.
void TestHttpIBaseStatements::malformedPageAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    // The answer holds a well-formed page, but of another place in the result. Accepting it would
    // silently skip a row.
    QTest::newRow("another window") << pageAnswer("3", "false", 1, 1)
                                    << "page answer for row 3, expected row 2";
    QTest::newRow("no first row") << pageAnswer("", "false", 1, 1)
                                  << "page answer for row , expected row 2";
    QTest::newRow("no word on more") << pageAnswer("2", "", 1, 1) << "page answer without more";
    // A page with fewer rows than asked for is accepted only as the last one. One row together
    // with a promise of more contradicts itself and is refused.
    QTest::newRow("more after a short page") << pageAnswer("2", "true", 1, 1)
                                             << "page of 1 rows, asked for 2";
    QTest::newRow("more rows than asked for") << pageAnswer("2", "false", 3, 3)
                                              << "page of 3 rows, asked for 2";
    QTest::newRow("rows miscounted") << pageAnswer("2", "false", 1, 2)
                                     << "mismatching record count, expected 2, received 1";
}

void TestHttpIBaseStatements::malformedPageAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);

    m_cloud.setAnswer(answersInTurn({LoopbackCloud::xml(pageAnswer("0", "true", 2, 2)),
                                     LoopbackCloud::xml(answer)}));
    QSqlQuery query = pagedQuery(m_cloud, 2);
    // The select itself succeeds, as the faulty page is not asked for until the reader has passed
    // row 2.
    QVERIFY2(query.exec(QStringLiteral("SELECT N FROM T")), qPrintable(query.lastError().text()));
    // The rows of the good page are still delivered before the fault ends the reading. The loop
    // ends as it would at the end of the data, so a caller has to look at lastError to tell the
    // two apart.
    QCOMPARE(rowsOf(query), (QStringList{"1", "2"}));
    QCOMPARE(m_cloud.requests().size(), 2);
    QCOMPARE(query.lastError().databaseText(), message);
    QCOMPARE(m_cloud.driver()->lastResult().code(), int(TTaskResult::MalformedCloudAnswer));
    // After the fault the query stays ended: another next fails without asking for the page again.
    QVERIFY(!query.next());
    QCOMPARE(m_cloud.requests().size(), 2);
}

KORVEL_TEST_MAIN(TestHttpIBaseStatements)
#include "tst_httpibasestatements.moc"

// Decoding a select answer of 5000 rows by 10 columns (int, string,
// date-time, double and bytes, twice over) through readRecords, goal under
// 150 ms; and a one-row select sent to the loopback server and decoded,
// goal under 15 ms. Run it from a release build:
//   build-release/tests/bench_httpibase

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "support/loopbackcloud.h"

#include <QDomDocument>
#include <QSqlQuery>
#include <QTest>

namespace {

// Builds its input in memory and times two paths through the cloud database code. The wide case
// parses generated XML once, then times only the step from DOM tree to result. The round trip
// opens one connection first, then times a whole query on it from prepare to fetched value. The
// checks cover success and content; a time over the goal fails neither test.
const int benchRows = 5000;

QString wideAnswer()
{
    QString text = QStringLiteral("<sqlResponse version=\"1023\" fieldcount=\"10\" "
                                  "recordcount=\"%1\"><fields>")
                       .arg(benchRows);
    const char *const types[] = {"int", "string", "datetime", "double", "bytes"};
    // The types repeat every five columns, so columns 0 and 5 are both int; each record must list
    // its values in this same order.
    for (int column = 0; column < 10; ++column)
        text += QStringLiteral("<field name=\"F%1\" type=\"%2\" len=\"8\"/>")
                    .arg(column)
                    .arg(QLatin1String(types[column % 5]));
    text += QLatin1String("</fields>");
    for (int row = 0; row < benchRows; ++row) {
        // Row 4100 gives 4100, "Name of row 4100", a date-time ending in 100 (4100 % 1000),
        // 4100.125000 and 00ab04 (4100 % 256 is 4, padded to two hex digits).
        const QString values = QStringLiteral(
                                   "<value v=\"%1\"/><value>Name of row %1</value>"
                                   "<value v=\"20260105 101112%2\"/><value v=\"%1.125000\"/>"
                                   "<value>00ab%3</value>")
                                   .arg(row)
                                   .arg(row % 1000, 3, 10, QLatin1Char('0'))
                                   .arg(row % 256, 2, 16, QLatin1Char('0'));
        text += QLatin1String("<record>") + values + values + QLatin1String("</record>");
    }
    return text + QLatin1String("</sqlResponse>");
}

} // namespace

class BenchHttpIBase : public QObject
{
    Q_OBJECT

private slots:
    void decodeWideSelect();
    void oneRowSelectRoundTrip();
};

void BenchHttpIBase::decodeWideSelect()
{
    QDomDocument answer;
    QVERIFY(answer.setContent(wideAnswer()));
    // QBENCHMARK may run its body many times, so each pass starts with a new result and status.
    QBENCHMARK {
        THttpIBase::Result result(nullptr);
        TTaskResult read;
        QVERIFY2(THttpIBase::readRecords(read, result, answer.documentElement(), -1, QVariant()),
                 qPrintable(read.message()));
    }
}

void BenchHttpIBase::oneRowSelectRoundTrip()
{
    LoopbackCloud cloud;
    // The handler ignores the request, so the reply is the same whatever SQL or bound value
    // arrives.
    cloud.setAnswer([](const QDomDocument &) {
        return LoopbackCloud::xml(QStringLiteral(
            "<sqlResponse version=\"1023\" fieldcount=\"2\" recordcount=\"1\"><fields>"
            "<field name=\"VERSION_NUM\" type=\"int\" len=\"4\"/>"
            "<field name=\"CONTENT_VERSION_NUM\" type=\"int\" len=\"4\"/></fields>"
            "<record><value v=\"114\"/><value v=\"11400\"/></record></sqlResponse>"));
    });
    QVERIFY2(cloud.open(), qPrintable(cloud.errorText()));
    QBENCHMARK {
        QSqlQuery query(cloud.database());
        query.prepare(QStringLiteral("SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM G_VERSION "
                                     "WHERE VERSION_NUM = :V"));
        query.bindValue(QStringLiteral(":V"), 114);
        QVERIFY(query.exec());
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toInt(), 11400);
    }
}

QTEST_MAIN(BenchHttpIBase)
#include "bench_httpibase.moc"

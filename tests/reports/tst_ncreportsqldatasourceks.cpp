#include "data/topics/syllabuslist.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/duration.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestReportSqlDataSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesTranslatedAndWorded();
    void statementThatFails();

private:
    std::unique_ptr<FirebirdTestDatabase> m_database;
};

namespace {

const QString durationTitle = QStringLiteral("Hear the [[duration=4 plural]]");

} // namespace

void TestReportSqlDataSource::initTestCase()
{
    m_database = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

// Two rows of a course name, a text of a column not translated and a
// title with duration markup, one row in each rhythm-name style.
void TestReportSqlDataSource::valuesTranslatedAndWorded()
{
    const InstalledTranslation german(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_course.course_name</name>
    <message><source>Ears</source><translation>Ohren</translation></message>
</context>
</TS>
)");
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    const QString row = QStringLiteral("select cast('Ears' as varchar(20)) as COURSE_NAME, "
                                       "cast('Ears' as varchar(20)) as SORT_NAME, cast('%1' as "
                                       "varchar(60)) as ENTRY_TITLE, %2 as RHYTHM_US, null as "
                                       "LEVEL_NAME from rdb$database");
    params.sqlText = row.arg(durationTitle).arg(1) + QStringLiteral(" union all ")
        + row.arg(durationTitle).arg(0);
    params.translatedColumns = {{QStringLiteral("COURSE_NAME"), 48},
                                {QStringLiteral("LEVEL_NAME"), 59}};
    params.durationTextColumns = QStringList{QStringLiteral("ENTRY_TITLE")};

    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("test"));
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY2(source.open(), qPrintable(source.errorText()));
    QVERIFY(source.query()->next());
    QCOMPARE(source.value(0).toString(), QStringLiteral("Ohren"));
    QCOMPARE(source.value(1).toString(), QStringLiteral("Ears"));
    const QString american = source.value(2).toString();
    QCOMPARE(american, expandDurationMarkup(durationTitle, TDuration::American));
    QVERIFY(source.value(4).isNull());
    QVERIFY(source.query()->next());
    const QString british = source.value(2).toString();
    QCOMPARE(british, expandDurationMarkup(durationTitle, TDuration::British));
    QVERIFY(american != british);
    QVERIFY(!source.query()->next());
    QVERIFY(source.errorText().isEmpty());
    source.close();
    QCOMPARE(source.query(), nullptr);
}

void TestReportSqlDataSource::statementThatFails()
{
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.sqlText = QStringLiteral("select * from NO_SUCH_TABLE");
    NCReportSQLDataSourceKS source;
    source.setReportParams(&params, m_database->connectionName());
    QVERIFY(!source.open());
    QVERIFY2(source.errorText().contains(QStringLiteral("NO_SUCH_TABLE")),
             qPrintable(source.errorText()));
    QCOMPARE(source.query(), nullptr);
}

KORVEL_TEST_GUILESS_MAIN(TestReportSqlDataSource)
#include "tst_ncreportsqldatasourceks.moc"

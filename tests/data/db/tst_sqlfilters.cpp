/*
 * Pins the exact text of both number filters, leading blank and brackets included: they split one
 * column at 1000000, and that value belongs to the custom side.
 */
#include "data/db/sqlfilters.h"
#include "support/testregistry.h"

#include <QTest>

class TestSqlFilters : public QObject
{
    Q_OBJECT

private slots:
    void recordNumberFilters();
};

void TestSqlFilters::recordNumberFilters()
{
    QCOMPARE(builtInNumberFilter(QStringLiteral("COURSE_NUM")),
             QStringLiteral(" (COURSE_NUM < 1000000)"));
    QCOMPARE(customNumberFilter(QStringLiteral("COURSE_NUM")),
             QStringLiteral(" (COURSE_NUM >= 1000000)"));
}

KORVEL_TEST_GUILESS_MAIN(TestSqlFilters)
#include "tst_sqlfilters.moc"

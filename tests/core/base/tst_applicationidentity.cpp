/*
 * Checks the application number that the whole process shares, the name looked up from it and the
 * User-Agent text built on that name. Since the number is static state, the tests that set it put
 * noApplication back at the end, and the test of the unset state is declared first, as Qt Test
 * runs the slots in order of declaration.
 */
#include "core/base/applicationidentity.h"
#include "core/base/programversion.h"
#include "support/testregistry.h"

#include <QSysInfo>
#include <QTest>

// The application the process runs as: the family's table of names and the
// number set at start-up, which the User-Agent text names.
class TestApplicationIdentity : public QObject
{
    Q_OBJECT

private slots:
    void numberIsNoneUntilSet();
    void table_data();
    void table();
    void userAgentNamesTheApplication();
};

void TestApplicationIdentity::table_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("administration") << 0 << "KorvelAdmin";
    QTest::newRow("desktop") << 1 << "Velmora";
    QTest::newRow("sibling") << 2 << "Dravenix";
    QTest::newRow("third") << 3 << "DUR_Uvovevoru";
    QTest::newRow("web") << 4 << "WebApp";
    // Numbers on either side of the table, -1 and 5, give an empty name and no failure.
    QTest::newRow("none") << -1 << "";
    QTest::newRow("above the table") << 5 << "";
}

void TestApplicationIdentity::table()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(TApplicationIdentity::nameOf(number), name);
    // The setter stores a number outside the table as it is: after 5, number() gives 5 while
    // name() is empty.
    TApplicationIdentity::setNumber(number);
    QCOMPARE(TApplicationIdentity::number(), number);
    QCOMPARE(TApplicationIdentity::name(), name);
    TApplicationIdentity::setNumber(TApplicationIdentity::noApplication);
}

void TestApplicationIdentity::numberIsNoneUntilSet()
{
    QCOMPARE(TApplicationIdentity::number(), -1);
    QVERIFY(TApplicationIdentity::name().isEmpty());
}

void TestApplicationIdentity::userAgentNamesTheApplication()
{
    TApplicationIdentity::setNumber(2);
    TProgramVersion *record = TProgramVersion::instance();
    record->parseVersion(QStringLiteral("5.1"));
    // Number 2 gives "Dravenix", to which "Cloud/", the parsed version and the system's name in
    // brackets are added.
    QCOMPARE(record->userAgent(),
             QStringLiteral("DravenixCloud/5.1 (%1)").arg(QSysInfo::prettyProductName()));
    // Drops the shared record, so the parsed 5.1 does not stay behind in the process.
    TProgramVersion::destroyInstance();
    TApplicationIdentity::setNumber(TApplicationIdentity::noApplication);
}

KORVEL_TEST_GUILESS_MAIN(TestApplicationIdentity)
#include "tst_applicationidentity.moc"

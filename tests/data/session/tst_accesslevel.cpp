/*
 * Checks the list of access levels filled from built-in values and from a seeded database, and how
 * level 3 is taken out and put back. Each slot builds its own list, so the slots can run in any
 * order.
 */
#include "core/base/taskresult.h"
#include "data/session/accesslevellist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

class TestAccessLevel : public QObject
{
    Q_OBJECT

private slots:
    void builtInLevels();
    void administratorLevelsComeAndGo();
    void readFromTheTable();
};

void TestAccessLevel::builtInLevels()
{
    TAccessLevelList levels;
    levels.loadBuiltIn();
    const TIntTextList choices = levels.choices();
    QCOMPARE(choices.numbers(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(choices.names(),
             (QStringList{"Student", "Teacher", "Administrator", "System Administrator"}));
    QCOMPARE(levels.find(2)->name, QStringLiteral("Administrator"));
    QVERIFY(!levels.find(4));
}

void TestAccessLevel::administratorLevelsComeAndGo()
{
    TAccessLevelList levels;
    levels.loadBuiltIn();
    // The return value tells whether the list changed. Level 3 is already there, so adding it
    // gives false.
    QVERIFY(!levels.setPresent(true, 3));
    QVERIFY(levels.setPresent(false, 3));
    QVERIFY(!levels.contains(3));
    QVERIFY(!levels.setPresent(false, 3));
    // Level 1 is in the list, yet it is not taken out: false can also mean that a level must stay.
    QVERIFY(!levels.setPresent(false, 1));
    QVERIFY(levels.setPresent(true, 3));
    QCOMPARE(levels.last()->displayName, QStringLiteral("System Administrator"));
    QCOMPARE(levels.indexOf(3), 3);
}

void TestAccessLevel::readFromTheTable()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TAccessLevelList levels;
    TTaskResult result;
    QVERIFY2(levels.read(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(levels.count(), 4);
    QCOMPARE(levels.at(3)->name, QStringLiteral("System Administrator"));

    // The class user list reads the table.
    QVERIFY(seed.exec(QStringLiteral("DROP VIEW VIEW_USERS_CLASSES")).isEmpty());
    QVERIFY(seed.exec(QStringLiteral("DROP TABLE G_ACCESS")).isEmpty());
    QVERIFY(!levels.read(result, seed.database()));
    // A failed read leaves no levels behind, not even the four read before.
    QVERIFY(levels.isEmpty());
}

KORVEL_TEST_MAIN(TestAccessLevel)
#include "tst_accesslevel.moc"

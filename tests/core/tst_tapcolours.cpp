/*
 * Checks that each tap result has the colour of its skin role, both through the function and
 * through a tap item, and that an index outside the table gives no colour.
 */
#include "core/skincolours.h"
#include "core/tapcolours.h"
#include "support/testregistry.h"
#include "theory/tapitem.h"

#include <QTest>

class TestTapColours : public QObject
{
    Q_OBJECT

private slots:
    void resultColoursAreTheSkinRoles_data();
    void resultColoursAreTheSkinRoles();
    void faintLineIsIndexZero();
};

void TestTapColours::resultColoursAreTheSkinRoles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("role");

    // The order must be that of the result enum, since the position is used as the index. The loop
    // runs to NUM_TAP_RESULT, so a new result needs a name here too.
    const char *const roles[] = {"Tap_FaintLine", "Tap_OnTime", "Tap_WrongSide", "Tap_Early",
                                 "Tap_Late",      "Tap_Missed", "Tap_Extra"};
    for (int i = 0; i < TTapEnums::NUM_TAP_RESULT; ++i)
        QTest::newRow(roles[i]) << i << QString::fromLatin1(roles[i]);
}

void TestTapColours::resultColoursAreTheSkinRoles()
{
    QFETCH(int, index);
    QFETCH(QString, role);
    QVERIFY(tapResultColour(index).isValid());
    QCOMPARE(tapResultColour(index), skinColour(role));
    // A tap item reaches the same table through the look-up installed at
    // start-up.
    TTapItem item;
    item.result = TTapEnums::TTapResult(index);
    QCOMPARE(item.colour(), tapResultColour(index));
}

void TestTapColours::faintLineIsIndexZero()
{
    QCOMPARE(tapFaintLineColour(), tapResultColour(0));
    QVERIFY(tapFaintLineColour() != tapResultColour(TTapEnums::Tap_OnTime));
    // One past the last result and -1 both give an invalid colour, so callers can tell a bad index
    // from a real one.
    QVERIFY(!tapResultColour(TTapEnums::NUM_TAP_RESULT).isValid());
    QVERIFY(!tapResultColour(-1).isValid());
}

KORVEL_TEST_MAIN(TestTapColours)
#include "tst_tapcolours.moc"

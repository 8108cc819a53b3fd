/*
 * Looks up colours by name and compares them with fixed values, including names that must give no
 * colour.
 */
#include "core/skincolours.h"
#include "support/testregistry.h"

#include <QTest>

class TestSkinColours : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
};

void TestSkinColours::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("base") << "teal" << QColor(0x08, 0xb8, 0x9d);
    QTest::newRow("toolkit black") << "black" << QColor(Qt::black);
    // The expected value comes from the same look-up, so this row shows that the two names agree,
    // not which blue they give.
    QTest::newRow("blue-light is blue") << "blue-light" << skinColour(QStringLiteral("blue"));
    QTest::newRow("upper-case hex") << "red-light" << QColor(0xff, 0xe0, 0xe0);
    QTest::newRow("medium pulse tap is red") << "PulTap_Medium" << QColor(0xd8, 0x33, 0x33);
    QTest::newRow("bad pulse tap is yellow") << "PulTap_Bad" << QColor(0xff, 0xde, 0x00);
    QTest::newRow("role with its own value") << "Tap_FaintLine" << QColor(0xd8, 0xd8, 0xd8);
    QTest::newRow("course entry") << "Course_Entry_Test" << QColor(0xd8, 0x33, 0x33);
    QTest::newRow("sibling product") << "Dravenix_CourseNavHotspotLight"
                                     << QColor(0x91, 0xfb, 0xff);
    // An unknown name yields an invalid colour and no substitute, and a capital letter is enough
    // to make "green" unknown.
    QTest::newRow("names are case-sensitive") << "Green" << QColor();
    QTest::newRow("empty name") << "" << QColor();
}

void TestSkinColours::lookups()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    const QColor found = skinColour(name);
    // Validity is compared first, so a missing colour is reported as such. Rows that expect
    // QColor() are finished here.
    QCOMPARE(found.isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(found, colour);
}

KORVEL_TEST_GUILESS_MAIN(TestSkinColours)
#include "tst_skincolours.moc"

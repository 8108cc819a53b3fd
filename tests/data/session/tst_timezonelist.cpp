/*
 * Checks the country and time zone lists against freshly seeded databases, along with the offset
 * formatter and the validation of a single country. Both lists are static and shared by the whole
 * process: read() fills them from a database, the lookups work on what was read last, and clear()
 * empties them at the end of a test. Tests that need exact contents first replace the rows in
 * their own seed database, then read. The formatter and the country check need no database and run
 * from data rows.
 */
#include "core/base/taskresult.h"
#include "data/session/countrylist.h"
#include "data/session/timezonelist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QTest>

// The two reference lists: countries and time zones.
class TestTimeZoneList : public QObject
{
    Q_OBJECT

private slots:
    void formatUtcOffset_data();
    void formatUtcOffset();
    void seedZonesSpanTheOffsetsInUse();
    void offsetsAndChoices();
    void equalOffsetsOrderedByName();
    void countries();
    void countryCheck_data();
    void countryCheck();
};

void TestTimeZoneList::formatUtcOffset_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << "+00:00";
    QTest::newRow("quarter hour") << 345 << "+05:45";
    QTest::newRow("negative half hour") << -330 << "-05:30";
    // The hour part of -30 is 0 and carries no sign, so the minus has to come from the whole
    // value. The next row does the same at the edge of the hour.
    QTest::newRow("under an hour") << -30 << "-00:30";
    QTest::newRow("a minute short") << -59 << "-00:59";
    QTest::newRow("an hour") << 60 << "+01:00";
}

void TestTimeZoneList::formatUtcOffset()
{
    QFETCH(int, minutes);
    QFETCH(QString, expected);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the free function.
    QCOMPARE(::formatUtcOffset(minutes), expected);
}

void TestTimeZoneList::seedZonesSpanTheOffsetsInUse()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeZoneList::read(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY(TTimeZoneList::count() > 40);
    // The first and last entries hold the extremes, -12:00 and +14:00, which relies on the list
    // being sorted by offset.
    QCOMPARE(TTimeZoneList::at(0)->utcOffset, -720);
    QCOMPARE(TTimeZoneList::at(TTimeZoneList::count() - 1)->utcOffset, 840);
    QSet<int> offsets;
    for (int i = 0; i < TTimeZoneList::count(); ++i)
        offsets.insert(TTimeZoneList::at(i)->utcOffset);
    // None of these is a whole hour: -570 is -09:30, 345 is +05:45 and 765 is +12:45. Storing or
    // rounding to hours would lose them.
    for (int offset : {-570, -210, 210, 270, 330, 345, 390, 525, 570, 630, 765})
        QVERIFY2(offsets.contains(offset), qPrintable(QString::number(offset)));
    TTimeZoneList::clear();
}

void TestTimeZoneList::offsetsAndChoices()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The seeded zones go first, so that the choices below can be compared exactly.
    QVERIFY(seed.exec(QStringLiteral("DELETE FROM G_TIME_ZONE")).isEmpty());
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (4, 'Nepal', 345, 0)")).isEmpty());
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (9, 'Adelaide', 570, 60)")).isEmpty());
    TTaskResult result;
    QVERIFY(TTimeZoneList::read(result, seed.database()));
    // The flag adds the zone's last column: 570 + 60 = 630. Numbers 0 and 5 have no row, so the
    // caller's fallback of -1 comes back.
    QCOMPARE(TTimeZoneList::offsetMinutes(9, true, -1), 630);
    QCOMPARE(TTimeZoneList::offsetMinutes(9, false, -1), 570);
    QCOMPARE(TTimeZoneList::offsetMinutes(0, true, -1), -1);
    QCOMPARE(TTimeZoneList::offsetMinutes(5, true, -1), -1);
    const TIntTextList choices = TTimeZoneList::timeZoneChoices();
    QCOMPARE(choices.numbers(), (QList<int>{4, 9}));
    QCOMPARE(choices.names(), (QStringList{"(UTC+05:45) Nepal", "(UTC+09:30) Adelaide"}));
    TTimeZoneList::clear();
}

void TestTimeZoneList::equalOffsetsOrderedByName()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QVERIFY(seed.exec(QStringLiteral("DELETE FROM G_TIME_ZONE")).isEmpty());
    // The rows go in against the expected order. Zulu leads with offset 0, then Alpha comes before
    // beta at 60 minutes, although beta has the lower number.
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (1, 'beta', 60, 0)")).isEmpty());
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (2, 'Alpha', 60, 0)")).isEmpty());
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (3, 'Zulu', 0, 0)")).isEmpty());
    TTaskResult result;
    QVERIFY(TTimeZoneList::read(result, seed.database()));
    TTimeZoneList::retranslate();
    QCOMPARE(TTimeZoneList::timeZoneChoices().numbers(), (QList<int>{3, 2, 1}));
    // storedName must still be the table's text after retranslate().
    QCOMPARE(TTimeZoneList::find(2)->storedName, QStringLiteral("Alpha"));
    TTimeZoneList::clear();
}

void TestTimeZoneList::countries()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TCountryList::read(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY(TCountryList::count() > 200);
    const TCountry *us = TCountryList::findByIso(QStringLiteral("US"));
    QVERIFY(us);
    QCOMPARE(us->iso3, QStringLiteral("USA"));
    QCOMPARE(us->numericCode, 840);
    // The lookup by code is case sensitive.
    QVERIFY(!TCountryList::findByIso(QStringLiteral("us")));
    QCOMPARE(TCountryList::indexOfPrintableName(us->printableName),
             TCountryList::indexOfIso(QStringLiteral("US")));

    QComboBox box;
    TCountryList::fillComboBox(&box);
    QCOMPARE(box.count(), TCountryList::count());
    // The box is filled in list order, so a list index also serves as a box index.
    QCOMPARE(box.itemText(TCountryList::indexOfIso(QStringLiteral("US"))), us->printableName);

    // A table without the numeric codes still reads.
    QVERIFY(seed.exec(QStringLiteral("ALTER TABLE G_COUNTRY DROP NUMCODE")).isEmpty());
    // This step comes last because it alters the table. The list is read anew, so the country is
    // looked up again instead of using the earlier pointer.
    QVERIFY(TCountryList::read(result, seed.database()));
    QCOMPARE(TCountryList::findByIso(QStringLiteral("US"))->numericCode, 0);
    TCountryList::clear();
}

void TestTimeZoneList::countryCheck_data()
{
    // The texts stand in the order code, name, printed name, three-letter code. In the blank row
    // all four are missing, yet one message is expected: check() stops at the first problem, and a
    // single space counts as blank.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("complete") << QStringList{"AU", "AUSTRALIA", "Australia", "AUS"} << "";
    QTest::newRow("blank code") << QStringList{" ", "", "", ""}
                                << "Each country must have an ISO (2 character) code!";
    QTest::newRow("no name") << QStringList{"AU", "", "Australia", "AUS"}
                             << "Each country must have a name!";
    QTest::newRow("no printed name") << QStringList{"AU", "AUSTRALIA", "", "AUS"}
                                     << "Each country must have a name as printed!";
    QTest::newRow("no three letters") << QStringList{"AUS", "AUSTRALIA", "Australia", ""}
                                      << "Each country must have an ISO (3 character) code!";
}

void TestTimeZoneList::countryCheck()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    TCountry country;
    country.iso = texts.at(0);
    country.name = texts.at(1);
    country.printableName = texts.at(2);
    country.iso3 = texts.at(3);
    QCOMPARE(country.check(), expected);
}

// countries() builds a QComboBox, and a widget cannot exist without a QApplication.
KORVEL_TEST_MAIN(TestTimeZoneList)
#include "tst_timezonelist.moc"

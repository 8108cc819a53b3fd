/*
 * Checks three helpers on format strings: one puts a short weekday in front, one drops the
 * seconds, and one builds a locale's date and time format with weekday and without seconds.
 */
#include "core/base/datetimeformats.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QTest>

// The date and time formats that the program's dates and times are shown in.
class TestDateTimeFormats : public QObject
{
    Q_OBJECT

private slots:
    void withWeekday_data();
    void withWeekday();
    void withoutSeconds_data();
    void withoutSeconds();
    void localeFormats_data();
    void localeFormats();
};

void TestDateTimeFormats::withWeekday_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no weekday") << "M/d/yy" << "ddd M/d/yy";
    QTest::newRow("short weekday kept") << "ddd d MMM yyyy" << "ddd d MMM yyyy";
    QTest::newRow("long weekday kept") << "dddd, MMMM d" << "dddd, MMMM d";
    // Only small letters mean a weekday in Qt's formats, so DDD does not count and ddd is still
    // added.
    QTest::newRow("capitals are no weekday") << "DDD dd.MM" << "ddd DDD dd.MM";
}

void TestDateTimeFormats::withWeekday()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    // The leading colons reach the free function; the bare name would find this test method.
    QCOMPARE(::withWeekday(format), expected);
}

void TestDateTimeFormats::withoutSeconds_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12 hours") << "h:mm:ss AP" << "h:mm AP";
    // Unlike the weekday, the seconds are found in either case.
    QTest::newRow("capitals") << "HH:MM:SS" << "HH:MM";
    QTest::newRow("without seconds") << "HH:mm" << "HH:mm";
    // Every :ss goes, not just the first.
    QTest::newRow("twice") << "H:mm:ss t:ss" << "H:mm t";
}

void TestDateTimeFormats::withoutSeconds()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(::withoutSeconds(format), expected);
}

void TestDateTimeFormats::localeFormats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateTime");
    // The expected formats rest on Qt's own locale data, so a Qt with other data can change them.
    QTest::newRow("American") << "en_US" << "ddd M/d/yy h:mm AP";
    QTest::newRow("German") << "de_DE" << "ddd dd.MM.yy HH:mm";
    QTest::newRow("French") << "fr_FR" << "ddd dd/MM/yyyy HH:mm";
}

void TestDateTimeFormats::localeFormats()
{
    QFETCH(QString, locale);
    QFETCH(QString, dateTime);
    QCOMPARE(dateTimeFormatWithWeekday(QLocale(locale)), dateTime);
}

KORVEL_TEST_GUILESS_MAIN(TestDateTimeFormats)
#include "tst_datetimeformats.moc"

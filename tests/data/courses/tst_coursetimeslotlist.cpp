/*
 * Checks how a TCourseTimeslotList finds the window that applies at a given instant and how it
 * words it. Each case is run under Sydney's and New York's local time, with the same expected
 * texts, so that nothing depends on the sign of the local offset. The zone list is shared state:
 * it is filled once from a seed database before the tests and cleared after them. For each row the
 * local zone is switched first, and only then are the instants built and the window and its
 * sentence compared.
 */
#include "core/base/taskresult.h"
#include "data/courses/coursetimeslotlist.h"
#include "data/session/timezonelist.h"
#include "support/localtimezone.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(TCourseTimeslotList)

// Whether a course's timeslots let it be taken at a chosen instant, which
// window decides and the sentence the student reads, under two local zones
// on either side of UTC.
class TestCourseTimeslotList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void availability_data();
    void availability();
    void availabilityInTheLocale_data();
    void availabilityInTheLocale();
};

namespace {

// Shows whole seconds, as the windows end at second 59. A null QDateTime gives an empty text,
// which is why cases without a window expect "".
const QString instantFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// A zone of the list 14 hours behind UTC, which no seeded zone is.
constexpr int fourteenHoursBehindZone = 1000000;

const QDate monday(2026, 6, 1);
const QDate tuesday(2026, 6, 2);
const QDate wednesday(2026, 6, 3);
const QDate friday(2026, 6, 5);
const QTime nine(9, 0);
const QTime eleven(11, 0);

// Zone 0 means that the times are meant in local time. Any other number is looked up in the zone
// list.
TCourseTimeslot slot(int type, const QDate &first, const QDate &last, const QTime &from,
                     const QTime &to, int dayOfWeek = Qt::Monday, int zone = 0)
{
    TCourseTimeslot timeslot;
    timeslot.TIMESLOT_TYPE = type;
    timeslot.START_DATE = first;
    timeslot.END_DATE = last;
    timeslot.START_TIME_FROM = from;
    timeslot.START_TIME_TO = to;
    timeslot.DAY_OF_WEEK = dayOfWeek;
    timeslot.TIME_ZONE_NUM = zone;
    return timeslot;
}

TCourseTimeslot onDate(const QDate &date, const QTime &from, const QTime &to, int zone = 0)
{
    // The last date stays null, since a slot for a specific date uses only the first one.
    return slot(TCourseTimeslot::SpecificDate, date, {}, from, to, Qt::Monday, zone);
}

TCourseTimeslot range(const QDate &first, const QDate &last, const QTime &from, const QTime &to,
                      int zone = 0)
{
    return slot(TCourseTimeslot::DateRange, first, last, from, to, Qt::Monday, zone);
}

TCourseTimeslot weekly(int dayOfWeek, const QTime &from, const QTime &to, int zone = 0)
{
    return slot(TCourseTimeslot::DayOfWeek, {}, {}, from, to, dayOfWeek, zone);
}

// A local zone with what the cases need of it: a zone of the list 600
// minutes behind its June offset, and a date on which its daylight saving
// changes, an instant before the change and a zone of the list without
// daylight saving whose offset the local one takes at the change.
struct LocalZoneCase
{
    // The name in the tz database, under which the zone is installed for the test.
    QByteArray name;
    // A zone number, not an offset. For Sydney, 600 ahead of UTC in June, the zone is 600 behind
    // UTC; for New York, 240 behind, it is 840 behind.
    int tenHoursBehind;
    // Local time in the form of instantFormat, used as the "now" of the case.
    QString beforeChange;
    QDate afterChange;
    QString afterChangeText;
    // Also a zone number. After the change Sydney is 600 minutes ahead of UTC and New York 240
    // behind.
    int zoneOfAfterChange;
};

} // namespace

void TestCourseTimeslotList::initTestCase()
{
    // availability() passes QLocale(), which is this default, so the expected English sentences
    // depend on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Needed only until the zones have been read; the tests themselves use no database.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The offset is in minutes: 14 * 60 = 840 behind UTC.
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (%1, 'Fourteen behind', "
                                      "-840, 0)")
                           .arg(fourteenHoursBehindZone)),
             QString());
    TTaskResult result;
    QVERIFY2(TTimeZoneList::read(result, seed.database()), qPrintable(result.fullText()));
}

void TestCourseTimeslotList::cleanupTestCase()
{
    // The zone list is static and would otherwise outlive these tests.
    TTimeZoneList::clear();
}

void TestCourseTimeslotList::availability_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<TCourseTimeslotList>("timeslots");
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("daily");
    QTest::addColumn<QString>("text");

    // In June Sydney is 600 minutes ahead of UTC (Reykjavik's zone is 600
    // behind it) and New York 240 behind; Sydney leaves daylight saving on
    // 5 April 2026, New York starts it on 8 March 2026.
    const QList<LocalZoneCase> zones{
        {"Australia/Sydney", 22, "2026-04-01 10:00:00", QDate(2026, 4, 10), "Fri 4/10/26", 43},
        {"America/New_York", fourteenHoursBehindZone, "2026-03-02 10:00:00", QDate(2026, 3, 10),
         "Tue 3/10/26", 14}};

    // Every row is added once per zone with the same local times, so a case must hold in both.
    for (const LocalZoneCase &local : zones) {
        // Starts a row named after the zone and the case and fills its first column. The caller
        // streams the remaining seven in the order declared above.
        const auto row = [&local](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", local.name.constData(), name) << local.name;
        };
        const int behind = local.tenHoursBehind;

        // A course without timeslots is not restricted at all, so it is available although there
        // is no window.
        row("no timeslots") << TCourseTimeslotList() << "2026-06-02 10:30:00" << true << ""
                            << "" << false << "Always available.";
        // The end minute belongs to the window: an end time of 11:00 gives 11:00:59, while the
        // sentence still says 11:00 AM.
        row("today at 10:30") << TCourseTimeslotList{onDate(tuesday, nine, eleven)}
                              << "2026-06-02 10:30:00" << true << "2026-06-02 09:00:00"
                              << "2026-06-02 11:00:59" << false << "Available until 11:00 AM today.";
        row("today within the end minute")
            << TCourseTimeslotList{onDate(tuesday, nine, eleven)} << "2026-06-02 11:00:45" << true
            << "2026-06-02 09:00:00" << "2026-06-02 11:00:59" << false
            << "Available until 11:00 AM today.";
        // One second after the window's last, and with no later date the slot is used up.
        row("today past the end minute")
            << TCourseTimeslotList{onDate(tuesday, nine, eleven)} << "2026-06-02 11:01:00" << false
            << "" << "" << false << "No longer available.";
        row("tomorrow") << TCourseTimeslotList{onDate(wednesday, nine, eleven)}
                        << "2026-06-02 10:30:00" << false << "2026-06-03 09:00:00"
                        << "2026-06-03 11:00:59" << false
                        << "Will be available on Wed 6/3/26 between 9:00 AM and 11:00 AM.";
        // Tuesday's times are over, so the window starts on Wednesday. It is daily because the
        // times apply to each of several days.
        row("weekday range after Tuesday's times")
            << TCourseTimeslotList{range(monday, friday, nine, eleven)} << "2026-06-02 12:00:00"
            << false << "2026-06-03 09:00:00" << "2026-06-05 11:00:59" << true
            << "Will be available between dates Wed 6/3/26 and Fri 6/5/26 and times 9:00 AM and "
               "11:00 AM.";
        // The window starts today and not on the Monday on which the range began.
        row("weekday range within Tuesday's times")
            << TCourseTimeslotList{range(monday, friday, nine, eleven)} << "2026-06-02 10:00:00"
            << true << "2026-06-02 09:00:00" << "2026-06-05 11:00:59" << true
            << "Available now between dates Tue 6/2/26 and Fri 6/5/26 and between times 9:00 AM "
               "and 11:00 AM.";
        // Only one day is left, so the window is no longer daily and the sentence is that of a
        // single day.
        row("weekday range on its last day")
            << TCourseTimeslotList{range(monday, friday, nine, eleven)} << "2026-06-05 10:00:00"
            << true << "2026-06-05 09:00:00" << "2026-06-05 11:00:59" << false
            << "Available until 11:00 AM today.";
        row("weekday range after its last time")
            << TCourseTimeslotList{range(monday, friday, nine, eleven)} << "2026-06-05 11:01:00"
            << false << "" << "" << false << "No longer available.";
        // Without times the range is one unbroken stretch, from midnight of the first day to the
        // last second of the last, and therefore not daily.
        row("range without times, before it")
            << TCourseTimeslotList{range(monday, friday, {}, {})} << "2026-05-30 08:00:00" << false
            << "2026-06-01 00:00:00" << "2026-06-05 23:59:59" << false
            << "Will be available between Mon 6/1/26 12:00 AM and Fri 6/5/26 11:59 PM.";
        // Here too the window starts with the current day, not with the first day of the range.
        row("range without times, within it")
            << TCourseTimeslotList{range(monday, friday, {}, {})} << "2026-06-03 23:30:00" << true
            << "2026-06-03 00:00:00" << "2026-06-05 23:59:59" << false
            << "Available until Fri 6/5/26 11:59 PM.";
        // Today's times are over, so the slot moves on a whole week, from 1 to 8 June.
        row("Monday slot on Monday after its end time")
            << TCourseTimeslotList{weekly(Qt::Monday, nine, eleven)} << "2026-06-01 12:00:00"
            << false << "2026-06-08 09:00:00" << "2026-06-08 11:00:59" << false
            << "Will be available on Mon 6/8/26 between 9:00 AM and 11:00 AM.";
        row("Monday slot on Saturday")
            << TCourseTimeslotList{weekly(Qt::Monday, nine, eleven)} << "2026-06-06 12:00:00"
            << false << "2026-06-08 09:00:00" << "2026-06-08 11:00:59" << false
            << "Will be available on Mon 6/8/26 between 9:00 AM and 11:00 AM.";
        row("Monday slot all Monday")
            << TCourseTimeslotList{weekly(Qt::Monday, {}, {})} << "2026-06-01 23:59:00" << true
            << "2026-06-01 00:00:00" << "2026-06-01 23:59:59" << false
            << "Available until 11:59 PM today.";
        // The Friday slot comes first in the list, but Wednesday's window starts earlier and is
        // chosen.
        row("the earlier window decides")
            << TCourseTimeslotList{onDate(friday, nine, eleven),
                                   weekly(Qt::Wednesday, QTime(13, 0), QTime(14, 0))}
            << "2026-06-02 10:30:00" << false << "2026-06-03 13:00:00" << "2026-06-03 14:00:59"
            << false << "Will be available on Wed 6/3/26 between 1:00 PM and 2:00 PM.";
        // On equal starts the position in the list decides, not the length of the window. The next
        // row swaps the slots and expects the longer one.
        row("same start: the first slot stays")
            << TCourseTimeslotList{onDate(wednesday, nine, eleven),
                                   onDate(wednesday, nine, QTime(12, 0))}
            << "2026-06-02 10:30:00" << false << "2026-06-03 09:00:00" << "2026-06-03 11:00:59"
            << false << "Will be available on Wed 6/3/26 between 9:00 AM and 11:00 AM.";
        row("same start: the first slot stays, the other way round")
            << TCourseTimeslotList{onDate(wednesday, nine, QTime(12, 0)),
                                   onDate(wednesday, nine, eleven)}
            << "2026-06-02 10:30:00" << false << "2026-06-03 09:00:00" << "2026-06-03 12:00:59"
            << false << "Will be available on Wed 6/3/26 between 9:00 AM and 12:00 PM.";

        // 9:00 in a zone 600 minutes behind is 19:00 local time on the same date, so the window
        // runs from 19:00:00 to 21:00:59.
        row("zone 600 behind, date, open")
            << TCourseTimeslotList{onDate(tuesday, nine, eleven, behind)} << "2026-06-02 20:00:00"
            << true << "2026-06-02 19:00:00" << "2026-06-02 21:00:59" << false
            << "Available until 9:00 PM today.";
        // One second before the opening: the window is the same, but not yet available.
        row("zone 600 behind, date, before it opens")
            << TCourseTimeslotList{onDate(tuesday, nine, eleven, behind)} << "2026-06-02 18:59:59"
            << false << "2026-06-02 19:00:00" << "2026-06-02 21:00:59" << false
            << "Will be available on Tue 6/2/26 between 7:00 PM and 9:00 PM.";
        row("zone 600 behind, date, after the end minute")
            << TCourseTimeslotList{onDate(tuesday, nine, eleven, behind)} << "2026-06-02 21:01:00"
            << false << "" << "" << false << "No longer available.";
        row("zone 600 behind, weekday, open")
            << TCourseTimeslotList{weekly(Qt::Tuesday, nine, eleven, behind)}
            << "2026-06-02 21:00:30" << true << "2026-06-02 19:00:00" << "2026-06-02 21:00:59"
            << false << "Available until 9:00 PM today.";
        // In another zone a range yields one day at a time, so the window ends on Tuesday and is
        // not daily, unlike the same range in local time above.
        row("zone 600 behind, range of dates: single days")
            << TCourseTimeslotList{range(monday, friday, nine, eleven, behind)}
            << "2026-06-02 12:00:00" << false << "2026-06-02 19:00:00" << "2026-06-02 21:00:59"
            << false << "Will be available on Tue 6/2/26 between 7:00 PM and 9:00 PM.";
        row("zone 600 behind, range of dates, open")
            << TCourseTimeslotList{range(monday, friday, nine, eleven, behind)}
            << "2026-06-03 20:00:00" << true << "2026-06-03 19:00:00" << "2026-06-03 21:00:59"
            << false << "Available until 9:00 PM today.";

        const QString afterChange = local.afterChange.toString(Qt::ISODate);
        // The offset must be that of the window's date, not of now. In Sydney the clock is 660
        // minutes ahead on 1 April and 600 on 10 April; with today's offset 9:00 would come out as
        // 10:00.
        row("named zone, window after a daylight saving change")
            << TCourseTimeslotList{onDate(local.afterChange, nine, eleven, local.zoneOfAfterChange)}
            << local.beforeChange << false << afterChange + " 09:00:00"
            << afterChange + " 11:00:59" << false
            << QStringLiteral("Will be available on %1 between 9:00 AM and 11:00 AM.")
                   .arg(local.afterChangeText);
        // Local times keep their clock reading across the change.
        row("local time, window after a daylight saving change")
            << TCourseTimeslotList{onDate(local.afterChange, nine, eleven)} << local.beforeChange
            << false << afterChange + " 09:00:00" << afterChange + " 11:00:59" << false
            << QStringLiteral("Will be available on %1 between 9:00 AM and 11:00 AM.")
                   .arg(local.afterChangeText);
    }
}

void TestCourseTimeslotList::availability()
{
    QFETCH(QByteArray, zone);
    QFETCH(TCourseTimeslotList, timeslots);
    QFETCH(QString, now);
    QFETCH(bool, available);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, daily);
    QFETCH(QString, text);

    // Checked first, as the results would mean nothing without the zone's rules.
    QVERIFY2(LocalTimeZone::isInstalled(zone), "the tz database (tzdata) is missing");
    const LocalTimeZone localZone(zone);
    // Read as local time, so it has to follow the switch of the zone above.
    const QDateTime instant = QDateTime::fromString(now, instantFormat);
    QVERIFY(instant.isValid());

    QDateTime windowStart;
    QDateTime windowEnd;
    // Starts as true, so that the many rows expecting false pass only if the call sets it.
    bool dailyWindow = true;
    QCOMPARE(timeslots.currentWindow(instant, windowStart, windowEnd, dailyWindow), available);
    QCOMPARE(windowStart.toString(instantFormat), start);
    QCOMPARE(windowEnd.toString(instantFormat), end);
    QCOMPARE(dailyWindow, daily);

    // Starts as the opposite of the expected value, so the check below fails if the call leaves it
    // alone.
    bool textAvailable = !available;
    QCOMPARE(timeslots.availabilityText(instant, QLocale(), &textAvailable), text);
    QCOMPARE(textAvailable, available);
}

void TestCourseTimeslotList::availabilityInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // The locale changes only the dates and times; the words around them stay English.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << "Will be available on Mi. 03.06.26 between 09:00 and 11:00.";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                            << "Will be available on mer. 03/06/2026 between 09:00 and 11:00.";
}

// The dates and times of the sentence follow the locale asked for, not the
// default one (English here).
void TestCourseTimeslotList::availabilityInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QVERIFY2(LocalTimeZone::isInstalled("Europe/Berlin"), "the tz database (tzdata) is missing");
    const LocalTimeZone localZone("Europe/Berlin");
    // The slot has no zone of its own, so its times are Berlin's and appear in the sentence
    // unconverted.
    const TCourseTimeslotList timeslots{onDate(wednesday, nine, eleven)};
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-06-02 10:30:00"), instantFormat);
    QVERIFY(now.isValid());
    // The pointer for the availability is optional and left out here.
    QCOMPARE(timeslots.availabilityText(now, locale), text);
}

KORVEL_TEST_GUILESS_MAIN(TestCourseTimeslotList)
#include "tst_coursetimeslotlist.moc"

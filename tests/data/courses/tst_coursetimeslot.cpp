/*
 * Checks a single TCourseTimeslot apart from any database: which input its check() rejects and
 * with which sentence, how its dates and times read in a given locale, what setNewDefaults()
 * resets, and whether equality covers every field the tests change. The slots are built by one
 * helper from fixed dates, and the cases are data rows, so a new case is usually one more row.
 */
#include "data/courses/coursetimeslot.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QTest>

#include <functional>

// Qt Test can only hold types known to the meta-type system in its data columns; the function type
// below needs the same.
Q_DECLARE_METATYPE(TCourseTimeslot)
using TimeslotChange = std::function<void(TCourseTimeslot &)>;
Q_DECLARE_METATYPE(TimeslotChange)

// One timeslot: its check, its texts and its equality.
class TestCourseTimeslot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void texts_data();
    void texts();
    void newDefaults();
    void everyFieldCountsForEquality_data();
    void everyFieldCountsForEquality();
};

namespace {

// A null date or time stands for one that was not chosen. The weekday defaults to Monday because
// only weekly slots depend on it.
TCourseTimeslot timeslot(int type, const QDate &first, const QDate &last, const QTime &from,
                         const QTime &to, int dayOfWeek = Qt::Monday)
{
    TCourseTimeslot slot;
    slot.TIMESLOT_TYPE = type;
    slot.START_DATE = first;
    slot.END_DATE = last;
    slot.START_TIME_FROM = from;
    slot.START_TIME_TO = to;
    slot.DAY_OF_WEEK = dayOfWeek;
    return slot;
}

const QDate tuesday(2026, 6, 2);
const QDate friday(2026, 6, 5);
const QTime nine(9, 0);
const QTime eleven(11, 0);

} // namespace

void TestCourseTimeslot::initTestCase()
{
    // Keeps the results independent of the machine's settings, and lets the German and French rows
    // show that the locale passed in is the one used.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCourseTimeslot::check_data()
{
    QTest::addColumn<TCourseTimeslot>("slot");
    QTest::addColumn<QString>("expected");

    using T = TCourseTimeslot;
    QTest::newRow("specific date") << timeslot(T::SpecificDate, tuesday, {}, nine, eleven) << "";
    // The last date is filled in but does not stand in for the missing date.
    QTest::newRow("specific date missing")
        << timeslot(T::SpecificDate, {}, tuesday, nine, eleven)
        << "You have not selected a specific date.";
    QTest::newRow("range without a first date")
        << timeslot(T::DateRange, {}, friday, nine, eleven) << "You have not selected a start date.";
    QTest::newRow("range without a last date")
        << timeslot(T::DateRange, tuesday, {}, nine, eleven) << "You have not selected an end date.";
    QTest::newRow("range backwards")
        << timeslot(T::DateRange, friday, tuesday, nine, eleven)
        << "End date must be after start date.";
    // Equal dates and equal times are allowed; only an end before its start is refused.
    QTest::newRow("range of one day, window of one minute")
        << timeslot(T::DateRange, tuesday, tuesday, nine, nine) << "";
    QTest::newRow("day of week 0")
        << timeslot(T::DayOfWeek, {}, {}, nine, eleven, 0)
        << "You have not selected a day of the week.";
    // Both the day and the times are wrong here, and the message about the day must win. Valid
    // days run from 1 to 7, which is Qt::Sunday.
    QTest::newRow("day of week 8, before the times")
        << timeslot(T::DayOfWeek, {}, {}, eleven, nine, 8)
        << "You have not selected a day of the week.";
    QTest::newRow("Sunday") << timeslot(T::DayOfWeek, {}, {}, nine, eleven, Qt::Sunday) << "";
    QTest::newRow("start time without end time")
        << timeslot(T::SpecificDate, tuesday, {}, nine, {}) << "You have not selected an end time.";
    QTest::newRow("end time before start time")
        << timeslot(T::SpecificDate, tuesday, {}, eleven, nine)
        << "End time must be after start time.";
    // Without a start time the end time is not looked at, so its being set alone is no error.
    QTest::newRow("any time of day, whatever the end time")
        << timeslot(T::SpecificDate, tuesday, {}, {}, nine) << "";
    // Day 0 and the missing dates would be refused for the known types.
    QTest::newRow("unknown type has no dates to check")
        << timeslot(5, {}, {}, nine, eleven, 0) << "";
}

void TestCourseTimeslot::check()
{
    QFETCH(TCourseTimeslot, slot);
    QFETCH(QString, expected);
    QCOMPARE(slot.check(), expected);
}

void TestCourseTimeslot::texts_data()
{
    QTest::addColumn<TCourseTimeslot>("slot");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");

    using T = TCourseTimeslot;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("specific date")
        << timeslot(T::SpecificDate, tuesday, {}, nine, QTime(13, 30)) << english
        << "Specific Date - Tue 6/2/26" << "9:00 AM" << "1:30 PM";
    // Without a start time the end text stays empty, even though an end time of 11:00 is set.
    QTest::newRow("range, any time")
        << timeslot(T::DateRange, tuesday, friday, {}, eleven) << english
        << "Date Range - Tue 6/2/26 to Fri 6/5/26" << "Any time" << "";
    QTest::newRow("day of week")
        << timeslot(T::DayOfWeek, {}, {}, nine, eleven, Qt::Friday) << english << ""
        << "9:00 AM" << "11:00 AM";
    // The locale's conventions whatever the default locale (English here).
    QTest::newRow("specific date, German")
        << timeslot(T::SpecificDate, tuesday, {}, nine, QTime(13, 30)) << german
        << "Specific Date - Di. 02.06.26" << "09:00" << "13:30";
    // The end time lies before the start time; the texts are formatted without checking that.
    QTest::newRow("range, French")
        << timeslot(T::DateRange, tuesday, friday, QTime(13, 30), eleven) << french
        << "Date Range - mar. 02/06/2026 to ven. 05/06/2026" << "13:30" << "11:00";
}

void TestCourseTimeslot::texts()
{
    QFETCH(TCourseTimeslot, slot);
    QFETCH(QLocale, locale);
    QFETCH(QString, dateText);
    QFETCH(QString, startText);
    QFETCH(QString, endText);
    QCOMPARE(slot.typeAndDateText(locale), dateText);
    QCOMPARE(slot.startTimeText(locale), startText);
    QCOMPARE(slot.endTimeText(locale), endText);
}

void TestCourseTimeslot::newDefaults()
{
    // Every value set here, apart from the course number, must be replaced: type, dates, missing
    // times, weekday, sequence, zone and daylight saving.
    TCourseTimeslot slot = timeslot(TCourseTimeslot::DayOfWeek, friday, friday, {}, {}, 4);
    slot.COURSE_NUM = 1000004;
    slot.TIMESLOT_SEQ = 3;
    slot.TIME_ZONE_NUM = 21;
    slot.DAYLIGHT_SAVING = true;
    slot.setNewDefaults();

    // The weekday comes from the helper's default, Monday. Zone and daylight saving are left as a
    // new slot has them.
    TCourseTimeslot expected =
        timeslot(TCourseTimeslot::SpecificDate, QDate::currentDate(), QDate::currentDate(), nine,
                 eleven);
    expected.COURSE_NUM = 1000004;
    expected.TIMESLOT_SEQ = 1;
    QVERIFY(slot == expected);
    // A slot with the defaults can be saved without the user correcting anything.
    QVERIFY(slot.check().isEmpty());
}

void TestCourseTimeslot::everyFieldCountsForEquality_data()
{
    // Each change touches one field and must give it a value other than the one it has in the
    // original slot, or the test would fail. A new field of the slot needs a row here.
    QTest::addColumn<TimeslotChange>("change");
    QTest::newRow("course") << TimeslotChange([](TCourseTimeslot &s) { s.COURSE_NUM = 7; });
    QTest::newRow("sequence") << TimeslotChange([](TCourseTimeslot &s) { s.TIMESLOT_SEQ = 2; });
    QTest::newRow("type") << TimeslotChange([](TCourseTimeslot &s) { s.TIMESLOT_TYPE = 1; });
    QTest::newRow("weekday") << TimeslotChange([](TCourseTimeslot &s) { s.DAY_OF_WEEK = 3; });
    QTest::newRow("first date") << TimeslotChange([](TCourseTimeslot &s) { s.START_DATE = friday; });
    QTest::newRow("start time") << TimeslotChange([](TCourseTimeslot &s) { s.START_TIME_FROM = {}; });
    QTest::newRow("end time") << TimeslotChange([](TCourseTimeslot &s) { s.START_TIME_TO = nine; });
    QTest::newRow("last date") << TimeslotChange([](TCourseTimeslot &s) { s.END_DATE = {}; });
    QTest::newRow("zone") << TimeslotChange([](TCourseTimeslot &s) { s.TIME_ZONE_NUM = 3; });
    QTest::newRow("daylight") << TimeslotChange([](TCourseTimeslot &s) { s.DAYLIGHT_SAVING = true; });
}

void TestCourseTimeslot::everyFieldCountsForEquality()
{
    QFETCH(TimeslotChange, change);
    const TCourseTimeslot original = timeslot(TCourseTimeslot::SpecificDate, tuesday, tuesday,
                                              nine, eleven);
    TCourseTimeslot changed = original;
    // Makes sure that the copy starts out equal, so that the difference found later comes from the
    // change alone.
    QVERIFY(changed == original);
    change(changed);
    // Uses the != operator, so both comparison operators are covered.
    QVERIFY(changed != original);
}

KORVEL_TEST_GUILESS_MAIN(TestCourseTimeslot)
#include "tst_coursetimeslot.moc"

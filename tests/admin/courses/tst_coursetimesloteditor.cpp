// The timeslots editor on a course in memory, with the time zones read from
// a seed copy and the process's local time fixed to one zone: inserting,
// copying and deleting timeslots, the date and time kinds, the zones, the
// checks that refuse the close, and what the course gets back. Worked with
// real clicks and keys, offscreen, and pictured under Xvfb.

#include "admin/courses/coursetimesloteditor.h"
#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/session/timezone.h"
#include "data/session/timezonelist.h"
#include "support/localtimezone.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <climits>
#include <memory>

namespace {

// Course number shared by the fixture. init() puts it on the course and open() on the timeslots it
// is given, so a timeslot carrying it without having passed through open() got it from the editor.
constexpr int ownTest = 1000002;
// The zones the seed ships.
constexpr int seededZones = 50;
// Indexes into QTreeWidgetItem::text(), so the order has to match the tree's own columns.
enum TimeslotColumn { NumberColumn = 0, TypeColumn, StartColumn, EndColumn };

// Builds a timeslot from the fields the tests vary. Left-out times stay null, the same state
// store() writes after "Any time" is chosen. COURSE_NUM and TIMESLOT_SEQ are not set here because
// open() fills them in.
TCourseTimeslot slot(int type, const QDate &start, const QDate &end, const QTime &from = {},
                     const QTime &to = {})
{
    TCourseTimeslot timeslot;
    timeslot.TIMESLOT_TYPE = type;
    timeslot.START_DATE = start;
    timeslot.END_DATE = end;
    timeslot.START_TIME_FROM = from;
    timeslot.START_TIME_TO = to;
    return timeslot;
}

// Formats with the default locale in force at the call, so the expected text follows the machine's
// conventions instead of assuming a 12 or 24 hour clock.
QString shortTime(const QTime &time)
{
    return QLocale().toString(time, timeFormatWithoutSeconds(QLocale()));
}

} // namespace

// Lets a whole timeslot travel through a test data column and QFETCH. The macro has to stand at
// global scope and ahead of the first addColumn<TCourseTimeslot>().
Q_DECLARE_METATYPE(TCourseTimeslot)

class TestCourseTimeslotEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: the first two run once around the whole class, init() and
    // cleanup() around every test function and again for every data row. A function ending in
    // _data supplies the rows for the one it is named after.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void timeZonesAreListed();
    void insertingIntoAnEmptyList();
    void insertingCopiesAndDeletingRenumbers();
    void dateAndTimeKinds();
    void zoneChoiceEnablesDaylightSaving();
    void closeChecks_data();
    void closeChecks();
    void storeTellsWhetherTheCourseChanged();
    void dayOfWeekSlotIsKept();
    void languageChangeRewritesTheRowsAndFields_data();
    void languageChangeRewritesTheRowsAndFields();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    void open(const TCourseTimeslotList &timeslots);
    // Looks a widget up by object name and type on each call. The compiler cannot check the name:
    // a widget renamed in the form gives a null pointer here, and the test fails only when it
    // runs. open() must have created m_editor first.
    template <class T>
    T *child(const char *name) const
    {
        return m_editor->findChild<T *>(QLatin1String(name));
    }
    TTreeWidget *tree() const { return child<TTreeWidget>("timeslotTree"); }
    // Null when the index is past the last row, so the tests compare topLevelItemCount() before
    // relying on a row that was just added or moved.
    QTreeWidgetItem *row(int index) const { return tree()->topLevelItem(index); }

    std::unique_ptr<LocalTimeZone> m_localZone;
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // The editor is loaded from this object through a raw pointer. Being declared before m_editor,
    // it is also destroyed after it.
    std::unique_ptr<TCourse> m_course;
    std::unique_ptr<TCourseTimeslotEditor> m_editor;
};

void TestCourseTimeslotEditor::initTestCase()
{
    // A skip here skips the test functions of the whole class, since none of them would have the
    // fixed local zone they expect.
    if (!LocalTimeZone::isInstalled("Australia/Sydney"))
        QSKIP("The tz database (tzdata) is not installed.");
    m_localZone = std::make_unique<LocalTimeZone>("Australia/Sydney");
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // TTimeZoneList is static state, not a member: it is filled once here, read by the tests
    // through find(), at() and count(), and emptied in cleanupTestCase().
    QVERIFY2(TTimeZoneList::read(result, m_seed->database()), qPrintable(result.fullText()));
    TTimeZoneList::retranslate();
}

// Takes things down in the reverse order of initTestCase(). Resetting a pointer that was never
// filled does nothing, so this also works after a skipped or failed start.
void TestCourseTimeslotEditor::cleanupTestCase()
{
    TTimeZoneList::clear();
    m_seed.reset();
    m_localZone.reset();
}

// Gives each run a new recorder and a new course, so message counts, timeslots and the
// timeslotsModified flag do not carry over from the run before.
void TestCourseTimeslotEditor::init()
{
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    m_course = std::make_unique<TCourse>();
    m_course->COURSE_NUM = ownTest;
    m_course->COURSE_TYPE = TCourse::TestType;
    // The caption that open() compares ends with this name, and the translated captions in the
    // language test contain it too.
    m_course->COURSE_NAME = QStringLiteral("Term test");
}

void TestCourseTimeslotEditor::cleanup()
{
    // The editor goes first, while the recorder and the course it was loaded from still exist. The
    // course stays until the next init() replaces it.
    m_editor.reset();
    m_boxes.reset();
}

// Puts the given timeslots into the course, loads a new editor from it and waits until the window
// is on screen, so that clicks and keys have a visible target. The caption check expects English,
// which is why tests that switch the language put en_US back.
void TestCourseTimeslotEditor::open(const TCourseTimeslotList &timeslots)
{
    m_course->timeslots = timeslots;
    // Numbers the timeslots from 1 in list order, as the editor itself does when storing: two
    // timeslots get 1 and 2. With other numbers store() would report a change even though nothing
    // was edited.
    for (int i = 0; i < m_course->timeslots.size(); ++i) {
        m_course->timeslots[i].COURSE_NUM = ownTest;
        m_course->timeslots[i].TIMESLOT_SEQ = i + 1;
    }
    m_editor = std::make_unique<TCourseTimeslotEditor>(nullptr);
    m_editor->load(m_course.get());
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QCOMPARE(child<QLabel>("windowCaption")->text(), QStringLiteral("Timeslots - Term test"));
}

void TestCourseTimeslotEditor::timeZonesAreListed()
{
    open({});
    const TComboBox *zones = child<TComboBox>("timeZone");
    // One entry more than the zones, 51 in all, because the student's local time stands at the
    // top.
    QCOMPARE(zones->count(), seededZones + 1);
    QCOMPARE(zones->itemText(0), QStringLiteral("Use student's local time"));
    QCOMPARE(zones->valueAt(0, -1), 0);
    // By offset, then by name.
    int previousOffset = INT_MIN;
    // Starts at 1 because entry 0 is the local time, which has no zone to find.
    for (int i = 1; i < zones->count(); ++i) {
        const TTimeZone *zone = TTimeZoneList::find(zones->valueAt(i, -1));
        QVERIFY(zone);
        QCOMPARE(zones->itemText(i), QStringLiteral("(UTC%1) %2")
                                         .arg(formatUtcOffset(zone->utcOffset), zone->displayName));
        // Neighbours may share an offset, so equal values pass. INT_MIN as the starting value lets
        // the first zone through whatever its offset, negative ones included.
        QVERIFY(zone->utcOffset >= previousOffset);
        previousOffset = zone->utcOffset;
    }
}

void TestCourseTimeslotEditor::insertingIntoAnEmptyList()
{
    open({});
    QVERIFY(!child<QGroupBox>("timeslotDetailsGroup")->isEnabled());
    QVERIFY(!child<QToolButton>("btnDeleteTimeslot")->isEnabled());
    QTest::mouseClick(child<QToolButton>("btnInsertTimeslot"), Qt::LeftButton);
    QCOMPARE(tree()->topLevelItemCount(), 1);
    // The expected date is today in the local zone fixed by initTestCase(), which is what a
    // timeslot inserted into an empty list starts with, together with 9:00 to 11:00.
    const QDate today = QDate::currentDate();
    QCOMPARE(row(0)->text(NumberColumn), QStringLiteral("1"));
    const QString todayText = QLocale().toString(today, dateFormatWithWeekday(QLocale()));
    QCOMPARE(row(0)->text(TypeColumn), QStringLiteral("Specific Date - %1").arg(todayText));
    QCOMPARE(row(0)->text(StartColumn), shortTime(QTime(9, 0)));
    QCOMPARE(row(0)->text(EndColumn), shortTime(QTime(11, 0)));
    QVERIFY(child<QGroupBox>("timeslotDetailsGroup")->isEnabled());
    QVERIFY(child<QToolButton>("btnDeleteTimeslot")->isEnabled());
    QCOMPARE(child<TComboBox>("timeZone")->currentValue(-1), 0);
    QVERIFY(!child<QCheckBox>("daylightSaving")->isEnabled());

    // close() runs the checks and returns false if the editor refuses. Accepting only hides the
    // window: the object lives on, and store() can still hand its timeslots to the course.
    QVERIFY(m_editor->close());
    QVERIFY(m_editor->store(m_course.get()));
    QCOMPARE(m_course->timeslots.size(), 1);
    // open() had no timeslot to number here, so the course number must come from the editor.
    QCOMPARE(m_course->timeslots.at(0).COURSE_NUM, ownTest);
    QCOMPARE(m_course->timeslots.at(0).START_DATE, today);
    QVERIFY(m_course->timeslotsModified);
}

void TestCourseTimeslotEditor::insertingCopiesAndDeletingRenumbers()
{
    const QDate day(2027, 3, 1);
    open({slot(TCourseTimeslot::SpecificDate, day, day),
          slot(TCourseTimeslot::DateRange, day, day.addDays(6), QTime(8, 0), QTime(9, 30))});
    // Makes the date range current, because inserting copies the current timeslot. Without this
    // click row 0, a specific date, would be the one copied.
    clickTreeItem(tree(), row(1));
    QTest::mouseClick(child<QToolButton>("btnInsertTimeslot"), Qt::LeftButton);
    QCOMPARE(tree()->topLevelItemCount(), 3);
    // The copy becomes the current row, so the delete further down removes it and not the row it
    // was copied from.
    QCOMPARE(tree()->currentItem(), row(2));
    QCOMPARE(row(2)->text(NumberColumn), QStringLiteral("3"));
    QCOMPARE(row(2)->text(TypeColumn), row(1)->text(TypeColumn));
    QCOMPARE(row(2)->text(StartColumn), shortTime(QTime(8, 0)));

    // Deleting the last row shows the one before; the rows after a
    // deleted one are numbered again.
    QTest::mouseClick(child<QToolButton>("btnDeleteTimeslot"), Qt::LeftButton);
    QCOMPARE(tree()->topLevelItemCount(), 2);
    QCOMPARE(tree()->currentItem(), row(1));
    QVERIFY(child<QRadioButton>("typeDateRange")->isChecked());
    // With the first of two rows deleted, the date range moves up to row 0 and its number has to
    // change from 2 to 1.
    clickTreeItem(tree(), row(0));
    QTest::mouseClick(child<QToolButton>("btnDeleteTimeslot"), Qt::LeftButton);
    QCOMPARE(tree()->topLevelItemCount(), 1);
    QCOMPARE(row(0)->text(NumberColumn), QStringLiteral("1"));
    QVERIFY(row(0)->text(TypeColumn).startsWith(QStringLiteral("Date Range - ")));
    // Removing the last remaining row must bring back the disabled state of an editor opened on an
    // empty list.
    QTest::mouseClick(child<QToolButton>("btnDeleteTimeslot"), Qt::LeftButton);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(!child<QGroupBox>("timeslotDetailsGroup")->isEnabled());
    QVERIFY(!child<QToolButton>("btnDeleteTimeslot")->isEnabled());

    QVERIFY(m_editor->close());
    QVERIFY(m_editor->store(m_course.get()));
    // The course still held the two timeslots from open(), so store() has to clear them and not
    // merely add or replace.
    QVERIFY(m_course->timeslots.isEmpty());
}

void TestCourseTimeslotEditor::dateAndTimeKinds()
{
    const QDate day(2027, 5, 10);
    open({slot(TCourseTimeslot::SpecificDate, day, day, QTime(9, 0), QTime(11, 0))});
    auto *startDate = child<QDateEdit>("startDate");
    auto *specificDate = child<QDateEdit>("specificDate");
    QVERIFY(!startDate->isEnabled());
    QVERIFY(specificDate->isEnabled());

    clickIndicator(child<QRadioButton>("typeDateRange"));
    QVERIFY(startDate->isEnabled());
    QVERIFY(child<QDateEdit>("endDate")->isEnabled());
    QVERIFY(!specificDate->isEnabled());
    const QString dayText = QLocale().toString(day, dateFormatWithWeekday(QLocale()));
    // Both dates are 10 May because the timeslot was built with its end equal to its start.
    // Changing the kind uses the END_DATE already there.
    QCOMPARE(row(0)->text(TypeColumn), QStringLiteral("Date Range - %1 to %1").arg(dayText));

    // One more day at the end, typed as a person types: Up on the day.
    auto *endDate = child<QDateEdit>("endDate");
    // Up steps whichever section is current, so the day is selected first. The end then goes from
    // 10 to 11 May and the row's text has to follow at once.
    endDate->setFocus();
    endDate->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(endDate, Qt::Key_Up);
    QCOMPARE(m_editor->findChild<QDateEdit *>(QStringLiteral("endDate"))->date(), day.addDays(1));
    QCOMPARE(row(0)->text(TypeColumn),
             QStringLiteral("Date Range - %1 to %2")
                 .arg(dayText, QLocale().toString(day.addDays(1), dateFormatWithWeekday(QLocale()))));

    // "Any time" disables the time field and leaves the end column empty. When stored it becomes
    // two null times, not midnight.
    clickIndicator(child<QRadioButton>("timeAny"));
    QCOMPARE(row(0)->text(StartColumn), QStringLiteral("Any time"));
    QCOMPARE(row(0)->text(EndColumn), QString());
    QVERIFY(!child<QTimeEdit>("startTimeFrom")->isEnabled());

    clickIndicator(child<QRadioButton>("typeSpecificDate"));
    QVERIFY(row(0)->text(TypeColumn).startsWith(QStringLiteral("Specific Date - ")));
    QVERIFY(m_editor->close());
    QVERIFY(m_editor->store(m_course.get()));
    // The kind is back to a specific date, yet the 11 May chosen for the range is still in
    // END_DATE. Code reading a stored timeslot has to go by TIMESLOT_TYPE, not by whether END_DATE
    // is filled.
    const TCourseTimeslot &stored = m_course->timeslots.at(0);
    QCOMPARE(stored.TIMESLOT_TYPE, int(TCourseTimeslot::SpecificDate));
    QVERIFY(stored.START_TIME_FROM.isNull());
    QVERIFY(stored.START_TIME_TO.isNull());
    // The range's end stays with the timeslot.
    QCOMPARE(stored.END_DATE, day.addDays(1));
}

void TestCourseTimeslotEditor::zoneChoiceEnablesDaylightSaving()
{
    const QDate day(2027, 7, 1);
    TCourseTimeslot unknownZone = slot(TCourseTimeslot::SpecificDate, day, day);
    // Must be a number the seeded zones do not contain, or the combo box would find an entry and
    // the check for index -1 would fail.
    unknownZone.TIME_ZONE_NUM = 9999;
    open({slot(TCourseTimeslot::SpecificDate, day, day), unknownZone});
    auto *zones = child<TComboBox>("timeZone");
    auto *daylight = child<QCheckBox>("daylightSaving");
    // Entry 10 is simply a real zone, not the local time at 0. Its number is read from the box, so
    // the test does not depend on how the seed numbers its zones.
    const int zone = zones->valueAt(10, -1);
    QVERIFY(chooseComboValue(zones, zone));
    QVERIFY(daylight->isEnabled());
    clickIndicator(daylight);
    QVERIFY(daylight->isChecked());
    // Local time again: daylight saving goes off and out of reach.
    QVERIFY(chooseComboValue(zones, 0));
    QVERIFY(!daylight->isEnabled());
    QVERIFY(!daylight->isChecked());
    // Choosing local time cleared the tick, so zone and daylight saving are both set again. They
    // must then survive the move to row 1 and back, and reach the course.
    QVERIFY(chooseComboValue(zones, zone));
    clickIndicator(daylight);

    // A zone the list lacks shows no choice and is written back as none.
    clickTreeItem(tree(), row(1));
    QCOMPARE(zones->currentIndex(), -1);
    clickTreeItem(tree(), row(0));
    QCOMPARE(zones->currentValue(-1), zone);
    QVERIFY(daylight->isChecked());
    QVERIFY(m_editor->close());
    QVERIFY(m_editor->store(m_course.get()));
    QCOMPARE(m_course->timeslots.at(0).TIME_ZONE_NUM, zone);
    QVERIFY(m_course->timeslots.at(0).DAYLIGHT_SAVING);
    // The unknown 9999 comes back as 0, the same value as the student's local time.
    QCOMPARE(m_course->timeslots.at(1).TIME_ZONE_NUM, 0);
}

void TestCourseTimeslotEditor::closeChecks_data()
{
    QTest::addColumn<TCourseTimeslot>("timeslot");
    // Holds the message expected when the close is refused. An empty text means the editor must
    // close without a message.
    QTest::addColumn<QString>("warning");
    const QDate day(2027, 9, 6);
    // The rows sit on either side of the limits. An end on 5 September for a start on 6 September
    // is refused, the same day passes; 9:59 after a 10:00 start is refused, 10:00 passes.
    QTest::newRow("range ending before it starts")
        << slot(TCourseTimeslot::DateRange, day, day.addDays(-1))
        << "End date must be after start date.";
    QTest::newRow("range of one day") << slot(TCourseTimeslot::DateRange, day, day) << "";
    QTest::newRow("end time before start time")
        << slot(TCourseTimeslot::SpecificDate, day, day, QTime(10, 0), QTime(9, 59))
        << "End time must be after start time.";
    QTest::newRow("equal times")
        << slot(TCourseTimeslot::SpecificDate, day, day, QTime(10, 0), QTime(10, 0)) << "";
    // Dates and times are checked separately: 6 to 13 September with 8:00 to 17:00 passes, as the
    // hours apply to the range's days.
    QTest::newRow("daily range over a week")
        << slot(TCourseTimeslot::DateRange, day, day.addDays(7), QTime(8, 0), QTime(17, 0)) << "";
}

void TestCourseTimeslotEditor::closeChecks()
{
    QFETCH(TCourseTimeslot, timeslot);
    QFETCH(QString, warning);
    const QDate other(2027, 1, 4);
    // A valid timeslot stands first, so the one under test is on row 1 and is not the current row.
    // The close therefore has to check the whole list, not just the timeslot shown in the fields.
    open({slot(TCourseTimeslot::SpecificDate, other, other), timeslot});
    QVERIFY(tree()->currentItem() == row(0));
    // close() returns true only when the window accepts, so its result must match whether a
    // warning is expected.
    QCOMPARE(m_editor->close(), warning.isEmpty());
    if (warning.isEmpty()) {
        QCOMPARE(m_boxes->count(), 0);
        QVERIFY(!m_editor->isVisible());
        return;
    }
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Timeslot editor"));
    QCOMPARE(m_boxes->last().text, warning);
    QVERIFY(m_editor->isVisible());
    // After a refusal the faulty timeslot is selected, so the user sees the fields the message is
    // about.
    QCOMPARE(tree()->currentItem(), row(1));
}

void TestCourseTimeslotEditor::storeTellsWhetherTheCourseChanged()
{
    const QDate day(2027, 2, 1);
    open({slot(TCourseTimeslot::DateRange, day, day.addDays(3), QTime(9, 0), QTime(10, 0))});
    QVERIFY(m_editor->close());
    // Nothing was edited, so store() returns false and leaves the course's modified flag alone.
    QVERIFY(!m_editor->store(m_course.get()));
    QVERIFY(!m_course->timeslotsModified);

    // Sequence numbers the editor would give otherwise count as a change.
    m_course->timeslots[0].TIMESLOT_SEQ = 5;
    // Loads directly and not through open(), which would put the 5 back to 1 before the editor saw
    // it. The single timeslot is stored as number 1, and that difference alone makes store()
    // return true.
    m_editor->load(m_course.get());
    QVERIFY(m_editor->store(m_course.get()));
    QCOMPARE(m_course->timeslots.at(0).TIMESLOT_SEQ, 1);
    QVERIFY(m_course->timeslotsModified);
}

void TestCourseTimeslotEditor::dayOfWeekSlotIsKept()
{
    // This kind goes by DAY_OF_WEEK and needs no dates, so both stay null.
    TCourseTimeslot weekly = slot(TCourseTimeslot::DayOfWeek, {}, {}, QTime(15, 0), QTime(16, 0));
    weekly.DAY_OF_WEEK = Qt::Wednesday;
    const QDate day(2027, 4, 5);
    open({slot(TCourseTimeslot::DateRange, day, day.addDays(2)), weekly});
    QCOMPARE(row(1)->text(TypeColumn),
             QStringLiteral("Day of Week - %1").arg(QLocale().dayName(Qt::Wednesday)));
    clickTreeItem(tree(), row(1));
    // Neither date kind may look chosen for a weekly timeslot, since a checked button would
    // misstate its kind.
    QVERIFY(!child<QRadioButton>("typeDateRange")->isChecked());
    QVERIFY(!child<QRadioButton>("typeSpecificDate")->isChecked());
    QCOMPARE(child<QTimeEdit>("startTimeFrom")->time(), QTime(15, 0));
    // Its times may change; its kind stays.
    auto *to = child<QTimeEdit>("startTimeTo");
    // Selects the hour first so that Up moves the end from 16:00 to 17:00 and leaves the minutes
    // alone.
    to->setFocus();
    to->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(to, Qt::Key_Up);
    // Leaves the edited row before closing, so the new end time has to be kept while another
    // timeslot is shown.
    clickTreeItem(tree(), row(0));
    QVERIFY(m_editor->close());
    QVERIFY(m_editor->store(m_course.get()));
    const TCourseTimeslot &stored = m_course->timeslots.at(1);
    QCOMPARE(stored.TIMESLOT_TYPE, int(TCourseTimeslot::DayOfWeek));
    QCOMPARE(stored.DAY_OF_WEEK, int(Qt::Wednesday));
    QCOMPARE(stored.START_TIME_TO, QTime(17, 0));
}

// The expected texts are written out and not built with QLocale, so they also catch a wrong date
// format. 2 June 2026 is a Tuesday, hence "Di." and "mar.".
void TestCourseTimeslotEditor::languageChangeRewritesTheRowsAndFields_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("specificDate");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("weekly");
    QTest::addColumn<QString>("dateField");
    QTest::addColumn<QString>("timeField");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German") << "de_DE" << "Bestimmtes Datum - Di. 02.06.26" << "15:00"
                            << "Wochentag - Mittwoch" << "02.06.26" << "15:00"
                            << "Zeitfenster - Term test";
    QTest::newRow("French") << "fr_FR" << QStringLiteral("Date précise - mar. 02/06/2026")
                            << "15:00" << "Jour de la semaine - mercredi" << "02/06/2026"
                            << "15:00" << QStringLiteral("Créneaux - Term test");
}

// A language chosen while the editor is open writes the rows' dates, times
// and weekdays, and the fields' dates and times, as the language writes them.
void TestCourseTimeslotEditor::languageChangeRewritesTheRowsAndFields()
{
    QFETCH(QString, language);
    QFETCH(QString, specificDate);
    QFETCH(QString, start);
    QFETCH(QString, weekly);
    QFETCH(QString, dateField);
    QFETCH(QString, timeField);
    QFETCH(QString, caption);
    const QLocale before;
    // A failing QCOMPARE returns from the function early. The guard still puts back the default
    // locale and the language, so later tests do not start in German or French.
    const auto restore = qScopeGuard([before] {
        QLocale::setDefault(before);
        switchSchoolLanguage(QStringLiteral("en_US"));
    });
    // English on American conventions first.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TCourseTimeslot wednesdays =
        slot(TCourseTimeslot::DayOfWeek, {}, {}, QTime(15, 0), QTime(16, 0));
    wednesdays.DAY_OF_WEEK = Qt::Wednesday;
    open({slot(TCourseTimeslot::SpecificDate, QDate(2026, 6, 2), {}, QTime(15, 0), QTime(16, 0)),
          wednesdays});
    // Both pointers are taken before the switch and used after it, so the open widgets themselves
    // must be rewritten and not replaced by new ones.
    const QDateEdit *date = child<QDateEdit>("specificDate");
    const QTimeEdit *from = child<QTimeEdit>("startTimeFrom");
    QCOMPARE(date->text(), QStringLiteral("6/2/26"));
    QCOMPARE(from->text(), QStringLiteral("3:00 PM"));
    // A language change is posted, not delivered at once. The call that follows sends only the
    // waiting events of that type, to all receivers, without running the event loop.
    QVERIFY(switchSchoolLanguage(language));
    // The new translator's language change reaches the open form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(row(0)->text(TypeColumn), specificDate);
    QCOMPARE(row(0)->text(StartColumn), start);
    QCOMPARE(row(1)->text(TypeColumn), weekly);
    QCOMPARE(date->text(), dateField);
    QCOMPARE(from->text(), timeField);
    QCOMPARE(child<QTimeEdit>("startTimeTo")->text(), QStringLiteral("16:00"));
    // The caption keeps the course's name.
    QCOMPARE(child<QLabel>("windowCaption")->text(), caption);
    // The fields still hand back what they show.
    QCOMPARE(date->date(), QDate(2026, 6, 2));
    // Only the display may change: 3:00 PM and 15:00 are the same time, and the date keeps its
    // full year although the German field shows just 26.
    QCOMPARE(from->time(), QTime(15, 0));
}

void TestCourseTimeslotEditor::pictureOnScreen_data()
{
    QTest::addColumn<QString>("language");
    // Passed to saveScreenshot(), so it has to differ between rows or one picture would take the
    // other's place.
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "en_US" << "coursetimesloteditor";
    QTest::newRow("German") << "de_DE" << "coursetimesloteditor-de";
}

void TestCourseTimeslotEditor::pictureOnScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    // The platform is xcb only when the test runs against an X server. Offscreen the fonts differ,
    // and the measurement of cut-off text would mean little.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Has to be a named variable: a temporary would be destroyed at the end of this statement,
    // before the editor is opened and pictured.
    const StyleSheetInForce style;
    const auto restore = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    const QDate day(2027, 10, 4);
    TCourseTimeslot zoned = slot(TCourseTimeslot::DateRange, day, day.addDays(4), QTime(9, 0),
                                 QTime(15, 30));
    // Takes the last zone of the list by position, so no zone number is assumed. at() needs a
    // filled list, which initTestCase() provides.
    zoned.TIME_ZONE_NUM = TTimeZoneList::at(TTimeZoneList::count() - 1)->number;
    zoned.DAYLIGHT_SAVING = true;
    open({zoned, slot(TCourseTimeslot::SpecificDate, day.addDays(10), day.addDays(10))});
    // Chosen while the editor is open, as a teacher would.
    QVERIFY(switchSchoolLanguage(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The layouts make room for the longer words as their requests arrive.
    QTRY_COMPARE(widgetNotShownWhole(shownTextWidgets(m_editor.get())), QString());
    // Taken only after the wait above has found no widget with cut-off text, so the picture shows
    // the settled layout.
    QVERIFY(saveScreenshot(m_editor.get(), name));
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its moc output has to be
// included after it.
KORVEL_TEST_MAIN(TestCourseTimeslotEditor)
#include "tst_coursetimesloteditor.moc"

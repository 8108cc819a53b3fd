/*
 * Starts countdowns on a TCourseTimer, sends it ticks by hand and compares signals, running state
 * and text with tables of expected values. Level 1 is the countdown of the whole run and level 0
 * that of the current entry; both count down on the same tick. TickLog turns the signals of one
 * tick into a short string, so their order is checked as well as their number. No real seconds
 * pass, so a 120 second run takes 120 direct calls.
 */
#include "drill/runners/coursetimer.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

// The course timer's countdowns, driven tick by tick through its tick slot:
// what each tick signals, when the timer stops and what the countdown text
// shows.
class TestCourseTimer : public QObject
{
    Q_OBJECT

private slots:
    void countdowns_data();
    void countdowns();
    void wholeRunCountdownText();
    void stopEntryCountdown_data();
    void stopEntryCountdown();
    void countdownText_data();
    void countdownText();
};

namespace {

// One countdown to start: level, seconds, warning seconds, alert type.
struct Start
{
    // The rows fill this struct with braces, so the order of the fields is the order of the
    // values: {1, 120, 60, 1} is level 1, 120 s, warning at 60 s, alert type 1.
    int level;
    int seconds;
    int warningSeconds;
    int alertType;
};

// A direct call finishes the slot, and the signals it emits, before returning. No test here runs
// the event loop, so no timed event can slip in between two ticks. The slot is looked up by name
// at run time; if it is renamed, invokeMethod() returns false and the check fails.
void tick(TCourseTimer &timer)
{
    QVERIFY(QMetaObject::invokeMethod(&timer, "timerTick", Qt::DirectConnection));
}

// The signals of one tick as text: "t" ticking, "w<level>" showWarning,
// "x<level>" expired.
class TickLog : public QObject
{
public:
    explicit TickLog(TCourseTimer &timer)
    {
        // Passing this as context ends the connections together with the log. The class needs no
        // Q_OBJECT, since it only receives signals through lambdas.
        connect(&timer, &TCourseTimer::ticking, this, [this] { current += QStringLiteral("t"); });
        connect(&timer, &TCourseTimer::showWarning, this,
                [this](int level) { current += QStringLiteral(" w%1").arg(level); });
        connect(&timer, &TCourseTimer::expired, this,
                [this](int level) { current += QStringLiteral(" x%1").arg(level); });
    }

    // The ticks whose signals went beyond a plain "t", as "<tick>:<signals>".
    QStringList events;
    // Collects the signals in the order they arrive, so "t w1 w0" also says that level 1 warned
    // before level 0.
    QString current;

    void endTick(int number)
    {
        // A tick without any signal differs from "t" too and would be logged with nothing after
        // the colon, such as "7:".
        if (current != QStringLiteral("t"))
            events << QStringLiteral("%1:%2").arg(number).arg(current);
        current.clear();
    }
};

} // namespace

// Lets QList<Start> be a data column. The macro has to stand outside the unnamed namespace and
// before the first addColumn() or QFETCH with this type.
Q_DECLARE_METATYPE(QList<Start>)

void TestCourseTimer::countdowns_data()
{
    QTest::addColumn<QList<Start>>("starts");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("runningAfter");

    // The warning comes when the remaining time equals the warning time: 120 - 60 = 60. The row
    // offers 125 ticks, but the timer stops itself at 120.
    QTest::newRow("whole run: warning once at 60 s, expiry after 120 ticks")
        << QList<Start>{{1, 120, 60, 1}} << 125 << QStringList{"60:t w1", "120:t x1"} << false;
    QTest::newRow("started inside its warning time: no warning")
        << QList<Start>{{1, 30, 60, 3}} << 30 << QStringList{"30:t x1"} << false;
    // The first tick already leaves 59, so the remaining time never equals 60 after a tick.
    QTest::newRow("warning time equal to the length: no warning")
        << QList<Start>{{1, 60, 60, 1}} << 60 << QStringList{"60:t x1"} << false;
    QTest::newRow("no warning time: no warning")
        << QList<Start>{{0, 5, 0, 1}} << 5 << QStringList{"5:t x0"} << false;
    QTest::newRow("alert type 2 still warns")
        << QList<Start>{{0, 10, 3, 2}} << 10 << QStringList{"7:t w0", "10:t x0"} << false;
    QTest::newRow("started with 0: expires on the first tick")
        << QList<Start>{{0, 0, 0, 1}} << 3 << QStringList{"1:t x0"} << false;
    // Only the end of the whole run stops the timer here. An entry at 0 keeps signalling until
    // stopEntryCountdown() is called.
    QTest::newRow("entry expiring while the run goes on: every tick until stopped")
        << QList<Start>{{1, 100, 0, 1}, {0, 3, 0, 1}} << 6
        << QStringList{"3:t x0", "4:t x0", "5:t x0", "6:t x0"} << true;
    QTest::newRow("both at 0 on the same tick: only expired(1)")
        << QList<Start>{{1, 4, 0, 1}, {0, 4, 0, 1}} << 6 << QStringList{"4:t x1"} << false;
    QTest::newRow("both warn: the whole run's warning first")
        << QList<Start>{{1, 10, 5, 1}, {0, 10, 5, 1}} << 5 << QStringList{"5:t w1 w0"} << true;
}

void TestCourseTimer::countdowns()
{
    QFETCH(QList<Start>, starts);
    QFETCH(int, ticks);
    QFETCH(QStringList, events);
    QFETCH(bool, runningAfter);

    TCourseTimer timer;
    QVERIFY(!timer.isRunning());
    for (const Start &start : starts)
        timer.startCountdown(start.level, start.seconds, start.warningSeconds, start.alertType);
    QVERIFY(timer.isRunning());

    TickLog log(timer);
    for (int number = 1; number <= ticks; ++number) {
        // A stopped timer gets no more ticks.
        if (!timer.isRunning())
            break;
        tick(timer);
        log.endTick(number);
    }
    QCOMPARE(log.events, events);
    QCOMPARE(timer.isRunning(), runningAfter);
}

void TestCourseTimer::wholeRunCountdownText()
{
    TCourseTimer timer;
    timer.startCountdown(TCourseTimer::OverallLevel, 120, 60, 1);
    const QString red = QStringLiteral("<font color=\"red\"><b>%1</b></font>");
    QCOMPARE(timer.countdownText(1), QStringLiteral("00:02:00"));
    // Brings the countdown to exactly 60 s, where the text is still plain; the next tick, at 59 s,
    // turns it red.
    for (int i = 0; i < 60; ++i)
        tick(timer);
    QCOMPARE(timer.countdownText(1), QStringLiteral("00:01:00"));
    tick(timer);
    QCOMPARE(timer.countdownText(1), red.arg(QStringLiteral("00:00:59")));
    // Together with the 61 ticks before, this makes 120, so the run ends here and the timer stops.
    for (int i = 0; i < 59; ++i)
        tick(timer);
    QVERIFY(!timer.isRunning());
    QCOMPARE(timer.countdownText(1), red.arg(QStringLiteral("Expired!")));
    // The entry countdown was never started.
    QCOMPARE(timer.countdownText(0), QString());
}

void TestCourseTimer::stopEntryCountdown_data()
{
    QTest::addColumn<bool>("wholeRun");
    QTest::addColumn<bool>("entryStarted");
    QTest::addColumn<bool>("runningAfter");
    QTest::newRow("entry alone") << false << true << false;
    QTest::newRow("entry beside the whole run") << true << true << true;
    // Stopping an entry countdown that never started must leave the whole run untouched.
    QTest::newRow("inactive entry beside the whole run") << true << false << true;
}

void TestCourseTimer::stopEntryCountdown()
{
    QFETCH(bool, wholeRun);
    QFETCH(bool, entryStarted);
    QFETCH(bool, runningAfter);

    TCourseTimer timer;
    if (wholeRun)
        timer.startCountdown(1, 100, 0, 0);
    if (entryStarted)
        timer.startCountdown(0, 50, 0, 0);
    timer.stopEntryCountdown();
    QCOMPARE(timer.isRunning(), runningAfter);
    QVERIFY(!timer.entryCountdown().active);
    QCOMPARE(timer.countdownText(0), QString());

    // A stopped entry countdown signals nothing more.
    QSignalSpy expiries(&timer, &TCourseTimer::expired);
    if (runningAfter) {
        // 60 ticks are past the 50 s of the entry, so one still counting would have expired, while
        // the whole run has 40 s left and stays silent.
        for (int i = 0; i < 60; ++i)
            tick(timer);
    }
    QCOMPARE(expiries.count(), 0);
}

void TestCourseTimer::countdownText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("warningSeconds");
    QTest::addColumn<int>("alertType");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");

    QTest::newRow("3725 s") << 3725 << 0 << 1 << 0 << "01:02:05";
    // The text shows hours, minutes and seconds within a day: 86461 - 86400 = 61 s.
    QTest::newRow("a day wraps round") << 86400 + 61 << 0 << 1 << 0 << "00:01:01";
    QTest::newRow("level 2") << 3725 << 0 << 1 << 2 << "";
    QTest::newRow("highlight in the warning time")
        << 30 << 60 << 1 << 0 << "<font color=\"red\"><b>00:00:30</b></font>";
    QTest::newRow("highlight and popup") << 30 << 60 << 3 << 1
                                         << "<font color=\"red\"><b>00:00:30</b></font>";
    // Types 1 and 3 colour the text, 0 and 2 do not.
    QTest::newRow("popup only: no highlight") << 30 << 60 << 2 << 0 << "00:00:30";
    QTest::newRow("no alert: no highlight") << 30 << 60 << 0 << 0 << "00:00:30";
    QTest::newRow("no warning time: no highlight") << 30 << 0 << 1 << 0 << "00:00:30";
    QTest::newRow("at the warning time: not yet") << 60 << 60 << 1 << 0 << "00:01:00";
    // "Expired!" appears once a tick has brought the countdown to its end; with no tick sent, the
    // text is empty.
    QTest::newRow("0 before the first tick") << 0 << 0 << 1 << 0 << "";
}

void TestCourseTimer::countdownText()
{
    QFETCH(int, seconds);
    QFETCH(int, warningSeconds);
    QFETCH(int, alertType);
    QFETCH(int, level);
    QFETCH(QString, text);

    TCourseTimer timer;
    // For level 2 the entry countdown is started instead, so the empty text comes from asking for
    // another level and not from an idle timer.
    timer.startCountdown(level == 2 ? 0 : level, seconds, warningSeconds, alertType);
    QCOMPARE(timer.countdownText(level), text);
}

KORVEL_TEST_GUILESS_MAIN(TestCourseTimer)
#include "tst_coursetimer.moc"

/*
 * Runs the start-up step engine through a subclass that replaces its hooks, then compares what one
 * run leaves behind: the texts shown, the hooks entered, the failures reported and the timing
 * lines logged. The list allSteps is the measure for the texts and the timing lines, whole for a
 * good run and cut to its first entries for a failing one. Tests that need a start-up object make
 * their own, while the home and the seed database serve the whole class and the settings file is
 * written again before each test. The timing line and the random seed are checked without a run,
 * as static functions of plain values.
 */
#include "app/programstartupbase.h"
#include "core/base/taskresult.h"
#include "data/session/countrylist.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/startuplog.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QSettings>
#include <QTest>

namespace {

// Where the recording start-up fails on purpose.
enum class FailAt { Nowhere, Databases, Fonts, Sounds, LanguageSupport };

// The step engine with every hook recorded: the texts it shows, the steps
// whose failure it reports, and which hooks ran.
class RecordingStartup : public TProgramStartupBase
{
public:
    explicit RecordingStartup(const QSqlDatabase &database) : m_database(database) {}

    // Set before runStartup(): each hook that can fail compares it when the engine gets there.
    FailAt failAt = FailAt::Nowhere;
    QStringList shown;
    // Fonts and language support leave no entry here; they show up through the step texts and the
    // failures instead.
    QStringList hooks;
    QStringList failures;

    void showStepMessage(const QString &text) override { shown.append(text); }
    // Joins the step that is current at the moment of the report with the message, so one string
    // checks both: "Loading Fonts: no font".
    void stepFailed(TTaskResult &result) override
    {
        failures.append(currentStep() + QStringLiteral(": ") + result.message());
    }
    bool connectDatabases(QSqlDatabase &main, QSqlDatabase &local) override
    {
        // Noted before the failure check, so a refused connection still counts as a hook that ran.
        hooks.append(QStringLiteral("databases"));
        // This hook has no result to fill, so a failure here carries no message to the engine.
        if (failAt == FailAt::Databases)
            return false;
        // Both handles refer to the one seed connection; copies of a QSqlDatabase share it.
        main = m_database;
        local = m_database;
        return true;
    }
    bool loadFonts(TTaskResult &result) override
    {
        if (failAt == FailAt::Fonts)
            return result.setError(QStringLiteral("no font"), TTaskResult::GeneralError, {});
        return true;
    }
    // Sets no step of its own, so a failure is reported under the step that is still current,
    // which is "Loading Countries".
    bool startSounds(TTaskResult &result) override
    {
        hooks.append(QStringLiteral("sounds"));
        if (failAt == FailAt::Sounds)
            return result.setError(QStringLiteral("no sounds"), TTaskResult::GeneralError, {});
        return true;
    }
    // Unlike the other hooks, this one names its step and logs its time itself. The error returns
    // before logStepTime(), so a failed run shows the text but has no timing line for it.
    bool loadLanguageSupport(QSqlDatabase db, TTaskResult &result) override
    {
        Q_UNUSED(db)
        setStep(QStringLiteral("Loading Language Support"));
        if (failAt == FailAt::LanguageSupport)
            return result.setError(QStringLiteral("no languages"), TTaskResult::GeneralError, {});
        logStepTime();
        return true;
    }
    void readLaunchArguments() override { hooks.append(QStringLiteral("launch")); }
    void applyLanguage() override { hooks.append(QStringLiteral("language")); }
    bool connectLocalDatabase(TTaskResult &, const QString &, QSqlDatabase &) override
    {
        return true;
    }
    bool runStartup() override { return runStartupSteps(nullptr); }
    bool loadData(TAppSession *, QWidget *) override { return true; }

private:
    QSqlDatabase m_database;
};

// The user's settings file, completed (run-once flag present), with the
// sound switch; the program only reads that switch.
void setSoundsInIni(bool on)
{
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("program/programRunOnce"), false);
    ini.setValue(QStringLiteral("program/fluidsynth_load_fonts"), on);
    // Writes the file at once, so that the status covers the write and the start-up finds the new
    // value when it reads the file.
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
}

// In the order of the run, because the tests take expected results from it by position: mid(0, 2)
// is the fonts and the settings step.
const QStringList allSteps{QStringLiteral("Loading Fonts"), QStringLiteral("Loading Settings"),
                           QStringLiteral("Reading Database Settings"),
                           QStringLiteral("Loading Countries"),
                           QStringLiteral("Loading Language Support")};

} // namespace

// The start-up step engine on a seed copy in an empty home: the order of
// the steps, their texts and "Time:" lines, and how a failing step ends the
// run with one report naming it.
class TestProgramStartupBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void timeLine_data();
    void timeLine();
    void randomSeed_data();
    void randomSeed();
    void stepsRunInOrderWithOneTimeLineEach();
    void failingStepStopsTheRun_data();
    void failingStepStopsTheRun();
    void soundsOffStartNoWorker();
    void flagsStartOn();

private:
    // Declared before the seed, so it is built first and destroyed last.
    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestProgramStartupBase::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

// The sequence reads the settings file again, so the sound switch is set
// there.
void TestProgramStartupBase::init()
{
    // Runs before each test function and each data row, so the switch that
    // soundsOffStartNoWorker() turns off is on again for whatever follows.
    setSoundsInIni(true);
}

// The time is padded to five characters and the count to four, after one space each: 42 becomes
// three spaces and two digits. A count of -1 drops the Qty field, while 0 is a real count and is
// printed. Longer numbers widen the line and are not cut.
void TestProgramStartupBase::timeLine_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("no count") << qint64(7) << -1 << QStringLiteral("Time:     7ms - Step");
    QTest::newRow("empty list counts 0")
        << qint64(42) << 0 << QStringLiteral("Time:    42ms Qty:    0 - Step");
    QTest::newRow("full fields") << qint64(12345) << 1234
                                 << QStringLiteral("Time: 12345ms Qty: 1234 - Step");
    QTest::newRow("wider than the fields")
        << qint64(123456) << 12345 << QStringLiteral("Time: 123456ms Qty: 12345 - Step");
}

void TestProgramStartupBase::timeLine()
{
    QFETCH(qint64, milliseconds);
    QFETCH(int, count);
    QFETCH(QString, line);
    QCOMPARE(TProgramStartupBase::stepTimeLine(QStringLiteral("Step"), milliseconds, count), line);
}

// The seed is the number of milliseconds from day, hour, minute, second and millisecond, with the
// day counted from 1. Month and year add nothing, so midnight on the first of March gives exactly
// one day, 86400000.
void TestProgramStartupBase::randomSeed_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("first millisecond of a month")
        << QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0, 0)) << quint32(86400000u);
    // 16 days and 7 hours are 391 hours, with 5 minutes 23465 minutes, and with 9.123 seconds
    // 1407909123 milliseconds.
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 16), QTime(7, 5, 9, 123))
                             << quint32(((16u * 24u + 7u) * 60u + 5u) * 60000u + 9123u);
    // 32 days' worth of milliseconds passes 2^32: the seed wraps.
    QTest::newRow("last millisecond of a long month")
        << QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59, 999))
        << quint32((32ull * 86400000ull - 1ull) % (1ull << 32));
}

void TestProgramStartupBase::randomSeed()
{
    QFETCH(QDateTime, time);
    QFETCH(quint32, seed);
    QCOMPARE(TProgramStartupBase::randomSeedOf(time), seed);
}

void TestProgramStartupBase::stepsRunInOrderWithOneTimeLineEach()
{
    // Made before the run, so that the lines of every step are caught.
    StartupLog log;
    RecordingStartup startup(m_seed->database());
    QVERIFY(startup.runStartup());

    QCOMPARE(startup.shown, allSteps);
    QVERIFY(startup.failures.isEmpty());
    QCOMPARE(startup.hooks, QStringList({QStringLiteral("launch"), QStringLiteral("databases"),
                                         QStringLiteral("language"), QStringLiteral("sounds")}));
    QCOMPARE(log.steps(), allSteps);
    // Five characters for the time, the last of them a digit. The dash must follow "ms" directly,
    // so a line with a Qty field does not match.
    const QRegularExpression plain(QStringLiteral("^Time: [ \\d]{4}\\dms - [A-Za-z ]+$"));
    const QRegularExpression counted(
        QStringLiteral("^Time: [ \\d]{4}\\dms Qty: ([ \\d]{3}\\d) - Loading Countries$"));
    for (const QString &line : log.lines()) {
        if (line.contains(QStringLiteral("Countries"))) {
            const QRegularExpressionMatch match = counted.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            QCOMPARE(match.captured(1).trimmed().toInt(), TCountryList::count());
            // Keeps the comparison above from passing on an empty list, where both sides would be
            // 0.
            QVERIFY(TCountryList::count() > 0);
        } else {
            QVERIFY2(plain.match(line).hasMatch(), qPrintable(line));
        }
    }
    // The end of the run does not clear the step: the last one stays current.
    QCOMPARE(startup.currentStep(), allSteps.last());
}

void TestProgramStartupBase::failingStepStopsTheRun_data()
{
    // The enum travels as an int and is cast back in the test, which spares it a metatype
    // declaration.
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("timeLines");
    // The first step fails before its timing line, so one text is shown and no line is logged.
    QTest::newRow("fonts") << int(FailAt::Fonts) << QStringList(allSteps.mid(0, 1))
                           << QStringLiteral("Loading Fonts: no font") << 0;
    // The database choice shows its own box: nothing more is reported.
    QTest::newRow("databases") << int(FailAt::Databases) << QStringList(allSteps.mid(0, 2)) << QString() << 2;
    // The sounds start after the countries step has logged its time: four lines are there,
    // although the failure still names that step.
    QTest::newRow("sounds") << int(FailAt::Sounds) << QStringList(allSteps.mid(0, 4))
                            << QStringLiteral("Loading Countries: no sounds") << 4;
    QTest::newRow("language support") << int(FailAt::LanguageSupport) << QStringList(allSteps)
                                      << QStringLiteral("Loading Language Support: no languages") << 4;
}

void TestProgramStartupBase::failingStepStopsTheRun()
{
    QFETCH(int, failAt);
    QFETCH(QStringList, shown);
    QFETCH(QString, failure);
    QFETCH(int, timeLines);
    StartupLog log;
    RecordingStartup startup(m_seed->database());
    startup.failAt = FailAt(failAt);
    QVERIFY(!startup.runStartup());
    QCOMPARE(startup.shown, shown);
    // An empty text in the row stands for no report at all, not for a report with an empty
    // message.
    QCOMPARE(startup.failures, failure.isEmpty() ? QStringList() : QStringList{failure});
    // The steps that ended wrote their timing lines; the failing one none.
    QCOMPARE(log.steps(), allSteps.mid(0, timeLines));
}

void TestProgramStartupBase::soundsOffStartNoWorker()
{
    setSoundsInIni(false);
    RecordingStartup startup(m_seed->database());
    QVERIFY(startup.runStartup());
    QVERIFY(!startup.hooks.contains(QStringLiteral("sounds")));
    // The switch takes away the hook alone; the five steps and their texts stay as they were.
    QCOMPARE(startup.shown, allSteps);
}

void TestProgramStartupBase::flagsStartOn()
{
    RecordingStartup startup(m_seed->database());
    // Walks the enum's values from 0 up to LoadFlagCount, so a flag added before that entry is
    // checked too.
    for (int flag = 0; flag < TProgramStartupBase::LoadFlagCount; ++flag)
        QVERIFY(startup.loadFlag(TProgramStartupBase::LoadFlag(flag)));
    startup.setLoadFlag(TProgramStartupBase::LoadTerms, false);
    QVERIFY(!startup.loadFlag(TProgramStartupBase::LoadTerms));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Korvel Software"));
    // The "fonts:" prefix is resolved through QDir's search paths, so this holds only if the path
    // is registered and the font file is there.
    QVERIFY(QFileInfo(QStringLiteral("fonts:OpenSans-Regular.ttf")).isFile());
}

// The moc output is included after it because the Q_OBJECT class is declared in this source file
// and not in a header.
KORVEL_TEST_MAIN(TestProgramStartupBase)
#include "tst_programstartupbase.moc"

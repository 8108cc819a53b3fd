/*
 * Builds a sample topic, drill and form per test and checks what the form, the shared MIDI player
 * and the remembered tempo hold after its calls. The player, the program settings and
 * TDrillServices::rememberedTempo outlive a test, so init() gives the last two known values, and
 * cleanup() restores them and stops the player. initTestCase() first loads the seed's time
 * signatures and opens a MIDI output. The tempo tests run from player to form and back: they set
 * the player, tell the form, then read the player after applyTempo() or after another form is
 * built.
 */
#include "core/base/taskresult.h"
#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillservices.h"
#include "sound/audiosystem.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "theory/timesigdata.h"

#include <QTest>

// The drill services of a form: the student's tempo carried between simple
// and compound metres, the remembered tempo that only opting forms share,
// the delays before a question plays, and when MIDI input counts.
class TestDrillServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void studentTempoAcrossMetres_data();
    void studentTempoAcrossMetres();
    void rememberedTempoCrossesFormsOnlyWhenOptedIn();
    void resetTempoForgetsTheStudentsTempo();
    void afterDelayThenDelayedUsesTheSettingsDelay();
    void delayedPlay_data();
    void delayedPlay();
    void formAnswersForItsServices();
    void midiInput_data();
    void midiInput();

private:
    // A copy by value, taken before a test changes the settings and put back after each one.
    TProgramSettings m_savedSettings;
    SoundDeviceLists m_devices;
};

namespace {

// Has to differ from TDrillServices::afterDelayMs, or the test that starts both delays in turn
// could not tell which one is in force.
constexpr int settingsDelayMs = 300;

TMidiPlay &player()
{
    return TAudioSystem::instance()->midiPlay;
}

} // namespace

void TestDrillServices::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    m_savedSettings = *TProgramSettings::instance();
    // What the forms play goes to an output that records it.
    m_devices.addMidiOutput(QStringLiteral("Recording"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
}

void TestDrillServices::cleanupTestCase()
{
    // Playback ends before the hub loses its player.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
}

void TestDrillServices::init()
{
    TProgramSettings::instance()->delay_before_play_msecs = settingsDelayMs;
    // A static value, which a newly built form reads to set the player's tempo. Left over from an
    // earlier test, it would change the tempo that the next test starts with.
    TDrillServices::rememberedTempo = TDrillServices::RememberedTempo();
}

void TestDrillServices::cleanup()
{
    TProgramSettings::setInstance(m_savedSettings);
    TDrillServices::rememberedTempo = TDrillServices::RememberedTempo();
    player().stop();
}

void TestDrillServices::studentTempoAcrossMetres_data()
{
    QTest::addColumn<int>("studentTempo");
    QTest::addColumn<int>("studentTimeSig");
    QTest::addColumn<int>("questionTempo");
    QTest::addColumn<int>("questionTimeSig");
    QTest::addColumn<int>("played");

    using T = TTimeSigClass;
    // A student tempo of 0 makes the test skip userSetTempo(), so the question's own 120 reaches
    // the player unchanged.
    QTest::newRow("no student tempo") << 0 << int(T::ts44) << 120 << int(T::ts68) << 120;
    // From simple to compound the tempo is scaled by 2/3, which keeps the eighth notes equally
    // fast: 90 quarters are 180 eighths a minute, and so are 60 dotted quarters.
    QTest::newRow("90 in 4/4, question in 6/8") << 90 << int(T::ts44) << 120 << int(T::ts68) << 60;
    // The other way the factor is 3/2: 100 becomes 150.
    QTest::newRow("100 in 6/8, question in 2/4") << 100 << int(T::ts68) << 70 << int(T::ts24) << 150;
    // 91 × 2/3 is 60.67, and the expected 60 shows that the fraction is dropped, not rounded.
    QTest::newRow("91 in 4/4, question in 12/8") << 91 << int(T::ts44) << 70 << int(T::ts128) << 60;
    QTest::newRow("60 in 6/8, question in 4/4") << 60 << int(T::ts68) << 120 << int(T::ts44) << 90;
    // 4/4 and 3/4 are both simple, so 90 stays 90. The question's 120 loses to the student's
    // tempo.
    QTest::newRow("same kind of metre") << 90 << int(T::ts44) << 120 << int(T::ts34) << 90;
    QTest::newRow("both compound") << 80 << int(T::ts98) << 120 << int(T::ts68) << 80;
    QTest::newRow("chosen without metre counts as simple")
        << 90 << int(T::tsNone) << 120 << int(T::ts68) << 60;
    QTest::newRow("question without metre counts as simple")
        << 60 << int(T::ts68) << 120 << int(T::tsNone) << 90;
}

void TestDrillServices::studentTempoAcrossMetres()
{
    QFETCH(int, studentTempo);
    QFETCH(int, studentTimeSig);
    QFETCH(int, questionTempo);
    QFETCH(int, questionTimeSig);
    QFETCH(int, played);

    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    SampleDrillForm form(&drill, nullptr);
    if (studentTempo > 0) {
        // The toolbar sets the player's tempo in its metre before telling
        // the form.
        player().setTempoTimeSig(studentTempo, studentTimeSig, QStringLiteral("S"));
        // Only the tempo is passed. The form takes the metre from the player, so with the two
        // calls swapped it would store the metre the player had before.
        form.userSetTempo(studentTempo);
        QCOMPARE(form.userTimeSig, studentTimeSig);
    }
    form.applyTempo(questionTempo, questionTimeSig, QStringLiteral("S"));
    QCOMPARE(player().tempo(), played);
    // The player ends in the question's metre even where the tempo is the student's.
    QCOMPARE(player().timeSig(), questionTimeSig);
}

void TestDrillServices::rememberedTempoCrossesFormsOnlyWhenOptedIn()
{
    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    using T = TTimeSigClass;

    SampleDrillForm plain(&drill, nullptr);
    player().setTempoTimeSig(140, T::ts34, QStringLiteral("S"));
    plain.userSetTempo(140);
    // Building a form sets the player. With nothing remembered it goes to 90 in 4/4, so the 140 in
    // 3/4 set above does not leak into the next form.
    SampleDrillForm afterPlain(&drill, nullptr);
    QCOMPARE(player().tempo(), 90);
    QCOMPARE(player().timeSig(), int(T::ts44));

    SampleDrillForm opting(&drill, nullptr);
    // Set before userSetTempo(), which stores the tempo for other forms when the flag is on.
    opting.rememberTempo = true;
    player().setTempoTimeSig(100, T::ts68, QStringLiteral("S"));
    opting.userSetTempo(100);
    QCOMPARE(TDrillServices::rememberedTempo.tempo, 100);
    QCOMPARE(TDrillServices::rememberedTempo.timeSig, int(T::ts68));
    // Moves the player away from 100 in 6/8, so that finding those values again below proves they
    // came from rememberedTempo and were not just left standing.
    player().setTempoTimeSig(120, T::ts44, QStringLiteral("S"));
    SampleDrillForm afterOpting(&drill, nullptr);
    QCOMPARE(player().tempo(), 100);
    QCOMPARE(player().timeSig(), int(T::ts68));
    // The new form has no student tempo of its own.
    QCOMPARE(afterOpting.userTempo, 0);
    // effectiveTempo() falls back to 90 without a student tempo, although the player already runs
    // at the remembered 100.
    QCOMPARE(afterOpting.effectiveTempo(), 90);
}

void TestDrillServices::resetTempoForgetsTheStudentsTempo()
{
    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    SampleDrillForm form(&drill, nullptr);
    form.rememberTempo = true;
    player().setTempoTimeSig(72, TTimeSigClass::ts34, QStringLiteral("S"));
    form.userSetTempo(72);
    QCOMPARE(form.effectiveTempo(), 72);
    // While a student tempo is in force the player disregards the tempo of a file, and the hub
    // carries the same tempo and metre.
    QVERIFY(player().ignoreFileTempo());
    const TMidiHub &hub = TAudioSystem::instance()->midiHub;
    QCOMPARE(hub.tempo, 72);
    QCOMPARE(hub.timeSig, int(TTimeSigClass::ts34));

    // Drops the opt-in as well as the tempo, and lets the tempo of a file count again.
    form.resetTempo();
    QVERIFY(!form.rememberTempo);
    QCOMPARE(form.userTempo, 0);
    QCOMPARE(form.userTimeSig, int(TTimeSigClass::tsNone));
    QCOMPARE(form.effectiveTempo(), 90);
    QCOMPARE(form.questionTimeSig, int(TTimeSigClass::ts44));
    QVERIFY(!player().ignoreFileTempo());
    // Had 72 in 3/4 survived, 6/8 would give 72 × 2/3 = 48. The question's 110 shows that nothing
    // is left of it.
    form.applyTempo(110, TTimeSigClass::ts68, QStringLiteral("S"));
    QCOMPARE(player().tempo(), 110);
}

void TestDrillServices::afterDelayThenDelayedUsesTheSettingsDelay()
{
    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    SampleDrillForm form(&drill, nullptr);
    form.playQuestionAfterDelay();
    QVERIFY(form.playDelayTimer.isActive());
    QCOMPARE(form.playDelayTimer.interval(), TDrillServices::afterDelayMs);
    // Both calls share one timer, so the second replaces the running delay instead of adding a
    // second play.
    form.playQuestionDelayed();
    QVERIFY(form.playDelayTimer.isActive());
    QCOMPARE(form.playDelayTimer.interval(), settingsDelayMs);
    // Nothing has played yet, as the timer fires from the event loop, which QTRY_COMPARE runs
    // while it waits.
    QCOMPARE(form.played, 0);
    QTRY_COMPARE(form.played, 1);
}

void TestDrillServices::delayedPlay_data()
{
    QTest::addColumn<int>("replaysUsed");
    QTest::addColumn<int>("retries");
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("playsAtOnce");
    QTest::addColumn<bool>("waits");

    QTest::newRow("fresh question waits") << 0 << 0 << false << false << true;
    QTest::newRow("after a replay") << 1 << 0 << false << true << false;
    QTest::newRow("on a retry") << 0 << 1 << false << true << false;
    // One replay is used, which would otherwise play at once, so this row shows that suppression
    // comes before that choice and also keeps the timer from starting.
    QTest::newRow("suppressed") << 1 << 0 << true << false << false;
}

void TestDrillServices::delayedPlay()
{
    QFETCH(int, replaysUsed);
    QFETCH(int, retries);
    QFETCH(bool, suppressed);
    QFETCH(bool, playsAtOnce);
    QFETCH(bool, waits);

    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    SampleDrillForm form(&drill, nullptr);
    // The counters and the flag go in before the call, which picks from them between playing now,
    // waiting and doing nothing.
    drill.replaysUsed[0] = replaysUsed;
    drill.retriesUsed = retries;
    form.suppressPlay = suppressed;
    form.playQuestionDelayed();
    QCOMPARE(form.played, playsAtOnce ? 1 : 0);
    QCOMPARE(form.playDelayTimer.isActive(), waits);
    if (waits)
        QCOMPARE(form.playDelayTimer.interval(), settingsDelayMs);
}

void TestDrillServices::formAnswersForItsServices()
{
    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    SampleDrillForm form(&drill, nullptr);
    // The implicit conversion gives the address of the services part, which need not be where the
    // whole form starts. qt_metacast() must return that same adjusted address.
    TDrillServices *services = &form;
    QCOMPARE(form.qt_metacast("TDrillServices"), static_cast<void *>(services));
    QCOMPARE(form.qt_metacast("TDrillForm"), static_cast<void *>(&form));
    QCOMPARE(services->owner, static_cast<TDrillForm *>(&form));
    QCOMPARE(services->drill, static_cast<TDrill *>(&drill));
    QVERIFY(form.property("no-adjust-size").toBool());
}

void TestDrillServices::midiInput_data()
{
    QTest::addColumn<bool>("withClass");
    QTest::addColumn<bool>("settingsMidiInput");
    QTest::addColumn<bool>("classMidiKeyboard");
    QTest::addColumn<bool>("enabled");

    // Both switches are on and input still does not count: a drill without a class has no MIDI
    // input.
    QTest::newRow("no class") << false << true << true << false;
    QTest::newRow("both on") << true << true << true << true;
    QTest::newRow("settings off") << true << false << true << false;
    QTest::newRow("class off") << true << true << false << false;
}

void TestDrillServices::midiInput()
{
    QFETCH(bool, withClass);
    QFETCH(bool, settingsMidiInput);
    QFETCH(bool, classMidiKeyboard);
    QFETCH(bool, enabled);

    SampleTopic topic(900, nullptr);
    SampleDrill drill(&topic, nullptr);
    if (withClass) {
        drill.schoolClass = QSharedPointer<TClass>::create();
        drill.schoolClass->USE_MIDI_KEYBOARD = classMidiKeyboard;
    }
    // The setting and the class are in place before the form is built, so the test holds whether
    // the form reads them then or when asked.
    TProgramSettings::instance()->MIDI_INPUT = settingsMidiInput;
    SampleDrillForm form(&drill, nullptr);
    QCOMPARE(form.midiInputEnabled(), enabled);
}

KORVEL_TEST_MAIN(TestDrillServices)
#include "tst_drillservices.moc"

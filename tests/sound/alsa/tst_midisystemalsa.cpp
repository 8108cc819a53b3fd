/*
 * Tests the ALSA MIDI system through its shared instance, mostly by way of the built-in
 * synthesizer. Whether the synthesizer is listed is settled when the instance is created, so a
 * test that changes the environment or the sound font folders destroys the instance and asks for a
 * new one. cleanup puts both settings back and destroys the instance, so that the next test starts
 * with its own.
 */
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "support/fluidsynthrendering.h"
#include "sound/alsa/midisystemalsa.h"
#include "sound/midi/midiinput.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/testregistry.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char BuiltInSynth[] = "Built-in synthesizer";

// CI machines have no sequencer; there the system lists no port at all.
bool hasSequencer()
{
    return QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
}

} // namespace

class TestMidiSystemAlsa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void builtInSynthesizerComesFirst();
    void noSynthesizer_data();
    void noSynthesizer();
    void refreshKeepsTheSynthesizerWithItsFonts();
    void instanceAfterDestroyIsNew();

private:
    QStringList m_soundFontFolders;
};

void TestMidiSystemAlsa::initTestCase()
{
    // The test environment keeps the synthesizer out of other tests' lists.
    qunsetenv("DISABLE_FLUIDSYNTH");
    // An instance made while the variable was still set would have no synthesizer.
    TMidiSystem::destroyInstance();
    initResourceSearchPaths();
    // Read after the paths are set up, so that cleanup restores the real folders.
    m_soundFontFolders = QDir::searchPaths(QStringLiteral("soundfonts"));
    // A skip in initTestCase skips all the tests of the class.
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
}

void TestMidiSystemAlsa::cleanup()
{
    qunsetenv("DISABLE_FLUIDSYNTH");
    QDir::setSearchPaths(QStringLiteral("soundfonts"), m_soundFontFolders);
    TMidiSystem::destroyInstance();
}

void TestMidiSystemAlsa::builtInSynthesizerComesFirst()
{
    TMidiSystem *system = TMidiSystem::instance();
    QVERIFY(qobject_cast<TMidiSystemAlsa *>(system));
    QVERIFY(!system->outputs.isEmpty());
    QCOMPARE(system->outputs.first()->name, QLatin1String(BuiltInSynth));
    QVERIFY(system->outputs.first()->isBuiltInSynth());
    if (!hasSequencer()) {
        QCOMPARE(system->outputNames(), QStringList{QLatin1String(BuiltInSynth)});
        QVERIFY(system->inputs.isEmpty());
    }
}

void TestMidiSystemAlsa::noSynthesizer_data()
{
    QTest::addColumn<bool>("disabled");

    QTest::newRow("DISABLE_FLUIDSYNTH set") << true;
    QTest::newRow("GM font missing") << false;
}

void TestMidiSystemAlsa::noSynthesizer()
{
    QFETCH(bool, disabled);

    QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    if (disabled)
        qputenv("DISABLE_FLUIDSYNTH", "");
    else
        QDir::setSearchPaths(QStringLiteral("soundfonts"), {emptyFolder.path()});
    // Has to follow the change above: an instance that already exists would be handed out again
    // with the synthesizer it has.
    TMidiSystem::destroyInstance();
    TMidiSystem *system = TMidiSystem::instance();

    QVERIFY(!system->outputNames().contains(QLatin1String(BuiltInSynth)));
    if (!hasSequencer())
        QVERIFY(system->outputs.isEmpty());
    TTaskResult result;
    // With no synthesizer there is no font to load, and that counts as success.
    QVERIFY(system->loadSounds(result));
    QVERIFY(result.isOk());
}

void TestMidiSystemAlsa::refreshKeepsTheSynthesizerWithItsFonts()
{
    TMidiSystem *system = TMidiSystem::instance();
    QVERIFY(!system->outputs.isEmpty());
    auto *synth = qobject_cast<TMidiOutputFluidsynth *>(system->outputs.first());
    QVERIFY(synth);
    TTaskResult result;
    QVERIFY2(system->loadSounds(result), qPrintable(result.message()));
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(*synth)), 1);

    system->refreshOutputs();
    system->refreshOutputs();
    // The refreshed list holds the same object, not a new one of the same name, and holds it once;
    // its loaded font stays.
    QCOMPARE(system->outputs.first(), synth);
    QCOMPARE(system->outputs.count(synth), 1);
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(*synth)), 1);
    // Loading again must not stack a second copy of the font on the synthesizer.
    QVERIFY(system->loadSounds(result));
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(*synth)), 1);
}

void TestMidiSystemAlsa::instanceAfterDestroyIsNew()
{
    // A QPointer turns null when its object is deleted. That proves the system and its output are
    // gone, which comparing addresses would not, as a new object may get the old address.
    const QPointer<TMidiSystem> first = TMidiSystem::instance();
    const QPointer<TMidiOutput> synth = first->outputs.first();
    TMidiSystem::destroyInstance();
    QVERIFY(first.isNull());
    QVERIFY(synth.isNull());
    TMidiSystem *second = TMidiSystem::instance();
    QVERIFY(second);
    QCOMPARE(second->outputs.first()->name, QLatin1String(BuiltInSynth));
}

KORVEL_TEST_GUILESS_MAIN(TestMidiSystemAlsa)
#include "tst_midisystemalsa.moc"

/*
 * Checks how the single TMidiSystem instance depends on the installed factory. The factory is
 * consulted when instance() has to make a system, so init and cleanup destroy the current one
 * around every test, and a test must install its factory before its first call of instance().
 */
#include "core/base/taskresult.h"
#include "sound/alsa/midisystemalsa.h"
#include "sound/midi/midisystem.h"
#include "support/testregistry.h"

#include <QTest>

// The MIDI system is made by the factory installed at start-up (the test
// registry installs the ALSA one, as the program does); without a factory
// the system has no devices.
class TestMidiSystem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpInstallsTheAlsaSystem();
    void madeByTheInstalledFactory();
    void withoutFactoryHasNoDevices();

private:
    // The factory found at start-up, read by init and put back by cleanup.
    TMidiSystem::Factory m_installed = nullptr;
};

namespace {

class FactoryMidiSystem : public TMidiSystem
{
public:
    void refreshInputs() override {}
    void refreshOutputs() override {}
    bool loadSounds(TTaskResult &) override { return true; }
};

TMidiSystem *makeFactoryMidiSystem()
{
    return new FactoryMidiSystem;
}

} // namespace

void TestMidiSystem::init()
{
    // installFactory returns the factory it replaces, so swapping in null and back reads the
    // current one without changing it.
    m_installed = TMidiSystem::installFactory(nullptr);
    TMidiSystem::installFactory(m_installed);
    TMidiSystem::destroyInstance();
}

void TestMidiSystem::cleanup()
{
    // Runs after a failed test too, so a factory installed by one test never reaches the next.
    TMidiSystem::installFactory(m_installed);
    TMidiSystem::destroyInstance();
}

void TestMidiSystem::startUpInstallsTheAlsaSystem()
{
    QVERIFY(m_installed);
    QVERIFY(qobject_cast<TMidiSystemAlsa *>(TMidiSystem::instance()));
}

void TestMidiSystem::madeByTheInstalledFactory()
{
    QVERIFY(TMidiSystem::installFactory(makeFactoryMidiSystem) == m_installed);
    TMidiSystem *system = TMidiSystem::instance();
    // FactoryMidiSystem has no Q_OBJECT macro, so qobject_cast could not tell it from its base;
    // dynamic_cast can.
    QVERIFY(dynamic_cast<FactoryMidiSystem *>(system));
    QCOMPARE(TMidiSystem::instance(), system);
    // A factory installed later leaves the system made alone.
    TMidiSystem::installFactory(nullptr);
    QCOMPARE(TMidiSystem::instance(), system);
}

void TestMidiSystem::withoutFactoryHasNoDevices()
{
    TMidiSystem::installFactory(nullptr);
    TMidiSystem *system = TMidiSystem::instance();
    // Even with no factory, instance() gives a usable object: refreshing leaves both name lists
    // empty and loadSounds succeeds.
    QVERIFY(!qobject_cast<TMidiSystemAlsa *>(system));
    system->refreshInputs();
    system->refreshOutputs();
    QVERIFY(system->inputNames().isEmpty());
    QVERIFY(system->outputNames().isEmpty());
    TTaskResult result;
    QVERIFY(system->loadSounds(result));
}

KORVEL_TEST_GUILESS_MAIN(TestMidiSystem)
#include "tst_midisystem.moc"

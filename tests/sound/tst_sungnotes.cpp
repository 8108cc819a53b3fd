#include "data/settings/programsettings.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "support/alsamicrophonefile.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/notes/noteoperations.h"
#include "theory/pitch.h"

#include <QDir>
#include <QTest>

#include <memory>

// Notes sung into the microphone reach the note input hub by the
// program's own road: ALSA's default capture device (the test's
// microphone file), the wave analyser's pitch tracker, and the hub, which
// spells them after the notes the question expects. A hub moved on to the
// next expected note after each, as the singing forms move it, reports a
// sung arpeggio note by note, each in the octave it was sung in, also when
// that is not the question's octave.
class TestSungNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void arpeggioArrivesNoteByNote_data();
    void arpeggioArrivesNoteByNote();

private:
    TemporaryHome m_home;
    TProgramSettings m_savedSettings;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
};

namespace {

const QString defaultInput = QStringLiteral("Default");
// The question's notes are crotchets.
constexpr int questionDuration = 4;
// The analysis runs on a loaded machine under the sanitizers.
constexpr int heardTimeoutMs = 30000;

TMidiHub &hub()
{
    return TAudioSystem::instance()->midiHub;
}

} // namespace

void TestSungNotes::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_savedSettings = *TProgramSettings::instance();
    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshInputDevices();
    QVERIFY2(waves->inputDeviceNames.contains(defaultInput),
             qPrintable(waves->inputDeviceNames.join(QStringLiteral(" | "))));
}

void TestSungNotes::cleanup()
{
    TAudioSystem::instance()->stopAll();
    hub().setWaveInput(nullptr);
    TProgramSettings::setInstance(m_savedSettings);
}

void TestSungNotes::arpeggioArrivesNoteByNote_data()
{
    using N = TNoteNameClass;
    QTest::addColumn<QList<int>>("sung");
    QTest::addColumn<QList<TPitch>>("heard");

    // Middle C is C in octave 5, MIDI 60.
    QTest::newRow("C major from middle C")
        << QList<int>{60, 64, 67}
        << QList<TPitch>{TPitch(N::nnC, 5), TPitch(N::nnE, 5), TPitch(N::nnG, 5)};
    QTest::newRow("an octave lower")
        << QList<int>{48, 52, 55}
        << QList<TPitch>{TPitch(N::nnC, 4), TPitch(N::nnE, 4), TPitch(N::nnG, 4)};
    // The singer breathes for 100 ms between the two Cs.
    QTest::newRow("a note sung again")
        << QList<int>{60, 60, 64}
        << QList<TPitch>{TPitch(N::nnC, 5), TPitch(N::nnC, 5), TPitch(N::nnE, 5)};
}

void TestSungNotes::arpeggioArrivesNoteByNote()
{
    QFETCH(QList<int>, sung);
    QFETCH(QList<TPitch>, heard);

    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input = true;
    settings->mic_input_device = defaultInput;
    hub().setActive(true);
    QVERIFY(TAudioSystem::instance()->openSoundInput(nullptr));
    QCOMPARE(hub().waveInput()->name, defaultInput);
    hub().setAnalyserMode(0);

    // The question is C major from middle C, whatever is sung.
    using N = TNoteNameClass;
    QList<TMidiPlayNote> expected;
    appendPitchNotes(expected, {TPitch(N::nnC, 5), TPitch(N::nnE, 5), TPitch(N::nnG, 5)},
                     questionDuration);
    hub().setExpectedNotes(expected, true);
    hub().setPitchRange(TPitch(TNoteNameClass::nnG, 3), TPitch(TNoteNameClass::nnC, 6));
    QList<TPitch> noteOns;
    QList<TPitch> noteOffs;
    connect(&hub(), &TMidiHub::noteOn, this, [&noteOns](TNoteName name, int octave) {
        noteOns << TPitch(name, octave);
        hub().setExpectedNoteIndex(noteOns.size());
    });
    connect(&hub(), &TMidiHub::noteOff, this,
            [&noteOffs](TNoteName name, int octave) { noteOffs << TPitch(name, octave); });

    QVERIFY(TAudioSystem::instance()->openMicrophone(nullptr, false));
    TAudioSystem::instance()->startListening(true);
    QVERIFY(hub().isWaveInputRecording());
    m_microphone->say(testtones::sungNotes(sung, float(AlsaMicrophoneFile::SampleRate)));
    // The last note has ended once the hub lets it go.
    QTRY_VERIFY_WITH_TIMEOUT(!noteOffs.isEmpty() && noteOffs.last() == heard.last(),
                             heardTimeoutMs);
    hub().disconnect(this);
    QCOMPARE(noteOns, heard);
}

KORVEL_TEST_MAIN(TestSungNotes)
#include "tst_sungnotes.moc"

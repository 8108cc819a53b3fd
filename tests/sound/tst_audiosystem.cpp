/*
 * Drives the audio facade with in-memory buffers and scripted devices, then compares extracts,
 * signals, message boxes and settings with expected values. The convertible and playable input
 * comes from midiData(), a small MIDI file whose length, key, tempo and metre are known in
 * advance. The facade and the program settings are singletons, so their state carries over from
 * one test to the next, while the device lists are local to a test. For that reason the tests that
 * play MIDI stop the facade and detach its player before the lists go out of scope.
 */
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/settings/programsettings.h"
#include "sound/audio/waveoutput.h"
#include "sound/audiosystem.h"
#include "sound/conversionprogress.h"
#include "sound/media/mediasource.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/messageboxrecorder.h"
#include "support/midibytes.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveoutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"
#include "theory/notename.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <QBuffer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Converting media items: the media information recorded in the file's
// default extract, the encoding with its progress, and the failures.
// Playing sound data: MIDI files on the MIDI output, the errors, the
// choice of the wave output and the relays of its progress and volume.
class TestAudioSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // Must stay the first test: Qt Test runs the slots in the order of declaration, and cleanup()
    // replaces the start-up progress with ProgressProbe after the first one.
    void progressFormOfTheScreensShowsWhileEncoding();
    void withoutOutputOnlyTheInformationIsRecorded();
    void withOutputTheProgressFollowsTheEncoding();
    void failures_data();
    void failures();

    void midiFilePlaysOnTheMidiOutput();
    void soundDataFailures_data();
    void soundDataFailures();
    void missingWaveOutputNameSelectsTheDefault();
    void waveOutputProgressAndVolumeAreRelayed_data();
    void waveOutputProgressAndVolumeAreRelayed();
    void replayWithoutRecorderShowsAnError();

private:
    TemporaryHome m_home;
};

namespace {

// Records the progress a conversion shows.
class ProgressProbe : public QObject, public TConversionProgress
{
    Q_OBJECT

public:
    // Static because the factory below is a plain function without an object; cleanup() empties
    // the list, so a test sees the messages of its own conversions and no others.
    static QStringList messages;
    // Watches the latest probe without owning it. The pointer turns null when the conversion
    // destroys the probe, which is how a test sees that the progress is gone.
    static QPointer<ProgressProbe> last;

    // Has the form installConversionProgress() takes. Ownership passes to the caller, and just the
    // guarded pointer and the message stay behind for the checks.
    static std::unique_ptr<TConversionProgress> make(QWidget *parent, const QString &message)
    {
        Q_UNUSED(parent)
        messages.append(message);
        auto probe = std::make_unique<ProgressProbe>();
        last = probe.get();
        return probe;
    }

    void setProgressPercent(int percent) override { Q_UNUSED(percent) }
    void setProgressValueMaximum(int value, int maximum) override
    {
        Q_UNUSED(value)
        Q_UNUSED(maximum)
    }
};

QStringList ProgressProbe::messages;
QPointer<ProgressProbe> ProgressProbe::last;

// 4/4 in E flat major at 120 crotchets a minute, twenty crotchets long.
QByteArray midiData()
{
    // At 96 ticks a crotchet, the delta 8f 00 is 15 * 128 = 1920 ticks, or 20 crotchets. The tempo
    // 07 a1 20 is 500000 microseconds a crotchet, so the note lasts 20 * 500 = 10000 ms, the
    // END_POS and duration the tests expect. The note is 3c = 60 with velocity 40 = 64.
    return midiFile(0, 96,
                    {midiTrackChunk("00 ff 58 04 04 02 18 08  00 ff 59 02 fd 00"
                                    "  00 ff 51 03 07 a1 20  00 90 3c 40  8f 00 80 3c 00")});
}

// A media file with one extract, flagged as the default, where a conversion records its
// information. The extract points back at the file member, so the struct must stay where it was
// built: in a copy, the extract would still point at the file of the first object.
struct FileWithDefaultExtract
{
    FileWithDefaultExtract()
    {
        extract = new TContentExtract;
        extract->IS_DEFAULT = true;
        extract->file = &file;
        file.extracts.append(extract);
    }

    TContentFile file;
    TContentExtract *extract;
};

} // namespace

void TestAudioSystem::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The seed database ends with this function, so the tests work on what load() has taken from
    // it by then.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    // With the General MIDI set-up on, opening an output could put a reset and channel volumes in
    // front of the notes a test looks for.
    TProgramSettings::instance()->midi_gm_reset = false;
}

void TestAudioSystem::cleanup()
{
    ProgressProbe::messages.clear();
    // Runs after a test rather than before it, which leaves the first test with the progress
    // installed at start-up.
    TAudioSystem::installConversionProgress(ProgressProbe::make);
}

void TestAudioSystem::progressFormOfTheScreensShowsWhileEncoding()
{
    // Runs first, with the progress the screens installed at start-up.
    QWidget window;
    QByteArray bytes = midiData();
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &item.file, &in, &out, &window, false));
    // The progress form is shared and outlives the conversion: it is hidden, not deleted, so its
    // parent can still be read here. The parent is the window handed to convertMedia().
    QVERIFY(TLongRunningTask::hasProgressForm());
    TProgressForm *form = TLongRunningTask::sharedProgressForm;
    QCOMPARE(form->parentWidget(), &window);
    QVERIFY(form->isHidden());
}

void TestAudioSystem::withoutOutputOnlyTheInformationIsRecorded()
{
    QByteArray bytes = midiData();
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    // A null output device asks for the media information alone: nothing is encoded, and no
    // progress is made, as the empty message list below shows.
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &item.file, &in, nullptr, nullptr, false));
    QCOMPARE(item.extract->END_POS, 10000);
    // The key signature counts sharps as positive and flats as negative, so -3 is three flats,
    // which in major gives the tonic E flat.
    QCOMPARE(item.extract->START_KEY_SIG, -3);
    QCOMPARE(item.extract->START_TONIC_NOTE, int(TNoteNameClass::nnEfl));
    QCOMPARE(item.extract->START_TEMPO, 120);
    QCOMPARE(item.extract->timeSig, TTimeSigClass::ts44);
    QVERIFY(ProgressProbe::messages.isEmpty());

    FileWithDefaultExtract skipped;
    // The call above has read from this buffer. Rewinding offers the same data again, so it is the
    // last argument, now true, that leaves END_POS at 0, and not an input already at its end.
    in.seek(0);
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &skipped.file, &in, nullptr, nullptr, true));
    QCOMPARE(skipped.extract->END_POS, 0);
}

void TestAudioSystem::withOutputTheProgressFollowsTheEncoding()
{
    QByteArray bytes = midiData();
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    // Counted before the conversion, since the facade is shared and may already have children from
    // earlier tests.
    const int sourcesBefore = TAudioSystem::instance()->children().size();
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &item.file, &in, &out, nullptr, false));
    QCOMPARE(ProgressProbe::messages, QStringList({"Converting media"}));
    // The message above proves that a probe was made, so a null pointer here means the conversion
    // destroyed it before returning.
    QVERIFY(ProgressProbe::last.isNull());
    QCOMPARE(item.extract->END_POS, 10000);
    // Objects given to deleteLater() normally wait for the event loop, which does not run here.
    // Sending the deferred deletions by hand lets the child count return to its earlier value if
    // the conversion left nothing behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(TAudioSystem::instance()->children().size(), sourcesBefore);
}

void TestAudioSystem::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The message quotes the leading bytes in hexadecimal: "abc" is 61 62 63.
    QTest::newRow("unknown data") << QByteArray("abc") << "Unknown sound data starting with 616263.";
    QTest::newRow("division 0") << midiFile(0, 0, {midiTrackChunk("00 90 3c 40")})
                                << "Unsupported MIDI division 0.";
}

void TestAudioSystem::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    QVERIFY(!TAudioSystem::instance()->convertMedia(result, &item.file, &in, &out, nullptr, false));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    // Both failures are found before the encoding starts, so no progress may have appeared and the
    // extract must be untouched.
    QVERIFY(ProgressProbe::messages.isEmpty());
    QCOMPARE(item.extract->END_POS, 0);
}

void TestAudioSystem::midiFilePlaysOnTheMidiOutput()
{
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Synth"));
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));
    int durationMs = 0;
    QCOMPARE(sound->playSoundData(midiData(), &durationMs), QString());
    QCOMPARE(durationMs, 10000);
    // The notes are played after playSoundData() has returned, so the check polls. Channel 1, note
    // 60 and velocity 64 are those of the note in midiData().
    QTRY_VERIFY(output->shortWords().contains(noteOnMessage(1, 60, 64)));
    sound->stopAll();
    // The hub belongs to the lasting facade, but the output goes with the local device lists, so
    // the player is detached first.
    sound->midiHub.setMidiPlay(nullptr);
}

void TestAudioSystem::soundDataFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("keepsTheSource");
    // Empty data is refused before anything is replaced, so the playing source and wave output
    // survive. Unknown data gets further: by the time it is refused, the old source and output are
    // gone.
    QTest::newRow("empty") << QByteArray() << "Sound data is empty." << true;
    // The escape \x02 ends at the x, which is no hexadecimal digit, so the five bytes are 01 02 78
    // 79 7a, as in the message. A letter from a to f in that place would be read as part of the
    // escape.
    QTest::newRow("unknown") << QByteArray("\x01\x02xyz", 5)
                             << "Unknown sound data starting with 010278797a." << false;
}

void TestAudioSystem::soundDataFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, keepsTheSource);
    SoundDeviceLists devices;
    devices.addMidiOutput(QStringLiteral("Synth"));
    ScriptedWaveOutput *output = devices.addWaveOutput(QStringLiteral("Speakers"));
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));
    QCOMPARE(sound->playSoundData(midiData()), QString());
    QPointer<TMediaSource> source = sound->mediaSource();
    QVERIFY(source);
    // Asking for the volume is what makes the facade select a wave output. waveOutput() just
    // reports the current one, so it has to come second; in the "unknown" row it is null at the
    // end although Speakers is still listed.
    QCOMPARE(sound->waveOutputVolume(), 100);
    QCOMPARE(sound->waveOutput(), static_cast<TWaveOutput *>(output));

    QCOMPARE(sound->playSoundData(bytes), message);
    QCOMPARE(sound->mediaSource(), keepsTheSource ? source.data() : nullptr);
    QCOMPARE(sound->waveOutput(), static_cast<TWaveOutput *>(keepsTheSource ? output : nullptr));
    sound->stopAll();
    sound->midiHub.setMidiPlay(nullptr);
}

void TestAudioSystem::missingWaveOutputNameSelectsTheDefault()
{
    SoundDeviceLists devices;
    ScriptedWaveOutput *speakers = devices.addWaveOutput(QStringLiteral("Speakers"));
    ScriptedWaveOutput *headphones = devices.addWaveOutput(QStringLiteral("Headphones"));
    TProgramSettings *settings = TProgramSettings::instance();
    TAudioSystem *sound = TAudioSystem::instance();

    settings->waveOutputDeviceInUse = QStringLiteral("Unplugged");
    // The fall-back is told.
    QTest::ignoreMessage(QtWarningMsg,
                         "The sound output device \"Unplugged\" is not available; \"Speakers\" plays instead.");
    // This call triggers the selection and with it the warning announced above; the test fails if
    // that warning does not come. Speakers is the first output added.
    QCOMPARE(sound->waveOutputVolume(), 100);
    QCOMPARE(sound->waveOutput(), static_cast<TWaveOutput *>(speakers));

    settings->waveOutputDeviceInUse = QStringLiteral("Headphones");
    // The setting is looked at again on this call, so a changed name takes effect although another
    // output is already selected.
    QCOMPARE(sound->waveOutputVolume(), 100);
    QCOMPARE(sound->waveOutput(), static_cast<TWaveOutput *>(headphones));
    sound->setWaveOutputVolume(40, true);
    QCOMPARE(sound->waveOutputVolume(), 40);
    QCOMPARE(settings->soundOutputVolumes.value(QStringLiteral("Headphones")), 40);
    // Volumes are kept by device name: the 40 set for Headphones must not reach the output used
    // before.
    QCOMPARE(speakers->volume(), 1.0f);
    sound->stopAll();
}

void TestAudioSystem::waveOutputProgressAndVolumeAreRelayed_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QVariantList>("stopped");
    QTest::newRow("progress") << int(TWaveOutput::Progress) << QVariantList();
    // A stop carries one argument: false when the sound ran to its end, true when it was cut
    // short. Mere progress sends no stop at all.
    QTest::newRow("finished") << int(TWaveOutput::Finished) << QVariantList{false};
    QTest::newRow("stopped") << int(TWaveOutput::Stopped) << QVariantList{true};
}

void TestAudioSystem::waveOutputProgressAndVolumeAreRelayed()
{
    QFETCH(int, state);
    QFETCH(QVariantList, stopped);
    SoundDeviceLists devices;
    ScriptedWaveOutput *output = devices.addWaveOutput(QStringLiteral("Speakers"));
    TAudioSystem *sound = TAudioSystem::instance();
    // Selects the output, which connects its reports to the facade; without this call the spies
    // below would see nothing.
    QCOMPARE(sound->waveOutputVolume(), 100);
    QSignalSpy progress(sound, &TAudioSystem::wavePlayProgress);
    QSignalSpy stops(sound, &TAudioSystem::wavePlayStopped);
    QSignalSpy volumes(sound, &TAudioSystem::waveOutVolumeChangedEvent);

    output->report(1500, TWaveOutput::PlayState(state));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first(), (QVariantList{1500u, state}));
    QVariantList stopArguments;
    for (const QVariantList &arguments : qAsConst(stops))
        stopArguments.append(arguments);
    QCOMPARE(stopArguments, stopped);

    output->setVolume(0.257f);
    QCOMPARE(volumes.count(), 1);
    // 0.257 is 25.7 percent; the relay cuts off the fraction, giving 25 and not 26.
    QCOMPARE(volumes.first(), QVariantList{25});

    // Closing the output reports a stop and ends the relays.
    stops.clear();
    sound->stopAll();
    QCOMPARE(stops.count(), 1);
    QCOMPARE(stops.first(), QVariantList{true});
    // The output object still exists and can report, but the facade no longer listens: the
    // progress count stays at the 1 from before.
    output->report(0, TWaveOutput::Finished);
    QCOMPARE(progress.count(), 1);
}

void TestAudioSystem::replayWithoutRecorderShowsAnError()
{
    // No microphone has been attached in this run, so there is no recorder.
    TMessageBoxRecorder boxes;
    // Depends on the tests before it in this class: one that opened the sound input would give the
    // facade a recorder and change the outcome.
    QVERIFY(!TAudioSystem::instance()->replayRecording(nullptr));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Unable to play recording"));
    QCOMPARE(boxes.last().text, QStringLiteral("Cannot open recorder"));
}

// The classes with Q_OBJECT are defined in this source file and not in a header, so the generated
// moc code has to be included after them.
KORVEL_TEST_MAIN(TestAudioSystem)
#include "tst_audiosystem.moc"

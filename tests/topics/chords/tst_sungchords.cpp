/*
 * Drives the two sung chord forms end to end for four data rows. Each row points the program
 * settings at the test devices, opens them, builds a level, drill and form through makeForm,
 * starts recording, and only then feeds synthesised notes to the microphone. The wait for
 * questionEnded joins the sound side to the marking side; after it the lights, the mark and the
 * replayed recording are checked in turn. The devices are shared by all rows, while the form,
 * drill, level and settings are put back by cleanup after each one.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/singingprotocol.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/media/pcmsource.h"
#include "student/resultform.h"
#include "support/alsamicrophonefile.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveoutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimidrillform.h"
#include "topics/chords/vchoimilevel.h"
#include "topics/chords/vchoimitopic.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosindrillform.h"
#include "topics/chords/vchosinlevel.h"
#include "topics/chords/vchosintopic.h"
#include "widgets/ledwidget.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using N = TNoteNameClass;

enum SungForm { ChordSinging, ChordImitation };

const QString defaultInput = QStringLiteral("Default");
const QString speakerName = QStringLiteral("Speaker");
constexpr int majorTriad = 17;
constexpr int majorTonic = 1;
// The tenor's range, C4 to A5, holds C major from middle C (C5) and an
// octave lower.
constexpr int tenorVoice = 1;
// The analysis runs on a loaded machine under the sanitizers.
constexpr int heardTimeoutMs = 30000;

// The microphone's 16-bit samples hold the sung peak to well within this.
constexpr float peakTolerance = 0.01f;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

// The level's range and fixed starting note: C major from middle C.
void startOnMiddleC(TLevelStartNoteRange &start)
{
    start.range.rangeType = TPitchRange::Custom;
    start.range.bottom = TPitch(N::nnC, 4);
    start.range.top = TPitch(N::nnC, 6);
    start.fixedStart = true;
    start.startNote = TPitch(N::nnC, 5);
}

float peakOf(const QVector<float> &samples)
{
    // Starting from zero makes an empty list give a peak of 0. The absolute value lets a negative
    // trough count as much as a crest, so samples 0.2 and -0.5 give 0.5.
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

// QTest stores column values in QVariant, so addColumn and QFETCH need this type registered. The
// macro specialises a Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(SungForm)

// The chord singing and chord imitation forms heard through the
// program's own microphone road: a sung arpeggio goes into ALSA's default
// capture device (the test's microphone file), through the wave analyser's
// pitch tracker and the note input hub, lights the form's lights and ends
// the question; the drill marks what was heard, and its result page
// replays the recording.
class TestSungChords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sungArpeggioIsMarked_data();
    void sungArpeggioIsMarked();

private:
    // A C major question from middle C, upward, on the form's drill.
    TDrillForm *makeForm(SungForm form);
    QList<bool> litLights() const;

    // Members are destroyed in reverse order of declaration, so the temporary home outlives the
    // objects declared after it, and the form goes before its drill and the drill before the
    // levels.
    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    TProgramSettings m_savedSettings;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Belongs to m_devices and is never deleted here. It is usable only while m_devices exists.
    ScriptedWaveOutput *m_speaker = nullptr;
    // The drill is given its level as a plain pointer, so the level is kept here for as long as
    // the drill may use it. One row fills just one of the two level members.
    std::unique_ptr<TVChoSinLevel> m_singingLevel;
    std::unique_ptr<TVChoImiLevel> m_imitationLevel;
    std::unique_ptr<TDrill> m_drill;
    std::unique_ptr<TDrillForm> m_form;
};

void TestSungChords::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    m_savedSettings = *TProgramSettings::instance();

    // The microphone is started before the input list is refreshed below, so the check for the
    // default device looks at a list made with the microphone in place.
    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
    // The question's first note, or the whole chord, plays on a recording
    // MIDI output; the microphone is ALSA's.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_speaker = m_devices->addWaveOutput(speakerName);
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshInputDevices();
    QVERIFY2(waves->inputDeviceNames.contains(defaultInput),
             qPrintable(waves->inputDeviceNames.join(QStringLiteral(" | "))));
}

void TestSungChords::cleanupTestCase()
{
    m_devices.reset();
    m_seed.reset();
}

void TestSungChords::cleanup()
{
    // The order matters: the form was built on the drill, and the drill was handed a pointer to
    // the level, so each user goes before what it uses. QTest runs this even after a failed check,
    // when some of these may still be null, and reset() accepts that.
    m_form.reset();
    m_drill.reset();
    m_singingLevel.reset();
    m_imitationLevel.reset();
    sound()->stopAll();
    // The hub belongs to the shared audio system and outlives the row, so both its connections are
    // cleared to keep one row's devices out of the next.
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    TProgramSettings::setInstance(m_savedSettings);
}

// Returns null when the chord cannot be added to the level. Otherwise m_form owns the result, and
// the pointer is good until cleanup runs.
TDrillForm *TestSungChords::makeForm(SungForm form)
{
    if (form == ChordSinging) {
        m_singingLevel = std::make_unique<TVChoSinLevel>();
        TChord *chord = m_singingLevel->chords.addChord(majorTriad);
        if (!chord)
            return nullptr;
        chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(majorTonic));
        startOnMiddleC(m_singingLevel->startNoteRange);
        auto *drill = new TVChoSinDrill(&TVChoSinTopic::classical(), nullptr);
        // Ownership is taken at once, before the level is set and the form built, so the drill is
        // released by cleanup whatever happens later in the row.
        m_drill.reset(drill);
        drill->setTopicLevel(m_singingLevel.get(), {});
        m_form = std::make_unique<TVChoSinDrillForm>(drill, nullptr);
    } else {
        m_imitationLevel = std::make_unique<TVChoImiLevel>();
        if (!m_imitationLevel->chords.addChord(majorTriad))
            return nullptr;
        // The chord is asked only as a rising melody, not as a block, so the notes are expected
        // one after another from the bottom.
        m_imitationLevel->asMelodyUp = true;
        m_imitationLevel->asChord = false;
        startOnMiddleC(m_imitationLevel->startNoteRange);
        auto *drill = new TVChoImiDrill(&TVChoImiTopic::classical(), nullptr);
        m_drill.reset(drill);
        drill->setTopicLevel(m_imitationLevel.get(), {});
        m_form = std::make_unique<TVChoImiDrillForm>(drill, nullptr);
    }
    m_form->setInputConnected(true);
    return m_form.get();
}

QList<bool> TestSungChords::litLights() const
{
    QList<bool> lit;
    // The lights are found by object name and are numbered from 1, so progress1 becomes element 0
    // of the list. The value is read without a null check: m_form must be set and have a light for
    // each number.
    for (int k = 1; k <= TSingingProtocol::chordLightCount; ++k)
        lit << m_form->findChild<TLedWidget *>(QStringLiteral("progress%1").arg(k))->value();
    return lit;
}

void TestSungChords::sungArpeggioIsMarked_data()
{
    QTest::addColumn<SungForm>("form");
    QTest::addColumn<QList<int>>("sung");
    QTest::addColumn<bool>("correct");
    // Chord singing says it in the answer's caption, chord imitation in
    // the assessment.
    QTest::addColumn<QString>("octaveText");
    QTest::addColumn<int>("complexCorrect");

    const QList<int> middleC{60, 64, 67};
    // Each note is 12 semitones under its partner in middleC: 60, 64, 67 become 48, 52, 55. The
    // chord's shape is unchanged, so only the octave can make the answer wrong.
    const QList<int> octaveLow{48, 52, 55};
    const QString low = QStringLiteral(" - 1 octave too low");
    QTest::newRow("singing, C major") << ChordSinging << middleC << true << QString() << 3;
    QTest::newRow("singing, an octave low") << ChordSinging << octaveLow << false << low << 0;
    QTest::newRow("imitation, C major") << ChordImitation << middleC << true << QString() << 3;
    QTest::newRow("imitation, an octave low") << ChordImitation << octaveLow << false << low << 0;
}

void TestSungChords::sungArpeggioIsMarked()
{
    QFETCH(SungForm, form);
    QFETCH(QList<int>, sung);
    QFETCH(bool, correct);
    QFETCH(QString, octaveText);
    QFETCH(int, complexCorrect);

    // The settings are filled in before the devices are opened. The comparison of the input's name
    // further down confirms that the chosen device reached the hub.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input = true;
    settings->mic_input_device = defaultInput;
    settings->USER_SINGLE_VOICE = tenorVoice;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    settings->waveOutputDeviceInUse = speakerName;
    QVERIFY(sound()->openMidiOutput(nullptr));
    QVERIFY(sound()->openSoundInput(nullptr));
    sound()->midiHub.setActive(true);
    QCOMPARE(sound()->midiHub.waveInput()->name, defaultInput);

    TDrillForm *drillForm = makeForm(form);
    QVERIFY(drillForm);
    TTaskResult result;
    QVERIFY2(drillForm->startQuestion(result), qPrintable(result.fullText()));
    QVERIFY(QTest::qWaitForWindowExposed(drillForm));
    // The spy is attached before the click, so an early end of the question would be recorded too.
    QSignalSpy ended(drillForm, &TDrillForm::questionEnded);
    QPushButton *start = drillForm->submitButton();
    QCOMPARE(start->text(), TSingingProtocol::startText());
    QTest::mouseClick(start, Qt::LeftButton);
    // Recording must already be running when the notes are fed in, or the first of them could be
    // missed.
    QVERIFY(sound()->midiHub.isWaveInputRecording());

    const QVector<float> said = testtones::sungNotes(sung, float(AlsaMicrophoneFile::SampleRate));
    m_microphone->say(said);
    QVERIFY(ended.wait(heardTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!sound()->midiHub.isWaveInputRecording());
    // The expected lights do not depend on the row: three sung notes light three of the nine even
    // when they are an octave low. Right or wrong is decided only by the assessment that follows.
    const QList<bool> threeLit{true, true, true, false, false, false, false, false, false};
    QCOMPARE(litLights(), threeLit);

    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, correct);
    // The chord's notes are scored together with the octave: a correct row scores 3, and the row
    // an octave low scores 0, although its intervals are right.
    QCOMPARE(m_drill->questionComplexScore.correct, complexCorrect);
    const QString marked = form == ChordSinging
        ? qobject_cast<TVChoSinDrill *>(m_drill.get())->answerCaption
        : m_drill->assessmentText;
    if (octaveText.isEmpty())
        QVERIFY2(!marked.contains(QStringLiteral("octave")), qPrintable(marked));
    else
        QVERIFY2(marked.contains(octaveText), qPrintable(marked));

    // The result page replays what the microphone recorded: the sung sound
    // at its own level, most of it (listening stopped once the last note
    // was heard).
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    page->show();
    // Earlier sounds are dropped so that the single entry expected below can only be the replay.
    // The message box recorder is in place before the click to catch an error box.
    m_speaker->played.clear();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(page->replaySingingButton(), Qt::LeftButton);
    page->hide();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_speaker->played.size(), 1);
    TPcmSource *recording = m_speaker->played.first();
    QVERIFY(recording);
    QCOMPARE(recording->samplingRate, quint32(AlsaMicrophoneFile::SampleRate));
    TTaskResult read;
    const QVector<float> recorded = recording->channelSamples(0, read);
    QVERIFY2(read.isOk(), qPrintable(read.fullText()));
    // Length is checked loosely because recording stops early: for 80000 samples sung, more than
    // 40000 must come back. The peak is checked tightly, since a replay at another volume would
    // change it.
    QVERIFY(recorded.size() > said.size() / 2);
    QVERIFY(qAbs(peakOf(recorded) - peakOf(said)) < peakTolerance);
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here, after the class.
KORVEL_TEST_MAIN(TestSungChords)
#include "tst_sungchords.moc"

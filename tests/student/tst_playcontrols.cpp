/*
 * Plays MIDI bytes, a score, a media source and an audio extract through TPlayControls rows, and
 * checks the buttons, the signals and the failure boxes. init() opens a recording MIDI output and
 * makes an empty window, to which shownRow() adds rows. Sound travels from a row through the
 * shared TAudioSystem to the output, whose note-on keys tell which row or medium was heard; each
 * medium has its own key for that reason. forget() must come before a check that a note sounds
 * anew.
 */
#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "notation/model/notationscore.h"
#include "sound/audiosystem.h"
#include "sound/media/mediasource.h"
#include "sound/mediasourcefactory.h"
#include "student/playcontrols.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/midibytes.h"
#include "support/notationscores.h"
#include "support/recordingmidioutput.h"
#include "data/settings/programsettings.h"
#include "support/samplecontentlibrary.h"
#include "support/scriptedwaveoutput.h"
#include "support/soundfixtures.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/notes/musicstring.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Ticks to the quarter note of the test files, played at 120 a minute.
constexpr int testDivision = 96;
// A note of 20 quarter notes (ten seconds) outlasts any check made while
// it sounds; one of a sixteenth ends by itself at once.
const char *const longNoteDelta = "8f 00";
// The deltas are MIDI variable-length numbers. 8f 00 is 15 * 128 = 1920 ticks, 20 quarters of 96;
// 18 is 24 ticks, a quarter of a quarter note, or 125 ms at 120 a minute.
const char *const shortNoteDelta = "18";

// Keys apart from each other and from the score's notes.
constexpr int firstKey = 48;
constexpr int secondKey = 50;
constexpr int sourceKey = 53;

// A MIDI file of one note of the key.
QByteArray oneNoteFile(int key, const char *delta = longNoteDelta)
{
    // Note on with velocity 40 hex, the delta, note off, then end of track. The key is written as
    // two hex digits in both places of %1: key 48 and the short delta give 00 90 30 40 18 80 30 00
    // 00 ff 2f 00.
    const QString body = QStringLiteral("00 90 %1 40 %2 80 %1 00 00 ff 2f 00")
                             .arg(key, 2, 16, QLatin1Char('0'))
                             .arg(QLatin1String(delta));
    return midiFile(0, testDivision, {midiTrackChunk(body.toLatin1().constData())});
}

const QString scoreMusic = QStringLiteral("L4 EDC");

// Parses the same music that the score is filled with, so the expected key follows the parser's
// choice of octave instead of a number written here.
int scoreKey()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, scoreMusic, true);
    return notes.first().noteNum;
}

} // namespace

// The row of play buttons over the audio system, heard through the
// recording MIDI output: what it plays, its Play and Stop states across
// rows, its skip buttons and its failures.
class TestPlayControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startingASecondRowStopsTheFirst();
    void theEndOfPlaybackBringsPlayBack();
    void anAudioExtractPlaysUntilTheWaveOutputFinishes();
    void theMediumSetLastPlays_data();
    void theMediumSetLastPlays();
    void nothingToPlay();
    void skipButtons_data();
    void skipButtons();
    void toggleAndRestart();
    void couldNotStartPlayback_data();
    void couldNotStartPlayback();

private:
    // Looks at all note-ons since the last forget(), not at what sounds now.
    bool hasSounded(int key) const { return m_output->noteOnKeys().contains(key); }

    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<QWidget> m_window;
};

void TestPlayControls::init()
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // Opening may send messages of its own, so the record is emptied after it.
    m_output->forget();
    m_window = std::make_unique<QWidget>();
    // Given the window as parent, the layout becomes the window's own, which shownRow() reaches
    // through window->layout().
    new QHBoxLayout(m_window.get());
}

void TestPlayControls::cleanup()
{
    // The order matters: the window deletes its rows while the audio system still has its devices,
    // then the sound is stopped and the player taken off the hub, and the recording output goes
    // last.
    m_window.reset();
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
}

namespace {
// A row on the shown window, so that it takes real clicks.
TPlayControls *shownRow(QWidget *window)
{
    auto *row = new TPlayControls(window);
    window->layout()->addWidget(row);
    window->show();
    return row;
}
} // namespace

void TestPlayControls::startingASecondRowStopsTheFirst()
{
    TPlayControls *first = shownRow(m_window.get());
    TPlayControls *second = shownRow(m_window.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    first->setSoundData(oneNoteFile(firstKey));
    second->setSoundData(oneNoteFile(secondKey));
    first->setDefaultToolTip(QStringLiteral("The first example"));
    QCOMPARE(first->toolTip(), QStringLiteral("The first example"));

    QTest::mouseClick(first->playButton(), Qt::LeftButton);
    QVERIFY(first->isPlaying());
    QVERIFY(first->stopButton()->isVisible());
    QVERIFY(!first->playButton()->isVisible());
    // The default tool tip gives way to this one while the row plays and returns once it has
    // stopped.
    QCOMPARE(first->toolTip(), QStringLiteral("Stop playing"));
    QTRY_VERIFY(hasSounded(firstKey));

    QTest::mouseClick(second->playButton(), Qt::LeftButton);
    QTRY_VERIFY(hasSounded(secondKey));
    QVERIFY(!first->isPlaying());
    QVERIFY(first->playButton()->isVisible());
    QVERIFY(!first->stopButton()->isVisible());
    QCOMPARE(first->toolTip(), QStringLiteral("The first example"));
    QVERIFY(second->isPlaying());
    QVERIFY(second->stopButton()->isVisible());
    QVERIFY(!second->playButton()->isVisible());

    QSignalSpy stopped(second, &TPlayControls::stopClicked);
    QTest::mouseClick(second->stopButton(), Qt::LeftButton);
    QCOMPARE(stopped.count(), 1);
    // No waiting here: Stop has taken effect by the time the click returns.
    QVERIFY(!second->isPlaying());
    QVERIFY(second->playButton()->isVisible());
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestPlayControls::theEndOfPlaybackBringsPlayBack()
{
    TPlayControls *row = shownRow(m_window.get());
    row->setSoundData(oneNoteFile(firstKey, shortNoteDelta));
    QTest::mouseClick(row->playButton(), Qt::LeftButton);
    QVERIFY(row->isPlaying());
    // The note lasts 125 ms, and nobody presses Stop: the row has to learn of the end from the
    // player.
    QTRY_VERIFY(!row->isPlaying());
    QVERIFY(row->playButton()->isVisible());
    // One note-on in the whole record: the file was played once and not repeated.
    QCOMPARE(m_output->noteOnKeys(), QList<int>{firstKey});
}

void TestPlayControls::anAudioExtractPlaysUntilTheWaveOutputFinishes()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // The settings object is shared by the tests and init() does not renew it, so the device name
    // is kept here and put back at the end.
    const QString outputBefore = settings->waveOutputDeviceInUse;
    ScriptedWaveOutput *wave = m_devices->addWaveOutput(QStringLiteral("Speakers"));
    settings->waveOutputDeviceInUse = wave->name;
    MemoryContentStore store;
    SampleContentLibrary library;
    const int rate = 8000;
    TContentFile *file =
        library.addFile(71, TContentFile::KindAudio, QStringLiteral("Recording"), 710, 1);
    // The store hands out the id under which it keeps the bytes; through the file's UUID the
    // extract leads to them.
    file->UUID = store.add(pcm16Wave(testtones::sine(440.0f, 0.5f, rate, rate), rate, 1));

    TPlayControls *first = shownRow(m_window.get());
    TPlayControls *second = shownRow(m_window.get());
    first->setExtract(file->defaultExtract());
    second->setSoundData(oneNoteFile(firstKey));
    QTest::mouseClick(first->playButton(), Qt::LeftButton);
    QCOMPARE(wave->played.size(), 1);
    QVERIFY(first->isPlaying());

    // A MIDI row started meanwhile ends the sound and takes over Stop.
    QTest::mouseClick(second->playButton(), Qt::LeftButton);
    QVERIFY(!wave->isPlaying);
    QVERIFY(!first->isPlaying());
    QVERIFY(second->isPlaying());

    // The wave output's own end brings Play back.
    QTest::mouseClick(first->playButton(), Qt::LeftButton);
    QCOMPARE(wave->played.size(), 2);
    QVERIFY(first->isPlaying());
    QVERIFY(!second->isPlaying());
    wave->report(1000, TWaveOutput::Finished);
    QTRY_VERIFY(!first->isPlaying());
    QVERIFY(first->playButton()->isVisible());
    settings->waveOutputDeviceInUse = outputBefore;
}

void TestPlayControls::theMediumSetLastPlays_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("last");

    // Each medium stands once as the one replaced and once as the one that must sound.
    QTest::newRow("sound data, then a score") << "data" << "score";
    QTest::newRow("a score, then a media source") << "score" << "source";
    QTest::newRow("a media source, then sound data") << "source" << "data";
}

void TestPlayControls::theMediumSetLastPlays()
{
    QFETCH(QString, before);
    QFETCH(QString, last);

    TNotationScore score;
    fillScore(score, {{scoreMusic}});
    QBuffer sourceBytes;
    sourceBytes.setData(oneNoteFile(sourceKey));
    QVERIFY(sourceBytes.open(QIODevice::ReadOnly));
    TTaskResult result;
    QObject owner;
    TMediaSource *source = createMediaSource(result, &sourceBytes, &owner);
    QVERIFY2(source, qPrintable(result.fullText()));

    // The row belongs to the window and outlives the score, the buffer and the owner, which are
    // locals of this test; it must not be playing from them when they go.
    TPlayControls *row = shownRow(m_window.get());
    const QHash<QString, int> keys{
        {QStringLiteral("data"), firstKey},
        {QStringLiteral("score"), scoreKey()},
        {QStringLiteral("source"), sourceKey}};
    // Both are set with no Play between, so the second setter alone has to displace the first
    // medium.
    for (const QString &medium : {before, last}) {
        if (medium == QLatin1String("data"))
            row->setSoundData(oneNoteFile(firstKey));
        else if (medium == QLatin1String("score"))
            row->setScore(&score);
        else
            row->setMediaSource(source);
    }
    QVERIFY(row->isEnabled());
    QTest::mouseClick(row->playButton(), Qt::LeftButton);
    QVERIFY(row->isPlaying());
    QTRY_VERIFY(hasSounded(keys.value(last)));
    // Checked after the last medium has sounded: for a media source and then sound data, 48 is in
    // the record and 53 must not be.
    QVERIFY(!hasSounded(keys.value(before)));
    // Silent before the score and the source go.
    TAudioSystem::instance()->stopAll();
}

void TestPlayControls::nothingToPlay()
{
    TPlayControls *row = shownRow(m_window.get());
    QSignalSpy clicked(row, &TPlayControls::playClicked);
    TMessageBoxRecorder boxes;

    // Nothing set: Play is pressed, but nothing plays and nothing is said.
    QTest::mouseClick(row->playButton(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!row->isPlaying());

    // Empty data disables the row: Play cannot be pressed.
    row->setSoundData(QByteArray());
    QVERIFY(!row->isEnabled());
    // Qt drops mouse events for a disabled widget, so the count stays at 1.
    QTest::mouseClick(row->playButton(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    // An owner may hand over what to play when Play is pressed.
    row->setEnabled(true);
    // Empty data left the row disabled, so it was enabled by hand. The slot runs within the click,
    // which works because the row looks for its medium after playClicked, not before.
    connect(row, &TPlayControls::playClicked, row,
            [row] { row->setSoundData(oneNoteFile(firstKey)); });
    QTest::mouseClick(row->playButton(), Qt::LeftButton);
    QVERIFY(row->isPlaying());
    QTRY_VERIFY(hasSounded(firstKey));
    QCOMPARE(boxes.count(), 0);
}

void TestPlayControls::skipButtons_data()
{
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("playingBefore");
    QTest::addColumn<bool>("playingAfter");

    QTest::newRow("back while idle only tells the owner") << true << false << false;
    QTest::newRow("back while playing starts afresh") << true << true << true;
    QTest::newRow("forward while playing stops") << false << true << false;
}

void TestPlayControls::skipButtons()
{
    QFETCH(bool, back);
    QFETCH(bool, playingBefore);
    QFETCH(bool, playingAfter);

    TPlayControls *row = shownRow(m_window.get());
    row->setSoundData(oneNoteFile(firstKey));
    QVERIFY(row->skipBackButton()->isHidden());
    QVERIFY(row->skipForwardButton()->isHidden());
    row->setSkipBackVisible(true);
    row->setSkipForwardVisible(true);
    if (playingBefore) {
        QTest::mouseClick(row->playButton(), Qt::LeftButton);
        QTRY_VERIFY(hasSounded(firstKey));
    }
    // Drops the note heard before the skip, so that the last check needs a new one.
    m_output->forget();
    QSignalSpy backs(row, &TPlayControls::backClicked);
    QSignalSpy forwards(row, &TPlayControls::forwardClicked);
    // Starts as true, so that the check below also fails if neither signal reaches the slot.
    bool playingWhenTold = true;
    const auto told = [&] { playingWhenTold = row->isPlaying(); };
    connect(row, &TPlayControls::backClicked, row, told);
    connect(row, &TPlayControls::forwardClicked, row, told);

    // Back while playing runs through three states: the sound stops, backClicked goes out with
    // isPlaying() false, and the row starts again.
    QTest::mouseClick(back ? row->skipBackButton() : row->skipForwardButton(), Qt::LeftButton);
    QCOMPARE(backs.count(), back ? 1 : 0);
    QCOMPARE(forwards.count(), back ? 0 : 1);
    // The owner hears of it once the sound has stopped.
    QVERIFY(!playingWhenTold);
    QCOMPARE(row->isPlaying(), playingAfter);
    if (playingAfter)
        QTRY_VERIFY(hasSounded(firstKey));
    else
        QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestPlayControls::toggleAndRestart()
{
    TPlayControls *row = shownRow(m_window.get());
    row->setSoundData(oneNoteFile(firstKey));
    row->togglePlay();
    QVERIFY(row->isPlaying());
    QTRY_VERIFY(hasSounded(firstKey));
    row->togglePlay();
    QVERIFY(!row->isPlaying());
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());

    // Restart plays from the start, whether playing or not.
    for (int i = 0; i < 2; ++i) {
        // The first pass begins stopped, the second while the long note still sounds; without
        // forget() the earlier note would pass for a new one.
        m_output->forget();
        row->restart();
        QVERIFY(row->isPlaying());
        QTRY_VERIFY(hasSounded(firstKey));
    }
}

void TestPlayControls::couldNotStartPlayback_data()
{
    QTest::addColumn<bool>("extract");

    QTest::newRow("sound data of no known kind") << false;
    QTest::newRow("an extract whose file cannot be fetched") << true;
}

void TestPlayControls::couldNotStartPlayback()
{
    QFETCH(bool, extract);

    MemoryContentStore store;
    SampleContentLibrary library;
    TPlayControls *row = shownRow(m_window.get());
    if (extract) {
        TContentFile *file = library.addFile(70, TContentFile::KindAudio,
                                             QStringLiteral("Lost recording"), 700, 1);
        // A file the store does not hold.
        file->UUID = QUuid::createUuid();
        row->setExtract(file->defaultExtract());
    } else {
        // Not empty, so the row stays enabled and the failure shows at Play.
        row->setSoundData(QByteArrayLiteral("neither sound nor MIDI"));
    }
    // Made after the row has its medium, so the one box counted comes from the click.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(row->playButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Could not start playback"));
    QVERIFY(!boxes.last().text.isEmpty());
    QVERIFY(!row->isPlaying());
    QVERIFY(row->playButton()->isVisible());
    QVERIFY(!row->stopButton()->isVisible());
}

KORVEL_TEST_MAIN(TestPlayControls)
#include "tst_playcontrols.moc"

// The extract editor on items of every kind kept in a memory store: the
// test tones as a recording, played through ALSA into a capture file at a
// sound card's pace; the chorale as a score and the folk tune as a MIDI
// file, played to a recording MIDI output. Typed positions, the waveform's
// clicks, Space, the zoom, the cached envelope, the range buttons during
// notation playback, and what closing writes into the extract.

#include "admin/library/contentextracteditor.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/content/deriveddatacache.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chartsignal.h"
#include "sound/audiosystem.h"
#include "student/playcontrols.h"
#include "student/progressform.h"
#include "support/alsacapturefile.h"
#include "support/librarymedia.h"
#include "support/libraryseed.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/renderednotes.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/qxtspanslider.h"
#include "widgets/textedit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Files are numbered from 2000001 and extracts from 2000101, so a file number passed where an
// extract number belongs matches nothing in the seeded items. The enum is unscoped so that the
// values pass as plain int parameters, but the data rows still cast them to int, because a test
// column accepts just the type it was declared with.
enum : int {
    tonesFile = 2000001,
    choraleFile = 2000002,
    folkFile = 2000003,
    tonesWhole = 2000101,
    tonesMiddle = 2000102,
    choraleWhole = 2000103,
    choraleBars = 2000104,
    folkWhole = 2000105,
    folkMiddle = 2000106
};

// The same string names the device added in init() and the wave output chosen in the settings. The
// two must stay equal for playback to reach the capture.
const QString speakers = QStringLiteral("Speakers");
// Upper limit for one wait on real-time playback. The waits poll and end as soon as their
// condition holds, so a larger value slows failing runs alone.
constexpr int playTimeoutMs = 10000;
// The ALSA capture's own pace: a tone a second.
constexpr int captureRate = AlsaCaptureFile::SampleRate;

// Finds a descendant by type and object name, and gives null when either differs. Most callers
// dereference the result at once, so renaming a widget in the editor's form means renaming it here
// too.
template <class T>
T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

QLineEdit *field(const QWidget &editor, const char *name)
{
    return child<QLineEdit>(editor, name);
}

// Types over the field's text as a teacher does.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Emptying the field first and then sending one key at a time means the editor sees each
    // intermediate text: "0:09.000" arrives as an empty text, "0", "0:" and so on. Checks made
    // after the call therefore also cover what those half-typed texts left behind in the extract.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The mark is read from the property "error" on the field. A field that never had the property set
// gives an invalid variant, which reads as false, so it counts as not flagged.
bool flagged(const QLineEdit *edit)
{
    return edit->property("error").toBool();
}

// The messages of the progress window each time it is shown or repainted.
class ProgressMessages : public QObject
{
public:
    // Installed on the application, the filter sees the events of widgets it has no pointer to,
    // which is needed because the progress window is created elsewhere. An instance has to exist
    // before the editor is opened, or the messages of that load are missed.
    ProgressMessages() { qApp->installEventFilter(this); }
    ~ProgressMessages() override { qApp->removeEventFilter(this); }
    // Collects each distinct message once, in the order first seen. Paint is watched as well as
    // Show, since a message may change while the window stays open.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Paint) {
            if (auto *form = qobject_cast<TProgressForm *>(watched)) {
                if (!messages.contains(form->progressMessage()))
                    messages.append(form->progressMessage());
            }
        }
        // Returning false lets the event go on to its receiver. Returning true would swallow it
        // and keep the progress window from showing or painting.
        return false;
    }
    QStringList messages;
};

// The onsets of the notes the capture holds from the offset on, with the
// MIDI note each sounds.
QList<QPair<int, int>> capturedNotes(const AlsaCaptureFile &capture, qint64 offset)
{
    // The offset is a position in the capture file, but the onsets returned are sample indexes
    // counted from that offset, so an onset of captureRate means one second after it.
    const QVector<float> samples = capture.samplesFrom(offset);
    QList<QPair<int, int>> notes;
    for (const int onset : renderednotes::onsets(samples, captureRate)) {
        // Past the fade-in of the tone.
        const double hz = renderednotes::fundamentalHz(samples, onset + captureRate / 20, captureRate,
                                                       200.0, 600.0);
        // A pitch of zero or less has no logarithm, so such an onset is left out. Otherwise the
        // note is 69 plus twelve times the octaves from 440 Hz: 440 Hz gives 69, and 261.63 Hz
        // lies nine semitones lower and rounds to 60.
        if (hz > 0)
            notes.append(qMakePair(onset, int(std::lround(69 + 12 * std::log2(hz / 440.0)))));
    }
    return notes;
}

} // namespace

// The temporary home, the saved settings and the running capture last for the whole run, while the
// seed, store and devices are made anew by init() for each test and data row. A test may therefore
// change extracts, stored bytes and settings freely, but sound already captured stays in the
// capture file, so a test that listens must note the file's size first.
class TestContentExtractEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadShowsEachKind_data();
    void loadShowsEachKind();
    void typedAudioPositions();
    void typedNotationPositions();
    void rangeButtonsTakeTheCursor();
    void clickWhileIdleMovesTheCursorOnly();
    void clickWhilePlayingRestartsThere();
    void spaceTogglesPlay();
    void zoomStopsAtTheChartWidth();
    void envelopeIsCachedForTheUnchangedItem();
    void notationRangeButtonsFollowThePlayedBeat();
    void closingWritesTheExtract();
    void fieldsTakeWhatTheirColumnsHold();
    void lockedExtractsAreLeftAlone_data();
    void lockedExtractsAreLeftAlone();
    void unreadableScoreIsNotShown();
    void pictureOnScreen();

private:
    // Gives null when the extract does not load or the window is not exposed, so callers verify
    // the pointer before using it. The caller owns the editor, and its end destroys the window.
    std::unique_ptr<TContentExtractEditor> openEditor(int fileNum, int extractNum);
    TContentExtract *extractOf(int number) const;

    TemporaryHome m_home;
    TProgramSettings m_savedSettings;
    std::unique_ptr<AlsaCaptureFile> m_capture;
    std::unique_ptr<LibrarySeed> m_seed;
    std::unique_ptr<MemoryContentStore> m_store;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Not owned: the object belongs to m_devices and is valid just as long as that is, which is
    // why cleanup() clears both together.
    RecordingMidiOutput *m_midi = nullptr;
};

void TestContentExtractEditor::initTestCase()
{
    // The temporary home is checked first because the capture is then created under
    // QDir::homePath(). A failed check in this function makes Qt Test skip the test functions, so
    // a missing recording is reported once here and not by each audio test.
    QVERIFY(m_home.isValid());
    // A copy of the untouched settings, which init() puts back before each test.
    m_savedSettings = *TProgramSettings::instance();
    m_capture = std::make_unique<AlsaCaptureFile>(QDir::homePath());
    QVERIFY(m_capture->start());
    QVERIFY(!librarymedia::toneRecordingOpus().isEmpty());
}

void TestContentExtractEditor::init()
{
    // Restoring comes before anything else, since tests change settings (the lock test sets
    // media_allow_editing_with_questions) and init() itself fills in devices further down.
    TProgramSettings::setInstance(m_savedSettings);
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QString error = m_seed->loadMusicCatalogues();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The seed's library first, with the names of the kinds.
    TTaskResult result;
    QVERIFY2(contentFiles().read(result, m_seed->session().database()), qPrintable(result.fullText()));
    // The store holds the bytes of the items, keyed by UUID, and the seed's library holds their
    // descriptions. addItem() is given both, and tests later replace or remove bytes through the
    // store's items.
    m_store = std::make_unique<MemoryContentStore>();
    SampleContentLibrary &library = m_seed->library();
    TContentFile *tones = librarymedia::addItem(library, *m_store, tonesFile, TContentFile::KindAudio,
                                                QStringLiteral("Test tones"), tonesWhole,
                                                librarymedia::toneRecordingOpus(),
                                                librarymedia::toneLengthMs);
    // For audio and MIDI the two positions are milliseconds, here 0:03.000 to 0:09.000 of a
    // twelve-second recording. For the chorale below they are bar numbers.
    library.addExtract(tones, tonesMiddle, QStringLiteral("Middle"), 3000, 9000);
    TContentFile *chorale = librarymedia::addItem(
        library, *m_store, choraleFile, TContentFile::KindNotation, QStringLiteral("Chorale"),
        choraleWhole, librarymedia::choraleMusicXml(), librarymedia::choraleBars);
    TContentExtract *bars = library.addExtract(chorale, choraleBars, QStringLiteral("Bars 2 to 5"), 2, 5);
    // Zero beats are the stored form for whole bars: the editor shows this range as 2:1 to 5:4.
    // They are set explicitly because closingWritesTheExtract() and the lock test check what
    // becomes of them.
    bars->START_BEAT = 0;
    bars->END_AFTER_BEAT = 0;
    TContentFile *folk = librarymedia::addItem(library, *m_store, folkFile, TContentFile::KindMidi,
                                               QStringLiteral("Folk tune"), folkWhole,
                                               librarymedia::folkTuneMidi(),
                                               librarymedia::folkTuneLengthMs);
    library.addExtract(folk, folkMiddle, QStringLiteral("Middle"), 1000, 6000);
    // Clears the marks left by the setup, so that a set modified flag in a test comes from the
    // editor.
    for (TContentFile *file : {tones, chorale, folk}) {
        for (TContentExtract *extract : file->extracts)
            extract->modified = false;
    }
    m_devices = std::make_unique<SoundDeviceLists>();
    // The device that plays is backed by the capture's own PCM configuration, so whatever the
    // program sends to it ends up in the file the tests listen to.
    m_devices->addAlsaWaveOutput(speakers, QStringLiteral("replay"),
                                 m_capture->pcmConfiguration(QStringLiteral("replay")));
    m_midi = m_devices->addMidiOutput(QStringLiteral("Synth"));
    // The settings name the devices just added, so this follows their creation and precedes
    // openMidiOutput(), which is called without naming a device.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->waveOutputDeviceInUse = speakers;
    settings->wave_play_fadeup_start = false;
    settings->midi_output_device = m_midi->name;
    settings->delay_after_stop_msecs = 0;
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // Both caches outlive a single test. Left filled, they could hand an envelope made earlier to
    // envelopeIsCachedForTheUnchangedItem(), whose first opening must find none and calculate.
    TContentFileStore::contentHashCache().clear();
    clearDerivedDataCache(*derivedDataCacheDir());
}

void TestContentExtractEditor::cleanup()
{
    // Playback is stopped and the hub lets go of its player before the devices are destroyed, so
    // nothing is still sending to them when they go. The store and the seed follow once no sound
    // depends on them.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_midi = nullptr;
    m_store.reset();
    m_seed.reset();
}

TContentExtract *TestContentExtractEditor::extractOf(int number) const
{
    // Looks the extract up in the shared library at each call. The tests compare this object with
    // what the editor wrote, so both must work on the same one.
    return contentFiles().findExtract(number);
}

std::unique_ptr<TContentExtractEditor> TestContentExtractEditor::openEditor(int fileNum, int extractNum)
{
    auto editor = std::make_unique<TContentExtractEditor>(nullptr);
    // Loading comes before showing, as a failed load must return without a window ever appearing.
    if (!editor->loadExtract(contentFiles().findFile(fileNum), extractOf(extractNum)))
        return nullptr;
    // The fixed width leaves the waveform narrower than the 1200 pixels it can be zoomed to, which
    // zoomStopsAtTheChartWidth() requires at its start.
    editor->resize(1200, 700);
    editor->show();
    // Mouse clicks are computed from the chart's width and height, which are final once the window
    // has been laid out and exposed.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

void TestContentExtractEditor::loadShowsEachKind_data()
{
    QTest::addColumn<int>("fileNum");
    QTest::addColumn<int>("extractNum");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("waveform");
    // The length is the difference of the positions: 9000 - 3000 = 6000 ms, shown as 0:06.000.
    QTest::newRow("audio") << int(tonesFile) << int(tonesMiddle) << "Audio Extract" << "Audio"
                           << "mm:ss.sss" << "0:12.000" << "0:03.000" << "0:09.000" << "0:06.000"
                           << true;
    // The end beat is inclusive, so 2:1 to 5:4 covers bars 2, 3, 4 and 5 and has the length 4:0,
    // not 3:3. A waveform is expected for audio alone.
    QTest::newRow("notation") << int(choraleFile) << int(choraleBars) << "Notation Extract"
                              << "Notation" << "bar:beat" << "8:4" << "2:1" << "5:4" << "4:0"
                              << false;
    QTest::newRow("MIDI") << int(folkFile) << int(folkMiddle) << "Extract Editor" << "Extract"
                          << "mm:ss.sss" << "0:08.000" << "0:01.000" << "0:06.000" << "0:05.000"
                          << false;
}

void TestContentExtractEditor::loadShowsEachKind()
{
    QFETCH(int, fileNum);
    QFETCH(int, extractNum);
    QFETCH(QString, caption);
    QFETCH(QString, group);
    QFETCH(QString, legend);
    QFETCH(QString, total);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, length);
    QFETCH(bool, waveform);
    const auto editor = openEditor(fileNum, extractNum);
    QVERIFY(editor);
    // The title bar names the window as its caption does.
    QCOMPARE(editor->windowTitle(), caption);
    QCOMPARE(child<QLabel>(*editor, "windowCaption")->text(), caption);
    QCOMPARE(child<QGroupBox>(*editor, "groupRange")->title(), group);
    QCOMPARE(child<QLabel>(*editor, "lblStartTimeLegend")->text(), legend);
    QCOMPARE(field(*editor, "totalTime")->text(), total);
    QCOMPARE(field(*editor, "startTime")->text(), start);
    QCOMPARE(field(*editor, "endTime")->text(), end);
    QCOMPARE(field(*editor, "rangeDuration")->text(), length);
    // The chart exists for each kind and is merely hidden where there is no waveform, so the test
    // asks for visibility and not for a null pointer.
    QCOMPARE(child<QWidget>(*editor, "signalChart")->isVisible(), waveform);
    QCOMPARE(child<QLabel>(*editor, "extractNumber")->text(), QStringLiteral("ID: %1").arg(extractNum));
    QVERIFY(!child<QWidget>(*editor, "labelLocked")->isVisible());
    QCOMPARE(child<QLineEdit>(*editor, "extractName")->text(), extractOf(extractNum)->extractName);
}

void TestContentExtractEditor::typedAudioPositions()
{
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    TContentExtract *extract = extractOf(tonesMiddle);
    QLineEdit *start = field(*editor, "startTime");
    QLineEdit *end = field(*editor, "endTime");
    // A start must lie before the end.
    typeInto(start, QStringLiteral("0:09.000"));
    // The typed start equals the end at 9000 ms, and an empty range is refused. The extract, its
    // modified flag and the shown length all stay as they were, which also shows that no
    // half-typed text was taken over.
    QVERIFY(flagged(start));
    QCOMPARE(extract->START_POS, 3000);
    QVERIFY(!extract->modified);
    QCOMPARE(field(*editor, "rangeDuration")->text(), QStringLiteral("0:06.000"));
    typeInto(start, QStringLiteral("0:03.000"));
    QVERIFY(!flagged(start));

    // An end before the start is flagged until a start before it is typed.
    typeInto(end, QStringLiteral("0:02.500"));
    // 2500 ms lies before the start at 3000, so the extract keeps its end of 9000 while the field
    // keeps the typed text.
    QVERIFY(flagged(end));
    QCOMPARE(extract->END_POS, 9000);
    // The new start is judged against the end still standing in the field, 2500, and not against
    // the stored 9000. Both values become valid together and are written together, giving 2500 -
    // 1250 = 1250 ms.
    typeInto(start, QStringLiteral("0:01.250"));
    QVERIFY(!flagged(start));
    QVERIFY(!flagged(end));
    QCOMPARE(extract->START_POS, 1250);
    QCOMPARE(extract->END_POS, 2500);
    QVERIFY(extract->modified);
    QCOMPARE(field(*editor, "rangeDuration")->text(), QStringLiteral("0:01.250"));
    // The chart keeps its start as a sample position, so the 1250 ms are converted through the
    // envelope before comparing. The slider below works in milliseconds directly.
    QCOMPARE(child<TChartSignal>(*editor, "signalChart")->envelope().msToSample(1250),
             child<TChartSignal>(*editor, "signalChart")->startPos());
    auto *slider = child<QxtSpanSlider>(*editor, "spanSlider");
    QCOMPARE(slider->lowerValue(), 1250);
    QCOMPARE(slider->upperValue(), 2500);

    // Past the item, or not a time at all.
    typeInto(end, QStringLiteral("0:12.001"));
    // One millisecond past the twelve seconds is refused, while the exact length is accepted as an
    // end.
    QVERIFY(flagged(end));
    typeInto(end, QStringLiteral("0:12.000"));
    QVERIFY(!flagged(end));
    QCOMPARE(extract->END_POS, librarymedia::toneLengthMs);
    typeInto(start, QStringLiteral("0:1.000"));
    // Seconds need two digits, so 0:1.000 is not read as one second, and the last accepted start
    // of 1250 ms stays.
    QVERIFY(flagged(start));
    QCOMPARE(extract->START_POS, 1250);
}

void TestContentExtractEditor::typedNotationPositions()
{
    const auto editor = openEditor(choraleFile, choraleBars);
    QVERIFY(editor);
    TContentExtract *extract = extractOf(choraleBars);
    QLineEdit *start = field(*editor, "startTime");
    QLineEdit *end = field(*editor, "endTime");
    // A one-beat range is a range.
    typeInto(start, QStringLiteral("5:4"));
    QVERIFY(!flagged(start));
    QCOMPARE(field(*editor, "rangeDuration")->text(), QStringLiteral("0:1"));
    // The end now lies one beat before the start at 5:4.
    typeInto(end, QStringLiteral("5:3"));
    QVERIFY(flagged(end));
    typeInto(end, QStringLiteral("3:5"));
    QVERIFY(flagged(end));
    typeInto(start, QStringLiteral("1:3"));
    typeInto(end, QStringLiteral("2:2"));
    QVERIFY(!flagged(end));
    // With four beats to the bar, 1:3 to 2:2 covers 1:3, 1:4, 2:1 and 2:2, which is four beats or
    // 1:0.
    QCOMPARE(field(*editor, "rangeDuration")->text(), QStringLiteral("1:0"));
    QCOMPARE((QList<int>{extract->START_POS, extract->START_BEAT, extract->END_POS,
                         extract->END_AFTER_BEAT}),
             (QList<int>{1, 3, 2, 2}));
    // Bar 0 is a real position here, so a start bar of zero must not be treated as unset. It is
    // written as START_POS 0 with START_BEAT 4.
    typeInto(start, QStringLiteral("0:4"));
    typeInto(end, QStringLiteral("8:4"));
    QCOMPARE(field(*editor, "rangeDuration")->text(), QStringLiteral("8:0"));
    QCOMPARE((QList<int>{extract->START_POS, extract->START_BEAT, extract->END_POS,
                         extract->END_AFTER_BEAT}),
             (QList<int>{0, 4, 8, 4}));
}

void TestContentExtractEditor::rangeButtonsTakeTheCursor()
{
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    TContentExtract *extract = extractOf(tonesMiddle);
    auto *chart = child<TChartSignal>(*editor, "signalChart");
    // The spy gives the millisecond the chart itself worked out for a click. Comparing with that
    // value keeps the checks exact, whatever the chart's width does to the rounding of pixels.
    QSignalSpy clicked(chart, &TChartSignal::mouseClickedMSec);
    // Past the end: the end moves first, then the start.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier,
                      QPoint(chart->width() * 10 / 12, chart->height() / 2));
    QCOMPARE(clicked.count(), 1);
    const int ms = clicked.first().first().toInt();
    QVERIFY(ms > 9000);
    QTest::mouseClick(child<QToolButton>(*editor, "btnRangeStart"), Qt::LeftButton);
    // Start and end are both at the click, about ten seconds in. Unlike a typed start, the button
    // may leave an empty range for the moment instead of refusing it.
    QCOMPARE(extract->START_POS, ms);
    QCOMPARE(extract->END_POS, ms);
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier,
                      QPoint(chart->width() * 2 / 12, chart->height() / 2));
    // The second click is about two seconds in, before the end, so the button moves the start and
    // leaves the end where the first press put it. The range is then about eight seconds long.
    const int earlier = clicked.last().first().toInt();
    QTest::mouseClick(child<QToolButton>(*editor, "btnRangeStart"), Qt::LeftButton);
    QCOMPARE(extract->START_POS, earlier);
    QCOMPARE(extract->END_POS, ms);
    QCOMPARE(field(*editor, "rangeDuration")->text(), TContentExtractEditor::formatTime(ms - earlier));
}

void TestContentExtractEditor::clickWhileIdleMovesTheCursorOnly()
{
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    auto *chart = child<TChartSignal>(*editor, "signalChart");
    QSignalSpy clicked(chart, &TChartSignal::mouseClickedMSec);
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier,
                      QPoint(chart->width() / 2, chart->height() / 2));
    QCOMPARE(clicked.count(), 1);
    const int ms = clicked.first().first().toInt();
    // The cursor and the current time follow the click, but neither playback nor a change to the
    // extract may come from it, as the checks below confirm.
    QCOMPARE(chart->positionMs(), ms);
    QCOMPARE(field(*editor, "currentTime")->text(), TContentExtractEditor::formatTime(ms));
    QVERIFY(!child<TPlayControls>(*editor, "playControls")->isPlaying());
    QVERIFY(!TAudioSystem::instance()->isWavePlaying());
    QVERIFY(!extractOf(tonesMiddle)->modified);
}

void TestContentExtractEditor::clickWhilePlayingRestartsThere()
{
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    auto *controls = child<TPlayControls>(*editor, "playControls");
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    QVERIFY(controls->isPlaying());
    // The controls report playing at once, while the sound itself starts later. The click has to
    // come once the device is really playing, or it would test the idle case.
    QTRY_VERIFY_WITH_TIMEOUT(TAudioSystem::instance()->isWavePlaying(), playTimeoutMs);
    auto *chart = child<TChartSignal>(*editor, "signalChart");
    QSignalSpy clicked(chart, &TChartSignal::mouseClickedMSec);
    // Into the tone of the seventh second, 700 ms before the next one.
    const int x = int(std::lround(double(chart->width()) * 6300 / librarymedia::toneLengthMs));
    // Taken just before the click, this marks where to listen from, so tones captured earlier
    // cannot be mistaken for the restarted sound.
    const qint64 before = m_capture->size();
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(x, chart->height() / 2));
    QCOMPARE(clicked.count(), 1);
    const int ms = clicked.first().first().toInt();
    // A click falls on a whole pixel, so the time is near 6300 and not exact. The limits keep at
    // least 500 ms of the seventh tone after the click, which the pitch check a quarter of a
    // second before the next onset relies on.
    QVERIFY2(ms > 6100 && ms < 6500, qPrintable(QString::number(ms)));
    QVERIFY(controls->isPlaying());
    // The sound starts again at the click: the rest of the seventh tone,
    // then the eighth as much later as the seventh had left (and the
    // device's delay), where playing on would have reached the second.
    const int nextTone = librarymedia::toneFirstNote + 7;
    int nextOnset = -1;
    // Called again at each poll, this analyses the capture anew from the click on, because the
    // file grows in the meantime. It stops at the first onset with the pitch of the eighth tone
    // and leaves its sample index in nextOnset.
    const auto heardNext = [&] {
        for (const auto &note : capturedNotes(*m_capture, before)) {
            if (note.second == nextTone) {
                nextOnset = note.first;
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heardNext(), playTimeoutMs);
    // The product is formed in 64 bits, since an onset beyond sample 2147483 times 1000 no longer
    // fits an int.
    const int afterClickMs = int(qint64(nextOnset) * 1000 / captureRate);
    // The seventh tone ends at 7000 ms, so a click at 6300 leaves 700. The eighth is then expected
    // from 650 up to, but not including, 2700 ms after the click; the 50 ms allow for imprecise
    // onsets and the 2000 for delay.
    const int leftOfTone = 7000 - ms;
    // Played on from where it was, the eighth tone would come seconds later.
    QVERIFY2(afterClickMs >= leftOfTone - 50 && afterClickMs < leftOfTone + 2000,
             qPrintable(QStringLiteral("%1 ms after a click at %2").arg(afterClickMs).arg(ms)));
    const QVector<float> caught = m_capture->samplesFrom(before);
    // A quarter of a second before the eighth tone begins, the sound must be the seventh, one
    // semitone lower. This shows that playback resumed inside the clicked tone and did not jump to
    // the next one.
    const double restartedHz = renderednotes::fundamentalHz(caught, nextOnset - captureRate / 4,
                                                            captureRate, 200.0, 600.0);
    QVERIFY2(qAbs(restartedHz - renderednotes::midiNoteHz(nextTone - 1)) < 5.0,
             qPrintable(QString::number(restartedHz)));
    QVERIFY(!extractOf(tonesMiddle)->modified);
}

void TestContentExtractEditor::spaceTogglesPlay()
{
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    auto *controls = child<TPlayControls>(*editor, "playControls");
    editor->activateWindow();
    // The focus goes to the editor itself, away from its text fields, where Space would be typed
    // as a character.
    editor->setFocus();
    QTest::keyClick(editor.get(), Qt::Key_Space);
    QVERIFY(controls->isPlaying());
    // Waiting until the position has passed 300 ms makes the later check meaningful: a stop that
    // put the cursor back to zero would then be noticed.
    QTRY_VERIFY_WITH_TIMEOUT(child<TChartSignal>(*editor, "signalChart")->positionMs() > 300,
                             playTimeoutMs);
    QTest::keyClick(editor.get(), Qt::Key_Space);
    QVERIFY(!controls->isPlaying());
    // Stop leaves the current position where playback stopped.
    const int stopped = child<TChartSignal>(*editor, "signalChart")->positionMs();
    QVERIFY(stopped > 300);
    QCOMPARE(field(*editor, "currentTime")->text(), TContentExtractEditor::formatTime(stopped));
    // Space in the waveform does the same, and neither closes the dialog.
    QTest::keyClick(child<TChartSignal>(*editor, "signalChart"), Qt::Key_Space);
    QVERIFY(controls->isPlaying());
    // Escape is pressed during playback. The dialog must stay open, and the Space after it must
    // still find the controls playing, since it is expected to stop them.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    QVERIFY(editor->isVisible());
    QTest::keyClick(editor.get(), Qt::Key_Space);
    QVERIFY(!controls->isPlaying());
}

void TestContentExtractEditor::zoomStopsAtTheChartWidth()
{
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    auto *zoomIn = child<QPushButton>(*editor, "btnZoomIn");
    auto *zoomOut = child<QPushButton>(*editor, "btnZoomOut");
    auto *chart = child<TChartSignal>(*editor, "signalChart");
    // The widest zoom is one pixel for ten milliseconds, so 12000 ms allow 1200 pixels. That
    // matches the envelope, which holds one entry for each ten milliseconds.
    const int maximum = librarymedia::toneLengthMs / 10;
    QVERIFY(chart->width() < maximum);
    QVERIFY(!zoomOut->isEnabled());
    // Counts the clicks of both loops together, up to 20 in the first and up to 40 in all. If a
    // button never became disabled, the loop would end and the check after it fail instead of the
    // test hanging.
    int clicks = 0;
    while (zoomIn->isEnabled() && clicks < 20) {
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        ++clicks;
    }
    QVERIFY(!zoomIn->isEnabled());
    // The width has to meet the maximum exactly, so a zoom step that would go beyond it must be
    // cut to it.
    QCOMPARE(chart->width(), maximum);
    QVERIFY(zoomOut->isEnabled());
    while (zoomOut->isEnabled() && clicks < 40) {
        QTest::mouseClick(zoomOut, Qt::LeftButton);
        ++clicks;
    }
    QVERIFY(!zoomOut->isEnabled());
    QVERIFY(zoomIn->isEnabled());
    QVERIFY(chart->width() < maximum);
}

void TestContentExtractEditor::envelopeIsCachedForTheUnchangedItem()
{
    // This must match the text the editor gives to the progress window. If the wording changed,
    // the first check would fail, which keeps the negative check below from passing for the wrong
    // reason.
    const QString calculating = QStringLiteral("Calculating sound envelope");
    {
        ProgressMessages progress;
        const auto editor = openEditor(tonesFile, tonesWhole);
        QVERIFY(editor);
        QVERIFY2(progress.messages.contains(calculating), qPrintable(progress.messages.join('|')));
        QVERIFY(child<TChartSignal>(*editor, "signalChart")->hasData());
    }
    // Forgets what the first opening fetched. A size of zero after the second opening then proves
    // that the item's bytes were not read again at all.
    m_store->fetched.clear();
    {
        ProgressMessages progress;
        // A different extract of the same recording is opened, which shows that the envelope is
        // kept for the item and shared by its extracts.
        const auto editor = openEditor(tonesFile, tonesMiddle);
        QVERIFY(editor);
        QVERIFY2(!progress.messages.contains(calculating), qPrintable(progress.messages.join('|')));
        QVERIFY(child<TChartSignal>(*editor, "signalChart")->hasData());
        QCOMPARE(m_store->fetched.size(), 0);
        QCOMPARE(child<TChartSignal>(*editor, "signalChart")->envelope().envelopeLength,
                 librarymedia::toneLengthMs / 10);
    }
    // New bytes under the item's UUID: the envelope is made again.
    const QUuid uuid = contentFiles().findFile(tonesFile)->UUID;
    // One zero byte at the end changes the content while the recording before it stays as it was.
    // The UUID is the same, so an envelope looked up by UUID alone would wrongly be found.
    m_store->items.insert(uuid, librarymedia::toneRecordingOpus() + QByteArray(1, '\0'));
    // Drops the remembered hashes, which were taken from the earlier bytes, so that the change is
    // seen at the next opening.
    TContentFileStore::contentHashCache().clear();
    ProgressMessages progress;
    const auto editor = openEditor(tonesFile, tonesMiddle);
    QVERIFY(editor);
    QVERIFY2(progress.messages.contains(calculating), qPrintable(progress.messages.join('|')));
}

void TestContentExtractEditor::notationRangeButtonsFollowThePlayedBeat()
{
    const auto editor = openEditor(choraleFile, choraleWhole);
    QVERIFY(editor);
    auto *startButton = child<QToolButton>(*editor, "btnRangeStart");
    auto *endButton = child<QToolButton>(*editor, "btnRangeEnd");
    QLineEdit *current = field(*editor, "currentTime");
    // Before playback there is no current beat for the buttons to take, so they start disabled.
    QVERIFY(!startButton->isEnabled());
    int mismatches = 0;
    int foundBeats = 0;
    // Connected after the editor, so each position reaches the editor
    // first; the watcher's end drops the positions still on their way.
    auto watcher = std::make_unique<QObject>();
    // The lambda counts instead of verifying, because a failing QVERIFY would return from the
    // lambda alone and let the test run on. The watcher is the context object, so its end breaks
    // the connection before the counters and widgets the lambda refers to go away.
    connect(&TAudioSystem::instance()->midiPlay, &TMidiPlay::NotationCallback, watcher.get(), [&] {
        const bool inTable = !current->text().isEmpty();
        if (inTable)
            ++foundBeats;
        // Both buttons must be enabled exactly when the field shows a beat. Either one differing,
        // in either direction, counts as one mismatch for that position.
        if (startButton->isEnabled() != inTable || endButton->isEnabled() != inTable)
            ++mismatches;
    });
    auto *controls = child<TPlayControls>(*editor, "playControls");
    QTest::mouseClick(controls->playButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(startButton->isEnabled(), playTimeoutMs);
    QVERIFY(!current->text().isEmpty());
    int index = -1;
    // The shown beat must be one the editor can read back, as the range buttons take their
    // position from what is shown.
    QVERIFY(editor->parseBeatText(current->text(), index));
    QVERIFY(!m_midi->noteOnKeys().isEmpty());
    QTest::mouseClick(controls->stopButton(), Qt::LeftButton);
    // The buttons are waited for because the end of notation playback may reach the editor after
    // the click on Stop has returned.
    QTRY_VERIFY_WITH_TIMEOUT(!startButton->isEnabled(), playTimeoutMs);
    QVERIFY(!endButton->isEnabled());
    QVERIFY(current->text().isEmpty());
    watcher.reset();
    // Without any beat found, zero mismatches would prove nothing, so this check belongs with the
    // next one.
    QVERIFY(foundBeats > 0);
    QCOMPARE(mismatches, 0);
}

void TestContentExtractEditor::closingWritesTheExtract()
{
    // The notation extract stored with START_BEAT 0 comes back explicit.
    {
        const auto editor = openEditor(choraleFile, choraleBars);
        QVERIFY(editor);
        QVERIFY(editor->close());
    }
    TContentExtract *bars = extractOf(choraleBars);
    QVERIFY(bars->modified);
    QCOMPARE((QList<int>{bars->START_POS, bars->START_BEAT, bars->END_POS, bars->END_AFTER_BEAT}),
             (QList<int>{2, 1, 5, 0}));

    TContentExtract *middle = extractOf(folkMiddle);
    const auto editor = openEditor(folkFile, folkMiddle);
    QVERIFY(editor);
    // The name and the end are changed but the start is not, so the untouched 1000 ms must survive
    // the writing on close.
    typeInto(child<QLineEdit>(*editor, "extractName"), QStringLiteral("Second phrase"));
    typeInto(field(*editor, "endTime"), QStringLiteral("0:07.500"));
    QVERIFY(editor->close());
    QCOMPARE(middle->extractName, QStringLiteral("Second phrase"));
    QCOMPARE(middle->START_POS, 1000);
    QCOMPARE(middle->END_POS, 7500);
    QVERIFY(middle->modified);
}

// Typed or pasted, a name or tags longer than their columns are cut to
// them, so that saving cannot fail on the engine's truncation.
void TestContentExtractEditor::fieldsTakeWhatTheirColumnsHold()
{
    const QSqlDatabase database = m_seed->session().database();
    const int nameLimit = TContentExtract::maxNameLength(database);
    const int tagsLimit = TContentExtract::maxTagsLength(database);
    // The limits come from the columns of the open database. With a limit of zero or less the
    // lengths used below would make no sense, so that is ruled out first.
    QVERIFY(nameLimit > 0);
    QVERIFY(tagsLimit > 0);
    auto editor = std::make_unique<TContentExtractEditor>(nullptr);
    // The limits are set before the extract is loaded. openEditor() has no such step, which is why
    // the editor is built by hand here.
    editor->limitFieldLengths(database);
    TContentExtract *middle = extractOf(folkMiddle);
    QVERIFY(editor->loadExtract(contentFiles().findFile(folkFile), middle));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    typeInto(child<QLineEdit>(*editor, "extractName"), QString(nameLimit + 3, QLatin1Char('n')));
    auto *tags = child<TTextEdit>(*editor, "tags");
    tags->selectAll();
    // The tags are pasted so that the limit is tested on a whole text arriving at once, while the
    // name above is tested key by key. Both are cut to the exact limit and not rejected.
    QGuiApplication::clipboard()->setText(QString(tagsLimit + 5, QLatin1Char('t')));
    tags->paste();
    QVERIFY(editor->close());
    QCOMPARE(middle->extractName, QString(nameLimit, QLatin1Char('n')));
    QCOMPARE(middle->tags, QString(tagsLimit, QLatin1Char('t')));
}

void TestContentExtractEditor::lockedExtractsAreLeftAlone_data()
{
    // An empty lock text stands for an extract that may be edited, and the test derives its
    // expectations from that.
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("editingWithQuestions");
    QTest::addColumn<QString>("lock");
    QTest::newRow("built in") << true << false
                              << QStringLiteral("You cannot edit this read-only extract.");
    QTest::newRow("used by questions")
        << false << false
        << QStringLiteral("You cannot edit this extract because it is used by one or more questions.");
    QTest::newRow("used by questions, editing allowed") << false << true << QString();
}

void TestContentExtractEditor::lockedExtractsAreLeftAlone()
{
    QFETCH(bool, builtIn);
    QFETCH(bool, editingWithQuestions);
    QFETCH(QString, lock);
    TProgramSettings::instance()->media_allow_editing_with_questions = editingWithQuestions;
    TContentExtract *bars = extractOf(choraleBars);
    // Each locked row has a single reason: the built-in extract is not used by questions, and the
    // used one is editable in itself. The message shown can then be traced to one condition.
    bars->EDITABLE = !builtIn;
    bars->usedByQuestions = !builtIn;
    const QString markup = QStringLiteral("Sing the [[duration 4]] beats.");
    bars->extractDesc = markup;
    const auto editor = openEditor(choraleFile, choraleBars);
    QVERIFY(editor);
    const bool editable = lock.isEmpty();
    QCOMPARE(child<QWidget>(*editor, "labelLocked")->isVisible(), !editable);
    if (!editable)
        QCOMPARE(child<QLabel>(*editor, "labelLocked")->text(), lock);
    for (const char *name : {"extractName", "description", "tags", "musicalContent", "spanSlider",
                             "startTime", "endTime", "currentTime"})
        QCOMPARE(child<QWidget>(*editor, name)->isEnabled(), editable);
    // The raw markup with its double brackets appears just where it can be edited. In a locked
    // extract the description must read differently from the markup, while the stored text stays
    // the same in both cases.
    QCOMPARE(child<QWidget>(*editor, "description")->property("plainText").toString() == markup,
             editable);
    QVERIFY(editor->close());
    // Viewing a locked extract changes nothing that the page would save.
    QCOMPARE(bars->modified, editable);
    // The chorale extract starts with beat 0, so closing the editable one writes 1 and marks it
    // modified without any typing. The locked one must keep its 0, which shows that even this
    // rewriting is held back.
    QCOMPARE(bars->START_BEAT, editable ? 1 : 0);
    QCOMPARE(bars->extractDesc, markup);
}

void TestContentExtractEditor::unreadableScoreIsNotShown()
{
    // The recorder counts message boxes, which lets the test tell a refusal with a message from
    // one without.
    TMessageBoxRecorder boxes;
    TContentFile *chorale = contentFiles().findFile(choraleFile);
    TContentExtractEditor editor(nullptr);
    // The score breaks off in the middle, so the bytes are found but cannot be read as notation.
    // loadExtract() refuses it and no box appears.
    m_store->items.insert(chorale->UUID, QByteArray("<score-partwise><part-list>"));
    QVERIFY(!editor.loadExtract(chorale, extractOf(choraleBars)));
    QCOMPARE(boxes.count(), 0);
    // Now the bytes are missing altogether. The same editor, already refused once, must refuse
    // again and this time report it in exactly one box.
    m_store->items.remove(chorale->UUID);
    QVERIFY(!editor.loadExtract(chorale, extractOf(choraleBars)));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Could not load notation"));
}

void TestContentExtractEditor::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Kept as a local so that the style sheet stays in force until the last of the three windows
    // has been measured.
    const StyleSheetInForce style;
    for (const auto &shot : {qMakePair(int(tonesFile), int(tonesMiddle)),
                             qMakePair(int(choraleFile), int(choraleBars)),
                             qMakePair(int(folkFile), int(folkMiddle))}) {
        const auto editor = openEditor(shot.first, shot.second);
        QVERIFY(editor);
        const QString kind = shot.first == tonesFile ? QStringLiteral("audio")
            : shot.first == choraleFile              ? QStringLiteral("notation")
                                                     : QStringLiteral("midi");
        if (shot.first == tonesFile) {
            // The audio window is pictured zoomed in, with the chart wider than at first. The
            // enabled zoom-out button confirms that the click took effect before the picture is
            // taken.
            QTest::mouseClick(child<QPushButton>(*editor, "btnZoomIn"), Qt::LeftButton);
            QVERIFY(child<QPushButton>(*editor, "btnZoomOut")->isEnabled());
        }
        // The helper gives an empty string when each text widget is shown whole. Comparing strings
        // rather than a flag puts its answer into the failure message.
        QCOMPARE(widgetNotShownWhole(shownTextWidgets(editor.get())), QString());
        QVERIFY(saveScreenshot(editor.get(), QStringLiteral("contentextracteditor-%1").arg(kind)));
    }
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, at the end.
KORVEL_TEST_MAIN(TestContentExtractEditor)
#include "tst_contentextracteditor.moc"

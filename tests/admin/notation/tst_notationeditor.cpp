// The full notation editor page with real clicks, keys and file dialogs:
// scores opened from every format and saved again, the part MIDI files
// read back and rendered, refused reads and writes that lose nothing, the
// display and playback options, and the bar, part and measure panels.

#include "admin/notation/notationeditor.h"
#include "data/db/resourcesearchpaths.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/filedialoganswer.h"
#include "support/fluidsynthrendering.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/notationscores.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/screenshot.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/ziparchive.h"
#include "core/base/taskresult.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/midiplayscore.h"
#include "widgets/combobox.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <fluidsynth.h>

#include <algorithm>
#include <memory>

namespace {

// The MIDI controller number for channel volume.
constexpr int channelVolumeController = 7;
// The low four bits of the status byte carry the channel, so control changes run from 0xB0 to 0xBF
// and are compared after masking with 0xF0.
constexpr int controlChangeStatus = 0xB0;

// Logs the type and name before returning null, since the callers go on to use the result and the
// log would otherwise not say which lookup failed.
template <class T>
T *child(const QWidget &page, const char *name)
{
    T *found = page.findChild<T *>(QLatin1String(name));
    if (found == nullptr)
        qWarning("No %s named %s", T::staticMetaObject.className(), name);
    return found;
}

QAction *action(const QWidget &page, const char *name) { return child<QAction>(page, name); }

// The page in a window of its own, shown, with a menu for its actions.
struct Page
{
    Page() : page(std::make_unique<TNotationEditor>(&menu, nullptr, nullptr))
    {
        // A fixed size, so that the layout the clicks land on does not depend on the platform's
        // default window size.
        page->resize(1100, 900);
        page->show();
    }
    TNotation *score() const { return page->notation(); }
    // Declared before page: members are built in this order and destroyed in reverse, so the menu
    // exists when its address is handed over and is still there while the editor is destroyed.
    QMenu menu;
    std::unique_ptr<TNotationEditor> page;
};

// The answer is set up before the action is triggered, because the dialog opens inside trigger().
// The same action opens the notation, MusicXML and MIDI files.
void openThroughDialog(const Page &page, const QString &path)
{
    answerNextFileDialog(path);
    action(*page.page, "actionOpenXML")->trigger();
}

// As openThroughDialog(), for any action that asks for a file. An empty path stands for a
// cancelled dialog.
void triggerWithDialog(const Page &page, const char *name, const QString &path)
{
    answerNextFileDialog(path);
    action(*page.page, name)->trigger();
}

// A closed combo box moved to the index with the arrow keys, one item at a
// time, as a person does.
void chooseIndex(QComboBox *combo, int index)
{
    // The index must be one the box can reach: at either end the keys no longer change it, and the
    // loops wait for an exact match. The box also passes through the items in between, so going
    // from 3 to 9 selects 4 to 8 on the way and their changes reach the score too.
    combo->setFocus();
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// The score serialised in memory. Tests compare these bytes to show that nothing the document
// stores has changed, without going through the fields one by one.
QByteArray documentOf(const TNotationScore &score)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationDocument::saveToDevice(score, &buffer);
    return buffer.data();
}

// Three named parts over four bars, each on a channel of its own.
void buildScore(TNotationScore &score)
{
    // Parts 0, 1 and 2 get channels 1, 2 and 3, the numbers partMidisBoostEachPartInTurn finds
    // again in the files.
    buildThreeParts(score, 4);
    for (int p = 0; p < score.partCount(); ++p)
        score.part(p)->playChannel = p + 1;
}

// Empty when the file cannot be opened, so a check for its first bytes also fails for a missing
// file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held; a short write counts as a failure. The file is closed on return, so
// the page can read it straight away.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The score written in one of the formats the page opens; empty on
// success.
QString writeScoreFile(const QString &format, const QString &path)
{
    TNotationScore score;
    buildScore(score);
    if (format == QLatin1String("korml"))
        return TNotationDocument::saveCompressedFile(score, path);
    if (format == QLatin1String("xml"))
        return TNotationDocument::saveXmlFile(score, path);
    if (format == QLatin1String("musicxml"))
        return TNotationDocument::saveMusicXmlFile(score, path);
    // Made in two steps: plain MusicXML goes into a file beside the target, and its bytes are then
    // packed. The ".plain" file stays in the folder.
    if (format == QLatin1String("mxl")) {
        const QString plain = path + QStringLiteral(".plain");
        const QString error = TNotationDocument::saveMusicXmlFile(score, plain);
        if (!error.isEmpty())
            return error;
        return writeBytes(path, compressedMusicXml(fileBytes(plain))) ? QString()
                                                                      : QStringLiteral("mxl");
    }
    // Whatever format was not named above is written as MIDI, so a misspelt format name would also
    // end up here.
    TMidiPlayScore tracks;
    score.toMusicTracks(tracks, -1);
    TSMF file;
    file.setParts(tracks);
    // This call reports success as true, unlike the document functions, so it is turned into the
    // empty-or-error string the callers compare.
    return file.saveFile(path) ? QString() : QStringLiteral("midi");
}

// The prompt's duration doubles as a code: it is positive while notes are edited and negative in
// the other modes the tests visit.
int prompt(const TNotation *score) { return score->prompt()->duration; }

} // namespace

// initTestCase() runs once before the tests; init() and cleanup() run around each test and around
// each row of a data-driven one. So a row starts with an empty folder and builds its own page,
// while the instrument lists and the audio system are shared by the whole run.
class TestNotationEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The page and its files.
    void newPageHoldsOnePartAndOneBar();
    void opensEveryFormatAndSavesItAgain_data();
    void opensEveryFormatAndSavesItAgain();
    void saveChoosesTheFormatByTheName_data();
    void saveChoosesTheFormatByTheName();
    void saveWithoutANameAsksAndCancelChangesNothing();
    void refusedWriteKeepsTheModifiedScoreAndItsName();
    void unreadableFileIsNeverSavedOver();
    void partMidisBoostEachPartInTurn();
    void refusedPartMidisAreNamed_data();
    void refusedPartMidisAreNamed();
    void hidingTheOptionsLeavesTheScore();
    void retranslationLeavesTheScoreAlone();

    // Display, editing and playback options.
    void playModeBoxesSetTheMask_data();
    void playModeBoxesSetTheMask();
    void playModeClickStopsPlayback();
    void settingBoxesWriteTheScore_data();
    void settingBoxesWriteTheScore();
    void zoomShownFromTheFileAndSetByTheBar();
    void mouseModesShowPaletteAndPrompt();
    void keySignatureModeShapesThePrompt_data();
    void keySignatureModeShapesThePrompt();
    void descriptionAndPlaybackValuesStay();

    // Bar, part and measure panels.
    void removingAPartRenumbersTheList();
    void multiLinePartName();
    void clefChoosesInstrumentsAndChannel_data();
    void clefChoosesInstrumentsAndChannel();
    void firstBarSetsTheDefaults_data();
    void firstBarSetsTheDefaults();
    void barsAddedAndRemoved();
    void transparentBackgroundRestoresTheSwatch();
    void mouseReadoutNamesWhatIsUnderThePointer();

    void pictureOnScreen();

private:
    // Held by pointer so that init() can make a new folder and cleanup() can delete it between
    // tests.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Where the program was running before init() moved it, for cleanup() to go back to.
    QString m_workingFolder;
};

// Loads the shared lists once. The seed database is a local and goes when this function returns;
// the tests work from the lists read out of it. clefChoosesInstrumentsAndChannel needs both, as it
// tells them apart by their length.
void TestNotationEditor::initTestCase()
{
    initResourceSearchPaths();
    // The instrument and drum lists the part panel offers.
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The drums are not read if the instruments fail, so the message shows the first failure.
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, seed.database())
                 && loadMidiDrums(midiDrums(), result, seed.database()),
             qPrintable(result.fullText()));
}

// An unnamed score's file dialogs open in the working folder: the test's
// own, not the test programs' folder that tests running alongside write to.
void TestNotationEditor::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // Read before the change below, or cleanup() would have no way back.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void TestNotationEditor::cleanup()
{
    // Leaves the folder before deleting it, because some systems refuse to remove the current
    // directory. Qt Test also calls this after a failed test, so the next one still starts from
    // the original place.
    QDir::setCurrent(m_workingFolder);
    m_folder.reset();
}

void TestNotationEditor::newPageHoldsOnePartAndOneBar()
{
    Page page;
    QCOMPARE(page.page->windowTitle(), QStringLiteral("(Untitled) - Notation editor"));
    QCOMPARE(page.page->helpPath(), QStringLiteral("/main/notation.html"));
    QCOMPARE(page.score()->partCount(), 1);
    QVERIFY(page.score()->part(0)->editable);
    QCOMPARE(page.score()->barCount(), 1);
    QCOMPARE(page.score()->mouseMode, TNotationMouseMode::EditingNotes);
    // Index 3 of the box stands for editing notes, the mode later tests return to by this number.
    QCOMPARE(child<QComboBox>(*page.page, "MouseMode")->currentIndex(), 3);
    QCOMPARE(child<QComboBox>(*page.page, "PartNumber")->count(), 1);
    QCOMPARE(child<QComboBox>(*page.page, "BarNumber")->count(), 1);
    QVERIFY(page.page->notePalette()->isVisible());
    // A score keeps at least one part and one bar, so neither can be removed from a new page.
    QVERIFY(!child<QToolButton>(*page.page, "PartRemove")->isEnabled());
    QVERIFY(!child<QToolButton>(*page.page, "BarRemove")->isEnabled());
    // A spin box clamps its value to its range. With the widget's default maximum of 99, the tempo
    // of 300 that descriptionAndPlaybackValuesStay loads would be shown as 99.
    QCOMPARE(child<QSpinBox>(*page.page, "PlayTempo")->maximum(), 360);
    QStringList menuTexts;
    // Collected in menu order without the separators, so a moved entry fails the comparison as
    // well as a missing one.
    for (const QAction *item : page.menu.actions())
        if (!item->isSeparator())
            menuTexts << item->objectName();
    QCOMPARE(menuTexts, (QStringList{"actionNew", "actionOpenXML", "actionSaveXML",
                                     "actionSaveAsXML", "actionSaveAsMusicXML",
                                     "actionOptionsVisible"}));
}

// The format column picks a branch of writeScoreFile(), name is the file to open, and loadedFormat
// is what the page should report afterwards. MIDI is reported as "notation", the same as the
// page's own formats.
void TestNotationEditor::opensEveryFormatAndSavesItAgain_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("loadedFormat");
    QTest::newRow("own compressed") << "korml" << "score.korml" << "notation";
    QTest::newRow("plain notation xml") << "xml" << "score.xml" << "notation";
    QTest::newRow("musicxml") << "musicxml" << "score.musicxml" << "score-partwise";
    QTest::newRow("compressed musicxml") << "mxl" << "score.mxl" << "score-partwise";
    QTest::newRow("midi, three tracks") << "midi" << "score.mid" << "notation";
    // The suffix must be recognised whatever its case.
    QTest::newRow("midi in capitals") << "midi" << "SCORE.MID" << "notation";
}

// Opens the file, checks what the panels show, then saves it in the compressed format and opens
// that copy in the same page. The copy must serialise to the same bytes as the score it was saved
// from.
void TestNotationEditor::opensEveryFormatAndSavesItAgain()
{
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(QString, loadedFormat);
    const QString path = m_folder->filePath(name);
    // An empty string means success, so a failed comparison prints the error itself.
    QCOMPARE(writeScoreFile(format, path), QString());
    Page page;
    // Created before the file is opened, so that a message box raised on the way is recorded and
    // counted.
    TMessageBoxRecorder boxes;
    openThroughDialog(page, path);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(page.page->fileName(), path);
    QCOMPARE(page.page->loadedFormat(), loadedFormat);
    QCOMPARE(page.page->windowTitle(), name + QStringLiteral(" - Notation editor"));
    QCOMPARE(page.score()->partCount(), 3);
    // The score was built with four bars; more are accepted, and the bar list must then match the
    // number the score really has.
    QVERIFY(page.score()->barCount() >= 4);
    QCOMPARE(child<QComboBox>(*page.page, "PartNumber")->count(), 3);
    QCOMPARE(child<QComboBox>(*page.page, "BarNumber")->count(), page.score()->barCount());
    // The entries count from 1 while the indexes count from 0.
    QCOMPARE(child<QComboBox>(*page.page, "BarNumber")->itemText(1), QStringLiteral("2"));
    QCOMPARE(child<QLabel>(*page.page, "MeasurePart")->text(), QStringLiteral("Part 1"));
    // The name given by the score builder is not expected back from a MIDI file.
    if (format != QLatin1String("midi"))
        QCOMPARE(child<QLineEdit>(*page.page, "PartName")->text(), QStringLiteral("Violin"));

    // The mouse mode and the prompt are the page's, not the file's.
    page.score()->mouseMode = TNotationMouseMode::Nothing;
    page.score()->prompt()->visible = false;
    // Taken before the save, so the last comparison covers the full round trip of writing, reading
    // and serialising again.
    const QByteArray shown = documentOf(*page.score());
    const QString again = m_folder->filePath(QStringLiteral("again.korml"));
    triggerWithDialog(page, "actionSaveAsXML", again);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(fileBytes(again).startsWith("KSML"));
    QCOMPARE(page.page->fileName(), again);
    // The page still holds the three parts, so reading the copy must replace them; adding to them
    // would give six.
    openThroughDialog(page, again);
    QCOMPARE(documentOf(*page.score()), shown);
}

// An empty opened column means a new page saved through the dialog under the given name. Otherwise
// a file of that format is opened first and saved back without a dialog, so the name column stays
// empty.
void TestNotationEditor::saveChoosesTheFormatByTheName_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("saveAction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("xml in capitals is plain") << "" << "actionSaveAsXML" << "a.XML"
                                              << QByteArray("<?xml");
    QTest::newRow("own suffix is compressed") << "" << "actionSaveAsXML" << "a.korml"
                                              << QByteArray("KSML");
    QTest::newRow("any other suffix is compressed") << "" << "actionSaveAsXML" << "a.txt"
                                                    << QByteArray("KSML");
    // This action ignores the suffix: ".mxl" would suggest a packed file, but plain XML is
    // written.
    QTest::newRow("music xml whatever the suffix") << "" << "actionSaveAsMusicXML" << "a.mxl"
                                                   << QByteArray("<?xml");
    QTest::newRow("save after musicxml writes musicxml") << "musicxml" << "actionSaveXML" << ""
                                                         << QByteArray("<?xml");
    QTest::newRow("save after own format writes it") << "korml" << "actionSaveXML" << ""
                                                     << QByteArray("KSML");
}

void TestNotationEditor::saveChoosesTheFormatByTheName()
{
    QFETCH(QString, opened);
    QFETCH(QString, saveAction);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    Page page;
    // With an empty name this is just the folder; the branch below then replaces it with the
    // opened file's path.
    QString path = m_folder->filePath(name);
    if (!opened.isEmpty()) {
        path = m_folder->filePath(QStringLiteral("opened.") + opened);
        QCOMPARE(writeScoreFile(opened, path), QString());
        openThroughDialog(page, path);
        // With the opened file deleted, the bytes checked below must come from the save and cannot
        // be left over from writeScoreFile().
        QVERIFY(QFile::remove(path));
        // No dialog answer is set up, since the page already has a name to save under.
        action(*page.page, qPrintable(saveAction))->trigger();
    } else {
        triggerWithDialog(page, qPrintable(saveAction), path);
    }
    QVERIFY(fileBytes(path).startsWith(start));
    // Notation XML and MusicXML both start with "<?xml", so the root element is needed to tell
    // them apart.
    const bool musicXml = fileBytes(path).contains("<score-partwise");
    QCOMPARE(musicXml, saveAction == QLatin1String("actionSaveAsMusicXML")
                           || opened == QLatin1String("musicxml"));
    QCOMPARE(page.page->fileName(), path);
}

void TestNotationEditor::saveWithoutANameAsksAndCancelChangesNothing()
{
    Page page;
    // Set by hand so that there is something to lose: a cancelled save that cleared the flag would
    // make unsaved work look saved.
    page.score()->setModified(true);
    for (const char *name : {"actionSaveXML", "actionSaveAsXML", "actionSaveAsMusicXML",
                             "actionSaveAsPartMidis", "actionOpenXML"})
        triggerWithDialog(page, name, QString());
    QCOMPARE(page.page->fileName(), QString());
    QVERIFY(page.score()->isModified());
    // The dialogs of an unnamed score start in this folder, so a file written in spite of the
    // cancel would turn up here.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());

    const QString path = m_folder->filePath(QStringLiteral("named.korml"));
    // The first save of an unnamed score asks for the name, keeps it and clears the modified flag.
    triggerWithDialog(page, "actionSaveXML", path);
    QCOMPARE(page.page->fileName(), path);
    QVERIFY(!page.score()->isModified());
    QVERIFY(fileBytes(path).startsWith("KSML"));
}

// Saves once to give the page a good name, then has four writes refused. After each one the page
// must still hold that name and count as modified, so that a later save goes to the right file.
void TestNotationEditor::refusedWriteKeepsTheModifiedScoreAndItsName()
{
    Page page;
    const QString first = m_folder->filePath(QStringLiteral("first.korml"));
    triggerWithDialog(page, "actionSaveAsXML", first);
    page.score()->setModified(true);
    // A file where the folder should be: no one, root included, writes
    // into it.
    const QString locked = m_folder->filePath(QStringLiteral("locked"));
    QVERIFY(writeBytes(locked, "not a folder"));
    TMessageBoxRecorder boxes;
    // Two formats times two suffixes give four refused writes, and the count below expects one
    // message for each.
    for (const bool musicXml : {false, true}) {
        for (const QString &file : {QStringLiteral("/a.korml"), QStringLiteral("/a.xml")}) {
            // The error is returned to the caller as well as shown in the box.
            QVERIFY(!page.page->saveFile(locked + file, musicXml).isEmpty());
            QCOMPARE(boxes.last().caption, QStringLiteral("Save"));
            QVERIFY2(boxes.last().text.contains(locked), qPrintable(boxes.last().text));
            QCOMPARE(page.page->fileName(), first);
            QVERIFY(page.score()->isModified());
        }
    }
    QCOMPARE(boxes.count(), 4);
    QCOMPARE(fileBytes(locked), QByteArray("not a folder"));
}

// Opens a good file, then two that cannot be read, and saves. The save must go to the good file,
// because taking over the name of a failed one would put the old score over a file the user may
// still want to rescue.
void TestNotationEditor::unreadableFileIsNeverSavedOver()
{
    Page page;
    const QString good = m_folder->filePath(QStringLiteral("good.korml"));
    QCOMPARE(writeScoreFile(QStringLiteral("korml"), good), QString());
    openThroughDialog(page, good);
    const QString corrupt = m_folder->filePath(QStringLiteral("corrupt.korml"));
    // The first 40 bytes keep the start of the format and lose the rest, so the file looks like a
    // score but cannot be read to its end.
    const QByteArray damaged = fileBytes(good).left(40);
    QVERIFY(writeBytes(corrupt, damaged));
    const QString missingMidi = m_folder->filePath(QStringLiteral("none.mid"));

    TMessageBoxRecorder boxes;
    for (const QString &path : {corrupt, missingMidi}) {
        // The open dialog refuses a missing file itself; the page reads it
        // as a launch would.
        if (QFile::exists(path))
            openThroughDialog(page, path);
        else
            page.page->loadFile(path);
        QCOMPARE(boxes.last().caption, QStringLiteral("Open Notation XML"));
        QVERIFY(!boxes.last().text.isEmpty());
        // Name and title still belong to the last file that was read successfully.
        QCOMPARE(page.page->fileName(), good);
        QCOMPARE(page.page->windowTitle(), QStringLiteral("good.korml - Notation editor"));
    }
    QCOMPARE(boxes.count(), 2);
    action(*page.page, "actionSaveXML")->trigger();
    // Saving has left the damaged file byte for byte as it was.
    QCOMPARE(fileBytes(corrupt), damaged);

    // A new page keeps no name at all after a failed first open.
    Page fresh;
    openThroughDialog(fresh, corrupt);
    QCOMPARE(fresh.page->fileName(), QString());
    QCOMPARE(fileBytes(corrupt), damaged);
}

// Writes one MIDI file per part, with that part at volume 100 and the others at 50. This is
// checked twice: in the events of the file, and in the synthesizer's own state after it has played
// the file.
void TestNotationEditor::partMidisBoostEachPartInTurn()
{
    Page page;
    const QString source = m_folder->filePath(QStringLiteral("trio.korml"));
    QCOMPARE(writeScoreFile(QStringLiteral("korml"), source), QString());
    openThroughDialog(page, source);
    // File names are the chosen name, an underscore and the part name, so a part without a name
    // gives "out_.mid".
    page.score()->part(1)->partName.clear();
    triggerWithDialog(page, "actionSaveAsPartMidis", m_folder->filePath(QStringLiteral("out.mid")));

    // Kept in part order, because the loop below uses the index as the number of the boosted part;
    // the sorted copy is for the directory listing.
    const QStringList names{"out_Violin.mid", "out_.mid", "out_Cello.mid"};
    QStringList written = QDir(m_folder->path()).entryList({"*.mid"}, QDir::Files);
    written.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(written, expected);
    for (int boosted = 0; boosted < names.count(); ++boosted) {
        TSMF file;
        QCOMPARE(file.loadFile(m_folder->filePath(names.at(boosted))), QString());
        // Every part is in every file, at the volume its place gives it.
        QMap<int, int> volumes;
        for (int e = 0; e < file.eventCount(); ++e) {
            const TSMFEvent event = file.event(e);
            // Masking off the channel leaves the kind of event. The map keeps the last volume sent
            // on a channel.
            if ((event.status() & 0xF0) == controlChangeStatus
                && event.firstData() == channelVolumeController)
                volumes[event.channel()] = event.secondData();
        }
        // In the second file, for example, boosted is 1, so channel 2 has 100 while channels 1 and
        // 3 have 50.
        QCOMPARE(volumes, (QMap<int, int>{{1, boosted == 0 ? 100 : 50},
                                          {2, boosted == 1 ? 100 : 50},
                                          {3, boosted == 2 ? 100 : 50}}));
        TMidiOutputFluidsynth output(QStringLiteral("synth"));
        QCOMPARE(FluidsynthRendering::openWithoutDriver(output), QString());
        const QVector<float> sound = FluidsynthRendering::renderFile(output, file, 4800);
        // Shows that the file really sounds; correct volume events alone would not prove that.
        QVERIFY(FluidsynthRendering::rms(sound) > 0.0);
        fluid_synth_t *synth = FluidsynthRendering::synth(output);
        // Starts below the lowest volume, so that the first channel is taken even at 0.
        int loudest = -1;
        int loudestVolume = -1;
        // FluidSynth counts channels from 0, so MIDI channel 1 is channel 0 here and the loudest
        // channel equals the part's index.
        for (int channel = 0; channel < 3; ++channel) {
            int volume = 0;
            QCOMPARE(fluid_synth_get_cc(synth, channel, channelVolumeController, &volume),
                     FLUID_OK);
            // On a tie the earlier channel stays, so equal volumes would give 0 and fail for the
            // second and third files.
            if (volume > loudestVolume) {
                loudestVolume = volume;
                loudest = channel;
            }
        }
        QCOMPARE(loudest, boosted);
    }
}

void TestNotationEditor::refusedPartMidisAreNamed_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("secondPartName");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("refused");
    // A file where the folder should be: no one, root included, writes
    // into it.
    QTest::newRow("folder refused") << "locked" << "Viola" << QStringList()
                                    << QStringList{"out_Violin.mid", "out_Viola.mid",
                                                   "out_Cello.mid"};
    // The slash turns the name into a file inside a folder "out_Viola" that does not exist. That
    // one file is refused, and the other two must still be written.
    QTest::newRow("a part's name") << QString() << "Viola/Alto"
                                   << QStringList{"out_Cello.mid", "out_Violin.mid"}
                                   << QStringList{"out_Viola/Alto.mid"};
}

void TestNotationEditor::refusedPartMidisAreNamed()
{
    QFETCH(QString, folder);
    QFETCH(QString, secondPartName);
    QFETCH(QStringList, written);
    QFETCH(QStringList, refused);
    Page page;
    const QString source = m_folder->filePath(QStringLiteral("trio.korml"));
    QCOMPARE(writeScoreFile(QStringLiteral("korml"), source), QString());
    openThroughDialog(page, source);
    // Changed in the open score, so the source file keeps an ordinary name.
    page.score()->part(1)->partName = secondPartName;
    QString target = m_folder->path();
    if (!folder.isEmpty()) {
        target = m_folder->filePath(folder);
        QVERIFY(writeBytes(target, "not a folder"));
    }
    TMessageBoxRecorder boxes;
    triggerWithDialog(page, "actionSaveAsPartMidis", target + QStringLiteral("/out.mid"));

    // Sorted by name, which is why the data lists Cello before Violin although the score has them
    // the other way round.
    QCOMPARE(QDir(m_folder->path()).entryList({"*.mid"}, QDir::Files, QDir::Name), written);
    // One box reports the refusals together: the first row has three refused files and still
    // expects a single message.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Save as MIDI part files"));
    for (const QString &name : refused) {
        // The message shows paths in the platform's form, so the expected one is converted too,
        // including a slash inside the part name.
        const QString path = QDir::toNativeSeparators(target + QLatin1Char('/') + name);
        QVERIFY2(boxes.last().text.contains(path), qPrintable(boxes.last().text));
    }
    // A file that was written must not be mentioned among the refused ones.
    for (const QString &name : written)
        QVERIFY2(!boxes.last().text.contains(name), qPrintable(boxes.last().text));
}

// The action is checkable, so triggering it twice hides the controls and brings them back.
void TestNotationEditor::hidingTheOptionsLeavesTheScore()
{
    Page page;
    QAction *visible = action(*page.page, "actionOptionsVisible");
    QVERIFY(visible->isChecked());
    visible->trigger();
    QVERIFY(!child<QWidget>(*page.page, "MainControls")->isVisible());
    QVERIFY(page.score()->isVisible());
    visible->trigger();
    QVERIFY(child<QWidget>(*page.page, "MainControls")->isVisible());
}

// Retranslating fills the boxes with new texts, and filling a box can send the same signals as a
// user's choice. If the page took those for edits, it would write the panels' values into the
// score, which the byte comparison would show.
void TestNotationEditor::retranslationLeavesTheScoreAlone()
{
    Page page;
    const QString path = m_folder->filePath(QStringLiteral("trio.korml"));
    QCOMPARE(writeScoreFile(QStringLiteral("korml"), path), QString());
    openThroughDialog(page, path);
    // Set directly in the model, on a part and bars other than the first, to give the score values
    // that differ from the defaults and could be lost.
    page.score()->part(1)->setVoiceStemDirection(0, 2);
    page.score()->barAt(1)->barLineType = 1;
    page.score()->barAt(2)->timeSig = TTimeSigClass::ts34;
    const QByteArray before = documentOf(*page.score());
    page.page->retranslate();
    QCOMPARE(documentOf(*page.score()), before);
    QCOMPARE(child<QComboBox>(*page.page, "PartNumber")->count(), 3);
    QCOMPARE(child<QComboBox>(*page.page, "BarNumber")->count(), page.score()->barCount());
    // Still the six clefs: the list must be filled again from empty, not added to.
    QCOMPARE(child<QComboBox>(*page.page, "PartClefType")->count(), 6);
    QCOMPARE(child<QLabel>(*page.page, "MouseInfo")->text(), QString());
    QCOMPARE(page.page->windowTitle(), QStringLiteral("trio.korml - Notation editor"));
}

// A new page has the Part mode on. One click on its box therefore gives 0, and the last row has
// three bits for two clicks because Part stays set.
void TestNotationEditor::playModeBoxesSetTheMask_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("mask");
    QTest::newRow("the only mode unchecked") << QStringList{"PlayModePart"} << 0;
    // All and Bar add one bit each: 1 + 4 = 5.
    QTest::newRow("then All and Bar") << QStringList{"PlayModePart", "PlayModeAll", "PlayModeBar"}
                                      << 5;
    QTest::newRow("measure and event added")
        << QStringList{"PlayModeMeasure", "PlayModeEvent"} << (2 | 8 | 32);
}

void TestNotationEditor::playModeBoxesSetTheMask()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, mask);
    Page page;
    // A play mode bit that belongs to none of the boxes clicked here. They must change their own
    // bits and leave this one set.
    page.score()->playMode |= pmPitch;
    for (const QString &name : clicks)
        clickIndicator(child<QCheckBox>(*page.page, qPrintable(name)));
    QCOMPARE(page.score()->playMode, mask | pmPitch);
    QVERIFY(!child<QCheckBox>(*page.page, "PlayModeVoice")->isEnabled());
    QVERIFY(!child<QCheckBox>(*page.page, "PlayModeNote")->isEnabled());
}

void TestNotationEditor::playModeClickStopsPlayback()
{
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem *sound = TAudioSystem::instance();
    sound->openMidiOutput(nullptr);
    output->forget();
    Page page;
    // Whole notes at a slow tempo last well beyond the click below, so the playback cannot have
    // ended by itself when the check is made.
    fillScore(*page.score(), {{QStringLiteral("O4 L1 C"), QStringLiteral("O4 L1 D"),
                               QStringLiteral("O4 L1 E")}});
    page.score()->playTempo = 40;
    QTest::mouseClick(child<QPushButton>(*page.page, "PlayAll"), Qt::LeftButton);
    // Waits, because the playback may start a little after the click. The check after the box is
    // clicked does not wait: the stop has to happen within the click.
    QTRY_VERIFY(sound->midiPlay.isPlaying());
    clickIndicator(child<QCheckBox>(*page.page, "PlayModeBar"));
    QVERIFY(!sound->midiPlay.isPlaying());
    // The audio system is shared by the whole program, so it is left silent for the tests that
    // follow.
    sound->stopAll();
}

// Pairs the name of a check box with the attribute that the saved document uses for its setting.
void TestNotationEditor::settingBoxesWriteTheScore_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("setting");
    QTest::newRow("edit option") << "AllowDelete" << "edit-option-allow-delete";
    QTest::newRow("edit option on by default") << "CheckBarLength" << "edit-option-check-bar-length";
    QTest::newRow("shown") << "ShowAllAccidentals" << "show-all-accidentals";
    QTest::newRow("drawn") << "TimeSigDraw" << "time-sig-draw";
    QTest::newRow("miscellaneous") << "SpaceLastEvent" << "space-last-event";
    QTest::newRow("metronome") << "PlayMetronome" << "play-metronome";
}

// A setting is written to the document when it differs from its default and left out otherwise.
// AllowDelete starts unchecked: one click writes edit-option-allow-delete="yes", and a second
// click removes the attribute. CheckBarLength starts checked, so its first click writes a value
// other than "yes".
void TestNotationEditor::settingBoxesWriteTheScore()
{
    QFETCH(QString, box);
    QFETCH(QString, setting);
    Page page;
    QCheckBox *check = child<QCheckBox>(*page.page, qPrintable(box));
    const bool before = check->isChecked();
    // Serialises the score again at each call, so it sees the state after the latest click.
    const auto stored = [&page, &setting] {
        return documentOf(*page.score()).contains(setting.toLatin1() + "=\"yes\"");
    };
    // Looks for the name and the equals sign alone, so an attribute holding any value counts as
    // present.
    const auto absent = [&page, &setting] {
        return !documentOf(*page.score()).contains(setting.toLatin1() + "=");
    };
    QVERIFY(absent());
    clickIndicator(check);
    QCOMPARE(check->isChecked(), !before);
    QVERIFY(!absent());
    QCOMPARE(stored(), !before);
    clickIndicator(check);
    QVERIFY(absent());
}

void TestNotationEditor::zoomShownFromTheFileAndSetByTheBar()
{
    // Saved from a score of its own, which is gone before the page opens the file.
    const QString path = m_folder->filePath(QStringLiteral("zoomed.korml"));
    {
        TNotationScore score;
        buildScore(score);
        score.zoom = 150;
        QCOMPARE(TNotationDocument::saveCompressedFile(score, path), QString());
    }
    Page page;
    QScrollBar *zoom = child<QScrollBar>(*page.page, "Zoom");
    // Where the bar stands on a new page, before a file has had any say.
    const int before = zoom->value();
    openThroughDialog(page, path);
    QCOMPARE(child<QLabel>(*page.page, "lblZoom")->text(), QStringLiteral("150"));
    // The label and the score take the file's 150, but the bar stays where it was.
    QCOMPARE(zoom->value(), before);
    QCOMPARE(page.score()->zoom, 150);
    // The arrow at the right end adds one step.
    QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(zoom->width() - 3, zoom->height() / 2));
    // The step counts from the bar's own position, so the zoom becomes before + 10 and not 160.
    QCOMPARE(page.score()->zoom, before + 10);
    QCOMPARE(child<QLabel>(*page.page, "lblZoom")->text(), QString::number(before + 10));
}

void TestNotationEditor::mouseModesShowPaletteAndPrompt()
{
    Page page;
    QComboBox *modes = child<QComboBox>(*page.page, "MouseMode");
    // The box is moved from 3 to 9 one item at a time, so the palette and the prompt are checked
    // after several changes of mode, not after a fresh start.
    chooseIndex(modes, 9);
    QCOMPARE(page.score()->mouseMode, TNotationMouseMode::SelectTimeSig);
    QVERIFY(!page.page->notePalette()->isVisible());
    QVERIFY(!page.score()->prompt()->visible);
    chooseIndex(modes, 5);
    QVERIFY(!page.page->notePalette()->isVisible());
    QVERIFY(page.score()->prompt()->visible);
    // A negative code in place of a note length. Mode 10 has another, so the prompt must change
    // with the mode and not merely be shown.
    QCOMPARE(prompt(page.score()), -5);
    chooseIndex(modes, 10);
    QCOMPARE(prompt(page.score()), -7);
    chooseIndex(modes, 3);
    QCOMPARE(page.score()->mouseMode, TNotationMouseMode::EditingNotes);
    QVERIFY(page.page->notePalette()->isVisible());
    QVERIFY(page.score()->prompt()->visible);
    // Back in note editing the prompt holds a real length again, not the code of the mode just
    // left.
    QVERIFY(prompt(page.score()) > 0);
}

// The code follows the kind of accidentals in the key: the flats of B flat major give -2, a key
// without any gives -3, and the sharp of G major gives -4.
void TestNotationEditor::keySignatureModeShapesThePrompt_data()
{
    QTest::addColumn<int>("keyItem");
    QTest::addColumn<int>("code");
    QTest::newRow("B flat major") << 9 << -2;
    QTest::newRow("no accidentals") << 7 << -3;
    QTest::newRow("G major") << 6 << -4;
}

void TestNotationEditor::keySignatureModeShapesThePrompt()
{
    QFETCH(int, keyItem);
    QFETCH(int, code);
    Page page;
    // The key is chosen before the mode, so the prompt has to look at the key when the mode is
    // entered.
    chooseIndex(child<QComboBox>(*page.page, "PartKeySig"), keyItem);
    chooseIndex(child<QComboBox>(*page.page, "MouseMode"), 6);
    QCOMPARE(prompt(page.score()), code);
    QVERIFY(page.score()->prompt()->visible);
    QVERIFY(!page.page->notePalette()->isVisible());
}

// Loading fills several boxes one after another. If a box wrote the whole panel back as it
// changed, values not yet shown would be overwritten, so the score is checked first and the
// widgets after it.
void TestNotationEditor::descriptionAndPlaybackValuesStay()
{
    const QString path = m_folder->filePath(QStringLiteral("played.korml"));
    {
        TNotationScore score;
        buildScore(score);
        score.playCountIn = 2;
        score.playMetronome = true;
        score.playTempo = 300;
        score.description = QStringLiteral("For the second years");
        QCOMPARE(TNotationDocument::saveCompressedFile(score, path), QString());
    }
    Page page;
    openThroughDialog(page, path);
    QCOMPARE(page.score()->playCountIn, 2);
    QVERIFY(page.score()->playMetronome);
    QCOMPARE(page.score()->playTempo, 300);
    QCOMPARE(child<QSpinBox>(*page.page, "PlayTempo")->value(), 300);
    QCOMPARE(child<QSpinBox>(*page.page, "PlayCountIn")->value(), 2);
    QVERIFY(child<QCheckBox>(*page.page, "PlayMetronome")->isChecked());
    QCOMPARE(child<QTextEdit>(*page.page, "Description")->toPlainText(),
             QStringLiteral("For the second years"));

    QTextEdit *description = child<QTextEdit>(*page.page, "Description");
    description->setFocus();
    // Puts the cursor behind the loaded text, so the typing extends it.
    description->moveCursor(QTextCursor::End);
    QTest::keyClicks(description, QStringLiteral(" only"));
    QCOMPARE(page.score()->description, QStringLiteral("For the second years only"));

    QSpinBox *tempo = child<QSpinBox>(*page.page, "PlayTempo");
    tempo->setFocus();
    // One step takes the tempo from 300 to 301; the count-in checked after it must stay at 2.
    QTest::keyClick(tempo, Qt::Key_Up);
    QCOMPARE(page.score()->playTempo, 301);
    QCOMPARE(page.score()->playCountIn, 2);
}

void TestNotationEditor::removingAPartRenumbersTheList()
{
    Page page;
    QToolButton *insert = child<QToolButton>(*page.page, "PartInsert");
    QToolButton *remove = child<QToolButton>(*page.page, "PartRemove");
    QComboBox *numbers = child<QComboBox>(*page.page, "PartNumber");
    QTest::mouseClick(insert, Qt::LeftButton);
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(page.score()->partCount(), 3);
    // An inserted part becomes the current one, so after two inserts the last of three is
    // selected.
    QCOMPARE(numbers->currentIndex(), 2);
    QVERIFY(remove->isEnabled());
    TNotationPart *third = page.score()->part(2);
    // Set in the model while the panel still shows this part's empty name, so moving to another
    // part must not write that old text back.
    third->partName = QStringLiteral("Third");
    // The middle part is the one to remove, so a later one has to move up: "Third" goes from index
    // 2 to 1, the list is numbered 1 and 2, and the selection stays at index 1.
    chooseIndex(numbers, 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(page.score()->partCount(), 2);
    QCOMPARE(numbers->count(), 2);
    QCOMPARE(numbers->itemText(0), QStringLiteral("1"));
    QCOMPARE(numbers->itemText(1), QStringLiteral("2"));
    QCOMPARE(numbers->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(*page.page, "PartName")->text(), QStringLiteral("Third"));
    QCOMPARE(child<QLabel>(*page.page, "MeasurePart")->text(), QStringLiteral("Part 2"));
    // Now the last entry goes, leaving one part, and the button must switch itself off.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(page.score()->partCount(), 1);
    QVERIFY(!remove->isEnabled());
}

void TestNotationEditor::multiLinePartName()
{
    Page page;
    QLineEdit *name = child<QLineEdit>(*page.page, "PartName");
    // The typed text holds a backslash and an "n", two characters, because the field has a single
    // line. The score gets a real line break instead and loses the spaces at both ends.
    typeIntoLineEdit(name, QStringLiteral("  Soprano\\nAlto "));
    QCOMPARE(page.score()->part(0)->partName, QStringLiteral("Soprano\nAlto"));
    QTest::mouseClick(child<QToolButton>(*page.page, "PartInsert"), Qt::LeftButton);
    QCOMPARE(name->text(), QString());
    chooseIndex(child<QComboBox>(*page.page, "PartNumber"), 0);
    // Shown again from the score, so the break is a backslash and "n" once more and the outer
    // spaces are gone.
    QCOMPARE(name->text(), QStringLiteral("Soprano\\nAlto"));
}

// Clefs are given by index: 0 is treble, 1 bass and 5 percussion. Percussion moves the part to
// channel 10, and leaving it gives channel 1 even if the part started on 3; changes between other
// clefs keep the channel.
void TestNotationEditor::clefChoosesInstrumentsAndChannel_data()
{
    QTest::addColumn<int>("startChannel");
    QTest::addColumn<QList<int>>("clefs");
    QTest::addColumn<QList<int>>("channels");
    QTest::newRow("percussion and back to treble") << 1 << QList<int>{5, 0} << QList<int>{10, 1};
    QTest::newRow("channel 3 between treble and bass") << 3 << QList<int>{1, 0} << QList<int>{3, 3};
    QTest::newRow("percussion from channel 3") << 3 << QList<int>{5, 1} << QList<int>{10, 1};
}

void TestNotationEditor::clefChoosesInstrumentsAndChannel()
{
    QFETCH(int, startChannel);
    QFETCH(QList<int>, clefs);
    QFETCH(QList<int>, channels);
    Page page;
    QSpinBox *channel = child<QSpinBox>(*page.page, "PartChannel");
    channel->setFocus();
    // Steps up with the arrow key, so the start channel cannot be lower than the one a new part
    // has.
    while (channel->value() < startChannel)
        QTest::keyClick(channel, Qt::Key_Up);
    QCOMPARE(page.score()->part(0)->playChannel, startChannel);
    auto *instruments = child<TComboBox>(*page.page, "PartInstrument");
    // The length of the list for a pitched clef. The drum list has another length, which is how
    // the loop below recognises it.
    const int instrumentCount = instruments->count();
    QComboBox *clef = child<QComboBox>(*page.page, "PartClefType");
    for (int i = 0; i < clefs.count(); ++i) {
        chooseIndex(clef, clefs.at(i));
        // The index in the box is also the value of the clef type.
        QCOMPARE(int(page.score()->part(0)->clefType), clefs.at(i));
        QCOMPARE(page.score()->part(0)->playChannel, channels.at(i));
        QCOMPARE(channel->value(), channels.at(i));
        const bool drums = clefs.at(i) == TClefTypeClass::ctPercussion;
        QCOMPARE(instruments->count() != instrumentCount, drums);
    }
    // Selecting another part changes neither part's channel or clef.
    const int clefBefore = int(page.score()->part(0)->clefType);
    QTest::mouseClick(child<QToolButton>(*page.page, "PartInsert"), Qt::LeftButton);
    chooseIndex(child<QComboBox>(*page.page, "PartNumber"), 0);
    QCOMPARE(page.score()->part(0)->playChannel, channels.last());
    QCOMPARE(int(page.score()->part(0)->clefType), clefBefore);
    // An inserted part begins on channel 1 with a treble clef and takes over neither from the part
    // before it.
    QCOMPARE(page.score()->part(1)->playChannel, 1);
    QCOMPARE(page.score()->part(1)->clefType, TClefTypeClass::ctTreble);
}

// The bar column counts from 0, so "bar 1" is index 0.
void TestNotationEditor::firstBarSetsTheDefaults_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("defaults");
    QTest::newRow("bar 1") << 0 << true;
    QTest::newRow("bar 2") << 1 << false;
}

// The time signature and beat grouping of the first bar also become the score's defaults; the same
// edit in a later bar must leave the defaults alone.
void TestNotationEditor::firstBarSetsTheDefaults()
{
    QFETCH(int, bar);
    QFETCH(bool, defaults);
    Page page;
    QTest::mouseClick(child<QToolButton>(*page.page, "BarInsert"), Qt::LeftButton);
    QCOMPARE(page.score()->barCount(), 2);
    chooseIndex(child<QComboBox>(*page.page, "BarNumber"), bar);
    // Checked means the bar has its own settings, the reverse of timeSigCopyPrev, which must then
    // be false.
    auto *override = child<QGroupBox>(*page.page, "BarCopyPrev");
    // The key toggles the group box, so it is pressed only when the box is unchecked; a second
    // toggle would switch the settings off again.
    if (!override->isChecked()) {
        override->setFocus();
        QTest::keyClick(override, Qt::Key_Space);
    }
    QVERIFY(override->isChecked());
    QVERIFY(!page.score()->barAt(bar)->timeSigCopyPrev);
    chooseIndex(child<QComboBox>(*page.page, "BarTimeSig"), TTimeSigClass::ts34);
    // Not a usable grouping, chosen because it cannot be a default: finding it in the score proves
    // where it came from. The bar keeps it as typed.
    typeIntoLineEdit(child<QLineEdit>(*page.page, "BarBeatGrouping"), QStringLiteral("not+a+group"));
    QTest::keyClick(child<QLineEdit>(*page.page, "BarBeatGrouping"), Qt::Key_Return);
    QCOMPARE(page.score()->barAt(bar)->timeSig, int(TTimeSigClass::ts34));
    QCOMPARE(page.score()->barAt(bar)->beatGrouping, QStringLiteral("not+a+group"));
    // Comparing with the expected bool checks both directions, that the first bar changes the
    // default and that the second does not.
    QCOMPARE(page.score()->defaultTimeSignature == TTimeSigClass::ts34, defaults);
    QCOMPARE(page.score()->defaultBeatGrouping == QLatin1String("not+a+group"), defaults);
}

void TestNotationEditor::barsAddedAndRemoved()
{
    Page page;
    QToolButton *remove = child<QToolButton>(*page.page, "BarRemove");
    QComboBox *numbers = child<QComboBox>(*page.page, "BarNumber");
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(child<QToolButton>(*page.page, "BarInsert"), Qt::LeftButton);
    QCOMPARE(numbers->count(), 3);
    // The last bar inserted is selected, and the measure panel has to follow it.
    QCOMPARE(numbers->currentIndex(), 2);
    QCOMPARE(child<QLabel>(*page.page, "MeasureBar")->text(), QStringLiteral("Bar 3"));
    // Automatic bar lines would choose the line themselves.
    clickIndicator(child<QCheckBox>(*page.page, "BarLineTypesAuto"));
    chooseIndex(numbers, 1);
    // Marks the second bar, so that it can be recognised after the first one is removed.
    chooseIndex(child<QComboBox>(*page.page, "BarLineType"), 1);
    QCOMPARE(page.score()->barAt(1)->barLineType, 1);
    chooseIndex(numbers, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(page.score()->barCount(), 2);
    QCOMPARE(numbers->count(), 2);
    QCOMPARE(numbers->itemText(1), QStringLiteral("2"));
    // The measures of a part must go together with the bars, or the two would no longer line up.
    QCOMPARE(page.score()->part(0)->measureCount(), 2);
    QCOMPARE(numbers->currentIndex(), 0);
    // The selection stays at index 0, but a different bar is there now. The panel must show that
    // bar's line type, the 1 set above.
    QCOMPARE(child<QComboBox>(*page.page, "BarLineType")->currentIndex(), 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(!remove->isEnabled());
}

// The swatch remembers the last colour while the background is transparent. Checking the box sets
// the measure's alpha to 0 but leaves the swatch alone, and unchecking it takes the colour back
// from the swatch.
void TestNotationEditor::transparentBackgroundRestoresTheSwatch()
{
    Page page;
    TNotationMeasure *measure = page.score()->part(0)->measure(0);
    QCheckBox *transparent = child<QCheckBox>(*page.page, "MeasureTransparent");
    QWidget *swatch = child<QWidget>(*page.page, "MeasureBackground");
    QVERIFY(transparent->isChecked());
    // The swatch keeps its colour as text in this property, with "transparent" when there is none
    // to go back to.
    QCOMPARE(swatch->property("KorvelBG").toString(), QStringLiteral("transparent"));
    // Unchecked while it was transparent when selected: it stays so.
    clickIndicator(transparent);
    QCOMPARE(measure->backgroundColour.alpha(), 0);

    // Set up before the click, which does not return until the colour dialog is closed.
    onNextModal<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(QStringLiteral("#336699")));
        dialog->accept();
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(measure->backgroundColour, QColor(QStringLiteral("#336699")));
    // Choosing a colour also unchecks the box, since the measure is no longer transparent.
    QVERIFY(!transparent->isChecked());
    clickIndicator(transparent);
    QCOMPARE(measure->backgroundColour.alpha(), 0);
    // The measure has lost the colour by now, so the swatch is the place it is restored from.
    QCOMPARE(swatch->property("KorvelBG").toString(), QStringLiteral("#336699"));
    clickIndicator(transparent);
    QCOMPARE(measure->backgroundColour, QColor(QStringLiteral("#336699")));

    // A cancelled dialog changes nothing.
    onNextModal<QColorDialog>([](QColorDialog *dialog) { dialog->reject(); });
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(measure->backgroundColour, QColor(QStringLiteral("#336699")));
}

void TestNotationEditor::mouseReadoutNamesWhatIsUnderThePointer()
{
    Page page;
    fillScore(*page.score(), {{QStringLiteral("O4 L4 CDEF"), QStringLiteral("O4 L4 GABC")}});
    chooseIndex(child<QComboBox>(*page.page, "MouseMode"), 0);
    QLabel *readout = child<QLabel>(*page.page, "MouseInfo");
    TNotation *score = page.score();
    QWidget *content = score->contentWidget();
    // Over the B of bar 2, then over the closing bar line.
    const TNotationBar *second = score->barAt(1);
    // Half way through the second bar. Its four notes are of equal length, so the middle falls on
    // the third, the B; the height is the middle of the first system.
    const QPoint overNote(score->scaled(second->position.x + second->width() / 2),
                          (score->scaledSystemTop(0) + score->scaledSystemBottom(0)) / 2);
    QTest::mouseMove(content, overNote);
    // The move arrives through the event loop, so the text is waited for.
    QTRY_VERIFY(readout->text().startsWith(QStringLiteral("X:")));
    // The readout counts bars and systems from 0, so bar 2 is shown as 1.
    QVERIFY2(readout->text().contains(QStringLiteral("Bar:1")), qPrintable(readout->text()));
    QVERIFY2(readout->text().contains(QStringLiteral("Sys:0")), qPrintable(readout->text()));
    QVERIFY2(readout->text().endsWith(QStringLiteral(" B Evnt")), qPrintable(readout->text()));
    // Kept so that the next wait ends when the text changes, and the old readout is not checked by
    // mistake.
    const QString over = readout->text();
    // Just inside the bottom right corner, beyond the last note, where the closing bar line is and
    // no note is named.
    QTest::mouseMove(content, QPoint(content->width() - 2, content->height() - 2));
    QTRY_VERIFY(readout->text() != over);
    QVERIFY2(readout->text().endsWith(QStringLiteral(" None BarL")), qPrintable(readout->text()));
}

void TestNotationEditor::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Created before the page, so the page is built with the style and destroyed before the style
    // is taken away.
    const StyleSheetInForce style;
    const QString path = m_folder->filePath(QStringLiteral("duet.korml"));
    {
        TNotationScore score;
        buildMelody(score);
        QCOMPARE(TNotationDocument::saveCompressedFile(score, path), QString());
    }
    Page page;
    page.page->resize(1200, 1000);
    openThroughDialog(page, path);
    QCOMPARE(page.score()->partCount(), 2);
    chooseIndex(child<QComboBox>(*page.page, "MouseMode"), 3);
    QVERIFY(page.page->notePalette()->isVisible());
    QVERIFY(saveScreenshot(page.page.get(), QStringLiteral("notationeditor")));
    // The palette's compact strip is the palette's own layout.
    QList<const QWidget *> texts = shownTextWidgets(page.page.get());
    // remove_if() moves the widgets to keep to the front and erase() cuts off the rest. This
    // shortens the list; the widgets themselves are not touched.
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&page](const QWidget *widget) {
                                   return page.page->notePalette()->isAncestorOf(widget);
                               }),
                texts.end());
    // The palette was left out above, so a text reported here belongs to another part of the page
    // and is named in the failure message.
    QCOMPARE(widgetNotShownWhole(texts), QString());
}

// The moc output has to come after the class it describes, which is defined in this .cpp.
KORVEL_TEST_MAIN(TestNotationEditor)
#include "tst_notationeditor.moc"

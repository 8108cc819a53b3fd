/*
 * Drives the three syllabus option editors through load, user input and store, then compares the
 * stored options and their change flags with what went in. The catalogues and the options of one
 * syllabus are read once from a seed database, and the tests work on copies of those options.
 * Sound lists or the chord list have to be filled before load is called, while the time signature
 * editor needs no such step. Child widgets are found by object name, so renaming one in an editor
 * breaks these tests. The chord and time signature stores return false when they refuse. Chord
 * catalogue, program settings and audio system are shared by all tests, so changes to them have to
 * be undone.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/drilloptions.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "drill/instruments/chordframe.h"
#include "sound/audiosystem.h"
#include "student/syllabusoptionschordwidget.h"
#include "student/syllabusoptionstimesigwidget.h"
#include "student/syllabusoptionswidget.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The number passed to the syllabus read and then looked up again; the options of this syllabus
// are the starting point of the tests.
constexpr int defaultSyllabusNum = 15;
// In the seed's drum list but without a recorded tap sample.
constexpr int drumWithoutSample = 76;
// The tests rely on this number being absent from the instrument list, so that the combo box has
// no row for it.
constexpr int missingInstrument = 200;
// Stands for an unlisted drum in the playback and metronome boxes. The number 76 would not do
// there, because those boxes also offer drums without a sample.
constexpr int missingDrum = 999;

QString screenshotPath(const QString &name)
{
    // Pictures go to a folder beside the one holding the test program: a program in build/bin
    // writes to build/screenshots. The result of creating the folder is not looked at here; if it
    // cannot be made, saving the picture fails and the calling test reports that.
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

// The keys the output was told to sound, in order.
QList<int> soundedKeys(const RecordingMidiOutput &output)
{
    // A message is packed with the status in the lowest byte, then key, then velocity. For
    // 0x642699 the mask drops the channel and leaves 0x90, the velocity is 0x64 and the key is
    // 0x26, so 38 is added.
    QList<int> keys;
    for (const quint32 word : output.shortWords()) {
        const int status = int(word & 0xf0);
        const int velocity = int((word >> 16) & 0x7f);
        // In MIDI a note-on with velocity 0 means note-off, so it has to be left out or released
        // keys would be counted as sounded.
        if (status == 0x90 && velocity > 0)
            keys << int((word >> 8) & 0x7f);
    }
    return keys;
}

bool noFlagRaised(const TDrillOptions &options)
{
    // An editor's store raises these flags when it changes the matching part of the options. A new
    // flag in the options has to be added here too, or the round-trip tests will not notice it.
    return !options.rowModified && !options.solfegeModified && !options.chordSymbolsModified
        && !options.groupingsModified;
}

// A check-box list row unchecked the way a user does it: clicking it.
void uncheckRowByClicks(TListWidget *list, int row)
{
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself.
    const QRect rect = list->visualItemRect(list->item(row));
    // Clicking stops as soon as the row is unchecked, since one more click could check it again.
    // After three clicks the helper gives up without reporting it, so a caller that depends on the
    // result has to check the list.
    for (int click = 0; click < 3 && list->isRowChecked(row); ++click)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

// The three syllabus option editors, each on a small host of its own and
// filled from the default syllabus's options in a seed copy: the general
// options with their sounds and examples, the chord symbols and the time
// signature groupings with their refusals.
class TestSyllabusOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the tests, init before each test and each data row,
    // and cleanupTestCase once at the end. A slot ending in _data supplies the rows for the test
    // of the same name.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void optionsLoadThenStoreRaisesNoFlag();
    void optionsUnlistedSoundKeepsItsNumber_data();
    void optionsUnlistedSoundKeepsItsNumber();
    void optionsChosenSoundIsStored();
    void optionsTwoHandSoundsBelowOneTakeTheDefaults();
    void optionsGermanLanguageLocksTheRhythmNames();
    void optionsDoStyleAndSyllables();
    void optionsShowForMainLeavesOnlyTheTerminology();
    void optionsTappingListsOnlyDrumsWithSamples();
    void optionsExamplesPlayTheChosenSounds();
    void optionsExamplesWithoutChoicePlayNothing_data();
    void optionsExamplesWithoutChoicePlayNothing();
    void optionsRetranslateKeepsTheChoices();

    void chordLeavingAChordWithoutSymbolsReturnsToIt();
    void chordStoreNamesTheFirstFailingChord();
    void chordLoadThenStoreRaisesNoFlag();
    void chordGridShowsTheChordsSymbols();
    void chordBeyondTwelveSymbolsKeepsTheRest();
    void chordListOffersOnlyChordsWithSymbols();
    void chordLoadingDoesNotCopyTheShownBoxes();
    void chordRetranslateKeepsTheFrames();

    void timeSigLeavingWithoutGroupingReturnsToIt();
    void timeSigStoreNamesTheFirstFailingType_data();
    void timeSigStoreNamesTheFirstFailingType();
    void timeSigTitleNamesTheCountingNote_data();
    void timeSigTitleNamesTheCountingNote();
    void timeSigDefaultGroupingComesFirst();
    void timeSigLoadThenStoreRaisesNoFlag();
    void timeSigLoadingDoesNotCopyTheShownBoxes();

    void pictureOnScreen();

private:
    // Members are destroyed in reverse order, so the home declared first outlives the seed
    // database.
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    // Filled once in initTestCase and meant to stay unchanged afterwards. Tests copy it before
    // editing, because a change made here would leak into the tests that follow.
    TDrillOptions m_seedOptions;
};

void TestSyllabusOptions::initTestCase()
{
    // The temporary home exists before the settings are touched and before the seed database is
    // created.
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->databaseCloud = false;
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QSqlDatabase database = m_seed->database();
    // One result object serves all the loads below, and its text becomes the failure message of
    // whichever step fails.
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, database), qPrintable(result.fullText()));
    QVERIFY2(TChordCatalogue::instance()->load(result, database), qPrintable(result.fullText()));
    QVERIFY2(loadMidiDrums(midiDrums(), result, database), qPrintable(result.fullText()));
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, database),
             qPrintable(result.fullText()));
    // The topics come before the syllabi because the syllabus read takes the filled manager as an
    // argument.
    auto manager = QSharedPointer<TTopicManager>::create();
    QVERIFY2(manager->load(result, database, 1, false), qPrintable(result.fullText()));
    TSyllabusList syllabi;
    QVERIFY2(syllabi.read(result, database, manager, false, TSyllabusList::AllSyllabi,
                          defaultSyllabusNum),
             qPrintable(result.fullText()));
    // The pointer leads into the local list, which ends with this function; the options are
    // therefore copied into the member and the pointer is not kept.
    const TSyllabus *syllabus = syllabi.findSyllabus(defaultSyllabusNum);
    QVERIFY(syllabus);
    m_seedOptions = syllabus->drillOptions;
    // The tests conclude from a raised flag that store changed something. That holds if the
    // baseline itself starts with all flags down.
    QVERIFY(noFlagRaised(m_seedOptions));
}

void TestSyllabusOptions::init()
{
    // Restores English after the German test, even if that test stopped early. The message texts,
    // titles and rhythm names compared below are the English ones.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
}

void TestSyllabusOptions::cleanupTestCase()
{
    // Sound is stopped first, so that nothing is still playing when the seed database goes away.
    TAudioSystem::instance()->stopAll();
    m_seed.reset();
}

void TestSyllabusOptions::optionsLoadThenStoreRaisesNoFlag()
{
    QWidget host;
    // Host and editor both live on the stack. The editor is declared second, so it is destroyed
    // first and leaves its parent before the host would delete its children. Swapping the two
    // lines would make the host delete an object it does not own.
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(m_seedOptions);
    // An unlisted number also survives a store, so the round trip alone would pass with empty
    // boxes. This loop first makes sure that each of the seven boxes really found its sound.
    for (const char *name : {"comboInstrument", "comboDrumPlay", "comboDrumTap",
                             "comboDrumTapRight", "comboDrumTapLeft", "comboMetronomeStart",
                             "comboMetronomeBeat"})
        QVERIFY2(widget.findChild<TComboBox *>(name)->currentIndex() >= 0, name);
    // Store compares against the values already in the structure it is given, so it has to receive
    // the same values that were loaded for the flags to stay down.
    TDrillOptions stored = m_seedOptions;
    widget.store(stored);
    QVERIFY(noFlagRaised(stored));
    QCOMPARE(stored.drum, m_seedOptions.drum);
    QCOMPARE(stored.syllables.doStyle, m_seedOptions.syllables.doStyle);
}

// A stored number that its list does not offer shows no choice and comes
// back unchanged: the tapping drills must not be left with drum 0.
void TestSyllabusOptions::optionsUnlistedSoundKeepsItsNumber_data()
{
    // Each row pairs the object name of a combo box with a number its list lacks. The tapping
    // boxes get a drum that exists but has no sample; the others get numbers outside their
    // catalogue.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("value");
    QTest::newRow("tap drum without sample") << "comboDrumTap" << drumWithoutSample;
    QTest::newRow("right-hand drum without sample") << "comboDrumTapRight" << drumWithoutSample;
    QTest::newRow("left-hand drum without sample") << "comboDrumTapLeft" << drumWithoutSample;
    QTest::newRow("instrument not in the catalogue") << "comboInstrument" << missingInstrument;
    QTest::newRow("playback drum not in the catalogue") << "comboDrumPlay" << missingDrum;
    QTest::newRow("metronome start not in the catalogue") << "comboMetronomeStart" << missingDrum;
    QTest::newRow("metronome beat not in the catalogue") << "comboMetronomeBeat" << missingDrum;
}

void TestSyllabusOptions::optionsUnlistedSoundKeepsItsNumber()
{
    QFETCH(QString, combo);
    QFETCH(int, value);
    TDrillOptions options = m_seedOptions;
    // Maps each box to the field of the local options that it edits, so one test body can set,
    // load, store and compare any of them. The names in the data rows have to match these keys,
    // because looking up an unknown name yields a null pointer.
    QHash<QString, int *> fields{{"comboDrumTap", &options.tap},
                                 {"comboDrumTapRight", &options.tapRight},
                                 {"comboDrumTapLeft", &options.tapLeft},
                                 {"comboInstrument", &options.instrument},
                                 {"comboDrumPlay", &options.drum},
                                 {"comboMetronomeStart", &options.metronomeStart},
                                 {"comboMetronomeBeat", &options.metronomeBeat}};
    *fields.value(combo) = value;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(options);
    // Index -1 is Qt's sign for no selection. Store must not take that for a choice, and so the
    // number set above has to come back.
    QCOMPARE(widget.findChild<TComboBox *>(combo)->currentIndex(), -1);
    widget.store(options);
    QCOMPARE(*fields.value(combo), value);
    QVERIFY(noFlagRaised(options));
}

void TestSyllabusOptions::optionsChosenSoundIsStored()
{
    // Starts from a tapping drum the list lacks, so the box begins at index -1 and a single Down
    // key brings it to row 0. That makes the stored value certain to differ from the loaded one.
    TDrillOptions options = m_seedOptions;
    options.tap = drumWithoutSample;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(options);
    host.show();
    // Focus and key events need a window that is really on screen, so the test waits for it before
    // using the keyboard.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *combo = widget.findChild<TComboBox *>("comboDrumTap");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 0);
    const int chosen = combo->currentValue(0);
    QVERIFY(chosen > 0);
    widget.store(options);
    QCOMPARE(options.tap, chosen);
    QVERIFY(options.rowModified);
}

void TestSyllabusOptions::optionsTwoHandSoundsBelowOneTakeTheDefaults()
{
    // Numbers below one are treated differently from unlisted ones: load replaces 0 with 56 for
    // the left hand and 39 for the right. Store then writes these defaults and raises the row
    // flag, although the user touched nothing.
    TDrillOptions options = m_seedOptions;
    options.tapLeft = 0;
    options.tapRight = 0;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(options);
    QCOMPARE(widget.findChild<TComboBox *>("comboDrumTapLeft")->currentValue(0), 56);
    QCOMPARE(widget.findChild<TComboBox *>("comboDrumTapRight")->currentValue(0), 39);
    widget.store(options);
    QCOMPARE(options.tapLeft, 56);
    QCOMPARE(options.tapRight, 39);
    QVERIFY(options.rowModified);
}

void TestSyllabusOptions::optionsGermanLanguageLocksTheRhythmNames()
{
    // The language is set before the editor is built. In German the US box stays visible but
    // locked and the UK box is hidden.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("de_DE");
    TDrillOptions options = m_seedOptions;
    options.rhythmUk = true;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    // isVisible is true for a child when its parents are shown as well, so the host has to be
    // shown before the checks.
    host.show();
    widget.load(options);
    auto *us = widget.findChild<QCheckBox *>("cbRhythmUS");
    auto *uk = widget.findChild<QCheckBox *>("cbRhythmUK");
    QVERIFY(us->isVisible());
    QVERIFY(!us->isEnabled());
    QVERIFY(!uk->isVisible());
    QCOMPARE(us->text(), QStringLiteral("US style (half, quarter notes)"));
    // The hidden UK box must not cost the user the setting: rhythmUk was true on loading and has
    // to be true after the store, with no flag raised.
    widget.store(options);
    QVERIFY(options.rhythmUk);
    QVERIFY(noFlagRaised(options));

    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    // A changed language reaches an existing editor through retranslate, which has to unlock the
    // US box and bring the UK box back.
    widget.retranslate();
    QVERIFY(us->isEnabled());
    QVERIFY(uk->isVisible());
}

void TestSyllabusOptions::optionsDoStyleAndSyllables()
{
    TDrillOptions options = m_seedOptions;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(options);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *fixedDo = widget.findChild<QRadioButton *>("fixedDo");
    auto *movableDoLa = widget.findChild<QRadioButton *>("movableDoLa");
    auto *syllablesButton = widget.findChild<QPushButton *>("btnSolfegeSyllables");
    QVERIFY(syllablesButton->isEnabled());
    // Picks a button that differs from the loaded style so that the click is a real change. With a
    // loaded style of 2 it clicks fixedDo and expects 0; with any other style it clicks
    // movableDoLa and expects 2.
    QRadioButton *other = options.syllables.doStyle == 2 ? fixedDo : movableDoLa;
    const int otherStyle = other == fixedDo ? 0 : 2;
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(other->isChecked());

    // Closing the syllable names without a change changes nothing.
    QTimer::singleShot(0, [] {
        // The timer is set before the click because the click does not return while the modal
        // dialog is open. The zero timeout fires inside the dialog's own event loop, where the
        // dialog is the active modal widget.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->close();
    });
    QTest::mouseClick(syllablesButton, Qt::LeftButton);
    QVERIFY(!widget.syllablesChanged());

    widget.store(options);
    // A new style belongs to the row flag and leaves the solfege flag alone, which is reserved for
    // edited syllable names.
    QCOMPARE(options.syllables.doStyle, otherStyle);
    QVERIFY(options.rowModified);
    QVERIFY(!options.solfegeModified);

    // An edited syllable raises the solfege flag only.
    options.rowModified = false;
    // The row flag was raised by the first store and has to be lowered by hand, or the second
    // store could not show that editing a syllable leaves it down. The style now matches the
    // stored one.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A failed check returns from this function object and not from the test, which goes on
        // after the click; Qt Test still records the failure.
        QVERIFY(dialog);
        QLineEdit *edit = dialog->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("zo"));
        // The dialog ends when its window is closed.
        dialog->close();
    });
    QTest::mouseClick(syllablesButton, Qt::LeftButton);
    QVERIFY(widget.syllablesChanged());
    // Store also clears the editor's own note of changed syllables, so the edit is not reported
    // again by a later store.
    widget.store(options);
    QVERIFY(options.solfegeModified);
    QVERIFY(!options.rowModified);
    QVERIFY(!widget.syllablesChanged());
}

void TestSyllabusOptions::optionsShowForMainLeavesOnlyTheTerminology()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // Created with new and parented to the host, which deletes it. The layout resizes it along
    // with the host.
    auto *widget = new TSyllabusOptionsWidget(&host);
    layout->addWidget(widget);
    host.show();
    QVERIFY(!widget->showForMain());
    // setProperty returns true for a property declared in the class and false for one added at run
    // time, so this also proves that showForMain is declared.
    QVERIFY(widget->setProperty("showForMain", true));
    QVERIFY(widget->property("showForMain").toBool());
    const QList<QGroupBox *> groups = widget->findChildren<QGroupBox *>();
    // The fixed count protects the loop below, which would pass without testing anything if no
    // group were found. It has to be adjusted when a group box is added to the editor or removed.
    QCOMPARE(groups.size(), 5);
    for (const QGroupBox *group : groups)
        QCOMPARE(group->isVisible(), group->objectName() == "groupRhythmTerminology");
    auto *grid = widget->findChild<QGridLayout *>("mainLayout");
    // Without the spacing at zero, the hidden groups would still leave gaps around the one that
    // remains.
    QCOMPARE(grid->verticalSpacing(), 0);
    QCOMPARE(grid->horizontalSpacing(), 0);

    widget->setShowForMain(false);
    for (const QGroupBox *group : groups)
        QVERIFY(group->isVisible());
    QVERIFY(grid->verticalSpacing() > 0);
}

void TestSyllabusOptions::optionsTappingListsOnlyDrumsWithSamples()
{
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    const TComboBox *play = widget.findChild<TComboBox *>("comboDrumPlay");
    const TComboBox *tap = widget.findChild<TComboBox *>("comboDrumTap");
    QCOMPARE(play->count(), midiDrums().size());
    QVERIFY(tap->count() > 0);
    // Strictly fewer rows shows that the sample filter left something out; with equal counts the
    // check of each row would say nothing about the filter.
    QVERIFY(tap->count() < play->count());
    // Each listed number is looked up in the full catalogue again, so the filter is checked
    // against the drum data and not against the box.
    for (int i = 0; i < tap->count(); ++i)
        QVERIFY(!findMidiDrum(midiDrums(), tap->valueAt(i, 0))->sample.isEmpty());
    QCOMPARE(widget.findChild<TComboBox *>("comboMetronomeBeat")->count(), play->count());
    QCOMPARE(widget.findChild<TComboBox *>("comboInstrument")->count(),
             midiInstruments().size());
}

void TestSyllabusOptions::optionsExamplesPlayTheChosenSounds()
{
    // Puts a recording output in place of a real device. It is declared before the editor and so
    // outlives it.
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    TAudioSystem::instance()->midiPlay.setTempo(480);
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(m_seedOptions);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Forgets what was sent so far, so that the comparison covers the notes of the next click and
    // nothing earlier.
    output->forget();
    QTest::mouseClick(widget.findChild<QToolButton *>("btnPlayDrumExample"), Qt::LeftButton);
    // The notes arrive while the event loop runs, so the list is polled until it matches or the
    // timeout ends. Expected are three strokes of the playback drum, 38.
    QTRY_COMPARE(soundedKeys(*output), (QList<int>{38, 38, 38}));

    output->forget();
    QTest::mouseClick(widget.findChild<QToolButton *>("btnPlayMetronomeSoundExample"),
                      Qt::LeftButton);
    // One start sound and then three beats: 76 once, 77 three times. The order counts, because the
    // whole list is compared.
    QTRY_COMPARE(soundedKeys(*output), (QList<int>{76, 77, 77, 77}));

    // Both hands sound together on the first beat.
    output->forget();
    QTest::mouseClick(widget.findChild<QToolButton *>("btnPlayDrumTapBothExample"),
                      Qt::LeftButton);
    // Asks whether both 39 and 56 have sounded, without fixing their order or number, so two notes
    // on the same beat may arrive either way round.
    QTRY_VERIFY(soundedKeys(*output).contains(39) && soundedKeys(*output).contains(56));
    // Ends the example before the editor and the recording output go out of scope.
    TAudioSystem::instance()->stopAll();
}

void TestSyllabusOptions::optionsExamplesWithoutChoicePlayNothing_data()
{
    // The second column tells the test which sound to make unlisted: the metronome start or the
    // left hand.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("metronome");
    QTest::newRow("metronome start missing") << "btnPlayMetronomeSoundExample" << true;
    QTest::newRow("left hand missing") << "btnPlayDrumTapBothExample" << false;
}

void TestSyllabusOptions::optionsExamplesWithoutChoicePlayNothing()
{
    QFETCH(QString, button);
    QFETCH(bool, metronome);
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    TDrillOptions options = m_seedOptions;
    // One half of the pair is made unlisted and the other stays valid. The example must then stay
    // silent altogether and not play the half that it still has.
    if (metronome)
        options.metronomeStart = missingDrum;
    else
        options.tapLeft = drumWithoutSample;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(options);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    output->forget();
    QTest::mouseClick(widget.findChild<QToolButton *>(button), Qt::LeftButton);
    // Silence cannot be polled for, since an empty list would match at once. The fixed wait gives
    // wrongly sent notes time to arrive before the list is compared.
    QTest::qWait(200);
    QCOMPARE(soundedKeys(*output), QList<int>());
    TAudioSystem::instance()->stopAll();
}

void TestSyllabusOptions::optionsRetranslateKeepsTheChoices()
{
    // Loads 41 and 42 and expects them after retranslate, so the choices must survive the renewal
    // of the texts. As the same options are stored into, a lost or shifted choice would also raise
    // a flag.
    TDrillOptions options = m_seedOptions;
    options.instrument = 41;
    options.metronomeStart = 42;
    QWidget host;
    TSyllabusOptionsWidget widget(&host);
    widget.loadSoundLists();
    widget.load(options);
    widget.retranslate();
    QCOMPARE(widget.findChild<TComboBox *>("comboInstrument")->currentValue(0), 41);
    QCOMPARE(widget.findChild<TComboBox *>("comboMetronomeStart")->currentValue(0), 42);
    widget.store(options);
    QVERIFY(noFlagRaised(options));
}

void TestSyllabusOptions::chordLeavingAChordWithoutSymbolsReturnsToIt()
{
    // Catches the message boxes and keeps their caption and text, so that a refusal does not wait
    // for somebody to close it. It has to live as long as the editor can show one.
    TMessageBoxRecorder boxes;
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *widget = new TSyllabusOptionsChordWidget(&host);
    layout->addWidget(widget);
    widget->loadChordList();
    widget->load(m_seedOptions);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *list = widget->findChild<TListWidget *>("chordList");
    // Load selects the first row, so its value is also the chord whose symbols are in the boxes.
    const int chordNum = list->valueAt(0, 0);
    QCOMPARE(widget->currentChord(), chordNum);
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(chordNum);
    // The boxes are numbered from 1 and end at 12. A chord with three symbols therefore has cb1 to
    // cb3 unchecked, while one with fourteen would stop at cb12.
    for (int i = 1; i <= chord->symbols.size() && i <= 12; ++i) {
        auto *box = widget->findChild<QCheckBox *>(QStringLiteral("cb%1").arg(i));
        // Space toggles the box, so it is pressed just for boxes that are checked.
        if (box->isChecked())
            QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
    }
    list->setFocus();
    // Moving down tries to leave a chord without symbols. The editor has to report it and put the
    // selection back, which may need the event loop, hence the polling below.
    QTest::keyClick(list, Qt::Key_Down);
    QTRY_COMPARE(list->currentValue(0), chordNum);
    // Counted before the store further down, because a refused store shows a message as well.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Chord Symbols"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("You must enable at least one symbol for the %1 chord!")
                 .arg(chord->name));
    QCOMPARE(widget->currentChord(), chordNum);
    // Going back must not restore the old checks; the user sees the chord just as it was left.
    QVERIFY(!widget->findChild<QCheckBox *>("cb1")->isChecked());
    TDrillOptions options = m_seedOptions;
    // A refused store returns false and leaves the options exactly as they were, flags included.
    QVERIFY(!widget->store(options));
    QCOMPARE(options.chordSymbolsEnabled, m_seedOptions.chordSymbolsEnabled);
    QVERIFY(noFlagRaised(options));
}

void TestSyllabusOptions::chordStoreNamesTheFirstFailingChord()
{
    // The last two chords of the catalogue that have symbols lose them all;
    // the first of the two in catalogue order is named.
    QList<const TChord *> withSymbols;
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (chord->hasSymbols())
            withSymbols << chord;
    }
    // With more than two, at least one earlier chord keeps its entries, so the failing pair does
    // not include the first chord that has symbols. The store has to find chords that are not on
    // display.
    QVERIFY(withSymbols.size() > 2);
    TDrillOptions options = m_seedOptions;
    // With ten such chords these are the ones at index 8 and 9, and the message has to name the
    // one at 8.
    for (const TChord *chord : withSymbols.mid(withSymbols.size() - 2)) {
        for (const TChordSymbol *symbol : chord->symbols)
            options.chordSymbolsEnabled[symbol->SYMBOL_NUM] = false;
    }
    // Keeps the values as loaded, to compare with the options after the refused store.
    const TDrillOptions loaded = options;
    TMessageBoxRecorder boxes;
    QWidget host;
    TSyllabusOptionsChordWidget widget(&host);
    widget.loadChordList();
    widget.load(loaded);
    QVERIFY(!widget.store(options));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("You must enable at least one symbol for the %1 chord!")
                 .arg(withSymbols.at(withSymbols.size() - 2)->name));
    // Store has to check all chords before it writes any of them, or a refusal would leave the
    // options partly changed.
    QCOMPARE(options.chordSymbolsEnabled, loaded.chordSymbolsEnabled);
    QVERIFY(!options.chordSymbolsModified);
}

void TestSyllabusOptions::chordLoadThenStoreRaisesNoFlag()
{
    // A missing entry stays missing while its box stays unchecked.
    TDrillOptions options = m_seedOptions;
    // The first choice in the list is the chord shown after loading, so its symbols are the ones
    // in the boxes.
    const TChord *first = TChordCatalogue::instance()->chords.findChord(
        TChordCatalogue::instance()->symbolChordChoices().first().value);
    QVERIFY(first->symbols.size() >= 2);
    const int dropped = first->symbols.at(1)->SYMBOL_NUM;
    // A missing entry and an entry of false both show an unchecked box. Store must not turn the
    // first into the second, because the map would then differ although the user changed nothing.
    options.chordSymbolsEnabled.remove(dropped);
    // Keeps the first symbol enabled, as the store would be refused if dropping the second left
    // the chord with none.
    options.chordSymbolsEnabled[first->symbols.at(0)->SYMBOL_NUM] = true;
    const TDrillOptions loaded = options;
    QWidget host;
    TSyllabusOptionsChordWidget widget(&host);
    widget.loadChordList();
    widget.load(loaded);
    QVERIFY(!widget.findChild<QCheckBox *>("cb2")->isChecked());
    QVERIFY(widget.store(options));
    QVERIFY(noFlagRaised(options));
    QVERIFY(!options.chordSymbolsEnabled.contains(dropped));
    QCOMPARE(options.chordSymbolsEnabled, loaded.chordSymbolsEnabled);
}

void TestSyllabusOptions::chordGridShowsTheChordsSymbols()
{
    QWidget host;
    TSyllabusOptionsChordWidget widget(&host);
    widget.loadChordList();
    widget.load(m_seedOptions);
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(widget.currentChord());
    QVERIFY(chord);
    const int count = chord->symbols.size();
    // A chord that filled all the slots would leave the branch for unused slots untested.
    QVERIFY(count < TSyllabusOptionsChordWidget::symbolSlots);
    for (int i = 0; i < TSyllabusOptionsChordWidget::symbolSlots; ++i) {
        auto *frame = widget.findChild<TChordFrame *>(QStringLiteral("chordSymbol%1").arg(i + 1));
        auto *box = widget.findChild<QCheckBox *>(QStringLiteral("cb%1").arg(i + 1));
        if (i < count) {
            const TChordSymbol *symbol = chord->symbols.at(i);
            QCOMPARE(frame->chord(), symbol->SYMBOL);
            QVERIFY(box->isEnabled());
            // For a symbol without an entry the lookup gives false, which matches the unchecked
            // box.
            QCOMPARE(box->isChecked(), m_seedOptions.chordSymbolsEnabled.value(symbol->SYMBOL_NUM));
        } else {
            // Unused slots have to be emptied and locked, so that nothing of a chord shown earlier
            // remains and no box without a symbol can be checked.
            QCOMPARE(frame->chord(), QString());
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->isChecked());
        }
    }
}

// A chord written fourteen ways shows and edits its first twelve symbols;
// the entries of the other two stay as they were.
void TestSyllabusOptions::chordBeyondTwelveSymbolsKeepsTheRest()
{
    const int chordNum = TChordCatalogue::instance()->symbolChordChoices().first().value;
    TChord *chord = TChordCatalogue::instance()->chords.findChord(chordNum);
    const int ownSymbols = chord->symbols.size();
    // The chord belongs to the shared catalogue, so the added symbols have to go even if a check
    // fails and the test returns early. The guard is declared before the editor and therefore runs
    // after the editor is gone.
    const auto restore = qScopeGuard([chord, ownSymbols] {
        while (chord->symbols.size() > ownSymbols)
            chord->symbols.removeAt(chord->symbols.size() - 1);
    });
    // Base for the added symbol numbers, which are the keys of the enabled map. They must not meet
    // numbers already used there, because the test expects no entry for them.
    constexpr int firstAdded = 9001;
    const int boxCount = TSyllabusOptionsChordWidget::symbolSlots;
    // Fills the chord up to fourteen. With three symbols of its own, i runs from 3 to 13 and the
    // new numbers from 9004 to 9014; 9012 then gets the last box, and 9013 and 9014 get none.
    for (int i = ownSymbols; i < boxCount + 2; ++i) {
        auto *symbol = new TChordSymbol;
        symbol->CHORD_NUM = chordNum;
        symbol->SYMBOL_NUM = firstAdded + i;
        symbol->SYMBOL = QStringLiteral("7(b%1)").arg(i);
        chord->symbols.append(symbol);
    }
    const int lastBoxed = chord->symbols.at(boxCount - 1)->SYMBOL_NUM;
    const int firstUnboxed = chord->symbols.at(boxCount)->SYMBOL_NUM;
    const int secondUnboxed = chord->symbols.at(boxCount + 1)->SYMBOL_NUM;
    TDrillOptions options = m_seedOptions;
    // The two symbols without a box start in different states, one with no entry and one enabled,
    // so both ways of losing them would be noticed.
    options.chordSymbolsEnabled.insert(secondUnboxed, true);
    QWidget host;
    TSyllabusOptionsChordWidget widget(&host);
    widget.loadChordList();
    widget.load(options);
    QCOMPARE(widget.currentChord(), chordNum);
    auto *lastBox = widget.findChild<QCheckBox *>(QStringLiteral("cb%1").arg(boxCount));
    QCOMPARE(widget.findChild<TChordFrame *>(QStringLiteral("chordSymbol%1").arg(boxCount))->chord(),
             chord->symbols.at(boxCount - 1)->SYMBOL);
    QVERIFY(lastBox->isEnabled());
    QVERIFY(!lastBox->isChecked());
    // The last box starts unchecked because its symbol has no entry. Checking it forces a real
    // write, and the two entries without a box have to survive that.
    QTest::keyClick(lastBox, Qt::Key_Space);
    QVERIFY(widget.store(options));
    QVERIFY(options.chordSymbolsModified);
    QCOMPARE(options.chordSymbolsEnabled.value(lastBoxed), true);
    QVERIFY(!options.chordSymbolsEnabled.contains(firstUnboxed));
    QCOMPARE(options.chordSymbolsEnabled.value(secondUnboxed), true);
}

void TestSyllabusOptions::chordListOffersOnlyChordsWithSymbols()
{
    QWidget host;
    TSyllabusOptionsChordWidget widget(&host);
    widget.loadChordList();
    const auto *list = widget.findChild<TListWidget *>("chordList");
    int listed = 0;
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        // A chord without a row gives a negative result. Chords marked as deleted must be missing
        // even if they have symbols.
        const bool offered = list->rowOfValue(chord->CHORD_NUM) >= 0;
        QCOMPARE(offered, chord->hasSymbols() && !chord->deleted);
        listed += offered ? 1 : 0;
    }
    // Equal counts rule out extra and repeated rows, which looking up each chord would not show.
    QCOMPARE(list->count(), listed);
    // At least one chord has to be left out, or the filter would not have been tested.
    QVERIFY(listed < TChordCatalogue::instance()->chords.size());
}

void TestSyllabusOptions::chordLoadingDoesNotCopyTheShownBoxes()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *widget = new TSyllabusOptionsChordWidget(&host);
    layout->addWidget(widget);
    widget->loadChordList();
    widget->load(m_seedOptions);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *list = widget->findChild<TListWidget *>("chordList");
    list->setFocus();
    // Leaves the first chord for the second and toggles a box there, so the editor holds an edit
    // that has not been stored.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(widget->currentChord(), list->valueAt(1, 0));
    auto *box = widget->findChild<QCheckBox *>("cb1");
    QTest::keyClick(box, Qt::Key_Space);

    TDrillOptions other = m_seedOptions;
    // Makes sure the first chord has an enabled symbol, so that the store below cannot be refused
    // because of it.
    other.chordSymbolsEnabled[TChordCatalogue::instance()
                                  ->chords.findChord(list->valueAt(0, 0))
                                  ->symbols.at(0)
                                  ->SYMBOL_NUM] = true;
    const TDrillOptions loaded = other;
    // Load goes back to the first row, which is also a move away from the edited chord. It must
    // not save the boxes on display into the freshly loaded options, as an ordinary change of row
    // would.
    widget->load(loaded);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(widget->store(other));
    QCOMPARE(other.chordSymbolsEnabled, loaded.chordSymbolsEnabled);
    QVERIFY(!other.chordSymbolsModified);
}

void TestSyllabusOptions::chordRetranslateKeepsTheFrames()
{
    QWidget host;
    TSyllabusOptionsChordWidget widget(&host);
    widget.loadChordList();
    widget.load(m_seedOptions);
    const auto *frame = widget.findChild<TChordFrame *>("chordSymbol1");
    const QString shown = frame->chord();
    QVERIFY(!shown.isEmpty());
    // A chord other than plain C is needed, so that a frame reset to that text could be told from
    // one left alone.
    QVERIFY(shown != QLatin1String("C"));
    // Retranslate renews fixed texts such as the group title, but the chord in a frame is data and
    // has to stay.
    widget.retranslate();
    QCOMPARE(frame->chord(), shown);
    QCOMPARE(widget.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Symbols"));
}

void TestSyllabusOptions::timeSigLeavingWithoutGroupingReturnsToIt()
{
    TMessageBoxRecorder boxes;
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *widget = new TSyllabusOptionsTimeSigWidget(&host);
    layout->addWidget(widget);
    widget->load(m_seedOptions);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *list = widget->findChild<TListWidget *>("timeSigList");
    auto *groupings = widget->findChild<TCheckBoxList *>("beamGroupList");
    list->setFocus();
    // The row is looked up by its code, so the test does not depend on the order of the list.
    list->setCurrentRow(list->rowOfValue(TTimeSigClass::ts68));
    QCOMPARE(widget->currentTimeSig(), int(TTimeSigClass::ts68));
    for (int row = 0; row < groupings->count(); ++row)
        uncheckRowByClicks(groupings, row);
    // The click helper gives up quietly, so this confirms that nothing is checked before the move
    // that should be refused.
    QCOMPARE(groupings->checkedValues(), QList<int>());
    QTest::keyClick(list, Qt::Key_Down);
    QTRY_COMPARE(list->currentValue(-1), int(TTimeSigClass::ts68));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Time Signatures"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("You must enable at least one grouping for the 6/8 time signature!"));
    QCOMPARE(widget->currentTimeSig(), int(TTimeSigClass::ts68));
    // The grouping list is still empty after the return: the editor shows the refused state again
    // and does not go back to the loaded one.
    QCOMPARE(groupings->checkedValues(), QList<int>());
}

void TestSyllabusOptions::timeSigStoreNamesTheFirstFailingType_data()
{
    QTest::addColumn<QList<int>>("emptied");
    QTest::addColumn<QString>("named");
    // The second row lists 7/16 before 3/4 and still expects 3/4, because the search goes by type
    // order. The third removes the entry altogether, which has to count the same as an empty list.
    QTest::newRow("6/8 alone") << QList<int>{TTimeSigClass::ts68} << "6/8";
    QTest::newRow("first of 7/16 and 3/4 in type order")
        << QList<int>{TTimeSigClass::ts716, TTimeSigClass::ts34} << "3/4";
    QTest::newRow("removed entry of the last type")
        << QList<int>{TTimeSigClass::tsCC} << TTimeSigData::timeSigText(TTimeSigClass::tsCC);
}

void TestSyllabusOptions::timeSigStoreNamesTheFirstFailingType()
{
    QFETCH(QList<int>, emptied);
    QFETCH(QString, named);
    TDrillOptions options = m_seedOptions;
    // Produces both forms of having no grouping: tsCC loses its entry, while the others keep an
    // entry with an empty list.
    for (const int code : emptied) {
        if (code == TTimeSigClass::tsCC)
            options.timeSigGroupings.remove(code);
        else
            options.timeSigGroupings[code].clear();
    }
    const TDrillOptions loaded = options;
    TMessageBoxRecorder boxes;
    QWidget host;
    TSyllabusOptionsTimeSigWidget widget(&host);
    widget.load(loaded);
    QVERIFY(!widget.store(options));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("You must enable at least one grouping for the %1 time signature!")
                 .arg(named));
    // As with the chords, a refused store leaves the groupings and their flag as they were.
    QCOMPARE(options.timeSigGroupings, loaded.timeSigGroupings);
    QVERIFY(!options.groupingsModified);
}

void TestSyllabusOptions::timeSigTitleNamesTheCountingNote_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rhythmUS");
    QTest::addColumn<QString>("title");
    // The title names the note that is counted in the groupings, which need not be the lower
    // number of the signature: 3/4 is counted in quavers, 7/16 in semiquavers.
    QTest::newRow("7/16 US") << int(TTimeSigClass::ts716) << true << "Groupings (sixteenth notes)";
    QTest::newRow("7/16 UK") << int(TTimeSigClass::ts716) << false << "Groupings (semiquavers)";
    QTest::newRow("6/8 US") << int(TTimeSigClass::ts68) << true << "Groupings (eighth notes)";
    QTest::newRow("3/4 UK") << int(TTimeSigClass::ts34) << false << "Groupings (quavers)";
}

void TestSyllabusOptions::timeSigTitleNamesTheCountingNote()
{
    QFETCH(int, code);
    QFETCH(bool, rhythmUS);
    QFETCH(QString, title);
    TDrillOptions options = m_seedOptions;
    // This setting alone is varied, while the British one keeps its seeded value, so the US rows
    // show that rhythmUs decides the wording.
    options.rhythmUs = rhythmUS;
    QWidget host;
    TSyllabusOptionsTimeSigWidget widget(&host);
    widget.load(options);
    auto *list = widget.findChild<TListWidget *>("timeSigList");
    // The title belongs to the selected signature, so the row is chosen after loading and the
    // title is read after that.
    list->setCurrentRow(list->rowOfValue(code));
    QCOMPARE(widget.currentTimeSig(), code);
    QCOMPARE(widget.findChild<QGroupBox *>("groupBoxGroupings")->title(), title);
}

void TestSyllabusOptions::timeSigDefaultGroupingComesFirst()
{
    QWidget host;
    TSyllabusOptionsTimeSigWidget widget(&host);
    widget.load(m_seedOptions);
    auto *list = widget.findChild<TListWidget *>("timeSigList");
    auto *groupings = widget.findChild<TCheckBoxList *>("beamGroupList");
    QCOMPARE(list->count(), int(TDrillOptions::TimeSigCodeCount));
    int withChoices = 0;
    // Selecting a row refills the grouping list, so each signature is checked against its own
    // default.
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        const TTimeSigItem &item = TTimeSigData::timeSigItem(list->valueAt(row, -1));
        // The default must be in row 0 and carry the suffix; the inner loop makes sure that no
        // later row carries it too.
        QCOMPARE(groupings->valueAt(0, -1), item.defaultGroupingNum());
        QVERIFY2(groupings->item(0)->text().endsWith(QLatin1String(" (default)")),
                 qPrintable(groupings->item(0)->text()));
        for (int other = 1; other < groupings->count(); ++other)
            QVERIFY(!groupings->item(other)->text().endsWith(QLatin1String(" (default)")));
        withChoices += groupings->count() > 1 ? 1 : 0;
    }
    // Signatures with a single grouping skip the inner loop, so at least one with several is
    // needed for it to have tested anything.
    QVERIFY(withChoices > 0);
}

void TestSyllabusOptions::timeSigLoadThenStoreRaisesNoFlag()
{
    TDrillOptions options = m_seedOptions;
    QWidget host;
    TSyllabusOptionsTimeSigWidget widget(&host);
    widget.load(options);
    auto *list = widget.findChild<TListWidget *>("timeSigList");
    // Walks through all signatures so that each one is shown and, except for the last, left again.
    // Taking over the boxes on leaving must reproduce the loaded groupings, or the comparison
    // after the store fails.
    for (int row = 0; row < list->count(); ++row)
        list->setCurrentRow(row);
    QVERIFY(widget.store(options));
    QVERIFY(noFlagRaised(options));
    QCOMPARE(options.timeSigGroupings, m_seedOptions.timeSigGroupings);
}

void TestSyllabusOptions::timeSigLoadingDoesNotCopyTheShownBoxes()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *widget = new TSyllabusOptionsTimeSigWidget(&host);
    layout->addWidget(widget);
    TDrillOptions options = m_seedOptions;
    // Enables all the groupings of 4/4, so that unchecking one still leaves the signature with a
    // valid choice.
    options.timeSigGroupings[TTimeSigClass::ts44] =
        TTimeSigData::timeSigItem(TTimeSigClass::ts44).groupingChoices(false).numbers();
    widget->load(options);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *list = widget->findChild<TListWidget *>("timeSigList");
    auto *groupings = widget->findChild<TCheckBoxList *>("beamGroupList");
    list->setCurrentRow(list->rowOfValue(TTimeSigClass::ts44));
    QVERIFY(groupings->count() > 1);
    // Leaves an edit on screen that has not been stored. The next load has to discard it and not
    // write it into the new options.
    uncheckRowByClicks(groupings, 0);

    const TDrillOptions loaded = m_seedOptions;
    TDrillOptions stored = loaded;
    widget->load(loaded);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(widget->store(stored));
    // Had load kept the boxes on display, the 4/4 groupings would be those of the first options
    // and not the loaded ones.
    QCOMPARE(stored.timeSigGroupings, loaded.timeSigGroupings);
    QVERIFY(!stored.groupingsModified);
}

// The three editors as the syllabus pages show them, filled from the
// default syllabus's options, with the program's style sheet.
void TestSyllabusOptions::pictureOnScreen()
{
    // Named so that it lives to the end of the test; a temporary would be gone before the first
    // editor is built.
    const StyleSheetInForce styleSheet;
    TDrillOptions options = m_seedOptions;

    TSyllabusOptionsWidget general;
    general.loadSoundLists();
    general.load(options);
    // Takes the larger of hint and fixed size in each direction, so a longer text can widen the
    // editor but nothing shrinks it below 538 by 497.
    general.resize(general.sizeHint().expandedTo(QSize(538, 497)));
    general.show();
    QVERIFY(QTest::qWaitForWindowExposed(&general));
    // The British names of the default syllabus.
    QVERIFY(general.findChild<QCheckBox *>("cbRhythmUK")->isChecked());
    QVERIFY(!general.findChild<QCheckBox *>("cbRhythmUS")->isChecked());
    QCOMPARE(general.findChild<TComboBox *>("comboDrumPlay")->currentText(),
             findMidiDrum(midiDrums(), 38)->name);
    // A group squeezed below half its minimum height would still count as visible, so the height
    // is compared as well.
    for (const QGroupBox *group : general.findChildren<QGroupBox *>())
        QVERIFY2(group->isVisible() && group->height() > group->minimumSizeHint().height() / 2,
                 qPrintable(group->objectName()));
    // Saving is part of the test: a folder that cannot be written or an empty picture makes it
    // fail.
    QVERIFY(general.grab().toImage().save(screenshotPath("syllabusoptions-general.png")));

    TSyllabusOptionsChordWidget chords;
    chords.loadChordList();
    chords.load(options);
    chords.resize(QSize(544, 349).expandedTo(chords.sizeHint()));
    chords.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chords));
    const TChordFrame *frame = chords.findChild<TChordFrame *>("chordSymbol1");
    QVERIFY(frame->isVisible());
    // A width above zero shows that the frame has measured a symbol and is not just an empty
    // visible area.
    QVERIFY(frame->symbolSize().width() > 0);
    QVERIFY(chords.findChild<QCheckBox *>("cb1")->isEnabled());
    QVERIFY(chords.grab().toImage().save(screenshotPath("syllabusoptions-chords.png")));

    TSyllabusOptionsTimeSigWidget timeSigs;
    timeSigs.load(options);
    timeSigs.resize(QSize(554, 413).expandedTo(timeSigs.sizeHint()));
    timeSigs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeSigs));
    auto *list = timeSigs.findChild<TListWidget *>("timeSigList");
    list->setCurrentRow(list->rowOfValue(TTimeSigClass::ts44));
    auto *groupings = timeSigs.findChild<TCheckBoxList *>("beamGroupList");
    QVERIFY(groupings->count() > 1);
    // The default syllabus enables one of the several groupings offered for 4/4, so checked and
    // unchecked rows both appear in the picture.
    QCOMPARE(groupings->checkedValues().size(), 1);
    const QGroupBox *groupBox = timeSigs.findChild<QGroupBox *>("groupBoxGroupings");
    QCOMPARE(groupBox->title(), QStringLiteral("Groupings (quavers)"));
    // The title is read in full beside the list.
    QVERIFY(groupBox->width() > groupBox->fontMetrics().horizontalAdvance(groupBox->title()));
    // Lets pending layout and paint events run, so that the picture shows 4/4 and not the
    // signature selected before it.
    QTest::qWait(50);
    QVERIFY(timeSigs.grab().toImage().save(screenshotPath("syllabusoptions-timesigs.png")));
}

// The generated file is included after this because the class with Q_OBJECT is defined in a source
// file; its meta-object code needs the class definition above it.
KORVEL_TEST_MAIN(TestSyllabusOptions)
#include "tst_syllabusoptions.moc"

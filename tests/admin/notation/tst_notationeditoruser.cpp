// The user notation editor page with real clicks and keys: the edit modes,
// bars added and deleted, the score settings dialog, chord symbols entered
// on the figured and jazz palettes, files written and read back, and the
// exchange with the media library on a seeded database.

#include "admin/adminformgeneric.h"
#include "admin/notation/notationeditorsettings.h"
#include "admin/notation/notationeditoruser.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "editors/selectors/selectscaledegree.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationchordwidget.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "student/playcontrols.h"
#include "support/dialogcloser.h"
#include "support/filedialoganswer.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/namedchild.h"
#include "support/refusingcontentstore.h"
#include "support/samplecontentlibrary.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/ziparchive.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"

#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

using Mode = TNotationEditorUser::EditMode;

// The length a pick-up bar gets in these tests. With a compensating last bar of quarterPickup * 3
// the two add up to 2400 + 7200 = 9600, four times the pick-up.
constexpr int quarterPickup = 2400;
// One number serves three lookups here: CHORD_NUM of the chord catalogue, the id of the button in
// the jazz palette's group, and the key into the score's jazzSymbolMap.
constexpr int minorSeventh = 14;
// The play mode expected in written files and library blobs. The page itself works with
// editingPlayMode, so finding this value in a file shows that the page's own mode did not leak
// into it.
constexpr int notationPlayModeOfNewScore = 2;

// The button is looked up by object name and clicked in its middle. The click is handled before
// the call returns, so whatever dialog the button opens needs its closer set up beforehand.
void clickButton(const QWidget &page, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(page, name), Qt::LeftButton);
}

// The page in a window of its own, shown.
struct Page
{
    // The window is shown at once and at a fixed size, because the tests ask isVisible() of its
    // parts and click at computed positions. The owner passed in is the session, which outlives
    // each page.
    explicit Page(QObject *owner) : page(std::make_unique<TNotationEditorUser>(owner, nullptr))
    {
        page->resize(1000, 760);
        page->show();
    }
    // The score belongs to the page, so the pointer is good only as long as this Page is in scope.
    TNotation *score() const { return page->notation(); }
    TComboBox *editMode() const { return child<TComboBox>(*page, "editMode"); }
    // The edit mode chosen with the arrow keys, as a person does.
    void chooseMode(int value) const
    {
        // The value must be one of the list's entries, since the loops press keys until its row is
        // reached. Each key press moves one row, so the page also passes through the modes in
        // between; if the row is already current no key is sent and no change is signalled.
        TComboBox *box = editMode();
        const int index = box->findData(value);
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    // Actions are triggered directly instead of through the menu. trigger() returns only after the
    // handler has finished, modal dialogs included, so answers for file dialogs and message boxes
    // have to be queued before it.
    QAction *action(const char *name) const { return child<QAction>(*page, name); }
    std::unique_ptr<TNotationEditorUser> page;
};

// Over the middle of a bar's first staff.
QPoint barPoint(const TNotation &score, int index)
{
    // The index counts every bar of the score, so with a pick-up bar 0 is the pick-up and bar 1
    // the first full bar. Positions are nested: system, then bar, then measure, and only the sum
    // is scaled to widget coordinates. The score must have been laid out, as fillBars does at its
    // end.
    const TNotationBar *bar = score.barAt(index);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *m = bar->measure(0);
    const int x = line->position.x + bar->position.x + bar->width() / 2;
    const int y = line->position.y + bar->position.y + m->position.y;
    return QPoint(score.scaled(x), score.scaled(y));
}

// Over event column n of a bar, on the staff.
QPoint columnPoint(const TNotation &score, int index, int column)
{
    const TNotationBar *bar = score.barAt(index);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *m = bar->measure(0);
    // A bar may have no such column. The point then falls 4 units right of where the bar's events
    // start, which is still inside the bar.
    const auto *division = bar->eventColumn(column);
    const int x = line->position.x + bar->position.x
                  + (division ? division->position.x : bar->eventsStartX + 4);
    const int y = line->position.y + bar->position.y + m->position.y;
    return QPoint(score.scaled(x), score.scaled(y));
}

// The pointer is first moved to the spot, then pressed, as with a real mouse, so hover handling
// has run before the click. The point is in coordinates of the content widget, which is what
// barPoint and columnPoint return.
void clickAt(TNotation *score, const QPoint &at)
{
    QTest::mouseMove(score->contentWidget(), at);
    QTest::mouseClick(score->contentWidget(), Qt::LeftButton, {}, at);
}

// bars bars of crotchets in 4/4 after an optional pick-up.
void fillBars(TNotation *score, int bars, int pickup, bool compensating)
{
    // The anacrusis fields are set before applyBarSettings, which builds the bars from them. The
    // bars argument counts full bars only: 3 bars with a pick-up give a score of 4.
    score->anacrusisLength = pickup;
    score->anacrusisCompensating = compensating;
    score->applyBarSettings(bars, 0);
    for (int b = 0; b < score->barCount(); ++b) {
        // Bars with an irregular length, such as the pick-up, are left alone, as four crotchets
        // would not fit them.
        if (score->barAt(b)->irregularLength == 0)
            score->part(0)->measure(b)->voice(0)->setMusicString(QStringLiteral("L4 CDEF"), 0);
    }
    // The music strings change the content only; the layout has to follow before any point can be
    // computed. None of this marks the score modified, so tests that need a modified score set
    // that themselves.
    score->relayout();
}

// Figured buttons are found by their object name, for example chord_5 for chord number 5. The
// result is null when the page has no such button.
QAbstractButton *figuredButton(const QWidget &page, int chordNum)
{
    return page.findChild<QAbstractButton *>(QStringLiteral("chord_%1").arg(chordNum));
}

// Jazz buttons are told apart by their id in the button group, not by name. Buttons that are in no
// group are passed over, and null is returned when no id matches.
TChordButton *jazzButton(const QWidget &page, int chordNum)
{
    for (TChordButton *button : child<TJazChoProButtons>(page, "jazzPalette")
                                    ->findChildren<TChordButton *>()) {
        if (button->group() && button->group()->id(button) == chordNum)
            return button;
    }
    return nullptr;
}

// The bar chords of a row of every bar.
int chordsInRow(const TNotation &score, bool jazz)
{
    // Both rows live in the same list of a bar and differ only in isJazz. With one chord of each
    // kind in two bars the list holds four chords, and either call returns 2.
    int count = 0;
    for (int b = 0; b < score.barCount(); ++b) {
        for (int i = 0; i < score.barAt(b)->chordCount(); ++i)
            count += score.barAt(b)->chord(i)->isJazz == jazz ? 1 : 0;
    }
    return count;
}

// The score as saveToDevice writes it into memory, without going through toBlob. The buffer must
// be open for writing before the document is saved to it.
QByteArray documentOf(const TNotationScore &score)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationDocument::saveToDevice(score, &buffer);
    return buffer.data();
}

// The score settings dialog, next time it opens, closed by its window.
void closeNextSettings()
{
    onNextModal<TNotationEditorSettings>([](TNotationEditorSettings *dialog) { dialog->close(); });
}

// The shown texts of the page but the palettes': the note palette's compact
// strip and the chord palettes' button grids are the palettes' own layouts.
QList<const QWidget *> textsOutsidePalettes(const TNotationEditorUser &page)
{
    // The three palettes are compared by ancestry below, so a text at any depth inside one of them
    // is dropped.
    const QList<const QWidget *> palettes{page.notation()->notePalette(),
                                          child<QWidget>(page, "figuredPalette"),
                                          child<QWidget>(page, "jazzPalette")};
    QList<const QWidget *> texts = shownTextWidgets(&page);
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&palettes](const QWidget *widget) {
                                   return std::any_of(palettes.begin(), palettes.end(),
                                                      [widget](const QWidget *palette) {
                                                          // isAncestorOf is false for the widget itself, so
                                                          // only the contents of a palette are left out, not a
                                                          // palette that would be listed as a text widget in
                                                          // its own right.
                                                          return palette->isAncestorOf(widget);
                                                      });
                               }),
                texts.end());
    return texts;
}

} // namespace

// One seeded session serves all tests, while each test gets its own empty folder. Rows written to
// the database therefore stay for the tests that follow, which is why the failing library save
// compares counts before and after instead of expecting a fixed number. Tests named with _data run
// once for each of their rows.
class TestNotationEditorUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPageShowsAnUntitledPianoBar();
    void deleteBarFollowsBarsWithoutPickup_data();
    void deleteBarFollowsBarsWithoutPickup();
    void insertBarKeepsTheCompensatingBarLast_data();
    void insertBarKeepsTheCompensatingBarLast();
    void deleteBarRefusesPickupAndDeletesFullBars();
    void pendingModesDisableTheEditingControls_data();
    void pendingModesDisableTheEditingControls();
    void noTonalityBecomesMajor();
    void settingsDialogMarksModifiedAndLeavingAsks();

    void figuredChoiceWritesTheBarChord();
    void jazzChordShownWithoutModifyingAndReadInTheJazzKey();
    void sessionChordChangesReachTheJazzSymbols();
    void clearAllClearsOnlyItsRow_data();
    void clearAllClearsOnlyItsRow();
    void chordsSurviveASaveAndOpen();

    void saveOpensSaveAsUnlessTheFileIsOwnFormat_data();
    void saveOpensSaveAsUnlessTheFileIsOwnFormat();
    void filesKeepLoadedPlayModeAndLockedParts();
    void unwritableTargetKeepsModifiedAndFileName_data();
    void unwritableTargetKeepsModifiedAndFileName();
    void unreadableImportKeepsThePreviousFile();
    void importReadsByContent_data();
    void importReadsByContent();
    void readableSaveOfferedToAdministrationIdentities_data();
    void readableSaveOfferedToAdministrationIdentities();
    void newAndImportAskOnAModifiedNotation();

    void hostedPageShowsLibraryNotation();
    void hostedEmptyLoadIsANewNotation();
    void saveToLibraryStoresANewContentFile();
    void failedLibrarySaveKeepsTheNotationModified_data();
    void failedLibrarySaveKeepsTheNotationModified();

    void pictureOnScreen();

private:
    // Created once in initTestCase and kept until the test object goes. Pages are made with it as
    // owner, so it has to outlive them all.
    std::unique_ptr<SeededSession> m_session;
    std::unique_ptr<QTemporaryDir> m_folder;
    // A name inside the folder of the running test. It is valid only between init and cleanup, and
    // the file need not exist.
    QString path(const QString &name) const { return m_folder->filePath(name); }
    QObject *owner() const { return &m_session->session(); }
};

// Fills the shared catalogues from the seeded database. If a check fails here, Qt Test runs none
// of the test functions, so they may all rely on the catalogues being loaded.
void TestNotationEditorUser::initTestCase()
{
    // The search paths come first, before the session is built and before any catalogue is read.
    initResourceSearchPaths();
    m_session = std::make_unique<SeededSession>();
    QVERIFY2(m_session->isValid(), qPrintable(m_session->errorText()));
    const QSqlDatabase &database = m_session->main().database();
    // One result is handed through all the loaders. The && chain stops at the first that fails, so
    // the text printed is that loader's.
    TTaskResult result;
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, database)
                 && loadMidiDrums(midiDrums(), result, database)
                 && instrumentData().load(result, database)
                 && TTimeSigData::load(result, database)
                 && TChordCatalogue::instance()->load(result, database),
             qPrintable(result.fullText()));
    QStringList messages;
    loadHarmonyData(THarData::instance(), database, messages);
    // Comparing with an empty list instead of asking isEmpty() makes a failure print the list's
    // difference.
    QCOMPARE(messages, QStringList());
    QVERIFY(m_session->session().reloadSyllabi(true));
    // The session's chord symbols are built from the chord catalogue, so this notification has to
    // come after the catalogue is loaded.
    m_session->session().notifyChordsChanged();
    // Guards the jazz tests: with an empty map, comparing the score's map with the session's would
    // succeed without proving anything.
    QVERIFY(!m_session->session().chordSymbols().isEmpty());
}

void TestNotationEditorUser::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The identity is global and one test switches it, so it is put back before each test,
    // whatever ran earlier or failed.
    TProgramSettings::instance()->setApplication(TApplicationIdentity::adminApplication);
}

// Dropping the QTemporaryDir removes the folder with all files in it. Qt Test calls this after
// failed tests as well.
void TestNotationEditorUser::cleanup() { m_folder.reset(); }

// ---- The page ----

void TestNotationEditorUser::newPageShowsAnUntitledPianoBar()
{
    Page p(owner());
    TNotation *score = p.score();
    QCOMPARE(score->partCount(), 1);
    QCOMPARE(score->part(0)->partName, QStringLiteral("Piano"));
    QVERIFY(score->part(0)->editable);
    QCOMPARE(score->barCount(), 1);
    QCOMPARE(score->playMode, TNotationEditorUser::editingPlayMode);
    QCOMPARE(p.editMode()->currentText(), QStringLiteral("Notate"));
    // The entry shown as Notate stands for the mouse mode EditingChords. It is also the mode other
    // tests expect to return to after clearing notes or closing the settings.
    QCOMPARE(score->mouseMode, TNotationMouseMode::EditingChords);
    QVERIFY(!child<QStackedWidget>(*p.page, "chordPalettes")->isVisible());
    QVERIFY(!child<QToolButton>(*p.page, "btnDeleteBar")->isEnabled());
    QVERIFY(!child<QToolButton>(*p.page, "btnHelp")->isVisible());
    QVERIFY(!score->isModified());

    QSignalSpy titles(p.page.get(), &TAdminPage::setFormTitle);
    // New opens the score settings, so the closer must be waiting before the action is triggered.
    closeNextSettings();
    p.action("actionNew")->trigger();
    QCOMPARE(titles.first().first().toString(), QStringLiteral("(Untitled)"));
}

// The rows show that the pick-up does not count: a pick-up and one bar make a score of two bars,
// yet deleting stays disabled because only one full bar is left.
void TestNotationEditorUser::deleteBarFollowsBarsWithoutPickup_data()
{
    QTest::addColumn<int>("pickup");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one bar") << 0 << 1 << false;
    QTest::newRow("pick-up and one bar") << quarterPickup << 1 << false;
    QTest::newRow("pick-up and two bars") << quarterPickup << 2 << true;
    QTest::newRow("two bars") << 0 << 2 << true;
}

void TestNotationEditorUser::deleteBarFollowsBarsWithoutPickup()
{
    QFETCH(int, pickup);
    QFETCH(int, bars);
    QFETCH(bool, enabled);
    Page p(owner());
    fillBars(p.score(), bars, pickup, false);
    // fillBars works on the score alone, so the mode is changed after it, with the bars already in
    // place. The mode must be a note editing one too, because the chord modes disable the button
    // whatever the number of bars.
    p.chooseMode(Mode::EditingNotes);
    QCOMPARE(child<QToolButton>(*p.page, "btnDeleteBar")->isEnabled(), enabled);
}

void TestNotationEditorUser::insertBarKeepsTheCompensatingBarLast_data()
{
    QTest::addColumn<bool>("compensating");
    QTest::newRow("compensating bar") << true;
    QTest::newRow("no compensating bar") << false;
}

// The old last bar is remembered by pointer. With the compensating setting it must still be last
// after the insertion, so the new bar went in before it; without the setting the new bar is the
// last one.
void TestNotationEditorUser::insertBarKeepsTheCompensatingBarLast()
{
    QFETCH(bool, compensating);
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 2, quarterPickup, compensating);
    // Without the setting the short last bar is an ordinary one.
    score->lastBar()->irregularLength = quarterPickup * 3;
    const int before = score->barCount();
    TNotationBar *last = score->lastBar();
    clickButton(*p.page, "btnInsertBar");
    QCOMPARE(score->barCount(), before + 1);
    QCOMPARE(score->lastBar() == last, compensating);
    QVERIFY(score->isModified());
}

void TestNotationEditorUser::deleteBarRefusesPickupAndDeletesFullBars()
{
    Page p(owner());
    TNotation *score = p.score();
    // Three full bars and the pick-up: four bars, numbered 0 to 3, with the pick-up at 0.
    fillBars(score, 3, quarterPickup, false);
    p.chooseMode(Mode::EditingNotes);
    auto *deleteBar = child<QToolButton>(*p.page, "btnDeleteBar");

    // Twice: back to the chosen mode, nothing deleted.
    QTest::mouseClick(deleteBar, Qt::LeftButton);
    QCOMPARE(score->mouseMode, TNotationMouseMode::SelectToDelete);
    QTest::mouseClick(deleteBar, Qt::LeftButton);
    QCOMPARE(score->mouseMode, TNotationMouseMode::EditingNotes);
    QCOMPARE(score->barCount(), 4);

    // In place before the refused click, because that click opens a message box and the recorder
    // answers it; otherwise the test would wait at the box.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(deleteBar, Qt::LeftButton);
    clickAt(score, barPoint(*score, 0));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Delete Bar"));
    QCOMPARE(boxes.last().text, QStringLiteral("You cannot delete the pick-up, or compensating "
                                               "bars.\nUse Settings to change the anacrusis."));
    // A refusal does not end the pending mode, so the next click on another bar deletes it without
    // a new press of the button.
    QCOMPARE(score->mouseMode, TNotationMouseMode::SelectToDelete);
    QCOMPARE(score->barCount(), 4);

    // The bar behind the one to be deleted is kept by pointer. Finding it at index 1 afterwards
    // shows that bar 1 was removed and no other.
    TNotationBar *second = score->barAt(2);
    clickAt(score, barPoint(*score, 1));
    QCOMPARE(score->barCount(), 3);
    QCOMPARE(score->barAt(1), second);
    // The part's measures have to shrink with the bars; measure(b) and barAt(b) are used with the
    // same index all over these tests.
    QCOMPARE(score->part(0)->measureCount(), 3);
    QCOMPARE(score->mouseMode, TNotationMouseMode::EditingNotes);
    QVERIFY(!deleteBar->isChecked());
    QCOMPARE(boxes.count(), 1);
}

// Controls listed in neither column are not checked for that row. The jazz row, for instance, says
// nothing about btnMiscFile or playControls.
void TestNotationEditorUser::pendingModesDisableTheEditingControls_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("clearing notes")
        << int(Mode::SelectToClear)
        << QStringList{"btnMiscFile", "btnSettings", "btnInsertBar", "btnDeleteBar", "editMode",
                       "playControls"}
        << QStringList{"btnDeleteClear"};
    QTest::newRow("figured chords") << int(Mode::EditingFiguredChords)
                                    << QStringList{"btnDeleteBar", "btnDeleteClear"}
                                    << QStringList{"btnMiscFile", "btnSettings", "btnInsertBar",
                                                   "editMode", "playControls"};
    QTest::newRow("jazz chords") << int(Mode::EditingJazzChords)
                                 << QStringList{"btnDeleteBar", "btnDeleteClear"}
                                 << QStringList{"btnSettings", "btnInsertBar", "editMode"};
}

void TestNotationEditorUser::pendingModesDisableTheEditingControls()
{
    QFETCH(int, mode);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, enabled);
    Page p(owner());
    // Three full bars would allow deleting, so a disabled btnDeleteBar can only come from the
    // mode.
    fillBars(p.score(), 3, 0, false);
    // Clearing is entered with its own button, which stays enabled so that it can also end the
    // mode; the chord modes are chosen in the list.
    if (mode == Mode::SelectToClear)
        clickButton(*p.page, "btnDeleteClear");
    else
        p.chooseMode(mode);
    QCOMPARE(int(p.score()->mouseMode), mode);
    for (const QString &name : disabled)
        QVERIFY2(!child<QWidget>(*p.page, qPrintable(name))->isEnabled(), qPrintable(name));
    for (const QString &name : enabled)
        QVERIFY2(child<QWidget>(*p.page, qPrintable(name))->isEnabled(), qPrintable(name));
    QVERIFY(!p.score()->notePalette()->isEnabled());

    // Only clearing is ended by a click on the notation. The chord modes last until another mode
    // is chosen, so there is nothing more to check for them.
    if (mode != Mode::SelectToClear)
        return;
    // A click on the notation clears what it hits and ends the mode.
    clickAt(p.score(), barPoint(*p.score(), 1));
    QCOMPARE(p.score()->mouseMode, TNotationMouseMode::EditingChords);
    QVERIFY(!child<QPushButton>(*p.page, "btnDeleteClear")->isChecked());
    QVERIFY(child<QToolButton>(*p.page, "btnSettings")->isEnabled());
    QVERIFY(p.score()->notePalette()->isEnabled());
}

// A score without tonality is set up directly, then any real change of mode is made. The change
// has to turn tonNone into tonMajor; playing mode is used here, which also hides the note palette.
void TestNotationEditorUser::noTonalityBecomesMajor()
{
    Page p(owner());
    p.score()->keyTonality = TTonalityClass::tonNone;
    p.chooseMode(Mode::SelectToPlay);
    QCOMPARE(p.score()->keyTonality, TTonalityClass::tonMajor);
    QVERIFY(!child<QWidget>(*p.page, "notePaletteGroup")->isVisible());
}

void TestNotationEditorUser::settingsDialogMarksModifiedAndLeavingAsks()
{
    Page p(owner());
    TNotation *score = p.score();
    // Escape closes the dialog as its window's close button does.
    onNextModal<TNotationEditorSettings>([](TNotationEditorSettings *dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    });
    clickButton(*p.page, "btnSettings");
    // Nothing was changed in the dialog. Opening and closing it is enough to mark the notation
    // modified.
    QVERIFY(score->isModified());
    QCOMPARE(score->mouseMode, TNotationMouseMode::EditingChords);

    TMessageBoxRecorder boxes;
    // The answers are used up in order. Yes makes saveBeforeLeaving return false, so the page
    // stays open; No makes it return true, and the page may be left with its changes lost. No is
    // also the default button.
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::No});
    QVERIFY(!p.page->saveBeforeLeaving());
    QVERIFY(p.page->saveBeforeLeaving());
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Notation in the editor has not been "
                                                        "saved!")));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);

    // A hosted page leaves without asking.
    TNotationEditorUser *hosted = TNotationEditorUser::createHosted(owner(), nullptr);
    std::unique_ptr<TAdminFormGeneric> form(hosted->hostForm());
    hosted->notation()->setModified(true);
    QVERIFY(hosted->saveBeforeLeaving());
    // Still the two boxes from before: the hosted page, although modified, added none.
    QCOMPARE(boxes.count(), 2);
}

// ---- Chord symbols ----

void TestNotationEditorUser::figuredChoiceWritesTheBarChord()
{
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 2, 0, false);
    // Clicks at computed positions need a window that is really on screen, so the test waits for
    // that first.
    QVERIFY(QTest::qWaitForWindowExposed(p.page.get()));

    // Nothing selected yet: a palette choice changes nothing.
    p.chooseMode(Mode::EditingFiguredChords);
    QVERIFY(child<QStackedWidget>(*p.page, "chordPalettes")->isVisible());
    // addPureBeats is on only while figured chords are edited; the end of the test checks that it
    // is off again.
    QVERIFY(score->addPureBeats);
    QTest::mouseClick(figuredButton(*p.page, 5), Qt::LeftButton);
    QCOMPARE(chordsInRow(*score, false), 0);
    QVERIFY(!score->isModified());

    TNotationBarChord *chord = nullptr;
    // The signal delivers the chord that the click selected. The function writes to a local
    // variable, which is fine because the connection ends with the score, and the score goes with
    // the page at the end of the test.
    connect(score, &TNotation::BarChordSelected, this,
            [&chord](int, TNotationBarChord *selected) { chord = selected; });
    // The row was empty just before, so the chord that arrives here came into being through this
    // click.
    clickAt(score, columnPoint(*score, 1, 1));
    QVERIFY(chord && !chord->isJazz);
    QTest::mouseClick(figuredButton(*p.page, 5), Qt::LeftButton);
    QCOMPARE(chord->chordNumber, 5);
    // The expected text is asked from the palette itself, so the test does not depend on how chord
    // 5 is spelled in the catalogue. The check that it is not empty keeps the comparison from
    // passing on two empty texts.
    const QString text = child<TChoProButtons>(*p.page, "figuredPalette")->chordSymbolText(5);
    QVERIFY(!text.isEmpty());
    QCOMPARE(chord->text(), text);
    QVERIFY(score->isModified());

    // The same chord again rewrites the text but changes nothing.
    score->setModified(false);
    QTest::mouseClick(figuredButton(*p.page, 5), Qt::LeftButton);
    QCOMPARE(chord->chordNumber, 5);
    QVERIFY(!score->isModified());

    // Leaving the mode unselects the chords.
    p.chooseMode(Mode::EditingNotes);
    QVERIFY(!chord->isSelected());
    QVERIFY(!child<QStackedWidget>(*p.page, "chordPalettes")->isVisible());
    QVERIFY(!score->addPureBeats);
}

// Two keys are in play: the staff's, in which the palette shows a stored chord, and the jazz key,
// in which what is entered is turned into degrees. G and F are chosen because they give different
// degrees for the same letter.
void TestNotationEditorUser::jazzChordShownWithoutModifyingAndReadInTheJazzKey()
{
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 2, 0, false);
    // G major on the staff, chords spelled in F.
    score->setKeySignatureValue(1);
    score->jazzKeyUse = true;
    score->jazzKeyValue = -1;
    auto *given = new TNotationBarChord;
    given->isJazz = true;
    given->offset = 0;
    given->chordNumber = minorSeventh;
    given->jazzRootDegree = 2;
    score->addBarChord(0, given);
    score->relayout();
    // Cleared after the chord is put in, so that any modification seen later comes from the page.
    score->setModified(false);
    // Typed keys go to the widget with focus, and focus needs an active window. Being exposed is
    // not enough here.
    QApplication::setActiveWindow(p.page.get());
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    p.chooseMode(Mode::EditingJazzChords);
    auto *palette = child<TJazChoProButtons>(*p.page, "jazzPalette");
    // Watches from here on, so changes of the palette during the switch of mode are not counted.
    // Selecting a chord must fill the palette without detailsChanged; a signal there would count
    // as an entry by the user and write the chord back.
    QSignalSpy details(palette, &TJazChoProButtons::detailsChanged);

    clickAt(score, columnPoint(*score, 0, 0));
    QVERIFY(given->isSelected());
    QCOMPARE(details.count(), 0);
    QVERIFY(!score->isModified());
    // Shown in the key of the staff: degree 2 of G is an A.
    TJazzChord shown;
    palette->details(shown, score->key());
    QVERIFY(shown.chord);
    QCOMPARE(shown.chord->CHORD_NUM, minorSeventh);
    QCOMPARE(shown.root.scaleDegree, 2);

    // A root typed and a chord clicked are read in the jazz key: E is
    // degree 7 of F.
    palette->setFocus();
    // In F the degrees run F, G, A, B flat, C, D, E, so the typed E is stored as 7. In the key of
    // the staff it would be 6, which tells the two readings apart.
    QTest::keyClick(palette, Qt::Key_E);
    QTest::mouseClick(jazzButton(*p.page, minorSeventh), Qt::LeftButton);
    QCOMPARE(given->chordNumber, minorSeventh);
    QCOMPARE(given->jazzRootDegree, 7);
    // A slash degree of 0 means that no separate bass note is given.
    QCOMPARE(given->jazzSlashDegree, 0);
    QVERIFY(given->text().startsWith(QLatin1Char('E')));
    QVERIFY(score->isModified());

    // A root without a chord: number 0 with the root, G being degree 2 of F.
    TNotationBarChord *next = nullptr;
    connect(score, &TNotation::BarChordSelected, this,
            [&next](int, TNotationBarChord *selected) { next = selected; });
    // The click lands in another bar, where no jazz chord stands yet. The test asks for a chord
    // different from the first, so that the typed letter cannot change the one already checked.
    clickAt(score, columnPoint(*score, 1, 0));
    QVERIFY(next && next != given && next->isJazz);
    palette->setFocus();
    QTest::keyClick(palette, Qt::Key_G);
    QCOMPARE(next->chordNumber, 0);
    QCOMPARE(next->jazzRootDegree, 2);
    QCOMPARE(next->jazzSlashDegree, 0);
}

// The score holds its own copy of the symbol map. A false entry is put into that copy to see that
// the texts are taken from it, and then that a notification replaces the whole map and rewrites
// the texts.
void TestNotationEditorUser::sessionChordChangesReachTheJazzSymbols()
{
    Page p(owner());
    TNotation *score = p.score();
    QCOMPARE(score->jazzSymbolMap, m_session->session().chordSymbols());
    auto *chord = new TNotationBarChord;
    chord->isJazz = true;
    chord->chordNumber = minorSeventh;
    score->addBarChord(0, chord);
    // Only the score's copy is changed. The session's map stays as it was, so the comparison after
    // the notification can show the entry was overwritten.
    score->jazzSymbolMap[minorSeventh] = QStringLiteral("zzz");
    score->updateBarChordTexts();
    QVERIFY2(chord->text().contains(QLatin1String("zzz")), qPrintable(chord->text()));
    // The chord editor closed: the map is rebuilt and the texts follow.
    m_session->session().notifyChordsChanged();
    QCOMPARE(score->jazzSymbolMap, m_session->session().chordSymbols());
    QVERIFY2(!chord->text().contains(QLatin1String("zzz")), qPrintable(chord->text()));
    // Losing the text altogether would also pass the check before, so an empty text is ruled out.
    QVERIFY(!chord->text().isEmpty());
}

void TestNotationEditorUser::clearAllClearsOnlyItsRow_data()
{
    QTest::addColumn<bool>("jazz");
    QTest::newRow("figured palette") << false;
    QTest::newRow("jazz palette") << true;
}

// Both bars get one chord of each row, four in all. After clearing, the row of the shown palette
// has 0 and the other still 2.
void TestNotationEditorUser::clearAllClearsOnlyItsRow()
{
    QFETCH(bool, jazz);
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 2, 0, false);
    for (int b = 0; b < 2; ++b) {
        for (bool row : {false, true}) {
            auto *chord = new TNotationBarChord;
            chord->isJazz = row;
            chord->chordNumber = row ? minorSeventh : 1;
            score->addBarChord(b, chord);
        }
    }
    // The chords were added directly, so texts and layout are brought up to date by hand before
    // the page works with them.
    score->updateBarChordTexts();
    score->relayout();
    p.chooseMode(jazz ? Mode::EditingJazzChords : Mode::EditingFiguredChords);
    QWidget *palette = child<QWidget>(*p.page, jazz ? "jazzPalette" : "figuredPalette");
    // Both palettes have a button of this name, so it is looked for inside the one palette, not in
    // the page. It is visible only while its palette is the one shown.
    auto *clearAll = palette->findChild<QAbstractButton *>(QStringLiteral("btnClearAll"));
    QVERIFY(clearAll && clearAll->isVisible());
    QTest::mouseClick(clearAll, Qt::LeftButton);
    QCOMPARE(chordsInRow(*score, jazz), 0);
    QCOMPARE(chordsInRow(*score, !jazz), 2);
}

// A chord entered by clicks is saved to a file and read by a second page, so nothing can come from
// the first page's memory. That page stays open, as its chord offset is what the read one is
// compared with.
void TestNotationEditorUser::chordsSurviveASaveAndOpen()
{
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 2, 0, false);
    QVERIFY(QTest::qWaitForWindowExposed(p.page.get()));
    p.chooseMode(Mode::EditingFiguredChords);
    clickAt(score, columnPoint(*score, 0, 2));
    QTest::mouseClick(figuredButton(*p.page, 5), Qt::LeftButton);
    const QString file = path(QStringLiteral("chords.korml"));
    // The answer is queued before the action, because the file dialog opens inside trigger().
    answerNextFileDialog(file);
    p.action("actionSaveAsXML")->trigger();
    QVERIFY(QFile::exists(file));

    Page reopened(owner());
    answerNextFileDialog(file);
    reopened.action("actionOpenXML")->trigger();
    QCOMPARE(chordsInRow(*reopened.score(), false), 1);
    const TNotationBarChord *chord = reopened.score()->barAt(0)->chord(0);
    QCOMPARE(chord->chordNumber, 5);
    QCOMPARE(chord->offset, score->barAt(0)->chord(0)->offset);
    QVERIFY(!chord->text().isEmpty());
}

// ---- Files ----

void TestNotationEditorUser::saveOpensSaveAsUnlessTheFileIsOwnFormat_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("asks");
    // An empty name stands for a page that was never saved. The row with the capital suffix asks
    // as well, since the comparison with the own suffix minds upper and lower case.
    QTest::newRow("new notation") << QString() << true;
    QTest::newRow("readable file") << QStringLiteral("tune.xml") << true;
    QTest::newRow("capital suffix") << QStringLiteral("tune.KORML") << true;
    QTest::newRow("own file") << QStringLiteral("tune.korml") << false;
}

// Save has two ways out. With a current file in the own format it writes there without a dialog;
// in the other cases it opens Save As, which is cancelled here so that the proposed name can be
// looked at.
void TestNotationEditorUser::saveOpensSaveAsUnlessTheFileIsOwnFormat()
{
    QFETCH(QString, current);
    QFETCH(bool, asks);
    Page p(owner());
    if (!current.isEmpty()) {
        // The current file, written once through the dialog.
        const bool readable = current.endsWith(QLatin1String(".xml"));
        answerNextFileDialog(path(current));
        p.action(readable ? "actionSaveAsXMLReadable" : "actionSaveAsXML")->trigger();
    }
    // Saving leaves the score unmodified, so it is marked again; only then does the flag tell
    // whether the next Save has written.
    p.score()->setModified(true);
    if (!asks) {
        // Written in place, without a dialog.
        QVERIFY(QFile::remove(path(current)));
        p.action("actionSaveXML")->trigger();
        QVERIFY(QFile::exists(path(current)));
        QVERIFY(!p.score()->isModified());
        return;
    }
    // A start value that no dialog would propose. If it is still there afterwards, no file dialog
    // was opened, which an empty string could not tell from an empty proposal.
    QString proposed = QStringLiteral("none");
    // An empty answer cancels the dialog, so nothing is written and the notation has to stay
    // modified.
    answerNextFileDialog(QString(), &proposed);
    p.action("actionSaveXML")->trigger();
    QVERIFY(proposed != QLatin1String("none"));
    QVERIFY(p.score()->isModified());
    // The current file with the own suffix; a suffix in capitals is kept.
    if (!current.isEmpty())
        QCOMPARE(proposed, current.endsWith(QLatin1String(".xml")) ? QStringLiteral("tune.korml")
                                                                   : current);
}

// Saves the same score as own file, readable file and export, in this order, then compares what is
// in the files with what the page keeps.
void TestNotationEditorUser::filesKeepLoadedPlayModeAndLockedParts()
{
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 2, 0, false);
    const QString own = path(QStringLiteral("tune.korml"));
    const QString readable = path(QStringLiteral("tune.xml"));
    const QString exported = path(QStringLiteral("export.xml"));
    QSignalSpy titles(p.page.get(), &TAdminPage::setFormTitle);
    answerNextFileDialog(own);
    p.action("actionSaveAsXML")->trigger();
    QString proposed;
    answerNextFileDialog(readable, &proposed);
    p.action("actionSaveAsXMLReadable")->trigger();
    // The current file is tune.korml at this point; the readable save proposes the same base name
    // with the suffix xml.
    QCOMPARE(proposed, QStringLiteral("tune.xml"));
    answerNextFileDialog(exported, &proposed);
    p.action("actionExportMusicXML")->trigger();
    QCOMPARE(proposed, QStringLiteral("tune.xml"));
    // The export never becomes the current file.
    QCOMPARE(titles.last().first().toString(), QStringLiteral("tune.xml"));

    // In the page: play mode 15, parts editable; in the files: as loaded.
    QCOMPARE(score->playMode, TNotationEditorUser::editingPlayMode);
    QVERIFY(score->part(0)->editable);
    QFile ownFile(own);
    QVERIFY(ownFile.open(QIODevice::ReadOnly));
    const QByteArray blob = ownFile.readAll();
    QVERIFY(blob.startsWith("KSML"));
    QFile readableFile(readable);
    QVERIFY(readableFile.open(QIODevice::ReadOnly));
    // An own file is the four bytes KSML followed by data packed with qCompress. Without those
    // four bytes it unpacks to exactly the bytes of the readable file.
    QCOMPARE(qUncompress(blob.mid(4)), readableFile.readAll());
    TNotationScore stored;
    // The loader returns its error as text, so an empty string means that the document was read.
    QCOMPARE(TNotationDocument::loadFromData(stored, blob), QString());
    QCOMPARE(stored.playMode, notationPlayModeOfNewScore);
    // The part is editable in the page but not in the file: the page turns editing on for its own
    // use and the file keeps the value the part had.
    QVERIFY(!stored.part(0)->editable);
    QFile exportFile(exported);
    QVERIFY(exportFile.open(QIODevice::ReadOnly));
    QVERIFY(exportFile.readAll().contains("score-partwise"));
}

void TestNotationEditorUser::unwritableTargetKeepsModifiedAndFileName_data()
{
    // The names are kept as bytes because the lookup of actions takes a plain char pointer.
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("own file") << QByteArray("actionSaveAsXML");
    QTest::newRow("readable file") << QByteArray("actionSaveAsXMLReadable");
    QTest::newRow("music xml") << QByteArray("actionExportMusicXML");
}

// The page first gets a good current file, then a save that must fail. Neither the current file,
// nor the title, nor the modified flag may change through the failure.
void TestNotationEditorUser::unwritableTargetKeepsModifiedAndFileName()
{
    QFETCH(QByteArray, action);
    Page p(owner());
    const QString first = path(QStringLiteral("first.korml"));
    answerNextFileDialog(first);
    p.action("actionSaveAsXML")->trigger();
    p.score()->setModified(true);
    // Made after the first save, so that save's title is not counted and the expected count is 0.
    QSignalSpy titles(p.page.get(), &TAdminPage::setFormTitle);

    TMessageBoxRecorder boxes;
    // A folder that is not there cannot take the file.
    answerNextFileDialog(path(QStringLiteral("missing/second.xml")));
    p.action(action.constData())->trigger();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!boxes.last().text.isEmpty());
    QVERIFY(p.score()->isModified());
    QCOMPARE(titles.count(), 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("missing/second.xml"))));
    // Save still goes to the file before.
    QVERIFY(QFile::remove(first));
    p.action("actionSaveXML")->trigger();
    QVERIFY(QFile::exists(first));
    QVERIFY(!p.score()->isModified());
}

void TestNotationEditorUser::unreadableImportKeepsThePreviousFile()
{
    Page p(owner());
    const QString good = path(QStringLiteral("good.korml"));
    answerNextFileDialog(good);
    p.action("actionSaveAsXML")->trigger();
    const QString damaged = path(QStringLiteral("damaged.korml"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first four bytes claim the own format, but what follows cannot be unpacked. The damage
    // thus shows only while reading, after the file has been recognised.
    file.write("KSML not compressed at all");
    // Closed here so that the bytes are on disk before the page opens the file.
    file.close();

    TMessageBoxRecorder boxes;
    answerNextFileDialog(damaged);
    p.action("actionOpenXML")->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Import"));
    // The next Save writes the file before, not the damaged one.
    p.action("actionSaveXML")->trigger();
    QFile after(damaged);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("KSML not compressed at all"));
    QVERIFY(QFileInfo(good).size() > 4);
}

// Each row gives a file whose name and content do not go together in the usual way: a zipped Music
// XML with the suffix in capitals, and an own blob that calls itself xml.
void TestNotationEditorUser::importReadsByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("packed");
    QTest::newRow("capital MXL suffix") << QStringLiteral("tune.MXL") << true;
    QTest::newRow("own blob named xml") << QStringLiteral("blob.xml") << false;
}

void TestNotationEditorUser::importReadsByContent()
{
    QFETCH(QString, name);
    QFETCH(bool, packed);
    Page p(owner());
    fillBars(p.score(), 3, 0, false);
    // Three bars and a part called Flute differ from the one bar and Piano of a new page, so the
    // reader cannot pass the checks without having read the file.
    p.score()->part(0)->partName = QStringLiteral("Flute");
    const QString file = path(name);
    if (packed) {
        const QString plain = path(QStringLiteral("plain.xml"));
        QCOMPARE(TNotationDocument::saveMusicXmlFile(*p.score(), plain), QString());
        QFile plainFile(plain);
        QVERIFY(plainFile.open(QIODevice::ReadOnly));
        // This file hides the test column of the same name within the block. It is closed when the
        // block ends, so all bytes are written before the reading page opens it.
        QFile packed(file);
        QVERIFY(packed.open(QIODevice::WriteOnly));
        packed.write(compressedMusicXml(plainFile.readAll()));
    } else {
        QCOMPARE(TNotationDocument::saveCompressedFile(*p.score(), file), QString());
    }
    Page reader(owner());
    TMessageBoxRecorder boxes;
    answerNextFileDialog(file);
    reader.action("actionOpenXML")->trigger();
    // An import that fails shows a box, as the damaged file does, so no box means that the content
    // was understood.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(reader.score()->barCount(), 3);
    QCOMPARE(reader.score()->part(0)->partName, QStringLiteral("Flute"));
    QVERIFY(!reader.score()->isModified());
    QCOMPARE(reader.score()->justified, TNotationJustification::Single);
}

void TestNotationEditorUser::readableSaveOfferedToAdministrationIdentities_data()
{
    QTest::addColumn<int>("identity");
    QTest::addColumn<bool>("offered");
    QTest::newRow("administration") << int(TApplicationIdentity::adminApplication) << true;
    QTest::newRow("this product") << int(TApplicationIdentity::velmoraApplication) << false;
    QTest::newRow("all topics") << int(TApplicationIdentity::allTopicsApplication) << true;
}

void TestNotationEditorUser::readableSaveOfferedToAdministrationIdentities()
{
    QFETCH(int, identity);
    QFETCH(bool, offered);
    // Set before the page is made, because the page decides by the identity whether the readable
    // save goes into its menu.
    TProgramSettings::instance()->setApplication(identity);
    Page p(owner());
    QMenu *menu = child<QToolButton>(*p.page, "btnMiscFile")->menu();
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QStringList expected{"New", "Import", "-", "Save to Library", "-"};
    if (offered)
        expected << QStringLiteral("Save As... (readable)");
    expected << QStringLiteral("Save As...") << QStringLiteral("Export Music XML...");
    QCOMPARE(texts, expected);
}

void TestNotationEditorUser::newAndImportAskOnAModifiedNotation()
{
    Page p(owner());
    fillBars(p.score(), 3, 0, false);
    p.score()->setModified(true);
    TMessageBoxRecorder boxes;
    // The answers go to New, Import and New again. The first two are No, and since these stop at
    // the question, no closer for the settings and no file answer is needed until the third.
    boxes.setAnswers({QMessageBox::No, QMessageBox::No, QMessageBox::Yes});
    p.action("actionNew")->trigger();
    p.action("actionOpenXML")->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("The notation has been modified.  Are you sure you "
                                               "wish to discard the changes?"));
    QCOMPARE(p.score()->barCount(), 3);
    QVERIFY(p.score()->isModified());

    closeNextSettings();
    p.action("actionNew")->trigger();
    QCOMPARE(p.score()->barCount(), 1);
    // New opens the score settings, which leave the notation modified.
    QVERIFY(p.score()->isModified());
}

// ---- The media library ----

void TestNotationEditorUser::hostedPageShowsLibraryNotation()
{
    // Neither object is handed to the page. They work by being there, so they must stay in scope
    // for as long as notation is loaded.
    MemoryContentStore store;
    SampleContentLibrary library;
    TNotationScore source;
    // The part is added before the bars, since each measure written below belongs to it. The -1
    // appends, both for the part and for the bars.
    source.addPart(-1)->partName = QStringLiteral("Oboe");
    for (int b = 0; b < 4; ++b) {
        source.insertBar(-1);
        source.part(0)->measure(b)->voice(0)->setMusicString(QStringLiteral("L4 CDEF"), 0);
    }
    source.finishLoad();
    const QByteArray blob = TNotationDocument::toBlob(source);
    TContentFile *file = library.addFile(70, TContentFile::KindNotation, QStringLiteral("Oboe"),
                                         700, 4);
    // The record holds only the UUID; the bytes are in the store under it. That is the way from
    // the extract to its notation further down.
    file->UUID = store.add(blob);
    // Bars 2 to 3, both included, so the page must show 2 of the 4 bars.
    TContentExtract *extract = library.addExtract(file, 701, QStringLiteral("Middle"), 2, 3);

    TNotationEditorUser *page = TNotationEditorUser::createHosted(owner(), nullptr);
    std::unique_ptr<TAdminFormGeneric> form(page->hostForm());
    QVERIFY(form);
    QVERIFY(!child<QWidget>(*page, "captionGroup")->isVisible());
    // Hosting moves the editing controls out of the page into the form. From here on they have to
    // be looked up in the form, while the palettes are still found in the page.
    QVERIFY(!page->isAncestorOf(child<QWidget>(*form, "editMode")));

    // A library file's blob, editable.
    QSignalSpy titles(page, &TAdminPage::setFormTitle);
    page->loadNotation(blob, false, QStringLiteral("Oboe"), nullptr);
    QCOMPARE(page->loadError(), QString());
    QCOMPARE(page->notation()->barCount(), 4);
    QCOMPARE(page->notation()->part(0)->partName, QStringLiteral("Oboe"));
    QVERIFY(page->notation()->part(0)->editable);
    QCOMPARE(page->notation()->mouseMode, TNotationMouseMode::EditingChords);
    QCOMPARE(titles.last().first().toString(), QStringLiteral("Oboe"));
    QVERIFY(form->isVisible());
    TNotationScore back;
    QCOMPARE(TNotationDocument::loadFromData(back, page->notationData()), QString());
    // The data handed back to the library keeps the page's own play mode. This differs from saved
    // files, which carry the mode as loaded.
    QCOMPARE(back.playMode, TNotationEditorUser::editingPlayMode);
    QCOMPARE(back.barCount(), 4);
    QCOMPARE(back.part(0)->voiceMusicString(0), source.part(0)->voiceMusicString(0));

    // An extract, fetched from the store.
    store.fetched.clear();
    // Empty data together with an extract means that the bytes come from the store. Empty data
    // without one starts a new notation, as the next test shows.
    page->loadNotation(QByteArray(), false, QStringLiteral("Middle"), extract);
    QCOMPARE(page->loadError(), QString());
    QCOMPARE(store.fetched.count(), 1);
    QCOMPARE(page->notation()->barCount(), 2);

    // A question's notation text, for playing only.
    page->loadNotation(documentOf(source), true, QString(), nullptr);
    QVERIFY(page->isReadOnly());
    QCOMPARE(page->notation()->mouseMode, TNotationMouseMode::SelectToPlay);
    QVERIFY(!page->notation()->part(0)->editable);
    QVERIFY(!child<QWidget>(*page, "notePaletteGroup")->isVisible());
    QVERIFY(!child<QWidget>(*form, "btnSettings")->isVisible());
    QVERIFY(child<QWidget>(*form, "playControls")->isVisible());
    QCOMPARE(page->notation()->frameShape(), QFrame::NoFrame);
    QCOMPARE(titles.last().first().toString(), QStringLiteral("(Untitled)"));

    // Damaged data: the error is kept for the library, not shown.
    TMessageBoxRecorder boxes;
    page->loadNotation(QByteArray("KSML damaged"), false, QString(), nullptr);
    QVERIFY(!page->loadError().isEmpty());
    QCOMPARE(boxes.count(), 0);
    // Read-only is set anew by each load, even by one that fails, so nothing is left over from the
    // question shown before.
    QVERIFY(!page->isReadOnly());
}

void TestNotationEditorUser::hostedEmptyLoadIsANewNotation()
{
    TNotationEditorUser *page = TNotationEditorUser::createHosted(owner(), nullptr);
    std::unique_ptr<TAdminFormGeneric> form(page->hostForm());
    bool settingsShown = false;
    // The dialog is closed and also noted, because a closer alone would not tell whether the
    // settings were ever opened.
    onNextModal<TNotationEditorSettings>([&settingsShown](TNotationEditorSettings *dialog) {
        settingsShown = true;
        dialog->close();
    });
    page->loadNotation(QByteArray(), false, QString(), nullptr);
    QVERIFY(settingsShown);
    QCOMPARE(form->preferredSize(), QSize(700, 730));
    QCOMPARE(page->notation()->barCount(), 1);
    QCOMPARE(page->notation()->partCount(), 1);
    QCOMPARE(page->loadError(), QString());
}

// The same notation goes to the library twice. Each time a new record, new stored bytes and a
// notification are expected, while the page keeps the file on disk as its current one.
void TestNotationEditorUser::saveToLibraryStoresANewContentFile()
{
    MemoryContentStore store;
    SampleContentLibrary library;
    Page p(owner());
    fillBars(p.score(), 2, 0, false);
    p.score()->part(0)->partName = QStringLiteral("Cello");
    const QString own = path(QStringLiteral("kept.korml"));
    answerNextFileDialog(own);
    p.action("actionSaveAsXML")->trigger();
    p.score()->setModified(true);
    QSignalSpy changed(&m_session->session(), &TAppSession::contentFilesChanged);
    QSignalSpy titles(p.page.get(), &TAdminPage::setFormTitle);

    TMessageBoxRecorder boxes;
    // Closes the properties dialogs by class name for as long as it is in scope, and counts them.
    // It has to exist before the first save, which opens one.
    const DialogCloser properties("TContentFileEditor");
    p.action("actionSaveXMLLibrary")->trigger();
    p.action("actionSaveXMLLibrary")->trigger();
    QCOMPARE(boxes.count(), 0);
    // Each new file's properties open before it is saved again.
    QCOMPARE(properties.shown(), 2);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!p.score()->isModified());
    QCOMPARE(titles.last().first().toString(), QStringLiteral("kept.korml"));

    // Each save makes a file of its own, stored and listed.
    const QVariant count = m_session->value(QStringLiteral(
        "SELECT count(*) FROM C_CONTENT_FILE WHERE FILE_NAME = 'notation editor.korml' "
        "AND CONTENT_TYPE = 3"));
    QCOMPARE(count.toInt(), 2);
    QCOMPARE(store.items.count(), 2);
    // The highest number is the record of the second save, which is then followed through list,
    // store and database by its UUID.
    const QVariant fileNum = m_session->value(QStringLiteral(
        "SELECT max(FILE_NUM) FROM C_CONTENT_FILE WHERE FILE_NAME = 'notation editor.korml'"));
    const TContentFile *file = contentFiles().findFile(fileNum.toInt());
    QVERIFY(file);
    QCOMPARE(file->CONTENT_TYPE, int(TContentFile::KindNotation));
    const QByteArray stored = store.items.value(file->UUID);
    // Kilobytes are rounded up: 1 byte and 1024 bytes both give 1, and 1025 bytes give 2.
    QCOMPARE(file->SIZE_KB, int((stored.size() + 1023) / 1024));
    const QString uuid = m_session->value(QStringLiteral(
        "SELECT UUID FROM C_CONTENT_FILE WHERE FILE_NUM = %1").arg(file->FILE_NUM)).toString();
    QCOMPARE(uuid, file->UUID.toString());
    TNotationScore reopened;
    QCOMPARE(TNotationDocument::loadFromData(reopened, stored), QString());
    QCOMPARE(reopened.part(0)->partName, QStringLiteral("Cello"));
    QCOMPARE(reopened.barCount(), 2);
    QVERIFY(!reopened.part(0)->editable);
    QCOMPARE(reopened.playMode, notationPlayModeOfNewScore);
}

void TestNotationEditorUser::failedLibrarySaveKeepsTheNotationModified_data()
{
    QTest::addColumn<bool>("withStore");
    QTest::newRow("no content store") << false;
    // The bytes are refused before any record is written.
    QTest::newRow("store refuses the bytes") << true;
}

void TestNotationEditorUser::failedLibrarySaveKeepsTheNotationModified()
{
    QFETCH(bool, withStore);
    std::unique_ptr<RefusingContentStore> store;
    // Without this object there is no content store at all, which is the first row. Both rows must
    // end in the same message.
    if (withStore)
        store = std::make_unique<RefusingContentStore>();
    SampleContentLibrary library;
    Page p(owner());
    p.score()->setModified(true);
    const QVariant before = m_session->value(QStringLiteral("SELECT count(*) FROM C_CONTENT_FILE"));
    TMessageBoxRecorder boxes;
    p.action("actionSaveXMLLibrary")->trigger();
    QCOMPARE(boxes.count(), 1);
    // Only the first line is compared exactly; the reason follows it and is looked for separately,
    // in the text or in the details.
    QCOMPARE(boxes.last().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Unable to save notation to library"));
    const QString shown = boxes.last().text + boxes.last().detail;
    QVERIFY2(shown.contains(QStringLiteral("Unable to upload file to cloud or database.")),
             qPrintable(shown));
    QVERIFY(p.score()->isModified());
    // The count is compared with the one taken before, as the database may already hold files from
    // other tests. It shows that no record is left behind without bytes.
    QCOMPARE(m_session->value(QStringLiteral("SELECT count(*) FROM C_CONTENT_FILE")), before);
    // What is saved carries the loaded play mode and locked parts. After a failure, too, the page
    // must have its editing values, or the user could not go on.
    QCOMPARE(p.score()->playMode, TNotationEditorUser::editingPlayMode);
    QVERIFY(p.score()->part(0)->editable);
}

void TestNotationEditorUser::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    Page p(owner());
    TNotation *score = p.score();
    fillBars(score, 4, 0, false);
    QVERIFY(QTest::qWaitForWindowExposed(p.page.get()));
    // The helper returns an empty string when every text fits, otherwise a description that the
    // comparison prints.
    QCOMPARE(widgetNotShownWhole(textsOutsidePalettes(*p.page)), QString());
    QVERIFY(saveScreenshot(p.page.get(), QStringLiteral("notationeditoruser_notate")));

    p.chooseMode(Mode::EditingFiguredChords);
    clickAt(score, columnPoint(*score, 0, 0));
    QTest::mouseClick(figuredButton(*p.page, 5), Qt::LeftButton);
    QCOMPARE(widgetNotShownWhole(textsOutsidePalettes(*p.page)), QString());
    QVERIFY(saveScreenshot(p.page.get(), QStringLiteral("notationeditoruser_figured")));

    p.chooseMode(Mode::EditingJazzChords);
    clickAt(score, columnPoint(*score, 1, 0));
    auto *jazz = child<TJazChoProButtons>(*p.page, "jazzPalette");
    // D on the tonic row, then the chord.
    QTest::mouseClick(jazz->findChild<TSelectScaleDegree *>(QStringLiteral("tonic"))->letterButton(2),
                      Qt::LeftButton);
    QTest::mouseClick(jazzButton(*p.page, minorSeventh), Qt::LeftButton);
    QCOMPARE(chordsInRow(*score, true), 1);
    QVERIFY(!score->barAt(1)->chord(0)->text().isEmpty());
    QCOMPARE(widgetNotShownWhole(textsOutsidePalettes(*p.page)), QString());
    QVERIFY(saveScreenshot(p.page.get(), QStringLiteral("notationeditoruser_jazz")));

    // The score settings dialog over three parts.
    for (const QString &name : {QStringLiteral("Violin"), QStringLiteral("Viola")})
        score->addPart(-1)->partName = name;
    // The new parts join the Piano part that is already there. The bar settings are applied once
    // more after that, so that all three parts are covered by them.
    score->applyBarSettings(4, 0);
    // Set only inside the dialog's function, so it stays false if the dialog never opened or the
    // picture could not be saved.
    bool shot = false;
    onNextModal<TNotationEditorSettings>([&shot](TNotationEditorSettings *dialog) {
        QCOMPARE(widgetNotShownWhole(shownTextWidgets(dialog)), QString());
        shot = saveScreenshot(dialog, QStringLiteral("notationeditoruser_settings"));
        dialog->close();
    });
    clickButton(*p.page, "btnSettings");
    QVERIFY(shot);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, below the main function.
KORVEL_TEST_MAIN(TestNotationEditorUser)
#include "tst_notationeditoruser.moc"

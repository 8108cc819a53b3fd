/*
 * Runs the pitch-imitation level editor over the seeded levels and checks the way from level to
 * controls and back. For each test, init creates a fixture with its database, loads the instrument
 * catalogue and the levels, and has the topic create the editor. The tests call edit to select a
 * level and fill the controls, operate them, call storeLevel and then compare the level's fields
 * and its modified flag. The editor works on the level held through the fixture's drill, so the
 * fixture must outlive it.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "editors/selectors/selectnotes.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/catalogues/midiinstrument.h"
#include "topics/pitch/vpitimileveleditor.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimitopic.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Both instrument numbers count from 1; the violin is in the editor's list, the gunshot is not.
constexpr int violin = 41;
constexpr int gunshot = 128;

// Clicks near the left edge, on the indicator. A radio button can be wider than its label, and a
// click in the empty part beyond the text would not toggle it.
void clickRadio(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
}

} // namespace

// The pitch-imitation level editor on the seeded levels: what it loads and
// stores, the instrument list of the 35 instruments a drill may choose,
// an instrument outside it, the syllabus's instrument, and a level left
// without notes.
class TestVPitImiLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seededLevelsLoadAndStoreUnchanged();
    void listsTheThirtyFiveInstruments();
    void instrumentOutsideTheListShowsOther();
    void syllabusInstrumentDisablesTheList();
    void storesWhatWasClicked();
    void noNotesLeftFailsTheLevelCheck();
    void pictureOnScreen();

private:
    // The editor over the seeded level of the number.
    void edit(int levelDefNum);
    template <typename T> T *child(const char *name) const
    {
        return m_editor->findChild<T *>(QLatin1String(name));
    }
    TVPitImiLevel *level() const;

    // The fixture is declared before the editor, so the editor is also destroyed first when no
    // cleanup has run.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TVPitImiLevelEditor> m_editor;
};

void TestVPitImiLevelEditor::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVPitImiLevelEditor::init()
{
    m_fixture = std::make_unique<TopicFixture>(TVPitImiTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    // Fills the shared instrument catalogue from the same database as the levels; the list test
    // looks the names up in it.
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, m_fixture->seed.database()),
             qPrintable(result.fullText()));
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    m_editor.reset(qobject_cast<TVPitImiLevelEditor *>(
        m_fixture->topic->createLevelEditor(nullptr)));
    QVERIFY(m_editor);
}

void TestVPitImiLevelEditor::cleanup()
{
    // The editor was handed a raw pointer to the fixture's drill, so it goes first.
    m_editor.reset();
    m_fixture.reset();
}

// The order matters: the drill selects the level, setTopic hands the drill to the editor, and only
// then does loadLevel fill the controls. It may be called again on the same editor, as the loop
// over the seeded levels does.
void TestVPitImiLevelEditor::edit(int levelDefNum)
{
    m_fixture->drill->setCurrentLevel(levelDefNum);
    m_editor->setTopic(m_fixture->drill.get());
    QVERIFY(level());
    QCOMPARE(level()->levelDefNum, levelDefNum);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

// Null when the editor holds no level of this type, which edit() checks before it loads.
TVPitImiLevel *TestVPitImiLevelEditor::level() const
{
    return qobject_cast<TVPitImiLevel *>(m_editor->level());
}

void TestVPitImiLevelEditor::seededLevelsLoadAndStoreUnchanged()
{
    for (const TLevel *seeded : m_fixture->seededLevels) {
        edit(seeded->levelDefNum);
        TVPitImiLevel *edited = level();
        // Taken as copies, because storeLevel writes into the same level object that they are
        // compared with.
        const auto notes = edited->notes.pitchClasses;
        const QList<bool> flags{edited->displayNote, edited->octaves, edited->displayStaff,
                                edited->vocalRange};
        const int instrument = edited->instrument;
        // Instrument 0 means the syllabus's choice. The seeded levels cover both cases, since
        // 23507 names instrument 74.
        QCOMPARE(child<QRadioButton>("instrument_syllabus")->isChecked(), instrument == 0);
        QCOMPARE(child<TComboBox>("instrumentLookup")->isEnabled(), instrument != 0);
        m_editor->storeLevel();
        QCOMPARE(edited->notes.pitchClasses, notes);
        QCOMPARE((QList<bool>{edited->displayNote, edited->octaves, edited->displayStaff,
                              edited->vocalRange}),
                 flags);
        QCOMPARE(edited->instrument, instrument);
        // Storing unchanged values must not mark the level as modified.
        QVERIFY(!edited->modified);
    }
}

void TestVPitImiLevelEditor::listsTheThirtyFiveInstruments()
{
    edit(23507);
    auto *list = child<TComboBox>("instrumentLookup");
    QCOMPARE(list->count(), gmInstrumentPrograms().size());
    QCOMPARE(list->maxVisibleItems(), 8);
    QList<int> programs;
    for (int i = 0; i < list->count(); ++i) {
        const int program = list->valueAt(i, 0);
        programs << program;
        QCOMPARE(list->itemText(i), findMidiInstrument(midiInstruments(), program)->name);
    }
    // Sorted because the list may show its instruments in another order. The comparison then tests
    // membership alone, and a missing, extra or doubled program would still fail it.
    std::sort(programs.begin(), programs.end());
    QCOMPARE(programs, gmInstrumentPrograms());
    // The flute of the seeded level.
    QVERIFY(child<QRadioButton>("instrument_other")->isChecked());
    QCOMPARE(list->currentText(), QStringLiteral("Flute"));
}

void TestVPitImiLevelEditor::instrumentOutsideTheListShowsOther()
{
    m_fixture->drill->setCurrentLevel(23501);
    // Set before edit, since the controls take their state from the level when it is loaded.
    qobject_cast<TVPitImiLevel *>(m_fixture->drill->currentTopicLevel())->instrument = gunshot;
    edit(23501);
    QVERIFY(child<QRadioButton>("instrument_other")->isChecked());
    auto *list = child<TComboBox>("instrumentLookup");
    QVERIFY(list->isEnabled());
    // A program that is not in the list falls back to the first entry.
    QCOMPARE(list->currentIndex(), 0);
    m_editor->storeLevel();
    // Storing therefore replaces 128 with the program of the first entry, and the level counts as
    // modified although no control was touched.
    QCOMPARE(level()->instrument, list->valueAt(0, 0));
    QVERIFY(level()->modified);
}

void TestVPitImiLevelEditor::syllabusInstrumentDisablesTheList()
{
    edit(23507);
    auto *list = child<TComboBox>("instrumentLookup");
    QVERIFY(list->isEnabled());
    clickRadio(child<QRadioButton>("instrument_syllabus"));
    // The click alone disables the list, before anything is stored.
    QVERIFY(!list->isEnabled());
    m_editor->storeLevel();
    QCOMPARE(level()->instrument, 0);
    QVERIFY(level()->modified);
}

void TestVPitImiLevelEditor::storesWhatWasClicked()
{
    edit(23504);
    // Level 23504 starts with name, staff, octaves and voice range all on. The three clicks turn
    // off all but the staff, which is left alone to show that the flags are stored separately.
    QTest::mouseClick(child<QCheckBox>("DisplayNameCB"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("DiffOctaveOKCB"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("VocalRangeOnlyCB"), Qt::LeftButton);
    // Box 9 is A, counted from C as 0; added to the seeded C, E and G it makes the four notes
    // expected below.
    QCheckBox *aBox = child<TSelectNotes>("selectNotes")->noteBox(9);
    QTest::mouseClick(aBox, Qt::LeftButton, Qt::NoModifier, QPoint(4, aBox->height() / 2));
    clickRadio(child<QRadioButton>("instrument_other"));
    auto *list = child<TComboBox>("instrumentLookup");
    // The level began with the syllabus's instrument, so the list was disabled until the click on
    // the other radio button.
    QVERIFY(list->isEnabled());
    // Chosen by program number and not by row, so the order of the list does not matter.
    list->setCurrentIndex(list->indexOfValue(violin));
    m_editor->storeLevel();
    TVPitImiLevel *stored = level();
    QVERIFY(!stored->displayNote);
    QVERIFY(stored->displayStaff);
    QVERIFY(!stored->octaves);
    QVERIFY(!stored->vocalRange);
    QCOMPARE(stored->notes.count(), 4);
    QVERIFY(stored->notes.pitchClasses.at(9));
    QCOMPARE(stored->instrument, violin);
    QVERIFY(stored->modified);
}

void TestVPitImiLevelEditor::noNotesLeftFailsTheLevelCheck()
{
    edit(23504);
    for (int pitchClass = 0; pitchClass < TSelectNotes::noteCount; ++pitchClass)
        child<TSelectNotes>("selectNotes")->noteBox(pitchClass)->setChecked(false);
    m_editor->storeLevel();
    // The editor itself accepts an empty selection and stores it; the complaint comes from the
    // level's own check.
    QVERIFY(m_editor->isValid());
    QCOMPARE(level()->check(), QStringLiteral("At least one note should be allowed!"));
}

// The editor as a teacher sees it over the flute level: every control
// shows whole inside the page.
void TestVPitImiLevelEditor::pictureOnScreen()
{
    // The flute level has its own instrument, so the list is enabled in the picture.
    edit(23507);
    // At the size the editor asks for itself, its controls have to fit without extra room.
    m_editor->resize(m_editor->sizeHint());
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vpitimileveleditor"));
    QVERIFY(!picture.image().isNull());
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    for (const char *name : {"selectNotes", "LMDGroupBox1", "DisplayNameCB", "DisplayStaffCB",
                             "VocalRangeOnlyCB", "DiffOctaveOKCB", "LMDGroupBox2",
                             "instrument_syllabus", "instrument_other", "instrumentLookup"}) {
        auto *part = child<QWidget>(name);
        QVERIFY2(part && part->isVisible(), name);
        const QRect area(part->mapTo(m_editor.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_editor->rect().contains(area), name);
    }
    // Covers check boxes and radio buttons alike; hidden ones and those without text have no
    // caption that could be cut off.
    for (auto *check : m_editor->findChildren<QAbstractButton *>()) {
        if (check->isVisible() && !check->text().isEmpty())
            QVERIFY2(check->width() >= check->sizeHint().width(), qPrintable(check->text()));
    }
    // A combo box is not a QAbstractButton, so the loop above passes it by and its width is
    // compared here.
    QVERIFY(child<TComboBox>("instrumentLookup")->width()
            >= child<TComboBox>("instrumentLookup")->sizeHint().width());
}

KORVEL_TEST_MAIN(TestVPitImiLevelEditor)
#include "tst_vpitimileveleditor.moc"

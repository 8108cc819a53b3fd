/*
 * Exercises the harmony level panel with Qt Test in two settings: inside a level editor over
 * seeded levels, and on its own in a plain host widget. The hosted tests take their editors from
 * four topic globals whose factories initTestCase fills in, so it has to run before a level or
 * editor is created. The tests on m_panel get a new panel for each data row from init, load a
 * TLevelHarmony into it, click, store back and compare chord, vocabulary group and cadence
 * numbers. Widgets are found by object name, so those names are part of what the tests hold fixed.
 */
#include "data/levels/levelharmony.h"
#include "data/levels/levelharmonytonality.h"
#include "data/topics/drill.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditorharmony.h"
#include "support/harmonylevel.h"
#include "support/messageboxrecorder.h"
#include "support/panelhosteditor.h"
#include "support/personinput.h"
#include "support/sampletopic.h"
#include "support/seededharmony.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/tonality.h"
#include "widgets/checkboxlist.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Ints = QList<int>;

// Records in a TLevelHarmony are looked up by these numbers. In the panel's tonality list major is
// row 0 and minor is row 1, which is why the tests click row 1 to reach the minor key.
constexpr int major = TTonalityClass::tonMajor;
constexpr int minor = TTonalityClass::tonHarmonicMinor;

// Held as plain int so that the values serve as case labels in topicOf and go into int test
// columns without a cast.
constexpr int chordProgression = TLevelHarmony::chordProgressionTopic;
constexpr int advancedChordProgression = TLevelHarmony::advancedChordProgressionTopic;
constexpr int partDictation = TLevelHarmony::partDictationTopic;
constexpr int advancedPartDictation = TLevelHarmony::advancedPartDictationTopic;

// The level and editor factories of these four objects are set in initTestCase.
TTestGlobal<SampleTopic> chordProgressionTopic(__FILE__, chordProgression, "V_CHOPRO");
TTestGlobal<SampleTopic> advancedChordProgressionTopic(__FILE__, advancedChordProgression,
                                                       "V_ADVCHOPRO");
TTestGlobal<SampleTopic> partDictationTopic(__FILE__, partDictation, "V_PARDIC");
TTestGlobal<SampleTopic> advancedPartDictationTopic(__FILE__, advancedPartDictation,
                                                    "V_ADVPARDIC");

// Maps a topic number to its global. The default branch takes every number that is not one of the
// first three, so a test row with a foreign topic would run as advanced part dictation without any
// notice.
SampleTopic &topicOf(int topicNum)
{
    switch (topicNum) {
    case chordProgression: return *chordProgressionTopic;
    case advancedChordProgression: return *advancedChordProgressionTopic;
    case partDictation: return *partDictationTopic;
    default: return *advancedPartDictationTopic;
    }
}

// The chords the chord-progression editor offers: the diatonic chords for
// the basic topics, the chromatic and minor-key ones for the advanced.
const Ints basicChords{1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 20, 22,
                       23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 38, 44, 45, 47, 48, 50, 51};
const Ints advancedChords{34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73, 74, 77,
                          79, 80, 82, 83, 85, 86, 88, 89, 90, 92, 93, 94, 66,
                          68, 67, 61, 42, 100, 101, 102, 63, 65, 64, 58};

// A chord-progression editor with the panel on its one tab, set up for the
// level's topic as the program's editor sets it up.
TLevelEditor *harmonyEditor(QWidget *parent)
{
    // The host editor gets two callbacks, one that fills the panel from the level and one that
    // writes the panel back into it; loadLevel and storeLevel in the tests below exercise them.
    return new PanelHostEditor<TLevelEditorHarmony, HarmonyLevel>(
        parent, QStringLiteral("Harmony"),
        [](TLevelEditorHarmony &panel, HarmonyLevel &level) {
            // One flag decides two things together: an advanced topic hides the vocabulary area
            // and offers the advanced chords, a basic one shows it and offers the basic chords.
            const bool advanced = TLevelHarmony::isAdvancedTopic(level.topicNum);
            panel.setShowVocab(!advanced);
            panel.loadHarmony(level.part, advanced ? advancedChords : basicChords,
                              level.topicNum);
            // Internal cadences need a level with at least two cadences: with numberOfCadences at
            // 1 the area is off, at 2 it is on.
            panel.setInternalCadencesEnabled(level.part.numberOfCadences > 1);
        },
        [](TLevelEditorHarmony &panel, HarmonyLevel &level) { panel.storeHarmony(level.part); });
}

// Takes the list by value, so the caller's list keeps its order and only the copy is sorted.
Ints sorted(Ints numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Lists what the widget offers, in row order and whether checked or not; checkedValues gives the
// checked ones.
Ints rowValues(const TListWidget *list)
{
    Ints values;
    for (int row = 0; row < list->count(); ++row)
        values << list->valueAt(row, -1);
    return values;
}

// Fills the record of one tonality, which tonalityItem adds when the harmony has none yet. Applied
// chords and internal cadences are not touched; callers set them through the returned record,
// which stays part of the harmony.
TLevelHarmonyTonality *addRecord(TLevelHarmony &harmony, int tonality, const Ints &chords,
                                 const Ints &vocabs, const Ints &finals)
{
    TLevelHarmonyTonality *record = harmony.tonalityItem(tonality);
    record->chords = chords;
    record->vocabGroups = vocabs;
    record->finalCadences = finals;
    return record;
}

} // namespace

// The harmony panel over the seed's harmony data: in a chord-progression
// editor, which loads and stores back every harmony level of the default
// syllabus, and on its own: the chord boxes, the rules of a chord click,
// the vocabulary groups and cadences that follow the chords, and the
// applied chords, which it does not show but keeps.
class TestLevelEditorHarmony : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seededLevelsLoadAndStoreBack_data();
    void seededLevelsLoadAndStoreBack();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void chordBoxesCarryHarmonyChords();
    void storeKeepsTheAppliedChords();
    void minorSubdominantChecksItsMelodicMinorChord_data();
    void minorSubdominantChecksItsMelodicMinorChord();
    void allChecksTheEnabledBoxesOfThePageOnShow();
    void vocabularyGroupsAndCadencesFollowTheChords();
    void checkingAndUncheckingTonalities();
    void storedCadences_data();
    void storedCadences();
    void instructionsFollowTheAreasAndTheTopic_data();
    void instructionsFollowTheAreasAndTheTopic();

private:
    // Finds a descendant of the panel by type and object name. The result is null when either does
    // not match, and the tests use it without a check, so a widget renamed in the panel has to be
    // renamed here too.
    template <class T>
    T *child(const char *name) const
    {
        return m_panel->findChild<T *>(QLatin1String(name));
    }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    TCheckBoxList *list(const char *name) const { return child<TCheckBoxList>(name); }
    Ints checkedChords() const;

    // Members are destroyed in reverse order, so a host still alive at the end goes before the
    // seed database and the harmony data.
    std::unique_ptr<SeededHarmony> m_harmony;
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host as its child widget; it is never deleted through this pointer.
    TLevelEditorHarmony *m_panel = nullptr;
};

// Qt Test runs this before the data functions, which is why seededLevelsLoadAndStoreBack_data can
// already query m_seed. A check that fails here keeps the tests from running at all.
void TestLevelEditorHarmony::initTestCase()
{
    m_harmony = std::make_unique<SeededHarmony>();
    QCOMPARE(m_harmony->errorText(), QString());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    for (int topicNum :
         {chordProgression, advancedChordProgression, partDictation, advancedPartDictation}) {
        // The topic number is captured by value because the factory is called long after this loop
        // variable is gone.
        topicOf(topicNum).makeLevel = [topicNum] { return new HarmonyLevel(topicNum); };
        topicOf(topicNum).makeEditor = [](QWidget *parent) { return harmonyEditor(parent); };
    }
}

// Runs before every test function and again for every data row, so no checked box or loaded level
// carries over from one row to the next.
void TestLevelEditorHarmony::init()
{
    // The information box takes the panel's parent.
    m_host = std::make_unique<QWidget>();
    // Created before the host is shown, so that it becomes visible together with the host; a child
    // added to a widget already on screen would need its own show().
    m_panel = new TLevelEditorHarmony(m_host.get());
    m_host->resize(900, 560);
    m_panel->resize(900, 560);
    m_host->show();
    // Clicks and the isVisible checks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestLevelEditorHarmony::cleanup()
{
    // Deleting the host deletes the panel with it, so the plain pointer is cleared straight after.
    m_host.reset();
    m_panel = nullptr;
}

// Collects the chordNum property of the checked boxes. The search goes down through the whole tab
// widget, so boxes on a page that is not in front count as well. Sorting makes the result
// independent of the order in which the widgets were created.
Ints TestLevelEditorHarmony::checkedChords() const
{
    Ints numbers;
    for (const QCheckBox *chord : child<QTabWidget>("chords")->findChildren<QCheckBox *>()) {
        if (chord->isChecked())
            numbers << chord->property("chordNum").toInt();
    }
    return sorted(numbers);
}

void TestLevelEditorHarmony::seededLevelsLoadAndStoreBack_data()
{
    // Asks for at least one row, so a filter that matches no level fails here rather than leaving
    // the test with nothing to check. The filter should admit only topics that topicOf names,
    // since its default branch accepts anything.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (213, 219, 248, 249)"))
            > 0);
}

// Loads a seeded level into the editor, spoils the level's harmony behind the panel's back,
// stores, and expects the harmony as first read. A match therefore shows that the result came from
// the panel and not from data left in the level.
void TestLevelEditorHarmony::seededLevelsLoadAndStoreBack()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(seeded);
    const std::unique_ptr<TLevelEditor> editor(topicOf(topic).createLevelEditor(nullptr));
    editor->setTopic(seeded->drill.get());
    auto *level = qobject_cast<HarmonyLevel *>(editor->level());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    // Copied before the changes below, so it holds the expected values throughout.
    const TLevelHarmony read = level->part;
    QVERIFY(!read.tonalities().isEmpty());
    editor->loadLevel();

    // The store replaces whatever the level holds by then.
    addRecord(level->part, TTonalityClass::tonMelodicMinor, {1}, {}, {});
    // For a level that has only a minor record this adds a major one, which the store has to
    // remove again along with the melodic minor record.
    level->part.tonalityItem(major)->chords = {2, 3};
    editor->storeLevel();

    // The panel writes the tonalities major first, the chords and cadences
    // in the order of its boxes and lists and the vocabulary groups in the
    // order of the harmony data; the level keeps them as sets.
    Ints storedTonalities;
    for (const TLevelHarmonyTonality *record : level->part.tonalities())
        storedTonalities << record->tonality;
    Ints readTonalities;
    for (const TLevelHarmonyTonality *record : read.tonalities())
        readTonalities << record->tonality;
    // The expected side is sorted but the stored side is not, so this also checks that the store
    // writes major first; it relies on major having the smaller number.
    QCOMPARE(storedTonalities, sorted(readTonalities));
    for (const TLevelHarmonyTonality *stored : level->part.tonalities()) {
        const TLevelHarmonyTonality *expected =
            read.tonalities().at(read.indexOfTonality(stored->tonality));
        // Each record points back to the harmony that holds it, and after a store that has to be
        // the level's own harmony.
        QCOMPARE(stored->owner, &level->part);
        QCOMPARE(sorted(stored->chords), sorted(expected->chords));
        // Compared without sorting, unlike the others: the panel has no boxes for applied chords
        // and has to hand them back exactly as they were.
        QCOMPARE(stored->appliedChords, expected->appliedChords);
        QCOMPARE(sorted(stored->vocabGroups), sorted(expected->vocabGroups));
        QCOMPARE(sorted(stored->internalCadences), sorted(expected->internalCadences));
        QCOMPARE(sorted(stored->finalCadences), sorted(expected->finalCadences));
    }
}

void TestLevelEditorHarmony::pictureOnScreen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QString>("picture");
    // The names column holds widgets that must be visible in full; the lists column holds check
    // box lists whose rows must all fit without scrolling.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("lists");
    // Part dictation: the triads, the vocabulary groups and both cadence
    // areas. At the edit form's width the tonality column (160 pixels, so
    // that "Harmonic Minor" reads in full) and the chord pages (at most 500)
    // leave the longest row names of the chord grid and the captions of the
    // internal cadence lists clipped with the offscreen fonts (their box is
    // narrower than its least width); the rest is shown whole.
    QTest::newRow("part dictation")
        << partDictation << 24903 << "harmonypanel"
        << QStringList{"instructionLabel", "btnChordsSelect", "btnChordsClear", "label",
                       "vocabs", "instructionLabelVocab", "cadence_final_box",
                       "internal_plagal_label", "final_perfect_label", "final_plagal_label",
                       "triad_chord", "triad_root", "triad_first", "triad_second",
                       "triad_third", "triad_I", "triad_V", "triad_Ia", "triad_V7d"}
        << QStringList{"tonalities", "vocabs"};
    // Advanced chord progression: the major key's own chords, no
    // vocabulary; with the larger fonts of the offscreen platform the
    // eleven rows of the page leave the All and None buttons and the
    // column headers short of their height.
    QTest::newRow("advanced chord progression")
        << advancedChordProgression << 21902 << "harmonypanel_advanced"
        << QStringList{"instructionLabel", "cadence_final_box", "final_perfect_label",
                       "final_plagal_label", "major_aug_I", "major_VII7ha", "major_IV7c"}
        << QStringList{"tonalities"};
}

void TestLevelEditorHarmony::pictureOnScreen()
{
    QFETCH(int, topic);
    QFETCH(int, levelDefNum);
    QFETCH(QString, picture);
    QFETCH(QStringList, names);
    QFETCH(QStringList, lists);
    // Declared before the editor, so it is in place when the editor is built and is destroyed only
    // after the editor.
    const StyleSheetInForce styleSheet;
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(seeded);
    const std::unique_ptr<TLevelEditor> editor(topicOf(topic).createLevelEditor(nullptr));
    editor->setTopic(seeded->drill.get());
    editor->loadLevel();
    editor->resize(kLevelEditFormEditorSize);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    const WidgetPicture shot(editor.get(), picture);
    QList<const QWidget *> shown;
    for (const QString &name : names)
        shown << editor->findChild<QWidget *>(name);
    // A name that matches no widget puts a null pointer in the list, so a misspelt or removed name
    // fails here, before the pointers are used.
    QVERIFY(!shown.contains(nullptr));
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every row of the lists is in sight without scrolling.
    for (const QString &name : lists) {
        const auto *list = editor->findChild<TCheckBoxList *>(name);
        // Without this an empty list would pass, as the loop below would have no row to look at.
        QVERIFY(list->count() > 0);
        const QRect view = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            // visualItemRect is in viewport coordinates, so it can be compared with the viewport's
            // own rectangle. Only top and bottom are tested; a row wider than the view still
            // passes.
            const QRect shownRow = list->visualItemRect(list->item(row));
            QVERIFY2(shownRow.top() >= view.top() && shownRow.bottom() <= view.bottom(),
                     qPrintable(name));
        }
    }
}

// Uses a panel of its own, since the one from init has been shown and has taken focus. It checks
// that the boxes and the harmony data agree on chord numbers, and that no number has two boxes.
void TestLevelEditorHarmony::chordBoxesCarryHarmonyChords()
{
    const THarData &data = THarData::instance();
    // Before a load (and before the tonality list takes the focus, which
    // shows its first row) every page is there and nothing can be chosen.
    const TLevelEditorHarmony panel;
    const auto *chords = panel.findChild<QTabWidget *>(QStringLiteral("chords"));
    // The count before a load. Loading narrows the pages to those with chords on offer: the basic
    // chords for a minor level leave two of the seven.
    QCOMPARE(chords->count(), 7);
    QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("chords_vocab_box"))->isEnabled());
    QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("cadence_box"))->isEnabled());
    Ints numbers;
    for (const QCheckBox *chord : chords->findChildren<QCheckBox *>()) {
        const int number = chord->property("chordNum").toInt();
        QVERIFY2(data.findChord(number), qPrintable(chord->objectName()));
        QVERIFY2(!numbers.contains(number), qPrintable(chord->objectName()));
        QVERIFY(!chord->isEnabled());
        numbers << number;
    }
    // More than the 34 basic and 37 advanced chords together, because the panel also has boxes
    // that neither list offers, for instance minor_III_maja with number 104.
    QCOMPARE(numbers.size(), 87);
    // Spot checks that tie a box to its chord. A wrong number would still pass the loop above if
    // it were valid and unused, but it would store a different chord from the one shown.
    const QList<QPair<const char *, int>> named{{"triad_Ia", 1},        {"triad_IVa", 10},
                                                {"triad_V7d", 33},      {"major_VII7a", 96},
                                                {"minor_IVa", 47},      {"minor_III_maja", 104},
                                                {"chkMajNeo6", 61},     {"chkMinAug43", 64}};
    for (const auto &pair : named) {
        const auto *chord = panel.findChild<QCheckBox *>(QLatin1String(pair.first));
        QCOMPARE(chord->property("chordNum").toInt(), pair.second);
    }
    // The pages for applied chords exist but hold no check boxes, which is why loading and storing
    // has to carry those chords along unseen.
    for (const char *page : {"maj_applied_chords", "min_applied_chords"})
        QVERIFY(panel.findChild<QWidget *>(QLatin1String(page))->findChildren<QCheckBox *>()
                    .isEmpty());
}

// Gives the two tonalities different applied chords, edits one tonality and then shows the other,
// so that a mix-up between them or a loss on switching would be noticed.
void TestLevelEditorHarmony::storeKeepsTheAppliedChords()
{
    TLevelHarmony level;
    const TLevelHarmonyTonality::AppliedChords majorApplied{{{10, 13}, {13}, {16}}};
    const TLevelHarmonyTonality::AppliedChords minorApplied{{{10}, {}, {13, 16}}};
    addRecord(level, major, {1, 10, 13}, {10003}, {0})->appliedChords = majorApplied;
    addRecord(level, minor, {1, 10, 13}, {20003}, {0})->appliedChords = minorApplied;
    m_panel->loadHarmony(level, basicChords, chordProgression);
    QCOMPARE(child<QTabWidget>("chords")->tabText(0), QStringLiteral("Triads && Sevenths"));

    // Edit the major tonality, show the minor one, store both.
    clickIndicator(box("triad_Ib"));
    // The minor row is already checked, so this first click only brings it into view and leaves it
    // checked. The edit just made to major has to survive the switch.
    clickListRow(list("tonalities"), 1);
    QCOMPARE(list("tonalities")->currentRow(), 1);
    m_panel->storeHarmony(level);

    QCOMPARE(level.tonalities().size(), 2);
    const TLevelHarmonyTonality *storedMajor = level.tonalities().at(0);
    QCOMPARE(storedMajor->tonality, major);
    // The loaded chords 1, 10 and 13 plus the clicked 2. The list is compared as stored, so the
    // new chord has to take its place in box order and not be appended.
    QCOMPARE(storedMajor->chords, (Ints{1, 2, 10, 13}));
    QCOMPARE(storedMajor->appliedChords, majorApplied);
    QCOMPARE(storedMajor->finalCadences, Ints{0});
    const TLevelHarmonyTonality *storedMinor = level.tonalities().at(1);
    QCOMPARE(storedMinor->chords, (Ints{1, 10, 13}));
    QCOMPARE(storedMinor->appliedChords, minorApplied);
    QCOMPARE(storedMinor->vocabGroups, Ints{20003});
}

// Each row gives the tonality, the box to click, the chords loaded, the chords expected afterwards
// and the expected message, where an empty message means that no box may appear.
void TestLevelEditorHarmony::minorSubdominantChecksItsMelodicMinorChord_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<Ints>("loaded");
    QTest::addColumn<Ints>("checked");
    QTest::addColumn<QString>("told");
    const QString rootText =
        QStringLiteral("The Major Subdominant chord will also be enabled, to allow use of the "
                       "Melodic Minor scale.  You can disable this chord on the Minor tab if you "
                       "wish.");
    const QString firstText = QStringLiteral(
        "The Major Subdominant First Inversion chord will also be enabled, to allow use of the "
        "Melodic Minor scale.  You can disable this chord on the Minor tab if you wish.");
    // Clicking IVa in minor adds its own chord 10 and also chord 47 on the minor page, so 1 and 13
    // become 1, 10, 13 and 47.
    QTest::newRow("minor, root position")
        << minor << "triad_IVa" << Ints{1, 13} << Ints{1, 10, 13, 47} << rootText;
    // The first inversion has its own partner: 11 brings in 48, not 47.
    QTest::newRow("minor, first inversion")
        << minor << "triad_IVb" << Ints{1, 13} << Ints{1, 11, 13, 48} << firstText;
    // Chord 47 is already there, so nothing is added beyond the click and there is nothing to tell
    // the user.
    QTest::newRow("minor, already checked")
        << minor << "triad_IVa" << Ints{1, 47} << Ints{1, 10, 47} << QString();
    // The rule acts on checking only; taking 10 away neither adds a chord nor shows a message.
    QTest::newRow("minor, unchecking") << minor << "triad_IVa" << Ints{1, 10} << Ints{1}
                                       << QString();
    // The same click in major adds chord 10 alone, as the partner chord belongs to the minor key.
    QTest::newRow("major") << major << "triad_IVa" << Ints{1, 13} << Ints{1, 10, 13} << QString();
}

void TestLevelEditorHarmony::minorSubdominantChecksItsMelodicMinorChord()
{
    QFETCH(int, tonality);
    QFETCH(QString, clicked);
    QFETCH(Ints, loaded);
    QFETCH(Ints, checked);
    QFETCH(QString, told);
    TLevelHarmony level;
    addRecord(level, tonality, loaded, {}, {});
    m_panel->loadHarmony(level, basicChords, chordProgression);
    // Set up before the click, so that the message raised during the click is recorded.
    TMessageBoxRecorder boxes;
    clickIndicator(box(qPrintable(clicked)));
    QCOMPARE(checkedChords(), checked);
    if (told.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Chord selected"));
    QCOMPARE(boxes.last().text, told);
    QCOMPARE(boxes.last().icon, QMessageBox::Information);
    // The message belongs to the panel's parent, not to the panel itself.
    QCOMPARE(boxes.last().parent.data(), m_host.get());
}

// The level has chord 38 on the minor page while the triads page is in front, so the test can tell
// whether All and None stay on the page that is showing.
void TestLevelEditorHarmony::allChecksTheEnabledBoxesOfThePageOnShow()
{
    TLevelHarmony level;
    addRecord(level, minor, {38}, {}, {});
    m_panel->loadHarmony(level, basicChords, chordProgression);
    auto *chords = child<QTabWidget>("chords");
    QStringList tabs;
    for (int tab = 0; tab < chords->count(); ++tab)
        tabs << chords->tabText(tab);
    QCOMPARE(tabs, (QStringList{"Triads && Sevenths", "Minor Key Chords"}));
    QCOMPARE(chords->currentIndex(), 0);
    // Disallowed chords and the rows they fill are hidden.
    QVERIFY(box("triad_IIc")->isHidden());
    QVERIFY(child<QLabel>("triad_VII")->isVisible());
    QVERIFY(child<QLabel>("minor_II7")->isHidden());

    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QPushButton>("btnChordsSelect"), Qt::LeftButton);
    Ints triads;
    // Of the basic chords, those up to 33 have their boxes on the first page. The copy keeps the
    // list's ascending order, and adding 38 at the end keeps it so, which the comparison with the
    // sorted checkedChords depends on.
    std::copy_if(basicChords.begin(), basicChords.end(), std::back_inserter(triads),
                 [](int chord) { return chord <= 33; });
    // The minor page keeps what it had, and "All" runs no chord rule.
    QCOMPARE(checkedChords(), triads + Ints{38});
    QCOMPARE(boxes.count(), 0);

    TLevelHarmony stored;
    m_panel->storeHarmony(stored);
    QCOMPARE(stored.tonalities().size(), 1);
    QCOMPARE(stored.tonalities().first()->chords, triads + Ints{38});

    QTest::mouseClick(child<QPushButton>("btnChordsClear"), Qt::LeftButton);
    // None clears only the page in front, so the chord on the minor page is left.
    QCOMPARE(checkedChords(), Ints{38});
}

// Follows the chain from chords to vocabulary groups to cadences in both directions: checked
// chords decide which groups are offered, and checked groups decide which cadences are offered.
void TestLevelEditorHarmony::vocabularyGroupsAndCadencesFollowTheChords()
{
    TLevelHarmony level;
    addRecord(level, major, {1, 10}, {10002}, {5});
    m_panel->loadHarmony(level, basicChords, chordProgression);
    TCheckBoxList *vocabs = list("vocabs");
    // Chords 1 and 10 are enough for group 10002 only, and that group offers the plagal cadence 5
    // but no perfect one.
    QCOMPARE(rowValues(vocabs), Ints{10002});
    QCOMPARE(vocabs->checkedValues(), Ints{10002});
    QCOMPARE(rowValues(list("final_plagal")), Ints{5});
    QCOMPARE(list("final_plagal")->checkedValues(), Ints{5});
    QCOMPARE(rowValues(list("final_perfect")), Ints());

    // The dominant completes the tonic-dominant groups, which come unchecked
    // and offer nothing until checked.
    clickIndicator(box("triad_Va"));
    QCOMPARE(rowValues(vocabs), (Ints{10001, 10002, 10003}));
    QCOMPARE(vocabs->checkedValues(), Ints{10002});
    QCOMPARE(rowValues(list("final_perfect")), Ints());
    // Row 2 is group 10003, the last of the three now listed; once checked it brings in the
    // perfect cadences 0 and 6.
    clickListRow(vocabs, 2);
    QCOMPARE(vocabs->checkedValues(), (Ints{10002, 10003}));
    QCOMPARE(rowValues(list("final_perfect")), (Ints{0, 6}));
    QCOMPARE(rowValues(list("internal_perfect")), (Ints{0, 6}));
    QCOMPARE(rowValues(list("internal_imperfect")), (Ints{1, 11}));
    QCOMPARE(rowValues(list("internal_interrupted")), Ints());
    // Refilling the cadence lists must not lose a choice that is still on offer.
    QCOMPARE(list("final_plagal")->checkedValues(), Ints{5});
    // Checks cadence 6, so that there is a choice to lose when the dominant goes.
    clickListRow(list("final_perfect"), 1);
    QCOMPARE(list("final_perfect")->checkedValues(), Ints{6});

    // Without the dominant the groups that need it go, and so do their
    // cadences; the plagal one stays checked.
    clickIndicator(box("triad_Va"));
    QCOMPARE(rowValues(vocabs), Ints{10002});
    QCOMPARE(rowValues(list("final_perfect")), Ints());
    QCOMPARE(list("final_plagal")->checkedValues(), Ints{5});
    clickIndicator(box("triad_Va"));
    // Group 10003 is offered again but comes back unchecked: a choice dropped together with its
    // chord is not remembered. The store below therefore has chord 13 but neither group 10003 nor
    // cadence 6.
    QCOMPARE(vocabs->checkedValues(), Ints{10002});

    TLevelHarmony stored;
    m_panel->storeHarmony(stored);
    QCOMPARE(stored.tonalities().size(), 1);
    QCOMPARE(stored.tonalities().first()->chords, (Ints{1, 10, 13}));
    QCOMPARE(stored.tonalities().first()->vocabGroups, Ints{10002});
    QCOMPARE(stored.tonalities().first()->finalCadences, Ints{5});
}

// Only checked tonalities are stored. The test goes from a level with none, through adding minor
// by a click, to removing it again, and watches when the editing areas are enabled.
void TestLevelEditorHarmony::checkingAndUncheckingTonalities()
{
    // A level without tonalities: the major row on show, nothing to edit.
    m_panel->loadHarmony(TLevelHarmony(), basicChords, chordProgression);
    TCheckBoxList *tonalities = list("tonalities");
    QCOMPARE(tonalities->checkedValues(), Ints());
    QCOMPARE(tonalities->currentRow(), 0);
    QVERIFY(!child<QWidget>("chords_vocab_box")->isEnabled());
    QVERIFY(!child<QWidget>("cadence_box")->isEnabled());
    TLevelHarmony stored;
    // Put there so that the empty result after the store proves the old record was removed, not
    // that nothing was written.
    addRecord(stored, major, {1}, {}, {});
    m_panel->storeHarmony(stored);
    QVERIFY(stored.tonalities().isEmpty());

    TLevelHarmony level;
    addRecord(level, major, {1, 10, 13}, {10003}, {0});
    m_panel->loadHarmony(level, basicChords, chordProgression);
    QVERIFY(child<QWidget>("chords_vocab_box")->isEnabled());

    // The first click on the unchecked minor row shows and checks it; a
    // second click unchecks it, and the store leaves it out.
    clickListRow(tonalities, 1);
    QCOMPARE(tonalities->checkedValues(), (Ints{major, minor}));
    QVERIFY(child<QWidget>("chords_vocab_box")->isEnabled());
    QVERIFY(child<QWidget>("cadence_box")->isEnabled());
    QCOMPARE(checkedChords(), Ints());
    // Gives the minor key a chord, so that the store below has something to leave out when its row
    // is unchecked.
    clickIndicator(box("triad_Ia"));
    clickListRow(tonalities, 1);
    QCOMPARE(tonalities->checkedValues(), Ints{major});
    QVERIFY(!child<QWidget>("chords_vocab_box")->isEnabled());
    QVERIFY(!child<QWidget>("cadence_box")->isEnabled());
    m_panel->storeHarmony(stored);
    QCOMPARE(stored.tonalities().size(), 1);
    QCOMPARE(stored.tonalities().first()->tonality, major);
    QCOMPARE(stored.tonalities().first()->chords, (Ints{1, 10, 13}));
    QCOMPARE(stored.tonalities().first()->vocabGroups, Ints{10003});
    QCOMPARE(stored.tonalities().first()->finalCadences, Ints{0});
}

// The level in the test always starts with internal cadences 1 and 11 and final ones 0 and 5; the
// last two columns say what has to be left after the store.
void TestLevelEditorHarmony::storedCadences_data()
{
    QTest::addColumn<bool>("showCadence");
    QTest::addColumn<bool>("internalEnabled");
    QTest::addColumn<Ints>("internal");
    QTest::addColumn<Ints>("finals");
    QTest::newRow("internal cadences") << true << true << Ints{1, 11} << Ints{0, 5};
    // Turning internal cadences off drops 1 and 11 but keeps the final cadences.
    QTest::newRow("internal cadences off") << true << false << Ints() << Ints{0, 5};
    // Without the cadence area both kinds are stored empty, even though internal cadences are
    // enabled.
    QTest::newRow("no cadence area") << false << true << Ints() << Ints();
}

void TestLevelEditorHarmony::storedCadences()
{
    QFETCH(bool, showCadence);
    QFETCH(bool, internalEnabled);
    QFETCH(Ints, internal);
    QFETCH(Ints, finals);
    TLevelHarmony level;
    addRecord(level, major, {1, 10, 13}, {10003}, {0, 5})->internalCadences = {1, 11};
    m_panel->loadHarmony(level, basicChords, chordProgression);
    // Confirms that the internal cadences did arrive in the panel, so an empty list after the
    // store comes from the switches and not from a failed load.
    QCOMPARE(list("internal_imperfect")->checkedValues(), (Ints{1, 11}));
    m_panel->setInternalCadencesEnabled(internalEnabled);
    m_panel->setShowCadence(showCadence);
    QCOMPARE(child<QWidget>("cadence_internal_box")->isEnabled(), internalEnabled);
    // Stores into the level that was loaded, so where a list is expected empty the store has to
    // overwrite the old values and not just skip them.
    m_panel->storeHarmony(level);
    QCOMPARE(level.tonalities().size(), 1);
    QCOMPARE(level.tonalities().first()->internalCadences, internal);
    QCOMPARE(level.tonalities().first()->finalCadences, finals);
    // Neither switch may affect the vocabulary groups.
    QCOMPARE(level.tonalities().first()->vocabGroups, Ints{10003});
}

// Topic 0 stands for no load at all, so those rows check the text that the two area switches
// produce by themselves.
void TestLevelEditorHarmony::instructionsFollowTheAreasAndTheTopic_data()
{
    QTest::addColumn<bool>("showVocab");
    QTest::addColumn<bool>("showCadence");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("instructions");
    const QString first = QStringLiteral("Select your tonalities using the check boxes below.\n\n");
    QTest::newRow("vocabulary") << true << true << 0
                                << first
                                       + "For EACH selected tonality, you need to choose at "
                                         "least one vocab, a final cadence, and optionally "
                                         "internal cadences.\n\nSelecting chords will show the "
                                         "applicable vocabs.";
    QTest::newRow("cadences") << false << true << 0
                              << first
                                     + "For EACH selected tonality, you need to choose some "
                                       "chords, a final cadence, and optionally internal "
                                       "cadences.";
    QTest::newRow("chords only")
        << false << false << 0
        << first + "For EACH selected tonality, you need to choose some chords.";
    // For this topic the wording comes from the topic and not from the switches: the vocabulary
    // area is off, yet the text still asks for a vocab group.
    QTest::newRow("chord progression")
        << false << true << chordProgression
        << "Select your tonalities and choose the chords that you wish to include for each."
           "\n\nYou need to select at least one vocab group and final cadence for EACH "
           "tonality.";
    // The cast is needed because Qt Test compares the type of each value with that of its column,
    // and this one is declared as int.
    QTest::newRow("theory chords")
        << true << true << int(TLevelHarmony::theoryChordTopic)
        << "Select your tonalities and choose the chords that you wish to include for each.";
}

void TestLevelEditorHarmony::instructionsFollowTheAreasAndTheTopic()
{
    QFETCH(bool, showVocab);
    QFETCH(bool, showCadence);
    QFETCH(int, topic);
    QFETCH(QString, instructions);
    m_panel->setShowVocab(showVocab);
    m_panel->setShowCadence(showCadence);
    QCOMPARE(m_panel->showVocab(), showVocab);
    QCOMPARE(m_panel->showCadence(), showCadence);
    // Loading comes after the switches, so a topic with its own wording has to replace the text
    // they have set.
    if (topic)
        m_panel->loadHarmony(TLevelHarmony(), basicChords, topic);
    QCOMPARE(child<QLabel>("instructionLabel")->text(), instructions);
}

// The class uses Q_OBJECT inside a source file, so the generated moc code has to be included here,
// after the class definition.
KORVEL_TEST_MAIN(TestLevelEditorHarmony)
#include "tst_leveleditorharmony.moc"

/*
 * Checks the editor panel for a melody level's rhythm settings by loading a level part into it,
 * working its controls and reading back what it stores. The seeded tests wrap the panel in a host
 * editor, which a sample topic creates and which passes the level's rhythm part to the panel and
 * back. The other tests use a bare panel, in most cases the one that init() builds anew for each
 * data row. initTestCase() has to run first, because it opens the database the data rows come from
 * and gives both topics their level and editor factories. LANG_RHYTHM is a program-wide setting,
 * so init() saves it and cleanup() puts it back.
 */
#include "data/levels/levelmelodyrhythm.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditormelodyrhythm.h"
#include "support/panelhosteditor.h"
#include "support/panellevel.h"
#include "support/personinput.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using Flags = QList<bool>;

// These two numbers also stand as literals in the query filter of
// seededLevelsLoadAndStoreBack_data(), so a change to one needs the same change there.
constexpr int melodicDictation = 234;
constexpr int melodyComparison = 247;

TTestGlobal<SampleTopic> melodicDictationTopic(__FILE__, melodicDictation, "V_MELDIC");
TTestGlobal<SampleTopic> melodyComparisonTopic(__FILE__, melodyComparison, "V_MELCOM");

// A topic's level editor with the panel on its one tab.
TLevelEditor *melodyRhythmEditor(QWidget *parent)
{
    // The two lambdas are the whole link between host and panel: they hand over the melodyRhythm
    // part alone, so the panel has no access to the rest of the level.
    return new PanelHostEditor<TLevelEditorMelodyRhythm>(
        parent, QStringLiteral("Rhythm"),
        [](TLevelEditorMelodyRhythm &panel, PanelLevel &level) { panel.load(level.melodyRhythm); },
        [](TLevelEditorMelodyRhythm &panel, PanelLevel &level) { panel.store(level.melodyRhythm); });
}

// Any number other than 234 yields the comparison topic, so a third topic added to the data rows
// would need its own case here.
SampleTopic &topicOf(int topicNum)
{
    return topicNum == melodicDictation ? *melodicDictationTopic : *melodyComparisonTopic;
}

// Turns the array into a list so that an expected value can be written in place as Flags{...}.
Flags flags(const std::array<bool, TLevelMelodyRhythm::timeSigCount> &timeSigs)
{
    return Flags(timeSigs.begin(), timeSigs.end());
}

// Texts are gathered in index order, so a comparison checks the order of the choices as well as
// their number.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The melody rhythm panel in a topic's level editor, which loads and
// stores back every melody level of the default syllabus, and on its own:
// the options each rhythm difficulty allows, the bar counts it offers, the
// texts in either rhythm names, and a store that leaves the part's other
// settings alone.
class TestLevelEditorMelodyRhythm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seededLevelsLoadAndStoreBack_data();
    void seededLevelsLoadAndStoreBack();
    void pictureOnScreen();

    void difficultyDisablesAndUnchecksOptions_data();
    void difficultyDisablesAndUnchecksOptions();
    void changingTheDifficultyByKeys();
    void barCounts_data();
    void barCounts();
    void descriptionsFollowTheRhythmNames_data();
    void descriptionsFollowTheRhythmNames();
    void storeWritesOnlyThePanelsFields();

private:
    // The result is null when no child of that type carries the name. Callers use it at once, so
    // the names must match the panel's object names exactly.
    template <class T>
    T *child(const char *name) const
    {
        return m_panel->findChild<T *>(QLatin1String(name));
    }


    // Opened in initTestCase() and kept for the whole run, since the data function queries it
    // after that.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TLevelEditorMelodyRhythm> m_panel;
    // The setting as it was before the current test, held between init() and cleanup().
    int m_rhythmNames = 0;
};

void TestLevelEditorMelodyRhythm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Dereferencing the global gives the topic inside it, and taking the address lets one loop
    // assign to both real objects rather than to copies.
    for (SampleTopic *topic : {&*melodicDictationTopic, &*melodyComparisonTopic}) {
        topic->makeLevel = [] { return new PanelLevel; };
        topic->makeEditor = [](QWidget *parent) { return melodyRhythmEditor(parent); };
    }
}

// The setting goes to 0, the British names, before the panel is built, so texts made during
// construction already use it. The window must be exposed before a test sends keys or clicks to
// its controls.
void TestLevelEditorMelodyRhythm::init()
{
    m_rhythmNames = TProgramSettings::instance()->LANG_RHYTHM;
    TProgramSettings::instance()->LANG_RHYTHM = 0;
    m_panel = std::make_unique<TLevelEditorMelodyRhythm>();
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

// Test code returns early on a failed check, but cleanup() still runs. A test may therefore change
// LANG_RHYTHM without restoring it.
void TestLevelEditorMelodyRhythm::cleanup()
{
    m_panel.reset();
    TProgramSettings::instance()->LANG_RHYTHM = m_rhythmNames;
}

// Each row supplies the levelDefNum and topic that the test fetches. Demanding more than zero rows
// makes a filter that matches nothing fail here instead of leaving the round trip untested.
void TestLevelEditorMelodyRhythm::seededLevelsLoadAndStoreBack_data()
{
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (234, 247)"))
            > 0);
}

// A round trip: copy the seeded part, load it into the panel, spoil the level, store, and compare
// with the copy. Without the spoiling, a store that did nothing would pass.
void TestLevelEditorMelodyRhythm::seededLevelsLoadAndStoreBack()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    // Declared before the editor so that it is destroyed after it; the editor works on the drill
    // this fixture holds.
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(seeded);
    TDrill *drill = seeded->drill.get();
    const std::unique_ptr<TLevelEditor> editor(topicOf(topic).createLevelEditor(nullptr));
    editor->setTopic(drill);
    auto *level = qobject_cast<PanelLevel *>(editor->level());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    // A copy by value, taken before loading, because the level itself is altered below.
    const TLevelMelodyRhythm read = level->melodyRhythm;
    editor->loadLevel();

    // Every field the panel edits is overwritten by the store.
    TLevelMelodyRhythm &part = level->melodyRhythm;
    // Flags are inverted, so each one differs from what was read whichever value it had. Numbers
    // become 0: a level read with 4 bars would still hold 0 if the store skipped that field, and
    // the comparison with 4 would fail.
    for (bool &timeSig : part.timeSigs)
        timeSig = !timeSig;
    part.numberOfBars = 0;
    part.simpleRhythmLevel = 0;
    part.simpleRests = !part.simpleRests;
    part.simpleQuaverTriplets = !part.simpleQuaverTriplets;
    part.simpleTempo = 0;
    part.compoundRhythmLevel = 0;
    part.compoundRests = !part.compoundRests;
    part.compoundTempo = 0;
    editor->storeLevel();

    // The reference still points into the editor's level, so these checks see what the store wrote
    // there.
    QCOMPARE(part.timeSigs, read.timeSigs);
    QCOMPARE(part.numberOfBars, read.numberOfBars);
    QCOMPARE(part.simpleRhythmLevel, read.simpleRhythmLevel);
    QCOMPARE(part.simpleRests, read.simpleRests);
    QCOMPARE(part.simpleQuaverTriplets, read.simpleQuaverTriplets);
    QCOMPARE(part.simpleTempo, read.simpleTempo);
    QCOMPARE(part.compoundRhythmLevel, read.compoundRhythmLevel);
    QCOMPARE(part.compoundRests, read.compoundRests);
    QCOMPARE(part.compoundTempo, read.compoundTempo);
}

// Shows a seeded level in the host at the size used by the level edit form, then checks that no
// listed control is cut off. The style sheet object comes first and lives to the end, so the
// editor is built, laid out and drawn while it is in force.
void TestLevelEditorMelodyRhythm::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(melodicDictation, 23403);
    QVERIFY(seeded);
    TDrill *drill = seeded->drill.get();
    const std::unique_ptr<TLevelEditor> editor(
        topicOf(melodicDictation).createLevelEditor(nullptr));
    // The level is loaded before the editor is shown, so the layout is measured with the
    // description texts of a real level in place.
    editor->setTopic(drill);
    editor->loadLevel();
    editor->resize(kLevelEditFormEditorSize);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    const WidgetPicture picture(editor.get(), QStringLiteral("melodyrhythmpanel"));
    QList<const QWidget *> shown;
    for (const char *name :
         {"number_bar", "simp_rhythm_proviso", "time_2_4", "time_3_4", "time_4_4",
          "simp_rhythm_rest", "simp_rhythm_quaver_triplet", "simp_tempo", "simp_rhythm_level",
          "simp_rhythm_description", "time_6_8", "time_9_8", "time_12_8", "comp_rhythm_rest",
          "comp_tempo", "comp_rhythm_level", "comp_rhythm_description"})
        shown << editor->findChild<QWidget *>(QLatin1String(name));
    // A name that matches no child leaves a null in the list, which has to be caught before the
    // widgets are examined.
    QVERIFY(!shown.contains(nullptr));
    // An empty text means that every widget is fully visible; otherwise the text serves as the
    // failure message.
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The proviso is drawn in red.
    const QWidget *proviso = editor->findChild<QWidget *>(QStringLiteral("simp_rhythm_proviso"));
    const QImage provisoPart = picture.part(proviso);
    QVERIFY(WidgetPicture::shows(provisoPart, Qt::red, 60));
}

// The rows pin down the thresholds: simple rests and 3/4 need simple difficulty 2, quaver triplets
// need 3, and compound rests need compound difficulty 2. Levels under 1 count as 1, so -4 is
// expected back as 1.
void TestLevelEditorMelodyRhythm::difficultyDisablesAndUnchecksOptions_data()
{
    // Every option is set in the part; the difficulties decide which stay.
    // Flags: simple rests, 3/4, quaver triplets, compound rests.
    QTest::addColumn<int>("simpleLevel");
    QTest::addColumn<int>("compoundLevel");
    QTest::addColumn<Flags>("allowed");
    QTest::addColumn<int>("storedSimpleLevel");
    QTest::addColumn<int>("storedCompoundLevel");
    QTest::newRow("easiest") << 1 << 1 << Flags{false, false, false, false} << 1 << 1;
    QTest::newRow("simple 2, compound 2") << 2 << 2 << Flags{true, true, false, true} << 2 << 2;
    QTest::newRow("middle") << 3 << 3 << Flags{true, true, true, true} << 3 << 3;
    QTest::newRow("hardest") << 5 << 3 << Flags{true, true, true, true} << 5 << 3;
    QTest::newRow("zero is the first") << 0 << 0 << Flags{false, false, false, false} << 1 << 1;
    QTest::newRow("negative is the first")
        << -4 << -1 << Flags{false, false, false, false} << 1 << 1;
}

// Loads a part with every option on, so an option found off can only have been cleared by the
// difficulty. The same flag therefore describes both the enabled and the checked state.
void TestLevelEditorMelodyRhythm::difficultyDisablesAndUnchecksOptions()
{
    QFETCH(int, simpleLevel);
    QFETCH(int, compoundLevel);
    QFETCH(Flags, allowed);
    QFETCH(int, storedSimpleLevel);
    QFETCH(int, storedCompoundLevel);
    TLevelMelodyRhythm part;
    part.timeSigs.fill(true);
    part.simpleRhythmLevel = simpleLevel;
    part.simpleRests = true;
    part.simpleQuaverTriplets = true;
    part.compoundRhythmLevel = compoundLevel;
    part.compoundRests = true;
    m_panel->load(part);

    // The order must match the order of the flags in the data rows, because both lists are read
    // with the same index.
    const QList<QCheckBox *> options = {
        child<QCheckBox>("simp_rhythm_rest"), child<QCheckBox>("time_3_4"),
        child<QCheckBox>("simp_rhythm_quaver_triplet"), child<QCheckBox>("comp_rhythm_rest")};
    for (int i = 0; i < options.size(); ++i) {
        QCOMPARE(options.at(i)->isEnabled(), allowed.at(i));
        QCOMPARE(options.at(i)->isChecked(), allowed.at(i));
    }
    // Difficulties count from 1 and combo indexes from 0. For a loaded -4 the stored level is 1,
    // so index 0 is expected.
    QCOMPARE(child<QComboBox>("simp_rhythm_level")->currentIndex(), storedSimpleLevel - 1);

    // Storing into a fresh part shows that a cleared option reaches the level and is not merely
    // greyed out on screen.
    TLevelMelodyRhythm stored;
    m_panel->store(stored);
    QCOMPARE(stored.simpleRests, allowed.at(0));
    // Index 1 is 3/4, the one time signature that depends on the difficulty.
    QCOMPARE(stored.timeSigs[1], allowed.at(1));
    QCOMPARE(stored.simpleQuaverTriplets, allowed.at(2));
    QCOMPARE(stored.compoundRests, allowed.at(3));
    QCOMPARE(stored.simpleRhythmLevel, storedSimpleLevel);
    QCOMPARE(stored.compoundRhythmLevel, storedCompoundLevel);
    // The other time signatures are no option of a difficulty.
    for (int i : {0, 2, 3, 4, 5})
        QVERIFY(stored.timeSigs[i]);
}

// Follows the options while the user changes the difficulty, as opposed to loading one. Simple
// starts at 3 with triplets and rests ticked, compound at 2 with rests ticked.
void TestLevelEditorMelodyRhythm::changingTheDifficultyByKeys()
{
    TLevelMelodyRhythm part;
    part.simpleRhythmLevel = 3;
    part.simpleQuaverTriplets = true;
    part.simpleRests = true;
    part.compoundRhythmLevel = 2;
    part.compoundRests = true;
    m_panel->load(part);
    auto *simple = child<QComboBox>("simp_rhythm_level");
    auto *triplets = child<QCheckBox>("simp_rhythm_quaver_triplet");
    auto *rests = child<QCheckBox>("simp_rhythm_rest");
    QVERIFY(triplets->isEnabled() && triplets->isChecked());

    simple->setFocus();
    // On a closed combo box the Up key selects the previous entry, so index 2 becomes 1, which is
    // difficulty 2. Triplets are lost there, while rests are still allowed and keep their tick.
    QTest::keyClick(simple, Qt::Key_Up);
    QCOMPARE(simple->currentIndex(), 1);
    QVERIFY(!triplets->isEnabled());
    QVERIFY(!triplets->isChecked());
    QVERIFY(rests->isEnabled() && rests->isChecked());

    // Going back to difficulty 3 enables the triplets again but does not bring back their tick;
    // the user has to set it anew, as the click below does.
    QTest::keyClick(simple, Qt::Key_Down);
    QCOMPARE(simple->currentIndex(), 2);
    QVERIFY(triplets->isEnabled());
    QVERIFY(!triplets->isChecked());
    clickIndicator(triplets);
    QVERIFY(triplets->isChecked());

    auto *compound = child<QComboBox>("comp_rhythm_level");
    auto *compoundRests = child<QCheckBox>("comp_rhythm_rest");
    compound->setFocus();
    // Index 1 becomes 0, compound difficulty 1, which does not allow rests.
    QTest::keyClick(compound, Qt::Key_Up);
    QCOMPARE(compound->currentIndex(), 0);
    QVERIFY(!compoundRests->isEnabled());
    QVERIFY(!compoundRests->isChecked());

    TLevelMelodyRhythm stored;
    m_panel->store(stored);
    QCOMPARE(stored.simpleRhythmLevel, 3);
    QVERIFY(stored.simpleQuaverTriplets);
    QVERIFY(stored.simpleRests);
    QCOMPARE(stored.compoundRhythmLevel, 1);
    QVERIFY(!stored.compoundRests);
}

// The choices are 1, 2, 4 and 8 bars. A count outside them, such as 3 or 0, falls back to the
// first choice and is stored as 1.
void TestLevelEditorMelodyRhythm::barCounts_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("1") << 1 << "1" << 1;
    QTest::newRow("4") << 4 << "4" << 4;
    QTest::newRow("8") << 8 << "8" << 8;
    QTest::newRow("3 is no choice") << 3 << "1" << 1;
    QTest::newRow("0 is no choice") << 0 << "1" << 1;
}

void TestLevelEditorMelodyRhythm::barCounts()
{
    QFETCH(int, bars);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    auto *numberBar = child<QComboBox>("number_bar");
    QCOMPARE(comboTexts(numberBar), (QStringList{"1", "2", "4", "8"}));
    // Loading 2 bars first moves the combo away from its first entry. If a load with 3 bars left
    // the combo untouched, it would show 2 instead of the expected 1.
    TLevelMelodyRhythm part;
    part.numberOfBars = 2;
    m_panel->load(part);
    part.numberOfBars = bars;
    m_panel->load(part);
    QCOMPARE(numberBar->currentText(), shown);
    TLevelMelodyRhythm written;
    m_panel->store(written);
    QCOMPARE(written.numberOfBars, stored);
}

// Position in each list is the difficulty less one: five texts for simple time and three for
// compound. The list lengths also set how many difficulties the test loads.
void TestLevelEditorMelodyRhythm::descriptionsFollowTheRhythmNames_data()
{
    QTest::addColumn<int>("rhythmNames");
    QTest::addColumn<QString>("proviso");
    QTest::addColumn<QStringList>("simple");
    QTest::addColumn<QStringList>("compound");
    QTest::newRow("British")
        << 0
        << "Please note that semi-breves and minims will always be used in the final bar to "
           "provide a proper ending."
        << QStringList{"Semi-breves and minims.", "Minims, crotchets and dotted minims.",
                       "Minims, crotchets, dotted crotchets and quavers.",
                       "Minims, dotted minims, crotchets, dotted crotchets, quavers and "
                       "semiquavers.",
                       "Minims, dotted minims, crotchets, dotted crotchets, quavers, dotted "
                       "quavers and semiquavers."}
        << QStringList{"Dotted minims and dotted crotchets.",
                       "Dotted minims, crotchets, dotted crotchets and quavers.",
                       "Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers "
                       "and semiquavers."};
    QTest::newRow("American")
        << 1
        << "Please note that whole notes and half notes will always be used in the final bar "
           "to provide a proper ending."
        << QStringList{"Whole notes and half notes.",
                       "Half notes, quarter notes and dotted half notes.",
                       "Half notes, quarter notes, dotted quarter notes and eighth notes.",
                       "Half notes, dotted half notes, quarter notes, dotted quarter notes, "
                       "eighth notes and sixteenth notes.",
                       "Half notes, dotted half notes, quarter notes, dotted quarter notes, "
                       "eighth notes, dotted eighth notes and sixteenth notes."}
        << QStringList{"Dotted half notes and dotted quarter notes.",
                       "Dotted half notes, quarter notes, dotted quarter notes and eighth "
                       "notes.",
                       "Dotted half notes, quarter notes, dotted quarter notes, eighth notes, "
                       "dotted eighth notes and sixteenth notes."};
}

void TestLevelEditorMelodyRhythm::descriptionsFollowTheRhythmNames()
{
    QFETCH(int, rhythmNames);
    QFETCH(QString, proviso);
    QFETCH(QStringList, simple);
    QFETCH(QStringList, compound);
    // Set before the local panel is built. The shared panel was constructed by init() under
    // setting 0, so it is not used for this check.
    TProgramSettings::instance()->LANG_RHYTHM = rhythmNames;
    TLevelEditorMelodyRhythm panel;
    QCOMPARE(panel.findChild<QLabel *>("simp_rhythm_proviso")->text(), proviso);

    // Ties a difficulty field of the part to the label that describes it and to the expected
    // texts, so one loop can serve simple and compound time.
    struct Family
    {
        int *level;
        const char *description;
        QStringList texts;
    };
    TLevelMelodyRhythm part;
    // The entries hold pointers into part, so writing through them changes what the next load
    // reads, and part must outlive the array.
    const Family families[] = {{&part.simpleRhythmLevel, "simp_rhythm_description", simple},
                               {&part.compoundRhythmLevel, "comp_rhythm_description", compound}};
    for (const Family &family : families) {
        const auto *description = panel.findChild<QLabel *>(family.description);
        QStringList shown;
        // Difficulties start at 1. Each pass loads one and notes the label's text, so the finished
        // list can be compared as a whole.
        for (int level = 1; level <= family.texts.size(); ++level) {
            *family.level = level;
            panel.load(part);
            shown << description->text();
        }
        QCOMPARE(shown, family.texts);
    }
}

// Edits three controls and stores into a part prepared with other settings. The controls must
// reach the part, and the settings that the panel does not edit must survive.
void TestLevelEditorMelodyRhythm::storeWritesOnlyThePanelsFields()
{
    TLevelMelodyRhythm part;
    // The pattern alternates, so values stored at a neighbouring index would show. Simple
    // difficulty 4 allows 3/4, which is why index 1 may stay set.
    part.timeSigs = {false, true, false, true, false, true};
    part.numberOfBars = 8;
    part.simpleRhythmLevel = 4;
    part.simpleTempo = 120;
    part.compoundRhythmLevel = 2;
    part.compoundTempo = 90;
    m_panel->load(part);
    QCOMPARE(comboTexts(child<QComboBox>("simp_rhythm_level")),
             (QStringList{"1 (easiest)", "2", "3 (middle setting)", "4", "5 (hardest)"}));
    QCOMPARE(comboTexts(child<QComboBox>("comp_rhythm_level")),
             (QStringList{"1 (easiest)", "2", "3 (hardest)"}));

    // Clicking 2/4 turns index 0 on and clicking 12/8 turns index 5 off, so false, true, false,
    // true, false, true becomes true, true, false, true, false, false.
    clickIndicator(child<QCheckBox>("time_2_4"));
    clickIndicator(child<QCheckBox>("time_12_8"));
    auto *tempo = child<QSpinBox>("simp_tempo");
    QCOMPARE(tempo->value(), 120);
    tempo->setFocus();
    // One press of Up raises the tempo by a single step, from 120 to 121.
    QTest::keyClick(tempo, Qt::Key_Up);

    TLevelMelodyRhythm stored;
    // The panel has no say over the melody item, the playback flags and the clefs. They get known
    // values here so that a store replacing the whole part would be noticed.
    stored.melody.items.append(TLevelMelodyTonality());
    stored.displayFirstNote = false;
    stored.playFirstNote = false;
    stored.studentPlayback = false;
    stored.clefs.bass = true;
    m_panel->store(stored);
    QCOMPARE(flags(stored.timeSigs), (Flags{true, true, false, true, false, false}));
    QCOMPARE(stored.numberOfBars, 8);
    QCOMPARE(stored.simpleRhythmLevel, 4);
    QCOMPARE(stored.simpleTempo, 121);
    QCOMPARE(stored.compoundRhythmLevel, 2);
    QCOMPARE(stored.compoundTempo, 90);
    QCOMPARE(stored.melody.items.size(), 1);
    QVERIFY(!stored.displayFirstNote);
    QVERIFY(!stored.playFirstNote);
    QVERIFY(!stored.studentPlayback);
    QVERIFY(stored.clefs.bass);
}

KORVEL_TEST_MAIN(TestLevelEditorMelodyRhythm)
#include "tst_leveleditormelodyrhythm.moc"

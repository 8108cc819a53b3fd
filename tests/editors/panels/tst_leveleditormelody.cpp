/*
 * Checks how the melody panel shows a level's tonalities, scale degrees, note sets and largest
 * interval, and what it writes back. Seeded levels go through the level editors of four topics,
 * whose hooks initTestCase() installs; the remaining tests work on a bare panel that init() makes
 * afresh. Expected note sets are computed from the generator tables and not written out, so those
 * tables must be loaded first. The seed database stays open in the test object because the rows of
 * the seeded test are queried from it later. Edits are made with simulated clicks and keys,
 * followed by a store into a level that is then compared.
 */
#include "data/levels/levelmelody.h"
#include "data/topics/drill.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditormelody.h"
#include "support/generatortables.h"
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
#include "theory/generators/melody/melnoteset.h"
#include "widgets/checkboxlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Ints = QList<int>;

constexpr int major = TTonalityClass::tonMajor;
constexpr int harmonicMinor = TTonalityClass::tonHarmonicMinor;
// In semitones, the unit of intervalMax: the data rows below pair 2 with a major 2nd and 12 with
// an octave.
constexpr int perfectFifth = 7;

// These four numbers are repeated in the query of seededLevelsLoadAndStoreBack_data(). Another
// topic would need a place there, in topicOf() and in the loop of initTestCase().
constexpr int melodicDictation = 234;
constexpr int pitchDictation = 244;
constexpr int sightSinging = 245;
constexpr int melodyComparison = 247;

TTestGlobal<SampleTopic> melodicDictationTopic(__FILE__, melodicDictation, "V_MELDIC");
TTestGlobal<SampleTopic> pitchDictationTopic(__FILE__, pitchDictation, "V_PITDIC");
TTestGlobal<SampleTopic> sightSingingTopic(__FILE__, sightSinging, "V_SIGSIN");
TTestGlobal<SampleTopic> melodyComparisonTopic(__FILE__, melodyComparison, "V_MELCOM");

// The default branch serves melodyComparison and takes unknown numbers too, so callers must pass
// one of the four topics.
SampleTopic &topicOf(int topicNum)
{
    switch (topicNum) {
    case melodicDictation: return *melodicDictationTopic;
    case pitchDictation: return *pitchDictationTopic;
    case sightSinging: return *sightSingingTopic;
    default: return *melodyComparisonTopic;
    }
}

// A topic's level editor with the panel on its one tab, which edits the
// melody of the level's melody part.
TLevelEditor *melodyEditor(QWidget *parent)
{
    // The two lambdas tie the panel to the same melody object, one reading it on load and the
    // other overwriting it on store. The level has to be a PanelLevel, which the makeLevel hook
    // provides.
    return new PanelHostEditor<TLevelEditorMelody>(
        parent, QStringLiteral("Melody"),
        [](TLevelEditorMelody &panel, PanelLevel &level) { panel.load(level.melodyRhythm.melody); },
        [](TLevelEditorMelody &panel, PanelLevel &level) { panel.store(level.melodyRhythm.melody); });
}

// Sets four fields and leaves the others at their defaults; storeMendsTheLoadedLevel() fills in
// three more by hand.
TLevelMelodyTonality tonalityItem(int tonality, const Ints &degrees, const Ints &noteSets,
                                  int intervalMax)
{
    TLevelMelodyTonality item;
    item.tonality = tonality;
    item.scaleDegrees = degrees;
    item.noteSets = noteSets;
    item.intervalMax = intervalMax;
    return item;
}

// The catalogue's note sets of the tonality that use only the degrees.
Ints noteSetsWithin(int tonality, const Ints &degrees)
{
    // The numbers come out in catalogue order. Tests compare them directly with the panel's rows,
    // so the panel has to list its note sets in that order too.
    Ints numbers;
    for (const TMel_NoteSet *set : melodyNoteSets()) {
        // With degrees 1, 2 and 3, a set using 1 and 3 counts and one using 1 and 4 does not. A
        // set that lists no degrees would count, as all_of is true for an empty range.
        const bool within = std::all_of(set->degrees.begin(), set->degrees.end(),
                                        [&](const TMel_ScaDeg *degree) {
                                            return degrees.contains(degree->scaleDegree);
                                        });
        if (set->tonality == tonality && within)
            numbers << set->number;
    }
    return numbers;
}

// Covers unchecked rows as well, unlike checkedValues(), so it tells which rows are listed and not
// which are chosen.
Ints rowValues(const TListWidget *list)
{
    Ints values;
    for (int row = 0; row < list->count(); ++row)
        values << list->valueAt(row, -1);
    return values;
}

} // namespace

// The melody panel over the seed's note-set catalogue: in a topic's level
// editor, which loads and stores back the melody of every melody level of
// the default syllabus, and on its own: the note sets that follow the
// scale degrees, each tonality's working copy, and what a store writes for
// the edges of a loaded level.
class TestLevelEditorMelody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seededLevelsLoadAndStoreBack_data();
    void seededLevelsLoadAndStoreBack();
    void pictureOnScreen();
    void controlsAsBuilt();
    void uncheckingADegreeRemovesItsNoteSets_data();
    void uncheckingADegreeRemovesItsNoteSets();
    void storeMendsTheLoadedLevel_data();
    void storeMendsTheLoadedLevel();
    void eachTonalityKeepsItsSettings();
    void checkingAndUncheckingTonalities();

private:
    template <class T>
    T *child(const char *name) const
    {
        // Gives null if no child has that type and name. It searches the bare panel from init(),
        // so tests on an editor call findChild themselves.
        return m_panel->findChild<T *>(QLatin1String(name));
    }
    QCheckBox *degreeBox(int degree) const;
    TCheckBoxList *tonalities() const { return child<TCheckBoxList>("tonalities"); }
    TCheckBoxList *noteSets() const { return child<TCheckBoxList>("noteSets"); }


    // Held for the whole run, since the data function queries it after initTestCase() has
    // returned.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TLevelEditorMelody> m_panel;
};

void TestLevelEditorMelody::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The loader returns an error text, and an empty one means success. Comparing it with an empty
    // string puts the error in the test's output.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
    QVERIFY(!melodyNoteSets().isEmpty());
    for (int topicNum : {melodicDictation, pitchDictation, sightSinging, melodyComparison}) {
        // The hooks are set once on file-wide topic objects and last for the run. The seeded
        // test's cast to PanelLevel depends on this one.
        topicOf(topicNum).makeLevel = [] { return new PanelLevel; };
        topicOf(topicNum).makeEditor = [](QWidget *parent) { return melodyEditor(parent); };
    }
}

void TestLevelEditorMelody::init()
{
    m_panel = std::make_unique<TLevelEditorMelody>();
    // Sized before it is shown, so the layout that the clicks rely on does not depend on a default
    // size.
    m_panel->resize(640, 480);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestLevelEditorMelody::cleanup()
{
    m_panel.reset();
}

// The boxes are named sca_deg_1 to sca_deg_7, so the degree must be from 1 to 7.
QCheckBox *TestLevelEditorMelody::degreeBox(int degree) const
{
    return m_panel->findChild<QCheckBox *>(QStringLiteral("sca_deg_%1").arg(degree));
}

void TestLevelEditorMelody::seededLevelsLoadAndStoreBack_data()
{
    // At least one level must match, or the round trip would have nothing to check.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (234, 244, 245, 247)"))
            > 0);
}

void TestLevelEditorMelody::seededLevelsLoadAndStoreBack()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    // Declared before the editor, so it is destroyed after it: the editor is given the fixture's
    // drill as a raw pointer.
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(seeded);
    TDrill *drill = seeded->drill.get();
    const std::unique_ptr<TLevelEditor> editor(topicOf(topic).createLevelEditor(nullptr));
    editor->setTopic(drill);
    auto *level = qobject_cast<PanelLevel *>(editor->level());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    // A copy, taken before the level is overwritten below. With a reference, the final comparison
    // would set the level against itself.
    const TLevelMelody read = level->melodyRhythm.melody;
    QVERIFY(!read.items.isEmpty());
    editor->loadLevel();

    // The store replaces whatever the level holds by then.
    TLevelMelody &melody = level->melodyRhythm.melody;
    // One default item takes the place of the melody that was read, so a store that did nothing
    // could not pass.
    melody.items = {TLevelMelodyTonality()};
    editor->storeLevel();

    // The sizes are compared first because the loop indexes both lists with the same i.
    QCOMPARE(melody.items.size(), read.items.size());
    for (int i = 0; i < read.items.size(); ++i) {
        const TLevelMelodyTonality &stored = melody.items.at(i);
        const TLevelMelodyTonality &expected = read.items.at(i);
        QCOMPARE(stored.tonality, expected.tonality);
        QCOMPARE(stored.scaleDegrees, expected.scaleDegrees);
        QCOMPARE(stored.noteSets, expected.noteSets);
        QCOMPARE(stored.intervalMax, expected.intervalMax);
        // This field and the two required intervals must come back as well. The level's items were
        // replaced after the load, so the panel has to have kept the values itself.
        QCOMPARE(stored.scaleDegreeSelection, expected.scaleDegreeSelection);
        QCOMPARE(stored.intervalRequired1, expected.intervalRequired1);
        QCOMPARE(stored.intervalRequired2, expected.intervalRequired2);
    }
}

void TestLevelEditorMelody::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(melodyComparison, 24703);
    QVERIFY(seeded);
    TDrill *drill = seeded->drill.get();
    const std::unique_ptr<TLevelEditor> editor(
        topicOf(melodyComparison).createLevelEditor(nullptr));
    editor->setTopic(drill);
    editor->loadLevel();
    // Takes the size the level form gives its editor, so text that would be cut off there is cut
    // off here too.
    editor->resize(kLevelEditFormEditorSize);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    const WidgetPicture picture(editor.get(), QStringLiteral("melodypanel"));
    QList<const QWidget *> shown;
    for (const char *name :
         {"instructionLabel", "tonalities", "scaleDegreeBox", "intervalBox",
          "interval_max_caption", "interval_max", "scaDegGroupsCaption", "noteSets"})
        shown << editor->findChild<QWidget *>(QLatin1String(name));
    for (int degree = 1; degree <= 7; ++degree)
        shown << editor->findChild<QWidget *>(QStringLiteral("sca_deg_%1").arg(degree));
    // A widget that was renamed or has another type would be null in the list. It is caught here,
    // before the pointers are used.
    QVERIFY(!shown.contains(nullptr));
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every row of both lists can be seen without scrolling.
    for (const char *name : {"tonalities", "noteSets"}) {
        const auto *list = editor->findChild<TCheckBoxList *>(QLatin1String(name));
        // Also keeps the last row's index below from becoming -1.
        QVERIFY(list->count() > 0);
        // If the first and last rows both lie inside the viewport, the rows between them do too.
        // In a list of one row both indexes are 0.
        for (int row : {0, list->count() - 1}) {
            const QRect shownRow = list->visualItemRect(list->item(row));
            QVERIFY2(list->viewport()->rect().contains(shownRow), name);
        }
    }
}

// Checks the texts and order of the controls, their state before a load, and then their state
// after loading a melody with no tonalities.
void TestLevelEditorMelody::controlsAsBuilt()
{
    QStringList degrees;
    for (int degree = 1; degree <= 7; ++degree)
        degrees << degreeBox(degree)->text();
    QCOMPARE(degrees, (QStringList{"1 / Tonic", "2 / Supertonic", "3 / Mediant",
                                   "4 / Sub Dominant", "5 / Dominant", "6 / Sub Mediant",
                                   "7 / Leading Note"}));
    auto *interval = child<QComboBox>("interval_max");
    QStringList intervals;
    for (int i = 0; i < interval->count(); ++i)
        intervals << interval->itemText(i);
    // The entries run from 2 to 12 semitones without a gap, so index i means an interval of i + 2:
    // Perfect 5th is at index 5 and stands for 7.
    QCOMPARE(intervals, (QStringList{"Major 2nd", "minor 3rd", "Major 3rd", "Perfect 4th",
                                     "Tritone", "Perfect 5th", "minor 6th", "Major 6th",
                                     "minor 7th", "Major 7th", "Perfect 8ve"}));
    QCOMPARE(interval->currentText(), QStringLiteral("Perfect 5th"));
    QCOMPARE(rowValues(tonalities()), (Ints{major, harmonicMinor}));
    QCOMPARE(tonalities()->item(0)->text(), QStringLiteral("Major"));
    QCOMPARE(tonalities()->item(1)->text(), QStringLiteral("Harmonic Minor"));
    // Before a load no tonality is checked, which leaves the interval box and the right-hand side
    // disabled.
    QCOMPARE(tonalities()->checkedValues(), Ints());
    QVERIFY(!child<QGroupBox>("intervalBox")->isEnabled());
    QVERIFY(!child<QWidget>("widgetRight")->isEnabled());

    // With no tonality checked, the first row is on show and nothing can be
    // edited but the degrees.
    m_panel->load(TLevelMelody());
    QCOMPARE(tonalities()->currentRow(), 0);
    QVERIFY(!child<QGroupBox>("intervalBox")->isEnabled());
    QVERIFY(!child<QWidget>("widgetRight")->isEnabled());
    QVERIFY(degreeBox(1)->isChecked());
    // The first degree is checked and locked, so a user cannot take it out. The note sets on show
    // are therefore those that need degree 1 alone.
    QVERIFY(!degreeBox(1)->isEnabled());
    QCOMPARE(rowValues(noteSets()), noteSetsWithin(major, {1}));
    TLevelMelody stored;
    // The target starts with one item, so the empty result shows that the store cleared it.
    stored.items.append(TLevelMelodyTonality());
    m_panel->store(stored);
    QVERIFY(stored.items.isEmpty());
}

void TestLevelEditorMelody::uncheckingADegreeRemovesItsNoteSets_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("degree");
    QTest::newRow("major 2") << major << 2;
    QTest::newRow("major 7") << major << 7;
    QTest::newRow("minor 5") << harmonicMinor << 5;
    QTest::newRow("minor 6") << harmonicMinor << 6;
}

// Clicks the same degree three times: off, on and off again. The note-set rows follow the degree
// both ways, but a check mark lost with its row does not come back.
void TestLevelEditorMelody::uncheckingADegreeRemovesItsNoteSets()
{
    QFETCH(int, tonality);
    QFETCH(int, degree);
    const Ints allDegrees{1, 2, 3, 4, 5, 6, 7};
    Ints fewerDegrees = allDegrees;
    fewerDegrees.removeAll(degree);
    const Ints all = noteSetsWithin(tonality, allDegrees);
    const Ints kept = noteSetsWithin(tonality, fewerDegrees);
    // The degree must take some sets away and leave some.
    QVERIFY(kept.size() < all.size());
    QVERIFY(!kept.isEmpty());
    // The sets that need the degree. The test checks the first of these and the first of the kept
    // ones, so one check should vanish and the other stay.
    Ints removed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(removed),
                 [&](int set) { return !kept.contains(set); });
    // One checked set that uses the degree and one that does not.
    const Ints checked{kept.first(), removed.first()};

    TLevelMelody level;
    level.items.append(tonalityItem(tonality, allDegrees, checked, perfectFifth));
    m_panel->load(level);
    // With the seven degrees checked, the tonality's full selection is listed in catalogue order.
    QCOMPARE(rowValues(noteSets()), all);

    clickIndicator(degreeBox(degree));
    QVERIFY(!degreeBox(degree)->isChecked());
    QCOMPARE(rowValues(noteSets()), kept);
    QCOMPARE(noteSets()->checkedValues(), Ints{kept.first()});

    clickIndicator(degreeBox(degree));
    QCOMPARE(rowValues(noteSets()), all);
    // The row of the removed set is back by now, but unchecked.
    QCOMPARE(noteSets()->checkedValues(), Ints{kept.first()});

    // Leaves the degree unchecked for the store, which must then write neither the degree nor the
    // set that needed it.
    clickIndicator(degreeBox(degree));
    TLevelMelody stored;
    m_panel->store(stored);
    QCOMPARE(stored.items.size(), 1);
    QCOMPARE(stored.items.first().scaleDegrees, fewerDegrees);
    QCOMPARE(stored.items.first().noteSets, Ints{kept.first()});
}

// Pairs loaded values with what the panel shows and stores: unusable intervals are replaced, and
// degrees are sorted, limited to 1 to 7 and completed with 1.
void TestLevelEditorMelody::storeMendsTheLoadedLevel_data()
{
    QTest::addColumn<Ints>("degrees");
    QTest::addColumn<int>("intervalMax");
    QTest::addColumn<QString>("shownInterval");
    QTest::addColumn<Ints>("storedDegrees");
    QTest::addColumn<int>("storedInterval");
    // 0 and 1 lie below the smallest interval on offer, 2, so both fall back to the perfect fifth
    // and 7 is stored.
    QTest::newRow("no largest interval") << Ints{1, 2, 3} << 0 << "Perfect 5th" << Ints{1, 2, 3}
                                         << perfectFifth;
    QTest::newRow("largest interval 1") << Ints{1, 2, 3} << 1 << "Perfect 5th" << Ints{1, 2, 3}
                                        << perfectFifth;
    QTest::newRow("major 2nd") << Ints{1, 2} << 2 << "Major 2nd" << Ints{1, 2} << 2;
    // The degrees 1, 5, 3 come back in ascending order as 1, 3, 5, and 12 is the last interval on
    // offer.
    QTest::newRow("octave") << Ints{1, 5, 3} << 12 << "Perfect 8ve" << Ints{1, 3, 5} << 12;
    // Degree 1 is added where it is missing, so 4, 2 is stored as 1, 2, 4.
    QTest::newRow("without the first degree")
        << Ints{4, 2} << 5 << "Perfect 4th" << Ints{1, 2, 4} << 5;
    // 0 and 8 are dropped and 1 is added, which turns 0, 3, 8 into 1, 3.
    QTest::newRow("degrees out of range") << Ints{0, 3, 8} << 6 << "Tritone" << Ints{1, 3} << 6;
}

void TestLevelEditorMelody::storeMendsTheLoadedLevel()
{
    QFETCH(Ints, degrees);
    QFETCH(int, intervalMax);
    QFETCH(QString, shownInterval);
    QFETCH(Ints, storedDegrees);
    QFETCH(int, storedInterval);
    TLevelMelody level;
    TLevelMelodyTonality item = tonalityItem(major, degrees, {}, intervalMax);
    // These three values are set to distinct numbers so that a mix-up between them would show in
    // the checks at the end.
    item.scaleDegreeSelection = 2;
    item.intervalRequired1 = 3;
    item.intervalRequired2 = 4;
    // A tonality the panel does not offer comes first and is dropped.
    level.items.append(tonalityItem(TTonalityClass::tonMelodicMinor, {1, 2}, {1}, 5));
    level.items.append(item);
    m_panel->load(level);
    QCOMPARE(tonalities()->checkedValues(), Ints{major});
    QCOMPARE(tonalities()->currentRow(), 0);
    QCOMPARE(child<QComboBox>("interval_max")->currentText(), shownInterval);

    // Stores into the level that was loaded, which still holds two items. A result of one item
    // shows that the melodic minor entry is replaced along with the rest.
    m_panel->store(level);
    QCOMPARE(level.items.size(), 1);
    const TLevelMelodyTonality &stored = level.items.first();
    QCOMPARE(stored.tonality, major);
    QCOMPARE(stored.scaleDegrees, storedDegrees);
    QCOMPARE(stored.intervalMax, storedInterval);
    QCOMPARE(stored.scaleDegreeSelection, 2);
    QCOMPARE(stored.intervalRequired1, 3);
    QCOMPARE(stored.intervalRequired2, 4);
}

// Edits the major settings, switches to the minor ones and back, and then stores both. A value
// leaking from one tonality to the other would fail either on show or in the store.
void TestLevelEditorMelody::eachTonalityKeepsItsSettings()
{
    const Ints allDegrees{1, 2, 3, 4, 5, 6, 7};
    const Ints majorSets = noteSetsWithin(major, allDegrees).mid(0, 2);
    const Ints minorSets = noteSetsWithin(harmonicMinor, allDegrees).mid(0, 1);
    TLevelMelody level;
    // The minor item comes first in the level, yet major is expected in row 0 and first in the
    // store: the order follows the panel's rows and not the level.
    level.items.append(tonalityItem(harmonicMinor, allDegrees, minorSets, 9));
    level.items.append(tonalityItem(major, allDegrees, majorSets, 4));
    m_panel->load(level);
    QCOMPARE(tonalities()->currentRow(), 0);
    QCOMPARE(noteSets()->checkedValues(), majorSets);

    // Change the major settings, look at the minor ones, come back.
    clickIndicator(degreeBox(7));
    auto *interval = child<QComboBox>("interval_max");
    interval->setFocus();
    // One step down moves from index 2, a major 3rd of 4 semitones, to index 3, a perfect 4th of
    // 5.
    QTest::keyClick(interval, Qt::Key_Down);
    const Ints majorDegrees{1, 2, 3, 4, 5, 6};
    const Ints majorKept = noteSetsWithin(major, majorDegrees);
    // Unchecking degree 7 may take away some of the two chosen major sets, so the checks expected
    // to remain are worked out from the catalogue.
    Ints majorChecked;
    std::copy_if(majorSets.begin(), majorSets.end(), std::back_inserter(majorChecked),
                 [&](int set) { return majorKept.contains(set); });

    clickListRow(tonalities(), 1);
    QCOMPARE(tonalities()->currentRow(), 1);
    // Degree 7 was unchecked for major alone, so the minor tonality must still have it.
    QVERIFY(degreeBox(7)->isChecked());
    QCOMPARE(noteSets()->checkedValues(), minorSets);
    // The loaded 9 semitones sit at index 7, because the combo box starts at 2.
    QCOMPARE(interval->currentIndex(), 9 - 2);
    // A click on a checked row that is not current only shows it.
    QCOMPARE(tonalities()->checkedValues(), (Ints{major, harmonicMinor}));

    clickListRow(tonalities(), 0);
    QVERIFY(!degreeBox(7)->isChecked());
    QCOMPARE(noteSets()->checkedValues(), majorChecked);
    // The loaded 4 gives index 2, and the key press adds one. The store below must accordingly
    // write 5.
    QCOMPARE(interval->currentIndex(), 4 - 2 + 1);

    TLevelMelody stored;
    m_panel->store(stored);
    QCOMPARE(stored.items.size(), 2);
    QCOMPARE(stored.items.at(0).tonality, major);
    QCOMPARE(stored.items.at(0).scaleDegrees, majorDegrees);
    QCOMPARE(stored.items.at(0).noteSets, majorChecked);
    QCOMPARE(stored.items.at(0).intervalMax, 5);
    QCOMPARE(stored.items.at(1).tonality, harmonicMinor);
    QCOMPARE(stored.items.at(1).scaleDegrees, allDegrees);
    QCOMPARE(stored.items.at(1).noteSets, minorSets);
    QCOMPARE(stored.items.at(1).intervalMax, 9);
}

// Follows the minor tonality from unchecked to checked, unchecked and checked again, while major
// stays checked throughout.
void TestLevelEditorMelody::checkingAndUncheckingTonalities()
{
    const Ints majorSets = noteSetsWithin(major, {1, 2, 3});
    TLevelMelody level;
    level.items.append(tonalityItem(major, {1, 2, 3}, majorSets, 4));
    m_panel->load(level);
    auto *intervalBox = child<QGroupBox>("intervalBox");
    auto *right = child<QWidget>("widgetRight");
    QVERIFY(intervalBox->isEnabled() && right->isEnabled());

    // The first click on the unchecked minor row shows and checks it.
    clickListRow(tonalities(), 1);
    QCOMPARE(tonalities()->currentRow(), 1);
    QCOMPARE(tonalities()->checkedValues(), (Ints{major, harmonicMinor}));
    QVERIFY(intervalBox->isEnabled() && right->isEnabled());
    // The newly checked tonality starts with the first degree alone, and no harmonic minor set is
    // expected to fit that. Degrees 2 and 3 are added next to bring up some rows.
    QVERIFY(rowValues(noteSets()).isEmpty());
    clickIndicator(degreeBox(2));
    clickIndicator(degreeBox(3));
    const Ints minorSets = noteSetsWithin(harmonicMinor, {1, 2, 3});
    QCOMPARE(rowValues(noteSets()), minorSets);
    clickListRow(noteSets(), 0);
    QCOMPARE(noteSets()->checkedValues(), minorSets.mid(0, 1));

    // A second click on the current row unchecks it, and the store leaves
    // it out.
    clickListRow(tonalities(), 1);
    QCOMPARE(tonalities()->checkedValues(), Ints{major});
    // The controls follow the current row: minor is now unchecked, so they are disabled even
    // though major is still checked.
    QVERIFY(!intervalBox->isEnabled() && !right->isEnabled());
    TLevelMelody stored;
    m_panel->store(stored);
    QCOMPARE(stored.items.size(), 1);
    QCOMPARE(stored.items.first().tonality, major);
    QCOMPARE(stored.items.first().noteSets, majorSets);

    // Checked again, it comes back as it was left.
    clickListRow(tonalities(), 1);
    QVERIFY(intervalBox->isEnabled() && right->isEnabled());
    // The target still holds the major item from the previous store, and two items instead of
    // three show that it was replaced.
    m_panel->store(stored);
    QCOMPARE(stored.items.size(), 2);
    QCOMPARE(stored.items.at(1).tonality, harmonicMinor);
    QCOMPARE(stored.items.at(1).scaleDegrees, (Ints{1, 2, 3}));
    QCOMPARE(stored.items.at(1).noteSets, minorSets.mid(0, 1));
    // No interval was chosen for minor, so the default perfect fifth is stored and not major's 4.
    QCOMPARE(stored.items.at(1).intervalMax, perfectFifth);
}

// The moc file is included after the class because the class is declared in this .cpp and uses
// Q_OBJECT.
KORVEL_TEST_MAIN(TestLevelEditorMelody)
#include "tst_leveleditormelody.moc"

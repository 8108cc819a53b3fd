/*
 * Loads chords into the chord panel, works it with mouse clicks and compares the chords and
 * contexts it stores with fixed texts. Most tests use a bare panel, new for each run, and hand it
 * a chord list directly; the seeded levels and the picture go through a level editor built around
 * the panel. The catalogues are loaded, and the topics told how to make their level and editor,
 * once before the first test. Loading takes the chords from the list, clicks change what the panel
 * holds, and the list changes at the store. The catalogue is shared by all tests, so a test that
 * alters one of its chords does so through a guard that puts the values back.
 */
#include "data/topics/drill.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditorchord.h"
#include "editors/selectors/selectavailable.h"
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
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordlist.h"
#include "widgets/checkboxlist.h"

#include <QDialog>
#include <QGuiApplication>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

using Ints = QList<int>;

// 211 and 215 also stand as plain numbers in the filter of seededLevelsStoreBack_data, which has
// to be kept in step with these.
constexpr int chordRecognition = 211;
constexpr int chordSinging = 212;
constexpr int jazzChordRecognition = 215;

// Seed chords.
constexpr int augmentedTriad = 4;
// The expected texts contain these numbers literally, as in "17: 1, 17" for the major triad, so a
// change here has to be carried into them.
constexpr int diminishedSeventh = 8;
constexpr int majorSeventh = 5;
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int suspendedThirteenth = 50;

// These two topics cannot make an editor for the tests until initTestCase has set their makeLevel
// and makeEditor.
TTestGlobal<SampleTopic> chordRecognitionTopic(__FILE__, chordRecognition, "V_CHOREC");
TTestGlobal<SampleTopic> jazzChordRecognitionTopic(__FILE__, jazzChordRecognition, "V_JAZCHO");

// Any number other than chordRecognition yields the jazz topic, so a third topic needs a case of
// its own here.
SampleTopic &topicOf(int topicNum)
{
    return topicNum == chordRecognition ? *chordRecognitionTopic : *jazzChordRecognitionTopic;
}

// A chord topic's level editor reduced to the panel on its one tab, with
// the contexts always enabled.
using ChordHostEditor = PanelHostEditor<TLevelEditorChord>;

// The two functions passed in tie the panel to the level: the first fills the panel from the
// level's chords, the second writes them back. With a null parent the caller has to own the
// result, as seededLevelsStoreBack does with a unique_ptr.
ChordHostEditor *chordEditor(QWidget *parent)
{
    return new ChordHostEditor(
        parent, QStringLiteral("Chords"),
        [](TLevelEditorChord &panel, PanelLevel &level) {
            // The topic number decides which chords are offered and under which names, so it has
            // to come with the chords.
            panel.loadChords(level.chords, level.topicNum);
            panel.setContextsEnabled(true);
        },
        [](TLevelEditorChord &panel, PanelLevel &level) { panel.storeChords(level.chords); });
}

// A catalogue chord changed for one test and put back afterwards.
class ChangedCatalogueChord
{
    // A copy would put the saved values back a second time, perhaps over a later change.
    Q_DISABLE_COPY(ChangedCatalogueChord)

public:
    // The chord is declared before the saved values and so is initialised first, which lets the
    // other initialisers read through it. The number must exist in the catalogue, because the
    // pointer is used at once.
    explicit ChangedCatalogueChord(int chordNum)
        : chord(TChordCatalogue::instance()->chords.findChord(chordNum)),
          m_chorec(chord->CHOREC), m_defaultMajor(chord->DEFAULT_CONTEXT_MAJOR),
          m_defaultMinor(chord->DEFAULT_CONTEXT_MINOR)
    {
    }
    // Runs on every way out of a test, also when a failed check returns early, so later tests see
    // the seed's values again.
    ~ChangedCatalogueChord()
    {
        chord->CHOREC = m_chorec;
        chord->DEFAULT_CONTEXT_MAJOR = m_defaultMajor;
        chord->DEFAULT_CONTEXT_MINOR = m_defaultMinor;
    }

    // The pointer is fixed but the chord is not: tests change the catalogue's own object through
    // it.
    TChord *const chord;

private:
    // Only these three values are saved. A test that changes another field of the chord has to add
    // it here and in the destructor.
    const bool m_chorec;
    const int m_defaultMajor;
    const int m_defaultMinor;
};

// Appends a copy of the catalogue chord with those contexts chosen, as a
// level holds it.
void addLevelChord(TChordList &level, int chordNum, const Ints &contexts)
{
    TChord *chord = level.addChord(chordNum);
    // A failed check leaves only this helper. The test is marked as failed, but its function goes
    // on after the call.
    QVERIFY(chord);
    TChordContextList chosen(false);
    TChordCatalogue::instance()->contextsByNumbers(contexts, chosen);
    chord->setContexts(chosen);
}

// A chord and its chosen contexts as "number: contexts"; a level keeps its
// chosen contexts in no order, so they are sorted.
QString chordText(int chordNum, Ints contexts)
{
    // The numbers come by value, so sorting them leaves the caller's list alone. Chord 17 with 17,
    // 1 and 4 reads "17: 1, 4, 17".
    std::sort(contexts.begin(), contexts.end());
    QStringList parts;
    for (int number : contexts)
        parts << QString::number(number);
    return QStringLiteral("%1: %2").arg(chordNum).arg(parts.join(QLatin1String(", ")));
}

// The contexts are sorted within a chord but the chords stay in list order, so comparing two of
// these results also checks the order in which chords are stored.
QStringList chordContexts(const TChordList &chords)
{
    QStringList texts;
    for (const TChord *chord : chords) {
        Ints numbers;
        for (const TChordContext *context : chord->contexts)
            numbers << context->CHORD_CONTEXT_NUM;
        texts << chordText(chord->CHORD_NUM, numbers);
    }
    return texts;
}

// The rows of a list as a person reads them, a checked row in brackets.
QString shown(const TListWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        // Lists without check marks can be read as well: the included chords come out without
        // brackets.
        rows << (list->isRowChecked(row) ? QLatin1Char('[') + text + QLatin1Char(']') : text);
    }
    return rows.join(QLatin1String(" | "));
}

Ints values(const TListWidget *list)
{
    Ints numbers;
    for (int row = 0; row < list->count(); ++row)
        numbers << list->valueAt(row, -1);
    // -1 stands for a row that has no value, so such a row would show up as a difference in a
    // comparison.
    return numbers;
}

} // namespace

// The chord panel over the seed's chord catalogue: the chords each topic
// offers under its names, every seeded chord-recognition level loaded and
// stored back through a topic's editor, and, clicked as a teacher clicks,
// the contexts of the chord on show, kept per chord until the store.
class TestLevelEditorChord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersTheTopicsChords_data();
    void offersTheTopicsChords();
    void includedChordsKeepTheTopicsNames_data();
    void includedChordsKeepTheTopicsNames();
    void seededLevelsStoreBack_data();
    void seededLevelsStoreBack();
    void includingAChordShowsItsDefaults_data();
    void includingAChordShowsItsDefaults();
    void eachChordKeepsItsChosenContexts();
    void excludedChordsLeaveAtTheStore();
    void storesLoadedChordsThenNewOnesAsFirstShown();
    void chordsTheTopicDoesNotOfferAreDropped_data();
    void chordsTheTopicDoesNotOfferAreDropped();
    void emptyLevelStoresNoChord();
    void disablingContextsRestoresDefaults();
    void pictureOnScreen();

private:
    template <class T>
    T *child(const char *name) const
    {
        // The parts are found by object name, so a name changed in the panel has to be changed in
        // these tests too.
        return m_panel->findChild<T *>(QLatin1String(name));
    }
    TSelectAvailable *selector() const { return child<TSelectAvailable>("chords"); }
    TCheckBoxList *major() const { return child<TCheckBoxList>("major"); }
    TCheckBoxList *minor() const { return child<TCheckBoxList>("minor"); }
    void include(int chordNum) const;
    void exclude(int chordNum) const;

    // Kept after the catalogues are loaded because seededLevelsStoreBack_data queries the database
    // for its rows.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TLevelEditorChord> m_panel;
};

void TestLevelEditorChord::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // An empty text means success. A failure here makes QtTest skip the tests of the class.
    const QString error = PanelLevel::loadCatalogues(m_seed->database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Chord singing is missing because its tests load the bare panel and need no topic object.
    for (int topic : {chordRecognition, jazzChordRecognition}) {
        topicOf(topic).makeLevel = [] { return new PanelLevel; };
        topicOf(topic).makeEditor = [](QWidget *parent) { return chordEditor(parent); };
    }
}

// Runs before every test and data row, so no chord or chosen context survives from the one before.
// The clicks need an exposed window.
void TestLevelEditorChord::init()
{
    m_panel = std::make_unique<TLevelEditorChord>();
    m_panel->resize(644, 360);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestLevelEditorChord::cleanup()
{
    m_panel.reset();
}

// Chooses the offered chord in the available list and presses the include
// button.
void TestLevelEditorChord::include(int chordNum) const
{
    TListWidget *available = selector()->availableList();
    // The row is looked up by chord number because the lists stand in the order of the names,
    // which changes with the topic.
    const int row = available->rowOfValue(chordNum);
    QVERIFY(row >= 0);
    clickListRow(available, row);
    QTest::mouseClick(child<QToolButton>("btnInclude"), Qt::LeftButton);
    // The chord just included becomes the current one, so its contexts are on show. Tests read
    // major() and minor() right after this call and rely on it.
    QCOMPARE(selector()->includedList()->currentValue(0), chordNum);
}

void TestLevelEditorChord::exclude(int chordNum) const
{
    const int row = selector()->selectedRowOfValue(chordNum);
    QVERIFY(row >= 0);
    clickListRow(selector()->includedList(), row);
    QTest::mouseClick(child<QToolButton>("btnExclude"), Qt::LeftButton);
    // -1 means that the chord is no longer among the included ones.
    QCOMPARE(selector()->selectedRowOfValue(chordNum), -1);
}

void TestLevelEditorChord::offersTheTopicsChords_data()
{
    QTest::addColumn<int>("topic");
    // Holds the numbers that are missing from the topic's list. The test takes them from the whole
    // catalogue to get what it expects.
    QTest::addColumn<Ints>("notOffered");
    QTest::addColumn<QString>("majorSeventhName");

    // The augmented triad is marked as no chord for recognition.
    QTest::newRow("chord recognition") << chordRecognition << Ints{augmentedTriad}
                                       << QStringLiteral("Major seventh");
    QTest::newRow("chord singing") << chordSinging << Ints{} << QStringLiteral("Major seventh");
    QTest::newRow("chord imitation") << 220 << Ints{} << QStringLiteral("Major seventh");
    // The same chord, number 5, has another name in the jazz topics, "Major 7th" instead of "Major
    // seventh".
    QTest::newRow("jazz chord recognition")
        << jazzChordRecognition << Ints{} << QStringLiteral("Major 7th");
    QTest::newRow("jazz chord singing") << 216 << Ints{} << QStringLiteral("Major 7th");
    QTest::newRow("jazz chord imitation") << 240 << Ints{} << QStringLiteral("Major 7th");
    QTest::newRow("topic 127") << 127 << Ints{} << QStringLiteral("Major 7th");
    // Only chords with symbols: the seed's inversions have none.
    QTest::newRow("topic 134") << 134 << Ints{16, 18, 23, 27, 36, 37, 38}
                               << QStringLiteral("Major 7th");
}

void TestLevelEditorChord::offersTheTopicsChords()
{
    QFETCH(int, topic);
    QFETCH(Ints, notOffered);
    QFETCH(QString, majorSeventhName);

    // Made before the chords are loaded, so the panel finds the mark already cleared. This is done
    // for every topic, and the rows with an empty list show that those topics pay no heed to it.
    const ChangedCatalogueChord noRecognition(augmentedTriad);
    noRecognition.chord->CHOREC = false;
    m_panel->loadChords(TChordList(), topic);

    Ints expected = TChordCatalogue::instance()->chords.chordNumbers();
    for (int number : notOffered)
        expected.removeAll(number);
    // The list is in the order of the names and the catalogue's numbers are not, so both sides are
    // sorted before the comparison.
    Ints offered = values(selector()->availableList());
    std::sort(expected.begin(), expected.end());
    std::sort(offered.begin(), offered.end());
    QCOMPARE(offered, expected);
    QCOMPARE(selector()->availableList()->valueText(5), majorSeventhName);
    QCOMPARE(selector()->availableList()->currentRow(), 0);
    QCOMPARE(selector()->includedList()->count(), 0);
    // With nothing included no chord is on show, and so neither list has a context.
    QCOMPARE(major()->count() + minor()->count(), 0);
    QCOMPARE(selector()->availableTitle(), QStringLiteral("Available Chords"));
    QCOMPARE(selector()->selectedTitle(), QStringLiteral("Included Chords"));
}

void TestLevelEditorChord::includedChordsKeepTheTopicsNames_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("seventhName");

    // The names also decide the order. "Major seventh" comes before "Major triad", but in the jazz
    // topics "Major" comes before "Major 7th", so the same two chords change places.
    QTest::newRow("chord imitation")
        << 220 << QStringLiteral("Major seventh | Major triad") << QStringLiteral("Major seventh");
    QTest::newRow("jazz chord imitation")
        << 240 << QStringLiteral("Major | Major 7th") << QStringLiteral("Major 7th");
    QTest::newRow("jazz chord singing")
        << 216 << QStringLiteral("Major | Major 7th") << QStringLiteral("Major 7th");
}

// A chord the level holds and one the teacher includes show in the included
// list under the names the available list gives them, and go back under
// the same name.
void TestLevelEditorChord::includedChordsKeepTheTopicsNames()
{
    QFETCH(int, topic);
    QFETCH(QString, included);
    QFETCH(QString, seventhName);

    TChordList level;
    // The seventh is in the level from the start and the triad comes by a click, so both ways into
    // the included list are covered.
    addLevelChord(level, majorSeventh, {});
    m_panel->loadChords(level, topic);
    include(majorTriad);
    QCOMPARE(shown(selector()->includedList()), included);

    exclude(majorSeventh);
    TListWidget *available = selector()->availableList();
    QCOMPARE(available->item(available->rowOfValue(majorSeventh))->text(), seventhName);
}

void TestLevelEditorChord::seededLevelsStoreBack_data()
{
    // The rows bring the columns levelDefNum and topic that the test fetches. The check makes sure
    // that at least one seeded level was found.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (211, 215)"))
            > 0);
}

void TestLevelEditorChord::seededLevelsStoreBack()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);

    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(fixture);
    const std::unique_ptr<TLevelEditor> editor(topicOf(topic).createLevelEditor(nullptr));
    QVERIFY(editor);
    // Setting the topic makes the level of the drill available. The chords are then noted before
    // the panel is loaded, so that the store can be compared with what was read.
    editor->setTopic(fixture->drill.get());
    auto *level = qobject_cast<PanelLevel *>(editor->level());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    const QStringList read = chordContexts(level->chords);
    QVERIFY(!read.isEmpty());

    editor->loadLevel();
    // The cast relies on the makeEditor set in initTestCase, which returns a ChordHostEditor for
    // both topics.
    const TLevelEditorChord *panel = static_cast<ChordHostEditor *>(editor.get())->panel;
    const auto *chords = panel->findChild<TSelectAvailable *>(QStringLiteral("chords"));
    Ints included = chords->selectedValues();
    Ints levelNumbers = level->chords.chordNumbers();
    // The panel lists chords by name and the level in its own order, so only the sets are compared
    // here.
    std::sort(included.begin(), included.end());
    std::sort(levelNumbers.begin(), levelNumbers.end());
    QCOMPARE(included, levelNumbers);
    // The first included chord is on show with its chosen contexts checked.
    QCOMPARE(chords->includedList()->currentRow(), 0);
    const int first = chords->selectedValueAt(0);
    // Each list shows one tonality, so the checked values of both together are the chosen contexts
    // of the chord. chordText() sorts them into the form noted before.
    const Ints checked = panel->findChild<TCheckBoxList *>(QStringLiteral("major"))->checkedValues()
        + panel->findChild<TCheckBoxList *>(QStringLiteral("minor"))->checkedValues();
    QVERIFY(read.contains(chordText(first, checked)));

    editor->storeLevel();
    QCOMPARE(chordContexts(level->chords), read);
    // Storing again without a change must give the same result, with no chord added twice or
    // moved.
    editor->storeLevel();
    QCOMPARE(chordContexts(level->chords), read);
}

void TestLevelEditorChord::includingAChordShowsItsDefaults_data()
{
    QTest::addColumn<int>("chord");
    QTest::addColumn<bool>("defaultsUnlinked");
    QTest::addColumn<QString>("majorRows");
    QTest::addColumn<QString>("minorRows");
    QTest::addColumn<QString>("stored");

    // Standard contexts come first and the non-standard ones after them. The checked rows are the
    // chord's defaults: "2" in major is context 2 and "1" in minor is context 13, hence "26: 2,
    // 13".
    QTest::newRow("both defaults")
        << minorTriad << false
        << "[2] | 3 | 6 | 1 (Non standard) | 4 (Non standard) | 5 (Non standard)"
        << "[1] | 4 | 6 | 5 (Non standard)" << "26: 2, 13";
    // Without a major default nothing is checked in major. Only "3" of minor, context 15, is
    // chosen and stored.
    QTest::newRow("minor default only")
        << augmentedTriad << false << "1 (Non standard) | 5 (Non standard)" << "[3] | 5 | 7"
        << "4: 15";
    QTest::newRow("major default only")
        << suspendedThirteenth << false << "[2] | 5 | 1 (Non standard)"
        << "1 (Non standard) | 5 (Non standard)" << "50: 2";
    // Defaults that name contexts the chord has no link to: its first link,
    // the first degree of minor, is chosen.
    QTest::newRow("defaults not linked")
        << minorTriad << true
        << "2 | 3 | 6 | 1 (Non standard) | 4 (Non standard) | 5 (Non standard)"
        << "[1] | 4 | 6 | 5 (Non standard)" << "26: 13";
}

void TestLevelEditorChord::includingAChordShowsItsDefaults()
{
    QFETCH(int, chord);
    QFETCH(bool, defaultsUnlinked);
    QFETCH(QString, majorRows);
    QFETCH(QString, minorRows);
    QFETCH(QString, stored);

    const ChangedCatalogueChord changed(chord);
    if (defaultsUnlinked) {
        // 7 and 19 are the contexts named "7" in major and in minor, and the rows of the minor
        // triad have neither. They must be set before the chord is included, since that is when
        // its defaults are chosen.
        changed.chord->DEFAULT_CONTEXT_MAJOR = 7;
        changed.chord->DEFAULT_CONTEXT_MINOR = 19;
    }
    TChordList level;
    m_panel->loadChords(level, chordSinging);
    m_panel->setContextsEnabled(true);
    include(chord);
    QCOMPARE(shown(major()), majorRows);
    QCOMPARE(shown(minor()), minorRows);
    // The first checked row of each list is current.
    for (const TCheckBoxList *list : {major(), minor()}) {
        // A list with no checked row has nothing to compare, as with the major list of the
        // augmented triad.
        if (list->firstCheckedRow() >= 0)
            QCOMPARE(list->currentRow(), list->firstCheckedRow());
    }
    m_panel->storeChords(level);
    QCOMPARE(chordContexts(level), QStringList{stored});
}

void TestLevelEditorChord::eachChordKeepsItsChosenContexts()
{
    TChordList level;
    addLevelChord(level, majorTriad, {1, 17});
    addLevelChord(level, minorTriad, {2, 13});
    m_panel->loadChords(level, chordSinging);
    m_panel->setContextsEnabled(true);
    // "Major triad" sorts before "Minor triad" and is on show.
    QCOMPARE(selector()->selectedValues(), (Ints{majorTriad, minorTriad}));
    QCOMPARE(major()->checkedValues(), Ints{1});
    QCOMPARE(minor()->checkedValues(), Ints{17});

    // Adds context 4 to the chord on show, the major triad, and must not touch the minor triad.
    clickListRow(major(), major()->rowOfValue(4));
    clickListRow(selector()->includedList(), 1);
    QCOMPARE(major()->checkedValues(), Ints{2});
    QCOMPARE(minor()->checkedValues(), Ints{13});
    // The first degree of minor is current: one click takes its mark away.
    clickListRow(minor(), minor()->rowOfValue(13));
    // With 13 cleared by the click before, this leaves 16 as the only minor context.
    clickListRow(minor(), minor()->rowOfValue(16));
    QCOMPARE(minor()->checkedValues(), Ints{16});

    clickListRow(selector()->includedList(), 0);
    // Context 4 is still checked after the other chord was shown and edited, so the choice is kept
    // in the panel between visits.
    QCOMPARE(major()->checkedValues(), (Ints{1, 4}));
    QCOMPARE(minor()->checkedValues(), Ints{17});
    m_panel->storeChords(level);
    // One store writes both chords, also the minor triad, which is not on show any more.
    QCOMPARE(chordContexts(level), (QStringList{"17: 1, 4, 17", "26: 2, 16"}));
}

void TestLevelEditorChord::excludedChordsLeaveAtTheStore()
{
    TChordList level;
    addLevelChord(level, majorTriad, {1, 17});
    addLevelChord(level, minorTriad, {2, 13});
    m_panel->loadChords(level, chordSinging);
    m_panel->setContextsEnabled(true);
    // The chosen contexts become 1, 4 and 17, which differ from the level's own, so the checks
    // below can tell whether the edit outlives leaving and coming back.
    clickListRow(major(), major()->rowOfValue(4));

    exclude(majorTriad);
    // The chord that remains comes on show by itself, without a click on its row.
    QCOMPARE(selector()->selectedValues(), Ints{minorTriad});
    QCOMPARE(minor()->checkedValues(), Ints{13});
    // Back before the store, with the contexts chosen for it.
    include(majorTriad);
    QCOMPARE(major()->checkedValues(), (Ints{1, 4}));
    exclude(minorTriad);
    m_panel->storeChords(level);
    QCOMPARE(chordContexts(level), QStringList{"17: 1, 4, 17"});

    exclude(majorTriad);
    // Once the last chord has gone, the context lists are emptied too. The store then has to clear
    // the level rather than leave its old chords in place.
    QCOMPARE(major()->count() + minor()->count(), 0);
    m_panel->storeChords(level);
    QVERIFY(level.isEmpty());
}

void TestLevelEditorChord::storesLoadedChordsThenNewOnesAsFirstShown()
{
    TChordList level;
    // The minor triad comes first here although the panel shows the major triad first. This lets
    // the test tell the level's order from that of the names.
    addLevelChord(level, minorTriad, {2, 13});
    addLevelChord(level, majorTriad, {1, 17});
    m_panel->loadChords(level, chordSinging);
    include(diminishedSeventh);
    include(augmentedTriad);
    m_panel->storeChords(level);
    // Loaded chords keep the level's order, and new ones follow in the order in which they were
    // included, 8 before 4. The new ones carry their defaults, context 14 for the seventh and 15
    // for the triad.
    QCOMPARE(chordContexts(level),
             (QStringList{"26: 2, 13", "17: 1, 17", "8: 14", "4: 15"}));
    // The second store finds the new chords already in the level and must neither add them again
    // nor move them.
    m_panel->storeChords(level);
    QCOMPARE(level.chordNumbers(),
             (Ints{minorTriad, majorTriad, diminishedSeventh, augmentedTriad}));
}

void TestLevelEditorChord::chordsTheTopicDoesNotOfferAreDropped_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<Ints>("included");
    QTest::addColumn<QStringList>("stored");

    // The chord is left out when the level is loaded, so the store removes it from the level
    // together with its contexts.
    QTest::newRow("chord recognition drops it")
        << chordRecognition << Ints{majorTriad} << QStringList{"17: 1, 17"};
    QTest::newRow("chord singing keeps it") << chordSinging << Ints{augmentedTriad, majorTriad}
                                            << QStringList{"4: 15, 17", "17: 1, 17"};
}

void TestLevelEditorChord::chordsTheTopicDoesNotOfferAreDropped()
{
    QFETCH(int, topic);
    QFETCH(Ints, included);
    QFETCH(QStringList, stored);

    const ChangedCatalogueChord noRecognition(augmentedTriad);
    // Cleared before the level takes its copy of the chord and before the panel loads, so both
    // steps see the same mark.
    noRecognition.chord->CHOREC = false;
    TChordList level;
    addLevelChord(level, augmentedTriad, {15, 17});
    addLevelChord(level, majorTriad, {1, 17});
    m_panel->loadChords(level, topic);
    m_panel->setContextsEnabled(true);
    QCOMPARE(selector()->selectedValues(), included);
    m_panel->storeChords(level);
    QCOMPARE(chordContexts(level), stored);
}

void TestLevelEditorChord::emptyLevelStoresNoChord()
{
    TChordList level;
    addLevelChord(level, majorTriad, {1, 17});
    // A chord is loaded first so that the second load has something to clear. On a fresh panel the
    // empty lists would prove little.
    m_panel->loadChords(level, chordSinging);
    QCOMPARE(major()->checkedValues(), Ints{1});

    m_panel->loadChords(TChordList(), chordSinging);
    QCOMPARE(selector()->includedList()->count(), 0);
    QCOMPARE(major()->count() + minor()->count(), 0);
    QVERIFY(!child<QToolButton>("btnExclude")->isEnabled());
    // The level still holds the major triad at this point, and storing the empty panel has to take
    // it out.
    m_panel->storeChords(level);
    QVERIFY(level.isEmpty());
}

void TestLevelEditorChord::disablingContextsRestoresDefaults()
{
    TChordList level;
    // Both choices differ from the chords' defaults, which are 1 and 17 for the major triad and 2
    // and 13 for the minor one. A reset can therefore be told from a choice that was kept.
    addLevelChord(level, majorTriad, {4});
    addLevelChord(level, minorTriad, {6, 16});
    m_panel->loadChords(level, chordSinging);
    m_panel->setContextsEnabled(true);
    QWidget *group = child<QWidget>("contextGroup");
    QVERIFY(group->isEnabled());
    QCOMPARE(major()->checkedValues(), Ints{4});
    QCOMPARE(minor()->checkedValues(), Ints{});

    m_panel->setContextsEnabled(false);
    QVERIFY(!group->isEnabled());
    QCOMPARE(major()->checkedValues(), Ints{1});
    QCOMPARE(minor()->checkedValues(), Ints{17});
    m_panel->setContextsEnabled(true);
    QVERIFY(group->isEnabled());
    // Enabling again does not bring back context 4: the earlier choice was given up and not just
    // hidden.
    QCOMPARE(major()->checkedValues(), Ints{1});
    m_panel->storeChords(level);
    // The minor triad was never on show, yet it too went from 6 and 16 back to 2 and 13. The reset
    // reaches all included chords.
    QCOMPARE(chordContexts(level), (QStringList{"17: 1, 17", "26: 2, 13"}));
}

void TestLevelEditorChord::pictureOnScreen()
{
    // The named object stays alive until the test returns, so the dialog is built, shown and
    // measured within its lifetime.
    const StyleSheetInForce styleSheet;
    // All seventh chords of jazz, the first of them on show.
    const std::unique_ptr<TopicFixture> fixture =
        TopicFixture::onSeededLevel(jazzChordRecognition, 21502);
    QVERIFY(fixture);
    QDialog dialog;
    auto *editor = chordEditor(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(editor);
    // The topic has to be set first, since loading fills the panel from the level that comes with
    // it.
    editor->setTopic(fixture->drill.get());
    editor->loadLevel();
    dialog.resize(kLevelEditFormEditorSize);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const WidgetPicture picture(&dialog, QStringLiteral("leveleditorchord"));

    const TLevelEditorChord *panel = editor->panel;
    QList<const QWidget *> whole{panel};
    // These are object names in the panel. Each part is checked on its own, so the failure text
    // can name what is cut off.
    for (const char *name :
         {"chords", "availableLabel", "includedLabel", "availableList", "includedList",
          "btnInclude", "btnExclude", "contextGroup", "label_2", "major", "label_3", "minor"})
        whole << panel->findChild<QWidget *>(QLatin1String(name));
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    const auto *chords = panel->findChild<TSelectAvailable *>(QStringLiteral("chords"));
    const auto *majorList = panel->findChild<TCheckBoxList *>(QStringLiteral("major"));
    const auto *minorList = panel->findChild<TCheckBoxList *>(QStringLiteral("minor"));
    QVERIFY(chords->includedList()->count() > 0);
    // Makes sure that the loops below have rows to measure, since an empty list would pass without
    // a check.
    QVERIFY(majorList->count() > 0 && minorList->count() > 0);
    // With real fonts every chord name and every context, after its check
    // box, reads whole in its list.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The check box takes room beside the text, so its width is added for the two context lists.
    // The chord lists have none and use 0.
    const int checkWidth = majorList->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const QList<QPair<const TListWidget *, int>> lists{{chords->availableList(), 0},
                                                       {chords->includedList(), 0},
                                                       {majorList, checkWidth},
                                                       {minorList, checkWidth}};
    for (const auto &[list, indent] : lists) {
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            // The text must be strictly narrower than the viewport, box included. With a box 16
            // wide and a viewport of 200, a text may take up to 183.
            QVERIFY2(indent + list->fontMetrics().horizontalAdvance(text)
                         < list->viewport()->width(),
                     qPrintable(text));
        }
    }
}

KORVEL_TEST_MAIN(TestLevelEditorChord)
#include "tst_leveleditorchord.moc"

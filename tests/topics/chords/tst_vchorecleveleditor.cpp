/*
 * Runs the level editor of the two chord-recognition topics with real widgets and checks what it
 * puts back into the level. Most tests follow one path: open() makes a fixture with a new level
 * and an editor, the test fills in the level's fields, load() hands the level to the editor and
 * shows it, clicks change the choices, and storeLevel() copies them back for comparison. The
 * fixture owns the level and the drill the editor works on, so the editor is dropped first after
 * each test. Levels from the seed take a shorter path without a window and are also written to the
 * database.
 */
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorchord.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectdirections.h"
#include "editors/selectors/selectkeys.h"
#include "student/frminputstartnote.h"
#include "support/messageboxrecorder.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorecleveleditor.h"
#include "topics/chords/vchorectopic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using Ints = QList<int>;

constexpr int classical = TVChoRecTopic::classicalTopicNumber;
constexpr int jazz = TVChoRecTopic::jazzTopicNumber;

// Seed chords and contexts.
constexpr int dominantThirteenth = 1;
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int majorFirstDegree = 1;
constexpr int majorFourthDegree = 4;
constexpr int minorFourthDegree = 16;

// The index is the chordStyle value: style 0 is the block chord, 1 the arpeggio and 3 the chord
// followed by its arpeggio. The directions test relies on this order to tell which button must be
// checked.
const char *const playStyleButtons[] = {
    "playStyleBlock",         "playStyleArpeggio",           "playStyleArpeggioBlock",
    "playStyleBlockArpeggio", "playStyleBlockArpeggioBlock", "playStyleArpeggioBlockArpeggio"};

// The offscreen platform draws to no display, so the picture test is skipped there.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void clickRadio(QAbstractButton *button)
{
    // Clicks 5 pixels from the left edge, at half height, where the indicator is. A radio button
    // responds only over its indicator and label, so the centre of one stretched by its layout may
    // miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Ends the starting-note dialog unaccepted once it shows; records that it
// did.
void cancelWhenShown(bool *shown)
{
    // Has to be called before the click that opens the dialog. That click does not return while
    // the dialog is open, so the timer is left to fire inside the dialog's own event loop and
    // reject it there. The bool must outlive the timer, and it stays false if the active modal
    // widget is some other window or none.
    QTimer::singleShot(0, [shown] {
        auto *dialog = qobject_cast<TfrmInputStartNote *>(QApplication::activeModalWidget());
        *shown = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
}

// Appends a copy of the catalogue chord with those contexts chosen.
void addChord(TChordList &chords, int chordNum, const Ints &contexts)
{
    // setContexts hands over the list as a whole, so the chord ends up with exactly the contexts
    // named: {4} leaves chord 17 with context 4 alone, and an empty list leaves none.
    TChord *chord = chords.addChord(chordNum);
    QVERIFY(chord);
    TChordContextList chosen(false);
    TChordCatalogue::instance()->contextsByNumbers(contexts, chosen);
    chord->setContexts(chosen);
}

// Each chord as "number: contexts", the contexts sorted.
QStringList chordContexts(const TChordList &chords)
{
    QStringList texts;
    for (const TChord *chord : chords) {
        Ints numbers;
        for (const TChordContext *context : chord->contexts)
            numbers << context->CHORD_CONTEXT_NUM;
        // Sorting makes the text independent of the order in which contexts are stored, so chord
        // 17 with contexts 17 and 1 gives "17: 1, 17". The order of the chords themselves is kept
        // and does count in a comparison.
        std::sort(numbers.begin(), numbers.end());
        QStringList parts;
        for (int number : numbers)
            parts << QString::number(number);
        texts << QStringLiteral("%1: %2").arg(chord->CHORD_NUM).arg(parts.join(QLatin1String(", ")));
    }
    return texts;
}

} // namespace

// The chord-recognition level editor over the seed: every seeded level of
// both topics goes through it and is stored as it was, and a teacher's
// clicks on the play styles and the starting-note choices.
class TestVChoRecLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void topicsMakeTheEditor();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void voicingBelongsToTheJazzTopic_data();
    void voicingBelongsToTheJazzTopic();
    void directionsCountForTheArpeggioAlone_data();
    void directionsCountForTheArpeggioAlone();
    void fixedStartNeedsRoom_data();
    void fixedStartNeedsRoom();
    void keysModeAloneChoosesContexts();
    void pictureOnScreen();

private:
    // A fixture of the topic whose new level the editor shows.
    void open(int topic);
    void load();
    // Never returns null: a missing or wrongly typed widget ends the whole test program with its
    // name, so callers use the result directly.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Declared before the editor so that it is destroyed after it, the same order that cleanup()
    // follows.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Borrowed from the fixture and valid from open() until cleanup(). The test of seeded levels
    // does not call open() and leaves this null.
    TVChoRecLevel *m_level = nullptr;
};

// Runs after each test function and each of its data rows, so no level or editor carries over. The
// editor goes before the fixture whose drill it was given, and m_level is cleared because its
// object has gone with the fixture.
void TestVChoRecLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVChoRecLevelEditor::open(int topic)
{
    m_fixture = std::make_unique<TopicFixture>(topic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVChoRecLevel *>(m_fixture->level.get());
    QVERIFY(m_level);
    // Two octaves, 24 semitones, are the room that the fixed-start test measures its chords
    // against; a change here changes which of its rows should warn.
    m_level->startNoteRange.range.bottom = TPitch(TNoteNameClass::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(TNoteNameClass::nnC, 6);
    // Created without a parent, so the unique_ptr is its sole owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVChoRecLevelEditor *>(m_editor.get()));
}

// Call it after open() and once the level's fields are set, since loadLevel() is what carries them
// into the widgets.
void TestVChoRecLevelEditor::load()
{
    m_editor->setTopic(m_fixture->drill.get());
    // The editor finds its level through the drill. Checking that it is the same object matters
    // because the tests set fields on m_level beforehand and read them there after storeLevel().
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    // The tests' mouse clicks and isVisible() checks need a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVChoRecLevelEditor::topicsMakeTheEditor()
{
    for (TVChoRecTopic *topic : {&TVChoRecTopic::classical(), &TVChoRecTopic::jazz()}) {
        std::unique_ptr<TLevelEditor> editor(topic->createLevelEditor(nullptr));
        QVERIFY(qobject_cast<TVChoRecLevelEditor *>(editor.get()));
        QCOMPARE(editor->objectName(), QStringLiteral("TVChoRecEditForm"));
        QCOMPARE(editor->count(), 1);
        QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
        // No level has been loaded yet, so these are the editor's starting states. The voicing box
        // starts checked, which means an unchecked box in later tests is the result of loading.
        QVERIFY(!editor->findChild<QWidget *>(QStringLiteral("arpeggioBox"))->isEnabled());
        QVERIFY(editor->findChild<QCheckBox *>(QStringLiteral("useVoiced"))->isChecked());
    }
}

void TestVChoRecLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The database opened here just supplies the list of levels; each data row opens its own
    // through the fixture. Requiring more than zero rows makes a seed without such levels fail
    // instead of leaving nothing to test.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (211, 215)"))
            > 0);
}

// Loaded and stored back, the level writes the rows it was read from.
void TestVChoRecLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVChoRecLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    // Taken before the editor sees the level, as the state that the write at the end has to
    // reproduce.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    const QStringList chords = chordContexts(level->chords);
    // Without this, two empty lists would compare equal further down and prove nothing about the
    // contexts.
    QVERIFY(!chords.isEmpty());

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), level);
    // Loading is followed at once by storing, with no click between, so a difference found
    // afterwards comes from the editor itself. The chords are compared in memory before the write,
    // which separates a loss in the editor from one in the database.
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(chordContexts(level->chords), chords);
    QCOMPARE(level->check(), QString());

    // Nothing was changed by hand in the editor, so the flags are raised here before the write.
    level->modified = level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

void TestVChoRecLevelEditor::voicingBelongsToTheJazzTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("useVoiced");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("stored");
    // The level says voiced, yet the box must be hidden and unchecked, and storing must turn the
    // level's flag off.
    QTest::newRow("classical, voiced in the row") << classical << true << false << false;
    QTest::newRow("jazz, voiced") << jazz << true << true << true;
    QTest::newRow("jazz, plain") << jazz << false << true << false;
}

void TestVChoRecLevelEditor::voicingBelongsToTheJazzTopic()
{
    QFETCH(int, topic);
    QFETCH(bool, useVoiced);
    QFETCH(bool, boxShown);
    QFETCH(bool, stored);
    open(topic);
    m_level->useVoiced = useVoiced;
    load();
    QCOMPARE(child<QGroupBox>("useVoicedBox")->isVisible(), boxShown);
    QCOMPARE(child<QCheckBox>("useVoiced")->isChecked(), stored);
    m_editor->storeLevel();
    QCOMPARE(m_level->useVoiced, stored);
}

void TestVChoRecLevelEditor::directionsCountForTheArpeggioAlone_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("storedUp");
    QTest::addColumn<bool>("storedDown");
    QTest::addColumn<int>("storedStyle");
    QTest::newRow("chord - arpeggio, down stored")
        << int(TVChoRecLevel::ChordArpeggio) << true << false << true << false
        << int(TVChoRecLevel::ChordArpeggio);
    QTest::newRow("arpeggio, down only")
        << int(TVChoRecLevel::Arpeggio) << true << true << false << true
        << int(TVChoRecLevel::Arpeggio);
    // Style 7 has no button, so none of the six is checked after loading and the stored style
    // becomes -1. The directions are treated as for the other styles that are not a plain
    // arpeggio: disabled, with up alone.
    QTest::newRow("style no button has") << 7 << true << false << true << false << -1;
}

void TestVChoRecLevelEditor::directionsCountForTheArpeggioAlone()
{
    QFETCH(int, style);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(bool, storedUp);
    QFETCH(bool, storedDown);
    QFETCH(int, storedStyle);
    open(classical);
    m_level->chordStyle = style;
    // Up is set to the opposite of down, so these rows load with down alone. Where up is expected
    // to be stored, the editor must have replaced the level's direction.
    m_level->chords.chordUp = !down;
    m_level->chords.chordDown = down;
    load();
    auto *arpeggio = child<TSelectDirections>("arpeggioBox");
    QCOMPARE(arpeggio->isEnabled(), enabled);
    QCOMPARE(arpeggio->isChecked(TDirectionClass::dirUp), storedUp);
    QCOMPARE(arpeggio->isChecked(TDirectionClass::dirDown), storedDown);
    for (int id = 0; id < 6; ++id)
        QCOMPARE(child<QRadioButton>(playStyleButtons[id])->isChecked(), id == style);
    m_editor->storeLevel();
    QCOMPARE(m_level->chordStyle, storedStyle);
    QCOMPARE(m_level->chords.chordUp, storedUp);
    QCOMPARE(m_level->chords.chordDown, storedDown);

    // The teacher switches to the arpeggio and back to a block chord.
    clickRadio(child<QRadioButton>("playStyleArpeggio"));
    QVERIFY(arpeggio->isEnabled());
    QTest::mouseClick(arpeggio->directionBox(TDirectionClass::dirDown), Qt::LeftButton, {},
                      QPoint(5, 5));
    // The click flips whatever was loaded. In the "arpeggio, down only" row it clears the one
    // direction that was set, leaving neither; in the other two rows it adds down to up.
    QCOMPARE(arpeggio->isChecked(TDirectionClass::dirDown), !storedDown);
    clickRadio(child<QRadioButton>("playStyleBlock"));
    QVERIFY(!arpeggio->isEnabled());
    // Whichever combination the click left, even none at all, a block chord must be stored with up
    // set and down cleared.
    m_editor->storeLevel();
    QCOMPARE(m_level->chordStyle, int(TVChoRecLevel::BlockChord));
    QVERIFY(m_level->chords.chordUp);
    QVERIFY(!m_level->chords.chordDown);
}

void TestVChoRecLevelEditor::fixedStartNeedsRoom_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("fixedBefore");
    QTest::addColumn<bool>("warning");
    // A dominant thirteenth spans 21 semitones of the two octaves.
    QTest::newRow("arpeggio up and down") << int(TVChoRecLevel::Arpeggio) << true << false << true;
    // One direction needs 21 of the 24 semitones between the two Cs and fits. Up and down from the
    // same note would take 42, which is why the row above expects the warning.
    QTest::newRow("arpeggio up") << int(TVChoRecLevel::Arpeggio) << false << false << false;
    // Down is set here as well, but a block chord ignores it, so just the 21 semitones upward
    // count and no warning is due.
    QTest::newRow("block chords play upward")
        << int(TVChoRecLevel::BlockChord) << true << false << false;
    // Clicked again to change the fixed note; cancelled, the note stays.
    QTest::newRow("fixed already") << int(TVChoRecLevel::BlockChord) << false << true << false;
}

void TestVChoRecLevelEditor::fixedStartNeedsRoom()
{
    QFETCH(int, style);
    QFETCH(bool, down);
    QFETCH(bool, fixedBefore);
    QFETCH(bool, warning);
    open(classical);
    addChord(m_level->chords, majorTriad, {majorFirstDegree});
    addChord(m_level->chords, dominantThirteenth, {});
    m_level->chordStyle = style;
    // Up is not touched and keeps the value of a new level, which is true, so setting down means
    // both directions.
    m_level->chords.chordDown = down;
    m_level->startNoteRange.fixedStart = fixedBefore;
    load();
    QCOMPARE(child<QRadioButton>("startFixed")->isChecked(), fixedBefore);
    // Made before the click so that a warning raised by it is recorded and can be counted.
    TMessageBoxRecorder boxes;
    bool dialogShown = false;
    // Armed just for the rows that should reach the starting-note dialog. In the warning row
    // dialogShown stays false, matching the comparison below.
    if (!warning)
        cancelWhenShown(&dialogShown);
    clickRadio(child<QRadioButton>("startFixed"));
    QCOMPARE(boxes.count(), warning ? 1 : 0);
    if (warning) {
        QCOMPARE(boxes.last().caption, QStringLiteral("Chord selection"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("You can't select a fixed starting note or change your fixed "
                                "starting note, as the options you've chosen will result in a "
                                "range that is too large.\n\nYou will need to change some of "
                                "your chords, or select a different combination of Ascending "
                                "and Descending."));
        QCOMPARE(boxes.last().parent.data(), m_editor->window());
    }
    QCOMPARE(dialogShown, !warning);
    // Refused, or cancelled without an earlier fixed note: random again.
    QCOMPARE(child<QRadioButton>("startRandom")->isChecked(), !fixedBefore);
    QCOMPARE(child<QRadioButton>("startFixed")->isChecked(), fixedBefore);
    m_editor->storeLevel();
    QCOMPARE(m_level->startNoteRange.fixedStart, fixedBefore);
}

// The contexts and keys open in keys mode; leaving it gives every chord
// its default contexts back.
void TestVChoRecLevelEditor::keysModeAloneChoosesContexts()
{
    open(classical);
    addChord(m_level->chords, majorTriad, {majorFourthDegree});
    addChord(m_level->chords, minorTriad, {minorFourthDegree});
    m_level->startKeys = true;
    m_level->keys = {TKey(TTonalityClass::tonMajor, 1, true)};
    load();
    auto *keys = child<TSelectKeys>("selectKeys");
    auto *contexts = child<QWidget>("contextGroup");
    QVERIFY(child<QRadioButton>("startKeys")->isChecked());
    QVERIFY(keys->isEnabled());
    QVERIFY(contexts->isEnabled());
    m_editor->storeLevel();
    // In keys mode the chosen contexts come back unchanged, one for each chord. After the switch
    // to a random start the same chords hold 1 and 17, and 2 and 13, so neither 4 nor 16 survives.
    QCOMPARE(chordContexts(m_level->chords), (QStringList{"17: 4", "26: 16"}));
    QCOMPARE(m_level->keys.size(), 1);

    clickRadio(child<QRadioButton>("startRandom"));
    QVERIFY(!keys->isEnabled());
    QVERIFY(!contexts->isEnabled());
    m_editor->storeLevel();
    QVERIFY(!m_level->startKeys);
    QCOMPARE(chordContexts(m_level->chords), (QStringList{"17: 1, 17", "26: 2, 13"}));
}

// Under Xvfb: the editor as the teacher sees it, its boxes whole.
void TestVChoRecLevelEditor::pictureOnScreen()
{
    // The skip ends the test before a fixture or editor is made.
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // The jazz topic is needed because the voicing box, which must be visible below, is hidden for
    // the classical one.
    open(jazz);
    addChord(m_level->chords, majorTriad, {majorFirstDegree});
    addChord(m_level->chords, minorTriad, {});
    addChord(m_level->chords, dominantThirteenth, {});
    m_level->chordStyle = TVChoRecLevel::Arpeggio;
    m_level->useVoiced = true;
    m_level->startKeys = true;
    m_level->keys = {TKey::cMajor()};
    m_level->controllers.setController(TLevelControllers::Piano, true);
    load();
    // At the size a host's layout gives it.
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vchorecleveleditor"));
    QVERIFY(!picture.image().isNull());
    const QRect page = m_editor->rect();
    for (const char *name : {"playChordBox", "arpeggioBox", "useVoicedBox", "selectControllers",
                             "startGroup", "selectKeys", "selectChords"}) {
        auto *box = child<QWidget>(name);
        QVERIFY2(box->isVisible(), name);
        // A box's position is relative to its own parent, so it is mapped to the editor before
        // comparing. The page must contain the whole rectangle; a box cut off at an edge fails
        // even though isVisible() is true for it.
        QVERIFY2(page.contains(QRect(box->mapTo(m_editor.get(), QPoint()), box->size())), name);
    }
    for (const char *name : {"playStyleBlock", "playStyleArpeggio", "playStyleArpeggioBlock",
                             "playStyleBlockArpeggio", "playStyleBlockArpeggioBlock",
                             "playStyleArpeggioBlockArpeggio", "useVoiced", "startRandom",
                             "startFixed", "startKeys"}) {
        auto *button = child<QAbstractButton>(name);
        // A button narrower than its size hint would have its label cut off, which isVisible()
        // does not show.
        QVERIFY2(button->isVisible() && button->width() >= button->sizeHint().width(), name);
    }
}

KORVEL_TEST_MAIN(TestVChoRecLevelEditor)
#include "tst_vchorecleveleditor.moc"

/*
 * Clicks through the level editor and checks that its boxes, the stored level and the range dialog
 * agree. Each test opens a seeded level with edit(), which loads it into the boxes; storeLevel()
 * carries the ticks back into the level that level() returns. Unticking a chord size clears and
 * disables the choices under it, whereas loading a level keeps ticks that are stored for a size
 * that is off. Controls are found by their object names, so a renamed control has to be renamed
 * here too.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "student/frminputrange.h"
#include "support/modalwidget.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrecleveleditor.h"
#include "topics/pitch/vnotrectopic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

using L = TVNotRecLevel;

// For looping only: the order differs from that of the chordTypes array, so a position here is no
// index into it.
const char *const chordBoxNames[] = {"major_root", "minor_root", "major_1st",
                                     "minor_1st",  "major_2nd",  "minor_2nd"};
const char *const threeNoteBoxNames[] = {"question_2_top_note", "question_2_middle_note",
                                         "question_2_bottom_note", "question_2_tonic_note"};

} // namespace

// The note-recognition level editor on the seeded levels: what it loads and
// stores, the chord sizes that open and clear their choices, the span the
// range dialog gets, and a level left asking nothing.
class TestVNotRecLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seededLevelsLoadAndStoreUnchanged();
    void disabledBoxesStillShowStoredTicks();
    void uncheckingTwoNoteChordsClearsTheirNotes();
    void uncheckingThreeNoteChordsClearsTriadsAndNotes();
    void rangeDialogGetsTheWidestChord_data();
    void rangeDialogGetsTheWidestChord();
    void nothingTickedIsValidButFailsTheCheck();
    void pictureOnScreen();

private:
    void edit(int levelDefNum);
    // Gives null when the editor has no child of that type and name.
    template <typename T> T *child(const char *name) const
    {
        return m_editor->findChild<T *>(QLatin1String(name));
    }
    void click(const char *box);
    TVNotRecLevel *level() const;

    TemporaryHome m_home;
    // Declared before the editor, which gets a raw pointer to the fixture's drill and so must be
    // destroyed first.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TVNotRecLevelEditor> m_editor;
};

void TestVNotRecLevelEditor::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVNotRecLevelEditor::init()
{
    // Tests change the level objects, so each one starts from a fixture of its own with freshly
    // read levels.
    m_fixture = std::make_unique<TopicFixture>(TVNotRecTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    m_editor.reset(qobject_cast<TVNotRecLevelEditor *>(
        m_fixture->topic->createLevelEditor(nullptr)));
    QVERIFY(m_editor);
}

void TestVNotRecLevelEditor::cleanup()
{
    // The editor goes first, while the drill it was given still exists.
    m_editor.reset();
    m_fixture.reset();
}

void TestVNotRecLevelEditor::edit(int levelDefNum)
{
    // The current level is chosen before the drill is handed over, and level() is asked only after
    // that, since it reads the level from the editor. The number check makes sure that both mean
    // the same level.
    m_fixture->drill->setCurrentLevel(levelDefNum);
    m_editor->setTopic(m_fixture->drill.get());
    QVERIFY(level());
    QCOMPARE(level()->levelDefNum, levelDefNum);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVNotRecLevelEditor::click(const char *box)
{
    auto *check = child<QCheckBox>(box);
    QVERIFY2(check, box);
    // A check box reacts only on its indicator and text, while a click without a position goes to
    // the middle of the widget, which can lie beyond a short text. Four pixels from the left edge
    // is on the indicator.
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(4, check->height() / 2));
}

TVNotRecLevel *TestVNotRecLevelEditor::level() const
{
    return qobject_cast<TVNotRecLevel *>(m_editor->level());
}

void TestVNotRecLevelEditor::seededLevelsLoadAndStoreUnchanged()
{
    for (const TLevel *seeded : m_fixture->seededLevels) {
        edit(seeded->levelDefNum);
        TVNotRecLevel *edited = level();
        // Taken as copies, because storeLevel() writes into this same object and a reference would
        // be compared with itself.
        const auto types = edited->questionTypes;
        const auto twoNotes = edited->twoNoteTargets;
        const auto chords = edited->chordTypes;
        const auto threeNotes = edited->threeNoteTargets;
        QCOMPARE(child<QGroupBox>("question_1_box")->isEnabled(), types[L::TwoNoteChords]);
        QCOMPARE(child<QGroupBox>("question_2_box")->isEnabled(), types[L::ThreeNoteChords]);
        m_editor->storeLevel();
        QCOMPARE(edited->questionTypes, types);
        QCOMPARE(edited->twoNoteTargets, twoNotes);
        QCOMPARE(edited->chordTypes, chords);
        QCOMPARE(edited->threeNoteTargets, threeNotes);
        // Storing the same ticks must not count as a change.
        QVERIFY(!edited->modified);
    }
}

// A stored tick of a chord size that is off shows on its disabled box.
void TestVNotRecLevelEditor::disabledBoxesStillShowStoredTicks()
{
    m_fixture->drill->setCurrentLevel(23301);
    auto *stored = qobject_cast<TVNotRecLevel *>(m_fixture->drill->currentTopicLevel());
    // Set before edit(), which is what loads the flags into the boxes. Level 23301 has only
    // two-note chords on, so both ticks belong to the size that is off.
    stored->chordTypes[L::MinorRoot] = true;
    stored->threeNoteTargets[L::TonicNote] = true;
    edit(23301);
    auto *minorRoot = child<QCheckBox>("minor_root");
    QVERIFY(!minorRoot->isEnabled());
    QVERIFY(minorRoot->isChecked());
    QVERIFY(!child<QCheckBox>("question_2_tonic_note")->isEnabled());
    QVERIFY(child<QCheckBox>("question_2_tonic_note")->isChecked());
    QVERIFY(child<QCheckBox>("question_1_top_note")->isEnabled());
}

void TestVNotRecLevelEditor::uncheckingTwoNoteChordsClearsTheirNotes()
{
    // This level is seeded with both two-note targets on, so the cleared boxes below are a real
    // change.
    edit(23301);
    click("question_1");
    QVERIFY(!child<QGroupBox>("question_1_box")->isEnabled());
    for (const char *name : {"question_1_top_note", "question_1_bottom_note"}) {
        QVERIFY2(!child<QCheckBox>(name)->isChecked(), name);
        QVERIFY2(!child<QCheckBox>(name)->isEnabled(), name);
    }
    // Ticking the size again opens the two boxes but does not bring their old ticks back.
    click("question_1");
    QVERIFY(child<QGroupBox>("question_1_box")->isEnabled());
    for (const char *name : {"question_1_top_note", "question_1_bottom_note"}) {
        QVERIFY2(child<QCheckBox>(name)->isEnabled(), name);
        QVERIFY2(!child<QCheckBox>(name)->isChecked(), name);
    }
    m_editor->storeLevel();
    QCOMPARE(level()->twoNoteTargets, (std::array<bool, L::TwoNoteTargetCount>{false, false}));
    // The level was loaded with both targets on and now stores neither, which marks it as changed.
    QVERIFY(level()->modified);
}

void TestVNotRecLevelEditor::uncheckingThreeNoteChordsClearsTriadsAndNotes()
{
    edit(23306);
    // Confirms that there are ticks to lose before the click takes them away.
    QVERIFY(child<QCheckBox>("major_root")->isChecked());
    QVERIFY(child<QCheckBox>("question_2_tonic_note")->isChecked());
    click("question_2");
    QVERIFY(!child<QGroupBox>("question_2_box")->isEnabled());
    for (const char *name : chordBoxNames) {
        QVERIFY2(!child<QCheckBox>(name)->isChecked(), name);
        QVERIFY2(!child<QCheckBox>(name)->isEnabled(), name);
    }
    for (const char *name : threeNoteBoxNames)
        QVERIFY2(!child<QCheckBox>(name)->isChecked(), name);
    m_editor->storeLevel();
    // Two-note chords were already off in level 23306, so no chord size is left, and that is the
    // first thing check() asks about.
    QCOMPARE(level()->check(),
             QStringLiteral("You must select whether to practise 2 or 3 note chords! (or both)"));
}

void TestVNotRecLevelEditor::rangeDialogGetsTheWidestChord_data()
{
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("span");

    // Root positions span 7 semitones, a first inversion 8 and a two-note chord 12. The last row
    // has both sizes on, and the 12 outweighs the 7 of the triads.
    QTest::newRow("root positions") << 23306 << QStringList() << 7;
    QTest::newRow("a first inversion added") << 23306 << QStringList{"major_1st"} << 8;
    QTest::newRow("two-note chords") << 23301 << QStringList() << 12;
    QTest::newRow("two-note chords added to triads") << 23306 << QStringList{"question_1"} << 12;
}

void TestVNotRecLevelEditor::rangeDialogGetsTheWidestChord()
{
    QFETCH(int, levelDefNum);
    QFETCH(QStringList, clicks);
    QFETCH(int, span);

    edit(levelDefNum);
    for (const QString &name : clicks)
        click(qPrintable(name));
    // Each start value is the opposite of what is expected, so the test fails if the dialog never
    // opens.
    int shownSpan = -1;
    bool upward = false;
    bool downward = true;
    // Has to be set up before the click: a modal dialog holds up the click that opens it, so only
    // this handler can read the dialog and close it.
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        shownSpan = dialog->range().semis;
        upward = dialog->range().up;
        downward = dialog->range().down;
        dialog->close();
    });
    QTest::mouseClick(child<QPushButton>("btnRange"), Qt::LeftButton);
    QCOMPARE(shownSpan, span);
    QVERIFY(upward);
    QVERIFY(!downward);
    // A voice range closes unchecked; the accepted range counts as a change.
    QCOMPARE(level()->startNoteRange.range.rangeType, int(TPitchRange::Vocal));
    QVERIFY(level()->modified);
}

// The page accepts having no chord size ticked; it is the level's own check() that refuses it.
// Level 23304 has only two-note chords on, so a single click gets there.
void TestVNotRecLevelEditor::nothingTickedIsValidButFailsTheCheck()
{
    edit(23304);
    click("question_1");
    m_editor->storeLevel();
    QVERIFY(m_editor->isValid());
    QVERIFY(!level()->check().isEmpty());
}

// The editor as a teacher sees it over the level of major and minor
// triads: every control shows whole inside the page.
void TestVNotRecLevelEditor::pictureOnScreen()
{
    edit(23306);
    // At its size hint the page has just the room it asks for, so a control that does not fit
    // shows up here.
    m_editor->resize(m_editor->sizeHint());
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vnotrecleveleditor"));
    QVERIFY(!picture.image().isNull());
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QList<const char *> names{"LMDGroupBox3", "question_1", "question_2", "question_1_box",
                              "question_2_box", "btnRange"};
    for (const char *name : chordBoxNames)
        names << name;
    for (const char *name : threeNoteBoxNames)
        names << name;
    for (const char *name : names) {
        auto *part = child<QWidget>(name);
        QVERIFY2(part && part->isVisible(), name);
        // Positions are relative to each control's parent, and some controls sit inside group
        // boxes, so the corner is mapped to the editor before the comparison.
        const QRect area(part->mapTo(m_editor.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_editor->rect().contains(area), name);
    }
    // A button narrower than its size hint would cut off its text. Hidden buttons and those
    // without text are passed over, as they have none to lose.
    for (auto *check : m_editor->findChildren<QAbstractButton *>()) {
        if (check->isVisible() && !check->text().isEmpty())
            QVERIFY2(check->width() >= check->sizeHint().width(), qPrintable(check->text()));
    }
}

KORVEL_TEST_MAIN(TestVNotRecLevelEditor)
#include "tst_vnotrecleveleditor.moc"

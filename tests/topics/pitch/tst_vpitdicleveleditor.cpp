/*
 * Works the pitch-dictation editor through its widgets, found by object name, and then looks at
 * the level behind it. open() builds a fixture on one seeded level, has the topic create the
 * editor and loads the level; tests then click or type, call storeLevel and read m_level.
 * loadLevel carries the level into the widgets and storeLevel carries the widgets back, so a
 * change on the page counts for the level only after storing. m_level is a plain pointer to a
 * level reached through the fixture, which must outlive both it and the editor.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/selectclefs.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectstartingpitch.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vpitdiclevel.h"
#include "topics/pitch/vpitdicleveleditor.h"
#include "topics/pitch/vpitdictopic.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVPitDicTopic::topicNumber;
// Do, re, mi: notated, piano, the tonic chord.
constexpr int firstLevel = 24401;
// Both question types in keys to two accidentals.
constexpr int bothTypesLevel = 24403;

// Goes by the platform plugin in use: offscreen draws into memory, and any other name counts as a
// screen.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// findChild searches the whole tree below the editor and needs both the class and the object name
// to match, otherwise it gives null. The names used in these tests must therefore stay equal to
// the ones set on the widgets.
template <class Widget>
Widget *child(const QWidget *editor, const char *name)
{
    return editor->findChild<Widget *>(QLatin1String(name));
}

// A click on the box itself, where its mark and text are.
void clickBox(QAbstractButton *box)
{
    // By default mouseClick aims at the middle of the widget. A box stretched by its layout can be
    // much wider than its text, and a click in the empty part would not toggle it, so the point
    // lies 8 pixels from the left edge.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

} // namespace

// The pitch-dictation level editor: what a new level shows, the
// controllers kept for notated questions only, the number of pitches held
// to 3..16, the rhythm settings left as they were, every seeded level
// stored unchanged and the page on screen.
class TestVPitDicLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each row of a test with data, also
    // when it failed.
    void cleanup();
    void newLevelShowsItsDefaults();
    void controllersServeNotatedQuestionsOnly();
    void numberOfPitchesStaysWithinThreeToSixteen();
    void levelWithoutQuestionTypeIsRefused();
    void startingContextIsStoredAsChosen();
    void rhythmSettingsAreLeftAsTheyWere();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void pictureOnScreen();

private:
    // Leaves the editor loaded but not shown. Tests that click or type call show() and wait for
    // the window themselves.
    void open(int levelDefNum);

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    TVPitDicLevel *m_level = nullptr;
};

void TestVPitDicLevelEditor::cleanup()
{
    // The editor goes first, while the topic and the level it was given still exist.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVPitDicLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVPitDicLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    // Made through the topic and not by its constructor, so the check below also covers which
    // editor class the topic chooses. It has no parent, so m_editor owns it.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVPitDicLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    // The editor finds its level through the drill. It must be the very object m_level points to,
    // or the tests would read a level that storeLevel does not change.
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
}

void TestVPitDicLevelEditor::newLevelShowsItsDefaults()
{
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // Declared after the fixture and so destroyed before it, the same order that cleanup() keeps
    // for the members.
    TVPitDicLevelEditor editor(nullptr);
    editor.setTopic(fixture.drill.get());
    QCOMPARE(editor.level(), fixture.level.get());
    editor.loadLevel();
    QCOMPARE(editor.objectName(), QStringLiteral("TVPitDicEditForm"));
    QCOMPARE(editor.count(), 2);
    QCOMPARE(editor.tabText(0), QStringLiteral("General"));
    QCOMPARE(editor.tabText(1), QStringLiteral("Notes"));
    QCOMPARE(editor.currentIndex(), 0);
    QVERIFY(child<QCheckBox>(&editor, "qtype_notate")->isChecked());
    QVERIFY(!child<QCheckBox>(&editor, "qtype_scale_degree")->isChecked());
    QCOMPARE(child<QSpinBox>(&editor, "num_pitches")->value(), 3);
    QVERIFY(child<QCheckBox>(&editor, "display_first_note")->isChecked());
    QVERIFY(child<QCheckBox>(&editor, "student_playback")->isChecked());
    // Starts at a value that is no context. The tonic chord is 0, so a variable starting at 0
    // would hide a selector that wrote nothing.
    int context = -1;
    child<TSelectStartingPitch>(&editor, "selectStartingPitch")->startingPitch(context);
    QCOMPARE(context, int(TLevelStartingPitch::TonicChord));
    auto *clefs = child<TSelectClefs>(&editor, "selectClefs");
    // All four clefs are offered side by side; the treble alone is checked.
    QVERIFY(clefs->altoClef() && clefs->tenorClef());
    QVERIFY(!clefs->verticalLayout());
    QVERIFY(clefs->isChecked(TClefTypeClass::ctTreble));
    for (int clef : {TClefTypeClass::ctAlto, TClefTypeClass::ctTenor, TClefTypeClass::ctBass})
        QVERIFY(!clefs->isChecked(clef));
}

// Unchecking the notation question disables the controllers, and the
// level then keeps none.
void TestVPitDicLevelEditor::controllersServeNotatedQuestionsOnly()
{
    // This level also asks for scale degrees, so it still has a question type, and passes its
    // check, once notation is switched off.
    open(bothTypesLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // Shows that the level has a controller to lose; without it the count of 0 after storing would
    // prove nothing.
    QVERIFY(m_level->controllers.enabled[TLevelControllers::Piano]);
    auto *controllers = child<TSelectControllers>(m_editor.get(), "selectControllers");
    auto *notate = child<QCheckBox>(m_editor.get(), "qtype_notate");
    QVERIFY(controllers->isEnabled());
    clickBox(notate);
    QVERIFY(!controllers->isEnabled());
    // The click has changed only the page so far. Storing takes the state of the disabled selector
    // to the level: none enabled, no default and other entry not disabled.
    m_editor->storeLevel();
    QVERIFY(!m_level->questionTypes[TVPitDicLevel::PlaceOnStaff]);
    QCOMPARE(m_level->controllers.enabledCount(), 0);
    QCOMPARE(m_level->controllers.defaultController, TLevelControllers::noController);
    QVERIFY(!m_level->controllers.disableOtherEntry);
    QCOMPARE(m_level->check(), QString());
    // A second click brings the selector back, so disabling it is not final.
    clickBox(notate);
    QVERIFY(controllers->isEnabled());
}

void TestVPitDicLevelEditor::numberOfPitchesStaysWithinThreeToSixteen()
{
    open(firstLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    auto *spin = child<QSpinBox>(m_editor.get(), "num_pitches");
    QCOMPARE(spin->value(), 3);
    // The level starts at 3, the lower end, so a step down must leave the value alone.
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(spin->value(), 3);
    // With the text selected, the typed digits replace the 3 and are not added to it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("20"));
    QTest::keyClick(spin, Qt::Key_Enter);
    // What remains after typing 20 depends on which digits the spin box accepts, so only the upper
    // limit is checked here.
    QVERIFY(spin->value() <= TVPitDicLevel::maxPitches);
    // From 3 to 16 takes 13 steps, so twenty presses reach the top from any value in the range,
    // and the presses left over must not go past it.
    for (int press = 0; press < 20; ++press)
        QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), TVPitDicLevel::maxPitches);
    m_editor->storeLevel();
    QCOMPARE(m_level->numPitches, TVPitDicLevel::maxPitches);
    QCOMPARE(m_level->check(), QString());
}

void TestVPitDicLevelEditor::levelWithoutQuestionTypeIsRefused()
{
    open(bothTypesLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // The level has both types, so one click on each box leaves none checked.
    clickBox(child<QCheckBox>(m_editor.get(), "qtype_notate"));
    clickBox(child<QCheckBox>(m_editor.get(), "qtype_scale_degree"));
    // Storing does not hold the level back: it takes over the page as it is, and the refusal comes
    // from check().
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QStringLiteral("You must select at least one question type!"));
}

void TestVPitDicLevelEditor::startingContextIsStoredAsChosen()
{
    open(firstLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    auto *selector = child<TSelectStartingPitch>(m_editor.get(), "selectStartingPitch");
    // The level begins with the tonic chord, so the chord is tried last. Each pass then moves to a
    // context other than the current one, and a click without effect would show.
    for (const auto &[name, context] :
         {std::pair<const char *, int>{"cadence", TLevelStartingPitch::PerfectCadence},
          {"note", TLevelStartingPitch::TonicNote},
          {"chord", TLevelStartingPitch::TonicChord}}) {
        clickBox(child<QRadioButton>(selector, name));
        m_editor->storeLevel();
        QCOMPARE(m_level->melodyRhythm.startingPitch.value, context);
    }
}

// The page has no rhythm settings: what the level held stays.
void TestVPitDicLevelEditor::rhythmSettingsAreLeftAsTheyWere()
{
    open(firstLevel);
    // A reference into the level, so the comparisons at the end see whatever storeLevel wrote
    // there.
    TLevelMelodyRhythm &part = m_level->melodyRhythm;
    part.numberOfBars = 3;
    part.simpleRhythmLevel = 5;
    part.playFirstNote = false;
    part.timeSigs = {{true, false, true, false, true, false}};
    // open() loaded the level before these values were set. It is loaded again so that the editor
    // has seen them before it stores.
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(part.numberOfBars, 3);
    QCOMPARE(part.simpleRhythmLevel, 5);
    QVERIFY(!part.playFirstNote);
    QCOMPARE(part.timeSigs, (std::array<bool, TLevelMelodyRhythm::timeSigCount>{
                                {true, false, true, false, true, false}}));
}

void TestVPitDicLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Adds a row for each level that the condition selects. A count of 0 fails here, since
    // otherwise a seed without such levels would leave the next test with nothing to check.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
            > 0);
}

// Loaded and stored back, every seeded level writes the rows it was read
// from: the level row and its melody and controller rows.
void TestVPitDicLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    const QStringList before = m_fixture->storedRows(levelDefNum);
    // More than one row means that detail rows were found besides the level's own row, so the
    // comparison at the end covers them too.
    QVERIFY(before.size() > 1);
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // No field was edited, so the level and its details are marked by hand. Otherwise the rows
    // could match merely because nothing had been written.
    m_level->modified = true;
    m_level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// Under Xvfb, both tabs of the level of both question types, saved as
// korvel-vpitdicleveleditor-general.png and -notes.png: every group shows
// whole inside the page.
void TestVPitDicLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Set up before the editor is made, and kept to the end of the test, so the sizes below are
    // measured with the style sheet in force.
    const StyleSheetInForce styleSheet;
    open(bothTypesLevel);
    m_editor->adjustSize();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture general(m_editor.get(), QStringLiteral("vpitdicleveleditor-general"));
    QVERIFY(!general.image().isNull());
    QWidget *page = m_editor->widget(0);
    for (const char *name : {"QuestionTypeGroup", "selectClefs", "LMDGroupBox2", "selectKeySigs",
                             "selectControllers", "LMDGroupBox11", "selectStartingPitch",
                             "qtype_scale_degree", "num_pitches", "student_playback"}) {
        auto *widget = child<QWidget>(page, name);
        QVERIFY2(widget && widget->isVisible(), name);
        // A widget may sit inside a group box, where its own position is relative to that box. Its
        // corner is mapped to the page first, so that both rectangles use the same coordinates.
        QVERIFY2(page->rect().contains(QRect(widget->mapTo(page, QPoint()), widget->size())),
                 name);
        // A widget narrower than its minimum size hint would have its text or controls cut off
        // even though it lies within the page.
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
    }
    // The pages of tabs that are not current are hidden, so the melody part can be visible only
    // after this switch.
    m_editor->setCurrentIndex(1);
    const WidgetPicture notes(m_editor.get(), QStringLiteral("vpitdicleveleditor-notes"));
    QWidget *melody = child<QWidget>(m_editor.get(), "levelEditorMelody");
    QVERIFY(melody && melody->isVisible());
    QVERIFY(m_editor->rect().contains(QRect(melody->mapTo(m_editor.get(), QPoint()),
                                            melody->size())));
}

KORVEL_TEST_MAIN(TestVPitDicLevelEditor)
#include "tst_vpitdicleveleditor.moc"

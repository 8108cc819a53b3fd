/*
 * Drives the tuning level editor the way a user would, with keys and clicks, and checks what
 * reaches the level object. Most tests call open(), which builds a fixture on one seeded level,
 * creates the editor from the topic, hands it the drill and loads the level; the editor and
 * m_level then share one object, so storeLevel() can be checked through m_level. cleanup() takes
 * both down after each run. The remaining tests build a bare editor to look at its defaults and
 * its hint text, or route the example to a recording MIDI output.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/midifile/midimessage.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/pitch/vtunleveleditor.h"
#include "topics/pitch/vtuntopic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVTunTopic::topicNumber;
// Sharp or flat on unisons, 40 cents out.
constexpr int firstLevel = 23201;
// Both questions on every interval, 10 cents out, answers within 5.
constexpr int lastLevel = 23204;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Finds a descendant by object name and type, and returns null when either does not match. The
// names passed in must therefore stay equal to the object names in the form.
template <class Widget>
Widget *child(const QWidget *editor, const char *name)
{
    return editor->findChild<Widget *>(QLatin1String(name));
}

// A click on the box itself, where its mark and text are.
void clickBox(QCheckBox *box)
{
    // Without a position QTest clicks the centre of the widget. A check box reacts only on its
    // mark and text, so in a box much wider than its text the centre would miss; 8 pixels from the
    // left edge lands on the mark.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

} // namespace

// The tuning level editor: its two sliders and their boxes, the answer
// variation kept within the mistuning, the tune question enabling the
// answer variation, the stored values and the change flag, and the
// example played with its bend centred again.
class TestVTunLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot of this name after each test function and after each data row, so no
    // row inherits the level or editor of the one before.
    void cleanup();
    void newEditorShowsTheDefaults();
    void answerVariationNeverExceedsTheMistuning();
    void loadingPullsTheAnswerVariationIn();
    void tuneQuestionEnablesTheAnswerVariation();
    void storingWithoutChangeLeavesTheFlag_data();
    void storingWithoutChangeLeavesTheFlag();
    void clickedControlsAreStored();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void exampleIsBentAndStoringCentresIt();
    void hintFollowsTheTerminology_data();
    void hintFollowsTheTerminology();
    void pictureOnScreen();

private:
    // The editor over the seeded level of that number, loaded.
    void open(int levelDefNum);

    // Declared ahead of the editor so that it is destroyed after it: members go in reverse order,
    // and the editor works on the fixture's drill and level.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Not owned; it points to a level held by the fixture and is valid only as long as m_fixture
    // is.
    TVTunLevel *m_level = nullptr;
};

void TestVTunLevelEditor::cleanup()
{
    // The editor goes first because it still refers to the drill and the level, which go with the
    // fixture.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVTunLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVTunLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    // Created without a parent, so the unique_ptr is its sole owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVTunLevelEditor *>(m_editor.get()));
    // The editor gets its level through the drill, so this has to come before loadLevel(). The
    // compare that follows makes sure it is the very object m_level points to, not a copy; the
    // tests rely on that when they change m_level or read it after a store.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
}

void TestVTunLevelEditor::newEditorShowsTheDefaults()
{
    // No topic is set and no level loaded, so the values seen are the ones the editor starts with.
    TVTunLevelEditor editor(nullptr);
    QCOMPARE(editor.objectName(), QStringLiteral("TVTunEditForm"));
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(child<QLineEdit>(&editor, "tuning_slider_text")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLineEdit>(&editor, "answer_slider_text")->text(), QStringLiteral("10"));
    // The upper end of the answer slider is the current mistuning, here 25, not a fixed number.
    QCOMPARE(child<QSlider>(&editor, "answer_slider")->maximum(), 25);
    QCOMPARE(child<QSlider>(&editor, "tuning_slider")->maximum(),
             TVTunLevel::mostTuningVariation);
    QVERIFY(child<QCheckBox>(&editor, "question_1")->isChecked());
    QVERIFY(child<QCheckBox>(&editor, "interval_unison")->isChecked());
}

// The mistuning moved down to 8 with the keyboard takes the answer
// variation of 10 down with it.
void TestVTunLevelEditor::answerVariationNeverExceedsTheMistuning()
{
    open(firstLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    auto *tuning = child<QSlider>(m_editor.get(), "tuning_slider");
    auto *answer = child<QSlider>(m_editor.get(), "answer_slider");
    QCOMPARE(tuning->value(), 40);
    QCOMPARE(answer->value(), 10);
    // Down by pages of 5 to 10, then by single cents.
    for (int page = 0; page < 6; ++page)
        QTest::keyClick(tuning, Qt::Key_PageDown);
    // Six pages of 5 take 40 down to 10. The answer variation of 10 now equals its limit and is
    // still allowed; the next step down is the first that has to move it.
    QCOMPARE(answer->value(), 10);
    QTest::keyClick(tuning, Qt::Key_Left);
    QTest::keyClick(tuning, Qt::Key_Left);
    QCOMPARE(tuning->value(), 8);
    QCOMPARE(child<QLineEdit>(m_editor.get(), "tuning_slider_text")->text(), QStringLiteral("8"));
    // The limit follows the mistuning to 8, and a slider whose maximum drops below its value takes
    // the maximum as its value. Level 23201 does not ask the tune question, so the limit holds and
    // is stored even while the answer group is disabled.
    QCOMPARE(answer->maximum(), 8);
    QCOMPARE(answer->value(), 8);
    QCOMPARE(child<QLineEdit>(m_editor.get(), "answer_slider_text")->text(), QStringLiteral("8"));
    m_editor->storeLevel();
    QCOMPARE(m_level->tuningVariation, 8);
    QCOMPARE(m_level->answerVariation, 8);
}

void TestVTunLevelEditor::loadingPullsTheAnswerVariationIn()
{
    open(firstLevel);
    // An answer variation of 20 over a mistuning of 15 is a pair the sliders cannot show, so it is
    // put into the level directly and loaded again.
    m_level->tuningVariation = 15;
    m_level->answerVariation = 20;
    // Cleared so that the flag found set at the end stems from the load and store below.
    m_level->modified = false;
    m_editor->loadLevel();
    QCOMPARE(child<QLineEdit>(m_editor.get(), "tuning_slider_text")->text(), QStringLiteral("15"));
    QCOMPARE(child<QLineEdit>(m_editor.get(), "answer_slider_text")->text(), QStringLiteral("15"));
    m_editor->storeLevel();
    QCOMPARE(m_level->answerVariation, 15);
    // No control was touched, yet the stored 15 differs from the 20 in the level, and that
    // difference counts as a change.
    QVERIFY(m_level->modified);
}

void TestVTunLevelEditor::tuneQuestionEnablesTheAnswerVariation()
{
    open(firstLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    auto *group = child<QGroupBox>(m_editor.get(), "grpAnswerVariation");
    auto *tune = child<QCheckBox>(m_editor.get(), "question_2");
    // Level 23201 has the tune question off, so the group must already be disabled by loading,
    // before the first click.
    QVERIFY(!tune->isChecked());
    QVERIFY(!group->isEnabled());
    clickBox(tune);
    QVERIFY(group->isEnabled());
    clickBox(tune);
    QVERIFY(!group->isEnabled());
}

void TestVTunLevelEditor::storingWithoutChangeLeavesTheFlag_data()
{
    QTest::addColumn<bool>("modified");
    // With the flag clear, a store that marks the row regardless would fail; with it set, a store
    // that resets the flag and so loses an earlier change would fail.
    QTest::newRow("clear") << false;
    QTest::newRow("set") << true;
}

void TestVTunLevelEditor::storingWithoutChangeLeavesTheFlag()
{
    QFETCH(bool, modified);
    open(lastLevel);
    m_level->modified = modified;
    m_editor->storeLevel();
    QCOMPARE(m_level->modified, modified);
}

// Each control a teacher changes reaches its field and marks the row.
void TestVTunLevelEditor::clickedControlsAreStored()
{
    open(firstLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // Each click flips a box from its loaded state: the first question and the unison go off, the
    // tune question and the fifth come on. This covers both directions for questions and
    // intervals.
    for (const char *name : {"question_1", "question_2", "interval_unison", "interval_fifth"})
        clickBox(child<QCheckBox>(m_editor.get(), name));
    m_editor->storeLevel();
    QVERIFY(m_level->modified);
    QVERIFY(!m_level->questionTypes[TVTunLevel::SharpOrFlat]);
    QVERIFY(m_level->questionTypes[TVTunLevel::TuneInterval]);
    QCOMPARE(QList<bool>({m_level->intervals[0], m_level->intervals[1], m_level->intervals[2],
                          m_level->intervals[3]}),
             QList<bool>({false, false, true, false}));
    QCOMPARE(m_level->check(), QString());
    // Takes away the last interval. The store still writes this state into the level; refusing it
    // is left to check().
    clickBox(child<QCheckBox>(m_editor.get(), "interval_fifth"));
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QStringLiteral("You haven't selected any intervals!"));
}

void TestVTunLevelEditor::seededLevelsStoreUnchanged_data()
{
    // This database serves to list the levels and closes with the function; the test opens its own
    // for each row. The column levelDefNum that the test fetches has to come from
    // addSyllabusLevelRows().
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Demands at least one row, so that a filter matching nothing cannot pass as success.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
            > 0);
}

// Loaded and stored back, every seeded level is as it was read: nothing
// is marked changed and a write stores the same row.
void TestVTunLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    const QStringList before = m_fixture->storedRows(levelDefNum);
    // Without this, two empty lists would compare equal at the end and prove nothing.
    QVERIFY(!before.isEmpty());
    m_level->modified = false;
    m_editor->storeLevel();
    QVERIFY(!m_level->modified);
    QCOMPARE(m_level->check(), QString());
    // The store has just left the flag clear, so it is raised by hand for the write. An unchanged
    // row afterwards shows that loading and storing altered no column.
    m_level->modified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// "Play" sounds a unison whose second note is flat by the mistuning on
// the first program; storing stops it and centres the bend.
void TestVTunLevelEditor::exampleIsBentAndStoringCentresIt()
{
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // Drops whatever opening the output sent, so that the lists below hold messages from the
    // example alone.
    output->forget();
    open(firstLevel);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QCOMPARE(child<QSlider>(m_editor.get(), "tuning_slider")->value(), 40);
    auto *play = child<QPushButton>(m_editor.get(), "btnPlayExample");
    QCOMPARE(play->text(), QStringLiteral("Play"));
    QTest::mouseClick(play, Qt::LeftButton);
    // Playing goes on in the background, so this keeps the event loop running until two notes have
    // sounded or the wait times out.
    QTRY_VERIFY(output->noteOnKeys().size() >= 2);
    // With the usual bend range of two semitones, 200 cents span 8192 steps below the centre of
    // 8192. Flat by 40 cents is 40 / 200 * 8192 = 1638.4 steps, and 8192 - 1638.4 rounds to 6554.
    QCOMPARE(output->pitchBends(TVTunDrill::upperChannel), QList<int>{6554});
    QVERIFY(output->shortWords().contains(programChangeMessage(TVTunDrill::upperChannel, 1)));
    // Cut to two keys because the notes sounded together may already have arrived. Both keys are
    // 60, as the mistuning lies in the bend and not in the key.
    QCOMPARE(output->noteOnKeys().mid(0, 2), (QList<int>{60, 60}));
    m_editor->storeLevel();
    // Looks at the last bend, since the one from playing is still in the list. A channel left bent
    // would detune whatever is played on it next.
    QCOMPARE(output->pitchBends(TVTunDrill::upperChannel).last(), PitchBendCentre);
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // The audio system is shared by the whole program and cleanup() does not touch it, so the
    // player is stopped and detached from the hub here.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
}

void TestVTunLevelEditor::hintFollowsTheTerminology_data()
{
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QString>("unit");
    QTest::newRow("American") << 1 << "half-step";
    QTest::newRow("British") << 0 << "semitone";
}

void TestVTunLevelEditor::hintFollowsTheTerminology()
{
    QFETCH(int, terminology);
    QFETCH(QString, unit);
    // A full copy of the shared settings, put back below once the editor exists.
    const TProgramSettings saved = *TProgramSettings::instance();
    TProgramSettings::instance()->LANG_RHYTHM = terminology;
    TVTunLevelEditor editor(nullptr);
    // Restored before the compare, because a failing QCOMPARE returns at once and would leave the
    // changed terminology to later tests. It also shows that the hint is fixed when the editor is
    // built: the label is read after the restore and must still use the row's unit.
    TProgramSettings::setInstance(saved);
    QCOMPARE(child<QLabel>(&editor, "centsInfo")->text(),
             QStringLiteral("There are 100 cents in a %1.  We have limited the possibilities here "
                            "to between 1 and 40 cents.  Click on the Play buttons to hear an "
                            "example.")
                 .arg(unit));
}

// Under Xvfb: the page of the last level, every control checked and both
// variations shown, saved as korvel-vtunleveleditor.png.
void TestVTunLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // A named local, so that it lives until the picture is taken and the labels are measured.
    const StyleSheetInForce styleSheet;
    open(lastLevel);
    m_editor->adjustSize();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vtunleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (const char *name : {"grpQuestionTypes", "grpQuestionVariation", "grpIntervals",
                             "grpAnswerVariation", "question_1", "question_2", "interval_octave",
                             "tuning_slider", "btnPlayExample", "centsInfo", "answer_slider",
                             "answer_slider_text", "LMDSimpleLabel1", "LMDSimpleLabel3"}) {
        // Looked up as a plain QWidget, so that group boxes, sliders, buttons and labels can share
        // one list.
        auto *widget = child<QWidget>(m_editor.get(), name);
        QVERIFY2(widget && widget->isVisible(), name);
        // The widget's rectangle is moved into the editor's coordinates, however deeply it is
        // nested, and must lie wholly inside the page.
        QVERIFY2(m_editor->rect().contains(
                     QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Measures the height the text needs when wrapped to the label's width; more than the
            // label offers would mean lines cut off.
            const QRect text = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap, label->text());
            QVERIFY2(text.height() <= label->contentsRect().height(), name);
        }
    }
    QCOMPARE(child<QLineEdit>(m_editor.get(), "tuning_slider_text")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(m_editor.get(), "answer_slider_text")->text(), QStringLiteral("5"));
}

KORVEL_TEST_MAIN(TestVTunLevelEditor)
#include "tst_vtunleveleditor.moc"

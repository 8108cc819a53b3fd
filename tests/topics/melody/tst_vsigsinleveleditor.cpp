/*
 * Drives the editor as a user would and compares the widgets with the level behind them. A test
 * calls open(), which builds a fixture on one seeded level, creates the topic's editor, gives it
 * the fixture's drill and shows it. From then on m_level and the editor work on the same level:
 * loadLevel() carries its values onto the page, storeLevel() carries the page back, and the checks
 * read m_level directly. cleanup() drops all of this after each test, so edits to a level do not
 * reach the next one through these members.
 */
#include "editors/panels/leveleditormelody.h"
#include "editors/selectors/selectclefs.h"
#include "editors/selectors/selectkeysigs.h"
#include "editors/selectors/selectstartingpitch.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/melody/vsigsinleveleditor.h"
#include "topics/melody/vsigsinlevel.h"
#include "topics/melody/vsigsintopic.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// C major, do, re and mi, with the solfege syllables.
constexpr int firstLevel = 24501;
// Twelve notes in the voice clef.
constexpr int lastLevel = 24504;

bool onScreen()
{
    // Qt's offscreen platform draws without a display, so the picture test uses this to skip
    // itself there.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Clicks near the left edge, at mid height, where the indicator sits in a left-to-right layout. A
// check box stretched by its layout ignores clicks beyond its indicator and text, so a click at
// its centre could miss.
void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

} // namespace

// The sight-singing level editor: its tabs, the note count kept to 3..16,
// the solfege box as the level's solfege controller, what the page stores
// from real clicks and the grid of clefs with the voice clef.
class TestVSigSinLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void loadsTheFirstStep();
    void noteCountIsKeptInRange_data();
    void noteCountIsKeptInRange();
    void solfegeBoxIsTheSolfegeController();
    void clicksAreStored();
    void clefGridHoldsTheVoiceClef();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    // Finds a descendant by object name and type together. A missing one ends the program through
    // qFatal, so callers use the result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Members are destroyed in reverse order, so the editor goes before the fixture whose drill it
    // was given, the same order cleanup() keeps.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Not owned: it points at the drill's current level and is valid only while the fixture lives.
    TVSigSinLevel *m_level = nullptr;
};

// Qt Test runs this after every test function and every data row, also when one fails or is
// skipped. The editor goes first because it was handed the fixture's drill.
void TestVSigSinLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVSigSinLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(TVSigSinTopic::topicNumber, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVSigSinLevel *>(m_fixture->drill->currentTopicLevel());
    QVERIFY(m_level);
    QCOMPARE(m_level->levelDefNum, levelDefNum);
    // Created without a parent, so the unique_ptr is its only owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVSigSinLevelEditor *>(m_editor.get()));
    // loadLevel() takes no argument, so the drill has to be set before it.
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    // Clicks, visibility and positions are only meaningful once the window is up and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVSigSinLevelEditor::loadsTheFirstStep()
{
    open(firstLevel);
    QCOMPARE(m_editor->count(), 2);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("General"));
    QCOMPARE(m_editor->tabText(1), QStringLiteral("Notes"));
    QCOMPARE(m_editor->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>("num_pitches")->value(), 3);
    QVERIFY(child<QCheckBox>("play_first_note")->isChecked());
    QVERIFY(child<QCheckBox>("show_solfege_syllables")->isChecked());
    QVERIFY(!child<TSelectKeySigs>("selectKeySigs")->displayShowKeySig());
}

// The ends 3 and 16 stay as they are, and one step outside is pulled in: 2 shows as 3, 17 as 16.
void TestVSigSinLevelEditor::noteCountIsKeptInRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("two") << 2 << 3;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("sixteen") << 16 << 16;
    QTest::newRow("seventeen") << 17 << 16;
}

// A count outside the box's range shows as its nearest end, which is what
// storing writes.
void TestVSigSinLevelEditor::noteCountIsKeptInRange()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    open(firstLevel);
    // Set behind the editor's back, after open() has already loaded the seeded count, hence the
    // second loadLevel().
    m_level->numPitches = stored;
    m_editor->loadLevel();
    QCOMPARE(child<QSpinBox>("num_pitches")->value(), shown);
    m_editor->storeLevel();
    QCOMPARE(m_level->numPitches, shown);
    QCOMPARE(m_level->check(), QString());
}

// The first level's only controller is the solfege ladder: unticking the
// box leaves none, and no default; ticking it makes it the default again.
void TestVSigSinLevelEditor::solfegeBoxIsTheSolfegeController()
{
    open(firstLevel);
    QCOMPARE(m_level->controllers.defaultController, int(TLevelControllers::Solfege));
    auto *solfege = child<QCheckBox>("show_solfege_syllables");
    clickBox(solfege);
    m_editor->storeLevel();
    QVERIFY(!m_level->controllers.enabled[TLevelControllers::Solfege]);
    QCOMPARE(m_level->controllers.defaultController, int(TLevelControllers::noController));
    // The same box again, now starting from a level with no controllers.
    clickBox(solfege);
    m_editor->storeLevel();
    QCOMPARE(m_level->controllers.defaultController, int(TLevelControllers::Solfege));
}

// Options, clefs, keys and the starting context changed with the mouse go
// into the level.
void TestVSigSinLevelEditor::clicksAreStored()
{
    open(lastLevel);
    // Both must start off, as a click only toggles: one click each then has to turn them on. The
    // octave option starts on in this level, so its click turns it off.
    QVERIFY(!m_level->giveFeedback && !m_level->melodyRhythm.playFirstNote);
    clickBox(child<QCheckBox>("give_feedback"));
    clickBox(child<QCheckBox>("play_first_note"));
    clickBox(child<QCheckBox>("different_octave_OK"));
    auto *clefs = child<TSelectClefs>("selectClefs");
    clickBox(clefs->clefBox(TClefTypeClass::ctBass));
    // The voice clef's box is found under ctPercussion. It is this level's only clef, so the bass
    // ticked just before is what lets check() pass at the end.
    clickBox(clefs->clefBox(TClefTypeClass::ctPercussion));
    auto *keys = child<TSelectKeySigs>("selectKeySigs");
    // The level selects signatures up to three sharps, so the fourth is new.
    clickBox(keys->sharpButton(4));
    QAbstractButton *cadence = child<TSelectStartingPitch>("selectStartingPitch")
                                   ->buttons()
                                   ->button(TLevelStartingPitch::PerfectCadence);
    QVERIFY(cadence);
    clickBox(cadence);
    m_editor->storeLevel();
    QVERIFY(m_level->giveFeedback);
    QVERIFY(m_level->melodyRhythm.playFirstNote);
    QVERIFY(!m_level->differentOctaveOk);
    QVERIFY(m_level->melodyRhythm.clefs.bass);
    QVERIFY(!m_level->melodyRhythm.clefs.voice);
    QVERIFY(m_level->melodyRhythm.keySignatures.sharps[4]);
    QCOMPARE(m_level->melodyRhythm.startingPitch.value, int(TLevelStartingPitch::PerfectCadence));
    // The level's two tonalities were not touched and must survive the store.
    QCOMPARE(m_level->melodyRhythm.melody.items.size(), 2);
    QCOMPARE(m_level->check(), QString());
}

// Treble and alto in the first row, bass and tenor in the second, the
// voice clef across the third.
void TestVSigSinLevelEditor::clefGridHoldsTheVoiceClef()
{
    open(lastLevel);
    auto *clefs = child<TSelectClefs>("selectClefs");
    QCOMPARE(clefs->title(), QStringLiteral("Clefs"));
    const auto box = [clefs](int clef) { return clefs->clefBox(clef); };
    QCheckBox *voice = box(TClefTypeClass::ctPercussion);
    QVERIFY(voice->isVisible());
    QCOMPARE(voice->text(), QStringLiteral("Best Clef for Voice type"));
    QVERIFY(voice->isChecked());
    QVERIFY(!box(TClefTypeClass::ctTreble)->isChecked());
    // x() and y() count from the parent widget, so boxes are compared with one another, never with
    // fixed pixel values.
    const int firstRow = box(TClefTypeClass::ctTreble)->y();
    QCOMPARE(box(TClefTypeClass::ctAlto)->y(), firstRow);
    QVERIFY(box(TClefTypeClass::ctAlto)->x() > box(TClefTypeClass::ctTreble)->x());
    const int secondRow = box(TClefTypeClass::ctBass)->y();
    QVERIFY(secondRow > firstRow);
    QCOMPARE(box(TClefTypeClass::ctTenor)->y(), secondRow);
    QCOMPARE(box(TClefTypeClass::ctBass)->x(), box(TClefTypeClass::ctTreble)->x());
    QCOMPARE(box(TClefTypeClass::ctTenor)->x(), box(TClefTypeClass::ctAlto)->x());
    QVERIFY(voice->y() > secondRow);
    QCOMPARE(voice->x(), box(TClefTypeClass::ctTreble)->x());
}

// Under Xvfb: the editor over the last step, its boxes and their texts
// whole, on both tabs.
void TestVSigSinLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(lastLevel);
    m_editor->adjustSize();
    const WidgetPicture general(m_editor.get(), QStringLiteral("vsigsinleveleditor"));
    QVERIFY(!general.image().isNull());
    QList<const QWidget *> shown;
    // The editor's own rectangle, starting at 0,0. Each widget's top left corner is mapped into
    // the editor below, so both sides of contains() use the same coordinates.
    const QRect page = m_editor->rect();
    for (const char *name : {"LMDGroupBox2", "LMDGroupBox11", "selectStartingPitch",
                             "selectClefs", "selectKeySigs", "play_first_note",
                             "different_octave_OK", "give_feedback", "show_solfege_syllables"}) {
        auto *widget = child<QWidget>(name);
        shown << widget;
        QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
    }
    auto *clefs = child<TSelectClefs>("selectClefs");
    // Reached through clefBox() rather than by object name, so it is added apart from the loop.
    shown << clefs->clefBox(TClefTypeClass::ctPercussion);
    QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // A tab widget shows only its current page, so the melody panel has to be brought to the front
    // before it is pictured and measured.
    m_editor->setCurrentIndex(1);
    const WidgetPicture notes(m_editor.get(), QStringLiteral("vsigsinleveleditor-notes"));
    QVERIFY(!notes.image().isNull());
    cut = widgetNotShownWhole({child<QWidget>("levelEditorMelody")});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

KORVEL_TEST_MAIN(TestVSigSinLevelEditor)
#include "tst_vsigsinleveleditor.moc"

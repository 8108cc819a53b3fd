/*
 * Drives the two-part singing level editor with real mouse and key events and reads the outcome
 * back from the level object. Each test first builds a fixture, over a new level or a seeded one,
 * and openOn then creates the editor through the topic, hands it the drill, loads the level and
 * shows the window. Page edits reach the level through storeLevel or when the range button is
 * clicked. The range dialog is modal, so its handler has to be registered before that click.
 */
#include "editors/selectors/selectnotewidget.h"
#include "student/frminputrange.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/notepicking.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/melody/vcousinleveleditor.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/melody/vcousintopic.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

// Either line over five chords.
constexpr int eitherLineLevel = 23103;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Clicks near the left edge, on the indicator: a box can be stretched wider than its caption, and
// its centre may then lie where Qt takes no click.
void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

} // namespace

// The two-part singing level editor: a new level's chord count, what the
// page stores from real clicks, and the range dialog, which measures the
// range against an octave and leaves the page's changes in the level
// whatever it answers.
class TestVCouSinLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newLevelShowsAndStoresThreeChords();
    void clicksAreStored();
    void rangeKeepsThePageWhenCancelled();
    void rangeNarrowerThanAnOctaveIsRefused();
    void pictureOnScreen();

private:
    // The editor over the level the drill holds.
    void openOn(TTopicLevel *level);
    void openSeeded(int levelDefNum);
    // Finds a widget by type and object name, so renaming one in the form breaks the tests. It
    // stops the run when nothing matches, because QVERIFY returns without a value and cannot be
    // used in a function that returns one.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Declared before the editor, so that destruction in reverse order also drops the editor
    // first.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Not owned: it points at the level held by the fixture and is valid only as long as that is.
    TVCouSinLevel *m_level = nullptr;
};

void TestVCouSinLevelEditor::initTestCase()
{
    qRegisterMetaType<TNoteName>("TNoteName");
}

void TestVCouSinLevelEditor::cleanup()
{
    // The editor refers to the fixture's drill and level, so it has to go before them.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVCouSinLevelEditor::openOn(TTopicLevel *level)
{
    m_level = qobject_cast<TVCouSinLevel *>(level);
    QVERIFY(m_level);
    // Created without a parent, which leaves the unique_ptr as the only owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVCouSinLevelEditor *>(m_editor.get()));
    // The editor takes its level from the drill, so the drill must already have this one as its
    // current level.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVCouSinLevelEditor::openSeeded(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(TVCouSinTopic::topicNumber, levelDefNum);
    QVERIFY(m_fixture);
    openOn(m_fixture->drill->currentTopicLevel());
}

// The new level's two chords, below the box's range, show and are stored
// as three, so that the stored level passes.
void TestVCouSinLevelEditor::newLevelShowsAndStoresThreeChords()
{
    m_fixture = std::make_unique<TopicFixture>(TVCouSinTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    openOn(m_fixture->level.get());
    // Loading leaves the level at 2; only the spin box has lifted the value to its minimum of 3.
    // The level changes with storeLevel below.
    QCOMPARE(m_level->chordCount, TVCouSinLevel::newLevelChords);
    QCOMPARE(child<QSpinBox>("num_chord")->value(), 3);
    QCOMPARE(child<QSpinBox>("num_chord")->minimum(), 3);
    QCOMPARE(child<QSpinBox>("num_chord")->maximum(), 8);
    QVERIFY(child<QCheckBox>("question_top")->isChecked());
    QVERIFY(child<QCheckBox>("question_bottom")->isChecked());
    m_editor->storeLevel();
    QCOMPARE(m_level->chordCount, 3);
    QCOMPARE(m_level->check(), QString());
}

void TestVCouSinLevelEditor::clicksAreStored()
{
    openSeeded(eitherLineLevel);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    clickBox(child<QCheckBox>("question_top"));
    auto *chords = child<QSpinBox>("num_chord");
    chords->setFocus();
    // The seeded level has five chords, so two steps of one give 5 + 2 = 7.
    QTest::keyClick(chords, Qt::Key_Up);
    QTest::keyClick(chords, Qt::Key_Up);
    m_editor->storeLevel();
    QVERIFY(!m_level->questionTypes[TVCouSinLevel::TopLine]);
    QVERIFY(m_level->questionTypes[TVCouSinLevel::BottomLine]);
    QCOMPARE(m_level->chordCount, 7);
    // Past the top of the box nothing changes.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(chords, Qt::Key_Up);
    // From 7 the first press gives 8, and the other two are held at the maximum.
    m_editor->storeLevel();
    QCOMPARE(m_level->chordCount, 8);
}

// What the page holds reaches the level before the dialog opens; a
// cancelled dialog changes no range.
void TestVCouSinLevelEditor::rangeKeepsThePageWhenCancelled()
{
    openSeeded(eitherLineLevel);
    clickBox(child<QCheckBox>("question_bottom"));
    child<QSpinBox>("num_chord")->setValue(6);
    const TPitchRange before = m_level->startNoteRange.range;
    // These start as the opposite of what is expected, so a handler that never ran cannot pass.
    bool shown = false;
    int span = 0;
    bool upward = false;
    bool downward = true;
    // Registered ahead of the click, which does not return until the dialog has closed.
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        shown = true;
        span = dialog->range().semis;
        upward = dialog->range().up;
        downward = dialog->range().down;
        // Changes the choice before rejecting, so that there is something for the cancel to
        // discard.
        clickBox(dialog->rangeCustom());
        dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>("btnRange"), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(span, TVCouSinLevel::rangeSpan);
    QVERIFY(upward && !downward);
    // storeLevel is not called in this test: the range button alone has brought the page's values
    // here.
    QVERIFY(m_level->questionTypes[TVCouSinLevel::TopLine]);
    QVERIFY(!m_level->questionTypes[TVCouSinLevel::BottomLine]);
    QCOMPARE(m_level->chordCount, 6);
    QCOMPARE(m_level->startNoteRange.range, before);
}

// The dialog refuses a custom range of eleven semitones and takes one of
// an octave, which the level then passes with.
void TestVCouSinLevelEditor::rangeNarrowerThanAnOctaveIsRefused()
{
    openSeeded(eitherLineLevel);
    TMessageBoxRecorder boxes;
    bool stayedOpen = false;
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        clickBox(dialog->rangeCustom());
        // C4 to B4 spans 11 semitones, one short of the octave; C5 below makes it 12.
        pickNoteOnStaff(dialog->bottomNote(), N::nnC, 4);
        pickNoteOnStaff(dialog->topNote(), N::nnB, 4);
        dialog->close();
        stayedOpen = dialog->isVisible();
        pickNoteOnStaff(dialog->topNote(), N::nnC, 5);
        dialog->close();
    });
    QTest::mouseClick(child<QPushButton>("btnRange"), Qt::LeftButton);
    QVERIFY(stayedOpen);
    // One box in all: the second close was accepted without a message.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Your range is not wide enough for the content that you have "
                            "already selected!\n\nYou will need to enlarge your range."));
    QCOMPARE(m_level->startNoteRange.range.rangeType, int(TPitchRange::Custom));
    QCOMPARE(m_level->startNoteRange.range.top, TPitch(N::nnC, 5));
    QCOMPARE(m_level->check(), QString());
    // Set past the dialog, to show that the level's own check refuses 11 semitones too.
    m_level->startNoteRange.range.top = TPitch(N::nnB, 4);
    QVERIFY(!m_level->check().isEmpty());
}

// Under Xvfb: the editor over a seeded level, its boxes and texts whole.
void TestVCouSinLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    openSeeded(eitherLineLevel);
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vcousinleveleditor"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> shown;
    const QRect page = m_editor->rect();
    for (const char *name : {"LMDGroupBox2", "question_top", "question_bottom", "LMDGroupBox1",
                             "num_chord", "btnRange"}) {
        auto *widget = child<QWidget>(name);
        shown << widget;
        // Some widgets may sit inside group boxes, so their positions are mapped to the editor
        // before comparing.
        QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                 name);
    }
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

KORVEL_TEST_MAIN(TestVCouSinLevelEditor)
#include "tst_vcousinleveleditor.moc"

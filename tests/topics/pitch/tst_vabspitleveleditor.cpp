/*
 * Drives the absolute pitch level editor as a user would, with clicks and keys, and compares the
 * level before and after. A fixture supplies the topic, its drill and a level, and is built anew
 * for each test. The usual path is to change the level, call open() to load it into the widgets,
 * operate them, and call storeLevel() to copy them back. The range test leaves out the last step,
 * because the range button has to bring the level up to date by itself. The last test looks at the
 * layout and is skipped without a screen.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/selectnotes.h"
#include "student/frminputrange.h"
#include "support/modalwidget.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspitlevel.h"
#include "topics/pitch/vabspitleveleditor.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using Level = TVAbsPitLevel;
constexpr int topicNumber = 242;

// Judged by the platform plugin in use: whatever is not offscreen counts as a screen, and so does
// Xvfb, which is served by the X11 plugin.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

template <int Count>
QString flags(const bool (&values)[Count])
{
    QString text;
    for (const bool value : values)
        text += value ? '1' : '0';
    return text;
}

// Every setting the editor shows, as one text.
QString settingsText(const Level &level)
{
    QString pitches;
    for (const bool on : level.allowedPitches.pitchClasses)
        pitches += on ? '1' : '0';
    // The call with five texts fills %1 to %5 at once; the single calls then fill the lowest
    // marker left, so their order has to stay minimum, piano, tuning. The start note range is not
    // part of the text and is compared separately.
    return QStringLiteral("%1 %2 %3 %4 %5 min %6 piano %7 A %8")
        .arg(flags(level.questionTypes), pitches, flags(level.chordTypes), flags(level.answerBy),
             flags(level.playMethods))
        .arg(level.minInterval)
        .arg(level.usePianoOnly)
        .arg(level.tuningA);
}

// Presses near the left edge at half height, where a check box or radio button has its indicator.
// The default position is the centre, which misses when the widget is much wider than its label,
// since such buttons react on indicator and label alone.
void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

} // namespace

// The absolute pitch level editor over the drill of a topic fixture: the
// seeded levels go through it unchanged, the question types enable their
// groups, and the range button prepares the range for the range dialog.
class TestVAbsPitLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seededLevelsLoadAndStoreUnchanged();
    void unsetMinimumShowsAFifth();
    void randomInstrumentLoads();
    void recallOnlyDisablesTheOtherGroups();
    void tuningStaysWithinItsLimits();
    void rangeButtonPreparesTheRange();
    void pictureOnScreen();

private:
    void open();
    template <class Widget = QWidget>
    Widget *find(const char *name) const
    {
        // A wrong name or a wrong Widget type finds nothing, and qFatal() then ends the program,
        // so callers use the result unchecked.
        auto *widget = m_editor->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    std::unique_ptr<TopicFixture> m_fixture;
    // Points at the level held by m_fixture, valid from init() until cleanup() drops the fixture.
    Level *m_level = nullptr;
    std::unique_ptr<TVAbsPitLevelEditor> m_editor;
};

void TestVAbsPitLevelEditor::init()
{
    m_fixture = std::make_unique<TopicFixture>(topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<Level *>(m_fixture->level.get());
    QVERIFY(m_level);
}

void TestVAbsPitLevelEditor::cleanup()
{
    // The editor works on the fixture's drill, so it is destroyed before the fixture.
    m_editor.reset();
    m_fixture.reset();
}

// Builds a new editor and fills it from the drill's current level, so a test changes or selects
// the level before calling this. loadLevel() takes no argument and relies on the topic set just
// before it. A second call replaces the editor of the first, as the loop over the seeded levels
// does.
void TestVAbsPitLevelEditor::open()
{
    // Created without a parent, so the unique pointer is the one owner.
    m_editor.reset(
        qobject_cast<TVAbsPitLevelEditor *>(m_fixture->topic->createLevelEditor(nullptr)));
    QVERIFY(m_editor);
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVAbsPitEditForm"));
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVAbsPitLevelEditor::seededLevelsLoadAndStoreUnchanged()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(m_fixture->drill->topicLevels.size(), 10);
    for (TTopicLevel *topicLevel : m_fixture->drill->topicLevels) {
        auto *level = qobject_cast<Level *>(topicLevel);
        QVERIFY(level);
        // Both snapshots are copies taken before the editor opens, because storeLevel() writes
        // into this same level object.
        const QString before = settingsText(*level);
        const TPitchRange range = level->startNoteRange.range;
        m_fixture->drill->setCurrentLevel(level->levelDefNum);
        open();
        m_editor->storeLevel();
        QCOMPARE(settingsText(*level), before);
        QVERIFY(level->startNoteRange.range == range);
    }
}

void TestVAbsPitLevelEditor::unsetMinimumShowsAFifth()
{
    // A minimum of 0 counts as unset. The box shows the fifth in its place, and storing writes its
    // 7 semitones, so the level does not get its 0 back.
    m_level->minInterval = 0;
    open();
    QCOMPARE(find<TComboBox>("minInterval")->currentText(), QStringLiteral("perfect 5th"));
    QCOMPARE(find<TComboBox>("minInterval")->count(), 12);
    m_editor->storeLevel();
    QCOMPARE(m_level->minInterval, 7);
}

void TestVAbsPitLevelEditor::randomInstrumentLoads()
{
    m_level->usePianoOnly = false;
    open();
    QVERIFY(find<QRadioButton>("midiRandom")->isChecked());
    QVERIFY(!find<QRadioButton>("midiPiano")->isChecked());
    clickBox(find<QRadioButton>("midiPiano"));
    m_editor->storeLevel();
    QVERIFY(m_level->usePianoOnly);
}

// Recall only: the groups of the other types are disabled and keep their
// choices, which are stored as they are.
void TestVAbsPitLevelEditor::recallOnlyDisablesTheOtherGroups()
{
    // With one pitch, which the level starts with, these turn on all three types that use the
    // groups, so the four groups begin enabled.
    m_level->questionTypes[Level::TwoPitches] = true;
    m_level->questionTypes[Level::Chord] = true;
    m_level->chordTypes[Level::Augmented] = false;
    m_level->answerBy[Level::AnswerOnScreen] = false;
    open();
    for (const char *group : {"SineGroup", "MinIntervalGroup", "ChordGroup", "AnswerByGroup"})
        QVERIFY2(find(group)->isEnabled(), group);
    // Recall is ticked before the others are cleared, so some question type is on after each
    // click.
    clickBox(find<QCheckBox>("pitchRecall"));
    for (const char *box : {"identifyPitch", "identify2Pitches", "identifyChord"})
        clickBox(find<QCheckBox>(box));
    for (const char *group : {"SineGroup", "MinIntervalGroup", "ChordGroup", "AnswerByGroup"})
        QVERIFY2(!find(group)->isEnabled(), group);
    for (const char *stays : {"MidiGroup", "selectNotes", "btnRange"})
        QVERIFY2(find(stays)->isEnabled(), stays);
    m_editor->storeLevel();
    // 11011 and 10 are the choices made before the editor opened: a disabled group is stored as it
    // stands and not reset.
    QCOMPARE(flags(m_level->questionTypes), QStringLiteral("0001"));
    QCOMPARE(flags(m_level->chordTypes), QStringLiteral("11011"));
    QCOMPARE(flags(m_level->answerBy), QStringLiteral("10"));
    QCOMPARE(flags(m_level->playMethods), QStringLiteral("11"));
    QVERIFY(m_level->check().isEmpty());
}

void TestVAbsPitLevelEditor::tuningStaysWithinItsLimits()
{
    open();
    auto *tuning = find<QSpinBox>("tuning");
    QCOMPARE(tuning->value(), 440);
    QCOMPARE(tuning->suffix(), QStringLiteral(" Hz"));
    tuning->setFocus();
    // Ten steps up from 440 would reach 450 but stop at 445; twenty down from there would reach
    // 425 but stop at 435.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(tuning, Qt::Key_Up);
    QCOMPARE(tuning->value(), 445);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(tuning, Qt::Key_Down);
    QCOMPARE(tuning->value(), 435);
    m_editor->storeLevel();
    QCOMPARE(m_level->tuningA, 435);
}

// With chord questions of dominant sevenths only, the dialog is told a
// span of ten semitones, upward only, before the caller stores anything;
// closing it accepts the range.
void TestVAbsPitLevelEditor::rangeButtonPreparesTheRange()
{
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom = TPitch(TNoteNameClass::nnC, 5);
    m_level->startNoteRange.range.top = TPitch(TNoteNameClass::nnC, 6);
    open();
    clickBox(find<QCheckBox>("identifyChord"));
    clickBox(find<QCheckBox>("identifyPitch"));
    for (const char *box : {"chordsMaj", "chordsMin", "chordsAug", "chordsDim"})
        clickBox(find<QCheckBox>(box));
    // These start at values the dialog must not report, and asked is kept apart, so a dialog that
    // did not open can't pass for one with the right range.
    int span = -1;
    bool up = false;
    bool down = true;
    bool asked = false;
    // Registered before the click, because the dialog opens during it and the callback has to be
    // waiting to read and close it.
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        asked = true;
        span = dialog->range().semis;
        up = dialog->range().up;
        down = dialog->range().down;
        QVERIFY(dialog->rangeVocal()->isVisible());
        dialog->close();
    });
    QTest::mouseClick(find<QPushButton>("btnRange"), Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(span, 10);
    QVERIFY(up && !down);
    // The test makes no call of storeLevel(), so these ticks reached the level through the range
    // button.
    QCOMPARE(flags(m_level->questionTypes), QStringLiteral("0010"));
    QCOMPARE(m_level->startNoteRange.range.rangeType, int(TPitchRange::Custom));
}

void TestVAbsPitLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_level->questionTypes[Level::Chord] = true;
    open();
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vabspitleveleditor"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> controls;
    for (const char *name :
         {"identifyPitch", "allowSineWaves", "tuning", "allowMidi", "identify2Pitches",
          "minInterval", "identifyChord", "chordsMaj", "chordsMin", "chordsAug", "chordsDim",
          "chordsDom7", "pitchRecall", "selectNotes", "answerStaff", "answerOnScreen", "midiPiano",
          "midiRandom", "btnRange", "Alabel"})
        controls << find(name);
    QCOMPARE(widgetNotShownWhole(controls), QString());
    // Taken after adjustSize(). A control's position is relative to its own parent, so mapTo()
    // turns it into editor coordinates before it is compared with the page.
    const QRect page = m_editor->rect();
    for (const QWidget *control : controls)
        QVERIFY2(page.contains(QRect(control->mapTo(m_editor.get(), QPoint()), control->size())),
                 qPrintable(control->objectName()));
}

KORVEL_TEST_MAIN(TestVAbsPitLevelEditor)
#include "tst_vabspitleveleditor.moc"

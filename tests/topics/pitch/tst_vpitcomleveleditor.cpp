/*
 * Drives the editor of a pitch comparison level as a student would, by mouse and keyboard, and
 * compares what it shows with what it stores. Each test gets a new fixture with a topic, a drill
 * and a level; it sets the level's fields first and then calls open(), which builds the editor and
 * loads the level into it. Changes made in the widgets are looked for in the level after
 * storeLevel(). The widgets are found by their object names, so renaming one in the editor breaks
 * the tests here.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/selectnotes.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomlevel.h"
#include "topics/pitch/vpitcomleveleditor.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 236;

// On the offscreen platform the picture test is skipped.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Every setting of a level as one text.
QString settingsText(const TVPitComLevel &level)
{
    QString notes;
    for (const bool on : level.allowedNotes.pitchClasses)
        notes += on ? '1' : '0';
    // The first seeded level, for example, reads "type 0 higher 1 lower 1 same 0 instruments 10
    // from 7 to 12 101011010101". The two instrument flags stand together as one pair of digits,
    // same before different.
    return QStringLiteral("type %1 higher %2 lower %3 same %4 instruments %5%6 from %7 to %8 %9")
        .arg(level.melodyBars)
        .arg(level.allowHigher)
        .arg(level.allowLower)
        .arg(level.allowSame)
        .arg(level.sameInstrument)
        .arg(level.differentInstrument)
        .arg(level.minInterval)
        .arg(level.maxInterval)
        .arg(notes);
}

void clickBox(QAbstractButton *box)
{
    // Clicks near the left edge, where the check mark is. A check box can be wider than its mark
    // and text, and a click in the middle of it could then miss the part that reacts.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// Chooses an item of the list as the student would: opens it with the
// keyboard focus and steps to the item.
void chooseItem(TComboBox *list, int index)
{
    list->setFocus();
    // At most one of the two loops runs. Each ends when the index is reached, so the list must be
    // enabled and must have that item.
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

} // namespace

// The pitch comparison level editor over the drill of a topic fixture:
// every seeded level goes through it unchanged, and it keeps the
// question-type and same-note rules.
class TestVPitComLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seededLevelsLoadAndStoreUnchanged();
    void melodyLevelPlaysOnOneInstrument();
    void sameNoteNeedsAUnisonMinimum();
    void compoundOctaveStoresThirteen();
    void languageChangeRefillsTheLists();
    void pictureOnScreen();

private:
    void open();
    template <class Widget = QWidget>
    Widget *find(const char *name) const
    {
        // A widget is found only if both its name and its type match. A miss ends the whole test
        // program, so callers can use the pointer without a check.
        auto *widget = m_editor->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    TComboBox *list(const char *name) const { return find<TComboBox>(name); }
    QCheckBox *box(const char *name) const { return find<QCheckBox>(name); }

    std::unique_ptr<TopicFixture> m_fixture;
    // Belongs to the fixture and is valid from init() until cleanup() releases it.
    TVPitComLevel *m_level = nullptr;
    std::unique_ptr<TVPitComLevelEditor> m_editor;
};

void TestVPitComLevelEditor::init()
{
    m_fixture = std::make_unique<TopicFixture>(topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVPitComLevel *>(m_fixture->level.get());
    QVERIFY(m_level);
}

void TestVPitComLevelEditor::cleanup()
{
    // The editor goes before the fixture because it was given the fixture's drill and works on its
    // level.
    m_editor.reset();
    m_fixture.reset();
}

void TestVPitComLevelEditor::open()
{
    // Created without a parent, so m_editor is the sole owner. A second call in the same test
    // replaces the editor before it.
    m_editor.reset(qobject_cast<TVPitComLevelEditor *>(m_fixture->topic->createLevelEditor(nullptr)));
    QVERIFY(m_editor);
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVPitComEditForm"));
    // The level to load comes from the drill, so the drill is set before loadLevel().
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVPitComLevelEditor::seededLevelsLoadAndStoreUnchanged()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(m_fixture->drill->topicLevels.size(), 8);
    for (TTopicLevel *topicLevel : m_fixture->drill->topicLevels) {
        auto *level = qobject_cast<TVPitComLevel *>(topicLevel);
        QVERIFY(level);
        // Taken before the editor opens. The editor works on this very object, so the text after
        // storeLevel() shows anything that loading or storing has altered.
        const QString before = settingsText(*level);
        m_fixture->drill->setCurrentLevel(level->levelDefNum);
        open();
        QCOMPARE(m_editor->level(), level);
        m_editor->storeLevel();
        QCOMPARE(settingsText(*level), before);
        QVERIFY(level->check().isEmpty());
    }
}

// Whatever instruments a melody level holds, it is stored as one
// instrument; two notes enable the choice again.
void TestVPitComLevelEditor::melodyLevelPlaysOnOneInstrument()
{
    m_level->melodyBars = TVPitComLevel::Melody4Bars;
    m_level->sameInstrument = false;
    m_level->differentInstrument = true;
    open();
    // Loading already shows the one instrument, though the level still holds the other; the level
    // itself is compared after storeLevel().
    QVERIFY(!find("InstrumentGroup")->isEnabled());
    QVERIFY(box("instrumentSame")->isChecked() && !box("instrumentDiff")->isChecked());
    m_editor->storeLevel();
    QCOMPARE(m_level->melodyBars, 2);
    QVERIFY(m_level->sameInstrument && !m_level->differentInstrument);

    chooseItem(list("questionType"), TVPitComLevel::TwoNotes);
    QVERIFY(find("InstrumentGroup")->isEnabled());
    // 'Same' is still checked from the melody, so this click adds the second instrument and both
    // are stored.
    clickBox(box("instrumentDiff"));
    m_editor->storeLevel();
    QCOMPARE(m_level->melodyBars, 0);
    QVERIFY(m_level->sameInstrument && m_level->differentInstrument);
}

void TestVPitComLevelEditor::sameNoteNeedsAUnisonMinimum()
{
    m_level->allowHigher = true;
    m_level->allowSame = true;
    m_level->minInterval = 3;
    open();
    // The level asks for 3, but with 'Same' allowed the list is held at Unison and the stored
    // minimum becomes 0.
    QCOMPARE(list("minIntervalList")->currentText(), QStringLiteral("Unison"));
    QVERIFY(!list("minIntervalList")->isEnabled());
    m_editor->storeLevel();
    QCOMPARE(m_level->minInterval, 0);

    // Unchecking same enables the list again at Unison, not at the third.
    clickBox(box("secondSame"));
    QVERIFY(list("minIntervalList")->isEnabled());
    QCOMPARE(list("minIntervalList")->currentIndex(), 0);
    // Up to the octave the index is the number of semitones: item 2 is the major second and is
    // stored as 2.
    chooseItem(list("minIntervalList"), 2);
    QCOMPARE(list("minIntervalList")->currentText(), QStringLiteral("Major 2nd"));
    m_editor->storeLevel();
    QVERIFY(!m_level->allowSame);
    QCOMPARE(m_level->minInterval, 2);
    clickBox(box("secondSame"));
    QCOMPARE(list("minIntervalList")->currentIndex(), 0);
}

void TestVPitComLevelEditor::compoundOctaveStoresThirteen()
{
    open();
    // Items 0 to 13: the unison, the twelve intervals up to the octave, and the compound octave.
    QCOMPARE(list("maxIntervalList")->count(), 14);
    chooseItem(list("maxIntervalList"), 13);
    QCOMPARE(list("maxIntervalList")->currentText(), QStringLiteral("Compound Octave"));
    // Box 0 is C, the first pitch class.
    find<TSelectNotes>("selectNotes")->noteBox(0)->click();
    m_editor->storeLevel();
    QCOMPARE(m_level->maxInterval, 13);
    QVERIFY(m_level->allowedNotes.pitchClasses[0]);
}

void TestVPitComLevelEditor::languageChangeRefillsTheLists()
{
    m_level->melodyBars = TVPitComLevel::Melody8Bars;
    m_level->minInterval = 4;
    m_level->maxInterval = 9;
    open();
    QCOMPARE(list("questionType")->currentText(),
             QStringLiteral("First and last note in a 8 bar melody"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once and does not take the event over, so it can live on the stack.
    // The direct call after it refills the lists once more.
    QCoreApplication::sendEvent(m_editor.get(), &change);
    m_editor->retranslate();
    // After a refill each list stands at its first item, whatever the level holds: the eight-bar
    // type, 4 and 9 all show as index 0.
    QCOMPARE(list("questionType")->currentIndex(), 0);
    QCOMPARE(list("questionType")->count(), 4);
    QCOMPARE(list("minIntervalList")->currentIndex(), 0);
    QCOMPARE(list("maxIntervalList")->currentIndex(), 0);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
}

void TestVPitComLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_level->allowHigher = true;
    m_level->allowLower = true;
    // The white notes, C D E F G A B.
    m_level->allowedNotes.pitchClasses = {true, false, true, false, true, true,
                                          false, true, false, true, false, true};
    open();
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vpitcomleveleditor"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> controls{list("questionType"),   list("minIntervalList"),
                                    list("maxIntervalList"), find<TSelectNotes>("selectNotes"),
                                    box("secondHigher"),   box("secondLower"),
                                    box("secondSame"),     box("instrumentSame"),
                                    box("instrumentDiff"), find("Label1"),
                                    find("Label2")};
    QCOMPARE(widgetNotShownWhole(controls), QString());
    const QRect page = m_editor->rect();
    // Controls may sit inside group boxes, where their own position is relative to the group.
    // mapTo() turns it into the editor's coordinates before the comparison with the page.
    for (const QWidget *control : controls)
        QVERIFY2(page.contains(QRect(control->mapTo(m_editor.get(), QPoint()), control->size())),
                 qPrintable(control->objectName()));
    // The question type's whole text shows in its list.
    QVERIFY(list("questionType")->width()
            >= list("questionType")->fontMetrics().horizontalAdvance(
                list("questionType")->currentText()));
}

KORVEL_TEST_MAIN(TestVPitComLevelEditor)
#include "tst_vpitcomleveleditor.moc"

/*
 * Drives the chord-imitation level editor through its own widgets and checks what reaches the
 * level and the database. The usual path is a TopicFixture, an editor made by its topic, setTopic
 * with the fixture's drill, loadLevel to fill the widgets, then clicks and storeLevel to write
 * them back. open() stops before setTopic so that a test can prepare the level, and load() does
 * the rest up to a shown window. The fixture owns the drill and level the editor works on, so it
 * has to outlive the editor.
 */
#include "core/base/taskresult.h"
#include "editors/panels/leveleditorchord.h"
#include "editors/selectors/selectkeys.h"
#include "student/frminputrangestartnote.h"
#include "support/shownwhole.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchoimilevel.h"
#include "topics/chords/vchoimileveleditor.h"
#include "topics/chords/vchoimitopic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using Ints = QList<int>;

constexpr int classical = TVChoImiTopic::classicalTopicNumber;
constexpr int jazz = TVChoImiTopic::jazzTopicNumber;

constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int majorSeventh = 5;
// Neither number is among the defaults keysModeAloneChoosesContexts expects after its switch back
// (1 and 17, 2 and 13), so contexts that were not reset would show up there.
constexpr int majorFourthDegree = 4;
constexpr int minorFourthDegree = 16;
// The seeded dominant seventh level: arpeggiated and block, name hidden.
constexpr int dominantSeventhLevel = 22006;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Clicks near the left edge at half height, where the indicator sits. QTest would otherwise aim at
// the centre, and a radio button stretched by its layout ignores clicks beyond its text.
void clickRadio(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Ends the range dialog unaccepted once it shows; counts the times it
// did.
void cancelWhenShown(int *shown)
{
    // Has to be armed before the click: a modal dialog opened by the click runs its own event
    // loop, and the timer fires inside it. The counter must stay alive until then, and one call
    // serves one click.
    QTimer::singleShot(0, [shown] {
        auto *dialog =
            qobject_cast<TfrmInputRangeStartNote *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ++*shown;
        dialog->reject();
    });
}

void addChord(TChordList &chords, int chordNum, const Ints &contexts)
{
    TChord *chord = chords.addChord(chordNum);
    QVERIFY(chord);
    TChordContextList chosen(false);
    TChordCatalogue::instance()->contextsByNumbers(contexts, chosen);
    chord->setContexts(chosen);
}

// Each chord as "number: contexts", the contexts sorted.
QStringList chordContexts(const TChordList &chords)
{
    // Copies the numbers into strings, so a result taken before an edit stays comparable after it.
    // Contexts 17 and 1 of chord 17 give "17: 1, 17"; the order of the chords themselves still
    // counts.
    QStringList texts;
    for (const TChord *chord : chords) {
        Ints numbers;
        for (const TChordContext *context : chord->contexts)
            numbers << context->CHORD_CONTEXT_NUM;
        // Sorted as numbers, so 2 comes before 13; as text it would come after.
        std::sort(numbers.begin(), numbers.end());
        QStringList parts;
        for (int number : numbers)
            parts << QString::number(number);
        texts << QStringLiteral("%1: %2")
                     .arg(chord->CHORD_NUM)
                     .arg(parts.join(QLatin1String(", ")));
    }
    return texts;
}

} // namespace

// The chord-imitation level editor over the seed: every seeded level of
// both topics goes through it and is stored as it was, and a teacher's
// clicks on the styles and the starting-note choices.
class TestVChoImiLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void topicsMakeTheEditor();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void harmonicDirectionsFollowTheHarmonicStyle();
    void checkedRandomButtonReopensTheRangeDialog();
    void keysModeAloneChoosesContexts();
    void pictureOnScreen();
    void classicalLevelOnScreen();

private:
    void open(int topic);
    void load();
    // Never returns null: a missing name aborts the run, so callers use the result unchecked. T
    // may be a base class, such as QWidget or QAbstractButton, since findChild also matches
    // derived types.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_editor->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Points into m_fixture and is given a level by open() alone; the tests on seeded levels leave
    // it null.
    TVChoImiLevel *m_level = nullptr;
};

void TestVChoImiLevelEditor::cleanup()
{
    // The editor was given a pointer to the fixture's drill, so it goes first. The level belongs
    // to the fixture, and the raw pointer is dead once that is gone.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

// Leaves the editor without a topic, so changes the caller makes to m_level are in place when
// load() fills the widgets.
void TestVChoImiLevelEditor::open(int topic)
{
    m_fixture = std::make_unique<TopicFixture>(topic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVChoImiLevel *>(m_fixture->level.get());
    QVERIFY(m_level);
    m_level->startNoteRange.range.bottom = TPitch(TNoteNameClass::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(TNoteNameClass::nnC, 6);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVChoImiLevelEditor *>(m_editor.get()));
}

void TestVChoImiLevelEditor::load()
{
    m_editor->setTopic(m_fixture->drill.get());
    // The editor must be working on the very object the test prepared and will inspect, not on
    // another level of the drill.
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVChoImiLevelEditor::topicsMakeTheEditor()
{
    // The registry is matched by address, and the numbers are compared as a list: a topic
    // registered twice, missing or in the other order gives a different list.
    QList<int> numbers;
    for (const auto &item : TRegisteredTopic::registry()) {
        if (item.data() == &TVChoImiTopic::classical() || item.data() == &TVChoImiTopic::jazz())
            numbers << item->topicNum;
    }
    QCOMPARE(numbers, (QList<int>{classical, jazz}));
    QCOMPARE(TVChoImiTopic::jazz().registeredTable, QStringLiteral("V_JAZCHOIMI"));
    for (TVChoImiTopic *topic : {&TVChoImiTopic::classical(), &TVChoImiTopic::jazz()}) {
        std::unique_ptr<TLevelEditor> editor(topic->createLevelEditor(nullptr));
        QVERIFY(qobject_cast<TVChoImiLevelEditor *>(editor.get()));
        QCOMPARE(editor->count(), 1);
        QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
        // No level has been loaded here, so this is the state a fresh editor starts with.
        QVERIFY(editor->findChild<QCheckBox *>(QStringLiteral("DisplayNameCB"))->isChecked());
    }
}

void TestVChoImiLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The expected count fails this function when the seed or the filter changes, instead of
    // quietly testing fewer levels.
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM in (220, 240)")),
             9);
}

// Loaded and stored back, the level writes the rows it was read from.
void TestVChoImiLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVChoImiLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    const QStringList before = m_fixture->storedRows(levelDefNum);
    const QStringList chords = chordContexts(level->chords);
    QVERIFY(!chords.isEmpty());

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    // Nothing was clicked, so any difference from here on comes from the trip through the widgets.
    m_editor->storeLevel();
    QCOMPARE(chordContexts(level->chords), chords);
    QCOMPARE(level->check(), QString());

    // Marked by hand because no click did it. Equal rows are meant to prove a rewrite, not a write
    // that was left out for want of changes.
    level->modified = level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// Unchecking "Harmonically" disables the directions but keeps and stores
// their states.
void TestVChoImiLevelEditor::harmonicDirectionsFollowTheHarmonicStyle()
{
    open(classical);
    addChord(m_level->chords, majorTriad, {});
    m_level->asChord = true;
    // The two differ, so a swap or a common default would be seen after storing.
    m_level->chords.chordUp = false;
    m_level->chords.chordDown = true;
    load();
    auto *box = child<QGroupBox>("arpeggioBox");
    QVERIFY(box->isEnabled());
    child<QCheckBox>("playHar")->click();
    QVERIFY(!box->isEnabled());
    // Leaves the level a style to play once the harmonic one is off, which check() is asked about
    // at the end.
    child<QCheckBox>("playMelUp")->click();
    m_editor->storeLevel();
    QVERIFY(!m_level->asChord && m_level->asMelodyUp);
    QVERIFY(!m_level->chords.chordUp && m_level->chords.chordDown);
    QCOMPARE(m_level->check(), QString());
}

void TestVChoImiLevelEditor::checkedRandomButtonReopensTheRangeDialog()
{
    open(classical);
    addChord(m_level->chords, majorTriad, {});
    m_level->asMelodyDown = true;
    load();
    auto *random = child<QRadioButton>("startRandom");
    QVERIFY(random->isChecked());
    int shown = 0;
    cancelWhenShown(&shown);
    // The button is already checked, so nothing toggles, yet a click still has to open the dialog.
    // The call returns after the dialog was rejected, which is why the count can be read at once.
    clickRadio(random);
    QCOMPARE(shown, 1);
    // The dialog was given the span and directions of the chosen styles.
    QCOMPARE(m_level->startNoteRange.semis, 7);
    // The 7 above is the span of the major triad, 4 + 3 semitones from root to fifth, and only the
    // descending melody is switched on. The values are in the level although the dialog was
    // rejected.
    QVERIFY(!m_level->startNoteRange.up && m_level->startNoteRange.down);
    cancelWhenShown(&shown);
    clickRadio(random);
    QCOMPARE(shown, 2);
}

// Switching to keys mode enables the keys and the contexts and opens no
// dialog; switching back resets the contexts to the chords' defaults.
void TestVChoImiLevelEditor::keysModeAloneChoosesContexts()
{
    open(classical);
    addChord(m_level->chords, majorTriad, {majorFourthDegree});
    addChord(m_level->chords, minorTriad, {minorFourthDegree});
    m_level->asMelodyUp = true;
    m_level->keys = {TKey(TTonalityClass::tonMajor, 1, true)};
    load();
    auto *keys = child<TSelectKeys>("selectKeys");
    auto *contexts = child<QWidget>("contextGroup");
    QVERIFY(!keys->isEnabled() && !contexts->isEnabled());

    int shown = 0;
    cancelWhenShown(&shown);
    clickRadio(child<QRadioButton>("startKeys"));
    // No dialog loop runs on this path, so the pending timer is let out here. Without that the
    // zero below could just mean that it had not fired yet.
    QCoreApplication::processEvents();
    QCOMPARE(shown, 0);
    QVERIFY(keys->isEnabled() && contexts->isEnabled());
    QVERIFY(m_level->startKeys);

    cancelWhenShown(&shown);
    clickRadio(child<QRadioButton>("startRandom"));
    // Rejecting the dialog does not undo the switch: the mode stays random.
    QCOMPARE(shown, 1);
    QVERIFY(!keys->isEnabled() && !contexts->isEnabled());
    m_editor->storeLevel();
    QVERIFY(!m_level->startKeys);
    QCOMPARE(chordContexts(m_level->chords), (QStringList{"17: 1, 17", "26: 2, 13"}));
}

// Under Xvfb: the jazz editor as the teacher sees it, its boxes whole.
void TestVChoImiLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(jazz);
    addChord(m_level->chords, majorSeventh, {});
    m_level->asMelodyUp = true;
    m_level->asChord = true;
    m_level->displayName = true;
    load();
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vchoimileveleditor"));
    QVERIFY(!picture.image().isNull());
    const QRect page = m_editor->rect();
    for (const char *name : {"PlayStyleGroup", "startGroup", "selectKeys", "arpeggioBox",
                             "LMDGroupBox1", "selectChords"}) {
        auto *box = child<QWidget>(name);
        QVERIFY2(box->isVisible(), name);
        // mapTo brings a nested box into the editor's coordinates: at (5, 10) inside a group at
        // (20, 30) it lies at (25, 40).
        QVERIFY2(page.contains(QRect(box->mapTo(m_editor.get(), QPoint()), box->size())), name);
    }
    for (const char *name : {"playMelUp", "playMelDown", "playHar", "startRandom", "startKeys",
                             "chordUp", "chordDown", "DisplayNameCB"}) {
        auto *button = child<QAbstractButton>(name);
        QVERIFY2(button->isVisible() && button->width() >= button->sizeHint().width(), name);
    }
    // Both columns of key signatures show whole inside the editor, though
    // the editor asked for more than the part of the screen it was fitted to.
    QList<const QWidget *> keyBoxes;
    for (const QCheckBox *box : child<TSelectKeys>("selectKeys")->findChildren<QCheckBox *>()) {
        if (box->isVisible())
            keyBoxes << box;
    }
    // Key signatures from seven flats to seven sharps make 15 with the empty one. The count comes
    // first because the checks after it pass on an empty list.
    QCOMPARE(keyBoxes.size(), 15);
    QCOMPARE(widgetNotShownWhole(keyBoxes), QString());
    for (const QWidget *box : keyBoxes)
        QVERIFY2(page.contains(QRect(box->mapTo(m_editor.get(), QPoint()), box->size())),
                 qPrintable(box->objectName()));
}

// A seeded level of the classical topic, saved as
// korvel-vchoimileveleditor-220.png: the groups lie inside the page, and
// every label and button shows its text whole.
void TestVChoImiLevelEditor::classicalLevelOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_fixture = TopicFixture::onSeededLevel(classical, dominantSeventhLevel);
    QVERIFY(m_fixture);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_fixture->seededLevel(dominantSeventhLevel));
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_editor->adjustSize();
    WidgetPicture picture(m_editor.get(), QStringLiteral("vchoimileveleditor-220"));
    QVERIFY(!picture.image().isNull());
    // The level hides its name, against the checked state of a fresh editor, so loading must have
    // changed it.
    QVERIFY(!child<QCheckBox>("DisplayNameCB")->isChecked());
    const QRect page = m_editor->rect();
    for (const char *name : {"PlayStyleGroup", "startGroup", "selectKeys", "arpeggioBox",
                             "LMDGroupBox1", "selectChords"}) {
        auto *box = child<QWidget>(name);
        QVERIFY2(box->isVisible(), name);
        QVERIFY2(page.contains(QRect(box->mapTo(m_editor.get(), QPoint()), box->size())), name);
    }
    QList<const QWidget *> texts;
    for (const QLabel *label : m_editor->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label;
    }
    for (const QAbstractButton *button : m_editor->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            texts << button;
    }
    // Empty when all of them fit; otherwise the text goes into the failure message.
    const QString clipped = widgetNotShownWhole(texts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

KORVEL_TEST_MAIN(TestVChoImiLevelEditor)
#include "tst_vchoimileveleditor.moc"

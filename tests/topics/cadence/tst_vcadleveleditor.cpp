/*
 * Drives the cadence level editor by clicks and judges it by what its controls show after
 * loadLevel and what storeLevel puts into the level. Tests call open(), which plants and fetches a
 * level, binds an editor to the fixture's drill, loads it and shows it; they then look the
 * controls up by object name. Editor and test share one level object, so a test can change m_level
 * and load again, or store and inspect m_level, without going through the database. Only the round
 * trip over the seeded levels writes rows, and cleanup() takes everything down between tests.
 */
#include "core/base/taskresult.h"
#include "support/listwidgetrows.h"
#include "support/perfectauthenticlevel.h"
#include "support/personinput.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/cadence/vcadleveleditor.h"
#include "topics/cadence/vcadtopic.h"
#include "widgets/checkboxlist.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVCadTopic::topicNumber;
// Perfect and plagal in major; the chord numbers V - I to I - V; the
// tests' own level of the perfect authentic names 0, 1, 3 and 4.
constexpr int firstLevel = 21801;
constexpr int byChords = 21804;
constexpr int perfectAuthentic = PerfectAuthenticLevel::levelDefNum;
// Serves as a row as well as an index: the numbers list shows the whole vocabulary in index order,
// so the row of a chord number is the number itself.
constexpr int minorOnlyRow = TVCadLevel::minorOnlyChordNumber;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The editor's controls by their designed names.
struct CadEditorControls
{
    // Looks up every control at once, so a missing one stops the test before any click. The
    // pointers are borrowed from the editor: build this after open() and do not keep it past
    // cleanup().
    explicit CadEditorControls(QWidget *editor)
        : groupCadences(child<QGroupBox>(editor, "groupCadences")),
          terminologyBox(child<QGroupBox>(editor, "terminologyBox")),
          identifyNames(child<QCheckBox>(editor, "identifyNames")),
          identifyNumbers(child<QCheckBox>(editor, "identifyNumbers")),
          cadenceNameList(child<TCheckBoxList>(editor, "cadenceNameList")),
          cadenceNumList(child<TCheckBoxList>(editor, "cadenceNumList")),
          play_one(child<QCheckBox>(editor, "play_one")),
          play_one_melody(child<QCheckBox>(editor, "play_one_melody")),
          play_two_melody(child<QCheckBox>(editor, "play_two_melody")),
          labelTwoCadenceNotes(child<QLabel>(editor, "labelTwoCadenceNotes")),
          term_uk(child<QRadioButton>(editor, "term_uk")),
          term_us_perf_auth(child<QRadioButton>(editor, "term_us_perf_auth")),
          term_us_auth(child<QRadioButton>(editor, "term_us_auth")),
          keyMajor(child<QCheckBox>(editor, "keyMajor")),
          keyMinor(child<QCheckBox>(editor, "keyMinor"))
    {}

    template <class Widget>
    static Widget *child(QWidget *editor, const char *name)
    {
        // The search goes through all descendants and matches type as well as name, so a control
        // that keeps its name but changes class counts as missing.
        auto *found = editor->findChild<Widget *>(QLatin1String(name));
        // QVERIFY cannot stand here, because on failure it returns without a value and this
        // function must return a pointer.
        if (!found)
            qFatal("the editor has no %s", name);
        return found;
    }

    QGroupBox *groupCadences;
    QGroupBox *terminologyBox;
    QCheckBox *identifyNames;
    QCheckBox *identifyNumbers;
    TCheckBoxList *cadenceNameList;
    TCheckBoxList *cadenceNumList;
    QCheckBox *play_one;
    QCheckBox *play_one_melody;
    QCheckBox *play_two_melody;
    QLabel *labelTwoCadenceNotes;
    QRadioButton *term_uk;
    QRadioButton *term_us_perf_auth;
    QRadioButton *term_us_auth;
    QCheckBox *keyMajor;
    QCheckBox *keyMinor;
};

QList<int> checkedRows(const TCheckBoxList *list)
{
    // Collects row positions in rising order, whatever order the rows were clicked in, so callers
    // can compare with a sorted list.
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (list->isRowChecked(row))
            rows << row;
    }
    return rows;
}

} // namespace

// The cadence level editor: a teacher's clicks on its lists, boxes and
// terminology buttons, and every seeded level loaded and stored unchanged.
class TestVCadLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pageHoldsTheDesignedControls();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void chordNumbersOnlyLeaveTheNamesOff();
    void perfectAuthenticNamesLoadChecked();
    void terminologiesRefillTheNames_data();
    void terminologiesRefillTheNames();
    void minorKeysGoWithIV6V();
    void pictureOnScreen();

private:
    // The editor over the seeded level of that number, loaded and shown.
    void open(int levelDefNum);

    // The fixture holds the drill that the editor works on. Declared before the editor, it is also
    // destroyed after it should the members go without cleanup().
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    // Both plain pointers are views: this one is the object m_editor owns, and m_level comes from
    // the fixture. Neither may be deleted through them.
    TVCadLevelEditor *m_cadEditor = nullptr;
    TVCadLevel *m_level = nullptr;
};

void TestVCadLevelEditor::cleanup()
{
    // The editor goes first because it was given the fixture's drill. Qt Test calls cleanup()
    // after each data row, also when a check has failed, so the next open() starts from nothing.
    m_editor.reset();
    m_fixture.reset();
    m_cadEditor = nullptr;
    m_level = nullptr;
}

void TestVCadLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onPlantedLevel(topicNum, levelDefNum,
                                             PerfectAuthenticLevel::statements());
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVCadLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_cadEditor = qobject_cast<TVCadLevelEditor *>(m_editor.get());
    QVERIFY(m_cadEditor);
    // The order matters: setTopic gives the editor its level, loadLevel fills the controls from
    // that level, and the page is shown and exposed before a test sends clicks to it.
    m_editor->setTopic(m_fixture->drill.get());
    // The same object is required, not an equal one. With a copy, changes made to m_level before a
    // reload, and reads of it after storeLevel, would prove nothing about the editor.
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVCadLevelEditor::pageHoldsTheDesignedControls()
{
    open(firstLevel);
    const CadEditorControls form(m_editor.get());
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVCadEditForm"));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(form.groupCadences->title(), QStringLiteral("Identify Cadences Using ... "));
    QCOMPARE(form.labelTwoCadenceNotes->text(),
             QStringLiteral("Note that when selecting 2 cadences, the final cadence will always be "
                            "Perfect or Plagal, regardless of whether they have been selected."));
    QVERIFY(form.identifyNames->isChecked());
    QVERIFY(form.term_uk->isChecked());
    QVERIFY(form.keyMajor->isChecked());
    QVERIFY(!form.keyMinor->isChecked());
    QVERIFY(form.play_one->isChecked());
    QCOMPARE(listedTexts(form.cadenceNameList),
             (QStringList{"Perfect", "Plagal", "Imperfect", "Interrupted"}));
    // Values match row numbers in this list, which is why other tests can compare checked rows
    // with the level's stored indices. All four names are offered although the level asks only 0
    // and 1.
    QCOMPARE(listedValues(form.cadenceNameList), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(checkedRows(form.cadenceNameList), (QList<int>{0, 1}));
}

void TestVCadLevelEditor::seededLevelsStoreUnchanged_data()
{
    // The rows come from a seed database of its own, as the fixture is not open while test data is
    // gathered. At least one level must be found, so a query that matches nothing fails here.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
            > 0);
}

// Loaded and stored back, every seeded level writes the rows it was read
// from.
void TestVCadLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    const QStringList before = m_fixture->storedRows(levelDefNum);
    // Without this, two empty lists would compare equal at the end.
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Nothing was edited, so the flags are raised by hand; equal rows must come from a real write,
    // not from one skipped for lack of changes.
    m_level->modified = true;
    m_level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// A level of chord numbers alone: the names and their terminology are off
// and empty, and storing it keeps no names.
void TestVCadLevelEditor::chordNumbersOnlyLeaveTheNamesOff()
{
    open(byChords);
    const CadEditorControls form(m_editor.get());
    QCOMPARE(form.cadenceNameList->count(), 0);
    QVERIFY(!form.cadenceNameList->isEnabled());
    QVERIFY(!form.terminologyBox->isEnabled());
    QCOMPARE(checkedRows(form.cadenceNumList), (QList<int>{0, 1, 2, 3}));
    // Gives the level names that the page does not show. They can be gone after storing only if
    // storeLevel clears the list while names are off.
    m_level->nameList = {1, 2};
    m_editor->storeLevel();
    QVERIFY(m_level->nameList.isEmpty());
    QCOMPARE(m_level->numberList, (QList<int>{0, 1, 2, 3}));
}

void TestVCadLevelEditor::perfectAuthenticNamesLoadChecked()
{
    open(perfectAuthentic);
    const CadEditorControls form(m_editor.get());
    QVERIFY(form.term_us_perf_auth->isChecked());
    // Opening checked the planted names 0, 1, 3 and 4. Loading again with 0 and 4 must therefore
    // uncheck 1 and 3, not just add checks.
    m_level->nameList = {0, 4};
    m_editor->loadLevel();
    QStringList checked;
    for (const int row : checkedRows(form.cadenceNameList))
        checked << form.cadenceNameList->item(row)->text();
    QCOMPARE(checked, (QStringList{"Perfect Authentic", "Deceptive"}));
}

void TestVCadLevelEditor::terminologiesRefillTheNames_data()
{
    // The button column is the radio button's object name, which the test passes to findChild; the
    // terminology is the number the level must hold after storing.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("UK") << "term_uk" << 0
                        << QStringList{"Perfect", "Plagal", "Imperfect", "Interrupted"};
    QTest::newRow("perfect authentic")
        << "term_us_perf_auth" << 1
        << QStringList{"Perfect Authentic", "Imperfect Authentic", "Plagal", "Half", "Deceptive"};
    QTest::newRow("authentic") << "term_us_auth" << 2
                               << QStringList{"Authentic", "Plagal", "Half", "Deceptive"};
}

// A click on a terminology offers its names afresh, none checked.
void TestVCadLevelEditor::terminologiesRefillTheNames()
{
    QFETCH(QString, button);
    QFETCH(int, terminology);
    QFETCH(QStringList, names);
    open(perfectAuthentic);
    const CadEditorControls form(m_editor.get());
    // From another terminology than the one clicked.
    clickIndicator(terminology == 0 ? form.term_us_auth : form.term_uk);
    // A row is checked before the switch so that the empty selection afterwards is the work of the
    // refill, not of a list nobody touched.
    clickListRow(form.cadenceNameList, 1);
    QCOMPARE(checkedRows(form.cadenceNameList), QList<int>{1});
    clickIndicator(m_editor->findChild<QRadioButton *>(button));
    QCOMPARE(listedTexts(form.cadenceNameList), names);
    QVERIFY(checkedRows(form.cadenceNameList).isEmpty());
    // The last name is clicked before the first, yet 0 is expected first in the stored list:
    // storing follows row order, not click order.
    clickListRow(form.cadenceNameList, names.count() - 1);
    clickListRow(form.cadenceNameList, 0);
    m_editor->storeLevel();
    QCOMPARE(m_level->terminology, terminology);
    QCOMPARE(m_level->nameList, (QList<int>{0, int(names.count() - 1)}));
}

// Checking "IV6 - V" checks minor keys; unchecking minor keys unchecks it.
void TestVCadLevelEditor::minorKeysGoWithIV6V()
{
    open(firstLevel);
    const CadEditorControls form(m_editor.get());
    clickIndicator(form.identifyNumbers);
    QCOMPARE(form.cadenceNumList->count(), TVCadLevel::chordNumberCount);
    QCOMPARE(form.cadenceNumList->item(minorOnlyRow)->text(), QStringLiteral("IV6 - V"));
    QVERIFY(!form.keyMinor->isChecked());
    clickListRow(form.cadenceNumList, minorOnlyRow);
    QVERIFY(form.cadenceNumList->isRowChecked(minorOnlyRow));
    QVERIFY(form.keyMinor->isChecked());
    // Row 6 is checked as a witness: the checked rows go from 7 to 6 and 7, and unchecking minor
    // keys must take away 7 alone.
    clickListRow(form.cadenceNumList, 6);
    clickIndicator(form.keyMinor);
    QVERIFY(!form.keyMinor->isChecked());
    QCOMPARE(checkedRows(form.cadenceNumList), QList<int>{6});
    m_editor->storeLevel();
    QVERIFY(!m_level->minor);
    QCOMPARE(m_level->numberList, QList<int>{6});
}

// Under Xvfb: the page of the perfect authentic step with chord numbers
// on as well, every control inside the page and no text cut short.
void TestVCadLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Put in force before the page opens, because a style sheet changes the sizes measured below.
    const StyleSheetInForce styleSheet;
    open(perfectAuthentic);
    const CadEditorControls form(m_editor.get());
    clickIndicator(form.identifyNumbers);
    clickListRow(form.cadenceNumList, 0);
    clickListRow(form.cadenceNumList, 1);
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vcadleveleditor"));
    QVERIFY(!picture.image().isNull());
    const QList<QWidget *> controls{
        form.identifyNames,     form.identifyNumbers,   form.cadenceNameList, form.cadenceNumList,
        form.play_one,          form.play_one_melody,   form.play_two_melody, form.labelTwoCadenceNotes,
        form.term_uk,           form.term_us_perf_auth, form.term_us_auth,    form.keyMajor,
        form.keyMinor};
    for (QWidget *control : controls) {
        QVERIFY(control->isVisible());
        // A control's own position is relative to its parent, which may be a group box, so its
        // corner is mapped to the editor before the comparison.
        QVERIFY(m_editor->rect().contains(QRect(control->mapTo(m_editor.get(), QPoint()), control->size())));
    }
    for (QAbstractButton *button : m_editor->findChildren<QAbstractButton *>()) {
        // The search also returns buttons that Qt's widgets make for themselves, such as a tab
        // bar's scroll arrows, so only the two kinds that carry the page's texts are measured.
        if (qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button))
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    }
    // Every name and number row shows whole without scrolling.
    for (const TCheckBoxList *list : {form.cadenceNameList, form.cadenceNumList}) {
        // Rows run from top to bottom, so in a list that has not been scrolled the last row
        // fitting the viewport means those above it fit too.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY2(list->viewport()->rect().contains(last), qPrintable(list->objectName()));
    }
}

KORVEL_TEST_MAIN(TestVCadLevelEditor)
#include "tst_vcadleveleditor.moc"

// The topics page of one class on a fresh copy of the seed: the active
// checks and retries stored as the class's topic rules, the cells the
// retry switch and the checks enable, the minimum levels of a syllabus
// chosen in a combo that leaves out test-only levels, the syllabus switch,
// the None button saved with the next save, and a class or syllabus the
// session does not hold.

#include "admin/adminformgeneric.h"
#include "admin/people/classtopicspage.h"
#include "core/base/taskresult.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/checkboxtable.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int classesKey = 13;
constexpr int violinsClass = 3;
constexpr int intervalsTopic = 201;
constexpr int secondLevel = 20102;
// Inserted by init as a test-only level of syllabus 15, so that there is a level the combo has to
// leave out.
constexpr int examLevel = 20199;
// Serves as the number of the syllabus and also of its drill options row.
constexpr int ownSyllabus = 1000001;
constexpr int ownLevel = 1000101;

template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TCheckBoxTable *topics(const QWidget &page)
{
    return child<TCheckBoxTable>(&page, "topics");
}

// Finds the row by the topic number held in the topic column, so the tests do not depend on the
// order in which topics are listed.
int topicRow(const QWidget &page, int topicNum)
{
    return topics(page)->rowOfValue(topicNum, TClassTopicsPage::TopicColumn);
}

// The cell has to hold an item, as the result of item() is used unchecked.
bool cellEnabled(const QWidget &page, int row, int column)
{
    return topics(page)->item(row, column)->flags().testFlag(Qt::ItemIsEnabled);
}

// Clicks the cell, which opens its editor, and answers that editor.
template <class Editor>
Editor *openEditor(TCheckBoxTable *table, int row, int column)
{
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
    // the table. The editor is created as a child of the viewport too; null means that no editor
    // of the wanted type was opened, and the callers click the row first and verify the result.
    const QPoint centre = table->visualItemRect(table->item(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    return table->viewport()->findChild<Editor *>();
}

} // namespace

class TestClassTopicsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void uncheckingATopicStoresItsRule();
    void cellsFollowTheRetrySwitchAndTheCheck();
    void retriesAreStoredInTheirRange();
    void minimumLevelChosenAndCleared();
    void syllabusSwitchShowsItsLevels();
    void noneIsSavedWithTheNextSave();
    void editsAfterTheClassListIsReadAgain();
    // Qt Test takes the _data slot as the source of rows for nothingToEdit and does not run it as
    // a test of its own.
    void nothingToEdit_data();
    void nothingToEdit();
    void pictureOnScreen();

private:
    void exec(const QString &sql);
    // A null or an absent row turns into 0 here. Where that difference matters, the tests ask
    // m_seed->value for isValid instead.
    int value(const QString &sql) const { return m_seed->value(sql).toInt(); }
    std::unique_ptr<TAdminFormGeneric> showForm(int classNum = violinsClass);
    TClassTopicsPage *page() const;
    TClass *violins() const;

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    // Declared after m_seed so that it is destroyed before the session it was given a pointer to.
    std::unique_ptr<TAdminFormGeneric> m_form;
};

void TestClassTopicsPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestClassTopicsPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// A failure is recorded, but QVERIFY2 leaves only this helper, so the calling function carries on
// after it.
void TestClassTopicsPage::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

void TestClassTopicsPage::init()
{
    // Starts each test from the saved settings, so nothing a previous test changed is carried
    // over.
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = false;
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    exec(seedClassInsert(violinsClass, QStringLiteral("Violins")));
    // Sequence number 90 and TEST_ONLY 1: this level belongs to the same syllabus and topic as the
    // second level, so only the test-only mark can explain why the combo offers one and not the
    // other.
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                        "LEVEL_SEQ_NUM, LEVEL_NAME, TEST_ONLY) values (%1, 15, %2, 90, "
                        "'Examination', 1)")
             .arg(examLevel)
             .arg(intervalsTopic));
    exec(QStringLiteral("insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) values (%1)")
             .arg(ownSyllabus));
    // arg replaces both %1 marks, so syllabus 1000001 refers to drill options 1000001, which is
    // why that row is inserted first.
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY, "
                        "DRILL_OPTIONS_NUM) values (%1, 'Our School', 'O', %1)")
             .arg(ownSyllabus));
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                        "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, %2, %3, 1, 'Our Intervals')")
             .arg(ownLevel)
             .arg(ownSyllabus)
             .arg(intervalsTopic));
    // Gives the class a minimum level in its own syllabus only. The page therefore shows no level
    // for syllabus 15 at first and "Our Intervals" after the switch.
    exec(QStringLiteral("insert into G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                        "LEVEL_DEF_NUM) values (%1, %2, %3, %4)")
             .arg(violinsClass)
             .arg(intervalsTopic)
             .arg(ownSyllabus)
             .arg(ownLevel));
    // The loads come after all the inserts, because the session's lists hold only what was in the
    // database when they were read.
    TTaskResult result;
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    QVERIFY(m_seed->session().reloadClasses(true));
    QVERIFY(m_seed->session().reloadSyllabi(true));
}

void TestClassTopicsPage::cleanup()
{
    // The form goes before the session it works on; the other order would leave it with a dangling
    // pointer while it is being destroyed.
    m_form.reset();
    m_seed.reset();
}

// Null stands for a window that was not exposed in time. The tests store the result in m_form,
// which page() reads, and verify it before they call page().
std::unique_ptr<TAdminFormGeneric> TestClassTopicsPage::showForm(int classNum)
{
    std::unique_ptr<TAdminFormGeneric> form(
        createClassTopicsForm(classesKey, &m_seed->session(), nullptr, classNum));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

TClassTopicsPage *TestClassTopicsPage::page() const
{
    return qobject_cast<TClassTopicsPage *>(m_form->page());
}

// Looked up on each call instead of being kept, so that after reloadClasses the answer comes from
// the list as it is now.
TClass *TestClassTopicsPage::violins() const
{
    return m_seed->session().classes()->findClass(violinsClass);
}

// A topic without a rule shows checked with one retry; a click on its text
// leaves the check, a click on the check box clears it and stores the rule.
void TestClassTopicsPage::uncheckingATopicStoresItsRule()
{
    m_form = showForm();
    QVERIFY(m_form);
    const TClassTopicsPage &shown = *page();
    TCheckBoxTable *table = topics(shown);
    const int row = topicRow(shown, intervalsTopic);
    QVERIFY(row >= 0);
    QCOMPARE(table->item(row, TClassTopicsPage::TopicColumn)->text(),
             QStringLiteral("Interval Comparison"));
    QVERIFY(table->isChecked(row));
    QCOMPARE(table->item(row, TClassTopicsPage::RetriesColumn)->text(), QStringLiteral("1"));

    clickTableRow(table, row);
    QVERIFY(table->isChecked(row));
    QCOMPARE(value("select count(*) from G_CLASSTOPIC"), 0);

    // A single click is saved at once, without closing the window. The new row also takes the
    // class defaults along, 80, 30 and 15, although only the check was changed.
    clickTableCheckMark(table, row, 0);
    QVERIFY(!table->isChecked(row));
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASSTOPIC where CLASS_NUM = %1 and "
                                  "TOPIC_NUM = %2 and TOPIC_ACTIVE = 0 and NUMRETRIES = 1 and "
                                  "PERC_UP = 80 and PERC_DOWN = 30 and MIN_ATTEMPTED = 15")
                       .arg(violinsClass)
                       .arg(intervalsTopic)),
             1);
}

void TestClassTopicsPage::cellsFollowTheRetrySwitchAndTheCheck()
{
    exec(QStringLiteral("insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, PERC_UP, PERC_DOWN, "
                        "MIN_ATTEMPTED, TOPIC_ACTIVE, TIME_ALLOWED, NUMRETRIES) values "
                        "(%1, %2, 80, 30, 15, 0, 0, 1)")
             .arg(violinsClass)
             .arg(intervalsTopic));
    // The rule was inserted behind the session's back, so the class list has to be read again
    // before the window opens.
    QVERIFY(m_seed->session().reloadClasses(true));
    m_form = showForm();
    QVERIFY(m_form);
    const TClassTopicsPage &shown = *page();
    const int inactive = topicRow(shown, intervalsTopic);
    // Picks some other row than the inactive one: row 1 if that is row 0, otherwise row 0. The
    // table needs at least two topics for this.
    const int active = inactive == 0 ? 1 : 0;
    QVERIFY(!cellEnabled(shown, inactive, TClassTopicsPage::RetriesColumn));
    QVERIFY(!cellEnabled(shown, inactive, TClassTopicsPage::LevelColumn));
    QVERIFY(cellEnabled(shown, active, TClassTopicsPage::RetriesColumn));

    auto *retry = child<QCheckBox>(&shown, "retry_wrong");
    clickIndicator(retry);
    QVERIFY(!retry->isChecked());
    // With the switch off no topic may have its retries edited, checked or not, while the level
    // cells keep following the check alone.
    for (int row = 0; row < topics(shown)->rowCount(); ++row)
        QVERIFY2(!cellEnabled(shown, row, TClassTopicsPage::RetriesColumn),
                 qPrintable(QString::number(row)));
    QVERIFY(cellEnabled(shown, active, TClassTopicsPage::LevelColumn));

    // Switching back on must not enable the whole column: the unchecked topic stays locked.
    clickIndicator(retry);
    QVERIFY(cellEnabled(shown, active, TClassTopicsPage::RetriesColumn));
    QVERIFY(!cellEnabled(shown, inactive, TClassTopicsPage::RetriesColumn));

    // The switch itself reaches the database with the next save.
    clickIndicator(retry);
    QVERIFY(m_form->close());
    QCOMPARE(value(QStringLiteral("select RETRYWRONG from G_CLASS where CLASS_NUM = %1")
                       .arg(violinsClass)),
             0);
}

void TestClassTopicsPage::retriesAreStoredInTheirRange()
{
    m_form = showForm();
    QVERIFY(m_form);
    TCheckBoxTable *table = topics(*page());
    const int row = topicRow(*page(), intervalsTopic);
    clickTableRow(table, row);
    auto *spin = openEditor<QSpinBox>(table, row, TClassTopicsPage::RetriesColumn);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 100);
    // The cell holds 1, so without the selection the key would give 17 or 71 instead of 7.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7"));
    // The delegate commits a returned editor through the event loop.
    QTest::keyClick(spin, Qt::Key_Return);
    QTRY_COMPARE(table->item(row, TClassTopicsPage::RetriesColumn)->text(), QStringLiteral("7"));
    // Asking for TOPIC_ACTIVE = 1 as well shows that storing the retries left the topic checked.
    QCOMPARE(value(QStringLiteral("select NUMRETRIES from G_CLASSTOPIC where CLASS_NUM = %1 "
                                  "and TOPIC_NUM = %2 and TOPIC_ACTIVE = 1")
                       .arg(violinsClass)
                       .arg(intervalsTopic)),
             7);
}

void TestClassTopicsPage::minimumLevelChosenAndCleared()
{
    m_form = showForm();
    QVERIFY(m_form);
    TCheckBoxTable *table = topics(*page());
    const int row = topicRow(*page(), intervalsTopic);
    QCOMPARE(table->item(row, TClassTopicsPage::LevelColumn)->text(),
             QStringLiteral("--- Not selected ---"));
    clickTableRow(table, row);
    auto *combo = openEditor<TComboBox>(table, row, TClassTopicsPage::LevelColumn);
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), QStringLiteral("--- Not selected ---"));
    QCOMPARE(combo->currentIndex(), 0);
    // Any place after index 0 will do, since the first entry is the one for no choice.
    QVERIFY(combo->indexOfValue(secondLevel) > 0);
    QCOMPARE(combo->indexOfValue(examLevel), -1);

    QVERIFY(chooseComboValue(combo, secondLevel));
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(table->item(row, TClassTopicsPage::LevelColumn)->text(),
                 QStringLiteral("Thirds, Fourth and Fifth"));
    // The filter on syllabus 15 is needed: init stored a level for the same class and topic in the
    // other syllabus, and without the filter that row would be found even after the choice is
    // cleared.
    const QString stored = QStringLiteral("select LEVEL_DEF_NUM from G_CLASSLEVELS where "
                                          "CLASS_NUM = %1 and TOPIC_NUM = %2 and SYLLABUS_NUM = 15")
                               .arg(violinsClass)
                               .arg(intervalsTopic);
    QCOMPARE(value(stored), secondLevel);

    clickTableRow(table, row);
    // The editor is opened anew for the second choice, and the pointer to the first one is not
    // used again after its Return.
    combo = openEditor<TComboBox>(table, row, TClassTopicsPage::LevelColumn);
    QVERIFY(combo);
    QCOMPARE(combo->currentValue(-1), secondLevel);
    // The entry "--- Not selected ---" carries the value 0.
    QVERIFY(chooseComboValue(combo, 0));
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(table->item(row, TClassTopicsPage::LevelColumn)->text(),
                 QStringLiteral("--- Not selected ---"));
    // isValid tells an absent row from a stored 0, which value() could not: clearing the choice
    // has to remove the row and not write a 0 into it.
    QVERIFY(!m_seed->value(stored).isValid());
}

// The minimum levels follow the syllabus; the checks and retries do not.
void TestClassTopicsPage::syllabusSwitchShowsItsLevels()
{
    // Changes the rule in the session's class object only. The row with 4 retries reaches the
    // database later, when the switch of syllabus below saves what was pending.
    violins()->setTopicRule(intervalsTopic, true, 4);
    m_form = showForm();
    QVERIFY(m_form);
    TCheckBoxTable *table = topics(*page());
    const int row = topicRow(*page(), intervalsTopic);
    QVERIFY(chooseComboValue(child<TComboBox>(page(), "comboSyllabus"), ownSyllabus));
    QCOMPARE(table->item(row, TClassTopicsPage::LevelColumn)->text(),
             QStringLiteral("Our Intervals"));
    QCOMPARE(table->item(row, TClassTopicsPage::RetriesColumn)->text(), QStringLiteral("4"));
    QVERIFY(table->isChecked(row));
    // Leaving the syllabus saved the rule made before.
    QCOMPARE(value(QStringLiteral("select NUMRETRIES from G_CLASSTOPIC where TOPIC_NUM = %1")
                       .arg(intervalsTopic)),
             4);
}

void TestClassTopicsPage::noneIsSavedWithTheNextSave()
{
    m_form = showForm();
    QVERIFY(m_form);
    const TClassTopicsPage &shown = *page();
    TCheckBoxTable *table = topics(shown);
    // Unlike a click on a single check mark, the button changes only the window: the count of rows
    // stays 0 until close saves them together.
    QTest::mouseClick(child<QPushButton>(&shown, "btnSelectNoneTopics"), Qt::LeftButton);
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(!table->isChecked(row));
        QVERIFY(!cellEnabled(shown, row, TClassTopicsPage::RetriesColumn));
        QVERIFY(!cellEnabled(shown, row, TClassTopicsPage::LevelColumn));
    }
    QCOMPARE(value("select count(*) from G_CLASSTOPIC"), 0);
    QVERIFY(m_form->close());
    // One inactive row for each topic in the table. The table can still be read after close
    // because m_form goes on owning the form.
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASSTOPIC where CLASS_NUM = %1 and "
                                  "TOPIC_ACTIVE = 0")
                       .arg(violinsClass)),
             table->rowCount());

    // All brings them back: every rule is active again once saved.
    m_form = showForm();
    QVERIFY(m_form);
    // The cleared check comes from the stored rows, as this is a new window.
    QVERIFY(!topics(*page())->isChecked(0));
    QTest::mouseClick(child<QPushButton>(page(), "btnSelectVezAdozor"), Qt::LeftButton);
    QVERIFY(m_form->close());
    QCOMPARE(value("select count(*) from G_CLASSTOPIC where TOPIC_ACTIVE = 0"), 0);
}

// The classes page may read the session's class list again while the
// window is open; the window goes on editing the class read anew.
void TestClassTopicsPage::editsAfterTheClassListIsReadAgain()
{
    m_form = showForm();
    QVERIFY(m_form);
    // Both lists are read again while the window is open, so a class or syllabus pointer kept by
    // the page from before would no longer be good.
    QVERIFY(m_seed->session().reloadClasses(true));
    QVERIFY(m_seed->session().reloadSyllabi(true));
    TCheckBoxTable *table = topics(*page());
    clickTableCheckMark(table, topicRow(*page(), intervalsTopic), 0);
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASSTOPIC where CLASS_NUM = %1 and "
                                  "TOPIC_NUM = %2 and TOPIC_ACTIVE = 0")
                       .arg(violinsClass)
                       .arg(intervalsTopic)),
             1);
    // The object in the new list has to carry the change too, and not only the row in the
    // database.
    QVERIFY(!violins()->findTopicRule(intervalsTopic)->TOPIC_ACTIVE);
}

void TestClassTopicsPage::nothingToEdit_data()
{
    QTest::addColumn<int>("classNum");
    QTest::addColumn<bool>("syllabi");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("editable");
    // Without a class the controls are disabled. Without a syllabus the class is still there, so
    // checks and retries stay editable and only the level column has nothing to offer.
    QTest::newRow("class not held") << 404 << true << "Active Topics - (no class)" << false;
    QTest::newRow("no syllabus") << violinsClass << false << "Active Topics - Violins" << true;
}

void TestClassTopicsPage::nothingToEdit()
{
    QFETCH(int, classNum);
    QFETCH(bool, syllabi);
    QFETCH(QString, caption);
    QFETCH(bool, editable);
    // The list is emptied before the form is created, so the page is built without a syllabus.
    if (!syllabi)
        m_seed->session().syllabi()->clear();
    TMessageBoxRecorder boxes;
    m_form = showForm(classNum);
    QVERIFY(m_form);
    QCOMPARE(m_form->caption(), caption);
    const TClassTopicsPage &shown = *page();
    QCOMPARE(child<QCheckBox>(&shown, "retry_wrong")->isEnabled(), editable);
    QCOMPARE(topics(shown)->isEnabled(), editable);
    // The topics are listed in both cases, even when the session does not hold the class.
    const int row = topicRow(shown, intervalsTopic);
    QVERIFY(row >= 0);
    const QTableWidgetItem *level = topics(shown)->item(row, TClassTopicsPage::LevelColumn);
    if (!syllabi) {
        QCOMPARE(level->text(), QString());
        QVERIFY(!level->flags().testFlag(Qt::ItemIsEditable));
        QCOMPARE(child<TComboBox>(&shown, "comboSyllabus")->count(), 0);
    }
    // Closing must neither complain nor write: no message box appears and G_CLASSTOPIC stays
    // empty.
    QVERIFY(m_form->close());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(value("select count(*) from G_CLASSTOPIC"), 0);
}

void TestClassTopicsPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    // Makes one topic inactive in memory, so the picture holds checked and unchecked rows side by
    // side.
    violins()->setTopicRule(intervalsTopic, false, 1);
    m_form = showForm();
    QVERIFY(m_form);
    // widgetNotShownWhole returns an empty string when no widget is cut off, so a failure prints
    // what it found.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(m_form.get())), QString());
    QVERIFY(saveScreenshot(m_form.get(), QStringLiteral("classtopicspage")));
}

KORVEL_TEST_MAIN(TestClassTopicsPage)
#include "tst_classtopicspage.moc"

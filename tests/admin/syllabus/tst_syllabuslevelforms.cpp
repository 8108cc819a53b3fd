// The forms the levels page opens, over a seed copy with a school copy of
// the standard syllabus: a level in its topic's level editor (stored for
// the school syllabus, viewed only for the built-in one), a level's library
// questions through the picker, the "Groups and Topics" window and the
// requests for the dictionary editors. Real clicks, offscreen; the level
// editor's picture under Xvfb.

#include "admin/adminform.h"
#include "admin/adminpagefactory.h"
#include "admin/leveleditform.h"
#include "admin/library/selectcontentquestionsform.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "admin/syllabus/frmadmintopic.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Key under which the page factory finds the syllabus page. It equals standardSyllabus only by
// number; the two are used in different calls.
constexpr int syllabusKey = 15;
constexpr int standardSyllabus = 15;
// Number handed to the copy procedure for the school's syllabus. Its levels get numbers that the
// test does not fix, so they are looked up with firstLevelOf().
constexpr int ownSyllabus = 2000001;
constexpr int comparisonTopic = 201;
constexpr int standardFirstLevel = 20101;
// First of four consecutive question numbers, 7000001 to 7000004, that init() puts in the library.
constexpr int firstQuestion = 7000001;

// Searches all descendants for one that matches both the object name and the type T, and gives
// null when none does. The names must therefore stay in step with the object names in the page and
// the forms.
template <class T>
T *child(QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

// Collects the number kept under Qt::UserRole in column 0 of each top-level row, from top to
// bottom. A number's index in the result is thus its row, which lets indexOf() feed selectRow().
QList<int> rowValues(const QTreeWidget &list)
{
    QList<int> values;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        values << list.topLevelItem(row)->data(0, Qt::UserRole).toInt();
    return values;
}

// Leaves exactly one row selected and current. The row must exist, because the item is used
// unchecked.
void selectRow(QTreeWidget *list, int row)
{
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
    // NoUpdate moves the current item without touching the selection made on the line above.
    list->setCurrentItem(list->topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
}

} // namespace

// Each test, and each data row of a test, runs between its own init() and cleanup(), so database
// changes made in one do not reach the next.
class TestSyllabusLevelForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void schoolLevelIsEditedAndStored();
    void builtInLevelIsViewedOnly();
    void libraryQuestionsAreStoredInOrder();
    void choiceForALevelLeftIsAskedAbout_data();
    void choiceForALevelLeftIsAskedAbout();
    void topicsWindowAndDictionaryRequests();
    void pictureOnScreen();

private:
    void exec(const QString &sql) const;
    std::unique_ptr<TAdminSyllabusPage> makePage(int syllabusNum);
    // The form the page hands on when the action runs; null when none.
    TAdminForm *formOf(TAdminSyllabusPage &page, const std::function<void()> &act,
                       bool *created = nullptr);
    int firstLevelOf(int syllabusNum) const;
    int storedNatural(int levelDefNum) const;
    QList<int> storedQuestions(int levelDefNum) const;

    // A copy by value, taken before init() changes the shared settings and put back after the last
    // test.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    // Records the message boxes and gives the prepared answers. It is made at the end of init(),
    // so the counts in a test cover only the boxes of that test.
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

void TestSyllabusLevelForms::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestSyllabusLevelForms::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestSyllabusLevelForms::init()
{
    // The same application number is used for loading the topics and for APP_NUM of the library
    // questions below.
    TProgramSettings::instance()->setApplication(3);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 3, false),
             qPrintable(result.fullText()));
    m_seed->session().topicManager()->refreshNames();
    // The school's copy of the standard syllabus, whose comparison levels
    // mix library questions in.
    exec(QStringLiteral("execute procedure PROC_SYLLABUS_COPY(%1, %2)")
             .arg(standardSyllabus)
             .arg(ownSyllabus));
    // Only the copy is made editable here. The tests expect its levels to open for editing without
    // a message, and those of the standard syllabus to open for viewing after one.
    exec(QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = 'Brass', SORT_KEY = 'Brass', "
                        "EDITABLE = 1, IMPORTED = 0 where SYLLABUS_NUM = %1")
             .arg(ownSyllabus));
    // Both syllabi are changed, because the library questions action is triggered on a level of
    // each.
    exec(QStringLiteral("update G_LEVEL set USE_CONTENT_PERCENTAGE = 50 where SYLLABUS_NUM in "
                        "(%1, %2) and TOPIC_NUM = %3")
             .arg(standardSyllabus)
             .arg(ownSyllabus)
             .arg(comparisonTopic));
    // The syllabus rows were written straight to the database, so the session has to read them
    // again before a page can list the copy. This must stay after the updates above.
    QVERIFY(m_seed->session().reloadSyllabi(true));
    const QStringList names = {"Cadence heard", "Chord named", "Interval sung", "Major or minor"};
    // Each question goes into the library list in memory and into the table under the same number:
    // i = 2 gives 7000003, "Interval sung", in both.
    for (int i = 0; i < names.size(); ++i) {
        auto *question = new TContentQuestion(firstQuestion + i);
        question->questionName = names.at(i);
        question->APP_NUM = 3;
        TContentQuestionList::library()->append(question);
        // The stored question that the level's rows name.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM) "
                            "values (%1, '%2', 3)")
                 .arg(firstQuestion + i)
                 .arg(names.at(i)));
    }
    m_seed->setCurrentAccess(TUser::Teacher);
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestSyllabusLevelForms::cleanup()
{
    m_boxes.reset();
    // The library is reached through a static accessor and does not go with the seed. Left filled,
    // it would carry its four questions into the next test, which expects exactly four in the
    // picker.
    TContentQuestionList::library()->clear();
    m_seed.reset();
}

// A failed check marks the running test as failed but returns only from this helper; the caller
// goes on with its next line.
void TestSyllabusLevelForms::exec(const QString &sql) const
{
    QSqlQuery query(m_seed->main().database());
    QVERIFY2(query.exec(sql), qPrintable(sql));
}

// Opens the page and clicks down to the first comparison level of the given syllabus. Returns null
// when the window is not exposed or a row is missing, so callers check the result before use. The
// page works on the session in m_seed and must be gone before cleanup() resets it.
std::unique_ptr<TAdminSyllabusPage> TestSyllabusLevelForms::makePage(int syllabusNum)
{
    std::unique_ptr<TAdminSyllabusPage> page(qobject_cast<TAdminSyllabusPage *>(
        TAdminPageFactory::find(syllabusKey)->create(&m_seed->session(), nullptr)));
    page->resize(1400, 800);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    auto *syllabi = child<TListWidget>(*page, "syllabusList");
    const int row = syllabi->rowOfValue(syllabusNum);
    if (row < 0)
        return nullptr;
    clickListRow(syllabi, row);
    auto *topics = child<TListWidget>(*page, "topicList");
    const int topicRow = topics->rowOfValue(comparisonTopic);
    if (topicRow < 0)
        return nullptr;
    clickListRow(topics, topicRow);
    // Row 0 has to be the level with LEVEL_SEQ_NUM 1: the tests act on this row and then check the
    // database for the number from firstLevelOf().
    clickListRow(child<TListWidget>(*page, "levelList"), 0);
    return page;
}

TAdminForm *TestSyllabusLevelForms::formOf(TAdminSyllabusPage &page,
                                           const std::function<void()> &act, bool *created)
{
    // The spy is not waited on, so the page must emit the signal while act() runs. No signal, or
    // more than one, gives null.
    QSignalSpy shown(&page, &TAdminPage::showAdminForm);
    act();
    if (shown.count() != 1)
        return nullptr;
    // The signal's second argument tells a newly made form from one handed out again. When the
    // signal count is wrong, the caller's variable keeps its old value.
    if (created)
        *created = shown.first().at(1).toBool();
    auto *form = shown.first().at(0).value<TAdminForm *>();
    // The page only hands the form on; showing it is left to the receiver, which here is the test.
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    return form;
}

int TestSyllabusLevelForms::firstLevelOf(int syllabusNum) const
{
    return m_seed
        ->value(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 and "
                               "TOPIC_NUM = %2 and LEVEL_SEQ_NUM = 1")
                    .arg(syllabusNum)
                    .arg(comparisonTopic))
        .toInt();
}

// Reads the database and not the check box, so it tells what was really stored: 1 for checked, 0
// for unchecked.
int TestSyllabusLevelForms::storedNatural(int levelDefNum) const
{
    return m_seed
        ->value(QStringLiteral("select STARTNOTE_NATURAL from V_INTCOM where LEVEL_DEF_NUM = %1")
                    .arg(levelDefNum))
        .toInt();
}

// Gives the level's questions in sequence order, and an empty list when it has none.
QList<int> TestSyllabusLevelForms::storedQuestions(int levelDefNum) const
{
    QSqlQuery query(m_seed->main().database());
    query.exec(QStringLiteral("select QUESTION_SEQ_NUM, QUESTION_NUM from L_CONTENT_QUESTION "
                              "where LEVEL_DEF_NUM = %1 order by QUESTION_SEQ_NUM")
                   .arg(levelDefNum));
    QList<int> numbers;
    while (query.next()) {
        // Sequence numbers must run 1, 2, 3 without gaps. With rows 1 and 3, the second row meets
        // size 1 + 1 = 2, and the result is {-1}, which matches no expected list.
        if (query.value(0).toInt() != numbers.size() + 1)
            return {-1};
        numbers << query.value(1).toInt();
    }
    return numbers;
}

void TestSyllabusLevelForms::schoolLevelIsEditedAndStored()
{
    const int level = firstLevelOf(ownSyllabus);
    QVERIFY(level > 0);
    // The starting value is checked first, so that the 0 found at the end can only come from the
    // edit.
    QCOMPARE(storedNatural(level), 1);
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    // A QPointer turns null when the form is destroyed, which the last check of this test waits
    // for.
    QPointer<TAdminForm> form =
        formOf(*page, [&] { child<QAction>(*page, "actionEditLevel")->trigger(); });
    QVERIFY(form);
    QVERIFY(qobject_cast<TLevelEditForm *>(form));
    QCOMPARE(child<QLabel>(*form, "windowCaption")->text(),
             QStringLiteral("Interval Comparison - Level Editing"));
    auto *natural = child<QCheckBox>(*form, "naturalStartNote");
    QVERIFY(natural->isChecked());
    QTest::mouseClick(natural, Qt::LeftButton);
    // Closing is what stores the change, and it does so without asking, as the box count of 0
    // confirms.
    QVERIFY(form->close());
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(storedNatural(level), 0);
    // The page lets the finished form go.
    QTRY_VERIFY(form.isNull());
}

void TestSyllabusLevelForms::builtInLevelIsViewedOnly()
{
    const auto page = makePage(standardSyllabus);
    QVERIFY(page);
    QPointer<TAdminForm> form =
        formOf(*page, [&] { child<QAction>(*page, "actionEditLevel")->trigger(); });
    QVERIFY(form);
    // The one message comes before the form is handed over.
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(m_boxes->last().text.startsWith(
        QStringLiteral("This syllabus cannot be modified.  You are about to enter the level "
                       "editing screen")));
    QCOMPARE(child<QLabel>(*form, "windowCaption")->text(),
             QStringLiteral("Interval Comparison - Level Viewing"));
    // The click may or may not change the box on the form; what counts is that the stored value is
    // still 1 after closing.
    QTest::mouseClick(child<QCheckBox>(*form, "naturalStartNote"), Qt::LeftButton);
    QVERIFY(form->close());
    QCOMPARE(storedNatural(standardFirstLevel), 1);
    QTRY_VERIFY(form.isNull());

    // Its library questions are only shown, and closing writes none.
    exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, "
                        "QUESTION_NUM) values (%1, 1, %2)")
             .arg(standardFirstLevel)
             .arg(firstQuestion + 1));
    QPointer<TAdminForm> picker = formOf(
        *page, [&] { child<QAction>(*page, "actionEditLibraryQuestions")->trigger(); });
    QVERIFY(picker);
    QCOMPARE(rowValues(*child<QTreeWidget>(*picker, "selected")), QList<int>{firstQuestion + 1});
    QVERIFY(!child<QWidget>(*picker, "btnInclude")->isVisible());
    QVERIFY(picker->close());
    QCOMPARE(storedQuestions(standardFirstLevel), QList<int>{firstQuestion + 1});
    // Still the one box from the level editor: the picker adds none.
    QCOMPARE(m_boxes->count(), 1);
    // Closing does not free a picker, since the page hands the same one out again, so the test
    // deletes it.
    delete picker.data();
}

void TestSyllabusLevelForms::libraryQuestionsAreStoredInOrder()
{
    const int level = firstLevelOf(ownSyllabus);
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    auto *action = child<QAction>(*page, "actionEditLibraryQuestions");
    QVERIFY(action->isEnabled());
    bool created = false;
    QPointer<TAdminForm> picker = formOf(*page, [&] { action->trigger(); }, &created);
    QVERIFY(picker);
    QVERIFY(created);
    auto *matching = child<QTreeWidget>(*picker, "matching");
    auto *include = child<QToolButton>(*picker, "btnInclude");
    QCOMPARE(rowValues(*matching).size(), 4);
    // Three questions, in the order chosen: the third, the first, the last.
    for (int question : {firstQuestion + 2, firstQuestion, firstQuestion + 3}) {
        // The row is looked up by number before each click, so the test does not rely on rows
        // keeping their places.
        selectRow(matching, rowValues(*matching).indexOf(question));
        QTest::mouseClick(include, Qt::LeftButton);
    }
    QVERIFY(picker->close());
    const QList<int> chosen = {firstQuestion + 2, firstQuestion, firstQuestion + 3};
    QCOMPARE(storedQuestions(level), chosen);

    // Shown again, the picker holds them in that order.
    QPointer<TAdminForm> again = formOf(*page, [&] { action->trigger(); }, &created);
    // The same object comes back, now reported as not created.
    QCOMPARE(again.data(), picker.data());
    QVERIFY(!created);
    auto *selected = child<QTreeWidget>(*picker, "selected");
    QCOMPARE(rowValues(*selected), chosen);
    // One taken out: the rest move up and the last row goes.
    selectRow(selected, 1);
    QTest::mouseClick(child<QToolButton>(*picker, "btnExclude"), Qt::LeftButton);
    QVERIFY(picker->close());
    QCOMPARE(storedQuestions(level), QList<int>({firstQuestion + 2, firstQuestion + 3}));
    // Closing unchanged writes nothing.
    exec(QStringLiteral("update L_CONTENT_QUESTION set QUESTION_NUM = %1 where LEVEL_DEF_NUM = %2 "
                        "and QUESTION_SEQ_NUM = 2")
             .arg(firstQuestion + 1)
             .arg(level));
    formOf(*page, [&] { action->trigger(); });
    QVERIFY(picker->close());
    QCOMPARE(storedQuestions(level), QList<int>({firstQuestion + 2, firstQuestion + 1}));
    QCOMPARE(m_boxes->count(), 0);
    delete picker.data();
}

void TestSyllabusLevelForms::choiceForALevelLeftIsAskedAbout_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved for that level") << true;
    QTest::newRow("dropped") << false;
}

// The picker stays open while the teacher shows the next level; when it
// closes, its choice is for the level it was opened for, which the
// question names.
void TestSyllabusLevelForms::choiceForALevelLeftIsAskedAbout()
{
    QFETCH(bool, save);
    const int level = firstLevelOf(ownSyllabus);
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    auto *levels = child<TListWidget>(*page, "levelList");
    // Taken before the move to the next level, because the question must name the level that was
    // left.
    const QString levelName = levels->item(0)->text();
    QPointer<TAdminForm> picker =
        formOf(*page, [&] { child<QAction>(*page, "actionEditLibraryQuestions")->trigger(); });
    QVERIFY(picker);
    auto *matching = child<QTreeWidget>(*picker, "matching");
    selectRow(matching, rowValues(*matching).indexOf(firstQuestion + 1));
    QTest::mouseClick(child<QToolButton>(*picker, "btnInclude"), Qt::LeftButton);
    QVERIFY(levels->count() > 1);
    // The page moves on to the second level while the picker is still open with an unsaved choice.
    clickListRow(levels, 1);
    const int other = levels->currentValue(0);
    QVERIFY(other != level);

    // The answer has to be ready before close(), which shows the question while it runs.
    m_boxes->setAnswers({save ? QMessageBox::Yes : QMessageBox::No});
    QVERIFY(picker->close());
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("The library questions were chosen for the level '%1', "
                                        "which is no longer shown.\n\nDo you wish to save them "
                                        "for that level?")
                             .arg(levelName)});
    QCOMPARE(storedQuestions(level),
             save ? QList<int>{firstQuestion + 1} : QList<int>());
    // Whatever the answer, the level now shown gets no questions.
    QCOMPARE(storedQuestions(other), QList<int>());
    delete picker.data();
}

void TestSyllabusLevelForms::topicsWindowAndDictionaryRequests()
{
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    bool created = false;
    auto *button = child<QToolButton>(*page, "btnEditTopics");
    QPointer<TAdminForm> form =
        formOf(*page, [&] { QTest::mouseClick(button, Qt::LeftButton); }, &created);
    QVERIFY(qobject_cast<TfrmAdminTopic *>(form));
    QVERIFY(created);
    QVERIFY(form->close());
    QPointer<TAdminForm> again =
        formOf(*page, [&] { QTest::mouseClick(button, Qt::LeftButton); }, &created);
    QCOMPARE(again.data(), form.data());
    QVERIFY(!created);
    QVERIFY(form->close());
    delete form.data();

    // Dictionary editors are asked for by key through showAdmin, unlike forms, which the page
    // hands over through showAdminForm.
    QSignalSpy requests(page.get(), &TAdminPage::showAdmin);
    for (const char *name :
         {"actionEditScales", "actionEditChords", "actionEditConcepts", "actionEditTerms"})
        child<QAction>(*page, name)->trigger();
    QCOMPARE(requests.count(), 4);
    QList<int> keys;
    for (const QList<QVariant> &request : requests)
        keys << request.at(0).toInt();
    // The order follows the triggers: scales 50, chords 51, concepts 52, terms 54.
    QCOMPARE(keys, QList<int>({50, 51, 52, 54}));
    QCOMPARE(m_boxes->count(), 0);
}

void TestSyllabusLevelForms::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the page, so it is destroyed after it and the style holds for the whole
    // test.
    const StyleSheetInForce style;
    const auto page = makePage(ownSyllabus);
    QVERIFY(page);
    QPointer<TAdminForm> form =
        formOf(*page, [&] { child<QAction>(*page, "actionEditLevel")->trigger(); });
    QVERIFY(form);
    // Lets pending layout and paint events run before the texts are measured.
    QCoreApplication::processEvents();
    // An empty string means that no text widget is cut off; otherwise the comparison prints what
    // was found.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form)), QString());
    QVERIFY(saveScreenshot(form, QStringLiteral("syllabuslevelforms")));
    QVERIFY(form->close());
    QCOMPARE(m_boxes->count(), 0);
}

KORVEL_TEST_MAIN(TestSyllabusLevelForms)
#include "tst_syllabuslevelforms.moc"

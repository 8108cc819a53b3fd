// The question list of the Library page on a fresh copy of the seed: New
// writes the question at once and asks for the editor, Copy lists an
// editable copy last, deletes select the row below, above or none, a
// failed save brings the shown question back, and the buttons follow the
// selection.

#include "admin/library/admincontentquestionlistpage.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/session/user.h"
#include "student/contentquestionswidget.h"
#include "support/libraryseed.h"
#include "support/messageboxrecorder.h"
#include "support/schoollanguage.h"
#include "support/testregistry.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <limits>
#include <memory>

namespace {

// Drives the page with real mouse clicks and compares its rows and buttons with the shared
// question catalogue and the database table behind it. A new seed supplies the database and
// session before a test runs, showPage puts a page on that session, and the small helpers find its
// widgets by object name. The page is a local of the test, so it is gone before cleanup drops the
// seed it points into. Boxes the page opens are answered by a recorder, whose answers have to be
// queued before the click that raises them.
constexpr int listKey = 46;
constexpr int editorForm = 31;
constexpr int drillForm = 48;
// The order matters: tests click rows by index, so row 0 is the composer question, row 1 the chord
// question and row 2 the beats question wherever this list is shown.
const QList<int> allQuestions = {LibrarySeed::composerQuestion, LibrarySeed::chordQuestion,
                                 LibrarySeed::beatsQuestion};

// Searches the whole tree below the parent, not just its direct children. The name has to match an
// existing object name of type T, because callers use the result without a check.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TContentQuestionsWidget *rows(const QWidget &page)
{
    return child<TContentQuestionsWidget>(&page, "questions");
}

// Collects the question numbers from top to bottom, so comparing the result with a list checks the
// order as well as the content.
QList<int> rowValues(const QWidget &page)
{
    QList<int> values;
    for (int row = 0; row < rows(page)->topLevelItemCount(); ++row)
        values << rows(page)->itemValue(rows(page)->topLevelItem(row));
    return values;
}

// Item views take mouse input on their viewport, and visualItemRect gives viewport coordinates, so
// the click goes there and not to the list itself. The row must be laid out and in view, which is
// why showPage sizes and shows the page first.
void clickRow(const QWidget &page, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    TContentQuestionsWidget *list = rows(page);
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void click(const QWidget &page, const char *button)
{
    QTest::mouseClick(child<QToolButton>(&page, button), Qt::LeftButton);
}

bool enabled(const QWidget &page, const char *button)
{
    return child<QToolButton>(&page, button)->isEnabled();
}

// The heading, the buttons' tips and the context menu entry of the page.
QStringList shownTexts(const QWidget &page)
{
    // The order is fixed at one heading, five tips and two texts of the action, eight in all, so
    // that two languages can be compared index by index.
    QStringList texts{child<QLabel>(&page, "label")->text()};
    for (const char *button : {"btnNew", "btnDelete", "btnEdit", "btnCopy", "btnRunDrill"})
        texts << child<QToolButton>(&page, button)->toolTip();
    const QAction *edit = rows(page)->actions().first();
    texts << edit->text() << edit->toolTip();
    return texts;
}

// The condition is appended to the statement as it stands, so it must be complete SQL with its
// values already filled in. Reading the table directly shows what was written, whatever the
// catalogue in memory says.
int databaseCount(const LibrarySeed &seed, const QString &where)
{
    return seed.value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_QUESTION WHERE ") + where)
        .toInt();
}

} // namespace

class TestAdminContentQuestionListPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyListOffersOnlyNew();
    void buttonsFollowTheSelection();
    void newWritesTheQuestionAndAsksForTheEditor();
    void copyIsListedLastAndEditable();
    void deleteSelectsTheNeighbour_data();
    void deleteSelectsTheNeighbour();
    void questionsInUseAreNotDeleted();
    void usageLeftForLaterGuardsTheDelete();
    void failedSaveBringsTheShownQuestionBack();
    void unsavedQuestionCanBeDiscarded_data();
    void unsavedQuestionCanBeDiscarded();
    void editAndDrillAskTheHost();
    void textsReadInGerman();

private:
    // Returns null when the window does not appear in time, so callers verify the pointer before
    // they use it.
    std::unique_ptr<TAdminContentQuestionListPage> showPage(const QList<int> &numbers);

    // Owns the database and the session. Pages keep a pointer to that session and must not outlive
    // it.
    std::unique_ptr<LibrarySeed> m_seed;
};

// Runs before every test function and every data row, so deletes, updates and triggers of one test
// do not reach the next. If it fails, the test itself is not run.
void TestAdminContentQuestionListPage::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestAdminContentQuestionListPage::cleanup()
{
    m_seed.reset();
}

std::unique_ptr<TAdminContentQuestionListPage>
TestAdminContentQuestionListPage::showPage(const QList<int> &numbers)
{
    // Without a parent widget the unique_ptr is the sole owner, and the page is destroyed when the
    // test function returns, also after a failed check.
    auto page = std::make_unique<TAdminContentQuestionListPage>(listKey, &m_seed->session(),
                                                                nullptr);
    page->resize(500, 400);
    page->setQuestions(QStringLiteral("Minuet"), numbers);
    page->show();
    // Clicks need a window that is really on screen, so wait for it here once instead of in each
    // test.
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void TestAdminContentQuestionListPage::emptyListOffersOnlyNew()
{
    const auto page = showPage({});
    QVERIFY(page);
    QCOMPARE(rows(*page)->topLevelItemCount(), 0);
    QVERIFY(enabled(*page, "btnNew"));
    for (const char *button : {"btnDelete", "btnEdit", "btnCopy", "btnRunDrill"})
        QVERIFY2(!enabled(*page, button), button);
    // The only entry of the context menu is Edit.
    QCOMPARE(rows(*page)->actions().size(), 1);
    QCOMPARE(rows(*page)->actions().first()->text(), QStringLiteral("Edit question..."));
}

void TestAdminContentQuestionListPage::buttonsFollowTheSelection()
{
    // A number without a question gives no row.
    const auto page = showPage(allQuestions + QList<int>{999999});
    QVERIFY(page);
    QCOMPARE(rowValues(*page), allQuestions);
    clickRow(*page, 0);
    QCOMPARE(page->shownQuestion(), LibrarySeed::composerQuestion);
    for (const char *button : {"btnNew", "btnDelete", "btnEdit", "btnCopy", "btnRunDrill"})
        QVERIFY2(enabled(*page, button), button);
    QCOMPARE(child<QToolButton>(page.get(), "btnDelete")->toolTip(),
             QStringLiteral("Delete question"));
    // Ctrl adds row 1 to row 0. With two rows chosen only Delete stays on and its tip turns to the
    // plural; even New is off.
    clickRow(*page, 1, Qt::ControlModifier);
    for (const char *button : {"btnNew", "btnEdit", "btnCopy", "btnRunDrill"})
        QVERIFY2(!enabled(*page, button), button);
    QVERIFY(enabled(*page, "btnDelete"));
    QCOMPARE(child<QToolButton>(page.get(), "btnDelete")->toolTip(),
             QStringLiteral("Delete questions"));
    // A teacher may not delete.
    setSessionAccess(m_seed->session(), TUser::Teacher);
    // A plain click goes back to a single row, for which Delete was enabled earlier in this test,
    // so the access alone can turn it off now. The access changed after the page was built, hence
    // the page has to look at it again when the selection changes.
    clickRow(*page, 2);
    QVERIFY(!enabled(*page, "btnDelete"));
}

void TestAdminContentQuestionListPage::newWritesTheQuestionAndAsksForTheEditor()
{
    const auto page = showPage({LibrarySeed::composerQuestion});
    QVERIFY(page);
    QSignalSpy asked(page.get(), &TAdminPage::showAdmin);
    // Starts at -1 so that a slot that never ran can be told from one that found no row.
    int rowsInDatabaseWhenAsked = -1;
    // The slot runs inside the emit, while the click is still being handled. Counting there proves
    // the question was stored before the host was asked for the editor; a count after the click
    // could not tell the order.
    connect(page.get(), &TAdminPage::showAdmin, this, [&](int, qulonglong, int number) {
        rowsInDatabaseWhenAsked =
            databaseCount(*m_seed, QStringLiteral("QUESTION_NUM = %1").arg(number));
    });
    click(*page, "btnNew");
    QCOMPARE(asked.count(), 1);
    const int number = asked.first().at(2).toInt();
    QCOMPARE(asked.first().at(0).toInt(), editorForm);
    // New sends the largest unsigned value as the second argument, where Edit sends 0 for an
    // existing question.
    QCOMPARE(asked.first().at(1).toULongLong(), std::numeric_limits<qulonglong>::max());
    QVERIFY(number > 0);
    QCOMPARE(rowsInDatabaseWhenAsked, 1);
    QCOMPARE(page->shownQuestion(), number);
    QCOMPARE(rowValues(*page).last(), number);
    // The number must also be stored under the seed's own application, which the row in the list
    // does not show.
    QCOMPARE(m_seed->value(QStringLiteral("SELECT APP_NUM FROM C_CONTENT_QUESTION WHERE "
                                          "QUESTION_NUM = %1")
                               .arg(number))
                 .toInt(),
             int(LibrarySeed::appNum));
}

void TestAdminContentQuestionListPage::copyIsListedLastAndEditable()
{
    // The copy of a built-in question can be edited and deleted.
    QVERIFY(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_QUESTION SET EDITABLE = 0 WHERE "
                                        "QUESTION_NUM = %1")
                             .arg(LibrarySeed::composerQuestion))
                .isEmpty());
    // The update above went straight to the table, so the catalogue has to be read again before
    // the page can see the question as not editable.
    QVERIFY(m_seed->readQuestions());
    const auto page = showPage(allQuestions);
    QVERIFY(page);
    QSignalSpy asked(page.get(), &TAdminPage::showAdmin);
    QSignalSpy changed(&m_seed->session(), &TAppSession::questionsChanged);
    clickRow(*page, 0);
    click(*page, "btnCopy");
    // Unlike New, Copy does not open the editor; it announces the change through the session, once
    // and with 0 as its first argument.
    QCOMPARE(asked.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 0);
    const int copy = rowValues(*page).last();
    QVERIFY(!allQuestions.contains(copy));
    QCOMPARE(page->shownQuestion(), copy);
    // Three questions were listed, so the copy is the fourth row, index 3, and it becomes the
    // current one.
    QCOMPARE(rows(*page)->currentItem(), rows(*page)->topLevelItem(3));
    const TContentQuestion *question = TContentQuestionList::library()->findQuestion(copy);
    QVERIFY(question);
    QCOMPARE(question->questionName, QStringLiteral("Copy of Name the composer"));
    QVERIFY(question->isEditable());
    QVERIFY(question->isDeletable());
    // The copy takes the extract along and not just the fields of the question.
    QCOMPARE(question->extracts.count(), 1);
    QVERIFY(enabled(*page, "btnDelete"));
}

// The rows are beats, composer, chord. Deleting index 1 moves the selection to chord, which was
// below it; deleting index 2 has nothing below and falls back to composer above; deleting all
// three leaves 0, which stands for no question.
void TestAdminContentQuestionListPage::deleteSelectsTheNeighbour_data()
{
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<int>("shownAfter");
    QTest::newRow("middle row") << QList<int>{1} << int(LibrarySeed::chordQuestion);
    QTest::newRow("last row") << QList<int>{2} << int(LibrarySeed::composerQuestion);
    QTest::newRow("every row") << QList<int>{0, 1, 2} << 0;
}

void TestAdminContentQuestionListPage::deleteSelectsTheNeighbour()
{
    QFETCH(QList<int>, clicked);
    QFETCH(int, shownAfter);
    // The rows as the Library page would list them, sorted by name.
    const QList<int> listed = {LibrarySeed::beatsQuestion, LibrarySeed::composerQuestion,
                               LibrarySeed::chordQuestion};
    const auto page = showPage(listed);
    QVERIFY(page);
    // The first click replaces any selection and the later ones add to it, so {0, 1, 2} ends with
    // three chosen rows.
    for (int i = 0; i < clicked.size(); ++i)
        clickRow(*page, clicked.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    QList<int> gone;
    for (int row : clicked)
        gone << listed.at(row);
    // Taken before the delete, since the question may no longer be found in the catalogue
    // afterwards.
    const QString name = TContentQuestionList::library()->findQuestion(gone.last())->questionName;
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    click(*page, "btnDelete");
    QCOMPARE(boxes.count(), 1);
    // No is the default button, so pressing Enter by mistake does not delete anything.
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    if (clicked.size() == 1)
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Are you sure you wish to delete the '%1' question?").arg(name));
    else
        QCOMPARE(boxes.last().text, QStringLiteral("Are you sure you wish to delete 3 "
                                                   "questions?\nAll results for the questions "
                                                   "will be lost!"));
    // The neighbour has to be shown by the page as well as selected in the list; the list is
    // checked further down.
    QCOMPARE(page->shownQuestion(), shownAfter);
    for (int number : gone) {
        QVERIFY(!rowValues(*page).contains(number));
        QCOMPARE(databaseCount(*m_seed, QStringLiteral("QUESTION_NUM = %1").arg(number)), 0);
    }
    if (shownAfter == 0)
        QVERIFY(!rows(*page)->currentItem());
    else
        QCOMPARE(rows(*page)->currentValue(), shownAfter);
}

void TestAdminContentQuestionListPage::questionsInUseAreNotDeleted()
{
    // The flag is set in the catalogue before the page is built. Chord is row 1 of the list.
    TContentQuestionList::library()->findQuestion(LibrarySeed::chordQuestion)->usedByLevels =
        true;
    const auto page = showPage(allQuestions);
    QVERIFY(page);
    // The current row's question may go, the first one chosen may not.
    clickRow(*page, 1);
    clickRow(*page, 0, Qt::ControlModifier);
    TMessageBoxRecorder boxes;
    // No answer is queued, because a refusal is expected here and not the usual question. The
    // single box names the question that stands in the way.
    click(*page, "btnDelete");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Delete multiple questions"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("question 'Spell a chord'")));
    QVERIFY(boxes.last().text.endsWith(QStringLiteral("\nYou can deselect that question, and "
                                                      "try again.")));
    // One refused question stops the whole batch: composer, which is not in use, stays in the list
    // and in the table too.
    QCOMPARE(rowValues(*page), allQuestions);
    QCOMPARE(databaseCount(*m_seed, QStringLiteral("QUESTION_NUM >= 1000000")), 3);
}

// After a login's read, which leaves the usage for later, the page reads
// it: a question a level uses may not be deleted.
void TestAdminContentQuestionListPage::usageLeftForLaterGuardsTheDelete()
{
    // Any existing level will do for the link, so the lowest number is taken.
    const int level =
        m_seed->value(QStringLiteral("SELECT MIN(LEVEL_DEF_NUM) FROM G_LEVEL")).toInt();
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, "
                                         "QUESTION_SEQ_NUM, QUESTION_NUM) VALUES (%1, 1, %2)")
                              .arg(level)
                              .arg(LibrarySeed::chordQuestion)),
             QString());
    TTaskResult result;
    // Reads the catalogue again without the usage, after the link was inserted behind its back.
    // The page can then know of the level only by fetching the usage itself.
    QVERIFY2(TContentQuestionData::instance()->read(result, m_seed->session().database(),
                                                    LibrarySeed::appNum, 0,
                                                    TContentQuestionData::UsageWhenNeeded),
             qPrintable(result.fullText()));
    const auto page = showPage(allQuestions);
    QVERIFY(page);
    clickRow(*page, rowValues(*page).indexOf(LibrarySeed::chordQuestion));
    QCOMPARE(page->shownQuestion(), int(LibrarySeed::chordQuestion));
    QVERIFY(!enabled(*page, "btnDelete"));
    // The counterpart: a question without a link stays deletable, so the guard works per question
    // and not for the list as a whole.
    clickRow(*page, rowValues(*page).indexOf(LibrarySeed::beatsQuestion));
    QVERIFY(enabled(*page, "btnDelete"));
}

void TestAdminContentQuestionListPage::failedSaveBringsTheShownQuestionBack()
{
    const auto page = showPage(allQuestions);
    QVERIFY(page);
    clickRow(*page, 0);
    // A name longer than its column cannot be written.
    TContentQuestion *shown =
        TContentQuestionList::library()->findQuestion(LibrarySeed::composerQuestion);
    // The catalogue's object is changed directly, so it has to be marked modified by hand for the
    // page to try a save when the row is left.
    shown->questionName = QString(2000, QLatin1Char('x'));
    shown->modified = true;
    TMessageBoxRecorder boxes;
    clickRow(*page, 1);
    QCOMPARE(boxes.texts(), QStringList{"We couldn't save question details."});
    // Polls instead of comparing once, since the selection may go back only after the click has
    // been handled.
    QTRY_COMPARE(rows(*page)->currentValue(), int(LibrarySeed::composerQuestion));
    QCOMPARE(page->shownQuestion(), LibrarySeed::composerQuestion);
    // Takes the mark off again, so the name that cannot be written no longer counts as a pending
    // edit when the page closes.
    shown->modified = false;
}

// Two ways to get a question that cannot be written: an update the column refuses, and a delete
// the database refuses.
void TestAdminContentQuestionListPage::unsavedQuestionCanBeDiscarded_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("name too long") << false;
    QTest::newRow("delete refused") << true;
}

// Leaving the panel past a question that cannot be written offers to
// discard the edit: discarded, that question alone is read again as stored
// into the shared catalogue and listed again.
void TestAdminContentQuestionListPage::unsavedQuestionCanBeDiscarded()
{
    QFETCH(bool, deleting);
    const auto page = showPage(allQuestions);
    QVERIFY(page);
    clickRow(*page, 0);
    TContentQuestion *shown =
        TContentQuestionList::library()->findQuestion(LibrarySeed::composerQuestion);
    const QString name = shown->questionName;
    TMessageBoxRecorder boxes;
    if (deleting) {
        // The trigger raises its exception before any delete on the table, so the delete confirmed
        // below fails in the database while the question in memory is already marked deleted.
        QVERIFY(m_seed->exec("create exception E_NO_QUESTION 'Questions are kept.'").isEmpty());
        QVERIFY(m_seed->exec("create trigger C_QUESTION_KEPT for C_CONTENT_QUESTION before "
                             "delete as begin exception E_NO_QUESTION; end")
                    .isEmpty());
        boxes.setAnswers({QMessageBox::Yes});
        click(*page, "btnDelete");
        // The first box is the confirmation, answered Yes; the second comes from the failed write.
        QCOMPARE(boxes.count(), 2);
        QVERIFY(shown->deleted);
    } else {
        shown->questionName = QString(2000, QLatin1Char('x'));
        shown->modified = true;
    }
    const int boxesBefore = boxes.count();
    // Each attempt to leave takes two answers: Ok for the failure message, then No to stay or Yes
    // to discard. Starting from 0 boxes the count goes to 2 and then 4; in the delete case it
    // starts at 2 and goes to 4 and then 6.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(boxes.count(), boxesBefore + 2);
    QCOMPARE(boxes.boxes().at(boxesBefore).text,
             QStringLiteral("We couldn't save question details."));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Discard Changes")));

    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), boxesBefore + 4);
    // The same object must be refilled, not replaced, so that pointers held elsewhere to the
    // catalogue's question stay valid.
    QCOMPARE(TContentQuestionList::library()->findQuestion(LibrarySeed::composerQuestion), shown);
    QCOMPARE(shown->questionName, name);
    QVERIFY(!shown->isDirty());
    QVERIFY(rowValues(*page).contains(LibrarySeed::composerQuestion));
    // With nothing left to save, leaving succeeds at once and no further box appears.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), boxesBefore + 4);
    QCOMPARE(databaseCount(*m_seed, QStringLiteral("QUESTION_NUM = %1")
                                        .arg(LibrarySeed::composerQuestion)),
             1);
}

void TestAdminContentQuestionListPage::editAndDrillAskTheHost()
{
    const auto page = showPage(allQuestions);
    QVERIFY(page);
    QSignalSpy asked(page.get(), &TAdminPage::showAdmin);
    clickRow(*page, 1);
    click(*page, "btnEdit");
    click(*page, "btnRunDrill");
    const QRect rect = rows(*page)->visualItemRect(rows(*page)->topLevelItem(1));
    // A double click on the row acts like the Edit button, so it is the third request and asks for
    // the editor again.
    QTest::mouseDClick(rows(*page)->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(asked.count(), 3);
    QCOMPARE(asked.at(0), (QList<QVariant>{editorForm, qulonglong(0),
                                            int(LibrarySeed::chordQuestion)}));
    QCOMPARE(asked.at(1), (QList<QVariant>{drillForm, qulonglong(0),
                                            int(LibrarySeed::chordQuestion)}));
    QCOMPARE(asked.at(2).at(0).toInt(), editorForm);
}

// After the school picked German every text of the page reads in German,
// with the program's translation from the build.
void TestAdminContentQuestionListPage::textsReadInGerman()
{
    initResourceSearchPaths();
    const auto englishPage = showPage({});
    QVERIFY(englishPage);
    const QStringList english = shownTexts(*englishPage);
    // An empty text would make the comparison with German meaningless, so make sure there is none
    // first.
    QVERIFY(!english.contains(QString()));

    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    // A second page is built after the switch, so its texts are set up in the new language.
    const auto germanPage = showPage({});
    const bool translated = Ti18nSystem::instance()->programTranslator();
    const QStringList german = germanPage ? shownTexts(*germanPage) : QStringList();
    // English comes back before the checks below, because a failed check returns at once and would
    // leave German on for the tests that follow. That is also why a page that did not show gives
    // an empty list here, which the size check then catches.
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    QVERIFY(translated);
    QCOMPARE(german.size(), english.size());
    for (int index = 0; index < english.size(); ++index)
        QVERIFY2(german.at(index) != english.at(index), qPrintable(english.at(index)));
}

KORVEL_TEST_MAIN(TestAdminContentQuestionListPage)
#include "tst_admincontentquestionlistpage.moc"

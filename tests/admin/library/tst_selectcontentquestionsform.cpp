/*
 * Drives the question picker with mouse and key input and compares the numbers it hands back with
 * the rows it displays. init fills the one shared library list with four questions of the current
 * application and one of another, and cleanup empties it again. A form receives its numbers
 * through setSelection and returns them through selection, including those that have no row, which
 * is why rows and returned order are checked separately. The program settings are shared too:
 * initTestCase copies them before it changes the application, and cleanupTestCase puts the copy
 * back.
 */
#include "admin/library/selectcontentquestionsform.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/settings/programsettings.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/lineedit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The library question picker over questions made in memory: the search
// results beside the ordered selection, include, exclude and the moves, and
// the read-only view of an entry's questions.
class TestSelectContentQuestionsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void selectionKeepsItsOrderAndHiddenNumbers();
    void movesFollowTheSelectedRow();
    void searchLeavesOutTheSelection();
    void readOnlyOnlyShows();
    void runDrillAndExcludeAll();
    void emptySelectionRefusesTheClose_data();
    void emptySelectionRefusesTheClose();
    void viewModeKeepsTheDrillButtonInReach();
    void helpShowsThePickersPage();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // A copy by value, so later changes to the shared instance do not reach it.
    TProgramSettings m_savedSettings;
    // Installed once in initTestCase and kept as a member, so it is there for the help test
    // whatever the order of the tests.
    HelpViewerStandIn m_helpViewer;
};

namespace {

// The four questions of init take the numbers from here to 1000204, well clear of foreignNum, so
// tests can name them as firstNum plus an index.
constexpr int firstNum = 1000201;
constexpr int appNum = 1;
// A question of another application, which this one never lists.
constexpr int foreignNum = 1000299;

// Question numbers from top to bottom, read from the user role of the first column. The order is
// kept, so a comparison also checks the sorting of the rows.
QList<int> rowValues(const QTreeWidget &list)
{
    QList<int> values;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        values << list.topLevelItem(row)->data(0, Qt::UserRole).toInt();
    return values;
}

// Replaces the selection by the given rows and makes the last of them current. The list must not
// be empty, since rows.last() needs an element.
void selectRows(QTreeWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->topLevelItem(row)->setSelected(true);
    // NoUpdate moves the current item without touching the selection; otherwise rows 0 and 2 could
    // end up as row 2 alone.
    list->setCurrentItem(list->topLevelItem(rows.last()), 0, QItemSelectionModel::NoUpdate);
}

// The list starts with a -1 that no test expects. A selection call that appended to it, or left it
// untouched, would therefore fail the comparison, also where the expected result is empty.
QList<int> selectionOf(const TSelectContentQuestionsForm &form)
{
    QList<int> out{-1};
    form.selection(out);
    return out;
}

} // namespace

void TestSelectContentQuestionsForm::initTestCase()
{
    // The copy has to be taken before setApplication, or the changed application would be what
    // cleanupTestCase restores.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(appNum);
    QVERIFY(m_helpViewer.install());
}

void TestSelectContentQuestionsForm::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestSelectContentQuestionsForm::init()
{
    const QStringList names = {"Major or minor", "Cadence heard", "Interval sung", "Chord named"};
    // Indexes matter to the tests: 1 is "Cadence heard" and 3 is "Chord named", the two names with
    // a c in them that the search test relies on.
    for (int i = 0; i < names.size(); ++i) {
        auto *question = new TContentQuestion(firstNum + i);
        question->questionName = names.at(i);
        question->APP_NUM = appNum;
        TContentQuestionList::library()->append(question);
    }
    // In the same library but under the next application number, so it can be part of a selection
    // while neither list gives it a row.
    auto *foreign = new TContentQuestion(foreignNum);
    foreign->questionName = QStringLiteral("Another program's question");
    foreign->APP_NUM = appNum + 1;
    TContentQuestionList::library()->append(foreign);
}

void TestSelectContentQuestionsForm::cleanup()
{
    TContentQuestionList::library()->clear();
}

void TestSelectContentQuestionsForm::selectionKeepsItsOrderAndHiddenNumbers()
{
    TSelectContentQuestionsForm form(nullptr, nullptr);
    // The other program's question stays in the selection without a row.
    form.setSelection({foreignNum, firstNum + 3}, false, appNum);
    form.show();
    auto *matching = child<QTreeWidget>(form, "matching");
    auto *selected = child<QTreeWidget>(form, "selected");
    QCOMPARE(rowValues(*selected), QList<int>{firstNum + 3});
    QCOMPARE(rowValues(*matching), (QList<int>{firstNum, firstNum + 1, firstNum + 2}));

    auto *include = child<QToolButton>(form, "btnInclude");
    matching->clearSelection();
    QVERIFY(!include->isEnabled());
    // Rows 0 and 2 are firstNum and firstNum + 2. Both are appended behind the existing selection
    // in row order, and the last one added becomes the current row.
    selectRows(matching, {0, 2});
    QVERIFY(include->isEnabled());
    QTest::mouseClick(include, Qt::LeftButton);
    QCOMPARE(selectionOf(form), (QList<int>{foreignNum, firstNum + 3, firstNum, firstNum + 2}));
    QCOMPARE(rowValues(*selected), (QList<int>{firstNum + 3, firstNum, firstNum + 2}));
    QCOMPARE(rowValues(*matching), QList<int>{firstNum + 1});
    QCOMPARE(selected->currentItem(), selected->topLevelItem(2));

    // Excluding one puts it back among the results.
    selectRows(selected, {0});
    // The row removed is firstNum + 3, the first visible one, although the hidden foreign number
    // stands before it in the selection. Row indexes and positions in the selection are not the
    // same thing.
    QTest::mouseClick(child<QToolButton>(form, "btnExclude"), Qt::LeftButton);
    QCOMPARE(selectionOf(form), (QList<int>{foreignNum, firstNum, firstNum + 2}));
    QCOMPARE(rowValues(*matching), (QList<int>{firstNum + 1, firstNum + 3}));
}

void TestSelectContentQuestionsForm::movesFollowTheSelectedRow()
{
    TSelectContentQuestionsForm form(nullptr, nullptr);
    // The hidden number sits between two visible rows, so a move that only swapped neighbours in
    // the full selection would exchange firstNum with it and leave the rows as they were.
    form.setSelection({firstNum, foreignNum, firstNum + 1, firstNum + 2}, false, appNum);
    form.show();
    auto *selected = child<QTreeWidget>(form, "selected");
    auto *up = child<QToolButton>(form, "btnUp");
    auto *down = child<QToolButton>(form, "btnDown");
    selectRows(selected, {0});
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    // The two visible questions trade places around the hidden one: 0, foreign, 1, 2 becomes 1,
    // foreign, 0, 2, with the foreign number still second.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(rowValues(*selected), (QList<int>{firstNum + 1, firstNum, firstNum + 2}));
    QCOMPARE(selectionOf(form), (QList<int>{firstNum + 1, foreignNum, firstNum, firstNum + 2}));
    QCOMPARE(selected->currentItem(), selected->topLevelItem(1));
    // No row is selected anew between the clicks: the moved row stays selected and current, so the
    // second click takes it to the bottom and two clicks up restore the starting order.
    QTest::mouseClick(down, Qt::LeftButton);
    QVERIFY(!down->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(selectionOf(form), (QList<int>{firstNum, foreignNum, firstNum + 1, firstNum + 2}));
    // Two rows at once do not move.
    selectRows(selected, {0, 1});
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());
}

void TestSelectContentQuestionsForm::searchLeavesOutTheSelection()
{
    TSelectContentQuestionsForm form(nullptr, nullptr);
    form.setSelection({firstNum + 1}, false, appNum);
    form.show();
    auto *search = child<TLineEdit>(form, "search");
    // The spy is in place before the typing, so the delayed signal cannot be missed. The rows are
    // read only after it, since the search waits for a pause in the typing.
    QSignalSpy delayed(search, &TLineEdit::textEditedDelayed);
    QTest::keyClicks(search, QStringLiteral("c"));
    QVERIFY(delayed.wait());
    // "Cadence heard" is selected already, so only the chord remains.
    const QList<int> found = rowValues(*child<QTreeWidget>(form, "matching"));
    QVERIFY(!found.contains(firstNum + 1));
    QVERIFY(found.contains(firstNum + 3));
    QVERIFY(!found.contains(foreignNum));
}

void TestSelectContentQuestionsForm::readOnlyOnlyShows()
{
    TSelectContentQuestionsForm form(nullptr, nullptr);
    form.setSelection({firstNum, firstNum + 1}, true, appNum);
    form.show();
    QCOMPARE(child<QLabel>(form, "windowCaption")->text(),
             QStringLiteral("View Selected Questions"));
    for (const char *name : {"searchGroup", "matchingGroup", "includeExcludeGroup",
                             "selectedCaptionGroup"})
        QVERIFY2(!child<QWidget>(form, name)->isVisible(), name);
    auto *selected = child<QTreeWidget>(form, "selected");
    selectRows(selected, {0});
    // Item views take mouse events on their viewport, and visualItemRect is given in its
    // coordinates. A double click must not take the question out in this mode.
    QTest::mouseDClick(selected->viewport(), Qt::LeftButton, Qt::NoModifier,
                       selected->visualItemRect(selected->topLevelItem(0)).center());
    QCOMPARE(selectionOf(form), (QList<int>{firstNum, firstNum + 1}));

    // The same form is switched back to editing, so the second setSelection has to undo the hiding
    // and the caption of the first.
    form.setSelection({firstNum}, false, appNum);
    QCOMPARE(child<QLabel>(form, "windowCaption")->text(),
             QStringLiteral("Select Library Questions"));
    QVERIFY(child<QWidget>(form, "matchingGroup")->isVisible());
}

void TestSelectContentQuestionsForm::runDrillAndExcludeAll()
{
    TSelectContentQuestionsForm form(nullptr, nullptr);
    form.setSelection({firstNum + 1, foreignNum, firstNum + 2}, false, appNum);
    form.show();
    QSignalSpy asked(&form, &TAdminForm::showAdmin);
    auto *matching = child<QTreeWidget>(form, "matching");
    auto *selected = child<QTreeWidget>(form, "selected");
    auto *drillMatching = child<QToolButton>(form, "btnRunDrillMatching");
    auto *drillSelected = child<QToolButton>(form, "btnRunDrillSelected");
    matching->clearSelection();
    selected->clearSelection();
    QVERIFY(!drillMatching->isEnabled());
    QVERIFY(!drillSelected->isEnabled());
    QVERIFY(!child<QToolButton>(form, "btnAllExclude")->isEnabled());
    // With firstNum + 1 and firstNum + 2 selected, the results hold firstNum and firstNum + 3, so
    // row 1 is firstNum + 3. Row 1 of the selection is firstNum + 2, as the foreign number has no
    // row.
    selectRows(matching, {1});
    QTest::mouseClick(drillMatching, Qt::LeftButton);
    selectRows(selected, {1});
    QTest::mouseClick(drillSelected, Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
    // The third argument is the number of the question to try, taken from the list whose button
    // was pressed.
    QCOMPARE(asked.at(0), (QList<QVariant>{48, qulonglong(0), firstNum + 3}));
    QCOMPARE(asked.at(1), (QList<QVariant>{48, qulonglong(0), firstNum + 2}));
    // Trying a question changes nothing.
    QCOMPARE(selectionOf(form), (QList<int>{firstNum + 1, foreignNum, firstNum + 2}));

    // Only one row is selected, which is enough to enable the button, yet the whole selection
    // goes, the hidden foreign number included. That number does not turn up among the results
    // afterwards.
    QTest::mouseClick(child<QToolButton>(form, "btnAllExclude"), Qt::LeftButton);
    QCOMPARE(selectionOf(form), QList<int>());
    QCOMPARE(selected->topLevelItemCount(), 0);
    QCOMPARE(rowValues(*matching), (QList<int>{firstNum, firstNum + 1, firstNum + 2,
                                                firstNum + 3}));
}

// The close is refused only in edit mode with questions in the library. A search that finds
// nothing does not lift the refusal, because the library itself still has something to choose.
void TestSelectContentQuestionsForm::emptySelectionRefusesTheClose_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<bool>("emptyLibrary");
    QTest::addColumn<bool>("closes");
    QTest::newRow("questions to choose from") << false << "" << false << false;
    QTest::newRow("a search without results") << false << "zzz" << false << false;
    QTest::newRow("nothing to choose") << false << "" << true << true;
    QTest::newRow("view mode") << true << "" << false << true;
}

void TestSelectContentQuestionsForm::emptySelectionRefusesTheClose()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, searchText);
    QFETCH(bool, emptyLibrary);
    QFETCH(bool, closes);
    // Emptied before the form is built, so the form meets a library without questions from the
    // start.
    if (emptyLibrary)
        TContentQuestionList::library()->clear();
    TSelectContentQuestionsForm form(nullptr, nullptr);
    // The form lives on the stack, so it must not delete itself when it finishes.
    form.deleteWhenFinished = false;
    child<TLineEdit>(form, "search")->setText(searchText);
    form.setSelection({}, readOnly, appNum);
    form.show();
    QSignalSpy finished(&form, &TSelectContentQuestionsForm::finished);
    // Stands ready before the close, as a message box shown for real would wait for someone to
    // answer it.
    TMessageBoxRecorder boxes;
    // A refused close returns false, leaves the form visible and sends no finished signal; an
    // accepted one does the opposite and shows no message.
    QCOMPARE(form.close(), closes);
    QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(finished.count(), closes ? 1 : 0);
    QCOMPARE(boxes.texts(), closes ? QStringList()
                                   : QStringList{"You must select at least one question for "
                                                 "this entry."});
}

void TestSelectContentQuestionsForm::viewModeKeepsTheDrillButtonInReach()
{
    // The setting is needed only while the form is built, which is when the help button is decided
    // on. It is turned off again at once, so a failed check below cannot leave it on for the next
    // test.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TSelectContentQuestionsForm form(nullptr, nullptr);
    TProgramSettings::instance()->helpCollectionInstalled = false;
    form.setSelection({firstNum, firstNum + 1}, true, appNum);
    form.show();
    // Positions are compared below, and they count only once the window is up and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *drill = child<QToolButton>(form, "btnRunDrillSelected");
    auto *help = child<QToolButton>(form, "btnHelp");
    QVERIFY(drill->isVisible());
    // In view mode the caption group that normally holds the button is hidden and would hide it
    // too, so the button has to belong to the form itself. geometry() is relative to the parent.
    QCOMPARE(drill->parentWidget(), static_cast<QWidget *>(&form));
    QCOMPARE(drill->geometry().center().y(), help->geometry().center().y());
    QVERIFY(drill->geometry().right() < help->geometry().left());
    for (const char *name : {"btnUp", "btnDown", "btnInclude", "btnAllExclude"})
        QVERIFY2(!child<QWidget>(form, name)->isVisible(), name);
    QSignalSpy asked(&form, &TAdminForm::showAdmin);
    // Row 1 is firstNum + 1. The button must still work in its other place, not merely be seen
    // there.
    selectRows(child<QTreeWidget>(form, "selected"), {1});
    QTest::mouseClick(drill, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(2).toInt(), firstNum + 1);
    // Back in edit mode it stands after the move buttons again.
    form.setSelection({firstNum}, false, appNum);
    QCOMPARE(drill->parentWidget(), child<QWidget>(form, "selectedCaptionGroup"));
    QVERIFY(drill->isVisible());
    QVERIFY(drill->geometry().left() > child<QWidget>(form, "btnDown")->geometry().right());
}

void TestSelectContentQuestionsForm::helpShowsThePickersPage()
{
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TSelectContentQuestionsForm form(nullptr, nullptr);
    form.setSelection({firstNum}, false, appNum);
    form.show();
    QCOMPARE(clickHelpFor(&form, m_helpViewer, "/doc/admin/question_select.html"), QString());
    TProgramSettings::instance()->helpCollectionInstalled = false;
    // This form is never shown, so isVisible would be false for any child; isHidden tells that the
    // button itself was hidden.
    const TSelectContentQuestionsForm without(nullptr, nullptr);
    QVERIFY(child<QToolButton>(without, "btnHelp")->isHidden());
}

void TestSelectContentQuestionsForm::pictureOnScreen_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("select") << false;
    QTest::newRow("view") << true;
}

void TestSelectContentQuestionsForm::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(bool, readOnly);
    const StyleSheetInForce style;
    TSelectContentQuestionsForm form(nullptr, nullptr);
    // The later number comes first, so the selection in the picture is not in library order.
    form.setSelection({firstNum + 2, firstNum}, readOnly, appNum);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A fixed size makes the measurement the same on each run. The events are processed next so
    // that the new layout is in place before widgets are measured.
    form.resize(700, 400);
    QCoreApplication::processEvents();
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(&form)), QString());
    QVERIFY(saveScreenshot(&form, readOnly ? QStringLiteral("selectcontentquestionsform-view")
                                           : QStringLiteral("selectcontentquestionsform")));
}

KORVEL_TEST_MAIN(TestSelectContentQuestionsForm)
#include "tst_selectcontentquestionsform.moc"

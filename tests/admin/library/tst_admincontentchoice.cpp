// The choices editor of a library question on a fresh copy of the seed,
// opened from a real question editor: New, Copy, Delete and the moves with
// what they write to the database, an incomplete choice that cannot be
// left, the closing check of a multiple-choice question and a locked
// question that is only browsed.

#include "admin/library/admincontentchoice.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/registeredadmin.h"
#include "admin/adminform.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/libraryseed.h"
#include "support/namedchild.h"
#include "support/messageboxrecorder.h"
#include "support/questionusagerows.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/lineedit.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Found by object name on each call, so renaming the widget in the form breaks the tests that use
// it. The dialog may be const because only the returned child is acted on.
TTableWidget *table(const QWidget &dialog)
{
    return child<TTableWidget>(dialog, "choicesTable");
}

// The row counts from 0 while choice numbers count from 1, so row 1 is choice 2. The rectangle is
// in viewport coordinates, which is why the click goes to the viewport and not to the table
// itself. The row needs an item in column 0.
void clickRow(const QWidget &dialog, int row)
{
    TTableWidget *choices = table(dialog);
    const QRect rect = choices->visualItemRect(choices->item(row, 0));
    QTest::mouseClick(choices->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Sends a real mouse click instead of calling a slot, so a disabled button ignores it and the test
// then sees an unchanged dialog.
void click(const QWidget &dialog, const char *button)
{
    QTest::mouseClick(child<QToolButton>(dialog, button), Qt::LeftButton);
}

// A widget also counts as disabled when one of its parents is, so this holds whether the dialog
// locks the single control or the group around it.
bool enabled(const QWidget &dialog, const char *name)
{
    return child<QWidget>(dialog, name)->isEnabled();
}

// Reads column 0 as the table displays it, top to bottom. Together with storedChoices() this shows
// whether the screen and the database agree on the order.
QStringList rowTexts(const QWidget &dialog)
{
    QStringList texts;
    for (int row = 0; row < table(dialog)->rowCount(); ++row)
        texts << table(dialog)->cellText(row, 0);
    return texts;
}

} // namespace

// Each test follows the same order: set the question's fields, call addChoices(), then
// showDialog(). The dialog takes the question's choice type when it is constructed, so a type set
// later would not reach its constructor.
class TestAdminContentChoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void questionWithoutChoicesOffersOnlyNew();
    void newChoicesAreNumberedOnAndSaved();
    void incompleteMediaChoiceCannotBeLeft();
    void deleteSelectsTheChoiceInItsPlace_data();
    void deleteSelectsTheChoiceInItsPlace();
    void movesExchangeNumbersAndKeepTheChoice();
    void copyIsSavedLast();
    void closingChecksTheMultipleChoice();
    void lockedQuestionIsOnlyBrowsed();
    void theoryNotationChoicesAreShownOnly();
    void textChoicesStoreLabelsOnTheLeft();
    void helpOpensTheChoicesSection();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // Gives the question the texts as choices (correct where marked "*")
    // and saves it.
    void addChoices(const QStringList &texts);
    void openEditor();
    std::unique_ptr<TAdminContentChoice> showDialog();
    QStringList storedChoices() const;

    std::unique_ptr<LibrarySeed> m_seed;
    // Borrowed from the shared question data, not owned here. It is valid from init() until
    // cleanup().
    TContentQuestion *m_question = nullptr;
    // Parent of the dialog under test. Each test holds its dialog in a local pointer that is
    // destroyed when the test returns, so the dialog is gone before cleanup() destroys the editor
    // and is not deleted twice.
    std::unique_ptr<TAdminForm> m_editor;
    HelpViewerStandIn m_helpViewer;
};

// Qt runs this before each test function and again for each data row, so no test sees the choices
// another one saved. The seed comes first because the shared content is read through its database
// session.
void TestAdminContentChoice::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(contentFiles().read(result, m_seed->session().database()),
             qPrintable(result.fullText()));
    m_question = TContentQuestionData::instance()->questions.findQuestion(LibrarySeed::beatsQuestion);
    QVERIFY(m_question);
    // The baseline is a multiple-choice question with plain text choices, set in memory only at
    // this point. Tests that need image or notation choices replace the type before they open the
    // dialog.
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question->CHOICE_EXTRACT_TYPE = TMediaUsage::AnyKind;
}

// Undoes init() from the outside in: the editor was given the seed's session and has to go while
// that still exists, and the borrowed question pointer is dropped before the shared content is
// cleared. The seed goes last.
void TestAdminContentChoice::cleanup()
{
    m_editor.reset();
    m_question = nullptr;
    contentFiles().clearAll();
    m_seed.reset();
}

void TestAdminContentChoice::addChoices(const QStringList &texts)
{
    for (const QString &text : texts) {
        const bool correct = text.endsWith(QLatin1Char('*'));
        // Numbering continues after the choices already present. On an empty question, "First*"
        // and "Second" become choice 1 "First", correct, and choice 2 "Second", not correct; the
        // star is cut off and never stored.
        m_question->setChoice(m_question->choices.count() + 1,
                              correct ? text.chopped(1) : text, correct);
    }
    TTaskResult result;
    TDbTransaction transaction(m_seed->session().database());
    TSqlQuery query(m_seed->session().database());
    // The commit is attempted only if the save succeeded, and both report into the same result, so
    // the failure message covers either step.
    QVERIFY2(m_question->save(result, query) && transaction.commit(result),
             qPrintable(result.fullText()));
}

void TestAdminContentChoice::openEditor()
{
    m_editor.reset(createAdminForm(LibraryAdminKey::questionEditor, 0, m_question->QUESTION_NUM,
                                   &m_seed->session(), nullptr));
}

// Returns null if the editor cannot be created or the window is not exposed in time, so callers
// check the pointer before using it. The editor has to exist first because it becomes the dialog's
// parent.
std::unique_ptr<TAdminContentChoice> TestAdminContentChoice::showDialog()
{
    openEditor();
    if (!m_editor)
        return nullptr;
    auto dialog = std::make_unique<TAdminContentChoice>(m_question, m_question->CHOICE_EXTRACT_TYPE,
                                                        &m_seed->session(), m_editor.get());
    dialog->show();
    // Simulated clicks and focus checks need a window that is really on screen, so waiting here
    // spares each test from doing it.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

// Reads the table directly and not the question object, so edits that are still only in memory do
// not appear. Each entry is number and text, such as "2 Second", which makes a gap or a wrong
// order visible. A failed query gives an empty list.
QStringList TestAdminContentChoice::storedChoices() const
{
    QStringList texts;
    QSqlQuery query(m_seed->session().database());
    query.exec(QStringLiteral("SELECT CHOICE_SEQ_NUM, CHOICE_TEXT FROM C_QUESTION_CHOICE WHERE "
                              "QUESTION_NUM = %1 ORDER BY CHOICE_SEQ_NUM")
                   .arg(m_question->QUESTION_NUM));
    while (query.next())
        texts << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    return texts;
}

void TestAdminContentChoice::questionWithoutChoicesOffersOnlyNew()
{
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(table(*dialog)->rowCount(), 0);
    // Choice numbers start at 1, so 0 means that no choice is current.
    QCOMPARE(dialog->currentChoice(), 0);
    for (const char *name : {"choiceGroup", "btnDelete", "btnCopy", "btnUp", "btnDown"})
        QVERIFY2(!enabled(*dialog, name), name);
    QVERIFY(enabled(*dialog, "btnNew"));
    // Text choices have no resource column.
    QVERIFY(table(*dialog)->isColumnHidden(2));
}

void TestAdminContentChoice::newChoicesAreNumberedOnAndSaved()
{
    addChoices({QStringLiteral("C major*")});
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->currentChoice(), 1);
    click(*dialog, "btnNew");
    QCOMPARE(dialog->currentChoice(), 2);
    // The placeholder is selected as well as filled in, so the first key typed replaces it.
    QCOMPARE(child<TLineEdit>(*dialog, "choiceText")->selectedText(),
             QStringLiteral("< New Choice >"));
    // The placeholder passes the check, so New works again at once and
    // saves choice 2 on the way.
    click(*dialog, "btnNew");
    QCOMPARE(dialog->currentChoice(), 3);
    QCOMPARE(rowTexts(*dialog), (QStringList{QStringLiteral("C major"),
                                             QStringLiteral("< New Choice >"),
                                             QStringLiteral("< New Choice >")}));
    QCOMPARE(table(*dialog)->currentRow(), 2);
    // Choice 3 is in the table but not in the database: a new choice is written when it is left,
    // and nothing has left this one yet.
    QCOMPARE(storedChoices(), (QStringList{QStringLiteral("1 C major"),
                                           QStringLiteral("2 < New Choice >")}));
}

void TestAdminContentChoice::incompleteMediaChoiceCannotBeLeft()
{
    m_question->CHOICE_EXTRACT_TYPE = TMediaUsage::Image;
    addChoices({QStringLiteral("Without picture"), QStringLiteral("Cover*")});
    // Only choice 2 gets a picture, which leaves choice 1 incomplete. The link is set after
    // addChoices() has saved, so it exists in memory alone, and the dialog shows it from there.
    m_question->setExtract(TMediaUsage::ChoiceImage, LibrarySeed::coverWhole, 2, QString());
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QVERIFY(!table(*dialog)->isColumnHidden(2));
    QCOMPARE(table(*dialog)->horizontalHeaderItem(2)->text(), QStringLiteral("Image"));
    QCOMPARE(table(*dialog)->cellText(0, 2), QStringLiteral("Not selected"));
    QCOMPARE(table(*dialog)->cellText(1, 2), QStringLiteral("Cover"));

    TMessageBoxRecorder boxes;
    clickRow(*dialog, 1);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Please choose an image for choice number 1.")});
    // The selection goes back to the choice that failed.
    QTRY_COMPARE(table(*dialog)->currentRow(), 0);
    QCOMPARE(dialog->currentChoice(), 1);
    QCOMPARE(dialog->focusWidget(), child<QWidget>(*dialog, "choiceText"));
}

// The row to delete counts from 0, the expected selection from 1. Deleting row 0 of First, Second,
// Third moves Second up to number 1, which is then selected. Deleting row 2 leaves nothing in its
// place, so the new last choice, 2, is selected.
void TestAdminContentChoice::deleteSelectsTheChoiceInItsPlace_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("last of three") << 2 << 2
                                   << QStringList{QStringLiteral("1 First"),
                                                  QStringLiteral("2 Second")};
    QTest::newRow("first of three") << 0 << 1
                                    << QStringList{QStringLiteral("1 Second"),
                                                   QStringLiteral("2 Third")};
}

void TestAdminContentChoice::deleteSelectsTheChoiceInItsPlace()
{
    QFETCH(int, row);
    QFETCH(int, selected);
    QFETCH(QStringList, stored);
    addChoices({QStringLiteral("First*"), QStringLiteral("Second"), QStringLiteral("Third")});
    const auto dialog = showDialog();
    QVERIFY(dialog);
    clickRow(*dialog, row);
    // Created after the row click, so the count of one covers the delete confirmation alone.
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    click(*dialog, "btnDelete");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Are you sure you wish to delete choice %1?").arg(row + 1));
    QCOMPARE(dialog->currentChoice(), selected);
    QCOMPARE(table(*dialog)->currentRow(), selected - 1);
    QCOMPARE(table(*dialog)->rowCount(), 2);
    // The database closed the gap as the list did.
    QCOMPARE(storedChoices(), stored);
    // A choice's position in the list plus one must equal its number, in memory as well as in the
    // database.
    QCOMPARE(m_question->choices.at(selected - 1)->CHOICE_SEQ_NUM, selected);
}

void TestAdminContentChoice::movesExchangeNumbersAndKeepTheChoice()
{
    addChoices({QStringLiteral("First*"), QStringLiteral("Second"), QStringLiteral("Third")});
    m_question->setExtract(TMediaUsage::ResultImage, LibrarySeed::coverWhole, 2, QString());
    TTaskResult result;
    {
        // addChoices() saved before the picture link existed, so the question is saved a second
        // time. The inner block ends this transaction before the dialog starts writing on the same
        // database.
        TDbTransaction transaction(m_seed->session().database());
        TSqlQuery query(m_seed->session().database());
        QVERIFY(m_question->save(result, query) && transaction.commit(result));
    }
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QVERIFY(!enabled(*dialog, "btnUp"));
    QVERIFY(enabled(*dialog, "btnDown"));
    clickRow(*dialog, 1);
    // Moving choice 2 down turns First, Second, Third into First, Third, Second. The selection
    // follows the moved choice to number 3, and Down is disabled because it is now last.
    click(*dialog, "btnDown");
    QCOMPARE(table(*dialog)->currentRow(), 2);
    QCOMPARE(dialog->currentChoice(), 3);
    QCOMPARE(child<TLineEdit>(*dialog, "choiceText")->text(), QStringLiteral("Second"));
    QVERIFY(!enabled(*dialog, "btnDown"));
    QCOMPARE(storedChoices(), (QStringList{QStringLiteral("1 First"), QStringLiteral("2 Third"),
                                           QStringLiteral("3 Second")}));
    // The moved choice's media link went with it.
    QCOMPARE(m_seed->value(QStringLiteral("SELECT CHOICE_SEQ_NUM FROM C_QUESTION_EXTRACT WHERE "
                                          "QUESTION_NUM = %1 AND EXTRACT_USAGE = %2")
                               .arg(m_question->QUESTION_NUM)
                               .arg(TMediaUsage::ResultImage))
                 .toInt(),
             3);
    // Two steps take Second from 3 to 2 to 1, passing Third and then First, so the final order is
    // Second, First, Third.
    click(*dialog, "btnUp");
    click(*dialog, "btnUp");
    QCOMPARE(table(*dialog)->currentRow(), 0);
    QVERIFY(!enabled(*dialog, "btnUp"));
    QCOMPARE(storedChoices(), (QStringList{QStringLiteral("1 Second"), QStringLiteral("2 First"),
                                           QStringLiteral("3 Third")}));
    QCOMPARE(rowTexts(*dialog), (QStringList{QStringLiteral("Second"), QStringLiteral("First"),
                                             QStringLiteral("Third")}));
}

void TestAdminContentChoice::copyIsSavedLast()
{
    addChoices({QStringLiteral("First*"), QStringLiteral("Second")});
    const auto dialog = showDialog();
    QVERIFY(dialog);
    // The dialog opens on choice 1, so that is the one copied. The copy goes to the end, not next
    // to its source, and is stored at once, unlike a choice made with New. It does not take over
    // the correct mark.
    click(*dialog, "btnCopy");
    QCOMPARE(dialog->currentChoice(), 3);
    QCOMPARE(storedChoices(), (QStringList{QStringLiteral("1 First"), QStringLiteral("2 Second"),
                                           QStringLiteral("3 Copy of First")}));
    QVERIFY(!child<QCheckBox>(*dialog, "choiceIsCorrect")->isChecked());
}

void TestAdminContentChoice::closingChecksTheMultipleChoice()
{
    addChoices({QStringLiteral("Only one*")});
    const auto dialog = showDialog();
    QVERIFY(dialog);
    child<TLineEdit>(*dialog, "choiceText")->setFocus();
    QTest::keyClicks(child<TLineEdit>(*dialog, "choiceText"), QStringLiteral(" choice"));
    TMessageBoxRecorder boxes;
    // One correct choice still fails the check because at least two are needed. Answering No keeps
    // the dialog open, and the text typed just before stays unsaved.
    boxes.setAnswers({QMessageBox::No});
    dialog->close();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Validate choice"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("You have selected question type 'Multiple choice', you must specify "
                            "at least 2 choices, with at least one correct choice."));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Exit choices")));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Return to choices")));
    QVERIFY(dialog->isVisible());
    QCOMPARE(storedChoices(), QStringList{QStringLiteral("1 Only one")});

    // Yes leaves despite the failed check, and the pending edit is saved on the way out.
    boxes.setAnswers({QMessageBox::Yes});
    dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(storedChoices(), QStringList{QStringLiteral("1 Only one choice")});
}

void TestAdminContentChoice::lockedQuestionIsOnlyBrowsed()
{
    addChoices({QStringLiteral("First*"), QStringLiteral("Second")});
    QuestionUsageRows usage(*m_seed);
    // The course result has to be recorded before the dialog opens, as it is what locks the
    // question. An empty string means the row was added.
    QCOMPARE(usage.addCourseResult(m_question->QUESTION_NUM), QString());
    const auto dialog = showDialog();
    QVERIFY(dialog);
    for (const char *name : {"choiceText", "choiceIsCorrect", "frameDrillOptions",
                             "typeGroupResultPlay", "typeGroupResultDisplay", "btnNew",
                             "btnDelete", "btnCopy", "btnUp", "btnDown"})
        QVERIFY2(!enabled(*dialog, name), name);
    clickRow(*dialog, 1);
    QCOMPARE(dialog->currentChoice(), 2);
    QCOMPARE(child<TLineEdit>(*dialog, "choiceText")->text(), QStringLiteral("Second"));
    TMessageBoxRecorder boxes;
    // Empties the current choice behind the dialog's back. If closing still checked or saved a
    // locked question, a message box would appear or the stored text would change.
    m_question->choices.at(1)->choiceText.clear();
    dialog->close();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(storedChoices(), (QStringList{QStringLiteral("1 First"), QStringLiteral("2 Second")}));
}

void TestAdminContentChoice::theoryNotationChoicesAreShownOnly()
{
    TProgramSettings::instance()->setApplication(TApplicationIdentity::dravenixApplication);
    m_question->CHOICE_EXTRACT_TYPE = TMediaUsage::Notation;
    m_question->CHOICE_NOTATION_OPTION = 0;
    addChoices({QStringLiteral("First*"), QStringLiteral("Second")});
    // The save in addChoices() left the question unmodified, so the flag seen further down can
    // only come from opening the dialog, which changes the option from 0 to 1.
    QVERIFY(!m_question->modified);
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QVERIFY(child<QRadioButton>(*dialog, "notationShowAndPlay")->isHidden());
    QVERIFY(child<QRadioButton>(*dialog, "notationPlayOnly")->isHidden());
    QVERIFY(child<QRadioButton>(*dialog, "notationShowOnly")->isChecked());
    QCOMPARE(m_question->CHOICE_NOTATION_OPTION, 1);
    QVERIFY(m_question->modified);
    // Notation choices have neither result group.
    QVERIFY(child<QWidget>(*dialog, "playGroup")->isHidden());
    QVERIFY(child<QWidget>(*dialog, "displayGroup")->isHidden());
}

void TestAdminContentChoice::textChoicesStoreLabelsOnTheLeft()
{
    m_question->DRILL_SHOW_LABELS = 0;
    addChoices({QStringLiteral("First*"), QStringLiteral("Second")});
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QVERIFY(child<QCheckBox>(*dialog, "drillShowLabels")->isChecked());
    QVERIFY(!enabled(*dialog, "drillShowLabels"));
    QVERIFY(child<QRadioButton>(*dialog, "drillLabelLeft")->isChecked());
    // Moving to another row makes the dialog leave choice 1. The question started with 0, so the 1
    // read afterwards comes from the dialog, although the user could not touch the disabled box.
    clickRow(*dialog, 1);
    QCOMPARE(m_question->DRILL_SHOW_LABELS, 1);
}

void TestAdminContentChoice::helpOpensTheChoicesSection()
{
    QVERIFY(m_helpViewer.install());
    TProgramSettings::instance()->helpCollectionInstalled = true;
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(clickHelpFor(dialog.get(), m_helpViewer, "/doc/admin/library_question.html#choices"),
             QString());
}

void TestAdminContentChoice::pictureOnScreen_data()
{
    // Text and image choices are measured separately because the resource column is hidden for
    // text and shown for images, which gives two different layouts.
    QTest::addColumn<int>("choiceType");
    QTest::newRow("text") << int(TMediaUsage::AnyKind);
    QTest::newRow("image") << int(TMediaUsage::Image);
}

void TestAdminContentChoice::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, choiceType);
    // Declared before the dialog, so it is destroyed after it and the style sheet stays in force
    // for the whole measurement.
    const StyleSheetInForce style;
    m_question->CHOICE_EXTRACT_TYPE = choiceType;
    addChoices({QStringLiteral("Minuet in G*"), QStringLiteral("Toccata and fugue")});
    if (choiceType == TMediaUsage::Image) {
        // Choice 2 is left without a picture, so the column has to fit both a resource name and
        // the "Not selected" text.
        m_question->setExtract(TMediaUsage::ChoiceImage, LibrarySeed::coverWhole, 1, QString());
    }
    const auto dialog = showDialog();
    QVERIFY(dialog);
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(dialog.get())), QString());
    // The data tag keeps the two pictures apart, as admincontentchoice-text and
    // admincontentchoice-image.
    QVERIFY(saveScreenshot(dialog.get(), QStringLiteral("admincontentchoice-%1")
                                             .arg(QString::fromLatin1(QTest::currentDataTag()))));
}

KORVEL_TEST_MAIN(TestAdminContentChoice)
#include "tst_admincontentchoice.moc"

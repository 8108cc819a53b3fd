// The question category page on a fresh copy of the seed with its
// built-in categories: built-in ones locked, Insert writing a placeholder
// at once, names checked when the row changes (empty, spaces only, the
// name of another category in other letter case, deleted ones not
// counted) and deletes showing the row below, above or nothing.

#include "admin/adminpagefactory.h"
#include "admin/library/admincontentcategorypage.h"
#include "data/content/contentcategory.h"
#include "data/content/contentquestiondata.h"
#include "data/session/user.h"
#include "support/libraryseed.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The key under which the page factory is registered; showPage() looks the page up by it.
constexpr int categoryKey = 32;
// A built-in category that every seed copy has. Most tests choose it simply to leave the category
// being edited, since leaving is what has the name checked and stored.
constexpr int intervals = 1;
const QString placeholder = QStringLiteral("< New Category >");

// Null when the page has no such child; the tests use the result directly, so the names must match
// the page's object names.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TListWidget *list(const QWidget &page)
{
    return child<TListWidget>(&page, "list");
}

QLineEdit *nameField(const QWidget &page)
{
    return child<QLineEdit>(&page, "edtName");
}

// Chooses by category number, not by row, because the row depends on how the names sort.
void chooseCategory(const QWidget &page, int number)
{
    clickListRow(list(page), list(page)->rowOfValue(number));
}

// Types the name over the field's text, as a teacher does.
void typeName(const QWidget &page, const QString &name)
{
    // Selecting all and deleting first means an empty name really leaves the field empty, which
    // the "empty" case needs: keyClicks() with no text types nothing.
    QLineEdit *edit = nameField(page);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
}

} // namespace

// Every test and every data row gets its own seed copy from init(). The tests compare three places
// that may differ for a while: the field, the list row and the stored name.
class TestAdminContentCategoryPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtInCategoriesAreLocked();
    void insertWritesAPlaceholderAndTypingRenamesIt();
    void refusedNamesBringTheCategoryBack_data();
    void refusedNamesBringTheCategoryBack();
    void acceptedNamesAreStoredAsTyped_data();
    void acceptedNamesAreStoredAsTyped();
    void twoPlaceholdersCannotBothStay();
    void unsavedCategoryCanBeDiscarded_data();
    void unsavedCategoryCanBeDiscarded();
    void deleteShowsTheNeighbour_data();
    void deleteShowsTheNeighbour();
    void emptyListShowsNothing();
    void pictureOnScreen();

private:
    // Null when no factory has the key or the window did not appear, so each caller checks the
    // page first. The page uses the seed's session; being a local of the test, it is gone before
    // cleanup() drops the seed.
    std::unique_ptr<TAdminPage> showPage();
    // Returns the new category's number. The category stays chosen, with the typed name not yet
    // stored.
    int insertCategory(const QWidget &page, const QString &name);
    // Reads the database and not the page, so it shows what was really saved. For a category
    // without a row the string is null, which the delete tests check with isNull().
    QString storedName(int number) const
    {
        return m_seed->value(QStringLiteral("SELECT CATEGORY_NAME FROM C_CONTENT_CATEGORY WHERE "
                                            "CATEGORY_NUM = %1")
                                 .arg(number))
            .toString();
    }

    std::unique_ptr<LibrarySeed> m_seed;
};

void TestAdminContentCategoryPage::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestAdminContentCategoryPage::cleanup()
{
    m_seed.reset();
}

std::unique_ptr<TAdminPage> TestAdminContentCategoryPage::showPage()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(categoryKey);
    if (!factory)
        return nullptr;
    // Made without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<TAdminPage> page(factory->create(&m_seed->session(), nullptr));
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

int TestAdminContentCategoryPage::insertCategory(const QWidget &page, const QString &name)
{
    QTest::mouseClick(child<QPushButton>(&page, "btnInsert"), Qt::LeftButton);
    // Taken right after Insert, while the new category is the one shown.
    const int number = static_cast<const TAdminContentCategoryPage &>(page).shownCategory();
    // Insert leaves the placeholder selected with the focus in the field, so typing replaces it
    // without clearing it first. An empty name keeps the placeholder.
    if (!name.isEmpty())
        QTest::keyClicks(nameField(page), name);
    return number;
}

void TestAdminContentCategoryPage::builtInCategoriesAreLocked()
{
    const auto page = showPage();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Category Editor"));
    QCOMPARE(list(*page)->count(), 10);
    chooseCategory(*page, intervals);
    QCOMPARE(nameField(*page)->text(), QStringLiteral("Intervals"));
    // Only the name and Delete are locked for a built-in category; Insert stays available.
    QVERIFY(!nameField(*page)->isEnabled());
    QVERIFY(!child<QPushButton>(page.get(), "btnDelete")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "btnInsert")->isEnabled());
    // The limit comes from the database, so the field cannot take a name the column has no room
    // for.
    QCOMPARE(nameField(*page)->maxLength(),
             TContentCategory::maxNameLength(m_seed->session().database()));
}

void TestAdminContentCategoryPage::insertWritesAPlaceholderAndTypingRenamesIt()
{
    const auto page = showPage();
    QVERIFY(page);
    auto *categories = static_cast<TAdminContentCategoryPage *>(page.get());
    QTest::mouseClick(child<QPushButton>(page.get(), "btnInsert"), Qt::LeftButton);
    const int number = categories->shownCategory();
    // Categories of the school are numbered from 1000000 up, apart from the built-in ones.
    QVERIFY(number >= 1000000);
    QCOMPARE(storedName(number), placeholder);
    QCOMPARE(list(*page)->currentValue(0), number);
    QCOMPARE(nameField(*page)->selectedText(), placeholder);
    QVERIFY(nameField(*page)->hasFocus());
    // Attached after Insert, so it counts only the typing: "Dictation" has nine letters and gives
    // nine signals.
    QSignalSpy renamed(categories, &TAdminContentCategoryPage::categoryRenamed);
    // Typing replaces the selected placeholder; the row follows at once.
    QTest::keyClicks(nameField(*page), QStringLiteral("Dictation"));
    QCOMPARE(list(*page)->valueText(number), QStringLiteral("Dictation"));
    QCOMPARE(renamed.count(), 9);
    // Typing changes the list at once but not the database, which follows when the row is left two
    // lines below.
    QCOMPARE(storedName(number), placeholder);
    chooseCategory(*page, intervals);
    QCOMPARE(storedName(number), QStringLiteral("Dictation"));
    QCOMPARE(categories->shownCategory(), int(intervals));
}

void TestAdminContentCategoryPage::refusedNamesBringTheCategoryBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty") << "" << "You must specify a category name.";
    QTest::newRow("spaces only") << "   " << "You must specify a category name.";
    // The seed has a built-in "Melody", so this name differs from it in letter case alone.
    QTest::newRow("another's name in other case")
        << "MELODY" << "You cannot have two categories with the same Name";
}

void TestAdminContentCategoryPage::refusedNamesBringTheCategoryBack()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    const auto page = showPage();
    QVERIFY(page);
    // Leaving the category once stores "Aural tests". It is then chosen again and given the bad
    // name, so there is a stored name that the refusal must leave as it was.
    const int number = insertCategory(*page, QStringLiteral("Aural tests"));
    chooseCategory(*page, intervals);
    chooseCategory(*page, number);
    typeName(*page, name);
    // Made after the setup, just before the step whose warning is checked.
    TMessageBoxRecorder boxes;
    chooseCategory(*page, intervals);
    QCOMPARE(boxes.texts(), QStringList{warning});
    // The list may return to the refused category only after the click has been handled, so the
    // test waits for it.
    QTRY_COMPARE(list(*page)->currentValue(0), number);
    QCOMPARE(storedName(number), QStringLiteral("Aural tests"));
}

void TestAdminContentCategoryPage::acceptedNamesAreStoredAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("deleteOther");
    // The spaces count as part of the name: it is not taken for a duplicate of "Melody", and it is
    // stored with them.
    QTest::newRow("leading and trailing spaces") << " Melody " << false;
    // The name belongs only to a category marked deleted, so it is free again.
    QTest::newRow("name of a deleted category") << "Ear training" << true;
}

void TestAdminContentCategoryPage::acceptedNamesAreStoredAsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, deleteOther);
    const auto page = showPage();
    QVERIFY(page);
    TMessageBoxRecorder boxes;
    const int number = insertCategory(*page, QStringLiteral("Aural tests"));
    if (deleteOther) {
        // A category of the school, marked deleted and not yet saved.
        const int other = insertCategory(*page, QStringLiteral("Ear training"));
        // Leaving "Ear training" stores it under that name before it is marked as deleted.
        chooseCategory(*page, number);
        // Set directly in the shared catalogue, so the category still has its row in the database
        // and only the mark takes it out of the comparison.
        TContentQuestionData::instance()->categories.findCategory(other)->deleted = true;
    }
    typeName(*page, name);
    chooseCategory(*page, intervals);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(storedName(number), name);
}

// A second placeholder may be inserted while the first still has that name, and both are stored.
// The clash is raised only when the second is left, and the list then goes back to it.
void TestAdminContentCategoryPage::twoPlaceholdersCannotBothStay()
{
    const auto page = showPage();
    QVERIFY(page);
    TMessageBoxRecorder boxes;
    const int first = insertCategory(*page, QString());
    const int second = insertCategory(*page, QString());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(storedName(first), placeholder);
    QCOMPARE(storedName(second), placeholder);
    chooseCategory(*page, intervals);
    QCOMPARE(boxes.texts(), QStringList{"You cannot have two categories with the same Name"});
    QTRY_COMPARE(list(*page)->currentValue(0), second);
}

void TestAdminContentCategoryPage::unsavedCategoryCanBeDiscarded_data()
{
    QTest::addColumn<bool>("insertRefused");
    QTest::addColumn<QString>("message");
    QTest::newRow("name refused")
        << false << "You cannot have two categories with the same Name";
    QTest::newRow("new one not stored") << true << "We couldn't save category details.";
}

// Leaving the page past a category that cannot be saved offers to discard
// it: Keep Editing stays; Discard Changes reads the changed category back
// as stored into the catalogue the program shares, and a new one that was
// never stored leaves it.
void TestAdminContentCategoryPage::unsavedCategoryCanBeDiscarded()
{
    QFETCH(bool, insertRefused);
    QFETCH(QString, message);
    // A reference to the catalogue itself, so the checks at the end see what the page did to it.
    TContentCategoryList &shared = TContentQuestionData::instance()->categories;
    const auto page = showPage();
    QVERIFY(page);
    // Counted before the failing insert, to compare with the list after the discard.
    const int shownBefore = list(*page)->count();
    TMessageBoxRecorder boxes;
    int number = 0;
    if (insertRefused) {
        // exec() gives an empty text on success. The exception has to exist before the trigger
        // that raises it, and from then on each insert into the table fails.
        QVERIFY(m_seed->exec("create exception E_NO_CATEGORY 'Categories are locked.'").isEmpty());
        QVERIFY(m_seed->exec("create trigger C_CATEGORY_LOCKED for C_CONTENT_CATEGORY before "
                             "insert as begin exception E_NO_CATEGORY; end")
                    .isEmpty());
        QTest::mouseClick(child<QPushButton>(page.get(), "btnInsert"), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{message});
        // The category that was not stored is found in the catalogue by its isNew mark.
        for (const TContentCategory *category : shared)
            if (category->isNew)
                number = category->CATEGORY_NUM;
        QVERIFY(number > 0);
    } else {
        // Stored once as "Aural tests", then changed to a name that "Melody" already has. The
        // field is not left, so no warning has come up yet.
        number = insertCategory(*page, QStringLiteral("Aural tests"));
        chooseCategory(*page, intervals);
        chooseCategory(*page, number);
        typeName(*page, QStringLiteral("MELODY"));
    }
    const int boxesBefore = boxes.count();
    // Two attempts with two boxes each: the reason is acknowledged with OK, then the offer to
    // discard gets No, which keeps editing, and the second time Yes, which discards.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(boxes.count(), boxesBefore + 2);
    QCOMPARE(boxes.boxes().at(boxesBefore).text, message);
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Discard Changes")));

    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), boxesBefore + 4);
    // With the change discarded nothing is pending, so leaving once more succeeds without a box.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), boxesBefore + 4);
    if (insertRefused) {
        // The category is gone from the catalogue, the list is back to its former length and the
        // table has no row for it.
        QCOMPARE(shared.findCategory(number), nullptr);
        QCOMPARE(list(*page)->count(), shownBefore);
        QCOMPARE(m_seed->value(QStringLiteral("select count(*) from C_CONTENT_CATEGORY where "
                                              "CATEGORY_NUM = %1")
                                   .arg(number))
                     .toInt(),
                 0);
    } else {
        // An existing category stays in the catalogue with its stored name, no longer marked as
        // changed, and the list and the field show that name again.
        const TContentCategory *category = shared.findCategory(number);
        QVERIFY(category);
        QCOMPARE(category->CATEGORY_NAME, QStringLiteral("Aural tests"));
        QVERIFY(!category->isDirty());
        QCOMPARE(list(*page)->valueText(number), QStringLiteral("Aural tests"));
        QCOMPARE(nameField(*page)->text(), QStringLiteral("Aural tests"));
        QCOMPARE(storedName(number), QStringLiteral("Aural tests"));
    }
}

void TestAdminContentCategoryPage::deleteShowsTheNeighbour_data()
{
    // Both columns are positions in the lists of the test, not list rows. Deleting 1, "Zoom",
    // shows 2, "Zulu", the row below; deleting 2, "Zulu", has nothing below and shows 1, "Zoom".
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("shownAfter");
    // The school's three categories sort after the built-in ones:
    // "Zither", "Zoom", "Zulu".
    QTest::newRow("middle row") << 1 << 2;
    QTest::newRow("last row") << 2 << 1;
}

void TestAdminContentCategoryPage::deleteShowsTheNeighbour()
{
    QFETCH(int, deleted);
    QFETCH(int, shownAfter);
    const QList<int> numbers = {1000101, 1000102, 1000103};
    const QStringList names = {"Zither", "Zoom", "Zulu"};
    for (int i = 0; i < numbers.size(); ++i)
        QVERIFY(m_seed->exec(QStringLiteral("INSERT INTO C_CONTENT_CATEGORY (CATEGORY_NUM, "
                                            "CATEGORY_NAME) VALUES (%1, '%2')")
                                 .arg(numbers.at(i))
                                 .arg(names.at(i)))
                    .isEmpty());
    // The rows were inserted behind the catalogue's back, so it is read again before the page is
    // made from it.
    QVERIFY(m_seed->readQuestions());
    const auto page = showPage();
    QVERIFY(page);
    chooseCategory(*page, numbers.at(deleted));
    // An unsaved edit is what the question names.
    typeName(*page, QStringLiteral("Zz edited"));
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QPushButton>(page.get(), "btnDelete"), Qt::LeftButton);
    QCOMPARE(boxes.texts(),
             QStringList{"Are you sure you wish to delete the 'Zz edited' category?"});
    // No is the default, so pressing Enter by habit deletes nothing.
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QVERIFY(storedName(numbers.at(deleted)).isNull());
    QCOMPARE(list(*page)->currentValue(0), numbers.at(shownAfter));
    // The field shows the neighbour's own name and not the edit typed for the deleted category.
    QCOMPARE(nameField(*page)->text(), storedName(numbers.at(shownAfter)));
}

void TestAdminContentCategoryPage::emptyListShowsNothing()
{
    // A school whose categories are all its own, then its only one deleted.
    QVERIFY(m_seed->exec(QStringLiteral("DELETE FROM C_CONTENT_CATEGORY")).isEmpty());
    QVERIFY(m_seed->readQuestions());
    const auto page = showPage();
    QVERIFY(page);
    // With no category to show, the name and Delete are locked from the start; inserting one
    // unlocks Delete.
    QVERIFY(!nameField(*page)->isEnabled());
    QVERIFY(!child<QPushButton>(page.get(), "btnDelete")->isEnabled());
    const int only = insertCategory(*page, QStringLiteral("Only"));
    QVERIFY(child<QPushButton>(page.get(), "btnDelete")->isEnabled());
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QPushButton>(page.get(), "btnDelete"), Qt::LeftButton);
    QVERIFY(storedName(only).isNull());
    QCOMPARE(list(*page)->count(), 0);
    // 0 stands for no category shown.
    QCOMPARE(static_cast<TAdminContentCategoryPage *>(page.get())->shownCategory(), 0);
    QVERIFY(nameField(*page)->text().isEmpty());
    QVERIFY(!nameField(*page)->isEnabled());
}

void TestAdminContentCategoryPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the page, so the style sheet is still in force when the page is destroyed.
    const StyleSheetInForce style;
    const auto page = showPage();
    QVERIFY(page);
    insertCategory(*page, QStringLiteral("Sight singing"));
    // The result describes a widget whose text is cut off, so an empty string means that all of
    // them fit.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(page.get())), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("admincontentcategorypage")));
}

KORVEL_TEST_MAIN(TestAdminContentCategoryPage)
#include "tst_admincontentcategorypage.moc"

/*
 * Tests TUserClassEditor, a table with one row per class, an include box in column 0 and a default
 * box in column 1 for the main class. Users are loaded or merged into it, boxes are clicked or the
 * class list is refreshed, and storeUser() writes the result back into a TUser that is then
 * compared. NameDefaultProbe does the clicking and reads the box states. Class 1 is the fallback
 * that runs through the tests, for users who would be left with no class or whose main class is
 * gone.
 */
#include "data/session/user.h"
#include "support/namedefaultprobe.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/userclasseditor.h"

#include <QSignalSpy>
#include <QTest>

using namespace NameDefaultProbe;

namespace {

// The order given is the row order: {4, 1, 2} puts class 1 in row 1.
QList<TIntText> classNames(const QList<int> &numbers)
{
    QList<TIntText> items;
    for (int number : numbers)
        items.append(TIntText(number, QStringLiteral("Class %1").arg(number)));
    return items;
}

// The change flags stay as TUser sets them, so a flag found set later comes from storing. The main
// class need not be among the classes; some tests depend on that.
TUser member(const QList<int> &classes, int mainClass)
{
    TUser user;
    user.classes = classes;
    user.CLASS_NUM = mainClass;
    return user;
}

} // namespace

class TestUserClassEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storingNothingLeavesTheUserInClass1();
    void storingAddsTheUnlistedClasses();
    void storingUnchangedChangesNothing();
    void storingPicksTheMainClass_data();
    void storingPicksTheMainClass();
    void refreshWithNothingIncludedIncludesClass1();
    void refreshKeepsPartlyMarkedMemberships();
    void refreshMovesAVanishedMainClassToClass1();
    void namesAndCurrentClass();
    void pictureShowsCentredDefaultBoxesOnIncludedRows();

private:
    // The namespace has to be written out, because inside the class this member hides the function
    // of the same name.
    States includeStates() const { return NameDefaultProbe::includeStates(*m_editor); }
    States defaultStates() const { return NameDefaultProbe::defaultStates(*m_editor); }

    TUserClassEditor *m_editor = nullptr;
};

void TestUserClassEditor::init()
{
    m_editor = new TUserClassEditor;
    // Row and class number differ by one in this list: row 2 is class 3.
    m_editor->setClasses(classNames({1, 2, 3, 4}));
    m_editor->resize(320, 200);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
}

void TestUserClassEditor::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
}

void TestUserClassEditor::storingNothingLeavesTheUserInClass1()
{
    TUser user = member({3}, 3);
    m_editor->loadUser(user);
    QCOMPARE(m_editor->horizontalHeaderItem(0)->text(), QStringLiteral("Class"));
    // Clears the include box of class 3, the user's only class. Storing then has to fall back to
    // class 1, as member and as main class, and mark the user as changed.
    NameDefaultProbe::clickBox(m_editor, 2, 0);
    m_editor->storeUser(user);
    QCOMPARE(user.classes, QList<int>{1});
    QCOMPARE(user.CLASS_NUM, 1);
    QVERIFY(user.classesChanged);
    QVERIFY(user.modified);
}

void TestUserClassEditor::storingAddsTheUnlistedClasses()
{
    // Class 9 is not among the rows (for instance hidden from this teacher).
    TUser user = member({2, 9}, 9);
    m_editor->loadUser(user);
    NameDefaultProbe::clickBox(m_editor, 3, 0);
    const QList<int> extra{9};
    // Copied before the first store, so that both stores start from the same user. Without the
    // extra list class 9 is dropped; with it, 9 stays a member next to class 4, which the click
    // added.
    TUser asked = user;
    m_editor->storeUser(asked);
    QCOMPARE(asked.classes, (QList<int>{2, 4}));
    QCOMPARE(asked.CLASS_NUM, 2);

    m_editor->storeUser(user, &extra);
    QCOMPARE(user.classes, (QList<int>{2, 4, 9}));
    QCOMPARE(user.CLASS_NUM, 2);
}

void TestUserClassEditor::storingUnchangedChangesNothing()
{
    TUser first = member({1, 2}, 1);
    TUser second = member({2, 3}, 3);
    m_editor->loadUser(first);
    // Merging leaves classes 1 and 3 partly checked, as only one of the two users is in each.
    // Storing without a click must give both users their own classes back and set no flag.
    m_editor->mergeUser(second);
    m_editor->storeUser(first);
    m_editor->storeUser(second);
    QCOMPARE(first.classes, (QList<int>{1, 2}));
    QCOMPARE(second.classes, (QList<int>{2, 3}));
    QCOMPARE(second.CLASS_NUM, 3);
    QVERIFY(!first.classesChanged && !first.modified);
    QVERIFY(!second.classesChanged && !second.modified);
}

void TestUserClassEditor::storingPicksTheMainClass_data()
{
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<int>("mainClass");
    QTest::addColumn<QList<int>>("clickedRows");
    QTest::addColumn<QList<int>>("extraClasses");
    QTest::addColumn<QList<int>>("storedClasses");
    QTest::addColumn<int>("storedMain");

    // Class 9 is not among the rows.
    QTest::newRow("main class among the extra classes")
        << QList<int>{2, 9} << 9 << QList<int>{} << QList<int>{9} << QList<int>{2, 9} << 9;
    // Main class 9 is neither a row nor passed as extra, so the first stored class takes over. The
    // stored list is sorted, so that is 2 and not the 3 the user listed first.
    QTest::newRow("main class gone: the first")
        << QList<int>{3, 2} << 9 << QList<int>{} << QList<int>{} << QList<int>{2, 3} << 2;
    // Clicking row 2 clears class 3. Class 9 is still there through the extra list, so the
    // fallback to class 1 must not apply.
    QTest::newRow("every row left: the extra class, not class 1")
        << QList<int>{3, 9} << 3 << QList<int>{2} << QList<int>{9} << QList<int>{9} << 9;
    // -4 means the default box of row 3, since 4 - 1 = 3; the main class moves from 1 to 4 and the
    // memberships stay.
    QTest::newRow("default box moved")
        << QList<int>{1, 4} << 1 << QList<int>{-4} << QList<int>{} << QList<int>{1, 4} << 4;
}

void TestUserClassEditor::storingPicksTheMainClass()
{
    QFETCH(QList<int>, classes);
    QFETCH(int, mainClass);
    QFETCH(QList<int>, clickedRows);
    QFETCH(QList<int>, extraClasses);
    TUser user = member(classes, mainClass);
    m_editor->loadUser(user);
    // A negative row stands for the default box of row -row - 1.
    for (int row : clickedRows) {
        if (row >= 0)
            NameDefaultProbe::clickBox(m_editor, row, 0);
        else
            NameDefaultProbe::clickBox(m_editor, -row - 1, 1);
    }
    // A data row without extra classes passes null, not an empty list.
    m_editor->storeUser(user, extraClasses.isEmpty() ? nullptr : &extraClasses);
    QTEST(user.classes, "storedClasses");
    QTEST(user.CLASS_NUM, "storedMain");
}

void TestUserClassEditor::refreshWithNothingIncludedIncludesClass1()
{
    m_editor->loadUser(member({}, 4));
    // Loading alone adds no class, even though the user has a main class. Only the refresh falls
    // back, ticking class 1 in its new row 1; class 4 is offered but stays unticked, as the user
    // was never a member.
    QCOMPARE(includeStates(), (States{Unchecked, Unchecked, Unchecked, Unchecked}));
    m_editor->refreshClasses(classNames({4, 1, 2}));
    QCOMPARE(includeStates(), (States{Unchecked, Checked, Unchecked}));
    QCOMPARE(defaultStates(), (States{None, Checked, None}));
}

void TestUserClassEditor::refreshKeepsPartlyMarkedMemberships()
{
    // No class is shared: every row is partly checked.
    TUser first = member({1}, 1);
    TUser second = member({3, 4}, 4);
    m_editor->loadUser(first);
    m_editor->mergeUser(second);
    QCOMPARE(includeStates(), (States{Partly, Unchecked, Partly, Partly}));

    // Class 2 was deleted meanwhile, class 5 added.
    m_editor->refreshClasses(classNames({1, 3, 4, 5}));
    // States follow the class, not the row: class 3 moves from row 2 to row 1 and stays partly
    // checked. Its default box is clear because it is neither user's main class, and class 5, in
    // which nobody is, has no default box.
    QCOMPARE(includeStates(), (States{Partly, Partly, Partly, Unchecked}));
    QCOMPARE(defaultStates(), (States{Partly, Unchecked, Partly, None}));

    m_editor->storeUser(first);
    m_editor->storeUser(second);
    QCOMPARE(first.classes, QList<int>{1});
    QCOMPARE(first.CLASS_NUM, 1);
    QCOMPARE(second.classes, (QList<int>{3, 4}));
    QCOMPARE(second.CLASS_NUM, 4);
    QVERIFY(!first.classesChanged && !second.classesChanged);
}

void TestUserClassEditor::refreshMovesAVanishedMainClassToClass1()
{
    // The main class stays while it is offered.
    m_editor->loadUser(member({2, 4}, 2));
    m_editor->refreshClasses(classNames({1, 2, 3}));
    QCOMPARE(includeStates(), (States{Unchecked, Checked, Unchecked}));
    QCOMPARE(defaultStates(), (States{None, Checked, None}));

    // Class 4 went away with the user's main class.
    m_editor->setClasses(classNames({1, 2, 3, 4}));
    m_editor->loadUser(member({2, 4}, 4));
    m_editor->refreshClasses(classNames({1, 2, 3}));
    // Class 1 is added and made the main class although class 2 is still a member, so the
    // remaining class is not promoted.
    QCOMPARE(includeStates(), (States{Checked, Checked, Unchecked}));
    QCOMPARE(defaultStates(), (States{Checked, Unchecked, None}));
    // Still has the old classes, so storing must both drop class 4 and add class 1.
    TUser stored = member({2, 4}, 4);
    m_editor->storeUser(stored);
    QCOMPARE(stored.classes, (QList<int>{1, 2}));
    QCOMPARE(stored.CLASS_NUM, 1);
}

void TestUserClassEditor::namesAndCurrentClass()
{
    QSignalSpy changed(m_editor, &TNameDefaultEditor::detailsChanged);
    // Takes the class number, not the row: class 2 is in row 1. Neither renaming by code nor
    // moving the current cell may count as an edit, so the spy stays at 0.
    m_editor->setClassName(2, QStringLiteral("Choir"));
    QCOMPARE(m_editor->cellText(1, 0), QStringLiteral("Choir"));
    m_editor->setCurrentCell(1, 0);
    QCOMPARE(m_editor->currentClass(), 2);
    QCOMPARE(changed.count(), 0);
}

void TestUserClassEditor::pictureShowsCentredDefaultBoxesOnIncludedRows()
{
    m_editor->loadUser(member({1, 2}, 2));
    m_editor->setCurrentCell(1, 0);
    const WidgetPicture picture(m_editor, QStringLiteral("userclasseditor"));
    // An offset of 0 means the box is centred. Rows 2 and 3 are not included and must show no
    // default box at all.
    QCOMPARE(defaultBoxOffsets(picture, *m_editor), (QList<int>{0, 0, None, None}));
}

KORVEL_TEST_MAIN(TestUserClassEditor)
#include "tst_userclasseditor.moc"

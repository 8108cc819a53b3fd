// The classes page on a fresh copy of the seed with two classes and two
// teachers: one class's details stored only when the class is left, the
// refused names that keep the class selected, several classes that share
// their changes, and the row renamed while the name is typed.

#include "admin/adminpagefactory.h"
#include "admin/people/adminclassespage.h"
#include "admin/people/adminuserspage.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/userlist.h"
#include "data/topics/syllabuslist.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>

namespace {

// The page is built with this key and the factory is asked for the same one, so
// registeredUnderItsKey checks the very number that showPage uses.
constexpr int classesKey = 26;
// Many statements below spell these two numbers out as 3 and 4, so changing a constant here means
// changing the SQL as well.
constexpr int violinsClass = 3;
constexpr int cellosClass = 4;
// The first teacher is the current user of each test's session. The second is the one that tests
// assign, so a stored teacher can be told from the user who is logged in.
constexpr int teacherNum = 1003;
constexpr int otherTeacherNum = 1004;

// Searches the whole tree below the parent and returns null unless both the type and the object
// name match. Callers use the result at once, so the names in the tests must stay in step with the
// object names of the page's widgets and actions.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TTableWidget *classList(const TAdminClassesPage &page)
{
    return child<TTableWidget>(&page, "classList");
}

// Selects a class by a real click on its row, found by class number. Qt::ControlModifier adds the
// row to the selection instead of replacing it. QVERIFY2 returns from this helper only: the
// failure is recorded, but the calling test runs on.
void clickClass(const TAdminClassesPage &page, int classNum, Qt::KeyboardModifiers keys = {})
{
    TTableWidget *list = classList(page);
    const int row = list->rowOfValue(classNum, 0);
    QVERIFY2(row >= 0, qPrintable(QString::number(classNum)));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                      list->visualItemRect(list->item(row, 0)).center());
}

// Takes a user number, not an index; 0 is the "Not selected" entry.
void chooseTeacher(const TAdminClassesPage &page, int userNum)
{
    QVERIFY(chooseComboValue(child<TComboBox>(&page, "comboTeacher"), userNum));
}

// mouseClick without a position aims at the centre, which in a wide box can lie beyond the text,
// where a check box does not react. Eight pixels from the left edge the click lands at the
// indicator.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

// Drives the page with mouse and keys, then compares three places that must agree: the widgets,
// the session's lists and the database rows read by SQL. Each test and each data row gets its own
// SeededSession from init(), so a test may alter tables freely. A test that writes SQL has to
// reload the session's lists before it calls showPage(), since the page works from the session.
class TestAdminClassesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registeredUnderItsKey();
    void oneClassIsStoredWhenLeft();
    void refusedNameKeepsTheClass_data();
    void refusedNameKeepsTheClass();
    void refusedNameCanBeDiscarded();
    void severalClassesShareAChange();
    void typingRenamesTheRow();
    void readOnlyNameOfAFixedClass();
    void newClassUsesEveryOfferedSyllabus();
    void copyHoldsTheSourcesRules();
    void copyOfANamelessClassIsRefused();
    void deleteRefused_data();
    void deleteRefused();
    void deleteMovesTheUsers();
    void refusedDeleteKeepsUsersAndClasses();
    void completeSyllabusOnly();
    void allSyllabiKeepTheDefault();
    void clearingResultsAsks_data();
    void clearingResultsAsks();
    void longNamesLeaveTheLeastWidth();
    void pictureOnScreen();

private:
    void exec(const QString &sql);
    // NULL converts to 0, so a check against 0 holds for an unset column as well as for a stored
    // 0.
    int value(const QString &sql) const { return m_seed->value(sql).toInt(); }
    std::unique_ptr<TAdminClassesPage> showPage();

    // A copy of the settings as they were before the first test; init() starts from it each time
    // and cleanupTestCase() puts it back.
    TProgramSettings m_savedSettings;
    // Owns the session to which the page holds a raw pointer. The pages are locals of the tests
    // and are gone by the time cleanup() resets this.
    std::unique_ptr<SeededSession> m_seed;
};

void TestAdminClassesPage::initTestCase()
{
    // Has to be copied before init() first runs, because init() changes the shared instance.
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminClassesPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// Runs a statement on the database directly, past the session, whose lists do not learn of it
// until they are reloaded. An error text fails the test and is shown below the statement that
// caused it.
void TestAdminClassesPage::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

// Runs before each test and before each data row. The rows go in first, then the session reads
// them, and only then can the teacher be found and made the current user.
void TestAdminClassesPage::init()
{
    // Restoring first keeps a setting changed by one test from reaching the next.
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = false;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Both classes start with syllabus 15 as their only row in G_CLASS_SYLLABUS.
    // completeSyllabusOnly relies on this when it expects two rows for two classes.
    for (const auto &[number, name] :
         {std::pair{violinsClass, "Violins"}, std::pair{cellosClass, "Cellos"}}) {
        exec(seedClassInsert(number, QLatin1String(name)));
        exec(QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values (%1, 15)")
                 .arg(number));
    }
    // A user's class is held twice: G_USER has the current one and G_USER_CLASS has one row for
    // each membership. Both teachers start in Violins in both tables, so Cellos gets neither of
    // them.
    for (const auto &[number, login] :
         {std::pair{teacherNum, "TEACHER"}, std::pair{otherTeacherNum, "TUTOR"}}) {
        exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM, "
                            "PASS_WORD) values (%1, '%2', 1, %3, 'SECRET1')")
                 .arg(number)
                 .arg(QLatin1String(login))
                 .arg(violinsClass));
        exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
                 .arg(number)
                 .arg(violinsClass));
    }
    // The rows above were written past the session, so without these reloads its lists would hold
    // neither the new classes nor the new teachers.
    QVERIFY(m_seed->session().reloadClasses(true));
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    const TUser *teacher = m_seed->session().users().findUser(teacherNum);
    QVERIFY(teacher);
    m_seed->session().setCurrentUser(*teacher, false, true);
}

// Runs after a failed test too, so the next init() never meets an old session.
void TestAdminClassesPage::cleanup()
{
    m_seed.reset();
}

// Returns null when the window does not appear in time, which callers check before they use the
// page. Clicks and focus need a window that is really on screen.
std::unique_ptr<TAdminClassesPage> TestAdminClassesPage::showPage()
{
    auto page = std::make_unique<TAdminClassesPage>(classesKey, &m_seed->session(), nullptr);
    page->resize(1200, 720);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// Builds the page through the factory, as opposed to showPage(), which calls the constructor. The
// page is never shown here, so the selection checked below is already made on creation.
void TestAdminClassesPage::registeredUnderItsKey()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(classesKey);
    QVERIFY(factory);
    std::unique_ptr<TAdminPage> page(factory->create(&m_seed->session(), nullptr));
    // Gives null if the key belongs to another page type, so the next check also proves the type.
    auto *classes = qobject_cast<TAdminClassesPage *>(page.get());
    QVERIFY(classes);
    QCOMPARE(classes->helpPath(), QStringLiteral("/main/people.html"));
    // The current user's class is shown, and the users page follows it.
    QCOMPARE(classList(*classes)->currentValue(), violinsClass);
    QVERIFY(classes->findChild<TAdminUsersPage *>());
}

// With one class selected, edits stay on the page until another class is clicked. Teacher and
// hidden flag go from 0 and 0 to 1004 and 1 only at that click.
void TestAdminClassesPage::oneClassIsStoredWhenLeft()
{
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    chooseTeacher(*page, otherTeacherNum);
    clickBox(child<QCheckBox>(page.get(), "hidden"));
    // Still the old values: neither the choice nor the click on the box has written anything yet.
    QCOMPARE(value(QStringLiteral("select USER_NUM from G_CLASS where CLASS_NUM = 3")), 0);
    QCOMPARE(value(QStringLiteral("select HIDDEN from G_CLASS where CLASS_NUM = 3")), 0);

    clickClass(*page, cellosClass);
    QCOMPARE(classList(*page)->currentValue(), cellosClass);
    QCOMPARE(value(QStringLiteral("select USER_NUM from G_CLASS where CLASS_NUM = 3")),
             otherTeacherNum);
    QCOMPARE(value(QStringLiteral("select HIDDEN from G_CLASS where CLASS_NUM = 3")), 1);
    // The box now shows Cellos, which is not hidden. A tick left over from Violins would be stored
    // for the wrong class on the next change.
    QVERIFY(!child<QCheckBox>(page.get(), "hidden")->isChecked());
}

// The blank row shows that spaces alone do not count as a name. The last row differs from the
// stored "Cellos" only in case, so names are compared without regard to case.
void TestAdminClassesPage::refusedNameKeepsTheClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty") << QString() << QStringLiteral("Each class must have a name!");
    QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("Each class must have a name!");
    QTest::newRow("other case")
        << QStringLiteral("cELLOS")
        << QStringLiteral("You cannot have two classes with the same Class Name");
}

void TestAdminClassesPage::refusedNameKeepsTheClass()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    QLineEdit *edit = child<QLineEdit>(page.get(), "class_name");
    edit->setFocus();
    edit->selectAll();
    // Needed for the empty row: keyClicks with an empty string types nothing, and the old name
    // would stay in the field.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, name);

    // Has to exist before the click, because the warning appears while the click is handled.
    TMessageBoxRecorder boxes;
    clickClass(*page, cellosClass);
    // Polled, since the selection may return to the refused class only after further events have
    // run.
    QTRY_COMPARE(classList(*page)->currentValue(), violinsClass);
    QCOMPARE(boxes.texts(), QStringList{warning});
    // The refused text stays in the field with the focus on it, so the user can correct it, while
    // the database keeps the old name.
    QCOMPARE(edit->text(), name);
    QCOMPARE(page->focusWidget(), edit);
    QCOMPARE(m_seed->value(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = 3"))
                 .toString(),
             QStringLiteral("Violins"));
}

// Leaving the page past a refused name offers to discard the edits: kept,
// the teacher stays; discarded, the class is read back as stored and the
// page may be left.
void TestAdminClassesPage::refusedNameCanBeDiscarded()
{
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    QLineEdit *edit = child<QLineEdit>(page.get(), "class_name");
    edit->setFocus();
    edit->selectAll();
    // Typing replaces the selected text. The new name is already taken by the other class, so
    // storing it is refused.
    QTest::keyClicks(edit, QStringLiteral("Cellos"));
    TMessageBoxRecorder boxes;
    // Answers are used up in order, two for each attempt to leave: Ok closes the warning, then No
    // keeps the edits the first time and Yes discards them the second time.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Your changes on this page could not be saved.\n\n"
                            "Change them and try again, or discard them to go on."));
    // Only the first two buttons are compared, so the order of these two matters and further ones
    // would not fail the test.
    QCOMPARE(boxes.last().buttonTexts.mid(0, 2),
             (QStringList{QStringLiteral("Discard Changes"), QStringLiteral("Keep Editing")}));
    QCOMPARE(edit->text(), QStringLiteral("Cellos"));

    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 4);
    QTRY_COMPARE(edit->text(), QStringLiteral("Violins"));
    // The session's own entry must carry the stored name as well, or other users of the list would
    // see the discarded one.
    QCOMPARE(m_seed->session().classes()->findClass(violinsClass)->CLASS_NAME,
             QStringLiteral("Violins"));
    QCOMPARE(classList(*page)->currentValue(), violinsClass);
    // After the discard nothing is left to store: leaving succeeds and the count stays at 4.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 4);
}

// With several classes selected a change is written at once to all of them, unlike the single
// class, which waits until it is left.
void TestAdminClassesPage::severalClassesShareAChange()
{
    // Makes the two classes differ in both fields: Violins has teacher 1003 and is hidden, Cellos
    // has no teacher and is not.
    exec(QStringLiteral("update G_CLASS set USER_NUM = %1, HIDDEN = 1 where CLASS_NUM = 3")
             .arg(teacherNum));
    QVERIFY(m_seed->session().reloadClasses(true));
    const auto page = showPage();
    QVERIFY(page);
    TMessageBoxRecorder boxes;
    clickClass(*page, violinsClass);
    clickClass(*page, cellosClass, Qt::ControlModifier);

    TComboBox *combo = child<TComboBox>(page.get(), "comboTeacher");
    // Differing teachers show as an empty first entry, and differing flags as a partly checked
    // box. The name is locked, since one name cannot go to two classes.
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QString());
    QCheckBox *hidden = child<QCheckBox>(page.get(), "hidden");
    QCOMPARE(hidden->checkState(), Qt::PartiallyChecked);
    QVERIFY(!child<QLineEdit>(page.get(), "class_name")->isEnabled());

    // "Not selected" is given to no class.
    chooseTeacher(*page, 0);
    // Violins keeps teacher 1003, although 0 was chosen in the box.
    QCOMPARE(value(QStringLiteral("select USER_NUM from G_CLASS where CLASS_NUM = 3")), teacherNum);

    // Teachers 1003 and 0 both become 1004, so the count is 2 without any click on another class.
    chooseTeacher(*page, otherTeacherNum);
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM in (3, 4) and "
                                  "USER_NUM = %1")
                       .arg(otherTeacherNum)),
             2);
    // Once the classes agree, the box holds no entry with the value -1; the expected -1 is the
    // index of a value that is not found.
    QCOMPARE(combo->indexOfValue(-1), -1);

    // A check box in three states goes from partly checked to checked, so one click turns the
    // flags 1 and 0 into 1 and 1.
    clickBox(hidden);
    QCOMPARE(hidden->checkState(), Qt::Checked);
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM in (3, 4) and "
                                  "HIDDEN = 1")),
             2);
    QCOMPARE(boxes.texts(), QStringList());
}

// The row takes the name with each key, while the database gets it only when the class is left. A
// list that shows the new name therefore does not mean it is stored.
void TestAdminClassesPage::typingRenamesTheRow()
{
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    QLineEdit *edit = child<QLineEdit>(page.get(), "class_name");
    edit->setFocus();
    // Nothing is selected beforehand, so the keys add to the end and "Violins" becomes "Violins
    // II".
    QTest::keyClicks(edit, QStringLiteral(" II"));
    TTableWidget *list = classList(*page);
    QCOMPARE(list->textOfValue(violinsClass, 0), QStringLiteral("Violins II"));
    QCOMPARE(m_seed->value(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = 3"))
                 .toString(),
             QStringLiteral("Violins"));
    clickClass(*page, cellosClass);
    QCOMPARE(m_seed->value(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = 3"))
                 .toString(),
             QStringLiteral("Violins II"));
}

// CAN_DELETE = 0 locks the name as well as the deletion. Going back to Violins proves that the
// field is enabled anew for each class and does not stay locked.
void TestAdminClassesPage::readOnlyNameOfAFixedClass()
{
    exec(QStringLiteral("update G_CLASS set CAN_DELETE = 0 where CLASS_NUM = 4"));
    QVERIFY(m_seed->session().reloadClasses(true));
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, cellosClass);
    QVERIFY(!child<QLineEdit>(page.get(), "class_name")->isEnabled());
    clickClass(*page, violinsClass);
    QVERIFY(child<QLineEdit>(page.get(), "class_name")->isEnabled());
}

// The new class gets one G_CLASS_SYLLABUS row for each row of the syllabus table, with 15 as its
// own SYLLABUS_NUM.
void TestAdminClassesPage::newClassUsesEveryOfferedSyllabus()
{
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    const auto *syllabi = child<QTableWidget>(page.get(), "classSyllabus");
    // Counted before the button is pressed, because afterwards the table shows the new class.
    const int offered = syllabi->rowCount();
    QVERIFY(offered >= 1);
    const int before = value(QStringLiteral("select count(*) from G_CLASS"));
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewClass"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS")), before + 1);
    // Works because a new class gets a number above those already there.
    const int newNum = value(QStringLiteral("select max(CLASS_NUM) from G_CLASS"));
    QCOMPARE(m_seed->value(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = %1")
                               .arg(newNum))
                 .toString(),
             QStringLiteral(" < NEW CLASS > "));
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS_SYLLABUS where CLASS_NUM = %1")
                       .arg(newNum)),
             offered);
    QCOMPARE(value(QStringLiteral("select SYLLABUS_NUM from G_CLASS where CLASS_NUM = %1")
                       .arg(newNum)),
             15);
    QCOMPARE(classList(*page)->currentValue(), newNum);
    const auto *edit = child<QLineEdit>(page.get(), "class_name");
    // The placeholder name is selected and has the focus, so the first key typed replaces it.
    QCOMPARE(edit->selectedText(), QStringLiteral(" < NEW CLASS > "));
    QCOMPARE(page->focusWidget(), edit);
}

// A class's topic rules live in G_CLASSTOPIC, apart from the class row. Giving Violins one rule
// with NUMRETRIES 4 makes it visible whether the copy takes those rows along.
void TestAdminClassesPage::copyHoldsTheSourcesRules()
{
    exec(QStringLiteral("insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, PERC_UP, PERC_DOWN, "
                        "MIN_ATTEMPTED, TOPIC_ACTIVE, NUMRETRIES) values (3, 1, 90, 20, 10, 1, 4)"));
    QVERIFY(m_seed->session().reloadClasses(true));
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(page.get(), "btnCopyClass"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    // Only the beginning is compared; the rest of the question is left open.
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("Are you sure you wish to make a copy of this class?  Copying")));
    // The copy becomes the current row, which is how the test learns its number.
    const int copyNum = classList(*page)->currentValue();
    QVERIFY(copyNum != violinsClass);
    QCOMPARE(value(QStringLiteral("select NUMRETRIES from G_CLASSTOPIC where CLASS_NUM = %1 and "
                                  "TOPIC_NUM = 1")
                       .arg(copyNum)),
             4);
    // The test does not reload anything, so the page itself must have added the copy to the
    // session's list.
    QVERIFY(m_seed->session().classes()->findClass(copyNum));
}

// The name is emptied but not yet stored when Copy is pressed. The one box is the warning about
// the name: the question whether to copy never appears and no class is added.
void TestAdminClassesPage::copyOfANamelessClassIsRefused()
{
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    auto *edit = child<QLineEdit>(page.get(), "class_name");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    const int before = value(QStringLiteral("select count(*) from G_CLASS"));
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QToolButton>(page.get(), "btnCopyClass"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Each class must have a name!")});
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS")), before);
}

// The second row puts the fixed class between two others, so a check of only the first or last
// selected class would miss it. Its warning names the class that stands in the way.
void TestAdminClassesPage::deleteRefused_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("warning");
    QTest::newRow("one fixed class")
        << QList<int>{cellosClass} << QStringLiteral("You may not delete the class 'Cellos'.");
    QTest::newRow("the second of three")
        << QList<int>{violinsClass, cellosClass, TClass::defaultClassNum}
        << QStringLiteral("You have selected multiple classes to delete, but you may not delete "
                          "class 'Cellos'.\nYou can deselect that class, and try again.");
}

// The warning is the only box, so the refusal comes before any question, and the unchanged count
// shows that the other selected classes were not deleted either.
void TestAdminClassesPage::deleteRefused()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, warning);
    exec(QStringLiteral("update G_CLASS set CAN_DELETE = 0 where CLASS_NUM = 4"));
    QVERIFY(m_seed->session().reloadClasses(true));
    const auto page = showPage();
    QVERIFY(page);
    // The first click is plain, to replace whatever the page selected when it opened; the rest add
    // to it.
    for (int i = 0; i < selected.count(); ++i)
        clickClass(*page, selected.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    const int before = value(QStringLiteral("select count(*) from G_CLASS"));
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteClass"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{warning});
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS")), before);
}

// Traces both ways a user can be moved: the tutor, 1004, also belongs to class 4 and goes there;
// the teacher, 1003, has no other class and goes to the default one.
void TestAdminClassesPage::deleteMovesTheUsers()
{
    // The tutor is in both classes, the teacher in the violins only.
    exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 4)")
             .arg(otherTeacherNum));
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteClass"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Are you sure you wish to delete the 'Violins' class?\nAll users for "
                            "this class will be reassigned to another class if they have "
                            "several, or the Default Class."));
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM = 3")), 0);
    QCOMPARE(value(QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1")
                       .arg(otherTeacherNum)),
             cellosClass);
    QCOMPARE(value(QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1")
                       .arg(teacherNum)),
             TClass::defaultClassNum);
    // The memberships go too, or rows would point to a class that no longer exists.
    QCOMPARE(value(QStringLiteral("select count(*) from G_USER_CLASS where CLASS_NUM = 3")), 0);
    // Violins was the last row: the row above it becomes current.
    QCOMPARE(classList(*page)->currentValue(), TClass::defaultClassNum);
    QCOMPARE(classList(*page)->rowOfValue(violinsClass, 0), -1);
}

// Lets the database itself refuse the deletion after the user has agreed, to show that moving the
// users and deleting the class succeed or fail together.
void TestAdminClassesPage::refusedDeleteKeepsUsersAndClasses()
{
    // The exception has to exist before the trigger that names it. Both end with this test's
    // database.
    exec(QStringLiteral("create exception E_KEEP_CLASS 'Classes are kept'"));
    exec(QStringLiteral("create trigger KEEP_CLASS for G_CLASS before delete as begin "
                        "exception E_KEEP_CLASS; end"));
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteClass"), Qt::LeftButton);
    // The first box is the question answered with Yes, the second reports the failure.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save class details."));
    // Accepts the database's own message in either place, as long as the user can get to see it.
    QVERIFY(boxes.last().detail.contains(QStringLiteral("Classes are kept"))
            || boxes.last().text.contains(QStringLiteral("Classes are kept")));
    // The users' move was rolled back with the delete, in the database and
    // in the session's lists.
    QCOMPARE(value(QStringLiteral("select count(*) from G_USER_CLASS where CLASS_NUM = 3")), 2);
    QCOMPARE(value(QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1")
                       .arg(teacherNum)),
             violinsClass);
    // The session is checked apart from the database, because a rollback there does not undo
    // changes made to objects in memory.
    QCOMPARE(m_seed->session().users().findUser(teacherNum)->CLASS_NUM, violinsClass);
    const TClass *violins = m_seed->session().classes()->findClass(violinsClass);
    QVERIFY(violins);
    QVERIFY(!violins->deleted);
    QVERIFY(classList(*page)->rowOfValue(violinsClass, 0) >= 0);
}

void TestAdminClassesPage::completeSyllabusOnly()
{
    // Another syllabus the classes use, which the action replaces.
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) values (20, 'Other')"));
    // Each class now has the syllabi 15 and 20, with 20 as its own SYLLABUS_NUM: four rows that
    // the action must bring down to two.
    exec(QStringLiteral("update G_CLASS set SYLLABUS_NUM = 20 where CLASS_NUM in (3, 4)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) "
                        "select CLASS_NUM, 20 from G_CLASS where CLASS_NUM in (3, 4)"));
    QVERIFY(m_seed->session().reloadClasses(true));
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    clickClass(*page, cellosClass, Qt::ControlModifier);
    TMessageBoxRecorder boxes;
    // Triggered directly, so the menu that holds the action need not be opened.
    child<QAction>(page.get(), "actionClassSyllabusDefault")->trigger();
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS_SYLLABUS where CLASS_NUM in "
                                  "(3, 4) and SYLLABUS_NUM <> 15")),
             0);
    // The check above would also pass if all rows had been deleted; two rows prove that each class
    // still has syllabus 15.
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS_SYLLABUS where CLASS_NUM in "
                                  "(3, 4)")),
             2);
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM in (3, 4) and "
                                  "SYLLABUS_NUM = 15")),
             2);
}

// The class gets a row for each syllabus the session offers, while its own SYLLABUS_NUM stays 15.
void TestAdminClassesPage::allSyllabiKeepTheDefault()
{
    TAppSession &session = m_seed->session();
    QVERIFY(session.reloadSyllabi(true));
    // Asked of the session and not written as a number, so the test holds when the seed gains or
    // loses syllabi.
    const int available =
        session.syllabi()->availableSyllabi(session.countryCode(), 0, 0, false).count();
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, cellosClass);
    child<QAction>(page.get(), "actionClassSyllabusAll")->trigger();
    QCOMPARE(value(QStringLiteral("select count(*) from G_CLASS_SYLLABUS where CLASS_NUM = 4")),
             available);
    QCOMPARE(value(QStringLiteral("select SYLLABUS_NUM from G_CLASS where CLASS_NUM = 4")), 15);
    // The table shows the class's new syllabi checked.
    const auto *syllabi = child<TTableWidget>(page.get(), "classSyllabus");
    QCOMPARE(syllabi->checkedValues(0).count(), syllabi->rowCount());
}

// One row for each kind of result. With one class the question gives its name, with several only
// their number. QTestData stores the plain literals as QString, which fits the columns.
void TestAdminClassesPage::clearingResultsAsks_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("question");
    QTest::newRow("practice, one class")
        << "actionResClearPractice" << QList<int>{violinsClass}
        << "Clear PRACTICE results for single class"
        << "Are you sure you wish to clear all the PRACTICE results for class 'Violins'?";
    QTest::newRow("tests, three classes")
        << "actionResClearTests" << QList<int>{violinsClass, cellosClass, TClass::defaultClassNum}
        << "Clear TEST results for selected classes"
        << "Are you sure you wish to clear all of the TEST results for 3 classes?";
    QTest::newRow("courses, one class")
        << "actionResClearCourses" << QList<int>{cellosClass}
        << "Clear COURSE results for single class"
        << "Are you sure you wish to clear all the COURSE results for class 'Cellos'?";
}

void TestAdminClassesPage::clearingResultsAsks()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, selected);
    QFETCH(QString, caption);
    QFETCH(QString, question);
    const auto page = showPage();
    QVERIFY(page);
    for (int i = 0; i < selected.count(); ++i)
        clickClass(*page, selected.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    // Connected after the page is built and the classes are selected, so it counts only what the
    // action causes.
    QSignalSpy cleared(&m_seed->session(), &TAppSession::someResultsCleared);
    TMessageBoxRecorder boxes;
    QAction *clear = child<QAction>(page.get(), qPrintable(action));
    // The default answer, No, clears nothing.
    clear->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, caption);
    QCOMPARE(boxes.last().text, question);
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QCOMPARE(cleared.count(), 0);
    boxes.setAnswers({QMessageBox::Yes});
    clear->trigger();
    // Both counts run on from the first attempt: the second box is the new question, and the
    // single signal belongs to the answer Yes.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(cleared.count(), 1);
}

// A teacher's long name shortens in the box, shown whole in its list, and
// asks the class details for no more width.
void TestAdminClassesPage::longNamesLeaveTheLeastWidth()
{
    int shortNamesWidth = 0;
    {
        const auto page = showPage();
        QVERIFY(page);
        shortNamesWidth = child<TComboBox>(page.get(), "comboTeacher")->minimumSizeHint().width();
    }
    const QString longName = QStringLiteral("Hohenzollern-Sigmaringen-Wittelsbach");
    exec(QStringLiteral("update G_USER set FIRST_NAME = 'Maximiliane', LAST_NAME = '%1' "
                        "where USER_NUM = %2")
             .arg(longName)
             .arg(teacherNum));
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    const auto page = showPage();
    QVERIFY(page);
    TComboBox *teachers = child<TComboBox>(page.get(), "comboTeacher");
    // Looks for part of the text, because the entry may hold more than the last name.
    const int longRow = teachers->findText(longName, Qt::MatchContains);
    QVERIFY(longRow >= 0);
    // Both hints must stay as they were with short names, since a layout uses either to decide how
    // wide the column becomes.
    QCOMPARE(teachers->minimumSizeHint().width(), shortNamesWidth);
    QCOMPARE(teachers->sizeHint().width(), shortNamesWidth);
    teachers->showPopup();
    QWidget *popup = teachers->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // The list has to be at least as wide as the long entry's text in its own font.
    QVERIFY(popup->width()
            >= teachers->view()->fontMetrics().horizontalAdvance(teachers->itemText(longRow)));
    teachers->hidePopup();
}

void TestAdminClassesPage::pictureOnScreen()
{
    // Widths and clipping depend on the fonts and style of a real screen, so other platforms skip
    // the test.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the page, so it is destroyed after it and the style holds for the page's
    // whole life.
    const StyleSheetInForce style;
    const auto page = showPage();
    QVERIFY(page);
    clickClass(*page, violinsClass);
    QList<const QWidget *> whole{child<QLabel>(page.get(), "labelClassList"), classList(*page),
                                 child<QLabel>(page.get(), "label"),
                                 child<QLineEdit>(page.get(), "class_name"),
                                 child<QCheckBox>(page.get(), "hidden")};
    for (const char *name : {"btnNewClass", "btnDeleteClass", "btnCopyClass",
                             "btnSettingsClassMenu", "btnMiscClassMenu", "btnMiscClassDetailsMenu"})
        whole << child<QToolButton>(page.get(), name);
    // The result names what is cut off, so an empty string means that all the listed widgets fit.
    QCOMPARE(widgetNotShownWhole(whole), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminclassespage-one")));
    // Measured again because selecting several classes changes the state of the detail widgets.
    clickClass(*page, cellosClass, Qt::ControlModifier);
    QCOMPARE(widgetNotShownWhole(whole), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminclassespage-several")));
}

// The moc output is included below it because the class with Q_OBJECT is declared in this source
// and not in a header.
KORVEL_TEST_MAIN(TestAdminClassesPage)
#include "tst_adminclassespage.moc"

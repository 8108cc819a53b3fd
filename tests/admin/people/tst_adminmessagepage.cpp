// The messages page on a fresh copy of the seed with two classes of
// students: a new message saved with its products and recipients, the
// refused messages that keep the teacher on them, users who have viewed a
// message, the class switch that keeps the marks, the delete that selects
// the row below, and a saved message popping up on a student's Home page.

#include "admin/adminpagefactory.h"
#include "admin/people/adminmessagepage.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/pages/mainpagestudenthome.h"
#include "support/loadedreportcatalogue.h"
#include "support/localtimezone.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"
#include "widgets/textedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// The keys under which TAdminPageFactory::find() looks up the two pages: showPage() uses this one,
// and savedMessagePopsUpOnHome() uses the next for the student's page.
constexpr int messagesKey = 44;
constexpr int homeKey = 60;
// init() inserts these classes and users itself. The tests address rows by these numbers, not by
// position, so the sort order of a list matters only where a test checks it.
constexpr int violinsClass = 3;
constexpr int cellosClass = 4;
constexpr int teacherNum = 1003;
// Anna and Bert share the teacher's class, and Carl is the only one in the other class. The class
// tests need this split to see a row hidden on either side.
constexpr int annaNum = 1010;
constexpr int bertNum = 1011;
constexpr int carlNum = 1012;

// Finds a descendant by object name, so renaming a widget or action of the page means renaming it
// here. findChild() gives null unless both the name and the type T fit. T may be a base class,
// which lets one loop check the enabled state of widgets of different types through QWidget.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TListWidget *messageList(const QWidget &page)
{
    return child<TListWidget>(&page, "messages");
}

// One row per user: column 0 carries the user number and the check mark, column 1 the time at
// which the user viewed the message.
TTableWidget *users(const QWidget &page)
{
    return child<TTableWidget>(&page, "users");
}

// Turns a user number into the present table row. Rows hidden by the class choice are found as
// well, so a valid row does not mean that the user is visible.
int userRow(const QWidget &page, int userNum)
{
    return users(page)->rowOfValue(userNum, 0);
}

// Clicks the class's row instead of setting it by code, so that the page goes through the same
// steps as under a teacher's hand. The number 0 is a row too: classSwitchKeepsTheMarks() chooses
// it to look at the users of both classes together.
void chooseClass(const QWidget &page, int classNum)
{
    TListWidget *classes = child<TListWidget>(&page, "classes");
    clickListRow(classes, classes->rowOfValue(classNum));
}

void clickUserMark(const QWidget &page, int userNum)
{
    const int row = userRow(page, userNum);
    // QVERIFY returns from this helper only. The test is marked as failed, but the calling
    // function goes on with its next line.
    QVERIFY(row >= 0);
    clickTableCheckMark(users(page), row, 0);
}

// Replaces the name and text of the current message by typing. Both fields are cleared first
// because typed keys are added to what a field holds. An empty name or text therefore leaves the
// field empty, which the cases of refused messages use.
void typeMessage(const QWidget &page, const QString &name, const QString &text)
{
    auto *nameEdit = child<QLineEdit>(&page, "messageName");
    nameEdit->clear();
    typeIntoLineEdit(nameEdit, name);
    auto *textEdit = child<TTextEdit>(&page, "messageText");
    textEdit->clear();
    // Moves the focus on from the name as a teacher would, so the name field has lost it before
    // the first letter of the text arrives.
    textEdit->setFocus();
    QTest::keyClicks(textEdit, text);
}

} // namespace

// Each test works on a database of its own: init() builds the session and cleanup() drops it, so
// no test depends on another's rows or on the order of the slots. The program settings are one
// instance for the whole process and therefore have to be put back by hand.
class TestAdminMessagePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name. The first two run once around all tests, the other two
    // around each test function, and for a function with data around each of its rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void emptyDatabaseOffersOnlyNew();
    void messageWithoutAWindowShowsThisWeek();
    void newMessageIsSavedWithItsRecipients();
    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row.
    void refusedMessageKeepsTheTeacher_data();
    void refusedMessageKeepsTheTeacher();
    void refusedMessageKeepsNewAndTheUsers();
    void refusedNewMessageCanBeDiscarded();
    void viewedUserKeepsTheRow();
    void classSwitchKeepsTheMarks();
    void deleteSelectsTheRowBelow();
    void savedMessagePopsUpOnHome();
    void languageChangeRewritesTheTimes_data();
    void languageChangeRewritesTheTimes();
    void pictureOnScreen();

private:
    void exec(const QString &sql);
    // The first value of the query as a number. QVariant::toInt() turns a null or a text that is
    // no number into 0, so the queries passed here are counts.
    int value(const QString &sql) const { return m_seed->value(sql).toInt(); }
    void addMessage(int number, const QString &name, const QString &created);
    std::unique_ptr<TAdminPage> showPage();

    // The settings as they were before the first test. init() returns to them before it sets its
    // own values.
    TProgramSettings m_savedSettings;
    // Held by pointer so that it can be built anew for each test. The pages keep working with its
    // session, so they must be gone before it is reset. They are, because each test holds its page
    // in a local variable.
    std::unique_ptr<SeededSession> m_seed;
};

void TestAdminMessagePage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminMessagePage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// Runs one statement on the session's main database and fails with both the statement and the
// database's error. As the check sits in a helper, the calling function still runs on after a
// failure.
void TestAdminMessagePage::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

// The order matters: settings first, so that the session is built under them, then the rows, then
// the session's lists, and last the current user, who is looked up in those lists.
void TestAdminMessagePage::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    // Fetched after setInstance(), so that the values below go into the instance now in force.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = false;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The classes go in before the users, whose rows refer to them by number.
    for (const auto &[number, name] :
         {std::pair{violinsClass, "Violins"}, std::pair{cellosClass, "Cellos"}})
        exec(seedClassInsert(number, QLatin1String(name)));
    // Each entry holds the number, login name, USER_ACCESS and class. Access 1 makes the teacher
    // and 0 a student.
    for (const auto &[number, login, access, classNum] :
         {std::tuple{teacherNum, "TEACHER", 1, violinsClass},
          std::tuple{annaNum, "ANNA", 0, violinsClass},
          std::tuple{bertNum, "BERT", 0, violinsClass},
          std::tuple{carlNum, "CARL", 0, cellosClass}}) {
        exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) "
                            "values (%1, '%2', %3, %4)")
                 .arg(number)
                 .arg(QLatin1String(login))
                 .arg(access)
                 .arg(classNum));
        // Membership has a table of its own beside CLASS_NUM in G_USER. Both name the same class
        // here, so each user belongs to exactly one.
        exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
                 .arg(number)
                 .arg(classNum));
    }
    // The rows above were written by plain SQL, so the session has to read its classes and users
    // again before findUser() can be expected to know the teacher.
    QVERIFY(m_seed->session().reloadClasses(true));
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    const TUser *teacher = m_seed->session().users().findUser(teacherNum);
    QVERIFY(teacher);
    m_seed->session().setCurrentUser(*teacher, false, true);
}

void TestAdminMessagePage::cleanup()
{
    // Runs after the test function has returned, also after a failed check, so the page is already
    // destroyed and no rows reach the next test.
    m_seed.reset();
}

// Stores a message directly, without a display window or popup, and enables it for application 1,
// the one init() sets. The name is put into the statement as it stands, so it must not contain an
// apostrophe. The created time is in UTC, in the form 2026-01-05 10:00:00.
void TestAdminMessagePage::addMessage(int number, const QString &name, const QString &created)
{
    exec(QStringLiteral("insert into G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, "
                        "MESSAGE_TEXT, MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) values "
                        "(%1, '%2', 'Title', 'Text', '%3', 0, 0)")
             .arg(number)
             .arg(name, created));
    // Without this row the message would be enabled for no product, a state that the page refuses
    // to save.
    exec(QStringLiteral("insert into G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) values (%1, 1)")
             .arg(number));
}

// Builds the page through the factory and waits until its window is exposed, so that mouse clicks
// can reach it. It returns null if the key is unknown or the window does not appear in time, which
// is why the tests check the result first. The page has no parent and belongs to the caller alone.
// Rows it should show from the start must be inserted before the call.
std::unique_ptr<TAdminPage> TestAdminMessagePage::showPage()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(messagesKey);
    if (!factory)
        return nullptr;
    std::unique_ptr<TAdminPage> page(factory->create(&m_seed->session(), nullptr));
    page->resize(1151, 614);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void TestAdminMessagePage::emptyDatabaseOffersOnlyNew()
{
    const auto page = showPage();
    QVERIFY(page);
    // The key has to lead to this very page class, not merely to some page.
    QVERIFY(qobject_cast<TAdminMessagePage *>(page.get()));
    QCOMPARE(page->helpPath(), QStringLiteral("/main/messages.html"));
    QCOMPARE(messageList(*page)->count(), 0);
    // The object name doubles as the failure text, so a failure in the loop tells which widget it
    // was.
    for (const char *name : {"groupMessageDetails", "classes", "users", "btnDeleteMessage"})
        QVERIFY2(!child<QWidget>(page.get(), name)->isEnabled(), name);
    for (const char *name : {"actionSelectAll", "actionSelectNone"})
        QVERIFY2(!child<QAction>(page.get(), name)->isEnabled(), name);
    QVERIFY(child<QToolButton>(page.get(), "btnNewMessage")->isEnabled());
    // With no message there is nothing to check or save, so the page has to let the teacher go.
    QVERIFY(page->saveBeforeLeaving());
}

// The date fields never show their earliest date: with no message, and for
// a stored message always delivered (no window stored), they show the week
// a new message gets.
void TestAdminMessagePage::messageWithoutAWindowShowsThisWeek()
{
    {
        // The inner block destroys this page before the message is inserted, so the second page
        // starts by reading the changed database.
        const auto page = showPage();
        QVERIFY(page);
        QCOMPARE(child<QDateEdit>(page.get(), "dateFrom")->date(), QDate::currentDate());
        QCOMPARE(child<QDateEdit>(page.get(), "dateTo")->date(), QDate::currentDate().addDays(7));
    }
    addMessage(1000001, QStringLiteral("Always"), QStringLiteral("2026-01-05 10:00:00"));
    const auto page = showPage();
    QVERIFY(page);
    QCOMPARE(messageList(*page)->count(), 1);
    QCOMPARE(child<QDateEdit>(page.get(), "dateFrom")->date(), QDate::currentDate());
    QCOMPARE(child<QTimeEdit>(page.get(), "timeFrom")->time(), QTime(0, 0));
    QCOMPARE(child<QDateEdit>(page.get(), "dateTo")->date(), QDate::currentDate().addDays(7));
}

// A new message shows a week from today's midnight, and reaches the
// database with both products and the users checked, once named.
void TestAdminMessagePage::newMessageIsSavedWithItsRecipients()
{
    const auto page = showPage();
    QVERIFY(page);
    // The spy counts only signals sent after it was made, so it has to stand before the first step
    // that could save.
    QSignalSpy changed(&m_seed->session(), &TAppSession::messagesChanged);
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewMessage"), Qt::LeftButton);
    QCOMPARE(messageList(*page)->count(), 1);
    QVERIFY(child<QWidget>(page.get(), "groupMessageDetails")->isEnabled());
    QCOMPARE(child<QDateEdit>(page.get(), "dateFrom")->date(), QDate::currentDate());
    QCOMPARE(child<QTimeEdit>(page.get(), "timeFrom")->time(), QTime(0, 0));
    QCOMPARE(child<QDateEdit>(page.get(), "dateTo")->date(), QDate::currentDate().addDays(7));
    QCOMPARE(child<QTimeEdit>(page.get(), "timeTo")->time(), QTime(0, 0));
    QVERIFY(child<QCheckBox>(page.get(), "showVelmora")->isChecked());
    QVERIFY(child<QCheckBox>(page.get(), "showDravenix")->isChecked());
    // The week is filled in but cannot be edited yet, because the window counts only once
    // timeRange is checked.
    QVERIFY(!child<QWidget>(page.get(), "dateFrom")->isEnabled());
    // New adds a row to the list only. The database gets nothing until the message is saved.
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE"), 0);

    typeMessage(*page, QStringLiteral("Concert"), QStringLiteral("Friday at six."));
    // The list takes over the name while it is being typed, before any save.
    QCOMPARE(messageList(*page)->item(0)->text(), QStringLiteral("Concert"));
    // Anna and Carl are in different classes, so the save has to gather its recipients across
    // classes.
    clickUserMark(*page, annaNum);
    clickUserMark(*page, carlNum);
    QVERIFY(page->saveBeforeLeaving());
    // One save sends one signal, although it writes five rows: the message, two products and two
    // recipients.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE where MESSAGE_NAME = 'Concert' and "
                   "MESSAGE_TEXT = 'Friday at six.' and DELIVER_TYPE = 0"),
             1);
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE_APP"), 2);
    // A null viewed time stands for a message that the user has not seen yet.
    QCOMPARE(value(QStringLiteral("select count(*) from G_USER_MESSAGE where USER_NUM in (%1, %2) "
                                  "and MESSAGE_VIEWED_UTC is null")
                       .arg(annaNum)
                       .arg(carlNum)),
             2);
    // The same count without the condition shows that nobody but the two checked users received a
    // row.
    QCOMPARE(value("select count(*) from G_USER_MESSAGE"), 2);
}

void TestAdminMessagePage::refusedMessageKeepsTheTeacher_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("noProduct");
    // An empty warning marks the case that has to be saved. The flags before it say whether the
    // window is switched on, its finish is put before its start, and both products are unchecked.
    QTest::addColumn<QString>("warning");
    QTest::newRow("nameless") << "" << "Text" << false << false << false
                              << "Each message must have a name and some text!";
    // Two blanks must count as no text.
    QTest::newRow("textless") << "Exam" << "  " << false << false << false
                              << "Each message must have a name and some text!";
    // The stored message is called Concert, so names are compared without regard to case.
    QTest::newRow("name of another in other case")
        << "CONCERT" << "Text" << false << false << false
        << "You cannot have two messages with the same Name";
    QTest::newRow("reversed window") << "Exam" << "Text" << true << true << false
                                     << "The display finish time must be after the start time.";
    // The same reversed dates as in the case before, but with the window off, where they must not
    // stop the save.
    QTest::newRow("reversed window not used") << "Exam" << "Text" << false << true << false << "";
    QTest::newRow("no product") << "Exam" << "Text" << false << false << true
                                << "The message must be enabled for at least one application.";
}

void TestAdminMessagePage::refusedMessageKeepsTheTeacher()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, window);
    QFETCH(bool, reversed);
    QFETCH(bool, noProduct);
    QFETCH(QString, warning);
    addMessage(2001, QStringLiteral("Concert"), QStringLiteral("2026-01-01 10:00:00"));
    const auto page = showPage();
    QVERIFY(page);
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewMessage"), Qt::LeftButton);
    QCOMPARE(messageList(*page)->count(), 2);
    // The new message has a number before it is stored. It is kept here to recognise the message
    // when the selection comes back.
    const int newNum = messageList(*page)->currentValue(0);
    typeMessage(*page, name, text);
    if (window)
        clickIndicator(child<QCheckBox>(page.get(), "timeRange"));
    // The start is today at midnight, so a finish date of yesterday reverses the window. It is set
    // by code because the field is disabled in the case that leaves the window off.
    if (reversed)
        child<QDateEdit>(page.get(), "dateTo")->setDate(QDate::currentDate().addDays(-1));
    if (noProduct) {
        // A new message has both products checked, so one click on each leaves it with none.
        clickIndicator(child<QCheckBox>(page.get(), "showVelmora"));
        clickIndicator(child<QCheckBox>(page.get(), "showDravenix"));
    }

    // Takes over the message boxes from here on. It has to be in place before the click that can
    // raise one, since nobody is there to close a real box.
    TMessageBoxRecorder boxes;
    // Choosing the other message is refused the same way and comes back.
    clickListRow(messageList(*page), messageList(*page)->rowOfValue(2001));
    // The selection may return only after the click has been handled, so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(messageList(*page)->currentValue(0), warning.isEmpty() ? 2001 : newNum);
    if (warning.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        // Choosing the other message has saved the new one, which makes two with message 2001.
        QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE"), 2);
        return;
    }
    QCOMPARE(boxes.texts(), QStringList{warning});
    // Leaving the page runs into the same refusal, so the number of boxes goes from one to two and
    // only message 2001 is stored.
    QVERIFY(!page->saveBeforeLeaving());
    QCOMPARE(boxes.count(), 2);
    // The focus has to be in the message text after a refusal, whichever field or check caused it.
    QCOMPARE(page->focusWidget(), child<TTextEdit>(page.get(), "messageText"));
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE"), 1);
}

// Leaving the page past a new message that cannot be saved offers to
// discard it: discarded, the messages are read back as stored, the new one
// gone, and the page may be left.
void TestAdminMessagePage::refusedNewMessageCanBeDiscarded()
{
    addMessage(2001, QStringLiteral("Concert"), QStringLiteral("2026-01-01 10:00:00"));
    const auto page = showPage();
    QVERIFY(page);
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewMessage"), Qt::LeftButton);
    const int newNum = messageList(*page)->currentValue(0);
    // The name is that of message 2001, so this message cannot be saved until it is renamed or
    // dropped.
    typeMessage(*page, QStringLiteral("Concert"), QStringLiteral("Bring your music."));
    TMessageBoxRecorder boxes;
    // Each attempt to leave shows two boxes: the warning, answered with Ok, and the question
    // whether to discard. No keeps the page in the first attempt, and Yes gives the message up in
    // the second.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).text,
             QStringLiteral("You cannot have two messages with the same Name"));
    QCOMPARE(messageList(*page)->currentValue(0), newNum);

    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 4);
    // The list may be filled again after leaveOrDiscard() has returned, so the test waits for the
    // single row.
    QTRY_COMPARE(messageList(*page)->count(), 1);
    QCOMPARE(messageList(*page)->currentValue(0), 2001);
    // Nothing is left unsaved now, so a third attempt succeeds without a box and the count stays
    // at four.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 4);
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE"), 1);
}

// A nameless new message refuses another new one, and a class chosen
// meanwhile leaves the users of the class shown before.
void TestAdminMessagePage::refusedMessageKeepsNewAndTheUsers()
{
    const auto page = showPage();
    QVERIFY(page);
    auto *newButton = child<QToolButton>(page.get(), "btnNewMessage");
    QTest::mouseClick(newButton, Qt::LeftButton);
    TMessageBoxRecorder boxes;
    // A second new message would mean leaving the first one, which has no name. The list therefore
    // stays at one row.
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(messageList(*page)->count(), 1);
    chooseClass(*page, cellosClass);
    const QString nameless = QStringLiteral("Each message must have a name and some text!");
    // One warning comes from the second click on New and one from the choice of the class.
    QCOMPARE(boxes.texts(), QStringList({nameless, nameless}));
    // Anna is not in the class that was clicked, so her row would be hidden if the page had taken
    // that choice.
    QVERIFY(!users(*page)->isRowHidden(userRow(*page, annaNum)));
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE"), 0);
}

// A user who has viewed the message shows when, cannot be unchecked and
// keeps the row and its time through select none and the save.
void TestAdminMessagePage::viewedUserKeepsTheRow()
{
    addMessage(2001, QStringLiteral("Concert"), QStringLiteral("2026-01-01 10:00:00"));
    exec(QStringLiteral("insert into G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
                        "values (%1, 2001, '2026-01-02 09:30:00')")
             .arg(annaNum));
    // Bert has received the message but not viewed it. He is the counterpart whose mark can still
    // be removed.
    exec(QStringLiteral("insert into G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) values (%1, 2001)")
             .arg(bertNum));
    const auto page = showPage();
    QVERIFY(page);
    TTableWidget *table = users(*page);
    const int anna = userRow(*page, annaNum);
    const int bert = userRow(*page, bertNum);
    QVERIFY(table->isCellChecked(anna, 0));
    // A disabled item is what keeps a viewed user's mark out of reach of the mouse.
    QVERIFY(!table->item(anna, 0)->flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(!table->item(anna, 1)->text().isEmpty());
    QVERIFY(table->item(bert, 1)->text().isEmpty());

    child<QAction>(page.get(), "actionSelectNone")->trigger();
    QVERIFY(table->isCellChecked(anna, 0));
    QVERIFY(!table->isCellChecked(bert, 0));
    clickUserMark(*page, annaNum);
    QVERIFY(table->isCellChecked(anna, 0));
    QVERIFY(page->saveBeforeLeaving());
    // The exact time is compared, so a save that deleted the row and wrote it again without its
    // time would be noticed.
    QCOMPARE(value(QStringLiteral("select count(*) from G_USER_MESSAGE where USER_NUM = %1 and "
                                  "MESSAGE_VIEWED_UTC = '2026-01-02 09:30:00'")
                       .arg(annaNum)),
             1);
    // Of the two stored rows, Bert's goes with his mark and Anna's stays.
    QCOMPARE(value("select count(*) from G_USER_MESSAGE"), 1);

    child<QAction>(page.get(), "actionSelectAll")->trigger();
    QVERIFY(page->saveBeforeLeaving());
    // Four are all the users that init() inserts: the teacher and three students.
    QCOMPARE(value("select count(*) from G_USER_MESSAGE"), 4);
}

// The table keeps a row for every user and a class only hides rows, so marks set in one class must
// still be there after another has been shown.
void TestAdminMessagePage::classSwitchKeepsTheMarks()
{
    addMessage(2001, QStringLiteral("Concert"), QStringLiteral("2026-01-01 10:00:00"));
    const auto page = showPage();
    QVERIFY(page);
    chooseClass(*page, violinsClass);
    QVERIFY(users(*page)->isRowHidden(userRow(*page, carlNum)));
    clickUserMark(*page, bertNum);
    chooseClass(*page, cellosClass);
    QVERIFY(users(*page)->isRowHidden(userRow(*page, bertNum)));
    clickUserMark(*page, carlNum);
    chooseClass(*page, 0);
    QVERIFY(users(*page)->isCellChecked(userRow(*page, bertNum), 0));
    QVERIFY(users(*page)->isCellChecked(userRow(*page, carlNum), 0));
    // The test never calls saveBeforeLeaving(): choosing a class has already stored the marks.
    QCOMPARE(value(QStringLiteral("select count(*) from G_USER_MESSAGE where USER_NUM in (%1, %2)")
                       .arg(bertNum)
                       .arg(carlNum)),
             2);
}

void TestAdminMessagePage::deleteSelectsTheRowBelow()
{
    // The created times rise with the numbers, so the list, newest first, reads 2003, 2002, 2001.
    addMessage(2001, QStringLiteral("Oldest"), QStringLiteral("2026-01-01 10:00:00"));
    addMessage(2002, QStringLiteral("Middle"), QStringLiteral("2026-01-02 10:00:00"));
    addMessage(2003, QStringLiteral("Newest"), QStringLiteral("2026-01-03 10:00:00"));
    exec(QStringLiteral("insert into G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) values (%1, 2002)")
             .arg(annaNum));
    const auto page = showPage();
    QVERIFY(page);
    TListWidget *list = messageList(*page);
    QCOMPARE(list->valueAt(0, 0), 2003);
    clickListRow(list, list->rowOfValue(2002));
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteMessage"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{"Are you sure you wish to delete message \"Middle\"?"});
    QCOMPARE(list->count(), 2);
    // The deleted message stood in the middle row. The selection goes to 2001, which was below it,
    // and not up to 2003.
    QCOMPARE(list->currentValue(0), 2001);
    QCOMPARE(value("select count(*) from G_SCHOOL_MESSAGE where MESSAGE_NUM = 2002"), 0);
    // Anna's recipient row has to go together with the message it belongs to.
    QCOMPARE(value("select count(*) from G_USER_MESSAGE"), 0);

    // The variable is the count expected after each delete, first 1 and then 0. The first pass
    // deletes 2001 in the last row, so the selection has to move up to 2003 for the second pass to
    // find a message.
    for (int left = 1; left >= 0; --left) {
        boxes.setAnswers({QMessageBox::Yes});
        QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteMessage"), Qt::LeftButton);
        QCOMPARE(list->count(), left);
    }
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(!child<QWidget>(page.get(), "groupMessageDetails")->isEnabled());
    QVERIFY(!child<QToolButton>(page.get(), "btnDeleteMessage")->isEnabled());
}

// What the teacher saves here pops up once on the addressed student's Home
// page in this product.
void TestAdminMessagePage::savedMessagePopsUpOnHome()
{
    // The Home page's grids take their reports from the catalogue, which the
    // program reads at start.
    const LoadedReportCatalogue catalogue(m_seed->main().database());
    // The catalogue is a local of the whole function, so it outlives the Home pages made below.
    QVERIFY2(catalogue.isValid(), qPrintable(catalogue.errorText()));
    {
        // The block ends the teacher's page before the session changes to a student.
        const auto page = showPage();
        QVERIFY(page);
        QTest::mouseClick(child<QToolButton>(page.get(), "btnNewMessage"), Qt::LeftButton);
        typeMessage(*page, QStringLiteral("Concert"), QStringLiteral("Friday at six."));
        child<QLineEdit>(page.get(), "messageTitle")->setText(QStringLiteral("School concert"));
        clickIndicator(child<QCheckBox>(page.get(), "showPopup"));
        clickUserMark(*page, annaNum);
        QVERIFY(page->saveBeforeLeaving());
    }
    // Anna was marked and expects one popup. Bert was not and expects none.
    for (const auto &[userNum, popups] : {std::pair{annaNum, 1}, std::pair{bertNum, 0}}) {
        const TUser *student = m_seed->session().users().findUser(userNum);
        QVERIFY(student);
        m_seed->session().setCurrentUser(*student, false, true);
        // A recorder of its own for each student lets the count start at zero again.
        TMessageBoxRecorder boxes;
        TAdminPageFactory *factory = TAdminPageFactory::find(homeKey);
        QVERIFY(factory);
        std::unique_ptr<TAdminPage> home(factory->create(&m_seed->session(), nullptr));
        QVERIFY(qobject_cast<TMainPageStudentHome *>(home.get()));
        // The page has not been shown yet: the popup comes while the factory creates it.
        QCOMPARE(boxes.count(), popups);
        if (popups > 0) {
            QCOMPARE(boxes.last().caption, QStringLiteral("Message"));
            QVERIFY(boxes.last().text.contains(QLatin1String("School concert")));
            QVERIFY(boxes.last().text.contains(QLatin1String("Friday at six.")));
            // A second Home page for the same student must not repeat the message, so the count
            // stays at one.
            std::unique_ptr<TAdminPage> again(factory->create(&m_seed->session(), nullptr));
            QCOMPARE(boxes.count(), popups);
        }
    }
}

void TestAdminMessagePage::languageChangeRewritesTheTimes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("viewed");
    // The stored times are in UTC and Berlin is one hour ahead in January: 10:00 becomes 11:00,
    // and 09:30 becomes 10:30.
    QTest::newRow("German") << "de_DE" << "Do. 01.01.26 11:00" << "Fr. 02.01.26 10:30";
    QTest::newRow("French") << "fr_FR" << "jeu. 01/01/2026 11:00" << "ven. 02/01/2026 10:30";
}

// A language chosen while the page is open writes the message's created
// time and a user's viewed time as the language writes them.
void TestAdminMessagePage::languageChangeRewritesTheTimes()
{
    QFETCH(QString, language);
    QFETCH(QString, created);
    QFETCH(QString, viewed);
    // Without the zone's data the expected hours could not come out, so the test stops here with
    // the reason instead of a puzzling difference in texts.
    QVERIFY2(LocalTimeZone::isInstalled("Europe/Berlin"), "the tz database (tzdata) is missing");
    const LocalTimeZone zone("Europe/Berlin");
    // A default-constructed QLocale is the current default, kept here to be put back at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The guard also runs when a failed check returns early, so the language chosen here does not
    // reach the tests that follow.
    const auto restore = qScopeGuard([before] {
        switchSchoolLanguage(QStringLiteral("en_US"));
        QLocale::setDefault(before);
    });
    addMessage(2001, QStringLiteral("Concert"), QStringLiteral("2026-01-01 10:00:00"));
    exec(QStringLiteral("insert into G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
                        "values (%1, 2001, '2026-01-02 09:30:00')")
             .arg(annaNum));
    const auto page = showPage();
    QVERIFY(page);
    // The label and Anna's table item are held across the change of language, so the page has to
    // rewrite their texts in place. If retranslate() built the rows anew, the item would have to
    // be fetched again.
    const QLabel *createdDate = child<QLabel>(page.get(), "createdDate");
    const QTableWidgetItem *annaViewed = users(*page)->item(userRow(*page, annaNum), 1);
    QCOMPARE(createdDate->text(), QStringLiteral("Thu 1/1/26 11:00 AM"));
    QCOMPARE(annaViewed->text(), QStringLiteral("Fri 1/2/26 10:30 AM"));

    QVERIFY(switchSchoolLanguage(language));
    // As the main window hands a language change to its pages.
    page->retranslate();
    QCOMPARE(createdDate->text(), created);
    QCOMPARE(annaViewed->text(), viewed);
}

void TestAdminMessagePage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    addMessage(2001, QStringLiteral("Concert"), QStringLiteral("2026-01-01 10:00:00"));
    // Gives the second column a time to show, so that the check and the picture cover it.
    exec(QStringLiteral("insert into G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
                        "values (%1, 2001, '2026-01-02 09:30:00')")
             .arg(annaNum));
    const auto page = showPage();
    QVERIFY(page);
    // An empty string means that no text is cut off. Any other result appears in the failure
    // output.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(page.get())), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminmessagepage")));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
KORVEL_TEST_MAIN(TestAdminMessagePage)
#include "tst_adminmessagepage.moc"

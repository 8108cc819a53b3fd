/*
 * Drives the message grid against a seeded database and checks it in three places: the fonts of
 * the cells, the viewed times held in widget.messages(), and the G_USER_MESSAGE rows read back by
 * query. The split matters because selecting a row changes the first two at once, while the
 * database changes when saveViewed() or markPopupsViewed() is called. For each test init() builds
 * a new session, inserts the messages and logs the pupil in, so no test sees what another one
 * saved. Rows 0 to 3 of the grid are messages 1000001 to 1000004 unless a test adds more.
 */
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "student/pages/schoolmessagewidget.h"
#include "support/personinput.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QTest>

#include <memory>

// The student's message grid on a seed copy: the rows, bold while unread
// until selected, the pop-up text of messages not shown yet, and saving the
// viewed times (the student's own rows, on the session's connection) so
// that a message pops up once and reads as viewed afterwards.
class TestSchoolMessageWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each data row of
    // rowWeight() as well.
    void init();
    void cleanup();
    void gridAndPopupText();
    void rowWeight_data();
    void rowWeight();
    void boldUntilSelected();
    void keysSelectTheMessageTheyMoveTo();
    void reloadForgetsUnsavedViewing();
    void failedReadKeepsTheRows();
    void popupsShowOnce();
    void otherApplicationAndUserSeeNothing();
    void unchangedSaveWritesNothing();
    void pictureOnScreen();

private:
    std::unique_ptr<SeededSession> m_seeded;
};

namespace {

// The same numbers are written out in the SQL of messageRows and in viewedTime(), so they have to
// be changed together.
constexpr int messagePupil = 1000001;
constexpr int messageOtherPupil = 1000002;
constexpr int messageApplication = 1;

// Four messages to the pupil, newest first: a pop-up with markup in its
// title and text, a pop-up already shown, a plain message, and an untitled
// pop-up.
const char *const messageRows[] = {
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (1000001, 'pupil', 1)",
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (1000002, 'other', 1)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000001, 'm1', 'Concert <Friday>', "
    "'Bring A & B' || ASCII_CHAR(10) || 'and C', '2026-01-04 10:00:00', 0, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000002, 'm2', 'Seen', 'Old news', "
    "'2026-01-03 10:00:00', 0, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000003, 'm3', 'Plain', 'No pop-up', "
    "'2026-01-02 10:00:00', 0, 0)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000004, 'm4', '', 'Second', "
    "'2026-01-01 10:00:00', 0, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000001, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000002, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000003, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000004, 1)",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000001, NULL)",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000002, '2026-01-03 12:00:00')",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000003, NULL)",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000004, NULL)",
};

// What message 1000001 must turn into: the angle brackets and the ampersand are escaped, so the
// text can't act as markup, and the line feed from ASCII_CHAR(10) becomes a br element.
const QString firstPopup = QStringLiteral("<h2>Concert &lt;Friday&gt;</h2>"
                                          "<p>Bring A &amp; B<br/>and C</p>");

// Sets nothing but the user number. It can be called again on the same session to change the user,
// as otherApplicationAndUserSeeNothing() does.
void logIn(SeededSession &seeded, int userNum)
{
    TUser user;
    user.USER_NUM = userNum;
    seeded.session().setCurrentUser(user, false, false);
}

} // namespace

void TestSchoolMessageWidget::init()
{
    m_seeded = std::make_unique<SeededSession>();
    QVERIFY2(m_seeded->isValid(), qPrintable(m_seeded->errorText()));
    // An empty string from exec() means that the statement ran. When a check fails in init(), Qt
    // Test skips the test function, so no test runs on half the messages.
    for (const char *sql : messageRows)
        QCOMPARE(m_seeded->main().exec(QLatin1String(sql)), QString());
    logIn(*m_seeded, messagePupil);
}

void TestSchoolMessageWidget::cleanup()
{
    // The widgets are locals of the test functions, so they are already gone when the session they
    // were loaded from is destroyed.
    m_seeded.reset();
}

void TestSchoolMessageWidget::gridAndPopupText()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY2(widget.loadMessages(result, m_seeded->session(), messageApplication, popup),
             qPrintable(result.fullText()));
    QVERIFY(widget.hasMessages());
    QCOMPARE(widget.body()->rowCount(), 4);
    QStringList titles;
    QList<int> numbers;
    for (int row = 0; row < widget.body()->rowCount(); ++row) {
        titles << widget.body()->item(row, TSchoolMessageWidget::TitleColumn)->text();
        // rowValue() gives the message number behind a row, which ties each title to its message
        // even where the title is empty.
        numbers << widget.rowValue(row, 0);
        // The untitled message needs an item in its title cell too: item() returns null for a cell
        // without one, and the calls here use the result directly.
        for (int column = 0; column < TSchoolMessageWidget::ColumnCount; ++column)
            QCOMPARE(widget.body()->item(row, column)->textAlignment(), 33);
    }
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE(titles, (QStringList{"Concert <Friday>", "Seen", "Plain", ""}));
    QCOMPARE(numbers, (QList<int>{1000001, 1000002, 1000003, 1000004}));
    QCOMPARE(widget.body()->item(1, TSchoolMessageWidget::TextColumn)->text(),
             QStringLiteral("Old news"));
    // Of the four messages just two contribute: 1000002 was viewed before and 1000003 is not a
    // pop-up. They are joined by a br element, and the untitled one gets no h2 heading.
    QCOMPARE(popup, firstPopup + QStringLiteral("<br/><p>Second</p>"));
    QVERIFY(widget.summary()->isHidden());
    QCOMPARE(widget.body()->horizontalHeaderItem(1)->text(), QStringLiteral("Message"));

    // A second read replaces the text rather than adding to it.
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QCOMPARE(popup, firstPopup + QStringLiteral("<br/><p>Second</p>"));
}

namespace {

// This and rowIsNormal() are not opposites. A row with one bold and one normal cell fails both, so
// a change of weight that reaches just one of the cells is caught.
bool rowIsBold(const TSchoolMessageWidget &widget, int row)
{
    return widget.body()->item(row, TSchoolMessageWidget::TitleColumn)->font().bold()
           && widget.body()->item(row, TSchoolMessageWidget::TextColumn)->font().bold();
}

bool rowIsNormal(const TSchoolMessageWidget &widget, int row)
{
    return !widget.body()->item(row, TSchoolMessageWidget::TitleColumn)->font().bold()
           && !widget.body()->item(row, TSchoolMessageWidget::TextColumn)->font().bold();
}

// Reads the pupil's row from the database and not from the widget, so a click that has not been
// saved still gives null here.
QVariant viewedTime(const SeededSession &seeded, int messageNum)
{
    return seeded.value(QStringLiteral("select MESSAGE_VIEWED_UTC from G_USER_MESSAGE "
                                       "where USER_NUM = 1000001 and MESSAGE_NUM = %1")
                            .arg(messageNum));
}

// The grid shown as on the home page, its rows ready for clicks.
void showGrid(TSchoolMessageWidget &widget)
{
    widget.resize(700, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

} // namespace

void TestSchoolMessageWidget::rowWeight_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("bold");

    // The expected weights follow from two conditions: a row is bold when its message is unread
    // and is not a pop-up. Unread pop-ups read normal because they are marked when shown and not
    // when selected.
    QTest::newRow("unread pop-up") << 0 << false;
    QTest::newRow("viewed pop-up") << 1 << false;
    QTest::newRow("unread message") << 2 << true;
    QTest::newRow("unread untitled pop-up") << 3 << false;
}

void TestSchoolMessageWidget::rowWeight()
{
    QFETCH(int, row);
    QFETCH(bool, bold);
    // A viewed plain message as well: it reads normal.
    QCOMPARE(m_seeded->main().exec(QStringLiteral(
                 "UPDATE G_USER_MESSAGE SET MESSAGE_VIEWED_UTC = '2026-01-05 08:00:00' "
                 "WHERE MESSAGE_NUM = 1000002")),
             QString());
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY(bold ? rowIsBold(widget, row) : rowIsNormal(widget, row));
}

// Follows one message, 1000003 in row 2, through its whole course: bold after loading, normal with
// a time in memory after the click, stored after saveViewed(), and normal in a new widget.
void TestSchoolMessageWidget::boldUntilSelected()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    showGrid(widget);
    // Filling selected nothing and took nothing as viewed.
    QVERIFY(widget.body()->selectedItems().isEmpty());
    QVERIFY(rowIsBold(widget, 2));

    // The second taken off leaves room for a viewed time that lacks its fraction. With a click at
    // 10:00:05.7 kept as 10:00:05, the limit is about 10:00:04.7 and the check still holds.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    clickTableRow(widget.body(), 2);
    QVERIFY(rowIsNormal(widget, 2));
    // Index 2 in messages() is the same message as row 2 of the grid.
    const QDateTime viewed = widget.messages().at(2)->userMessages.first()->MESSAGE_VIEWED_UTC;
    QVERIFY(viewed >= before);
    QVERIFY(viewedTime(*m_seeded, 1000003).isNull());
    // Clicking a pop-up row and back again changes nothing more.
    clickTableRow(widget.body(), 1);
    clickTableRow(widget.body(), 2);
    // The first viewing counts: selecting a message again must not move its time forward.
    QCOMPARE(widget.messages().at(2)->userMessages.first()->MESSAGE_VIEWED_UTC, viewed);

    QVERIFY2(widget.saveViewed(result), qPrintable(result.fullText()));
    QVERIFY(viewedTime(*m_seeded, 1000003).toDateTime().isValid());
    // The pop-ups not shown yet are left to their own marking.
    QVERIFY(viewedTime(*m_seeded, 1000001).isNull());
    QVERIFY(viewedTime(*m_seeded, 1000004).isNull());

    TSchoolMessageWidget again;
    QVERIFY(again.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY(rowIsNormal(again, 2));
    // The two unread pop-ups were left null by saveViewed(), so a new read still offers their
    // text.
    QVERIFY(!popup.isEmpty());
}

void TestSchoolMessageWidget::keysSelectTheMessageTheyMoveTo()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    showGrid(widget);
    // Starts on the pop-up already viewed, so that the click itself leaves row 2 bold and the
    // change after the key press can come from nothing but the move.
    clickTableRow(widget.body(), 1);
    QVERIFY(rowIsBold(widget, 2));
    QTest::keyClick(widget.body(), Qt::Key_Down);
    QCOMPARE(widget.body()->currentRow(), 2);
    QVERIFY(rowIsNormal(widget, 2));
    QVERIFY(widget.messages().at(2)->userMessages.first()->MESSAGE_VIEWED_UTC.isValid());
}

void TestSchoolMessageWidget::reloadForgetsUnsavedViewing()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    showGrid(widget);
    clickTableRow(widget.body(), 2);
    QVERIFY(rowIsNormal(widget, 2));

    // Loading into the same widget replaces the messages, and the viewed time held in memory goes
    // with them. The row is bold again and the save that follows has nothing to write.
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY(rowIsBold(widget, 2));
    QVERIFY(widget.body()->selectedItems().isEmpty());
    QVERIFY2(widget.saveViewed(result), qPrintable(result.fullText()));
    QVERIFY(viewedTime(*m_seeded, 1000003).isNull());
}

void TestSchoolMessageWidget::failedReadKeepsTheRows()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    showGrid(widget);
    clickTableRow(widget.body(), 2);

    // The student's messages are read through their view.
    QCOMPARE(m_seeded->main().exec(QStringLiteral("DROP VIEW V_SCHOOL_MESSAGE")), QString());
    // With the view gone the read fails, but the table G_USER_MESSAGE is untouched, which is why
    // saving can still work further down.
    QVERIFY(!widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY(!result.fullText().isEmpty());
    // popup was filled by the first read. A failed read must empty it, or the caller would show
    // old pop-ups again.
    QCOMPARE(popup, QString());
    QCOMPARE(widget.body()->rowCount(), 4);
    // Both the grid and the list behind it must survive, since saveViewed() takes the clicked
    // row's time from that list.
    QCOMPARE(widget.messages().count(), 4);
    QVERIFY(rowIsNormal(widget, 2));
    // What was viewed before is still there to be saved.
    QVERIFY2(widget.saveViewed(result), qPrintable(result.fullText()));
    QVERIFY(viewedTime(*m_seeded, 1000003).toDateTime().isValid());
}

void TestSchoolMessageWidget::popupsShowOnce()
{
    TTaskResult result;
    {
        TSchoolMessageWidget widget;
        QString popup;
        QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
        QVERIFY(!popup.isEmpty());
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        // Writes straight to the database with no call of saveViewed(), and covers both unread
        // pop-ups, 1000001 and 1000004.
        QVERIFY2(widget.markPopupsViewed(result), qPrintable(result.fullText()));
        const QDateTime shown = m_seeded->value(QStringLiteral(
            "select MESSAGE_VIEWED_UTC from G_USER_MESSAGE where MESSAGE_NUM = 1000004"))
                                    .toDateTime();
        QVERIFY(shown.isValid());
        // The value comes back without a time zone and would be taken as local time. Building it
        // anew as UTC keeps the clock reading. In a zone two hours ahead, a stored 10:00 would
        // otherwise count as 08:00 UTC and fall before the limit.
        QVERIFY(QDateTime(shown.date(), shown.time(), Qt::UTC) >= before);
    }
    // Three rows start out null: 1000001, 1000003 and 1000004. Marking the two pop-ups leaves the
    // plain message 1000003.
    QCOMPARE(m_seeded->value(QStringLiteral("select count(*) from G_USER_MESSAGE "
                                            "where MESSAGE_VIEWED_UTC is null")).toInt(),
             1);
    // The pop-up viewed earlier must keep its first time. The cast lets the database write the
    // value as text, so the comparison is exact to the fraction and free of any date conversion in
    // Qt.
    QCOMPARE(m_seeded->value(QStringLiteral("select cast(MESSAGE_VIEWED_UTC as varchar(30)) "
                                            "from G_USER_MESSAGE where MESSAGE_NUM = 1000002"))
                 .toString(),
             QStringLiteral("2026-01-03 12:00:00.0000"));

    // Read again, nothing pops up; the rows are all still listed.
    TSchoolMessageWidget again;
    QString popup;
    QVERIFY(again.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QCOMPARE(popup, QString());
    QCOMPARE(again.body()->rowCount(), 4);
}

void TestSchoolMessageWidget::otherApplicationAndUserSeeNothing()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    // The messages are linked to application 1 alone, so application 2 finds none. An empty result
    // is still a successful read.
    QVERIFY(widget.loadMessages(result, m_seeded->session(), 2, popup));
    QVERIFY(!widget.hasMessages());
    QCOMPARE(popup, QString());

    // This user exists but has no rows in G_USER_MESSAGE, so the grid stays empty even for the
    // right application.
    logIn(*m_seeded, messageOtherPupil);
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY(!widget.hasMessages());
    // With no pop-ups to mark, the call has to report success and not an error.
    QVERIFY(widget.markPopupsViewed(result));
}

void TestSchoolMessageWidget::unchangedSaveWritesNothing()
{
    // Never read: no connection to write on, so success means no write was tried.
    TSchoolMessageWidget unread;
    TTaskResult result;
    QVERIFY2(unread.saveViewed(result), qPrintable(result.fullText()));

    TSchoolMessageWidget widget;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY2(widget.saveViewed(result), qPrintable(result.fullText()));
    // Still the three rows that were null at the start: neither loading nor a save without a
    // selection may mark anything as viewed.
    QCOMPARE(m_seeded->value(QStringLiteral("select count(*) from G_USER_MESSAGE "
                                            "where MESSAGE_VIEWED_UTC is null")).toInt(),
             3);
}

// Checks the grid as it is drawn, with its style sheet in force: wrapped rows at full height, each
// cell in sight, and text visible in each cell that has any.
void TestSchoolMessageWidget::pictureOnScreen()
{
    // Declared before the widget, so it is in force when the widget is built and is released after
    // it.
    const StyleSheetInForce styleSheet;
    // Two more plain messages, one long enough to wrap; the pop-ups shown.
    for (const char *sql :
         {"INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
          "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000005, 'm5', 'Exam week', "
          "'The aural exams run from Monday to Thursday. Practise the interval and chord drills "
          "every day this week and bring your headphones to the exam room.', "
          "'2026-01-06 10:00:00', 0, 0)",
          "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
          "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000006, 'm6', 'Room change', "
          "'Theory class meets in room 12.', '2026-01-05 10:00:00', 0, 0)",
          "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000005, 1)",
          "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000006, 1)",
          "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) VALUES (1000001, 1000005)",
          "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) VALUES (1000001, 1000006)"})
        QCOMPARE(m_seeded->main().exec(QLatin1String(sql)), QString());
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.loadMessages(result, m_seeded->session(), messageApplication, popup));
    // Done before the picture, as on a page whose pop-ups have been shown. It has no effect on the
    // weights checked below, since pop-up rows are normal either way.
    QVERIFY(widget.markPopupsViewed(result));
    widget.resize(640, 320);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // "Room change" read; "Exam week" and "Plain" still unread.
    clickTableRow(widget.body(), 1);
    // Takes the selection colours out of the picture. The row stays normal, because being viewed
    // does not depend on staying selected.
    widget.body()->clearSelection();
    const WidgetPicture picture(&widget, QStringLiteral("schoolmessagewidget"));

    // The added messages are the newest, so the order is now Exam week, Room change, Concert,
    // Seen, Plain and the untitled one. That puts the two unread plain messages in rows 0 and 4.
    QCOMPARE(widget.body()->rowCount(), 6);
    QVERIFY(rowIsBold(widget, 0));
    QVERIFY(rowIsNormal(widget, 1));
    QVERIFY(rowIsBold(widget, 4));
    // The helper returns a text that names the trouble, or an empty one when all is shown, so the
    // text serves as the failure message too.
    const QString cut = widgetNotShownWhole({&widget, widget.body()});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Each row is as high as its wrapped text and in sight; ink in every cell.
    QTableWidget *table = widget.body();
    for (int row = 0; row < table->rowCount(); ++row) {
        // The height has to be noted before resizeRowToContents() changes it. That call sets the
        // height the contents need, and a shown height below it would mean cut text.
        const int shownHeight = table->rowHeight(row);
        table->resizeRowToContents(row);
        QVERIFY2(shownHeight >= table->rowHeight(row), qPrintable(table->item(row, 0)->text()));
        for (int column = 0; column < TSchoolMessageWidget::ColumnCount; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            const QRect cell = table->visualItemRect(item);
            // visualItemRect() is in viewport coordinates, so a cell outside this rectangle would
            // need scrolling to be seen.
            QVERIFY2(table->viewport()->rect().contains(cell), qPrintable(item->text()));
            // The empty title has nothing to draw and is left out. For the others at least one
            // pixel must be darker than 128, so a cell that has text but shows none fails.
            if (!item->text().isEmpty())
                QVERIFY2(WidgetPicture::darkest(picture.part(table->viewport(), cell)) < 128,
                         qPrintable(item->text()));
        }
    }
    // Exam week must wrap to two lines or more: with a font height of 16 the row has to be at
    // least 32 high. Without this check, a text kept on one line could pass the height check
    // above.
    QVERIFY(table->rowHeight(0) >= 2 * table->fontMetrics().height());
}

// The class is declared in a .cpp file with Q_OBJECT, so the .moc file made from it has to be
// included here, after the class.
KORVEL_TEST_MAIN(TestSchoolMessageWidget)
#include "tst_schoolmessagewidget.moc"

/*
 * Drives TDateRangeButton as a user would: real clicks open its menu, choose an entry and answer
 * the dialog that follows, after which label, range number and dates are compared. init() stores
 * one range, loads it into dateRangeList and shows the button in a window, and choose() does the
 * clicking. Menus and dialogs are modal, so their handler must be registered with onNextModal()
 * before the click that opens them. dateRangeList and the two installed dialogs are shared by the
 * cases, so a case that swaps the dialogs has to put them back.
 */
#include "core/base/taskresult.h"
#include "data/session/daterangelist.h"
#include "reports/daterangeseditor.h"
#include "student/inputdaterange.h"
#include "support/daterangetable.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/daterangebutton.h"

#include <QAction>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Compares the whole text and returns the first match, or null, which choose() and the tests use
// to tell that an entry is absent.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Relies on the dialog holding a button box named "buttonBox" with the wanted standard button. The
// click takes the same path as a user's.
void clickDialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

} // namespace

class TestDateRangeButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newButtonShowsThisWeek();
    void menuFromTheRealButton();
    void storedRangeGivesItsDates();
    void cancelledCustomChangesNothing();
    void customDatesAreKept();
    void editorWithoutARowSelectsToday();
    void editorSelectsItsCurrentRange();
    void deletedStoredRangeFallsBackToToday();
    void withoutTheDialogsNothingOpens();
    void pictureShowsTheWholeChoiceAndTheMenuGroups();

private:
    // Opens the button's menu with a real click and clicks the entry.
    void choose(const QString &entry);

    // Made anew by init() for each case. It must outlive the window, whose button was given its
    // database.
    std::unique_ptr<DateRangeTable> m_table;
    QWidget *m_window = nullptr;
    // Child of m_window and deleted with it.
    TDateRangeButton *m_button = nullptr;
};

void TestDateRangeButton::init()
{
    m_table = std::make_unique<DateRangeTable>();
    QVERIFY2(m_table->errorText().isEmpty(), qPrintable(m_table->errorText()));
    // Stored ranges have numbers from 1000000 up, as editorSelectsItsCurrentRange() checks, far
    // from the small numbers of the fixed periods, such as 1 for Today and 11 for Prior Year.
    QVERIFY(m_table->insert(1000100, QStringLiteral("Autumn term"), QDate(2023, 9, 4),
                            QDate(2023, 12, 15))
                .isEmpty());
    TTaskResult result;
    QVERIFY(dateRangeList.read(result, m_table->database()));
    m_window = new QWidget;
    m_window->resize(300, 300);
    m_button = new TDateRangeButton(m_window);
    m_button->setGeometry(10, 10, 160, 30);
    // Has to come before any choose(): a button without a database has an empty menu, as
    // newButtonShowsThisWeek() checks.
    m_button->setDatabase(m_table->database());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestDateRangeButton::cleanup()
{
    // The window goes first and takes the button along while the database still exists; only then
    // is the table dropped.
    delete m_window;
    m_table.reset();
}

void TestDateRangeButton::choose(const QString &entry)
{
    bool found = false;
    // Capturing locals by reference works because the handler runs inside the click below, which
    // returns once the menu has closed. For a missing entry the handler closes the menu itself, or
    // that click would not return.
    onNextModal<QMenu>([&](QMenu *menu) {
        QAction *action = actionNamed(menu, entry);
        found = action;
        if (action)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
        else
            menu->close();
    });
    QTest::mouseClick(m_button, Qt::LeftButton);
    // A failure here returns from choose() only; the calling test runs on with its next line.
    QVERIFY2(found, qPrintable(entry));
}

void TestDateRangeButton::newButtonShowsThisWeek()
{
    TDateRangeButton button;
    QCOMPARE(button.text(), QStringLiteral("This Week"));
    QCOMPARE(button.range(), 3);
    QVERIFY(!button.autoDefault());
    QVERIFY(button.menu());
    QVERIFY(button.menu()->isEmpty());
    QDate from;
    QDate to;
    button.dateRange(from, to);
    const QDate today = QDate::currentDate();
    // dayOfWeek() counts from Monday as 1, so on a Thursday (4) this goes back three days and on a
    // Monday none. The week ends today, not on Sunday.
    QCOMPARE(from, today.addDays(1 - today.dayOfWeek()));
    QCOMPARE(from.dayOfWeek(), 1);
    QCOMPARE(to, today);
}

void TestDateRangeButton::menuFromTheRealButton()
{
    QMenu *menu = m_button->rangeMenu();
    QVERIFY(actionNamed(menu, QStringLiteral("Autumn term")));
    // Eleven fixed periods, a separator, the one stored range, another separator, then "Custom"
    // and "Add date range": 16 entries.
    QCOMPARE(menu->actions().size(), 11 + 1 + 1 + 1 + 2);
    choose(QStringLiteral("Yesterday"));
    QCOMPARE(m_button->text(), QStringLiteral("Yesterday"));
    QCOMPARE(m_button->range(), 2);
    QDate from;
    QDate to;
    m_button->dateRange(from, to);
    QCOMPARE(from, QDate::currentDate().addDays(-1));
    QCOMPARE(to, from);
}

void TestDateRangeButton::storedRangeGivesItsDates()
{
    choose(QStringLiteral("Autumn term"));
    QCOMPARE(m_button->text(), QStringLiteral("Autumn term"));
    QCOMPARE(m_button->range(), 1000100);
    QDate from;
    QDate to;
    m_button->dateRange(from, to);
    QCOMPARE(from, QDate(2023, 9, 4));
    QCOMPARE(to, QDate(2023, 12, 15));
}

void TestDateRangeButton::cancelledCustomChangesNothing()
{
    // Leaves the button on something other than its initial This Week, so a reset by the cancelled
    // dialog would show.
    choose(QStringLiteral("Prior Year"));
    QDate before;
    QDate beforeTo;
    m_button->dateRange(before, beforeTo);
    onNextModal<TInputDateRange>([](TInputDateRange *dialog) {
        // Changes a date before cancelling, so that Cancel has a real edit to discard.
        dialog->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2001, 1, 1));
        clickDialogButton(dialog, QDialogButtonBox::Cancel);
    });
    choose(QStringLiteral("Custom"));
    QCOMPARE(m_button->text(), QStringLiteral("Prior Year"));
    QCOMPARE(m_button->range(), 11);
    QDate from;
    QDate to;
    m_button->dateRange(from, to);
    QCOMPARE(from, before);
    QCOMPARE(to, beforeTo);
}

void TestDateRangeButton::customDatesAreKept()
{
    // The custom dialog starts from the dates of the range chosen last.
    QDate shownFrom;
    // Registered before choose(), which adds a handler of its own for the menu. The two wait for
    // different widget types, so both can be pending at once.
    onNextModal<TInputDateRange>([&](TInputDateRange *dialog) {
        shownFrom = dialog->dateFrom();
        dialog->setDates(QDate(2024, 2, 5), QDate(2024, 2, 16));
        clickDialogButton(dialog, QDialogButtonBox::Ok);
    });
    choose(QStringLiteral("Custom"));
    const QDate today = QDate::currentDate();
    // The button starts on This Week, so the dialog opens with this week's Monday.
    QCOMPARE(shownFrom, today.addDays(1 - today.dayOfWeek()));
    QCOMPARE(m_button->text(), QStringLiteral("Custom"));
    QDate from;
    QDate to;
    m_button->dateRange(from, to);
    QCOMPARE(from, QDate(2024, 2, 5));
    QCOMPARE(to, QDate(2024, 2, 16));

    choose(QStringLiteral("Today"));
    QCOMPARE(m_button->text(), QStringLiteral("Today"));
    m_button->dateRange(from, to);
    QCOMPARE(from, today);
    QCOMPARE(to, today);

    // The next custom dialog offers the custom dates again.
    onNextModal<TInputDateRange>([&](TInputDateRange *dialog) {
        shownFrom = dialog->dateFrom();
        clickDialogButton(dialog, QDialogButtonBox::Ok);
    });
    choose(QStringLiteral("Custom"));
    // Today was chosen in between, yet the dialog opens with 5 February: the custom dates are
    // remembered apart from the chosen range.
    QCOMPARE(shownFrom, QDate(2024, 2, 5));
}

void TestDateRangeButton::editorWithoutARowSelectsToday()
{
    TMessageBoxRecorder boxes;
    // Opened through "Add date range", the editor shows a new row besides the stored one, so two
    // deletions are confirmed.
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes});
    onNextModal<TDateRangesEditor>([](TDateRangesEditor *editor) {
        auto *ranges = editor->findChild<QTableWidget *>(QStringLiteral("ranges"));
        auto *remove = editor->findChild<QPushButton *>(QStringLiteral("btnDeleteRange"));
        // Deletes the top row until none is left; the loop ends only because each confirmed click
        // removes a row.
        while (ranges->rowCount() > 0) {
            ranges->setCurrentCell(0, 0);
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        clickDialogButton(editor, QDialogButtonBox::Ok);
    });
    choose(QStringLiteral("Add date range"));
    QCOMPARE(m_button->text(), QStringLiteral("Today"));
    QCOMPARE(m_button->range(), 1);
    // The menu was filled again: the deleted range is gone from it.
    QVERIFY(!actionNamed(m_button->rangeMenu(), QStringLiteral("Autumn term")));
    // One fewer than the 16 of menuFromTheRealButton(): the stored range is gone, but both
    // separators stay.
    QCOMPARE(m_button->rangeMenu()->actions().size(), 15);
}

void TestDateRangeButton::editorSelectsItsCurrentRange()
{
    // Stays -1 if the editor never opens, which the check against 1000000 then catches.
    int added = -1;
    onNextModal<TDateRangesEditor>([&](TDateRangesEditor *editor) {
        // Read before OK is clicked, while the editor is still open.
        added = editor->currentRangeNumber();
        clickDialogButton(editor, QDialogButtonBox::Ok);
    });
    choose(QStringLiteral("Add date range"));
    QVERIFY(added >= 1000000);
    QCOMPARE(m_button->range(), added);
    QCOMPARE(m_button->text(), QStringLiteral("--- New Item ---"));
    QVERIFY(actionNamed(m_button->rangeMenu(), QStringLiteral("--- New Item ---")));
    QDate from;
    QDate to;
    m_button->dateRange(from, to);
    QCOMPARE(from, QDate::currentDate());
}

void TestDateRangeButton::deletedStoredRangeFallsBackToToday()
{
    // Chosen, then deleted elsewhere: neither stale dates nor an empty label.
    choose(QStringLiteral("Autumn term"));
    TDateRange *autumn = dateRangeList.findDateRange(1000100);
    QVERIFY(autumn);
    // Deleting takes two steps: the range is marked, and save() then drops it from the list, as
    // the search below confirms.
    autumn->deleted = true;
    TTaskResult result;
    TSqlQuery query(m_table->database());
    QVERIFY(dateRangeList.save(result, query));
    QVERIFY(!dateRangeList.findDateRange(1000100));

    // Starts from dates that cannot be right, so a call that left them untouched would fail.
    QDate from(2000, 1, 1);
    QDate to(2000, 1, 1);
    m_button->dateRange(from, to);
    QCOMPARE(from, QDate::currentDate());
    QCOMPARE(to, QDate::currentDate());
    QCOMPARE(m_button->text(), QStringLiteral("Today"));
    QCOMPARE(m_button->range(), 1);

    // Likewise when such a number is set, as from a saved setting.
    m_button->setRange(1000100);
    QCOMPARE(m_button->text(), QStringLiteral("Today"));
    // 500 is neither a fixed period nor a stored range, so it also ends as 1, Today.
    m_button->setRange(500);
    QCOMPARE(m_button->range(), 1);
}

// The screens install both dialogs at start-up. Without them "Custom"
// changes nothing and "Add date range" chooses Today.
void TestDateRangeButton::withoutTheDialogsNothingOpens()
{
    // Each installer returns the function it replaces, which lets the case compare both and put
    // them back.
    const TDateRangeButton::RangesEditor editor = TDateRangeButton::installRangesEditor(nullptr);
    const TDateRangeButton::CustomRangeDialog dialog =
        TDateRangeButton::installCustomRangeDialog(nullptr);
    // Runs even when a failing check returns early; otherwise later cases would find no dialogs.
    const auto restore = qScopeGuard([editor, dialog] {
        TDateRangeButton::installRangesEditor(editor);
        TDateRangeButton::installCustomRangeDialog(dialog);
    });
    QVERIFY(editor == editDateRanges);
    QVERIFY(dialog == TInputDateRange::execute);

    choose(QStringLiteral("Autumn term"));
    choose(QStringLiteral("Custom"));
    QCOMPARE(m_button->text(), QStringLiteral("Autumn term"));
    QCOMPARE(m_button->range(), 1000100);
    choose(QStringLiteral("Add date range"));
    QCOMPARE(m_button->text(), QStringLiteral("Today"));
    QCOMPARE(m_button->range(), 1);
    QVERIFY(actionNamed(m_button->rangeMenu(), QStringLiteral("Autumn term")));
}

void TestDateRangeButton::pictureShowsTheWholeChoiceAndTheMenuGroups()
{
    // The object has to stay alive while the pictures are taken, hence a named local.
    const StyleSheetInForce sheet;
    choose(QStringLiteral("Autumn term"));
    const WidgetPicture window(m_window, QStringLiteral("daterangebutton"));
    QCOMPARE(m_button->text(), QStringLiteral("Autumn term"));
    // A button narrower than its size hint could cut its label short.
    QVERIFY(m_button->width() >= m_button->sizeHint().width());
    QVERIFY(WidgetPicture::darkest(window.part(m_button)) < 100);

    // Lines part the fixed periods, the stored ranges and the editors.
    int separators = 0;
    onNextModal<QMenu>([&](QMenu *menu) {
        const WidgetPicture picture(menu, QStringLiteral("daterangebutton-menu"));
        const QColor background = picture.colourAt(menu, QPoint(2, 2));
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                continue;
            // Looks for drawn pixels inside the separator's own rectangle and counts it only if
            // they span more than half the menu, so a separator entry that draws no line is not
            // enough.
            const QRect line = WidgetPicture::inkBounds(picture.part(menu, menu->actionGeometry(action)),
                                                        background, 16);
            if (line.width() > menu->width() / 2)
                ++separators;
        }
        menu->close();
    });
    // Clicks directly instead of using choose(), because the menu is to be photographed and
    // closed, not used.
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(separators, 2);
}

KORVEL_TEST_MAIN(TestDateRangeButton)
#include "tst_daterangebutton.moc"

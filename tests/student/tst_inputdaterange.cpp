/*
 * Drives the modal date range dialog as a user would and checks what its caller gets back. The
 * tests of execute() first hand a callback to onNextModal(), because execute() returns only once
 * its dialog has been closed; the callback edits the fields, clicks a button and so lets the call
 * finish. The other tests build the dialog themselves and show it without a modal loop. Child
 * widgets are found by object name, so those names are part of what is tested.
 */
#include "student/inputdaterange.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

void click(TInputDateRange *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

QDateEdit *edit(TInputDateRange *dialog, const char *name)
{
    return dialog->findChild<QDateEdit *>(QLatin1String(name));
}

} // namespace

class TestInputDateRange : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void cancelLeavesTheDates();
    void okWritesTheDatesBack_data();
    void okWritesTheDatesBack();
    void wrongOrderKeepsTheDialogOpen();
    void pictureShowsBothDatesWhole();
};

void TestInputDateRange::form()
{
    TInputDateRange dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Date Range"));
    QCOMPARE(dialog.minimumWidth(), 300);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(edit(&dialog, "dateFrom")->calendarPopup());
    QVERIFY(edit(&dialog, "dateTo")->calendarPopup());
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape is Cancel.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(rejected.count(), 1);
}

void TestInputDateRange::cancelLeavesTheDates()
{
    QDate from(2024, 2, 1);
    QDate to(2024, 2, 29);
    onNextModal<TInputDateRange>([](TInputDateRange *dialog) {
        QCOMPARE(dialog->dateFrom(), QDate(2024, 2, 1));
        QCOMPARE(dialog->dateTo(), QDate(2024, 2, 29));
        // Gives Cancel something to discard: without this edit the dates would come back the same
        // even if Cancel wrote them.
        edit(dialog, "dateFrom")->setDate(QDate(2020, 1, 1));
        click(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!TInputDateRange::execute(from, to, nullptr));
    QCOMPARE(from, QDate(2024, 2, 1));
    QCOMPARE(to, QDate(2024, 2, 29));
}

void TestInputDateRange::okWritesTheDatesBack_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("a week") << QDate(2024, 5, 6) << QDate(2024, 5, 12);
    // A range may begin and end on the same day; this is the shortest one OK accepts.
    QTest::newRow("one day") << QDate(2024, 5, 6) << QDate(2024, 5, 6);
}

void TestInputDateRange::okWritesTheDatesBack()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Both start as today, so a match with the fixed dates of the row shows that execute()
    // replaced them.
    QDate chosenFrom = QDate::currentDate();
    QDate chosenTo = QDate::currentDate();
    onNextModal<TInputDateRange>([from, to](TInputDateRange *dialog) {
        edit(dialog, "dateFrom")->setDate(from);
        edit(dialog, "dateTo")->setDate(to);
        click(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(TInputDateRange::execute(chosenFrom, chosenTo, nullptr));
    QCOMPARE(chosenFrom, from);
    QCOMPARE(chosenTo, to);
}

void TestInputDateRange::wrongOrderKeepsTheDialogOpen()
{
    TMessageBoxRecorder boxes;
    // From lies one day after To, so a single step of the day is enough to make the range valid.
    QDate from(2024, 5, 10);
    QDate to(2024, 5, 9);
    bool stayedOpen = false;
    onNextModal<TInputDateRange>([&](TInputDateRange *dialog) {
        click(dialog, QDialogButtonBox::Ok);
        stayedOpen = dialog->isVisible();
        // Moving the To date on by the keyboard puts the order right.
        QDateEdit *toEdit = edit(dialog, "dateTo");
        toEdit->setFocus();
        // The Up key steps the section that is current, so the day has to be chosen first: 9 May
        // then becomes 10 May, not 9 June or 2025.
        toEdit->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(toEdit, Qt::Key_Up);
        click(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(TInputDateRange::execute(from, to, nullptr));
    QVERIFY(stayedOpen);
    // Two clicks on OK but one message: the second click met equal dates and was accepted.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Date from must be before date to!"));
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(from, QDate(2024, 5, 10));
    QCOMPARE(to, QDate(2024, 5, 10));
}

void TestInputDateRange::pictureShowsBothDatesWhole()
{
    const StyleSheetInForce sheet;
    TInputDateRange dialog;
    dialog.setDates(QDate(2024, 9, 2), QDate(2024, 12, 20));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const WidgetPicture picture(&dialog, QStringLiteral("inputdaterange"));
    for (const char *name : {"dateFrom", "dateTo"}) {
        // A QDateEdit shows its text in an inner QLineEdit, whose width leaves out the drop-down
        // button; measuring the date edit itself would count that room too.
        auto *field = edit(&dialog, name)->findChild<QLineEdit *>();
        QVERIFY(field);
        // The text and the line edit's margins on either side.
        QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(field->text()) + 4, name);
        // The width alone would also pass for a field that was never painted, so some pixel in it
        // has to be dark.
        QVERIFY2(WidgetPicture::darkest(picture.part(field)) < 100, name);
    }
}

KORVEL_TEST_MAIN(TestInputDateRange)
#include "tst_inputdaterange.moc"

// The list input: one entry or several from (value, text) pairs, chosen
// with real clicks; Select refuses an empty choice and closing the window
// answers nothing. The image viewer's least size follows its picture.

#include "student/frminputlist.h"
#include "student/imageviewerform.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// The values are out of order and differ from their row numbers, so mixing up a row and its value
// shows up as a wrong answer: row 0 holds 12, row 1 holds 0, row 2 holds 7 and row 3 holds 30. The
// entry with value 0 sits on row 1, which lets a start on it be told apart from a start on the
// first row.
const TIntTextList inputListTests{TIntText(12, QStringLiteral("Intervals")),
                                  TIntText(0, QStringLiteral("Placement")),
                                  TIntText(7, QStringLiteral("Cadences")),
                                  TIntText(30, QStringLiteral("Final"))};
const QString inputListCaption = QStringLiteral("Test Selection");
const QString inputListInstructions = QStringLiteral("Pick the tests.");

// A click on a row's middle, with the keys held that the user holds.
void clickRow(TListWidget *list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    // The rectangle is in viewport coordinates, so the click must go to the viewport and not to
    // the list itself. The row has to exist and be laid out in view.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rect.center());
}

// Finds the button by its object name, not by its text "Select"; renaming btnOk would leave a null
// pointer here.
void clickSelect(TfrmInputList *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
}

} // namespace

// Must stand at global scope, ahead of the addColumn and QFETCH calls that carry the list through
// QVariant.
Q_DECLARE_METATYPE(TIntTextList)

class TestFrmInputList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by the suffix _data, so the two names must change
    // together.
    void showsTheListWithTheStartEntryCurrent_data();
    void showsTheListWithTheStartEntryCurrent();
    void selectAtOnceAnswersTheCurrentEntry();
    void severalEntriesInTheOrderTheyWereSelected();
    void oneEntryOfASingleChoice();
    void emptyListIsRefusedAndOnlyClosed_data();
    void emptyListIsRefusedAndOnlyClosed();
    void closingAnswersNothing();
    void imageViewerSizesItsLabel_data();
    void imageViewerSizesItsLabel();
    void pictureOnScreen();
};

void TestFrmInputList::showsTheListWithTheStartEntryCurrent_data()
{
    QTest::addColumn<TIntTextList>("items");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<int>("currentRow");

    // The dialog starts on the entry with value 0, here row 1. Without such an entry, as in the
    // next row, it starts on row 0. The two rows also cover both selection modes.
    QTest::newRow("value 0 present") << inputListTests << true << 1;
    QTest::newRow("no value 0") << TIntTextList{TIntText(5, QStringLiteral("Only")),
                                                TIntText(6, QStringLiteral("Other"))}
                                << false << 0;
}

void TestFrmInputList::showsTheListWithTheStartEntryCurrent()
{
    QFETCH(TIntTextList, items);
    QFETCH(bool, multiple);
    QFETCH(int, currentRow);

    TfrmInputList dialog(nullptr, items, inputListCaption, inputListInstructions, multiple);
    // The window title is a single space; the caption given to the constructor appears in the
    // windowCaption label instead.
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("windowCaption"))->text(), inputListCaption);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblInstructions"))->text(),
             inputListInstructions);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->text(),
             QStringLiteral("Select"));
    TListWidget *list = dialog.listBox();
    QCOMPARE(list->count(), items.count());
    for (int row = 0; row < items.count(); ++row) {
        QCOMPARE(list->item(row)->text(), items.at(row).text);
        // No entry in the test data has the value -1, so a fallback to it would fail the
        // comparison.
        QCOMPARE(list->valueAt(row, -1), items.at(row).value);
    }
    QCOMPARE(list->currentRow(), currentRow);
    QCOMPARE(list->selectionMode(), multiple ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void TestFrmInputList::selectAtOnceAnswersTheCurrentEntry()
{
    // The handler has to be set before selectMany, which returns only once the dialog has ended.
    // Nothing is clicked in the list, so the answer 0 is the value of row 1, the start entry,
    // which therefore counts as selected and not merely current.
    onNextModal<TfrmInputList>([](TfrmInputList *dialog) { clickSelect(dialog); });
    QCOMPARE(TfrmInputList::selectMany(nullptr, inputListTests, inputListCaption,
                                       inputListInstructions, 400, 300),
             QList<int>{0});
}

// Ctrl adds to the selection, Shift reaches over a range; the answer keeps
// the order in which the entries were selected.
void TestFrmInputList::severalEntriesInTheOrderTheyWereSelected()
{
    // Filled through a reference while selectMany runs, so it must outlive that call.
    QSize shownSize;
    onNextModal<TfrmInputList>([&shownSize](TfrmInputList *dialog) {
        shownSize = dialog->minimumSize();
        TListWidget *list = dialog->listBox();
        // A plain click drops the start entry on row 1 and leaves 30 alone. The Ctrl clicks then
        // append 12 and 7, giving 30, 12, 7, where list order would give 12, 7, 30.
        clickRow(list, 3);
        clickRow(list, 0, Qt::ControlModifier);
        clickRow(list, 2, Qt::ControlModifier);
        clickSelect(dialog);
    });
    QCOMPARE(TfrmInputList::selectMany(nullptr, inputListTests, inputListCaption,
                                       inputListInstructions, 400, 300),
             (QList<int>{30, 12, 7}));
    // The last two arguments of selectMany arrive as the dialog's minimum size.
    QCOMPARE(shownSize, QSize(400, 300));

    onNextModal<TfrmInputList>([](TfrmInputList *dialog) {
        // The plain click sets the anchor on row 1 and Shift extends to row 3, so rows 1, 2 and 3
        // answer with 0, 7 and 30.
        clickRow(dialog->listBox(), 1);
        clickRow(dialog->listBox(), 3, Qt::ShiftModifier);
        clickSelect(dialog);
    });
    QList<int> range = TfrmInputList::selectMany(nullptr, inputListTests, inputListCaption,
                                                 inputListInstructions, 400, 300);
    // Sorting leaves only the question of which values came back; the order inside a Shift range
    // is not tested.
    std::sort(range.begin(), range.end());
    QCOMPARE(range, (QList<int>{0, 7, 30}));
}

void TestFrmInputList::oneEntryOfASingleChoice()
{
    onNextModal<TfrmInputList>([](TfrmInputList *dialog) {
        TListWidget *list = dialog->listBox();
        clickRow(list, 2);
        // Ctrl does not add a second entry to a single choice.
        clickRow(list, 3, Qt::ControlModifier);
        // Row 3 has replaced row 2 as the one selected entry, which is why the answer below is its
        // value 30 and not 7.
        QCOMPARE(list->selectedItems().count(), 1);
        clickSelect(dialog);
    });
    QCOMPARE(TfrmInputList::selectOne(nullptr, inputListTests, inputListCaption,
                                      inputListInstructions, 300, 200),
             30);
}

void TestFrmInputList::emptyListIsRefusedAndOnlyClosed_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("warning");
    QTest::newRow("several") << true << "Please select at least one entry.";
    QTest::newRow("one") << false << "Please select an entry.";
}

void TestFrmInputList::emptyListIsRefusedAndOnlyClosed()
{
    QFETCH(bool, multiple);
    QFETCH(QString, warning);

    // Has to exist before the dialog runs, so that the warning raised by the click on Select is
    // recorded.
    TMessageBoxRecorder boxes;
    bool stayedOpen = false;
    onNextModal<TfrmInputList>([&stayedOpen](TfrmInputList *dialog) {
        clickSelect(dialog);
        // Read between the refused Select and the close; after close() it would be false in either
        // case.
        stayedOpen = dialog->isVisible();
        dialog->close();
    });
    // The two calls report no choice differently: selectMany with an empty list, selectOne with
    // -1. An entry whose own value is -1 could not be told from no choice.
    if (multiple)
        QCOMPARE(TfrmInputList::selectMany(nullptr, TIntTextList(), inputListCaption,
                                           inputListInstructions, 300, 200),
                 QList<int>());
    else
        QCOMPARE(TfrmInputList::selectOne(nullptr, TIntTextList(), inputListCaption,
                                          inputListInstructions, 300, 200),
                 -1);
    QVERIFY(stayedOpen);
    // Comparing the whole list also proves that closing the window adds no second warning.
    QCOMPARE(boxes.texts(), QStringList{warning});
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
}

void TestFrmInputList::closingAnswersNothing()
{
    onNextModal<TfrmInputList>([](TfrmInputList *dialog) {
        // Ctrl adds row 2 to the start entry on row 1, hence two selected entries. Closing must
        // drop both.
        clickRow(dialog->listBox(), 2, Qt::ControlModifier);
        QCOMPARE(dialog->listBox()->selectedItems().count(), 2);
        dialog->close();
    });
    QCOMPARE(TfrmInputList::selectMany(nullptr, inputListTests, inputListCaption,
                                       inputListInstructions, 300, 200),
             QList<int>());
    onNextModal<TfrmInputList>([](TfrmInputList *dialog) {
        // Escape closes it as the window's close button does.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The start entry has the value 0, so -1 shows that Escape did not answer with the current
    // entry.
    QCOMPARE(TfrmInputList::selectOne(nullptr, inputListTests, inputListCaption,
                                      inputListInstructions, 300, 200),
             -1);
}

void TestFrmInputList::imageViewerSizesItsLabel_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("least");
    // Each side is held between 200 and 600 in width and 100 and 500 in height: 50 x 40 is raised
    // to 200 x 100, 320 x 240 stays, and 2000 x 1500 is cut to 600 x 500.
    QTest::newRow("small") << QSize(50, 40) << QSize(200, 100);
    QTest::newRow("within") << QSize(320, 240) << QSize(320, 240);
    QTest::newRow("large") << QSize(2000, 1500) << QSize(600, 500);
}

void TestFrmInputList::imageViewerSizesItsLabel()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, least);

    QPixmap pixmap(picture);
    pixmap.fill(Qt::darkCyan);
    TImageViewerForm viewer(pixmap, nullptr);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Image viewer"));
    QCOMPARE(viewer.imageLabel()->minimumSize(), least);
    QVERIFY(viewer.imageLabel()->resizeImageToFit());
    QVERIFY(viewer.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // The picture fits the label with its aspect kept, and follows a
    // larger window as far as its own size.
    const TLabelWidget *label = viewer.imageLabel();
    // The null check comes first because a null pixmap has height 0 and would divide by zero. The
    // tolerance absorbs rounding to whole pixels: 601 x 450 for a 2000 x 1500 picture gives 1.3356
    // against 1.3333 and passes.
    const auto shownFits = [label, picture] {
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        return !shown.isNull() && shown.width() <= label->width()
               && shown.height() <= label->height() && shown.width() <= picture.width()
               && qAbs(double(shown.width()) / shown.height()
                       - double(picture.width()) / picture.height())
                      < 0.02;
    };
    QTRY_VERIFY(shownFits());
    const int before = label->pixmap(Qt::ReturnByValue).width();
    viewer.resize(viewer.width() + 400, viewer.height() + 300);
    // Waits for the layout to widen the label first; the picture scaled for the old size would
    // already satisfy shownFits.
    QTRY_VERIFY(label->width() > least.width());
    QTRY_VERIFY(shownFits());
    const int after = label->pixmap(Qt::ReturnByValue).width();
    // The picture must grow exactly when it was shown below its own width. The 50 pixel picture is
    // already at full size, so both sides are false; the 2000 pixel one must become wider.
    QCOMPARE(after > before, before < picture.width());
}

void TestFrmInputList::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Stays alive to the end of the test, so it covers both windows built below.
    const StyleSheetInForce style;
    TfrmInputList dialog(nullptr, inputListTests, inputListCaption,
                         QStringLiteral("Select the test(s) whose results you would like to clear "
                                        "for this user."),
                         true);
    // The dialog is built directly and not through selectMany, so its minimum size is set by hand,
    // and show() lets the test go on without a modal loop.
    dialog.setMinimumSize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // An empty string means that no widget in the list is cut off.
    QCOMPARE(widgetNotShownWhole({dialog.findChild<QLabel *>(QStringLiteral("windowCaption")),
                                  dialog.findChild<QLabel *>(QStringLiteral("lblInstructions")),
                                  dialog.listBox(),
                                  dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))}),
             QString());
    QVERIFY(saveScreenshot(&dialog, QStringLiteral("frminputlist")));

    // A staff picture drawn for the viewer: lines and a note head.
    QPixmap staff(480, 180);
    staff.fill(Qt::white);
    {
        // The block ends the painter before the pixmap is handed to the viewer; a pixmap should
        // not be copied while it is being painted on.
        QPainter painter(&staff);
        // The lines lie at y = 50, 66, 82, 98 and 114. The ellipse is centred on the middle one
        // and reaches from 75 to 89, clear of its neighbours.
        for (int line = 0; line < 5; ++line)
            painter.drawLine(20, 50 + 16 * line, 460, 50 + 16 * line);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPoint(240, 82), 10, 7);
    }
    TImageViewerForm viewer(staff, nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(widgetNotShownWhole({viewer.imageLabel()}), QString());
    QVERIFY(saveScreenshot(&viewer, QStringLiteral("imageviewerform")));
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object would be undefined at link time.
KORVEL_TEST_MAIN(TestFrmInputList)
#include "tst_frminputlist.moc"

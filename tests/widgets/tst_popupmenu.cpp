/*
 * Opens pop-up menus over an 800 x 600 window and checks where panel, arrow and background end up,
 * which presses close them and what they report. Each test puts its Window on the stack first and
 * the menu after it, because the window is the menu's parent: in the reverse order the window
 * would delete a menu that lives on the stack. The menu owns the actions added to it. Expected
 * positions are worked out from the geometry of the anchor or the window.
 */
#include "core/formutilities.h"
#include "core/skinning.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/popupcombomenu.h"
#include "widgets/popupmenu.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window of 800 x 600 with a button to anchor pop-ups at.
struct Window
{
    Window()
    {
        window.resize(800, 600);
        anchor = new QPushButton(QStringLiteral("Cadence"), &window);
        anchor->setGeometry(100, 40, 120, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // The pop-up fills the window, so window coordinates can be compared directly with positions
    // inside it.
    QPoint centreOf(const QWidget *widget) const
    {
        return widget->mapTo(&window, widget->rect().center());
    }

    QWidget window;
    // A child of the window, which deletes it.
    QPushButton *anchor = nullptr;
};

} // namespace

class TestPopUpMenu : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy keeps signal arguments as QVariant, so the pointer type is registered before the
    // first spy is made.
    void initTestCase() { qRegisterMetaType<QAction *>(); }
    void emptyMenu();
    void valuesAndRows();
    void opensUnderTheAnchor();
    void nearTheRightEdgeTheFrameMovesLeft();
    void tooLowHidesThePointer();
    void hiddenPointerShowsAgain();
    void areaDarkensOnlyThatRectangle();
    void pressesOutsideTheControlsClose();
    void tappingARowReportsItsAction();
    void manyRowsFitTheSpace();
    void comboMenuFollowsTheCurrentRow();
    void pictureShowsTheCurrentRowAndWholeTexts();
    void deviceKindsWidenAndMargin();

private:
    // The value travels with the action; actionForValue() finds the action by it and
    // actionIntData() reads it back.
    static QAction *newValueAction(QObject *parent, const QString &text, int value)
    {
        return newAction(text, parent, value);
    }
    void fill(TPopUpMenu &menu, int rows);
};

// Row i gets value i + 1, so row 2 is "Degree 3" with value 3.
void TestPopUpMenu::fill(TPopUpMenu &menu, int rows)
{
    for (int i = 0; i < rows; ++i)
        menu.addAction(newValueAction(&menu, QStringLiteral("Degree %1").arg(i + 1), i + 1));
}

void TestPopUpMenu::emptyMenu()
{
    Window w;
    TPopUpMenu menu(&w.window);
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.objectName(), QStringLiteral("popup"));
    QCOMPARE(menu.listWidget()->count(), 0);
    QVERIFY(!menu.currentAction());
    // Without rows there is no row height to measure, so opening must cope with a list height of 0
    // and no current action.
    menu.showPopup(w.anchor, QRect());
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.listWidget()->minimumHeight(), 0);
    QVERIFY(!menu.currentAction());
}

void TestPopUpMenu::valuesAndRows()
{
    Window w;
    TPopUpMenu menu(&w.window);
    QAction *first = newValueAction(&menu, QStringLiteral("Major"), 1);
    QAction *minor = newValueAction(&menu, QStringLiteral("Minor"), 2);
    QAction *alsoMinor = newValueAction(&menu, QStringLiteral("Aeolian"), 2);
    menu.addAction(first);
    // The first action added becomes current, and those added later leave it so.
    QCOMPARE(menu.listWidget()->currentRow(), 0);
    menu.addAction(minor);
    menu.addAction(alsoMinor);
    QCOMPARE(menu.currentAction(), first);

    // An unknown value leaves the current row alone.
    menu.setCurrentValue(7);
    QCOMPARE(menu.listWidget()->currentRow(), 0);
    // Rows 1 and 2 both carry value 2, and the first of them is found. The second can be reached
    // by its row.
    menu.setCurrentValue(2);
    QCOMPARE(menu.currentAction(), minor);
    QCOMPARE(menu.actionForValue(2), minor);
    QVERIFY(!menu.actionForValue(7));

    // The 2 here is a row, not a value, so "Aeolian" is renamed and "Minor" is not. The action
    // must take the new text along with the list row.
    menu.setItemText(2, QStringLiteral("Natural minor"));
    QCOMPARE(menu.listWidget()->item(2)->text(), QStringLiteral("Natural minor"));
    QCOMPARE(alsoMinor->text(), QStringLiteral("Natural minor"));
    menu.setCurrentRow(2);
    QCOMPARE(menu.currentAction(), alsoMinor);

    menu.clear();
    QCOMPARE(menu.listWidget()->count(), 0);
    QVERIFY(!menu.currentAction());
    QVERIFY(!menu.actionForValue(1));
}

void TestPopUpMenu::opensUnderTheAnchor()
{
    Window w;
    TPopUpMenu menu(&w.window);
    fill(menu, 3);
    // An empty rectangle means no area to darken: the background covers the whole pop-up and has
    // clearBg set.
    menu.showPopup(w.anchor, QRect());

    QCOMPARE(menu.geometry(), w.window.rect());
    QCOMPARE(menu.background()->geometry(), menu.rect());
    QCOMPARE(menu.background()->property("clearBg").toBool(), true);
    QLabel *pointer = menu.pointer();
    QVERIFY(pointer->isVisible());
    QCOMPARE(pointer->size(), QSize(34, 28));
    // The arrow stands centred under the anchor and the panel's top runs
    // under its foot.
    QCOMPARE(pointer->geometry().center().x(), w.centreOf(w.anchor).x());
    // QRect::bottom() is the last row inside the rectangle. The anchor spans y 40 to 69, so the
    // arrow starts at 70, directly below it.
    QCOMPARE(pointer->y(), w.anchor->geometry().bottom() + 1);
    // The arrow covers y 70 to 97 and the panel starts at 89, so the two overlap by nine pixel
    // rows.
    QCOMPARE(menu.frame()->y(), pointer->geometry().bottom() - 8);
    // Even and odd widths round their centres differently. The arrow's centre is 159, which halves
    // to 79, so a panel centre of 158 or 159 passes.
    QCOMPARE(menu.frame()->geometry().center().x() / 2, pointer->geometry().center().x() / 2);
    // Three rows, all shown.
    const int rowHeight = menu.listWidget()->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    QCOMPARE(menu.listWidget()->minimumHeight(), 3 * rowHeight);
}

void TestPopUpMenu::nearTheRightEdgeTheFrameMovesLeft()
{
    Window w;
    // The anchor's centre is at x = 764, so a panel more than 100 wide and centred there would run
    // past the right edge at 799. The panel is pushed back while the arrow, which still fits,
    // stays under the anchor.
    w.anchor->setGeometry(740, 40, 50, 30);
    TPopUpMenu menu(&w.window);
    fill(menu, 2);
    menu.showPopup(w.anchor, QRect());
    QVERIFY(menu.frame()->width() > 100);
    QCOMPARE(menu.frame()->geometry().right(), w.window.width() - 1);
    QCOMPARE(menu.pointer()->geometry().center().x(), w.centreOf(w.anchor).x());
    QVERIFY(menu.pointer()->isVisible());
}

void TestPopUpMenu::tooLowHidesThePointer()
{
    Window w;
    // The anchor ends at y 589, leaving 10 pixels, too few even for the 28-pixel arrow. The panel
    // moves up to end at the bottom edge, where an arrow would no longer point from anchor to
    // panel.
    w.anchor->setGeometry(100, 560, 120, 30);
    TPopUpMenu menu(&w.window);
    fill(menu, 3);
    menu.showPopup(w.anchor, QRect());
    QVERIFY(menu.pointer()->isHidden());
    QCOMPARE(menu.frame()->geometry().bottom(), menu.background()->height() - 1);
}

void TestPopUpMenu::hiddenPointerShowsAgain()
{
    // Once hidden for a low anchor, the pointer must come back for the next
    // anchor that leaves room for the panel.
    Window w;
    TPopUpMenu menu(&w.window);
    fill(menu, 3);
    w.anchor->setGeometry(100, 560, 120, 30);
    menu.showPopup(w.anchor, QRect());
    QVERIFY(menu.pointer()->isHidden());
    menu.hide();
    w.anchor->setGeometry(100, 40, 120, 30);
    menu.showPopup(w.anchor, QRect());
    QVERIFY(menu.pointer()->isVisible());
    QCOMPARE(menu.pointer()->geometry().center().x(), w.centreOf(w.anchor).x());
}

void TestPopUpMenu::areaDarkensOnlyThatRectangle()
{
    Window w;
    TPopUpMenu menu(&w.window);
    fill(menu, 2);
    const QRect area(0, 0, 800, 400);
    menu.showPopup(w.anchor, area);
    QCOMPARE(menu.background()->geometry(), area);
    QCOMPARE(menu.background()->property("clearBg").toBool(), false);
    const QImage shot = w.window.grab().toImage();
    // The area ends at y 399, so the point at 300 must be dark and the one at 500 light. value()
    // runs from 0 to 255.
    QCOMPARE(shot.pixelColor(5, 300).value() < 100, true);
    QCOMPARE(shot.pixelColor(5, 500).value() > 200, true);
    const QRect pointer = menu.pointer()->geometry();
    // The panel's position is mapped to the window, and must place its middle under the middle of
    // the arrow.
    QCOMPARE(menu.frame()->mapTo(&w.window, QPoint()).x(),
             pointer.x() + pointer.width() / 2 - menu.frame()->width() / 2);

    // The uncovered part of the pop-up still closes it.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(5, 500));
    QVERIFY(menu.isHidden());

    // Opening again without an area must undo the darkening of the previous call, in the property
    // and on the screen.
    menu.showPopup(w.anchor, QRect());
    QCOMPARE(menu.background()->property("clearBg").toBool(), true);
    QCOMPARE(w.window.grab().toImage().pixelColor(5, 300).value() > 200, true);
}

void TestPopUpMenu::pressesOutsideTheControlsClose()
{
    Window w;
    TPopUpMenu menu(&w.window);
    fill(menu, 2);
    QSignalSpy triggered(&menu, &TPopUpMenu::triggered);

    menu.showPopup(w.anchor, QRect());
    // A press without a release on a row must leave the menu open, since the row is picked by a
    // complete click.
    QTest::mousePress(menu.listWidget()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      menu.listWidget()->visualItemRect(menu.listWidget()->item(1)).center());
    QVERIFY(menu.isVisible());

    // The frame's padding and the background pass the press up to the pop-up.
    QTest::mousePress(menu.frame(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(menu.isHidden());
    menu.showPopup(w.anchor, QRect());
    QTest::mousePress(menu.background(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    QVERIFY(menu.isHidden());
    // Closing by a press outside the rows picks nothing, so no action is reported.
    QCOMPARE(triggered.count(), 0);
}

void TestPopUpMenu::tappingARowReportsItsAction()
{
    Window w;
    TPopUpMenu menu(&w.window);
    fill(menu, 3);
    QSignalSpy triggered(&menu, &TPopUpMenu::triggered);
    menu.showPopup(w.anchor, QRect());
    QListWidget *list = menu.listWidget();
    // Row 2 carries value 3. The click closes the menu and reports the action exactly once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(2)).center());
    QVERIFY(menu.isHidden());
    QCOMPARE(triggered.count(), 1);
    auto *action = triggered.first().at(0).value<QAction *>();
    QCOMPARE(actionIntData(action, -1), 3);
}

void TestPopUpMenu::manyRowsFitTheSpace()
{
    Window w;
    TPopUpMenu menu(&w.window);
    fill(menu, 30);
    // The last row is made current before opening, so it comes into view only if the list scrolls
    // there.
    menu.setCurrentRow(29);
    menu.showPopup(w.anchor, QRect());
    QListWidget *list = menu.listWidget();
    const int rowHeight = list->sizeHintForRow(0);
    // Grown beyond four rows as far as the space below allows, frame and
    // all, and scrolled to the current row.
    QVERIFY(list->minimumHeight() > 4 * rowHeight);
    QVERIFY(menu.frame()->geometry().bottom() <= w.window.height());
    // With the check above, the panel's bottom must lie between 598 and 600, so the list uses the
    // available height instead of stopping early.
    QVERIFY(menu.frame()->geometry().bottom() >= w.window.height() - 2);
    QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(29))));
}

void TestPopUpMenu::comboMenuFollowsTheCurrentRow()
{
    Window w;
    // The button starts without a text, so what it shows below has come from the menu.
    w.anchor->setText(QString());
    w.anchor->resize(300, 30);
    TPopUpComboMenu menu(w.anchor, &w.window);
    menu.addAction(newValueAction(&menu, QStringLiteral("Crotchet"), 4));
    QCOMPARE(w.anchor->text(), QStringLiteral("Crotchet"));
    // A second action does not change the current row, so the button keeps the first text.
    menu.addAction(newValueAction(&menu, QStringLiteral("Quaver"), 8));
    QCOMPARE(w.anchor->text(), QStringLiteral("Crotchet"));

    // The test never calls showPopup(); clicking the anchor is enough to open this menu.
    QTest::mouseClick(w.anchor, Qt::LeftButton);
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.background()->property("clearBg").toBool(), true);
    // As wide as the button at least.
    QCOMPARE(menu.listWidget()->minimumWidth(), 300);
    QListWidget *list = menu.listWidget();
    QSignalSpy triggered(&menu, &TPopUpMenu::triggered);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(1)).center());
    // Picking row 1 makes it current, which changes the button's text, and still emits triggered
    // once.
    QCOMPARE(w.anchor->text(), QStringLiteral("Quaver"));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(menu.isHidden());

    // With no current row left, the button's text is emptied too.
    menu.clear();
    QCOMPARE(w.anchor->text(), QString());
}

void TestPopUpMenu::pictureShowsTheCurrentRowAndWholeTexts()
{
    // Declared first and therefore destroyed last, so it outlives the window and the menu.
    const StyleSheetInForce sheet;
    Window w;
    TPopUpComboMenu menu(w.anchor, &w.window);
    // The rows are addressed by index here, so they can all share the value 0.
    for (const char *name : {"Tonic", "Supertonic", "Mediant", "Subdominant", "Dominant"})
        menu.addAction(newValueAction(&menu, QLatin1String(name), 0));
    menu.setCurrentRow(1);
    menu.showPopup(w.anchor, QRect(0, 0, 800, 600));
    const WidgetPicture picture(&w.window, QStringLiteral("popupmenu"));
    QListWidget *list = menu.listWidget();
    for (int row = 0; row < list->count(); ++row) {
        // The middle half of the row: its text without the separator line.
        const QRect rect = list->visualItemRect(list->item(row));
        // A quarter of the height is cut off above and below: a row 40 high leaves the middle 20.
        const QImage band = picture.part(list->viewport(), rect.adjusted(0, rect.height() / 4, 0, -rect.height() / 4));
        // Sampled near the left edge to catch the row's background and not its text.
        const QColor background = band.pixelColor(2, band.height() / 2);
        // Green is taken as a range of hue with enough saturation, so the exact shade may change.
        // Grey has no hue and fails the test.
        const bool green = background.hslHue() > 80 && background.hslHue() < 140
                           && background.hslSaturation() > 120;
        // Must hold both ways: row 1 is green and the other rows are not.
        QVERIFY2(green == (row == 1), qPrintable(list->item(row)->text()));
        const QRect text = WidgetPicture::inkBounds(band, background);
        // The start of the ink plus the full width of the text must fit in the row: text that
        // starts at 10 and needs 90 fits a row wider than 100, but not one of 100.
        QVERIFY2(text.left() + list->fontMetrics().horizontalAdvance(list->item(row)->text()) < band.width(),
                 qPrintable(list->item(row)->text()));
    }
}

void TestPopUpMenu::deviceKindsWidenAndMargin()
{
    // Last: the device kind is process-wide and cannot go back to 0.
    Window w;
    w.anchor->setGeometry(740, 40, 50, 30);
    TPopUpMenu menu(&w.window);
    fill(menu, 2);
    // Measured before a screen size is set; the sizes below are compared with these.
    menu.showPopup(w.anchor, QRect());
    const int plainWidth = menu.listWidget()->minimumWidth();
    const int plainPointerY = menu.pointer()->y();

    TSkinning::instance()->setScreenSize(QSize(1200, 800));
    QCOMPARE(TSkinning::instance()->deviceKind(), 2);
    // Calling showPopup() on an open menu lays it out again for the new device kind.
    menu.showPopup(w.anchor, QRect());
    QCOMPARE(menu.listWidget()->minimumWidth(), plainWidth + 40);
    // A margin of 20 now stays free at the right, so the panel ends at x = 779 instead of 799.
    QCOMPARE(menu.frame()->geometry().right(), w.window.width() - 1 - 20);
    QCOMPARE(menu.pointer()->y(), plainPointerY - 16);
    QCOMPARE(menu.frame()->y(), menu.pointer()->geometry().bottom() - 8);

    // This screen size gives half the extra width and half the margin: the list is 20 wider than
    // plain and the panel ends at x = 789. The panel also starts 4 above the arrow's last row
    // instead of 8.
    TSkinning::instance()->setScreenSize(QSize(900, 600));
    menu.showPopup(w.anchor, QRect());
    QCOMPARE(menu.listWidget()->minimumWidth(), plainWidth + 20);
    QCOMPARE(menu.frame()->geometry().right(), w.window.width() - 1 - 10);
    QCOMPARE(menu.frame()->y(), menu.pointer()->geometry().bottom() - 4);
}

KORVEL_TEST_MAIN(TestPopUpMenu)
#include "tst_popupmenu.moc"

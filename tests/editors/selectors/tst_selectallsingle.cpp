/*
 * Exercises TSelectAllSingle through its setters, its named properties and real mouse clicks.
 * Radio button 0 stands for all, while 1 and 2 each have a combo box and a list, of which
 * useListBoxes picks the one shown and read. The checked radio button decides which choosers are
 * enabled and what selectedValue() and selectedText() return. The data-driven tests cover the
 * combinations of these settings, and the rest cover setters that must stay silent, unknown ids
 * and added widgets.
 */
#include "editors/selectors/selectallsingle.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The all-or-single selector: its titles, the choosers shown for combo
// boxes or lists and for the third choice, the enabling that follows the
// checked radio button, the chosen value and text, and radioClicked sent
// for user clicks only.
class TestSelectAllSingle : public QObject
{
    Q_OBJECT

private slots:
    void freshSelectorChoosesAll();
    // Qt Test runs choosersShown() once for each row added by the slot with the same name plus
    // _data, so the two names must stay matched.
    void choosersShown_data();
    void choosersShown();
    void clicksChooseAndSignal_data();
    void clicksChooseAndSignal();
    void checkedByCodeWithoutSignal();
    void disabledRadio();
    void addedWidgetBelowTheChoices();
};

namespace {

// Finds the button by its object name and gives null if there is none. Callers use the result
// unchecked, so the names radioButton0 to radioButton2 must be kept.
QRadioButton *radio(const TSelectAllSingle &selector, int id)
{
    return selector.findChild<QRadioButton *>(QStringLiteral("radioButton%1").arg(id));
}

// A radio button takes clicks on its indicator and text only.
void clickIndicator(QAbstractButton *button)
{
    // Five pixels from the left at half height hits the indicator. The default click point is the
    // centre, which in a wide button with a short text may be empty space.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

void fill(TSelectAllSingle &selector)
{
    // The four choosers end up on different values, 22, 7, 40 and 8, so a result shows which one
    // was read. In the first combo box and the first list the chosen item is the second, so a
    // selector that just took the first row would give 15 or 31.
    selector.comboBox1()->setItems({TIntText(15, "Fifteen"), TIntText(22, "Twenty-two")}, 22, -1);
    selector.comboBox2()->setItems({TIntText(7, "Seven")}, 7, -1);
    selector.listWidget1()->setItems({TIntText(31, "Thirty-one"), TIntText(40, "Forty")}, 40,
                                     -1);
    selector.listWidget2()->setItems({TIntText(8, "Eight")}, 8, -1);
}

} // namespace

void TestSelectAllSingle::freshSelectorChoosesAll()
{
    TSelectAllSingle selector;
    QCOMPARE(selector.objectName(), QStringLiteral("formSelectAllSingle"));
    QCOMPARE(selector.titleGroup(), QStringLiteral("SET THIS"));
    QCOMPARE(selector.checkedRadio(), 0);
    QVERIFY(!selector.comboBox1()->isEnabled());
    QVERIFY(!selector.comboBox2()->isEnabled());
    QVERIFY(!selector.listWidget1()->isEnabled());
    // With "all" checked there is no single choice, which is reported as 0 and an empty text.
    QCOMPARE(selector.selectedValue(), 0);
    QCOMPARE(selector.selectedText(), QString());
    QVERIFY(selector.listWidget2()->property("isWrapping").toBool());

    // setProperty() works by name. If a property were missing, Qt would only add a dynamic one and
    // the getters below would keep their old texts.
    selector.setProperty("titleGroup", QStringLiteral("Syllabi"));
    selector.setProperty("titleRadio0", QStringLiteral("All syllabi"));
    selector.setProperty("titleRadio1", QStringLiteral("Single syllabus"));
    selector.setProperty("titleRadio2", QStringLiteral("Other"));
    QCOMPARE(selector.title(), QStringLiteral("Syllabi"));
    QCOMPARE(radio(selector, 0)->text(), QStringLiteral("All syllabi"));
    QCOMPARE(selector.titleRadio1(), QStringLiteral("Single syllabus"));
    QCOMPARE(selector.titleRadio2(), QStringLiteral("Other"));
}

void TestSelectAllSingle::choosersShown_data()
{
    QTest::addColumn<bool>("radio2Visible");
    QTest::addColumn<bool>("useListBoxes");
    // combo box 1, combo box 2, list 1, list 2
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("combo boxes") << true << false << QList<bool>{true, true, false, false};
    QTest::newRow("combo box, no third") << false << false
                                         << QList<bool>{true, false, false, false};
    QTest::newRow("lists") << true << true << QList<bool>{false, false, true, true};
    QTest::newRow("list, no third") << false << true << QList<bool>{false, false, true, false};
}

void TestSelectAllSingle::choosersShown()
{
    QFETCH(bool, radio2Visible);
    QFETCH(bool, useListBoxes);
    QFETCH(QList<bool>, shown);
    TSelectAllSingle selector;
    // Either order of the two properties, as a designer form may set them.
    selector.setUseListBoxes(useListBoxes);
    // Hiding the third radio button must hide its chooser too, whichever kind is in use.
    selector.setRadio2Visible(radio2Visible);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // isVisible() is true only when the parents are shown as well, so this is read after the
    // window is exposed.
    const QList<bool> visible{selector.comboBox1()->isVisible(), selector.comboBox2()->isVisible(),
                              selector.listWidget1()->isVisible(),
                              selector.listWidget2()->isVisible()};
    QCOMPARE(visible, shown);
    QCOMPARE(selector.radio2Visible(), radio2Visible);
    QCOMPARE(radio(selector, 2)->isVisible(), radio2Visible);

    // Both settings now change on a selector already on screen. In the "combo box, no third" row
    // the third choice appears and lists replace combo boxes, so list 2 must be visible and combo
    // box 2 hidden.
    selector.setRadio2Visible(true);
    selector.setUseListBoxes(!useListBoxes);
    QCOMPARE(selector.listWidget2()->isVisible(), !useListBoxes);
    QCOMPARE(selector.comboBox2()->isVisible(), useListBoxes);
}

void TestSelectAllSingle::clicksChooseAndSignal_data()
{
    QTest::addColumn<bool>("useListBoxes");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << false << 0 << 0 << QString();
    QTest::newRow("single, combo box") << false << 1 << 22 << "Twenty-two";
    QTest::newRow("third, combo box") << false << 2 << 7 << "Seven";
    QTest::newRow("single, list") << true << 1 << 40 << "Forty";
    QTest::newRow("third, list") << true << 2 << 8 << "Eight";
}

void TestSelectAllSingle::clicksChooseAndSignal()
{
    QFETCH(bool, useListBoxes);
    QFETCH(int, id);
    TSelectAllSingle selector;
    selector.setTitleRadio0(QStringLiteral("All"));
    selector.setTitleRadio1(QStringLiteral("Single"));
    selector.setTitleRadio2(QStringLiteral("Other"));
    selector.setUseListBoxes(useListBoxes);
    fill(selector);
    // Starts from a different radio button than the one to be clicked: 2 when testing 0, and 0
    // otherwise. The click therefore has to change the state.
    selector.setRadioChecked(id == 0 ? 2 : 0, true);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));

    // The spy is created after the check by code above, so it counts only what the click sends.
    QSignalSpy clicks(&selector, &TSelectAllSingle::radioClicked);
    clickIndicator(radio(selector, id));
    // One signal is expected although two buttons change, the clicked one going on and the earlier
    // one off.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), id);
    QCOMPARE(selector.checkedRadio(), id);
    // The combo box and the list of one choice are enabled together, including the one that is
    // hidden.
    QCOMPARE(selector.comboBox1()->isEnabled(), id == 1);
    QCOMPARE(selector.listWidget1()->isEnabled(), id == 1);
    QCOMPARE(selector.comboBox2()->isEnabled(), id == 2);
    QCOMPARE(selector.listWidget2()->isEnabled(), id == 2);
    // QTEST compares with the column of that name in the current data row.
    QTEST(selector.selectedValue(), "value");
    QTEST(selector.selectedText(), "text");
}

void TestSelectAllSingle::checkedByCodeWithoutSignal()
{
    TSelectAllSingle selector;
    QSignalSpy clicks(&selector, &TSelectAllSingle::radioClicked);
    // An empty chooser: 0 from a combo box, the default value from a list.
    selector.setRadioChecked(1, true);
    QCOMPARE(selector.checkedRadio(), 1);
    QVERIFY(selector.comboBox1()->isEnabled());
    // Combo box 1 has no items yet, so there is nothing to report but 0.
    QCOMPARE(selector.selectedValue(), 0);
    selector.setUseListBoxes(true);
    selector.listWidget1()->setDefaultValue(-5);
    // Now the empty list is read instead, and its default value of -5 comes through.
    QCOMPARE(selector.selectedValue(), -5);
    // The chosen item stays while another radio button is checked.
    fill(selector);
    selector.setRadioChecked(0, true);
    QVERIFY(!selector.listWidget1()->isEnabled());
    // The list still has 40 chosen, but "all" overrides it until radio button 1 is checked again.
    QCOMPARE(selector.selectedValue(), 0);
    selector.setRadioChecked(1, true);
    QCOMPARE(selector.selectedValue(), 40);
    // There is no radio button 3, so the call is ignored and button 1 stays checked.
    selector.setRadioChecked(3, true);
    QCOMPARE(selector.checkedRadio(), 1);
    // The spy has watched since the start, so this covers all the setter calls above.
    QVERIFY(clicks.isEmpty());
}

void TestSelectAllSingle::disabledRadio()
{
    TSelectAllSingle selector;
    QVERIFY(selector.isRadioEnabled(2));
    selector.setRadioEnabled(2, false);
    QVERIFY(!selector.isRadioEnabled(2));
    QVERIFY(!radio(selector, 2)->isEnabled());
    // An unknown id counts as disabled, and trying to enable it below changes nothing.
    QVERIFY(!selector.isRadioEnabled(3));
    selector.setRadioEnabled(3, true);
    QVERIFY(!selector.isRadioEnabled(3));
}

void TestSelectAllSingle::addedWidgetBelowTheChoices()
{
    TSelectAllSingle selector;
    auto *note = new QLabel(QStringLiteral("Below"));
    selector.addWidget(note);
    // Adding the label makes the selector its parent, which will also delete it, so the test must
    // not.
    QCOMPARE(note->parentWidget(), &selector);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // Widgets get their final places when the layout runs, hence the wait for the window before
    // positions are compared.
    QVERIFY(note->geometry().top() > radio(selector, 2)->geometry().bottom());
}

KORVEL_TEST_MAIN(TestSelectAllSingle)
#include "tst_selectallsingle.moc"

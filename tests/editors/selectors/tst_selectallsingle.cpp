#include "editors/selectors/selectallsingle.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The all-or-single selector: its titles, the third choice's visibility,
// the clicked choice and the chosen combo value.
class TestSelectAllSingle : public QObject
{
    Q_OBJECT

private slots:
    void propertiesSetTheTexts();
    void clicksChooseAndSignal_data();
    void clicksChooseAndSignal();
};

namespace {

QRadioButton *radio(const TSelectAllSingle &selector, int id)
{
    return selector.findChild<QRadioButton *>(QStringLiteral("radio%1").arg(id));
}

// A radio button takes clicks on its indicator and text only.
void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

} // namespace

void TestSelectAllSingle::propertiesSetTheTexts()
{
    TSelectAllSingle selector;
    selector.setProperty("titleGroup", QStringLiteral("Syllabi"));
    selector.setProperty("titleRadio0", QStringLiteral("All syllabi"));
    selector.setProperty("titleRadio1", QStringLiteral("Single syllabus"));
    selector.setProperty("radio2Visible", false);
    QCOMPARE(selector.title(), QStringLiteral("Syllabi"));
    QCOMPARE(radio(selector, 0)->text(), QStringLiteral("All syllabi"));
    QCOMPARE(radio(selector, 1)->text(), QStringLiteral("Single syllabus"));
    QVERIFY(radio(selector, 2)->isHidden());
    QCOMPARE(selector.checkedId(), 0);
    QVERIFY(!selector.comboBox()->isEnabled());
    QCOMPARE(selector.selectedValue(), 0);
}

void TestSelectAllSingle::clicksChooseAndSignal_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("comboEnabled");
    QTest::newRow("all") << 0 << false;
    QTest::newRow("single") << 1 << true;
    QTest::newRow("third") << 2 << false;
}

void TestSelectAllSingle::clicksChooseAndSignal()
{
    QFETCH(int, id);
    QFETCH(bool, comboEnabled);

    TSelectAllSingle selector;
    selector.setTitleRadio0(QStringLiteral("All"));
    selector.setTitleRadio1(QStringLiteral("Single"));
    selector.setTitleRadio2(QStringLiteral("Other"));
    selector.comboBox()->setItems({TIntText(15, "Fifteen"), TIntText(22, "Twenty-two")}, 22, -1);
    selector.setCheckedId(id == 0 ? 2 : 0);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));

    QSignalSpy clicks(&selector, &TSelectAllSingle::radioClicked);
    clickIndicator(radio(selector, id));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), id);
    QCOMPARE(selector.checkedId(), id);
    QCOMPARE(selector.comboBox()->isEnabled(), comboEnabled);
    QCOMPARE(selector.selectedValue(), 22);
}

KORVEL_TEST_MAIN(TestSelectAllSingle)
#include "tst_selectallsingle.moc"

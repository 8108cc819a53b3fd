/*
 * Drives the percentage box by real mouse clicks and checks which cut-off spin box is enabled and
 * what ends up in the report parameters. The result is a single signed number: a positive cut-off
 * means above, a negative one below, and 0 means all results. Child widgets are found by object
 * name, so those names are part of what the tests rely on. The stored cases come from a data table
 * whose rows pair the clicks and the spin box value with the expected parameters.
 */
#include "data/courses/reportpercentage.h"
#include "editors/selectors/selectresultspercentage.h"
#include "support/testregistry.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

// The results percentage box: the cut-off spin boxes enabled with their
// choice, and the choice written into the report parameters.
class TestSelectResultsPercentage : public QObject
{
    Q_OBJECT

private slots:
    void startsWithAllResults();
    void clickedChoiceEnablesItsCutoff();
    void storedChoice_data();
    void storedChoice();
};

namespace {

// Finds a child widget by type and object name. A missing or renamed child stops a debug build at
// the assertion; with assertions compiled out, the caller gets a null pointer.
template<class T>
T *child(const TSelectResultsPercentage &selector, const char *name)
{
    T *found = selector.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// A radio button takes clicks on its indicator and text only.
void clickIndicator(QAbstractButton *button)
{
    // Five pixels from the left edge at half height lands on the indicator. A click at the centre,
    // the default, could miss both indicator and text when the button is stretched wide.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Compared as an exact string, including the two spaces after the first sentence.
const QString warning = QStringLiteral(
    "As you have selected a percentage threshold you may not see all the available results "
    "for your students.  Please see the Help for further information.");

} // namespace

void TestSelectResultsPercentage::startsWithAllResults()
{
    TSelectResultsPercentage selector;
    QCOMPARE(selector.objectName(), QStringLiteral("select_results_percentage"));
    QCOMPARE(selector.title(), QStringLiteral("Percentage"));
    QVERIFY(child<QRadioButton>(selector, "percentageUseDetailed")->isChecked());
    QVERIFY(child<QRadioButton>(selector, "percentageAll")->isChecked());
    QVERIFY(!child<QSpinBox>(selector, "percentageCutoffAbove")->isEnabled());
    QVERIFY(!child<QSpinBox>(selector, "percentageCutoffBelow")->isEnabled());
    QCOMPARE(child<QSpinBox>(selector, "percentageCutoffAbove")->value(), 50);
    TReportPercentage params;
    // Both values are the opposite of what is expected, so the test passes only if storing really
    // overwrites them: false becomes true and 12 becomes 0.
    params.detailed = false;
    params.percentage = 12;
    selector.storeReportParams(params);
    QVERIFY(params.detailed);
    QCOMPARE(params.percentage, 0);
}

void TestSelectResultsPercentage::clickedChoiceEnablesItsCutoff()
{
    TSelectResultsPercentage selector;
    selector.show();
    // The clicks below need a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    auto *above = child<QSpinBox>(selector, "percentageCutoffAbove");
    auto *below = child<QSpinBox>(selector, "percentageCutoffBelow");
    clickIndicator(child<QRadioButton>(selector, "percentageBelow"));
    QVERIFY(below->isEnabled());
    QVERIFY(!above->isEnabled());
    clickIndicator(child<QRadioButton>(selector, "percentageAbove"));
    QVERIFY(above->isEnabled());
    QVERIFY(!below->isEnabled());
    // Choosing the type leaves the filter alone.
    clickIndicator(child<QRadioButton>(selector, "percentageUseQuestions"));
    // The enabled spin box still follows the "above" choice made before the click on the type.
    QVERIFY(above->isEnabled());
    // Has the same effect as choosing "all" by hand: its button is checked and the spin box that
    // was enabled is disabled.
    selector.showAllResults();
    QVERIFY(child<QRadioButton>(selector, "percentageAll")->isChecked());
    QVERIFY(!above->isEnabled());
    selector.retranslate();
    QCOMPARE(child<QRadioButton>(selector, "percentageAll")->text(),
             QStringLiteral("Show all results"));
}

void TestSelectResultsPercentage::storedChoice_data()
{
    // The first three columns are the input and the last three the expected parameters. The filter
    // column holds the object name of the radio button to click.
    QTest::addColumn<bool>("questions");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("cutoff");
    QTest::addColumn<QString>("storedWarning");
    // Choosing "above" stores the value as it is, 80, while the next row's "below" stores 30 as
    // -30.
    QTest::newRow("detailed above 80") << false << "percentageAbove" << 80 << true << 80 << warning;
    QTest::newRow("questions below 30") << true << "percentageBelow" << 30 << false << -30
                                        << warning;
    // Nothing to warn of: the warning parameter keeps what it held.
    QTest::newRow("all results") << false << "percentageAll" << 70 << true << 0 << "kept";
    // A cut-off of 0 filters nothing out. Since 0 has no sign, "above 0" and "below 0" both store
    // the same value as "all results".
    QTest::newRow("above 0 is all") << true << "percentageAbove" << 0 << false << 0 << "kept";
    QTest::newRow("below 0 is all") << false << "percentageBelow" << 0 << true << 0 << "kept";
    QTest::newRow("below 100") << false << "percentageBelow" << 100 << true << -100 << warning;
}

void TestSelectResultsPercentage::storedChoice()
{
    QFETCH(bool, questions);
    QFETCH(QString, filter);
    QFETCH(int, value);
    TSelectResultsPercentage selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The detailed type is the starting choice, so only the questions type needs a click.
    if (questions)
        clickIndicator(child<QRadioButton>(selector, "percentageUseQuestions"));
    clickIndicator(selector.findChild<QRadioButton *>(filter));
    // Both spin boxes hold a value; only the checked choice's counts.
    child<QSpinBox>(selector, "percentageCutoffAbove")->setValue(value);
    // setValue() works on a disabled spin box too, so the one that is not chosen also holds the
    // value and would show up if it were read by mistake.
    child<QSpinBox>(selector, "percentageCutoffBelow")->setValue(value);
    TReportPercentage params;
    // A marker text: it survives in the rows without a threshold and is replaced by the warning in
    // the others.
    params.percentageWarning = QStringLiteral("kept");
    selector.storeReportParams(params);
    // QTEST compares with the named column of the current data row, so the expected values need no
    // QFETCH.
    QTEST(params.detailed, "detailed");
    QTEST(params.percentage, "cutoff");
    QTEST(params.percentageWarning, "storedWarning");
}

KORVEL_TEST_MAIN(TestSelectResultsPercentage)
#include "tst_selectresultspercentage.moc"

/*
 * Drives the two interval check-box selectors through load, store and their two buttons, and
 * compares the checked indices after each step. The helpers turn the bool arrays that the
 * selectors exchange into index lists, so that one comparison covers a whole selector and a
 * failure names the boxes that differ. The data-driven tests load a state and expect exactly that
 * state back. The others change the boxes between loading and storing, by disabling, hiding or
 * clicking, and the order of those steps decides what is stored.
 */
#include "editors/selectors/selectintervals.h"
#include "editors/selectors/selectintervalscomp.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

// The checked flags, by index.
using Indices = QList<int>;

// Reads the selector through store and lists the checked indices in ascending order, so expected
// lists must be ascending too.
template <typename Selector>
Indices stored(const Selector &selector)
{
    bool flags[Selector::intervalCount];
    // The array starts all true, so a flag that store left unwritten would show up as an extra
    // index.
    std::fill(std::begin(flags), std::end(flags), true);
    selector.store(flags);
    Indices out;
    for (int i = 0; i < Selector::intervalCount; ++i) {
        if (flags[i])
            out << i;
    }
    return out;
}

// Indices outside 0 to intervalCount - 1 are dropped without notice, since the loop asks only for
// those in range.
template <typename Selector>
void load(Selector &selector, const Indices &checked)
{
    bool flags[Selector::intervalCount];
    for (int i = 0; i < Selector::intervalCount; ++i)
        flags[i] = checked.contains(i);
    selector.load(flags);
}

Indices range(int from, int to)
{
    Indices out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// The button is looked up by object name among the selector's children, so the name must match a
// QPushButton there.
void click(QWidget *selector, const char *button)
{
    QTest::mouseClick(selector->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

// The interval check-box boxes: flags in and out by interval size, the
// buttons that leave disabled boxes alone, the compound block and the
// hidden unison.
class TestSelectIntervals : public QObject
{
    Q_OBJECT

private slots:
    void simpleIntervalsRoundTrip_data();
    void simpleIntervalsRoundTrip();
    void simpleButtonsSkipDisabledBoxes();
    void compoundIntervalsRoundTrip_data();
    void compoundIntervalsRoundTrip();
    void compoundBlockSwitchesOffAndClears();
    void hiddenUnisonStillCounts();
};

void TestSelectIntervals::simpleIntervalsRoundTrip_data()
{
    QTest::addColumn<Indices>("checked");
    QTest::newRow("none") << Indices();
    QTest::newRow("minor second and octave") << Indices{0, 11};
    QTest::newRow("all") << range(0, 11);
}

void TestSelectIntervals::simpleIntervalsRoundTrip()
{
    QFETCH(Indices, checked);
    TSelectIntervals selector;
    // The octave box is disabled before loading, so the rows that hold 11 prove that load and
    // store ignore the enabled state.
    selector.intervalBox(11)->setEnabled(false);
    load(selector, checked);
    QCOMPARE(stored(selector), checked);
}

void TestSelectIntervals::simpleButtonsSkipDisabledBoxes()
{
    TSelectIntervals selector;
    selector.show();
    QCOMPARE(selector.title(), QStringLiteral("Allowed intervals"));
    QCOMPARE(selector.intervalBox(5)->text(), QStringLiteral("Tritone"));
    QCOMPARE(selector.intervalBox(11)->text(), QStringLiteral("Perfect 8ve"));
    load(selector, {3});
    // Box 3 is disabled while checked and box 6 while unchecked. Selecting all therefore gives
    // every index but 6, and clearing leaves just 3.
    selector.intervalBox(3)->setEnabled(false);
    selector.intervalBox(6)->setEnabled(false);
    click(&selector, "btnIntervalsSelect");
    QCOMPARE(stored(selector), (Indices{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
    click(&selector, "btnIntervalsClear");
    QCOMPARE(stored(selector), Indices{3});
}

void TestSelectIntervals::compoundIntervalsRoundTrip_data()
{
    QTest::addColumn<Indices>("checked");
    QTest::newRow("none") << Indices();
    // 23 is the last box of the compound block and 24 is the unison behind it, so this row covers
    // the border between them.
    QTest::newRow("unison and double octave") << Indices{23, 24};
    QTest::newRow("all") << range(0, 24);
}

void TestSelectIntervals::compoundIntervalsRoundTrip()
{
    QFETCH(Indices, checked);
    TSelectIntervalsComp selector;
    // A disabled box is loaded and stored like the others.
    selector.setCompoundEnabled(false);
    load(selector, checked);
    QCOMPARE(stored(selector), checked);
}

void TestSelectIntervals::compoundBlockSwitchesOffAndClears()
{
    TSelectIntervalsComp selector;
    selector.show();
    QCOMPARE(selector.intervalBox(12)->objectName(), QStringLiteral("checkBox13"));
    QCOMPARE(selector.intervalBox(12)->text(), QStringLiteral("minor 9th"));
    QCOMPARE(selector.intervalBox(17)->text(), QStringLiteral("Comp. Tritone"));
    QCOMPARE(selector.intervalBox(24)->text(), QStringLiteral("Unison"));
    // One index from each part: 0 is simple, 13 lies in the compound block 12 to 23, and 24 is the
    // unison. Switching the block off must clear 13 alone.
    load(selector, {0, 13, 24});
    selector.setCompoundEnabled(false);
    QCOMPARE(stored(selector), (Indices{0, 24}));
    for (int i = 12; i < 24; ++i)
        QVERIFY(!selector.intervalBox(i)->isEnabled());
    QVERIFY(selector.intervalBox(11)->isEnabled());
    // The button skips the disabled block, so the result has a gap from 12 to 23.
    click(&selector, "btnIntervalsSelect");
    QCOMPARE(stored(selector), range(0, 11) + Indices{24});
    // Loading while switched off shows the flags until it is switched off
    // again.
    load(selector, {20});
    QCOMPARE(stored(selector), Indices{20});
    selector.setCompoundEnabled(true);
    QVERIFY(selector.intervalBox(20)->isChecked());
    // Switching on kept box 20 checked, so it is this second switch-off that clears it.
    selector.setCompoundEnabled(false);
    QCOMPARE(stored(selector), Indices());
    selector.setCompoundEnabled(true);
    click(&selector, "btnIntervalsSelect");
    QCOMPARE(stored(selector), range(0, 24));
    click(&selector, "btnIntervalsClear");
    QCOMPARE(stored(selector), Indices());
}

void TestSelectIntervals::hiddenUnisonStillCounts()
{
    TSelectIntervalsComp selector;
    selector.show();
    QVERIFY(selector.showUnison());
    selector.setShowUnison(false);
    QVERIFY(!selector.showUnison());
    QVERIFY(selector.intervalBox(24)->isHidden());
    // The unison is hidden but still enabled. The buttons go by the enabled state, so they keep
    // checking and clearing it while it can't be seen.
    QVERIFY(selector.intervalBox(24)->isEnabled());
    click(&selector, "btnIntervalsSelect");
    QVERIFY(stored(selector).contains(24));
    click(&selector, "btnIntervalsClear");
    QCOMPARE(stored(selector), Indices());
    selector.setShowUnison(true);
    QVERIFY(!selector.intervalBox(24)->isHidden());
}

KORVEL_TEST_MAIN(TestSelectIntervals)
#include "tst_selectintervals.moc"

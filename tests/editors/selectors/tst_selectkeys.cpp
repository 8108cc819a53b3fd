/*
 * Tests the tonality list alone and then the key selector that joins it to a page of key signature
 * buttons. Keys go in through setKeys and come out through keys, while the tests change the
 * current tonality or click in between. The page shows one tonality at a time, so much depends on
 * when its checks are taken over into the keys. Keys are written as single numbers, and the
 * helpers convert both ways, so expected results are plain sorted lists.
 */
#include "editors/selectors/selectkeys.h"
#include "editors/selectors/selectkeysigs.h"
#include "editors/selectors/selecttonalities.h"
#include "support/testregistry.h"
#include "widgets/checkboxlist.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

using Tonality = TTonalityClass::Type;

// Keys written as tonality * 100 + signed count of accidentals (none on
// the sharps side), so that a list fits a data row.
QList<int> codes(const QList<TKey> &keys)
{
    QList<int> out;
    for (const TKey &key : keys)
        out << int(key.keyTonality) * 100 + key.keySignature.signedAccidentals();
    return out;
}

QList<int> sorted(QList<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// The reverse of codes. Adding 50 rounds to the nearest hundred, which flats need: 198 gives 248 /
// 100 = 2 and then 198 - 200 = -2, two flats. Plain division would take it for tonality 1. A count
// of 0 goes to the sharps side.
QList<TKey> keysOf(const QList<int> &codes)
{
    QList<TKey> keys;
    for (int code : codes) {
        const int tonality = (code + 50) / 100;
        const int count = code - tonality * 100;
        keys << TKey(Tonality(tonality), qAbs(count), count >= 0);
    }
    return keys;
}

// The signed counts that the key signature page shows checked.
QList<int> page(const TSelectKeySigs &box)
{
    QList<int> out;
    for (int n = 0; n <= TSelectKeySigs::maxAccidentals; ++n) {
        if (box.sharpButton(n)->isChecked())
            out << n;
        if (n > 0 && box.flatButton(n)->isChecked())
            out << -n;
    }
    return sorted(out);
}

// The tonality must be in the list, as its row is used unchecked. The position comes from the
// list's layout, so the list has to be shown first.
void clickItem(TSelectTonalities &tonalities, Tonality tonality)
{
    TCheckBoxList *list = tonalities.list();
    QListWidgetItem *item = list->item(list->rowOfValue(tonality));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The selector is a child of the window, which deletes it. The window member must stay declared
// before the pointer, because the pointer's initializer uses it as parent.
struct Window
{
    Window()
    {
        window.resize(500, 400);
        window.show();
    }
    QWidget window;
    TSelectKeys *keys = new TSelectKeys(&window);
};

} // namespace

// The tonality list and the key selector built on it: keys in and out per
// tonality, the minor page that shows melodic minor too, keys of other
// tonalities passed through, and the page that a cleared check empties.
class TestSelectKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tonalityListSendsOnlyUserChecks();
    void emptyList();
    void roundTrip_data();
    void roundTrip();
    void minorPageShowsMelodicMinor();
    void clearedTonalityLosesItsKeys();
    void clickOnAnotherTonalityMakesItCurrentAndChecked();
    void showKeySigProperties();
};

void TestSelectKeys::initTestCase()
{
    // The spies read the tonality of tonalityChanged.
    qRegisterMetaType<TTonalityClass::Type>();
}

void TestSelectKeys::tonalityListSendsOnlyUserChecks()
{
    TSelectTonalities tonalities;
    QCOMPARE(tonalities.title(), QStringLiteral("Tonalities"));
    TCheckBoxList *list = tonalities.list();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Major"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Minor"));
    // The row that reads "Minor" stands for harmonic minor.
    QCOMPARE(list->valueAt(1, -1), int(TTonalityClass::tonHarmonicMinor));
    QVERIFY(!tonalities.isTonalityChecked(TTonalityClass::tonMajor));
    QVERIFY(!tonalities.isTonalityChecked(TTonalityClass::tonHarmonicMinor));

    QSignalSpy checked(&tonalities, &TSelectTonalities::tonalityChecked);
    QSignalSpy current(&tonalities, &TSelectTonalities::currentTonalityChanged);
    tonalities.setTonalityChecked(TTonalityClass::tonHarmonicMinor, true);
    QVERIFY(tonalities.isTonalityChecked(TTonalityClass::tonHarmonicMinor));
    // Checking from code changes the box but sends no tonalityChecked. Only the click at the end
    // is counted.
    QCOMPARE(checked.count(), 0);
    // An unknown tonality selects the first item.
    tonalities.selectTonality(TTonalityClass::tonDorian);
    QCOMPARE(tonalities.currentTonality(), TTonalityClass::tonMajor);
    QCOMPARE(current.count(), 1);
    tonalities.selectTonality(TTonalityClass::tonHarmonicMinor);
    QCOMPARE(tonalities.currentTonality(), TTonalityClass::tonHarmonicMinor);
    QCOMPARE(current.count(), 2);

    tonalities.show();
    // The click needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&tonalities));
    clickItem(tonalities, TTonalityClass::tonHarmonicMinor);
    QVERIFY(!tonalities.isTonalityChecked(TTonalityClass::tonHarmonicMinor));
    // The item was already current and checked, so the click takes the check away and signals
    // once.
    QCOMPARE(checked.count(), 1);
}

void TestSelectKeys::emptyList()
{
    Window window;
    // Starting with a major and a minor key gives the empty list something to remove. The spy
    // comes later, so this call isn't counted.
    window.keys->setKeys(keysOf({101, 202}));
    QSignalSpy changed(window.keys, &TSelectKeys::tonalityChanged);
    window.keys->tonalities()->selectTonality(TTonalityClass::tonHarmonicMinor);
    window.keys->setKeys({});
    // One signal is from choosing minor and one from setKeys, which goes back to major and reports
    // it as unchecked.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).value<Tonality>(), TTonalityClass::tonMajor);
    QCOMPARE(changed.last().at(1).toBool(), false);
    QCOMPARE(window.keys->tonalities()->currentTonality(), TTonalityClass::tonMajor);
    QVERIFY(!window.keys->tonalities()->isTonalityChecked(TTonalityClass::tonMajor));
    QVERIFY(!window.keys->tonalities()->isTonalityChecked(TTonalityClass::tonHarmonicMinor));
    QVERIFY(!window.keys->keySigs()->isEnabled());
    QCOMPARE(page(*window.keys->keySigs()), QList<int>());
    // The list passed in holds a key already, so an empty result shows that keys replaces the
    // contents.
    QList<TKey> out = keysOf({300});
    window.keys->keys(out);
    QCOMPARE(out, QList<TKey>());
}

void TestSelectKeys::roundTrip_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("visitMinor");
    QTest::addColumn<QList<int>>("majorPage");
    QTest::addColumn<QList<int>>("stored");
    // 95 is tonality 1 with five flats, shown as -5 on the page.
    QTest::newRow("major only") << QList<int>{100, 103, 95} << true << QList<int>{-5, 0, 3}
                                << QList<int>{95, 100, 103};
    QTest::newRow("major and minor")
        << QList<int>{101, 202, 198, 100} << true << QList<int>{0, 1} << QList<int>{100, 101, 198, 202};
    QTest::newRow("every major key signature")
        << QList<int>{93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107} << false
        << QList<int>{-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}
        << QList<int>{93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107};
    // Melodic minor keys stay whatever the minor page shows, and a checked
    // signature that both minors hold is stored under both.
    QTest::newRow("melodic minor untouched") << QList<int>{100, 303, 201} << false
                                             << QList<int>{0} << QList<int>{100, 201, 303};
    // The minor page shows 1 from harmonic and 3 from melodic minor. Leaving it stores both as
    // harmonic minor, which adds 203, while 303 stays as it was.
    QTest::newRow("melodic minor beside harmonic minor")
        << QList<int>{100, 303, 201} << true << QList<int>{0} << QList<int>{100, 201, 203, 303};
    // With no major key the major page is empty and disabled. Visiting the minor page adds 202
    // next to the 302 that was loaded.
    QTest::newRow("melodic minor alone") << QList<int>{302} << true << QList<int>{}
                                         << QList<int>{202, 302};
    // Tonalities 5, 6 and 10 are not in the list, so their keys have to come out just as they went
    // in.
    QTest::newRow("other tonalities pass")
        << QList<int>{602, 1000, 101, 503} << true << QList<int>{1} << QList<int>{101, 503, 602, 1000};
}

void TestSelectKeys::roundTrip()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, visitMinor);
    QFETCH(QList<int>, majorPage);
    QFETCH(QList<int>, stored);
    Window window;
    // Other keys are set first, so that anything setKeys fails to remove, such as 204 or 97, turns
    // up in the result.
    window.keys->setKeys(keysOf({204, 97}));
    window.keys->setKeys(keysOf(keys));
    QCOMPARE(page(*window.keys->keySigs()), majorPage);
    // The page is enabled when its tonality is checked, and after setKeys that means there is at
    // least one major key.
    QCOMPARE(window.keys->keySigs()->isEnabled(), !majorPage.isEmpty());
    // Going to minor and back makes the selector take over the minor page. Rows without this visit
    // show that an unseen page changes nothing.
    if (visitMinor) {
        window.keys->tonalities()->selectTonality(TTonalityClass::tonHarmonicMinor);
        window.keys->tonalities()->selectTonality(TTonalityClass::tonMajor);
    }
    QList<TKey> out;
    window.keys->keys(out);
    QCOMPARE(sorted(codes(out)), stored);
    // Stored again, nothing changes.
    window.keys->setKeys(out);
    window.keys->keys(out);
    QCOMPARE(sorted(codes(out)), stored);
}

void TestSelectKeys::minorPageShowsMelodicMinor()
{
    Window window;
    QSignalSpy changed(window.keys, &TSelectKeys::tonalityChanged);
    // The minor page joins 198, harmonic with two flats, and 303, melodic with three sharps, into
    // -2 and 3.
    window.keys->setKeys(keysOf({100, 198, 303}));
    window.keys->tonalities()->selectTonality(TTonalityClass::tonHarmonicMinor);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).value<Tonality>(), TTonalityClass::tonHarmonicMinor);
    QCOMPARE(changed.last().at(1).toBool(), true);
    QCOMPARE(page(*window.keys->keySigs()), (QList<int>{-2, 3}));
    // Unchecking the melodic minor signature on the page leaves its key.
    QTest::mouseClick(window.keys->keySigs()->sharpButton(3), Qt::LeftButton, {}, QPoint(4, 6));
    QList<TKey> out;
    window.keys->keys(out);
    // With 3 unchecked, no 203 is added to harmonic minor, unlike in the round trip that leaves
    // the page as shown.
    QCOMPARE(sorted(codes(out)), (QList<int>{100, 198, 303}));
}

void TestSelectKeys::clearedTonalityLosesItsKeys()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    // These keys make major current and checked, so the click below removes the check and doesn't
    // first have to select the item.
    window.keys->setKeys(keysOf({100, 102, 201}));
    QSignalSpy changed(window.keys, &TSelectKeys::tonalityChanged);
    clickItem(*window.keys->tonalities(), TTonalityClass::tonMajor);
    QVERIFY(!window.keys->tonalities()->isTonalityChecked(TTonalityClass::tonMajor));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(1).toBool(), false);
    QVERIFY(!window.keys->keySigs()->isEnabled());
    QCOMPARE(page(*window.keys->keySigs()), QList<int>());

    clickItem(*window.keys->tonalities(), TTonalityClass::tonMajor);
    QVERIFY(window.keys->tonalities()->isTonalityChecked(TTonalityClass::tonMajor));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(1).toBool(), true);
    QVERIFY(window.keys->keySigs()->isEnabled());
    // Checking major again enables the page but doesn't bring back the signatures 0 and 2.
    QCOMPARE(page(*window.keys->keySigs()), QList<int>());
    QList<TKey> out;
    window.keys->keys(out);
    // A checked tonality without a checked signature gives no key, so only the minor key is left.
    QCOMPARE(codes(out), QList<int>{201});
}

void TestSelectKeys::clickOnAnotherTonalityMakesItCurrentAndChecked()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    window.keys->setKeys(keysOf({101}));
    QSignalSpy changed(window.keys, &TSelectKeys::tonalityChanged);
    // Major is current here, so this single click has to do two things: make minor current and
    // check it.
    clickItem(*window.keys->tonalities(), TTonalityClass::tonHarmonicMinor);
    QCOMPARE(window.keys->tonalities()->currentTonality(), TTonalityClass::tonHarmonicMinor);
    QVERIFY(window.keys->tonalities()->isTonalityChecked(TTonalityClass::tonHarmonicMinor));
    QVERIFY(window.keys->keySigs()->isEnabled());
    // The last signal is examined and not the count, so signals sent along the way don't matter.
    QCOMPARE(changed.last().at(0).value<Tonality>(), TTonalityClass::tonHarmonicMinor);
    QCOMPARE(changed.last().at(1).toBool(), true);
    QTest::mouseClick(window.keys->keySigs()->flatButton(4), Qt::LeftButton, {}, QPoint(4, 6));
    QList<TKey> out;
    window.keys->keys(out);
    // Four flats in harmonic minor give 200 - 4 = 196. The major key is kept, although its page is
    // no longer shown.
    QCOMPARE(sorted(codes(out)), (QList<int>{101, 196}));
}

void TestSelectKeys::showKeySigProperties()
{
    TSelectKeys keys;
    QVERIFY(keys.displayShowKeySig());
    // setProperty returns true only for a property declared in the class, so this also proves that
    // the name is known to the meta-object. The value must reach the inner key signature page.
    QVERIFY(keys.setProperty("displayShowKeySig", false));
    QVERIFY(!keys.keySigs()->displayShowKeySig());
    QVERIFY(keys.setProperty("showKeySig", false));
    QVERIFY(!keys.keySigs()->showKeySig());
    QCOMPARE(keys.property("showKeySig").toBool(), false);
}

KORVEL_TEST_MAIN(TestSelectKeys)
#include "tst_selectkeys.moc"

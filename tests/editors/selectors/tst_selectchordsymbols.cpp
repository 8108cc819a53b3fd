/*
 * Checks two selector boxes by loading level values into them, finding their child buttons by
 * object name and storing the state into variables that first hold other values. The round-trip
 * tests take their rows from the matching _data slots, while the rest walk through one case step
 * by step. Tests that click show the box and wait for its window first. The terminology tests also
 * record romanChanged with a signal spy, which counts only what is sent after the spy is created.
 */
#include "data/levels/levelharmony.h"
#include "editors/selectors/selectchordsymbols.h"
#include "editors/selectors/selectchordterm.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The chord-naming boxes: the numeral and inversion styles exchanged with
// the harmony part, and the terminology boxes with their Roman-numeral
// signal.
class TestSelectChordSymbols : public QObject
{
    Q_OBJECT

private slots:
    void symbolsRoundTrip_data();
    void symbolsRoundTrip();
    void nothingCheckedStoresMixedCaseAndLetters();
    void unknownNumeralStyleKeepsTheChoice();
    void clickedStyleStored();
    void termsRoundTrip_data();
    void termsRoundTrip();
    void romanClickAnnouncesTheNewState();
};

namespace {

// The checked radio buttons, by object name.
QStringList checkedRadios(const QWidget &selector)
{
    QStringList names;
    for (const QRadioButton *radio : selector.findChildren<QRadioButton *>()) {
        if (radio->isChecked())
            names << radio->objectName();
    }
    // Sorting makes the result independent of the order of the child widgets, so expected lists
    // must be written alphabetically: "cs_inversion_fb" comes before "cs_roman_mixed".
    names.sort();
    return names;
}

// Clicks near the left edge at half height, where the indicator is drawn in a left-to-right
// layout. The middle of a wide button can lie beyond its text, where a radio button or check box
// ignores the click.
void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

} // namespace

void TestSelectChordSymbols::symbolsRoundTrip_data()
{
    QTest::addColumn<int>("roman");
    QTest::addColumn<bool>("figuredBass");
    // This column is read by QTEST in the test body and not by QFETCH, so its name has to match
    // the string given there. Each list holds one inversion button and one numeral button.
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("mixed, figured bass")
        << 0 << true << QStringList{"cs_inversion_fb", "cs_roman_mixed"};
    QTest::newRow("capitals, letters")
        << 1 << false << QStringList{"cs_inversion_letters", "cs_roman_caps"};
    QTest::newRow("small capitals in minor, figured bass")
        << 2 << true << QStringList{"cs_inversion_fb", "cs_roman_major_caps"};
}

void TestSelectChordSymbols::symbolsRoundTrip()
{
    QFETCH(int, roman);
    QFETCH(bool, figuredBass);
    TSelectChordSymbols selector;
    QCOMPARE(selector.title(), QStringLiteral("Chord Symbols"));
    QVERIFY(checkedRadios(selector).isEmpty());
    // A different choice first, so that the load has to change it.
    TLevelHarmony before;
    // The remainder keeps the other style within 0 to 2 and different from the row's: 0 gives 1, 1
    // gives 2 and 2 gives 0.
    before.csRoman = (roman + 1) % 3;
    before.csFiguredBass = !figuredBass;
    selector.load(before);
    TLevelHarmony level;
    level.csRoman = roman;
    level.csFiguredBass = figuredBass;
    selector.load(level);
    QTEST(checkedRadios(selector), "checked");
    TLevelHarmony stored;
    // -7 is none of the styles in the rows and the inversion flag is reversed, so both comparisons
    // below pass only if store() writes both fields.
    stored.csRoman = -7;
    stored.csFiguredBass = !figuredBass;
    selector.store(stored);
    QCOMPARE(stored.csRoman, roman);
    QCOMPARE(stored.csFiguredBass, figuredBass);
}

void TestSelectChordSymbols::nothingCheckedStoresMixedCaseAndLetters()
{
    TSelectChordSymbols selector;
    TLevelHarmony stored;
    // Both fields start at values other than the expected 0 and false, which shows that a box
    // without a choice still overwrites what the level held.
    stored.csRoman = 2;
    stored.csFiguredBass = true;
    selector.store(stored);
    QCOMPARE(stored.csRoman, 0);
    QVERIFY(!stored.csFiguredBass);
    auto *note = selector.findChild<QLabel *>(QStringLiteral("lblRoman"));
    QVERIFY(note->wordWrap());
    QVERIFY(note->text().startsWith(QStringLiteral("If you don't choose 'Mixed Case'")));
}

void TestSelectChordSymbols::unknownNumeralStyleKeepsTheChoice()
{
    TLevelHarmony unknown;
    // 5 matches none of the numeral radios. The inversion flag keeps its default, which is why the
    // figured bass radio is expected to be checked after the load.
    unknown.csRoman = 5;
    // On a fresh box nothing is checked and the store falls back to 0.
    TSelectChordSymbols fresh;
    fresh.load(unknown);
    QCOMPARE(checkedRadios(fresh), QStringList{"cs_inversion_fb"});
    TLevelHarmony stored;
    fresh.store(stored);
    QCOMPARE(stored.csRoman, 0);
    // An exclusive choice cannot be cleared: the earlier one stands.
    TSelectChordSymbols selector;
    TLevelHarmony capitals;
    capitals.csRoman = 1;
    selector.load(capitals);
    selector.load(unknown);
    QCOMPARE(checkedRadios(selector), (QStringList{"cs_inversion_fb", "cs_roman_caps"}));
    // The variable still holds the 0 from the first half, so the 1 has to come from this second
    // store.
    selector.store(stored);
    QCOMPARE(stored.csRoman, 1);
}

void TestSelectChordSymbols::clickedStyleStored()
{
    TSelectChordSymbols selector;
    TLevelHarmony level;
    selector.load(level);
    // The buttons get their final geometry when the box is shown, and clickIndicator() takes its
    // click point from the button's height.
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    clickIndicator(selector.findChild<QRadioButton *>(QStringLiteral("cs_roman_major_caps")));
    clickIndicator(selector.findChild<QRadioButton *>(QStringLiteral("cs_inversion_letters")));
    selector.store(level);
    QCOMPARE(level.csRoman, 2);
    QVERIFY(!level.csFiguredBass);
    // One radio is left in each of the two groups: the click on the inversion style must not clear
    // the numeral style, and the loaded choices must be gone.
    QCOMPARE(checkedRadios(selector).size(), 2);
}

void TestSelectChordSymbols::termsRoundTrip_data()
{
    // The four flags are function names, numbers, Roman numerals and alternate names, in that
    // order. The first three fill the terms array and the fourth is passed on its own.
    QTest::addColumn<QList<bool>>("flags");
    QTest::newRow("none") << QList<bool>{false, false, false, false};
    QTest::newRow("all") << QList<bool>{true, true, true, true};
    QTest::newRow("numbers only") << QList<bool>{false, true, false, false};
    QTest::newRow("names and numerals, alternate names")
        << QList<bool>{true, false, true, true};
}

void TestSelectChordSymbols::termsRoundTrip()
{
    QFETCH(QList<bool>, flags);
    TSelectChordTerm selector;
    QCOMPARE(selector.title(), QStringLiteral("Chord Terminology"));
    bool terms[TSelectChordTerm::termCount] = {};
    // Preset to true while the terms are preset to false, so the expected result, first term on
    // and alternate off, cannot be left over from the initial values.
    bool alternate = true;
    // A fresh box: function names only.
    selector.store(terms, alternate);
    QVERIFY(terms[0] && !terms[1] && !terms[2] && !alternate);

    // Created after the first store and right before the load, so the count of 1 belongs to load()
    // alone.
    QSignalSpy roman(&selector, &TSelectChordTerm::romanChanged);
    const bool loaded[TSelectChordTerm::termCount] = {flags.at(0), flags.at(1), flags.at(2)};
    selector.load(loaded, flags.at(3));
    // Announced whether or not the numerals changed.
    QCOMPARE(roman.count(), 1);
    QCOMPARE(roman.first().first().toBool(), flags.at(2));
    selector.store(terms, alternate);
    QCOMPARE((QList<bool>{terms[0], terms[1], terms[2], alternate}), flags);
}

void TestSelectChordSymbols::romanClickAnnouncesTheNewState()
{
    TSelectChordTerm selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy roman(&selector, &TSelectChordTerm::romanChanged);
    auto *box = selector.findChild<QCheckBox *>(QStringLiteral("termRoman"));
    // The box starts unticked, so the two clicks tick and then untick it; the signals must carry
    // true and then false.
    clickIndicator(box);
    clickIndicator(box);
    QCOMPARE(roman.count(), 2);
    QCOMPARE(roman.at(0).first().toBool(), true);
    QCOMPARE(roman.at(1).first().toBool(), false);
    // Other boxes say nothing.
    clickIndicator(selector.findChild<QCheckBox *>(QStringLiteral("termNumber")));
    QCOMPARE(roman.count(), 2);
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
KORVEL_TEST_MAIN(TestSelectChordSymbols)
#include "tst_selectchordsymbols.moc"

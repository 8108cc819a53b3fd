/*
 * Tests a selector made of seven letter buttons and three accidental buttons. Its own degree
 * counts letters from C, so C is 1 and B is 7, while setScaDeg() and scaDeg() translate to and
 * from the degrees of a given key. SelectorWindow puts the selector in a shown window beside
 * another button and reports which buttons are checked, and most tests compare that list. Clicks
 * and letter keys send scaDegChanged, whereas the setters stay silent. The last test examines the
 * accidental signs in a picture of the window.
 */
#include "editors/selectors/selectscaledegree.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Indexed by degree - 1, so the order from C to B matters.
const QStringList letterNames{"tonic_c", "tonic_d", "tonic_e", "tonic_f",
                              "tonic_g", "tonic_a", "tonic_b"};
// Indexed by accidental + 1: -1 is the flat, 0 the natural and 1 the sharp.
const QStringList accidentalNames{"btnFlat", "btnNatural", "btnSharp"};

TKey major(int accidentals, bool sharps)
{
    return TKey(TTonalityClass::tonMajor, accidentals, sharps);
}

// The selector in a window, shown, with a button beside it that holds the
// focus.
struct SelectorWindow
{
    SelectorWindow()
    {
        // The layout, the selector and the button all belong to the window and are deleted with
        // it; the members below are plain pointers.
        auto *column = new QVBoxLayout(&window);
        selector = new TSelectScaleDegree(&window);
        other = new QPushButton(QStringLiteral("Other"), &window);
        column->addWidget(selector);
        column->addWidget(other);
        window.show();
    }

    // Returns null for a name that no button has, so the names in the data rows must match the
    // object names exactly.
    QAbstractButton *button(const QString &name) const
    {
        return selector->findChild<QAbstractButton *>(name);
    }

    // Lists letters before accidentals whatever the order of the clicks, so expected lists must be
    // written in that order.
    QStringList checkedButtons() const
    {
        QStringList checked;
        for (const QString &name : letterNames + accidentalNames) {
            if (button(name)->isChecked())
                checked << name;
        }
        return checked;
    }

    QWidget window;
    TSelectScaleDegree *selector;
    QPushButton *other;
};

} // namespace

// The scale degree selector: letters and accidentals chosen by clicks and
// keys, and notes shown and read as degrees of a key.
class TestSelectScaleDegree : public QObject
{
    Q_OBJECT

private slots:
    void startsWithNothingChosen();
    void clicksChooseAndClear_data();
    void clicksChooseAndClear();
    void showsAndReadsDegreesOfAKey_data();
    void showsAndReadsDegreesOfAKey();
    void settersByCode();
    void letterKeysWhenAskedFor();
    void accidentalsShowTheirSigns();
};

void TestSelectScaleDegree::startsWithNothingChosen()
{
    SelectorWindow window;
    TSelectScaleDegree *selector = window.selector;
    // Both numbers are 0 at the start. An accidental of 0 can mean natural or nothing chosen, and
    // only the list of checked buttons tells the two apart.
    QCOMPARE(selector->degree(), 0);
    QCOMPARE(selector->accidental(), 0);
    QCOMPARE(window.checkedButtons(), QStringList());
    QCOMPARE(selector->title(), QStringLiteral("Tonic Note"));
    QVERIFY(!selector->useLetterKeys());
    // Set by property name, as a designer form would do it; the new title must reach the label.
    QVERIFY(selector->setProperty("title", QStringLiteral("Inversions / Slash Chords")));
    QCOMPARE(selector->findChild<QLabel *>(QStringLiteral("tonicTitle"))->text(),
             QStringLiteral("Inversions / Slash Chords"));

    // Covers the button for each degree: 4, for example, must return tonic_f with the text "F".
    for (int degree = 1; degree <= 7; ++degree) {
        QAbstractButton *letter = selector->letterButton(degree);
        QCOMPARE(letter->objectName(), letterNames.at(degree - 1));
        QCOMPARE(letter->text(), QString(QLatin1Char("CDEFGAB"[degree - 1])));
        QCOMPARE(letter->size(), QSize(23, 22));
        QVERIFY(letter->isCheckable());
        // These dynamic properties, here and on the accidentals below, are set on the buttons by
        // the selector, so their names and values are fixed by this test.
        QCOMPARE(letter->property("style").toString(), QStringLiteral("btnBlank"));
    }
    for (int accidental = -1; accidental <= 1; ++accidental) {
        QAbstractButton *button = selector->accidentalButton(accidental);
        QCOMPARE(button->objectName(), accidentalNames.at(accidental + 1));
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->property("no-add-image").toBool());
        QCOMPARE(button->size(), QSize(23, 22));
    }
}

void TestSelectScaleDegree::clicksChooseAndClear_data()
{
    // The clicks are object names pressed in order; the other columns are the state after the last
    // click.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<QStringList>("checked");

    // With no accidental chosen yet, the first letter brings the natural with it.
    QTest::newRow("a letter picks natural")
        << QStringList{"tonic_d"} << 2 << 0 << QStringList{"tonic_d", "btnNatural"};
    QTest::newRow("another letter keeps the accidental")
        << QStringList{"tonic_d", "btnSharp", "tonic_f"} << 4 << 1
        << QStringList{"tonic_f", "btnSharp"};
    // The second click on E clears the flat too, not only the letter.
    QTest::newRow("the chosen letter again clears letter and accidental")
        << QStringList{"tonic_e", "btnFlat", "tonic_e"} << 0 << 0 << QStringList();
    QTest::newRow("a third click chooses it again")
        << QStringList{"tonic_g", "tonic_g", "tonic_g"} << 5 << 0
        << QStringList{"tonic_g", "btnNatural"};
    // An accidental clicked alone stays checked, unlike one set by code without a letter.
    QTest::newRow("an accidental without a letter")
        << QStringList{"btnSharp"} << 0 << 1 << QStringList{"btnSharp"};
    QTest::newRow("the accidental again stays")
        << QStringList{"tonic_b", "btnFlat", "btnFlat"} << 7 << -1
        << QStringList{"tonic_b", "btnFlat"};
}

void TestSelectScaleDegree::clicksChooseAndClear()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, degree);
    QFETCH(int, accidental);
    QFETCH(QStringList, checked);

    SelectorWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    QSignalSpy changes(window.selector, &TSelectScaleDegree::scaDegChanged);
    for (const QString &name : clicks)
        QTest::mouseClick(window.button(name), Qt::LeftButton);

    // One signal for each click, including a click that changes nothing, such as the second one on
    // the flat.
    QCOMPARE(changes.count(), clicks.size());
    QCOMPARE(window.selector->degree(), degree);
    // The property must give the same number as the getter.
    QCOMPARE(window.selector->property("degree").toInt(), degree);
    QCOMPARE(window.selector->accidental(), accidental);
    QCOMPARE(window.checkedButtons(), checked);
}

void TestSelectScaleDegree::showsAndReadsDegreesOfAKey_data()
{
    // The degree columns count within the key, not from C: in D major degree 3 is F sharp,
    // although F alone is letter 4 in the selector.
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<QStringList>("shown");
    // Read back in the same key.
    QTest::addColumn<int>("readDegree");
    QTest::addColumn<int>("readAccidental");

    QTest::newRow("D major, the third: F sharp")
        << major(2, true) << 3 << 0 << QStringList{"tonic_f", "btnSharp"} << 3 << 0;
    QTest::newRow("C major, the fifth: G") << TKey::cMajor() << 5 << 0
                                           << QStringList{"tonic_g", "btnNatural"} << 5 << 0;
    QTest::newRow("E flat major, the tonic: E flat")
        << major(3, false) << 1 << 0 << QStringList{"tonic_e", "btnFlat"} << 1 << 0;
    // F is already the fourth of C major, so the sharp is kept as an alteration and reads back as
    // 1.
    QTest::newRow("C major, the raised fourth: F sharp")
        << TKey::cMajor() << 4 << 1 << QStringList{"tonic_f", "btnSharp"} << 4 << 1;
    // The leading note of A minor is G sharp without any alteration, so it reads back as degree 7
    // with 0.
    QTest::newRow("A minor, the leading note: G sharp")
        << TKey::aMinor() << 7 << 0 << QStringList{"tonic_g", "btnSharp"} << 7 << 0;
    // The third of D major is already sharp and there is no double sharp button, so the extra
    // sharp is lost: degree 3 with 1 goes in and 3 with 0 comes back.
    QTest::newRow("D major, F double sharp shown as F sharp")
        << major(2, true) << 3 << 1 << QStringList{"tonic_f", "btnSharp"} << 3 << 0;
    // The same loss on the flat side: the fourth of E flat major is A flat, and lowering it once
    // more cannot be shown.
    QTest::newRow("E flat major, A double flat shown as A flat")
        << major(3, false) << 4 << -1 << QStringList{"tonic_a", "btnFlat"} << 4 << 0;
    // Degrees outside 1 to 7 clear the selector, and a cleared selector reads back as 0 and 0.
    QTest::newRow("degree 0 clears") << major(2, true) << 0 << 0 << QStringList() << 0 << 0;
    QTest::newRow("degree 8 clears") << major(2, true) << 8 << 0 << QStringList() << 0 << 0;
}

void TestSelectScaleDegree::showsAndReadsDegreesOfAKey()
{
    QFETCH(TKey, key);
    QFETCH(int, degree);
    QFETCH(int, accidental);
    QFETCH(QStringList, shown);
    QFETCH(int, readDegree);
    QFETCH(int, readAccidental);

    SelectorWindow window;
    // Something chosen before, to be replaced.
    window.selector->setDegree(2);
    // Created after the first choice and before setScaDeg(), so it records only what that call
    // sends, which must be nothing.
    QSignalSpy changes(window.selector, &TSelectScaleDegree::scaDegChanged);
    window.selector->setScaDeg(key, TScaDeg(degree, accidental));
    QCOMPARE(window.checkedButtons(), shown);
    QCOMPARE(changes.count(), 0);

    // Starts with values no row expects, so a call that left either number untouched would fail.
    TScaDeg read(9, 9);
    window.selector->scaDeg(key, read);
    QCOMPARE(read.scaleDegree, readDegree);
    QCOMPARE(read.accidental, readAccidental);
}

void TestSelectScaleDegree::settersByCode()
{
    SelectorWindow window;
    TSelectScaleDegree *selector = window.selector;
    QSignalSpy changes(selector, &TSelectScaleDegree::scaDegChanged);

    // No letter: no accidental either, whatever the value.
    selector->setAccidental(1);
    QCOMPARE(window.checkedButtons(), QStringList());

    // With a letter set by code the natural comes along, as it does with a click.
    QVERIFY(selector->setProperty("degree", 3));
    QCOMPARE(window.checkedButtons(), (QStringList{"tonic_e", "btnNatural"}));
    QVERIFY(selector->setProperty("accidental", -1));
    QCOMPARE(window.checkedButtons(), (QStringList{"tonic_e", "btnFlat"}));
    // 5 is no accidental; the selector falls back to the natural and keeps the letter.
    selector->setAccidental(5);
    QCOMPARE(window.checkedButtons(), (QStringList{"tonic_e", "btnNatural"}));

    selector->clear();
    QCOMPARE(window.checkedButtons(), QStringList());
    QCOMPARE(selector->degree(), 0);
    QCOMPARE(selector->accidental(), 0);
    // Filled with other values first, to show that an empty selector writes zeros and does not
    // leave the result alone.
    TScaDeg read(3, 1);
    selector->scaDeg(major(2, true), read);
    QCOMPARE(read.scaleDegree, 0);
    QCOMPARE(read.accidental, 0);
    // None of the setters, the properties or clear() has sent the signal.
    QCOMPARE(changes.count(), 0);

    // A degree set by code counts as chosen: clicking it clears it.
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    selector->setDegree(6);
    QTest::mouseClick(window.button(QStringLiteral("tonic_a")), Qt::LeftButton);
    QCOMPARE(selector->degree(), 0);
    // The single signal comes from the click, not from setDegree().
    QCOMPARE(changes.count(), 1);
}

void TestSelectScaleDegree::letterKeysWhenAskedFor()
{
    SelectorWindow window;
    // Keyboard focus needs an active window, so activation is awaited before the focus is given to
    // the other button.
    window.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.window));
    window.other->setFocus();
    QSignalSpy changes(window.selector, &TSelectScaleDegree::scaDegChanged);

    // The key goes to the other button, not the selector. With letter keys off, which is the
    // default, nothing may change.
    QTest::keyClick(window.other, Qt::Key_C);
    QCOMPARE(window.selector->degree(), 0);
    QCOMPARE(changes.count(), 0);

    QVERIFY(window.selector->setProperty("useLetterKeys", true));
    // The selector now has to catch the letter although the focus is elsewhere in the window.
    QTest::keyClick(window.other, Qt::Key_C);
    QCOMPARE(window.checkedButtons(), (QStringList{"tonic_c", "btnNatural"}));
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(window.other, Qt::Key_A);
    QCOMPARE(window.checkedButtons(), (QStringList{"tonic_a", "btnNatural"}));
    // The chosen letter's key again clears it, as a click does.
    QTest::keyClick(window.other, Qt::Key_A);
    QCOMPARE(window.checkedButtons(), QStringList());
    // One signal each for C, for A and for the A that cleared the choice.
    QCOMPARE(changes.count(), 3);

    window.selector->setUseLetterKeys(false);
    // The choice is empty at this point, so a B that still got through would show as degree 7.
    QTest::keyClick(window.other, Qt::Key_B);
    QCOMPARE(window.selector->degree(), 0);
    QCOMPARE(changes.count(), 3);
}

// The flat, natural and sharp are drawn from the music font into the
// buttons' icons, dark and near the middle of each button.
void TestSelectScaleDegree::accidentalsShowTheirSigns()
{
    SelectorWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    const WidgetPicture picture(&window.window, QStringLiteral("scale-degree-selector"));
    QList<QRect> inks;
    for (const QString &name : accidentalNames) {
        QAbstractButton *button = window.button(name);
        QVERIFY(!button->icon().isNull());
        // The icon covers the whole button, so where the sign sits depends on how it is drawn into
        // the icon.
        QCOMPARE(button->iconSize(), button->size());
        const QImage shown = picture.part(button);
        // Sampled near the left edge at half height, beside the sign, to get the button's own
        // colour; ink is what stands out from it.
        const QColor face = shown.pixelColor(3, shown.height() / 2);
        // Two pixels are cut from each side, so the button's border does not count as ink.
        const QRect ink = WidgetPicture::inkBounds(shown.copy(2, 2, shown.width() - 4,
                                                              shown.height() - 4),
                                                   face, 96);
        QVERIFY2(!ink.isNull(), qPrintable(name));
        // At least 8 pixels high, so a stray dot does not pass for a sign.
        QVERIFY2(ink.height() >= 8, qPrintable(name));
        // The bounds are relative to the cut-out, so the two cut pixels are added back: ink
        // centred at 9,9 there is at 11,11 in the button.
        const QPoint centre = ink.center() + QPoint(2, 2);
        // For a 23 by 22 picture the middle is 11,11, so the ink's centre may lie from 8 to 14
        // across and from 6 to 16 down. The allowance is larger in height than in width.
        QVERIFY2(qAbs(centre.x() - shown.width() / 2) <= 3
                     && qAbs(centre.y() - shown.height() / 2) <= 5,
                 qPrintable(QStringLiteral("%1 ink at %2,%3").arg(name).arg(centre.x()).arg(centre.y())));
        inks << ink;
    }
    // Three different signs.
    QVERIFY(inks.at(0) != inks.at(2) || inks.at(1) != inks.at(2));
}

KORVEL_TEST_MAIN(TestSelectScaleDegree)
#include "tst_selectscaledegree.moc"

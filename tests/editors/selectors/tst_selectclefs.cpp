/*
 * Drives the clef and direction selectors through their setters, Qt properties and mouse clicks,
 * then compares the outcome as lists of flags. The helpers turn level structures, check boxes and
 * direction arrays into such lists, so one comparison covers a whole box and the position of a
 * flag in the list carries its meaning. Tests of placement or visibility show the widget first,
 * since geometry and isVisible() mean little before that. The round trips need no window.
 */
#include "data/levels/levelclefs.h"
#include "editors/selectors/selectclefs.h"
#include "editors/selectors/selectdirections.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QLayout>
#include <QTest>

namespace {

using Flags = QList<bool>;

// Treble, alto, tenor, bass, voice; then whether the voice clef is allowed.
TLevelClefs clefsOf(const Flags &flags)
{
    // Six entries are required, because the flags are read by index without a length check. The
    // last one is no clef but the permission that decides whether the voice clef takes part in
    // loading and storing.
    TLevelClefs clefs;
    clefs.treble = flags[0];
    clefs.alto = flags[1];
    clefs.tenor = flags[2];
    clefs.bass = flags[3];
    clefs.voice = flags[4];
    clefs.voiceAllowed = flags[5];
    return clefs;
}

// The inverse of clefsOf(), with the same order of flags, so that a stored level can be compared
// with a row of the table.
Flags flagsOf(const TLevelClefs &clefs)
{
    return {clefs.treble, clefs.alto, clefs.tenor, clefs.bass, clefs.voice, clefs.voiceAllowed};
}

// Gives five flags, one fewer than flagsOf(), as no box stands for the permission. The percussion
// box comes last, in the position of the voice clef.
Flags boxes(const TSelectClefs &selector)
{
    Flags out;
    for (int clef : {TClefTypeClass::ctTreble, TClefTypeClass::ctAlto, TClefTypeClass::ctTenor,
                     TClefTypeClass::ctBass, TClefTypeClass::ctPercussion})
        out << selector.isChecked(clef);
    return out;
}

// The position is relative to the parent widget, so it serves to compare boxes of one selector
// with each other. The callers show the selector first so that the layout has placed them.
QPoint placeOf(const TSelectClefs &selector, int clef)
{
    return selector.clefBox(clef)->geometry().topLeft();
}

Flags directionsOf(const TSelectDirections &selector)
{
    // The preset is a mixed pattern that directions() has to overwrite: a fresh selector, with
    // only ascending ticked, must turn it into true, false, false.
    bool out[TSelectDirections::directionCount] = {false, true, false};
    selector.directions(out);
    return Flags(std::begin(out), std::end(out));
}

} // namespace

// The clef and direction boxes: which boxes are shown and where, the level
// part's clefs in and out with and without the voice clef, and the
// directions in and out, hidden or not.
class TestSelectClefs : public QObject
{
    Q_OBJECT

private slots:
    void newClefsShowTrebleAboveBass();
    void gridPlacesFourClefsTwoByTwo();
    void clefPropertiesRead();
    void levelClefsRoundTrip_data();
    void levelClefsRoundTrip();
    void clefTypeAccessors();
    void newDirections();
    void directionsRoundTrip_data();
    void directionsRoundTrip();
    void hiddenUpDownKeepsItsCheck();
};

void TestSelectClefs::newClefsShowTrebleAboveBass()
{
    TSelectClefs selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QCOMPARE(selector.title(), QStringLiteral("Clefs"));
    QVERIFY(selector.clefBox(TClefTypeClass::ctTreble)->isVisible());
    QVERIFY(selector.clefBox(TClefTypeClass::ctBass)->isVisible());
    for (int hidden : {TClefTypeClass::ctAlto, TClefTypeClass::ctTenor, TClefTypeClass::ctPercussion})
        QVERIFY(!selector.clefBox(hidden)->isVisible());
    // Being shown and being ticked are separate: treble and bass are visible here, yet no box is
    // ticked.
    QCOMPARE(boxes(selector), (Flags{false, false, false, false, false}));
    const QPoint treble = placeOf(selector, TClefTypeClass::ctTreble);
    const QPoint bass = placeOf(selector, TClefTypeClass::ctBass);
    // The same x with a larger y means that the two boxes share one column, treble on top.
    QCOMPARE(bass.x(), treble.x());
    QVERIFY(bass.y() > treble.y());
    QCOMPARE(selector.layout()->contentsMargins(), QMargins(6, 6, 6, 6));
    // The selector is expected to have taken the size its layout asks for with only the shown
    // boxes counted.
    QCOMPARE(selector.size(), selector.sizeHint());
}

void TestSelectClefs::gridPlacesFourClefsTwoByTwo()
{
    TSelectClefs selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // Kept to show that setting the orientation already in force leaves the layout object alone
    // and does not rebuild it.
    const QLayout *column = selector.layout();
    selector.setVerticalLayout(true);
    QCOMPARE(selector.layout(), column);
    // setProperty() returns true only for a property declared in the class; a misspelt name would
    // create a dynamic property and return false. The check therefore covers the property's name
    // as well as its setter.
    QVERIFY(selector.setProperty("altoClef", true));
    QVERIFY(selector.setProperty("tenorClef", true));
    QVERIFY(selector.setProperty("verticalLayout", false));
    // Leaving the vertical layout must replace the column by a grid, and the boxes must stay
    // visible after the move.
    QVERIFY(qobject_cast<QGridLayout *>(selector.layout()));
    QVERIFY(selector.clefBox(TClefTypeClass::ctAlto)->isVisible());
    const QPoint treble = placeOf(selector, TClefTypeClass::ctTreble);
    const QPoint alto = placeOf(selector, TClefTypeClass::ctAlto);
    const QPoint bass = placeOf(selector, TClefTypeClass::ctBass);
    const QPoint tenor = placeOf(selector, TClefTypeClass::ctTenor);
    // The expected grid has treble and alto in the upper row, bass and tenor in the lower one.
    // Equal y values prove the rows and equal x values the columns.
    QCOMPARE(alto.y(), treble.y());
    QVERIFY(alto.x() > treble.x());
    QCOMPARE(tenor.y(), bass.y());
    QCOMPARE(tenor.x(), alto.x());
    QCOMPARE(bass.x(), treble.x());
    QVERIFY(bass.y() > treble.y());
    QCOMPARE(selector.size(), selector.sizeHint());
}

void TestSelectClefs::clefPropertiesRead()
{
    TSelectClefs selector;
    // The order here fixes the order of the expected flags below, where only treble and bass are
    // true.
    const QStringList names{"trebleClef", "altoClef", "tenorClef", "bassClef", "percussionClef"};
    Flags shown;
    for (const QString &name : names)
        shown << selector.property(qPrintable(name)).toBool();
    QCOMPARE(shown, (Flags{true, false, false, true, false}));
    QVERIFY(selector.verticalLayout());
    QCOMPARE(selector.percussionLabel(), QStringLiteral("Percussion"));
    // The sight-singing editor's voice box.
    selector.setPercussionClef(true);
    selector.setPercussionLabel(QStringLiteral("Best Clef for Voice type"));
    QCOMPARE(selector.clefBox(TClefTypeClass::ctPercussion)->text(),
             QStringLiteral("Best Clef for Voice type"));
    // Hiding treble must not affect the percussion box that was switched on above.
    selector.setTrebleClef(false);
    QVERIFY(!selector.trebleClef());
    QVERIFY(selector.percussionClef());
}

void TestSelectClefs::levelClefsRoundTrip_data()
{
    QTest::addColumn<Flags>("loaded");
    // Five flags in the order of boxes(), whereas the other three columns hold six in the order of
    // clefsOf().
    QTest::addColumn<Flags>("boxesAfter");
    QTest::addColumn<Flags>("storedInto");
    QTest::addColumn<Flags>("stored");
    // The voice clef is not allowed here. The percussion box ticked before the load stays ticked,
    // and the stored voice flag keeps the false it had, although the box is ticked.
    QTest::newRow("treble and bass")
        << Flags{true, false, false, true, false, false} << Flags{true, false, false, true, true}
        << Flags{false, true, true, false, false, false}
        << Flags{true, false, false, true, false, false};
    QTest::newRow("all four")
        << Flags{true, true, true, true, false, false} << Flags{true, true, true, true, true}
        << Flags{false, false, false, false, true, false}
        << Flags{true, true, true, true, true, false};
    // The voice box is loaded and stored only where the voice clef is allowed.
    QTest::newRow("voice allowed, set")
        << Flags{false, false, false, false, true, true} << Flags{false, false, false, false, true}
        << Flags{true, true, true, true, false, true}
        << Flags{false, false, false, false, true, true};
    // With permission given, the load clears the ticked percussion box and the store turns the
    // voice flag from true to false.
    QTest::newRow("voice allowed, clear")
        << Flags{false, true, false, false, false, true} << Flags{false, true, false, false, false}
        << Flags{false, false, false, false, true, true}
        << Flags{false, true, false, false, false, true};
}

void TestSelectClefs::levelClefsRoundTrip()
{
    QFETCH(Flags, loaded);
    QFETCH(Flags, boxesAfter);
    QFETCH(Flags, storedInto);
    QFETCH(Flags, stored);
    TSelectClefs selector;
    // Hidden boxes are loaded and stored like the shown ones.
    selector.setChecked(TClefTypeClass::ctPercussion, true);
    // Ticked in advance so that load() has something to clear. In the treble and bass row the
    // tenor box must end up unticked, while the percussion box keeps its tick because the voice
    // clef is not allowed.
    selector.setChecked(TClefTypeClass::ctTenor, true);
    selector.load(clefsOf(loaded));
    QCOMPARE(boxes(selector), boxesAfter);
    TLevelClefs out = clefsOf(storedInto);
    selector.store(out);
    QCOMPARE(flagsOf(out), stored);
}

void TestSelectClefs::clefTypeAccessors()
{
    TSelectClefs selector;
    // A clef type without a box gives a null pointer. Ticking it is ignored without failing, and
    // reading it gives false.
    QCOMPARE(selector.clefBox(TClefTypeClass::ctNone), nullptr);
    selector.setChecked(TClefTypeClass::ctNone, true);
    QVERIFY(!selector.isChecked(TClefTypeClass::ctNone));
    selector.setChecked(TClefTypeClass::ctAlto, true);
    QVERIFY(selector.clefBox(TClefTypeClass::ctAlto)->isChecked());
    QCOMPARE(selector.clefBox(TClefTypeClass::ctAlto)->text(), QStringLiteral("Alto"));
    // Index 0 is treble and index 1 is bass. The alto box ticked above must keep its state, which
    // is why it is still true in the comparison.
    const bool trebleBass[2] = {false, true};
    selector.setTrebleBass(trebleBass);
    QCOMPARE(boxes(selector), (Flags{false, true, false, true, false}));
    // Bass is preset to false, so the true expected for it has to come from the call.
    bool read[2] = {true, false};
    selector.setChecked(TClefTypeClass::ctTreble, true);
    selector.trebleBass(read);
    QVERIFY(read[0] && read[1]);
}

void TestSelectClefs::newDirections()
{
    TSelectDirections selector;
    QCOMPARE(selector.title(), QStringLiteral("Direction"));
    QVERIFY(selector.showUpDown());
    // Ascending is ticked from the start, so a new selector already holds a usable choice.
    QVERIFY(selector.isChecked(TDirectionClass::dirUp));
    QVERIFY(!selector.isChecked(TDirectionClass::dirDown));
    QVERIFY(!selector.isChecked(TDirectionClass::dirUpDown));
    QCOMPARE(selector.directionBox(2)->text(), QStringLiteral("Ascending, then descending"));
    // Valid indexes run from 0 to 2; 3 is the first one beyond them and gives a null pointer.
    QCOMPARE(selector.directionBox(3), nullptr);
}

void TestSelectClefs::directionsRoundTrip_data()
{
    QTest::addColumn<Flags>("directions");
    QTest::newRow("none") << Flags{false, false, false};
    QTest::newRow("descending") << Flags{false, true, false};
    QTest::newRow("up then down only") << Flags{false, false, true};
    QTest::newRow("all") << Flags{true, true, true};
}

void TestSelectClefs::directionsRoundTrip()
{
    QFETCH(Flags, directions);
    TSelectDirections selector;
    const bool in[TSelectDirections::directionCount] = {directions[0], directions[1], directions[2]};
    selector.setDirections(in);
    QCOMPARE(directionsOf(selector), directions);
    // Reads the same state a second way, box by box, to show that the array calls and isChecked()
    // use the same indexes.
    Flags single;
    for (int direction = 0; direction < TSelectDirections::directionCount; ++direction)
        single << selector.isChecked(direction);
    QCOMPARE(single, directions);
}

void TestSelectClefs::hiddenUpDownKeepsItsCheck()
{
    QWidget window;
    // The window owns the selector and deletes it on leaving the test, so there is no delete here.
    auto *selector = new TSelectDirections(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(selector->directionBox(TDirectionClass::dirUpDown), Qt::LeftButton, {},
                      QPoint(5, 8));
    QVERIFY(selector->isChecked(TDirectionClass::dirUpDown));
    // Measured while all three boxes are shown, as the reference for the shrinking checked below.
    const int fullHeight = selector->height();
    QVERIFY(selector->setProperty("showUpDown", false));
    QVERIFY(!selector->showUpDown());
    QVERIFY(!selector->directionBox(TDirectionClass::dirUpDown)->isVisible());
    QVERIFY(selector->isChecked(TDirectionClass::dirUpDown));
    // Ascending comes from the starting state and the third flag from the click: a hidden box
    // still counts when the directions are read.
    QCOMPARE(directionsOf(*selector), (Flags{true, false, true}));
    QVERIFY(selector->height() < fullHeight);
    // A hidden box can also be changed by code, and the reading follows it.
    selector->setChecked(TDirectionClass::dirUpDown, false);
    QCOMPARE(directionsOf(*selector), (Flags{true, false, false}));
}

KORVEL_TEST_MAIN(TestSelectClefs)
#include "tst_selectclefs.moc"

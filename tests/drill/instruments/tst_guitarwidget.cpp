/*
 * Drives a fretboard widget with mouse events and compares what it reports with a table of pixel
 * edges and with note names. Each case gets a fresh desktop guitar from init, laid out but not
 * shown, and cleanup destroys it. positionPoint turns a string and fret into a pixel to click, a
 * signal spy collects guitarEvent, and eventTexts and placesOf turn events and marks into short
 * strings to compare. The scrolling case builds its own mobile guitar inside a scroll area and
 * leaves the shared one alone.
 */
#include "drill/instruments/guitarwidgetdesktop.h"
#include "drill/instruments/guitarwidgetmobile.h"
#include "support/testregistry.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Lets a QVariant carry a TNoteName, which eventText needs to take the name back out of a recorded
// signal argument.
Q_DECLARE_METATYPE(TNoteName)

namespace {

// At the natural size of the fretboard, 2100 by 390: string s is the band
// from 30 + 59 s, fret f the zone up to its right edge below.
constexpr int kFretRight[] = {82,   245,  401,  550,  684,  815,  943,  1059, 1168, 1267, 1365,
                              1464, 1550, 1638, 1716, 1790, 1859, 1924, 1988, 2044, 2100};

// The middle of a position's zone. Fret 0 has no left neighbour in the table, so its zone starts
// at x = 0. String 1, fret 1 gives x = (82 + 245) / 2 = 163 and y = 30 + 59 + 29 = 118. Nothing
// checks the range: strings run from 0 to 5, frets from 0 to 20.
QPoint positionPoint(int string, int fret)
{
    const int left = fret == 0 ? 0 : kFretRight[fret - 1];
    return QPoint((left + kFretRight[fret]) / 2, 30 + 59 * string + 29);
}

// Reads the arguments of guitarEvent by position: note name, octave number, on or off. A change in
// the signal's argument order has to be followed here.
QString eventText(const QList<QVariant> &arguments)
{
    return QStringLiteral("%1%2 %3")
        .arg(noteNameCode(arguments.at(0).value<TNoteName>()))
        .arg(arguments.at(1).toInt())
        .arg(arguments.at(2).toBool() ? QStringLiteral("on") : QStringLiteral("off"));
}

// A mouse move with no button held, as the pointer gives it.
void moveTo(QWidget *widget, const QPoint &point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivered synchronously, so the hover can be checked on the very next line.
    QApplication::sendEvent(widget, &move);
}

QStringList eventTexts(const QSignalSpy &spy)
{
    QStringList texts;
    // The spy is itself a list with one argument list per emission, so the texts keep the order of
    // the signals.
    for (const QList<QVariant> &arguments : spy)
        texts.append(eventText(arguments));
    return texts;
}

// Writes each mark as string/fret, in the order the guitar keeps them; without marks the result is
// empty.
QString placesOf(const TGuitarWidget &guitar)
{
    QStringList places;
    for (const TGuitarPosition &mark : guitar.marks())
        places.append(QStringLiteral("%1/%2").arg(mark.stringIndex).arg(mark.fret));
    return places.join(QLatin1Char(' '));
}

} // namespace

// The fretboard's model, hit-testing, marks, hover and position events, on
// a desktop guitar at the natural size of its picture (no parent window)
// and with real mouse events; the mobile guitar's scrolling to its marks.
class TestGuitarWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void naturalLayout();
    void clicksOnTheBands_data();
    void clicksOnTheBands();
    void markNote_data();
    void markNote();
    void marksAreCentredInTheirZones();
    void releaseOverAnotherPositionEndsThePressedOne();
    void stickyMarkAtAHigherFret();
    void hoverNamesTheNoteUnderThePointer();
    void mobileGuitarScrollsToItsMarks();

private:
    std::unique_ptr<TGuitarWidgetDesktop> m_guitar;
};

void TestGuitarWidget::init()
{
    // QSignalSpy can record an argument only when its type is registered under the name used in
    // the signal, so this has to precede the first spy.
    qRegisterMetaType<TNoteName>("TNoteName");
    m_guitar = std::make_unique<TGuitarWidgetDesktop>();
    m_guitar->updateLayout();
}

void TestGuitarWidget::cleanup()
{
    m_guitar.reset();
}

void TestGuitarWidget::naturalLayout()
{
    // The six bands end at 30 + 6 * 59 = 384, which leaves 6 pixels below them that belong to no
    // string.
    QCOMPARE(m_guitar->size(), QSize(2100, 390));
    QCOMPARE(m_guitar->buttonSize(), QSize(50, 50));
    QCOMPARE(m_guitar->stringTop(), 30);
    // The table has 21 entries, frets 0 to 20; a larger FretCount would read past its end.
    for (int f = 0; f < TGuitarPosition::FretCount; ++f)
        QCOMPARE(m_guitar->fretRight(f), kFretRight[f]);
    QCOMPARE(m_guitar->font().family(), QStringLiteral("Open Sans"));
    QCOMPARE(m_guitar->font().pixelSize(), 30);
}

void TestGuitarWidget::clicksOnTheBands_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QStringList>("events");
    // y = 120 lies in the band of string 1, from 89 to 148, and x = 1100 between the edges 1059
    // and 1168, so fret 8: B plus eight semitones is G.
    QTest::newRow("B string, fret 8") << QPoint(1100, 120) << QStringList{"G5 on", "G5 off"};
    // y = 5 is above the first band at 30, yet it still counts as string 0.
    QTest::newRow("above the first band") << QPoint(1100, 5) << QStringList{"C6 on", "C6 off"};
    QTest::newRow("open low E") << QPoint(40, 340) << QStringList{"E3 on", "E3 off"};
    QTest::newRow("below the six bands") << QPoint(1100, 386) << QStringList();
}

void TestGuitarWidget::clicksOnTheBands()
{
    QFETCH(QPoint, point);
    QFETCH(QStringList, events);
    QSignalSpy spy(m_guitar.get(), &TGuitarWidget::guitarEvent);
    // Without sticky marks the mark lives only as long as the button is held: one after the press,
    // none after the release.
    QTest::mousePress(m_guitar.get(), Qt::LeftButton, {}, point);
    if (!events.isEmpty())
        QCOMPARE(m_guitar->marks().size(), 1);
    QTest::mouseRelease(m_guitar.get(), Qt::LeftButton, {}, point);
    QCOMPARE(eventTexts(spy), events);
    QVERIFY(m_guitar->marks().isEmpty());
}

void TestGuitarWidget::markNote_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<QString>("places");
    // MIDI 60 can also be played at higher frets of the lower strings; the mark goes to the lowest
    // fret that has it.
    QTest::newRow("middle C") << 60 << "1/1";
    QTest::newRow("open A") << 45 << "4/0";
    QTest::newRow("lowest") << 40 << "5/0";
    QTest::newRow("highest") << 84 << "0/20";
    // The fretboard spans MIDI 40, the open low E, to 84, fret 20 of the top string. This row and
    // the next lie one semitone outside it.
    QTest::newRow("below the low E") << 39 << "";
    QTest::newRow("above fret 20") << 85 << "";
}

void TestGuitarWidget::markNote()
{
    QFETCH(int, midi);
    QFETCH(QString, places);
    m_guitar->markNote(TPitch::fromMidi(midi, {}, true), false);
    QCOMPARE(placesOf(*m_guitar), places);
}

void TestGuitarWidget::marksAreCentredInTheirZones()
{
    // buttonX is the left edge of a button 50 pixels wide, so 25 more gives its centre.
    QCOMPARE(m_guitar->buttonX(0) + 25, 39);
    QCOMPARE(m_guitar->buttonX(1) + 25, 162);

    // The blue button shows in the middle of a mark, on its string.
    m_guitar->markNote(TPitch(TNoteNameClass::nnC, 5), true);
    const QImage picture = m_guitar->grab().toImage();
    // The pixel is 20 below the middle of string 1, still inside the button, which reaches 25
    // below it.
    const QColor centre = picture.pixelColor(162, 30 + 59 + 29 + 20);
    QVERIFY2(centre.blue() > centre.red() + 60, qPrintable(centre.name()));
}

void TestGuitarWidget::releaseOverAnotherPositionEndsThePressedOne()
{
    QSignalSpy spy(m_guitar.get(), &TGuitarWidget::guitarEvent);
    // C is pressed and the release falls on another note's position; the off event must still name
    // C, or that note would never end.
    QTest::mousePress(m_guitar.get(), Qt::LeftButton, {}, positionPoint(1, 1));
    moveTo(m_guitar.get(), positionPoint(2, 3));
    QTest::mouseRelease(m_guitar.get(), Qt::LeftButton, {}, positionPoint(2, 3));
    QCOMPARE(eventTexts(spy), (QStringList{"C5 on", "C5 off"}));
    QVERIFY(m_guitar->marks().isEmpty());
}

void TestGuitarWidget::stickyMarkAtAHigherFret()
{
    QSignalSpy spy(m_guitar.get(), &TGuitarWidget::guitarEvent);
    m_guitar->setSticky(true);
    QTest::mouseClick(m_guitar.get(), Qt::LeftButton, {}, positionPoint(5, 5));
    // String 5, fret 5 sounds MIDI 45, the same A as the open string 4, so the mark has to stay
    // where it was clicked.
    QCOMPARE(placesOf(*m_guitar), QStringLiteral("5/5"));
    // The A's own position is the open A string, which holds no mark.
    m_guitar->unmarkNote(TPitch(TNoteNameClass::nnA, 3));
    QCOMPARE(placesOf(*m_guitar), QStringLiteral("5/5"));
    QTest::mouseClick(m_guitar.get(), Qt::LeftButton, {}, positionPoint(5, 5));
    QCOMPARE(placesOf(*m_guitar), QString());
    QCOMPARE(eventTexts(spy), (QStringList{"A3 on", "A3 off"}));

    // With false the first marked note is fixed: the click on it neither removes the mark nor
    // sends an event, so the spy stays at 2.
    m_guitar->markNotes({TPitch(TNoteNameClass::nnE, 3)}, false);
    QTest::mouseClick(m_guitar.get(), Qt::LeftButton, {}, positionPoint(5, 0));
    QCOMPARE(placesOf(*m_guitar), QStringLiteral("5/0"));
    QCOMPARE(spy.size(), 2);
}

void TestGuitarWidget::hoverNamesTheNoteUnderThePointer()
{
    m_guitar->setTreatAsSharp(true);
    // String 0, fret 2 is MIDI 64 + 2 = 66, a black key, whose name depends on the spelling.
    moveTo(m_guitar.get(), positionPoint(0, 2));
    QCOMPARE(m_guitar->hover().pitch, TPitch(TNoteNameClass::nnFsh, 5));
    QCOMPARE(m_guitar->hover().name, noteNameDisplayText(TNoteNameClass::nnFsh));
    // A new spelling from the hub renames the hover at once.
    QMap<int, TNoteName> spelling;
    // The map is keyed by semitone above C: 66 modulo 12 is 6.
    spelling.insert(6, TNoteNameClass::nnGfl);
    m_guitar->setNoteLabels(spelling);
    QCOMPARE(m_guitar->hover().pitch, TPitch(TNoteNameClass::nnGfl, 5));
    // String 1, fret 7 is 59 + 7 = 66 again, so only the string in the hover changes.
    moveTo(m_guitar.get(), positionPoint(1, 7));
    QCOMPARE(m_guitar->hover().stringIndex, 1);
    QCOMPARE(m_guitar->hover().pitch, TPitch(TNoteNameClass::nnGfl, 5));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_guitar.get(), &leave);
    // A fret of -1 means that nothing is hovered.
    QCOMPARE(m_guitar->hover().fret, -1);
    QVERIFY(m_guitar->hover().name.isEmpty());
}

void TestGuitarWidget::mobileGuitarScrollsToItsMarks()
{
    QScrollArea area;
    area.resize(500, 420);
    // The scroll area takes ownership in setWidget, so the guitar goes with the area at the end of
    // the case.
    auto *guitar = new TGuitarWidgetMobile(&area);
    area.setWidget(guitar);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    guitar->updateLayout();
    QVERIFY(guitar->width() > area.width());
    // This C is MIDI 84, at fret 20, far to the right of the 500 pixels in view.
    guitar->markNote(TPitch(TNoteNameClass::nnC, 7), true);
    guitar->scrollToMarks();
    const int x = guitar->buttonX(guitar->marks().first().fret);
    const int value = area.horizontalScrollBar()->value();
    // The view has to move, but not beyond the left edge of the mark, which would cut it off.
    QVERIFY2(value > 0 && value <= x, qPrintable(QStringLiteral("%1 for %2").arg(value).arg(x)));
}

KORVEL_TEST_MAIN(TestGuitarWidget)
#include "tst_guitarwidget.moc"

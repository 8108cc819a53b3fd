/*
 * Drives a piano widget through its own methods and through simulated mouse events, then reads
 * back its geometry, its marks and the pianoEvent signals it sent. A new piano comes from
 * NaturalPiano::make in init for each test function and data row, so modes such as sticky or one
 * octave don't reach the next test. A QSignalSpy collects the events, and the helpers turn them
 * into texts such as "C5 on". Octaves are numbered so that C5 is key 60. The last test builds its
 * own piano inside a scroll area.
 */
#include "drill/instruments/pianowidgetmobile.h"
#include "support/naturalpiano.h"
#include "support/testregistry.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(TNoteName)

namespace {

using namespace NaturalPiano;

TPitch pitch(TNoteName name, int octave)
{
    return TPitch(name, octave);
}

// The third argument is the velocity, and zero means the release: C, 5, 119 reads "C5 on" and C,
// 5, 0 reads "C5 off".
QString eventText(const QList<QVariant> &arguments)
{
    return QStringLiteral("%1%2 %3")
        .arg(noteNameCode(arguments.at(0).value<TNoteName>()))
        .arg(arguments.at(1).toInt())
        .arg(arguments.at(2).toInt() > 0 ? QStringLiteral("on") : QStringLiteral("off"));
}

QStringList eventTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(eventText(arguments));
    return texts;
}

} // namespace

// The piano's keyboard model, hit-testing, marks and key events, on a
// desktop piano at the natural size of its key images and with real mouse
// events; the mobile piano's scrolling to its marks.
class TestPianoWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void naturalLayout();
    void keyAt_data();
    void keyAt();
    void oneOctaveKeys();
    void marks();
    void markNotesFixesTheFirst();
    void clickPressesAndReleases();
    void releaseOverAnotherKeyEndsThePressedKey();
    void stickyClicksToggle();
    void disabledPianoIsSilent();
    void mobilePianoScrollsToItsMarks();

private:
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
};

void TestPianoWidget::init()
{
    m_piano = NaturalPiano::make();
}

void TestPianoWidget::cleanup()
{
    m_piano.reset();
}

void TestPianoWidget::naturalLayout()
{
    // The white keys run from A1 (21) to A8 (105): seven octaves of 7 and one more make 50, and
    // 3100 / 50 gives 62 pixels a key.
    QCOMPARE(m_piano->size(), QSize(3100, whiteKeyHeight));
    QCOMPARE(m_piano->whiteKeyPitch(), keyPitch);
    QCOMPARE(m_piano->blackKeyWidth(), 42);
    QCOMPARE(m_piano->blackKeyHeight(), 137);
    QCOMPARE(m_piano->whiteKeyCount(), 50);
    QCOMPARE(m_piano->labelFont().pixelSize(), 20);
}

void TestPianoWidget::keyAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("sharps");
    QTest::addColumn<bool>("spellCSharp");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("velocity");

    // Column 24 is D4; its upper left corner lies under C sharp.
    const int dLeft = 24 * keyPitch;
    // Velocity grows down the key, from 50 at the top edge to 126 in the last row, and is scaled
    // to the key's own height: y 136 gives 126 on a black key 137 high, while the longer white key
    // reaches 126 at whiteKeyHeight - 1.
    QTest::newRow("upper part right of C sharp") << QPoint(dLeft + 2, 20) << true << false << 61
                                                 << "C#5" << 61;
    QTest::newRow("low on the same key") << QPoint(dLeft + 2, lowY) << true << false << 62
                                         << "D5" << 119;
    QTest::newRow("flats without a spelling")
        << QPoint(dLeft + 2, 20) << false << false << 61 << "D-5" << 61;
    QTest::newRow("the spelling map wins")
        << QPoint(dLeft + 2, 20) << false << true << 61 << "C#5" << 61;
    QTest::newRow("top edge of a white key") << QPoint(dLeft + 30, 0) << true << false << 62
                                             << "D5" << 50;
    QTest::newRow("front end of a white key")
        << QPoint(dLeft + 30, whiteKeyHeight - 1) << true << false << 62 << "D5" << 126;
    QTest::newRow("front end of a black key") << QPoint(dLeft + 2, 136) << true << false << 61
                                              << "C#5" << 126;
    QTest::newRow("lowest key") << QPoint(5, lowY) << true << false << 21 << "A1" << 119;
    QTest::newRow("middle C") << whiteColumn(23) << true << false << 60 << "C5" << 119;
    // x 3300 lies beyond the keyboard's 3100 pixels and still counts as the last key, 105, not as
    // a miss.
    QTest::newRow("right of the last key") << QPoint(3300, lowY) << true << false << 105
                                           << "A8" << 119;
}

void TestPianoWidget::keyAt()
{
    QFETCH(QPoint, point);
    QFETCH(bool, sharps);
    QFETCH(bool, spellCSharp);
    QFETCH(int, key);
    QFETCH(QString, note);
    QFETCH(int, velocity);
    m_piano->setTreatAsSharp(sharps);
    QMap<int, TNoteName> spelling;
    // The map is keyed by the semitone above C: entry 1 names key 61 and outweighs
    // setTreatAsSharp(false), which alone would give D flat.
    if (spellCSharp)
        spelling.insert(1, TNoteNameClass::nnCsh);
    m_piano->setNoteLabels(spelling);

    const TPianoKey hit = m_piano->keyAt(point.x(), point.y());
    QCOMPARE(hit.midiNote, key);
    QCOMPARE(noteNameCode(hit.pitch.noteName) + QString::number(hit.pitch.octave), note);
    QCOMPARE(hit.velocity, velocity);
    QVERIFY(hit.removable);
}

void TestPianoWidget::oneOctaveKeys()
{
    m_piano->setOneOctave(true);
    QCOMPARE(m_piano->lowestKey(), 60);
    QCOMPARE(m_piano->highestKey(), 72);
    QCOMPARE(m_piano->whiteKeyCount(), 8);
    QCOMPARE(m_piano->size(), QSize(8 * keyPitch, whiteKeyHeight));
    QCOMPARE(m_piano->keyAt(5, lowY).midiNote, 60);
    QCOMPARE(m_piano->keyAt(keyPitch + 2, 20).midiNote, 61);
    QCOMPARE(m_piano->keyAt(7 * keyPitch + 5, lowY).midiNote, 72);
    // A click right of the last key counts as the last key.
    QCOMPARE(m_piano->keyAt(9 * keyPitch, lowY).midiNote, 72);
    QCOMPARE(m_piano->keyAt(9 * keyPitch, 20).midiNote, 72);
}

void TestPianoWidget::marks()
{
    // With C5 at 60, G1 is 12 + 7 = 19 and B8 is 96 + 11 = 107. Both fall outside 21 to 105 and
    // leave no mark.
    m_piano->markNote(pitch(TNoteNameClass::nnG, 1), true); // below A0
    m_piano->markNote(pitch(TNoteNameClass::nnB, 8), true); // above A7
    QVERIFY(m_piano->marks().isEmpty());

    // Marking a marked key again adds no second entry. 80 is the velocity of a mark that has no
    // click behind it.
    m_piano->markNote(pitch(TNoteNameClass::nnCsh, 5), true);
    m_piano->markNote(pitch(TNoteNameClass::nnCsh, 5), false);
    QCOMPARE(markedKeys(*m_piano), QList<int>{61});
    QCOMPARE(m_piano->marks().first().velocity, 80);
    QCOMPARE(m_piano->marks().first().name, noteNameDisplayText(TNoteNameClass::nnCsh));

    // The enharmonic spelling finds the marked key.
    m_piano->unmarkNote(pitch(TNoteNameClass::nnDfl, 5));
    QVERIFY(m_piano->marks().isEmpty());
}

// markNotes drops what was marked before, here A3, then marks the list in its order. The flag
// false reaches the first note alone: C is fixed while E and G stay removable.
void TestPianoWidget::markNotesFixesTheFirst()
{
    const QList<TPitch> chord{pitch(TNoteNameClass::nnC, 5), pitch(TNoteNameClass::nnE, 5),
                              pitch(TNoteNameClass::nnG, 5)};
    m_piano->markNote(pitch(TNoteNameClass::nnA, 3), true);
    m_piano->markNotes(chord, false);
    QCOMPARE(markedKeys(*m_piano), (QList<int>{60, 64, 67}));
    QCOMPARE(m_piano->marks().at(0).removable, false);
    QCOMPARE(m_piano->marks().at(1).removable, true);
    QCOMPARE(m_piano->marks().at(2).removable, true);
    // markedNotes works on the list it is given: E is already in it and keeps its place at the
    // front, and the missing C and G follow in the order of the marks.
    QList<TPitch> out{pitch(TNoteNameClass::nnE, 5)};
    m_piano->markedNotes(out);
    QCOMPARE(out, (QList<TPitch>{chord.at(1), chord.at(0), chord.at(2)}));
}

void TestPianoWidget::clickPressesAndReleases()
{
    QSignalSpy events(m_piano.get(), &TPianoWidget::pianoEvent);
    m_piano->setTreatAsSharp(true);
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, whiteColumn(23));
    QCOMPARE(markedKeys(*m_piano), QList<int>{60});
    QCOMPARE(events.last().at(2).toInt(), 119);
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, whiteColumn(23));
    QVERIFY(m_piano->marks().isEmpty());
    QCOMPARE(eventTexts(events), (QStringList{"C5 on", "C5 off"}));
    QCOMPARE(events.last().at(2).toInt(), 0);
}

void TestPianoWidget::releaseOverAnotherKeyEndsThePressedKey()
{
    // A drag from middle C to the E above: the C ends, wherever the
    // pointer was let go, and no key stays marked.
    QSignalSpy events(m_piano.get(), &TPianoWidget::pianoEvent);
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, whiteColumn(23));
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, whiteColumn(25));
    QCOMPARE(eventTexts(events), (QStringList{"C5 on", "C5 off"}));
    QVERIFY(m_piano->marks().isEmpty());
}

void TestPianoWidget::stickyClicksToggle()
{
    QSignalSpy events(m_piano.get(), &TPianoWidget::pianoEvent);
    m_piano->setSticky(true);
    m_piano->markNotes({pitch(TNoteNameClass::nnA, 5)}, false);

    QTest::mouseClick(m_piano.get(), Qt::LeftButton, {}, whiteColumn(23));
    // Marks stand in the order they were made, not by key, so the fixed A (69) comes before the C
    // (60).
    QCOMPARE(markedKeys(*m_piano), (QList<int>{69, 60}));
    QTest::mouseClick(m_piano.get(), Qt::LeftButton, {}, whiteColumn(23));
    QCOMPARE(markedKeys(*m_piano), QList<int>{69});
    // The fixed mark stays and says nothing.
    QTest::mouseClick(m_piano.get(), Qt::LeftButton, {}, whiteColumn(28));
    QCOMPARE(markedKeys(*m_piano), QList<int>{69});
    // Two clicks on C gave two events, so in sticky mode the press and the release of a click send
    // one event between them.
    QCOMPARE(eventTexts(events), (QStringList{"C5 on", "C5 off"}));
}

void TestPianoWidget::disabledPianoIsSilent()
{
    QSignalSpy events(m_piano.get(), &TPianoWidget::pianoEvent);
    m_piano->setEnabled(false);
    QTest::mouseClick(m_piano.get(), Qt::LeftButton, {}, whiteColumn(23));
    QVERIFY(events.isEmpty());
    QVERIFY(m_piano->marks().isEmpty());
}

void TestPianoWidget::mobilePianoScrollsToItsMarks()
{
    QScrollArea area;
    area.resize(400, 300);
    // setWidget makes the scroll area the piano's owner, so there is no delete here.
    auto *piano = new TPianoWidgetMobile;
    area.setWidget(piano);
    piano->setScrollArea(&area);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The mobile piano gives a white key one pixel more than keyPitch, which adds 50 pixels over
    // 50 keys.
    QCOMPARE(piano->size(), QSize(50 * keyPitch + 50, whiteKeyHeight));
    piano->markNote(pitch(TNoteNameClass::nnA, 8), true);
    piano->scrollToMarks();
    // Key 105 is white key 49, counted from 0. With a pitch of 62 it starts at 1 + 49 * 63 = 3088.
    // For an area 400 wide the scroll position must then lie from 2689 to 3088, which keeps the
    // key's left edge in view.
    const int x = piano->keyX(105);
    QCOMPARE(x, 1 + 49 * (keyPitch + 1));
    QVERIFY(area.horizontalScrollBar()->value() > x - area.width());
    QVERIFY(area.horizontalScrollBar()->value() <= x);
}

KORVEL_TEST_MAIN(TestPianoWidget)
#include "tst_pianowidget.moc"

/*
 * Tests a key signature through its whole use: set from a standard count, edited one accidental at
 * a time, checked against an expected key, laid out, hit, stored as XML and painted. Three helpers
 * carry the comparisons: positionsOf flattens a signature to staff positions, while written and
 * readInto take its element through a buffer in memory. Tests that need a signature build their
 * own, so they share nothing but the fonts loaded at the start. Before the accidentals are
 * measured or drawn, setStandard, layoutAccidentals and layout have to run in that order.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationkeysig.h"
#include "notation/view/canvasqt.h"
#include "support/referenceimage.h"
#include "support/staffpicture.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>

using N = TNoteNameClass;
using Clef = TClefTypeClass;

namespace {

constexpr int flat = static_cast<int>(TNotationAccidentalType::Flat);
constexpr int sharp = static_cast<int>(TNotationAccidentalType::Sharp);

// Puts the positions in index order, so that one comparison covers count, order and height.
// Positions grow downwards by 5 for each staff step, with 0 on the middle line: in the treble clef
// B is 0 and the E above it is -15.
QList<int> positionsOf(const TNotationKeySig &keySig)
{
    QList<int> positions;
    for (int i = 0; i < keySig.count(); ++i)
        positions << keySig.accidentalAt(i)->staffPosition;
    return positions;
}

// Writes the signature's element alone, without a score around it. The bytes are returned by value
// and so outlive the local buffer.
QByteArray written(const TNotationKeySig &keySig)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    keySig.write(&writer);
    return buffer.data();
}

// Returns the error text of read, which is empty when the element was accepted. The bytes come by
// value because QBuffer needs a non-const array that lives as long as it does.
QString readInto(QByteArray xml, TNotationKeySig &keySig)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    // read starts from an element the reader already stands on, so that step is taken here. The
    // text for a missing element is not empty, so such input cannot pass for success.
    if (!reader.readNextStartElement(name))
        return QStringLiteral("no element");
    return keySig.read(&reader);
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot it is
// named after. A test that is not declared here is not run.
class TestNotationKeySig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standardPositions_data();
    void standardPositions();
    void secondClickRemovesTheAccidental();
    void editRefusesFarPitches();
    void clampEditPitch_data();
    void clampEditPitch();
    void checkAnswer_data();
    void checkAnswer();
    void layoutPlacesLeftToRight();
    void hitAccidental_data();
    void hitAccidental();
    void elementRoundTrip();
    void elementErrors_data();
    void elementErrors();
    void referenceImage();
};

// The loader returns an error text, empty on success. When this slot fails Qt Test skips the other
// tests, so missing fonts do not show up as wrong measurements.
void TestNotationKeySig::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

// Kind 0 stands for sharps, 1 for flats and 2 for neither. The bass rows are the treble rows moved
// down by 10 and the alto rows by 5: the flats 0, -15, 5 become 10, -5, 15 in the bass.
void TestNotationKeySig::standardPositions_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("three flats, treble") << int(Clef::ctTreble) << 1 << 3 << QList<int>{0, -15, 5};
    QTest::newRow("three flats, bass") << int(Clef::ctBass) << 1 << 3 << QList<int>{10, -5, 15};
    QTest::newRow("three flats, alto") << int(Clef::ctAlto) << 1 << 3 << QList<int>{5, -10, 10};
    QTest::newRow("three flats, tenor") << int(Clef::ctTenor) << 1 << 3
                                        << QList<int>{-5, -20, 0};
    QTest::newRow("four sharps, treble") << int(Clef::ctTreble) << 0 << 4
                                         << QList<int>{-20, -5, -25, -10};
    QTest::newRow("four sharps, bass") << int(Clef::ctBass) << 0 << 4
                                       << QList<int>{-10, 5, -15, 0};
    QTest::newRow("four sharps, alto") << int(Clef::ctAlto) << 0 << 4
                                       << QList<int>{-15, 0, -20, -5};
    // The tenor sharps are not a shifted treble row. Moved up by 5 they would be -25, -10, -30,
    // -15, so F and G go an octave (35) lower, to 10 and 5.
    QTest::newRow("four sharps, tenor") << int(Clef::ctTenor) << 0 << 4
                                        << QList<int>{10, -10, 5, -15};
    QTest::newRow("no clef uses the treble row") << int(Clef::ctNone) << 0 << 2
                                                 << QList<int>{-20, -5};
    // There are seven notes to flatten, so the accidentals stop at seven, while keyCount keeps the
    // nine that was asked for.
    QTest::newRow("nine flats show seven") << int(Clef::ctTreble) << 1 << 9
                                           << QList<int>{0, -15, 5, -10, 10, -5, 15};
    QTest::newRow("kind none adds nothing") << int(Clef::ctTreble) << 2 << 3 << QList<int>{};
}

void TestNotationKeySig::standardPositions()
{
    QFETCH(int, clef);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QList<int>, positions);
    TNotationKeySig keySig;
    // The clef has to be set before setStandard, which gives the accidentals their positions.
    keySig.clefType = static_cast<TClefTypeClass::Type>(clef);
    keySig.setStandard(count, kind);
    QCOMPARE(positionsOf(keySig), positions);
    QCOMPARE(keySig.keyCount, count);
    for (int i = 0; i < keySig.count(); ++i)
        QCOMPARE(keySig.accidentalAt(i)->accidentalType, kind == 1 ? flat : sharp);
    if (kind != 2)
        QCOMPARE(keySig.standardCount(kind), positions.size());
    // Asks about the opposite kind: the expression turns 0 into 1, and both 1 and 2 into 0. Sharps
    // are not a standard set of flats, hence -1, but an empty signature passes as a standard one
    // with 0 accidentals.
    QCOMPARE(keySig.standardCount(1 - qMin(kind, 1)), positions.isEmpty() ? 0 : -1);
}

void TestNotationKeySig::secondClickRemovesTheAccidental()
{
    TNotationKeySig keySig;
    keySig.kind = TNotationKeySig::Sharps;
    // Index 0 equals the count of the empty signature, so the accidental is added.
    QVERIFY(keySig.editAccidental(N::nnF, 6, 0, false));
    QCOMPARE(keySig.count(), 1);
    QCOMPARE(keySig.accidentalAt(0)->accidentalType, sharp);
    QVERIFY(keySig.editAccidental(N::nnC, 6, 1, false));
    QCOMPARE(keySig.count(), 2);
    // C already holds index 1, so G takes its place and the count stays at 2. That is why removing
    // F below leaves 1.
    QVERIFY(keySig.editAccidental(N::nnG, 6, 1, false));
    QCOMPARE(keySig.accidentalAt(1)->noteName, TNoteName(N::nnG));
    // The same note at its own index is taken away, and G moves from index 1 to 0.
    QVERIFY(keySig.editAccidental(N::nnF, 6, 0, false));
    QCOMPARE(keySig.count(), 1);
    QCOMPARE(keySig.accidentalAt(0)->noteName, TNoteName(N::nnG));
    // Sharps fixed the sign of a new accidental, whereas in Free it starts as a natural.
    keySig.kind = TNotationKeySig::Free;
    QVERIFY(keySig.editAccidental(N::nnB, 5, 0, true));
    QCOMPARE(keySig.accidentalAt(0)->accidentalType,
             int(TNotationAccidentalType::Natural));
}

// In the treble clef C8 would lie at -75 and A6 lies at -30. The final count of 1 shows that the
// refused edit left nothing behind.
void TestNotationKeySig::editRefusesFarPitches()
{
    TNotationKeySig keySig;
    keySig.kind = TNotationKeySig::Flats;
    QVERIFY(!keySig.editAccidental(N::nnC, 8, 0, true));
    QVERIFY(keySig.editAccidental(N::nnA, 6, 0, true));
    QCOMPARE(keySig.count(), 1);
}

// The treble range runs from -25 to 25. E7 would lie at -50 and is brought to -25, C5 would lie at
// 30 and is brought to 25, and D5 is at 25 already, the lowest place inside.
void TestNotationKeySig::clampEditPitch_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("position");
    QTest::newRow("too high") << int(N::nnE) << 7 << -25;
    QTest::newRow("too low") << int(N::nnC) << 5 << 25;
    QTest::newRow("inside") << int(N::nnD) << 5 << 25;
}

void TestNotationKeySig::clampEditPitch()
{
    QFETCH(int, name);
    QFETCH(int, octave);
    QFETCH(int, position);
    TNoteName note = static_cast<TNoteName>(name);
    // Note and octave are both changed in place, so they are judged together by the position they
    // give.
    TNotationKeySig::clampEditPitch(note, octave, Clef::ctTreble);
    QCOMPARE(staffPosition(note, octave, false, Clef::ctTreble, 0), position);
}

void TestNotationKeySig::checkAnswer_data()
{
    QTest::addColumn<int>("answerKind");
    QTest::addColumn<int>("answerCount");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<bool>("expectedSharps");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QList<bool>>("black");
    // The missing C sharp counts as wrong but has no accidental to colour, so the list holds just
    // the black F sharp.
    QTest::newRow("F sharp alone for D major") << 0 << 1 << 2 << true << false << 2 << 1
                                               << QList<bool>{true};
    QTest::newRow("D major itself") << 0 << 2 << 2 << true << true << 2 << 0
                                    << QList<bool>{true, true};
    QTest::newRow("flats for sharps") << 1 << 2 << 2 << true << false << 2 << 2
                                      << QList<bool>{false, false};
    // The total is 1 although C major has no accidentals, so a right answer still has something to
    // count.
    QTest::newRow("nothing for C major") << 2 << 0 << 0 << true << true << 1 << 0
                                         << QList<bool>{};
    QTest::newRow("a flat for C major") << 1 << 1 << 0 << true << false << 1 << 1
                                        << QList<bool>{false};
}

void TestNotationKeySig::checkAnswer()
{
    QFETCH(int, answerKind);
    QFETCH(int, answerCount);
    QFETCH(int, expectedCount);
    QFETCH(bool, expectedSharps);
    QFETCH(bool, right);
    QFETCH(int, total);
    QFETCH(int, wrong);
    QFETCH(QList<bool>, black);
    TNotationKeySig keySig;
    keySig.setStandard(answerCount, answerKind);
    // No row expects -1, so an output that was not filled in fails the comparison.
    int totalOut = -1;
    int wrongOut = -1;
    QCOMPARE(keySig.checkAnswer(TKeySignature(expectedCount, expectedSharps), totalOut, wrongOut),
             right);
    QCOMPARE(totalOut, total);
    QCOMPARE(wrongOut, wrong);
    // checkAnswer changes the signature too: the mode becomes Highlight, right accidentals turn
    // black and wrong ones red.
    QCOMPARE(keySig.editMode, int(TNotationEditMode::Highlight));
    for (int i = 0; i < black.size(); ++i)
        QCOMPARE(keySig.accidentalAt(i)->currentColour,
                 black.at(i) ? QColor(Qt::black) : QColor(Qt::red));
}

void TestNotationKeySig::layoutPlacesLeftToRight()
{
    TNotationKeySig keySig;
    keySig.gap = 2;
    keySig.layout(true);
    // The extra parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(keySig.bounds, (TNotationRect{0, 0, 2, 1}));
    keySig.setStandard(3, TNotationKeySig::Sharps);
    keySig.layoutAccidentals();
    keySig.layout(true);
    for (int i = 1; i < keySig.count(); ++i) {
        const TNotationAccidental *previous = keySig.accidentalAt(i - 1);
        const TNotationAccidental *current = keySig.accidentalAt(i);
        // The gap lies between edges, not origins: bounds is relative to position, so both are
        // added before comparing.
        QCOMPARE(current->position.x + current->bounds.left,
                 previous->position.x + previous->bounds.right + 2);
    }
    const TNotationAccidental *first = keySig.accidentalAt(0);
    QCOMPARE(keySig.bounds.left, first->position.x + first->bounds.left - 2);
    bool same = true;
    QCOMPARE(keySig.insertX(N::nnF, 6, 0, false, same), first->position.x);
    QVERIFY(same);
    const TNotationAccidental *last = keySig.accidentalAt(2);
    // Index 3 is past the last of the three accidentals. The place offered is 8 beyond the last
    // right edge, not the gap of 2.
    QCOMPARE(keySig.insertX(N::nnA, 5, 3, false, same), last->position.x + last->bounds.right + 8);
}

void TestNotationKeySig::hitAccidental_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("after");
    // dx from the left edge (which >= 0) or past the right edge (dx < 0
    // counts from the right edge of accidental -which - 1).
    QTest::newRow("on the second accidental") << 1 << 1 << 1 << false;
    QTest::newRow("past the last") << -3 << 3 << 3 << true;
    // Index 0 comes with the flag set here, so the flag marks a hit beside the accidentals and not
    // just one behind them.
    QTest::newRow("left of everything") << 0 << -40 << 0 << true;
}

void TestNotationKeySig::hitAccidental()
{
    QFETCH(int, which);
    QFETCH(int, dx);
    QFETCH(int, index);
    QFETCH(bool, after);
    TNotationKeySig keySig;
    keySig.gap = 2;
    keySig.setStandard(3, TNotationKeySig::Flats);
    keySig.layoutAccidentals();
    keySig.layout(true);
    // Negative values are shifted by one because 0 already means the first accidental: -3 gives 3
    // - 1 = 2, the last of the three.
    const TNotationAccidental *target = keySig.accidentalAt(which >= 0 ? which : -which - 1);
    const int x = which >= 0 ? target->position.x + target->bounds.left + dx
                             : target->position.x + target->bounds.right + dx;
    TNotationHover hit;
    keySig.hitAccidental(x, 0, hit);
    QCOMPARE(hit.accidentalIndex, index);
    QCOMPARE(hit.accidentalAfter, after);
}

void TestNotationKeySig::elementRoundTrip()
{
    TNotationKeySig keySig;
    keySig.setStandard(3, TNotationKeySig::Flats);
    keySig.accidentalAt(1)->currentColour = Qt::red;
    const QByteArray xml = written(keySig);
    // pos counts staff steps upwards: -15 is written as 3 and 5 as -1, while 0 is left out. The
    // highlight attribute comes from the red colour set above.
    QCOMPARE(xml, QByteArray("<keySigEdit edit-mode=\"Normal\"><acc acc=\"Flat\"/>"
                             "<acc acc=\"Flat\" pos=\"3\" highlight=\"yes\"/>"
                             "<acc acc=\"Flat\" pos=\"-1\"/></keySigEdit>"));
    TNotationKeySig copy;
    QCOMPARE(readInto(xml, copy), QString());
    QCOMPARE(positionsOf(copy), positionsOf(keySig));
    // The element stores neither kind nor count, so the three flats are recognised from the
    // accidentals themselves.
    QCOMPARE(copy.standardCount(TNotationKeySig::Flats), 3);
    QCOMPARE(copy.accidentalAt(1)->currentColour, QColor(Qt::red));
    QCOMPARE(written(copy), xml);
}

void TestNotationKeySig::elementErrors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // The literal is wrapped because Qt Test stores a bare one as a QString, which would not match
    // this column. The error column relies on exactly that.
    QTest::newRow("position 11") << QByteArray("<keySigEdit><acc acc=\"Flat\" pos=\"11\"/></keySigEdit>")
                                 << "Invalid key sig acc position 11";
    QTest::newRow("type None") << QByteArray("<keySigEdit><acc acc=\"None\"/></keySigEdit>")
                               << "Missing key sig acc type";
    QTest::newRow("no attributes") << QByteArray("<keySigEdit><acc/></keySigEdit>")
                                   << "Missing key sig acc type";
    QTest::newRow("unknown type") << QByteArray("<keySigEdit><acc acc=\"Quarter\"/></keySigEdit>")
                                  << "Unrecognised keysig acc-type Quarter";
    QTest::newRow("unknown acc attribute")
        << QByteArray("<keySigEdit><acc acc=\"Flat\" size=\"2\"/></keySigEdit>")
        << "Unrecognised key sig acc attribute name=size value=2";
    QTest::newRow("unknown mode") << QByteArray("<keySigEdit edit-mode=\"Wild\"/>")
                                  << "Unrecognised key-sig edit-mode Wild";
    // gap is a field of the signature but not part of its element, so it is refused like an
    // unknown name.
    QTest::newRow("unknown attribute") << QByteArray("<keySigEdit gap=\"3\"/>")
                                       << "Unrecognised key-sig attribute name=gap value=3";
    QTest::newRow("unknown child") << QByteArray("<keySigEdit><note/></keySigEdit>")
                                   << "Unexpected measure element name note";
}

void TestNotationKeySig::elementErrors()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    TNotationKeySig keySig;
    QCOMPARE(readInto(xml, keySig), error);
}

void TestNotationKeySig::referenceImage()
{
    const TClefTypeClass::Type clefs[] = {Clef::ctTreble, Clef::ctBass, Clef::ctAlto,
                                          Clef::ctTenor};
    const QImage picture =
        staffPicture(QSize(520, 100), 50, [&](TCanvas *canvas, int middle) {
        int x = 10;
        for (TClefTypeClass::Type clef : clefs) {
            for (int kind : {TNotationKeySig::Flats, TNotationKeySig::Sharps}) {
                TNotationKeySig keySig;
                keySig.clefType = clef;
                keySig.gap = 1;
                keySig.setStandard(kind == TNotationKeySig::Flats ? 3 : 4, kind);
                keySig.layoutAccidentals();
                keySig.layout(true);
                // Taking off bounds.left puts the left edge, not the origin, at x. With x at 10
                // and bounds.left at -1 the position becomes 11.
                keySig.position.x = x - keySig.bounds.left;
                keySig.draw(canvas, 0, middle);
                x += keySig.width() + 20;
            }
            // x has already moved 20 past the signature, so the line falls in the middle of that
            // space. It is as tall as a staff of five lines.
            canvas->drawLine(x - 10, middle - 20, x - 10, middle + 20, 1, Qt::black);
        }
        });
    const QString error = TReferenceImage::check(
        picture, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/keysig-clefs.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The class is declared in a source file, so the code that Qt's moc makes for it has to be
// included after it.
KORVEL_TEST_MAIN(TestNotationKeySig)
#include "tst_notationkeysig.moc"

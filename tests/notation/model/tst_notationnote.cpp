/*
 * Checks the pitch, accidental, tie and XML behaviour of a single notation note and of lists of
 * notes. The accidental tests set up a state from a key and resolve notes against it in order, so
 * each result can depend on the notes before it. Other tests cover look-up and comparison by
 * spelling or by sound, and the layout values that follow from a clef. The XML tests write a note
 * to a memory buffer and read one back, where an empty string means that reading succeeded. Octave
 * 5 is the default octave, and its C is MIDI note 60.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationnames.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationnotelist.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>

using N = TNoteNameClass;

class TestNotationNote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newNoteDefaults();
    void keyOfTwoSharpsInOneBar();
    void forceShowsSignsInForce();
    void octaveOutsideTheStateNeitherReadsNorChangesIt_data();
    void octaveOutsideTheStateNeitherReadsNorChangesIt();
    void sameLetterNeighboursBothShowSigns();
    void lookUps();
    void matches_data();
    void matches();
    void layoutAndSign();
    void writtenElements_data();
    void writtenElements();
    void roundTrip();
    void readErrors_data();
    void readErrors();
    void readDoesNotSeeTrueAsTied();
};

namespace {

// Returns the bare element text, so the tests can compare it byte for byte, including the order of
// the attributes.
QByteArray writeNote(const TNotationNote &note, bool withPitch)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    note.write(&writer, withPitch);
    return buffer.data();
}

// The note is wrapped in a root element, so the first step enters the root and the second stops at
// the note, where read expects the reader to be. The text is taken by value because it is changed
// here, and the buffer works directly on this copy, which must outlive it. Returns the error text
// of read, empty on success.
QString readNote(QByteArray xml, TNotationNote &note)
{
    xml = "<r>" + xml + "</r>";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString name;
    reader.readNextStartElement(name);
    reader.readNextStartElement(name);
    return note.read(&reader);
}

TNotationNote *noteOf(TNotationNoteList &list, TNoteName name, int octave)
{
    return list.addNote(name, octave, false);
}

} // namespace

// Returns an error text, empty on success. A failure here stops the run before any test.
void TestNotationNote::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestNotationNote::newNoteDefaults()
{
    TNotationNote note;
    QCOMPARE(note.noteName, N::nnC);
    QCOMPARE(note.octave, 5);
    QVERIFY(note.editable);
    QCOMPARE(note.tieState, 0);
    // The staff position grows downwards by 5 for each letter step. C5 in the treble clef is at
    // 30, and A5, five steps higher, is at 30 - 25 = 5.
    QCOMPARE(note.setClef(TClefTypeClass::ctTreble, 0, false), 30);
    QCOMPARE(note.tieSide, 1);
    QCOMPARE(note.setClef(TClefTypeClass::ctTreble, 0, true), 0);
    note.noteName = N::nnA;
    QCOMPARE(note.setClef(TClefTypeClass::ctTreble, 0, false), 5);
    QCOMPARE(note.tieSide, 1);
    note.octave = 6;
    note.setClef(TClefTypeClass::ctTreble, 0, false);
    // An octave is seven steps or 35, so A6 lies at 5 - 35 = -30, and the tie side changes from 1
    // to 0.
    QCOMPARE(note.tieSide, 0);
}

void TestNotationNote::keyOfTwoSharpsInOneBar()
{
    TNotationAccidentalState state;
    initAccidentalState(state, 0, 2);
    TNotationNoteList notes;
    // Braced initialisers are evaluated from left to right, so the notes enter the list in the
    // order shown, which is also the order they are resolved in. F sharp is in the key and needs
    // no sign. The first F5 shows a natural, the second does not because that natural now holds,
    // and F6 shows one again because each octave is tracked by itself.
    const QList<QPair<TNotationNote *, int>> expected = {
        {noteOf(notes, N::nnFsh, 5), 0},
        {noteOf(notes, N::nnF, 5), int(TNotationAccidentalType::Natural)},
        {noteOf(notes, N::nnF, 5), 0},
        {noteOf(notes, N::nnF, 6), int(TNotationAccidentalType::Natural)},
        {noteOf(notes, N::nnCsh, 5), 0},
        {noteOf(notes, N::nnBfl, 4), int(TNotationAccidentalType::Flat)},
    };
    notes.resolveAllInBar(state, false);
    for (const auto &item : expected)
        QCOMPARE(item.first->accidentalType, item.second);
}

void TestNotationNote::forceShowsSignsInForce()
{
    TNotationAccidentalState state;
    initAccidentalState(state, 0, 2);
    TNotationAccidental sharp;
    sharp.noteName = N::nnFsh;
    // F sharp is already in the key and would show nothing; the second argument forces its sign.
    sharp.resolveInBar(state, true);
    QCOMPARE(sharp.accidentalType, int(TNotationAccidentalType::Sharp));
    TNotationAccidental natural;
    natural.noteName = N::nnG;
    // Forcing does not put a natural on a G that nothing has altered.
    natural.resolveInBar(state, true);
    QCOMPARE(natural.accidentalType, 0);
    TNotationAccidental none;
    none.noteName = N::nnNone;
    // Starts with a sign left over from before, to show that a note without a name has it cleared
    // and not merely ignored.
    none.accidentalType = 3;
    none.resolveInBar(state, true);
    QCOMPARE(none.accidentalType, 0);
}

void TestNotationNote::octaveOutsideTheStateNeitherReadsNorChangesIt_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("shown");
    // The state has no entry for octaves 0 and 10, so a note there shows the sign of its own name
    // and a plain note shows none.
    QTest::newRow("G# octave 10") << int(N::nnGsh) << 10 << int(TNotationAccidentalType::Sharp);
    QTest::newRow("G octave 10") << int(N::nnG) << 10 << 0;
    QTest::newRow("Bb octave 0") << int(N::nnBfl) << 0 << int(TNotationAccidentalType::Flat);
    // F sharp is in the key, yet its sign is shown, because the key is not looked up for an octave
    // outside the state.
    QTest::newRow("F# octave 10 in D major") << int(N::nnFsh) << 10 << int(TNotationAccidentalType::Sharp);
}

void TestNotationNote::octaveOutsideTheStateNeitherReadsNorChangesIt()
{
    QFETCH(int, name);
    QFETCH(int, octave);
    TNotationAccidentalState state;
    initAccidentalState(state, 0, 2);
    const TNotationAccidentalState before = state;
    TNotationAccidental note;
    note.noteName = TNoteName(name);
    note.octave = octave;
    note.resolveInBar(state, false);
    QTEST(note.accidentalType, "shown");
    // Comparing the whole state, and not one entry, also catches a write that lands on another
    // letter or octave.
    QVERIFY(memcmp(&before, &state, sizeof state) == 0);
}

void TestNotationNote::sameLetterNeighboursBothShowSigns()
{
    // F# then F natural earlier in the bar leave both without a sign.
    TNotationAccidentalState state;
    initAccidentalState(state, 2, 0);
    TNotationNoteList notes;
    TNotationNote *f = noteOf(notes, N::nnF, 5);
    TNotationNote *fSharp = noteOf(notes, N::nnFsh, 5);
    TNotationNote *g = noteOf(notes, N::nnG, 5);
    TNotationNote *gAgain = noteOf(notes, N::nnG, 5);
    notes.resolveAllInBar(state, false);
    // Clearing the signs by hand puts the notes in the situation described above, where neither F
    // would show which one it is.
    f->accidentalType = 0;
    fSharp->accidentalType = 0;
    // F and F sharp share a letter but differ in name, so both get their sign, the natural
    // included. The two Gs are the same note twice and stay without.
    notes.showSameLetterAccidentals();
    QCOMPARE(f->accidentalType, int(TNotationAccidentalType::Natural));
    QCOMPARE(fSharp->accidentalType, int(TNotationAccidentalType::Sharp));
    QCOMPARE(g->accidentalType, 0);
    QCOMPARE(gAgain->accidentalType, 0);
}

void TestNotationNote::lookUps()
{
    TNotationNoteList notes;
    noteOf(notes, N::nnE, 5);
    noteOf(notes, N::nnC, 5);
    noteOf(notes, N::nnC, 6);
    // The letter look-up ignores the accidental, so C sharp finds the C at index 1, but the octave
    // has to agree. The exact look-up further down does not accept C for C sharp.
    QCOMPARE(notes.indexOfLetter(N::nnCsh, 5), 1);
    QCOMPARE(notes.indexOfLetter(N::nnCsh, 4), -1);
    QCOMPARE(notes.indexOf(N::nnC, 6), 2);
    QCOMPARE(notes.indexOf(N::nnCsh, 6), -1);
    // An octave is 12 semitones, so C6 is 60 + 12 = 72.
    QCOMPARE(notes.indexOfMidi(72), 2);
    QCOMPARE(notes.count(), 3);
    // Asking for the index just past the end adds a default note, a C, so the count rises from 3
    // to 4. A caller that only wants to look must check the count first.
    QCOMPARE(notes.at(3)->noteName, N::nnC);
    QCOMPARE(notes.count(), 4);
    // A note taken from the list belongs to the caller, who has to delete it.
    TNotationNote *taken = notes.takeAt(0);
    QCOMPARE(taken->noteName, N::nnE);
    delete taken;
}

void TestNotationNote::matches_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("octaveA");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("octaveB");
    QTest::addColumn<bool>("sounding");
    QTest::addColumn<bool>("ignoreOctave");
    QTest::addColumn<bool>("match");
    // The octave number goes with the letter, so B sharp in octave 4 sounds as 59 + 1 = 60, the
    // same as C5. By spelling, both name and octave differ.
    QTest::newRow("B#4 C5 sounding") << int(N::nnBsh) << 4 << int(N::nnC) << 5 << true << false << true;
    QTest::newRow("B#4 C5 spelt") << int(N::nnBsh) << 4 << int(N::nnC) << 5 << false << false << false;
    // The two sound an octave apart, 49 and 61, so they match only when the octave is ignored, as
    // the next row shows.
    QTest::newRow("C#4 Db5 sounding, any octave") << int(N::nnCsh) << 4 << int(N::nnDfl) << 5 << true << true << true;
    QTest::newRow("C#4 Db5 sounding") << int(N::nnCsh) << 4 << int(N::nnDfl) << 5 << true << false << false;
    QTest::newRow("C4 C6 spelt, any octave") << int(N::nnC) << 4 << int(N::nnC) << 6 << false << true << true;
    QTest::newRow("C4 C6 spelt") << int(N::nnC) << 4 << int(N::nnC) << 6 << false << false << false;
}

void TestNotationNote::matches()
{
    QFETCH(int, a);
    QFETCH(int, octaveA);
    QFETCH(int, b);
    QFETCH(int, octaveB);
    TNotationCompare settings;
    QFETCH(bool, sounding);
    QFETCH(bool, ignoreOctave);
    settings.soundingPitch = sounding;
    settings.ignoreOctave = ignoreOctave;
    TNotationPitch first;
    first.noteName = TNoteName(a);
    first.octave = octaveA;
    TNotationPitch second;
    second.noteName = TNoteName(b);
    second.octave = octaveB;
    QTEST(first.matches(second, settings), "match");
    TNotationPitchList list;
    list.append(first.clone());
    // A list holding just this pitch must give the same answer as the direct comparison, under the
    // same settings.
    QTEST(list.contains(second, settings), "match");
}

void TestNotationNote::layoutAndSign()
{
    TNotationAccidental accidental;
    accidental.noteName = N::nnFsh;
    // The clef comes first because it sets the staff position, which placeSign then uses as the
    // height of the sign.
    accidental.setClef(TClefTypeClass::ctTreble, 0, false);
    accidental.accidentalType = int(TNotationAccidentalType::Sharp);
    accidental.placeSign();
    QCOMPARE(accidental.sign.glyph, 4);
    QCOMPARE(accidental.sign.y, accidental.staffPosition);
    accidental.layout(true);
    QVERIFY(accidental.bounds.isValid());
    accidental.noteName = N::nnNone;
    accidental.layout(true);
    // A note without a name still gets a small fixed box, so its bounds are not empty.
    QCOMPARE(accidental.bounds, (TNotationRect{0, 0, 6, 1}));
    accidental.setClef(TClefTypeClass::ctTreble, 0, false);
    // Setting the clef for a nameless note also removes the sign placed earlier.
    QCOMPARE(accidental.sign.glyph, 0);

    TNotationNote note;
    note.tieState = TNotationNote::TieSuppressed;
    note.dotCount = 2;
    note.tieIn = true;
    // Setting the clef starts the layout of the note afresh: a suppressed tie becomes an ordinary
    // one again, and the dots and the incoming tie are cleared. Values of this kind must be set
    // after the clef, or they are lost.
    note.setClef(TClefTypeClass::ctBass, 0, false);
    QCOMPARE(note.tieState, int(TNotationNote::TiedInSystem));
    QCOMPARE(note.dotCount, 0);
    QVERIFY(!note.tieIn);
    note.head.rect = {0, -5, 10, 5};
    note.staffPosition = 30;
    // At position 30 the box is wider than the head: its first value goes from 0 to -2 and its
    // third from 10 to 12. At position 20 it equals the head's box.
    QCOMPARE(note.headBoxForCollision(), (TNotationRect{-2, -5, 12, 5}));
    note.staffPosition = 20;
    QCOMPARE(note.headBoxForCollision(), (TNotationRect{0, -5, 10, 5}));
}

void TestNotationNote::writtenElements_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("withPitch");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("default without pitch") << int(N::nnC) << 5 << false << QByteArray("<note/>");
    // The default octave 5 is left out even when the pitch is written; octave 4 in the next row is
    // not. The expected text is wrapped in QByteArray because a plain literal would be stored as a
    // QString and not fit the column.
    QTest::newRow("default with pitch") << int(N::nnC) << 5 << true << QByteArray("<note note-name=\"C\"/>");
    QTest::newRow("octave 4") << int(N::nnCsh) << 4 << true << QByteArray("<note note-name=\"C#\" octave=\"4\"/>");
    // Without a name the octave is dropped too, although it differs from the default.
    QTest::newRow("no name") << int(N::nnNone) << 4 << true << QByteArray("<note/>");
}

void TestNotationNote::writtenElements()
{
    QFETCH(int, name);
    QFETCH(int, octave);
    QFETCH(bool, withPitch);
    TNotationNote note;
    note.noteName = TNoteName(name);
    note.octave = octave;
    QTEST(writeNote(note, withPitch), "xml");
}

void TestNotationNote::roundTrip()
{
    TNotationNote note;
    note.noteName = N::nnEflfl;
    note.octave = 9;
    note.editable = false;
    // The file format only knows tied or not tied. The break is therefore lost on the way, and the
    // copy comes back as tied within the system.
    note.tieState = TNotationNote::TiedAcrossBreak;
    note.backgroundColour = QColor(0x12, 0x34, 0x56);
    note.normalColour = Qt::blue;
    const QByteArray xml = writeNote(note, true);
    QCOMPARE(xml, QByteArray("<note background-color=\"#123456\" normal-color=\"#0000ff\" "
                             "note-name=\"Ebb\" octave=\"9\" editable=\"no\" tied=\"yes\"/>"));
    TNotationNote copy;
    QCOMPARE(readNote(xml, copy), QString());
    QCOMPARE(copy.noteName, note.noteName);
    QCOMPARE(copy.octave, 9);
    QVERIFY(!copy.editable);
    QCOMPARE(copy.tieState, int(TNotationNote::TiedInSystem));
    QCOMPARE(copy.backgroundColour, note.backgroundColour);
    QCOMPARE(copy.normalColour, note.normalColour);
}

void TestNotationNote::readErrors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // Octaves 1 to 9 are accepted, so these two rows sit just outside either end.
    QTest::newRow("octave 0") << QByteArray("<note octave=\"0\"/>") << "Unexpected octave 0";
    QTest::newRow("octave 10") << QByteArray("<note octave=\"10\"/>") << "Unexpected octave 10";
    QTest::newRow("background") << QByteArray("<note background-color=\"nocolour\"/>")
                                << "Unrecognised note background-color nocolour";
    QTest::newRow("normal") << QByteArray("<note normal-color=\"#12\"/>")
                            << "Unrecognised note normal-color #12";
    QTest::newRow("note-name") << QByteArray("<note note-name=\"H\"/>")
                               << "Unrecognised note-name H";
    QTest::newRow("unknown") << QByteArray("<note pitch=\"3\"/>")
                             << "Unrecognised note attribute name=pitch value=3";
    QTest::newRow("child") << QByteArray("<note><dot/></note>")
                           << "Unexpected note sub element name dot";
    // An empty name is valid and gives no error, unlike an unknown letter such as H.
    QTest::newRow("empty name is none") << QByteArray("<note note-name=\"\"/>") << QString();
}

void TestNotationNote::readErrors()
{
    QFETCH(QByteArray, xml);
    TNotationNote note;
    QTEST(readNote(xml, note), "error");
}

void TestNotationNote::readDoesNotSeeTrueAsTied()
{
    TNotationNote note;
    note.tieState = 1;
    // The value true is neither an error nor a yes: it clears the tie set before. In the same way,
    // maybe makes the note not editable.
    QCOMPARE(readNote("<note tied=\"true\" editable=\"maybe\"/>", note), QString());
    QCOMPARE(note.tieState, 0);
    QVERIFY(!note.editable);
    // Reading stops at the first failure; what came before it stays.
    QCOMPARE(readNote("<note octave=\"3\" note-name=\"X\" editable=\"yes\"/>", note),
             QStringLiteral("Unrecognised note-name X"));
    // The octave stands before the faulty name, so it was already stored when reading stopped.
    // After an error the note may thus be partly changed.
    QCOMPARE(note.octave, 3);
}

KORVEL_TEST_MAIN(TestNotationNote)
#include "tst_notationnote.moc"

/*
 * Checks how a list of notes is fitted to a staff: TStaffPlacement::forNotes reads the list and
 * settles on a clef and a whole number of octaves, and apply then moves the notes by that amount.
 * Each table row gives a music string and a requested clef, with the expected clef, octave shift
 * and outer notes after the move. The sounding helper leaves rests out of the range check.
 */
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/staffplacement.h"

#include <QTest>

using C = TClefTypeClass;

// Scales, chords and melodies placed on their staff as a teacher writes
// them: mostly inside the staff, in the clef of their register.
class TestStaffPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
};

namespace {

// Returns an empty list when there are only rests, which the caller has to handle before looking
// for a minimum.
QList<int> sounding(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers.append(note.noteNum);
    }
    return numbers;
}

} // namespace

void TestStaffPlacement::placement_data()
{
    // The clef column is the request, where ctNone leaves the choice to forNotes; placedClef is
    // the outcome. The last two columns are MIDI numbers after the shift: A at 57 moved up one
    // octave gives 69. Row names count middle C as C4, while the strings write it as O5C, so "A3"
    // is O4A.
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("placedClef");
    QTest::addColumn<int>("octaves");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // Octave 5 holds middle C (MIDI 60).
    QTest::newRow("A major from A3: up to A4-A5, not on ledger lines below")
        << "O4AB O5C#DEF#G#A" << int(C::ctNone) << int(C::ctTreble) << 1 << 69 << 81;
    QTest::newRow("E minor from E3 in bass: down to E2-E3, not above")
        << "O4EF#GAB O5CDE" << int(C::ctBass) << int(C::ctBass) << -1 << 40 << 52;
    QTest::newRow("E minor from E3, clef chosen: bass") << "O4EF#GAB O5CDE" << int(C::ctNone)
                                                        << int(C::ctBass) << -1 << 40 << 52;
    QTest::newRow("C major from middle C stays") << "O5CDEFGAB O6C" << int(C::ctNone)
                                                 << int(C::ctTreble) << 0 << 60 << 72;
    QTest::newRow("D major from D4 stays") << "O5DEF#GAB O6C#D" << int(C::ctTreble)
                                           << int(C::ctTreble) << 0 << 62 << 74;
    QTest::newRow("C major from C5: down an octave") << "O6CDEFGAB O7C" << int(C::ctNone)
                                                     << int(C::ctTreble) << -1 << 60 << 72;
    QTest::newRow("C major from C6: down two") << "O7CDEFGAB O8C" << int(C::ctNone)
                                               << int(C::ctTreble) << -2 << 60 << 72;
    QTest::newRow("B-flat major in bass from B-flat 2 stays")
        << "O3B- O4CDE-FGAB-" << int(C::ctBass) << int(C::ctBass) << 0 << 46 << 58;
    QTest::newRow("F major in bass from F3: down to F2") << "O4FGAB- O5CDEF" << int(C::ctBass)
                                                         << int(C::ctBass) << -1 << 41 << 53;
    QTest::newRow("G major two octaves below treble: up two")
        << "O3GAB O4CDEF#G" << int(C::ctTreble) << int(C::ctTreble) << 2 << 67 << 79;
    QTest::newRow("low C major triad in bass: up an octave")
        << "O3CEG" << int(C::ctNone) << int(C::ctBass) << 1 << 48 << 55;
    // Either octave leaves one note beyond a ledger line: the nearer the
    // middle line wins.
    QTest::newRow("alto clef: C major from C2 up to C3")
        << "O3CDEFGAB O4C" << int(C::ctAlto) << int(C::ctAlto) << 1 << 48 << 60;
    QTest::newRow("melody with rests keeps its rests")
        << "R O4AB R O5C#" << int(C::ctTreble) << int(C::ctTreble) << 1 << 69 << 73;
    // With nothing sounding there is no range, so -1 stands for both ends. The shift is 0 and the
    // requested clef stays.
    QTest::newRow("rests only") << "R R" << int(C::ctTreble) << int(C::ctTreble) << 0 << -1
                                << -1;
    QTest::newRow("percussion has no staff to fit")
        << "O4AB" << int(C::ctPercussion) << int(C::ctPercussion) << 0 << 57 << 59;
}

void TestStaffPlacement::placement()
{
    QFETCH(QString, notes);
    QFETCH(int, clef);
    QFETCH(int, placedClef);
    QFETCH(int, octaves);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    QList<TMidiPlayNote> list;
    parseMusicString(list, notes, true);
    // Taken before the move, because the range check skips rests and would not notice one being
    // dropped.
    const int entries = list.size();
    // The shift is worked out from the unmoved notes, so this has to come before apply.
    const TStaffPlacement placement = TStaffPlacement::forNotes(list, clef);
    QCOMPARE(int(placement.clef), placedClef);
    QCOMPARE(placement.octaves, octaves);
    placement.apply(list);
    QCOMPARE(list.size(), entries);
    const QList<int> numbers = sounding(list);
    // For an empty list min_element returns the end iterator, which must not be dereferenced,
    // hence the test first.
    QCOMPARE(numbers.isEmpty() ? -1 : *std::min_element(numbers.cbegin(), numbers.cend()), lowest);
    QCOMPARE(numbers.isEmpty() ? -1 : *std::max_element(numbers.cbegin(), numbers.cend()), highest);
}

KORVEL_TEST_GUILESS_MAIN(TestStaffPlacement)
#include "tst_staffplacement.moc"

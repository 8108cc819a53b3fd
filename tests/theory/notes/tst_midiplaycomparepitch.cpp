/*
 * Runs three ways of comparing an answer's pitches with the expected ones and checks both the
 * verdict they return and the counters they leave in a TMidiPlayComparePitch. Notes come from
 * music strings, where > and < move the octave for the notes that follow. The caller sets
 * byMidiNumber and ignoreFirst in the record before a comparison, which then fills in the counts
 * and the octave offset. The remaining tests read verdicts and texts from such a record or check
 * the helpers for equality and pitch text.
 */
#include "support/testregistry.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

#include <QTest>

namespace {

QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// The counters in one row: right, respelled, other octave, wrong, extra,
// notes, octave offset.
QList<int> countsOf(const TMidiPlayComparePitch &result)
{
    // The order here must match the lists in comparing_data, since the counters are compared by
    // place alone.
    return {result.rightCount,    result.respelledCount, result.otherOctaveCount,
            result.wrongCount,    result.extraCount,     result.noteCount,
            result.octaveOffset};
}

enum class Comparison { Positions, Chord, Spelled };

} // namespace

// Lets the enum serve as a test column. The macro specialises a template of Qt's, so it stands
// outside the unnamed namespace, after the enum and before the first addColumn that uses it.
Q_DECLARE_METATYPE(Comparison)

class TestMidiPlayComparePitch : public QObject
{
    Q_OBJECT

private slots:
    void comparing_data();
    void comparing();
    void verdicts();
    void octaveTexts_data();
    void octaveTexts();
    void sameNotesByNameOrNumber();
    void pitchText();
};

// By position and spelled, the right, respelled, other-octave and wrong counts add up to the note
// count, which is the number of expected notes compared. Extra notes come on top, and one of them
// is enough to make the answer false.
void TestMidiPlayComparePitch::comparing_data()
{
    QTest::addColumn<Comparison>("comparison");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("byMidiNumber");
    QTest::addColumn<bool>("ignoreFirst");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("counts");

    const auto P = Comparison::Positions;
    const auto C = Comparison::Chord;
    const auto S = Comparison::Spelled;
    //                                                               right resp oct wrong extra notes offset
    QTest::newRow("all right") << P << "CEG" << "CEG" << true << false << true
                               << QList<int>{3, 0, 0, 0, 0, 3, 0};
    QTest::newRow("an octave too high") << P << "CEG" << ">CEG" << true << false << false
                                        << QList<int>{0, 0, 3, 0, 0, 3, 1};
    QTest::newRow("two octaves too low") << P << "CEG" << "<<CEG" << true << false << false
                                         << QList<int>{0, 0, 3, 0, 0, 3, -2};
    // E is an octave too high and G an octave too low; the offset keeps the first of them, +1.
    QTest::newRow("offset from the first other-octave note")
        << P << "CEG" << "C>E<<G" << true << false << false << QList<int>{1, 0, 2, 0, 0, 3, 1};
    QTest::newRow("a rest is no octave error") << P << "C" << "R" << true << false << false
                                               << QList<int>{0, 0, 0, 1, 0, 1, 0};
    // C# and D- share a MIDI number, so only a comparison by name can tell them apart.
    QTest::newRow("respelled by name") << P << "C#EG" << "D-EG" << false << false << false
                                       << QList<int>{2, 1, 0, 0, 0, 3, 0};
    QTest::newRow("respelling counts as right by number")
        << P << "C#EG" << "D-EG" << true << false << true << QList<int>{3, 0, 0, 0, 0, 3, 0};
    // By name, a note in another octave counts as wrong, and the offset stays 0.
    QTest::newRow("other octave is wrong by name") << P << "CEG" << ">CEG" << false << false
                                                   << false << QList<int>{0, 0, 0, 3, 0, 3, 0};
    QTest::newRow("one note extra") << P << "CEG" << "CEGC" << true << false << false
                                    << QList<int>{3, 0, 0, 0, 1, 3, 0};
    // The two expected notes without an answer count as wrong.
    QTest::newRow("answer too short") << P << "CEG" << "C" << true << false << false
                                      << QList<int>{1, 0, 0, 2, 0, 3, 0};
    // The given note is left out on both sides, so D against C costs nothing and the note count
    // drops to 2.
    QTest::newRow("first note given") << P << "CEG" << "DEG" << true << true << true
                                      << QList<int>{2, 0, 0, 0, 0, 2, 0};
    QTest::newRow("first note given, one wrong") << P << "CEG" << "CFG" << true << true << false
                                                 << QList<int>{1, 0, 0, 1, 0, 2, 0};

    QTest::newRow("chord in another order") << C << "CEG" << "GCE" << true << false << true
                                            << QList<int>{3, 0, 0, 0, 0, 3, 0};
    QTest::newRow("chord root an octave up") << C << "CEG" << ">C<EG" << true << false << false
                                             << QList<int>{2, 0, 1, 0, 0, 3, 1};
    // The chord comparison goes by number even with byMidiNumber false.
    QTest::newRow("chord ignores spelling") << C << "C#EG" << "D-EG" << false << false << true
                                            << QList<int>{3, 0, 0, 0, 0, 3, 0};
    QTest::newRow("chord with a note extra") << C << "CEG" << "CEGB" << true << false << false
                                             << QList<int>{3, 0, 0, 0, 1, 3, 0};
    // Unmatched notes show up in no counter, neither as wrong nor as extra, because the answer is
    // as long as the chord. The verdict is false since 0 of 3 are right.
    QTest::newRow("chord counts nothing wrong") << C << "CEG" << "DFA" << true << false << false
                                                << QList<int>{0, 0, 0, 0, 0, 3, 0};
    QTest::newRow("chord leaves rests out") << C << "CREG" << "GEC" << true << false << true
                                            << QList<int>{3, 0, 0, 0, 0, 3, 0};
    // The answer starts with E, two octaves up, but the offset is taken from C, the first expected
    // note, which is one octave up.
    QTest::newRow("chord offset from the first expected note")
        << C << "CEG" << ">>E<C<G" << true << false << false << QList<int>{1, 0, 2, 0, 0, 3, 1};
    // The upper C is right and uses up its answer note, so the lower C is left with the one an
    // octave below, hence -1. E is found an octave up.
    QTest::newRow("chord, each answer note matched once")
        << C << "CE>C" << "<C>>CE" << true << false << false << QList<int>{1, 0, 2, 0, 0, 3, -1};
    // No expected notes and no answer count as right, with all counters at 0.
    QTest::newRow("chord, both empty") << C << "" << "" << true << false << true
                                       << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("chord, nothing answered") << C << "CEG" << "" << true << false << false
                                             << QList<int>{0, 0, 0, 0, 0, 3, 0};
    // The first entry goes from each list before matching: E and G are found in G and E.
    QTest::newRow("chord without the first entries") << C << "CEG" << "DGE" << true << true
                                                     << true << QList<int>{2, 0, 0, 0, 0, 2, 0};

    QTest::newRow("spelled, all right") << S << "CEG" << "CEG" << true << false << true
                                        << QList<int>{3, 0, 0, 0, 0, 3, 0};
    // The first pair sets the shift, here +1, and the rest is judged against it. An answer wholly
    // in another octave is therefore right, and the offset still reports the shift.
    QTest::newRow("spelled, shifted by the first pair") << S << "CEG" << ">CEG" << true << false
                                                        << true
                                                        << QList<int>{3, 0, 0, 0, 0, 3, 1};
    // After a first note an octave up, G at its written pitch misses the shift and counts as
    // wrong.
    QTest::newRow("spelled, one note off the shift") << S << "CEG" << ">CE<G" << true << false
                                                     << false
                                                     << QList<int>{2, 0, 0, 1, 0, 3, 1};
    // Spelling counts in this comparison although byMidiNumber is true.
    QTest::newRow("spelled, respelled") << S << "C#EG" << "D-EG" << true << false << false
                                        << QList<int>{2, 1, 0, 0, 0, 3, 0};
    QTest::newRow("spelled, missing notes are wrong") << S << "CEG" << "C" << true << false
                                                      << false
                                                      << QList<int>{1, 0, 0, 2, 0, 3, 0};
    QTest::newRow("spelled, extra note") << S << "CE" << "CEG" << true << false << false
                                         << QList<int>{2, 0, 0, 0, 1, 2, 0};
}

void TestMidiPlayComparePitch::comparing()
{
    QFETCH(Comparison, comparison);
    QFETCH(QString, expected);
    QFETCH(QString, answer);
    QFETCH(bool, byMidiNumber);
    QFETCH(bool, ignoreFirst);
    QFETCH(bool, right);
    QFETCH(QList<int>, counts);

    TMidiPlayComparePitch result;
    // Both options have to be set before the comparison, which reads them from the same record it
    // writes its counts to.
    result.byMidiNumber = byMidiNumber;
    result.ignoreFirst = ignoreFirst;
    bool answered = false;
    switch (comparison) {
    case Comparison::Positions:
        answered = comparePitches(notesOf(expected), notesOf(answer), result);
        break;
    case Comparison::Chord:
        answered = compareChordPitches(notesOf(expected), notesOf(answer), result);
        break;
    case Comparison::Spelled:
        answered = compareSpelledPitches(notesOf(expected), notesOf(answer), result);
        break;
    }
    QCOMPARE(answered, right);
    QCOMPARE(countsOf(result), counts);
}

// The two verdicts are for answers with a single kind of mistake, so a front end can name it. The
// first record keeps its defaults, which compare by number; otherwise the raised notes would count
// as wrong and not as octave errors.
void TestMidiPlayComparePitch::verdicts()
{
    TMidiPlayComparePitch octave;
    QVERIFY(!comparePitches(notesOf("CEG"), notesOf(">CEG"), octave));
    QVERIFY(octave.isRightButOctave());
    QVERIFY(!octave.isRightButSpelling());

    TMidiPlayComparePitch spelling;
    spelling.byMidiNumber = false;
    QVERIFY(!comparePitches(notesOf("C#EG"), notesOf("D-EG"), spelling));
    QVERIFY(spelling.isRightButSpelling());
    QVERIFY(!spelling.isRightButOctave());

    // A wrong note or an extra one spoils both verdicts.
    TMidiPlayComparePitch wrong;
    // C and E are an octave up, but the A in place of G is wrong in any octave.
    comparePitches(notesOf("CEG"), notesOf(">CE<A"), wrong);
    QVERIFY(!wrong.isRightButOctave());
    TMidiPlayComparePitch extra;
    comparePitches(notesOf("CEG"), notesOf(">CEGC"), extra);
    // All three expected notes are octave errors, so it is the extra C alone that spoils the
    // verdict.
    QCOMPARE(extra.otherOctaveCount, 3);
    QVERIFY(!extra.isRightButOctave());

    // The comparisons add to what the record holds.
    TMidiPlayComparePitch twice;
    comparePitches(notesOf("CE"), notesOf("CF"), twice);
    comparePitches(notesOf("CE"), notesOf("CF"), twice);
    // Right and wrong counts are summed, 1 + 1 each, while the note count is set anew and stays 2.
    // A caller who wants the result of one comparison needs a fresh record.
    QCOMPARE(twice.rightCount, 2);
    QCOMPARE(twice.wrongCount, 2);
    QCOMPARE(twice.noteCount, 2);
}

// The sign gives the direction and the size the number, with the singular for one octave either
// way. An offset of 0 gives an empty text.
void TestMidiPlayComparePitch::octaveTexts_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one up") << 1 << "1 octave too high.";
    QTest::newRow("three up") << 3 << "3 octaves too high.";
    QTest::newRow("one down") << -1 << "1 octave too low.";
    QTest::newRow("two down") << -2 << "2 octaves too low.";
}

void TestMidiPlayComparePitch::octaveTexts()
{
    QFETCH(int, offset);
    QFETCH(QString, text);
    TMidiPlayComparePitch result;
    result.octaveOffset = offset;
    QCOMPARE(result.octaveErrorText(), text);
}

void TestMidiPlayComparePitch::sameNotesByNameOrNumber()
{
    // Two empty lists are the same. The last argument chooses between MIDI number (true) and name
    // (false), as the C# and D- checks show.
    QVERIFY(sameNotes({}, {}, true));
    QVERIFY(sameNotes(notesOf("CRE"), notesOf("CRE"), false));
    QVERIFY(!sameNotes(notesOf("CE"), notesOf("CEG"), true));
    QVERIFY(sameNotes(notesOf("C#E"), notesOf("D-E"), true));
    QVERIFY(!sameNotes(notesOf("C#E"), notesOf("D-E"), false));
    // A rest matches another rest but not a note, even by number.
    QVERIFY(!sameNotes(notesOf("CE"), notesOf("RE"), true));
}

void TestMidiPlayComparePitch::pitchText()
{
    // The > before G raises it to octave 5. The names are joined by commas without spaces, each
    // with its octave number.
    QCOMPARE(notesToPitchText(notesOf("O4 C E >G")), QStringLiteral("C4,E4,G5"));
    // A sharp is shown through noteNameDisplayText, so the expected text follows that function's
    // sign and not the # of the music string.
    QCOMPARE(notesToPitchText(notesOf("O5 F#")),
             noteNameDisplayText(TNoteNameClass::nnFsh) + QStringLiteral("5"));
    QCOMPARE(notesToPitchText({}), QString());
}

KORVEL_TEST_GUILESS_MAIN(TestMidiPlayComparePitch)
#include "tst_midiplaycomparepitch.moc"

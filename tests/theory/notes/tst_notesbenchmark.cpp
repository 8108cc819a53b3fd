#include "support/testregistry.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

#include <QTest>

namespace {

// Sixty-four notes with accidentals, octave moves, dots, ties, rests, a
// chord and triplets: what a generated melody question looks like.
const QString kMelody = QStringLiteral(
    "X1 O5 L8 CDE-F G.A-_A B->C< L4 R L8 F#GA-B "
    "L6 CDE L12 FGA L4 >C<B-AG L8 E-DC<B >C L0CE-L4G "
    "L16 CDEF GAB>C <BAGF EDC<B L8 >C.D_DE- FGAB "
    "L2 C. L8 R D#EF# L4 G_GR L1 CDE");

} // namespace

// Run with a release build to read the figures; under the test suite it
// only checks that the measured work stays correct.
class TestNotesBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void melodyHasSixtyFourNotes();
    void parseMelody();
    void writeMelody();
    void transposeThroughAllKeys();
};

void TestNotesBenchmark::melodyHasSixtyFourNotes()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, kMelody, true);
    int sounding = 0;
    for (const TMidiPlayNote &note : notes)
        sounding += note.isPitched() ? 1 : 0;
    QCOMPARE(sounding, 64);
}

void TestNotesBenchmark::parseMelody()
{
    QList<TMidiPlayNote> notes;
    QBENCHMARK {
        parseMusicString(notes, kMelody, true);
    }
    QVERIFY(notes.size() > 64);
}

void TestNotesBenchmark::writeMelody()
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, kMelody, true);
    QString text;
    QBENCHMARK {
        text = notesToMusicString(notes, false);
    }
    QList<TMidiPlayNote> again;
    parseMusicString(again, text, true);
    QCOMPARE(notesToMusicString(again, false), text);
    QCOMPARE(again.size(), notes.size());
}

void TestNotesBenchmark::transposeThroughAllKeys()
{
    QList<TMidiPlayNote> melody;
    parseMusicString(melody, kMelody, true);
    const TKeySignature cMajor(0, true);
    QList<TMidiPlayNote> notes;
    QBENCHMARK {
        for (int count = -7; count <= 7; ++count) {
            notes = melody;
            transposeNotesToKey(notes, cMajor, TKeySignature(qAbs(count), count >= 0),
                                TTonalityClass::tonMajor);
        }
    }
    // The last key, seven sharps, moves everything up a semitone.
    QCOMPARE(notes.first().noteNum, melody.first().noteNum + 1);
    QCOMPARE(notes.first().noteName, TNoteNameClass::nnCsh);
}

KORVEL_TEST_GUILESS_MAIN(TestNotesBenchmark)
#include "tst_notesbenchmark.moc"

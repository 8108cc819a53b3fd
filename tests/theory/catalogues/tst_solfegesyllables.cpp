/*
 * Checks TSolfegeSyllables from its text tables up to the syllable returned for a single note.
 * doStyle selects the text set, setKey() or setDo() places do and works out the notes, and
 * syllableForNote() returns the text belonging to a matching note, so a placing call has to come
 * before the look-up. Texts and notes share the index [degree - 1][form], with degrees counted
 * from 1. The maximum length stands apart: it is read from a database and kept between calls.
 */
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/key.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"

#include <QTest>

// The syllable set the drill options hold: its default tables, the active
// set chosen by the do style, copies, the notes under "do" and the placing
// of "do" for a question.
class TestSolfegeSyllables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added. The values of a row must follow the order and types of its columns.
    void defaultSyllables_data();
    void defaultSyllables();
    void resetRestoresEveryText();
    void copyIsIndependent();
    void notesAboveDo_data();
    void notesAboveDo();
    void placingDo_data();
    void placingDo();
    void maxLengthIsKeptOnceKnown();
};

void TestSolfegeSyllables::defaultSyllables_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("fixed do") << 0 << 1 << 0 << "Do";
    QTest::newRow("fixed raised tonic") << 0 << 1 << 1 << "Do #";
    QTest::newRow("fixed lowered second") << 0 << 2 << 2 << "Ra b";
    QTest::newRow("fixed seventh") << 0 << 7 << 0 << "Si";
    QTest::newRow("fixed raised third is empty") << 0 << 3 << 1 << "";
    QTest::newRow("movable seventh") << 1 << 7 << 0 << "ti";
    QTest::newRow("movable lowered seventh") << 2 << 7 << 2 << "te";
    QTest::newRow("movable raised fifth") << 1 << 5 << 1 << "si";
    QTest::newRow("movable lowered third") << 2 << 3 << 2 << "me";
}

void TestSolfegeSyllables::defaultSyllables()
{
    QFETCH(int, doStyle);
    QFETCH(int, degree);
    QFETCH(int, form);
    QFETCH(QString, text);
    TSolfegeSyllables syllables;
    syllables.doStyle = doStyle;
    // Style 0 selects the fixed set, while 1 and 2 both select the movable one; those two differ
    // only in where do is placed. For example, degree 7 in natural form reads "Si" under style 0
    // and "ti" under style 1.
    QCOMPARE(syllables.syllableSet(), doStyle == 0 ? int(TSolfegeSyllables::FixedSet)
                                                   : int(TSolfegeSyllables::MovableSet));
    QCOMPARE(syllables.syllable(degree, form), text);
}

void TestSolfegeSyllables::resetRestoresEveryText()
{
    const TSolfegeSyllables fresh;
    TSolfegeSyllables edited;
    // Index 6 is degree 7, so this replaces the movable "ti" with "si".
    edited.syllables[TSolfegeSyllables::MovableSet][6][TSolfegeSyllables::NaturalForm] = "si";
    edited.doStyle = 1;
    // sameSyllables() compares just the set it is given: the edit shows in the movable set and
    // leaves the fixed one equal.
    QVERIFY(edited.sameSyllables(fresh, TSolfegeSyllables::FixedSet));
    QVERIFY(!edited.sameSyllables(fresh, TSolfegeSyllables::MovableSet));

    edited.setDefaultSyllables();
    QVERIFY(edited.sameSyllables(fresh, TSolfegeSyllables::FixedSet));
    QVERIFY(edited.sameSyllables(fresh, TSolfegeSyllables::MovableSet));
    // The reset restores texts only; the chosen do style survives it.
    QCOMPARE(edited.doStyle, 1);
}

void TestSolfegeSyllables::copyIsIndependent()
{
    TSolfegeSyllables original;
    original.doStyle = 2;
    TSolfegeSyllables copy = original;
    // Writing to the copy must not reach the original, so the text tables cannot be shared between
    // the two objects.
    copy.syllables[TSolfegeSyllables::FixedSet][0][TSolfegeSyllables::NaturalForm] = "Ut";
    QCOMPARE(copy.doStyle, 2);
    QCOMPARE(original.syllables[TSolfegeSyllables::FixedSet][0][TSolfegeSyllables::NaturalForm],
             QStringLiteral("Do"));
    QVERIFY(!copy.sameSyllables(original, TSolfegeSyllables::FixedSet));
}

void TestSolfegeSyllables::notesAboveDo_data()
{
    QTest::addColumn<TNoteName>("doNote");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("form");
    QTest::addColumn<TNoteName>("note");
    const int natural = TSolfegeSyllables::NaturalForm;
    const int raised = TSolfegeSyllables::RaisedForm;
    const int lowered = TSolfegeSyllables::LoweredForm;
    using Name = TNoteNameClass;
    QTest::newRow("C: tonic") << Name::nnC << 1 << natural << Name::nnC;
    QTest::newRow("C: raised tonic") << Name::nnC << 1 << raised << Name::nnCsh;
    // A slot with no altered note holds nnNone. With do on C this is so for the lowered tonic and
    // the raised third.
    QTest::newRow("C: no lowered tonic") << Name::nnC << 1 << lowered << Name::nnNone;
    QTest::newRow("C: second") << Name::nnC << 2 << natural << Name::nnD;
    QTest::newRow("C: raised second") << Name::nnC << 2 << raised << Name::nnDsh;
    QTest::newRow("C: lowered second") << Name::nnC << 2 << lowered << Name::nnDfl;
    QTest::newRow("C: no raised third") << Name::nnC << 3 << raised << Name::nnNone;
    QTest::newRow("C: raised fourth") << Name::nnC << 4 << raised << Name::nnFsh;
    QTest::newRow("C: lowered fifth") << Name::nnC << 5 << lowered << Name::nnGfl;
    QTest::newRow("C: raised sixth") << Name::nnC << 6 << raised << Name::nnAsh;
    QTest::newRow("C: seventh") << Name::nnC << 7 << natural << Name::nnB;
    QTest::newRow("C: lowered seventh") << Name::nnC << 7 << lowered << Name::nnBfl;
    QTest::newRow("E flat: third") << Name::nnEfl << 3 << natural << Name::nnG;
    QTest::newRow("E flat: lowered third") << Name::nnEfl << 3 << lowered
                                          << Name::nnGfl;
    // Notes are spelled by letter: the seventh letter from F is E, so the major seventh above F
    // sharp is E sharp, not F.
    QTest::newRow("F sharp: seventh") << Name::nnFsh << 7 << natural << Name::nnEsh;
    // The natural fourth above B flat is E flat, and raising it gives plain E.
    QTest::newRow("B flat: raised fourth") << Name::nnBfl << 4 << raised << Name::nnE;
}

void TestSolfegeSyllables::notesAboveDo()
{
    QFETCH(TNoteName, doNote);
    QFETCH(int, degree);
    QFETCH(int, form);
    QFETCH(TNoteName, note);
    TSolfegeSyllables syllables;
    syllables.doNote = doNote;
    // doNote alone changes nothing in notes; computeNotes() derives them from it, so it has to be
    // set first.
    syllables.computeNotes();
    QCOMPARE(syllables.notes[degree - 1][form], note);
}

void TestSolfegeSyllables::placingDo_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<TKey>("key");
    QTest::addColumn<int>("degree");
    QTest::addColumn<TNoteName>("givenDo");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("octaveDrop");
    QTest::addColumn<int>("extraOctaves");
    QTest::addColumn<QString>("loweredTonic");
    QTest::addColumn<TNoteName>("asked");
    QTest::addColumn<TNoteName>("doNote");
    QTest::addColumn<int>("doOctave");
    QTest::addColumn<QString>("syllable");

    const TKey dMajor = TKey::fromTonic(TTonalityClass::tonMajor, TNoteNameClass::nnD);
    const TKey eFlatMajor = TKey::fromTonic(TTonalityClass::tonMajor, TNoteNameClass::nnEfl);
    // nnNone in the givenDo column means that do comes from the key and degree through setKey();
    // any other note goes to setDo().
    const TNoteName byKey = TNoteNameClass::nnNone;
    const TPitch a4(TNoteNameClass::nnA, 4);
    const TPitch cSharp4(TNoteNameClass::nnCsh, 4);
    const TPitch d5(TNoteNameClass::nnD, 5);
    const TPitch c5 = TPitch::middleC();

    QTest::newRow("fixed do in D major: C sharp is Do #")
        << 0 << true << dMajor << 1 << byKey << d5 << true << 0 << 0 << QString()
        << TNoteNameClass::nnCsh << TNoteNameClass::nnC << 5 << "Do #";
    QTest::newRow("fixed do in E flat major: D flat is Ra b")
        << 0 << true << eFlatMajor << 1 << byKey << c5 << true << 0 << 1 << QString()
        << TNoteNameClass::nnDfl << TNoteNameClass::nnC << 5 << "Ra b";
    // In a minor key the tonic style puts do on the relative major's tonic, here C for A minor,
    // which makes A the sixth degree, "la".
    QTest::newRow("tonic style in A minor: do on C, A is la")
        << 2 << true << TKey::aMinor() << 1 << byKey << a4 << true << 0 << 0 << QString()
        << TNoteNameClass::nnA << TNoteNameClass::nnC << 4 << "la";
    QTest::newRow("tonic style in D major: do on D")
        << 2 << true << dMajor << 1 << byKey << d5 << true << 0 << 2 << QString()
        << TNoteNameClass::nnD << TNoteNameClass::nnD << 5 << "do";
    // Do is G, the fifth degree of C major. The start is C in octave 5 and G in octave 5 lies
    // above it, so do falls to octave 4.
    QTest::newRow("degree style, degree 5 of C major: do on G")
        << 1 << true << TKey::cMajor() << 5 << byKey << c5 << true << 0 << 0 << QString()
        << TNoteNameClass::nnG << TNoteNameClass::nnG << 4 << "do";
    // D in octave 4 lies above the starting C sharp, so do goes down to octave 3. C sharp is the
    // seventh above D, hence "ti".
    QTest::newRow("start C sharp 4 under do on D: a lower octave")
        << 2 << true << dMajor << 1 << byKey << cSharp4 << true << 0 << 0 << QString()
        << TNoteNameClass::nnCsh << TNoteNameClass::nnD << 3 << "ti";
    // Same start as the row above, which gave octave 3; descending also subtracts the octaveDrop
    // of 1, giving 2.
    QTest::newRow("descending drops one octave more")
        << 2 << true << dMajor << 1 << byKey << cSharp4 << false << 1 << 0 << QString()
        << TNoteNameClass::nnCsh << TNoteNameClass::nnD << 2 << "ti";
    QTest::newRow("ascending keeps the octave drop unused")
        << 2 << true << dMajor << 1 << byKey << d5 << true << 1 << 0 << QString()
        << TNoteNameClass::nnD << TNoteNameClass::nnD << 5 << "do";
    QTest::newRow("do on E flat: G flat is me")
        << 2 << true << eFlatMajor << 1 << byKey << c5 << true << 0 << 0 << QString()
        << TNoteNameClass::nnGfl << TNoteNameClass::nnEfl << 4 << "me";
    QTest::newRow("enharmonic spellings differ: G flat under C is se")
        << 2 << true << TKey::cMajor() << 1 << byKey << c5 << true << 0 << 0 << QString()
        << TNoteNameClass::nnGfl << TNoteNameClass::nnC << 5 << "se";
    QTest::newRow("F sharp under C is fi")
        << 2 << true << TKey::cMajor() << 1 << byKey << c5 << true << 0 << 0 << QString()
        << TNoteNameClass::nnFsh << TNoteNameClass::nnC << 5 << "fi";
    // The raised third of C has no note and F is not accepted in place of E sharp, so the look-up
    // finds nothing and returns an empty text.
    QTest::newRow("E sharp under C has no syllable")
        << 0 << true << TKey::cMajor() << 1 << byKey << c5 << true << 0 << 0 << QString()
        << TNoteNameClass::nnEsh << TNoteNameClass::nnC << 5 << "";
    // With neither setKey() nor setDo() called, do already reads C in octave 5, but no notes have
    // been worked out for the look-up to match.
    QTest::newRow("no note computed yet: C has no syllable")
        << 0 << false << TKey::cMajor() << 1 << byKey << c5 << true << 0 << 2 << QString()
        << TNoteNameClass::nnC << TNoteNameClass::nnC << 5 << "";
    // nnNone is matched like a note. The lowered tonic of C holds nnNone, so its text comes back,
    // and the planted "Ut b" makes that visible.
    QTest::newRow("no note asked: the lowered tonic's text")
        << 0 << true << TKey::cMajor() << 1 << byKey << c5 << true << 0 << 2 << "Ut b"
        << TNoteNameClass::nnNone << TNoteNameClass::nnC << 5 << "Ut b";
    QTest::newRow("given do on F")
        << 1 << true << TKey::cMajor() << 1 << TNoteNameClass::nnF << a4 << true << 0 << 0
        << QString() << TNoteNameClass::nnA << TNoteNameClass::nnF << 4 << "mi";
    // Under style 0 the F passed to setDo() is overridden by C, so A is the sixth degree, "La",
    // instead of the third as in the row above.
    QTest::newRow("given do under fixed do is still C")
        << 0 << true << TKey::cMajor() << 1 << TNoteNameClass::nnF << a4 << true << 0 << 0
        << QString() << TNoteNameClass::nnA << TNoteNameClass::nnC << 4 << "La";
}

void TestSolfegeSyllables::placingDo()
{
    QFETCH(int, doStyle);
    QFETCH(bool, placed);
    QFETCH(TKey, key);
    QFETCH(int, degree);
    QFETCH(TNoteName, givenDo);
    QFETCH(TPitch, start);
    QFETCH(bool, ascending);
    QFETCH(int, octaveDrop);
    QFETCH(int, extraOctaves);
    QFETCH(QString, loweredTonic);
    QFETCH(TNoteName, asked);
    QFETCH(TNoteName, doNote);
    QFETCH(int, doOctave);
    QFETCH(QString, syllable);

    TSolfegeSyllables syllables;
    syllables.doStyle = doStyle;
    // The text goes into each set, so it is found whichever one doStyle selects. An empty column
    // leaves the default tables as they are.
    for (auto &set : syllables.syllables) {
        if (!loweredTonic.isEmpty())
            set[0][TSolfegeSyllables::LoweredForm] = loweredTonic;
    }
    // A given do takes precedence over the row's key and degree. doStyle must be set before either
    // call, because it decides which note becomes do.
    if (placed && givenDo != TNoteNameClass::nnNone)
        syllables.setDo(givenDo, start, ascending, octaveDrop, extraOctaves);
    else if (placed)
        syllables.setKey(key, start, ascending, octaveDrop, extraOctaves, TScaDeg(degree));
    QCOMPARE(syllables.doNote, doNote);
    QCOMPARE(syllables.doOctave, doOctave);
    // An unplaced object never received extraOctaves or ascending, so these are compared only
    // after a placing call. The count includes the base octave: 2 extra octaves give 3.
    if (placed) {
        QCOMPARE(syllables.octaveCount, extraOctaves + 1);
        QCOMPARE(syllables.ascending, ascending);
    }
    QCOMPARE(syllables.syllableForNote(asked), syllable);
}

void TestSolfegeSyllables::maxLengthIsKeptOnceKnown()
{
    // The order of the three calls matters. The first finds no length and returns 0, which is not
    // kept; the seed then gives 10; the last call gets 10 although it asks the empty database
    // again. An earlier successful call in the same process would make the first comparison fail.
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(TSolfegeSyllables::syllableMaxLength(empty.database()), 0);
    QCOMPARE(TSolfegeSyllables::syllableMaxLength(seed.database()), 10);
    QCOMPARE(TSolfegeSyllables::syllableMaxLength(empty.database()), 10);
}

// The Q_OBJECT class is defined in this source file, so its moc output is included at the end,
// where the class definition is already visible.
KORVEL_TEST_GUILESS_MAIN(TestSolfegeSyllables)
#include "tst_solfegesyllables.moc"

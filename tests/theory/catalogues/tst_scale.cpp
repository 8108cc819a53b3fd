/*
 * Exercises single scale objects outside the catalogue: each test fills in a TScale by hand and
 * compares what it gives back. Playing and placing both start from the NOTES_MP text, the first
 * compared as pitch numbers, the second as spelt names above or below a chosen start. The check
 * made before a save is the one part given a database, since the allowed length of a description
 * is read from there. That database is a seed opened once for the class, and the tests only read
 * it.
 */
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/scale.h"
#include "theory/notename.h"

#include <QTest>

#include <memory>

// A scale on its own: its names, the notes it plays in each direction and
// the rules a scale must pass before it is saved.
class TestScale : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots by name: initTestCase once before the others, and a slot ending in
    // _data to supply rows for the slot named without that ending. The two names of such a pair
    // must change together.
    void initTestCase();
    void names();
    void noteList_data();
    void noteList();
    void placedAsTeachersWriteIt_data();
    void placedAsTeachersWriteIt();
    void validate_data();
    void validate();
    void unknownDescriptionLengthRefusesAnyDescription();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Order and repeats are kept, so a top note played twice at the turn would show in the comparison.
QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(note.noteNum);
    return numbers;
}

} // namespace

void TestScale::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // When this fails Qt Test runs none of the tests, so validate can use m_seed without asking
    // again.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestScale::names()
{
    TScale scale;
    scale.setNameOfKind(TScale::ShownName, QStringLiteral("Dur"));
    scale.setNameOfKind(TScale::StoredName, QStringLiteral("Major"));
    QCOMPARE(scale.displayName(), QStringLiteral("Dur"));
    // Two blanks count as a name: they replace the shown name in displayName and are neither
    // trimmed nor passed over.
    scale.setNameOfKind(TScale::UserName, QStringLiteral("  "));
    QCOMPARE(scale.displayName(), QStringLiteral("  "));
    // 3 is no kind of name. Setting it changes none of the three names, and reading it falls back
    // to the shown name.
    scale.setNameOfKind(3, QStringLiteral("ignored"));
    QCOMPARE(scale.nameOfKind(TScale::ShownName), QStringLiteral("Dur"));
    QCOMPARE(scale.nameOfKind(TScale::StoredName), QStringLiteral("Major"));
    QCOMPARE(scale.nameOfKind(TScale::UserName), QStringLiteral("  "));
    QCOMPARE(scale.nameOfKind(3), QStringLiteral("Dur"));
    // Setting names leaves the flag alone; code that edits a scale has to set it itself.
    QVERIFY(!scale.modified);
}

void TestScale::noteList_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("expected");

    // "<" goes down an octave and ">" back up: A 57, B 59, then C 60, D 62, E 64, F# 66, G# 68, A
    // 69.
    const QString melodicMinor = QStringLiteral("<AB>CDEF#G#A");
    const QList<int> melodicUp{57, 59, 60, 62, 64, 66, 68, 69};
    // Down by the natural minor: G F E D C B A below the top A.
    const QList<int> melodicUpAndDown =
        melodicUp + QList<int>{67, 65, 64, 62, 60, 59, 57};
    QTest::newRow("melodic minor up") << 3 << melodicMinor << 0 << melodicUp;
    QTest::newRow("melodic minor down") << 3 << melodicMinor << 1 << melodicUpAndDown;
    QTest::newRow("melodic minor up and down") << 3 << melodicMinor << 2 << melodicUpAndDown;
    // For scale 3 every direction tried except 0 gives the way up and down, even the unknown 7. An
    // ordinary scale treats an unknown direction as up, as the row with -1 shows.
    QTest::newRow("melodic minor, other direction") << 3 << melodicMinor << 7
                                                    << melodicUpAndDown;
    QTest::newRow("C D E up") << 7 << "CDE" << 0 << QList<int>{60, 62, 64};
    QTest::newRow("C D E down") << 7 << "CDE" << 1 << QList<int>{64, 62, 60};
    QTest::newRow("C D E up and down") << 7 << "CDE" << 2 << QList<int>{60, 62, 64, 62, 60};
    QTest::newRow("C D E, other direction") << 7 << "CDE" << -1 << QList<int>{60, 62, 64};
    // The natural minor descent depends on the number 3, not on the notes: under another number
    // the same text is simply reversed, F# and G# included.
    QTest::newRow("notes of the melodic minor under another number")
        << 1000000 << melodicMinor << 1 << QList<int>{69, 68, 66, 64, 62, 60, 59, 57};
}

void TestScale::noteList()
{
    QFETCH(int, number);
    QFETCH(QString, notes);
    QFETCH(int, direction);
    QFETCH(QList<int>, expected);
    TScale scale;
    scale.SCALE_NUM = number;
    scale.NOTES_MP = QStringLiteral("L8") + notes;
    // What the list held before goes.
    QList<TMidiPlayNote> out{TMidiPlayNote()};
    scale.noteList(out, direction);
    QCOMPARE(midiNumbers(out), expected);
    // The length set by L8 must also reach the notes of the descent that the text does not
    // contain, such as the G and F of the melodic minor.
    for (const TMidiPlayNote &note : out)
        QCOMPARE(note.duration, 4);
}

void TestScale::placedAsTeachersWriteIt_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("sharps");
    QTest::addColumn<int>("direction");
    // True lets the placing rename the start, false holds it to the name given. Pitch 59 with
    // sharps is B: free it becomes C flat, set it stays B.
    QTest::addColumn<bool>("freeSpelling");
    QTest::addColumn<QString>("expected");

    const QString chromatic = QStringLiteral("CC#DD#EFF#GG#AA#B>C");
    const QString wholeTone = QStringLiteral("CDEF#G#A#>C");
    const QString lydianAugmented = QStringLiteral("CDEF#G#AB>C");
    // Sharps on the way up, flats on the way down, on the letters that
    // need them.
    QTest::newRow("chromatic up from E")
        << chromatic << 64 << true << 0 << true << "E F F# G G# A A# B C C# D D# E";
    QTest::newRow("chromatic down from E")
        << chromatic << 64 << true << 1 << true << "E Eb D Db C B Bb A Ab G Gb F E";
    QTest::newRow("chromatic up and down from C")
        << chromatic << 60 << true << 2 << true
        << "C C# D D# E F F# G G# A A# B C B Bb A Ab G Gb F E Eb D Db C";
    // A set start keeps its name at both ends, while the notes between follow the direction: D
    // flat at the ends, sharps on the way up.
    QTest::newRow("chromatic up from a set D flat")
        << chromatic << 61 << false << 0 << false << "Db D D# E F F# G G# A A# B C Db";
    QTest::newRow("chromatic down from a set C sharp")
        << chromatic << 61 << true << 1 << false << "C# C B Bb A Ab G Gb F E Eb D C#";
    // The one letter the whole-tone scale skips falls where a plain name
    // can: E F# G# A# C, not B#.
    QTest::newRow("whole tone up from E")
        << wholeTone << 64 << true << 0 << true << "E F# G# A# C D E";
    QTest::newRow("whole tone down from E")
        << wholeTone << 64 << true << 1 << true << "E D C Bb Ab Gb E";
    QTest::newRow("whole tone up and down from C")
        << wholeTone << 60 << true << 2 << true << "C D E F# G# A# C Bb Ab Gb E D C";
    QTest::newRow("whole tone up from a set D flat")
        << wholeTone << 61 << false << 0 << false << "Db Eb F G A B Db";
    QTest::newRow("whole tone down from a set D flat")
        << wholeTone << 61 << false << 1 << false << "Db B A G F Eb Db";
    QTest::newRow("whole tone up from a set F sharp")
        << wholeTone << 66 << true << 0 << false << "F# G# A# C D E F#";
    // A free start takes the name that reads most easily, C flat included.
    QTest::newRow("Lydian augmented on B's pitch")
        << lydianAugmented << 59 << true << 0 << true << "Cb Db Eb F G Ab Bb Cb";
    // Held to B, the letters run B C D E F, and four whole steps from 59 reach 67, so F needs a
    // double sharp; G is taken by the G# on 68.
    QTest::newRow("Lydian augmented on a set B")
        << lydianAugmented << 59 << true << 0 << false << "B C# D# E# F## G# A# B";
}

void TestScale::placedAsTeachersWriteIt()
{
    QFETCH(QString, notes);
    QFETCH(int, start);
    QFETCH(bool, sharps);
    QFETCH(int, direction);
    QFETCH(bool, freeSpelling);
    QFETCH(QString, expected);
    TScale scale;
    scale.SCALE_NUM = 1000000;
    scale.NOTES_MP = notes;
    TPitch first;
    first.setFromMidi(start, sharps);
    QList<TMidiPlayNote> out;
    scale.placeAt(out, direction, first, freeSpelling);
    QStringList names;
    for (const TMidiPlayNote &note : qAsConst(out))
        names << noteNameText(note.noteName, false);
    QCOMPARE(names.join(QLatin1Char(' ')), expected);
    // Only the pitch class is compared, so the octave in which the scale is placed is left open
    // here.
    QCOMPARE(out.first().noteNum % 12, start % 12);
}

void TestScale::validate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("extraDescription");
    QTest::addColumn<QString>("message");
    QTest::newRow("valid") << "Major" << "CDEFGAB>C" << 0 << "";
    QTest::newRow("no name") << "" << "CDE" << 0 << "Each scale must have a name!";
    QTest::newRow("no notes") << "Empty" << "L4" << 0 << "The scale 'Empty' has no notes!";
    QTest::newRow("rests only") << "Rests" << "L1 R" << 0 << "The scale 'Rests' has no notes!";
    QTest::newRow("one note") << "One" << "C" << 0 << "";
    // Ascending means strictly so: a repeated note is refused like a falling one.
    QTest::newRow("two equal notes") << "Twice" << "CDD"
                                     << 0 << "Scales must be ascending only.  Please check this "
                                             "scale: Twice";
    QTest::newRow("falling") << "Falling" << "CDE<F" << 0
                             << "Scales must be ascending only.  Please check this scale: Falling";
    QTest::newRow("one character too many")
        << "Long" << "CDE" << 1
        << "The scale 'Long' description is too long - you have 1 characters too many.";
    QTest::newRow("name checked before the notes") << "" << "L4" << 0
                                                   << "Each scale must have a name!";
}

void TestScale::validate()
{
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(int, extraDescription);
    QFETCH(QString, message);
    const int maxLength = TScale::descriptionMaxLength(m_seed->database());
    // With a limit of 0 the full-length rows would carry an empty description and prove nothing
    // about the limit.
    QVERIFY(maxLength > 0);
    TScale scale;
    scale.name = name;
    scale.NOTES_MP = notes;
    // A description as long as the column allows, plus the extra.
    scale.description = QString(maxLength + extraDescription, QLatin1Char('x'));
    QCOMPARE(scale.check(m_seed->database()), message);
}

void TestScale::unknownDescriptionLengthRefusesAnyDescription()
{
    TScale scale;
    scale.name = QStringLiteral("Major");
    scale.NOTES_MP = QStringLiteral("CDE");
    scale.description = QStringLiteral("abc");
    // A default QSqlDatabase has no connection, so the column's length cannot be read and counts
    // as 0: all 3 characters of "abc" are too many, while an empty description still passes.
    const QSqlDatabase noDatabase;
    QCOMPARE(scale.check(noDatabase),
             QStringLiteral("The scale 'Major' description is too long - you have 3 characters "
                            "too many."));
    scale.description.clear();
    QCOMPARE(scale.check(noDatabase), QString());
}

// The moc output is included below because a Q_OBJECT class declared in a .cpp file needs its
// meta-object code compiled in the same file.
KORVEL_TEST_GUILESS_MAIN(TestScale)
#include "tst_scale.moc"

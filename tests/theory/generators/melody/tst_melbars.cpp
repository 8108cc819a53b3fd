/*
 * Checks the bars and notes of the melody generator without generating a melody. Rhythm texts are
 * parsed into bars, the free functions that walk, measure and compare them are called, and the
 * results are held against positions and ticks worked out by hand. Bars and notes count from 1 in
 * a TMel_NotePos but from 0 in a bar list or a bar. The time signatures are loaded once, before
 * the other tests run, and two tests cover who owns the notes and bars when a bar is copied or
 * replaced.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melbarlist.h"
#include "theory/generators/melody/melnotepos.h"
#include "theory/timesigdata.h"

#include <QTest>

namespace {

// Bars from rhythm texts, "|" between bars; "-" an empty bar.
void makeBars(TMel_BarList &bars, const QString &texts)
{
    // Splitting keeps empty parts, so every separator yields a further bar. An empty bar is
    // written "-" and made directly, without the parser.
    for (const QString &text : texts.split(QLatin1Char('|'))) {
        if (text == QLatin1String("-"))
            bars.append(new TMel_Bar);
        else
            appendRhythmBar(bars, text);
    }
}

} // namespace

// Qt Test needs the type registered as a metatype before it can be a data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(TMel_NotePos)

// Melody notes in bars: building them from rhythm text, walking from note
// to note across bar lines, and measuring bars and offsets in ticks.
class TestMelBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parsedNotesHaveNoPitch();
    void walks_data();
    void walks();
    void scaDegAtNoPosition();
    void tripletBarAndOffsets();
    void rhythmFillsBar_data();
    void rhythmFillsBar();
    void restsAndTriplets();
    void copiedBarSharesItsNotes();
    void barListReplaceDeletesTheOldBar();
    void barsEqual_data();
    void barsEqual();
};

void TestMelBars::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// In "C.q" the capital is a sounding crotchet with one dot and the small letter a quaver rest.
// Parsed notes get degree and octave -1, which tells them from a default note with 0 in both, and
// they keep the fragment index 3 given to the parser.
void TestMelBars::parsedNotesHaveNoPitch()
{
    TMel_Bar bar;
    parseRhythmBar(bar, QStringLiteral("C.q"), 3);
    QCOMPARE(bar.size(), 2);
    const TMel_Note &first = *bar.at(0);
    QCOMPARE(first.duration, 4);
    QCOMPARE(first.dotted, 1);
    QVERIFY(!first.rest);
    QVERIFY(bar.at(1)->rest);
    QCOMPARE(first.scaDeg.scaleDegree, -1);
    QCOMPARE(first.scaDeg.octave, -1);
    QCOMPARE(first.fragmentIndex, 3);
    QCOMPARE(first.noteName, TNoteNameClass::nnNone);
    QCOMPARE(first.noteOctave, 5);

    const TMel_Note plain;
    QCOMPARE(plain.duration, 1);
    QCOMPARE(plain.scaDeg.scaleDegree, 0);
    QCOMPARE(plain.scaDeg.octave, 0);
}

void TestMelBars::walks_data()
{
    QTest::addColumn<QString>("bars");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<TMel_NotePos>("from");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<TMel_NotePos>("expected");
    QTest::newRow("forwards off the last note") << "CC|CC" << true << TMel_NotePos(2, 2) << false
                                                << TMel_NotePos();
    QTest::newRow("backwards off the first note") << "CC|CC" << false << TMel_NotePos(1, 1)
                                                  << false << TMel_NotePos();
    // The walk from the second note of bar 1 meets the rest at 2,1 first and goes on to 2,2.
    QTest::newRow("next note skips a rest across the bar line")
        << "CC|cC" << true << TMel_NotePos(1, 2) << false << TMel_NotePos(2, 2);
    // Looking for rests, the walk passes three sounding notes, 1,2 then 2,1 and 2,2, before it
    // stops at 2,3.
    QTest::newRow("next rest") << "CC|QQc" << true << TMel_NotePos(1, 1) << true
                               << TMel_NotePos(2, 3);
    QTest::newRow("previous note across the bar line")
        << "QQq|cC" << false << TMel_NotePos(2, 2) << false << TMel_NotePos(1, 2);
    QTest::newRow("forwards over an empty bar") << "CC|-|M" << true << TMel_NotePos(1, 2)
                                                << false << TMel_NotePos(3, 1);
    QTest::newRow("backwards over an empty bar") << "CC|-|M" << false << TMel_NotePos(3, 1)
                                                 << false << TMel_NotePos(1, 2);
    // A start in bar 4 of a one-bar list must give no position instead of reading past the list.
    QTest::newRow("from beyond the bars") << "CC" << true << TMel_NotePos(4, 1) << false
                                          << TMel_NotePos();
    QTest::newRow("from no position") << "CC" << false << TMel_NotePos() << false
                                      << TMel_NotePos();
}

void TestMelBars::walks()
{
    QFETCH(QString, bars);
    QFETCH(bool, forwards);
    QFETCH(TMel_NotePos, from);
    QFETCH(bool, rest);
    QFETCH(TMel_NotePos, expected);
    TMel_BarList list;
    makeBars(list, bars);
    const TMel_NotePos found = forwards ? nextNotePosWithRest(list, from, rest)
                                        : previousNotePosWithRest(list, from, rest);
    QCOMPARE(found.bar, expected.bar);
    QCOMPARE(found.note, expected.note);
}

void TestMelBars::scaDegAtNoPosition()
{
    TMel_BarList bars;
    makeBars(bars, QStringLiteral("CC"));
    QCOMPARE(scaDegAt(bars, TMel_NotePos()), nullptr);
    // The function returns the address of the degree inside the note, not of a copy, so a caller
    // can write a pitch through it.
    QCOMPARE(scaDegAt(bars, TMel_NotePos(1, 2)), &noteAt(bars, TMel_NotePos(1, 2))->scaDeg);
}

void TestMelBars::tripletBarAndOffsets()
{
    TMel_BarList bars;
    makeBars(bars, QStringLiteral("TTTC"));
    const TMel_Bar &bar = *bars.at(0);
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar.at(0)->ticks(), 85);
    // Three triplet quavers of 85 ticks and a crotchet of 256 add up to 511, yet the bar must
    // measure a full 512: the group counts as one beat, not as the sum of its rounded parts.
    QCOMPARE(barTicks(bar), 512);
    QCOMPARE(noteTickOffset(bars, 1, 1), 0);
    QCOMPARE(noteTickOffset(bars, 1, 2), 85);
    QCOMPARE(noteTickOffset(bars, 1, 3), 170);
    // The three rounded quavers add up to 255; the crotchet still starts
    // on the second beat.
    QCOMPARE(noteTickOffset(bars, 1, 4), 256);
}

void TestMelBars::rhythmFillsBar_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<bool>("fills");
    QTest::newRow("3/4 dotted minim") << int(TTimeSigClass::ts34) << "M." << true;
    QTest::newRow("3/4 minim") << int(TTimeSigClass::ts34) << "M" << false;
    // The triplet takes 256 ticks, the crotchet 256 and the minim 512, together the 1024 of a 4/4
    // bar.
    QTest::newRow("4/4 triplet bar") << int(TTimeSigClass::ts44) << "TTTCM" << true;
    QTest::newRow("6/8 dotted crotchets") << int(TTimeSigClass::ts68) << "C.C." << true;
    QTest::newRow("2/4 pickup and ending") << int(TTimeSigClass::ts24) << "QQC" << true;
    QTest::newRow("empty") << int(TTimeSigClass::ts24) << "" << false;
}

void TestMelBars::rhythmFillsBar()
{
    QFETCH(int, timeSig);
    QFETCH(QString, rhythm);
    QFETCH(bool, fills);
    // The leading :: is needed because the test slot of the same name hides the free function.
    // With a null bar, the rhythm text is measured.
    QCOMPARE(::rhythmFillsBar(timeSig, nullptr, rhythm), fills);
    TMel_Bar bar;
    parseRhythmBar(bar, rhythm, 0);
    // When a bar is given it is measured and the text ignored: a dotted minim still fills 3/4
    // although "W" is too long for it.
    QCOMPARE(::rhythmFillsBar(timeSig, &bar, QStringLiteral("W")), fills);
}

void TestMelBars::restsAndTriplets()
{
    TMel_BarList plain;
    makeBars(plain, QStringLiteral("CC|KKK"));
    QVERIFY(!hasRest(plain));
    // A crotchet triplet is no quaver triplet.
    QVERIFY(!hasTripletQuaver(plain));
    TMel_BarList marked;
    makeBars(marked, QStringLiteral("CC|cTTT"));
    QVERIFY(hasRest(marked));
    QVERIFY(hasTripletQuaver(marked));
    // A bar without notes counts as all flagged, so callers must not take a true result as proof
    // that there is a rest.
    QVERIFY(allNotesFlagged(TMel_Bar()));
    TMel_BarList rests;
    makeBars(rests, QStringLiteral("cc|cC"));
    QVERIFY(allNotesFlagged(*rests.at(0)));
    QVERIFY(!allNotesFlagged(*rests.at(1)));
}

// The sanitizer build reports a note deleted twice or read after deletion.
void TestMelBars::copiedBarSharesItsNotes()
{
    TMel_Bar bar;
    // The notes belong to the first bar. The copy holds the same pointers without owning them, and
    // the inner scope destroys it before the notes are read again.
    parseRhythmBar(bar, QStringLiteral("MC."), 2);
    {
        const TMel_Bar copy(bar);
        QVERIFY(!copy.owns());
        QCOMPARE(copy.at(1), bar.at(1));
    }
    QCOMPARE(bar.at(0)->duration, 2);
    QCOMPARE(bar.at(1)->fragmentIndex, 2);
}

void TestMelBars::barListReplaceDeletesTheOldBar()
{
    TMel_BarList bars;
    appendRhythmBar(bars, QStringLiteral("M"));
    appendRhythmBar(bars, QStringLiteral("QQ"));
    auto *fresh = new TMel_Bar;
    parseRhythmBar(*fresh, QStringLiteral("CC"), 0);
    // The list takes over the new bar, so the test never deletes it, and the bar behind it keeps
    // its place.
    bars.replace(0, fresh);
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars.at(0), fresh);
    QCOMPARE(bars.at(1)->at(0)->duration, 8);
}

// The comparison runs over the notes of the first bar alone. "CC" therefore equals "CCC" but not
// the other way round, and an empty first bar equals anything; a caller who needs true equality
// has to ask both ways.
void TestMelBars::barsEqual_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same rhythm") << "C.QM" << "C.QM" << true;
    QTest::newRow("other has more notes") << "CC" << "CCC" << true;
    QTest::newRow("other has fewer notes") << "CCC" << "CC" << false;
    QTest::newRow("dot differs") << "C.Q" << "CQ" << false;
    QTest::newRow("rest differs") << "Cc" << "CC" << false;
    QTest::newRow("triplet against quavers") << "TTT" << "QQQ" << false;
    QTest::newRow("empty bar") << "" << "C" << true;
}

void TestMelBars::barsEqual()
{
    QFETCH(QString, bar);
    QFETCH(QString, other);
    QFETCH(bool, equal);
    TMel_Bar first;
    parseRhythmBar(first, bar, 0);
    TMel_Bar second;
    parseRhythmBar(second, other, 0);
    QCOMPARE(::barsEqual(first, second), equal);
}

// The .moc file is included here because a class with Q_OBJECT is defined in this source file and
// not in a header.
KORVEL_TEST_GUILESS_MAIN(TestMelBars)
#include "tst_melbars.moc"

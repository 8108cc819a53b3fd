/*
 * Checks how a score reshapes its bars: resizing it with or without a pickup, extracting a span,
 * cutting the first bar and listing beats. Scores are filled from note strings through fillScore,
 * changed by one call or a few in a row, and then read back as bar counts, lengths, offsets and
 * event counts. Lengths are in ticks, 2400 to a quarter note and 9600 to a full bar here. The time
 * signature catalogue is loaded before the first score is built.
 */
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"

#include <QTest>

// The score's bar structure: new bar settings, extracts and beat lists.
class TestNotationScoreStructure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void applyBarSettings_data();
    void applyBarSettings();
    void extractBars_data();
    void extractBars();
    void cutBarRefusesBeatsOutsideBar_data();
    void cutBarRefusesBeatsOutsideBar();
    void cutBarMovesChords();
    void beatListCountsPickup();
};

namespace {

// Bars count from 0, and only the first voice of the first part is read. A missing voice gives 0,
// so an expected 0 passes whether the voice is absent or empty.
int eventsIn(const TNotationScore &score, int bar)
{
    const TNotationVoice *voice = score.part(0)->measureAt(bar)->voiceAt(0);
    return voice ? voice->eventCount() : 0;
}

const QStringList fourBars{QStringLiteral("L4 CDEF"), QStringLiteral("L4 GABA"),
                           QStringLiteral("L4 GFED"), QStringLiteral("L4 CDEC")};

} // namespace

// QtTest runs this slot first and skips the others if it fails. An empty string from the loader
// means success.
void TestNotationScoreStructure::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationScoreStructure::applyBarSettings_data()
{
    QTest::addColumn<int>("previousPickup");
    QTest::addColumn<int>("pickup");
    QTest::addColumn<bool>("compensating");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("barCount");
    // A length of 0 means the bar is as long as its time signature says.
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("lastLength");
    QTest::addColumn<bool>("lastCopiesPrevious");
    QTest::newRow("more bars, no pickup") << 0 << 0 << false << 6 << 6 << 0 << 0 << true;
    QTest::newRow("fewer bars") << 0 << 0 << false << 2 << 2 << 0 << 0 << true;
    QTest::newRow("pickup added") << 0 << 2400 << false << 4 << 5 << 2400 << 0 << true;
    // The pickup comes on top of the 4 bars. The last bar makes up for it, 9600 - 2400 = 7200, and
    // so no longer copies the previous time signature.
    QTest::newRow("pickup compensated") << 0 << 2400 << true << 4 << 5 << 2400 << 7200 << false;
    // Four bars are filled and the first is taken as the old pickup, so 3 full bars are left once
    // it goes.
    QTest::newRow("pickup removed") << 2400 << 0 << false << 3 << 3 << 0 << 0 << true;
}

void TestNotationScoreStructure::applyBarSettings()
{
    QFETCH(int, previousPickup);
    QFETCH(int, pickup);
    QFETCH(bool, compensating);
    QFETCH(int, bars);
    QFETCH(int, barCount);
    QFETCH(int, firstLength);
    QFETCH(int, lastLength);
    QFETCH(bool, lastCopiesPrevious);
    TNotationScore score;
    fillScore(score, {fourBars});
    score.anacrusisLength = previousPickup;
    score.setKeyAccidentalCount(-2);
    // The field already holds the new pickup when applyBarSettings runs, so the old length has to
    // be passed in as an argument.
    score.anacrusisLength = pickup;
    score.anacrusisCompensating = compensating;
    score.applyBarSettings(bars, previousPickup);

    QCOMPARE(score.barCount(), barCount);
    QCOMPARE(score.part(0)->measureCount(), barCount);
    QCOMPARE(score.barAt(0)->irregularLength, firstLength);
    QVERIFY(!score.barAt(0)->timeSigCopyPrev);
    QCOMPARE(score.lastBar()->irregularLength, lastLength);
    QCOMPARE(score.lastBar()->timeSigCopyPrev, lastCopiesPrevious);
    QVERIFY(score.laidOut);
    const TNotationPart *part = score.part(0);
    QCOMPARE(part->keyCount, 2);
    QVERIFY(!part->measureAt(0)->clefCopyPrev);
    QVERIFY(part->measureAt(1)->keyCopyPrev);
    QCOMPARE(part->measureAt(1)->keyCount, 2);
}

void TestNotationScoreStructure::extractBars_data()
{
    // The numbers are first bar, last bar, first beat and last beat, counted from 1; 0 leaves a
    // number unset.
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("startOffset");
    QTest::addColumn<int>("firstEvents");
    QTest::addColumn<int>("lastEvents");
    QTest::addColumn<int>("lastLength");
    QTest::newRow("nothing to cut") << QVector<int>{0, 0, 0, 0} << 4 << 0 << 4 << 4 << 0;
    QTest::newRow("bars two and three") << QVector<int>{2, 3, 0, 0} << 2 << 9600 << 4 << 4 << 0;
    // Beat 2 of bar 1 starts at 2400 and leaves 3 events. Bar 2 ends after beat 3, giving 3 events
    // and 3 * 2400 = 7200 ticks.
    QTest::newRow("beats of the outer bars") << QVector<int>{1, 2, 2, 3} << 2 << 2400 << 3 << 3
                                             << 7200;
    // Numbers outside the score keep one bar and never reach past it.
    QTest::newRow("first bar past the last") << QVector<int>{6, 0, 0, 0} << 1 << 28800 << 4 << 4
                                             << 0;
    QTest::newRow("last bar before the first") << QVector<int>{3, 1, 0, 0} << 1 << 0 << 4 << 4
                                               << 0;
    // With no last bar given, a last beat keeps just the first bar and doesn't shorten it.
    QTest::newRow("last bar zero with beats") << QVector<int>{0, 0, 0, 2} << 1 << 0 << 4 << 4 << 0;
    // A beat beyond the bar is ignored, not clamped: clamping 9 to 4 would leave 1 event in the
    // first bar instead of 4.
    QTest::newRow("first beat beyond the bar") << QVector<int>{1, 4, 9, 0} << 4 << 0 << 4 << 4
                                               << 0;
    QTest::newRow("last beat beyond the bar") << QVector<int>{1, 4, 0, 7} << 4 << 0 << 4 << 4 << 0;
}

void TestNotationScoreStructure::extractBars()
{
    QFETCH(QVector<int>, numbers);
    QFETCH(int, bars);
    QFETCH(int, startOffset);
    QFETCH(int, firstEvents);
    QFETCH(int, lastEvents);
    QFETCH(int, lastLength);
    TNotationScore score;
    fillScore(score, {fourBars});
    score.extractBars(numbers[0], numbers[1], numbers[2], numbers[3]);
    QCOMPARE(score.barCount(), bars);
    QCOMPARE(score.part(0)->measureCount(), bars);
    QCOMPARE(score.extractStartOffset, startOffset);
    QCOMPARE(eventsIn(score, 0), firstEvents);
    QCOMPARE(eventsIn(score, bars - 1), lastEvents);
    QCOMPARE(score.lastBar()->irregularLength, lastLength);
}

void TestNotationScoreStructure::cutBarRefusesBeatsOutsideBar_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("beats");
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("pickup");
    QTest::newRow("zero beats") << "L4 CDEF" << 0 << true << false << 4 << 0;
    QTest::newRow("negative beats") << "L4 CDEF" << -1 << false << false << 4 << 0;
    QTest::newRow("five beats of four") << "L4 CDEF" << 5 << false << false << 4 << 0;
    // From the start, the number is the first beat kept: beat 4 leaves 4 - 4 + 1 = 1 beat, a
    // pickup of 2400. Otherwise it is the count of beats kept, and the pickup stays 0.
    QTest::newRow("from beat four") << "L4 CDEF" << 4 << true << true << 1 << 2400;
    QTest::newRow("all four beats kept") << "L4 CDEF" << 4 << false << true << 4 << 0;
    QTest::newRow("first beat kept") << "L4 CDEF" << 1 << false << true << 1 << 0;
    // Fewer events than beats to cut: the rests stop at the voice's end.
    QTest::newRow("half note from beat four") << "L2 C" << 4 << true << true << 0 << 2400;
    // The pickup follows from the beats, not the events: beats 3 and 4 make 4800 even in an empty
    // voice.
    QTest::newRow("empty voice from beat three") << "" << 3 << true << true << 0 << 4800;
}

void TestNotationScoreStructure::cutBarRefusesBeatsOutsideBar()
{
    QFETCH(QString, music);
    QFETCH(int, beats);
    QFETCH(bool, fromStart);
    QFETCH(bool, done);
    QFETCH(int, events);
    QFETCH(int, pickup);
    TNotationScore score;
    fillScore(score, {{music}});
    score.relayout();
    QCOMPARE(score.cutBar(beats, fromStart), done);
    QCOMPARE(eventsIn(score, 0), events);
    QCOMPARE(score.anacrusisLength, pickup);
    if (done && !fromStart)
        QCOMPARE(score.barAt(0)->irregularLength, beats * Music::NotationTicksPerQuarter);

    TNotationScore empty;
    QVERIFY(!empty.cutBar(1, true));
}

void TestNotationScoreStructure::cutBarMovesChords()
{
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L4 CDEF")}});
    const auto addChord = [&](int offset, bool jazz, int number) {
        auto *chord = new TNotationBarChord;
        chord->offset = offset;
        chord->isJazz = jazz;
        chord->chordNumber = number;
        score.barAt(0)->insertChord(chord);
    };
    addChord(0, true, 1);
    addChord(2400, false, 2);
    addChord(4800, true, 3);
    addChord(7200, false, 4);
    score.relayout();
    QVERIFY(score.cutBar(3, true));
    TNotationBar *bar = score.barAt(0);
    QCOMPARE(bar->chordCount(), 3);
    // Cutting from beat 3 takes 4800 off the offsets. Chord 3 lands on 0 and displaces chord 1,
    // which is of the same kind. Chord 2 has no successor of its kind on beat 3, so it is carried
    // to 0. Chord 4 moves from 7200 to 2400.
    QCOMPARE(bar->findChord(0, true, 0)->chordNumber, 3);
    QCOMPARE(bar->findChord(0, false, 0)->chordNumber, 2);
    QCOMPARE(bar->findChord(2400, false, 0)->chordNumber, 4);
    QCOMPARE(score.extractStartOffset, 4800);
    QCOMPARE(bar->irregularLength, 4800);
    QCOMPARE(eventsIn(score, 0), 2);

    // This cut works on the bar already shortened to two beats. Chord 4 sits exactly on the new
    // end at 2400 and is dropped.
    QVERIFY(score.cutBar(1, false));
    QCOMPARE(bar->chordCount(), 2);
    QVERIFY(score.anacrusisCompensating);
}

void TestNotationScoreStructure::beatListCountsPickup()
{
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L4 CDEF")}});
    score.anacrusisLength = 2400;
    score.applyBarSettings(2, 0);
    QVector<TNotationBeat> beats;
    score.beatList(beats);
    QCOMPARE(beats.size(), 9);
    // The pickup is bar 0 and counts as beat 4 of a four-beat bar, so the full bar after it starts
    // at bar 1, beat 1.
    QCOMPARE(beats.first().bar, 0);
    QCOMPARE(beats.first().beats, 4);
    QCOMPARE(beats.first().beat, 4);
    QCOMPARE(beats.at(1).bar, 1);
    QCOMPARE(beats.at(1).beat, 1);
    QCOMPARE(beats.last().bar, 2);
    QCOMPARE(beats.last().beat, 4);
    QCOMPARE(score.playableBarCount(), 2);

    TNotationScore plain;
    fillScore(plain, {{QStringLiteral("L4 CDEF"), QStringLiteral("L2 CD")}});
    plain.barAt(1)->irregularLength = 3600;
    // The vector still holds the 9 beats from above, so beatList must replace its contents, not
    // append. The second bar, 3600 ticks or one and a half quarters, rounds up to 2 beats: 4 + 2 =
    // 6.
    plain.beatList(beats);
    QCOMPARE(beats.size(), 6);
    QCOMPARE(beats.first().bar, 1);
    QCOMPARE(beats.last().bar, 2);
    QCOMPARE(beats.last().beats, 2);
}

KORVEL_TEST_MAIN(TestNotationScoreStructure)
#include "tst_notationscorestructure.moc"

/*
 * Lays out short scores written as music strings and checks where the columns of a bar end up:
 * prefix symbols, events, chords, repeat signs and bar line. TSpacedScore builds the score, and
 * its layOut runs the layout steps in the order they depend on each other. The tests then read
 * column positions from the bar and compare them with expected gaps or with edges computed from
 * the columns' own bounds, so most checks do not depend on exact glyph sizes. Offsets count 2400
 * to a quarter note, so a full 4/4 bar is 9600. The later tests change a finished layout and check
 * which columns move.
 */
#include "drill/instruments/chordframe.h"
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationbar.h"
#include "notation/layout/notationbarlayout.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationscore.h"
#include "notation/layout/notationscorelayout.h"
#include "notation/model/notationspacinglist.h"
#include "notation/model/notationwriter.h"
#include "support/notationelement.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// Kept as plain ints because the columns store their kind as an int and columnOf compares against
// that.
constexpr int kindClef = int(TNotationDivisionKind::Clef);
constexpr int kindKey = int(TNotationDivisionKind::KeySig);
constexpr int kindEvent = int(TNotationDivisionKind::Event);
constexpr int kindBarLine = int(TNotationDivisionKind::BarLine);
constexpr int kindRepeatRight = int(TNotationDivisionKind::RepeatRight);

// A score of one part in 4/4 with the music of each bar, clef and key
// shown in the first bar.
class TSpacedScore
{
public:
    // An empty string leaves its measure without music, which the tests of bars without events
    // rely on. The key defaults to two accidentals so that the key column has something to show;
    // pass 0 to leave them out.
    explicit TSpacedScore(const QStringList &bars, int keyCount = 2)
    {
        TNotationPart *part = score.addPart(-1);
        part->keyCount = keyCount;
        part->keyType = 0;
        for (int b = 0; b < bars.size(); ++b) {
            score.insertBar(b);
            if (!bars.at(b).isEmpty())
                part->measure(b)->voice(0)->setMusicString(bars.at(b), 0);
        }
        // Runs after the last insertBar, and before barAt(0) is used to switch on the clef and the
        // key. At least one bar must be given, since bar 0 is used unconditionally.
        score.syncBarsAndMeasures();
        score.barAt(0)->showClef = true;
        score.barAt(0)->showKey = true;
    }

    TNotationBar *bar(int i = 0) { return score.barAt(i); }
    TNotationMeasure *measure(int i = 0) { return score.parts().part(0)->measureAt(i); }

    // Can be called again on the same score after a change, or with other arguments, and each call
    // goes through all the steps. A fixedWidth of 0 lets the durations decide the gaps; any other
    // value spreads the events in proportion to their offsets.
    void layOut(int fixedWidth = 0, int minimumGap = 6, bool spaceLastEvent = false)
    {
        // The order matters: settings reach the measures and measures are tied to their bars
        // first, then each part builds its divisions, and only then can a bar line up the
        // divisions of all parts in shared columns.
        TNotationScoreLayout(score).propagateMeasureSettings();
        score.linkMeasuresToBars();
        for (TNotationPart *part : score.parts().parts())
            part->buildDivisions(false, false, false);
        for (int b = 0; b < score.barCount(); ++b)
            TNotationBarLayout(*bar(b)).layout(score.parts().parts(), spaceLastEvent, true,
                                               fixedWidth, minimumGap);
    }

    TNotationScore score;
};

// Takes the larger of the drawn edge and the extent reserved for spacing, because either one can
// reach further right. At position 100 with bounds.right 8 and an extent of 10 the end is 110.
int rightEnd(const TNotationDivision *d) { return d->position.x + qMax(d->bounds.right, d->rightExtent()); }

// Returns the first column of the kind, or null if the bar has none. Several callers use the
// result unchecked, so they depend on the score being set up to show that symbol.
TNotationDivision *columnOf(TNotationBar *bar, int kind)
{
    for (int i = 0; i < bar->divisions.count(); ++i) {
        if (bar->divisions.division(i)->kind == kind)
            return bar->divisions.division(i);
    }
    return nullptr;
}

// The gap that spacing left between two event columns.
int gapBetween(TNotationBar *bar, int first)
{
    // Both columns must exist, so first + 1 has to be below the event column count. leftExtent is
    // a distance to the left of the position, hence subtracted: positions 20 and 50, a right end
    // of 30 and a left extent of 5 give a gap of 15.
    const TNotationDivision *a = bar->eventColumn(first);
    const TNotationDivision *b = bar->eventColumn(first + 1);
    return b->position.x - rightEnd(a) - b->leftExtent();
}

// The frame belongs to the view as its Qt parent, so the view has to outlive every use of the
// frame.
TChordFrame *chordFrame(QWidget *view, int width)
{
    auto *frame = new TChordFrame(view);
    frame->setFixedWidth(width);
    return frame;
}

} // namespace

// The horizontal spacing of bars and the operations that justify lines.
class TestNotationBarSpacing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gapsFollowDurations_data();
    void gapsFollowDurations();
    void ledgerLinesOfNeighboursStayApart_data();
    void ledgerLinesOfNeighboursStayApart();
    void prefixComesFirst();
    void emptyEventColumnIs24Wide();
    void jazzChordsKeepApart();
    void fixedWidthSpreadsIrregularLength();
    void fixedWidthWithoutEventsStartsAfterThePrefix();
    void repeatSignsFromAFileSurviveLayoutAndSave();
    void endDivisionWhenSpacingAfterTheLastEvent();
    void finishLayoutGivesMeasuresTheirWidth();
    void lookUps();
    void padPrefix_data();
    void padPrefix();
    void justification_data();
    void justification();
};

void TestNotationBarSpacing::initTestCase()
{
    // Both loaders return an error text that is empty on success, so comparing with an empty
    // string prints the reason when one fails. Qt Test runs this slot first and skips the other
    // tests if it fails.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationBarSpacing::gapsFollowDurations_data()
{
    // Each row gives the exact gap between the first two event columns. Its music must produce
    // four event columns, because the test checks that count.
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("minimumGap");
    QTest::addColumn<int>("gap");

    QTest::newRow("quarter apart, eighths shortest: 12") << "O5 L4 C L8 DE L2 F" << 6 << 12;
    QTest::newRow("after a tie: 18") << "O5 L8 C_ C L4 D L2 E" << 6 << 18;
    // Same music as the first row, but the minimum of 18 exceeds the 12 that the durations gave
    // there, so the minimum decides.
    QTest::newRow("beaming edited by hand: 18") << "O5 L4 C L8 DE L2 F" << 18 << 18;
    // A rest keeps off a stem on the right of the note before it.
    QTest::newRow("rest after a stem up: 12") << "O5 L4 GRCD" << 6 << 12;
    QTest::newRow("rest after a stem down: 6") << "O6 L4 ERCD" << 6 << 6;
}

void TestNotationBarSpacing::gapsFollowDurations()
{
    QFETCH(QString, music);
    QFETCH(int, minimumGap);
    QFETCH(int, gap);
    TSpacedScore spaced({music});
    spaced.layOut(0, minimumGap);
    TNotationBar *bar = spaced.bar();
    QCOMPARE(bar->eventColumnCount(), 4);
    QCOMPARE(gapBetween(bar, 0), gap);
    // The second gap differs from row to row, so only the lower limit is checked.
    QVERIFY(gapBetween(bar, 1) >= minimumGap);
}

void TestNotationBarSpacing::ledgerLinesOfNeighboursStayApart_data()
{
    // The second column is the number of event columns, each of which must carry ledger lines. The
    // last row has four notes but three columns, because the A with length 0 shares a column with
    // the C after it.
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("ledgered");

    QTest::newRow("whole notes above the staff") << "O6 L1 AB O7 CD" << 4;
    QTest::newRow("whole notes below the staff") << "O4 L1 AB O5 C" << 3;
    QTest::newRow("crotchets below the staff") << "O4 L4 GAB O5 C" << 4;
    QTest::newRow("a chord over the staff") << "O6 L0 AL1 O7 C L1 O7 DE" << 3;
}

// Notes on ledger lines keep the ledger lines of their neighbours apart:
// ledger lines that run into each other make the notes look joined.
void TestNotationBarSpacing::ledgerLinesOfNeighboursStayApart()
{
    QFETCH(QString, music);
    QFETCH(int, ledgered);
    // No accidentals in the key, and some rows hold more whole notes than a 4/4 bar has room for;
    // the test looks only at the distances between neighbours.
    TSpacedScore spaced({music}, 0);
    spaced.layOut();
    const TNotationEventDivisionList &columns = spaced.measure()->eventDivisions;
    QCOMPARE(columns.count(), ledgered);
    // Finds the outermost ledger line end of a column on one side, over all its events and over
    // lines both above and below the staff. Line ends are relative to the event and the event to
    // its column, so both positions are added.
    auto ledgerEnds = [&columns](int i, bool right) {
        const TNotationEventDivision *column = columns.division(i);
        // Start values that any real line end replaces. A column without ledger lines would return
        // them unchanged and spoil the subtraction below, so the rows must use only notes that
        // need ledger lines.
        int end = right ? INT_MIN : INT_MAX;
        for (int e = 0; e < column->count(); ++e) {
            const TNotationEvent *item = column->event(e);
            for (const TNotationHLine &line : item->ledgerAbove + item->ledgerBelow) {
                const int x = column->position.x + item->position.x + (right ? line.x2 : line.x1);
                end = right ? qMax(end, x) : qMin(end, x);
            }
        }
        return end;
    };
    for (int i = 0; i + 1 < ledgered; ++i) {
        // Counts the free pixels strictly between the two ends: a line ending at 20 and the next
        // starting at 26 leave 26 - 20 - 1 = 5, which just passes.
        const int clearance = ledgerEnds(i + 1, false) - ledgerEnds(i, true) - 1;
        QVERIFY2(clearance >= 5, qPrintable(QStringLiteral("columns %1 and %2: %3 apart")
                                                .arg(i)
                                                .arg(i + 1)
                                                .arg(clearance)));
    }
}

void TestNotationBarSpacing::prefixComesFirst()
{
    TSpacedScore spaced({QStringLiteral("O5 L2 CD")});
    spaced.layOut();
    TNotationBar *bar = spaced.bar();
    const TNotationDivision *clef = columnOf(bar, kindClef);
    const TNotationDivision *key = columnOf(bar, kindKey);
    QVERIFY(clef && key);
    // Subtracting bounds.left places the drawn left edge, not the origin, at the wanted x. The
    // clef's ink thus starts at 6, and the key's ink starts 6 after the clef's right edge.
    QCOMPARE(clef->position.x, 6 - clef->bounds.left);
    QCOMPARE(key->position.x, clef->position.x + clef->bounds.right + 6 - key->bounds.left);
    QCOMPARE(bar->eventsStartX, rightEnd(key));
    const TNotationDivision *first = bar->eventColumn(0);
    // The first event keeps off the prefix by whichever needs more room, its spacing extent or its
    // drawn bounds. With a left extent of 0 and bounds starting at -6 the larger term is 2 + 6 =
    // 8, so it stands 14 after eventsStartX.
    QCOMPARE(first->position.x,
             bar->eventsStartX + 6 + qMax(first->leftExtent() + 6, 2 - first->bounds.left));
    // The measure's own symbols moved with their columns.
    QCOMPARE(spaced.measure()->clef.position.x, clef->position.x);
    QCOMPARE(spaced.measure()->eventDivisions.division(0)->position.x, first->position.x);
    const TNotationDivision *line = columnOf(bar, kindBarLine);
    QCOMPARE(bar->rightEdge, rightEnd(line));
    QVERIFY(line->position.x > rightEnd(bar->eventColumn(1)));
}

void TestNotationBarSpacing::emptyEventColumnIs24Wide()
{
    // The measure has no music, so the chord symbol alone must create the column at 2400, the
    // second beat.
    TSpacedScore spaced({QString()});
    auto *chord = new TNotationBarChord;
    chord->offset = 2400;
    chord->setText(QStringLiteral("IV"));
    spaced.bar()->insertChord(chord);
    spaced.layOut();
    TNotationBarEventDivision *column = spaced.bar()->eventColumnAt(2400);
    QVERIFY(column);
    // No event is in the column, only the chord, and its width then comes from the fixed bounds of
    // 12 on either side of the position.
    QCOMPARE(column->count(), 0);
    QCOMPARE(column->chords.count(), 1);
    // The extra parentheses keep the preprocessor from splitting the braces at their commas.
    QCOMPARE(column->bounds, (TNotationRect{-12, 0, 12, 1}));

    // A chord without text or widget still makes its column, but is not in it.
    auto *silent = new TNotationBarChord;
    silent->offset = 4800;
    spaced.bar()->insertChord(silent);
    spaced.layOut();
    QVERIFY(spaced.bar()->eventColumnAt(4800)->offset == 4800);
    QCOMPARE(spaced.bar()->eventColumnAt(4800)->chords.count(), 0);
}

void TestNotationBarSpacing::jazzChordsKeepApart()
{
    // Declared before the score so that it is destroyed after it: the score's chords point at
    // frames that this view owns.
    QWidget view;
    TSpacedScore spaced({QStringLiteral("O5 L8 CDEFGABC")});
    // Offsets 0 and 1200 are the first two eighths, so the frames sit over neighbouring columns
    // that would otherwise stand much closer than a frame is wide.
    for (const int offset : {0, 1200}) {
        auto *chord = new TNotationBarChord;
        chord->offset = offset;
        chord->isJazz = true;
        chord->setWidget(chordFrame(&view, 90));
        chord->setText(QStringLiteral("Dm7"));
        spaced.bar()->insertChord(chord);
    }
    spaced.layOut();
    TNotationBar *bar = spaced.bar();
    const TNotationBarChord *second = bar->chord(1);
    QCOMPARE(second->previousInRow, bar->chord(0));
    const TNotationDivision *a = bar->eventColumn(0);
    const TNotationDivision *b = bar->eventColumn(1);
    // A frame is centred on its column and reaches 45 to each side. A distance of 4 between the
    // frames therefore means that the columns stand 90 + 4 = 94 apart.
    QCOMPARE((b->position.x - 90 / 2) - (a->position.x + 90 - 90 / 2), 4);
    QVERIFY(a->extra < 0);
}

void TestNotationBarSpacing::fixedWidthSpreadsIrregularLength()
{
    TSpacedScore spaced({QStringLiteral("O5 L4 CD")});
    // Half the length of a full 4/4 bar, matching the two quarters of the music.
    spaced.bar()->irregularLength = 4800;
    spaced.layOut(200);
    TNotationBar *bar = spaced.bar();
    QCOMPARE(bar->length, 4800);
    const TNotationDivision *first = bar->eventColumn(0);
    const TNotationDivision *second = bar->eventColumn(1);
    // The width of 200 stands for 9600 units, not for the shortened bar: a quarter takes 200 *
    // 2400 / 9600 = 50, and the whole 4800 takes 100.
    QCOMPARE(second->position.x - first->position.x, 50);
    const TNotationDivision *line = columnOf(bar, kindBarLine);
    // The bar line goes to its proportional place, 100 after the first event, unless the second
    // event's right end plus 12 lies further right.
    QCOMPARE(line->position.x, qMax(rightEnd(second) + 12, first->position.x + 100));
}

void TestNotationBarSpacing::fixedWidthWithoutEventsStartsAfterThePrefix()
{
    TSpacedScore spaced({QString()});
    spaced.layOut(200);
    TNotationBar *bar = spaced.bar();
    const TNotationDivision *key = columnOf(bar, kindKey);
    const TNotationDivision *line = columnOf(bar, kindBarLine);
    QCOMPARE(bar->eventColumnCount(), 0);
    QCOMPARE(bar->eventsStartX, key->position.x + key->bounds.right);
    // With no events to spread, the full width is left free between the prefix and the drawn left
    // edge of the bar line.
    QCOMPARE(line->position.x, bar->eventsStartX + 200 - line->bounds.left);
}

void TestNotationBarSpacing::repeatSignsFromAFileSurviveLayoutAndSave()
{
    TSpacedScore spaced({QStringLiteral("O5 L1 C"), QStringLiteral("O5 L1 D")});
    // Uses the second bar, so that the first can show that a repeat sign stays with its own
    // measure.
    TNotationMeasure *measure = spaced.measure(1);
    const QByteArray xml = "<measure repeat-left=\"yes\" repeat-right=\"yes\"/>";
    // The attributes are read before layOut because the repeat columns are made during layout from
    // the measure's flags. An empty result means that reading reported no error.
    QCOMPARE(readNotationElement(xml, QStringLiteral("measure"), 2,
                                 [&](INotationReader *r) { return measure->readAttributes(r); }),
             QString());
    spaced.layOut();
    TNotationBar *bar = spaced.bar(1);
    QVERIFY(measure->repeatLeft && measure->repeatRight);
    QCOMPARE(columnOf(bar, int(TNotationDivisionKind::RepeatLeft))->count(), 1);
    const TNotationDivision *right = columnOf(bar, kindRepeatRight);
    QVERIFY(right);
    // The column holds a pointer to the measure's own symbol, not a copy, so moving the column's
    // items moves what the measure draws.
    QCOMPARE(right->at(0), &measure->rightRepeat);
    QVERIFY(right->position.x > rightEnd(bar->eventColumn(0)));
    QVERIFY(columnOf(bar, kindBarLine)->position.x >= rightEnd(right) + 3);
    QVERIFY(!columnOf(spaced.bar(0), kindRepeatRight));
    const QByteArray saved =
        writeNotationElement([&](INotationWriter *w) { measure->write(w, 1, false, nullptr); });
    // Matches the raw text, so the two attributes must be written next to each other and in this
    // order.
    QVERIFY(saved.contains("repeat-left=\"yes\" repeat-right=\"yes\""));
}

void TestNotationBarSpacing::endDivisionWhenSpacingAfterTheLastEvent()
{
    TSpacedScore spaced({QStringLiteral("O5 L2 CD")});
    // Asks for space after the last event, which adds a column at the end of the music: two halves
    // of 4800 give offset 9600. It counts as an event column, making three.
    spaced.layOut(0, 6, true);
    TNotationBar *bar = spaced.bar();
    QVERIFY(bar->endDivision);
    QCOMPARE(bar->endDivision->offset, 9600);
    QCOMPARE(bar->eventColumnCount(), 3);
    // A second layout without the option must remove the end column again rather than keep the one
    // from before.
    spaced.layOut();
    QVERIFY(!spaced.bar()->endDivision);
}

void TestNotationBarSpacing::finishLayoutGivesMeasuresTheirWidth()
{
    TSpacedScore spaced({QString()});
    spaced.layOut();
    TNotationBar *bar = spaced.bar();
    // finish works on column positions that layout has already set, so it has to come after
    // layOut. Its argument decides whether the bar rest is drawn, as the second call shows.
    TNotationBarLayout(*bar).finish(true);
    const TNotationDivision *line = columnOf(bar, kindBarLine);
    TNotationMeasure *measure = spaced.measure();
    QCOMPARE(measure->width, line->position.x + line->bounds.right);
    QCOMPARE(measure->barRestX, bar->divisions.eventsMiddle(measure->width));
    QVERIFY(measure->barRestDrawn);
    // Without events the bar-rest gap is 40.
    QCOMPARE(line->position.x, bar->eventsStartX + 40 - line->bounds.left);
    TNotationBarLayout(*bar).finish(false);
    QVERIFY(!measure->barRestDrawn);
}

void TestNotationBarSpacing::lookUps()
{
    TNotationBar empty;
    QVERIFY(!empty.nextColumnAfter(0));
    TSpacedScore spaced({QStringLiteral("O5 L4 CDEF")});
    spaced.layOut();
    TNotationBar *bar = spaced.bar();
    // Starts at -1 so that a lookup that never writes the index fails the check.
    int index = -1;
    // Offset 3000 lies inside the second quarter, which runs from 2400 up to 4800, so the lookup
    // gives the column sounding there and the next column is the one at 4800.
    QCOMPARE(bar->eventColumnAt(3000, &index), bar->eventColumn(1));
    QCOMPARE(index, 1);
    QCOMPARE(bar->nextColumnAfter(3000), bar->eventColumn(2));
    // 7200 is the offset of the last quarter. No event follows it, so the search goes on to the
    // bar line instead of returning null.
    QCOMPARE(bar->nextColumnAfter(7200), columnOf(bar, kindBarLine));
    // A column that is not an event is replaced by the nearest event: the last one for the bar
    // line, the first one for the clef. An event column is returned as it is.
    QCOMPARE(bar->promptColumn(columnOf(bar, kindBarLine), false), bar->eventColumn(3));
    QCOMPARE(bar->promptColumn(columnOf(bar, kindClef), false), bar->eventColumn(0));
    QCOMPARE(bar->promptColumn(bar->eventColumn(2), false), bar->eventColumn(2));
    QVERIFY(!bar->eventColumn(4));
}

void TestNotationBarSpacing::padPrefix_data()
{
    // The moved column is how far the events and the right edge shift when 15 is asked for.
    QTest::addColumn<bool>("timeSig");
    QTest::addColumn<int>("moved");
    QTest::newRow("time signature shown: nothing") << true << 0;
    QTest::newRow("no time signature: the events move") << false << 15;
}

void TestNotationBarSpacing::padPrefix()
{
    QFETCH(bool, timeSig);
    QFETCH(int, moved);
    TSpacedScore spaced({QStringLiteral("O5 L2 CD")});
    spaced.bar()->showTimeSig = timeSig;
    spaced.layOut();
    TNotationBar *bar = spaced.bar();
    // Positions are saved as numbers before the call, because padPrefix changes the columns in
    // place.
    const int start = bar->eventsStartX;
    const int right = bar->rightEdge;
    const int first = bar->eventColumn(0)->position.x;
    const int key = columnOf(bar, kindKey)->position.x;
    TNotationBarLayout(*bar).padPrefix(15);
    QCOMPARE(bar->eventsStartX, start + moved);
    QCOMPARE(bar->rightEdge, right + moved);
    QCOMPARE(bar->eventColumn(0)->position.x, first + moved);
    // The key stays where it was in both rows, so the added room opens between the prefix and the
    // events.
    QCOMPARE(columnOf(bar, kindKey)->position.x, key);
}

void TestNotationBarSpacing::justification_data()
{
    QTest::addColumn<QString>("mode");
    // Moves of the two event columns and the bar line.
    QTest::addColumn<QVector<int>>("moves");

    QTest::newRow("SingleLeft stretches the tail") << "SingleLeft" << QVector<int>{0, 0, 30};
    QTest::newRow("SingleMiddle stretches the events by half")
        << "SingleMiddle" << QVector<int>{15, 15, 30};
    // An extra widens the space after its column, so moves add up from left to right: the first
    // event stays, the second moves by 20, and the bar line by 20 + 10 = 30.
    QTest::newRow("Single applies the extras")
        << "Single" << QVector<int>{0, 20, 30};
}

void TestNotationBarSpacing::justification()
{
    QFETCH(QString, mode);
    QFETCH(QVector<int>, moves);
    TSpacedScore spaced({QStringLiteral("O5 L2 CD")});
    spaced.layOut();
    TNotationBar *bar = spaced.bar();
    TNotationDivision *line = columnOf(bar, kindBarLine);
    // Copied out as plain numbers, since the columns themselves are moved below.
    const QVector<int> before{bar->eventColumn(0)->position.x, bar->eventColumn(1)->position.x,
                              line->position.x};
    if (mode == QLatin1String("SingleLeft")) {
        TNotationBarLayout(*bar).stretchTail(30);
    } else if (mode == QLatin1String("SingleMiddle")) {
        TNotationBarLayout(*bar).stretchEvents(30);
    } else {
        TNotationSpacingList columns;
        TNotationBarLayout(*bar).collectSpacingColumns(columns);
        // Only the two event columns are collected here; the bar line is not among them and moves
        // only as a result of their extras.
        QCOMPARE(columns.count(), 2);
        columns.division(0)->extra += 20;
        columns.division(1)->extra += 10;
        TNotationBarLayout(*bar).applyExtraWidths();
    }
    const QVector<int> after{bar->eventColumn(0)->position.x, bar->eventColumn(1)->position.x,
                             line->position.x};
    for (int i = 0; i < moves.size(); ++i)
        QCOMPARE(after.at(i) - before.at(i), moves.at(i));
    // The symbol inside the column must follow it, otherwise the bar line would be drawn at its
    // old place.
    QCOMPARE(line->at(0)->position.x, line->position.x);
}

// The moc output has to be included after the class, because a Q_OBJECT class defined in a source
// file has no header for moc's code to include.
KORVEL_TEST_MAIN(TestNotationBarSpacing)
#include "tst_notationbarspacing.moc"

/*
 * Lays out small scores built from music strings and checks where bars, systems and margins end
 * up. A test fills a score, sets its viewport, justification or mouse mode, runs relayout() or
 * layout(), and reads the positions back from the model. Where a line must hold a chosen number of
 * bars, the test measures such bars first and builds the viewport width from them, so the result
 * does not hang on a fixed font width. The time signature catalogue is loaded once beforehand, and
 * no score is shared between tests.
 */
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/testregistry.h"

#include <QTest>

// QTest stores data columns by meta-type, so the enum is declared here for the justification
// column of singleLineJustification_data.
Q_DECLARE_METATYPE(TNotationJustification)

// The score's layout: systems, breaking, justification and auto-shrink.
class TestNotationScoreLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyScoresHaveNoSystems();
    void autoShrink_data();
    void autoShrink();
    void beamingHardSpacesColumns();
    void oversizeBarGetsOwnSystem_data();
    void oversizeBarGetsOwnSystem();
    void lastSystemEqualised_data();
    void lastSystemEqualised();
    void timeSpacedSystemsShareBarCount();
    void shownSignaturesFollowChanges();
    void singleLineJustification_data();
    void singleLineJustification();
    void chordRowsRaiseMargins();
    void scaledSizes();
};

namespace {

// The same music in every bar.
QStringList barsOf(int count, const QString &music)
{
    QStringList bars;
    for (int b = 0; b < count; ++b)
        bars.append(music);
    return bars;
}

const QString wholeNote = QStringLiteral("L1C");
const QString quarters = QStringLiteral("L4 CDEF");
// Thirty-two thirty-seconds: a bar far wider than a whole note.
const QString crowded = QStringLiteral("L32 ") + QStringLiteral("CDEFGABA").repeated(4);

// Gives the line breaks as one list, so a test can compare them at once: {2, 1, 2} means five bars
// broken over three systems.
QVector<int> barsPerSystem(const TNotationScore &score)
{
    QVector<int> counts;
    for (int s = 0; s < score.systemCount(); ++s)
        counts.append(score.system(s)->barCount());
    return counts;
}

// The unjustified widths of the bars on one line: bar 0 with its clef, key
// and time signature, bar 1 without.
struct TBarWidths
{
    // A line of n such bars needs indent + first + (n - 1) * plain, which is how the tests build
    // their viewport widths.
    int indent = 0;
    int first = 0;
    int plain = 0;
};

// Needs at least two bars, because bar 1 is read for the plain width. Viewport and justification
// stay at their defaults, so nothing stretches the bars.
TBarWidths measureBars(const QStringList &bars)
{
    TNotationScore score;
    fillScore(score, {bars});
    score.relayout();
    return {score.firstSystemIndent, score.barAt(0)->rightEdge, score.barAt(1)->rightEdge};
}

} // namespace

// QTest runs this before the other slots and skips them if it fails. The loader returns an error
// text, empty on success.
void TestNotationScoreLayout::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationScoreLayout::emptyScoresHaveNoSystems()
{
    TNotationScore noMeasures;
    noMeasures.addPart(-1);
    noMeasures.addPart(-1);
    // Starting from -1 shows that layout() itself writes the 0, even when there is nothing to lay
    // out.
    int height = -1;
    int width = -1;
    noMeasures.layout(height, width);
    QCOMPARE(noMeasures.systemCount(), 0);
    QCOMPARE(noMeasures.barCount(), 0);
    QCOMPARE(width, 0);

    // The opposite case: bars exist but no part does, and there is still no system to hold them.
    TNotationScore noParts;
    noParts.insertBar(-1);
    noParts.insertBar(-1);
    noParts.relayout();
    QCOMPARE(noParts.systemCount(), 0);
    QCOMPARE(noParts.contentWidth, 0);
    // With no systems, index -1 must give 0 and not reach into the empty list.
    QCOMPARE(noParts.scaledSystemTop(-1), 0);
}

void TestNotationScoreLayout::autoShrink_data()
{
    QTest::addColumn<int>("startZoom");
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("endZoom");
    // A viewport 10 high can never hold this score, so shrinking runs to its last step. That end
    // depends on the start: 40 from 100, but 38 from 133.
    QTest::newRow("never fits from 100") << 100 << 10 << 40;
    QTest::newRow("never fits from 133") << 133 << 10 << 38;
    // A zoom below 100 is not taken as the starting point. From 80 the result is 40, the same as
    // from 100, and with plenty of height the zoom goes back up to 100.
    QTest::newRow("starts again from 100") << 80 << 10 << 40;
    QTest::newRow("fits at once") << 100 << 100000 << 100;
    QTest::newRow("80 fits at full size") << 80 << 100000 << 100;
}

void TestNotationScoreLayout::autoShrink()
{
    QFETCH(int, startZoom);
    QFETCH(int, viewportHeight);
    QFETCH(int, endZoom);
    TNotationScore score;
    fillScore(score, {barsOf(8, quarters), barsOf(8, quarters)});
    score.justified = TNotationJustification::Multi;
    // Narrow enough to break the eight bars over several systems, so the height really depends on
    // the zoom.
    score.viewportWidth = 500;
    score.viewportHeight = viewportHeight;
    score.zoom = startZoom;
    score.autoShrink = true;
    int height = 0;
    int width = 0;
    score.layout(height, width);
    QCOMPARE(score.zoom, endZoom);
    // The layout changes the zoom but must leave the switch on.
    QVERIFY(score.autoShrink);
    // The reported height is the lower edge of the last system plus 2, scaled with the zoom that
    // the last pass settled on, not with the starting zoom.
    QCOMPARE(height, score.scaled(score.system(score.systemCount() - 1)->position.y
                                  + score.system(score.systemCount() - 1)->bounds.bottom)
                         + 2);
    // Only the rows with the tall viewport can demand a fit; the ones 10 high end at the smallest
    // zoom and still overflow.
    if (viewportHeight > 1000)
        QVERIFY(height <= viewportHeight);
    // Every system start shows its clef again after the last pass.
    for (int s = 1; s < score.systemCount(); ++s)
        QVERIFY(score.system(s)->bar(0)->showClef);
}

void TestNotationScoreLayout::beamingHardSpacesColumns()
{
    TNotationScore score;
    fillScore(score, {{QStringLiteral("L16 CDEFGABAGFEDCDEF")}});
    // Finds the narrowest free space between neighbouring columns. From the distance between two
    // columns it takes the wider right side of the first and the left extent of the second:
    // columns at 100 and 140 with extents 12 and 5 leave 40 - 12 - 5 = 23. A bar with fewer than
    // two columns would give INT_MAX.
    const auto smallestGap = [&score]() {
        const TNotationBar *bar = score.barAt(0);
        int smallest = INT_MAX;
        for (int i = 0; i + 1 < bar->eventColumnCount(); ++i) {
            const TNotationDivision *a = bar->eventColumn(i);
            const TNotationDivision *b = bar->eventColumn(i + 1);
            smallest = qMin(smallest, b->position.x - a->position.x - qMax(a->bounds.right, a->rightExtent())
                                          - b->leftExtent());
        }
        return smallest;
    };
    score.relayout();
    // The sixteen sixteenths must sit closer than 18 to begin with, or the check after the mode
    // change would prove nothing.
    QVERIFY(smallestGap() < 18);
    score.mouseMode = TNotationMouseMode::EditingBeamingHard;
    score.relayout();
    QVERIFY(smallestGap() >= 18);
    // Leaving the mode has to close the gaps again, so the extra space may not stay behind in the
    // columns.
    score.mouseMode = TNotationMouseMode::Nothing;
    score.relayout();
    QVERIFY(smallestGap() < 18);
}

void TestNotationScoreLayout::oversizeBarGetsOwnSystem_data()
{
    QTest::addColumn<int>("crowdedBar");
    // An empty list means the exact breaks are left open; the test then checks only the first line
    // and the number of systems.
    QTest::addColumn<QVector<int>>("systems");
    // Found on the second system: the wider target serves the rest.
    QTest::newRow("third bar") << 2 << QVector<int>{2, 1, 2};
    // Found when three systems exist: the score is broken again with it.
    QTest::newRow("fifth bar") << 4 << QVector<int>{};
}

void TestNotationScoreLayout::oversizeBarGetsOwnSystem()
{
    QFETCH(int, crowdedBar);
    QFETCH(QVector<int>, systems);
    QStringList bars = barsOf(5, wholeNote);
    bars[crowdedBar] = crowded;
    const TBarWidths widths = measureBars(barsOf(2, wholeNote));
    TNotationScore score;
    fillScore(score, {bars});
    score.justified = TNotationJustification::Multi;
    // Room for two whole-note bars on the first line and 2 to spare. The crowded bar is not part
    // of the measurement, so it exceeds this width by itself.
    score.viewportWidth = widths.indent + widths.first + widths.plain + 2;
    score.relayout();
    int crowdedSystem = -1;
    for (int s = 0; s < score.systemCount(); ++s) {
        // Bars point to their system, so comparing pointers finds the line that holds the crowded
        // bar.
        if (score.system(s)->barCount() > 0 && score.barAt(crowdedBar)->system() == score.system(s))
            crowdedSystem = s;
    }
    QVERIFY(crowdedSystem >= 0);
    if (!systems.isEmpty()) {
        QCOMPARE(barsPerSystem(score), systems);
        QCOMPARE(score.system(crowdedSystem)->barCount(), 1);
    } else {
        // The wider target puts more than two bars on the first line.
        QVERIFY(score.system(0)->barCount() > 2);
        // With two bars a line the breaks would be 2, 2, 1, and the crowded fifth bar would open a
        // third system. Broken again at its width, the score needs fewer.
        QVERIFY(score.systemCount() < 3);
    }
    // Every line is justified to the widest one.
    const int right = score.system(crowdedSystem)->lastBar()->position.x
                      + score.system(crowdedSystem)->lastBar()->measure(0)->width;
    // The crowded line sets the common right edge, and the others may miss it by at most 2.
    for (int s = 0; s < score.systemCount(); ++s) {
        const TNotationBar *last = score.system(s)->lastBar();
        QVERIFY(qAbs(last->position.x + last->measure(0)->width - right) <= 2);
    }
}

void TestNotationScoreLayout::lastSystemEqualised_data()
{
    QTest::addColumn<int>("bars");
    // How many bars the first line has room for; the breaks before any evening out follow from it.
    QTest::addColumn<int>("fitting");
    QTest::addColumn<bool>("equalise");
    QTest::addColumn<QVector<int>>("systems");
    // Filling the lines greedily gives 5 and 1; two bars then move down to make 3 and 3.
    QTest::newRow("five and one") << 6 << 5 << true << QVector<int>{3, 3};
    QTest::newRow("five and one kept when off") << 6 << 5 << false << QVector<int>{5, 1};
    // 4 and 3 differ by one bar only, so nothing moves, although the option is on.
    QTest::newRow("four and three") << 7 << 4 << true << QVector<int>{4, 3};
    // Here the greedy breaks are 5 and 2, and moving one bar is enough.
    QTest::newRow("five and two") << 7 << 5 << true << QVector<int>{4, 3};
}

void TestNotationScoreLayout::lastSystemEqualised()
{
    QFETCH(int, bars);
    QFETCH(int, fitting);
    QFETCH(bool, equalise);
    QFETCH(QVector<int>, systems);
    const TBarWidths widths = measureBars(barsOf(2, wholeNote));
    TNotationScore score;
    fillScore(score, {barsOf(bars, wholeNote)});
    score.justified = TNotationJustification::Multi;
    score.equaliseLastSystem = equalise;
    // With fitting = 5 this is the indent, the first bar, four plain bars and 2 to spare, too
    // little for a sixth bar.
    score.viewportWidth = widths.indent + widths.first + (fitting - 1) * widths.plain + 2;
    score.relayout();
    QCOMPARE(barsPerSystem(score), systems);
    // A bar moved to the last line shows its clef; the one after it not.
    TNotationSystem *last = score.system(score.systemCount() - 1);
    QVERIFY(last->bar(0)->showClef);
    // In the 5 and 1 case the last line has no second bar to ask.
    if (last->barCount() > 1)
        QVERIFY(!last->bar(1)->showClef);
}

void TestNotationScoreLayout::timeSpacedSystemsShareBarCount()
{
    TNotationScore score;
    fillScore(score, {barsOf(8, quarters) << QStringLiteral("L2 CD")});
    score.justified = TNotationJustification::Multi;
    score.setTapSpacing(1, 4);
    QCOMPARE(score.timeSpacingUnit, 96);
    // Narrower than a single bar. Each system must still take one, or the breaking would never get
    // past the first bar.
    score.viewportWidth = 10;
    score.relayout();
    QCOMPARE(score.spacingUnit, score.timeSpacingUnit);
    // Round brackets make nine ones, one for each bar; braces would make the two-element list {9,
    // 1}.
    QCOMPARE(barsPerSystem(score), QVector<int>(9, 1));

    // Room for the first bar and two more. The widths come from the pass above, where each bar
    // starts a line of its own, so they must be read before the next relayout().
    score.viewportWidth = score.firstSystemIndent + score.barAt(0)->rightEdge
                          + 2 * score.barAt(1)->rightEdge + 10;
    score.relayout();
    const QVector<int> counts = barsPerSystem(score);
    QVERIFY(counts.size() > 1);
    QVERIFY(counts.first() >= 3);
    // Systems between the first and the last hold as many bars as the first; only the last may run
    // short, as in 4, 4, 1 for nine bars.
    for (int s = 1; s + 1 < counts.size(); ++s)
        QCOMPARE(counts.at(s), counts.first());
    QVERIFY(counts.last() <= counts.first());
    // The time grids line up: every system's first event column starts at
    // the same x.
    const int firstEvent = score.system(0)->bar(0)->position.x
                           + score.system(0)->bar(0)->eventColumn(0)->position.x;
    for (int s = 1; s < score.systemCount(); ++s) {
        const TNotationBar *start = score.system(s)->bar(0);
        QCOMPARE(start->position.x + start->eventColumn(0)->position.x, firstEvent);
    }

    // A score that fits on one line fills it.
    score.viewportWidth = 100000;
    score.relayout();
    QCOMPARE(score.systemCount(), 1);
    // Across several systems the unit stayed at the time spacing, but a single line is stretched,
    // so here it grows beyond it.
    QVERIFY(score.spacingUnit > score.timeSpacingUnit);
}

void TestNotationScoreLayout::shownSignaturesFollowChanges()
{
    TNotationScore score;
    fillScore(score, {{quarters, quarters, QStringLiteral("L4 CDE"), quarters}});
    // Hides the opening time signature only; the change at bar 2 is still shown.
    score.timeSigDraw = false;
    // The bar must stop following the one before it for its own 3/4 to count. Bar 3 still follows,
    // so it has no change to show.
    score.barAt(2)->timeSigCopyPrev = false;
    score.barAt(2)->timeSig = TTimeSigClass::ts34;
    // The clef belongs to the measure of one part, while the time signature belongs to the bar
    // across the parts.
    TNotationMeasure *changed = score.part(0)->measureAt(3);
    changed->clefCopyPrev = false;
    changed->clefType = TClefTypeClass::ctBass;
    score.relayout();
    QVERIFY(!score.barAt(0)->showTimeSig);
    QVERIFY(!score.barAt(1)->showTimeSig);
    QVERIFY(score.barAt(2)->showTimeSig);
    QVERIFY(!score.barAt(3)->showTimeSig);
    QVERIFY(score.barAt(0)->showClef);
    QVERIFY(!score.barAt(1)->showClef);
    QVERIFY(score.barAt(3)->showClef);

    // Stricter than timeSigDraw: it hides the clef change at bar 3 as well as the opening clef.
    score.clefDraw = false;
    score.relayout();
    QVERIFY(!score.barAt(0)->showClef);
    QVERIFY(!score.barAt(3)->showClef);
}

void TestNotationScoreLayout::singleLineJustification_data()
{
    QTest::addColumn<TNotationJustification>("justification");
    QTest::addColumn<bool>("filled");
    QTest::newRow("none") << TNotationJustification::SingleNone << false;
    QTest::newRow("left") << TNotationJustification::SingleLeft << true;
    QTest::newRow("middle") << TNotationJustification::SingleMiddle << true;
    QTest::newRow("spacing") << TNotationJustification::Single << true;
}

void TestNotationScoreLayout::singleLineJustification()
{
    QFETCH(TNotationJustification, justification);
    QFETCH(bool, filled);
    TNotationScore score;
    fillScore(score, {{quarters, QStringLiteral("L2 CD"), wholeNote}});
    score.justified = justification;
    score.viewportWidth = 600;
    score.relayout();
    QCOMPARE(score.systemCount(), 1);
    const TNotationBar *last = score.lastBar();
    const int right = last->position.x + last->measure(0)->width;
    // Justified lines reach the viewport width of 600 within 2. Without justification the right
    // edge is simply the content width.
    if (filled)
        QVERIFY2(qAbs(right - 600) <= 2, qPrintable(QString::number(right)));
    else
        QCOMPARE(right, score.contentWidth);
    // The view margin counts on both sides, plus 6: content of 600 with a margin of 10 would give
    // 626.
    QCOMPARE(score.scaledContentWidth(), score.contentWidth + 2 * score.viewMargin + 6);
}

void TestNotationScoreLayout::chordRowsRaiseMargins()
{
    TNotationScore score;
    fillScore(score, {{quarters, quarters}});
    auto *chord = new TNotationBarChord;
    chord->isJazz = true;
    // Rows count from 0, so a single chord in row 1 already makes two rows.
    chord->row = 1;
    // The bar owns the chord from here on; takeChord hands it back, which is why the test deletes
    // it further down.
    score.barAt(1)->insertChord(chord);
    score.relayout();
    QCOMPARE(score.jazzChordRows, 2);
    QCOMPARE(score.figuredChordRows, 0);
    // Jazz chords take their room above the system and leave the lower margin at 10.
    QCOMPARE(score.systemMarginTop, 64);
    QCOMPARE(score.systemMarginBottom, 10);
    // The chord is in bar 1, but bar 0 gets the same margin, so the staves stay level along the
    // line.
    QCOMPARE(score.part(0)->measureAt(0)->extraTopMargin, 64);

    // This mode opens one figured row although the score has no figured chord, and it lowers the
    // bottom margin from 10 to 34.
    score.mouseMode = TNotationMouseMode::EditingFiguredChords;
    score.relayout();
    QCOMPARE(score.figuredChordRows, 1);
    QCOMPARE(score.systemMarginBottom, 34);

    // The rows go with the chords; the margins stay until a reset.
    delete score.barAt(1)->takeChord(0);
    score.mouseMode = TNotationMouseMode::Nothing;
    score.relayout();
    QCOMPARE(score.jazzChordRows, 0);
    QCOMPARE(score.systemMarginTop, 64);
    score.reset();
    QCOMPARE(score.systemMarginTop, 10);
}

void TestNotationScoreLayout::scaledSizes()
{
    TNotationScore score;
    fillScore(score, {{quarters, quarters}, {quarters, quarters}});
    score.relayout();
    const int height = score.scaledContentHeight();
    const int top = score.scaledSystemTop(0);
    const int bottom = score.scaledSystemBottom(-1);
    QVERIFY(bottom > top);
    score.setZoom(50);
    // The two view margins and the extra 2 are not zoomed, so they come off before halving. With a
    // margin of 10, a height of 422 is 400 of content and becomes 222 at zoom 50.
    QVERIFY(qAbs(score.scaledContentHeight() - 2 * score.viewMargin - 2
                 - (height - 2 * score.viewMargin - 2) / 2) <= 1);
    // The system's edge has no such fixed part and halves as a whole, within 1 for rounding.
    QVERIFY(qAbs(score.scaledSystemBottom(-1) - bottom / 2) <= 1);
}

KORVEL_TEST_MAIN(TestNotationScoreLayout)
#include "tst_notationscorelayout.moc"

/*
 * Builds small scores and checks the systems made from them: staves, names, braces, the system
 * line, clipped painting, hit testing and the link between a bar and its system. Most tests fill a
 * score and call relayout before reading positions, since geometry comes from the layout; the case
 * without bars runs the system layout directly. Painting is checked through calls recorded by a
 * canvas.
 */
#include "notation/layout/notationsystemlayout.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbraces.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/paint/notationsystempainter.h"
#include "support/notationelement.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

// Systems and staves as the score's layout builds them.
class TestNotationSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void systemWithoutBars();
    void bracedPairSharesName();
    void systemLineLeftOfBars();
    void paintingStartsBarBefore_data();
    void paintingStartsBarBefore();
    void hitTestFindsBar();
    void barsLeaveTheirSystem();
};

namespace {

// A measure can be filled only once its bar exists, so the first part inserts the bars and later
// parts reuse them. With bars at 0 the parts stay without measures. Callers run the layout
// themselves.
void fillParts(TNotationScore &score, int parts, int bars)
{
    for (int p = 0; p < parts; ++p) {
        TNotationPart *part = score.addPart(-1);
        for (int b = 0; b < bars; ++b) {
            if (score.barCount() <= b)
                score.insertBar(-1);
            part->measure(b)->voice(0)->setMusicString(QStringLiteral("L4 CDEF"), 0);
        }
    }
}

} // namespace

void TestNotationSystem::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

// The first part asks for a brace and the system draws braces, yet without bars no staves are
// built, so there is nothing to brace and lastBar() gives null.
void TestNotationSystem::systemWithoutBars()
{
    TNotationScore score;
    fillParts(score, 2, 0);
    score.part(0)->hasBrace = true;
    TNotationSystem system;
    system.drawBraces = true;
    TNotationSystemLayout(system).layout(score.parts(), 30, 0, 0);
    QCOMPARE(system.staffCount(), 0);
    QVERIFY(!system.braces);
    QCOMPARE(system.indent, 10);
    QCOMPARE(system.systemBottom(), 0);
    QVERIFY(!system.lastBar());
}

// The brace on part 0 joins staves 0 and 1, which then show one name: the first part's, set
// halfway between the two staves. With staves 80 apart its y is 40. The second part's own name is
// left out, while the unbraced third keeps its name.
void TestNotationSystem::bracedPairSharesName()
{
    TNotationScore score;
    fillParts(score, 3, 2);
    score.part(0)->partName = QStringLiteral("Piano");
    score.part(0)->hasBrace = true;
    score.part(1)->partName = QStringLiteral("Left hand");
    score.part(2)->partName = QStringLiteral("Voice");
    score.relayout();
    QCOMPARE(score.systemCount(), 1);
    TNotationSystem *system = score.system(0);
    QCOMPARE(system->staffCount(), 3);
    QVERIFY(system->braces);
    QCOMPARE(system->braces->system, system);
    QVERIFY(system->isBracedToNext(0));
    QVERIFY(!system->isBracedToNext(1));
    QCOMPARE(system->staff(0)->name.text, QStringLiteral("Piano"));
    QVERIFY(system->staff(1)->name.text.isEmpty());
    QCOMPARE(system->staff(2)->name.text, QStringLiteral("Voice"));
    const int distance = system->staff(1)->position.y - system->staff(0)->position.y;
    QVERIFY(distance > 0);
    QCOMPARE(system->staff(0)->name.y, distance / 2);
    // Measures moved down with their staves.
    QCOMPARE(system->bar(1)->measure(1)->position.y, system->staff(1)->position.y);

    TRecordingCanvas canvas;
    TNotationSystemPainter(*system).draw(&canvas, 0, 0, 0, 100000);
    int names = 0;
    for (const TRecordingCanvas::Call &call : canvas.callsOf("drawLabel"))
        names += call.text == QLatin1String("Piano") || call.text == QLatin1String("Voice") ? 1 : 0;
    QCOMPARE(names, 2);
}

// The line stands one pixel left of the first bar and spans from the top staff to the bottom one.
// Its bottom is the last pixel covered, hence staffBottom() - 1. With the line switched off, the
// first bar starts at an indent of 0.
void TestNotationSystem::systemLineLeftOfBars()
{
    TNotationScore score;
    fillParts(score, 2, 2);
    score.relayout();
    const TNotationSystem *system = score.system(0);
    QCOMPARE(system->systemLine.x, system->bar(0)->position.x - 1);
    QCOMPARE(system->systemLine.top, system->bar(0)->measure(0)->staffTop());
    QCOMPARE(system->systemLine.bottom, system->bar(0)->measure(1)->staffBottom() - 1);
    QCOMPARE(system->bar(1)->position.x, system->bar(0)->position.x + system->bar(0)->measure(0)->width);

    score.systemLineDraw = false;
    score.relayout();
    QCOMPARE(score.system(0)->bar(0)->position.x, score.firstSystemIndent);
    QCOMPARE(score.firstSystemIndent, 0);
}

// Painting begins one bar ahead of the bar holding the clip's left edge, so bar 3 brings in bar 2.
// Bar 0 has none before it and is itself the start.
void TestNotationSystem::paintingStartsBarBefore_data()
{
    QTest::addColumn<int>("clipBar");
    QTest::addColumn<QVector<int>>("drawn");
    QTest::newRow("inside bar 3") << 3 << QVector<int>{2, 3, 4, 5};
    QTest::newRow("inside bar 0") << 0 << QVector<int>{0, 1, 2, 3, 4, 5};
}

void TestNotationSystem::paintingStartsBarBefore()
{
    QFETCH(int, clipBar);
    QFETCH(QVector<int>, drawn);
    TNotationScore score;
    fillParts(score, 1, 6);
    score.relayout();
    TNotationSystem *system = score.system(0);
    // The red value marks the bar: indexes 0 to 5 become 1 to 6, and taking 1 off a recorded fill
    // gives the index back.
    for (int b = 0; b < system->barCount(); ++b)
        system->bar(b)->backgroundColour = QColor(b + 1, 0, 0);
    const TNotationBar *clipped = system->bar(clipBar);
    TRecordingCanvas canvas;
    TNotationSystemPainter(*system).draw(&canvas, 0, 0, clipped->position.x + 5, 100000);
    QVector<int> bars;
    for (const TRecordingCanvas::Call &call : canvas.callsOf("fillRect"))
        bars.append(call.colour.red() - 1);
    QCOMPARE(bars, drawn);

    // Drawing stops after the last bar that starts inside the clip.
    canvas.clear();
    // The clip ends 5 pixels into bar 1, so bars 0 and 1 are filled. Fills left from the first
    // drawing would spoil this count, which is why the canvas is cleared.
    TNotationSystemPainter(*system).draw(&canvas, 0, 0, 0, system->bar(1)->position.x + 5);
    QCOMPARE(canvas.callsOf("fillRect").size(), 2);
}

// The result is written to the score's hover record, as the bar and its index in the list passed
// in.
void TestNotationSystem::hitTestFindsBar()
{
    TNotationScore score;
    fillParts(score, 2, 3);
    score.relayout();
    TNotationSystem *system = score.system(0);
    const TNotationBar *second = system->bar(1);
    system->hitTest(second->position.x + 10, 0, score.hover, score.bars());
    QCOMPARE(score.hover.bar, second);
    QCOMPARE(score.hover.barIndex, 1);
}

// A bar belongs to one system at a time: appending it to another takes it out of the first,
// leaving 2 and 1. Deleting it from the score also removes it from the system it has moved to, and
// clearBars() resets the link of bars that stay in the score.
void TestNotationSystem::barsLeaveTheirSystem()
{
    TNotationScore score;
    fillParts(score, 1, 3);
    score.relayout();
    TNotationSystem *system = score.system(0);
    TNotationBar *last = score.lastBar();
    QCOMPARE(last->system(), system);
    TNotationSystem other;
    other.appendBar(last);
    QCOMPARE(last->system(), &other);
    QCOMPARE(system->barCount(), 2);
    QCOMPARE(other.barCount(), 1);
    score.deleteBar(2);
    QCOMPARE(other.barCount(), 0);
    system->clearBars();
    QVERIFY(!score.barAt(0)->system());
}

KORVEL_TEST_MAIN(TestNotationSystem)
#include "tst_notationsystem.moc"

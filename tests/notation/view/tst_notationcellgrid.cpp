/*
 * Builds small scores from music strings, puts a grid of cell widgets on them and compares column
 * counts, positions, margins and widget classes with what the music calls for. A test usually
 * makes a GridScore, fills a TNotationCellGrid with options, hands it to setCellGridRows or
 * setCellGrid, and reads the outcome from the returned lists or from cellGrid(). The notation must
 * be laid out again between setting a grid and reading a position, which GridScore::build does in
 * one step. The x of the notes comes from what the score painter draws, so cell positions are
 * checked against a source other than the grid itself.
 */
#include "drill/instruments/chordframe.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/paint/notationscorepainter.h"
#include "notation/view/notation.h"
#include "support/recordingcanvas.h"
#include "support/referenceimage.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/ledwidget.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The cell grid of the notation widget: which columns a grid gets, where its
// cells stand at any zoom, the room it takes below or above the systems, and
// the widgets each kind makes.
class TestNotationCellGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the _data suffix first and then calls the test of the same name
    // once for each row it added. Renaming one of the two without the other breaks the pair.
    void columns_data();
    void columns();
    void emptyVoiceGetsOneCentredCell();
    void partOutOfRangeFollowsTheLast_data();
    void partOutOfRangeFollowsTheLast();
    void rebuildsTakeBackTheirMargin_data();
    void rebuildsTakeBackTheirMargin();
    void marginAfterReset();
    void cellsStayUnderTheirNotesAtAnyZoom_data();
    void cellsStayUnderTheirNotesAtAnyZoom();
    void cellKinds_data();
    void cellKinds();
    void unknownKindAddsNoCells_data();
    void unknownKindAddsNoCells();
    void copiesTakeTheOptionsOnly();
    void newContentWidgetTakesTheCells();
    void lineEditRowsAtZoom160Picture();
};

namespace {

// The glyph of a black note head.
constexpr int blackHeadGlyph = 24;
// Eight sixteenth notes and two quarter rests: one full 4/4 bar.
const QString notesAndRests = QStringLiteral("L16 CDEFGABC L4 RR");

// A notation widget of one or more parts, each given as its bars' music.
class GridScore
{
public:
    // The bars are shared by all parts, so a bar is inserted only while the notation has too few.
    // With the parts {"L4 CDEF"} and {"L2 CD"} the second one finds bar 0 in place and adds none.
    // The layout comes last, once all the music is in.
    explicit GridScore(const QList<QStringList> &parts)
    {
        notation.resize(900, 400);
        notation.show();
        // The wait can time out and give false. A QVERIFY here would only leave the constructor
        // and let the test run on, so the result is kept for the tests that depend on the viewport
        // size to check themselves.
        exposed = QTest::qWaitForWindowExposed(&notation);
        for (const QStringList &bars : parts) {
            TNotationPart *part = notation.addPart(-1);
            for (int b = 0; b < bars.size(); ++b) {
                if (notation.barCount() <= b)
                    notation.insertBar(-1);
                // An empty string leaves the voice untouched, which is how a test asks for a bar
                // without events.
                if (!bars.at(b).isEmpty())
                    part->measure(b)->voice(0)->setMusicString(bars.at(b), 0);
            }
        }
        notation.relayout();
    }

    // Builds the grid and lays the score out, as a drill does before it
    // shows the question.
    QList<QList<QWidget *>> build(const TNotationCellGrid &options)
    {
        // The returned lists hold plain pointers to widgets that are children of the notation's
        // content widget. The next build replaces those widgets, so pointers from an earlier build
        // must not be used after it.
        const QList<QList<QWidget *>> rows = notation.setCellGridRows(options);
        notation.relayout();
        return rows;
    }

    TNotation notation;
    // The layout follows the viewport of the shown widget.
    bool exposed = false;
};

// x of every black note head, at zoom 100.
QList<int> headXs(TNotationScore &score)
{
    TRecordingCanvas canvas;
    // The ranges are far larger than these scores need, so no note is left out. The heads come
    // back in the order they are drawn, and the zoom test relies on that being the order of the
    // notes.
    TNotationScorePainter(score, &canvas).draw(0, 100000, 0, 100000);
    QList<int> xs;
    for (const TRecordingCanvas::Call &call : canvas.callsOf(QStringLiteral("drawGlyph"))) {
        // The third integer of a drawGlyph call is the glyph and the first its x. Half and whole
        // notes have other heads, so a score meant for this function must use quarters or shorter
        // notes, or the list has fewer entries than the score has notes.
        if (call.ints.at(2) == blackHeadGlyph)
            xs.append(call.ints.at(0));
    }
    return xs;
}

// The x values are relative to the parent of the cells, the content widget, and in pixels of the
// current zoom.
QList<int> xsOf(const QList<QWidget *> &cells)
{
    QList<int> xs;
    for (const QWidget *cell : cells)
        xs.append(cell->x());
    return xs;
}

// findChildren searches the whole tree below the content widget, not just its direct children, so
// only the difference between two counts says something about the cells.
int contentChildCount(const TNotation &notation)
{
    return notation.contentWidget()->findChildren<QWidget *>().size();
}

} // namespace

void TestNotationCellGrid::columns_data()
{
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<bool>("underNotes");
    QTest::addColumn<bool>("underRests");
    QTest::addColumn<bool>("betweenEvents");
    QTest::addColumn<int>("expected");
    const QStringList melody{notesAndRests};
    // The melody has 8 notes and 2 rests, so the four choices of notes and rests give 8, 10, 2 and
    // 0 columns.
    QTest::newRow("notes") << melody << true << false << false << 8;
    QTest::newRow("notes and rests") << melody << true << true << false << 10;
    QTest::newRow("rests only") << melody << false << true << false << 2;
    QTest::newRow("neither") << melody << false << false << false << 0;
    // Between events a bar gets one column fewer than it has events, and rests count as events
    // even with underRests off: 10 events give 9. The columns under the notes are replaced, not
    // added to, or this would be 17.
    QTest::newRow("between 10 events") << melody << true << false << true << 9;
    QTest::newRow("between 4 events") << QStringList{"L4 CDEF"} << true << false << true << 3;
    QTest::newRow("between one event") << QStringList{"L1 C"} << true << false << true << 0;
    // The count is taken bar by bar: the two half notes give 1 column and the empty bar gives
    // none, rather than one less.
    QTest::newRow("between, empty bar") << QStringList{"L2 CD", ""} << true << false << true << 1;
    // 4, 2 and 1 notes in three bars make 7 columns.
    QTest::newRow("bars add up") << QStringList{"L4 CDEF", "L2 GA", "L1 C"} << true << false
                                 << false << 7;
}

void TestNotationCellGrid::columns()
{
    QFETCH(QStringList, bars);
    QFETCH(bool, underNotes);
    QFETCH(bool, underRests);
    QFETCH(bool, betweenEvents);
    QFETCH(int, expected);
    GridScore score(QList<QStringList>{bars});
    TNotationCellGrid options;
    options.underNotes = underNotes;
    options.underRests = underRests;
    options.betweenEvents = betweenEvents;
    options.rows = 3;
    const QList<QList<QWidget *>> rows = score.build(options);
    QCOMPARE(rows.size(), 3);
    for (const QList<QWidget *> &row : rows)
        QCOMPARE(row.size(), expected);
    // setCellGrid hands back a single list of cells, yet the grid it builds still has all 3 rows,
    // as the next line shows.
    QCOMPARE(score.notation.setCellGrid(options).size(), expected);
    QCOMPARE(score.notation.cellGrid().cells.size(), 3);
}

void TestNotationCellGrid::emptyVoiceGetsOneCentredCell()
{
    GridScore score(QList<QStringList>{{"L4 CDEF", ""}});
    TNotationCellGrid options;
    options.cellWidth = 30;
    const QList<QWidget *> cells = score.notation.setCellGrid(options);
    score.notation.relayout();
    // Four cells for the quarter notes and one for the empty bar.
    QCOMPARE(cells.size(), 5);
    // Centred on the second measure's middle, where a whole-bar rest stands.
    const TNotationBar *bar = score.notation.barAt(1);
    const TNotationMeasure *measure = bar->measure(0);
    // The offsets are nested: the bar in the score, the measure in the bar, the rest in the
    // measure. No zoom has been set, so their sum can be compared with widget pixels directly.
    const int middle = bar->position.x + measure->position.x + measure->barRestX;
    QCOMPARE(cells.last()->x() + cells.last()->width() / 2, middle);
    // A voice the measures do not have is their last one.
    options.voice = 3;
    // Again 4 + 1 cells, the same count as for the first voice.
    QCOMPARE(score.notation.setCellGrid(options).size(), 5);
}

void TestNotationCellGrid::partOutOfRangeFollowsTheLast_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    // The three parts have 4, 2 and 3 notes, so the number of columns alone tells which part the
    // grid followed. Both 5 and -1 must give the 3 of the last part.
    QTest::newRow("first") << 0 << 4;
    QTest::newRow("second") << 1 << 2;
    QTest::newRow("third") << 2 << 3;
    QTest::newRow("part 5 of three") << 5 << 3;
    QTest::newRow("none chosen") << -1 << 3;
}

void TestNotationCellGrid::partOutOfRangeFollowsTheLast()
{
    QFETCH(int, part);
    QFETCH(int, expected);
    GridScore score(QList<QStringList>{{"L4 CDEF"}, {"L2 CD"}, {"L2 C L4 DE"}});
    TNotationCellGrid options;
    options.part = part;
    QCOMPARE(score.build(options).first().size(), expected);
}

void TestNotationCellGrid::rebuildsTakeBackTheirMargin_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("below the systems") << TNotationCellGrid::positionBottom;
    QTest::newRow("above the systems") << TNotationCellGrid::positionTop;
}

void TestNotationCellGrid::rebuildsTakeBackTheirMargin()
{
    QFETCH(int, position);
    const bool below = position == TNotationCellGrid::positionBottom;
    GridScore score(QList<QStringList>{{"L4 CDEF", "L4 GFED"}});
    TNotation &notation = score.notation;
    const int marginBefore = below ? notation.systemMarginBottom : notation.systemMarginTop;
    // The height of the first system grows with the margin on either side, so one measure serves
    // both positions.
    const int heightBefore = notation.scaledSystemBottom(0) - notation.scaledSystemTop(0);

    TNotationCellGrid options;
    options.position = position;
    options.rows = 2;
    options.cellHeight = 20;
    options.gap = 2;
    // Each row takes its height and one gap, and one more gap is added at the end: 2 * (20 + 2) +
    // 2 = 46.
    QCOMPARE(options.extent(), 46);
    // A drill builds its grid again for every question.
    for (int question = 0; question < 3; ++question)
        score.build(options);
    const int margin = below ? notation.systemMarginBottom : notation.systemMarginTop;
    // Three builds may leave the room of one. If a build did not first take back the margin of the
    // grid before it, this would be 3 * 46 = 138 more than at the start.
    QCOMPARE(margin, marginBefore + 46);
    QCOMPARE(notation.scaledSystemBottom(0) - notation.scaledSystemTop(0), heightBefore + 46);

    // The rows lie in the room they made, the last one gap above the edge.
    const QList<QList<QWidget *>> &rows = notation.cellGrid().cells;
    if (below) {
        // QRect::bottom() is the last pixel row inside the rectangle, so adding 1 gives the edge
        // that the gap is measured from.
        QCOMPARE(rows.at(1).first()->geometry().bottom() + 1,
                 notation.scaledSystemBottom(0) - options.gap);
        // One row with its gap takes 22, so the upper row starts 44 above the system's bottom and
        // the lower one 22 above it, ending 2 above the edge.
        QCOMPARE(rows.at(0).first()->y(), notation.scaledSystemBottom(0) - 2 * 22);
    } else {
        QCOMPARE(rows.at(0).first()->y(), notation.scaledSystemTop(0) + options.gap);
        QCOMPARE(rows.at(1).first()->y(), notation.scaledSystemTop(0) + options.gap + 22);
    }

    // A smaller grid, and one on the other side, leave only their own room.
    options.rows = 1;
    // One row needs 20 + 2 + 2 = 24, and that must replace the earlier 46, not add to it.
    score.build(options);
    QCOMPARE(below ? notation.systemMarginBottom : notation.systemMarginTop, marginBefore + 24);
    options.position = below ? TNotationCellGrid::positionTop : TNotationCellGrid::positionBottom;
    // The old margin has to be taken back from the side the previous grid was on, not from the
    // side now chosen. The side under test therefore returns to its starting value.
    score.build(options);
    QCOMPARE(below ? notation.systemMarginBottom : notation.systemMarginTop, marginBefore);
}

void TestNotationCellGrid::marginAfterReset()
{
    GridScore score(QList<QStringList>{{"L4 CDEF"}});
    TNotation &notation = score.notation;
    TNotationCellGrid options;
    score.build(options);
    // The starting margin is the default one, so the grid's extent is the whole difference.
    QCOMPARE(notation.systemMarginBottom, TNotationScore::defaultMargin + options.extent());
    // A reset puts the margin back itself: the next build takes back nothing.
    notation.reset();
    QCOMPARE(notation.systemMarginBottom, TNotationScore::defaultMargin);
    notation.addPart(-1)->measure(0)->voice(0)->setMusicString(QStringLiteral("L2 CD"), 0);
    notation.relayout();
    score.build(options);
    // If the build still took back the room of the grid from before the reset, the two extents
    // would cancel out and only the default margin would be left.
    QCOMPARE(notation.systemMarginBottom, TNotationScore::defaultMargin + options.extent());
    // Two columns belong to the new half notes; the four quarters went with the reset.
    QCOMPARE(notation.cellGrid().cells.first().size(), 2);
}

void TestNotationCellGrid::cellsStayUnderTheirNotesAtAnyZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("betweenEvents");
    QTest::newRow("160 under") << 160 << false;
    QTest::newRow("160 between") << 160 << true;
    QTest::newRow("50 under") << 50 << false;
    QTest::newRow("250 between") << 250 << true;
}

void TestNotationCellGrid::cellsStayUnderTheirNotesAtAnyZoom()
{
    QFETCH(int, zoom);
    QFETCH(bool, betweenEvents);
    GridScore score(QList<QStringList>{{"L4 CDEF", "L8 GFEDCDEF", "L4 GCDE"}});
    TNotation &notation = score.notation;
    // Line breaks depend on the viewport, so without an exposed window the system count below
    // would mean nothing.
    QVERIFY(score.exposed);
    // A narrow viewport: the bars break into several systems.
    notation.justified = TNotationJustification::Multi;
    notation.resize(260, 600);
    // Lets pending events reach the widget, so that the layout below works with the narrow size.
    QCoreApplication::processEvents();
    TNotationCellGrid options;
    options.rows = 2;
    options.betweenEvents = betweenEvents;
    // These lists are used again after the zoom change: a later layout moves the same widgets and
    // does not make new ones.
    const QList<QList<QWidget *>> &rows = notation.setCellGridRows(options);
    notation.relayout();
    QVERIFY(notation.systemCount() > 1);
    const QList<int> heads = headXs(notation);
    const QList<int> atFullSize = xsOf(rows.first());
    QCOMPARE(heads.size(), 16);
    // The bars of 4, 8 and 4 notes give 3 + 7 + 3 = 13 columns between events, and 16 under the
    // notes.
    QCOMPARE(atFullSize.size(), betweenEvents ? 13 : 16);
    // The note of each cell: under it, or the first of the two between
    // which it stands (the bars hold 4, 8 and 4 notes).
    QList<int> noteOf;
    // Between events no cell stands across a bar line, so cell and note numbers drift apart. Cell
    // 2 stands after note 2, but cell 3 is the first of the second bar and stands after note 4.
    int firstOfBar = 0;
    for (int notes : {4, 8, 4}) {
        for (int e = 0; e < (betweenEvents ? notes - 1 : notes); ++e)
            noteOf.append(firstOfBar + e);
        firstOfBar += notes;
    }
    const int half = options.cellWidth / 2;
    // At zoom 100 every cell stands at its note, or between its two notes.
    for (int c = 0; c < atFullSize.size(); ++c) {
        const int centre = atFullSize.at(c) + half;
        const int note = noteOf.at(c);
        if (betweenEvents)
            QVERIFY2(centre > heads.at(note) && centre < heads.at(note + 1) + half,
                     qPrintable(QString::number(c)));
        else
            QVERIFY2(qAbs(centre - heads.at(note)) <= half, qPrintable(QString::number(c)));
    }

    // The layout at the new zoom can put the notes elsewhere, so the heads are read again below
    // while the positions at full size are kept for comparison.
    notation.setZoom(zoom);
    notation.relayout();
    // The notes as laid out at this zoom, in unscaled layout units.
    const QList<int> zoomedHeads = headXs(notation);
    QCOMPARE(zoomedHeads.size(), heads.size());
    const double factor = zoom / 100.0;
    for (int c = 0; c < atFullSize.size(); ++c) {
        // This x is in zoomed pixels, while the heads are in unscaled units and must be multiplied
        // by the factor before the two are compared.
        const int x = rows.first().at(c)->x();
        const int note = noteOf.at(c);
        const QString where = QStringLiteral("cell %1 at %2").arg(c).arg(x);
        if (betweenEvents) {
            // Between the two notes as they are drawn.
            QVERIFY2(x + half > zoomedHeads.at(note) * factor
                         && x + half < (zoomedHeads.at(note + 1) + half) * factor,
                     qPrintable(where));
        } else {
            // Beside its note as at zoom 100, the distance scaled.
            const int expected =
                qRound((zoomedHeads.at(note) + atFullSize.at(c) - heads.at(note)) * factor);
            // One pixel is allowed for rounding. For example, a cell at 88 for a head at 100
            // stands 12 to the left; if the head is at 110 at zoom 160, the cell is expected at
            // (110 - 12) * 1.6 = 156.8, rounded to 157, and 156 to 158 pass.
            QVERIFY2(qAbs(x - expected) <= 1,
                     qPrintable(where + QStringLiteral(", expected %1").arg(expected)));
        }
        QCOMPARE(rows.at(1).at(c)->x(), x);
        // The step between the rows is not multiplied by the factor: cells keep their size in
        // pixels at any zoom, and only their places follow the score.
        QCOMPARE(rows.at(1).at(c)->y(), rows.first().at(c)->y() + options.cellHeight + options.gap);
    }
    // Every row lies at the bottom of its scaled system.
    int cell = 0;
    // The cells are walked in order, system by system, while their y fits. A cell at a wrong
    // height stops the count for good, so the comparison after the loop fails for any misplaced
    // cell in the first row.
    for (int s = 0; s < notation.systemCount(); ++s) {
        const int y0 = notation.scaledSystemBottom(s) - options.rows * (options.cellHeight + options.gap);
        while (cell < rows.first().size() && rows.first().at(cell)->y() == y0)
            ++cell;
    }
    QCOMPARE(cell, rows.first().size());
}

void TestNotationCellGrid::cellKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::newRow("label") << 0 << "QLabel";
    QTest::newRow("line edit") << 1 << "QLineEdit";
    QTest::newRow("lamp") << 2 << "TLedWidget";
    QTest::newRow("chord frame") << 3 << "TChordFrame";
    QTest::newRow("jazz chord frame") << 4 << "TJazzChordFrame";
}

void TestNotationCellGrid::cellKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QWidget parent;
    // The height comes before the width in this call: 24 and 36 make a cell of QSize(36, 24).
    QWidget *cell = createCellWidget(&parent, kind, 24, 36);
    QVERIFY(cell);
    // The class name is compared exactly, since a cast would also accept a derived class.
    QCOMPARE(QString::fromLatin1(cell->metaObject()->className()), className);
    QCOMPARE(cell->parentWidget(), &parent);
    QCOMPARE(cell->size(), QSize(36, 24));
    // The parent is never shown, so isVisible() would be false here in any case. isHidden() tells
    // whether the cell itself is set to show along with its parent.
    QVERIFY(!cell->isHidden());
    if (auto *edit = qobject_cast<QLineEdit *>(cell))
        QCOMPARE(edit->maxLength(), 1);
    // This relies on the frame kinds having the highest numbers. A kind added after them would be
    // checked as a frame too.
    if (kind >= TNotationCellGrid::ChordFrame) {
        // The score shows through the frames.
        QCOMPARE(cell->palette().brush(QPalette::Active, QPalette::Base).color().alpha(), 0);
        QCOMPARE(cell->palette().brush(QPalette::Disabled, QPalette::Base).style(),
                 Qt::SolidPattern);
        QVERIFY(!cell->property("selected").toBool());
    }
    if (auto *frame = qobject_cast<TChordFrame *>(cell)) {
        QVERIFY(!frame->isJazz());
        QVERIFY(frame->isLeftAligned());
    }
    if (auto *jazz = qobject_cast<TJazzChordFrame *>(cell))
        QCOMPARE(jazz->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    // A grid of that kind in a widget.
    GridScore score(QList<QStringList>{{"L4 CDEF"}});
    TNotationCellGrid options;
    options.kind = kind;
    const QList<QWidget *> cells = score.notation.setCellGrid(options);
    QCOMPARE(cells.size(), 4);
    for (const QWidget *made : cells) {
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
        // Being children of the content widget, the cells scroll with the score and are deleted
        // together with that widget.
        QCOMPARE(made->parentWidget(), score.notation.contentWidget());
    }
}

void TestNotationCellGrid::unknownKindAddsNoCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void TestNotationCellGrid::unknownKindAddsNoCells()
{
    QFETCH(int, kind);
    // An unknown kind gives a null pointer, which the grid must leave out of its rows.
    QCOMPARE(createCellWidget(nullptr, kind, 20, 20), nullptr);
    GridScore score(QList<QStringList>{{"L4 CDEF", "L2 GA"}});
    TNotation &notation = score.notation;
    TNotationCellGrid options;
    score.build(options);
    QCOMPARE(notation.cellGrid().cells.first().size(), 6);
    // Counted while the valid grid with its 6 cells stands, which is what the later count is
    // compared with.
    const int children = contentChildCount(notation);

    options.kind = kind;
    options.rows = 2;
    const QList<QList<QWidget *>> rows = score.build(options);
    // The row lists are still made, only without cells, so code that calls first() on the rows has
    // a list to read.
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.first().isEmpty() && rows.last().isEmpty());
    QVERIFY(!rows.first().contains(nullptr));
    QVERIFY(notation.setCellGrid(options).isEmpty());
    // The last grid's cells went, no new ones came and no room is kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old cells are deleted by posted events. Outside an event loop these run only when they
    // are sent explicitly, so the count would still include the 6 cells without the line above.
    QCOMPARE(contentChildCount(notation), children - 6);
    QCOMPARE(notation.systemMarginBottom, TNotationScore::defaultMargin);
    // Placing after later layouts finds no cells to move.
    notation.setZoom(160);
    notation.relayout();
    QVERIFY(notation.cellGrid().cells.first().isEmpty());
}

void TestNotationCellGrid::copiesTakeTheOptionsOnly()
{
    GridScore score(QList<QStringList>{{"L4 CDEF"}});
    TNotationCellGrid options;
    options.kind = TNotationCellGrid::Led;
    options.rows = 2;
    options.part = 0;
    options.voice = 1;
    options.cellWidth = 14;
    score.build(options);
    // Copied from the grid that is in use, whose cells belong to the notation. Taking over the
    // pointers would give two grids that both release the same widgets.
    const TNotationCellGrid copy(score.notation.cellGrid());
    QVERIFY(copy.cells.isEmpty());
    QCOMPARE(copy.kind, int(TNotationCellGrid::Led));
    QCOMPARE(copy.rows, 2);
    QCOMPARE(copy.voice, 1);
    QCOMPARE(copy.cellWidth, 14);

    // Assigning releases the target's own cells.
    TNotationCellGrid target;
    // The labels have no parent, so nothing but the grid that holds them will delete them.
    target.cells.append(QList<QWidget *>{new QLabel, new QLabel});
    QPointer<QWidget> first = target.cells.first().first();
    target = copy;
    QVERIFY(target.cells.isEmpty());
    // The label is hidden at once but deleted only with the posted events, so the pointer is still
    // valid on this line and becomes null after the next one.
    QVERIFY(first->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}

void TestNotationCellGrid::newContentWidgetTakesTheCells()
{
    GridScore score(QList<QStringList>{{"L4 CDEF"}});
    TNotation &notation = score.notation;
    TNotationCellGrid options;
    options.rows = 2;
    // The pointer is taken out of a temporary list. QPointer turns null when the widget is
    // deleted, which makes it possible to ask about the cell later.
    const QPointer<QWidget> cell = score.build(options).first().first();
    // The old content widget goes, and its cells with it.
    notation.setContentWidget(new QWidget);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting a widget deletes its children, so the cells go without the grid having any part in
    // it.
    QVERIFY(cell.isNull());
    // Later layouts and the next build leave the lost cells alone.
    notation.relayout();
    const QList<QList<QWidget *>> rows = score.build(options);
    QCOMPARE(rows.first().size(), 4);
    // The new cells must hang on the new content widget; the old one no longer exists.
    QCOMPARE(rows.last().first()->parentWidget(), notation.contentWidget());
}

void TestNotationCellGrid::lineEditRowsAtZoom160Picture()
{
    // Declared before the score, so it outlives the notation widget and covers its whole life in
    // this test.
    StyleSheetInForce styleSheet;
    GridScore score(QList<QStringList>{{"L4 CDEF", "L8 GFED L4 CR"}});
    QVERIFY(score.exposed);
    TNotation &notation = score.notation;
    notation.resize(760, 300);
    notation.setZoom(160);
    TNotationCellGrid options;
    options.kind = TNotationCellGrid::LineEdit;
    options.rows = 2;
    options.cellWidth = 22;
    options.cellHeight = 22;
    const QList<QList<QWidget *>> &rows = notation.setCellGridRows(options);
    notation.relayout();
    // 4 quarters, 4 eighths and the last C make 9 cells; the closing rest gets none.
    QCOMPARE(rows.first().size(), 9);
    // The syllable row and the letter row a singing drill fills.
    const QString syllables = QStringLiteral("drmfsfmrd");
    // Both strings have 9 characters, one for each column, and each field takes one. The letters
    // are the notes of the score in order.
    const QString letters = QStringLiteral("CDEFGFEDC");
    for (int c = 0; c < 9; ++c) {
        qobject_cast<QLineEdit *>(rows.at(0).at(c))->setText(syllables.mid(c, 1));
        qobject_cast<QLineEdit *>(rows.at(1).at(c))->setText(letters.mid(c, 1));
    }

    const WidgetPicture picture(&notation, QStringLiteral("cellgrid-lineedits-zoom160"));
    // Saved before any comparison, so the picture is there to look at when a check below fails.
    picture.image().save(QDir::current().filePath(QStringLiteral("cellgrid-lineedits-zoom160.png")));
    const QRect view = notation.viewport()->rect();
    for (const QList<QWidget *> &row : rows) {
        for (QWidget *cell : row) {
            // Every cell shows inside the view, under the staff, with its letter.
            const QRect shown(cell->mapTo(notation.viewport(), QPoint()), cell->size());
            // Cell positions are relative to the content widget, which can be scrolled, so they
            // are mapped to the viewport before being compared with its rectangle.
            QVERIFY(view.contains(shown));
            QVERIFY(cell->y() > notation.scaled(20) + notation.scaledSystemTop(0));
            QVERIFY(WidgetPicture::darkest(picture.part(cell)) < 100);
        }
    }
    // The cells of one column never overlap, nor do neighbouring columns.
    for (int c = 1; c < 9; ++c)
        QVERIFY(rows.first().at(c - 1)->geometry().right() < rows.first().at(c)->x());
    // right() and bottom() are the last pixels inside a cell, so cells that just touch still pass:
    // one at x 100 with width 22 ends at 121 and the next may start at 122.
    QVERIFY(rows.at(0).first()->geometry().bottom() < rows.at(1).first()->y());
    // The result is an error text that is empty when the picture matches, so a failure shows that
    // text as its message. The source directory macro has to be a string literal, as it is joined
    // with the path at compile time.
    const QString error = TReferenceImage::check(
        picture.image(),
        QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/cellgrid-lineedits-zoom160.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included here, after the class.
KORVEL_TEST_MAIN(TestNotationCellGrid)
#include "tst_notationcellgrid.moc"

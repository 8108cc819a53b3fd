/*
 * Lays out a small two-part score the way a page would and compares the drawing with reference
 * pictures. The fragment is a fixture with steps that have to run in order: build, layOut,
 * optionally justify, finish, picture. Each step uses the widths or positions left in the shared
 * score by the one before. A benchmark runs much the same path on sixteen bars.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/layout/notationbarlayout.h"
#include "notation/layout/notationmeasurelayout.h"
#include "notation/layout/notationscorelayout.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationspacinglist.h"
#include "notation/view/canvasqt.h"
#include "support/notationelement.h"
#include "support/referenceimage.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr int lowerStaffY = 100;
// Where the systems put the labels below and above a staff.
constexpr int labelsBelowY = 32;
constexpr int labelsAboveY = -32;
// Origin of the upper staff in the picture. The lower staff then lies at 50 + 100 = 150 and the
// bar lines end at 170, inside the height of 190.
constexpr int pictureLeft = 10;
constexpr int pictureTop = 50;
const QSize pictureSize(480, 190);

// Two parts over two bars: treble in three flats and 3/4 with beamed
// eighths, a tie over the bar line, a label and syllables; bass with a
// whole-bar rest and a clef change; a left repeat in the second bar.
class TFragment
{
public:
    TFragment()
    {
        score.defaultTimeSignature = TTimeSigClass::ts34;
        TNotationPart *upper = score.addPart(-1);
        upper->setKeySignatureNumber(-3);
        upper->solfege.labelsShown = true;
        TNotationPart *lower = score.addPart(-1);
        lower->clefType = TClefTypeClass::ctBass;
        lower->setKeySignatureNumber(-3);
        for (int b = 0; b < 2; ++b)
            score.insertBar(b);
        // Parts and bars are added separately; this step joins them up before measureAt is used
        // below.
        score.syncBarsAndMeasures();
        // Four eighths and a quarter make 4 * 1200 + 2400 = 7200 ticks, a full 3/4 bar. The
        // underscore ties the last B flat to the one that opens the next bar. The lower part gets
        // no music in this bar, which produces the whole-bar rest.
        upper->measureAt(0)->voice(0)->setMusicString(QStringLiteral("O5 L8 E-FGA- L4 B-_"), 0);
        upper->measureAt(1)->voice(0)->setMusicString(QStringLiteral("O5 L4 B- L2 E-"), 0);
        upper->measureAt(0)->addLabel(QStringLiteral("Allegro"), TNotationLabel::Above);
        TNotationMeasure *change = lower->measureAt(1);
        // With copying from the previous measure switched off, the tenor clef survives
        // propagateMeasureSettings; fragmentLaysOut checks this.
        change->clefCopyPrev = false;
        change->clefType = TClefTypeClass::ctTenor;
        change->voice(0)->setMusicString(QStringLiteral("O4 L4 CDE"), 0);
        for (TNotationPart *part : {upper, lower})
            part->measureAt(1)->repeatLeft = true;
        TNotationBar *first = score.barAt(0);
        first->showClef = first->showKey = first->showTimeSig = true;
        score.barAt(1)->showClef = true;
    }

    TNotationBar *bar(int i) { return score.barAt(i); }

    // Settings such as clefs are passed along the measures before divisions are built from them,
    // and the bars are laid out last, from those divisions. A fixedWidth of 0 leaves the bars
    // their natural width.
    void layOut(int fixedWidth)
    {
        TNotationScoreLayout(score).propagateMeasureSettings();
        score.linkMeasuresToBars();
        for (TNotationPart *part : score.parts().parts())
            part->buildDivisions(false, false, false);
        for (int b = 0; b < score.barCount(); ++b)
            TNotationBarLayout(*bar(b)).layout(score.parts().parts(), false, true, fixedWidth, 6);
    }

    // Single justification of one line: the spare width shared by the
    // columns' durations.
    void justify(int lineWidth)
    {
        // Call this after layOut, which sets rightEdge and the durations, and before finish, which
        // adds up the final widths.
        TNotationSpacingList columns;
        int used = 0;
        for (int b = 0; b < score.barCount(); ++b) {
            TNotationBarLayout(*bar(b)).collectSpacingColumns(columns);
            used += bar(b)->rightEdge;
        }
        // The total is the divisor below, so at least one column needs a duration.
        int ticks = 0;
        for (int i = 0; i < columns.count(); ++i)
            ticks += columns.division(i)->durationToNext;
        for (int i = 0; i < columns.count(); ++i)
            columns.division(i)->extra += (lineWidth - used) * columns.division(i)->durationToNext / ticks;
        for (int b = 0; b < score.barCount(); ++b)
            TNotationBarLayout(*bar(b)).applyExtraWidths();
    }

    // Bars side by side, staves 100 apart, ties linked over the bar line.
    void finish()
    {
        int x = 0;
        for (int b = 0; b < score.barCount(); ++b) {
            TNotationBar *item = bar(b);
            // Labels are placed before the bar is finished, so their positions are already settled
            // by then.
            for (int m = 0; m < item->measureCount(); ++m) {
                TNotationMeasureLayout(*item->measure(m))
                    .placeDivisionLabels(labelsBelowY, labelsAboveY);
            }
            TNotationBarLayout(*item).finish(true);
            item->position.x = x;
            item->measure(1)->position.y = lowerStaffY;
            // The line runs from 20 above the upper staff's origin to 20 below the lower one's,
            // through the gap between the staves.
            item->setBarLineExtent(-20, lowerStaffY + 20);
            item->setBarXOnMeasures();
            x += item->measure(0)->width;
        }
        // Linking waits until both bars are laid out and positioned, and pairs the measures of the
        // same part in bars 0 and 1.
        for (int p = 0; p < score.parts().count(); ++p) {
            if (bar(0)->tiesToNext)
                bar(0)->measure(p)->linkTiesToNext(*bar(1)->measure(p), 0);
        }
    }

    QImage picture()
    {
        QImage image(pictureSize, QImage::Format_ARGB32);
        // A new QImage has undefined contents, so the background has to be filled before drawing.
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvasQt canvas(&painter);
        canvas.setAntialiasing(true);
        for (int b = 0; b < score.barCount(); ++b)
            bar(b)->draw(&canvas, pictureLeft, pictureTop);
        return image;
    }

    TNotationScore score;
};

} // namespace

// A two-part fragment laid out by the bars' own spacing, against reference
// pictures kept as text.
class TestNotationFragment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fragmentLaysOut();
    void referenceImages_data();
    void referenceImages();
    void benchmarkQuestionSizedScore();
};

void TestNotationFragment::initTestCase()
{
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationFragment::fragmentLaysOut()
{
    TFragment fragment;
    fragment.layOut(0);
    fragment.finish();
    TNotationBar *first = fragment.bar(0);
    QVERIFY(first->tiesToNext);
    QCOMPARE(first->length, 7200);
    // Four eighths and a quarter give five columns; the whole-bar rest below them adds none.
    QCOMPARE(first->eventColumnCount(), 5);
    const TNotationMeasure *rest = first->measure(1);
    QVERIFY(rest->barRestDrawn);
    QVERIFY(rest->barRestX > first->eventsStartX);
    QCOMPARE(fragment.bar(1)->measure(1)->clefType, TClefTypeClass::ctTenor);
    // Two solfege labels, one for each note of the bar, including the B flat that is tied over.
    QCOMPARE(fragment.bar(1)->measure(0)->labelsBelow.count(), 2);
    QVERIFY(!fragment.bar(1)->measure(0)->labelsBelow.at(0)->content.isEmpty());
}

void TestNotationFragment::referenceImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fixedWidth");
    QTest::addColumn<int>("justifiedWidth");
    // Width 0 switches an option off. The fixed width of 150 applies to each bar, while 400 is the
    // length of the whole line.
    QTest::newRow("natural") << "fragment-natural" << 0 << 0;
    QTest::newRow("fixed width") << "fragment-fixed" << 150 << 0;
    QTest::newRow("justified") << "fragment-justified" << 0 << 400;
}

void TestNotationFragment::referenceImages()
{
    QFETCH(QString, name);
    QFETCH(int, fixedWidth);
    QFETCH(int, justifiedWidth);
    TFragment fragment;
    fragment.layOut(fixedWidth);
    if (justifiedWidth > 0)
        fragment.justify(justifiedWidth);
    fragment.finish();
    const QString error = TReferenceImage::check(
        fragment.picture(),
        QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/%1.pgm").arg(name));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A question-sized score: 16 bars of two parts with chords, beams and ties,
// built, laid out and drawn offscreen.
void TestNotationFragment::benchmarkQuestionSizedScore()
{
    constexpr int bars = 16;
    // Created outside the measured block so that its allocation is not timed. It is not cleared
    // between runs, as its pixels are not compared.
    QImage image(QSize(bars * 150, 200), QImage::Format_ARGB32);
    int drawnBars = 0;
    // QBENCHMARK may repeat its body, so the score is built afresh inside it. Each music string
    // fills two bars of 9600 ticks, hence bars / 2 repetitions; no insertBar is called, because
    // setting the music adds the bars.
    QBENCHMARK {
        TNotationScore score;
        TNotationPart *upper = score.addPart(-1);
        TNotationPart *lower = score.addPart(-1);
        lower->clefType = TClefTypeClass::ctBass;
        upper->setVoiceMusicString(QStringLiteral("O5 L8 CDEF L4 G A_ L4 A L0 CE L4 G L2 E").repeated(bars / 2),
                                   &score, 0, 0, true);
        lower->setVoiceMusicString(QStringLiteral("O3 L0 CEG L2 C L4 GF L0 DF L2 A L8 BAGF").repeated(bars / 2),
                                   &score, 0, 0, true);
        score.barAt(0)->showClef = score.barAt(0)->showKey = score.barAt(0)->showTimeSig = true;
        for (int b = 0; b < score.barCount(); ++b) {
            for (TNotationPart *part : {upper, lower})
                part->measure(b);
        }
        TNotationScoreLayout(score).propagateMeasureSettings();
        score.linkMeasuresToBars();
        for (TNotationPart *part : score.parts().parts())
            part->buildDivisions(false, false, false);
        QPainter painter(&image);
        TCanvasQt canvas(&painter);
        int x = 0;
        for (int b = 0; b < score.barCount(); ++b) {
            TNotationBar *bar = score.barAt(b);
            TNotationBarLayout(*bar).layout(score.parts().parts(), false, true, 0, 6);
            TNotationBarLayout(*bar).finish(true);
            bar->position.x = x;
            bar->measure(1)->position.y = lowerStaffY;
            bar->setBarLineExtent(-20, lowerStaffY + 20);
            x += bar->measure(0)->width;
            // Ties are linked backwards, from the previous bar to this one, once this bar has been
            // laid out.
            if (b > 0 && score.barAt(b - 1)->tiesToNext) {
                for (int p = 0; p < 2; ++p)
                    score.barAt(b - 1)->measure(p)->linkTiesToNext(*bar->measure(p), 0);
            }
        }
        for (int b = 0; b < score.barCount(); ++b)
            score.barAt(b)->draw(&canvas, pictureLeft, pictureTop);
        drawnBars = score.barCount();
    }
    // Confirms that the music really filled sixteen bars, so the timing covers the intended size.
    QCOMPARE(drawnBars, bars);
}

KORVEL_TEST_MAIN(TestNotationFragment)
#include "tst_notationfragment.moc"

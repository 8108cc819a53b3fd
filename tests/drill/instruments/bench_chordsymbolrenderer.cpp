// Measuring one chord symbol, as every bar chord and answer cell does when
// its text is set: a figured and a jazz symbol, each well under 20 µs. Run
// it from a release build:
//   build-release/tests/bench_chordsymbolrenderer

#include "drill/instruments/chordsymbolrenderer.h"
#include "notation/geometry/notationfonts.h"

#include <QTest>

class BenchChordSymbolRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void measure_data();
    void measure();
};

void BenchChordSymbolRenderer::initTestCase()
{
    QVERIFY2(initNotationFonts().isEmpty(), qPrintable(notationFontError()));
}

void BenchChordSymbolRenderer::measure_data()
{
    QTest::addColumn<bool>("jazz");
    QTest::addColumn<QString>("text");
    QTest::newRow("figured") << false << "bVII|6|4/V";
    QTest::newRow("jazz") << true << "Bb|min!7(b5)|/Ab";
}

void BenchChordSymbolRenderer::measure()
{
    QFETCH(bool, jazz);
    QFETCH(QString, text);
    QSize size;
    QBENCHMARK {
        TChordSymbolRenderer renderer;
        size = renderer.draw(jazz, text, false, QRect(), false, QColor());
    }
    QVERIFY(size.width() > 0);
}

QTEST_MAIN(BenchChordSymbolRenderer)
#include "bench_chordsymbolrenderer.moc"

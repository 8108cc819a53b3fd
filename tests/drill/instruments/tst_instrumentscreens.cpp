#include "drill/instruments/guitarwidgetdesktop.h"
#include "drill/instruments/pianowidgetdesktop.h"
#include "support/testregistry.h"

#include <QScreen>
#include <QTest>

namespace {

constexpr Qt::WindowFlags kToolFlags = Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

// What the desktop windows measure on the chosen screens at ratio 1.
struct ScreenSizes
{
    QSize piano;
    int pianoLabel;
    QSize guitar;
    int guitarButton;
    int guitarFont;
    int guitarStringTop;
    int firstFretRight;
};

bool sizesFor(const QSize &screen, ScreenSizes &sizes)
{
    // 1280 x 1024: target 1230; the guitar's lowered to 807 by the
    // quarter-height rule.
    if (screen == QSize(1280, 1024)) {
        sizes = {QSize(1250, 88), 7, QSize(807, 150), 19, 11, 11, 31};
        return true;
    }
    // 1280 x 800: the piano's target 1103 gives keys 21 by 79 (the images
    // keep their aspect), the guitar's 630.
    if (screen == QSize(1280, 800)) {
        sizes = {QSize(1100, 79), 7, QSize(630, 117), 15, 9, 9, 24};
        return true;
    }
    return false;
}

int grey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

} // namespace

// The desktop piano and guitar windows on the screens the tests are run
// with under Xvfb (1280 x 1024 and 1280 x 800): their sizes, and what their
// screenshots show. On any other screen the cases are skipped.
class TestInstrumentScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pianoFitsTheScreen();
    void pianoScreenshot();
    void guitarFitsTheScreen();
    void guitarScreenshot();
    void benchmarkPianoPaint();
    void benchmarkGuitarPaint();

private:
    ScreenSizes m_sizes;
    std::unique_ptr<QWidget> m_main;
};

void TestInstrumentScreens::initTestCase()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (!sizesFor(screen, m_sizes) || QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0)
        QSKIP(qPrintable(QStringLiteral("no figures for a %1 x %2 screen")
                             .arg(screen.width())
                             .arg(screen.height())));
}

void TestInstrumentScreens::init()
{
    m_main = std::make_unique<QWidget>();
    m_main->resize(600, 400);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestInstrumentScreens::cleanup()
{
    m_main.reset();
}

void TestInstrumentScreens::pianoFitsTheScreen()
{
    auto *piano = new TPianoWidgetDesktop(m_main.get(), kToolFlags);
    piano->setShown(true);
    QCOMPARE(piano->size(), m_sizes.piano);
    QCOMPARE(piano->labelFont().pixelSize(), m_sizes.pianoLabel);
    // Centred at the bottom of the screen.
    const QRect available = piano->screen()->availableGeometry();
    QVERIFY(qAbs(piano->frameGeometry().center().x() - available.center().x()) <= 1);
    QVERIFY(piano->frameGeometry().bottom() < available.bottom());
}

void TestInstrumentScreens::pianoScreenshot()
{
    auto *piano = new TPianoWidgetDesktop(m_main.get(), kToolFlags);
    piano->setShown(true);
    piano->markNotes({TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnE, 5),
                      TPitch(TNoteNameClass::nnG, 5)},
                     false);
    const QImage shot = piano->grab().toImage();
    const int pitch = piano->whiteKeyPitch();
    const int low = piano->whiteKeyHeight() - 3;
    // White key columns from A0: C4 23, D4 24, E4 25, F4 26, G4 27.
    const auto keyGrey = [&](int column) { return grey(shot, column * pitch + pitch / 2, low); };
    QVERIFY(keyGrey(23) + 40 < keyGrey(24));
    QVERIFY(keyGrey(25) + 40 < keyGrey(26));
    QVERIFY(keyGrey(27) + 40 < keyGrey(26));

    // Every C label lies inside its key: some label pixels within the
    // column, and the black gap at the key's right edge untouched.
    const int baseline = piano->whiteKeyHeight() - 10;
    const int labelTop = baseline - piano->labelFont().pixelSize();
    for (int column = 2; column < piano->whiteKeyCount(); column += 7) {
        const int left = piano->keyGap() / 2 + column * pitch;
        int labelPixels = 0;
        for (int y = labelTop; y <= baseline; ++y) {
            for (int x = left; x < left + pitch - piano->keyGap(); ++x)
                labelPixels += grey(shot, x, y) < 235 ? 1 : 0;
            QVERIFY2(grey(shot, left + pitch - piano->keyGap(), y) < 20,
                     qPrintable(QStringLiteral("column %1").arg(column)));
        }
        QVERIFY2(labelPixels > 3, qPrintable(QStringLiteral("column %1").arg(column)));
    }
}

void TestInstrumentScreens::guitarFitsTheScreen()
{
    auto *guitar = new TGuitarWidgetDesktop(m_main.get(), kToolFlags);
    guitar->markNotes({TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnE, 5)}, false);
    guitar->setShown(true);
    QCOMPARE(guitar->size(), m_sizes.guitar);
    QCOMPARE(guitar->buttonSize(), QSize(m_sizes.guitarButton, m_sizes.guitarButton));
    QCOMPARE(guitar->font().pixelSize(), m_sizes.guitarFont);
    QCOMPARE(guitar->stringTop(), m_sizes.guitarStringTop);
    QCOMPARE(guitar->fretRight(0), m_sizes.firstFretRight);
    // The marks came back at the same notes after the layout, the first fixed.
    QList<TPitch> marked;
    guitar->markedNotes(marked);
    QCOMPARE(marked, (QList<TPitch>{TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnE, 5)}));
    QCOMPARE(guitar->marks().at(0).removable, false);
    QCOMPARE(guitar->marks().at(1).removable, true);
}

void TestInstrumentScreens::guitarScreenshot()
{
    auto *guitar = new TGuitarWidgetDesktop(m_main.get(), kToolFlags);
    guitar->setShown(true);
    guitar->setTreatAsSharp(true);
    guitar->markNotes({TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnA, 3)}, false);
    const int spacing10 = int(guitar->stringSpacing() * 10);
    const auto stringY = [&](int string) {
        return guitar->stringTop() + (guitar->stringSpacing() * (string * 2 + 1)) / 2;
    };
    const QPoint hoverPoint(guitar->fretRight(6) - 5, int(stringY(3)));
    QMouseEvent move(QEvent::MouseMove, hoverPoint, guitar->mapToGlobal(hoverPoint), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(guitar, &move);
    QCOMPARE(guitar->hover().pitch, TPitch(TNoteNameClass::nnGsh, 4));
    const QImage shot = guitar->grab().toImage();
    const int half = guitar->buttonSize().width() / 2;

    // The marks in blue on their strings: C on string 1 at fret 1, A on the
    // open string 4.
    for (const QPoint &mark : {QPoint(guitar->buttonX(1) + half, int(stringY(1))),
                               QPoint(guitar->buttonX(0) + half, int(stringY(4)))}) {
        const QColor colour = shot.pixelColor(mark.x() - half / 2, mark.y());
        QVERIFY2(colour.blue() > colour.red() + 60, qPrintable(colour.name()));
    }
    // The hover button is dark and carries its label in white.
    const QRect hover(guitar->buttonX(6), int(stringY(3)) - half, guitar->buttonSize().width(),
                      guitar->buttonSize().height());
    int whitePixels = 0;
    for (int y = hover.top() + 2; y < hover.bottom() - 1; ++y)
        for (int x = hover.left() + 2; x < hover.right() - 1; ++x)
            whitePixels += grey(shot, x, y) > 200 ? 1 : 0;
    QVERIFY2(whitePixels > 3, qPrintable(QString::number(whitePixels)));
    QVERIFY(grey(shot, hover.center().x(), hover.top() + 2) < 60);

    // Fret wires where the zones end: brighter than the wood beside them,
    // between the first two strings.
    const int between = guitar->stringTop() + spacing10 / 10;
    for (int f = 1; f < TGuitarPosition::FretCount - 1; ++f) {
        const int wire = qMax(grey(shot, guitar->fretRight(f), between),
                              grey(shot, guitar->fretRight(f) + 1, between));
        const int wood = grey(shot, guitar->fretRight(f) - 6, between);
        QVERIFY2(wire > wood + 30, qPrintable(QStringLiteral("fret %1: %2 against %3")
                                                  .arg(f)
                                                  .arg(wire)
                                                  .arg(wood)));
    }
}

void TestInstrumentScreens::benchmarkPianoPaint()
{
    auto *piano = new TPianoWidgetDesktop(m_main.get(), kToolFlags);
    piano->setShown(true);
    piano->markNotes({TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnE, 5)}, false);
    QImage target(piano->size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        piano->render(&target);
    }
}

void TestInstrumentScreens::benchmarkGuitarPaint()
{
    auto *guitar = new TGuitarWidgetDesktop(m_main.get(), kToolFlags);
    guitar->setShown(true);
    guitar->markNotes({TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnE, 5)}, false);
    QImage target(guitar->size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        guitar->render(&target);
    }
}

KORVEL_TEST_MAIN(TestInstrumentScreens)
#include "tst_instrumentscreens.moc"

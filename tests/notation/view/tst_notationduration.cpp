#include "notation/layout/notationfonts.h"
#include "notation/view/notationduration.h"

#include <QDir>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QtTest>

namespace {

// The bounding box of the pixels that differ from the corner pixel.
QRect inkBounds(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage shot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestNotationDuration : public QObject
{
    Q_OBJECT

private slots:
    void musicFontIsEmbedded();
    void passiveWidget();
    void zoomScalesTheSize_data();
    void zoomScalesTheSize();
    void wholeNoteIsTaller();
    void dotsAndRests();
    void disabledLooksEngraved();
    void centredInItsParent();
    void glyphModeWaitsForTheGlyphTable();
    void screenshot();
};

void TestNotationDuration::musicFontIsEmbedded()
{
    initNotationFonts();
    QCOMPARE(notationMusicFamily(), QStringLiteral("Bravura"));
    QCOMPARE(QFontInfo(notationMusicFont(40)).family(), QStringLiteral("Bravura"));
    QVERIFY(QFontMetrics(notationMusicFont(40)).inFont(QChar(0xECA5)));
}

void TestNotationDuration::passiveWidget()
{
    TNotationDuration crotchet(nullptr, 0, 3, 100, 4, false);
    QCOMPARE(crotchet.focusPolicy(), Qt::NoFocus);
    QVERIFY(crotchet.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(crotchet.contentsMargins(), QMargins(0, 0, 0, 3));
    QCOMPARE(crotchet.duration(), 4);
    QCOMPARE(crotchet.dots(), 0);
    QVERIFY(!crotchet.isRest());
    // A stem and a head: taller than wide.
    const QRect symbol = crotchet.symbolRect();
    QVERIFY(symbol.height() > symbol.width());
    QCOMPARE(crotchet.minimumSize(), crotchet.maximumSize());
    QCOMPARE(crotchet.size(), QSize(symbol.width(), symbol.height() + 3));
}

void TestNotationDuration::zoomScalesTheSize_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("60") << 60;
    QTest::newRow("150") << 150;
}

void TestNotationDuration::zoomScalesTheSize()
{
    QFETCH(int, zoom);
    TNotationDuration natural(nullptr, 0, 2, 100, 4, false);
    TNotationDuration zoomed(nullptr, 0, 2, zoom, 4, false);
    const QRect symbol = natural.symbolRect();
    QCOMPARE(zoomed.symbolRect(), symbol);
    QCOMPARE(zoomed.width(), (symbol.width() * zoom + 99) / 100);
    QCOMPARE(zoomed.height(), (symbol.height() * zoom + 99) / 100 + 2);
}

void TestNotationDuration::wholeNoteIsTaller()
{
    TNotationDuration whole(nullptr, 0, 0, 100, 1, false);
    QCOMPARE(whole.height(), whole.symbolRect().height() + 4);
    TNotationDuration breve(nullptr, 0, 0, 100, 5, false);
    QCOMPARE(breve.height(), breve.symbolRect().height() + 4);
    QVERIFY(breve.width() > whole.width());
    // It is drawn 4 pixels lower: no ink in the top rows.
    whole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    QVERIFY(inkBounds(shot(whole)).top() >= 3);
}

void TestNotationDuration::dotsAndRests()
{
    TNotationDuration beat(nullptr, 0, 0, 100, 8, false);
    const int plainWidth = beat.width();
    const QRect plainSymbol = beat.symbolRect();
    beat.setDuration(8, 1, false);
    QCOMPARE(beat.dots(), 1);
    QVERIFY(beat.width() > plainWidth);
    beat.setDuration(8, 2, false);
    QVERIFY(beat.width() > plainWidth + 4);
    beat.setDuration(4, 0, true);
    QVERIFY(beat.isRest());
    QVERIFY(beat.symbolRect() != plainSymbol);
    // A code without a note value shows nothing.
    beat.setDuration(0, 0, false);
    QCOMPARE(beat.size(), QSize(0, 0));
}

void TestNotationDuration::disabledLooksEngraved()
{
    TNotationDuration note(nullptr, 0, 0, 100, 2, false);
    note.setAutoFillBackground(true);
    QPalette palette = note.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0xff));
    note.setPalette(palette);
    note.show();
    QVERIFY(QTest::qWaitForWindowExposed(&note));
    const auto count = [](const QImage &image, const QColor &colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    const QImage enabled = shot(note);
    QVERIFY(count(enabled, Qt::black) > 10);
    QCOMPARE(count(enabled, Qt::white), 0);
    note.setEnabled(false);
    const QImage disabled = shot(note);
    QCOMPARE(count(disabled, Qt::black), 0);
    QVERIFY(count(disabled, Qt::darkGray) > 10);
    // The white copy shows along the lower right edges of the grey drawing.
    int light = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x)
            light += disabled.pixelColor(x, y).red() > 0xd0;
    QVERIFY(light > 0);

    note.setEnabled(true);
    note.setColour(Qt::red);
    QVERIFY(count(shot(note), Qt::red) > 10);
}

void TestNotationDuration::centredInItsParent()
{
    QWidget parent;
    parent.resize(200, 100);
    auto *note = new TNotationDuration(&parent, 0, 0, 100, 4, true);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(300, 120);
    QTRY_COMPARE(note->x(), (300 - note->width()) / 2);
    QCOMPARE(note->y(), 120 - note->height());
}

void TestNotationDuration::glyphModeWaitsForTheGlyphTable()
{
    TNotationDuration glyph(nullptr, 24, 1, 100, 4, false);
    QCOMPARE(glyph.glyph(), 24);
    QCOMPARE(glyph.size(), QSize(0, 1));
    glyph.setDuration(4, 0, false);
    QCOMPARE(glyph.glyph(), 0);
    QVERIFY(glyph.width() > 0);
}

void TestNotationDuration::screenshot()
{
    QWidget row;
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    auto *layout = new QHBoxLayout(&row);
    const struct
    {
        int duration;
        int dots;
        bool rest;
    } values[] = {{5, 0, false}, {1, 0, false}, {2, 1, false}, {4, 0, false}, {4, 1, false},
                  {8, 0, false}, {16, 2, false}, {32, 0, false}, {4, 0, true}, {8, 1, true},
                  {1, 0, true}};
    for (const auto &value : values) {
        auto *note = new TNotationDuration(&row, 0, 0, 100, 4, false);
        note->setDuration(value.duration, value.dots, value.rest);
        layout->addWidget(note, 0, Qt::AlignBottom);
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const QString path = QDir::temp().filePath(QStringLiteral("korvel-notationduration.png"));
    QVERIFY(row.grab().save(path));
    qInfo("Screenshot: %s", qPrintable(path));
}

QTEST_MAIN(TestNotationDuration)
#include "tst_notationduration.moc"

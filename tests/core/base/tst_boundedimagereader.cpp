/*
 * Feeds TBoundedImageReader pictures inside and just outside its limits, one on the length of a
 * side and one on the number of pixels, and checks the image or the exact refusal. Small pictures
 * are encoded on the spot and large ones come from largeBlankPng. The tests also cover a named
 * format, broken bytes, and a device with a limit of its own.
 */
#include "core/base/boundedimagereader.h"
#include "support/solidpng.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

// Pictures from outside decode only within the bound a side, which the
// header's size decides before any pixel is allocated.
class TestBoundedImageReader : public QObject
{
    Q_OBJECT

private slots:
    void readsWithinTheBound_data();
    void readsWithinTheBound();
    void namedFormatReadsOnlyThatFormat();
    void readsFromADevice();
};

namespace {

// The format needs a writer in the toolkit; without one save() fails and the bytes come back
// empty.
QByteArray encoded(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const int most = TBoundedImageReader::defaultMaximumSide;

// Words the refusal for the default side. The device test sets a side of 8 and so spells its text
// out.
QString overText(int width, int height)
{
    return QStringLiteral("The picture of %1 by %2 pixels is larger than %3 pixels a side.")
        .arg(width)
        .arg(height)
        .arg(most);
}

QString overAreaText(int width, int height)
{
    return QStringLiteral("The picture of %1 by %2 pixels has more than %3 pixels.")
        .arg(width)
        .arg(height)
        .arg(TBoundedImageReader::defaultMaximumArea);
}

} // namespace

void TestBoundedImageReader::readsWithinTheBound_data()
{
    // An invalid QSize marks a picture that must be refused, and the error column then holds the
    // whole message. An accepted picture must leave the error empty.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("error");

    QTest::newRow("PNG") << encoded(QSize(40, 30), "PNG") << QSize(40, 30) << QString();
    QTest::newRow("JPEG") << encoded(QSize(16, 8), "JPEG") << QSize(16, 8) << QString();
    // One pixel: the toolkit writes no GIF.
    QTest::newRow("GIF")
        << QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7")
        << QSize(1, 1) << QString();
    QTest::newRow("BMP") << encoded(QSize(3, 3), "BMP") << QSize(3, 3) << QString();
    QTest::newRow("XPM") << QByteArray("/* XPM */\nstatic char *p[] = {\"2 1 1 1\", "
                                       "\"a c #102030\", \"aa\"};")
                         << QSize(2, 1) << QString();
    QTest::newRow("widest allowed") << encoded(QSize(most, 1), "PNG") << QSize(most, 1)
                                    << QString();
    // One pixel past the bound on a single side is enough, however few pixels there are in all.
    QTest::newRow("one pixel too wide")
        << encoded(QSize(most + 1, 1), "PNG") << QSize() << overText(most + 1, 1);
    QTest::newRow("one pixel too tall")
        << encoded(QSize(1, most + 1), "PNG") << QSize() << overText(1, most + 1);
    // The largest square within the area, and one a pixel wider and taller.
    QTest::newRow("largest area allowed") << largeBlankPng(6928) << QSize(6928, 6928) << QString();
    // 6928 squared is 47,997,184 and 6929 squared is 48,011,041, so the area limit lies from the
    // first up to just below the second. Both sides are under the side limit, which leaves the
    // area as the only ground for refusal.
    QTest::newRow("tall and wide, over the area")
        << largeBlankPng(6929) << QSize() << overAreaText(6929, 6929);
    // Each side within the bound, 8 KB at one bit a pixel: 268 MB shown.
    QTest::newRow("8,192 by 8,192") << largeBlankPng(most) << QSize() << overAreaText(most, most);
    // 12,000 by 12,000 pixels in a few kilobytes: as a colour picture more
    // than half a gigabyte.
    QTest::newRow("12,000 by 12,000") << largeBlankPng(12000) << QSize() << overText(12000, 12000);
    // A GIF header claiming 11308 by 11308 pixels.
    QTest::newRow("huge GIF header")
        << QByteArray::fromBase64("R0lGODlhLCwsLCwsLCwsLCwsLCwsISwsLCwsLCwsLCwsLCwsLCwsLCwsLCE=")
        << QSize() << overText(11308, 11308);
}

void TestBoundedImageReader::readsWithinTheBound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, expected);
    QFETCH(QString, error);
    TBoundedImageReader reader(bytes);
    const QImage image = reader.read();
    // Expected size and null image must agree both ways: a refused picture gives no image, and an
    // accepted one has to decode.
    QCOMPARE(image.isNull(), !expected.isValid());
    // A null QImage has size 0 by 0, while QSize() is -1 by -1, so comparing the sizes of a
    // refused picture would fail.
    if (expected.isValid())
        QCOMPARE(image.size(), expected);
    QCOMPARE(reader.errorString(), error);
    // The static shortcut has to accept and refuse the same bytes as a reader object.
    QCOMPARE(TBoundedImageReader::fromData(bytes).isNull(), !expected.isValid());
}

void TestBoundedImageReader::namedFormatReadsOnlyThatFormat()
{
    // The bytes are a good BMP, but with PNG named the reader must not fall back on detecting the
    // format from the content.
    TBoundedImageReader bmp(encoded(QSize(4, 4), "BMP"), "PNG");
    QVERIFY(bmp.read().isNull());
    QVERIFY(!bmp.errorString().isEmpty());
    TBoundedImageReader png(encoded(QSize(4, 4), "PNG"), "PNG");
    QCOMPARE(png.read().size(), QSize(4, 4));
    // Nothing at all, a cut-off PNG, and a PNG signature followed by plain text. The first 40
    // bytes still hold the signature (8) and the header chunk (25), so there the size can be read
    // and only the picture data is missing.
    for (const QByteArray &bytes : {QByteArray(), encoded(QSize(64, 64), "PNG").left(40),
                                    QByteArray("\x89PNG\r\n\x1a\nnot a picture", 21)}) {
        TBoundedImageReader reader(bytes);
        QVERIFY(reader.read().isNull());
        QVERIFY(!reader.errorString().isEmpty());
    }
}

void TestBoundedImageReader::readsFromADevice()
{
    QByteArray bytes = encoded(QSize(9, 2), "PNG");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    TBoundedImageReader reader(&buffer);
    // The limit is set after construction and still applies, since read() does the checking. A
    // width of 9 is over 8, though the height of 2 is within it, and the message names the limit
    // set here.
    reader.setMaximumSide(8);
    QVERIFY(reader.read().isNull());
    QCOMPARE(reader.errorString(),
             QStringLiteral("The picture of 9 by 2 pixels is larger than 8 pixels a side."));
}

KORVEL_TEST_MAIN(TestBoundedImageReader)
#include "tst_boundedimagereader.moc"

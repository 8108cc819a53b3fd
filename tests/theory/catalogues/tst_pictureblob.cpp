#include "support/testregistry.h"
#include "theory/catalogues/pictureblob.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

// Bank pictures come from the database and content packs: only PNG blobs of
// a sane size turn into pixmaps; anything else reads as no picture.
class TestPictureBlob : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlySanePngs_data();
    void readsOnlySanePngs();
};

namespace {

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

} // namespace

void TestPictureBlob::readsOnlySanePngs_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("stored symbol") << encoded(QSize(192, 192), "PNG") << QSize(192, 192);
    QTest::newRow("widest allowed") << encoded(QSize(kPictureBlobMaxSide, 1), "PNG")
                                    << QSize(kPictureBlobMaxSide, 1);
    QTest::newRow("too wide") << encoded(QSize(kPictureBlobMaxSide + 1, 1), "PNG") << QSize();
    QTest::newRow("too tall") << encoded(QSize(1, kPictureBlobMaxSide + 1), "PNG") << QSize();
    QTest::newRow("not a PNG") << encoded(QSize(16, 16), "BMP") << QSize();
    // A GIF header claiming 11308 by 11308 pixels: guessing formats would
    // have allocated half a gigabyte for it.
    QTest::newRow("huge GIF") << QByteArray::fromBase64(
        "R0lGODlhLCwsLCwsLCwsLCwsLCwsISwsLCwsLCwsLCwsLCwsLCwsLCwsLCE=") << QSize();
    QTest::newRow("truncated PNG") << encoded(QSize(64, 64), "PNG").left(40) << QSize();
    QTest::newRow("empty") << QByteArray() << QSize();
}

void TestPictureBlob::readsOnlySanePngs()
{
    QFETCH(QByteArray, blob);
    QFETCH(QSize, expected);
    const QPixmap picture = pixmapFromPictureBlob(blob);
    QCOMPARE(picture.isNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(picture.size(), expected);
}

KORVEL_TEST_MAIN(TestPictureBlob)
#include "tst_pictureblob.moc"

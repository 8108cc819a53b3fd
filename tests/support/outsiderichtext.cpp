/*
 * Supplies HTML texts as rows for data-driven Qt tests, and a check for whether a rendered image
 * shows their red. The constructor writes the red picture into the object's temporary folder, so
 * the rows that name it point there; the object must outlive the tests that use them, as the
 * folder goes with it.
 */
#include "support/outsiderichtext.h"

#include "support/solidpng.h"

#include <QFile>
#include <QTest>

namespace {

const QColor red(255, 0, 0);
constexpr int pictureSide = 24;
// Each side within the picture bound, its area over it.
constexpr int largeSide = 8192;

QString picture(const QString &source)
{
    return QStringLiteral("<p>a<img src=\"%1\">b</p>").arg(source);
}

QString dataAddress(const QByteArray &png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

TOutsideRichText::TOutsideRichText()
{
    QFile file(outsidePicture());
    if (file.open(QIODevice::WriteOnly))
        file.write(solidPng(pictureSide, pictureSide, red));
}

void TOutsideRichText::addRows() const
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("shown");
    QTest::newRow("device") << picture(QStringLiteral("/dev/zero")) << false;
    QTest::newRow("file by path") << picture(outsidePicture()) << false;
    QTest::newRow("file by URL")
        << picture(QUrl::fromLocalFile(outsidePicture()).toString()) << false;
    QTest::newRow("web address") << picture(QStringLiteral("http://127.0.0.1:9/red.png")) << false;
    QTest::newRow("data: picture over the bound")
        << picture(dataAddress(largeSolidPng(largeSide, red))) << false;
    // The only row that expects red, which shows that pictures can load at all.
    QTest::newRow("data: picture within the bound")
        << picture(dataAddress(solidPng(pictureSide, pictureSide, red))) << true;
}

void TOutsideRichText::addNameRows(const char *column) const
{
    QTest::addColumn<QString>(column);
    QTest::newRow("device picture") << picture(QStringLiteral("/dev/zero"));
    QTest::newRow("outside picture") << picture(outsidePicture());
    // Twenty tables, each opened in a cell of the one before and none closed.
    QTest::newRow("nested tables")
        << QStringLiteral("<table><tr><td>").repeated(20) + QStringLiteral("<b>x</b>");
}

bool TOutsideRichText::showsRed(const QImage &picture)
{
    // In RGB32 each scan line can be read as QRgb values with full alpha, which is what red.rgb()
    // gives. The match is exact, so a blended or smoothed red does not count; a null image has no
    // lines and gives false.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == red.rgb())
                return true;
        }
    }
    return false;
}

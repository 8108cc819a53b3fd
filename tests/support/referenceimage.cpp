/*
 * Checks a picture against a stored grey one, or stores it when the environment asks for that.
 * Both ways go through the same conversion to 8-bit grey, so what writePgm stores is comparable
 * with what check later sees. A picture passes while few enough pixels differ strongly, which
 * leaves room for small differences in rendering.
 */
#include "referenceimage.h"

#include <QFile>
#include <QTextStream>

namespace {

// Values per text line. Each picture row also ends its line, so a row 45 wide is written as lines
// of 20, 20 and 5.
constexpr int pgmLineValues = 20;

} // namespace

bool TReferenceImage::writePgm(const QImage &picture, const QString &path)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "P2\n" << grey.width() << ' ' << grey.height() << "\n255\n";
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // The uchar is promoted to int, so the stream writes the number as digits and not as a
            // character.
            out << line[x];
            out << ((x + 1) % pgmLineValues == 0 || x + 1 == grey.width() ? '\n' : ' ');
        }
    }
    return out.status() == QTextStream::Ok;
}

QImage TReferenceImage::readPgm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QImage();
    QTextStream in(&file);
    QString magic;
    int width = 0;
    int height = 0;
    int maximum = 0;
    in >> magic >> width >> height >> maximum;
    // Reading a number where there is none leaves 0, so a damaged header fails the size test.
    // Values are used unscaled, so a maximum other than 255 is refused.
    if (magic != QLatin1String("P2") || width <= 0 || height <= 0 || maximum != 255)
        return QImage();
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes.
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            int value = -1;
            in >> value;
            // Refusing the file keeps a value such as 300 from wrapping to 44 in the cast below.
            if (value < 0 || value > 255)
                return QImage();
            line[x] = uchar(value);
        }
    }
    return image;
}

QString TReferenceImage::check(const QImage &picture, const QString &referencePath)
{
    // Only the value 1 switches to writing. It returns before the reference is read, so a first
    // reference can be made where none exists.
    if (qEnvironmentVariableIntValue("KORVEL_WRITE_REFERENCES") == 1) {
        return writePgm(picture, referencePath)
            ? QString()
            : QStringLiteral("could not write %1").arg(referencePath);
    }
    const QImage reference = readPgm(referencePath);
    if (reference.isNull())
        return QStringLiteral("no reference picture %1").arg(referencePath);
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The loop below uses one width and height for both pictures, so they have to agree first.
    if (grey.size() != reference.size())
        return QStringLiteral("size differs from %1").arg(referencePath);
    int differing = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *a = grey.constScanLine(y);
        const uchar *b = reference.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // The casts to int let the difference go negative before qAbs. A difference of 96
            // still passes, 97 counts.
            if (qAbs(int(a[x]) - int(b[x])) > greyTolerance)
                ++differing;
        }
    }
    // Rounded down: 30 by 25 pixels allow 7 of 750, and below 100 pixels none may differ.
    const int allowed = int(grey.width() * grey.height() * allowedFraction);
    if (differing > allowed) {
        return QStringLiteral("%1 pixels differ from %2 (at most %3 may)")
            .arg(differing)
            .arg(referencePath)
            .arg(allowed);
    }
    return QString();
}

// Draws glyphs of the music font into PNG pictures for the symbol questions
// of the seed database.
//
//   rendersymbols <font file> <symbol list> <output folder>
//
// Each line of the list reads "<symbol number> <code point in hexadecimal>"
// ('#' begins a comment); the glyph is drawn black on a transparent square,
// centred and scaled to fill it, into <output folder>/symbol_<number>.png.
// The square is four times the picture's logical size, the scale at which
// the symbol view shows it sharp on every screen.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kLogicalSize = 48;
constexpr int kPixelScale = 4;
constexpr int kPictureSize = kLogicalSize * kPixelScale;
// The glyph keeps this share of the square free on each side.
constexpr qreal kMargin = 0.1;
constexpr qreal kDrawingPixelSize = 200.0;

struct SymbolGlyph
{
    int number = 0;
    uint codePoint = 0;
};

bool readList(const QString &path, QList<SymbolGlyph> &glyphs, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    static const QRegularExpression comment(QStringLiteral("#.*$"));
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().remove(comment).simplified();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        bool numberOk = false;
        bool codeOk = false;
        SymbolGlyph glyph;
        glyph.number = fields.value(0).toInt(&numberOk);
        glyph.codePoint = fields.value(1).toUInt(&codeOk, 16);
        if (fields.size() != 2 || !numberOk || !codeOk || glyph.number < 1) {
            error = QStringLiteral("%1:%2: expected <number> <code point>").arg(path).arg(lineNumber);
            return false;
        }
        glyphs.append(glyph);
    }
    return true;
}

// The glyph's outline scaled into the square; empty when the font lacks it.
QImage drawGlyph(const QRawFont &font, uint codePoint)
{
    const QString text = QString::fromUcs4(&codePoint, 1);
    const QVector<quint32> indexes = font.glyphIndexesForString(text);
    if (indexes.size() != 1 || indexes.first() == 0)
        return QImage();
    const QPainterPath outline = font.pathForGlyph(indexes.first());
    const QRectF bounds = outline.boundingRect();
    if (bounds.isEmpty())
        return QImage();

    QImage picture(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal room = kPictureSize * (1.0 - 2.0 * kMargin);
    const qreal scale = room / qMax(bounds.width(), bounds.height());
    painter.translate(kPictureSize / 2.0, kPictureSize / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    painter.fillPath(outline, Qt::black);
    painter.end();
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: rendersymbols <font file> <symbol list> <output folder>\n", stderr);
        return 2;
    }
    const QRawFont font(QFile::decodeName(argv[1]), kDrawingPixelSize);
    if (!font.isValid()) {
        std::fprintf(stderr, "cannot load the font %s\n", argv[1]);
        return 1;
    }
    QList<SymbolGlyph> glyphs;
    QString error;
    if (!readList(QFile::decodeName(argv[2]), glyphs, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QDir folder(QFile::decodeName(argv[3]));
    QDir().mkpath(folder.path());
    for (const SymbolGlyph &glyph : qAsConst(glyphs)) {
        const QImage picture = drawGlyph(font, glyph.codePoint);
        const QString path = folder.filePath(QStringLiteral("symbol_%1.png").arg(glyph.number));
        if (picture.isNull() || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot draw symbol %d (U+%X) into %s\n", glyph.number,
                         glyph.codePoint, qPrintable(path));
            return 1;
        }
    }
    return 0;
}

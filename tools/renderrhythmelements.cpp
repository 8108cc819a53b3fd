// Draws the pictures of the rhythm elements with the program's notation
// engine and music font: each element's music string as a beamed group on
// a one-line staff, beamed as a beat of 2/4 or 6/8 (TRhythmElementScore),
// without clef or time signature, black on transparent.
//
//   renderrhythmelements <reference rows> <output folder>
//
// The beam groups come from the time-signature catalogue, read from the
// rows of its tables in the seed's reference script (metrerows.h).
//
// Writes element_<n>.png and element_<n>@2x.png for every element. All
// pictures share one height, the band that the tallest element needs, so
// that they line up side by side; each is as wide as its own staff.

#include "metrerows.h"
#include "notation/geometry/notationfonts.h"
#include "notation/model/rhythmelementscore.h"
#include "notation/paint/notationscorepainter.h"
#include "notation/view/canvasqt.h"
#include "theory/catalogues/rhythmelementcodes.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Transparent room kept around the drawn symbols, in logical pixels.
constexpr int pictureMargin = 2;
constexpr int pictureScales[] = {1, 2};

QImage drawElement(TNotationScore &score, int width, int height, int scale)
{
    QImage picture(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    TCanvasQt canvas(&painter);
    TNotationScorePainter(score, &canvas).draw(0, height, 0, width);
    painter.end();
    return picture;
}

// The smallest rectangle that holds every pixel that is not transparent.
QRect inkBounds(const QImage &picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: renderrhythmelements <reference rows> <output folder>\n", stderr);
        return 2;
    }
    const QString fontError = initNotationFonts();
    if (!fontError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fontError));
        return 1;
    }
    const QString metreError = loadMetreRows(QFile::decodeName(argv[1]));
    if (!metreError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(metreError));
        return 1;
    }
    const QDir folder(QFile::decodeName(argv[2]));
    QDir().mkpath(folder.path());

    std::vector<std::unique_ptr<TRhythmElementScore>> scores;
    std::vector<QRect> bounds;
    QRect band;
    for (int element = 0; element < RhythmElementCount; ++element) {
        scores.push_back(std::make_unique<TRhythmElementScore>(element));
        TRhythmElementScore &laid = *scores.back();
        const QRect ink = inkBounds(drawElement(laid.score(), laid.width(), laid.height(), 1));
        if (ink.isEmpty()) {
            std::fprintf(stderr, "element %d draws nothing\n", element);
            return 1;
        }
        bounds.push_back(ink);
        band = band.isNull() ? ink : band.united(ink);
    }

    for (int element = 0; element < RhythmElementCount; ++element) {
        TRhythmElementScore &laid = *scores.at(size_t(element));
        const QRect ink = bounds.at(size_t(element));
        const QRect crop(ink.left() - pictureMargin, band.top() - pictureMargin,
                         ink.width() + 2 * pictureMargin, band.height() + 2 * pictureMargin);
        for (const int scale : pictureScales) {
            const QImage whole = drawElement(laid.score(), laid.width() + pictureMargin,
                                             laid.height() + pictureMargin, scale);
            const QRect scaled(crop.topLeft() * scale, crop.size() * scale);
            QImage picture(scaled.size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.drawImage(QPoint(0, 0), whole, scaled);
            painter.end();
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            const QString path =
                folder.filePath(QStringLiteral("element_%1%2.png").arg(element).arg(suffix));
            if (!picture.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}

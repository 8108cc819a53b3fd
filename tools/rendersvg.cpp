// Draws SVG sources into PNG files, many in one run. Each line of the job
// file reads:
//   <source.svg> <output.png> <zoom | WIDTHxHEIGHT> [#from=#to ...]
// with the fields separated by tabs. An output ending in ".jpg" is written
// as JPEG on white, any other as PNG.
// The colour pairs are replaced in the source first (ignoring case), so one
// drawing gives the pictures of its other states.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Handles one line of the job file. An empty text means success, and any other text is the error
// that main() prints before it stops.
QString renderJob(const QStringList &fields)
{
    if (fields.size() < 3)
        return QStringLiteral("expected a source, an output and a size");
    const QString &sourcePath = fields.at(0);
    const QString &outputPath = fields.at(1);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(sourcePath);
    QByteArray svg = source.readAll();
    // The pairs run in order, each on the result of the one before, so "#000=#fff" followed by
    // "#fff=#000" leaves both colours as #000.
    for (int i = 3; i < fields.size(); ++i) {
        const QStringList pair = fields.at(i).split(QLatin1Char('='));
        if (pair.size() != 2)
            return QStringLiteral("bad colour pair %1").arg(fields.at(i));
        // Escaping makes the left side match as plain text, whatever pattern characters it holds.
        const QRegularExpression from(QRegularExpression::escape(pair.at(0)),
                                      QRegularExpression::CaseInsensitiveOption);
        svg = QString::fromUtf8(svg).replace(from, pair.at(1)).toUtf8();
    }

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QStringLiteral("%1 is not a drawing").arg(sourcePath);

    QSize size;
    const QString &sizeText = fields.at(2);
    const int x = sizeText.indexOf(QLatin1Char('x'));
    // "640x480" has its x at 3 and gives 640 by 480. "1.5" has none, so a drawing of 40 by 30
    // becomes 60 by 45.
    if (x > 0) {
        size = QSize(sizeText.left(x).toInt(), sizeText.mid(x + 1).toInt());
    } else {
        const double zoom = sizeText.toDouble();
        size = QSize(qRound(renderer.defaultSize().width() * zoom),
                     qRound(renderer.defaultSize().height() * zoom));
    }
    // Text that is no number converts to 0, so it ends here together with zero and negative sizes.
    if (size.isEmpty())
        return QStringLiteral("bad size %1").arg(sizeText);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    // The painter has to let go of the image before it is replaced or saved below.
    painter.end();

    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    const bool jpeg = outputPath.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    if (jpeg) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        // The unnamed painter is gone at the end of this statement, which leaves the picture free
        // to be assigned.
        QPainter(&opaque).drawImage(0, 0, image);
        image = opaque;
    }
    if (!image.save(outputPath, jpeg ? "JPG" : "PNG"))
        return QStringLiteral("cannot write %1").arg(outputPath);
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt chooses its platform while the application object is constructed, so this has to come
    // first. With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rendersvg <job file>\n");
        return 2;
    }
    QFile jobs(QString::fromLocal8Bit(argv[1]));
    if (!jobs.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "rendersvg: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream lines(&jobs);
    int lineNumber = 0;
    while (!lines.atEnd()) {
        ++lineNumber;
        // Tabs in a row count as one separator, and an empty line gives no fields. Such a line is
        // skipped but still counted, so error messages name the true line.
        const QStringList fields = lines.readLine().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        const QString error = renderJob(fields);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "rendersvg: %s line %d: %s\n", argv[1], lineNumber,
                         qPrintable(error));
            return 1;
        }
    }
    return 0;
}

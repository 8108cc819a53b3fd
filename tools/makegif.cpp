// Joins PNG frames into one looping animated GIF:
//   makegif <output.gif> <delay in ms> <backdrop #rrggbb> <frame.png>...
// GIF knows only wholly transparent pixels: a pixel at least half opaque
// is laid over the backdrop (the colour of the windows the animation shows
// in) so that its soft edge still looks soft there, and the rest becomes
// transparent. The frames share one palette of at most 255 colours, cut
// from the frames' colours by median cut when they have more.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

// Builds the whole GIF in memory in passes and writes it to disk at the end. main checks the
// arguments and hands over to makeGif, which loads the frames, flattens their pixels and counts
// the colours across them all. Only then can makePalette choose the shared colours, so no pixel is
// encoded before the last frame has been counted. Each frame is then turned into palette indices
// through nearestIndex and packed by lzwEncode, which sends its codes through a CodeWriter. A
// pixel value of 0 means transparent between the counting and indexing passes.
constexpr int paletteSize = 256;
// The last palette entry stands for a transparent pixel.
constexpr int transparentIndex = paletteSize - 1;
// Real colours take indices 0 to 254, which keeps 255 free for transparency.
constexpr int colourLimit = paletteSize - 1;
constexpr int opaqueAlpha = 128;
constexpr int lzwMinimumCodeSize = 8;
constexpr int lzwMaximumCodeSize = 12;
// The first code that no longer fits in 12 bits, 4096.
constexpr int lzwTableLimit = 1 << lzwMaximumCodeSize;

// Expects straight, not premultiplied, alpha. Adding 127 before dividing by 255 rounds to the
// nearest value: white over black at alpha 128 gives (32640 + 127) / 255 = 128. Alpha 255 returns
// the pixel's own colour unchanged.
QRgb overBackdrop(QRgb pixel, QRgb backdrop)
{
    const int alpha = qAlpha(pixel);
    const auto mix = [alpha](int front, int back) { return (front * alpha + back * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(pixel), qRed(backdrop)), mix(qGreen(pixel), qGreen(backdrop)),
                mix(qBlue(pixel), qBlue(backdrop)));
}

// A box of colours of the median cut, with how often each occurs.
struct ColourBox
{
    QVector<QPair<QRgb, int>> colours;

    int channel(QRgb colour, int which) const
    {
        return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
    }
    // The channel with the widest range and that range.
    QPair<int, int> widest() const
    {
        // Starting at -1 lets a box of one colour, whose ranges are all 0, still report channel 0.
        // On a tie the earlier channel stays.
        QPair<int, int> best(0, -1);
        for (int which = 0; which < 3; ++which) {
            int low = 255;
            int high = 0;
            for (const auto &entry : colours) {
                low = std::min(low, channel(entry.first, which));
                high = std::max(high, channel(entry.first, which));
            }
            if (high - low > best.second)
                best = qMakePair(which, high - low);
        }
        return best;
    }
    // The mean is weighted by occurrence and rounded down: red 10 seen three times and red 20 seen
    // once give 50 / 4 = 12. The sums are 64 bits wide because a channel times its count, added
    // over many pixels, can outgrow an int.
    QRgb average() const
    {
        qint64 red = 0, green = 0, blue = 0, count = 0;
        for (const auto &entry : colours) {
            red += qint64(qRed(entry.first)) * entry.second;
            green += qint64(qGreen(entry.first)) * entry.second;
            blue += qint64(qBlue(entry.first)) * entry.second;
            count += entry.second;
        }
        return count == 0 ? qRgb(0, 0, 0)
                          : qRgb(int(red / count), int(green / count), int(blue / count));
    }
};

QVector<QRgb> makePalette(const QHash<QRgb, int> &counts)
{
    QVector<QRgb> palette;
    // Few enough colours are kept exactly. Sorting them removes the hash's arbitrary order, so the
    // same colours give the same palette.
    if (counts.size() <= colourLimit) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            palette.append(it.key());
        std::sort(palette.begin(), palette.end());
        return palette;
    }
    QVector<ColourBox> boxes(1);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boxes[0].colours.append(qMakePair(it.key(), it.value()));
    while (boxes.size() < colourLimit) {
        int split = -1;
        int splitRange = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            // A single colour cannot be divided, and skipping it guarantees that both halves of a
            // split are non-empty.
            if (boxes.at(i).colours.size() < 2)
                continue;
            const int range = boxes.at(i).widest().second;
            if (range > splitRange) {
                split = i;
                splitRange = range;
            }
        }
        if (split < 0)
            break;
        ColourBox &box = boxes[split];
        const int which = box.widest().first;
        std::sort(box.colours.begin(), box.colours.end(), [&box, which](const auto &a, const auto &b) {
            return box.channel(a.first, which) < box.channel(b.first, which);
        });
        // The cut falls in the middle of the list of distinct colours, however often each occurs;
        // the counts matter only in average(). Five colours split into two and three.
        const int half = box.colours.size() / 2;
        ColourBox upper;
        upper.colours = box.colours.mid(half);
        box.colours.resize(half);
        // Appending may move the vector's storage and leave the reference box dangling, so it has
        // to be the last step of the round.
        boxes.append(upper);
    }
    for (const ColourBox &box : boxes)
        palette.append(box.average());
    return palette;
}

// Compares squared distances in RGB, at most 3 * 255 * 255 = 195075, so an int is enough. A colour
// that is in the palette finds itself at distance 0, and the lowest index wins a tie.
int nearestIndex(const QVector<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int red = qRed(palette.at(i)) - qRed(colour);
        const int green = qGreen(palette.at(i)) - qGreen(colour);
        const int blue = qBlue(palette.at(i)) - qBlue(colour);
        const int distance = red * red + green * green + blue * blue;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Codes of growing width packed from the lowest bit up, in sub-blocks of
// at most 255 bytes.
class CodeWriter
{
public:
    void write(int code, int width)
    {
        // Fewer than 8 bits are left over from the call before, so with a code of up to 12 bits at
        // most 19 are in use. Writing 256 at width 9 emits a zero byte and leaves a single 1 bit
        // waiting.
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }
    // Call this once, after the last code: it pads the leftover bits to a byte but does not reset
    // their count. Each block is preceded by its length and a zero length ends the data, so 600
    // bytes become blocks of 255, 255 and 90.
    QByteArray blocks()
    {
        if (m_bitCount > 0)
            m_bytes.append(char(m_bits & 0xff));
        QByteArray out;
        for (int i = 0; i < m_bytes.size(); i += 255) {
            const QByteArray block = m_bytes.mid(i, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

// Extends the prefix while the table knows the longer string, otherwise writes the prefix's code
// and records the new string. The indices 7, 7, 7 give 256 (clear), 7, 258 (the pair 7, 7) and 257
// (end). Empty input gives just the clear and end codes.
QByteArray lzwEncode(const QByteArray &indices)
{
    const int clearCode = 1 << lzwMinimumCodeSize;
    const int endCode = clearCode + 1;
    CodeWriter writer;
    QHash<quint32, int> table;
    int nextCode = endCode + 1;
    int width = lzwMinimumCodeSize + 1;
    writer.write(clearCode, width);
    int prefix = -1;
    for (const char byte : indices) {
        // char may be signed, so without the cast an index above 127 would turn negative.
        const int value = quint8(byte);
        if (prefix < 0) {
            prefix = value;
            continue;
        }
        // A prefix code stays below 4096 and the value below 256, so the pair fits in 20 bits and
        // each pair has its own key.
        const quint32 key = (quint32(prefix) << 8) | quint32(value);
        const auto found = table.constFind(key);
        if (found != table.cend()) {
            prefix = found.value();
            continue;
        }
        writer.write(prefix, width);
        table.insert(key, nextCode);
        // The entry just made may need a wider code; a full table starts
        // again from the clear code.
        if (nextCode >= (1 << width))
            ++width;
        ++nextCode;
        // The clear code must be written before width is reset, because the reader still expects
        // 12 bits at this point.
        if (nextCode == lzwTableLimit) {
            writer.write(clearCode, width);
            table.clear();
            nextCode = endCode + 1;
            width = lzwMinimumCodeSize + 1;
        }
        prefix = value;
    }
    if (prefix >= 0)
        writer.write(prefix, width);
    writer.write(endCode, width);
    return writer.blocks();
}

// GIF stores its numbers low byte first: 300 becomes 0x2c, 0x01. Only the low 16 bits are written.
void appendShort(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Returns an empty string on success and otherwise the message to show. framePaths must not be
// empty, since the first frame sets the size. The output is opened last, so an unreadable or
// mismatched frame leaves an existing file untouched.
QString makeGif(const QString &outputPath, int delayMs, QRgb backdrop, const QStringList &framePaths)
{
    QVector<QImage> frames;
    for (const QString &path : framePaths) {
        QImage frame(path);
        if (frame.isNull())
            return QStringLiteral("cannot read %1").arg(path);
        // This format lets the scan lines be read directly as QRgb, with the straight alpha that
        // overBackdrop needs.
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        if (!frames.isEmpty() && frame.size() != frames.first().size())
            return QStringLiteral("%1 differs in size from the first frame").arg(path);
        frames.append(frame);
    }
    const int width = frames.first().width();
    const int height = frames.first().height();

    // Every frame's pixels as opaque colours, or transparent.
    QVector<QVector<QRgb>> pixels;
    QHash<QRgb, int> counts;
    for (const QImage &frame : frames) {
        // Filled with 0, so the pixels skipped below stay marked as transparent.
        QVector<QRgb> flat(width * height, 0);
        for (int y = 0; y < height; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(line[x]) < opaqueAlpha)
                    continue;
                // The full alpha keeps opaque black, 0xff000000, distinct from the 0 of a
                // transparent pixel.
                const QRgb colour = overBackdrop(line[x], backdrop) | 0xff000000u;
                flat[y * width + x] = colour;
                ++counts[colour];
            }
        }
        pixels.append(flat);
    }
    const QVector<QRgb> palette = makePalette(counts);

    QByteArray gif("GIF89a");
    appendShort(gif, width);
    appendShort(gif, height);
    // A global table of 256 entries; background entry 0.
    gif.append(char(0xf7));
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < paletteSize; ++i) {
        // The header promises 256 entries, so the unused ones are filled with the backdrop. The
        // transparent entry is among them, as the palette holds at most 255 colours.
        const QRgb colour = i < palette.size() ? palette.at(i) : backdrop;
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    // Looping for ever.
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    appendShort(gif, 0);
    gif.append('\0');

    // Kept across frames, so the palette is searched once for each distinct colour rather than for
    // each pixel.
    QHash<QRgb, int> indexOf;
    // GIF counts delays in hundredths of a second, rounded here to the nearest: 44 ms gives 4 and
    // 45 ms gives 5.
    const int delay = (delayMs + 5) / 10;
    for (const QVector<QRgb> &flat : pixels) {
        // Each frame replaces the one before on a cleared area.
        gif.append("\x21\xf9\x04", 3);
        // Combines disposal method 2 (0x08), which clears the frame's area before the next one,
        // with the flag (0x01) that makes the transparent index below count.
        gif.append(char(0x09));
        appendShort(gif, delay);
        gif.append(char(transparentIndex));
        gif.append('\0');
        gif.append(char(0x2c));
        appendShort(gif, 0);
        appendShort(gif, 0);
        appendShort(gif, width);
        appendShort(gif, height);
        // No flags: the frame has no colour table of its own and uses the global one.
        gif.append('\0');
        QByteArray indices(flat.size(), '\0');
        for (int i = 0; i < flat.size(); ++i) {
            const QRgb colour = flat.at(i);
            if (colour == 0) {
                indices[i] = char(transparentIndex);
                continue;
            }
            auto found = indexOf.find(colour);
            if (found == indexOf.end())
                found = indexOf.insert(colour, nearestIndex(palette, colour));
            indices[i] = char(found.value());
        }
        // The reader derives its starting width of 9 bits and the clear and end codes from this
        // byte, so it has to match the constant lzwEncode uses.
        gif.append(char(lzwMinimumCodeSize));
        gif.append(lzwEncode(indices));
    }
    gif.append(char(0x3b));

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(gif) != gif.size())
        return QStringLiteral("cannot write %1").arg(outputPath);
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: makegif <output.gif> <delay ms> <#rrggbb> <frame.png>...\n");
        return 2;
    }
    // toInt gives 0 for text that is not a number, so the check for a positive delay catches that
    // too.
    const int delay = QByteArray(argv[2]).toInt();
    const QColor backdrop(QString::fromLatin1(argv[3]));
    if (delay <= 0 || !backdrop.isValid()) {
        std::fprintf(stderr, "makegif: bad delay %s or backdrop %s\n", argv[2], argv[3]);
        return 2;
    }
    QStringList frames;
    for (int i = 4; i < argc; ++i)
        frames << QString::fromLocal8Bit(argv[i]);
    const QString error =
        makeGif(QString::fromLocal8Bit(argv[1]), delay, backdrop.rgb(), frames);
    // Exit code 1 means the frames or the output failed, 2 that the arguments were wrong.
    if (!error.isEmpty()) {
        std::fprintf(stderr, "makegif: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

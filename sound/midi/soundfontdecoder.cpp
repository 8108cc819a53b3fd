/*
 * Walks the RIFF chunks of a sound font held in memory and writes it anew to a seekable device,
 * with its samples as 16-bit frames. The info list goes out first, then the samples, then the
 * presets. While the samples are written, a copy of their headers is brought up to date, since a
 * sample's new place is known only once those before it are decoded; that copy goes out with the
 * preset list. Chunk sizes are likewise unknown at first and are filled in by seeking back.
 */
#include "sound/midi/soundfontdecoder.h"

#include <QIODevice>
#include <QVector>
#include <QtEndian>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int ChunkHeadBytes = 8;
constexpr int FourCcBytes = 4;
constexpr int SampleHeaderBytes = 46;
// Byte offsets of fields within one sample header: the places and loop points take 32 bits each,
// the type 16.
constexpr int SampleStartAt = 20;
constexpr int SampleEndAt = 24;
constexpr int SampleLoopStartAt = 28;
constexpr int SampleLoopEndAt = 32;
constexpr int SampleTypeAt = 44;
// One bit among others in the sample type, so it is tested and cleared alone: 0x11 becomes 0x01
// once the sample is plain.
constexpr quint16 VorbisSampleType = 0x10;
constexpr quint16 RomSampleType = 0x8000;
constexpr quint16 PackedVersion = 3;
constexpr quint16 PlainMajor = 2;
constexpr quint16 PlainMinor = 1;
constexpr int BytesPerFrame = 2;
// The plain form follows every sample with this many silent frames, on
// which the synthesizer's interpolation may read.
constexpr int SamplePaddingFrames = 46;
constexpr int DecodeBlockBytes = 8192;

// A chunk's place in the whole byte array: the offset points past the eight-byte head to the
// contents, and the size counts neither the head nor a pad byte.
struct Chunk
{
    QByteArray id;
    qint64 offset = 0;
    qint64 size = 0;
};

bool isFourCc(const char *bytes)
{
    return std::all_of(bytes, bytes + FourCcBytes, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

quint32 readU32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

quint16 readU16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

// The chunks between from and end. An odd-sized chunk is followed by a pad
// byte, which some writers of the packed form leave out: the next chunk is
// taken where a chunk name stands.
QVector<Chunk> chunksIn(const QByteArray &bytes, qint64 from, qint64 end)
{
    QVector<Chunk> chunks;
    qint64 at = from;
    while (at + ChunkHeadBytes <= end) {
        const char *head = bytes.constData() + at;
        Chunk chunk;
        chunk.id = QByteArray(head, FourCcBytes);
        chunk.offset = at + ChunkHeadBytes;
        // A size that runs past the end is cut to what is there. This is what lets isPacked work
        // on the head of a file, whose outer chunks reach beyond the bytes given.
        chunk.size = std::min<qint64>(readU32(head + FourCcBytes), end - chunk.offset);
        chunks.append(chunk);
        at = chunk.offset + chunk.size;
        // If a chunk of 5 bytes has its contents at 20, a name standing at 25 means that no pad
        // byte was written; anything else there, such as a zero, moves the next chunk to 26.
        if (chunk.size % 2 != 0 && at + FourCcBytes <= end && !isFourCc(bytes.constData() + at))
            ++at;
    }
    return chunks;
}

std::optional<Chunk> findChunk(const QVector<Chunk> &chunks, const char *id)
{
    for (const Chunk &chunk : chunks) {
        if (chunk.id == id)
            return chunk;
    }
    return std::nullopt;
}

// The list chunk of the given kind among the top-level chunks.
std::optional<Chunk> findList(const QByteArray &bytes, const QVector<Chunk> &chunks, const char *kind)
{
    for (const Chunk &chunk : chunks) {
        if (chunk.id == "LIST" && chunk.size >= FourCcBytes
            && bytes.mid(int(chunk.offset), FourCcBytes) == kind)
            return chunk;
    }
    return std::nullopt;
}

QVector<Chunk> listContents(const QByteArray &bytes, const Chunk &list)
{
    // The first four bytes of a list's contents name its kind, so its chunks start after them. The
    // list must hold at least those four, which findList has checked.
    return chunksIn(bytes, list.offset + FourCcBytes, list.offset + list.size);
}

// The top-level chunks of a sound font, empty when the bytes are none.
QVector<Chunk> topChunks(const QByteArray &bytes)
{
    if (bytes.size() < 3 * FourCcBytes || !bytes.startsWith("RIFF") || bytes.mid(2 * FourCcBytes, FourCcBytes) != "sfbk")
        return {};
    // The stated size counts from after the first eight bytes. The shorter of the two ends wins,
    // so bytes after the stated end are ignored and a file's head alone can still be walked.
    const qint64 end = std::min<qint64>(bytes.size(), ChunkHeadBytes + qint64(readU32(bytes.constData() + FourCcBytes)));
    return chunksIn(bytes, 3 * FourCcBytes, end);
}

// Ogg Vorbis read from memory.
struct MemoryStream
{
    const char *data = nullptr;
    qint64 size = 0;
    qint64 at = 0;

    static size_t read(void *target, size_t size, size_t count, void *source)
    {
        auto *stream = static_cast<MemoryStream *>(source);
        if (size == 0)
            return 0;
        // As with fread, whole items are handed out and counted: with 10 bytes left and items of
        // 4, a request for 5 gives 2 and moves the position by 8.
        const qint64 wanted = qint64(std::min<size_t>(count, size_t(stream->size - stream->at) / size));
        std::memcpy(target, stream->data + stream->at, size_t(wanted) * size);
        stream->at += wanted * qint64(size);
        return size_t(wanted);
    }

    static int seek(void *source, ogg_int64_t offset, int whence)
    {
        auto *stream = static_cast<MemoryStream *>(source);
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream->at : stream->size;
        // Comparing by subtraction cannot overflow for a huge offset. A target equal to the size
        // is valid, since vorbisfile seeks to the end to learn the stream's length.
        if (offset < -base || offset > stream->size - base)
            return -1;
        stream->at = base + offset;
        return 0;
    }

    static long tell(void *source) { return long(static_cast<MemoryStream *>(source)->at); }
};

// Writes nested chunks. What open returns must be handed to close, inner chunks before the ones
// around them. After a failed write or seek, ok() stays false and later ones are skipped, so
// callers may test it once at the end.
class TChunkWriter
{
public:
    explicit TChunkWriter(QIODevice &device) : m_device(device) {}

    bool ok() const { return m_ok; }
    qint64 position() const { return m_device.pos(); }

    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    void write(const char *bytes, qint64 size) { m_ok = m_ok && m_device.write(bytes, size) == size; }
    void writeU32(quint32 value)
    {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        write(bytes, sizeof bytes);
    }
    // A chunk head whose size is filled in by close.
    qint64 open(const char *id, const char *kind = nullptr)
    {
        write(id, FourCcBytes);
        const qint64 sizeAt = position();
        writeU32(0);
        if (kind)
            write(kind, FourCcBytes);
        return sizeAt;
    }
    void close(qint64 sizeAt)
    {
        const qint64 end = position();
        // With the size field at 100 and the contents ending at 109, the size is 5; the pad byte
        // goes to 109 and writing resumes at 110. An enclosing chunk counts that pad byte in its
        // own size, as it measures by position.
        const qint64 size = end - sizeAt - FourCcBytes;
        if (size % 2 != 0)
            write(QByteArray(1, '\0'));
        const qint64 padded = position();
        m_ok = m_ok && m_device.seek(sizeAt);
        writeU32(quint32(size));
        m_ok = m_ok && m_device.seek(padded);
    }
    void chunk(const QByteArray &id, const QByteArray &data)
    {
        const qint64 sizeAt = open(id.constData());
        write(data);
        close(sizeAt);
    }

private:
    QIODevice &m_device;
    bool m_ok = true;
};

} // namespace

TSoundFontDecoder::TSoundFontDecoder(qint64 maxDecodedBytes) : m_maxDecodedBytes(maxDecodedBytes) {}

bool TSoundFontDecoder::fail(const QString &reason)
{
    m_errorText = reason;
    return false;
}

bool TSoundFontDecoder::isPacked(const QByteArray &head)
{
    const QVector<Chunk> top = topChunks(head);
    const std::optional<Chunk> info = findList(head, top, "INFO");
    if (!info)
        return false;
    const std::optional<Chunk> version = findChunk(listContents(head, *info), "ifil");
    // The chunk holds the major version, then the minor one, in 16 bits each. The major alone
    // decides, so any minor version passes.
    return version && version->size >= FourCcBytes
           && readU16(head.constData() + version->offset) == PackedVersion;
}

bool TSoundFontDecoder::decode(const QByteArray &source, QIODevice &target)
{
    m_errorText.clear();
    m_sampleDataOffset = 0;
    m_sampleDataLength = 0;
    if (!isPacked(source))
        return fail(QStringLiteral("The file is no sound font with packed samples."));
    const QVector<Chunk> top = topChunks(source);
    const std::optional<Chunk> info = findList(source, top, "INFO");
    const std::optional<Chunk> sampleList = findList(source, top, "sdta");
    const std::optional<Chunk> presetList = findList(source, top, "pdta");
    if (!sampleList || !presetList)
        return fail(QStringLiteral("The sound font has no samples or no presets."));
    const std::optional<Chunk> samples = findChunk(listContents(source, *sampleList), "smpl");
    const QVector<Chunk> presetChunks = listContents(source, *presetList);
    const std::optional<Chunk> headers = findChunk(presetChunks, "shdr");
    if (!samples || !headers || headers->size < SampleHeaderBytes)
        return fail(QStringLiteral("The sound font has no sample data or no sample headers."));

    // The checks above leave the target untouched; a failure from here on leaves it partly
    // written.
    TChunkWriter out(target);
    const qint64 riff = out.open("RIFF", "sfbk");
    const qint64 infoList = out.open("LIST", "INFO");
    for (const Chunk &chunk : listContents(source, *info)) {
        QByteArray data = source.mid(int(chunk.offset), int(chunk.size));
        if (chunk.id == "ifil" && data.size() >= FourCcBytes) {
            // Writing through data() detaches the bytes, so the source keeps its own version.
            qToLittleEndian(PlainMajor, data.data());
            qToLittleEndian(PlainMinor, data.data() + sizeof PlainMajor);
        }
        out.chunk(chunk.id, data);
    }
    out.close(infoList);

    const qint64 sampleDataList = out.open("LIST", "sdta");
    const qint64 sampleData = out.open("smpl");
    // Taken after the chunk's head, so it points at the first frame; the bound on decoded bytes is
    // measured from here too.
    m_sampleDataOffset = out.position();
    const int headerCount = int(headers->size / SampleHeaderBytes);
    // Kept apart from the toolkit's shared arrays, whose empty one the
    // optimiser would see written to.
    std::vector<char> newHeaders(source.constData() + headers->offset,
                                 source.constData() + headers->offset + qint64(headerCount) * SampleHeaderBytes);
    const char *packed = source.constData() + samples->offset;
    const QByteArray padding(SamplePaddingFrames * BytesPerFrame, '\0');
    // Where the next sample starts in the written data, in frames, with the padding of all earlier
    // ones counted.
    qint64 frameAt = 0;
    // The last header ends the list and names no sample.
    for (int i = 0; i + 1 < headerCount && out.ok(); ++i) {
        char *header = newHeaders.data() + i * SampleHeaderBytes;
        const quint32 start = readU32(header + SampleStartAt);
        const quint32 end = readU32(header + SampleEndAt);
        const quint16 type = readU16(header + SampleTypeAt);
        // Such a sample's frames are not in the file, so there is nothing to copy or decode.
        if (type & RomSampleType)
            return fail(QStringLiteral("Sample %1 lies in a device's memory.").arg(i));
        const bool vorbis = (type & VorbisSampleType) != 0;
        // Packed samples are placed in bytes and loop in frames from their
        // start; plain ones are placed and loop in frames of the data.
        const qint64 unit = vorbis ? 1 : BytesPerFrame;
        // The end is exclusive. For a plain sample it counts frames, so an end of 1000 needs 2000
        // bytes of data; for a packed one 1000 bytes are enough.
        if (start > end || qint64(end) * unit > samples->size)
            return fail(QStringLiteral("Sample %1 lies outside the sample data.").arg(i));
        qint64 frames = 0;
        if (vorbis) {
            MemoryStream stream{packed + start, qint64(end - start), 0};
            OggVorbis_File file;
            // There is no close function because the stream only borrows the source's memory;
            // ov_clear then frees just the decoder's own state.
            const ov_callbacks callbacks{&MemoryStream::read, &MemoryStream::seek, nullptr, &MemoryStream::tell};
            if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
                return fail(QStringLiteral("Sample %1 is no Ogg Vorbis stream.").arg(i));
            char block[DecodeBlockBytes];
            int section = 0;
            bool decoded = true;
            for (;;) {
                // The arguments ask for little-endian, 16-bit, signed values, the form the sample
                // data takes. A call may return less than the block holds; 0 is the end and a
                // negative number an error.
                const long read = ov_read(&file, block, sizeof block, 0, BytesPerFrame, 1, &section);
                // A chained stream may change its format between sections, so the channel count is
                // looked up for the section just read.
                const vorbis_info *format = ov_info(&file, section);
                if (read == 0)
                    break;
                // The bound is tested before the block is written and includes earlier samples
                // with their padding: at 8192 bytes, a read of 2048 against a bound of 10000 is
                // refused.
                if (read < 0 || !format || format->channels != 1
                    || out.position() + read - m_sampleDataOffset > m_maxDecodedBytes) {
                    decoded = false;
                    break;
                }
                out.write(block, read);
                frames += read / BytesPerFrame;
            }
            // Reached after success and failure alike, so the decoder's state is freed before the
            // return below.
            ov_clear(&file);
            if (!decoded)
                return fail(QStringLiteral("Sample %1 does not decode to one channel within the "
                                           "bound.").arg(i));
        } else {
            frames = end - start;
            if (out.position() + frames * BytesPerFrame - m_sampleDataOffset > m_maxDecodedBytes)
                return fail(QStringLiteral("The samples outgrow the bound."));
            out.write(packed + qint64(start) * BytesPerFrame, frames * BytesPerFrame);
        }
        out.write(padding);
        const qint64 loopBase = vorbis ? 0 : start;
        for (const int field : {SampleLoopStartAt, SampleLoopEndAt}) {
            // For a plain sample that started at frame 5000, a loop point of 5200 is 200 from its
            // start; placed at frame 1046, it becomes 1246. A packed sample's 200 is already
            // relative. The clamp keeps loop points within the frames really written.
            const qint64 loop = std::clamp<qint64>(qint64(readU32(header + field)) - loopBase, 0, frames);
            qToLittleEndian(quint32(frameAt + loop), header + field);
        }
        qToLittleEndian(quint32(frameAt), header + SampleStartAt);
        // The end leaves the padding out: a first sample of 1000 frames gets 0 and 1000, and the
        // next one starts at 1046.
        qToLittleEndian(quint32(frameAt + frames), header + SampleEndAt);
        qToLittleEndian(quint16(type & ~VorbisSampleType), header + SampleTypeAt);
        frameAt += frames + SamplePaddingFrames;
    }
    m_sampleDataLength = out.position() - m_sampleDataOffset;
    out.close(sampleData);
    out.close(sampleDataList);

    const qint64 presetDataList = out.open("LIST", "pdta");
    // The headers keep their number and order, because instruments refer to samples by index; the
    // other preset chunks can therefore be copied unchanged.
    for (const Chunk &chunk : presetChunks)
        out.chunk(chunk.id, chunk.id == "shdr" ? QByteArray(newHeaders.data(), int(newHeaders.size()))
                                               : source.mid(int(chunk.offset), int(chunk.size)));
    out.close(presetDataList);
    out.close(riff);
    if (!out.ok())
        return fail(QStringLiteral("The plain sound font could not be written: %1").arg(target.errorString()));
    return true;
}

// MIDI file blobs as the recording tables and lessons store them: read
// whole and up to the first bar, turned into music strings, scores and
// texts, transposed, and written and read back with the same notes.
// The bytes are also read as the body of the one track of a valid file, so
// that the event reader is reached from any input.

#include "fuzzinput.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"

#include <QBuffer>
#include <QtEndian>

namespace {

int noteOnCount(const TSMF &file)
{
    int count = 0;
    for (int i = 0; i < file.eventCount(); ++i)
        count += file.event(i).type == TSMFEvent::evNoteOn ? 1 : 0;
    return count;
}

void checkWriteAndReadBack(const TSMF &file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!file.write(&buffer))
        return;
    TSMF readBack(true);
    fuzzCheck(readBack.readBlob(buffer.data()).isEmpty(), "a written file reads back");
    fuzzCheck(noteOnCount(readBack) == noteOnCount(file), "a written file keeps its notes");
    const QByteArray bytes = buffer.data();
    fuzzCheck(bytes.endsWith(QByteArray::fromHex("00ff2f00")), "the last track ends with End of Track");
}

QByteArray asTrackOfFile(const QByteArray &body)
{
    QByteArray bytes("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(body.size()), length.data());
    return bytes + length + body;
}

void check(const QByteArray &bytes)
{
    TSMF file(true);
    const QString message = file.readBlob(bytes);
    for (int i = 1; i < file.eventCount(); ++i) {
        const TSMFEvent before = file.event(i - 1);
        const TSMFEvent after = file.event(i);
        fuzzCheck(!message.isEmpty() || before.tick < after.tick
                      || (before.tick == after.tick && before.type <= after.type),
                  "a file read whole is in tick and kind order");
    }
    TSMF firstBar;
    firstBar.readBlob(bytes, 1);
    fuzzCheck(firstBar.eventCount() <= file.eventCount(), "the first bar keeps no more than all");

    file.toMusicString();
    for (int track : file.trackNumbers())
        file.toMusicString(false, {track}, false, 1);
    TMidiPlayScore score;
    file.toPlayScore(score);
    for (int i = 0; i < file.eventCount(); ++i)
        fuzzCheck(!TSMFEvent::debugLine(file.event(i)).isEmpty(), "every event has a text");
    if (message.isEmpty())
        checkWriteAndReadBack(file);
    file.transposeNonDrums(100);
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn || event.type == TSMFEvent::evNoteOff)
            fuzzCheck(event.firstData() <= 127, "notes stay MIDI notes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    check(bytes);
    check(asTrackOfFile(bytes));
    return 0;
}

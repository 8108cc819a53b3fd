// Packets from a MIDI keyboard as the sequencer hands them to an input:
// the input is the hexadecimal bytes of the packets, separated by "|".
// Every short message emitted starts with a status byte and has its full
// length, every System Exclusive message holds data bytes after its F0
// (which a start missing from the packets leaves out) up to its F7, and no
// more bytes come out than went in.

#include "fuzzinput.h"
#include "sound/alsa/midiinputalsa.h"
#include "sound/midi/midimessagelength.h"

#include <QByteArrayList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayList packets = TFuzzInput(data, size).bytes().split('|');
    TMidiInputAlsa input(QStringLiteral("keyboard"), nullptr, 0, snd_seq_addr_t{20, 0});
    int bytesOut = 0;
    QObject::connect(&input, &TMidiInput::msgShort, [&bytesOut](uint message, uint) {
        const uchar status = uchar(message & 0xFF);
        fuzzCheck(status >= 0x80 && status != 0xF0 && status != 0xF7, "a short message has a status");
        const int length = midiMessageLength(status);
        fuzzCheck(message >> (8 * length) == 0, "a short message holds its bytes alone");
        bytesOut += length;
    });
    QObject::connect(&input, &TMidiInput::msgLong, [&bytesOut](const QByteArray &message, uint) {
        fuzzCheck(!message.isEmpty() && uchar(message.back()) == 0xF7, "System Exclusive ends with F7");
        for (int i = 0; i < message.size() - 1; ++i) {
            const uchar byte = uchar(message.at(i));
            fuzzCheck(byte < 0x80 || (i == 0 && byte == 0xF0),
                      "System Exclusive carries data bytes after its start");
        }
        bytesOut += message.size();
    });
    int bytesIn = 0;
    for (const QByteArray &hex : packets) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        bytesIn += bytes.size();
        input.handlePacket(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    }
    fuzzCheck(bytesOut <= bytesIn, "no more bytes come out than went in");
    return 0;
}

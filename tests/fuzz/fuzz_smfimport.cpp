// MIDI files imported into a score: the file's playback score rebuilds the
// score's parts and bars, which then play back and report beat positions.
// The bytes are also read as the body of the one track of a valid file, so
// that the event reader is reached from any input.

#include "fuzzinput.h"
#include "notation/model/notationscore.h"
#include "notation/play/notationscoreplayback.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"

#include <QtEndian>

namespace {

QByteArray asTrackOfFile(const QByteArray &body)
{
    QByteArray bytes("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(body.size()), length.data());
    return bytes + length + body;
}

void check(const QByteArray &bytes)
{
    TSMF file;
    if (!file.readBlob(bytes).isEmpty())
        return;
    TMidiPlayScore imported;
    file.toPlayScore(imported);
    TNotationScore score;
    TNotationScorePlayback(score).setFromMusicTracks(imported);
    fuzzCheck(score.parts().count() == imported.parts.count(), "every played part becomes a part");
    for (int p = 0; p < score.parts().count(); ++p)
        fuzzCheck(score.parts().part(p)->measureCount() <= score.barCount(),
                  "no part has measures past the bars");
    TMidiPlayScore played;
    score.toMusicTracks(played, -1);
    fuzzCheck(played.parts.count() >= score.parts().count(), "every part plays");
    for (int position : {0, 1, 1024, 1 << 20, std::numeric_limits<int>::max()}) {
        int bar = -1;
        int beat = -1;
        int tick = -1;
        if (score.playPositionToBeat(position, bar, beat, tick))
            fuzzCheck(bar >= 0 && bar <= score.barCount() && beat >= 1 && tick >= 0,
                      "a found position lies in a bar");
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

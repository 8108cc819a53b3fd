// A voice's groupings and rhythmic edits from outside data: the beat
// grouping text of a document's bar, its music string, and a run of edit
// requests (as a notation source re-fitting its measures makes them).
// Every grouping loop ends, and a refused edit leaves the voice unchanged.

#include "fuzzinput.h"
#include "notation/layout/notationvoicelayout.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationvoice.h"
#include "theory/grouping.h"
#include "theory/timesig.h"

#include <QStringList>

namespace {

// Each edit request takes five bytes. The loop at the end steps by this number and drops a shorter
// tail, so requestFrom can read offsets 0 to 4 without a bounds check.
constexpr int requestBytes = 5;
constexpr int largestUnits = 64;
constexpr int barTicks = 9600;
const int durationCodes[] = {1, 2, 4, 8, 16, 32, 5, 0};

// Turns any five bytes into a request by modulo and bit fields, so no input is rejected here. For
// example, byte 1 = 0x8A (138) gives 138 % 8 = 2, duration 4; 17 % 3 = 2 dots; and the top bit
// set, a rest.
TNotationEditRequest requestFrom(const QByteArray &bytes, int at, int eventCount)
{
    const auto byte = [&](int i) { return static_cast<quint8>(bytes.at(at + i)); };
    TNotationEditRequest request;
    // The index may equal the event count, one past the last event. The added one also keeps the
    // modulo defined when the voice is empty.
    request.index = byte(0) % (eventCount + 1);
    request.duration = durationCodes[byte(1) % 8];
    request.dots = (byte(1) >> 3) % 3;
    request.rest = (byte(1) & 0x80) != 0;
    request.noteName = static_cast<TNoteName>(byte(2) % 35);
    // Name and octave come from the same byte and so are not independent; the octave runs from 2
    // to 9.
    request.octave = (byte(2) >> 5) + 2;
    request.options = byte(3);
    request.chordEdit = (byte(4) & 1) != 0;
    request.beatUnit = durationCodes[(byte(4) >> 1) % 8];
    request.barLength = barTicks;
    request.offset = (byte(4) >> 4) * 300;
    // This bit is also the top bit of the beat unit's index, so a tuplet request takes its beat
    // unit from the last four duration codes.
    if ((byte(4) & 0x08) != 0) {
        request.tupletBase = request.duration;
        request.tupletLeft = 3 + (byte(0) >> 6);
        request.tupletRight = 2;
    }
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QByteArray &bytes = input.bytes();
    const int firstBreak = bytes.indexOf('\n');
    // Two line breaks are required: grouping, music, then raw request bytes, which may themselves
    // contain the break's value.
    const int secondBreak = firstBreak < 0 ? -1 : bytes.indexOf('\n', firstBreak + 1);
    if (secondBreak < 0)
        return 0;
    const QString grouping = QString::fromUtf8(bytes.left(firstBreak));
    const QString music = QString::fromUtf8(bytes.mid(firstBreak + 1, secondBreak - firstBreak - 1));

    TNotationVoice voice;
    // The text's length doubles as the unit count, kept to 0 to 63: 70 characters give 6 units.
    const int units = grouping.size() % largestUnits;
    voice.fillWithGroupRests(units, grouping, 8);
    fuzzCheck(voice.eventCount() <= units, "one rest per group of at least one unit");

    QList<int> groups;
    parseGrouping(groups, grouping, 0);
    voice.setMusicString(music, 0);
    voice.computeOffsets();
    TNotationVoiceLayout(voice).numberBeamGroups(false, groups);
    TNotationVoiceLayout(voice).setBeaming(TTimeSigClass::ts44, 1, groups);
    fuzzCheck(voice.beamGroupCount > 0, "beaming always has a grouping");

    for (int at = secondBreak + 1; at + requestBytes <= bytes.size(); at += requestBytes) {
        // Decoded against the current event count, since an accepted edit may have changed it.
        TNotationEditRequest request = requestFrom(bytes, at, voice.eventCount());
        const QString before = voice.musicString();
        const int countBefore = voice.eventCount();
        if (!voice.placeValue(request)) {
            fuzzCheck(voice.eventCount() == countBefore && voice.musicString() == before,
                      "a refused edit changes nothing");
        }
        // Runs after refused edits too, so every request starts from freshly computed offsets.
        voice.computeOffsets();
    }
    return 0;
}

// Music strings as stored pitch and note columns hold them: read, written
// back with lengths (absolute or relative octaves) and read again must give
// the same entries, apart from what the writer does not keep (accents, the
// octave of a rest).

#include "fuzzinput.h"
#include "theory/notes/musicstring.h"

namespace {

bool sameEntry(const TMidiPlayNote &read, const TMidiPlayNote &again)
{
    if (read.callBack != again.callBack || read.channel != again.channel
        || read.duration != again.duration || read.dotted != again.dotted
        || read.rest != again.rest || read.tupletBase != again.tupletBase
        || read.tupletLeft != again.tupletLeft || read.tupletRight != again.tupletRight
        || read.tupletPosition != again.tupletPosition)
        return false;
    if (!read.isPitched())
        return true;
    return read.noteName == again.noteName && read.octave == again.octave
        && read.noteNum == again.noteNum && read.tied == again.tied;
}

bool sameEntries(const QList<TMidiPlayNote> &read, const QList<TMidiPlayNote> &again)
{
    if (read.size() != again.size())
        return false;
    for (int i = 0; i < read.size(); ++i) {
        if (!sameEntry(read.at(i), again.at(i)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TFuzzInput(data, size).text();
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, true);
    QList<TMidiPlayNote> again;
    parseMusicString(again, notesToMusicString(notes, false), false);
    fuzzCheck(sameEntries(notes, again), "a music string written with lengths reads back");
    parseMusicString(again, notesToMusicStringRelative(notes, false), false);
    fuzzCheck(sameEntries(notes, again), "a music string with relative octaves reads back");

    notesToPitchMusicString(notes, true);
    notesRangeToMusicString(notes, false, notes.size() / 3, notes.size() / 2);
    insertMusicString(notes, text, false, notes.size() / 2);
    appendMusicString(notes, text, true);
    return 0;
}

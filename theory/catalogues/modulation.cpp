/*
 * Describes the modulation types, works out their keys and turns a recording into two correctly
 * spelt parts. A caller gets a starting key from fromKey and its target from toKey, fills a file
 * with readMidi and passes all three to prepareParts. That method transposes the file in place, so
 * it expects a freshly read recording in C each time. The helpers before it find where the music
 * settles in the target key and convert that tick into a position in each part.
 */
#include "theory/catalogues/modulation.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

namespace {

constexpr int FirstPartTrack = 1;
constexpr int SecondPartTrack = 2;

// Minor keys are harmonic minor, so the raised seventh, such as G sharp in A minor, belongs to the
// key and the natural seventh does not.
TTonalityClass::Type tonalityOf(bool major)
{
    return major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor;
}

// The passage is in the target key from the first chord after which every
// note belongs to it: the pivot chord, which both keys share, or a later
// one. The tick of the last note-on outside the key; -1 when there is none.
int lastTickOutsideKey(const TSMF &file, const TKey &key)
{
    // Ticks start at 0, so -1 lies before every event: noteOnsUpTo then counts nothing and the
    // whole passage is spelt in the target key.
    int last = -1;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // Percussion is left out because its note numbers select drums, not pitches.
        if (event.type == TSMFEvent::evNoteOn && event.channel() != TSMFEvent::PercussionChannel
            && key.degreeOfPitchClass(event.firstData()) <= 0)
            last = qMax(last, event.tick);
    }
    return last;
}

// The track's note-ons up to the tick; one note of its part each.
int noteOnsUpTo(const TSMF &file, int track, int tick)
{
    int count = 0;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // The tick itself is included, so notes struck together with the last foreign one stay in
        // the starting key.
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.tick <= tick)
            ++count;
    }
    return count;
}

// The position of the entry after the first count sounding notes.
int entryOfNote(const QList<TMidiPlayNote> &notes, int count)
{
    // Rests advance the index but not the count. With count 2, the entries note, rest, note, rest
    // give 3, so the rest after the second note falls behind the split. A count of 0 gives 0, and
    // one larger than the part gives its size.
    int index = 0;
    for (int seen = 0; index < notes.size() && seen < count; ++index) {
        if (notes.at(index).isPitched())
            ++seen;
    }
    return index;
}

} // namespace

TKey TModulation::fromKey(int keySignature) const
{
    // The sign is split from the size: -3 becomes three accidentals with the sharps flag false.
    // Zero goes with the sharps.
    return TKey(tonalityOf(fromMajor), qAbs(keySignature), keySignature >= 0);
}

TKey TModulation::toKey(const TKey &startingKey) const
{
    return startingKey.transposed(interval, direction, tonalityOf(toMajor));
}

QString TModulation::readMidi(TSMF &out, const QSqlDatabase &database, int fileId) const
{
    // Holds the database error only long enough to put its message into the returned text.
    TTaskResult result;
    TSqlQuery query(database);
    const QString sql =
        QStringLiteral("select MIDIFILE_BLOB from C_MODULATION_MIDI where MODULATION_ID=%1 and FILE_ID=%2")
            .arg(modulationId)
            .arg(fileId);
    if (!query.exec(result, sql))
        return tr("Unable to execute modulation query.  %1").arg(result.message());
    if (!query.next())
        return QStringLiteral("Internal error: Unable to read modulation %1 file id %2 num %3.")
            .arg(number)
            .arg(modulationId)
            .arg(fileId);
    return out.readBlob(query.value(0).toByteArray());
}

void TModulation::prepareParts(TSMF &file, const TKey &startingKey, const TKey &targetKey,
                               QList<TMidiPlayNote> &first, QList<TMidiPlayNote> &second) const
{
    // The parts are read from the moved file, so that they show the very
    // notes it plays (also from C flat, a semitone below the recording).
    const TKey base = fromMajor ? TKey::cMajor() : TKey::cMinor();
    // The recording's tonic is C in either mode, so only the distance between tonics counts: D
    // major or D minor gives 2.
    const int semitones = startingKey.tonicPitchClass() - base.tonicPitchClass();
    if (semitones != 0)
        file.transposeNonDrums(semitones);
    // Must come after the transposition, since the target key is compared with the pitches as they
    // now sound. One tick serves both parts, so they change key at the same moment.
    const int lastForeign = lastTickOutsideKey(file, targetKey);
    const QList<QPair<int, QList<TMidiPlayNote> *>> parts{{FirstPartTrack, &first},
                                                          {SecondPartTrack, &second}};
    for (const auto &part : parts) {
        QList<TMidiPlayNote> &notes = *part.second;
        parseMusicString(notes, file.toMusicString(false, {part.first}, true, 0),
                         startingKey.keySignature.sharps);
        // Counts note-ons in the file and then walks the same number of pitched entries in the
        // parsed part, which carries the tick over to a list that also holds rests.
        const int split = entryOfNote(notes, noteOnsUpTo(file, part.first, lastForeign));
        // The tail is copied before it is erased, so that each half can be spelt in its own key
        // and then joined again in playing order.
        QList<TMidiPlayNote> after = notes.mid(split);
        notes.erase(notes.begin() + split, notes.end());
        spellNotesInKey(notes, startingKey);
        spellNotesInKey(after, targetKey);
        notes.append(after);
    }
}

TModulationList::TModulationList()
{
    using I = TIntervalNameClass;
    using D = TDirectionClass;
    // Calls must stay in the order of their numbers, because the list is indexed by type number;
    // the database id is a separate numbering. The limits keep the target within seven
    // accidentals: the subdominant adds a flat, so a start may have at most six, and -6 leads to
    // -7.
    add(0, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Major Subdominant"), true, true, 2, I::intPer4, D::dirUp, -6, 7);
    add(1, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Major Dominant"), true, true, 1, I::intPer5, D::dirUp, -7, 6);
    add(2, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Relative Minor"), true, false, 3, I::intMin3, D::dirDown, -7, 7);
    add(3, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Minor Supertonic"), true, false, 8, I::intMaj2, D::dirUp, -6, 7);
    add(4, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Minor Dominant"), false, false, 7, I::intPer5, D::dirUp, -7, 6);
    add(5, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Minor Subdominant"), false, false, 6, I::intPer4, D::dirUp, -6, 7);
    // The major key on the same tonic has three sharps more (or three flats fewer) than the minor,
    // so 4 is the highest start: 4 + 3 = 7.
    add(6, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Major Tonic"), false, true, 5, I::intUnison, D::dirStationary, -7, 4);
    add(7, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Relative Major"), false, true, 4, I::intMin3, D::dirUp, -7, 7);
    // From A sharp minor the target would be G sharp major, eight sharps.
    add(8, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Relative Major of the Dominant"), false, true, 9, I::intMaj2,
        D::dirDown, -7, 6);
}

void TModulationList::add(int number, const char *name, bool fromMajor, bool toMajor, int modulationId,
                          TIntervalNameClass::Type interval, TDirectionClass::Type direction,
                          int lowestKeySignature, int highestKeySignature)
{
    auto *modulation = new TModulation;
    modulation->number = number;
    // Only the pointer is kept, so the text must outlive the list, as a string literal does.
    modulation->name = name;
    modulation->fromMajor = fromMajor;
    modulation->toMajor = toMajor;
    modulation->modulationId = modulationId;
    modulation->interval = interval;
    modulation->direction = direction;
    modulation->lowestKeySignature = lowestKeySignature;
    modulation->highestKeySignature = highestKeySignature;
    append(modulation);
}

const TModulationList &modulations()
{
    static const TModulationList list;
    return list;
}

#include "theory/catalogues/modulation.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

namespace {

constexpr int FirstPartTrack = 1;
constexpr int SecondPartTrack = 2;

TTonalityClass::Type tonalityOf(bool major)
{
    return major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor;
}

} // namespace

TKey TModulation::fromKey(int keySignature) const
{
    return TKey(tonalityOf(fromMajor), qAbs(keySignature), keySignature >= 0);
}

TKey TModulation::toKey(const TKey &startingKey) const
{
    return startingKey.transposed(interval, direction, tonalityOf(toMajor));
}

QString TModulation::readMidi(TSMF &out, const QSqlDatabase &database, int fileId) const
{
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
    const TKey base = fromMajor ? TKey::cMajor() : TKey::cMinor();
    const QList<QPair<int, QList<TMidiPlayNote> *>> parts{{FirstPartTrack, &first},
                                                          {SecondPartTrack, &second}};
    for (const auto &part : parts) {
        QList<TMidiPlayNote> &notes = *part.second;
        parseMusicString(notes, file.toMusicString(false, {part.first}, true, 0),
                         base.keySignature.sharps);
        transposeNotesToKey(notes, base.keySignature, startingKey.keySignature,
                            startingKey.keyTonality);
        respellNotesInKey(notes, targetKey.keySignature, targetKey.keyTonality);
    }
    const int semitones = startingKey.tonicPitchClass() - base.tonicPitchClass();
    if (semitones != 0)
        file.transposeNonDrums(semitones);
}

TModulationList::TModulationList()
{
    using I = TIntervalNameClass;
    using D = TDirectionClass;
    add(0, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Major Subdominant"), true, true, 2, I::intPer4, D::dirUp, -6, 7);
    add(1, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Major Dominant"), true, true, 1, I::intPer5, D::dirUp, -7, 6);
    add(2, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Relative Minor"), true, false, 3, I::intMin3, D::dirDown, -7, 7);
    add(3, QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Minor Supertonic"), true, false, 8, I::intMaj2, D::dirUp, -6, 7);
    add(4, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Minor Dominant"), false, false, 7, I::intPer5, D::dirUp, -7, 6);
    add(5, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Minor Subdominant"), false, false, 6, I::intPer4, D::dirUp, -6, 7);
    add(6, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Major Tonic"), false, true, 5, I::intUnison, D::dirStationary, -7, 4);
    add(7, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Relative Major"), false, true, 4, I::intMin3, D::dirUp, -7, 7);
    add(8, QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Relative Major of the Dominant"), false, true, 9, I::intMaj2,
        D::dirDown, -7, 7);
}

void TModulationList::add(int number, const char *name, bool fromMajor, bool toMajor, int modulationId,
                          TIntervalNameClass::Type interval, TDirectionClass::Type direction,
                          int lowestKeySignature, int highestKeySignature)
{
    auto *modulation = new TModulation;
    modulation->number = number;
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

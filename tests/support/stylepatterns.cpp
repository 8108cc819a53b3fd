/*
 * Carries a rhythm style through a MIDI file as the pitch of its notes and reads it back from
 * there. The seeding function empties the table, then stores one generated file as a blob for each
 * style and number. The writer and the reader both count from the same base key, so a change to it
 * moves both together.
 */
#include "support/stylepatterns.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/timesig.h"

namespace {

constexpr int firstPatternKey = 40;
constexpr int patternTempo = 100;

} // namespace

int stylePatternKey(int style)
{
    return firstPatternKey + style;
}

QByteArray stylePatternFile(int style)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QStringLiteral("L4^CCCC"), true);
    // The music string gives the rhythm only; its pitch is replaced, so style 3 plays key 43 four
    // times.
    for (TMidiPlayNote &note : notes)
        note.setNoteNumber(stylePatternKey(style), true);
    TSMF file;
    file.setTimeSig(TTimeSigClass::ts44);
    file.setTempo(patternTempo);
    file.setNotes(notes, 0);
    return file.writeBlob();
}

int patternStyleOf(const TSMF &file)
{
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // In MIDI a note-on with velocity 0 ends a note, so it doesn't count as one.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            return event.firstData() - firstPatternKey;
    }
    return -1;
}

QString replaceStylePatterns(const SeedDatabase &seed, const QList<int> &styles, int count)
{
    // The delete comes first, so an empty style list or a count of 0 leaves the table empty.
    const QString cleared = seed.exec(QStringLiteral("DELETE FROM C_RHYTHMSTYLE"));
    if (!cleared.isEmpty())
        return cleared;
    for (const int style : styles) {
        for (int n = 1; n <= count; ++n) {
            TTaskResult result;
            TSqlQuery insert(seed.database());
            if (!insert.prepare(result, QStringLiteral("INSERT INTO C_RHYTHMSTYLE (MIDIFILE_NAME, "
                                                       "STYLE_TYPE, MIDIFILE_BLOB) VALUES (:NAME, "
                                                       ":STYLE, :BLOB)")))
                return result.message();
            insert.bindValue(QStringLiteral(":NAME"), QStringLiteral("%1-%2.mid").arg(style).arg(n));
            insert.bindValue(QStringLiteral(":STYLE"), style);
            insert.bindValue(QStringLiteral(":BLOB"), stylePatternFile(style));
            if (!insert.exec(result))
                return result.message();
        }
    }
    return QString();
}

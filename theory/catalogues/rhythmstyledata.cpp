/*
 * Keeps the rhythm-style recordings in memory, sorted into one slot per style, and hands out a
 * random one on request. The style number is the index of both the slot and its English name, so
 * the order of RhythmStyleNames must match the STYLE_TYPE numbers in the table. load fills the
 * slots that the other methods, except sourceName, read; callers share one catalogue through
 * rhythmStyles.
 */
#include "theory/catalogues/rhythmstyledata.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(rhythmStyleCatalogueLog, "korvel.rhythmstyles")

constexpr std::array<const char *, TRhythmStyleData::StyleCount> RhythmStyleNames = {
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Rock (ballad 12/8)"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Rock (even 8ths)"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Waltz"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Disco / Dance"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Reggae"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Rock (shuffle)"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Early Jazz"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Rap / Hiphop"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Swing"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Bossa Nova"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Cha-Cha"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Tango"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Jazz Waltz"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Samba"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Rhumba"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Carribbean"),
    QT_TRANSLATE_NOOP("TRhythmStyleData", "Mambo"),
};

// Valid styles run from 0 to 16. The number comes from a table row or a caller, so it is tested
// here before it is cast to an index for at(), which throws when out of range.
bool isStyle(int style)
{
    return style >= 0 && style < TRhythmStyleData::StyleCount;
}

} // namespace

bool TRhythmStyleData::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Emptying the slots first lets load run again without doubling the files. When the statement
    // then fails, the styles have names but no files.
    for (std::size_t style = 0; style < m_slots.size(); ++style) {
        m_slots.at(style).files.clear();
        // The translation is made now, so a name keeps the language of this load until the next
        // one.
        m_slots.at(style).name = tr(RhythmStyleNames.at(style));
    }
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM c_rhythmstyle")))
        return false;
    while (query.next()) {
        const QString name = query.valueString(QStringLiteral("MIDIFILE_NAME"));
        const int style = query.valueInt(QStringLiteral("STYLE_TYPE"));
        if (!isStyle(style)) {
            qCWarning(rhythmStyleCatalogueLog, "Rhythm style file %s skipped: style %d unknown",
                      qUtf8Printable(name), style);
            continue;
        }
        // Created only once the style is known to be valid, so a skipped row leaves no object
        // behind.
        auto *file = new TRhythmStyleFile;
        file->midiFileName = name;
        file->style = style;
        file->midiData = query.valueVariant(QStringLiteral("MIDIFILE_BLOB")).toByteArray();
        m_slots.at(std::size_t(style)).files.append(file);
    }
    // A table without rows also ends here: true means the statement ran, not that there are files.
    return true;
}

TRhythmStyleFile *TRhythmStyleData::randomFile(int style) const
{
    if (!isStyle(style))
        return nullptr;
    const TOwnedPointerList<TRhythmStyleFile> &files = m_slots.at(std::size_t(style)).files;
    // The empty list is ruled out before the draw, as it has no position to draw. The pointer is
    // the catalogue's own entry, not a copy, and load clears the list that holds it.
    return files.isEmpty() ? nullptr : files.at(randomInt(files.count()));
}

QString TRhythmStyleData::styleName(int style) const
{
    // Before the first load this is empty for a valid style too, while sourceName already answers.
    return isStyle(style) ? m_slots.at(std::size_t(style)).name : QString();
}

const char *TRhythmStyleData::sourceName(int style)
{
    return isStyle(style) ? RhythmStyleNames.at(std::size_t(style)) : nullptr;
}

int TRhythmStyleData::fileCount() const
{
    int total = 0;
    for (const Slot &slot : m_slots)
        total += slot.files.count();
    return total;
}

TRhythmStyleData &rhythmStyles()
{
    // Built on the first call and shared from then on, so one load serves all callers.
    static TRhythmStyleData data;
    return data;
}

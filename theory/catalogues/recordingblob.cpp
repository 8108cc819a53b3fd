/*
 * Fetches the bytes of one stored recording from a page's type word and a name. sourceOf turns the
 * word into a Source; read takes that through statementOf to a statement and its result column,
 * binds the name (for a modulation, the two numbers cut from it) and returns the first matching
 * row. An unknown word becomes rsNone, which has no statement, so read stops before it makes a
 * query.
 */
#include "theory/catalogues/recordingblob.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QHash>

namespace {

// Where the modulation code keeps its two numbers.
constexpr int modulationNumberAt = 3;
constexpr int modulationNumberLength = 1;
constexpr int modulationFileAt = 4;
constexpr int modulationFileLength = 3;

// Each source's statement, with the name bound as :NAME, and the column
// that holds the recording.
struct TRecordingStatement
{
    QString text;
    QString column;
};

TRecordingStatement statementOf(TRecordingBlob::Source source)
{
    switch (source) {
    case TRecordingBlob::rsCadence:
        return {QStringLiteral("SELECT XML_BLOB, IS_PIANO FROM C_CADENCE_MIDI_FILES "
                               "WHERE UPPER(FILENAME) = UPPER(:NAME)"),
                QStringLiteral("XML_BLOB")};
    case TRecordingBlob::rsDrumming:
        return {QStringLiteral("SELECT MIDIFILE_BLOB FROM C_DRUMMING WHERE UPPER(MIDIFILE) = UPPER(:NAME)"),
                QStringLiteral("MIDIFILE_BLOB")};
    case TRecordingBlob::rsForm:
        return {QStringLiteral("SELECT MIDI_BLOB FROM C_SONG_FORM_MIDI WHERE UPPER(MIDI_NAME) = UPPER(:NAME)"),
                QStringLiteral("MIDI_BLOB")};
    case TRecordingBlob::rsJazzProgression:
        return {QStringLiteral("SELECT MIDIFILE_BLOB FROM C_JAZCHOPRO_MIDI "
                               "WHERE UPPER(MIDIFILE_NAME) = UPPER(:NAME)"),
                QStringLiteral("MIDIFILE_BLOB")};
    case TRecordingBlob::rsModulation:
        // The one statement without :NAME; read has to bind MODULATION and FILE for it instead.
        return {QStringLiteral("SELECT MIDIFILE_BLOB FROM C_MODULATION_MIDI "
                               "WHERE MODULATION_ID = :MODULATION AND FILE_ID = :FILE"),
                QStringLiteral("MIDIFILE_BLOB")};
    case TRecordingBlob::rsRhythmStyle:
        return {QStringLiteral("SELECT MIDIFILE_BLOB FROM C_RHYTHMSTYLE WHERE UPPER(MIDIFILE_NAME) = UPPER(:NAME)"),
                QStringLiteral("MIDIFILE_BLOB")};
    case TRecordingBlob::rsNone:
        break;
    }
    return {};
}

} // namespace

TRecordingBlob::Source TRecordingBlob::sourceOf(const QString &type)
{
    static const QHash<QString, Source> sources = {
        {QStringLiteral("cadence"), rsCadence},
        {QStringLiteral("drumming"), rsDrumming},
        {QStringLiteral("form"), rsForm},
        {QStringLiteral("jazchopro"), rsJazzProgression},
        {QStringLiteral("modulation"), rsModulation},
        {QStringLiteral("rhythmstyle"), rsRhythmStyle},
    };
    return sources.value(type, rsNone);
}

bool TRecordingBlob::read(const QSqlDatabase &database, Source source, const QString &name,
                          QByteArray &data, bool &isPiano, TTaskResult &result)
{
    const TRecordingStatement statement = statementOf(source);
    if (statement.text.isEmpty())
        return false;
    TSqlQuery query(database);
    if (!query.prepare(result, statement.text))
        return false;
    if (source == rsModulation) {
        bool modulationRead = false;
        bool fileRead = false;
        // From "mod2015" this cuts "2" and then "015", which toInt reads in base ten as 15. The
        // first three characters are not compared with anything, and a code of four characters or
        // fewer leaves the file part empty, which fails the conversion.
        const int modulation = name.mid(modulationNumberAt, modulationNumberLength).toInt(&modulationRead);
        const int file = name.mid(modulationFileAt, modulationFileLength).toInt(&fileRead);
        if (!modulationRead || !fileRead)
            return false;
        query.bindInt(QStringLiteral("MODULATION"), modulation);
        query.bindInt(QStringLiteral("FILE"), file);
    } else {
        // "blues" is looked up as "blues.mid", so the caller passes the bare name.
        const QString key = source == rsForm ? name + QStringLiteral(".mid") : name;
        query.bindString(QStringLiteral("NAME"), key);
    }
    // data and isPiano are written only after this point, so on a false answer the caller still
    // holds its old values.
    if (!query.exec(result) || !query.next())
        return false;
    data = query.valueVariant(statement.column).toByteArray();
    // The source is tested first because only the cadence statement selects IS_PIANO; for the
    // other sources the column is never asked for and the flag becomes false.
    isPiano = source == rsCadence && query.valueBool(QStringLiteral("IS_PIANO"));
    return true;
}

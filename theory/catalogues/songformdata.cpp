/*
 * Reads the recordings and groups them into forms, each of which is created when its first row
 * arrives. A failed statement leaves both lists empty and the row count at 0.
 */
#include "theory/catalogues/songformdata.h"

#include "data/db/sqlquery.h"

TSongFormData &songForms()
{
    static TSongFormData data;
    return data;
}

bool loadSongForms(TSongFormData &data, TTaskResult &result, const QSqlDatabase &database)
{
    data.standardForms.clear();
    data.jazzForms.clear();
    data.rowCount = 0;
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * from C_SONG_FORM_MIDI order by IS_JAZZ, MIDI_NAME")))
        return false;
    while (query.next()) {
        ++data.rowCount;
        const bool jazz = query.valueBool(QStringLiteral("IS_JAZZ"));
        TSongFormFile file;
        file.formNumber = query.valueInt(QStringLiteral("FORM_NUM"));
        file.timeSig = query.valueInt(QStringLiteral("TIME_SIG"));
        file.midiName = query.valueString(QStringLiteral("MIDI_NAME"));
        file.midiData = query.valueVariant(QStringLiteral("MIDI_BLOB")).toByteArray();
        // The flag picks the list first, so a standard and a jazz form with the same number stay
        // separate.
        TSongForm *form = (jazz ? data.jazzForms : data.standardForms).formFor(file.formNumber);
        // A form made by formFor has only its number, and its name depends on this flag.
        form->jazz = jazz;
        form->files.append(file);
    }
    return true;
}

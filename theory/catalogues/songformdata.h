#ifndef THEORY_CATALOGUES_SONGFORMDATA_H
#define THEORY_CATALOGUES_SONGFORMDATA_H

#include "theory/catalogues/songformlist.h"

#include <QSqlDatabase>

class TTaskResult;

// The song-form recordings: the standard forms and the jazz forms apart,
// each form in the order of its first recording by name.
class TSongFormData
{
    Q_DISABLE_COPY(TSongFormData)

public:
    TSongFormData() = default;

    TSongFormList standardForms;
    TSongFormList jazzForms;
    // The rows the last load read.
    int rowCount = 0;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TSongFormData &songForms();

// Empties both lists and reads C_SONG_FORM_MIDI; false with the error when
// the statement fails.
bool loadSongForms(TSongFormData &data, TTaskResult &result, const QSqlDatabase &database);

#endif // THEORY_CATALOGUES_SONGFORMDATA_H

#include "theory/catalogues/chordvoicing.h"

#include "data/db/schemacache.h"

int TChordVoicing::nameLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_CHORD_VOICING"),
                              QStringLiteral("VOICING_NAME"));
}

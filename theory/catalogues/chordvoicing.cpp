/*
 * Looks up how long a voicing's name may be and picks the text to show for it.
 */
#include "theory/catalogues/chordvoicing.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"

int TChordVoicing::nameLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_CHORD_VOICING"),
                              QStringLiteral("VOICING_NAME"));
}

QString TChordVoicing::shownName() const
{
    // The number alone decides whether the name is translated.
    return isBuiltInNumber(VOICING_NUM) ? translateContentText(ccChordVoicingName, VOICING_NAME)
                                        : VOICING_NAME;
}

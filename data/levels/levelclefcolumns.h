#ifndef DATA_LEVELS_LEVELCLEFCOLUMNS_H
#define DATA_LEVELS_LEVELCLEFCOLUMNS_H

#include "theory/cleftype.h"

#include <QList>
#include <QString>

// What the clef selections of a level share: their column names and the
// random pick among the selected clef types.
namespace LevelClefColumns {

inline const QString treble = QStringLiteral("CLEF_TREBLE");
inline const QString alto = QStringLiteral("CLEF_ALTO");
inline const QString tenor = QStringLiteral("CLEF_TENOR");
inline const QString bass = QStringLiteral("CLEF_BASS");
inline const QString voice = QStringLiteral("CLEF_VOICE");

// One of the candidates at random; ctNone when there is none.
TClefTypeClass::Type randomOf(const QList<TClefTypeClass::Type> &candidates);

} // namespace LevelClefColumns

#endif // DATA_LEVELS_LEVELCLEFCOLUMNS_H

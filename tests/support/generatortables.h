#ifndef TESTS_SUPPORT_GENERATORTABLES_H
#define TESTS_SUPPORT_GENERATORTABLES_H

#include <QSqlDatabase>
#include <QString>

// What the melody and rhythm generators read from a database, for
// loadGeneratorTables; the time signatures are always loaded.
enum GeneratorTable {
    TimeSignatureTable = 0x0,
    MelodyTables = 0x1,
    RhythmFragmentTable = 0x2,
};

// Loads the time-signature catalogue and the tables named by the flags into
// the program-wide lists. Empty on success, else the loaders' report.
QString loadGeneratorTables(const QSqlDatabase &database, int tables);

#endif // TESTS_SUPPORT_GENERATORTABLES_H

#ifndef TESTS_FUZZ_SMALLTIMESIGCATALOGUE_H
#define TESTS_FUZZ_SMALLTIMESIGCATALOGUE_H

class QSqlDatabase;

// The time-signature catalogue of the rhythm level targets, loaded once a
// process from a small in-memory reference database: 2/4, 3/4, 4/4 and 6/8
// (time signature numbers 6, 7, 8 and 20) with their groupings. Other
// numbers stay unknown.
void loadSmallTimeSigCatalogue();
// Fills an open database with the small reference tables: the groupings'
// rows only when asked, else their table alone.
void fillSmallTimeSigTables(const QSqlDatabase &database, bool withGroupings);

#endif // TESTS_FUZZ_SMALLTIMESIGCATALOGUE_H

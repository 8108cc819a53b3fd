#ifndef TESTS_FUZZ_SMALLTIMESIGCATALOGUE_H
#define TESTS_FUZZ_SMALLTIMESIGCATALOGUE_H

class QString;
class QStringList;
class TTaskResult;

// The time-signature catalogue of the rhythm level targets, loaded once a
// process from a small in-memory reference database: 2/4, 3/4, 4/4 and 6/8
// (time signature numbers 6, 7, 8 and 20) with their groupings. Other
// numbers stay unknown.
void loadSmallTimeSigCatalogue();
// Loads the time-signature catalogue (and the tonalities after it) from the
// small reference tables with rows of one table from outside in place of
// its own: create makes that table when the small tables lack it, each row
// holds its fields separated by ";" in the table's order, and a row with
// another count of fields is left out.
bool loadSmallTimeSigTablesWith(TTaskResult &result, const QString &table, const QString &create,
                                int fieldCount, const QStringList &rows);

#endif // TESTS_FUZZ_SMALLTIMESIGCATALOGUE_H

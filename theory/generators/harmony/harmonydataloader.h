#ifndef THEORY_GENERATORS_HARMONY_HARMONYDATALOADER_H
#define THEORY_GENERATORS_HARMONY_HARMONYDATALOADER_H

#include <QSqlDatabase>
#include <QStringList>

class THarData;

// Fills the data set from the sixteen C_CHOPRO_ tables and checks it,
// appending a text for every problem. A failed query stops the load; the
// data check runs only when everything was read.
void loadHarmonyData(THarData &data, const QSqlDatabase &database, QStringList &messages);

#endif // THEORY_GENERATORS_HARMONY_HARMONYDATALOADER_H

#ifndef THEORY_CATALOGUES_NOTATIONPARTCOUNTER_H
#define THEORY_CATALOGUES_NOTATIONPARTCOUNTER_H

#include <QByteArray>
#include <QString>

// Reads notation stored in the catalogues and tells how many parts it has.
// The notation model installs the reader at program start; the catalogues
// cannot include it. Empty on success, else the error text; partCount is
// set only on success.
using TNotationPartCounter = QString (*)(const QByteArray &notation, int &partCount);

void installNotationPartCounter(TNotationPartCounter counter);
// With no reader installed: an error text.
QString countNotationParts(const QByteArray &notation, int &partCount);

#endif // THEORY_CATALOGUES_NOTATIONPARTCOUNTER_H

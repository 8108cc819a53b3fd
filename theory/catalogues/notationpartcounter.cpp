#include "theory/catalogues/notationpartcounter.h"

#include <QCoreApplication>

namespace {

// Constant-initialised, so it is in place before any start-up function
// installs a reader.
TNotationPartCounter installedCounter = nullptr;

} // namespace

void installNotationPartCounter(TNotationPartCounter counter)
{
    installedCounter = counter;
}

QString countNotationParts(const QByteArray &notation, int &partCount)
{
    if (!installedCounter)
        return QCoreApplication::translate("TNotationPartCounter", "No notation reader is available.");
    return installedCounter(notation, partCount);
}

#include "notation/model/notationchordmeasure.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// Constant-initialised, so it is in place before any start-up function
// installs a measure.
TChordSymbolMeasure installedMeasure = nullptr;

} // namespace

void installChordSymbolMeasure(TChordSymbolMeasure measure)
{
    installedMeasure = measure;
}

int measureChordSymbol(const QString &text, bool jazz)
{
    if (installedMeasure)
        return installedMeasure(text, jazz);
    return QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
}

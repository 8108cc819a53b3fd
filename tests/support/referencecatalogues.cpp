/*
 * Fills the process-wide catalogues from one database in a fixed order and gathers the errors into
 * a single text, one below the other. Time signatures come first, then the list of loads in turn,
 * and the harmony data last. A failed load does not stop the later ones, so one call shows
 * everything that went wrong, though an early failure may bring on others.
 */
#include "support/referencecatalogues.h"

#include "core/base/taskresult.h"
#include "support/notationelement.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordscalerelationlist.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/guitarsymbollist.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/catalogues/scalehomekeylist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/catalogues/symbollist.h"
#include "theory/catalogues/termlist.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"

#include <QStringList>

#include <functional>

QString loadReferenceCatalogues(const QSqlDatabase &database)
{
    // Wrapping the calls in functions of one shape lets a single loop run catalogues of different
    // types. They capture by reference, which holds because they are run before this function
    // returns.
    const QList<std::function<bool(TTaskResult &)>> loads{
        // Scales first: the home keys and the chords' scales name them.
        [&](TTaskResult &r) { return TScaleList::instance()->load(r, database); },
        [&](TTaskResult &r) { return TScaleHomeKeyList::instance()->load(r, database); },
        [&](TTaskResult &r) { return TChordCatalogue::instance()->load(r, database); },
        [&](TTaskResult &r) { return TChordScaleRelationList::instance()->load(r, database); },
        [&](TTaskResult &r) { return instrumentData().load(r, database); },
        [&](TTaskResult &r) { return TTermList::instance()->load(r, database); },
        [&](TTaskResult &r) { return TConceptList::instance()->load(r, database); },
        [&](TTaskResult &r) { return symbolList().load(r, database); },
        [&](TTaskResult &r) { return guitarSymbols().load(r, database); },
        [&](TTaskResult &r) { return polyRhythmPatterns().load(r, database); },
    };
    // The polyrhythms' notation reads its time signatures from the catalogue.
    QStringList errors;
    // Must stay ahead of the loop, whose last entry loads the polyrhythms.
    const QString timeSigError = loadTimeSigCatalogue();
    if (!timeSigError.isEmpty())
        errors << timeSigError;
    for (const auto &load : loads) {
        // A new result for each load keeps one catalogue's error out of the next one's text.
        TTaskResult result;
        if (!load(result))
            errors << result.fullText();
    }
    // Unlike the loads above it is handed the error list itself, so it stands outside the loop.
    loadHarmonyData(THarData::instance(), database, errors);
    return errors.join(QLatin1Char('\n'));
}

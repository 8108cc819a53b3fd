#ifndef THEORY_CATALOGUES_CHORDCATALOGUE_H
#define THEORY_CATALOGUES_CHORDCATALOGUE_H

#include "core/base/inttextlist.h"
#include "core/base/singleton.h"
#include "data/db/dbtransactionparticipant.h"
#include "theory/catalogues/chordcontextlist.h"
#include "theory/catalogues/chordlist.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>

class TSqlQuery;
class TTaskResult;

// The chord-symbol maps (SYMBOL_NUM -> enabled) of every syllabus's drill
// options, which a save extends by the symbols it adds.
using TChordSymbolMaps = QList<QMap<int, bool> *>;

// The process-wide chord catalogue: every chord, every chord context and
// the texts of the jazz chord extensions. Filled after login, re-translated
// on a language change, changed only by the chord dictionary editor.
//
// A save inside a transaction guard takes effect in memory at the guard's
// commit: deleted chords leave the list, the new symbol numbers are done
// with and the symbol maps learn them only then. After a rollback all is as
// before, so the save retried writes everything again.
class TChordCatalogue : public TDbTransactionParticipant
{
    Q_DECLARE_TR_FUNCTIONS(TChordCatalogue)

public:
    static TChordCatalogue *instance();

    bool load(TTaskResult &result, const QSqlDatabase &database);
    // The selects load runs, in its order, for a connection to read them
    // ahead in one request.
    static QStringList loadStatements();
    void retranslate();

    // For each chord with an enabled symbol, one such symbol's text at random.
    QMap<int, QString> chordSymbolTexts(const QMap<int, bool> &enabled) const;
    // (number, shown name) of every chord not marked deleted that has symbols.
    TIntTextList symbolChordChoices() const;
    void contextsByNumbers(const QList<int> &numbers, TChordContextList &out) const;

    // Fresh keys, -1 when none can be drawn.
    int newChordNumber(TTaskResult &result, const QSqlDatabase &database) const;
    int newVoicingNumber(TTaskResult &result, const QSqlDatabase &database) const;
    int newSymbolNumber(TTaskResult &result, const QSqlDatabase &database);

    // Saves every chord and gives every syllabus's drill options the new
    // symbols, enabled.
    bool save(TTaskResult &result, TSqlQuery &query, const TChordSymbolMaps &symbolMaps);

    QList<int> newSymbolNumbers;
    TChordList chords;
    TChordContextList chordContexts;
    QHash<int, QString> jazzExtensions;

protected:
    void transactionEnded(bool committed) override;

private:
    friend class TSingleton<TChordCatalogue>;
    TChordCatalogue() = default;
    bool loadChords(TTaskResult &result, TSqlQuery &query);
    bool loadVoicings(TTaskResult &result, TSqlQuery &query);
    bool loadSymbols(TTaskResult &result, TSqlQuery &query);
    bool loadLinks(TTaskResult &result, TSqlQuery &query);
    bool addNewSymbolsToDrillOptions(TTaskResult &result, TSqlQuery &query,
                                     const QList<int> &numbers);
    // Leaves the save's effects in memory: deleted chords go, the symbol
    // numbers are done with, the maps learn them.
    void applySaved(const QList<TChord *> &deletedChords, const QList<int> &insertedNumbers,
                    const TChordSymbolMaps &symbolMaps);

    // What a save inside a transaction leaves for the commit.
    QList<TChord *> m_deletedAwaitingCommit;
    QList<int> m_numbersAwaitingCommit;
    TChordSymbolMaps m_mapsAwaitingCommit;
};

#endif // THEORY_CATALOGUES_CHORDCATALOGUE_H

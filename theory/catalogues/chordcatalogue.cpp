/*
 * Reads extensions, contexts and chords through one query, then attaches voicings, symbols and
 * context links to the chords already in memory, so the parent rows have to be read first. The
 * shown texts are derived from the stored ones, after which the chords are sorted again. Saving
 * writes the chords one by one and then the drill option rows for new symbols. Its effects on the
 * chord list, the pending symbol numbers and the symbol maps are applied at once, or kept in the
 * AwaitingCommit members until transactionEnded when a transaction is open.
 */
#include "theory/catalogues/chordcatalogue.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

namespace {

// The chord of a detail row: the previous row's while the number stays the
// same, so that rows ordered by chord search the list once per chord.
class TChordFinder
{
public:
    // Keeps a reference to the list and a plain pointer to one of its chords, so a finder may be
    // used only while no chord is removed. Each detail loader makes its own.
    explicit TChordFinder(const TChordList &chords) : m_chords(chords) {}

    TChord *find(int number)
    {
        // Rows for chords 7, 7, 7, 9 search the list twice. A miss leaves m_last null, so the next
        // row searches again even with the same number. Rows in another order would still find the
        // right chord, only with more searches.
        if (!m_last || m_last->CHORD_NUM != number)
            m_last = m_chords.findChord(number);
        return m_last;
    }

private:
    const TChordList &m_chords;
    TChord *m_last = nullptr;
};

// Called once per column before the row loop, so that the rows are read by position.
// QSqlRecord::indexOf ignores case, gives the first match when a name occurs twice and -1 when it
// does not occur.
int chordColumnIndex(const TSqlQuery &query, const char *name)
{
    return query.record().indexOf(QLatin1String(name));
}

const QString chordExtensionsStatement =
    QStringLiteral("select * from C_CHORD_JAZZ_EXTENSION order by EXTENSION_NUM");
const QString chordContextsStatement =
    QStringLiteral("select * FROM c_chord_context cc ORDER BY cc.scadeg, cc.accidental");
// The left join keeps chords without a C_CHORD_USER row. CHORD_NUM then occurs twice in the
// result; the lookup by name takes the first, which comes from C_CHORD and so has a value even
// where the user row is absent.
const QString chordsStatement =
    QStringLiteral("select * from c_chord c left join c_chord_user cu on "
                   "c.chord_num = cu.chord_num order by upper(c.chord_name)");
// Ordering by chord first lets TChordFinder reuse its last hit; the second key sets the order of
// the voicings within a chord.
const QString chordVoicingsStatement =
    QStringLiteral("select * from c_chord_voicing order by chord_num, voicing_num");
const QString chordSymbolsStatement =
    QStringLiteral("select * from c_chord_symbol order by chord_num, symbol_num");
// SCADEG and TONALITY serve the ordering only; loadLinks does not read them.
const QString chordLinksStatement = QStringLiteral(
    "select ccl.CHORD_NUM, CCL.CHORD_CONTEXT_NUM, CCL.NON_STANDARD, "
    "cc.SCADEG, cc.TONALITY from C_CHORD_CONTEXT_L ccl, "
    "C_CHORD_CONTEXT cc where ccl.CHORD_CONTEXT_NUM = "
    "cc.CHORD_CONTEXT_NUM order by ccl.CHORD_NUM, ccl.NON_STANDARD, "
    "cc.SCADEG, cc.TONALITY");

// Never freed: chords are looked up until the process ends.
TSingleton<TChordCatalogue> chordCatalogueHolder;

} // namespace

TChordCatalogue *TChordCatalogue::instance()
{
    return chordCatalogueHolder.instance();
}

bool TChordCatalogue::load(TTaskResult &result, const QSqlDatabase &database)
{
    // The chords go before the contexts because their links point at those contexts. A false
    // return further down leaves the lists empty or partly filled, so the catalogue may be used
    // only after a load that returned true.
    chords.clear();
    chordContexts.clear();
    jazzExtensions.clear();

    // One query object runs the selects in turn. The rows of one select must be read to the end,
    // with the column indexes taken from it, before the next exec replaces the result.
    TSqlQuery query(database);
    if (!query.exec(result, chordExtensionsStatement))
        return false;
    const int extensionColumn = chordColumnIndex(query, "EXTENSION_NUM");
    const int descriptionColumn = chordColumnIndex(query, "DESCRIPTION");
    while (query.next())
        jazzExtensions.insert(query.valueIntAt(extensionColumn),
                              query.valueStringAt(descriptionColumn));

    if (!query.exec(result, chordContextsStatement))
        return false;
    const int numberColumn = chordColumnIndex(query, "CHORD_CONTEXT_NUM");
    const int degreeColumn = chordColumnIndex(query, "SCADEG");
    const int accidentalColumn = chordColumnIndex(query, "ACCIDENTAL");
    const int tonalityColumn = chordColumnIndex(query, "TONALITY");
    while (query.next()) {
        auto *context = new TChordContext;
        context->CHORD_CONTEXT_NUM = query.valueIntAt(numberColumn);
        context->degree = TScaDeg(query.valueIntAt(degreeColumn),
                                  query.valueIntAt(accidentalColumn));
        context->TONALITY = query.valueIntAt(tonalityColumn);
        chordContexts.append(context);
    }

    // The order matters: voicings, symbols and links look up their chord in the list loadChords
    // fills, and links also need the contexts read above. The first failure stops the rest.
    if (!loadChords(result, query) || !loadVoicings(result, query)
        || !loadSymbols(result, query) || !loadLinks(result, query))
        return false;
    // Records the links as they stand in the database. Without this a chord just loaded would
    // count as having changed links, and the next save would rewrite them.
    for (TChord *chord : chords)
        chord->savedLinks = chord->links;
    retranslate();
    return true;
}

QStringList TChordCatalogue::loadStatements()
{
    // These are the same constants load executes. A select added to load or moved there needs the
    // same change here.
    return {chordExtensionsStatement, chordContextsStatement, chordsStatement,
            chordVoicingsStatement, chordSymbolsStatement, chordLinksStatement};
}

bool TChordCatalogue::loadChords(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, chordsStatement))
        return false;
    const int numberColumn = chordColumnIndex(query, "CHORD_NUM");
    const int nameColumn = chordColumnIndex(query, "CHORD_NAME");
    const int classicalColumn = chordColumnIndex(query, "CHORD_NAME_CLASSICAL");
    const int jazzColumn = chordColumnIndex(query, "CHORD_NAME_JAZZ");
    const int notesColumn = chordColumnIndex(query, "NOTES_MP");
    const int descriptionColumn = chordColumnIndex(query, "CHORD_DESC");
    const int editableColumn = chordColumnIndex(query, "EDITABLE");
    const int chorecColumn = chordColumnIndex(query, "CHOREC");
    const int tonalityColumn = chordColumnIndex(query, "JAZZ_TONALITY");
    const int extensionColumn = chordColumnIndex(query, "JAZZ_EXTENSION");
    const int uiGroupColumn = chordColumnIndex(query, "JAZZ_UI_GROUP");
    const int alterGroupColumn = chordColumnIndex(query, "JAZZ_TONALITY_ALTER_GROUP");
    const int majorColumn = chordColumnIndex(query, "DEFAULT_CONTEXT_MAJOR");
    const int minorColumn = chordColumnIndex(query, "DEFAULT_CONTEXT_MINOR");
    while (query.next()) {
        auto *chord = new TChord;
        chord->CHORD_NUM = query.valueIntAt(numberColumn);
        chord->name = query.valueStringAt(nameColumn);
        // Both members start with the stored text; retranslate later replaces only the shown one,
        // and only for built-in chords.
        chord->untranslatedName = chord->name;
        chord->CHORD_NAME_CLASSICAL = query.valueStringAt(classicalColumn);
        chord->CHORD_NAME_JAZZ = query.valueStringAt(jazzColumn);
        chord->NOTES_MP = query.valueStringAt(notesColumn);
        chord->description = query.valueStringAt(descriptionColumn);
        chord->untranslatedDescription = chord->description;
        chord->EDITABLE = query.valueBoolAt(editableColumn);
        chord->CHOREC = query.valueBoolAt(chorecColumn);
        chord->JAZZ_TONALITY = query.valueIntAt(tonalityColumn);
        chord->JAZZ_EXTENSION = query.valueIntAt(extensionColumn);
        chord->JAZZ_UI_GROUP = query.valueIntAt(uiGroupColumn);
        chord->JAZZ_TONALITY_ALTER_GROUP = query.valueIntAt(alterGroupColumn);
        chord->DEFAULT_CONTEXT_MAJOR = query.valueIntAt(majorColumn);
        chord->DEFAULT_CONTEXT_MINOR = query.valueIntAt(minorColumn);
        chords.append(chord);
    }
    return true;
}

bool TChordCatalogue::loadVoicings(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, chordVoicingsStatement))
        return false;
    const int chordColumn = chordColumnIndex(query, "CHORD_NUM");
    const int numberColumn = chordColumnIndex(query, "VOICING_NUM");
    const int nameColumn = chordColumnIndex(query, "VOICING_NAME");
    const int upperColumn = chordColumnIndex(query, "NOTES_MP_T");
    const int lowerColumn = chordColumnIndex(query, "NOTES_MP_B");
    const int editableColumn = chordColumnIndex(query, "EDITABLE");
    const int enabledColumn = chordColumnIndex(query, "ENABLED");
    TChordFinder finder(chords);
    while (query.next()) {
        TChord *chord = finder.find(query.valueIntAt(chordColumn));
        // A row whose chord is not in the list is dropped before a voicing is allocated, so there
        // is nothing to free.
        if (!chord)
            continue;
        auto *voicing = new TChordVoicing;
        voicing->VOICING_NUM = query.valueIntAt(numberColumn);
        voicing->VOICING_NAME = query.valueStringAt(nameColumn);
        voicing->NOTES_MP_T = query.valueStringAt(upperColumn);
        voicing->NOTES_MP_B = query.valueStringAt(lowerColumn);
        voicing->EDITABLE = query.valueBoolAt(editableColumn);
        voicing->ENABLED = query.valueBoolAt(enabledColumn);
        chord->voicings.append(voicing);
    }
    return true;
}

bool TChordCatalogue::loadSymbols(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, chordSymbolsStatement))
        return false;
    const int chordColumn = chordColumnIndex(query, "CHORD_NUM");
    const int numberColumn = chordColumnIndex(query, "SYMBOL_NUM");
    const int symbolColumn = chordColumnIndex(query, "SYMBOL");
    TChordFinder finder(chords);
    while (query.next()) {
        TChord *chord = finder.find(query.valueIntAt(chordColumn));
        if (!chord)
            continue;
        auto *symbol = new TChordSymbol;
        symbol->CHORD_NUM = chord->CHORD_NUM;
        symbol->SYMBOL_NUM = query.valueIntAt(numberColumn);
        symbol->SYMBOL = query.valueStringAt(symbolColumn);
        chord->symbols.append(symbol);
    }
    return true;
}

bool TChordCatalogue::loadLinks(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, chordLinksStatement))
        return false;
    const int chordColumn = chordColumnIndex(query, "CHORD_NUM");
    const int contextColumn = chordColumnIndex(query, "CHORD_CONTEXT_NUM");
    const int nonStandardColumn = chordColumnIndex(query, "NON_STANDARD");
    TChordFinder finder(chords);
    while (query.next()) {
        TChord *chord = finder.find(query.valueIntAt(chordColumn));
        TChordContext *context = chordContexts.findContext(query.valueIntAt(contextColumn));
        // A link needs both ends, since code that follows it expects a context. The pointer leads
        // to the catalogue's own object, so chords linked to the same context number share one
        // TChordContext.
        if (chord && context)
            chord->links.append({context, query.valueBoolAt(nonStandardColumn)});
    }
    return true;
}

void TChordCatalogue::retranslate()
{
    for (TChord *chord : chords) {
        // Chords outside the built-in number range keep their texts exactly as stored.
        if (!isBuiltInNumber(chord->CHORD_NUM))
            continue;
        // Translating from the stored text, not from the shown one, allows any number of language
        // changes in a row.
        chord->name = translateContentText(ccChordName, chord->untranslatedName);
        chord->description = translateContentText(ccChordDesc, chord->untranslatedDescription);
    }
    // The select sorted by stored name, and the shown names may now fall in a different order.
    chords.sortByName();
}

QMap<int, QString> TChordCatalogue::chordSymbolTexts(const QMap<int, bool> &enabled) const
{
    QMap<int, QString> texts;
    for (const TChord *chord : chords) {
        const QString text = chord->symbols.randomSymbolText(enabled);
        if (!text.isEmpty())
            texts.insert(chord->CHORD_NUM, text);
    }
    return texts;
}

TIntTextList TChordCatalogue::symbolChordChoices() const
{
    TIntTextList choices(chords.count());
    for (const TChord *chord : chords) {
        if (!chord->deleted && chord->hasSymbols())
            choices.append(TIntText(chord->CHORD_NUM, chord->name));
    }
    return choices;
}

// The result follows the order of the numbers, and numbers without a context are skipped. The
// appended pointers still belong to chordContexts, so out has to be a list that does not own its
// items.
void TChordCatalogue::contextsByNumbers(const QList<int> &numbers, TChordContextList &out) const
{
    out.clear();
    for (const int number : numbers) {
        if (TChordContext *context = chordContexts.findContext(number))
            out.append(context);
    }
}

int TChordCatalogue::newChordNumber(TTaskResult &result, const QSqlDatabase &database) const
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("C_CHORD"));
}

int TChordCatalogue::newVoicingNumber(TTaskResult &result, const QSqlDatabase &database) const
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("C_CHORD_VOICING"));
}

int TChordCatalogue::newSymbolNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    const int number = query.getTableKey(result, QStringLiteral("C_CHORD_SYMBOL"));
    // Only a valid key is remembered, so a failed draw never reaches the drill option insert. The
    // number stays pending until applySaved takes it out.
    if (number >= 1)
        newSymbolNumbers.append(number);
    return number;
}

bool TChordCatalogue::save(TTaskResult &result, TSqlQuery &query,
                           const TChordSymbolMaps &symbolMaps)
{
    QList<TChord *> deletedChords;
    // Works on a copy, so a save that fails or is rolled back still finds every pending number in
    // newSymbolNumbers.
    QList<int> numbers = newSymbolNumbers;
    for (int i = chords.count() - 1; i >= 0; --i) {
        TChord *chord = chords.at(i);
        // An earlier save in the same open transaction has already written this chord as deleted.
        // It stays in the list until the commit, so it has to be passed over here.
        if (m_deletedAwaitingCommit.contains(chord))
            continue;
        // The mark is read before the save, so the steps below do not depend on what saving does
        // to it.
        const bool wasDeleted = chord->deleted;
        if (!chord->save(result, query))
            return false;
        if (!wasDeleted)
            continue;
        deletedChords.append(chord);
        // New symbols of a deleted chord get no drill option rows. With 41, 42 and 43 pending and
        // 42 on a deleted chord, only 41 and 43 are inserted.
        for (const TChordSymbol *symbol : chord->symbols)
            numbers.removeOne(symbol->SYMBOL_NUM);
    }
    if (!addNewSymbolsToDrillOptions(result, query, numbers))
        return false;
    // With a transaction open, memory must not run ahead of the database, so the effects are
    // parked for transactionEnded. The maps are kept by pointer and have to stay alive until then.
    if (joinOpenTransaction(query.database())) {
        m_deletedAwaitingCommit.append(deletedChords);
        m_numbersAwaitingCommit = newSymbolNumbers;
        m_mapsAwaitingCommit = symbolMaps;
        return true;
    }
    applySaved(deletedChords, newSymbolNumbers, symbolMaps);
    return true;
}

bool TChordCatalogue::addNewSymbolsToDrillOptions(TTaskResult &result, TSqlQuery &query,
                                                  const QList<int> &numbers)
{
    // Syllabi may share drill options or have none: one row per distinct
    // set of options, or the key refuses the insert.
    for (const int number : numbers) {
        // Syllabi with drill options 5, 5 and null give one row, for 5; with no options at all the
        // insert adds nothing and still succeeds. The enabled value 1 matches the true that
        // applySaved puts into the maps.
        if (!query.exec(result, QStringLiteral("insert into g_drill_chord_symbol ( "
                                               "drill_options_num, symbol_num, enabled ) select "
                                               "distinct drill_options_num, %1, 1 from g_syllabus "
                                               "where drill_options_num is not null")
                                    .arg(number)))
            return false;
    }
    return true;
}

void TChordCatalogue::applySaved(const QList<TChord *> &deletedChords,
                                 const QList<int> &insertedNumbers,
                                 const TChordSymbolMaps &symbolMaps)
{
    QList<int> added = insertedNumbers;
    for (TChord *chord : deletedChords) {
        // The symbols are read before removeAt, because the chord may not outlive its removal from
        // the list.
        for (const TChordSymbol *symbol : chord->symbols)
            added.removeOne(symbol->SYMBOL_NUM);
        const int index = chords.indexOf(chord);
        if (index >= 0)
            chords.removeAt(index);
    }
    for (QMap<int, bool> *map : symbolMaps) {
        for (const int number : added)
            map->insert(number, true);
    }
    // Takes out the deleted chords' numbers too, but keeps those drawn after the save. If 41, 42
    // and 43 were saved and 44 was drawn since, 44 remains for the next save.
    for (const int number : insertedNumbers)
        newSymbolNumbers.removeOne(number);
}

void TChordCatalogue::transactionEnded(bool committed)
{
    // The parked work is copied and the members emptied whatever the outcome. After a rollback the
    // empty list makes the next save visit the deleted chords again instead of skipping them.
    const QList<TChord *> deletedChords = m_deletedAwaitingCommit;
    const QList<int> numbers = m_numbersAwaitingCommit;
    const TChordSymbolMaps maps = m_mapsAwaitingCommit;
    m_deletedAwaitingCommit.clear();
    m_numbersAwaitingCommit.clear();
    m_mapsAwaitingCommit.clear();
    if (committed)
        applySaved(deletedChords, numbers, maps);
}

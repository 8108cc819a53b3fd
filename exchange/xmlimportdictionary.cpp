// The dictionary rows an exchange file carries for its levels: chords with
// their contexts, scales with their home keys, chord-scale relations,
// concepts, terms and drill options. Named rows are reused by name; the
// rest get new keys. They are written inside the import's transaction.
#include "exchange/xmlimportdictionary.h"

#include "core/base/numberhelpers.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlrowwriter.h"

namespace {

// Besides naming the attribute, this and scaleKey serve as the parameter names when
// InputChordScale binds its select, so the text there has to use the same words.
const QString chordKey = QStringLiteral("CHORD_NUM");
const QString scaleKey = QStringLiteral("SCALE_NUM");
const QString chordContextNode = QStringLiteral("C_CHORD_CONTEXT_L");
const QString scaleHomeKeysNode = QStringLiteral("C_SCALE_HOMEKEYS");
const QString chordNamesNode = QStringLiteral("C_CHORD_USER");
const QString chordVoicingNode = QStringLiteral("C_CHORD_VOICING");
const QString chordSymbolNode = QStringLiteral("C_CHORD_SYMBOL");
const QString symbolKey = QStringLiteral("SYMBOL_NUM");
const QString drillChordSymbolNode = QStringLiteral("G_DRILL_CHORD_SYMBOL");
const QString drillGroupingNode = QStringLiteral("G_DRILL_TIME_SIG_GROUPING");
const QString drillOptionsColumn = QStringLiteral("DRILL_OPTIONS_NUM");
const QString defaultContextMajor = QStringLiteral("DEFAULT_CONTEXT_MAJOR");
const QString defaultContextMinor = QStringLiteral("DEFAULT_CONTEXT_MINOR");
const QString dictionaryQuestionColumn = QStringLiteral("QUESTION");
// Files before this version keep no chord contexts; their chords get the
// default major and minor contexts.
constexpr int firstVersionWithContexts = 50;
// These two numbers are written both as a chord's default contexts and as its rows in
// C_CHORD_CONTEXT_L, so the defaults of an older chord always have a matching context row.
constexpr int defaultMajorContext = 1;
constexpr int defaultMinorContext = 8;

} // namespace

// A chord whose name is already here is reused: its number is mapped and the file's contexts,
// names and voicings for it are ignored. Only its symbols need more work, because drill options
// refer to them by number. Any other chord is inserted first and its children after it, under the
// new key.
void TXmlImportDictionary::InputChord(QDomElement &node)
{
    const int existing = m_keys.FindName(node, chordKey, QStringLiteral("CHORD_NAME"));
    if (existing) {
        m_keys.MapKey(node, chordKey, m_keys.chordMap, existing);
        mapReusedChordSymbols(node, existing);
        return;
    }
    const int chordNum = m_keys.NewKey(node, chordKey, m_keys.chordMap, QStringLiteral("C_CHORD"));
    if (m_importer.fileVersion() < firstVersionWithContexts) {
        // Checked before the default contexts are added below, since from then on the node does
        // have children.
        if (node.hasChildNodes())
            throw EXmlError(tr("InputChord: Has unexpected sub-nodes on older version"));
        node.removeAttribute(QStringLiteral("CHOSCAREL_ONLY"));
        node.setAttribute(defaultContextMajor, QString::number(defaultMajorContext));
        node.setAttribute(defaultContextMinor, QString::number(defaultMinorContext));
        // The rows are added to the document as children of the chord, so the loop at the end
        // writes them like contexts read from a file. A chord given key 70010 gets the pairs
        // (70010, 1) and (70010, 8).
        for (const int context : {defaultMajorContext, defaultMinorContext}) {
            QDomElement child = node.ownerDocument().createElement(chordContextNode);
            child.setAttribute(chordKey, QString::number(chordNum));
            child.setAttribute(QStringLiteral("CHORD_CONTEXT_NUM"), QString::number(context));
            child.setAttribute(QStringLiteral("NON_STANDARD"), QStringLiteral("0"));
            node.appendChild(child);
        }
    }
    // Applies to files of every version: a 0 here stands for no default context and must not be
    // stored as a reference to context 0. The defaults set above are not zero and pass unchanged.
    TXmlImport::ClearZeroAttribute(node, defaultContextMajor);
    TXmlImport::ClearZeroAttribute(node, defaultContextMinor);
    m_rows.InsertRow(node, false);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        InputChordSub(element, chordNum);
    }
}

void TXmlImportDictionary::InputChordSub(QDomElement &child, int chordNum)
{
    const QString name = child.nodeName();
    if (name != chordContextNode && name != chordNamesNode && name != chordVoicingNode
        && name != chordSymbolNode)
        throw EXmlError(tr("Unexpected chord sub-node '%1'").arg(name));
    // The file's chord number is overwritten in every child, because the chord was stored under a
    // new key.
    child.setAttribute(chordKey, QString::number(chordNum));
    // Drill options enable a symbol by its number, unique over all chords.
    if (name == chordSymbolNode)
        m_keys.NewKey(child, symbolKey, m_keys.symbolMap, chordSymbolNode);
    m_rows.InsertRow(child, false);
    if (child.hasChildNodes())
        throw EXmlError(tr("InputChordSub: Node '%1' has unexpected sub-nodes")
                            .arg(child.nodeName()));
}

// A scale already here by name is reused and the file's home keys for it are not written. Its
// number is mapped all the same, because chord-scale relations still refer to the scale by the
// file's number.
void TXmlImportDictionary::ImportScale(QDomElement &node)
{
    const int existing = m_keys.FindName(node, scaleKey, QStringLiteral("SCALE_NAME"));
    if (existing) {
        m_keys.MapKey(node, scaleKey, m_keys.scaleMap, existing);
        return;
    }
    const int scaleNum = m_keys.NewKey(node, scaleKey, m_keys.scaleMap, QStringLiteral("C_SCALE"));
    m_rows.InsertRow(node, false);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        InputScaleSub(element, scaleNum);
    }
}

void TXmlImportDictionary::InputScaleSub(QDomElement &child, int scaleNum)
{
    if (child.nodeName() != scaleHomeKeysNode)
        throw EXmlError(tr("Unexpected scale sub-node '%1'").arg(child.nodeName()));
    child.setAttribute(scaleKey, QString::number(scaleNum));
    m_rows.InsertRow(child, false);
    if (child.hasChildNodes())
        throw EXmlError(tr("InputScaleSub: Node '%1' has unexpected sub-nodes")
                            .arg(child.nodeName()));
}

// Chords and scales must have been imported before their relations, since both numbers are
// translated through the maps those steps fill.
void TXmlImportDictionary::InputChordScale(QDomElement &node)
{
    int chordNum = 0;
    int scaleNum = 0;
    // The call also hands back the translated number, which the select below needs; the file's own
    // number could belong to another chord here.
    m_keys.FixupReference(node, chordKey, m_keys.chordMap, true, &chordNum);
    m_keys.FixupReference(node, scaleKey, m_keys.scaleMap, true, &scaleNum);
    if (!m_query.prepare(m_result,
                         QStringLiteral("select CHORD_NUM from C_CHORDSCALE_RELATION "
                                        "where CHORD_NUM = :CHORD_NUM and SCALE_NUM = :SCALE_NUM")))
        throw EXmlError(tr("InputChordScale: Unable to prepare select"), m_result);
    m_query.bindInt(chordKey, chordNum);
    m_query.bindInt(scaleKey, scaleNum);
    if (!m_query.exec(m_result))
        throw EXmlError(tr("InputChordScale: Unable to execute select"), m_result);
    // When the chord and the scale were both reused by name, their relation may be stored already.
    // It is inserted only if the pair is not found, so importing the same file again adds no
    // second row.
    if (!m_query.next())
        m_rows.InsertRow(node, false);
    if (node.hasChildNodes())
        throw EXmlError(tr("InputChordScale: Has unexpected sub-nodes"));
}

// Shared by concepts and terms, which differ only in key column, map and error text. The node's
// name doubles as the table name for the new key. A row with the same QUESTION text is reused, and
// its stored content is left alone.
void TXmlImportDictionary::inputQuestionRow(QDomElement &node, const QString &keyColumn,
                                            TKeyMap &map, const QString &subNodeError)
{
    const int existing = m_keys.FindName(node, keyColumn, dictionaryQuestionColumn);
    if (existing) {
        m_keys.MapKey(node, keyColumn, map, existing);
    } else {
        m_keys.NewKey(node, keyColumn, map, node.nodeName());
        node.removeAttribute(QStringLiteral("LANGID"));
        m_rows.InsertRow(node, false);
    }
    // Stands after both branches, so sub-nodes are refused for a reused row as well as for a new
    // one.
    if (node.hasChildNodes())
        throw EXmlError(subNodeError);
}

void TXmlImportDictionary::InputConcept(QDomElement &node)
{
    inputQuestionRow(node, QStringLiteral("CONCEPT_NUM"), m_keys.conceptMap,
                     tr("InputConcept: Has unexpected sub-nodes"));
}

void TXmlImportDictionary::InputTerm(QDomElement &node)
{
    inputQuestionRow(node, QStringLiteral("TERM_NUM"), m_keys.termMap,
                     tr("InputTerm: Has unexpected sub-nodes"));
}

// Must run before the courses that use these options, because they find their new key in
// drillOptionsMap. Built-in options that exist here keep their number; all others, including
// built-in ones that this database lacks, are written as new rows with their children.
void TXmlImportDictionary::InputDrillOptions(QDomElement &node)
{
    const QString table = QStringLiteral("G_DRILL_OPTIONS");
    // The options of a built-in syllabus are this school's own, which the
    // syllabus, recognised and passed over, keeps using: no copy is made,
    // and the file brings none of their rows.
    if (isBuiltInNumber(node.attribute(drillOptionsColumn).toInt())
        && !m_keys.KeyExists(node, drillOptionsColumn, drillOptionsColumn, table).isEmpty()) {
        if (node.hasChildNodes())
            throw EXmlError(tr("InputDrillOptions: Has unexpected sub-nodes"));
        // The number is entered in the map as itself, so later references through drillOptionsMap
        // resolve in the same way as for options that got a new key.
        m_keys.KeepKey(node, drillOptionsColumn, m_keys.drillOptionsMap);
        return;
    }
    const int drillOptionsNum =
        m_keys.NewKey(node, drillOptionsColumn, m_keys.drillOptionsMap, table);
    m_rows.InsertRow(node, true);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        InputDrillOptionsSub(element, drillOptionsNum);
    }
}

// Takes the two kinds of row that hang on drill options, chord symbols and time signature
// groupings, and puts them under the new options key. Only the symbol rows carry a second
// reference that has to be translated.
void TXmlImportDictionary::InputDrillOptionsSub(QDomElement &child, int drillOptionsNum)
{
    const QString name = child.nodeName();
    if (name != drillChordSymbolNode && name != drillGroupingNode)
        throw EXmlError(tr("InputDrillOptions: Has unexpected sub-nodes"));
    child.setAttribute(drillOptionsColumn, QString::number(drillOptionsNum));
    if (name == drillChordSymbolNode) {
        // A custom symbol came with its chord, before the drill options; a
        // chord reused by name keeps only the symbols it has itself.
        const int symbol = child.attribute(symbolKey).toInt();
        // Skips the row without an error only when mapReusedChordSymbols noted the symbol as
        // having no counterpart here. A custom symbol in neither the map nor that set goes on to
        // FixupReference.
        if (!isBuiltInNumber(symbol) && !m_keys.symbolMap.contains(symbol)
            && m_reusedChordSymbols.contains(symbol))
            return;
        if (isBuiltInNumber(symbol))
            refuseUnknownBuiltInSymbol(child, symbol);
        m_keys.FixupReference(child, symbolKey, m_keys.symbolMap, true);
    }
    m_rows.InsertRow(child, false);
    if (child.hasChildNodes())
        throw EXmlError(tr("InputDrillOptions: Has unexpected sub-nodes"));
}

// A built-in symbol keeps its number, which must be one of this
// installation's: a drill would offer a symbol of no chord.
void TXmlImportDictionary::refuseUnknownBuiltInSymbol(const QDomElement &child, int symbol)
{
    // One row is enough to show that the symbol exists, so the select stops at the first.
    if (!m_query.prepare(m_result, QStringLiteral("select first 1 SYMBOL_NUM from C_CHORD_SYMBOL "
                                                  "where SYMBOL_NUM = :symbol")))
        throw EXmlError(tr("Unable to look up built-in chord symbol %1.").arg(symbol), m_result);
    m_query.bindInt(QStringLiteral(":symbol"), symbol);
    if (!m_query.exec(m_result))
        throw EXmlError(tr("Unable to look up built-in chord symbol %1.").arg(symbol), m_result);
    if (m_query.next())
        return;
    const QString table = child.nodeName();
    throw EXmlError(
        m_rows.nextRowValueError(child, table, symbolKey, child.attribute(symbolKey),
                                 tr("the number of a chord symbol of this installation")));
}

// Gives the custom symbols of a reused chord their numbers in this database. If the file's symbol
// 70012 has the same text as the stored chord's symbol 70003, drill options that enable 70012 will
// enable 70003. A symbol without a match is remembered, so that InputDrillOptionsSub can leave out
// its rows.
void TXmlImportDictionary::mapReusedChordSymbols(const QDomElement &node, int existingChord)
{
    // The file's symbols of a chord this database has already name that
    // chord's symbols of the same text.
    for (QDomElement child = node.firstChildElement(chordSymbolNode); !child.isNull();
         child = child.nextSiblingElement(chordSymbolNode)) {
        const int fileSymbol = child.attribute(symbolKey).toInt();
        // Built-in symbols keep their number and need no mapping. For a number met before, the
        // first mapping stands.
        if (isBuiltInNumber(fileSymbol) || m_keys.symbolMap.contains(fileSymbol))
            continue;
        // Should the chord hold the same text more than once, the order makes the lowest number
        // the one chosen, so repeated imports pick the same symbol.
        if (!m_query.prepare(m_result, QStringLiteral("select SYMBOL_NUM from C_CHORD_SYMBOL "
                                                      "where CHORD_NUM = :chord and SYMBOL = "
                                                      ":symbol order by SYMBOL_NUM")))
            throw EXmlError(tr("InputChord: Unable to prepare select on C_CHORD_SYMBOL"), m_result);
        m_query.bindInt(QStringLiteral("chord"), existingChord);
        m_query.bindString(QStringLiteral("symbol"), child.attribute(QStringLiteral("SYMBOL")));
        if (!m_query.exec(m_result))
            throw EXmlError(tr("InputChord: Unable to execute select on C_CHORD_SYMBOL"), m_result);
        if (m_query.next())
            m_keys.symbolMap.insert(fileSymbol, m_query.valueIntAt(0));
        else
            m_reusedChordSymbols.insert(fileSymbol);
    }
}

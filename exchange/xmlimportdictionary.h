#ifndef EXCHANGE_XMLIMPORTDICTIONARY_H
#define EXCHANGE_XMLIMPORTDICTIONARY_H

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QString>

class TSqlQuery;
class TTaskResult;
class TXmlImport;
class TXmlImportKeys;
class TXmlRowWriter;

// The dictionary rows an exchange file carries for its levels: chords,
// scales, chord-scale relations, concepts, terms and drill options, reused
// by name or stored under new keys. Its steps throw EXmlError.
class TXmlImportDictionary
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    using TKeyMap = QHash<int, int>;

    // The importer tells the file's version; the query, result, keys and
    // rows are its own, shared by all its steps.
    TXmlImportDictionary(const TXmlImport &importer, TSqlQuery &query, TTaskResult &result,
                         TXmlImportKeys &keys, TXmlRowWriter &rows);

    void InputChord(QDomElement &node);
    void InputChordSub(QDomElement &child, int chordNum);
    void ImportScale(QDomElement &node);
    void InputScaleSub(QDomElement &child, int scaleNum);
    void InputChordScale(QDomElement &node);
    void InputConcept(QDomElement &node);
    void InputTerm(QDomElement &node);
    void InputDrillOptions(QDomElement &node);
    void InputDrillOptionsSub(QDomElement &child, int drillOptionsNum);

private:
    void inputQuestionRow(QDomElement &node, const QString &keyColumn, TKeyMap &map,
                          const QString &subNodeError);
    void refuseUnknownBuiltInSymbol(const QDomElement &child, int symbol);
    void mapReusedChordSymbols(const QDomElement &node, int existingChord);

    const TXmlImport &m_importer;
    TSqlQuery &m_query;
    TTaskResult &m_result;
    TXmlImportKeys &m_keys;
    TXmlRowWriter &m_rows;
    // The file's symbols of chords reused by name that those chords lack.
    QSet<int> m_reusedChordSymbols;
};

#endif // EXCHANGE_XMLIMPORTDICTIONARY_H

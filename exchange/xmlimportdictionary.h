#ifndef EXCHANGE_XMLIMPORTDICTIONARY_H
#define EXCHANGE_XMLIMPORTDICTIONARY_H

#include "exchange/xmlimportrole.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QString>


// The dictionary rows an exchange file carries for its levels: chords,
// scales, chord-scale relations, concepts, terms and drill options, reused
// by name or stored under new keys. Its steps throw EXmlError.
class TXmlImportDictionary : public TXmlImportRole
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    using TKeyMap = QHash<int, int>;

    using TXmlImportRole::TXmlImportRole;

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

    // The file's symbols of chords reused by name that those chords lack.
    QSet<int> m_reusedChordSymbols;
};

#endif // EXCHANGE_XMLIMPORTDICTIONARY_H

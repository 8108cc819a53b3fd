// The dictionary rows an exchange file carries for its levels: chords with
// their contexts, scales with their home keys, chord-scale relations,
// concepts, terms and drill options. Named rows are reused by name; the
// rest get new keys. They are written inside the import's transaction.
#include "exchange/xmlimport.h"

#include "core/base/numberhelpers.h"
#include "exchange/xmlerror.h"

namespace {

const QString chordKey = QStringLiteral("CHORD_NUM");
const QString scaleKey = QStringLiteral("SCALE_NUM");
const QString chordContextNode = QStringLiteral("C_CHORD_CONTEXT_L");
const QString scaleHomeKeysNode = QStringLiteral("C_SCALE_HOMEKEYS");
const QString defaultContextMajor = QStringLiteral("DEFAULT_CONTEXT_MAJOR");
const QString defaultContextMinor = QStringLiteral("DEFAULT_CONTEXT_MINOR");
const QString dictionaryQuestionColumn = QStringLiteral("QUESTION");
// Files before this version keep no chord contexts; their chords get the
// default major and minor contexts.
constexpr int firstVersionWithContexts = 50;
constexpr int defaultMajorContext = 1;
constexpr int defaultMinorContext = 8;

} // namespace

void TXmlImport::InputChord(QDomElement &node)
{
    const int existing = FindName(node, chordKey, QStringLiteral("CHORD_NAME"));
    if (existing) {
        MapKey(node, chordKey, m_chordMap, existing);
        return;
    }
    const int chordNum = NewKey(node, chordKey, m_chordMap, QStringLiteral("C_CHORD"));
    if (m_fileVersion < firstVersionWithContexts) {
        if (node.hasChildNodes())
            throw EXmlError(tr("InputChord: Has unexpected sub-nodes on older version"));
        node.removeAttribute(QStringLiteral("CHOSCAREL_ONLY"));
        node.setAttribute(defaultContextMajor, QString::number(defaultMajorContext));
        node.setAttribute(defaultContextMinor, QString::number(defaultMinorContext));
        for (const int context : {defaultMajorContext, defaultMinorContext}) {
            QDomElement child = node.ownerDocument().createElement(chordContextNode);
            child.setAttribute(chordKey, QString::number(chordNum));
            child.setAttribute(QStringLiteral("CHORD_CONTEXT_NUM"), QString::number(context));
            child.setAttribute(QStringLiteral("NON_STANDARD"), QStringLiteral("0"));
            node.appendChild(child);
        }
    }
    ClearZeroAttribute(node, defaultContextMajor);
    ClearZeroAttribute(node, defaultContextMinor);
    InsertRow(node, false);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        InputChordSub(element, chordNum);
    }
}

void TXmlImport::InputChordSub(QDomElement &child, int chordNum)
{
    if (child.nodeName() != chordContextNode)
        throw EXmlError(tr("Unexpected chord sub-node '%1'").arg(child.nodeName()));
    child.setAttribute(chordKey, QString::number(chordNum));
    InsertRow(child, false);
    if (child.hasChildNodes())
        throw EXmlError(tr("InputChordSub: Node '%1' has unexpected sub-nodes")
                            .arg(child.nodeName()));
}

void TXmlImport::ImportScale(QDomElement &node)
{
    const int existing = FindName(node, scaleKey, QStringLiteral("SCALE_NAME"));
    if (existing) {
        MapKey(node, scaleKey, m_scaleMap, existing);
        return;
    }
    const int scaleNum = NewKey(node, scaleKey, m_scaleMap, QStringLiteral("C_SCALE"));
    InsertRow(node, false);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement element = child.toElement();
        InputScaleSub(element, scaleNum);
    }
}

void TXmlImport::InputScaleSub(QDomElement &child, int scaleNum)
{
    if (child.nodeName() != scaleHomeKeysNode)
        throw EXmlError(tr("Unexpected scale sub-node '%1'").arg(child.nodeName()));
    child.setAttribute(scaleKey, QString::number(scaleNum));
    InsertRow(child, false);
    if (child.hasChildNodes())
        throw EXmlError(tr("InputScaleSub: Node '%1' has unexpected sub-nodes")
                            .arg(child.nodeName()));
}

void TXmlImport::InputChordScale(QDomElement &node)
{
    int chordNum = 0;
    int scaleNum = 0;
    FixupReference(node, chordKey, m_chordMap, true, &chordNum);
    FixupReference(node, scaleKey, m_scaleMap, true, &scaleNum);
    if (!m_query.prepare(m_result,
                         QStringLiteral("select CHORD_NUM from C_CHORDSCALE_RELATION "
                                        "where CHORD_NUM = :CHORD_NUM and SCALE_NUM = :SCALE_NUM")))
        throw EXmlError(tr("InputChordScale: Unable to prepare select"), m_result);
    m_query.bindInt(chordKey, chordNum);
    m_query.bindInt(scaleKey, scaleNum);
    if (!m_query.exec(m_result))
        throw EXmlError(tr("InputChordScale: Unable to execute select"), m_result);
    if (!m_query.next())
        InsertRow(node, false);
    if (node.hasChildNodes())
        throw EXmlError(tr("InputChordScale: Has unexpected sub-nodes"));
}

void TXmlImport::inputQuestionRow(QDomElement &node, const QString &keyColumn, TKeyMap &map,
                                  const QString &subNodeError)
{
    const int existing = FindName(node, keyColumn, dictionaryQuestionColumn);
    if (existing) {
        MapKey(node, keyColumn, map, existing);
    } else {
        NewKey(node, keyColumn, map, node.nodeName());
        node.removeAttribute(QStringLiteral("LANGID"));
        InsertRow(node, false);
    }
    if (node.hasChildNodes())
        throw EXmlError(subNodeError);
}

void TXmlImport::InputConcept(QDomElement &node)
{
    inputQuestionRow(node, QStringLiteral("CONCEPT_NUM"), m_conceptMap,
                     tr("InputConcept: Has unexpected sub-nodes"));
}

void TXmlImport::InputTerm(QDomElement &node)
{
    inputQuestionRow(node, QStringLiteral("TERM_NUM"), m_termMap,
                     tr("InputTerm: Has unexpected sub-nodes"));
}

void TXmlImport::InputDrillOptions(QDomElement &node)
{
    const QString key = QStringLiteral("DRILL_OPTIONS_NUM");
    const QString table = QStringLiteral("G_DRILL_OPTIONS");
    // The options of a built-in syllabus are this school's own, which the
    // syllabus, recognised and passed over, keeps using: no copy is made.
    if (isBuiltInNumber(node.attribute(key).toInt())
        && !KeyExists(node, key, key, table).isEmpty()) {
        KeepKey(node, key, m_drillOptionsMap);
    } else {
        NewKey(node, key, m_drillOptionsMap, table);
        InsertRow(node, true);
    }
    if (node.hasChildNodes())
        throw EXmlError(tr("InputDrillOptions: Has unexpected sub-nodes"));
}

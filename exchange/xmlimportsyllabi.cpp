// A syllabus of an exchange file: a built-in one recognised and its levels
// mapped to themselves, any other written under a new key with its drill
// options, solfege rows and levels, a copy over a syllabus of the same
// name made or, when the teacher says so, put in that syllabus's place.
#include "exchange/xmlimportsyllabi.h"

#include "core/base/numberhelpers.h"
#include "data/db/sqlquery.h"
#include "data/topics/topicmanager.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlrowwriter.h"
#include "student/longrunningtask.h"

#include <QCoreApplication>

namespace {

// Imports one syllabus node and returns its key when the document is a syllabus file, or noKey
// otherwise. Built-in syllabi only have their keys registered; others get a new key, then drill
// options, the syllabus row and the child rows, in that order, since later rows carry the keys of
// earlier ones. While levels are written they are paired with those of a stored syllabus of the
// same name. If the user agrees to replace that syllabus, the pairs are handed to a stored
// procedure as the last step. Files differ by version in where drill options and level details are
// kept, and each step chooses its path by that version.
const QString syllabusKeyColumn = QStringLiteral("SYLLABUS_NUM");
const QString syllabusName = QStringLiteral("SYLLABUS_NAME");
const QString syllabusLevelColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString drillOptionsKey = QStringLiteral("DRILL_OPTIONS_NUM");
const QString levelNode = QStringLiteral("G_LEVEL");
const QString drillSolfegeNode = QStringLiteral("G_DRILL_SOLFEGE");
const QString syllabusSolfegeNode = QStringLiteral("G_SYLLABUS_SOLFEGE");
const QString syllabusCountryNode = QStringLiteral("G_SYLLABUS_COUNTRY");

// Files up to this version keep the drill options in the syllabus row.
constexpr int lastVersionWithSyllabusOptions = 49;
// Files up to this version nest a level's detail rows in its row.
constexpr int lastVersionWithNestedLevelRows = 65;
// The scan of a built-in syllabus lets events through this often.
constexpr int eventsEveryChildren = 100;

// Columns that importSyllabusDrillOptions moves out of an old syllabus row. A drill column missing
// from this list would stay on the syllabus element and be written with the G_SYLLABUS row.
const char *const movedDrillOptions[] = {"RHYTHM_US",       "RHYTHM_UK",         "INSTRUMENT_NUMBER",
                                         "RANDOM_INSTRUMENT", "DRUM_NUMBER",     "METRONOME_START",
                                         "METRONOME_BEAT"};

// Rows of these two kinds belong to a set of drill options, not to a level, so InputLevel keys
// them by DRILL_OPTIONS_NUM.
bool isSolfegeNode(const QString &name)
{
    return name == drillSolfegeNode || name == syllabusSolfegeNode;
}

// Builds the list text that the replace procedure receives: the keys 40 and 41 give "40,41", in
// the order of the list.
QString joinedKeys(const QList<int> &keys)
{
    QStringList texts;
    for (const int key : keys)
        texts << QString::number(key);
    return texts.join(QLatin1Char(','));
}

} // namespace

TXmlImportSyllabi::TXmlImportSyllabi(TXmlImport &importer, TSqlQuery &query, TTaskResult &result,
                                     TXmlImportKeys &keys, TXmlRowWriter &rows)
    : TXmlImportRole(importer, query, result, keys, rows)
{
}

TXmlImportSyllabi::~TXmlImportSyllabi() = default;

int TXmlImportSyllabi::ImportSyllabus(const QDomNode &node)
{
    QDomElement element = node.toElement();
    const int childCount = node.childNodes().count();
    const bool syllabusFile = m_importer.rootName() == TXmlImport::syllabusRoot;
    const int fileKey = element.attribute(syllabusKeyColumn, QStringLiteral("0")).toInt();

    // Decided before a key is drawn or a row written, because a built-in syllabus keeps its own
    // number.
    if (isBuiltInNumber(fileKey))
        return skipBuiltInSyllabus(element, syllabusFile);

    const QString name = element.attribute(syllabusName);
    int twin = m_keys.FindName(element, syllabusKeyColumn, syllabusName);
    m_importer.ReportProgress(tr("Importing syllabus %1").arg(name));
    // A transfer can bring several syllabi. Without the clear, levels of the previous twin could
    // be matched with levels of this one.
    m_existingLevels.clear();
    if (twin && !m_existingLevels.readSyllabus(m_result, m_query.database(), twin, false))
        throw EXmlError(tr("Unable to read existing syllabus levels %1.").arg(name), m_result);

    const int newKey = m_rows.GetID(QStringLiteral("G_SYLLABUS"));
    // Classes that wait with this file number find the new key through syllabusMap.
    m_keys.MapKey(element, syllabusKeyColumn, m_keys.syllabusMap, newKey);
    const bool locked = element.attribute(QStringLiteral("LOCK_WHEN_IMPORTED"), QStringLiteral("0"))
                        == QLatin1String("1");
    // Whatever IMPORTED value the file carries is overwritten: only LOCK_WHEN_IMPORTED equal to
    // "1" marks the new row as imported.
    element.setAttribute(QStringLiteral("IMPORTED"), locked ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
    if (twin) {
        const QString sql = QStringLiteral("select IMPORTED from G_SYLLABUS where SYLLABUS_NUM=%1")
                                .arg(twin);
        if (!m_query.exec(m_result, sql) || !m_query.next())
            throw EXmlError(tr("Unable to read existing syllabus imported flag %1.").arg(name),
                            m_result);
        // Asked only when a locked syllabus meets a twin that is not marked imported. A locked
        // syllabus over an imported twin, or an unlocked one over either kind, goes straight on to
        // the replace question at the end.
        if (locked && !m_query.valueBoolAt(0)) {
            const QString question =
                tr("You already have the original version of the syllabus '%1' on "
                   "your system.  The version that you are importing would be "
                   "locked.  You can continue to import this syllabus but you will "
                   "import a copy of the syllabus, it won't overwrite your "
                   "original.\n\nDo you wish to continue the import?")
                    .arg(name);
            if (!m_importer.AskQuestion(tr("Import locked syllabus?"), question, QMessageBox::No))
                m_importer.ThrowCancelled();
            // Forgetting the twin is what makes this a copy: the replace question below is then
            // skipped and the stored syllabus stays.
            twin = 0;
        }
    }

    // The syllabus's rows are written in the import's transaction.
    const int drillOptions = importSyllabusDrillOptions(element);
    // The name was read from the element before this call, so the messages and ReplaceSyllabus go
    // on using the name as the file gave it.
    m_keys.FixupName(element, syllabusName);
    setSyllabusCreator(element);
    // The row goes in before the children, which refer to newKey.
    m_rows.InsertRow(element, false);
    TLongRunningTask *task = m_importer.progressTask();
    if (task)
        task->setProgressRange(0, childCount);
    int index = 0;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling(), ++index) {
        if (task)
            task->setProgressValue(index);
        QDomElement childElement = child.toElement();
        // Up to version 65 a child is a level with its detail rows inside it, or a solfege row.
        // From version 66 the detail rows stand beside the levels, so more kinds of node have to
        // be told apart.
        if (m_importer.fileVersion() > lastVersionWithNestedLevelRows)
            InputSyllabusSub(childElement, newKey, drillOptions);
        else
            InputLevel(childElement, newKey, drillOptions);
    }
    if (task)
        task->hideProgressBar();

    const QString replaceText =
        tr("The syllabus you are importing, '%1' is already present in your "
           "system.  If you choose to replace it then we will transfer any "
           "existing results and test entries that are linked to the new version "
           "of the syllabus, where possible.  Any results or test entries that we "
           "can't match will be LOST.\n\nThis process may take some time, "
           "depending on the volume of results.\n\nDo you wish to replace your "
           "current '%1' syllabus?")
            .arg(name);
    // Comes after all children, as the procedure needs the new levels stored and their pairs
    // complete. Without a twin the question is not put; on "No" both syllabi remain.
    if (twin
        && m_importer.AskQuestion(tr("Replace existing syllabus?"), replaceText, QMessageBox::No)) {
        m_importer.ReportProgress(tr("Replacing syllabus %1").arg(name));
        ReplaceSyllabus(twin, newKey, name);
    }
    return syllabusFile ? newKey : TXmlImport::noKey;
}

// Writes no rows. The syllabus and those of its levels that are stored here are mapped to their
// own numbers, so that later references to them in the file resolve unchanged.
int TXmlImportSyllabi::skipBuiltInSyllabus(QDomElement &element, bool syllabusFile)
{
    const int fileKey = element.attribute(syllabusKeyColumn, QStringLiteral("0")).toInt();
    const QString storedName = m_keys.KeyExists(element, syllabusKeyColumn, syllabusName,
                                                QStringLiteral("G_SYLLABUS"));
    // A syllabus file exists to bring in this one syllabus, so finding it already stored is an
    // error. In a transfer the same find is normal and the import goes on.
    if (syllabusFile && !storedName.isEmpty())
        throw EXmlError(tr("A syllabus already exists with name '%2' (imported id %1)")
                            .arg(fileKey)
                            .arg(storedName));
    m_keys.KeepKey(element, syllabusKeyColumn, m_keys.syllabusMap);
    bool levelsMissing = false;
    int index = 0;
    for (QDomNode child = element.firstChild(); !child.isNull();
         child = child.nextSibling(), ++index) {
        // Runs at children 0, 100, 200 and so on, which keeps the window responsive during a long
        // scan.
        if (index % eventsEveryChildren == 0)
            QCoreApplication::processEvents();
        QDomElement level = child.toElement();
        if (level.nodeName() != levelNode)
            continue;
        // A level that is not stored gets no entry in levelMap, so the map does not point to a row
        // that isn't there. The flag gathers such cases into one message after the loop, however
        // many levels are missing.
        if (m_keys.KeyExists(level, syllabusLevelColumn, QStringLiteral("LEVEL_NAME"), levelNode)
                .isEmpty())
            levelsMissing = true;
        else
            m_keys.KeepKey(level, syllabusLevelColumn, m_keys.levelMap);
    }
    const QString name = element.attribute(syllabusName);
    m_importer.ReportProgress(tr("Skipping matching syllabus %1").arg(name));
    if (levelsMissing)
        m_importer.ReportProgress(tr("Levels in syllabus %1 are missing. This is typically "
                                     "caused by Korvel Software syllabus changes and is not a "
                                     "problem.")
                                      .arg(name));
    return syllabusFile ? fileKey : TXmlImport::noKey;
}

// Returns the key of the drill options that the syllabus's solfege rows will be attached to. A
// version 50 file refers to options imported separately; a version 49 file has them in the
// syllabus row, and they are split off into a row of their own.
int TXmlImportSyllabi::importSyllabusDrillOptions(QDomElement &syllabus)
{
    if (m_importer.fileVersion() > lastVersionWithSyllabusOptions) {
        // Stays 0 when the syllabus names no options.
        int key = 0;
        // A file's 0 for none is stored as NULL.
        TXmlImport::ClearZeroAttribute(syllabus, drillOptionsKey);
        m_keys.FixupReference(syllabus, drillOptionsKey, m_keys.drillOptionsMap, true, &key);
        m_importer.RefuseMissingBuiltInOptions(syllabus, syllabus.attribute(syllabusName));
        return key;
    }
    // Older syllabi keep their drill options in their own row.
    const int key = m_rows.GetID(QStringLiteral("G_DRILL_OPTIONS"));
    // The element is created in the same document but not added to its tree, so the loop over the
    // syllabus's children does not meet it.
    QDomElement options = syllabus.ownerDocument().createElement(QStringLiteral("G_DRILL_OPTIONS"));
    options.setAttribute(drillOptionsKey, QString::number(key));
    // The syllabus row is inserted later from this element and must already carry the reference to
    // its new options.
    syllabus.setAttribute(drillOptionsKey, QString::number(key));
    for (const char *column : movedDrillOptions)
        TXmlImport::MoveAttribute(syllabus, options, QLatin1String(column));
    // The key's procedure made the row already; the moved columns fill it.
    m_rows.InsertRow(options, true);
    m_keys.MapKey(syllabus, drillOptionsKey, m_keys.drillOptionsMap, key);
    // These two are not moved to the options row either; they are dropped so that the insert of
    // the syllabus does not name them.
    syllabus.removeAttribute(QStringLiteral("SOLFEGE"));
    syllabus.removeAttribute(QStringLiteral("SOLFEGE_FIXED"));
    return key;
}

// The file's creator is a user of the school that exported it: a
// syllabus file's syllabus is the importing user's, a transfer's keeps its
// creator when the transfer brought that user already, else none.
void TXmlImportSyllabi::setSyllabusCreator(QDomElement &element) const
{
    const QString column = QStringLiteral("CREATED_BY");
    int creator = m_importingUser;
    // Relies on the users having been imported first. If the file's user 7 was stored as 31, the
    // creator becomes 31; a number that userMap does not hold gives 0, and the attribute is left
    // empty.
    if (m_importer.rootName() == TXmlImport::transferRoot)
        creator = m_keys.userMap.value(element.attribute(column).toInt(), 0);
    element.setAttribute(column, creator > 0 ? QString::number(creator) : QString());
}

// Sorts the children of files from version 66 on. Levels and solfege rows go through InputLevel as
// in older files, and country rows are tied to the new syllabus. Any other name is taken as a
// detail row of a level.
void TXmlImportSyllabi::InputSyllabusSub(QDomElement &element, int syllabusNum, int drillOptionsNum)
{
    const QString name = element.nodeName();
    if (isSolfegeNode(name) || name == levelNode) {
        InputLevel(element, syllabusNum, drillOptionsNum);
        return;
    }
    if (name == syllabusCountryNode) {
        element.setAttribute(syllabusKeyColumn, QString::number(syllabusNum));
        m_rows.InsertRow(element, false);
        if (element.hasChildNodes())
            throw EXmlError(tr("InputLevel: Node '%1' has unexpected sub-nodes").arg(name));
        return;
    }
    int newLevel = 0;
    // The level's own node must have come earlier, since it is InputLevel that enters the level in
    // levelMap.
    m_keys.FixupReference(element, syllabusLevelColumn, m_keys.levelMap, true, &newLevel);
    InsertSubLevel(element, newLevel);
}

// Handles a solfege row or a level with the rows nested in it; any other node is refused. Older
// files come here directly, newer ones by way of InputSyllabusSub.
void TXmlImportSyllabi::InputLevel(QDomElement &element, int syllabusNum, int drillOptionsNum)
{
    const QString name = element.nodeName();
    if (isSolfegeNode(name)) {
        // The row is keyed by its drill options, so the file's syllabus number is removed and the
        // options key given by the caller replaces whatever the file held.
        element.removeAttribute(syllabusKeyColumn);
        element.setAttribute(drillOptionsKey, QString::number(drillOptionsNum));
        m_rows.InsertRow(element, true);
        if (element.hasChildNodes())
            throw EXmlError(tr("InputLevel: Node '%1' has unexpected sub-nodes").arg(name));
        return;
    }
    if (name != levelNode)
        throw EXmlError(tr("InputLevel: Invalid syllabus sub-node '%1', expected G_LEVEL")
                            .arg(name));

    const int topicNum = element.attribute(QStringLiteral("TOPIC_NUM"), QStringLiteral("0")).toInt();
    int newLevel = 0;
    if (isBuiltInNumber(syllabusNum)) {
        newLevel = m_keys.KeepKey(element, syllabusLevelColumn, m_keys.levelMap);
    } else {
        newLevel = m_rows.GetID(levelNode);
        m_keys.MapKey(element, syllabusLevelColumn, m_keys.levelMap, newLevel);
        if (!m_existingLevels.isEmpty()) {
            // A new level counts as the successor of a stored one when topic and level name match.
            // The list is empty when there is no twin, and then nothing is paired.
            const int existing = m_existingLevels.findLevelNum(
                topicNum, element.attribute(QStringLiteral("LEVEL_NAME")));
            // The first match wins. If new levels 205 and 206 both match stored level 40, the pair
            // 40 to 205 stays and 206 is simply an additional level, so no stored level appears
            // twice in the replace lists.
            if (existing > 0 && !m_levelReplacements.contains(existing))
                m_levelReplacements.insert(existing, newLevel);
        }
    }
    m_levelTopics.insert(newLevel, topicNum);
    element.setAttribute(syllabusKeyColumn, QString::number(syllabusNum));
    TXmlImport::ClearZeroAttribute(element, QStringLiteral("USER_NUM"));
    m_rows.InsertRow(element, false);
    // Runs after the level's own row is in, because the nested rows refer to newLevel. A level
    // without nested elements passes straight through.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        InsertSubLevel(child, newLevel);
}

// Hands the old and new syllabus and the paired levels to the procedure. Stored levels that found
// no partner are in neither list; the question put beforehand warns that results which can't be
// matched are lost.
void TXmlImportSyllabi::ReplaceSyllabus(int oldKey, int newKey, const QString &name)
{
    // The n-th level of one list is replaced by the n-th of the other.
    QList<int> oldLevels;
    QList<int> newLevels;
    // One pass fills both lists, so positions agree whatever order the container yields: the pairs
    // 40 to 205 and 41 to 206 give "40,41" and "205,206".
    for (auto pair = m_levelReplacements.constBegin(); pair != m_levelReplacements.constEnd();
         ++pair) {
        oldLevels << pair.key();
        newLevels << pair.value();
    }
    // Part of the import's transaction, like every other write.
    TSqlQuery query(m_query.database());
    // A query of its own on the same database connection, which leaves the statement held by the
    // shared query untouched.
    if (!query.prepare(m_result, QStringLiteral("execute procedure PROC_REPLACE_SYLLABUS(:oldID,"
                                                ":newID,:name,:oldLevels,:newLevels)")))
        throw EXmlError(tr("ReplaceSyllabus: Unable to prepare replace syllabus"), m_result);
    query.bindInt(QStringLiteral("oldID"), oldKey);
    query.bindInt(QStringLiteral("newID"), newKey);
    query.bindString(QStringLiteral("name"), name);
    query.bindString(QStringLiteral("oldLevels"), joinedKeys(oldLevels), true);
    query.bindString(QStringLiteral("newLevels"), joinedKeys(newLevels), true);
    if (!query.exec(m_result))
        throw EXmlError(tr("ReplaceSyllabus: Unable to execute replace syllabus"), m_result);
}

// The detail rows of an imported level: the topic's own level row and the
// shared L_ rows, with the references to imported dictionary rows
// rewritten and the rows of files of older databases brought up to the
// current layout (interval columns into L_INTERVAL rows, tuplet flags and
// pulse-tapping accuracy into pending fix-ups, dropped columns removed);
// a library question that this installation lacks refuses the level. The
// pending fix-ups are written once the import's rows are in.
#include "exchange/xmlimportsyllabi.h"

#include "core/base/numberhelpers.h"
#include "data/db/sqlquery.h"
#include "data/topics/topicmanager.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlrowwriter.h"
#include "theory/interval.h"
#include "theory/intervalcodes.h"

namespace {

const QString detailLevelColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString intervalTable = QStringLiteral("L_INTERVAL");
const QString off = QStringLiteral("0");

// The last file versions that still carry the older layouts.
constexpr int lastVersionWithTupletFlags = 49;
// Rows of version 49 and below can need either kind of conversion, those of 50 to 52 only the
// interval one, and those of 53 and above neither.
constexpr int lastVersionWithIntervalColumns = 52;
const QString chordScaleRelation = QStringLiteral("C_CHORDSCALE_RELATION");
// Files up to this version carry a sub-row's chord-scale relations.
constexpr int lastVersionWithNestedRelations = 49;

// The interval groups of L_INTERVAL.
constexpr int groupAscending = 1;
constexpr int groupDescending = 2;
constexpr int groupHarmonic = 3;
// The six start variants of the sibling product's interval rows, from 4.
constexpr int groupRandomAscending = 4;

// The old symbol number that the symbol bank replaced.
const QString oldSymbolNum = QStringLiteral("248");
const QString newSymbolNum = QStringLiteral("265");

// An absent attribute is off, and any text other than exactly "0" is on. The tuplet flags are not
// read through this: convertRhythmTime accepts only "1".
bool isOn(const QDomElement &element, const QString &name)
{
    return element.attribute(name, off) != off;
}

// The tuplet flags of old rhythm rows and the rhythm fragments they stand
// for; the quaver triplet depends on the time signature.
struct TTupletFlag
{
    const char *column;
    int rhythmNum;
};
// A TIME_SIG_NUM of 4 turns TRIPLET_QUAVER into fragment 165; one of 5 keeps the 67 of the table
// below.
constexpr int simpleTimeSignatureLimit = 5;
constexpr int tripletQuaverSimple = 165;
const TTupletFlag tupletFlags[] = {
    {"TRIPLET_QUAVER", 67}, {"TRIPLET_CROTCHET", 19}, {"TRIPLET_MINIM", 7},
    {"DUPLET_QUAVER", 57},  {"DUPLET_SEMIQUAVER", 87},
};

constexpr int keySignatureColumns = 8;

} // namespace

// Stores one detail row of a level together with its sub-rows. The table is checked first, then
// the level key and the references are rewritten, old layouts are converted, the row is inserted
// and its children follow. The dictionary rows it refers to must already be in the key maps, or
// the reference is refused.
void TXmlImportSyllabi::InsertSubLevel(QDomElement &element, int newLevelKey)
{
    const QString table = element.nodeName();
    // Comes before any change or insert, so a table that is foreign to the level's topic writes
    // nothing. It looks the topic up by the new key, which therefore has to be in m_levelTopics by
    // now.
    checkLevelTable(table, newLevelKey);
    // Has to precede the conversions, because InsertIntervalGroup copies the level key from this
    // element into its own rows.
    element.setAttribute(detailLevelColumn, QString::number(newLevelKey));

    // The catalogue rows a level names: a school's own come in the file, a
    // built-in one has to be here.
    struct TReferenceColumn
    {
        const char *table;
        const char *column;
        TKeyMap TXmlImportKeys::*map;
        const char *catalogue;
    };
    // The table is static but the key maps belong to one import, so it holds pointers to members,
    // which the loop applies to the current m_keys.
    static const TReferenceColumn references[] = {
        {"L_SCALE", "SCALE_NUM", &TXmlImportKeys::scaleMap, "C_SCALE"},
        {"L_CHORD", "CHORD_NUM", &TXmlImportKeys::chordMap, "C_CHORD"},
        {"L_CHORD_CONTEXT", "CHORD_NUM", &TXmlImportKeys::chordMap, "C_CHORD"},
        {"L_CONCEPT", "CONCEPT_NUM", &TXmlImportKeys::conceptMap, "C_CONCEPT"},
        {"L_TERM", "TERM_NUM", &TXmlImportKeys::termMap, "C_TERM"},
    };
    for (const TReferenceColumn &reference : references) {
        if (table != QLatin1String(reference.table))
            continue;
        const QString column = QLatin1String(reference.column);
        // A school's own key without a pair in the map throws here, while a built-in number passes
        // unchanged. That is why the next step looks for built-in rows in the catalogue.
        m_keys.FixupReference(element, column, m_keys.*reference.map, true);
        m_keys.RefuseMissingBuiltInRow(element, column, QLatin1String(reference.catalogue));
    }
    if (table == QLatin1String("L_CONTENT_QUESTION"))
        refuseMissingLevelQuestion(element);
    if (table == QLatin1String("L_SYMBOL")
        && element.attribute(QStringLiteral("SYMBOL_NUM")) == oldSymbolNum)
        element.setAttribute(QStringLiteral("SYMBOL_NUM"), newSymbolNum);

    if (table.startsWith(QLatin1String("L_"))) {
        if (table == QLatin1String("L_RHYTHM_TIME")
            && m_importer.fileVersion() <= lastVersionWithTupletFlags)
            convertRhythmTime(element, newLevelKey);
        m_rows.InsertRow(element, false);
    } else {
        // Runs before the insert so that the row is written without its dropped columns. The
        // L_INTERVAL rows made from those columns are therefore stored ahead of the level's own
        // row.
        convertLevelRow(element, newLevelKey);
        m_rows.InsertRow(element, true);
    }

    // Only D_SCAHOMKEY and D_CHOSCAREL may have sub-rows, and these go in after their parent. An
    // element below any other table ends the import.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (table == QLatin1String("D_SCAHOMKEY"))
            FixupChordScale(child, newLevelKey, QStringLiteral("D_SCAHOMKEY_L"),
                            QStringLiteral("SCALE_NUM"));
        else if (table == QLatin1String("D_CHOSCAREL"))
            FixupChordScale(child, newLevelKey, QStringLiteral("D_CHOSCAREL_RELATION"),
                            QStringLiteral("CHORD_NUM"));
        else
            throw EXmlError(tr("InsertSubLevel: Node '%1' has unexpected sub-nodes").arg(table));
    }
}

// A level's library question travels by its number alone, which names the
// same question only when it is built-in; one that this installation lacks
// refuses the syllabus, as it does a course.
void TXmlImportSyllabi::refuseMissingLevelQuestion(const QDomElement &element)
{
    const QString column = QStringLiteral("QUESTION_NUM");
    const int question = element.attribute(column).toInt();
    if (!isBuiltInNumber(question))
        throw EXmlError(tr("The item that you are importing contains custom library "
                           "content or questions, which are not currently supported."));
    // Asking for the number itself as the name gives a non-empty answer for any row found.
    if (!m_keys.KeyExists(element, column, column, QStringLiteral("C_CONTENT_QUESTION")).isEmpty())
        return;
    // Climbs to the enclosing syllabus only to name it in the message. If there is none, the loop
    // ends on a null node and the name is left blank.
    QDomNode syllabus = element.parentNode();
    while (!syllabus.isNull() && syllabus.nodeName() != QLatin1String("G_SYLLABUS"))
        syllabus = syllabus.parentNode();
    throw EXmlError(tr("A level of '%1' names the built-in library question %2, which this "
                       "installation does not have.")
                        .arg(syllabus.toElement().attribute(QStringLiteral("SYLLABUS_NAME")))
                        .arg(question));
}

// The second parameter is the new key of the level and hides the constant of the same name within
// this function.
void TXmlImportSyllabi::checkLevelTable(const QString &table, int detailLevelColumn)
{
    // The topics are read when the first detail row arrives and kept for the later ones. The load
    // reports into a result of its own, not into m_result.
    if (!m_topics) {
        m_topics = std::make_unique<TTopicManager>();
        TTaskResult result;
        if (!m_topics->load(result, m_query.database(), 0, false))
            throw EXmlError(tr("Unable to read the topics"), result);
    }
    // A level keeps rows only in its topic's own table and in the detail
    // tables that topic names; a topic this program does not run has none.
    const QSharedPointer<TRegisteredTopic> topic =
        m_topics->registeredTopic(m_levelTopics.value(detailLevelColumn, -1));
    // Table names are compared without regard to case, here and for the link tables. A level with
    // no entry in m_levelTopics is looked up as topic -1.
    bool allowed = topic && !topic->databaseName.isEmpty()
                   && table.compare(topic->databaseName, Qt::CaseInsensitive) == 0;
    if (topic && !allowed) {
        for (const TTopicLinkTable &link : qAsConst(topic->linkTables))
            allowed = allowed || table.compare(link.linkTableName, Qt::CaseInsensitive) == 0;
    }
    if (!allowed)
        throw EXmlError(tr("InputLevel: Invalid syllabus sub-node '%1', expected G_LEVEL")
                            .arg(table));
}

// Takes the tuplet flags off the row and queues a fragment for each one set; UpdateTuplets writes
// them later. With TIME_SIG_NUM 3, TRIPLET_QUAVER 1 and DUPLET_QUAVER 1, the fragments 165 and 57
// are queued.
void TXmlImportSyllabi::convertRhythmTime(QDomElement &element, int newLevelKey)
{
    const int timeSigNum = element.attribute(QStringLiteral("TIME_SIG_NUM")).toInt();
    for (const TTupletFlag &flag : tupletFlags) {
        const QString column = QLatin1String(flag.column);
        if (element.attribute(column) == QLatin1String("1")) {
            int rhythmNum = flag.rhythmNum;
            if (column == QLatin1String("TRIPLET_QUAVER") && timeSigNum < simpleTimeSignatureLimit)
                rhythmNum = tripletQuaverSimple;
            // Carries the new level key, since the element and the file's own numbers are no
            // longer at hand when the queue is written.
            m_tupletRows.append({newLevelKey, timeSigNum, rhythmNum});
        }
    }
    // Removes the flags whether they were set or not, so that none reaches the insert.
    for (const TTupletFlag &flag : tupletFlags)
        element.removeAttribute(QLatin1String(flag.column));
    // The old row has one value where the current one has a range, so the upper end is set equal
    // to the lower: NUMBER_BAR 4 gives NUMBER_BAR_MAX 4, and likewise for the tempo.
    element.setAttribute(QStringLiteral("NUMBER_BAR_MAX"),
                         element.attribute(QStringLiteral("NUMBER_BAR")));
    element.setAttribute(QStringLiteral("TEMPO_MAX"), element.attribute(QStringLiteral("TEMPO")));
}

// Converts a topic's own row in place. Each table meets at most one of the cases below, and a row
// that meets none is left as it is.
void TXmlImportSyllabi::convertLevelRow(QDomElement &element, int newLevelKey)
{
    const QString table = element.nodeName();
    if (m_importer.fileVersion() <= lastVersionWithTupletFlags
        && table == QLatin1String("V_PULTAP")) {
        constexpr int defaultAccuracy = 2;
        // The -1 stands for an absent attribute, which must not be mistaken for an accuracy of 0.
        const int accuracy = element.attribute(QStringLiteral("ACCURACY"), QStringLiteral("-1"))
                                 .toInt();
        // An accuracy of 3 is queued under the level's new key, while 2 or no attribute queues
        // nothing. It cannot simply stay on this row, because its place is now in L_RHYTHM_TIME,
        // whose rows for the level may not be stored yet.
        if (accuracy >= 0 && accuracy != defaultAccuracy)
            m_pultapAccuracy.insert(newLevelKey, accuracy);
        element.removeAttribute(QStringLiteral("ACCURACY"));
        return;
    }
    if (m_importer.fileVersion() <= lastVersionWithTupletFlags
        && (table == QLatin1String("D_CHO") || table == QLatin1String("D_JAZCHO")
            || table == QLatin1String("D_JAZCHOSYM"))) {
        // Covers KEY_SHARP_0 to KEY_SHARP_7 and KEY_FLAT_0 to KEY_FLAT_7.
        for (int i = 0; i < keySignatureColumns; ++i) {
            element.removeAttribute(QStringLiteral("KEY_SHARP_%1").arg(i));
            element.removeAttribute(QStringLiteral("KEY_FLAT_%1").arg(i));
        }
        if (table == QLatin1String("D_JAZCHOSYM"))
            element.removeAttribute(QStringLiteral("SHOW_KEY_SIGNATURE"));
        return;
    }
    if (m_importer.fileVersion() > lastVersionWithIntervalColumns)
        return;
    // Handled apart from the table below, because this row has a set of interval columns for each
    // start variant, told apart by prefix.
    if (table == QLatin1String("D_INT")) {
        convertStartVariants(element);
        return;
    }

    // Names the flag columns that decide which interval groups a table's row yields. A null
    // harmonic means that the table has no such group; a null melodic means that ascending and
    // descending depend on their own flags alone.
    struct TGroupFlags
    {
        const char *table;
        bool extended;
        const char *ascending;  // with the melodic flag when one is named
        const char *descending;
        const char *harmonic;
        const char *melodic;
        const char *removed;
    };
    static const TGroupFlags conversions[] = {
        {"V_INTCOM", false, "INT_UP", "INT_DOWN", "INT_CHORD", "INT_MELODY",
         "INT_MELODY,INT_CHORD,INT_UP,INT_DOWN"},
        {"V_INTIMI", false, "AS_MELODY_UP", "AS_MELODY_DOWN", "AS_CHORD", nullptr,
         "AS_MELODY_UP,AS_MELODY_DOWN,AS_CHORD"},
        {"V_INTREC", true, "INT_UP", "INT_DOWN", "INT_CHORD", "INT_MELODY",
         "INT_MELODY,INT_CHORD,INT_UP,INT_DOWN"},
        {"V_INTSIN", false, "INT_UP", "INT_DOWN", nullptr, nullptr, "INT_UP,INT_DOWN"},
    };
    for (const TGroupFlags &conversion : conversions) {
        if (table != QLatin1String(conversion.table))
            continue;
        // InsertIntervalGroup and RemoveIntervalColumns both build their column names from these
        // three members, so they are set before either is called.
        m_intervalExtended = conversion.extended;
        m_intervalWithUnison = conversion.extended;
        // convertStartVariants leaves its last prefix behind; without the clearing, a row that
        // follows a D_INT row would be searched for the wrong columns.
        m_intervalPrefix.clear();
        // The melodic flag governs both directions but not the harmonic group: with INT_MELODY 0,
        // INT_UP 1 and INT_CHORD 1, only group 3 is written. Each group that is on gets the same
        // set of intervals.
        const bool melodic = !conversion.melodic || isOn(element, QLatin1String(conversion.melodic));
        if (melodic && isOn(element, QLatin1String(conversion.ascending)))
            InsertIntervalGroup(element, groupAscending);
        if (melodic && isOn(element, QLatin1String(conversion.descending)))
            InsertIntervalGroup(element, groupDescending);
        if (conversion.harmonic && isOn(element, QLatin1String(conversion.harmonic)))
            InsertIntervalGroup(element, groupHarmonic);
        // Comes after the inserts, which still read the interval columns from the element.
        RemoveIntervalColumns(element, QLatin1String(conversion.removed));
        return;
    }
}

// Turns the six prefixed column sets into the groups 4 to 9, in the order of the prefixes, so
// INT_MAJ_ASC_ becomes group 6. The order of that array thus decides the stored numbers.
// START_RANDOM switches the first two on, START_TONIC the other four.
void TXmlImportSyllabi::convertStartVariants(QDomElement &element)
{
    static const char *const prefixes[] = {"INT_RND_ASC_", "INT_RND_DESC_", "INT_MAJ_ASC_",
                                           "INT_MAJ_DESC_", "INT_MIN_ASC_", "INT_MIN_DESC_"};
    constexpr int randomVariants = 2;
    m_intervalExtended = true;
    m_intervalWithUnison = false;
    int group = groupRandomAscending;
    for (int i = 0; i < int(std::size(prefixes)); ++i, ++group) {
        m_intervalPrefix = QLatin1String(prefixes[i]);
        const QString flag = i < randomVariants ? QStringLiteral("START_RANDOM")
                                                : QStringLiteral("START_TONIC");
        if (isOn(element, flag))
            InsertIntervalGroup(element, group);
        // Done within the loop, as it removes only the columns of the current prefix, and also for
        // a variant that is off, whose columns have to go as well.
        RemoveIntervalColumns(element, QString());
    }
}

// Writes an L_INTERVAL row for each interval column that is on, all under the given group. It
// reads the element but leaves it unchanged, so it can be called again for the next group.
void TXmlImportSyllabi::InsertIntervalGroup(const QDomElement &element, int group)
{
    // Created by the document but never attached to it, so the tree being imported does not
    // change.
    QDomElement row = element.ownerDocument().createElement(intervalTable);
    row.setAttribute(detailLevelColumn, element.attribute(detailLevelColumn));
    row.setAttribute(QStringLiteral("GROUP_NUM"), QString::number(group));
    // The sibling's tables name both spellings of a tritone.
    const bool bothSpellings = element.nodeName() == QLatin1String("D_INT");
    const int count = intervalCodeCount(m_intervalExtended, m_intervalWithUnison);
    for (int code = 0; code < count; ++code) {
        if (!isOn(element, intervalCodeColumn(code, m_intervalPrefix)))
            continue;
        const int interval = intervalFromCode(code);
        // One column usually gives one row. In a D_INT row a tritone gives two, an augmented
        // fourth and a diminished fifth, and the compound tritone likewise an augmented eleventh
        // and a diminished twelfth.
        QList<int> intervals{interval};
        if (bothSpellings && interval == TIntervalNameClass::intTritone)
            intervals = {TIntervalNameClass::intAug4, TIntervalNameClass::intDim5};
        else if (bothSpellings && interval == TIntervalNameClass::intCompTritone)
            intervals = {TIntervalNameClass::intAug11, TIntervalNameClass::intDim12};
        for (const int number : qAsConst(intervals)) {
            // The same element serves for each insert; only its interval number changes in
            // between.
            row.setAttribute(QStringLiteral("INTERVAL_NUM"), QString::number(number));
            m_rows.InsertRow(row, false);
        }
    }
}

// Walks the same codes and prefix as InsertIntervalGroup, so just the columns that one can read
// are dropped. The further names are split at commas and not trimmed, so the list must hold no
// spaces.
void TXmlImportSyllabi::RemoveIntervalColumns(QDomElement &element, const QString &furtherNames)
{
    const int count = intervalCodeCount(m_intervalExtended, m_intervalWithUnison);
    for (int code = 0; code < count; ++code)
        element.removeAttribute(intervalCodeColumn(code, m_intervalPrefix));
    const QStringList names = furtherNames.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : names)
        element.removeAttribute(name);
}

// Stores a scale or chord row below a level row and, for files up to version 49, the chord-scale
// relations nested in it. The key column decides which map translates the row and which side of
// the relation is replaced.
void TXmlImportSyllabi::FixupChordScale(QDomElement &element, int newLevelKey,
                                 const QString &expectedName, const QString &keyColumn)
{
    if (element.nodeName() != expectedName)
        throw EXmlError(tr("FixupChordScale: Node is '%1', expected '%2'")
                            .arg(element.nodeName(), expectedName));
    element.setAttribute(detailLevelColumn, QString::number(newLevelKey));
    const bool scaleKey = keyColumn == QLatin1String("SCALE_NUM");
    const int oldKey =
        m_keys.FixupReference(element, keyColumn, scaleKey ? m_keys.scaleMap : m_keys.chordMap,
                              true);
    m_rows.InsertRow(element, false);
    // The row itself is stored by now. For newer files, and for those with the transfer root, the
    // sub-nodes are not read at all.
    if (m_importer.fileVersion() > lastVersionWithNestedRelations
        || m_importer.rootName() == TXmlImport::transferRoot)
        return;

    // All relations are checked and translated before the delete, and inserted after it; inserting
    // them first would let the delete take them out again.
    QList<QDomElement> relations;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A text or comment node becomes a null element here and is refused by the name test like
        // any foreign element.
        QDomElement relation = node.toElement();
        if (relation.nodeName() != chordScaleRelation)
            throw EXmlError(
                tr("FixupChordScale: Found sub-node '%1', expected C_CHORDSCALE_RELATION")
                    .arg(relation.nodeName()));
        m_keys.FixupReference(relation, QStringLiteral("SCALE_NUM"), m_keys.scaleMap, true);
        m_keys.FixupReference(relation, QStringLiteral("CHORD_NUM"), m_keys.chordMap, true);
        relations << relation;
    }
    // The file's relations replace those of the built-in scale or chord.
    if (isBuiltInNumber(oldKey)) {
        // A built-in number is not changed by FixupReference, so the file's key is also the key
        // here: for built-in scale 12 the rows with SCALE_NUM 12 go. Relations of a school's own
        // row are added without a delete.
        const QString sql = QStringLiteral("delete from C_CHORDSCALE_RELATION where %1 = :oldID")
                                .arg(scaleKey ? QStringLiteral("SCALE_NUM")
                                              : QStringLiteral("CHORD_NUM"));
        if (!m_query.prepare(m_result, sql))
            throw EXmlError(tr("Unable to prepare delete for C_CHORDSCALE_RELATION"), m_result);
        m_query.bindInt(QStringLiteral("oldID"), oldKey);
        if (!m_query.exec(m_result))
            throw EXmlError(tr("Unable to execute delete for C_CHORDSCALE_RELATION"), m_result);
    }
    for (const QDomElement &relation : relations)
        m_rows.InsertRow(relation, false);
}

// Has to run after the L_RHYTHM_TIME rows are stored, since an update changes only rows that
// exist. It sets the accuracy on all such rows of a queued level.
void TXmlImportSyllabi::UpdatePultapAccuracy()
{
    if (m_pultapAccuracy.isEmpty())
        return;
    m_importer.ReportProgress(tr("Updating pulse tapping accuracy"));
    if (!m_query.prepare(m_result, QStringLiteral("update L_RHYTHM_TIME set ACCURACY = :ACCURACY "
                                                  "where LEVEL_DEF_NUM = :LEVEL_DEF_NUM")))
        throw EXmlError(tr("Unable to prepare pulse tapping accuracy update"), m_result);
    // Runs the update prepared above for the queued pairs of level and accuracy; the two names
    // have to match the placeholders in its text.
    m_rows.execPending(m_pultapAccuracy, nullptr, QStringLiteral("LEVEL_DEF_NUM"),
                       QStringLiteral("ACCURACY"),
                       tr("Unable to execute pulse tapping accuracy update"));
}

// Writes the fragments that convertRhythmTime queued, one row for each flag that was set, so a
// level can receive several.
void TXmlImportSyllabi::UpdateTuplets()
{
    if (m_tupletRows.isEmpty())
        return;
    m_importer.ReportProgress(tr("Updating tuplets"));
    // Prepared once and run for each queued row. The import's steps share m_query, so nothing
    // within the loop may prepare another statement on it.
    if (!m_query.prepare(m_result,
                         QStringLiteral("insert into L_RHYTHM_FRAGMENT(LEVEL_DEF_NUM, TIME_SIG_NUM, "
                                        "RHYTHM_NUM) values (:LEVEL_DEF_NUM, :TIME_SIG_NUM, "
                                        ":RHYTHM_NUM)")))
        throw EXmlError(tr("Unable to prepare tuplet insert"), m_result);
    for (const TTupletRow &row : qAsConst(m_tupletRows)) {
        m_query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), row.levelNum);
        m_query.bindInt(QStringLiteral("TIME_SIG_NUM"), row.timeSigNum);
        m_query.bindInt(QStringLiteral("RHYTHM_NUM"), row.rhythmNum);
        if (!m_query.exec(m_result))
            throw EXmlError(tr("Unable to execute tuplet insert"), m_result);
    }
}

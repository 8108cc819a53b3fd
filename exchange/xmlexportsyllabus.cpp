/*
 * Writes one syllabus as an XML document and saves it when a file name is given. The member
 * exportSyllabus drives the run and turns an EXmlError into the text it returns; an empty text
 * means success. OutputSyllabus writes the syllabus row, then its levels, then the tables that
 * hang on the levels: first those of the single topics, then the link tables the topics have in
 * common. The statements share one m_query, so a result has to be read out before the next
 * statement is prepared.
 */
#include "exchange/xmlexport.h"

#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"
#include "data/topics/topicmanager.h"
#include "exchange/xmlerror.h"
#include "student/longrunningtask.h"

#include <QSqlIndex>

namespace {

// Has to stay equal to TXmlImport::syllabusRoot, or the importer refuses the file as the wrong
// kind.
const QString syllabusRoot = QStringLiteral("KorvelSyllabus");
const QString exportLevelTable = QStringLiteral("G_LEVEL");
// From this schema version syllabi carry their drill options.
constexpr int drillOptionsVersion = 50;

} // namespace

QString TXmlExport::exportSyllabus(const QSqlDatabase &database, int syllabusNum,
                                   const QString &fileName,
                                   QSharedPointer<TTopicManager> topicManager, QWidget *parent)
{
    TXmlExport exporter(database, std::move(topicManager), parent);
    return exporter.exportSyllabus(syllabusNum, fileName);
}

QString TXmlExport::exportSyllabus(int syllabusNum, const QString &fileName)
{
    try {
        clearDocument();
        reportProgress(tr("Exporting syllabus"));
        CheckLevel(syllabusNum);
        const QDomElement root = beginDocument(syllabusRoot);
        OutputContentTables(root);
        OutputSyllabus(root, syllabusNum, true);
        if (!fileName.isEmpty())
            SaveEncrypted(fileName);
        return QString();
    } catch (const EXmlError &error) {
        return errorText(tr("There was an error when exporting your syllabus."), error, fileName);
    }
}

// Levels of one topic repeat its TOPIC_NUM, hence the distinct: rows 3, 3, 7 give the list 3, 7.
// The list is complete on return, which frees m_query for the statements OutputSyllabus runs while
// it loops over the topics.
QList<int> TXmlExport::GetSyllabusTopics(int syllabusNum)
{
    prepareOrThrow(QStringLiteral("select distinct TOPIC_NUM from G_LEVEL where SYLLABUS_NUM = "
                                  ":SYLLABUS_NUM order by TOPIC_NUM"),
                   tr("GetSyllabusTopics: Unable to prepare select"));
    m_query.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabusNum);
    return GetIntList(0);
}

void TXmlExport::LevelSubTable(QDomNode parent, int syllabusNum, const QString &table)
{
    // Rows by topic, then level, then the table's own key: the importer
    // meets a level's rows in the order it meets the levels.
    QString keyOrder;
    // Each key column brings its own leading comma: columns A and B make the order end in
    // lev.LEVEL_SEQ_NUM,A,B. A table without a primary key adds nothing, and the statement stays
    // well formed.
    const QSqlIndex key = schemaPrimaryIndex(m_query.database(), table);
    for (int i = 0; i < key.count(); ++i)
        keyOrder += QLatin1Char(',') + key.fieldName(i);
    prepareOrThrow(QStringLiteral("select t.* from %1 t,  G_LEVEL lev where lev.SYLLABUS_NUM = "
                                  ":syllabus_num and t.LEVEL_DEF_NUM = lev.LEVEL_DEF_NUM order by "
                                  "lev.TOPIC_NUM, lev.LEVEL_SEQ_NUM%2")
                       .arg(table, keyOrder),
                   tr("LevelSubTable: Unable to prepare select on table %1").arg(table));
    m_query.bindInt(QStringLiteral(":syllabus_num"), syllabusNum);
    OutputQuery(parent, table);
}

void TXmlExport::OutputTopicLevel(QDomNode parent, int syllabusNum, int topicNum,
                                  QStringList &linkTables)
{
    // A topic number that the topic manager does not know adds no table of its own; its level rows
    // are still written, by the G_LEVEL pass in OutputSyllabus.
    const QSharedPointer<TTopic> topic = findTopic(m_topicManager->topics(), topicNum);
    if (!topic)
        return;
    if (!topic->databaseName.isEmpty())
        LevelSubTable(parent, syllabusNum, topic->databaseName);
    for (const TTopicLinkTable &link : qAsConst(topic->linkTables)) {
        // Link tables are only collected here, because LevelSubTable writes a table's rows for the
        // whole syllabus at once: a table that two topics share would otherwise be written twice.
        // One from a later schema is passed over; on version 50 a link from version 52 is not
        // queried.
        if (link.dbVersionFrom <= m_databaseVersion && !linkTables.contains(link.linkTableName))
            linkTables.append(link.linkTableName);
    }
}

void TXmlExport::OutputSyllabus(QDomNode parent, int syllabusNum, bool forceDetails)
{
    const bool withDrillOptions = m_databaseVersion >= drillOptionsVersion;
    // The options row goes under the parent ahead of G_SYLLABUS. ImportDocument takes the root's
    // children in order, so it meets the options before the syllabus that refers to them.
    if (withDrillOptions) {
        prepareOrThrow(QStringLiteral("select DLO.* from G_DRILL_OPTIONS DLO, G_SYLLABUS SYL where "
                                      "SYL.SYLLABUS_NUM = :syllabus_num and DLO.DRILL_OPTIONS_NUM "
                                      "= SYL.DRILL_OPTIONS_NUM"),
                       tr("OutputSyllabus: Unable to prepare select on G_DRILL_OPTIONS"));
        m_query.bindInt(QStringLiteral(":syllabus_num"), syllabusNum);
        OutputDrillOptionsDetails(OutputQuery(parent, QStringLiteral("G_DRILL_OPTIONS")));
    }

    prepareOrThrow(QStringLiteral("select * from G_SYLLABUS where SYLLABUS_NUM = :syllabus_num"),
                   tr("OutputSyllabus: Unable to prepare select on G_SYLLABUS"));
    m_query.bindInt(QStringLiteral(":syllabus_num"), syllabusNum);
    const QDomElement syllabus = OutputQuery(parent, QStringLiteral("G_SYLLABUS"));
    if (syllabus.isNull())
        return;
    reportProgress(tr("Exporting syllabus %1").arg(syllabus.attribute(QStringLiteral("SYLLABUS_NAME"))));

    if (withDrillOptions) {
        prepareOrThrow(QStringLiteral("select DS.* from G_SYLLABUS S, G_DRILL_SOLFEGE DS where "
                                      "S.SYLLABUS_NUM = :syllabus_num and DS.DRILL_OPTIONS_NUM = "
                                      "S.DRILL_OPTIONS_NUM"),
                       tr("OutputSyllabus: Unable to prepare select on G_DRILL_SOLFEGE"));
        m_query.bindInt(QStringLiteral(":syllabus_num"), syllabusNum);
        OutputQuery(syllabus, QStringLiteral("G_DRILL_SOLFEGE"));
    }
    // A built-in syllabus that a course uses is in the other installation
    // already; only its levels are needed to find the course's entries.
    const bool withDetails = forceDetails || !isBuiltInNumber(syllabusNum);
    if (withDetails)
        OutputDetailRows(syllabus, QStringLiteral("G_SYLLABUS_COUNTRY"),
                         QStringLiteral("SYLLABUS_NUM"), syllabusNum);
    // Here G_LEVEL is joined to itself on LEVEL_DEF_NUM, which gives the syllabus's own levels.
    // They come ahead of the tables whose rows refer to them by that number.
    LevelSubTable(syllabus, syllabusNum, exportLevelTable);
    if (!withDetails)
        return;
    const QList<int> topics = GetSyllabusTopics(syllabusNum);
    QStringList linkTables;
    if (m_task)
        m_task->setProgressRange(0, topics.size());
    for (int i = 0; i < topics.size(); ++i) {
        if (m_task)
            m_task->setProgressValue(i);
        OutputTopicLevel(syllabus, syllabusNum, topics.at(i), linkTables);
    }
    // The bar starts over for the second pass, whose length is known only once the topics have
    // added their link tables.
    if (m_task)
        m_task->setProgressRange(0, linkTables.size());
    for (int j = 0; j < linkTables.size(); ++j) {
        if (m_task)
            m_task->setProgressValue(j);
        LevelSubTable(syllabus, syllabusNum, linkTables.at(j));
    }
    if (m_task)
        m_task->hideProgressBar();
}

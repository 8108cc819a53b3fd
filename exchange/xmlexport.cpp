#include "exchange/xmlexport.h"

#include "core/base/scrambler.h"
#include "data/db/database.h"
#include "data/db/dbschema.h"
#include "data/db/schemacache.h"
#include "exchange/xmlerror.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

namespace {

constexpr int exportShowDelayMs = 500;
constexpr int exportAnimation = 0;
// One blank of indentation per nesting level.
constexpr int exportIndent = 1;
const QString databaseVersionAttribute = QStringLiteral("DBVersion");

// The element's attributes in its table's column order; those the table
// lacks, and all of an element the schema does not know, after them by
// name.
void writeElement(QXmlStreamWriter &writer, const QDomElement &element, const TDbSchema *schema)
{
    writer.writeStartElement(element.tagName());
    const TTableSchema *table = schema ? schema->table(element.tagName()) : nullptr;
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> ordered;
    for (int i = 0; i < attributes.count(); ++i)
        ordered << attributes.item(i).toAttr();
    const auto position = [table](const QDomAttr &attribute) {
        constexpr int unknownColumn = std::numeric_limits<int>::max();
        return table ? table->columnPositions.value(attribute.name().toUpper(), unknownColumn)
                     : unknownColumn;
    };
    std::sort(ordered.begin(), ordered.end(),
              [&position](const QDomAttr &a, const QDomAttr &b) {
                  const int left = position(a);
                  const int right = position(b);
                  return left != right ? left < right : a.name() < b.name();
              });
    for (const QDomAttr &attribute : qAsConst(ordered))
        writer.writeAttribute(attribute.name(), attribute.value());
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        writeElement(writer, child, schema);
    writer.writeEndElement();
}

} // namespace

QByteArray TXmlExport::documentBytes(const QDomDocument &document, const QSqlDatabase &database)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(exportIndent);
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        writeElement(writer, root, TSchemaCache::instance()->schemaFor(database));
    // Without a declaration the writer still breaks the line before the
    // root; the file starts with the root's tag instead.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    return bytes;
}

TXmlExport::TXmlExport(const QSqlDatabase &database, QSharedPointer<TTopicManager> topicManager,
                       QWidget *parent)
    : m_query(database),
      m_topicManager(std::move(topicManager))
{
    // An unreadable version is not reported: every version test then fails
    // and the file carries the value read.
    TTaskResult versionResult;
    m_databaseVersion = TDatabase::readDatabaseVersion(versionResult, database);
    if (!parent)
        return;
    m_task = std::make_unique<TLongRunningTask>(true, parent, tr("Exporting"), false,
                                                exportAnimation, exportShowDelayMs);
    if (TProgressForm *form = TLongRunningTask::sharedProgressForm)
        connect(form, &TProgressForm::cancelled, this, &TXmlExport::cancelSlot);
}

TXmlExport::~TXmlExport()
{
    endProgress();
}

void TXmlExport::endProgress()
{
    if (!m_task)
        return;
    if (TProgressForm *form = TLongRunningTask::sharedProgressForm)
        form->hideNow();
    m_task.release()->deleteLater();
}

void TXmlExport::cancelSlot()
{
    m_cancelled = true;
}

void TXmlExport::checkCancelled()
{
    // A click on Cancel arrives here.
    QCoreApplication::processEvents();
    if (m_cancelled)
        throw EXmlError(tr("Cancelled by user"), EXmlError::Cancelled);
}

void TXmlExport::reportProgress(const QString &text)
{
    if (m_task)
        m_task->setProgressMessage(text);
    emit exportMessage(text);
}

void TXmlExport::clearDocument()
{
    m_document = QDomDocument();
    m_contentKeys.clear();
}

QDomElement TXmlExport::beginDocument(const QString &rootName)
{
    QDomElement root = m_document.createElement(rootName);
    root.setAttribute(databaseVersionAttribute, m_databaseVersion);
    m_document.appendChild(root);
    return root;
}

void TXmlExport::prepareOrThrow(const QString &sql, const QString &failure)
{
    if (!m_query.prepare(m_lastResult, sql))
        throw EXmlError(failure, m_lastResult);
}

QString TXmlExport::errorText(const QString &heading, const EXmlError &error,
                              const QString &fileName)
{
    QString text = heading + QStringLiteral("\n\n") + tr("Error: ") + error.message();
    if (!fileName.isEmpty())
        text += QLatin1Char('\n') + tr("XML file: ") + fileName;
    return text;
}

void TXmlExport::writeFile(const QString &fileName, const QByteArray &bytes,
                           const QString &openFailure, const QString &writeFailure)
{
    // Written beside the target and put in its place only when complete,
    // so a full disk or a cut write leaves the previous file whole. The
    // flush is tested on its own: a write cut short while flushing sets no
    // error that the commit would see.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EXmlError(openFailure);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw EXmlError(writeFailure);
}

void TXmlExport::SaveEncrypted(const QString &fileName)
{
    reportProgress(tr("Saving to file"));
    checkCancelled();
    QByteArray bytes = documentBytes(m_document, m_query.database());
    scrambleToHexBytes(bytes, exchangeScrambleKey());
    writeFile(fileName, bytes, tr("SaveEncrypted: Unable to open file for output"),
              tr("SaveEncrypted: Unable to write file for output"));
}

void TXmlExport::SaveText(const QString &fileName)
{
    reportProgress(tr("Saving to file"));
    checkCancelled();
    // The document has no declaration, so its reader takes it as UTF-8.
    writeFile(fileName, documentBytes(m_document, m_query.database()),
              tr("SaveText: Unable to open file for output"),
              tr("SaveText: Unable to write file for output"));
}

#include "exchange/xmlexport.h"

#include "core/base/scrambler.h"
#include "data/db/database.h"
#include "exchange/xmlerror.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

constexpr int exportShowDelayMs = 500;
constexpr int exportAnimation = 0;
// One blank of indentation per nesting level.
constexpr int exportIndent = 1;
const QString databaseVersionAttribute = QStringLiteral("DBVersion");

} // namespace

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
    QByteArray bytes = m_document.toByteArray(exportIndent);
    scrambleToHexBytes(bytes, exchangeScrambleKey());
    writeFile(fileName, bytes, tr("SaveEncrypted: Unable to open file for output"),
              tr("SaveEncrypted: Unable to write file for output"));
}

void TXmlExport::SaveText(const QString &fileName)
{
    reportProgress(tr("Saving to file"));
    checkCancelled();
    // The document has no declaration, so its reader takes it as UTF-8.
    writeFile(fileName, m_document.toByteArray(exportIndent),
              tr("SaveText: Unable to open file for output"),
              tr("SaveText: Unable to write file for output"));
}

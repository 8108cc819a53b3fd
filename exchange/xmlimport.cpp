#include "exchange/xmlimport.h"

#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "exchange/xmlerror.h"

#include <QCoreApplication>
#include <QFile>

TXmlImport::TXmlImport(const QSqlDatabase &database, QObject *parent)
    : QObject(parent)
{
    TTaskResult versionResult;
    m_connectedVersion = TDatabase::readDatabaseVersion(versionResult, database);
}

void TXmlImport::LoadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EXmlError(tr("LoadFile: Unable to open file"));
    // The file is read and decoded whole; the progress form repaints
    // between the steps.
    QCoreApplication::processEvents();
    QByteArray bytes = file.readAll();
    QCoreApplication::processEvents();
    if (isHexDigitStart(bytes))
        unscrambleHexBytes(bytes, exchangeScrambleKey());
    QCoreApplication::processEvents();
    if (!m_document.setContent(bytes, false))
        throw EXmlError(tr("LoadFile: Unable to parse XML"));
    QCoreApplication::processEvents();
}

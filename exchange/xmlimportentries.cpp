#include "exchange/xmlimportentries.h"

#include "exchange/xmlimport.h"

namespace {

QString importFile(const QSqlDatabase &database, const QString &fileName, int &importedKey,
                   QObject *parent, const QString &rootName)
{
    TXmlImport importer(database, parent);
    const QString message = importer.ImportExchangeFile(fileName, rootName);
    importedKey = importer.importedKey();
    return message;
}

} // namespace

QString ImportCourseFile(const QSqlDatabase &database, const QString &fileName,
                         int &importedKey, QObject *parent)
{
    return importFile(database, fileName, importedKey, parent, TXmlImport::courseRoot);
}

QString ImportSyllabusFile(const QSqlDatabase &database, const QString &fileName,
                           int &importedKey, QObject *parent)
{
    return importFile(database, fileName, importedKey, parent, TXmlImport::syllabusRoot);
}

QString ImportTestFile(const QSqlDatabase &database, const QString &fileName,
                       int &importedKey, QObject *parent)
{
    return importFile(database, fileName, importedKey, parent, TXmlImport::testRoot);
}

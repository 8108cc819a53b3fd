/*
 * Runs each import on a TXmlImport that lives for one call only, so nothing that importer keeps
 * passes from one file to the next. The entry points differ in the root name they hand to
 * importFile, and the syllabus one also passes on its user.
 */
#include "exchange/xmlimportentries.h"

#include "exchange/xmlimport.h"

namespace {

QString importFile(const QSqlDatabase &database, const QString &fileName, int &importedKey,
                   QObject *parent, const QString &rootName, int importingUser = 0)
{
    TXmlImport importer(database, parent);
    importer.setImportingUser(importingUser);
    const QString message = importer.ImportExchangeFile(fileName, rootName);
    // Read once the import has run, and after a failure too, so the caller's variable is
    // overwritten either way.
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
                           int &importedKey, QObject *parent, int importingUser)
{
    return importFile(database, fileName, importedKey, parent, TXmlImport::syllabusRoot,
                      importingUser);
}

QString ImportTestFile(const QSqlDatabase &database, const QString &fileName,
                       int &importedKey, QObject *parent)
{
    return importFile(database, fileName, importedKey, parent, TXmlImport::testRoot);
}

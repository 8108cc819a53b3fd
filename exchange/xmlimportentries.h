#ifndef EXCHANGE_XMLIMPORTENTRIES_H
#define EXCHANGE_XMLIMPORTENTRIES_H

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// The pages' ways into the import: each imports one file on an importer of
// its own and returns the message to show, empty on success. importedKey
// receives the key of the syllabus, course or test stored; a value below 1
// means none (always so after a failure, which leaves nothing behind).
// Without a parent no progress is shown.
QString ImportCourseFile(const QSqlDatabase &database, const QString &fileName,
                         int &importedKey, QObject *parent);
// The syllabus is made by importingUser (0 for none).
QString ImportSyllabusFile(const QSqlDatabase &database, const QString &fileName,
                           int &importedKey, QObject *parent, int importingUser = 0);
QString ImportTestFile(const QSqlDatabase &database, const QString &fileName,
                       int &importedKey, QObject *parent);

#endif // EXCHANGE_XMLIMPORTENTRIES_H

#ifndef CORE_BASE_FILEHELPERS_H
#define CORE_BASE_FILEHELPERS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextCodec;

// Files and folders
QByteArray readFileBytes(const QString &fileName);
// Empty on success, else the error text.
QString readUtf8File(const QString &fileName, QStringList &lines, bool normaliseLineEnds);
bool ensureDirectoryOfFile(const QString &filePath);
bool removeDirectoryContents(const QString &folder);
QString expandHomePath(const QString &path);
QString replaceSuffix(const QString &path, const QString &suffix);
QString documentsDirectory();
QString documentsFilePath(const QString &fileName);
QTextCodec *codecForName(const char *name);

#endif // CORE_BASE_FILEHELPERS_H

#ifndef CORE_BASE_HELPERS_H
#define CORE_BASE_HELPERS_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;
class QTextCodec;

// Short texts for values
QString secondsToText(int seconds);
QString attemptResultText(int attemptNumber, int resultCode);
QString zeroPaddedNumber(int value, int width);
const QString &boolText(bool value);
bool textToBool(const QString &text);
QString joinWithOr(const QStringList &items);

// Prefixes and suffixes, changed in place
void removePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs);
void removeSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs);
void ensurePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs);
void ensureSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs);

// Comma-separated number lists as stored in columns and settings
QByteArray intVectorToBytes(const QVector<int> &values);
QString intVectorToString(const QVector<int> &values);
QVector<int> intVectorFromString(const QString &text);
QVector<int> intVectorFromBytes(const QByteArray &bytes);

// Built-in rows have numbers below 1000000; the school's own rows above.
bool isBuiltInNumber(int number);
bool isUpperBuiltInNumber(int number);
QString builtInNumberFilter(const QString &column);
QString customNumberFilter(const QString &column);

int compareWithTolerance(double a, double b, double tolerance);
bool isOdd(int value);

bool isAllDigits(const QString &text);
QString toHtmlText(const QString &text);
QString simplifyName(const QString &text);

// Files and folders
QByteArray readFileBytes(const QString &fileName);
QString readUtf8File(const QString &fileName, QStringList &lines, bool normaliseLineEnds);
bool ensureDirectoryOfFile(const QString &filePath);
bool removeDirectoryContents(const QString &folder);
QString expandHomePath(const QString &path);
QString replaceSuffix(const QString &path, const QString &suffix);
QString documentsDirectory();
QString documentsFilePath(const QString &fileName);
QTextCodec *codecForName(const char *name);
QString currentTimeText();

// The local name of an XML document's root element
QString xmlRootName(QIODevice *device, bool *ok);
QString xmlRootName(const QByteArray &data, bool *ok);
QString xmlFileRootName(const QString &fileName, bool *ok);

// Addresses of the agreement and privacy pages; %1 takes the language code.
extern const QString agreementPageAddress;
extern const QString privacyPageAddress;

#endif // CORE_BASE_HELPERS_H

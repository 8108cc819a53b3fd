#ifndef CORE_BASE_NUMBERHELPERS_H
#define CORE_BASE_NUMBERHELPERS_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Comma-separated number lists as stored in columns and settings
QByteArray intVectorToBytes(const QVector<int> &values);
QString intVectorToString(const QVector<int> &values);
QVector<int> intVectorFromString(const QString &text);
QVector<int> intVectorFromBytes(const QByteArray &bytes);

// Built-in rows have numbers below 1000000; the school's own rows above.
// 900000 to 999999 is the upper block of the built-in range.
const int firstCustomNumber = 1000000;
const int firstUpperBuiltInNumber = 900000;
bool isBuiltInNumber(int number);
bool isUpperBuiltInNumber(int number);

int compareWithTolerance(double a, double b, double tolerance);
bool isOdd(int value);
// The value, or the nearest int to it.
int clampToInt(qint64 value);

#endif // CORE_BASE_NUMBERHELPERS_H

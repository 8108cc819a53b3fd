/*
 * Converts int lists to and from comma-separated text and classifies, compares and clamps numbers.
 * Writing and reading round-trip, and reading is lenient: pieces that are not ints are dropped,
 * not reported.
 */
#include "core/base/numberhelpers.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <limits>

QByteArray intVectorToBytes(const QVector<int> &values)
{
    QByteArray result;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            result.append(',');
        result.append(QByteArray::number(values.at(i)));
    }
    return result;
}

QString intVectorToString(const QVector<int> &values)
{
    return QString::fromLatin1(intVectorToBytes(values));
}

// Reads "3, x,,7" as 3 and 7: spaces are trimmed, and the result may be shorter than the number of
// pieces.
QVector<int> intVectorFromString(const QString &text)
{
    QVector<int> result;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        if (ok)
            result.append(value);
    }
    return result;
}

QVector<int> intVectorFromBytes(const QByteArray &bytes)
{
    QVector<int> result;
    const QList<QByteArray> parts = bytes.split(',');
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        if (ok)
            result.append(value);
    }
    return result;
}

// Zero and negative numbers count as built-in too.
bool isBuiltInNumber(int number)
{
    return number < firstCustomNumber;
}

bool isUpperBuiltInNumber(int number)
{
    return number >= firstUpperBuiltInNumber && number < firstCustomNumber;
}

// The tolerance is inclusive, and equality does not carry over: with tolerance 1, 0 equals 1 and 1
// equals 2, yet 0 sorts below 2.
int compareWithTolerance(double a, double b, double tolerance)
{
    if (qAbs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : 1;
}

bool isOdd(int value)
{
    return value % 2 == 1;
}

int clampToInt(qint64 value)
{
    // Limits before narrowing, so 3000000000 becomes 2147483647 instead of wrapping.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value,
                              std::numeric_limits<int>::max()));
}

#include "core/base/texthelpers.h"

#include <QCoreApplication>
#include <QTime>

const QString agreementPageAddress =
    QStringLiteral("http://downloads.velmora.net/support/licence_%1.html");
const QString privacyPageAddress =
    QStringLiteral("http://downloads.velmora.net/support/privacy_%1.html");

QString secondsToText(int seconds)
{
    if (seconds > 60000)
        return QStringLiteral("******");
    if (seconds <= 0)
        return QString();
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString attemptResultText(int attemptNumber, int resultCode)
{
    switch (resultCode) {
    case 0:
        return QCoreApplication::translate("TReportJS", "%1 - INCOMPLETE").arg(attemptNumber);
    case 1:
        return QCoreApplication::translate("TReportJS", "%1 - COMPLETED").arg(attemptNumber);
    case 2:
        return QCoreApplication::translate("TReportJS", "%1 - TIMED OUT").arg(attemptNumber);
    case 3:
        return QCoreApplication::translate("TReportJS", "NOT ATTEMPTED");
    default:
        return QString();
    }
}

QString zeroPaddedNumber(int value, int width)
{
    if (value >= 0)
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    const qint64 magnitude = -qint64(value);
    return QLatin1Char('-') + QStringLiteral("%1").arg(magnitude, width - 1, 10, QLatin1Char('0'));
}

const QString &boolText(bool value)
{
    static const QString trueText = QStringLiteral("true");
    static const QString falseText = QStringLiteral("false");
    return value ? trueText : falseText;
}

bool textToBool(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return false;
    static const char *const falseWords[] = {"false", "f", "no", "n"};
    for (const char *word : falseWords) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString joinWithOr(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    if (items.size() == 1)
        return items.first();
    return items.mid(0, items.size() - 1).join(QLatin1String(", "))
           + QCoreApplication::translate("QCoreApplication", " or ") + items.last();
}

QString currentTimeText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

void removePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs)
{
    if (text.startsWith(prefix, cs))
        text.remove(0, prefix.size());
}

void removeSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs)
{
    if (text.endsWith(suffix, cs))
        text.chop(suffix.size());
}

void ensurePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs)
{
    if (!text.startsWith(prefix, cs))
        text.prepend(prefix);
}

void ensureSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs)
{
    if (!text.endsWith(suffix, cs))
        text.append(suffix);
}

bool isAllDigits(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString toHtmlText(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    result.remove(QLatin1Char('\r'));
    result.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return result;
}

QString simplifyName(const QString &text)
{
    static const QString removed = QStringLiteral("`~!@#$%^&*()+={}[]:;\"'?/,.");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!removed.contains(c))
            result.append(c);
    }
    return result.simplified();
}

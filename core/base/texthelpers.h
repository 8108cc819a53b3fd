#ifndef CORE_BASE_TEXTHELPERS_H
#define CORE_BASE_TEXTHELPERS_H

#include <QString>
#include <QStringList>

// Short texts for values
QString secondsToText(int seconds);
// Result codes of a course or test attempt: 0 incomplete, 1 completed,
// 2 timed out, 3 not attempted.
QString attemptResultText(int attemptNumber, int resultCode);
QString zeroPaddedNumber(int value, int width);
const QString &boolText(bool value);
bool textToBool(const QString &text);
QString joinWithOr(const QStringList &items);
QString currentTimeText();

// Prefixes and suffixes, changed in place
void removePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs);
void removeSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs);
void ensurePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs);
void ensureSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs);

// Character checks and cleaning
bool isAllDigits(const QString &text);
QString toHtmlText(const QString &text);
QString simplifyName(const QString &text);

// Addresses of the agreement and privacy pages; %1 takes the language code.
extern const QString agreementPageAddress;
extern const QString privacyPageAddress;

#endif // CORE_BASE_TEXTHELPERS_H

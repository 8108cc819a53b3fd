#ifndef CORE_BASE_SCRAMBLER_H
#define CORE_BASE_SCRAMBLER_H

#include <QByteArray>
#include <QString>

// Reversible XOR scrambling with a repeating key, optionally written as
// lower-case hexadecimal text. It hides values from a casual glance; it is
// not encryption.
void scrambleBytes(QByteArray &data, const QByteArray &key);
void scrambleToHexBytes(QByteArray &data, const QByteArray &key);
void unscrambleHexBytes(QByteArray &data, const QByteArray &key);
QString scrambleToHex(const QString &text, const QByteArray &key);
QString unscrambleFromHex(const QString &hexText, const QByteArray &key);
bool isHexDigitStart(const QByteArray &data);

// One key per use, so a value read with another use's key comes out wrong.
// The keys are program settings (TProgramSettings::settingsKey and the
// others); these read them from the settings object.
QByteArray settingsScrambleKey();
QByteArray proxyScrambleKey();
QByteArray exchangeScrambleKey();
QByteArray cloudScrambleKey();

#endif // CORE_BASE_SCRAMBLER_H

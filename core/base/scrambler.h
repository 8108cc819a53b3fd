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
enum class TScrambleKeyUse { Settings, Proxy, Exchange, Cloud };

// The keys come from the installed provider. The program settings install
// theirs when the application starts, since a site may name its own keys in
// the settings file. Without a provider the built-in keys serve.
using TScrambleKeyProvider = QByteArray (*)(TScrambleKeyUse use);
// Returns the provider it replaces; a null provider goes back to the
// built-in keys.
TScrambleKeyProvider installScrambleKeyProvider(TScrambleKeyProvider provider);
QByteArray builtInScrambleKey(TScrambleKeyUse use);

QByteArray settingsScrambleKey();
QByteArray proxyScrambleKey();
QByteArray exchangeScrambleKey();
QByteArray cloudScrambleKey();

#endif // CORE_BASE_SCRAMBLER_H

#include "core/base/scrambler.h"

namespace {

TScrambleKeyProvider g_scrambleKeyProvider = nullptr;

QByteArray installedScrambleKey(TScrambleKeyUse use)
{
    return g_scrambleKeyProvider ? g_scrambleKeyProvider(use) : builtInScrambleKey(use);
}

} // namespace

void scrambleBytes(QByteArray &data, const QByteArray &key)
{
    const int keyLength = key.size();
    if (keyLength == 0)
        return;
    char *bytes = data.data();
    const char *keyBytes = key.constData();
    int k = 0;
    for (int i = 0; i < data.size(); ++i) {
        bytes[i] = char(bytes[i] ^ keyBytes[k]);
        if (++k >= keyLength)
            k = 0;
    }
}

void scrambleToHexBytes(QByteArray &data, const QByteArray &key)
{
    scrambleBytes(data, key);
    data = data.toHex();
}

void unscrambleHexBytes(QByteArray &data, const QByteArray &key)
{
    data = QByteArray::fromHex(data);
    scrambleBytes(data, key);
}

QString scrambleToHex(const QString &text, const QByteArray &key)
{
    QByteArray data = text.toUtf8();
    scrambleToHexBytes(data, key);
    return QString::fromLatin1(data);
}

QString unscrambleFromHex(const QString &hexText, const QByteArray &key)
{
    QByteArray data = hexText.toLatin1();
    unscrambleHexBytes(data, key);
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}

bool isHexDigitStart(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    const char c = data.at(0);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

TScrambleKeyProvider installScrambleKeyProvider(TScrambleKeyProvider provider)
{
    const TScrambleKeyProvider replaced = g_scrambleKeyProvider;
    g_scrambleKeyProvider = provider;
    return replaced;
}

QByteArray builtInScrambleKey(TScrambleKeyUse use)
{
    switch (use) {
    case TScrambleKeyUse::Settings:
        return QByteArrayLiteral("Kv7#pLm2Qz9rTw4xNb6yHc1JdF8");
    case TScrambleKeyUse::Proxy:
        return QByteArrayLiteral("pX3mQ9vR7tK");
    case TScrambleKeyUse::Exchange:
        return QByteArrayLiteral("Ex5cH4nG9eKy2w");
    case TScrambleKeyUse::Cloud:
        return QByteArrayLiteral("Cl0uDb0dY7k3z9q");
    }
    return QByteArray();
}

QByteArray settingsScrambleKey()
{
    return installedScrambleKey(TScrambleKeyUse::Settings);
}

QByteArray proxyScrambleKey()
{
    return installedScrambleKey(TScrambleKeyUse::Proxy);
}

QByteArray exchangeScrambleKey()
{
    return installedScrambleKey(TScrambleKeyUse::Exchange);
}

QByteArray cloudScrambleKey()
{
    return installedScrambleKey(TScrambleKeyUse::Cloud);
}

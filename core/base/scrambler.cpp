#include "core/base/scrambler.h"

#include "data/settings/programsettings.h"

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

QByteArray settingsScrambleKey()
{
    return TProgramSettings::instance()->settingsKey;
}

QByteArray proxyScrambleKey()
{
    return TProgramSettings::instance()->proxyKey;
}

QByteArray exchangeScrambleKey()
{
    return TProgramSettings::instance()->exchangeKey;
}

QByteArray cloudScrambleKey()
{
    return TProgramSettings::instance()->cloudKey;
}

/*
 * Carries the proxy settings between the members and the settings file. readIni() and writeIni()
 * mirror each other key by key, so both need the same scrambling key, and a new field has to be
 * added to both and to the comparison.
 */
#include "data/settings/proxysettings.h"

#include "core/base/scrambler.h"

#include <QSettings>

QString TProxySettings::typeName(int type)
{
    switch (type) {
    case Http:
        return QStringLiteral("HTTP");
    case Socks5:
        return QStringLiteral("SOCKS5");
    default:
        return QString();
    }
}

// A missing or empty type in the file ends up here as empty text and so becomes HTTP.
void TProxySettings::setTypeName(const QString &text)
{
    proxyType = text.compare(QLatin1String("SOCKS5"), Qt::CaseInsensitive) == 0 ? Socks5 : Http;
}

void TProxySettings::clear()
{
    *this = TProxySettings();
}

void TProxySettings::readIni(const QSettings &settings, const QByteArray &key)
{
    proxyEnabled = settings.value(QStringLiteral("database/proxyEnabled"), false).toBool();
    proxyHost = settings.value(QStringLiteral("database/proxyHost")).toString();
    // Text that is no number gives 0. The cast keeps the low 16 bits, so 65537 would become 1.
    proxyPort = quint16(settings.value(QStringLiteral("database/proxyPort"), 0).toUInt());
    proxyUseAuth = settings.value(QStringLiteral("database/proxyUseAuth"), false).toBool();
    proxyUsername = unscrambleFromHex(
        settings.value(QStringLiteral("database/proxyUsername")).toString(), key);
    proxyPassword = unscrambleFromHex(
        settings.value(QStringLiteral("database/proxyPassword")).toString(), key);
    setTypeName(settings.value(QStringLiteral("database/proxyType")).toString());
}

void TProxySettings::writeIni(QSettings &settings, const QByteArray &key) const
{
    settings.setValue(QStringLiteral("database/proxyEnabled"), proxyEnabled);
    settings.setValue(QStringLiteral("database/proxyHost"), proxyHost);
    settings.setValue(QStringLiteral("database/proxyPort"), proxyPort);
    settings.setValue(QStringLiteral("database/proxyUseAuth"), proxyUseAuth);
    settings.setValue(QStringLiteral("database/proxyUsername"), scrambleToHex(proxyUsername, key));
    settings.setValue(QStringLiteral("database/proxyPassword"), scrambleToHex(proxyPassword, key));
    // Stored as a name, not a number. A type outside the enum is written as empty text and comes
    // back as HTTP.
    settings.setValue(QStringLiteral("database/proxyType"), typeName(proxyType));
}

bool TProxySettings::operator==(const TProxySettings &other) const
{
    // All seven fields count, even while the proxy is switched off, so an edited host alone makes
    // two settings differ.
    return proxyEnabled == other.proxyEnabled && proxyHost == other.proxyHost
           && proxyPort == other.proxyPort && proxyType == other.proxyType
           && proxyUseAuth == other.proxyUseAuth && proxyUsername == other.proxyUsername
           && proxyPassword == other.proxyPassword;
}

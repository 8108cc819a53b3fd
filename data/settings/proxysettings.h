#ifndef DATA_SETTINGS_PROXYSETTINGS_H
#define DATA_SETTINGS_PROXYSETTINGS_H

#include <QByteArray>
#include <QString>

class QSettings;

// The network proxy of the settings file: its seven "database/proxy..."
// keys, the user name and password scrambled with the proxy key.
class TProxySettings
{
public:
    enum Type { Http = 0, Socks5 = 1 };

    // "HTTP" for 0, "SOCKS5" for 1, empty for anything else.
    static QString typeName(int type);
    // SOCKS5 for "SOCKS5" in any letter case, HTTP for any other text.
    void setTypeName(const QString &text);
    void clear();

    void readIni(const QSettings &settings, const QByteArray &key);
    void writeIni(QSettings &settings, const QByteArray &key) const;

    bool operator==(const TProxySettings &other) const;
    bool operator!=(const TProxySettings &other) const { return !(*this == other); }

    bool proxyEnabled = false;
    QString proxyHost;
    quint16 proxyPort = 0;
    int proxyType = Http;
    bool proxyUseAuth = false;
    QString proxyUsername;
    QString proxyPassword;
};

#endif // DATA_SETTINGS_PROXYSETTINGS_H

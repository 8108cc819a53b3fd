#ifndef SERVER_CLIENTCONFIGURATION_H
#define SERVER_CLIENTCONFIGURATION_H

#include <QString>

class TTaskResult;

// Points this user's program at the service: the cloud host, TLS or plain
// HTTP (the program scrambles its bodies and sends them unencrypted only to
// loopback hosts), the school and the site's server list in the user's
// settings file, and the run-once flag set, as after the program's first
// start. A school's own certificate authority is copied beside the settings
// file, and the program trusts it for the service. The local database file
// is extracted when it is missing: left to the program's start, that
// extraction would clear the run-once flag and the start would then keep to
// the local database. Every other key of the file stays as it is.
class TClientConfiguration
{
public:
    struct Service
    {
        QString host;
        int port = 0;
        bool tls = false;
        // A PEM file; empty: the system's authorities only.
        QString certificateAuthority;
    };

    TClientConfiguration() = delete;

    static bool write(TTaskResult &result, const Service &service, const QString &school);

    // A host name or IPv4 address, as the cloud host setting holds it.
    static bool isValidHost(const QString &host);
    // "host:port", the form of the cloud host setting.
    static QString cloudHost(const Service &service);
    // The site's server list naming only the service.
    static QString cloudServers(const Service &service);
    // Where the copy of the certificate authority goes.
    static QString certificateAuthorityCopy();
};

#endif // SERVER_CLIENTCONFIGURATION_H

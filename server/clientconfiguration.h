#ifndef SERVER_CLIENTCONFIGURATION_H
#define SERVER_CLIENTCONFIGURATION_H

#include <QString>

class TTaskResult;

// Points this user's program at the service on 127.0.0.1: the cloud host,
// the school and the site's server list in the user's settings file, plain
// HTTP (the program scrambles its bodies and sends them unencrypted only to
// loopback hosts), and the run-once flag set, as after the program's first
// start. The local database file is extracted when it is missing: left to
// the program's start, that extraction would clear the run-once flag and
// the start would then keep to the local database. Every other key of the
// file stays as it is.
class TClientConfiguration
{
public:
    TClientConfiguration() = delete;

    static bool write(TTaskResult &result, int port, const QString &school);

    // "127.0.0.1:port", the form of the cloud host setting.
    static QString cloudHost(int port);
    // The site's server list naming only the service.
    static QString cloudServers(int port);
};

#endif // SERVER_CLIENTCONFIGURATION_H

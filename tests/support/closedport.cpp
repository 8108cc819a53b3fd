#include "support/closedport.h"

#include <QHostAddress>
#include <QTcpServer>

int closedLoopbackPort()
{
    QTcpServer server;
    // Port 1 is refused as well where no port can be had.
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    const int port = server.serverPort();
    server.close();
    return port;
}

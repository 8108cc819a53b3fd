#ifndef SERVER_RUNNINGSERVICE_H
#define SERVER_RUNNINGSERVICE_H

#include <QString>

class TTaskResult;

// The service that serves on this folder, as another run of the service's
// program sees it: the serving service records its port while it serves,
// and a command that finds a database held by it says so in plain words.
class TRunningService
{
public:
    TRunningService() = delete;

    // The serving service's record of its port; false when it cannot be
    // written.
    static bool recordPort(int port);
    static void forgetPort();
    // The recorded port; 0 when no service has recorded one.
    static int recordedPort();

    // "The cloud service is already running on port %1." with the recorded
    // port, into the result; returns false.
    static bool setAlreadyRunning(TTaskResult &result);
    // False, with that text, while a service serves on this folder, whether
    // or not anyone is logged in to it: the serving service holds the
    // sessions' file from its start to its end.
    static bool checkNoneServing(TTaskResult &result);
};

#endif // SERVER_RUNNINGSERVICE_H

#ifndef CLOUD_CLOUDRETRYPROMPT_H
#define CLOUD_CLOUDRETRYPROMPT_H

#include <QString>

class TTaskResult;

namespace THttpIBase {

// Asks the user whether a request that failed on the network is to be sent
// again: true for Retry. The box belongs to the user-interface services
// above the driver, which install it when the application starts
// (core/cloudretryboxinstaller.cpp). While none is installed nothing is
// asked and nothing is sent again.
using RetryPrompt = bool (*)(const QString &caption, const TTaskResult &failure);

// Returns the prompt it replaces; a null prompt asks nothing.
RetryPrompt installRetryPrompt(RetryPrompt prompt);
bool askRetry(const QString &caption, const TTaskResult &failure);

} // namespace THttpIBase

#endif // CLOUD_CLOUDRETRYPROMPT_H

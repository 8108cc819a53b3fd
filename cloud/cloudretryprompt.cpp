/*
 * Keeps one process-wide retry prompt and passes each question to it; while none is installed the
 * answer is no retry.
 */
#include "cloud/cloudretryprompt.h"

namespace THttpIBase {

namespace {

RetryPrompt g_retryPrompt = nullptr;

} // namespace

RetryPrompt installRetryPrompt(RetryPrompt prompt)
{
    const RetryPrompt replaced = g_retryPrompt;
    g_retryPrompt = prompt;
    return replaced;
}

bool askRetry(const QString &caption, const TTaskResult &failure)
{
    return g_retryPrompt && g_retryPrompt(caption, failure);
}

} // namespace THttpIBase

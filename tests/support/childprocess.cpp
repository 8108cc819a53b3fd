/*
 * Asks the kernel for a SIGTERM at the parent's death, in the child before its program starts.
 */
#include "support/childprocess.h"

#include <csignal>
#include <sys/prctl.h>

void ChildProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

#ifndef TESTS_SUPPORT_CLOSEDPORT_H
#define TESTS_SUPPORT_CLOSEDPORT_H

// A loopback port that nothing listens on: one the system just handed out
// and that was closed again, so a connection to it is refused at once.
int closedLoopbackPort();

#endif // TESTS_SUPPORT_CLOSEDPORT_H

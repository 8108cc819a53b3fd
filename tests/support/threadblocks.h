#ifndef TESTS_SUPPORT_THREADBLOCKS_H
#define TESTS_SUPPORT_THREADBLOCKS_H

// Whether the calling thread blocks the signal.
bool threadBlocks(int signal);

#endif // TESTS_SUPPORT_THREADBLOCKS_H

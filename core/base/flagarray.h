#ifndef CORE_BASE_FLAGARRAY_H
#define CORE_BASE_FLAGARRAY_H

// Multiple-choice settings kept as arrays of flags, one flag per choice.
// A count of 0 or less leaves the flags alone and counts nothing.
void clearFlags(bool *flags, int count);
void setAllFlags(bool *flags, int count);
int countSetFlags(const bool *flags, int count);
// The index of one set flag, each with the same chance; -1 when none is set.
int randomSetFlag(const bool *flags, int count);

#endif // CORE_BASE_FLAGARRAY_H

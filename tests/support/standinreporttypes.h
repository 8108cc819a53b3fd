#ifndef TESTS_SUPPORT_STANDINREPORTTYPES_H
#define TESTS_SUPPORT_STANDINREPORTTYPES_H

#include <QList>

// Adds to the process-wide report catalogue a type of each number with one
// definition, <report type="N"/>, so that a request of that type prepares
// without the seed's catalogue.
void addStandInReportTypes(const QList<int> &numbers);

#endif // TESTS_SUPPORT_STANDINREPORTTYPES_H

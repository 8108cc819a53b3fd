#ifndef TESTS_SUPPORT_INTSINLEVELS_H
#define TESTS_SUPPORT_INTSINLEVELS_H

#include "theory/pitchrange.h"
#include "topics/intervals/vintsinlevel.h"

#include <QList>
#include <QSqlDatabase>

#include <memory>
#include <vector>

class TTaskResult;

// The interval-singing levels of the tests, read as the drill reads them:
// every level in one batch from the database, in the voice range given.
namespace IntSinLevels {

constexpr int topicNum = 203;
constexpr int defaultSyllabusNum = 15;
extern const char *const levelTable;

// The syllabus's levels of the topic in sequence.
QList<int> syllabusLevelNumbers(const QSqlDatabase &database, int syllabusNum);
// Empty when one could not be read; the reason is in result.
std::vector<std::unique_ptr<TVIntSinLevel>> read(TTaskResult &result,
                                                 const QSqlDatabase &database,
                                                 const QList<int> &levelNums,
                                                 const TPitchRange &voiceRange);

} // namespace IntSinLevels

#endif // TESTS_SUPPORT_INTSINLEVELS_H

#ifndef CORE_BASE_RANDOM_H
#define CORE_BASE_RANDOM_H

#include <QList>

// Random choices for question generation, drawn from the toolkit's
// generator of the calling thread (seeded once at start-up).
int randomInt(int n);
int randomBetween(int a, int b);
bool randomPercent(int percent);
bool randomBool();
int randomWeightedIndex(const QList<int> &weights);
QList<int> randomDraw(const QList<int> &values, int count);

#endif // CORE_BASE_RANDOM_H

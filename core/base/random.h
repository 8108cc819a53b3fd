#ifndef CORE_BASE_RANDOM_H
#define CORE_BASE_RANDOM_H

#include <QList>
#include <QtGlobal>

// Random choices for question generation, drawn from a generator of the
// calling thread. Until it is seeded it draws as if seeded with 1; start-up
// seeds it once, and tests seed it to repeat their draws.
void seedRandom(quint32 seed);

int randomInt(int n);
int randomBetween(int a, int b);
bool randomPercent(int percent);
bool randomBool();
int randomWeightedIndex(const QList<int> &weights);
QList<int> randomDraw(const QList<int> &values, int count);

#endif // CORE_BASE_RANDOM_H

#include "core/base/random.h"

#include <QRandomGenerator>

#include <limits>

namespace {

QRandomGenerator &threadGenerator()
{
    thread_local QRandomGenerator perThread;
    return perThread;
}

// One number from 0 to the largest int.
int draw()
{
    return int(threadGenerator().generate() >> 1);
}

} // namespace

void seedRandom(quint32 seed)
{
    threadGenerator().seed(seed);
}

int randomInt(int n)
{
    const int r = draw();
    return n == 0 ? 0 : r % n;
}

int randomBetween(int a, int b)
{
    if (a == b)
        return a;
    const int lo = qMin(a, b);
    const int hi = qMax(a, b);
    const qint64 span = qint64(hi) - qint64(lo) + 1;
    const int r = draw();
    if (span > std::numeric_limits<int>::max())
        return lo;
    return lo + int(r % span);
}

bool randomPercent(int percent)
{
    return draw() % 100 < percent;
}

bool randomBool()
{
    return draw() % 2 == 0;
}

int randomWeightedIndex(const QList<int> &weights)
{
    if (weights.isEmpty())
        return -1;
    qint64 sum = 0;
    for (int weight : weights) {
        if (weight < 0)
            return -1;
        sum += weight;
    }
    const int r = draw();
    if (sum == 0)
        return 0;
    const qint64 target = r % sum;
    qint64 running = 0;
    for (int i = 0; i < weights.size(); ++i) {
        running += weights.at(i);
        if (running > target)
            return i;
    }
    return weights.size() - 1;
}

QList<int> randomDraw(const QList<int> &values, int count)
{
    QList<int> result;
    // Nothing can be drawn from an empty list, whatever the count.
    if (count <= 0 || values.isEmpty())
        return result;
    result.reserve(count);

    QList<int> pool = values;
    int remaining = pool.size();

    if (remaining >= count) {
        for (int i = 0; i < count; ++i) {
            const int r = draw() % remaining;
            result.append(pool.takeAt(r));
            --remaining;
        }
        return result;
    }

    // More values wanted than there are: refill the pool round by round and
    // hold the last value back from the first draw of a new round, so that
    // no value comes twice in a row across a refill.
    int held = 0;
    while (result.size() < count) {
        if (remaining == 0) {
            pool = values;
            remaining = pool.size();
            if (remaining >= 2 && !result.isEmpty()) {
                held = result.last();
                pool.removeOne(held);
                --remaining;
            }
        }
        const int r = draw() % remaining;
        result.append(pool.takeAt(r));
        if (held > 0) {
            pool.append(held);
            held = 0;
        } else {
            --remaining;
        }
    }
    return result;
}

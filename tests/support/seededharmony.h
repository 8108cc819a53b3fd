#ifndef TESTS_SUPPORT_SEEDEDHARMONY_H
#define TESTS_SUPPORT_SEEDEDHARMONY_H

#include "support/seeddatabase.h"
#include "theory/timesig.h"

#include <QString>

class THar_Generator;

// The seed database's chord-progression data in the process-wide harmony
// data set, with the time signatures and the chord catalogue, so that
// tests run the real harmony generator on it, seeded.
class SeededHarmony
{
    Q_DISABLE_COPY(SeededHarmony)

public:
    SeededHarmony();

    // Empty when the data loaded.
    const QString &errorText() const { return m_errorText; }
    // A four-part progression of that many chords in a major key, by the
    // seed; false when the generator made none.
    static bool generate(THar_Generator &generator, int seed, int chords,
                         TTimeSigClass::Type timeSig = TTimeSigClass::ts44);

private:
    SeedDatabase m_seed;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_SEEDEDHARMONY_H

#ifndef THEORY_CATALOGUES_CADENCEFILTER_H
#define THEORY_CATALOGUES_CADENCEFILTER_H

#include <QObject>

// The cadence pair a drill wants from the cadence recordings.
class TCadenceFilter
{
    Q_GADGET
    Q_PROPERTY(int cadType1 MEMBER cadType1)
    Q_PROPERTY(int cadType2 MEMBER cadType2)
    Q_PROPERTY(int terminology MEMBER terminology)
    Q_PROPERTY(bool useMajor MEMBER useMajor)
    Q_PROPERTY(bool useMelody MEMBER useMelody)
    Q_PROPERTY(bool useNames MEMBER useNames)

public:
    // Which id pair of a recording useNames compares; any other value
    // counts as the US authority names.
    enum Terminology { TermUK = 0, TermUSPerformingAuthority = 1, TermUSAuthority = 2 };

    bool operator==(const TCadenceFilter &other) const;
    bool operator!=(const TCadenceFilter &other) const { return !(*this == other); }

    int cadType1 = 0;
    int cadType2 = 0;
    int terminology = TermUK;
    bool useMajor = true;
    bool useMelody = false;
    // True: compare the terminology's id pair; false: the chord numbers.
    bool useNames = true;
};

#endif // THEORY_CATALOGUES_CADENCEFILTER_H

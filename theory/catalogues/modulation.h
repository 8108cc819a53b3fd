#ifndef THEORY_CATALOGUES_MODULATION_H
#define THEORY_CATALOGUES_MODULATION_H

#include "data/db/ownedpointerlist.h"
#include "theory/direction.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class TSMF;

// One kind of modulation the modulation drill asks about: the keys it
// joins and the id of its recordings in C_MODULATION_MIDI. The recordings
// are in C major or C minor, by the starting key's mode.
class TModulation
{
    Q_DECLARE_TR_FUNCTIONS(TModulation)

public:
    // A starting key of that signed key signature in the type's mode.
    TKey fromKey(int keySignature) const;
    // The target key reached from a starting key.
    TKey toKey(const TKey &startingKey) const;

    // Reads recording fileId into out; empty on success, else the message.
    QString readMidi(TSMF &out, const QSqlDatabase &database, int fileId) const;
    // Moves the file into the starting key and gives its tracks 1 and 2 as
    // the notes it then plays: spelt in the starting key up to the last
    // note the target key lacks, in the target key from there on.
    void prepareParts(TSMF &file, const TKey &startingKey, const TKey &targetKey,
                      QList<TMidiPlayNote> &first, QList<TMidiPlayNote> &second) const;

    int number = 0;
    // English; shown through translation in this class's context.
    const char *name = "";
    bool fromMajor = true;
    bool toMajor = true;
    int modulationId = 0;
    TIntervalNameClass::Type interval = TIntervalNameClass::intUnison;
    TDirectionClass::Type direction = TDirectionClass::dirUp;
    // The flats (negative) and sharps a starting key may have.
    int lowestKeySignature = 0;
    int highestKeySignature = 0;
};

// The nine modulation types in their fixed order, indexed by type number.
class TModulationList : public TOwnedPointerList<TModulation>
{
public:
    TModulationList();

    void add(int number, const char *name, bool fromMajor, bool toMajor, int modulationId,
             TIntervalNameClass::Type interval, TDirectionClass::Type direction,
             int lowestKeySignature, int highestKeySignature);
};

// The process-wide list, complete from its first use.
const TModulationList &modulations();

#endif // THEORY_CATALOGUES_MODULATION_H

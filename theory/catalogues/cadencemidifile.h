#ifndef THEORY_CATALOGUES_CADENCEMIDIFILE_H
#define THEORY_CATALOGUES_CADENCEMIDIFILE_H

#include "theory/catalogues/cadencefilter.h"

#include <QByteArray>
#include <QString>

// One recorded pair of cadences: its score as MusicXML and the ids of both
// cadences under the three naming schemes and as chord numbers.
class TCadenceMidiFile
{
public:
    // Whether the recording is the pair the filter asks for.
    bool matches(const TCadenceFilter &filter) const;

    QString fileName;
    int ukId1 = 0;
    int ukId2 = 0;
    int usaPerfAuthId1 = 0;
    int usaPerfAuthId2 = 0;
    int usaAuthId1 = 0;
    int usaAuthId2 = 0;
    int chordNumId1 = 0;
    int chordNumId2 = 0;
    bool major = true;
    bool melody = false;
    QByteArray xml;
    bool piano = false;
};

#endif // THEORY_CATALOGUES_CADENCEMIDIFILE_H

#ifndef DRILL_KIT_DRILLCADENCE_H
#define DRILL_KIT_DRILLCADENCE_H

#include "data/topics/drill.h"
#include "theory/catalogues/cadencefilter.h"
#include "theory/groupingpair.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TKey;
class TNotationScore;
class TSMF;

// The base of the cadence topic's drill: it picks a recorded cadence that
// the filter allows, reads its notation in the wanted key, prepares the
// score for display and builds the MIDI file that plays it. The topic's
// drill fills the filter before each preparation and the time signatures
// and groupings after it, and supplies the question, the answer text, the
// marking and the result page.
class TDrillCadence : public TDrill
{
    Q_OBJECT

public:
    TDrillCadence(TRegisteredTopic *topic, QObject *parent);

    // A new filter, no time signatures, no groupings.
    void resetCadence();
    // Picks a cadence, reads it into the score in the key and builds the
    // MIDI file; empty on success, else the error text. Without a matching
    // cadence nothing is touched; with unreadable notation fileName is set
    // and the MIDI file untouched.
    QString prepareCadence(TSMF &midi, TNotationScore &score, QString &fileName, const TKey &key);

    TCadenceFilter cadenceFilter;
    TTimeSigClass::Type questionTimeSig = TTimeSigClass::tsNone;
    TGroupingPair questionGrouping;
    TTimeSigClass::Type answerTimeSig = TTimeSigClass::tsNone;
    TGroupingPair answerGrouping;
    // The grouping numbers the drill may use.
    QList<int> timeSigGroupings;
};

#endif // DRILL_KIT_DRILLCADENCE_H

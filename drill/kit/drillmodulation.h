#ifndef DRILL_KIT_DRILLMODULATION_H
#define DRILL_KIT_DRILLMODULATION_H

#include "data/topics/drill.h"
#include "theory/groupingpair.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>
#include <QStringList>

class TLevelModulation;
class TModulation;

// The questions of the modulation topic: a recorded passage of one of the
// level's modulation types, moved to a random starting key within the
// level's key signatures; the student names either the kind of modulation
// or the key it reached. The topic's form shows the choices and stores the
// chosen one's index in chosenIndex.
class TDrillModulation : public TDrill
{
    Q_OBJECT

public:
    // The question kinds.
    static constexpr int askModulationType = 0;
    static constexpr int askFinalKey = 1;
    // Each type has this many recordings, numbered from 1.
    static constexpr int recordingsPerType = 24;
    // A recording without a tempo plays at this one.
    static constexpr int defaultTempo = 90;
    // The result score of a longer passage is shown smaller.
    static constexpr int resultZoomBarLimit = 4;
    static constexpr int resultZoom = 80;

    TDrillModulation(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    int questionKind = askModulationType;
    TKey startKey = TKey::cMajor();
    TKey finalKey = TKey::cMajor();
    // The chosen type; null before the first question.
    const TModulation *modulation = nullptr;
    // Key-signature steps of the starting key: sharps above 0, flats below.
    int transposition = 0;
    int fileNumber = 0;
    TSMF questionMidi;
    // Tracks 1 and 2 of the recording as notes in the question's keys.
    QList<TMidiPlayNote> upperNotes;
    QList<TMidiPlayNote> lowerNotes;
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    TGroupingPair grouping;
    QStringList choices;
    int correctIndex = -1;
    int chosenIndex = -1;

private:
    void resetQuestion();
    // The choices of the question kind; the chosen type's gives the
    // correct index.
    void fillChoices(const TLevelModulation &level, int typeIndex);
};

#endif // DRILL_KIT_DRILLMODULATION_H

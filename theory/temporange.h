#ifndef THEORY_TEMPORANGE_H
#define THEORY_TEMPORANGE_H

#include <QCoreApplication>
#include <QString>

// A tempo word with its range of beats per minute, both ends included
// (one row of c_tempo_range).
class TTempoRange
{
    Q_DECLARE_TR_FUNCTIONS(TTempoRange)

public:
    // The range the catalogue holds before it is loaded: Moderato 86-97.
    static TTempoRange builtIn();

    void translate();
    // The name followed by the range: "Moderato 86-97".
    QString text() const;
    bool contains(int bpm) const { return fromBpm <= bpm && bpm <= toBpm; }

    int tempoRangeNum = 0;
    QString name;
    QString untranslatedName;
    int sequence = 0;
    int fromBpm = 0;
    int toBpm = 0;
};

#endif // THEORY_TEMPORANGE_H

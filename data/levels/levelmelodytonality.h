#ifndef DATA_LEVELS_LEVELMELODYTONALITY_H
#define DATA_LEVELS_LEVELMELODYTONALITY_H

#include "theory/tonality.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class TSqlQuery;
class TTaskResult;

// One tonality a level's melodies may be generated in (a row of
// L_MELODY_TONALITY) with its scale degrees (L_MELODY_SCADEG) and the note
// sets the melody generator draws from (L_MELODY_NOTESET), tied to it by
// TONALITY_NUM. The degree selection and the two required intervals are
// kept for the editor and carry no meaning here.
class TLevelMelodyTonality
{
    Q_DECLARE_TR_FUNCTIONS(TLevelMelodyTonality)

public:
    TLevelMelodyTonality() = default;

    // Empty when the item has at least one note set.
    QString check() const;
    // Reads the five columns of an L_MELODY_TONALITY row and empties both
    // lists.
    void readColumns(const TSqlQuery &query);
    void bindColumns(TSqlQuery &query, int levelDefNum) const;
    // One row per scale degree or note set on a prepared insert.
    bool writeScaleDegrees(TTaskResult &result, TSqlQuery &query, int levelDefNum) const;
    bool writeNoteSets(TTaskResult &result, TSqlQuery &query, int levelDefNum) const;

    int tonality = TTonalityClass::tonMajor;
    int scaleDegreeSelection = 0;
    // In semitones; 0 for no limit.
    int intervalMax = 0;
    int intervalRequired1 = 0;
    int intervalRequired2 = 0;
    // 1 to 7.
    QList<int> scaleDegrees;
    // Note-set numbers of the melody generator.
    QList<int> noteSets;

private:
    bool writeValues(TTaskResult &result, TSqlQuery &query, int levelDefNum,
                     const QString &column, const QList<int> &values) const;
};

#endif // DATA_LEVELS_LEVELMELODYTONALITY_H

#ifndef DRILL_KIT_GENERICDRILLINFOASSESSMENT_H
#define DRILL_KIT_GENERICDRILLINFOASSESSMENT_H

#include <QCoreApplication>
#include <QString>

class TGenericDrillInfo;

// Marks the engine's notation, highlight and chord-symbol answers against
// its assessment notation and stores the counts in the drill; a verdict is
// empty when the answer is right. Its texts are the engine's.
class TGenericDrillInfoAssessment
{
    Q_DECLARE_TR_FUNCTIONS(TGenericDrillInfo)

public:
    explicit TGenericDrillInfoAssessment(TGenericDrillInfo &info);

    QString assessNotation();
    QString assessBarHighlights();
    QString assessNoteHighlights();
    QString assessChordSymbols();
    // Sets the drill's awaiting-teacher flag.
    QString teacherAssessesLater();
    static QString incorrectText();

private:
    void storeComplexCounts(int expected, int incorrect, int correct);
    // The index of the next answer part marked editable after index after;
    // -1 when none is left.
    int nextEditableAnswerPart(int after) const;

    TGenericDrillInfo &m_info;
};

#endif // DRILL_KIT_GENERICDRILLINFOASSESSMENT_H

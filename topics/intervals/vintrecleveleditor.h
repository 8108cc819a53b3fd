#ifndef TOPICS_INTERVALS_VINTRECLEVELEDITOR_H
#define TOPICS_INTERVALS_VINTRECLEVELEDITOR_H

#include "data/levels/levelintervalgroup.h"
#include "editors/leveleditor.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TSelectControllers;
class TSelectIntervalsGrid;
class TVIntRecLevel;

// The page on which a teacher sets up an interval-recognition level: the
// simple and the compound intervals in their groups, the answer
// controllers, the interval alone or at the start or end of a melody, and a
// random or fixed starting note. In a melody there are neither harmonic nor
// compound intervals, no solfege controller and no fixed start.
class TVIntRecLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVIntRecLevelEditor(QWidget *parent);

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_startFixed_clicked();
    void context_clicked();

private:
    TVIntRecLevel *editedLevel() const;

    QWidget *m_customPage;
    TSelectIntervalsGrid *m_intervalsSimple;
    TSelectIntervalsGrid *m_intervalsCompound;
    TSelectControllers *m_selectControllers;
    QGroupBox *m_contextBox;
    QRadioButton *m_contextAlone;
    QRadioButton *m_contextMelody;
    QCheckBox *m_melodyStart;
    QCheckBox *m_melodyEnd;
    QGroupBox *m_startNoteBox;
    QRadioButton *m_startRandom;
    QRadioButton *m_startFixed;
    QButtonGroup *m_context;
    // The working copies behind the two grids.
    TLevelIntervalGroup m_simple;
    TLevelIntervalGroup m_compound;
};

#endif // TOPICS_INTERVALS_VINTRECLEVELEDITOR_H

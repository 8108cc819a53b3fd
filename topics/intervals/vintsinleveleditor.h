#ifndef TOPICS_INTERVALS_VINTSINLEVELEDITOR_H
#define TOPICS_INTERVALS_VINTSINLEVELEDITOR_H

#include "editors/leveleditor.h"

class QCheckBox;
class QPushButton;
class TSelectControllers;
class TSelectIntervalsGrid;
class TVIntSinLevel;

// The teacher's page for a custom interval-singing level: the grid of
// intervals sung above or below the given note, the on-screen instruments
// that show the notes as a help, the range and starting-note dialog, and
// whether the given note is a natural one.
class TVIntSinLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    static constexpr int formWidth = 548;
    static constexpr int formHeight = 399;
    static constexpr int gridMinWidth = 250;
    static constexpr int gridMinHeight = 300;

    explicit TVIntSinLevelEditor(QWidget *parent);

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    // Stores the grid first, so that the dialog's checks see the intervals
    // just ticked.
    void on_btnRangeStartNote_clicked();

private:
    TVIntSinLevel *singingLevel() const;

    QWidget *customPage;
    TSelectIntervalsGrid *intervals;
    QPushButton *btnRangeStartNote;
    QCheckBox *naturalStartNote;
    TSelectControllers *selectControllers;
};

#endif // TOPICS_INTERVALS_VINTSINLEVELEDITOR_H

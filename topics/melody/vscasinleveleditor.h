#ifndef TOPICS_MELODY_VSCASINLEVELEDITOR_H
#define TOPICS_MELODY_VSCASINLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVScaSinLevel;

namespace Ui {
class TVScaSinEditForm;
}

// The teacher's page for a scale-singing level: the directions the scales
// are sung in, the on-screen instruments that show the scale's notes, the
// range and starting note (in their dialog, checked against the directions
// chosen) and the scales. Singing takes no MIDI input and never shuts out
// the other answers, so neither is offered.
class TVScaSinLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVScaSinLevelEditor(QWidget *parent);
    ~TVScaSinLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_btnRangeStartNote_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVScaSinLevel *scaSinLevel() const;

    std::unique_ptr<Ui::TVScaSinEditForm> ui;
};

#endif // TOPICS_MELODY_VSCASINLEVELEDITOR_H

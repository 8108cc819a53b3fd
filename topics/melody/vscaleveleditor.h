#ifndef TOPICS_MELODY_VSCALEVELEDITOR_H
#define TOPICS_MELODY_VSCALEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVScaLevel;

namespace Ui {
class TVScaEditForm;
}

// The teacher's page for a scale-recognition level: the answer controllers
// on which the scale may be played back, a random or fixed starting note,
// the directions the scales are played in and the scales. A fixed starting
// note is chosen in its dialog when Fixed is clicked, where the directions
// leave the range room for it.
class TVScaLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVScaLevelEditor(QWidget *parent);
    ~TVScaLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_startFixed_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVScaLevel *scaLevel() const;

    std::unique_ptr<Ui::TVScaEditForm> ui;
};

#endif // TOPICS_MELODY_VSCALEVELEDITOR_H

#ifndef TOPICS_PITCH_VTUNLEVELEDITOR_H
#define TOPICS_PITCH_VTUNLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVTunLevel;

namespace Ui {
class TVTunEditForm;
}

// The teacher's page for a tuning level: the question types, the
// intervals, how many cents the second note is out of tune (1 to 40, heard
// as a unison with "Play") and how far a tuned answer may miss, never more
// than the mistuning. Storing marks the level row changed only where a
// value changed.
class TVTunLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVTunLevelEditor(QWidget *parent);
    ~TVTunLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    // Also stops the example and centres channel 2's bend it left.
    void storeLevel() override;

private slots:
    void on_tuning_slider_valueChanged(int value);
    void on_answer_slider_valueChanged(int value);
    void on_btnPlayExample_clicked();
    void on_question_2_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVTunLevel *tunLevel() const;
    // The hint under the mistuning, in the program's rhythm terminology.
    void showCentsInfo();

    std::unique_ptr<Ui::TVTunEditForm> ui;
};

#endif // TOPICS_PITCH_VTUNLEVELEDITOR_H

#ifndef TOPICS_PITCH_VPITCOMLEVELEDITOR_H
#define TOPICS_PITCH_VPITCOMLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVPitComLevel;

namespace Ui {
class TVPitComEditForm;
}

// The teacher's page for a pitch-comparison level: the question type, the
// interval range, the allowed notes, the directions the second note may
// take and, for two-note questions, its instrument. It keeps two rules
// while it is edited: melodies are played on one instrument, and a
// second note that may be the same needs a unison lower limit.
class TVPitComLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVPitComLevelEditor(QWidget *parent);
    ~TVPitComLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_questionType_currentIndexChanged(int index);
    void on_secondSame_clicked();

private:
    TVPitComLevel *pitComLevel() const;
    void applyQuestionTypeRule(int index);
    void applySameNoteRule();

    std::unique_ptr<Ui::TVPitComEditForm> ui;
};

#endif // TOPICS_PITCH_VPITCOMLEVELEDITOR_H

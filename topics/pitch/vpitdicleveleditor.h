#ifndef TOPICS_PITCH_VPITDICLEVELEDITOR_H
#define TOPICS_PITCH_VPITDICLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <array>
#include <memory>

class QAbstractButton;
class TVPitDicLevel;

namespace Ui {
class TVPitDicEditForm;
}

// The teacher's page for a pitch-dictation level: the question types, the
// clefs, the number of pitches, the key signatures, the answer
// controllers (only for questions notated on the staff), whether the first
// note is given and the answer may be played back, what is played before
// the pitches and, on a second tab, the melody tonalities the pitches come
// from. The melody part's rhythm settings stay as the level held them.
class TVPitDicLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVPitDicLevelEditor(QWidget *parent);
    ~TVPitDicLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_qtype_notate_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVPitDicLevel *pitDicLevel() const;

    // By the level's question type.
    std::array<QAbstractButton *, 2> m_questionTypeButtons{};
    std::unique_ptr<Ui::TVPitDicEditForm> ui;
};

#endif // TOPICS_PITCH_VPITDICLEVELEDITOR_H

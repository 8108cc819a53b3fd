#ifndef TOPICS_PITCH_VABSPITLEVELEDITOR_H
#define TOPICS_PITCH_VABSPITLEVELEDITOR_H

#include "editors/leveleditor.h"
#include "topics/pitch/vabspitlevel.h"

#include <array>
#include <memory>

class QAbstractButton;

namespace Ui {
class TVAbsPitEditForm;
}

// The teacher's page for an absolute-pitch level: the question types, how
// one-pitch questions sound (sine waves tuned from A, or MIDI), the chords,
// the smallest interval of two pitches, the allowed pitch classes, how the
// student answers, the MIDI instrument, and the range through the range
// dialog. The groups of a question type are enabled while it is checked;
// a disabled group keeps its choices.
class TVAbsPitLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVAbsPitLevelEditor(QWidget *parent);
    ~TVAbsPitLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_btnRange_clicked();
    void question_type_clicked();

private:
    TVAbsPitLevel *absPitLevel() const;

    std::unique_ptr<Ui::TVAbsPitEditForm> ui;
    // By the level's flag indexes; owned by the form.
    std::array<QAbstractButton *, TVAbsPitLevel::AnswerByCount> m_answerByButtons{};
    std::array<QAbstractButton *, TVAbsPitLevel::ChordTypeCount> m_chordButtons{};
    std::array<QAbstractButton *, TVAbsPitLevel::PlayMethodCount> m_playMethodButtons{};
    std::array<QAbstractButton *, TVAbsPitLevel::QuestionTypeCount> m_questionTypeButtons{};
};

#endif // TOPICS_PITCH_VABSPITLEVELEDITOR_H

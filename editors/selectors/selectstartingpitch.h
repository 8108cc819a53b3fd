#ifndef EDITORS_SELECTORS_SELECTSTARTINGPITCH_H
#define EDITORS_SELECTORS_SELECTSTARTINGPITCH_H

#include <QGroupBox>

#include <memory>

class QButtonGroup;

namespace Ui {
class select_starting_pitch;
}

// The box in which a teacher chooses what a question plays first so that
// the student hears the key: the tonic note, the tonic chord or a perfect
// cadence, by the level's starting-pitch value (0 chord, 1 note, 2
// cadence). The tonic note may be hidden (showNote).
class TSelectStartingPitch : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showNote READ showNote WRITE setShowNote)

public:
    explicit TSelectStartingPitch(QWidget *parent = nullptr);
    ~TSelectStartingPitch() override;

    // Checks the value's radio when it has one that is not hidden.
    void setStartingPitch(const int &value);
    // The checked radio's value, 0 when none is checked.
    void startingPitch(int &value) const;

    bool showNote() const;
    void setShowNote(bool show);

    QButtonGroup *buttons() const { return m_buttons; }

private:
    std::unique_ptr<Ui::select_starting_pitch> ui;
    QButtonGroup *m_buttons;
};

#endif // EDITORS_SELECTORS_SELECTSTARTINGPITCH_H

#ifndef EDITORS_SELECTORS_SELECTNOTES_H
#define EDITORS_SELECTORS_SELECTNOTES_H

#include <QGroupBox>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class notes_widget;
}

// The box in which the pitch level editors tick the pitch classes a level
// uses, one check box per semitone above C with enharmonic labels
// ("C#/Db"), and "All" and "None" buttons that touch enabled boxes only.
class TSelectNotes : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int noteCount = 12;

    explicit TSelectNotes(QWidget *parent = nullptr);
    ~TSelectNotes() override;

    // Flags by pitch class, C first; disabled boxes are set and read too.
    void load(const bool notes[noteCount]);
    void store(bool notes[noteCount]) const;

    QCheckBox *noteBox(int pitchClass) const;

private slots:
    void on_btnNotesSelect_clicked();
    void on_btnNotesClear_clicked();

private:
    void setEnabledBoxes(bool checked);

    std::unique_ptr<Ui::notes_widget> ui;
    std::array<QCheckBox *, noteCount> m_boxes{};
};

#endif // EDITORS_SELECTORS_SELECTNOTES_H

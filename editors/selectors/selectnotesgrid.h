#ifndef EDITORS_SELECTORS_SELECTNOTESGRID_H
#define EDITORS_SELECTORS_SELECTNOTESGRID_H

#include "theory/notename.h"

#include <QGroupBox>
#include <QList>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class notes_grid_widget;
}

// The box in which a level editor ticks spelled note names: a row per
// letter C to B, a column per accidental from double flat to double sharp,
// with "All" and "None" buttons that touch enabled boxes only.
class TSelectNotesGrid : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int noteCount = 35;

    explicit TSelectNotesGrid(QWidget *parent = nullptr);
    ~TSelectNotesGrid() override;

    // Checks exactly the listed notes, enabled or not.
    void load(const QList<TNoteName> &notes);
    // The checked notes in ascending order.
    void store(QList<TNoteName> &notes) const;

    QCheckBox *noteBox(TNoteName note) const;

private slots:
    // The note of a letter (0 C .. 6 B, else C) and an accidental (0 double
    // flat .. 4 double sharp, else natural).
    int noteFromNums(int letter, int accidental);
    void on_btnNotesSelect_clicked();
    void on_btnNotesClear_clicked();

private:
    void setEnabledBoxes(bool checked);

    std::unique_ptr<Ui::notes_grid_widget> ui;
    std::array<QCheckBox *, noteCount> m_boxes{};
};

#endif // EDITORS_SELECTORS_SELECTNOTESGRID_H

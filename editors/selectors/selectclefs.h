#ifndef EDITORS_SELECTORS_SELECTCLEFS_H
#define EDITORS_SELECTORS_SELECTCLEFS_H

#include "theory/cleftype.h"

#include <QGroupBox>

#include <array>
#include <memory>

class QCheckBox;
class TLevelClefs;

namespace Ui {
class clefs_widget;
}

// The check boxes of the clefs a notation level may use: treble and bass
// are shown, alto, tenor and a fifth box for the level's voice clef (the
// percussion clef, which an editor may relabel) are hidden until a
// property shows them. The shown boxes stand in one column or in a grid.
class TSelectClefs : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool trebleClef READ trebleClef WRITE setTrebleClef)
    Q_PROPERTY(bool altoClef READ altoClef WRITE setAltoClef)
    Q_PROPERTY(bool tenorClef READ tenorClef WRITE setTenorClef)
    Q_PROPERTY(bool bassClef READ bassClef WRITE setBassClef)
    Q_PROPERTY(bool percussionClef READ percussionClef WRITE setPercussionClef)
    Q_PROPERTY(QString percussionLabel READ percussionLabel WRITE setPercussionLabel)
    Q_PROPERTY(bool verticalLayout READ verticalLayout WRITE setVerticalLayout)

public:
    explicit TSelectClefs(QWidget *parent = nullptr);
    ~TSelectClefs() override;

    // Whether each box is shown (not hidden).
    bool trebleClef() const;
    void setTrebleClef(bool show);
    bool altoClef() const;
    void setAltoClef(bool show);
    bool tenorClef() const;
    void setTenorClef(bool show);
    bool bassClef() const;
    void setBassClef(bool show);
    bool percussionClef() const;
    void setPercussionClef(bool show);
    QString percussionLabel() const;
    void setPercussionLabel(const QString &label);
    bool verticalLayout() const { return m_verticalLayout; }
    void setVerticalLayout(bool vertical);

    // By clef type; ctNone has no box.
    bool isChecked(int clefType) const;
    void setChecked(int clefType, bool checked);
    // Treble, then bass.
    void setTrebleBass(const bool clefs[2]);
    void trebleBass(bool clefs[2]) const;

    // The voice box only when the part allows the voice clef.
    void load(const TLevelClefs &clefs);
    void store(TLevelClefs &clefs) const;

    void adjustToContents();

    QCheckBox *clefBox(int clefType) const;

private:
    void showBox(int clefType, bool show);
    void layOut();

    std::unique_ptr<Ui::clefs_widget> ui;
    // By clef type.
    std::array<QCheckBox *, TClefTypeClass::ClefTypeMax + 1> m_boxes{};
    bool m_verticalLayout = true;
};

#endif // EDITORS_SELECTORS_SELECTCLEFS_H

#ifndef EDITORS_PANELS_LEVELEDITORMELODY_H
#define EDITORS_PANELS_LEVELEDITORMELODY_H

#include "core/base/busyflag.h"
#include "data/levels/levelmelody.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class melodyOptions;
}

// The tonalities of generated melodies, as a topic editor places it on a
// tab, and per tonality its scale degrees, the groups of degrees (note
// sets) that use only those degrees, and the largest melodic interval.
// Major and harmonic minor are offered; the panel keeps the settings of
// both while it is open, shows the current row's, and stores only the
// checked tonalities. The first degree is always used.
class TLevelEditorMelody : public QWidget
{
    Q_OBJECT

public:
    explicit TLevelEditorMelody(QWidget *parent = nullptr);
    ~TLevelEditorMelody() override;

    // Takes the level's major and harmonic-minor settings; other
    // tonalities are left out.
    void load(const TLevelMelody &level);
    // Replaces the level's tonalities by the checked ones.
    void store(TLevelMelody &level);

private slots:
    void on_tonalities_itemSelected(int row);
    void on_tonalities_itemToggled(int row, bool checked);
    void scaleDegree_toggled();

private:
    void showTonality(int row);
    void fillNoteSets(const QList<int> &checkedNoteSets);
    QList<int> checkedDegrees() const;
    void storeControls();

    std::unique_ptr<Ui::melodyOptions> ui;
    // The row on show, -1 for none.
    int m_current = -1;
    TBusyFlag m_updating;
    std::array<QCheckBox *, 7> m_degrees{};
    // An item per row of the tonality list, in row order.
    TLevelMelody m_copy;
};

#endif // EDITORS_PANELS_LEVELEDITORMELODY_H

#ifndef EDITORS_PANELS_LEVELEDITORMELODYRHYTHM_H
#define EDITORS_PANELS_LEVELEDITORMELODYRHYTHM_H

#include "core/base/busyflag.h"
#include "data/levels/levelmelodyrhythm.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class melodyRhythmOptions;
}

// The rhythmic frame of generated melodies, as a topic editor places it on
// a tab: the number of bars, the simple and compound time signatures, and
// per metre family a rhythm difficulty, rests, quaver triplets (simple time
// only) and a tempo. A difficulty that does not allow rests, 3/4 or
// triplets disables and unchecks them. The note values each difficulty
// uses are worded with the rhythm names of the program settings.
class TLevelEditorMelodyRhythm : public QWidget
{
    Q_OBJECT

public:
    explicit TLevelEditorMelodyRhythm(QWidget *parent = nullptr);
    ~TLevelEditorMelodyRhythm() override;

    void load(const TLevelMelodyRhythm &level);
    // Writes the bars, time signatures and the rhythm settings of both
    // metre families; the part's other fields stay as they are.
    void store(TLevelMelodyRhythm &level) const;

private slots:
    void simpleRhythmLevelChanged();
    void compoundRhythmLevelChanged();

private:
    std::unique_ptr<Ui::melodyRhythmOptions> ui;
    TBusyFlag m_updating;
    // In the order of the part's time-signature flags.
    std::array<QCheckBox *, TLevelMelodyRhythm::timeSigCount> m_timeSigs{};
};

#endif // EDITORS_PANELS_LEVELEDITORMELODYRHYTHM_H

#ifndef EDITORS_PANELS_LEVELEDITORRHYTHM_H
#define EDITORS_PANELS_LEVELEDITORRHYTHM_H

#include "core/base/busyflag.h"
#include "data/levels/levelrhythm.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class formLevelEditorRhythm;
}

class TRhythmGenerator;

// The box in which a teacher sets, per time signature of a rhythm level,
// how its rhythms are made: note values, bars, tempos, anacrusis,
// syncopation, percussive or melodic playing, specific and tuplet fragments
// and the tapping accuracy. The list shows one time signature at a time; the
// box keeps an entry for every listed time signature while it is open and
// writes back only the checked ones.
class TLevelEditorRhythm : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int fixedNumBars READ fixedNumBars WRITE setFixedNumBars)
    Q_PROPERTY(TRestsVisible restsVisible READ restsVisible WRITE setRestsVisible)
    Q_PROPERTY(bool melodicAllowed READ melodicAllowed WRITE setMelodicAllowed)
    Q_PROPERTY(bool showAnacrusis READ showAnacrusis WRITE setShowAnacrusis)
    Q_PROPERTY(bool showSyncopation READ showSyncopation WRITE setShowSyncopation)
    Q_PROPERTY(bool showPlay READ showPlay WRITE setShowPlay)
    Q_PROPERTY(bool showAccuracy READ showAccuracy WRITE setShowAccuracy)

public:
    // When rests are among the offered note values.
    enum TRestsVisible { showRests = 0, showIfMelodic = 1, hideRests = 2 };
    Q_ENUM(TRestsVisible)

    explicit TLevelEditorRhythm(QWidget *parent = nullptr);
    ~TLevelEditorRhythm() override;

    // Forces the level's bar counts when fixedNumBars is set; changes
    // nothing else in it.
    void load(TLevelRhythm &level);
    void store(TLevelRhythm &level);

    int fixedNumBars() const { return m_fixedNumBars; }
    void setFixedNumBars(int bars) { m_fixedNumBars = bars; }
    TRestsVisible restsVisible() const { return m_restsVisible; }
    void setRestsVisible(TRestsVisible visible) { m_restsVisible = visible; }
    bool melodicAllowed() const { return m_melodicAllowed; }
    void setMelodicAllowed(bool allowed);
    bool showAnacrusis() const;
    void setShowAnacrusis(bool show);
    bool showSyncopation() const;
    void setShowSyncopation(bool show);
    bool showPlay() const;
    void setShowPlay(bool show);
    bool showAccuracy() const;
    void setShowAccuracy(bool show);

signals:
    void numBarsMaxChanged(int bars);

private slots:
    void on_bars_max_valueChanged(int value);
    void on_btnTempoDefault_clicked();
    void on_choose_fragments_clicked();
    void on_choose_tuplet_fragments_clicked();
    void on_play_melodic_clicked();
    void on_play_percussive_clicked();
    void on_timesigs_itemSelected(int row);
    void on_timesigs_itemToggled(int row, bool checked);
    void on_use_specific_fragments_clicked();

private:
    TLevelRhythmTimeSig *currentEntry();
    void showTimeSig(int row);
    void storeControls();
    // Stores the controls and shows the entry again, so that the stored
    // note values follow the offered ones.
    void refreshCurrent();
    void updateCounts();
    bool restsOffered(const TLevelRhythmTimeSig &entry) const;
    void keepOnePlayChecked();
    void updateOptionsBox();
    // Lets the teacher choose from the generator's candidates; true when the
    // choice was accepted, with the chosen numbers in chosen.
    bool chooseFragments(const TRhythmGenerator &generator, bool tuplets, QList<int> &chosen);

    std::unique_ptr<Ui::formLevelEditorRhythm> ui;
    QList<TDuration> m_choices;
    int m_current = -1;
    int m_fixedNumBars = 0;
    TRestsVisible m_restsVisible = showIfMelodic;
    bool m_melodicAllowed = true;
    TBusyFlag m_updating;
    TLevelRhythm m_copy;
};

#endif // EDITORS_PANELS_LEVELEDITORRHYTHM_H

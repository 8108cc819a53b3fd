#ifndef TOPICS_HARMONY_VCHOPROLEVELEDITOR_H
#define TOPICS_HARMONY_VCHOPROLEVELEDITOR_H

#include "editors/leveleditor.h"

#include <QList>

#include <array>
#include <memory>

class TButtonGroup;
class TChoProLevel;

namespace Ui {
class TVChoProEditForm;
}

// The teacher's page for a level of the chord-progression and
// part-dictation topics. "Custom Level" sets for each voice and the chord
// names whether the student enters, sees or does not see it (part
// dictation only), the key-setting chords, key signatures, chord symbols,
// the given first chord and notes, answer playback, tempo, time
// signature, length and number of cadences, whose choice follows the
// length; "Chords and Cadences" holds the harmony panel with the chords
// the topic offers.
class TVChoProLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    // A length range of the spin boxes.
    struct Range
    {
        int minimum;
        int maximum;
    };

    explicit TVChoProLevelEditor(QWidget *parent);
    ~TVChoProLevelEditor() override;

    // The chords the harmony panel offers to the advanced or the basic topics.
    static QList<int> offeredChords(bool advanced);
    // The lengths a time signature allows, in bars or in chords.
    static Range lengthRange(int timeSig, bool advanced, bool inBars);

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_number_cadences_currentIndexChanged(int index);
    void length_valueChanged();
    void lengthTypes_clicked();
    void timeSigs_clicked(int id);
    void voiceOption_clicked();

private:
    // The edited level as this family's level; null without one.
    TChoProLevel *choProLevel() const;
    void applyLengthRanges(int timeSig);
    void enableLengths();
    // The cadence items the length allows, the index kept where it can be.
    void fillCadences(int index);
    bool elementEntered(int element) const;

    std::unique_ptr<Ui::TVChoProEditForm> ui;
    TButtonGroup *m_timeSigs;
    TButtonGroup *m_lengthTypes;
    // By element: 0 bass ... 4 chord names; ids 0 Enter, 1 Show, 2 Hide.
    std::array<TButtonGroup *, 5> m_elements{};
    bool m_loading = false;
    bool m_advanced = false;
    QList<int> m_chordNums;
};

#endif // TOPICS_HARMONY_VCHOPROLEVELEDITOR_H

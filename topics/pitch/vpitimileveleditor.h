#ifndef TOPICS_PITCH_VPITIMILEVELEDITOR_H
#define TOPICS_PITCH_VPITIMILEVELEDITOR_H

#include "editors/leveleditor.h"
#include "theory/catalogues/midiinstrument.h"

#include <memory>

class TVPitImiLevel;

namespace Ui {
class TVPitImiEditForm;
}

// The teacher's page for a pitch-imitation level: the pitch classes that
// may be asked, whether the note's name and staff are shown, whether it
// stays in the voice range, whether another octave counts, and the
// instrument that plays it: the syllabus's, or one of the 35 instruments a
// drill may choose at random, named as the MIDI instrument catalogue names
// them.
class TVPitImiLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVPitImiLevelEditor(QWidget *parent);
    ~TVPitImiLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_instrument_syllabus_toggled();

private:
    // The edited level as this topic's level; null without one.
    TVPitImiLevel *pitImiLevel() const;
    void fillInstruments();

    std::unique_ptr<Ui::TVPitImiEditForm> ui;
    // The catalogue's records of the instruments offered, in its order.
    TMidiInstrumentList m_instruments{false};
};

#endif // TOPICS_PITCH_VPITIMILEVELEDITOR_H

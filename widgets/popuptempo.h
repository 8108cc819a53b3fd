#ifndef WIDGETS_POPUPTEMPO_H
#define WIDGETS_POPUPTEMPO_H

#include "core/base/busyflag.h"
#include "widgets/popupdialog.h"

#include <memory>

namespace Ui {
class PopUpTempo;
}

class QLabel;
class QSlider;

// A pop-up tempo slider (20 to 360 beats per minute) that sets the tempo of
// the MIDI player at once and follows every tempo the player reports, with
// the beat unit of the current metre shown as a note before "= n".
//
// The note comes from the notation view and the tempo from the sound layer,
// both above the widgets; each installs its hooks when the application
// starts (notation/view/notationduration.cpp, sound/audiosystem.cpp). A
// pop-up built without beat-unit hooks shows "= n" alone; without player
// hooks its slider only emits userSetTempo and no tempo report reaches it.
class TPopUpTempo : public TPopUpDialog
{
    Q_OBJECT

public:
    struct BeatUnitHooks
    {
        // A child of parent that shows a crotchet.
        QWidget *(*create)(QWidget *parent) = nullptr;
        // Shows a duration code with dots on a widget that create made.
        void (*show)(QWidget *unit, int duration, int dots) = nullptr;
    };
    struct PlayerHooks
    {
        // Connects the player's tempo reports to popup's midi_tempoChanged.
        void (*connectReports)(TPopUpTempo *popup) = nullptr;
        void (*setTempo)(int bpm) = nullptr;
    };

    // Each returns the hooks it replaces.
    static BeatUnitHooks installBeatUnit(const BeatUnitHooks &hooks);
    static PlayerHooks installPlayer(const PlayerHooks &hooks);

    explicit TPopUpTempo(QWidget *parent);
    ~TPopUpTempo() override;

    void setBeatUnitVisible(bool visible);

    QSlider *tempoSlider() const;
    QLabel *tempoText() const;
    // Null when no beat-unit hooks were installed.
    QWidget *beatUnit() const { return m_beatUnit; }

signals:
    void userSetTempo(int tempo);

public slots:
    void on_tempoSlider_valueChanged(int value);
    void midi_tempoChanged(int tempo, int beatDuration, int beatDots);

protected:
    void adjustPopupSize() override;
    void fitToSpace(const QSize &available) override;

private:
    std::unique_ptr<Ui::PopUpTempo> ui;
    // Set while the pop-up moves the slider itself.
    TBusyFlag m_updating;
    // The hooks that made the beat unit.
    BeatUnitHooks m_beatUnitHooks;
    QWidget *m_beatUnit = nullptr;
};

#endif // WIDGETS_POPUPTEMPO_H

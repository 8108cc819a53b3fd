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
class TNotationDuration;

// A pop-up tempo slider (20 to 360 beats per minute) that sets the tempo of
// the MIDI player at once and follows every tempo the player reports, with
// the beat unit of the current metre shown as a note before "= n".
class TPopUpTempo : public TPopUpDialog
{
    Q_OBJECT

public:
    explicit TPopUpTempo(QWidget *parent);
    ~TPopUpTempo() override;

    void setBeatUnitVisible(bool visible);

    QSlider *tempoSlider() const;
    QLabel *tempoText() const;
    TNotationDuration *beatUnit() const { return m_beatUnit; }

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
    TNotationDuration *m_beatUnit = nullptr;
};

#endif // WIDGETS_POPUPTEMPO_H

#ifndef STUDENT_VABSPITINFOWIDGET_H
#define STUDENT_VABSPITINFOWIDGET_H

#include "theory/notename.h"

#include <QGroupBox>

#include <memory>

namespace Ui {
class TVAbsPitInfoWidget;
}

class TToneGen;

// The absolute-pitch keyboard of a lesson page: one octave of piano keys
// that sound while they are held, either as MIDI notes or as a sine tone
// whose A the student tunes between 435 and 445 Hz.
class TVAbsPitInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TVAbsPitInfoWidget(QWidget *parent = nullptr);
    ~TVAbsPitInfoWidget() override;

private slots:
    void on_piano_pianoEvent(TNoteName noteName, int octave, int velocity);
    void on_useSineWave_toggled(bool checked);

private:
    std::unique_ptr<TToneGen> m_toneGen;
    std::unique_ptr<Ui::TVAbsPitInfoWidget> ui;
};

#endif // STUDENT_VABSPITINFOWIDGET_H

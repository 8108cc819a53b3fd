#ifndef DRILL_INSTRUMENTS_TEMPOINPUT_H
#define DRILL_INSTRUMENTS_TEMPOINPUT_H

#include <QWidget>

#include <memory>

class TComboBox;
class TNotationDuration;

namespace Ui {
class TempoInput;
}

// The tempo field of the forms that describe a piece of music: the beat
// unit of the time signature as a note, "=" and a list of the tempos 360
// down to 20. The number is never converted between metres; only the note
// follows the time signature.
class TTempoInput : public QWidget
{
    Q_OBJECT

public:
    explicit TTempoInput(QWidget *parent = nullptr);
    ~TTempoInput() override;

    // The tempo chosen; 0 when none is.
    int tempo() const;
    // Chooses the tempo (none when the list lacks it) and shows the beat
    // unit of the time signature (a TTimeSigClass code).
    void setTempo(int timeSig, int tempo);

    TComboBox *tempoList() const;
    const TNotationDuration *beat() const { return m_beat; }

signals:
    // The tempo of the item now current; -1 when none is.
    void tempoChanged(int value);

private slots:
    void on_tempo_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::TempoInput> ui;
    TNotationDuration *m_beat = nullptr;
};

#endif // DRILL_INSTRUMENTS_TEMPOINPUT_H

#ifndef DRILL_INSTRUMENTS_PIANOWIDGET_H
#define DRILL_INSTRUMENTS_PIANOWIDGET_H

#include "drill/instruments/soundingnotes.h"
#include "sound/spelledinstrument.h"
#include "theory/notename.h"

#include <QMap>
#include <QWidget>

// The on-screen piano, keys 21 to 105. For now it keeps the notes shown as
// sounding, the spelling of its note labels and whether black keys take
// sharps; it reports its keys with pianoEvent.
class TPianoWidget : public QWidget, public TSpelledInstrument
{
    Q_OBJECT
    Q_PROPERTY(bool treatAsSharp READ treatAsSharp WRITE setTreatAsSharp)

public:
    static constexpr int LowestKey = 21;
    static constexpr int HighestKey = 105;

    explicit TPianoWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QObject *instrumentObject() override { return this; }
    // Keys outside the keyboard are not shown.
    void showNoteOn(const TPitch &pitch, int state) override;
    void showNoteOff(const TPitch &pitch) override;
    void setNoteLabels(const QMap<int, TNoteName> &spelling) override;
    void setTreatAsSharp(bool sharp) override;

    bool treatAsSharp() const { return m_treatAsSharp; }
    const QMap<int, TNoteName> &noteSpelling() const { return m_noteSpelling; }
    const TSoundingNotes &soundingNotes() const { return m_soundingNotes; }

signals:
    // A key went down (velocity above 0) or up (velocity 0).
    void pianoEvent(TNoteName noteName, int octave, int velocity);

private:
    QMap<int, TNoteName> m_noteSpelling;
    bool m_treatAsSharp = false;
    TSoundingNotes m_soundingNotes;
};

#endif // DRILL_INSTRUMENTS_PIANOWIDGET_H

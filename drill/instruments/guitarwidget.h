#ifndef DRILL_INSTRUMENTS_GUITARWIDGET_H
#define DRILL_INSTRUMENTS_GUITARWIDGET_H

#include "drill/instruments/soundingnotes.h"
#include "sound/spelledinstrument.h"
#include "theory/notename.h"

#include <QMap>
#include <QWidget>

// The on-screen guitar fretboard. For now it keeps the notes shown as
// sounding, the spelling of its note labels and whether notes outside that
// spelling take sharps; it reports its positions with guitarEvent.
class TGuitarWidget : public QWidget, public TSpelledInstrument
{
    Q_OBJECT
    Q_PROPERTY(bool treatAsSharp READ treatAsSharp WRITE setTreatAsSharp)

public:
    explicit TGuitarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QObject *instrumentObject() override { return this; }
    void showNoteOn(const TPitch &pitch, int state) override;
    void showNoteOff(const TPitch &pitch) override;
    void setNoteLabels(const QMap<int, TNoteName> &spelling) override;
    void setTreatAsSharp(bool sharp) override;

    bool treatAsSharp() const { return m_treatAsSharp; }
    const QMap<int, TNoteName> &noteSpelling() const { return m_noteSpelling; }
    const TSoundingNotes &soundingNotes() const { return m_soundingNotes; }

signals:
    // A position went down (noteOn) or up.
    void guitarEvent(TNoteName noteName, int octave, bool noteOn);

private:
    QMap<int, TNoteName> m_noteSpelling;
    bool m_treatAsSharp = false;
    TSoundingNotes m_soundingNotes;
};

#endif // DRILL_INSTRUMENTS_GUITARWIDGET_H

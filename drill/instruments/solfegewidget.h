#ifndef DRILL_INSTRUMENTS_SOLFEGEWIDGET_H
#define DRILL_INSTRUMENTS_SOLFEGEWIDGET_H

#include "drill/instruments/soundingnotes.h"
#include "sound/noteinstrument.h"
#include "theory/notename.h"

#include <QWidget>

// The on-screen solfege ladder. For now it keeps the notes shown as
// sounding and reports its keys with solfegeEvent.
class TSolfegeWidget : public QWidget, public TNoteInstrument
{
    Q_OBJECT

public:
    explicit TSolfegeWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QObject *instrumentObject() override { return this; }
    void showNoteOn(const TPitch &pitch, int state) override;
    void showNoteOff(const TPitch &pitch) override;

    const TSoundingNotes &soundingNotes() const { return m_soundingNotes; }

signals:
    // A key went down (on) or up.
    void solfegeEvent(TNoteName note, int octave, bool on);

private:
    TSoundingNotes m_soundingNotes;
};

#endif // DRILL_INSTRUMENTS_SOLFEGEWIDGET_H

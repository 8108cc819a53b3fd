#ifndef TOPICS_MELODY_VSIGSINDRILLFORM_H
#define TOPICS_MELODY_VSIGSINDRILLFORM_H

#include "drill/kit/singingdrillform.h"

#include <QColor>
#include <QList>
#include <QMetaObject>

class QLabel;
class TNotation;
class TPitch;
class TVSigSinDrill;

// The window of one sight-singing question: the melody on one centred line
// of whole notes with a light under each, the key context (and the first
// note) played, and the singing followed note by note through the note
// input hub: every note heard is the answer for the current note, lights
// its light (green, red or yellow when the level judges each note, else
// blue) and moves the green bar on, scrolled into view; the question ends
// after the last note, right or wrong.
class TVSigSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 600;
    static constexpr int formHeight = 400;
    // The tempo of the key context, in crotchets a minute.
    static constexpr int contextTempo = 180;

    TVSigSinDrillForm(TDrill *drill, QWidget *parent);

    void retranslate() override;
    void playQuestion() override;
    void showQuestion() override;

    TNotation *notation() const { return m_notation; }
    // The lights under the notes, in note order.
    const QList<QWidget *> &noteLights() const { return m_noteLights; }
    // The note being sung; -1 while the answer is reset.
    int currentNote() const { return m_currentNote; }

protected:
    // No note sung, every light dark, the first note current.
    void resetAnswer() override;
    // Every note heard answers the current note; advance ends the question
    // after the last one.
    bool takeSungNote(TNoteName name, int octave) override;

private:
    // The next note becomes current: its bar green and its light in view;
    // after the last note the question ends.
    void advance();
    // The light's colour for a note sung against the current note.
    QColor lightColour(const TPitch &sung) const;

    TVSigSinDrill *const m_drill;
    int m_currentNote = 0;
    TNotation *m_notation = nullptr;
    QList<QWidget *> m_noteLights;
};

#endif // TOPICS_MELODY_VSIGSINDRILLFORM_H

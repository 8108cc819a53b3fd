#ifndef TOPICS_PITCH_VPITDICDRILLFORM_H
#define TOPICS_PITCH_VPITDICDRILLFORM_H

#include "drill/kit/notationanswerform.h"
#include "theory/notename.h"

#include <QList>
#include <QMetaObject>
#include <QVector>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QIntValidator;
class QPushButton;
class TNotation;
class TNotationPart;
class TVPitDicDrill;
class TfrmNotePalette;

// The window of one pitch-dictation question: the instructions, a staff
// with one empty bar per pitch, and either the note palette (notation
// questions) or seven scale-degree buttons with a one-digit box under
// each bar (scale-degree questions). Notes from the on-screen instruments,
// a MIDI keyboard or the microphone, mouse entry on the staff, the degree
// buttons and the boxes all write into the current bar, lit green, and
// move it on, back to the first answer bar after the last; a given first
// note is never current. A scale degree is written as the note of that
// degree nearest the bar's question pitch, so that the drill marks both
// question types alike.
class TVPitDicDrillForm : public TNotationAnswerForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 711;
    static constexpr int formHeight = 377;
    static constexpr int degreeCount = 7;

    TVPitDicDrillForm(TVPitDicDrill *drill, QWidget *parent);

    QFrame *palettePanel() const { return m_palettePanel; }
    QPushButton *degreeButton(int degree) const;
    // The boxes under the bars of a scale-degree question, in bar order.
    const QList<QWidget *> &degreeBoxes() const { return m_degreeBoxes; }
    // The bar the next answer note goes into; -1 before the answer starts.
    int currentBar() const { return m_currentBar; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void playQuestion() override;
    void startAnswer() override;
    void showQuestion() override;
    void storeAnswer() override;

protected slots:
    void playMyAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

private slots:
    void on_notation_Clicked();
    void editbox_edited(const QString &text);
    void noteOn(TNoteName name, int octave);
    void scaleDegree_clicked(int degree);

private:
    void buildDegreePalette();
    // The next bar becomes current (the first answer bar after the last)
    // and is lit; the boxes and the note hub follow it.
    void nextBar();
    // The staff's single part; null before a question is shown.
    TNotationPart *staffPart() const;
    // Replaces the bar's note by one whole note.
    void writeBarNote(int bar, const TMidiPlayNote &note);
    bool isScaleDegreeQuestion() const;
    void buildDegreeBoxes(bool otherEntryAllowed);

    TVPitDicDrill *const m_drill;
    int m_currentBar = 0;
    QButtonGroup *m_degreeButtons = nullptr;
    QVector<int> m_allowedDegrees;
    QIntValidator *m_degreeValidator = nullptr;
    QList<QWidget *> m_degreeBoxes;
    QFrame *m_palettePanel = nullptr;
    QGroupBox *m_scaleDegreePalette = nullptr;
    QList<QPushButton *> m_degreeButtonList;
    QMetaObject::Connection m_noteOnConnection;
};

#endif // TOPICS_PITCH_VPITDICDRILLFORM_H

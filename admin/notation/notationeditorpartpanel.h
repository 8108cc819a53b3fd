#ifndef ADMIN_NOTATION_NOTATIONEDITORPARTPANEL_H
#define ADMIN_NOTATION_NOTATIONEDITORPARTPANEL_H

#include <QCoreApplication>

class QColor;
class QObject;
class QWidget;
class TNotationMeasure;
class TNotationPart;
struct TNotationEditorState;

namespace Ui {
class NotationEditor;
}

// The notation editor's part panel and the panel of that part's measure in
// the current bar: shows the part the part list has current, its staff,
// clef, key, instrument and voice colours, and the measure's labels and
// background, and stores each change the teacher makes there.
class TNotationEditorPartPanel
{
    Q_DECLARE_TR_FUNCTIONS(TNotationEditorPartPanel)

public:
    // The key-signature item without accidentals: sharps before it, flats
    // after.
    static constexpr int noAccidentalsItem = 7;

    // The colour and label dialogs open over page.
    TNotationEditorPartPanel(Ui::NotationEditor &ui, TNotationEditorState &state, QWidget *page);

    TNotationPart *part() const { return m_part; }
    int index() const { return m_index; }
    void show();
    // The part and its measure forgotten before the score lets them go.
    void clear();
    void showMeasure(int barIndex);
    void fillInstruments(bool drums);

    void setFlag(bool TNotationPart::*flag, int state);
    void storeName();
    void setEditable(bool editable);
    void setClefType(int index);
    void setClefShift(int shift);
    void setChannel(int channel);
    void setGroup(int group);
    void setStaffLines(int index);
    void setKeySignature(int index);
    void setVoiceStemDirection(int voice, int direction);
    void storeInstrument();

    QWidget *voiceSwatch(int voice) const;
    // The voice whose swatch widget is, -1 for another widget.
    int voiceOfSwatch(const QObject *widget) const;
    void pickVoiceColour(int voice);
    void pickMeasureColour();
    void editMeasureLabels(bool above);
    void storeMeasureTransparent();

private:
    // The swatch shows the colour; its KorvelBG property keeps its name,
    // "transparent" for a fully transparent one.
    static void setSwatchColour(QWidget *swatch, const QColor &colour);

    Ui::NotationEditor &m_ui;
    TNotationEditorState &m_state;
    QWidget *m_page;
    TNotationPart *m_part = nullptr;
    int m_index = -1;
    TNotationMeasure *m_measure = nullptr;
};

#endif // ADMIN_NOTATION_NOTATIONEDITORPARTPANEL_H

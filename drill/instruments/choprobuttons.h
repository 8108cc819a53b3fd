#ifndef DRILL_INSTRUMENTS_CHOPROBUTTONS_H
#define DRILL_INSTRUMENTS_CHOPROBUTTONS_H

#include "theory/choprosymbolstyle.h"
#include "theory/generators/harmony/harlabeloptions.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class TButtonGroup;
class TChordButton;
class THar_DBChord;

namespace Ui {
class TChoProButtons;
}

// The palette from which a student picks the chords of a chord progression
// as figured symbols: a scrolling row of group boxes of chord buttons, one
// per chord of the harmony data, and an "Applied Chords" box that builds an
// applied chord from a type in its combo box and a base button. Whatever is
// picked leaves as one chord number through chordClicked: a chord number,
// an applied chord's number (500 and up) or -1 for no chord. The owner
// chooses the chords offered with setupChords and mirrors its own selection
// back with setCheckedChord.
class TChoProButtons : public QFrame
{
    Q_OBJECT

public:
    // The chord numbers the palette has buttons for run up to this one.
    static constexpr int LastChordNumber = 151;

    explicit TChoProButtons(QWidget *parent = nullptr);
    ~TChoProButtons() override;

    // The chord labels of a symbol style, as the palette and the score's
    // chord symbols write them.
    static THar_LabelOptions labelOptions(const TChoProSymbolStyle &style);
    // The symbol style of a level's or a generator's label options.
    static TChoProSymbolStyle symbolStyle(const THar_LabelOptions &options);

    // An empty allowed list allows every number. In editor mode the chords
    // are arranged by the key of their group box and applied chords are
    // offered; otherwise each chord's own key flags decide.
    void setupChords(const QList<int> &allowed, const QList<int> &excluded,
                     const TChoProSymbolStyle &style, int tonality, bool editorMode);
    // Shows a chord (applied chords included) as picked; n <= 0 shows none.
    void setCheckedChord(int chordNum);
    // Unchecks every chord and base button; emits nothing.
    void clearChecked();
    // The chord's symbol with its figure separators, in the style and
    // tonality of the last setupChords; empty for numbers <= 0.
    QString chordSymbolText(int chordNum) const;
    void setClearButtonsVisible(bool visible);
    // The minimum width of the scrolled contents after the last setupChords.
    int contentsMinimumWidth() const { return m_contentsMinimumWidth; }

signals:
    void chordClicked(int chordNum);
    void clearAll();

private slots:
    void appliedBaseGroup_clicked(int base);
    void chordGroup_clicked(int id);
    void on_appliedCombo_currentIndexChanged(int index);
    void on_btnClearChord_clicked();

private:
    // What stands for one chord number: its record of the harmony data and
    // its button (both null when the number has no record or no button),
    // and the key of the button's group box (1 major, 2 minor, 0 neutral).
    struct ChordEntry
    {
        THar_DBChord *chord = nullptr;
        TChordButton *button = nullptr;
        int key = 0;
    };

    ChordEntry &entry(int chordNum) { return m_chords[size_t(chordNum - 1)]; }
    void fillChordTable();
    void placeChords41To43(int tonality, bool editorMode);
    void moveChord(int chordNum, TChordButton *from, TChordButton *to);
    void hideEmptyColumns();
    void showBoxesInUse(const TChoProSymbolStyle &style);
    void narrowForSmallScreens();
    void setupApplied(const TChoProSymbolStyle &style, int tonality);
    void emitAppliedChord(int base);

    std::unique_ptr<Ui::TChoProButtons> ui;
    std::array<ChordEntry, LastChordNumber> m_chords;
    TButtonGroup *m_chordGroup;
    TButtonGroup *m_appliedBaseGroup;
    TChoProSymbolStyle m_style;
    int m_tonality = 0;
    int m_contentsMinimumWidth = 0;
};

#endif // DRILL_INSTRUMENTS_CHOPROBUTTONS_H

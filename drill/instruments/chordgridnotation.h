#ifndef DRILL_INSTRUMENTS_CHORDGRIDNOTATION_H
#define DRILL_INSTRUMENTS_CHORDGRIDNOTATION_H

#include "notation/view/notation.h"

#include <QColor>
#include <QList>
#include <QVector>

class TChordFrame;
class THar_DBChord;
class THar_Generator;
class TfrmNotePalette;

// The question of the figured chord-progression and part-dictation drills:
// the four-part harmony on a treble and a bass staff, the asked voices open
// for note entry, and a row of chord-symbol cells under the chords. The
// student picks a cell by clicking it or the note above it; the drill form
// writes the chord chosen on its palette into the picked cell.
class TChordGridNotation : public TNotation
{
    Q_OBJECT

public:
    // Item modes: items 0 to 3 are the voices (0 bass, 1 tenor, 2 alto,
    // 3 soprano), item 4 the chord symbols.
    static constexpr int itemAsked = 0;
    static constexpr int itemShown = 1;
    static constexpr int symbolItem = 4;
    static constexpr int voiceCount = 4;
    // The cells' size and the room every event keeps for its cell.
    static constexpr int cellWidth = 65;
    static constexpr int cellHeight = 32;

    // Where a voice of the generator stands in the score.
    struct VoicePlace
    {
        int part;
        int voice;
        int stemDirection;
        QColor askedColour;
    };
    static VoicePlace voicePlace(int voice);

    explicit TChordGridNotation(QWidget *parent = nullptr);

    void setupQuestion(const THar_Generator &generator, bool firstSymbolGiven,
                       bool firstNotesGiven, bool useKeySignature, const QVector<int> &itemModes,
                       TfrmNotePalette *palette);
    // Items 0 to 3 reset that voice's answer, item 4 the answer cells; the
    // first free cell is selected.
    void clearElements(const THar_Generator &generator, bool firstNotesGiven,
                       const QList<int> &elements);
    void clearAnswers();
    // Selects the cell at the position unless it is given (else none).
    void selectPosition(int position, bool scroll);
    void setChord(int position, int chordNum, const QString &text);
    // 0 outside the cells or for an empty one.
    int chordAt(int position) const;
    // Every cell's chord number in order, given cells included.
    void chordAnswers(QList<int> &out) const;
    // -1 when no cell is selected.
    int selectedPosition() const { return m_currentIndex; }
    const QList<TChordFrame *> &answerFrames() const { return m_frames; }

    // The index, over the whole clicked part, of the first voice-0 event at
    // or after the position of the score's last click; -1 without a
    // clicked measure.
    static int clickedEventIndex(const TNotationScore &score);
    // A given cell shows white behind its grey symbol.
    static void whitenDisabledBase(QWidget *cell);
    // The figured symbol text of a chord in the generator's key and style.
    static QString symbolText(const THar_Generator &generator, const THar_DBChord &chord);

signals:
    void answerClicked(int index, int chordNum);

private slots:
    void answerClicked();
    void notationClicked();

private:
    // The voice's notes turned to rests, the first kept when given.
    void fillAskedVoice(const THar_Generator &generator, int voice, bool firstNotesGiven);
    // The part that holds the voice's staff now that unused parts are gone.
    TNotationPart *partOfVoice(int voice) const;
    // Selects the enabled frame at index, deselects the others.
    bool selectFrame(int index);

    QList<TChordFrame *> m_frames;
    int m_currentIndex = -1;
};

#endif // DRILL_INSTRUMENTS_CHORDGRIDNOTATION_H

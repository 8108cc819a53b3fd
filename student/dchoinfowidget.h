#ifndef STUDENT_DCHOINFOWIDGET_H
#define STUDENT_DCHOINFOWIDGET_H

#include <QGroupBox>
#include <QVector>

#include <memory>

namespace Ui {
class TDChoInfoWidget;
}

class TChord;
class TChordFrame;
class TNotation;

// The chord dictionary of a lesson page: chords of the catalogue, all of
// them (filtered) or those the page names, the selected one written out,
// optionally also voiced on two staves and as its jazz symbols. A click on
// a notation plays the chord in the chosen style.
class TDChoInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString chordNumbers READ chordNumbers WRITE setChordNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)
    Q_PROPERTY(bool showVoiced READ showVoiced WRITE setShowVoiced DESIGNABLE true
                   SCRIPTABLE true STORED true)
    Q_PROPERTY(bool showJazzSymbols READ showJazzSymbols WRITE setShowJazzSymbols DESIGNABLE true
                   SCRIPTABLE true STORED true)
    Q_PROPERTY(bool onlyJazzSymbols READ onlyJazzSymbols WRITE setOnlyJazzSymbols DESIGNABLE true
                   SCRIPTABLE true STORED true)
    Q_PROPERTY(bool onlyChoRec READ onlyChoRec WRITE setOnlyChoRec DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    static constexpr int symbolFrameCount = 12;

    explicit TDChoInfoWidget(QWidget *parent = nullptr);
    ~TDChoInfoWidget() override;

    // The chords the page lists, comma-separated; empty for the whole
    // catalogue. Numbers without a chord are dropped when written.
    QString chordNumbers() const;
    void setChordNumbers(const QString &text);
    // The voiced staves.
    bool showVoiced() const { return m_showVoiced; }
    void setShowVoiced(bool on);
    // The symbol frames, and jazz chord names from the next refill on.
    bool showJazzSymbols() const { return m_showJazzSymbols; }
    void setShowJazzSymbols(bool on);
    // Lists only chords with symbols, and shows the symbol frames.
    bool onlyJazzSymbols() const { return m_onlyJazzSymbols; }
    void setOnlyJazzSymbols(bool on);
    // Lists only chords meant for chord recognition.
    bool onlyChoRec() const { return m_onlyChoRec; }
    void setOnlyChoRec(bool on);

private slots:
    void on_chordList_currentItemChanged();
    void on_notation_Clicked();
    void on_notationVoiced_Clicked();

private:
    void fillList();
    void showSymbolFrames();
    // Null when no chord of the catalogue is current.
    const TChord *currentChord() const;
    // Plays the current chord in the chosen style, its voicing or its
    // written notes, followed in notation.
    void playChord(TNotation *notation, bool voiced);

    std::unique_ptr<Ui::TDChoInfoWidget> ui;
    QVector<int> m_numbers;
    bool m_showVoiced = false;
    bool m_showJazzSymbols = false;
    bool m_onlyJazzSymbols = false;
    bool m_onlyChoRec = true;
    QVector<TChordFrame *> m_symbolFrames;
};

#endif // STUDENT_DCHOINFOWIDGET_H

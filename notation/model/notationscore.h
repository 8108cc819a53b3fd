#ifndef NOTATION_MODEL_NOTATIONSCORE_H
#define NOTATION_MODEL_NOTATIONSCORE_H

#include "notation/layout/notationnames.h"
#include "notation/model/notationanswerranges.h"
#include "notation/model/notationpartlist.h"
#include "notation/model/notationsymbollist.h"
#include "theory/tapitem.h"
#include "theory/timesig.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class TNotationBar;
class TNotationPrompt;

// The root of the notation model: the score that every place showing,
// playing or editing music holds. The notation widget is at once a score and
// overrides its window hooks; bare scores load, extract, compare and play
// music without a view.
class TNotationScore
{
    Q_DECLARE_TR_FUNCTIONS(TNotationScore)
    Q_DISABLE_COPY(TNotationScore)

public:
    // playbackReceiver: told the play position while the score plays.
    explicit TNotationScore(QObject *playbackReceiver = nullptr);
    virtual ~TNotationScore();

    // Loads a MusicXML score, plain or compressed (.mxl); empty on success,
    // else the error text, and the score is then empty.
    QString loadFromData(const QByteArray &data);
    int partCount() const { return m_partCount; }
    // The insertion cursor of editing, owned by the score.
    TNotationPrompt *prompt() const { return m_prompt.get(); }

    // Switches the symbol's highlight: in the highlight colour itself when
    // foreground, else over a background of it; the highlight list follows.
    virtual void toggleHighlight(TNotationSymbol *symbol, bool foreground);
    // The prompt shows while notes are edited (modes from EditingNotes on).
    virtual void setMouseMode(TNotationMouseMode mode, bool flag);

    // Bars: the columns across the parts.
    int barCount() const { return m_bars.count(); }
    TNotationBar *barAt(int i) const;
    // At the bar count, a copy of the last bar (or a new bar) is appended.
    TNotationBar *bar(int n);
    // A bar with the score's default groupings and time signature, and a
    // measure at that index in every part.
    TNotationBar *insertBar(int index);
    // Appended for a negative index.
    TNotationPart *addPart(int index);
    TNotationPartList &parts() { return m_parts; }
    const TNotationPartList &parts() const { return m_parts; }
    void setPartTaps(TNotationPart *part, const QList<TTapItem> &taps);
    // Every bar refers to the measures of its index, in part order.
    void linkMeasuresToBars();
    // Applies the measures' copy settings before a layout.
    void propagateMeasureSettings();
    void appendAnswerRange(int part, int bar, int from, int to);

    TNotationMouseMode mouseMode = TNotationMouseMode::Nothing;
    QColor highlightColour;
    // The highlighted symbols, owned by their parents.
    TNotationSymbolRefList highlightList;
    TNotationAnswerRanges answerRanges;

    // Layout settings.
    bool spaceLastEvent = false;
    bool barRestsDraw = true;
    // 0 spaces bars naturally.
    int fixedBarWidth = 0;
    TNotationJustification justified = TNotationJustification::SingleNone;
    int measureMinimumAbove = 0;
    int measureMinimumBelow = 0;
    // Extra room above and below every staff; the outer staves differ.
    int measureTopMargin = 0;
    int measureBottomMargin = 0;
    int firstPartTopMargin = 0;
    int lastPartBottomMargin = 0;
    bool addPureBeats = false;
    bool showAllAccidentals = false;
    // TNotationEditRequest::Option bits.
    int editOptions = 0;
    int highlightMode = 3;

    // What new bars and parts start from.
    int defaultTimeSig = TTimeSigClass::ts44;
    QString defaultBeamGrouping;
    QString defaultBeatGrouping;
    TClefTypeClass::Type defaultClef = TClefTypeClass::ctTreble;
    int defaultKeyCount = 0;
    int defaultKeyType = 2;
    bool clefDraw = true;
    bool keySigDraw = true;
    bool timeSigDraw = true;

protected:
    // Shows a change of the model; a bare score has nothing to show.
    virtual void updateView() {}

private:
    QString loadMusicXml(const QByteArray &xml);
    QString loadCompressed(const QByteArray &data);

    QPointer<QObject> m_playbackReceiver;
    // Owns TNotationBars.
    TNotationSymbolList m_bars;
    TNotationPartList m_parts;
    std::unique_ptr<TNotationPrompt> m_prompt;
    int m_partCount = 0;
};

#endif // NOTATION_MODEL_NOTATIONSCORE_H

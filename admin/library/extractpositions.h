#ifndef ADMIN_LIBRARY_EXTRACTPOSITIONS_H
#define ADMIN_LIBRARY_EXTRACTPOSITIONS_H

#include "notation/model/notationscore.h"

#include <QString>
#include <QVector>

class TContentExtract;

// The position arithmetic of the extract editor. A position inside a
// recording or MIDI file is milliseconds from its start (0 to the item
// length); inside a score it is an index into the score's beat table: one
// entry for an anacrusis bar (bar 0, the beats of a full bar, the beat the
// pick-up starts on), then one per beat of every further bar, ordered by bar
// and beat. Positions are shown and typed as "m:ss.sss" or "bar:beat" and
// stored in an extract's range columns, each written only when it differs.
class TExtractPositions
{
public:
    // The waveform chart's width bounds, in pixels.
    static constexpr int minChartWidth = 1000;
    static constexpr int maxChartWidthLimit = 32767;

    void setBeats(const QVector<TNotationBeat> &beats, bool anacrusis);
    const QVector<TNotationBeat> &beats() const { return m_beats; }
    bool hasAnacrusis() const { return m_anacrusis; }
    int lastBeatIndex() const { return m_beats.size() - 1; }
    void setItemLength(int ms) { m_itemLength = ms; }
    int itemLength() const { return m_itemLength; }

    // "1:23.456": whole minutes, two-digit seconds, three-digit milliseconds.
    static QString formatTime(int ms);
    // "12:3"; empty for an index outside the table.
    QString beatText(int index) const;
    // Accepts "m:ss.sss" with blanks around it; the time is written to ms
    // once the text reads as one, and is valid from 0 to the item length.
    bool parseTimeText(const QString &text, int &ms) const;
    // Accepts "bar:beat" naming an entry of the table; index is -1 when
    // none matches.
    bool parseBeatText(const QString &text, int &index) const;
    // The bars and beats from the first to the last entry as "bars:beats";
    // an anacrusis is not counted unless it is all of the range.
    QString beatLengthText(int first, int last) const;
    // The index of the entry of exactly that bar and beat; -1 when none.
    int beatIndex(int bar, int beat) const;

    // The first and last beat a score's extract covers.
    void notationRange(const TContentExtract &extract, int &start, int &end) const;
    // The bar and beat of the entry as the range's start (START_POS,
    // START_BEAT) or end (END_POS, END_AFTER_BEAT: 0 for the last beat of a
    // bar that another bar follows).
    void storeNotationStart(TContentExtract &extract, int index) const;
    void storeNotationEnd(TContentExtract &extract, int index) const;
    // Milliseconds as START_POS or END_POS; an end beyond the item is the
    // item's end.
    void storeTimeStart(TContentExtract &extract, int ms) const;
    void storeTimeEnd(TContentExtract &extract, int ms) const;

    // The widest waveform of an item: a pixel per 10 ms within the bounds.
    static int maxChartWidth(int itemLength);
    // The range slider's unit, so that positions times the chart width
    // stay within an int.
    static int sliderUnit(int itemLength, int chartWidth);

private:
    QVector<TNotationBeat> m_beats;
    bool m_anacrusis = false;
    int m_itemLength = 0;
};

#endif // ADMIN_LIBRARY_EXTRACTPOSITIONS_H

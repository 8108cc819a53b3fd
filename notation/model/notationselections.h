#ifndef NOTATION_MODEL_NOTATIONSELECTIONS_H
#define NOTATION_MODEL_NOTATIONSELECTIONS_H

#include <QString>
#include <QVector>

// What a library question shows of its notation extract: the parts that are
// played, viewed, edited or drawn as percussion, the decorations it hides
// and the stretches of music it selects. Stored with the extract as a short
// text of items ended by ";" (for example "Play 0,1;View 0,1,2;XKSG;0,2,5;").
class TNotationSelections
{
public:
    // Bars bar..toTick of a part when fromTick is negative, else the events
    // of bar bar whose offsets lie from fromTick to toTick (ticks, 9600 to
    // the whole note, both inclusive).
    struct Range
    {
        int part = 0;
        int bar = 0;
        int fromTick = -1;
        int toTick = 0;

        bool isWholeBars() const { return fromTick < 0; }
        bool operator==(const Range &other) const;
        bool operator!=(const Range &other) const { return !(*this == other); }
    };

    // The record of an empty text: everything shown, no lists, no ranges.
    TNotationSelections() = default;
    // Reads the text; error is empty, or the first item that could not be
    // used, where reading stopped (the record keeps the earlier items).
    TNotationSelections(const QString &text, QString &error);

    QString toString() const;

    // The texts a library question derives from the selections of its
    // question notation; an empty text stays empty.
    // For the notation played: it plays the parts the question views, and
    // views, edits, draws as percussion and highlights nothing.
    static QString playbackOptions(const QString &text);
    // For the notation answers are compared with: nothing is played, drawn
    // as percussion or highlighted.
    static QString answerOptions(const QString &text);
    // The text with the played parts viewed (when it plays others than it
    // views), and the edited parts those of base when base edits parts
    // beginning with a viewed one, none when base edits others, and the
    // viewed parts when base edits none.
    static QString merged(const QString &text, const QString &base);
    // The text with both kinds of chord symbols shown.
    static QString withChordSymbolSwitches(const QString &text);
    static QString withoutHighlights(const QString &text);
    // Every switch on; all parts of a score of partCount viewed, played and
    // (a single one) edited as asked.
    static QString forAllParts(int partCount, bool view, bool play, bool edit);
    // A display selection joined with the edit part of an answer selection;
    // an empty text stays empty.
    static QString mergeSelections(const QString &text, const QString &editText);
    // The text without ranges; a text without any is returned unchanged.
    static QString withoutRanges(const QString &text);
    void addWholeBars(int part, int firstBar, int lastBar);
    void addRange(int part, int bar, int fromTick, int toTick);

    // Every field, selectionStyle included.
    bool operator==(const TNotationSelections &other) const;
    bool operator!=(const TNotationSelections &other) const { return !(*this == other); }

    // Not part of the text: set by the caller before the score applies it.
    int selectionStyle = 0;
    // Not part of the text: the widget's selection holds one note of a
    // tied pair without the other.
    bool splitTiedPair = false;
    bool showFiguredChords = true;
    bool showJazzChords = true;
    bool showSystemLine = true;
    bool showBarLines = true;
    bool showClefs = true;
    bool showKeySignatures = true;
    bool showPartNames = true;
    bool showStaffLines = true;
    bool showTimeSignatures = true;
    bool hasEditParts = false;
    bool hasPercussionParts = false;
    bool hasPlayParts = false;
    bool hasViewParts = false;
    QVector<int> editParts;
    QVector<int> percussionParts;
    QVector<int> playParts;
    QVector<int> viewParts;
    QVector<Range> ranges;

private:
    // False when the item is not one of the list or switch items.
    bool readListOrSwitch(const QString &item);
    // The switches in the order they are written, with their items.
    struct Switch
    {
        const char *item;
        bool TNotationSelections::*shown;
    };
    static const Switch switches[];
};

#endif // NOTATION_MODEL_NOTATIONSELECTIONS_H

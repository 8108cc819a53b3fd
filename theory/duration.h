#ifndef THEORY_DURATION_H
#define THEORY_DURATION_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// A note value: duration code with dots, rest flag and tuplet membership.
// Codes count how many such notes make a whole note (1 whole, 2 half,
// 4 quarter ...), 5 is the breve, 3, 6 and 12 are the triplet half, quarter
// and eighth, and 0 means no duration. Lengths count 1024 ticks to a whole
// note.
class TDuration
{
    Q_GADGET

public:
    // Place of a note within its tuplet.
    enum NotationPosition : int { None = 0, Only = 1, Start = 2, Middle = 3, End = 4 };
    Q_ENUM(NotationPosition)

    // Name styles of the rhythm terminology.
    enum NameStyle : int { British = 0, American = 1, Fractional = 2 };

    TDuration(int duration = 0, int dotted = 0, bool rest = false)
        : duration(duration), dotted(dotted), rest(rest)
    {}

    // Kinds 0..28 of the duration choosers; any other kind is a whole note.
    static TDuration fromKind(int kind);
    // Shortest first; at equal length notes before rests.
    static void sortByLength(QList<TDuration> &durations);
    // Replaces out by the note values a pick-up bar of the time signature
    // (a TTimeSigClass code) may last: whole note to sixteenth, undotted
    // values up to half the bar, withLonger up to just under a full bar,
    // each also with up to dots dots where it still fits; with withRests a
    // rest of every value follows its note.
    static void anacrusisDurations(QList<TDuration> &out, int timeSig, bool withRests,
                                   bool withLonger, int dots);

    // Tuplet bases of 0 or less all mean "not in a tuplet" here; the
    // position and the companion are not part of the value.
    bool operator==(const TDuration &other) const
    {
        return duration == other.duration && dotted == other.dotted && rest == other.rest
            && sameTuplet(other);
    }
    bool operator!=(const TDuration &other) const { return !(*this == other); }
    // The same notated value, note or rest.
    bool sameValue(const TDuration &other) const
    {
        return duration == other.duration && dotted == other.dotted && sameTuplet(other);
    }
    bool sameTuplet(const TDuration &other) const
    {
        return tupletLeft == other.tupletLeft && tupletRight == other.tupletRight
            && (tupletBase == other.tupletBase || (tupletBase <= 0 && other.tupletBase <= 0));
    }

    static int baseTicksOf(int duration, int dotted);
    int baseTicks() const { return baseTicksOf(duration, dotted); }
    int ticks() const;
    // The length of the whole tuplet group the note stands in.
    int tupletSpanTicks() const;
    float wholeNoteFraction() const;
    float wholeNoteFractionWithTuplet() const;
    // The plain, dotted or double-dotted value of exactly that length;
    // duration -1 when there is none.
    void setFromWholeNotes(float wholeNotes);
    // How many units make this duration exactly; -1 when they do not.
    int countOf(const TDuration &unit) const;

    // Column of the duration grids: breve -1, whole 0 ... sixty-fourth 6.
    static int valueIndexOf(int duration);
    static int durationOfValueIndex(int index);

    static QString durationName(int duration, bool rest, int dotted, int nameStyle);
    QString name(int nameStyle) const { return durationName(duration, rest, dotted, nameStyle); }
    // The style of the rhythm terminology setting; British until it is read.
    static int settingsNameStyle();

    int duration;
    int dotted;
    bool rest;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    NotationPosition tupletPosition = None;
    // Index, in the candidate list it came from, of the duration that
    // completes its beat or group; -1 when none.
    int companionIndex = -1;
};

// Texts may name durations as items in double square brackets, such as
// [[duration=4 plural]], worded in the chosen name style.
QString durationMarkupItemText(const QString &item, int nameStyle);
QString expandDurationMarkup(const QString &text, int nameStyle);
QByteArray expandDurationMarkupUtf8(const QByteArray &text, int nameStyle);

// The durations of from, other than d itself, that fit into d a whole
// number of times.
void exactDivisors(const QList<TDuration> &from, QList<TDuration> &out, const TDuration &d);

// Duration codes: a larger code is a shorter note, except the breve (5),
// which is the longest. True when a is not longer than b.
bool durationNotLonger(int a, int b);
// The next longer duration code: the breve (5) gives 0, a whole note (1)
// the breve, any other code its half.
int longerDuration(int code);
// True when a is not shorter than b.
bool durationNotShorter(int a, int b);
// How many notes of the shorter code fill one of the longer.
int durationCount(int longer, int shorter);
// The next shorter duration code: the thirty-second (32) gives 0, the breve
// a whole note, any other code its double.
int shorterDuration(int code);

// The duration grids' value index of a duration's code: whole 0 ...
// sixty-fourth 6, the breve -1, any other code -2.
int durationValueIndex(const TDuration &duration);

// The length of a duration code with its dots when a whole note lasts
// `whole`: code 0 is 0 long, the breve (5) two wholes, any other code the
// whole divided by the code; each dot adds half the previous addition
// (halved as integers). `lastAddition` is what the last dot added, or the
// undotted length without dots.
struct TDurationLength
{
    int length = 0;
    int lastAddition = 0;
};
TDurationLength durationLength(int code, int dots, int whole);

// Play notes and standard MIDI files count 1024 ticks to a whole note, the
// notation model 9600; the conversions truncate toward zero.
int notationToPlayTicks(int ticks);
int playToNotationTicks(int ticks);

#endif // THEORY_DURATION_H

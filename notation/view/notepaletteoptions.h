#ifndef NOTATION_VIEW_NOTEPALETTEOPTIONS_H
#define NOTATION_VIEW_NOTEPALETTEOPTIONS_H

#include <QCoreApplication>
#include <QString>

#include <functional>

class INotationReader;
class INotationWriter;

// Which buttons of the note palette a drill or editor offers (or, in a
// saved document, which ones are pressed), and the tuplet ratio the tuplet
// button applies.
class TNotePaletteOptions
{
    Q_DECLARE_TR_FUNCTIONS(TNotePaletteOptions)

public:
    enum Bit : int {
        Rest = 0x1,
        Dot1 = 0x2,
        Dot2 = 0x4,
        Voice1 = 0x8,
        Voice2 = 0x10,
        Tie = 0x20,
        Tuplet = 0x40,
        Zoom = 0x80,
        Natural = 0x100,
        Sharp = 0x200,
        Flat = 0x400,
        DoubleSharp = 0x800,
        DoubleFlat = 0x1000,
        Breve = 0x2000,
        Whole = 0x4000,
        Half = 0x8000,
        Quarter = 0x10000,
        Eighth = 0x20000,
        Sixteenth = 0x40000,
        ThirtySecond = 0x80000
    };
    static constexpr int defaultTupletLeft = 3;
    static constexpr int defaultTupletRight = 2;
    // A ratio read from a document stays within what the tuplet dialog
    // offers: the notes of a tuplet are divided by it.
    static constexpr int minimumTupletValue = 2;
    static constexpr int maximumTupletValue = 10;

    explicit TNotePaletteOptions(int mask = 0);

    bool isEnabled(int bits) const;
    void setEnabled(int bits, bool on);
    bool isVoiceEnabled(int voice) const;
    void setVoiceEnabled(int voice, bool on);
    bool isVoice2Only() const;
    // The mask bit of a rhythmic value's duration code; 0 for other codes.
    static int durationBit(int duration);

    // One child of the palette element: the set bits as boolean attributes,
    // the ratio when the tuplet bit is set. Closes the element.
    void write(INotationWriter *writer, const QString &elementName) const;
    // Reads the attributes of the current element (started afresh: no bit,
    // ratio 3:2) up to its end; an empty text on success.
    QString read(INotationReader *reader, const QString &elementName);

    // The children of a palette element ("palette-enabled", then
    // "palette-pressed"), each handed to apply in document order as it is
    // read; the first error ends reading.
    enum Child { EnabledChild, PressedChild };
    static QString readPalette(
        INotationReader *reader,
        const std::function<void(Child child, const TNotePaletteOptions &options)> &apply);
    static QString childName(Child child);

    bool operator==(const TNotePaletteOptions &other) const;
    bool operator!=(const TNotePaletteOptions &other) const { return !(*this == other); }

    int mask = 0;
    int tupletLeft = defaultTupletLeft;
    int tupletRight = defaultTupletRight;
};

#endif // NOTATION_VIEW_NOTEPALETTEOPTIONS_H

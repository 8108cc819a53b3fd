#ifndef NOTATION_IO_NOTATIONTREE_H
#define NOTATION_IO_NOTATIONTREE_H

#include <QCoreApplication>
#include <QString>

class INotationReader;
class INotationWriter;
class TNotationScore;

// A score's notation document tree, read and written through the reader
// and writer interfaces whatever the format: the settings as attributes of
// the top element, then the bars, the parts and the prompt. Every read
// returns an empty text on success, else the first problem; what was read
// before it stays in the score.
class TNotationTree
{
    Q_DECLARE_TR_FUNCTIONS(TNotationTree)

public:
    // The document's top element; the score is reset first and, through
    // its finishLoad, laid out after.
    static QString read(TNotationScore &score, INotationReader *reader);
    static void write(const TNotationScore &score, INotationWriter *writer);

private:
    static QString readAttributes(TNotationScore &score, INotationReader *reader);
    // The children of the bars, parts and prompt elements.
    static QString readBars(TNotationScore &score, INotationReader *reader);
    static QString readParts(TNotationScore &score, INotationReader *reader);
    static QString readPrompt(TNotationScore &score, INotationReader *reader);
    // The events the document marks as highlighted, in the style of the
    // mouse mode it stored: by colour for HighlightEventFG, else behind.
    static void showHighlights(TNotationScore &score);
    static void writeAttributes(const TNotationScore &score, INotationWriter *writer);
};

#endif // NOTATION_IO_NOTATIONTREE_H

#ifndef NOTATION_MODEL_NOTATIONREADER_H
#define NOTATION_MODEL_NOTATIONREADER_H

#include <QString>

// What every notation class reads its own element through. Operations that
// return a text return an empty one on success, else the message.
class INotationReader
{
public:
    virtual ~INotationReader() = default;

    // Of the current element.
    virtual int attributeCount() = 0;
    virtual void attribute(int index, QString &name, QString &value) = 0;
    // Reads to the end of the current element, which must be name.
    virtual QString readEndElement(const QString &name) = 0;
    virtual QString readCDATA() = 0;
    virtual QString readCharacters() = 0;
    // Moves to the next child of the current element; false at its end.
    virtual bool readNextStartElement(QString &name) = 0;
    virtual QString readTopElement(const QString &name) = 0;
    virtual void skipCurrentElement() = 0;

    // The notation document's version (1 or 2), set by its top element.
    int version = 0;
    // Events read so far, against the document's bound.
    int eventCount = 0;
};

#endif // NOTATION_MODEL_NOTATIONREADER_H

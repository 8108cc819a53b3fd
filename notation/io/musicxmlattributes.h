#ifndef NOTATION_IO_MUSICXMLATTRIBUTES_H
#define NOTATION_IO_MUSICXMLATTRIBUTES_H

#include <QCoreApplication>

class TMusicXmlReader;
class TXmlStreamReader;

// The attributes and directions of a MusicXML measure for the reader that
// reads it: divisions, key, time, staves, clef, staff lines, transposition
// and the metronome's tempo, set on the reader's score at its bar. Its
// texts are the reader's.
class TMusicXmlAttributes
{
    Q_DECLARE_TR_FUNCTIONS(TMusicXmlReader)

public:
    TMusicXmlAttributes(TMusicXmlReader &reader, TXmlStreamReader &xml);

    void readAttributes();
    void readDirection();

private:
    // The staff an element's number attribute names, 1 without one.
    int staffNumber();
    void readKey();
    void readTime();
    void readStaves();
    void readClef();
    void readStaffDetails();
    void readTranspose();
    void readMetronome();

    TMusicXmlReader &m_reader;
    TXmlStreamReader &m_xml;
};

#endif // NOTATION_IO_MUSICXMLATTRIBUTES_H

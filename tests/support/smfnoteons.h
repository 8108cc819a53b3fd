#ifndef TESTS_SUPPORT_SMFNOTEONS_H
#define TESTS_SUPPORT_SMFNOTEONS_H

#include <QList>

class TSMF;

// A sounding note-on of a MIDI file.
struct SmfNoteOn
{
    int tick;
    int note;
    int track;
    int channel;
};

// The file's note-ons of a velocity above 0, in event order.
QList<SmfNoteOn> smfNoteOns(const TSMF &file);

#endif // TESTS_SUPPORT_SMFNOTEONS_H

#ifndef TESTS_SUPPORT_SCRIPTEDMIDIINPUT_H
#define TESTS_SUPPORT_SCRIPTEDMIDIINPUT_H

#include "sound/midi/midiinput.h"

// A MIDI input driven by the test: open and start can be made to fail, and
// receive delivers a short message as the device's thread would.
class ScriptedMidiInput : public TMidiInput
{
public:
    explicit ScriptedMidiInput(const QString &name = QStringLiteral("Scripted input"));

    // The error text open answers; empty opens.
    void failOpenWith(const QString &error) { m_openError = error; }

    QString open() override;
    void close() override;
    QString start() override;
    void stop() override;

    void receive(quint32 word, quint32 msec) { emit msgShort(word, msec); }

private:
    QString m_openError;
};

#endif // TESTS_SUPPORT_SCRIPTEDMIDIINPUT_H

#ifndef TESTS_SUPPORT_SCRIPTEDWAVEINPUT_H
#define TESTS_SUPPORT_SCRIPTEDWAVEINPUT_H

#include "sound/audio/waveinput.h"

// A microphone driven by the test, with a volume control: open can be made
// to fail; it records while started, and stopping it reports the end.
class ScriptedWaveInput : public TWaveInput
{
public:
    explicit ScriptedWaveInput(const QString &name = QStringLiteral("Scripted microphone"));

    // The error text open answers; empty opens.
    void failOpenWith(const QString &error) { m_openError = error; }

    QString open() override;
    void close() override;
    QString start() override;
    void stop() override;

    bool isOpen = false;

private:
    QString m_openError;
};

#endif // TESTS_SUPPORT_SCRIPTEDWAVEINPUT_H

#ifndef TESTS_SUPPORT_SCRIPTEDWAVEOUTPUT_H
#define TESTS_SUPPORT_SCRIPTEDWAVEOUTPUT_H

#include "sound/audio/waveoutput.h"

#include <QList>
#include <QPointer>

class TPcmSource;

// An audio output driven by the test, with a volume control: it notes the
// sources it is given and the fade-in, and reports what the test emits as
// its progress. It opens unless the test sets an open error.
class ScriptedWaveOutput : public TWaveOutput
{
public:
    explicit ScriptedWaveOutput(const QString &name = QStringLiteral("Scripted output"));

    QString open() override;
    void close() override;
    bool isOpen() const override { return opened; }

    bool play(TPcmSource *source, TTaskResult &result, bool loop, float gain) override;
    bool playOnSecondary(TPcmSource *source, TTaskResult &result, float gain) override;
    void setFadeIn(bool on, int ms) override;

    void report(quint32 ms, PlayState state) { emit playProgress(ms, state); }

    QList<QPointer<TPcmSource>> played;
    QList<QPointer<TPcmSource>> playedOnSecondary;
    QString openError;
    bool opened = false;
    int closes = 0;
    bool fadeIn = false;
    int fadeInMs = 0;
};

#endif // TESTS_SUPPORT_SCRIPTEDWAVEOUTPUT_H

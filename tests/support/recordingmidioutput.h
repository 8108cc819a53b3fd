#ifndef TESTS_SUPPORT_RECORDINGMIDIOUTPUT_H
#define TESTS_SUPPORT_RECORDINGMIDIOUTPUT_H

#include "sound/midi/midioutput.h"

#include <QList>

#include <chrono>
#include <mutex>

// A MIDI output that records what it is sent, from any thread: the steady
// clock time and word of every short message (tracked like a real device's)
// and the bytes of every long one. open can be made to fail, and an
// opening in the background held until the test lets it end.
class RecordingMidiOutput : public TMidiOutput
{
public:
    struct ShortMessage
    {
        std::chrono::steady_clock::time_point time;
        quint32 word;
    };

    explicit RecordingMidiOutput(const QString &name = QStringLiteral("Recording output"));

    // The error text open answers; empty opens.
    void failOpenWith(const QString &error) { m_openError = error; }

    // While held, an opening in the background ends only at
    // finishBackgroundOpening.
    void holdBackgroundOpening(bool hold) { m_holdBackgroundOpening = hold; }
    void finishBackgroundOpening();

    QString open() override;
    void openInBackground() override;
    void close() override;
    void reset() override;
    void sendShort(quint32 message) override;
    void sendLong(const QByteArray &data) override;
    bool hasMasterVolume() override { return true; }
    int latencyMs() override { return 0; }

    QList<ShortMessage> shortMessages() const;
    QList<quint32> shortWords() const;
    // The note numbers of the note-ons (velocity above 0), in order.
    QList<int> noteOnKeys() const;
    // The 14-bit values of the pitch bends sent on the channel (1 to 16),
    // in order.
    QList<int> pitchBends(int channel) const;
    QList<QByteArray> longMessages() const;
    void forget();

private:
    // A standard mutex, which the thread sanitizer sees.
    mutable std::mutex m_lock;
    QList<ShortMessage> m_short;
    QList<QByteArray> m_long;
    QString m_openError;
    bool m_holdBackgroundOpening = false;
};

#endif // TESTS_SUPPORT_RECORDINGMIDIOUTPUT_H

/*
 * Keeps what is sent in two lists, timed short messages and long ones, both guarded by m_lock
 * because sender and test may run on different threads. The readers take a copy under the lock and
 * decode it afterwards. No device is involved: opening and closing come down to the isOpen flag,
 * and a preset error or hold changes how opening goes.
 */
#include "recordingmidioutput.h"

RecordingMidiOutput::RecordingMidiOutput(const QString &name)
    : TMidiOutput(name)
{
}

QString RecordingMidiOutput::open()
{
    // With an error set, neither the notes nor isOpen are touched, so the output stays as it was.
    if (m_openError.isEmpty()) {
        clearSoundingNotes();
        isOpen = true;
    }
    return m_openError;
}

void RecordingMidiOutput::openInBackground()
{
    if (!m_holdBackgroundOpening)
        TMidiOutput::openInBackground();
}

void RecordingMidiOutput::finishBackgroundOpening()
{
    // Names the base class on purpose: the override above would return without opening while the
    // hold is on.
    TMidiOutput::openInBackground();
}

void RecordingMidiOutput::close()
{
    isOpen = false;
}

void RecordingMidiOutput::reset()
{
    silenceSoundingNotes();
}

void RecordingMidiOutput::sendShort(quint32 message)
{
    // Tracking is done before the lock is taken, so m_lock covers just the append.
    trackMessage(message);
    const std::lock_guard<std::mutex> locker(m_lock);
    m_short.append({std::chrono::steady_clock::now(), message});
}

void RecordingMidiOutput::sendLong(const QByteArray &data)
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_long.append(data);
}

QList<RecordingMidiOutput::ShortMessage> RecordingMidiOutput::shortMessages() const
{
    const std::lock_guard<std::mutex> locker(m_lock);
    return m_short;
}

QList<quint32> RecordingMidiOutput::shortWords() const
{
    QList<quint32> words;
    // shortMessages locks for itself, so m_lock must not be held here: one thread cannot lock a
    // std::mutex twice.
    for (const ShortMessage &message : shortMessages())
        words.append(message.word);
    return words;
}

QList<int> RecordingMidiOutput::noteOnKeys() const
{
    QList<int> keys;
    for (quint32 word : shortWords()) {
        // The status is the lowest byte, then key and velocity. 0x403C90 gives key 60 with
        // velocity 64; the channel bits are masked out, so all channels count. Velocity 0 is a
        // note-off in MIDI.
        if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
            keys << int((word >> 8) & 0x7F);
    }
    return keys;
}

QList<int> RecordingMidiOutput::pitchBends(int channel) const
{
    QList<int> values;
    const quint32 status = 0xE0 | quint32(channel - 1);
    for (quint32 word : shortWords()) {
        // The first data byte holds the low seven bits, the second the high seven. On channel 1
        // the word 0x4000E0 gives 0x40 << 7 = 8192, the centre.
        if ((word & 0xFF) == status)
            values << int(((word >> 8) & 0x7F) | (((word >> 16) & 0x7F) << 7));
    }
    return values;
}

QList<QByteArray> RecordingMidiOutput::longMessages() const
{
    const std::lock_guard<std::mutex> locker(m_lock);
    return m_long;
}

void RecordingMidiOutput::forget()
{
    const std::lock_guard<std::mutex> locker(m_lock);
    m_short.clear();
    m_long.clear();
}

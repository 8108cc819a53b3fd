#ifndef SOUND_ALSA_MIDISYSTEMALSA_H
#define SOUND_ALSA_MIDISYSTEMALSA_H

#include "sound/midi/midisystem.h"

#include <alsa/asoundlib.h>

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class TAlsaSeqWriter;
class TMidiOutputFluidsynth;

// The MIDI system on Linux: the built-in synthesizer first, then the ports
// of the ALSA sequencer. One sequencer client named after the program holds
// an input port, to which started inputs connect their sources, and an
// output port from which the outputs send. Without a sequencer both lists
// of ports stay empty and nothing is reported.
class TMidiSystemAlsa : public TMidiSystem
{
    Q_OBJECT

public:
    explicit TMidiSystemAlsa(QObject *parent = nullptr);
    ~TMidiSystemAlsa() override;

    void refreshInputs() override;
    void refreshOutputs() override;
    bool loadSounds(TTaskResult &result) override;

    // Linux has no DLS synthesizer, so none is ever listed.
    static bool isDlsSynthAvailable();

private:
    struct SeqPort
    {
        QString name;
        snd_seq_addr_t address;
    };

    bool openSequencer();
    // The ports with every capability of the mask, in client and port
    // order, without this program's client and the system client.
    QList<SeqPort> listPorts(unsigned int capabilities) const;
    void readEvents();
    void dispatchEvent(const snd_seq_event_t &event, snd_midi_event_t *decoder);

    snd_seq_t *m_sequencer = nullptr;
    int m_inputPort = -1;
    int m_outputPort = -1;
    std::unique_ptr<TAlsaSeqWriter> m_writer;
    TMidiOutputFluidsynth *m_builtInSynth = nullptr;
    // Held while the reader hands events to an input and while the input
    // list changes.
    std::mutex m_inputsLock;
    std::atomic<bool> m_stopReading{false};
    std::thread m_reader;
};

#endif // SOUND_ALSA_MIDISYSTEMALSA_H

/*
 * Owns the sequencer handle and builds the lists of MIDI inputs and outputs from the ports of
 * other clients. All inputs share one input port: a reader thread polls the handle, decodes each
 * event and gives it to the input whose source address it bears. The outputs to sequencer ports
 * share one writer on the output port. m_inputsLock keeps the reader thread and refreshInputs
 * apart. Without a sequencer there is no reader, and the built-in synthesizer is the only device
 * that can be listed.
 */
#include "sound/alsa/midisystemalsa.h"

#include "core/base/taskresult.h"
#include "sound/alsa/alsaportname.h"
#include "sound/alsa/alsaseqwriter.h"
#include "sound/alsa/midiinputalsa.h"
#include "sound/alsa/midioutputalsa.h"
#include "sound/midi/midioutputfluidsynth.h"

#include <QCoreApplication>

#include <poll.h>

#include <vector>

namespace {

// Capabilities say what other clients may do with a port: one they can read and subscribe to is a
// source. The program's own input port therefore needs the destination capabilities and its output
// port the source ones.
constexpr unsigned int SourceCapabilities = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
constexpr unsigned int DestinationCapabilities = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
constexpr unsigned int PortType = SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION;
// How long the reader waits for events before it looks whether to stop.
constexpr int ReaderPollMs = 100;
// Room for any decoded message but System Exclusive, which is not decoded.
constexpr int DecodedMessageBytes = 16;

} // namespace

TMidiSystemAlsa::TMidiSystemAlsa(QObject *parent)
    : TMidiSystem(parent)
{
    // The writer and the reader need the handle and the ports, so they come after openSequencer.
    // The outputs are refreshed in either case, because the built-in synthesizer needs no
    // sequencer.
    if (openSequencer()) {
        m_writer = std::make_unique<TAlsaSeqWriter>(m_sequencer, m_outputPort);
        m_reader = std::thread(&TMidiSystemAlsa::readEvents, this);
        refreshInputs();
    }
    refreshOutputs();
}

TMidiSystemAlsa::~TMidiSystemAlsa()
{
    // The reader uses the handle and the inputs, so it must end before either goes. Its poll times
    // out after 100 ms, so it notices the flag without any event arriving.
    if (m_reader.joinable()) {
        m_stopReading.store(true);
        m_reader.join();
    }
    {
        const std::lock_guard<std::mutex> lock(m_inputsLock);
        while (!inputs.isEmpty())
            delete inputs.takeFirst();
    }
    // The outputs are deleted while the handle is open, since closing one may still send through
    // it. The built-in synthesizer is in this list and goes with it.
    while (!outputs.isEmpty())
        delete outputs.takeFirst();
    if (m_sequencer)
        snd_seq_close(m_sequencer);
}

// Succeeds only with both ports. Otherwise the handle is closed and set to null, which listPorts
// and the destructor take to mean that there is no sequencer.
bool TMidiSystemAlsa::openSequencer()
{
    if (snd_seq_open(&m_sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) != 0) {
        m_sequencer = nullptr;
        return false;
    }
    snd_seq_set_client_name(m_sequencer, QCoreApplication::applicationName().toUtf8().constData());
    m_inputPort = snd_seq_create_simple_port(m_sequencer, "Input port", DestinationCapabilities,
                                             PortType);
    if (m_inputPort >= 0)
        m_outputPort = snd_seq_create_simple_port(m_sequencer, "Output port", SourceCapabilities,
                                                  PortType);
    if (m_inputPort >= 0 && m_outputPort >= 0)
        return true;
    snd_seq_close(m_sequencer);
    m_sequencer = nullptr;
    return false;
}

QList<TMidiSystemAlsa::SeqPort> TMidiSystemAlsa::listPorts(unsigned int capabilities) const
{
    QList<SeqPort> ports;
    if (!m_sequencer)
        return ports;
    const int ownClient = snd_seq_client_id(m_sequencer);
    snd_seq_client_info_t *client = nullptr;
    snd_seq_port_info_t *port = nullptr;
    // This memory lives on the stack until the method returns and is reused for each port, so the
    // list below gets copies of the names and addresses.
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // A query answers the next id after the one set, so -1 starts before the first client; the
    // port query below starts the same way for each client.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(m_sequencer, client) >= 0) {
        const int clientId = snd_seq_client_info_get_client(client);
        // The program's own ports are left out, so it does not offer itself as a device.
        if (clientId == ownClient || clientId == SND_SEQ_CLIENT_SYSTEM)
            continue;
        const QString clientName = QString::fromUtf8(snd_seq_client_info_get_name(client));
        snd_seq_port_info_set_client(port, clientId);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(m_sequencer, port) >= 0) {
            // All the asked bits must be set: a port that can be written but not subscribed to is
            // skipped.
            if ((snd_seq_port_info_get_capability(port) & capabilities) != capabilities)
                continue;
            const QString portName = QString::fromUtf8(snd_seq_port_info_get_name(port));
            ports.append({alsaPortDisplayName(clientName, portName), *snd_seq_port_info_get_addr(port)});
        }
    }
    return ports;
}

void TMidiSystemAlsa::refreshInputs()
{
    // The ports are queried before the lock is taken, so the reader thread waits only while the
    // list is exchanged.
    const QList<SeqPort> sources = listPorts(SourceCapabilities);
    const std::lock_guard<std::mutex> lock(m_inputsLock);
    // Each refresh makes new objects, so pointers to the former inputs are invalid afterwards. An
    // input that was open is closed by its destructor.
    while (!inputs.isEmpty())
        delete inputs.takeFirst();
    for (int i = 0; i < sources.size(); ++i) {
        const SeqPort &source = sources.at(i);
        const QString name = source.name.isEmpty() ? tr("Device %1").arg(i + 1) : source.name;
        inputs.append(new TMidiInputAlsa(name, m_sequencer, m_inputPort, source.address));
    }
}

void TMidiSystemAlsa::refreshOutputs()
{
    // The synthesizer object survives a refresh and is only taken out of the list; the other
    // outputs are deleted.
    while (!outputs.isEmpty()) {
        TMidiOutput *output = outputs.takeFirst();
        if (output != m_builtInSynth)
            delete output;
    }
    // The synthesizer is listed first. It is made only while there is none, and not when sound
    // fonts are missing or DISABLE_FLUIDSYNTH is set, even to an empty value.
    if (m_builtInSynth) {
        m_builtInSynth->startAudioDriver(false);
        outputs.append(m_builtInSynth);
    } else if (!qEnvironmentVariableIsSet("DISABLE_FLUIDSYNTH")
               && TMidiOutputFluidsynth::defaultSoundFontsPresent()) {
        m_builtInSynth = new TMidiOutputFluidsynth(tr("Built-in synthesizer"));
        outputs.append(m_builtInSynth);
    }
    const QList<SeqPort> destinations = listPorts(DestinationCapabilities);
    for (int i = 0; i < destinations.size(); ++i) {
        const SeqPort &destination = destinations.at(i);
        const QString name = destination.name.isEmpty() ? tr("Device #%1").arg(i + 1) : destination.name;
        // The writer is null only without a sequencer, and listPorts is then empty, so no output
        // gets a null writer.
        outputs.append(new TMidiOutputAlsa(name, m_writer.get(), destination.address));
    }
}

bool TMidiSystemAlsa::loadSounds(TTaskResult &result)
{
    // Without a synthesizer there is nothing to load, which counts as success.
    if (!m_builtInSynth)
        return true;
    return m_builtInSynth->loadSoundFonts(result);
}

bool TMidiSystemAlsa::isDlsSynthAvailable()
{
    return false;
}

// Runs on m_reader until m_stopReading is set. If no decoder can be made it ends at once, and the
// inputs then receive nothing.
void TMidiSystemAlsa::readEvents()
{
    snd_midi_event_t *decoder = nullptr;
    if (snd_midi_event_new(DecodedMessageBytes, &decoder) != 0)
        return;
    // Every message keeps its status byte.
    snd_midi_event_no_status(decoder, 1);
    std::vector<pollfd> descriptors(size_t(snd_seq_poll_descriptors_count(m_sequencer, POLLIN)));
    snd_seq_poll_descriptors(m_sequencer, descriptors.data(), uint(descriptors.size()), POLLIN);
    while (!m_stopReading.load()) {
        // A timeout and a failed poll both lead back to the check of the stop flag.
        if (poll(descriptors.data(), descriptors.size(), ReaderPollMs) <= 0)
            continue;
        snd_seq_event_t *event = nullptr;
        // One wake-up may stand for several events. The handle does not block, so this drains them
        // until the call reports that none is left.
        while (snd_seq_event_input(m_sequencer, &event) >= 0 && event)
            dispatchEvent(*event, decoder);
    }
    snd_midi_event_free(decoder);
}

void TMidiSystemAlsa::dispatchEvent(const snd_seq_event_t &event, snd_midi_event_t *decoder)
{
    // Held through handlePacket, so refreshInputs cannot delete an input while it emits. The mutex
    // is not recursive: a slot called directly on the reader thread must not call refreshInputs.
    const std::lock_guard<std::mutex> lock(m_inputsLock);
    for (TMidiInput *input : qAsConst(inputs)) {
        auto *alsaInput = qobject_cast<TMidiInputAlsa *>(input);
        if (!alsaInput || !alsaInput->receivesFrom(event.source))
            continue;
        // System Exclusive data is handed on straight from the event's memory, which is valid only
        // until the next event is read.
        if (event.type == SND_SEQ_EVENT_SYSEX) {
            alsaInput->handlePacket(static_cast<const uchar *>(event.data.ext.ptr),
                                    int(event.data.ext.len));
            return;
        }
        uchar bytes[DecodedMessageBytes];
        // One decoder serves all inputs, so what it remembers from the event before is cleared
        // first.
        snd_midi_event_reset_decode(decoder);
        const long length = snd_midi_event_decode(decoder, bytes, DecodedMessageBytes, &event);
        // An event without a MIDI form gives a negative length and is dropped.
        if (length > 0)
            alsaInput->handlePacket(bytes, int(length));
        return;
    }
}

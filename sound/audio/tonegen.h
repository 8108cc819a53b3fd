#ifndef SOUND_AUDIO_TONEGEN_H
#define SOUND_AUDIO_TONEGEN_H

#include "sound/audio/waveoutput.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class TAMInfoModel;
class TWaveSystem;

// A test tone made by additive synthesis rather than MIDI: a fundamental
// and eight overtones, each with its amplitude, frequency and wave form,
// summed into mono samples at 44100 Hz, shaped by an optional five-stage
// envelope and played as WAV data through the sound facade. It keeps an
// output device of its own choice, which follows the devices as they come
// and go.
class TToneGen : public QObject
{
    Q_OBJECT

public:
    enum Waveform { Sine = 0, Square = 1, Triangle = 2, Sawtooth = 3, Noise = 4 };

    // One row of the tone: row 0 is the fundamental, always a MIDI note
    // number (69 sounds at the reference frequency); an overtone row holds
    // a note number too, or with multiplier set a factor of the
    // fundamental's frequency.
    struct Partial
    {
        qint16 amplitude = 0; // percent
        float frequency = 0.0F;
        bool multiplier = false;
        qint32 waveform = Sine;
    };

    static constexpr int kPartialCount = 9;
    static constexpr int kSampleRate = 44100;

    // Follows the devices of the platform's wave system.
    explicit TToneGen(QObject *parent = nullptr);
    // Follows the devices of the given system.
    explicit TToneGen(TWaveSystem *system, QObject *parent = nullptr);
    ~TToneGen() override;

    // The untranslated names: wave forms by index, the frequency types
    // (note number, multiplier) and the twelve note names from C.
    static const QStringList &waveformNames();
    static const QStringList &frequencyTypeNames();
    static const QStringList &noteNames();
    // The note name and its octave, midiNote / 12: 60 is C5, 69 is A5.
    static QString noteNameOf(int midiNote);

    // Chooses an output of the wave system by its index; nothing for an
    // index out of range.
    void setDevice(int index);
    TWaveOutput *output() const { return m_output; }
    QString deviceName() const { return m_deviceName; }

    void setReferenceFrequency(float hz) { m_referenceFrequency = hz; }
    float referenceFrequency() const { return m_referenceFrequency; }
    // Clamped to 10..32767 ms.
    void setDuration(int ms);
    int durationMs() const { return m_durationMs; }
    // Clamped to 0..100 percent.
    void setVolume(int percent);
    int volume() const { return m_volume; }

    // The envelope stages in percent of the sound's length, the sustain in
    // percent of full amplitude; each clamped to 0..100.
    void setEnvelope(int attack, int hold, int decay, int sustain, int release);
    int setAttack(int percent);
    int setHold(int percent);
    int setDecay(int percent);
    int setSustain(int percent);
    int setRelease(int percent);
    int attack() const { return m_attack; }
    int hold() const { return m_hold; }
    int decay() const { return m_decay; }
    int sustain() const { return m_sustain; }
    int release() const { return m_release; }
    void setEnvelopeEnabled(bool enabled) { m_envelopeEnabled = enabled; }
    bool isEnvelopeEnabled() const { return m_envelopeEnabled; }

    // Stored as given, without checks.
    void setPartial(int row, bool multiplier, int amplitude, int waveform, float frequency);
    void resetPartials();
    const Partial &partial(int row) const { return m_partials.at(size_t(row)); }

    // Whether an out-of-range value given to a setter shows a warning box.
    void setShowErrors(bool show) { m_showErrors = show; }
    bool showErrors() const { return m_showErrors; }

    // Stops the output and synthesizes the tone into samples().
    void generate();
    // Synthesizes and plays on the facade's output; problems show in
    // warning boxes.
    void play();
    // Synthesizes and keeps the tone as a mono 16-bit WAV file in wavData().
    void renderWav();
    // The same into the named file.
    void saveToFile(const QString &fileName);
    // Stops the output, its secondary too.
    void stop();

    const QVector<float> &samples() const { return m_samples; }
    const QByteArray &wavData() const { return m_wavData; }

    // A table model over this generator's rows, a child of it.
    TAMInfoModel *createInfoModel();

    // value within min..max; else max or min, after a warning box when
    // showErrors is set.
    int clampValue(int min, int max, int value) const;
    int clampPercent(int value) const;

private slots:
    void waveOutDeviceChanged(const QString &name, bool added);

private:
    void stopOutput();
    void synthesize();
    void applyEnvelope();
    void warn(const QString &text) const;

    TWaveSystem *m_system;
    QVector<float> m_samples;
    std::array<Partial, kPartialCount> m_partials;
    qint16 m_attack;
    qint16 m_decay;
    qint16 m_hold;
    qint16 m_release;
    qint16 m_sustain;
    bool m_envelopeEnabled = false;
    float m_referenceFrequency;
    qint16 m_durationMs;
    qint16 m_volume;
    QByteArray m_wavData;
    QPointer<TWaveOutput> m_output;
    QString m_deviceName;
    bool m_showErrors = true;
};

#endif // SOUND_AUDIO_TONEGEN_H

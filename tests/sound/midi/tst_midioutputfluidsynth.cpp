#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "sound/alsa/alsapcm.h"
#include "support/alsacapturefile.h"
#include "support/fluidsynthrendering.h"
#include "support/heardnotes.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "sound/midi/soundfontcache.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr char DebianGmFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr char OtherFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int A4 = 69;
// A tone close to a sine, whose period shows plainly.
constexpr int Ocarina = 80;
constexpr double A4Hz = 440.0;
constexpr double PitchTolerance = 0.01;
// Whole blocks of the synthesizer's 64 frames, so that a message sent
// between renders always starts at the same place of a block.
constexpr int AttackFrames = 69 * 64;
constexpr int MeasureFrames = 128 * 64;
constexpr int ReleaseFrames = 344 * 64;
// A question after the device stopped: an interval question's notes, on
// the flute, whose plain tone the pitch detector names without fail, each
// within an octave of the others so that none is another's overtone.
constexpr int Flute = 73;
const QVector<int> QuestionNotes{69, 74, 71, 78};
constexpr int QuestionNoteMs = 600;
constexpr int QuestionIdleStopMs = 200;
// The detector's frames (4,096 samples every 2,048) wholly within a note
// of QuestionNoteMs: a note that lost its start or end has fewer.
constexpr int QuestionNoteFrames = 11;
// The flute's first 10 ms are a small share of its level 200-400 ms on:
// a note that lost its start begins near that level.
constexpr float SilenceLevel = 0.001F;
constexpr int AttackSamples = AlsaCaptureFile::SampleRate / 100;
constexpr int HeldFromSamples = AlsaCaptureFile::SampleRate / 5;
constexpr double AttackShare = 0.25;

// What FluidSynth's file loader was asked to open, and where the process
// stood meanwhile.
struct FontOpenings
{
    QStringList files;
    QStringList currentFolders;
};

FontOpenings openings;

void *spyOpen(const char *filename)
{
    openings.files.append(QString::fromUtf8(filename));
    openings.currentFolders.append(QDir::currentPath());
    return std::fopen(filename, "rb");
}

int spyRead(void *buffer, fluid_long_long_t count, void *handle)
{
    const size_t wanted = size_t(count);
    return std::fread(buffer, 1, wanted, static_cast<FILE *>(handle)) == wanted ? FLUID_OK
                                                                                  : FLUID_FAILED;
}

int spySeek(void *handle, fluid_long_long_t offset, int origin)
{
    return std::fseek(static_cast<FILE *>(handle), long(offset), origin) == 0 ? FLUID_OK
                                                                               : FLUID_FAILED;
}

fluid_long_long_t spyTell(void *handle)
{
    return std::ftell(static_cast<FILE *>(handle));
}

int spyClose(void *handle)
{
    return std::fclose(static_cast<FILE *>(handle)) == 0 ? FLUID_OK : FLUID_FAILED;
}

// Puts the spying file loader in front of the synthesizer's own.
void watchFontFiles(TMidiOutputFluidsynth &output)
{
    openings = FontOpenings();
    fluid_sfloader_t *loader = new_fluid_defsfloader(FluidsynthRendering::settings(output));
    fluid_sfloader_set_callbacks(loader, spyOpen, spyRead, spySeek, spyTell, spyClose);
    fluid_synth_add_sfloader(FluidsynthRendering::synth(output), loader);
}

} // namespace

class TestMidiOutputFluidsynth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void settingsFollowTheProgram_data();
    void settingsFollowTheProgram();
    void latencyFollowsThePeriods_data();
    void latencyFollowsThePeriods();
    void defaultFontLoadsByAbsolutePathInPlace();
    void configuredListReplacesTheDefault();
    void missingFontStopsTheLoad_data();
    void missingFontStopsTheLoad();
    void secondLoadReturnsAtOnce();
    void closedOutputIgnoresEverything();

    void noteOnSoundsItsPitch();
    void pitchBendMovesAndReturns();
    void gainScalesTheAmplitude();
    void velocityZeroEndsTheNote();
    void ignoredMessagesChangeNothing();
    void silenceStopsTheDeviceUntilTheNextQuestion();
    void deviceOfIntegerSamplesAlonePlays();

private:
    // A held A4 of the ocarina after its attack, from a reset synthesizer;
    // what is sent between note-on and the attack's end comes from the
    // function.
    QVector<float> heldA4(TMidiOutputFluidsynth &output,
                          const std::function<void()> &meanwhile = std::function<void()>());

    std::unique_ptr<TMidiOutputFluidsynth> m_synth;
    TProgramSettings m_savedSettings;
    // ALSA's default PCM, for the synthesizer's own driver, is a file here.
    TemporaryHome m_home;
};

void TestMidiOutputFluidsynth::initTestCase()
{
    initResourceSearchPaths();
    if (!QFileInfo::exists(QLatin1String(DebianGmFont)))
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    m_savedSettings = *TProgramSettings::instance();
    m_synth = std::make_unique<TMidiOutputFluidsynth>(QStringLiteral("synth"));
    QCOMPARE(FluidsynthRendering::openWithoutDriver(*m_synth), QString());
}

void TestMidiOutputFluidsynth::init()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestMidiOutputFluidsynth::settingsFollowTheProgram_data()
{
    QTest::addColumn<bool>("reverb");
    QTest::addColumn<bool>("chorus");

    QTest::newRow("neither") << false << false;
    QTest::newRow("reverb") << true << false;
    QTest::newRow("chorus") << false << true;
    QTest::newRow("both") << true << true;
}

void TestMidiOutputFluidsynth::settingsFollowTheProgram()
{
    QFETCH(bool, reverb);
    QFETCH(bool, chorus);

    TProgramSettings::instance()->fluidsynth_reverb = reverb;
    TProgramSettings::instance()->fluidsynth_chorus = chorus;
    TProgramSettings::instance()->fluidsynth_gain = 0.25f;
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    fluid_settings_t *settings = FluidsynthRendering::settings(output);
    double gain = 0;
    int reverbActive = -1;
    int chorusActive = -1;
    QCOMPARE(fluid_settings_getnum(settings, "synth.gain", &gain), FLUID_OK);
    QCOMPARE(fluid_settings_getint(settings, "synth.reverb.active", &reverbActive), FLUID_OK);
    QCOMPARE(fluid_settings_getint(settings, "synth.chorus.active", &chorusActive), FLUID_OK);
    QCOMPARE(gain, 0.25);
    QCOMPARE(reverbActive, int(reverb));
    QCOMPARE(chorusActive, int(chorus));
}

void TestMidiOutputFluidsynth::latencyFollowsThePeriods_data()
{
    QTest::addColumn<int>("periodSize");
    QTest::addColumn<int>("periods");
    QTest::addColumn<int>("latencyMs");

    // Frames over the preferred 48 kHz, truncated to whole milliseconds.
    const TProgramSettings defaults;
    QTest::newRow("the program's defaults")
        << defaults.fluidsynth_period_size << defaults.fluidsynth_periods << 10;
    QTest::newRow("FluidSynth's own periods") << 64 << 16 << 21;
    QTest::newRow("larger periods") << 1024 << 3 << 64;
    // Values FluidSynth refuses leave its own: 16 periods, 64 frames.
    QTest::newRow("one period") << 256 << 1 << 85;
    QTest::newRow("periods too short") << 16 << 2 << 2;
}

void TestMidiOutputFluidsynth::latencyFollowsThePeriods()
{
    QFETCH(int, periodSize);
    QFETCH(int, periods);
    QFETCH(int, latencyMs);

    TProgramSettings::instance()->fluidsynth_period_size = periodSize;
    TProgramSettings::instance()->fluidsynth_periods = periods;
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    QCOMPARE(output.latencyMs(), latencyMs);
}

void TestMidiOutputFluidsynth::defaultFontLoadsByAbsolutePathInPlace()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString current = QDir::currentPath();
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    watchFontFiles(output);
    TTaskResult result;
    const bool loaded = output.loadSoundFonts(result);
    QDir::setCurrent(before);

    QVERIFY2(loaded, qPrintable(result.message()));
    QVERIFY(result.isOk());
    QVERIFY(!openings.files.isEmpty());
    // The packed font loads from its decoded copy.
    const QString font = QFileInfo(QStringLiteral("soundfonts:FluidR3Mono_GM.sf3")).absoluteFilePath();
    for (const QString &file : qAsConst(openings.files))
        QCOMPARE(file, TSoundFontCache(TSoundFontCache::programFolder()).copyPath(font));
    for (const QString &folder : qAsConst(openings.currentFolders))
        QCOMPARE(folder, current);
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(output)), 1);
}

void TestMidiOutputFluidsynth::configuredListReplacesTheDefault()
{
    if (!QFileInfo::exists(QLatin1String(OtherFont)))
        QSKIP("Debian's fluid-soundfont-gm is not installed");
    TProgramSettings::instance()->sound_font_filename = QLatin1String(OtherFont);
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    watchFontFiles(output);
    TTaskResult result;
    QVERIFY2(output.loadSoundFonts(result), qPrintable(result.message()));

    QVERIFY(!openings.files.isEmpty());
    for (const QString &file : qAsConst(openings.files))
        QCOMPARE(file, QLatin1String(OtherFont));
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(output)), 1);
}

void TestMidiOutputFluidsynth::missingFontStopsTheLoad_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "no-such-font.sf2" << "Sound font no-such-font.sf2 is missing";
    QTest::newRow("blank after a comma")
        << QString::fromLatin1(DebianGmFont) + QLatin1String(", x") << "Sound font  x is missing";
    QTest::newRow("missing after a double comma")
        << QString::fromLatin1(DebianGmFont) + QLatin1String(",,gone.sf3")
        << "Sound font gone.sf3 is missing";
}

void TestMidiOutputFluidsynth::missingFontStopsTheLoad()
{
    QFETCH(QString, configured);
    QFETCH(QString, message);

    TProgramSettings::instance()->sound_font_filename = configured;
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    TTaskResult result;
    QVERIFY(!output.loadSoundFonts(result));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(output)), 0);
    QCOMPARE(output.open(), message);
    QVERIFY(!output.isOpen);
}

void TestMidiOutputFluidsynth::secondLoadReturnsAtOnce()
{
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    watchFontFiles(output);
    TTaskResult result;
    QVERIFY(output.loadSoundFonts(result));
    const int opened = openings.files.size();
    QVERIFY(output.loadSoundFonts(result));
    QCOMPARE(openings.files.size(), opened);
    QCOMPARE(fluid_synth_sfcount(FluidsynthRendering::synth(output)), 1);
}

void TestMidiOutputFluidsynth::closedOutputIgnoresEverything()
{
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    output.sendShort(noteOnMessage(1, A4, 100));
    output.reset();
    output.close();
    QVERIFY(!output.isOpen);
    QVERIFY(!output.isNoteSounding(0, A4));
    QCOMPARE(fluid_synth_get_active_voice_count(FluidsynthRendering::synth(output)), 0);
}

QVector<float> TestMidiOutputFluidsynth::heldA4(TMidiOutputFluidsynth &output,
                                                 const std::function<void()> &meanwhile)
{
    output.reset();
    FluidsynthRendering::render(output, ReleaseFrames);
    output.sendShort(programChangeMessage(1, Ocarina));
    output.sendShort(noteOnMessage(1, A4, 100));
    if (meanwhile)
        meanwhile();
    FluidsynthRendering::render(output, AttackFrames);
    return FluidsynthRendering::render(output, MeasureFrames);
}

void TestMidiOutputFluidsynth::noteOnSoundsItsPitch()
{
    const QVector<float> tone = heldA4(*m_synth);
    QVERIFY(m_synth->isNoteSounding(0, A4));
    QVERIFY(FluidsynthRendering::rms(tone) > 0.01);
    const double hz = FluidsynthRendering::fundamentalHz(tone);
    QVERIFY2(qAbs(hz - A4Hz) <= A4Hz * PitchTolerance, qPrintable(QString::number(hz)));
}

void TestMidiOutputFluidsynth::pitchBendMovesAndReturns()
{
    heldA4(*m_synth);
    // The top of the default range of two semitones.
    m_synth->sendShort(0x7F7FE0);
    FluidsynthRendering::render(*m_synth, AttackFrames);
    const double bent = FluidsynthRendering::fundamentalHz(FluidsynthRendering::render(*m_synth, MeasureFrames));
    const double twoUp = A4Hz * std::pow(2.0, 2.0 / 12.0);
    QVERIFY2(qAbs(bent - twoUp) <= twoUp * PitchTolerance, qPrintable(QString::number(bent)));

    m_synth->sendShort(0x4000E0);
    FluidsynthRendering::render(*m_synth, AttackFrames);
    const double centre = FluidsynthRendering::fundamentalHz(FluidsynthRendering::render(*m_synth, MeasureFrames));
    QVERIFY2(qAbs(centre - A4Hz) <= A4Hz * PitchTolerance, qPrintable(QString::number(centre)));
}

void TestMidiOutputFluidsynth::gainScalesTheAmplitude()
{
    const double full = FluidsynthRendering::rms(heldA4(*m_synth));
    TProgramSettings::instance()->fluidsynth_gain = 0.5f;
    TMidiOutputFluidsynth half(QStringLiteral("half"));
    QCOMPARE(FluidsynthRendering::openWithoutDriver(half), QString());
    const double halved = FluidsynthRendering::rms(heldA4(half));
    QVERIFY2(qAbs(halved / full - 0.5) < 0.01, qPrintable(QString::number(halved / full)));
}

void TestMidiOutputFluidsynth::velocityZeroEndsTheNote()
{
    heldA4(*m_synth);
    FluidsynthRendering::render(*m_synth, ReleaseFrames);
    const double held = FluidsynthRendering::rms(FluidsynthRendering::render(*m_synth, MeasureFrames));
    heldA4(*m_synth);
    m_synth->sendShort(noteOnMessage(1, A4, 0));
    QVERIFY(!m_synth->isNoteSounding(0, A4));
    FluidsynthRendering::render(*m_synth, ReleaseFrames);
    const double released = FluidsynthRendering::rms(FluidsynthRendering::render(*m_synth, MeasureFrames));
    QVERIFY2(released < held * 0.01, qPrintable(QStringLiteral("%1 against %2").arg(released).arg(held)));
}

void TestMidiOutputFluidsynth::ignoredMessagesChangeNothing()
{
    const QVector<float> plain = heldA4(*m_synth);
    const QVector<float> disturbed = heldA4(*m_synth, [this] {
        m_synth->sendShort(0x7F45A0); // key pressure
        for (quint32 system : {0xFFu, 0xFCu, 0xF8u, 0x7F7FF2u, 0x05F3u, 0x45u})
            m_synth->sendShort(system);
        m_synth->sendLong(QByteArray::fromHex("F07E7F0901F7"));
        m_synth->setMasterVolume(0);
    });
    // The synthesizer does not render twice to the last bit; a message that
    // acted would change far more.
    QCOMPARE(disturbed.size(), plain.size());
    QVector<float> difference(plain.size());
    for (int i = 0; i < plain.size(); ++i)
        difference[i] = disturbed.at(i) - plain.at(i);
    QVERIFY(FluidsynthRendering::rms(plain) > 0.01);
    QVERIFY(FluidsynthRendering::rms(difference) < FluidsynthRendering::rms(plain) * 0.01);
}

void TestMidiOutputFluidsynth::silenceStopsTheDeviceUntilTheNextQuestion()
{
    QVERIFY(m_home.isValid());
    AlsaCaptureFile capture(QDir::homePath());
    QVERIFY(capture.start());
    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    output.setIdleStopMs(QuestionIdleStopMs);
    QCOMPARE(output.open(), QString());
    // Opened, the device already plays: a question may follow at once.
    const int periods = TProgramSettings().fluidsynth_periods;
    QVERIFY2(output.devicePeriods() > 2 * periods, qPrintable(QString::number(output.devicePeriods())));
    // A device of the card's kind takes the periods the settings ask for.
    QCOMPARE(output.latencyMs(), 10);
    output.sendShort(programChangeMessage(1, Flute));
    // Silent for the idle time, the device is stopped and nothing renders.
    QTRY_VERIFY_WITH_TIMEOUT(output.deviceStops() == 1, 10000);
    QVERIFY(!output.isRendering());
    const qint64 idlePeriods = qint64(QuestionIdleStopMs) * TMidiOutputFluidsynth::PreferredSampleRate
                               / 1000 / TProgramSettings().fluidsynth_period_size;
    QVERIFY2(output.devicePeriods() >= idlePeriods, qPrintable(QString::number(output.devicePeriods())));

    // The next question: each note held for its length as the capture,
    // at the card's pace, counts it. Its first message starts the device.
    const qint64 before = capture.size();
    for (const int note : QuestionNotes) {
        output.sendShort(noteOnMessage(1, note, 100));
        const qint64 held = capture.size() + qint64(QuestionNoteMs) * AlsaCaptureFile::SampleRate / 1000
                                                 * AlsaCaptureFile::BytesPerSample;
        QTRY_VERIFY_WITH_TIMEOUT(capture.size() >= held, 10000);
        QVERIFY(output.isRendering());
        output.sendShort(noteOffMessage(1, note, 0));
    }
    // Silent again, it stops again: the question and its release are in
    // the capture.
    QTRY_VERIFY_WITH_TIMEOUT(output.deviceStops() == 2, 20000);
    QVERIFY(!output.isRendering());
    const QVector<float> samples = capture.samplesFrom(before);
    const QMap<int, int> heard = heardNotes(samples, AlsaCaptureFile::SampleRate);
    for (const int note : QuestionNotes)
        QVERIFY2(heard.value(note) >= QuestionNoteFrames, qPrintable(heardNotesText(heard)));
    // The device started with the question's first note: the capture holds
    // its attack, which rises from silence, not a note come in halfway.
    int onset = 0;
    while (onset < samples.size() && qAbs(samples.at(onset)) < SilenceLevel)
        ++onset;
    const double attack = FluidsynthRendering::rms(samples.mid(onset, AttackSamples));
    const double held = FluidsynthRendering::rms(samples.mid(onset + HeldFromSamples, HeldFromSamples));
    QVERIFY2(attack < held * AttackShare, qPrintable(QStringLiteral("%1 against %2").arg(attack).arg(held)));
    qInfo("Heard after the stop: %s", qPrintable(heardNotesText(heard)));
    output.close();
    QVERIFY(!output.isRendering());
}

// A card whose own PCM takes integer samples alone (ALSA's linear plugin
// refuses float as such a card does): the synthesizer plays on it in 16-bit
// samples, and its notes are heard.
void TestMidiOutputFluidsynth::deviceOfIntegerSamplesAlonePlays()
{
    QVERIFY(m_home.isValid());
    AlsaCaptureFile capture(QDir::homePath());
    QVERIFY(capture.start());
    QFile configuration(QDir::home().filePath(QStringLiteral(".asoundrc")));
    QVERIFY(configuration.open(QIODevice::WriteOnly | QIODevice::Truncate));
    configuration.write(capture.pcmConfiguration(QStringLiteral("integer_card")));
    configuration.write("pcm.!default {\n"
                        "  type linear\n"
                        "  slave { pcm \"integer_card\" format S16_LE }\n"
                        "}\n");
    configuration.close();
    // ALSA reads its configuration, the home's .asoundrc among it, again.
    snd_config_update_free_global();
    TAlsaPcm probe;
    TAlsaPcm::Shape floatShape;
    floatShape.channels = 2;
    floatShape.rate = TMidiOutputFluidsynth::PreferredSampleRate;
    QVERIFY2(!probe.open(QStringLiteral("default"), QByteArray(), false, floatShape).isEmpty(),
             "the fixture's card takes float samples");

    TMidiOutputFluidsynth output(QStringLiteral("synth"));
    output.setIdleStopMs(QuestionIdleStopMs);
    QCOMPARE(output.open(), QString());
    output.sendShort(programChangeMessage(1, Flute));
    // Stopped after its silence (once or more: the program change may come
    // after a first stop), the device holds nothing still to play: the note
    // comes next in the capture.
    QTRY_VERIFY_WITH_TIMEOUT(output.deviceStops() >= 1 && !output.isRendering(), 10000);
    const qint64 before = capture.size();
    const int note = QuestionNotes.first();
    output.sendShort(noteOnMessage(1, note, 100));
    // Held until the capture holds it for a note's length, at the card's pace.
    QMap<int, int> heard;
    const bool held = QTest::qWaitFor(
        [&] {
            heard = heardNotes(capture.samplesFrom(before), AlsaCaptureFile::SampleRate);
            return heard.value(note) >= QuestionNoteFrames;
        },
        20000);
    output.sendShort(noteOffMessage(1, note, 0));
    QVERIFY2(held, qPrintable(heardNotesText(heard)));
    output.close();
}

KORVEL_TEST_GUILESS_MAIN(TestMidiOutputFluidsynth)
#include "tst_midioutputfluidsynth.moc"

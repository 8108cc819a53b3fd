/*
 * Checks the ALSA helpers against fixed data and, where it can, against the machine itself. The
 * device list rows give alsaDevicesOfHints written-out PCM hints and a list of the PCMs that open,
 * so their results do not depend on the hardware. The test for a machine without devices asks the
 * real system and skips itself where a card or a sound server is found. The log test opens a PCM
 * that does not exist while its own message handler collects what is logged under the Alsa
 * category.
 */
#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/alsa/wavesystemalsa.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(QList<TAlsaHint>)

// The ALSA helpers: error texts, the device lists made from ALSA's PCM
// names (a desktop's with a card and a sound server, a server without a
// card, nothing that answers), the lists of a machine without a sound card
// or server, and ALSA's own complaints, which go to the program's log
// instead of the console.
class TestAlsaProperties : public QObject
{
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void devicesOfHints_data();
    void devicesOfHints();
    void noCardNoDevice();
    void complaintsGoToTheLog();
};

namespace {

// A file that cannot be opened counts as no card, so a machine without ALSA's proc entry does not
// skip the test on that account.
bool machineHasSoundCards()
{
    QFile cards(QStringLiteral("/proc/asound/cards"));
    return cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards");
}

// An empty direction stands for a PCM that both plays and records: such hints can turn up in the
// output and the input rows, while "Output" and "Input" limit a hint to one of them.
TAlsaHint hint(const char *name, const char *description, const char *direction = "")
{
    return TAlsaHint{QString::fromUtf8(name), QString::fromUtf8(description),
                     QString::fromUtf8(direction)};
}

// What ALSA lists on a desktop with one card (an analogue device and an
// HDMI one) and the PulseAudio and PipeWire plugins installed, in ALSA's
// order.
QList<TAlsaHint> desktopHints()
{
    return {hint("null", "Discard all samples (playback) or generate zero samples (capture)"),
            hint("pipewire", "PipeWire Sound Server"),
            hint("pulse", "PulseAudio Sound Server"),
            hint("default", "Default ALSA Output (currently PulseAudio Sound Server)"),
            hint("lavrate", "Rate Converter Plugin Using Libav/FFmpeg Library"),
            hint("default:CARD=PCH", "HDA Intel PCH, ALC892 Analog\nDefault Audio Device"),
            hint("sysdefault:CARD=PCH", "HDA Intel PCH, ALC892 Analog\nDefault Audio Device"),
            hint("front:CARD=PCH,DEV=0", "HDA Intel PCH, ALC892 Analog\nFront output / input"),
            hint("surround51:CARD=PCH,DEV=0",
                 "HDA Intel PCH, ALC892 Analog\n5.1 Surround output to Front, Center, Rear and "
                 "Subwoofer speakers",
                 "Output"),
            hint("dmix:CARD=PCH,DEV=0", "HDA Intel PCH, ALC892 Analog\nDirect sample mixing device",
                 "Output"),
            hint("dsnoop:CARD=PCH,DEV=0",
                 "HDA Intel PCH, ALC892 Analog\nDirect sample snooping device", "Input"),
            hint("hw:CARD=PCH,DEV=0",
                 "HDA Intel PCH, ALC892 Analog\nDirect hardware device without any conversions"),
            hint("plughw:CARD=PCH,DEV=0",
                 "HDA Intel PCH, ALC892 Analog\nHardware device with all software conversions"),
            hint("hdmi:CARD=PCH,DEV=0", "HDA Intel PCH, HDMI 0\nHDMI Audio Output", "Output"),
            hint("dmix:CARD=PCH,DEV=3", "HDA Intel PCH, HDMI 0\nDirect sample mixing device", "Output"),
            hint("plughw:CARD=PCH,DEV=3",
                 "HDA Intel PCH, HDMI 0\nHardware device with all software conversions", "Output")};
}

// A sandbox or remote session: no card, the server's plugin and the default
// PCM that the server's package points at it.
QList<TAlsaHint> serverOnlyHints()
{
    return {hint("null", "Discard all samples (playback) or generate zero samples (capture)"),
            hint("default", "Playback/recording through the PulseAudio sound server"),
            hint("pulse", "PulseAudio Sound Server"),
            hint("pipewire", "PipeWire Sound Server")};
}

QStringList alsaMessages;

void keepAlsaMessages(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The conversion to QByteArray makes a null category an empty one, so a message without a
    // category compares unequal. Messages of other categories are dropped while this handler is
    // installed.
    if (QByteArray(context.category) == "Alsa")
        alsaMessages << message;
}

} // namespace

void TestAlsaProperties::errorText_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("expected");

    // ALSA reports errors as negative errno values, hence the minus signs below; for zero the text
    // ends after the prefix.
    QTest::newRow("success") << 0 << QStringLiteral("Open: ");
    QTest::newRow("busy") << -EBUSY << QStringLiteral("Open: Device or resource busy");
    QTest::newRow("no such file") << -ENOENT << QStringLiteral("Open: No such file or directory");
}

void TestAlsaProperties::errorText()
{
    QFETCH(int, error);
    QFETCH(QString, expected);
    QCOMPARE(alsaErrorText(QStringLiteral("Open"), error), expected);
}

void TestAlsaProperties::devicesOfHints_data()
{
    QTest::addColumn<QList<TAlsaHint>>("hints");
    QTest::addColumn<bool>("isInput");
    // The PCMs that open: the default one and the servers that answer.
    QTest::addColumn<QStringList>("opening");
    // "display name = PCM name, mixer name" of each device, in list order.
    QTest::addColumn<QStringList>("devices");

    // The PCMs named here are those the probe will say open. PipeWire's is left out, so the rows
    // using this list expect no PipeWire entry although their hints name it.
    const QStringList pulseAnswers{"default", "pulse"};
    // Shows the rules of the list. The null, lavrate, front, surround51, hw and hdmi PCMs are left
    // out, and so is dsnoop, which records. A description's two lines are joined with a colon. The
    // sysdefault PCM has the same description as default:CARD=PCH before it, so its PCM name is
    // added to tell them apart. The plughw PCMs come last, marked exclusive, with the first line
    // of the description alone. The card's PCMs share a mixer name made from the card,
    // hw:CARD=PCH.
    QTest::newRow("desktop outputs") << desktopHints() << false << pulseAnswers
        << QStringList{"Default = default, default",
                       "PulseAudio Sound Server = pulse, pulse",
                       "HDA Intel PCH, ALC892 Analog: Default Audio Device = default:CARD=PCH, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog: Default Audio Device (sysdefault:CARD=PCH)"
                       " = sysdefault:CARD=PCH, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog: Direct sample mixing device"
                       " = dmix:CARD=PCH,DEV=0, hw:CARD=PCH",
                       "HDA Intel PCH, HDMI 0: Direct sample mixing device = dmix:CARD=PCH,DEV=3, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog (exclusive) = plughw:CARD=PCH,DEV=0, hw:CARD=PCH",
                       "HDA Intel PCH, HDMI 0 (exclusive) = plughw:CARD=PCH,DEV=3, hw:CARD=PCH"};
    // From the same hints, dsnoop takes the place of the dmix entries, and the HDMI device
    // disappears because its PCMs are marked Output.
    QTest::newRow("desktop inputs") << desktopHints() << true << pulseAnswers
        << QStringList{"Default = default, default",
                       "PulseAudio Sound Server = pulse, pulse",
                       "HDA Intel PCH, ALC892 Analog: Default Audio Device = default:CARD=PCH, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog: Default Audio Device (sysdefault:CARD=PCH)"
                       " = sysdefault:CARD=PCH, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog: Direct sample snooping device"
                       " = dsnoop:CARD=PCH,DEV=0, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog (exclusive) = plughw:CARD=PCH,DEV=0, hw:CARD=PCH"};
    // Here PipeWire answers and PulseAudio does not, so one server entry gives way to the other
    // and the card's entries stay as they were.
    QTest::newRow("desktop under PipeWire") << desktopHints() << false
        << QStringList{"default", "pipewire"}
        << QStringList{"Default = default, default",
                       "PipeWire Sound Server = pipewire, pipewire",
                       "HDA Intel PCH, ALC892 Analog: Default Audio Device = default:CARD=PCH, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog: Default Audio Device (sysdefault:CARD=PCH)"
                       " = sysdefault:CARD=PCH, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog: Direct sample mixing device"
                       " = dmix:CARD=PCH,DEV=0, hw:CARD=PCH",
                       "HDA Intel PCH, HDMI 0: Direct sample mixing device = dmix:CARD=PCH,DEV=3, hw:CARD=PCH",
                       "HDA Intel PCH, ALC892 Analog (exclusive) = plughw:CARD=PCH,DEV=0, hw:CARD=PCH",
                       "HDA Intel PCH, HDMI 0 (exclusive) = plughw:CARD=PCH,DEV=3, hw:CARD=PCH"};
    QTest::newRow("server without a card") << serverOnlyHints() << false << pulseAnswers
        << QStringList{"Default = default, default", "PulseAudio Sound Server = pulse, pulse"};
    QTest::newRow("server without a card, inputs") << serverOnlyHints() << true << pulseAnswers
        << QStringList{"Default = default, default", "PulseAudio Sound Server = pulse, pulse"};
    QTest::newRow("nothing answers") << serverOnlyHints() << false << QStringList() << QStringList();
    // The default PCM is probed even when no hint names it.
    QTest::newRow("no names, default opens") << QList<TAlsaHint>() << false
        << QStringList{"default"} << QStringList{"Default = default, default"};
    // Without usable text the PCM name serves as the display name; a description of a lone line
    // break counts as none. The plughw PCM is listed though the probe would refuse it, so an
    // exclusive device does not have to open to appear.
    QTest::newRow("no description")
        << QList<TAlsaHint>{hint("pulse", ""), hint("plughw:CARD=USB,DEV=0", "\n")} << false
        << QStringList{"pulse"}
        << QStringList{"pulse = pulse, pulse",
                       "plughw:CARD=USB,DEV=0 (exclusive) = plughw:CARD=USB,DEV=0, hw:CARD=USB"};
}

void TestAlsaProperties::devicesOfHints()
{
    QFETCH(QList<TAlsaHint>, hints);
    QFETCH(bool, isInput);
    QFETCH(QStringList, opening);
    QFETCH(QStringList, devices);

    QStringList listed;
    // The lambda takes the place of opening a PCM. Each device is flattened to one string, so a
    // single comparison covers the names, the mixers and the order.
    for (const TAlsaDevice &device : alsaDevicesOfHints(hints, isInput, [&](const QString &pcm) {
             return opening.contains(pcm);
         }))
        listed << QStringLiteral("%1 = %2, %3").arg(device.displayName, device.pcmName, device.mixerName);
    QCOMPARE(listed, devices);
}

void TestAlsaProperties::noCardNoDevice()
{
    // Both conditions are needed: without a card, a sound server can still provide a default PCM,
    // and the lists would then not be empty.
    if (machineHasSoundCards())
        QSKIP("This machine has sound cards.");
    if (alsaPcmOpens(QStringLiteral("default"), false))
        QSKIP("This machine has a sound server.");
    QVERIFY(alsaListDevices(false).isEmpty());
    QVERIFY(alsaListDevices(true).isEmpty());
    TWaveSystemAlsa system;
    QVERIFY(system.outputs.isEmpty());
    QVERIFY(system.inputs.isEmpty());
    QCOMPARE(system.defaultOutputIndex, -1);
    QCOMPARE(system.defaultInputIndex, -1);
    QVERIFY(system.hardwareOutputNames().isEmpty());
}

void TestAlsaProperties::complaintsGoToTheLog()
{
    // The previous handler is put back right after open and before the first check, since a
    // failing QVERIFY returns from the method and would leave this one in place for what runs
    // next.
    const QtMessageHandler previous = qInstallMessageHandler(keepAlsaMessages);
    TWaveOutputAlsa output(QStringLiteral("Nowhere"), QStringLiteral("no_such_pcm"));
    const QString error = output.open();
    qInstallMessageHandler(previous);
    QVERIFY(error.startsWith(QStringLiteral("Open no_such_pcm: ")));
    QVERIFY(!output.isOpen());
    QVERIFY(!alsaMessages.isEmpty());
    QVERIFY(alsaMessages.join('\n').contains(QStringLiteral("no_such_pcm")));
}

KORVEL_TEST_GUILESS_MAIN(TestAlsaProperties)
#include "tst_alsaproperties.moc"

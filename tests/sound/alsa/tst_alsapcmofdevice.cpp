/*
 * Checks how a stored output device name is resolved to the ALSA PCM name to open. Each row looks
 * a name up in the same fixed device list; an unknown name must fall back to the default device
 * and log a warning.
 */
#include "sound/alsa/alsapcmofdevice.h"
#include "support/testregistry.h"

#include <QTest>

class TestAlsaPcmOfDevice : public QObject
{
    Q_OBJECT

private slots:
    void deviceNamesGiveTheirPcm_data();
    void deviceNamesGiveTheirPcm();
};

void TestAlsaPcmOfDevice::deviceNamesGiveTheirPcm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pcm");
    // A stored name that is not listed plays on the default device, and
    // the log says so.
    QTest::addColumn<bool>("warned");

    QTest::newRow("listed card") << "HDA Intel PCH, ALC3246 Analog: Default Audio Device"
                                 << "default:CARD=PCH" << false;
    QTest::newRow("sound server") << "PulseAudio Sound Server" << "pulse" << false;
    QTest::newRow("exclusive device") << "HDA Intel PCH, HDMI 0 (exclusive)"
                                      << "plughw:CARD=PCH,DEV=3" << false;
    // An empty name also gives the default device, but with no warning, since no particular device
    // was asked for.
    QTest::newRow("empty name") << "" << "default" << false;
    QTest::newRow("unplugged device") << "USB Audio: Headset" << "default" << true;
    // Names are compared exactly, so a different case counts as not listed.
    QTest::newRow("case counts") << "pulseaudio sound server" << "default" << true;
}

void TestAlsaPcmOfDevice::deviceNamesGiveTheirPcm()
{
    QFETCH(QString, name);
    QFETCH(QString, pcm);
    QFETCH(bool, warned);

    // The first string of an entry is the name looked up, and the second is the PCM expected back.
    const QList<TAlsaDevice> devices{
        {QStringLiteral("Default"), QStringLiteral("default"), QStringLiteral("default")},
        {QStringLiteral("HDA Intel PCH, ALC3246 Analog: Default Audio Device"),
         QStringLiteral("default:CARD=PCH"), QStringLiteral("hw:CARD=PCH")},
        {QStringLiteral("PulseAudio Sound Server"), QStringLiteral("pulse"), QStringLiteral("pulse")},
        {QStringLiteral("HDA Intel PCH, HDMI 0 (exclusive)"), QStringLiteral("plughw:CARD=PCH,DEV=3"),
         QStringLiteral("hw:CARD=PCH")},
    };
    // The expected message must be announced before the call. If the warning then fails to come,
    // or its text differs, Qt Test fails the row.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("The sound output device \"%1\" is not "
                                                       "available; \"Default\" plays instead.")
                                            .arg(name)));
    QCOMPARE(alsaPcmOfDevice(devices, name), pcm);
}

KORVEL_TEST_GUILESS_MAIN(TestAlsaPcmOfDevice)
#include "tst_alsapcmofdevice.moc"

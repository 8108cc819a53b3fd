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

    QTest::newRow("listed card") << "HDA Intel PCH: ALC3246 Analog" << "plughw:CARD=PCH,DEV=0";
    QTest::newRow("second device of a card") << "HDA Intel PCH: HDMI 0" << "plughw:CARD=PCH,DEV=3";
    QTest::newRow("empty name") << "" << "default";
    QTest::newRow("unplugged device") << "USB Audio: Headset" << "default";
    QTest::newRow("case counts") << "hda intel pch: hdmi 0" << "default";
}

void TestAlsaPcmOfDevice::deviceNamesGiveTheirPcm()
{
    QFETCH(QString, name);
    QFETCH(QString, pcm);

    const QList<TAlsaDevice> devices{
        {QStringLiteral("Default"), QStringLiteral("default"), QStringLiteral("default")},
        {QStringLiteral("HDA Intel PCH: ALC3246 Analog"), QStringLiteral("plughw:CARD=PCH,DEV=0"),
         QStringLiteral("hw:PCH")},
        {QStringLiteral("HDA Intel PCH: HDMI 0"), QStringLiteral("plughw:CARD=PCH,DEV=3"),
         QStringLiteral("hw:PCH")},
    };
    QCOMPARE(alsaPcmOfDevice(devices, name), pcm);
}

KORVEL_TEST_GUILESS_MAIN(TestAlsaPcmOfDevice)
#include "tst_alsapcmofdevice.moc"

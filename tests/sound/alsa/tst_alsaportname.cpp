/*
 * Checks the name shown for an ALSA port, which alsaPortDisplayName makes from the client's and
 * the port's names. Each row of the data method runs the test once, with one pair of names and the
 * text expected of it.
 */
#include "sound/alsa/alsaportname.h"
#include "support/testregistry.h"

#include <QTest>

class TestAlsaPortName : public QObject
{
    Q_OBJECT

private slots:
    void portsAreNamedByClientAndPort_data();
    void portsAreNamedByClientAndPort();
};

void TestAlsaPortName::portsAreNamedByClientAndPort_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("name");

    QTest::newRow("port begins with the client")
        << "Midi Through" << "Midi Through Port-0" << "Midi Through Port-0";
    QTest::newRow("port named apart") << "Keystation 49" << "MIDI 1" << "Keystation 49 MIDI 1";
    QTest::newRow("port equals the client") << "Synth" << "Synth" << "Synth";
    QTest::newRow("case counts") << "USB Keys" << "usb keys port" << "USB Keys usb keys port";
    // The port's name does not begin with the whole client name, so both appear; the reverse match
    // does not count.
    QTest::newRow("client begins with the port") << "Digital Piano" << "Digital" << "Digital Piano Digital";
    QTest::newRow("port without a name") << "Drum Pad" << "" << "Drum Pad";
}

void TestAlsaPortName::portsAreNamedByClientAndPort()
{
    QFETCH(QString, client);
    QFETCH(QString, port);
    QFETCH(QString, name);

    QCOMPARE(alsaPortDisplayName(client, port), name);
}

KORVEL_TEST_GUILESS_MAIN(TestAlsaPortName)
#include "tst_alsaportname.moc"

#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/alsa/wavesystemalsa.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

#include <cerrno>

// The ALSA helpers: error texts, the device list without a sound card, and
// ALSA's own complaints, which go to the program's log instead of the
// console.
class TestAlsaProperties : public QObject
{
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void noCardNoDevice();
    void complaintsGoToTheLog();
};

namespace {

bool machineHasSoundCards()
{
    QFile cards(QStringLiteral("/proc/asound/cards"));
    return cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards");
}

QStringList alsaMessages;

void keepAlsaMessages(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "Alsa")
        alsaMessages << message;
}

} // namespace

void TestAlsaProperties::errorText_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("expected");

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

void TestAlsaProperties::noCardNoDevice()
{
    if (machineHasSoundCards())
        QSKIP("This machine has sound cards.");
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

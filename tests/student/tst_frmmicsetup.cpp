#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/frmmicsetup.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The microphone set-up: voice type and range shown, the device kept in
// the settings' microphone group on OK.
class TestFrmMicSetup : public QObject
{
    Q_OBJECT

private slots:
    void showsTheVoice();
    void okKeepsTheDevice_data();
    void okKeepsTheDevice();
};

void TestFrmMicSetup::showsTheVoice()
{
    TfrmMicSetup form(TUser::Alto, nullptr, TPitchRange(TUser::Alto));
    QCOMPARE(form.voiceType(), int(TUser::Alto));
    QVERIFY(!form.rangeText()->text().isEmpty());
}

void TestFrmMicSetup::okKeepsTheDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<int>("levelAfter");

    QTest::newRow("new device") << "USB Mic" << -1 << int(TfrmMicSetup::defaultInputLevel);
    QTest::newRow("known device keeps its level") << "USB Mic" << 40 << 40;
}

void TestFrmMicSetup::okKeepsTheDevice()
{
    QFETCH(QString, device);
    QFETCH(int, levelBefore);
    QFETCH(int, levelAfter);

    TemporaryHome home;
    QVERIFY(home.isValid());
    const TProgramSettings saved(*TProgramSettings::instance());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->microphoneVolumes.clear();
    if (levelBefore >= 0)
        settings->microphoneVolumes.insert(device, levelBefore);
    TfrmMicSetup form(TUser::Soprano, nullptr, TPitchRange(TUser::Soprano));
    form.inputDevice()->setText(device);
    QTest::mouseClick(form.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(settings->hasMicrophoneVolume(device));
    QCOMPARE(settings->microphoneVolumes.value(device), levelAfter);
    QCOMPARE(settings->mic_input_device, device);
    TProgramSettings::setInstance(saved);
}

KORVEL_TEST_MAIN(TestFrmMicSetup)
#include "tst_frmmicsetup.moc"

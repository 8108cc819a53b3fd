/*
 * Checks that loading the page writes nothing, that each sound box writes its own flag alone, and
 * that devices are found by name without regard to case. The four sound flags and the changed flag
 * live in the settings singleton, which is put into a known state before each row. The device
 * tests hand the page their own list, so their results do not depend on the machine's devices.
 */
#include "data/settings/programsettings.h"
#include "student/settingswaveoptions.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

// The sound page's check boxes and device list clicked with the mouse, on
// whatever wave system the machine has.
class TestSettingsWaveOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadingChangesNoSetting();
    void aSoundBoxWritesOnlyItsFlag_data();
    void aSoundBoxWritesOnlyItsFlag();
    void devicesMatchWithoutCase();
    void renamingAnUnknownDeviceChangesNothing();
};

void TestSettingsWaveOptions::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    // Closing is off and the other three are on, so the box tests cover a switch in either
    // direction.
    for (int flag = 0; flag < 4; ++flag)
        settings->setSoundFlag(flag, flag != TProgramSettings::SoundClosing);
    // Cleared last, so that setting the flags above cannot leave it raised.
    settings->databaseSettingsChanged = false;
}

void TestSettingsWaveOptions::loadingChangesNoSetting()
{
    // Makes two flags on and two off, which differs from the state init() leaves, so the page must
    // have read the present settings.
    TProgramSettings::instance()->setSoundFlag(TProgramSettings::SoundCorrect, false);
    TProgramSettings::instance()->databaseSettingsChanged = false;
    TSettingsWaveOptions page;
    page.loadSettings();
    QVERIFY(page.soundBox(TProgramSettings::SoundStartup)->isChecked());
    QVERIFY(!page.soundBox(TProgramSettings::SoundClosing)->isChecked());
    QVERIFY(!page.soundBox(TProgramSettings::SoundCorrect)->isChecked());
    QVERIFY(page.soundBox(TProgramSettings::SoundIncorrect)->isChecked());
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    page.setSoundEffectsVisible(false);
    // isHidden tells that the group was hidden explicitly. The page is never shown here, so
    // isVisible would be false in any case and prove nothing.
    QVERIFY(page.soundsGroup()->isHidden());
}

void TestSettingsWaveOptions::aSoundBoxWritesOnlyItsFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("start-up") << int(TProgramSettings::SoundStartup);
    QTest::newRow("closing") << int(TProgramSettings::SoundClosing);
    QTest::newRow("correct") << int(TProgramSettings::SoundCorrect);
    QTest::newRow("incorrect") << int(TProgramSettings::SoundIncorrect);
}

void TestSettingsWaveOptions::aSoundBoxWritesOnlyItsFlag()
{
    QFETCH(int, flag);
    TSettingsWaveOptions page;
    page.loadSettings();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const TProgramSettings *settings = TProgramSettings::instance();
    // A copy of all four flags from before the click. The pointer to the settings is const but
    // refers to the live object, so the loop after the click reads the new values.
    QList<bool> before;
    for (int i = 0; i < 4; ++i)
        before << settings->soundFlag(i);
    QCheckBox *box = page.soundBox(flag);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    // Only the clicked flag may flip: for the closing row it goes from off to on while the other
    // three stay on.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(settings->soundFlag(i), i == flag ? !before.at(i) : before.at(i));
    QVERIFY(settings->databaseSettingsChanged);
}

void TestSettingsWaveOptions::devicesMatchWithoutCase()
{
    TSettingsWaveOptions page;
    page.setDeviceList({QStringLiteral("Built-in Audio"), QStringLiteral("USB Headset")});
    // "usb headset" finds index 1, and the name in use takes the spelling of the list, "USB
    // Headset", not that of the argument.
    QCOMPARE(page.selectDevice(QStringLiteral("usb headset")), 1);
    QCOMPARE(TProgramSettings::instance()->waveOutputDeviceInUse, QStringLiteral("USB Headset"));
    // Selecting by the owner does not touch the stored choice.
    QVERIFY(TProgramSettings::instance()->wave_output_device.isEmpty());
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
}

void TestSettingsWaveOptions::renamingAnUnknownDeviceChangesNothing()
{
    TSettingsWaveOptions page;
    page.setDeviceList({QStringLiteral("Built-in Audio")});
    // No entry matches "Missing", so the list must stay as it is.
    page.renameDevice(QStringLiteral("Missing"), QStringLiteral("Other"));
    QCOMPARE(page.comboWaveOut()->itemText(0), QStringLiteral("Built-in Audio"));
    // This rename does match, without regard to case, which shows that the one before was ignored
    // for its name and not because renaming has no effect.
    page.renameDevice(QStringLiteral("built-in audio"), QStringLiteral("Speakers"));
    QCOMPARE(page.comboWaveOut()->itemText(0), QStringLiteral("Speakers"));
}

KORVEL_TEST_MAIN(TestSettingsWaveOptions)
#include "tst_settingswaveoptions.moc"

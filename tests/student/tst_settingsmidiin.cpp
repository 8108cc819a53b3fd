/*
 * Checks the MIDI input page through its setters and through real clicks and key presses, then
 * compares three things: the program settings singleton, the page's signals and the state of its
 * widgets. Two scripted inputs live for the whole run, while the settings are replaced before each
 * test and each data row. Tests that need a filled page call one helper that follows a fixed
 * order, and they attach signal spies afterwards, because filling the enable state signals too.
 */
#include "data/settings/programsettings.h"
#include "student/settingsmidiin.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The MIDI input page in a small host of its own, over two scripted inputs,
// driven with the mouse and keyboard.
class TestSettingsMIDIIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fillingWritesAndSignalsOnlyTheEnableState();
    void storedDeviceIsFoundIgnoringCase_data();
    void storedDeviceIsFoundIgnoringCase();
    void enableBoxStoresAndEnablesTheDeviceRow();
    void withoutDevicesTheEnableStateIsKept();
    void choosingADeviceStoresAndSignalsIt();
    void midiThroughIsStored();
    void hidingTheEnableBoxRemovesTheIndent();
    void indicatorLightsAndClears();

private:
    // A page filled as the sound form fills it.
    void fill(TSettingsMIDIIn &page, const QStringList &devices);

    SoundDeviceLists *m_devices = nullptr;
};

namespace {
// The order matters: index 0 is the entry a failed lookup falls back to, and index 1 is the device
// that init() stores.
const QStringList twoInputs{QStringLiteral("USB Keys"), QStringLiteral("Drum Pads")};
}

void TestSettingsMIDIIn::initTestCase()
{
    m_devices = new SoundDeviceLists;
    for (const QString &name : twoInputs)
        m_devices->addMidiInput(name);
}

void TestSettingsMIDIIn::cleanupTestCase()
{
    delete m_devices;
}

void TestSettingsMIDIIn::init()
{
    // Replacing the whole instance drops whatever the previous test wrote. The pointer below is
    // fetched after the replacement, so it refers to the fresh settings.
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->MIDI_INPUT = false;
    settings->MIDI_THROUGH = true;
    settings->midi_input_device = QStringLiteral("Drum Pads");
}

// The device is chosen before the enable state is set. With an empty list the selection step is
// skipped and the enable box is locked, which is the situation
// withoutDevicesTheEnableStateIsKept() starts from.
void TestSettingsMIDIIn::fill(TSettingsMIDIIn &page, const QStringList &devices)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    page.setDeviceList(devices);
    if (page.deviceCount() > 0)
        page.selectDeviceFromSettings();
    page.setUseMIDIInputEnabled(page.deviceCount() > 0);
    page.setUseMIDIInput(settings->MIDI_INPUT);
    page.setMidiThrough(settings->MIDI_THROUGH);
}

void TestSettingsMIDIIn::fillingWritesAndSignalsOnlyTheEnableState()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->MIDI_INPUT = true;
    TSettingsMIDIIn page;
    // Both spies exist before the list is filled, so a signal sent while filling would be counted.
    QSignalSpy used(&page, &TSettingsMIDIIn::useMIDIInput_clicked);
    QSignalSpy chosen(&page, &TSettingsMIDIIn::midiInputDeviceList_currentIndexChanged);
    page.setDeviceList(twoInputs);
    QCOMPARE(page.selectDeviceFromSettings(), 1);
    page.setMidiThrough(false);
    // The page was told false while the settings hold true, so a setter that wrote through would
    // show here.
    QVERIFY(settings->MIDI_THROUGH);
    QVERIFY(chosen.isEmpty());
    QVERIFY(used.isEmpty());

    // This setter is the exception among the filling calls: it signals once with the new state
    // even though no one clicked, and it also enables the device list.
    page.setUseMIDIInput(true);
    QCOMPARE(used.count(), 1);
    QCOMPARE(used.first().first().toBool(), true);
    QVERIFY(settings->MIDI_INPUT);
    QVERIFY(page.deviceList()->isEnabled());
    QVERIFY(chosen.isEmpty());
    QCOMPARE(settings->midi_input_device, QStringLiteral("Drum Pads"));
    QVERIFY(!settings->databaseSettingsChanged);
}

// The index and the stored name are checked together. "drum PADS" finds index 1 and the settings
// then take the list's spelling, "Drum Pads". A name that matches no whole entry, such as "Drum",
// falls back to index 0 and stores "USB Keys".
void TestSettingsMIDIIn::storedDeviceIsFoundIgnoringCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("exact") << "Drum Pads" << 1 << "Drum Pads";
    QTest::newRow("other case") << "drum PADS" << 1 << "Drum Pads";
    QTest::newRow("missing") << "Old Keyboard" << 0 << "USB Keys";
    QTest::newRow("empty") << "" << 0 << "USB Keys";
    QTest::newRow("only a prefix") << "Drum" << 0 << "USB Keys";
}

void TestSettingsMIDIIn::storedDeviceIsFoundIgnoringCase()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    QFETCH(QString, storedAfter);
    TProgramSettings::instance()->midi_input_device = stored;
    TSettingsMIDIIn page;
    page.setDeviceList(twoInputs);
    QCOMPARE(page.selectDeviceFromSettings(), index);
    QCOMPARE(page.deviceList()->currentIndex(), index);
    QCOMPARE(TProgramSettings::instance()->midi_input_device, storedAfter);
}

void TestSettingsMIDIIn::enableBoxStoresAndEnablesTheDeviceRow()
{
    TSettingsMIDIIn page;
    fill(page, twoInputs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.deviceList()->isEnabled());
    // Created after fill(), whose own setUseMIDIInput() call would otherwise add to the count.
    QSignalSpy used(&page, &TSettingsMIDIIn::useMIDIInput_clicked);
    QCheckBox *box = page.useMIDIInputBox();
    // A click without a position lands in the middle of the widget, which can be outside the
    // active area of a wide check box. A point near the left edge hits the box itself.
    const QPoint onTheBox(5, box->height() / 2);

    QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
    QVERIFY(TProgramSettings::instance()->MIDI_INPUT);
    QVERIFY(page.deviceList()->isEnabled());
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("midiInputLabel"))->isEnabled());
    QVERIFY(page.midiThroughBox()->isEnabled());

    QTest::mouseClick(box, Qt::LeftButton, {}, onTheBox);
    QVERIFY(!TProgramSettings::instance()->MIDI_INPUT);
    QVERIFY(!page.deviceList()->isEnabled());
    // MIDI through stays open to change whether input is on or not.
    QVERIFY(page.midiThroughBox()->isEnabled());
    // One signal for each click; the second carries the new state, false.
    QCOMPARE(used.count(), 2);
    QCOMPARE(used.at(1).first().toBool(), false);
}

void TestSettingsMIDIIn::withoutDevicesTheEnableStateIsKept()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TSettingsMIDIIn page;
    fill(page, {});
    QVERIFY(!page.useMIDIInputBox()->isEnabled());
    // Set only after filling, so that the setUseMIDIInput(false) below has a true value it could
    // overwrite. Without devices the stored wish must survive, yet both calls still signal, hence
    // the count of two.
    settings->MIDI_INPUT = true;
    QSignalSpy used(&page, &TSettingsMIDIIn::useMIDIInput_clicked);
    page.setUseMIDIInput(false);
    QVERIFY(settings->MIDI_INPUT);
    page.setUseMIDIInput(true);
    QVERIFY(settings->MIDI_INPUT);
    QVERIFY(!page.deviceList()->isEnabled());
    QCOMPARE(used.count(), 2);
}

void TestSettingsMIDIIn::choosingADeviceStoresAndSignalsIt()
{
    TProgramSettings::instance()->MIDI_INPUT = true;
    // Starting at index 0 leaves the Down key an entry to move to; with the device from init() the
    // list would already be at its end.
    TProgramSettings::instance()->midi_input_device = QStringLiteral("USB Keys");
    TSettingsMIDIIn page;
    fill(page, twoInputs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy chosen(&page, &TSettingsMIDIIn::midiInputDeviceList_currentIndexChanged);
    page.deviceList()->setFocus();
    QTest::keyClick(page.deviceList(), Qt::Key_Down);
    QCOMPARE(chosen.count(), 1);
    // The signal carries the name of the device, not its index.
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("Drum Pads"));
    QCOMPARE(TProgramSettings::instance()->midi_input_device, QStringLiteral("Drum Pads"));
}

void TestSettingsMIDIIn::midiThroughIsStored()
{
    TSettingsMIDIIn page;
    fill(page, twoInputs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // init() stores true, so the first click must store false and the second must bring true back.
    QVERIFY(page.midiThroughBox()->isChecked());
    QCheckBox *box = page.midiThroughBox();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(!TProgramSettings::instance()->MIDI_THROUGH);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(TProgramSettings::instance()->MIDI_THROUGH);
}

void TestSettingsMIDIIn::hidingTheEnableBoxRemovesTheIndent()
{
    TSettingsMIDIIn page;
    fill(page, twoInputs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.indentWidth(), 18);
    // Measured while the enable box is still shown, as the reference for the label's move to the
    // left.
    const int shownLeft = page.findChild<QLabel *>(QStringLiteral("midiInputLabel"))->x();
    page.setProperty("allowMIDIInVisible", false);
    QVERIFY(!page.property("allowMIDIInVisible").toBool());
    QCOMPARE(page.indentWidth(), 0);
    // The layout moves the label only when events are processed, so the position is polled,
    // whereas the indent width changes at once.
    QTRY_VERIFY(page.findChild<QLabel *>(QStringLiteral("midiInputLabel"))->x() < shownLeft);
    page.setProperty("allowMIDIInVisible", true);
    QCOMPARE(page.indentWidth(), 18);

    page.setProperty("midiThroughVisible", false);
    // isHidden() reports the widget's own hidden flag, so the result does not depend on the window
    // around it.
    QVERIFY(page.midiThroughBox()->isHidden());
    QVERIFY(!page.property("midiThroughVisible").toBool());
}

void TestSettingsMIDIIn::indicatorLightsAndClears()
{
    TSettingsMIDIIn page;
    QVERIFY(page.indicator()->styleSheet().isEmpty());
    page.setIndicator(true);
    // The style sheet is compared as text, so even a change of spacing in the page's string fails
    // here. Unlit means an empty style sheet, not another colour.
    QCOMPARE(page.indicator()->styleSheet(), QStringLiteral("background: #92c83e;"));
    page.setIndicator(false);
    QVERIFY(page.indicator()->styleSheet().isEmpty());
}

KORVEL_TEST_MAIN(TestSettingsMIDIIn)
#include "tst_settingsmidiin.moc"

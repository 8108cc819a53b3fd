#include "data/levels/levelcontrollers.h"
#include "editors/selectors/selectcontrollers.h"
#include "support/testregistry.h"
#include "widgets/checkboxwrap.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Controllers written as four flags (piano, guitar, solfege, MIDI in), the
// default controller and the disable flag.
using Flags = QList<bool>;

TLevelControllers controllers(const Flags &enabled, int defaultController, bool disableOther)
{
    TLevelControllers level;
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id)
        level.enabled[size_t(id)] = enabled.value(id);
    level.defaultController = defaultController;
    level.disableOtherEntry = disableOther;
    return level;
}

Flags flagsOf(const TLevelControllers &level)
{
    return Flags(level.enabled.begin(), level.enabled.end());
}

struct SelectorWindow
{
    SelectorWindow() { selector.show(); }

    void click(int id) const
    {
        QTest::mouseClick(selector.controllerBox(id), Qt::LeftButton);
    }

    // A click on the radio's indicator: the radios carry no text.
    void clickRadio(int id) const
    {
        auto *radio = qobject_cast<QRadioButton *>(selector.defaultRadio(id));
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect indicator =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }

    int checkedRadio() const
    {
        for (int id = 0; id < TLevelControllers::ControllerCount; ++id) {
            if (selector.defaultRadio(id)->isChecked())
                return id;
        }
        return TLevelControllers::noController;
    }

    TLevelControllers stored() const
    {
        TLevelControllers level = controllers({true, true, true, true}, 2, true);
        selector.store(level);
        return level;
    }

    TSelectControllers selector;
};

} // namespace

// The controller box: levels shown and read back, the default radio that
// follows the ticks, the rows editors hide and the solfege row the
// recognition editor switches.
class TestSelectControllers : public QObject
{
    Q_OBJECT

private slots:
    void loadThenStore_data();
    void loadThenStore();
    void defaultFollowsTheClicks();
    void disableOtherEntryNeedsAController();
    void solfegeSwitchedOffMovesTheDefault();
    void disabledSelectorStoresNothing();
};

void TestSelectControllers::loadThenStore_data()
{
    QTest::addColumn<Flags>("enabled");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<bool>("disableOther");
    QTest::addColumn<QString>("hiddenRows");
    QTest::addColumn<Flags>("storedEnabled");
    QTest::addColumn<int>("storedDefault");
    QTest::addColumn<bool>("storedDisable");
    QTest::newRow("none") << Flags{false, false, false, false} << -1 << true << QString()
                          << Flags{false, false, false, false} << -1 << true;
    QTest::newRow("piano and MIDI, MIDI first")
        << Flags{true, false, false, true} << 3 << false << QString()
        << Flags{true, false, false, true} << 3 << false;
    QTest::newRow("default not enabled")
        << Flags{true, true, false, false} << 2 << false << QString()
        << Flags{true, true, false, false} << -1 << false;
    QTest::newRow("hidden MIDI row stores off")
        << Flags{true, false, false, true} << 3 << false << QStringLiteral("midi")
        << Flags{true, false, false, false} << -1 << false;
    QTest::newRow("hidden disable box keeps its value")
        << Flags{false, true, false, false} << 1 << true << QStringLiteral("disable")
        << Flags{false, true, false, false} << 1 << true;
}

void TestSelectControllers::loadThenStore()
{
    QFETCH(Flags, enabled);
    QFETCH(int, defaultController);
    QFETCH(bool, disableOther);
    QFETCH(QString, hiddenRows);
    QFETCH(Flags, storedEnabled);
    QFETCH(int, storedDefault);
    QFETCH(bool, storedDisable);
    SelectorWindow window;
    if (hiddenRows == QLatin1String("midi"))
        window.selector.setShowMidiIn(false);
    if (hiddenRows == QLatin1String("disable"))
        window.selector.setShowDisable(false);
    window.selector.load(controllers(enabled, defaultController, disableOther));
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id) {
        QCOMPARE(window.selector.controllerBox(id)->isChecked(), enabled[id]);
        QCOMPARE(window.selector.defaultRadio(id)->isEnabled(), enabled[id]);
    }
    const TLevelControllers stored = window.stored();
    QCOMPARE(flagsOf(stored), storedEnabled);
    QCOMPARE(stored.defaultController, storedDefault);
    QCOMPARE(stored.disableOtherEntry, storedDisable);
}

void TestSelectControllers::defaultFollowsTheClicks()
{
    SelectorWindow window;
    window.selector.load(TLevelControllers());
    window.click(TLevelControllers::Guitar);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Guitar));
    window.click(TLevelControllers::Piano);
    window.click(TLevelControllers::MidiIn);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Guitar));

    // The user picks another default, then unticks it.
    window.clickRadio(TLevelControllers::MidiIn);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::MidiIn));
    window.click(TLevelControllers::MidiIn);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Piano));
    QVERIFY(!window.selector.defaultRadio(TLevelControllers::MidiIn)->isEnabled());

    window.click(TLevelControllers::Piano);
    window.click(TLevelControllers::Guitar);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::noController));
    QCOMPARE(window.stored().defaultController, int(TLevelControllers::noController));
}

void TestSelectControllers::disableOtherEntryNeedsAController()
{
    SelectorWindow window;
    window.selector.load(controllers({false, false, false, false}, -1, true));
    TCheckBoxWrap *disable = window.selector.disableOtherEntryBox();
    QVERIFY(!disable->isEnabled());
    QVERIFY(disable->isChecked());
    window.click(TLevelControllers::Solfege);
    QVERIFY(disable->isEnabled());
    window.selector.setDisableAllowed(false);
    QVERIFY(!disable->isEnabled());
    window.selector.setDisableAllowed(true);
    window.click(TLevelControllers::Solfege);
    QVERIFY(!disable->isEnabled());
}

void TestSelectControllers::solfegeSwitchedOffMovesTheDefault()
{
    SelectorWindow window;
    window.selector.load(controllers({false, true, true, false}, 2, false));
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Solfege));
    window.selector.setSolfegeEnabled(false);
    QVERIFY(!window.selector.controllerBox(TLevelControllers::Solfege)->isChecked());
    QVERIFY(!window.selector.controllerBox(TLevelControllers::Solfege)->isEnabled());
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Guitar));

    // Back on: the box is usable, its radio waits for a tick.
    window.selector.setSolfegeEnabled(true);
    QVERIFY(window.selector.controllerBox(TLevelControllers::Solfege)->isEnabled());
    QVERIFY(!window.selector.defaultRadio(TLevelControllers::Solfege)->isEnabled());
    window.click(TLevelControllers::Solfege);
    QVERIFY(window.selector.defaultRadio(TLevelControllers::Solfege)->isEnabled());
    QCOMPARE(flagsOf(window.stored()), (Flags{false, true, true, false}));
}

void TestSelectControllers::disabledSelectorStoresNothing()
{
    SelectorWindow window;
    window.selector.load(controllers({true, true, false, false}, 0, true));
    window.selector.setEnabled(false);
    const TLevelControllers stored = window.stored();
    QCOMPARE(flagsOf(stored), (Flags{false, false, false, false}));
    QCOMPARE(stored.defaultController, int(TLevelControllers::noController));
    QVERIFY(!stored.disableOtherEntry);
}

KORVEL_TEST_MAIN(TestSelectControllers)
#include "tst_selectcontrollers.moc"

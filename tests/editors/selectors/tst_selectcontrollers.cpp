/*
 * Exercises the controller selector, whose rows pair a tick box with a radio button for the
 * default, and which also has a box for disabling other entry. Most tests load a level into a
 * shown selector, change it by click or by setter, then look at the widgets and at what store()
 * writes. A small window wrapper supplies the clicks and a store into a level where everything is
 * switched on. Controller ids serve as indexes throughout: 0 piano, 1 guitar, 2 solfege, 3 MIDI
 * in.
 */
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

// Builds a level from its parts. A list shorter than the number of controllers is accepted,
// because value() gives false for a missing entry.
TLevelControllers controllers(const Flags &enabled, int defaultController, bool disableOther)
{
    TLevelControllers level;
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id)
        level.enabled[size_t(id)] = enabled.value(id);
    level.defaultController = defaultController;
    level.disableOtherEntry = disableOther;
    return level;
}

// Turns the level's fixed-size array into a list in id order, so that it can be compared with the
// rows and printed by QCOMPARE.
Flags flagsOf(const TLevelControllers &level)
{
    return Flags(level.enabled.begin(), level.enabled.end());
}

// Holds a selector that is shown on construction, so the widgets are laid out when a click is
// sent. Clicks go through the real buttons and thus set off the same reactions as a user's.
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
        // The style works out the indicator's rectangle from the option, so the option must first
        // take over the radio's size, state and direction. Asking the style avoids a fixed offset
        // that would fit one style only.
        option.initFrom(radio);
        const QRect indicator =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }

    // Searches in id order and gives the id of the first checked radio, or noController when none
    // is checked.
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
        // Every controller is on, solfege is the default and the disable flag is set, so any false
        // or other default in the result was written by store().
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
    void showPropertyClearsTheBox_data();
    void showPropertyClearsTheBox();
    void controllerSwitchedOffAndOn();
};

void TestSelectControllers::loadThenStore_data()
{
    QTest::addColumn<Flags>("enabled");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<bool>("disableOther");
    // Names the row of the selector to hide, "midi" or "disable"; an empty string hides nothing.
    QTest::addColumn<QString>("hiddenRows");
    QTest::addColumn<Flags>("storedEnabled");
    QTest::addColumn<int>("storedDefault");
    QTest::addColumn<bool>("storedDisable");
    // The disable flag survives a load and store even though no controller is enabled.
    QTest::newRow("none") << Flags{false, false, false, false} << -1 << true << QString()
                          << Flags{false, false, false, false} << -1 << true;
    QTest::newRow("piano and MIDI, MIDI first")
        << Flags{true, false, false, true} << 3 << false << QString()
        << Flags{true, false, false, true} << 3 << false;
    // Solfege is named as the default but not enabled, so the selector falls back to no default,
    // stored as -1. It does not pick one of the enabled controllers.
    QTest::newRow("default not enabled")
        << Flags{true, true, false, false} << 2 << false << QString()
        << Flags{true, true, false, false} << -1 << false;
    // MIDI in is loaded as enabled and as the default, but its row is hidden: the stored flag is
    // off and the default is lost with it.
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
    // Hiding has to come before the load. Changing a show property clears the row's box, so hiding
    // afterwards would remove the tick that the loop below expects.
    if (hiddenRows == QLatin1String("midi"))
        window.selector.setShowMidiIn(false);
    if (hiddenRows == QLatin1String("disable"))
        window.selector.setShowDisable(false);
    window.selector.load(controllers(enabled, defaultController, disableOther));
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id) {
        QCOMPARE(window.selector.controllerBox(id)->isChecked(), enabled[id]);
        // A radio can be used only while its controller is ticked, and this holds right after a
        // load, without any click.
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
    // With no default set, the first controller ticked becomes the default.
    window.click(TLevelControllers::Guitar);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Guitar));
    // Ticking further controllers must not move the default, not even to piano, which has a lower
    // id than guitar.
    window.click(TLevelControllers::Piano);
    window.click(TLevelControllers::MidiIn);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Guitar));

    // The user picks another default, then unticks it.
    window.clickRadio(TLevelControllers::MidiIn);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::MidiIn));
    // Piano and guitar are still ticked when the default goes, and the choice falls on piano, the
    // lower id, not on guitar, which was the default earlier.
    window.click(TLevelControllers::MidiIn);
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Piano));
    QVERIFY(!window.selector.defaultRadio(TLevelControllers::MidiIn)->isEnabled());

    // Piano is the default at this point, so its removal passes the default to guitar, and the
    // next click removes the last candidate.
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
    // With no controller ticked the box cannot be used, but it still shows the loaded value.
    QVERIFY(!disable->isEnabled());
    QVERIFY(disable->isChecked());
    window.click(TLevelControllers::Solfege);
    QVERIFY(disable->isEnabled());
    // Two conditions must both hold for the box to be usable: a ticked controller and this
    // permission. Solfege is ticked here, so only the permission is missing.
    window.selector.setDisableAllowed(false);
    QVERIFY(!disable->isEnabled());
    window.selector.setDisableAllowed(true);
    // The reverse case: permission is back, but this second click unticks solfege, the only
    // controller.
    window.click(TLevelControllers::Solfege);
    QVERIFY(!disable->isEnabled());
}

void TestSelectControllers::solfegeSwitchedOffMovesTheDefault()
{
    SelectorWindow window;
    window.selector.load(controllers({false, true, true, false}, 2, false));
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::Solfege));
    // Switching solfege off has to clear its tick, lock its box and hand the default to guitar,
    // the only controller left.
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
    // Solfege is stored again only because it was ticked anew; switching it back on did not
    // restore the old tick.
    QCOMPARE(flagsOf(window.stored()), (Flags{false, true, true, false}));
}

void TestSelectControllers::disabledSelectorStoresNothing()
{
    SelectorWindow window;
    window.selector.load(controllers({true, true, false, false}, 0, true));
    // The widgets keep what was loaded, but a disabled selector must write all controllers off, no
    // default and a cleared disable flag.
    window.selector.setEnabled(false);
    const TLevelControllers stored = window.stored();
    QCOMPARE(flagsOf(stored), (Flags{false, false, false, false}));
    QCOMPARE(stored.defaultController, int(TLevelControllers::noController));
    QVERIFY(!stored.disableOtherEntry);

    // Disabled through the editor page that holds it.
    QWidget page;
    // Declared after its parent and so destroyed before it. In the opposite order the page would
    // try to delete a child that lives on the stack.
    TSelectControllers placed(&page);
    placed.load(controllers({true, true, false, false}, 0, true));
    // Qt passes the disabled state on to child widgets, so store() must act as if the selector
    // itself had been disabled.
    page.setEnabled(false);
    TLevelControllers throughParent = controllers({true, true, true, true}, 1, true);
    placed.store(throughParent);
    QCOMPARE(flagsOf(throughParent), (Flags{false, false, false, false}));
    QCOMPARE(throughParent.defaultController, int(TLevelControllers::noController));
}

void TestSelectControllers::showPropertyClearsTheBox_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("show");
    // The radio expected to be checked afterwards. Every row starts with all controllers ticked
    // and piano as the default, so only the piano rows move it, to guitar with id 1.
    QTest::addColumn<int>("newDefault");
    QTest::newRow("piano shown again") << QByteArray("showPiano") << 0 << true << 1;
    QTest::newRow("piano hidden") << QByteArray("showPiano") << 0 << false << 1;
    QTest::newRow("guitar shown again, not the default")
        << QByteArray("showGuitar") << 1 << true << 0;
    QTest::newRow("solfege hidden") << QByteArray("showSolfege") << 2 << false << 0;
    QTest::newRow("MIDI hidden") << QByteArray("showMidiIn") << 3 << false << 0;
}

// Either value of a show property clears the row's box, and the default
// moves on when it was that row's.
void TestSelectControllers::showPropertyClearsTheBox()
{
    QFETCH(QByteArray, property);
    QFETCH(int, id);
    QFETCH(bool, show);
    SelectorWindow window;
    window.selector.load(controllers({true, true, true, true}, 0, false));
    // Also fails for a name that is not a declared property, as setProperty() then returns false.
    QVERIFY(window.selector.setProperty(property.constData(), show));
    QCOMPARE(window.selector.property(property.constData()).toBool(), show);
    QVERIFY(!window.selector.controllerBox(id)->isChecked());
    // isHidden() reports whether the radio itself was hidden and does not depend on the state of
    // the window.
    QCOMPARE(window.selector.defaultRadio(id)->isHidden(), !show);
    QTEST(window.checkedRadio(), "newDefault");
    QCOMPARE(window.stored().enabled[size_t(id)], false);
}

void TestSelectControllers::controllerSwitchedOffAndOn()
{
    SelectorWindow window;
    window.selector.load(controllers({false, true, false, true}, 1, true));
    TCheckBoxWrap *disable = window.selector.disableOtherEntryBox();
    window.selector.setControllerEnabled(TLevelControllers::Guitar, false);
    QVERIFY(!window.selector.controllerBox(TLevelControllers::Guitar)->isEnabled());
    QVERIFY(!window.selector.controllerBox(TLevelControllers::Guitar)->isChecked());
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::MidiIn));
    // MIDI in is still ticked, so the disable box stays usable until that controller is switched
    // off as well.
    QVERIFY(disable->isEnabled());
    window.selector.setControllerEnabled(TLevelControllers::MidiIn, false);
    // No ticked controller is left to take over, so the default becomes noController and the
    // disable box is locked with it.
    QCOMPARE(window.checkedRadio(), int(TLevelControllers::noController));
    QVERIFY(!disable->isEnabled());
    // Enabled again: the radio follows the box, which stays clear.
    window.selector.setControllerEnabled(TLevelControllers::MidiIn, true);
    QVERIFY(window.selector.controllerBox(TLevelControllers::MidiIn)->isEnabled());
    QVERIFY(!window.selector.defaultRadio(TLevelControllers::MidiIn)->isEnabled());
    // An id without a row changes nothing.
    window.selector.setControllerEnabled(7, false);
    // Guitar and MIDI in both lost their ticks above and the id 7 lies outside 0 to 3, so every
    // stored flag is off.
    QCOMPARE(flagsOf(window.stored()), (Flags{false, false, false, false}));
}

KORVEL_TEST_MAIN(TestSelectControllers)
#include "tst_selectcontrollers.moc"

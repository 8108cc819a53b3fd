/*
 * Builds a dialog from a designer form with six selectors for keys, pitch, clefs, directions and
 * notes, and checks it through getters and on screen. The constructor of KeySelectorHost creates
 * the widgets, and fill() loads all six. One test reads the form's properties first, then fills
 * the host and reads values back. The other fills and shows the dialog, then compares widget
 * geometry, which is settled only once the window is exposed.
 */
#include "data/levels/levelclefs.h"
#include "editors/selectors/selectclefs.h"
#include "editors/selectors/selectdirections.h"
#include "editors/selectors/selectkeys.h"
#include "editors/selectors/selectkeysigs.h"
#include "editors/selectors/selectnotewidget.h"
#include "editors/selectors/selectstartingpitch.h"
#include "editors/selectors/selecttonalities.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include "ui_keyselectorhost.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

namespace {

// A dialog that places the key, starting pitch, note picker, clef and
// direction selectors from a designer form, as the level editors and the
// range dialogs do.
struct KeySelectorHost
{
    KeySelectorHost() { ui.setupUi(&dialog); }

    void fill()
    {
        // The array starts all false, so the five entries set below are the only ones on. The two
        // offsets differ, 2 after the sharps entry and 3 after the flats entry, which keeps the
        // two groups distinguishable.
        bool flags[TSelectKeySigs::flagCount] = {};
        flags[TSelectKeySigs::showFlag] = true;
        flags[TSelectKeySigs::sharpsFlag] = flags[TSelectKeySigs::flatsFlag] = true;
        flags[TSelectKeySigs::sharpsFlag + 2] = true;
        flags[TSelectKeySigs::flatsFlag + 3] = true;
        ui.keySigs->load(flags);
        // The second and third keys differ only in their last argument, so they must be kept as
        // two separate keys.
        ui.keys->setKeys({TKey(TTonalityClass::tonMajor, 0, true), TKey(TTonalityClass::tonMajor, 1, true),
                          TKey(TTonalityClass::tonMajor, 1, false),
                          TKey(TTonalityClass::tonHarmonicMinor, 2, false)});
        ui.startingPitch->setStartingPitch(2);
        TLevelClefs clefs;
        clefs.treble = clefs.bass = clefs.alto = true;
        clefs.voiceAllowed = true;
        ui.clefs->load(clefs);
        const bool directions[TSelectDirections::directionCount] = {true, false, true};
        ui.directions->setDirections(directions);
        // Out of the range, so drawn red.
        TStartNoteRange range;
        // The range runs from C4 to C5, and the E flat in octave 5 lies just above its top.
        range.range.bottom = TPitch(TNoteNameClass::nnC, 4);
        range.range.top = TPitch(TNoteNameClass::nnC, 5);
        range.startNote = TPitch(TNoteNameClass::nnEfl, 5);
        // No clef is asked for here, and the picker is expected to settle on treble by itself for
        // these notes.
        ui.notePicker->setStartNoteRange(range, TClefTypeClass::ctNone);
    }

    // The dialog owns the widgets, and the pointers in ui are valid only during its lifetime.
    QDialog dialog;
    Ui::KeySelectorHost ui;
};

} // namespace

// The key signature, key, starting pitch, note picker, clef and direction
// selectors placed by a designer form in one dialog: their designer properties take
// effect, and the dialog shows each one whole.
class TestKeySelectorHost : public QObject
{
    Q_OBJECT

private slots:
    void placedFromADesignerForm();
    void pictureOnScreen();
};

void TestKeySelectorHost::placedFromADesignerForm()
{
    KeySelectorHost host;
    // The checks up to fill() see the properties as the form left them, before data is loaded.
    QVERIFY(host.ui.keySigs->displayShowKeySig());
    QVERIFY(!host.ui.keys->displayShowKeySig());
    QVERIFY(!host.ui.clefs->verticalLayout());
    QVERIFY(host.ui.clefs->altoClef() && host.ui.clefs->tenorClef() && host.ui.clefs->percussionClef());
    QCOMPARE(host.ui.clefs->percussionLabel(), QStringLiteral("Best Clef for Voice type"));
    host.fill();
    QList<TKey> keys;
    host.ui.keys->keys(keys);
    // All four keys come back, so the pair with the same number was not merged.
    QCOMPARE(keys.size(), 4);
    // Starting from -1 makes sure that the 2 was written by the selector.
    int pitch = -1;
    host.ui.startingPitch->startingPitch(pitch);
    QCOMPARE(pitch, 2);
    TLevelClefs clefs;
    clefs.voiceAllowed = true;
    host.ui.clefs->store(clefs);
    // Alto was loaded as set, while tenor and voice were never switched on in fill().
    QVERIFY(clefs.alto && !clefs.tenor && !clefs.voice);
    QCOMPARE(host.ui.notePicker->title(), QStringLiteral("Starting Note"));
    QVERIFY(host.ui.notePicker->autoColor());
    QCOMPARE(host.ui.notePicker->selectedNote(), TPitch(TNoteNameClass::nnEfl, 5));
    // The colour follows from the note being out of range together with the automatic colouring
    // checked above.
    QCOMPARE(host.ui.notePicker->noteColour(), QColor(Qt::red));
    QCOMPARE(host.ui.notePicker->clef(), TClefTypeClass::ctTreble);
}

void TestKeySelectorHost::pictureOnScreen()
{
    // Declared first, so that it outlives the dialog.
    const StyleSheetInForce styleSheet;
    KeySelectorHost host;
    host.fill();
    host.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.dialog));
    const WidgetPicture picture(&host.dialog, QStringLiteral("keyselectorhost"));
    const QString cut = widgetNotShownWhole({host.ui.keySigs, host.ui.keys, host.ui.startingPitch,
                                             host.ui.clefs, host.ui.directions,
                                             host.ui.notePicker});
    // An empty text means that nothing is cut off; otherwise the text is the failure message.
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The last check box of each key signature column is shown whole.
    for (QAbstractButton *button : {host.ui.keySigs->flatButton(7), host.ui.keySigs->sharpButton(7)}) {
        // isVisible() stays true for a widget that its parent clips, so the position has to be
        // compared as well.
        QVERIFY(button->isVisible());
        // The button's rectangle is moved into the coordinates of the whole selector. mapTo()
        // requires the selector to be an ancestor of the button.
        const QRect shown = button->rect().translated(button->mapTo(host.ui.keySigs, QPoint()));
        QVERIFY(host.ui.keySigs->rect().contains(shown));
    }
}

KORVEL_TEST_MAIN(TestKeySelectorHost)
#include "tst_keyselectorhost.moc"

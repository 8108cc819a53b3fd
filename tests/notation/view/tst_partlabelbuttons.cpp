/*
 * Checks rows of part buttons at two levels: first a row on its own, built by ShownButtons or
 * bare, then the rows a small score makes for itself, built by PartsScore. A test brings its
 * fixture to a known state, works it by clicks or setters, and reads back button states, recorded
 * signals and the fields of parts, bars and chords. Clicks go through the native window, so a
 * window has to be shown and exposed before the first one. Each test builds its own fixture, so no
 * score or row is carried from one test to the next. The last test also compares the painted score
 * with a stored picture.
 */
#include "core/buttonimages.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationchordwidget.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscoreselections.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/partlabelbuttons.h"
#include "support/referenceimage.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/musicconstants.h"

#include <QDir>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The part label buttons: their buttons, which of them show and the rules
// that tie Percussion to Play and Edit and Percussion to View; then the rows
// the notation widget makes of them for its parts and bar-chord rows, what
// they switch in the score, and the selections collected from them. Driven
// by real clicks.
class TestPartLabelButtons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration. A slot ending in _data is
    // not a test itself: it fills the table for the slot of the same name, which then runs once
    // for each row.
    void buttons_data();
    void buttons();
    void configure_data();
    void configure();
    void viewOffDisablesEditAndPercussion();
    void playOffClearsPercussion();
    void signalsCarryThePartIndex();
    void quietUnlessInteractiveAndShown();
    void settersOnUnchangedButtons();
    void assessAndHighlightPictures();
    void everyPartGetsItsRow();
    void viewAndEditSwitchTheParts();
    void playStandsForAHiddenView();
    void percussionIsRelayed();
    void rowsWithoutInteractionStayQuiet();
    void stickySettersActOnTheButtons();
    void otherModesLeaveTheButtons();
    void barChordRowButtons_data();
    void barChordRowButtons();
    void rowButtonsSwitchTheirFrames();
    void keepFirstChordStaysEnabled_data();
    void keepFirstChordStaysEnabled();
    void barChordFramesStandInTheirRows();
    void collectedSelections_data();
    void collectedSelections();
    void chordQuestionPicture();
};

namespace {

// A click as the window system delivers it, to whatever takes the mouse at
// the button's centre.
void click(QToolButton *button)
{
    // The event is sent to the window and not to the button, so disabled or mouse-transparent
    // buttons behave as they do for a user. The window handle exists only once the native window
    // has been created, which is why callers show the window and wait for it first.
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(window, button->rect().center()));
}

// A shown row of every button, interactive, for part 2.
struct ShownButtons
{
    // The part index is set to 2 rather than 0 or the initial -1, so a signal that carries the
    // right index cannot be mistaken for one that carries a default.
    ShownButtons()
    {
        buttons.setPartIndex(2);
        buttons.configure(true, true, true, true, true);
        buttons.show();
        // The result is kept and not checked here, because QVERIFY would return from this
        // constructor only and the test would go on. Tests check exposed as their first step.
        exposed = QTest::qWaitForWindowExposed(&buttons);
    }
    TPartLabelButtons buttons;
    bool exposed = false;
};

// Whether a chord frame holds its chord's text and shows it: dark ink
// inside its contents.
bool symbolDrawnInside(const WidgetPicture &picture, const TNotationBarChord *chord)
{
    // Three conditions must hold together: the frame's chord property equals the text, something
    // other than white is painted, and its darkest point is below 64. Cutting the picture to
    // contentsRect keeps the frame's own border out, so an empty box does not count as a drawn
    // symbol.
    QFrame *frame = chord->widget()->frame();
    const QImage contents = picture.part(frame, frame->contentsRect());
    return frame->property("chord").toString() == chord->text()
        && !WidgetPicture::inkBounds(contents, Qt::white).isNull()
        && WidgetPicture::darkest(contents) < 64;
}

// Three parts of four bars in a shown notation widget.
class PartsScore
{
public:
    // Sticky selection is the default because most of the score tests need buttons that switch
    // parts on and off while the parts stay in the score. A test of another mode passes it in.
    explicit PartsScore(TNotationMouseMode mode = TNotationMouseMode::SelectSticky)
    {
        notation.resize(900, 500);
        for (const QString &music : {QStringLiteral("L4 CDEF"), QStringLiteral("L4 EFGA"),
                                     QStringLiteral("L2 CE")}) {
            TNotationPart *part = notation.addPart(-1);
            for (int b = 0; b < 4; ++b) {
                // Bars are shared by the parts, so only the first part adds them. For the second
                // and third part barCount() is already 4 and nothing is inserted; without this
                // condition the score would end up with 12 bars.
                if (notation.barCount() <= b)
                    notation.insertBar(-1);
                part->measure(b)->voice(0)->setMusicString(music, 0);
            }
        }
        // The mode is set once the parts and bars exist, and the layout is made last so that
        // positions are ready for whatever the test does next.
        notation.setMouseMode(mode, false);
        notation.relayout();
    }

    // Chords at the start of bars 0 and 1, jazz above and figured below.
    void addChords(bool jazz, bool figured)
    {
        for (int b = 0; b < 2; ++b) {
            for (bool isJazz : {true, false}) {
                // Skips the kind that was not asked for, so addChords(false, false) leaves the
                // score without chords but still lays it out again.
                if ((isJazz && !jazz) || (!isJazz && !figured))
                    continue;
                auto *chord = new TNotationBarChord;
                chord->isJazz = isJazz;
                // The offset is counted from the start of the bar: 0 for bar 0 and one quarter for
                // bar 1. The second chord therefore stands on the second beat, which gives the two
                // chords of a row different places within their bars.
                chord->offset = b * Music::NotationTicksPerQuarter;
                notation.addBarChord(b, chord);
            }
        }
        notation.relayout();
    }

    // Gives each part a row with Play, View, Edit and Percussion. The flags are play, view, edit,
    // percussion, interactive, highlight and assess, in this order. A failed exposure check marks
    // the test as failed but returns from this helper only.
    void showAll()
    {
        notation.createPartButtons(true, true, true, true, true, false, false);
        notation.relayout();
        notation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notation));
    }

    // Index 0 is the part's own row, 1 the row for jazz chords and 2 the row for figured chords.
    // The result is null when that place is empty, and tests use this to check that no row was
    // made. The part itself must exist.
    TPartLabelButtons *row(int part, int which = 0) const
    {
        return qobject_cast<TPartLabelButtons *>(notation.part(part)->labelButtons[which].data());
    }

    // Collects the chords of one kind bar by bar, so after addChords first() is the chord in bar 0
    // and last() the one in bar 1. The list is built anew at each call; the pointers are those of
    // the score's own chords.
    QList<TNotationBarChord *> chords(bool jazz) const
    {
        QList<TNotationBarChord *> found;
        for (int b = 0; b < notation.barCount(); ++b) {
            for (int c = 0; c < notation.barAt(b)->chordCount(); ++c) {
                if (notation.barAt(b)->chord(c)->isJazz == jazz)
                    found.append(notation.barAt(b)->chord(c));
            }
        }
        return found;
    }

    TNotation notation;
};

// Lists, in rising order, the parts whose given button is checked. The button is named by a
// pointer to its getter, so one function serves Play, View, Edit and Percussion. Each part must
// already have its row, since row(i) is used without a test for null.
QVector<int> checkedParts(const PartsScore &score, QToolButton *(TPartLabelButtons::*button)() const)
{
    QVector<int> parts;
    for (int i = 0; i < score.notation.partCount(); ++i) {
        if ((score.row(i)->*button)()->isChecked())
            parts.append(i);
    }
    return parts;
}

} // namespace

void TestPartLabelButtons::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("play") << "btnPartPlay" << true << "Play";
    QTest::newRow("view") << "btnPartView" << true << "Show";
    QTest::newRow("edit") << "btnPartEdit" << true << "Edit";
    // Percussion is the one button that starts unchecked.
    QTest::newRow("percussion") << "btnPartPercussion" << false << "Rhythm only";
}

void TestPartLabelButtons::buttons()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    QFETCH(QString, toolTip);
    // The row is neither configured nor shown, so these are the values the constructor alone
    // leaves behind.
    const TPartLabelButtons buttons;
    QCOMPARE(buttons.size(), QSize(126, 26));
    QCOMPARE(buttons.partIndex(), -1);
    QVERIFY(buttons.isInteractive());
    const auto *button = buttons.findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->isChecked(), checked);
    QVERIFY(button->isCheckable());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), toolTip);
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->iconSize(), QSize(20, 20));
    QCOMPARE(button->property("style").toString(), QStringLiteral("btnTool"));
    // The picture of the button-image table for its object name.
    QVERIFY(!button->icon().isNull());
    // Copies of one QIcon share their cache key, so equal keys mean the button holds the very icon
    // of the table and not merely one that looks like it.
    QCOMPARE(button->icon().cacheKey(), TButtonImages::instance()->icon(name).cacheKey());
    QCOMPARE(buttons.findChild<QLayout *>(QStringLiteral("horizontalLayout"))->contentsMargins(),
             QMargins());
}

void TestPartLabelButtons::configure_data()
{
    QTest::addColumn<bool>("showPlay");
    QTest::addColumn<bool>("showView");
    QTest::addColumn<bool>("showEdit");
    QTest::addColumn<bool>("showPercussion");
    QTest::addColumn<QString>("shown");
    QTest::newRow("all") << true << true << true << true << "play view edit percussion";
    QTest::newRow("view only (chord rows)") << false << true << false << false << "view";
    // Edit is asked for but View is not, and only Play shows: configure drops Edit whenever View
    // is hidden.
    QTest::newRow("edit needs view") << true << false << true << false << "play";
    // Percussion has no such tie to visibility. It may stand alone, even though its enabled state
    // follows Play and View.
    QTest::newRow("percussion alone") << false << false << false << true << "percussion";
    QTest::newRow("none") << false << false << false << false << "";
}

void TestPartLabelButtons::configure()
{
    QFETCH(bool, showPlay);
    QFETCH(bool, showView);
    QFETCH(bool, showEdit);
    QFETCH(bool, showPercussion);
    QFETCH(QString, shown);
    TPartLabelButtons buttons;
    buttons.configure(showPlay, showView, showEdit, showPercussion, true);
    // isVisible() is true only inside a shown window, so without this call the list would be empty
    // for every row of the table.
    buttons.show();
    QStringList visible;
    if (buttons.playButton()->isVisible())
        visible << "play";
    if (buttons.viewButton()->isVisible())
        visible << "view";
    if (buttons.editButton()->isVisible())
        visible << "edit";
    if (buttons.percussionButton()->isVisible())
        visible << "percussion";
    QCOMPARE(visible.join(' '), shown);
    // The row shrinks to the buttons it shows.
    if (visible.size() == 1)
        QVERIFY(buttons.width() < 126 / 2);
}

void TestPartLabelButtons::viewOffDisablesEditAndPercussion()
{
    ShownButtons row;
    QVERIFY(row.exposed);
    TPartLabelButtons &buttons = row.buttons;
    // Percussion starts off, so it is switched on first. Otherwise the later check that View off
    // clears it would pass without anything having happened.
    click(buttons.percussionButton());
    QVERIFY(buttons.percussionButton()->isChecked());

    click(buttons.viewButton());
    QVERIFY(!buttons.viewButton()->isChecked());
    QVERIFY(!buttons.editButton()->isEnabled());
    QVERIFY(!buttons.editButton()->isChecked());
    QVERIFY(!buttons.percussionButton()->isEnabled());
    QVERIFY(!buttons.percussionButton()->isChecked());
    // A disabled button takes no click.
    click(buttons.editButton());
    QVERIFY(!buttons.editButton()->isChecked());

    // Coming back is not symmetrical: View on checks Edit again, while Percussion is only enabled
    // and stays off until it is clicked.
    click(buttons.viewButton());
    QVERIFY(buttons.editButton()->isEnabled());
    QVERIFY(buttons.editButton()->isChecked());
    QVERIFY(buttons.percussionButton()->isEnabled());
    QVERIFY(!buttons.percussionButton()->isChecked());
}

void TestPartLabelButtons::playOffClearsPercussion()
{
    ShownButtons row;
    QVERIFY(row.exposed);
    TPartLabelButtons &buttons = row.buttons;
    click(buttons.percussionButton());
    // The spy is made after the click that switches Percussion on, so the single signal counted
    // below is the one caused by Play going off.
    QSignalSpy percussion(&buttons, &TPartLabelButtons::percussionToggled);
    click(buttons.playButton());
    QVERIFY(!buttons.percussionButton()->isChecked());
    QVERIFY(!buttons.percussionButton()->isEnabled());
    QCOMPARE(percussion.count(), 1);
    QCOMPARE(percussion.first(), (QVariantList{2, false}));
    // Edit does not depend on Play.
    QVERIFY(buttons.editButton()->isEnabled());

    // Play on gives back the use of Percussion but does not restore its checked state, the same as
    // when View is switched back on.
    click(buttons.playButton());
    QVERIFY(buttons.percussionButton()->isEnabled());
    QVERIFY(!buttons.percussionButton()->isChecked());
}

void TestPartLabelButtons::signalsCarryThePartIndex()
{
    ShownButtons row;
    QVERIFY(row.exposed);
    TPartLabelButtons &buttons = row.buttons;
    // Each expected signal is removed with takeFirst as it is checked. Anything sent twice or
    // unasked stays in its spy and is caught by the empty check at the end.
    QSignalSpy play(&buttons, &TPartLabelButtons::playToggled);
    QSignalSpy view(&buttons, &TPartLabelButtons::viewToggled);
    QSignalSpy edit(&buttons, &TPartLabelButtons::editToggled);
    QSignalSpy percussion(&buttons, &TPartLabelButtons::percussionToggled);

    click(buttons.playButton());
    QCOMPARE(play.takeFirst(), (QVariantList{2, false}));
    // Percussion was off already: Play off tells it again.
    QCOMPARE(percussion.takeFirst(), (QVariantList{2, false}));
    // Play on sends nothing for Percussion. An extra signal would be first in the percussion spy
    // and would fail the next check on it, which expects {2, true}.
    click(buttons.playButton());
    QCOMPARE(play.takeFirst(), (QVariantList{2, true}));
    click(buttons.percussionButton());
    QCOMPARE(percussion.takeFirst(), (QVariantList{2, true}));
    click(buttons.editButton());
    QCOMPARE(edit.takeFirst(), (QVariantList{2, false}));

    // View off tells View first, then Edit and Percussion going off.
    QList<QString> order;
    // Four separate spies cannot tell which signal came first, so the three connections write into
    // one list. They are made after the earlier clicks and record only what the View click causes.
    connect(&buttons, &TPartLabelButtons::viewToggled, [&order] { order << "view"; });
    connect(&buttons, &TPartLabelButtons::editToggled, [&order] { order << "edit"; });
    connect(&buttons, &TPartLabelButtons::percussionToggled, [&order] { order << "percussion"; });
    click(buttons.viewButton());
    QCOMPARE(order, (QList<QString>{"view", "edit", "percussion"}));
    QCOMPARE(view.takeFirst(), (QVariantList{2, false}));
    // Edit was already off: it is told again.
    QCOMPARE(edit.takeFirst(), (QVariantList{2, false}));
    QCOMPARE(percussion.takeFirst(), (QVariantList{2, false}));
    // Play must not have been told anything by View off, and the other three must have sent no
    // more than the one signal already taken.
    QVERIFY(play.isEmpty() && view.isEmpty() && edit.isEmpty() && percussion.isEmpty());
}

void TestPartLabelButtons::quietUnlessInteractiveAndShown()
{
    TPartLabelButtons buttons;
    buttons.setPartIndex(0);
    // The last flag makes the row non-interactive, and Edit and Percussion are hidden as well.
    // Only Play and View show.
    buttons.configure(true, true, false, false, false);
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    QSignalSpy play(&buttons, &TPartLabelButtons::playToggled);
    QSignalSpy edit(&buttons, &TPartLabelButtons::editToggled);
    // Not interactive: the buttons let the mouse through.
    QVERIFY(buttons.playButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
    click(buttons.playButton());
    QVERIFY(buttons.playButton()->isChecked());
    // A setter works where a click does not: the button changes its state, but a row that is not
    // interactive sends no signal about it.
    buttons.setPlay(false);
    QVERIFY(!buttons.playButton()->isChecked());
    QVERIFY(play.isEmpty());

    // Interactive, but Edit is hidden: its changes are not told.
    buttons.configure(true, true, false, false, true);
    QVERIFY(!buttons.playButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Two real changes, off and on again, so the silence comes from Edit being hidden and not from
    // an unchanged state.
    buttons.setEdit(false);
    buttons.setEdit(true);
    QVERIFY(edit.isEmpty());
    click(buttons.playButton());
    QCOMPARE(play.count(), 1);
}

void TestPartLabelButtons::settersOnUnchangedButtons()
{
    ShownButtons row;
    QVERIFY(row.exposed);
    TPartLabelButtons &buttons = row.buttons;
    QSignalSpy play(&buttons, &TPartLabelButtons::playToggled);
    QSignalSpy view(&buttons, &TPartLabelButtons::viewToggled);
    QSignalSpy edit(&buttons, &TPartLabelButtons::editToggled);
    QSignalSpy percussion(&buttons, &TPartLabelButtons::percussionToggled);

    // Edit is checked: setEdit (true) still tells it once.
    buttons.setEdit(true);
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.takeFirst(), (QVariantList{2, true}));
    buttons.setPercussion(false);
    QCOMPARE(percussion.takeFirst(), (QVariantList{2, false}));
    // Play and View run their rule again: View re-tells Edit too.
    buttons.setPlay(true);
    QCOMPARE(play.takeFirst(), (QVariantList{2, true}));
    // View on always sets Edit again, hence the second signal with the value true. Whoever listens
    // to Edit must accept being told a state it already has.
    buttons.setView(true);
    QCOMPARE(view.takeFirst(), (QVariantList{2, true}));
    QCOMPARE(edit.takeFirst(), (QVariantList{2, true}));
    // A change goes through the button's own toggled signal, once.
    buttons.setEdit(false);
    QCOMPARE(edit.count(), 1);
    QVERIFY(!buttons.editButton()->isChecked());
}

void TestPartLabelButtons::assessAndHighlightPictures()
{
    const QIcon assess = TButtonImages::instance()->icon(QStringLiteral("btnPartAssess"));
    const QIcon highlight = TButtonImages::instance()->icon(QStringLiteral("btnPartHighlight"));
    QVERIFY(!assess.isNull() && !highlight.isNull());
    TPartLabelButtons buttons;
    // Both calls restyle the Edit button in place, and the later one replaces the picture and
    // tooltip of the earlier. The object name stays btnPartEdit, so lookups by name keep working.
    buttons.makeAssessButton();
    QCOMPARE(buttons.editButton()->toolTip(), QStringLiteral("Assess"));
    QCOMPARE(buttons.editButton()->icon().cacheKey(), assess.cacheKey());
    buttons.makeHighlightButton();
    QCOMPARE(buttons.editButton()->toolTip(), QStringLiteral("Highlight"));
    QCOMPARE(buttons.editButton()->icon().cacheKey(), highlight.cacheKey());
    // The other buttons keep their pictures and names.
    QCOMPARE(buttons.editButton()->objectName(), QStringLiteral("btnPartEdit"));
    QCOMPARE(buttons.playButton()->toolTip(), QStringLiteral("Play"));
}

void TestPartLabelButtons::everyPartGetsItsRow()
{
    PartsScore score;
    TNotation &notation = score.notation;
    // Percussion is left out and both highlight and assess are asked for, which shows which of the
    // two prevails.
    notation.createPartButtons(true, true, true, false, true, true, true);
    notation.relayout();
    for (int i = 0; i < 3; ++i) {
        TPartLabelButtons *row = score.row(i);
        QVERIFY(row);
        QCOMPARE(row->partIndex(), i);
        // The rows are children of the content widget, so they share its coordinates with the
        // staves they stand beside.
        QCOMPARE(row->parentWidget(), notation.contentWidget());
        QVERIFY(!row->isHidden());
        QVERIFY(row->percussionButton()->isHidden());
        // Highlight is made after Assess: it wins.
        QCOMPARE(row->editButton()->toolTip(), QStringLiteral("Highlight"));
        QVERIFY(!notation.part(i)->labelButtons[1] && !notation.part(i)->labelButtons[2]);
    }
    // The staff layout puts each row beside its own staff.
    QVERIFY(score.row(0)->y() < score.row(1)->y());
    QVERIFY(score.row(1)->y() < score.row(2)->y());

    // Made again, the rows replace the old ones.
    QPointer<TPartLabelButtons> old = score.row(0);
    notation.createPartButtons(true, false, false, false, false, false, true);
    QVERIFY(old->isHidden());
    // The old rows are hidden at once but destroyed later through a deferred delete. A test has no
    // running event loop to carry that out at this point, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(score.row(0)->editButton()->toolTip(), QStringLiteral("Assess"));
    // Three rows and not six: the old rows of all three parts are gone, not only the one being
    // followed.
    QCOMPARE(notation.contentWidget()->findChildren<TPartLabelButtons *>().size(), 3);
}

void TestPartLabelButtons::viewAndEditSwitchTheParts()
{
    PartsScore score;
    TNotation &notation = score.notation;
    notation.setAllPartsEditable(true);
    score.showAll();
    TNotationMeasure *measure = notation.part(1)->measureAt(2);
    // Gives part 1 a marked bar and a selection before View is switched off, so that their later
    // loss or change can be seen.
    measure->setHighlightMode(true, notation.selectionStyle);
    notation.setSelectionRange(1, 0, 0, 1, 1, 0);

    click(score.row(1)->viewButton());
    // A part switched off stays in the score but is highlighted and no longer editable. The
    // selection is dropped with it.
    QVERIFY(!notation.part(1)->editable);
    QVERIFY(notation.part(1)->highlighted);
    QVERIFY(!notation.isSelectionValid());
    QVERIFY(!score.row(1)->editButton()->isChecked());
    QVERIFY(!score.row(1)->editButton()->isEnabled());
    // The other parts keep theirs.
    QVERIFY(notation.part(0)->editable && notation.part(2)->editable);
    QVERIFY(!notation.part(0)->highlighted);

    // A part switched off ignores Edit.
    score.row(1)->setEdit(true);
    QVERIFY(!notation.part(1)->editable);

    click(score.row(1)->viewButton());
    QVERIFY(notation.part(1)->editable);
    QVERIFY(!notation.part(1)->highlighted);
    QVERIFY(score.row(1)->editButton()->isChecked());

    // Edit off: the part's marks go back to the selection mode's start.
    notation.selectionStyle = TNotationMeasure::MarkSelected;
    measure->setHighlightMode(true, notation.selectionStyle);
    click(score.row(1)->editButton());
    QVERIFY(!notation.part(1)->editable);
    QVERIFY(!notation.part(1)->highlighted);
    QVERIFY(!measure->hasHighlight());
    // With MarkUnselected each bar starts out marked, so the same click leaves bar 2 highlighted.
    // Edit is switched on first because only going off resets the marks.
    notation.selectionStyle = TNotationMeasure::MarkUnselected;
    click(score.row(1)->editButton());
    QVERIFY(notation.part(1)->editable);
    click(score.row(1)->editButton());
    QVERIFY(measure->highlighted);
}

void TestPartLabelButtons::playStandsForAHiddenView()
{
    PartsScore score;
    TNotation &notation = score.notation;
    notation.setAllPartsEditable(true);
    // Only Play is shown. With no View button to switch a part off, Play takes over that job and
    // changes editable and highlighted just as View would.
    notation.createPartButtons(true, false, false, false, true, false, false);
    notation.relayout();
    notation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notation));
    click(score.row(2)->playButton());
    QVERIFY(!notation.part(2)->editable);
    QVERIFY(notation.part(2)->highlighted);
    click(score.row(2)->playButton());
    QVERIFY(notation.part(2)->editable);
}

void TestPartLabelButtons::percussionIsRelayed()
{
    PartsScore score;
    score.showAll();
    QSignalSpy relayed(&score.notation, &TNotation::PartPercussionToggled);
    click(score.row(2)->percussionButton());
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first(), (QVariantList{2, true}));
    // Play off takes Percussion with it.
    click(score.row(2)->playButton());
    // The click on Play makes the row clear Percussion, and the row's signal is passed on by the
    // notation. That gives a second relayed signal although Percussion was not clicked again.
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.last(), (QVariantList{2, false}));
}

void TestPartLabelButtons::rowsWithoutInteractionStayQuiet()
{
    PartsScore score;
    TNotation &notation = score.notation;
    notation.setAllPartsEditable(true);
    notation.createPartButtons(true, true, true, true, false, false, false);
    notation.relayout();
    notation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notation));
    QSignalSpy relayed(&notation, &TNotation::PartPercussionToggled);
    // The clicks reach the score beneath.
    click(score.row(0)->viewButton());
    click(score.row(0)->percussionButton());
    QVERIFY(score.row(0)->viewButton()->isChecked());
    // The setters do change the buttons, but a row without interaction sends no signals, so the
    // score is not touched: part 0 stays editable and nothing is relayed.
    score.row(0)->setView(false);
    score.row(0)->setPercussion(true);
    QVERIFY(notation.part(0)->editable);
    QVERIFY(relayed.isEmpty());
}

void TestPartLabelButtons::stickySettersActOnTheButtons()
{
    PartsScore score;
    TNotation &notation = score.notation;
    notation.setAllPartsEditable(true);
    score.showAll();

    // The 7 is a marker that no part of this score has. In sticky mode setViewedParts works the
    // buttons and removes no part, so the list must come back as it was given.
    QVector<int> removed{7};
    // An empty list switches every View off, and Edit follows. All three parts are still there,
    // which is what separates this mode from one that removes parts.
    QVERIFY(notation.setViewedParts({}, removed));
    QCOMPARE(removed, QVector<int>{7});
    QCOMPARE(checkedParts(score, &TPartLabelButtons::viewButton), QVector<int>());
    QCOMPARE(checkedParts(score, &TPartLabelButtons::editButton), QVector<int>());
    QCOMPARE(notation.editablePartCount(), 0);
    QCOMPARE(notation.partCount(), 3);

    // Parts 0 and 2 regain Edit together with View, by the same rule as a click on View.
    QVERIFY(notation.setViewedParts({0, 2}, removed));
    QCOMPARE(checkedParts(score, &TPartLabelButtons::viewButton), (QVector<int>{0, 2}));
    QCOMPARE(checkedParts(score, &TPartLabelButtons::editButton), (QVector<int>{0, 2}));
    QVERIFY(notation.part(0)->editable && !notation.part(1)->editable);

    // Edit is narrowed to part 2 while part 0 stays viewed, so part 0 is now shown but cannot be
    // edited.
    QVERIFY(notation.setEditableParts({2}, true));
    QCOMPARE(checkedParts(score, &TPartLabelButtons::editButton), QVector<int>{2});
    QVERIFY(!notation.part(0)->editable && notation.part(2)->editable);

    QVERIFY(notation.setPlayableParts({1}));
    QCOMPARE(checkedParts(score, &TPartLabelButtons::playButton), QVector<int>{1});
    QVERIFY(!score.row(0)->percussionButton()->isEnabled());

    // Play of part 2 is off at this point, after the list {1} above, yet the setter still checks
    // its Percussion button. The part turns into a single line with a percussion clef, while part
    // 0 keeps five lines and the treble clef.
    QVERIFY(notation.setPercussionParts({2}));
    QCOMPARE(checkedParts(score, &TPartLabelButtons::percussionButton), QVector<int>{2});
    QCOMPARE(notation.part(2)->staffLines, 1);
    QCOMPARE(notation.part(2)->clefType, TClefTypeClass::ctPercussion);
    QCOMPARE(notation.part(0)->clefType, TClefTypeClass::ctTreble);
    QCOMPARE(notation.part(0)->staffLines, 5);
}

void TestPartLabelButtons::otherModesLeaveTheButtons()
{
    PartsScore score(TNotationMouseMode::SelectToPlay);
    TNotation &notation = score.notation;
    score.showAll();
    QVERIFY(notation.setPlayableParts({1}));
    QVERIFY(!notation.part(0)->playable && notation.part(1)->playable);
    // In this mode the playable flags are set on the parts directly. Part 0 is no longer playable,
    // but its button still shows Play as checked.
    QCOMPARE(checkedParts(score, &TPartLabelButtons::playButton), (QVector<int>{0, 1, 2}));
    QVector<int> removed;
    QVERIFY(notation.setViewedParts({1}, removed));
    // Here the parts left out of the list are reported: viewing only part 1 of three gives 0 and
    // 2. The caller learns which parts were dropped, by their index, and no button changes.
    QCOMPARE(removed, (QVector<int>{0, 2}));
    QCOMPARE(checkedParts(score, &TPartLabelButtons::viewButton), (QVector<int>{0, 1, 2}));
}

void TestPartLabelButtons::barChordRowButtons_data()
{
    // The first four columns are input, the last two the rows expected. A question about chords
    // leaves out the row of the kind being asked, as far as figured says which; otherwise figured
    // has no effect, and a row is made for each kind that has chords.
    QTest::addColumn<bool>("jazzRows");
    QTest::addColumn<bool>("figuredRows");
    QTest::addColumn<bool>("chordQuestion");
    QTest::addColumn<bool>("figured");
    QTest::addColumn<bool>("jazzButtons");
    QTest::addColumn<bool>("figuredButtons");
    QTest::newRow("figured question") << true << true << true << true << false << true;
    QTest::newRow("jazz question") << true << true << true << false << true << false;
    QTest::newRow("not about chords") << true << true << false << false << true << true;
    QTest::newRow("not about chords, figured") << true << true << false << true << true << true;
    QTest::newRow("only jazz rows") << true << false << false << false << true << false;
    QTest::newRow("only figured rows") << false << true << false << false << false << true;
    QTest::newRow("no rows") << false << false << false << false << false << false;
}

void TestPartLabelButtons::barChordRowButtons()
{
    QFETCH(bool, jazzRows);
    QFETCH(bool, figuredRows);
    QFETCH(bool, chordQuestion);
    QFETCH(bool, figured);
    QFETCH(bool, jazzButtons);
    QFETCH(bool, figuredButtons);
    PartsScore score;
    score.addChords(jazzRows, figuredRows);
    score.notation.createBarChordRowButtons(chordQuestion, figured, true);
    // The jazz row hangs on the first part and the figured row on the last, matching their places
    // above and below the staves.
    TPartLabelButtons *jazz = score.row(0, 1);
    TPartLabelButtons *figuredRow = score.row(2, 2);
    QCOMPARE(jazz != nullptr, jazzButtons);
    QCOMPARE(figuredRow != nullptr, figuredButtons);
    for (TPartLabelButtons *row : {jazz, figuredRow}) {
        if (!row)
            continue;
        // For these rows the part index tells the kind, 0 for jazz and 1 for figured. It is not
        // the number of the part that holds the row: the figured row belongs to part 2 but carries
        // 1.
        QCOMPARE(row->partIndex(), row == jazz ? 0 : 1);
        QVERIFY(!row->viewButton()->isHidden());
        QVERIFY(row->playButton()->isHidden() && row->editButton()->isHidden()
                && row->percussionButton()->isHidden());
    }
    // The rows belong to the first and the last part only.
    QVERIFY(!score.row(0, 2) && !score.row(2, 1) && !score.row(1, 1) && !score.row(1, 2));
}

void TestPartLabelButtons::rowButtonsSwitchTheirFrames()
{
    PartsScore score;
    score.addChords(true, true);
    TNotation &notation = score.notation;
    notation.createBarChordRowButtons(false, false, true);
    notation.relayout();
    notation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notation));
    QCOMPARE(score.chords(true).size(), 2);
    for (const TNotationBarChord *chord : score.chords(true) + score.chords(false))
        QVERIFY(chord->hasWidget() && chord->widgetEnabled());

    // The figured row is switched off first and the jazz chords are checked too, so a button that
    // acted on both kinds would be noticed.
    click(score.row(2, 2)->viewButton());
    for (const TNotationBarChord *chord : score.chords(false))
        QVERIFY(!chord->widgetEnabled());
    for (const TNotationBarChord *chord : score.chords(true))
        QVERIFY(chord->widgetEnabled());
    click(score.row(0, 1)->viewButton());
    for (const TNotationBarChord *chord : score.chords(true))
        QVERIFY(!chord->widgetEnabled());
    // Figured goes back on while jazz stays off. The collected selections below depend on this
    // state.
    click(score.row(2, 2)->viewButton());
    for (const TNotationBarChord *chord : score.chords(false))
        QVERIFY(chord->widgetEnabled());

    TNotationSelections selections;
    // With no part rows yet, both kinds are reported as shown although the jazz row is off. Once
    // the part rows have been made, the second call reads the chord rows and reports jazz as
    // hidden.
    notation.fillSelections(selections);
    QVERIFY(selections.showFiguredChords);
    QVERIFY(selections.showJazzChords);
    notation.createPartButtons(true, true, false, false, true, false, false);
    notation.fillSelections(selections);
    QVERIFY(selections.showFiguredChords);
    QVERIFY(!selections.showJazzChords);
}

void TestPartLabelButtons::keepFirstChordStaysEnabled_data()
{
    QTest::addColumn<bool>("rowButtons");
    QTest::addColumn<bool>("firstIsJazz");
    QTest::newRow("row buttons, first jazz") << true << true;
    QTest::newRow("row buttons, first figured") << true << false;
    QTest::newRow("no buttons, first jazz") << false << true;
}

void TestPartLabelButtons::keepFirstChordStaysEnabled()
{
    QFETCH(bool, rowButtons);
    QFETCH(bool, firstIsJazz);
    PartsScore score;
    score.addChords(true, true);
    TNotation &notation = score.notation;
    if (rowButtons)
        notation.createBarChordRowButtons(false, false, true);
    // The flags are show jazz, show figured, keep the first chord, and whether that first chord is
    // a jazz one. Jazz is switched off here, so a jazz chord can stay enabled only by being the
    // one that is kept.
    notation.setBarChordRows(false, true, true, firstIsJazz);
    QVERIFY(notation.keepFirstChord);
    QCOMPARE(notation.firstChordIsJazz, firstIsJazz);
    // Nothing is deleted in the sticky mode: the frames are switched.
    const QList<TNotationBarChord *> jazz = score.chords(true);
    QCOMPARE(jazz.size(), 2);
    // With firstIsJazz the chord in bar 0 survives the switching off of its row; otherwise it goes
    // with the rest. The chord in bar 1 is disabled in each case.
    QCOMPARE(jazz.first()->widgetEnabled(), firstIsJazz);
    QVERIFY(!jazz.last()->widgetEnabled());
    if (rowButtons) {
        QVERIFY(!score.row(0, 1)->viewButton()->isChecked());
        QVERIFY(score.row(2, 2)->viewButton()->isChecked());
        for (const TNotationBarChord *chord : score.chords(false))
            QVERIFY(chord->widgetEnabled());
    } else {
        // Without row buttons just the kept jazz chord remains enabled, and both figured chords
        // are off.
        for (const TNotationBarChord *chord : score.chords(false))
            QVERIFY(!chord->widgetEnabled());
    }
}

void TestPartLabelButtons::barChordFramesStandInTheirRows()
{
    PartsScore score;
    score.addChords(true, true);
    TNotation &notation = score.notation;
    notation.createBarChordRowButtons(false, false, true);
    // The system's top and bottom are scaled by the zoom, but the small distances below are the
    // same at 100 and at 160: they are pixels of the widgets, not of the music.
    for (int zoom : {100, 160}) {
        notation.setZoom(zoom);
        notation.relayout();
        const int top = notation.scaledSystemTop(0);
        const int bottom = notation.scaledSystemBottom(0);
        for (const TNotationBarChord *chord : score.chords(true))
            QCOMPARE(chord->widget()->frame()->y(), top + 1);
        for (const TNotationBarChord *chord : score.chords(false))
            QCOMPARE(chord->widget()->frame()->y(), bottom - 34 + 2);
        // The second chord stands at the second beat of bar 1, right of the first.
        const QList<TNotationBarChord *> jazz = score.chords(true);
        QVERIFY(jazz.first()->widget()->frame()->x() < jazz.last()->widget()->frame()->x());
        TPartLabelButtons *jazzRow = score.row(0, 1);
        TPartLabelButtons *figuredRow = score.row(2, 2);
        // The buttons are centred on the height of the frames, 30 for jazz and 32 for figured. A
        // row 26 high would stand (30 - 26) / 2 = 2 below the top of the jazz frames and (32 - 26)
        // / 2 = 3 below that of the figured ones.
        QCOMPARE(jazzRow->y(), top + 1 + (30 - jazzRow->height()) / 2);
        QCOMPARE(figuredRow->y(), bottom - 34 + 2 + (32 - figuredRow->height()) / 2);
        QCOMPARE(jazzRow->x(), figuredRow->x());
    }
}

void TestPartLabelButtons::collectedSelections_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("eventMarks");
    QTest::addColumn<QString>("expected");
    // Part 1 is not shown (nor edited), part 2 is played as rhythm; part 0
    // has bars 1 and 2 marked whole and, in some rows, events of bar 3.
    QTest::newRow("marked selected")
        << int(TNotationMeasure::MarkSelected) << true
        << "Play 0,1,2;View 0,2;Edit 0,2;Percussion 2;0,1,2;0,3,2400,4800;";
    QTest::newRow("coloured whole")
        << int(TNotationMeasure::ColourWhole) << true
        << "Play 0,1,2;View 0,2;Edit 0,2;Percussion 2;0,1,2;0,3,2400,4800;";
    QTest::newRow("marked selected, bars only")
        << int(TNotationMeasure::MarkSelected) << false
        << "Play 0,1,2;View 0,2;Edit 0,2;Percussion 2;0,1,2;";
    // The bars left unmarked are the answer.
    QTest::newRow("marked unselected")
        << int(TNotationMeasure::MarkUnselected) << false
        << "Play 0,1,2;View 0,2;Edit 0,2;Percussion 2;0,1,2;";
}

void TestPartLabelButtons::collectedSelections()
{
    QFETCH(int, style);
    QFETCH(bool, eventMarks);
    QFETCH(QString, expected);
    PartsScore score;
    TNotation &notation = score.notation;
    notation.selectionStyle = style;
    notation.setAllPartsEditable(true);
    score.showAll();
    for (int i = 0; i < 3; ++i)
        notation.setPartEditable(i, true);
    // View off for part 1 also takes it out of the Edit list, while Play keeps all three parts.
    // These two clicks produce the lists at the front of the expected text.
    click(score.row(1)->viewButton());
    click(score.row(2)->percussionButton());
    TNotationPart *first = notation.part(0);
    // With MarkUnselected a bar is chosen by taking its mark away, so the same two bars are set to
    // false there and to true in the other styles.
    const bool whole = style != TNotationMeasure::MarkUnselected;
    first->measureAt(1)->setHighlightMode(whole, style);
    first->measureAt(2)->setHighlightMode(whole, style);
    if (eventMarks)
        QVERIFY(first->measureAt(3)->selectRange(2400, 4800, true, style));

    TNotationSelections collected;
    notation.fillSelections(collected);
    QCOMPARE(collected.toString(), expected);
    // No chord rows were made, and both kinds then count as shown.
    QVERIFY(collected.showJazzChords && collected.showFiguredChords);

    // A fresh score given those selections gives them back.
    PartsScore fresh;
    // The style is set before the rows are made, and again on the selections before they are
    // applied, so both sides read a mark in the same way.
    fresh.notation.selectionStyle = style;
    fresh.showAll();
    collected.selectionStyle = style;
    // The fresh score starts with all its buttons in their first state, so View, Percussion and
    // the marks can only come from apply.
    QVERIFY(TNotationScoreSelections(fresh.notation).apply(collected, false, false, false));
    TNotationSelections again;
    fresh.notation.fillSelections(again);
    QCOMPARE(again.toString(), expected);
    // Part 1 is not in the View list but is still present: applying the selections in sticky mode
    // hides parts without removing them.
    QCOMPARE(fresh.notation.partCount(), 3);
}

void TestPartLabelButtons::chordQuestionPicture()
{
    // Declared before the score so that it outlives it, since locals are destroyed in reverse
    // order. The widgets are styled for as long as they exist.
    StyleSheetInForce styleSheet;
    PartsScore score;
    score.addChords(true, true);
    TNotation &notation = score.notation;
    const QStringList jazzTexts{QStringLiteral("C|maj7|"), QStringLiteral("G|7|")};
    const QStringList figuredTexts{QStringLiteral("I"), QStringLiteral("V|7")};
    // The chords are listed in bar order, so text c goes to the chord in bar c for both kinds.
    for (int c = 0; c < 2; ++c) {
        score.chords(true).at(c)->setText(jazzTexts.at(c));
        score.chords(false).at(c)->setText(figuredTexts.at(c));
    }
    notation.createPartButtons(true, true, true, true, true, false, false);
    notation.createBarChordRowButtons(false, false, true);
    notation.setBarChordRows(true, true, false, false);
    notation.resize(760, 420);
    notation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notation));
    // Laid out once more after the window is exposed and before the picture is taken, so the
    // picture shows the final sizes and places.
    notation.relayout();

    const WidgetPicture picture(&notation, QStringLiteral("notation-chord-question"));
    // Saved before the checks, because the first one that fails ends the test. The picture is then
    // still there to look at.
    picture.image().save(QDir::current().filePath(QStringLiteral("notation-chord-question.png")));
    // The frames stand boxed in their rows: jazz above the first staff,
    // figured below the last.
    const int firstStaffTop = notation.scaledSystemTop(0) + notation.systemMarginTop;
    for (const TNotationBarChord *chord : score.chords(true)) {
        QFrame *frame = chord->widget()->frame();
        QVERIFY(frame->isVisible() && frame->isEnabled());
        QCOMPARE(frame->frameShape(), QFrame::Box);
        QVERIFY(frame->geometry().bottom() < firstStaffTop);
        // This covers the whole frame with its border and asks only for something darker than 160.
        // The stricter check on the symbol follows and leaves the border out.
        QVERIFY(WidgetPicture::darkest(picture.part(frame)) < 160);
        QVERIFY(symbolDrawnInside(picture, chord));
    }
    const int lastStaffBottom = notation.scaledSystemBottom(0) - notation.systemMarginBottom;
    for (const TNotationBarChord *chord : score.chords(false)) {
        QFrame *frame = chord->widget()->frame();
        QVERIFY(frame->isVisible());
        QVERIFY(frame->y() > lastStaffBottom);
        QVERIFY(WidgetPicture::darkest(picture.part(frame)) < 160);
        QVERIFY(symbolDrawnInside(picture, chord));
    }
    // Every row of buttons shows its pictures, left of the music.
    const int musicLeft = notation.scaled(notation.barAt(0)->position.x);
    for (TPartLabelButtons *row : {score.row(0), score.row(1), score.row(2), score.row(0, 1),
                                   score.row(2, 2)}) {
        QVERIFY(row->isVisible());
        QVERIFY(row->geometry().right() < musicLeft);
        QVERIFY(WidgetPicture::darkest(picture.part(row->viewButton())) < 128);
    }
    // The chord rows stand outside the part rows: jazz above that of the first part, figured below
    // that of the last.
    QVERIFY(score.row(0, 1)->y() < score.row(0)->y());
    QVERIFY(score.row(2, 2)->y() > score.row(2)->y());
    // Returns an empty text when the picture agrees with the reference, otherwise the reason,
    // which becomes the failure message. The path starts from a source directory fixed when the
    // test is compiled, so it does not depend on where the test is run.
    const QString error = TReferenceImage::check(
        picture.image(),
        QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/notation-chord-question.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestPartLabelButtons)
#include "tst_partlabelbuttons.moc"

/*
 * Builds the note palette's buttons and turns their checked state into selectionChanged. A click,
 * key or toggle ends in a slot that first settles its own group and then goes through
 * normaliseAndEmit, which drops combinations the palette does not allow. The selection lives in
 * the buttons themselves, with the tuplet ratio and the last released duration kept beside them.
 * The m_updating flag marks changes made by code, so that the signals they cause are not taken for
 * user input. When a saved state is read, setOptions has to run before applyPressed, which checks
 * a button only if it is enabled.
 */
#include "notation/view/notepalette.h"

#include "core/formutilities.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationwriter.h"
#include "notation/view/tupletdialog.h"
#include "theory/duration.h"
#include "theory/timesigdata.h"
#include "widgets/buttongroup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace {

using Bit = TNotePaletteOptions::Bit;

// Voice 1, the five accidentals and the whole note.
constexpr int standAloneMask =
    Bit::Voice1 | Bit::Natural | Bit::Sharp | Bit::Flat | Bit::DoubleSharp | Bit::DoubleFlat
    | Bit::Whole;
constexpr int paletteWidth = 116;
constexpr int paletteHeight = 162;

// Accidental numbers of the selection.
enum Accidental { DoubleFlat = 1, Flat = 2, Natural = 3, Sharp = 4, DoubleSharp = 5 };

// Buttons shown by the two-row layouts 2, 3 and 4.
constexpr int accidentalsMask =
    Bit::Natural | Bit::Sharp | Bit::Flat | Bit::DoubleSharp | Bit::DoubleFlat;
constexpr int alteringMask = Bit::Sharp | Bit::Flat | Bit::DoubleSharp | Bit::DoubleFlat;
constexpr int accidentalsAndVoicesMask = accidentalsMask | Bit::Voice1 | Bit::Voice2;

enum class Group { None, Accidentals, Dots, Durations, Voices };

// One button of the form. buildForm creates the widgets from these rows, construct sorts them into
// groups, and the option methods walk the same rows to match buttons with mask bits. A new button
// therefore starts here, and also needs a cell in each grid that is to place it.
struct ButtonRow
{
    // Becomes the object name, by which button() finds the widget and connectSlotsByName finds its
    // on_ slots.
    const char *name;
    bool checkable;
    Group group;
    // The id within the button group. For a duration it is the denominator of the value, with 5
    // for the breve, and selectionChanged reports this same number. Buttons outside a group carry
    // an unused 0.
    int id;
    // The mask bit that enables the button; 0 for the inert size grip.
    int bit;
};

// In the order the form lists them.
const ButtonRow buttonRows[] = {
    {"btnTie", true, Group::None, 0, Bit::Tie},
    {"btnDblSharp", true, Group::Accidentals, DoubleSharp, Bit::DoubleSharp},
    {"btnDblFlat", true, Group::Accidentals, DoubleFlat, Bit::DoubleFlat},
    {"btnTuplet", true, Group::None, 0, Bit::Tuplet},
    {"btnNatural", true, Group::Accidentals, Natural, Bit::Natural},
    {"btnSharp", true, Group::Accidentals, Sharp, Bit::Sharp},
    {"btnFlat", true, Group::Accidentals, Flat, Bit::Flat},
    {"btnZoomIn", false, Group::None, 0, Bit::Zoom},
    {"btnDur4", true, Group::Durations, 4, Bit::Quarter},
    {"btnDur2", true, Group::Durations, 2, Bit::Half},
    {"btnDur1", true, Group::Durations, 1, Bit::Whole},
    {"btnDur5", true, Group::Durations, 5, Bit::Breve},
    {"btnDur32", true, Group::Durations, 32, Bit::ThirtySecond},
    {"btnDur16", true, Group::Durations, 16, Bit::Sixteenth},
    {"btnDur8", true, Group::Durations, 8, Bit::Eighth},
    {"btnZoomOut", false, Group::None, 0, Bit::Zoom},
    {"btnRest", true, Group::None, 0, Bit::Rest},
    {"btnDot1", true, Group::Dots, 1, Bit::Dot1},
    {"btnVoice1", true, Group::Voices, 1, Bit::Voice1},
    {"btnVoice2", true, Group::Voices, 2, Bit::Voice2},
    {"btnDot2", true, Group::Dots, 2, Bit::Dot2},
    {"btnHideSizeGrip", false, Group::None, 0, 0},
};

struct Cell
{
    const char *name;
    int row;
    int column;
    int rowSpan = 1;
    int columnSpan = 1;
};

// The grid of the form as built, before any layout is chosen.
const Cell initialGrid[] = {
    {"btnTie", 0, 0},        {"btnDblSharp", 0, 1},     {"btnDblFlat", 0, 2, 1, 2},
    {"btnTuplet", 0, 4},     {"btnNatural", 1, 0},      {"btnSharp", 1, 1},
    {"btnFlat", 1, 2, 1, 2}, {"btnZoomIn", 1, 4},       {"btnDur4", 2, 0},
    {"btnDur2", 2, 1},       {"btnDur1", 2, 2},         {"btnDur5", 2, 3, 1, 2},
    {"btnDur32", 3, 0},      {"btnDur16", 3, 1},        {"btnDur8", 3, 2, 1, 2},
    {"btnZoomOut", 3, 4, 2, 1}, {"btnRest", 4, 0, 1, 2}, {"btnDot1", 4, 2, 1, 2},
    {"btnVoice1", 5, 0},     {"btnVoice2", 5, 1},       {"btnDot2", 5, 2, 1, 2},
    {"btnHideSizeGrip", 5, 4},
};

// Used by setButtonLayout for layouts outside 1 to 4. It has four columns where the form as built
// has five: the tuplet button moves from column 4 to column 3, and the flats and dots no longer
// span two columns.
const Cell sixRowGrid[] = {
    {"btnTie", 0, 0},      {"btnDblSharp", 0, 1}, {"btnDblFlat", 0, 2},   {"btnTuplet", 0, 3},
    {"btnNatural", 1, 0},  {"btnSharp", 1, 1},    {"btnFlat", 1, 2},      {"btnZoomIn", 1, 3},
    {"btnDur4", 2, 0},     {"btnDur2", 2, 1},     {"btnDur1", 2, 2},      {"btnDur5", 2, 3},
    {"btnDur32", 3, 0},    {"btnDur16", 3, 1},    {"btnDur8", 3, 2},
    {"btnZoomOut", 3, 3, 2, 1},
    {"btnRest", 4, 0, 1, 2}, {"btnDot1", 4, 2},
    {"btnVoice1", 5, 0},   {"btnVoice2", 5, 1},   {"btnDot2", 5, 2},      {"btnHideSizeGrip", 5, 3},
};

// The accidentals and voices all sit in row 1. Layouts 2 to 4 show nothing else, so row 0 then
// holds hidden buttons alone and takes no height.
const Cell stripGrid[] = {
    {"btnDur1", 0, 0},    {"btnDur2", 0, 1},     {"btnDur4", 0, 2},   {"btnDur8", 0, 3},
    {"btnDur16", 0, 4},   {"btnDur32", 0, 5},    {"btnDot1", 0, 6},   {"btnDot2", 0, 7},
    {"btnRest", 0, 8, 1, 2},
    {"btnNatural", 1, 0}, {"btnSharp", 1, 1},    {"btnFlat", 1, 2},   {"btnDblSharp", 1, 3},
    {"btnDblFlat", 1, 4}, {"btnDur5", 1, 5},     {"btnTie", 1, 6},    {"btnTuplet", 1, 7},
    {"btnVoice1", 1, 8},  {"btnVoice2", 1, 9},
};

// Duration codes in the order the options pick the first offered one.
const int durationPreference[] = {1, 2, 4, 8, 16, 32, 5};
// The order the time signature is asked about the values, shortest first.
const int restrictedOrder[] = {32, 16, 8, 4, 2, 1, 5};
// The orders a pressed state takes its value and accidental in.
const int pressedDurationOrder[] = {5, 1, 2, 4, 8, 16, 32};
const int pressedAccidentalOrder[] = {Natural, Sharp, DoubleSharp, Flat, DoubleFlat};

// Gives 0 for a number that is no accidental. TNotePaletteOptions::isEnabled(0) is false, so such
// a number counts as not offered.
int accidentalBit(int accidental)
{
    switch (accidental) {
    case DoubleFlat: return Bit::DoubleFlat;
    case Flat: return Bit::Flat;
    case Natural: return Bit::Natural;
    case Sharp: return Bit::Sharp;
    case DoubleSharp: return Bit::DoubleSharp;
    default: return 0;
    }
}

// The first checked button of a group, -1 when none is (the group's own
// idea of its checked button lags behind in a non-exclusive group).
int firstCheckedId(const QButtonGroup *group)
{
    for (QAbstractButton *button : group->buttons()) {
        if (button->isChecked())
            return group->id(button);
    }
    return -1;
}

} // namespace

// Sets the palette's updating flag for a scope, restoring what it was.
class TfrmNotePalette::Updating
{
public:
    explicit Updating(TfrmNotePalette *palette)
        : m_palette(palette), m_was(palette->m_updating)
    {
        palette->m_updating = true;
    }
    // Puts back the saved value instead of false because scopes nest: toggleByKey holds one while
    // uncheckOtherAccidentals opens and closes another, and the outer one must stay in force.
    ~Updating() { m_palette->m_updating = m_was; }

private:
    TfrmNotePalette *m_palette;
    bool m_was;
};

TfrmNotePalette::TfrmNotePalette(QWidget *parent)
    : TKorvelShowForm(parent)
{
    // Relies on m_standAlone being true by default, so construct installs no event filter on the
    // parent.
    construct(TNotePaletteOptions(standAloneMask));
}

TfrmNotePalette::TfrmNotePalette(const TNotePaletteOptions &options, QWidget *parent,
                                 Qt::WindowFlags flags)
    : TKorvelShowForm(parent, flags),
      m_standAlone(false)
{
    construct(options);
}

// Shared by both constructors, which must have settled m_standAlone before calling it. Nothing is
// announced while it runs: the flag covers the first part and setOptions sets it again for its
// own.
void TfrmNotePalette::construct(const TNotePaletteOptions &options)
{
    m_updating = true;
    buildForm();
    addButtonImages(this);

    m_accidentals = new TButtonGroup(this);
    // Accidentals and dots may have no button down, and clicking the checked one releases it. An
    // exclusive group would forbid that, so uncheckOtherAccidentals and dotReleased keep at most
    // one down instead.
    m_accidentals->setExclusive(false);
    m_dots = new TButtonGroup(this);
    m_dots->setExclusive(false);
    m_durations = new TButtonGroup(this);
    m_voices = new TButtonGroup(this);
    for (const ButtonRow &row : buttonRows) {
        QToolButton *b = button(row.name);
        switch (row.group) {
        case Group::Accidentals: m_accidentals->addButton(b, row.id); break;
        case Group::Dots: m_dots->addButton(b, row.id); break;
        case Group::Durations: m_durations->addButton(b, row.id); break;
        case Group::Voices: m_voices->addButton(b, row.id); break;
        case Group::None: break;
        }
    }
    // The idReleased signal comes from a mouse click or click(), not from setChecked. Code that
    // checks a grouped button must call the slot or emitSelection itself if the change is to be
    // announced.
    connect(m_durations, &QButtonGroup::idReleased, this, &TfrmNotePalette::noteReleased);
    connect(m_accidentals, &QButtonGroup::idReleased, this, &TfrmNotePalette::accReleased);
    connect(m_voices, &QButtonGroup::idReleased, this, &TfrmNotePalette::voiceReleased);
    connect(m_dots, &QButtonGroup::idReleased, this, &TfrmNotePalette::dotReleased);

    button("btnVoice1")->setChecked(true);
    m_accidentals->uncheckAll();
    m_durations->uncheckAll();
    m_updating = false;
    setOptions(options);
    if (!m_standAlone && parentWidget())
        parentWidget()->installEventFilter(this);
    retranslate();
}

void TfrmNotePalette::buildForm()
{
    setObjectName(QStringLiteral("frmNotePalette"));
    resize(paletteWidth, paletteHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    // Kept from the designer: a style sheet that is only a comment.
    setStyleSheet(QStringLiteral("/* The palette follows the application's style sheet. */"));
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    for (const ButtonRow &row : buttonRows) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(row.name));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCheckable(row.checkable);
        m_buttons.append(b);
    }
    button("btnTie")->setEnabled(false);
    button("btnVoice2")->setEnabled(false);
    // The grip's mask bit is 0, so setOptions passes it over and this disabling stands. The tie
    // and voice 2 buttons get their real state from setOptions.
    button("btnHideSizeGrip")->setEnabled(false);
    QFont outFont = button("btnZoomOut")->font();
    outFont.setFamily(QStringLiteral("Arial"));
    button("btnZoomOut")->setFont(outFont);
    for (const Cell &cell : initialGrid)
        m_grid->addWidget(button(cell.name), cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    // Has to come after the buttons exist and are named, since it matches names such as
    // on_btnRest_toggled against them. Renaming a button without its slot loses the connection
    // while the code still compiles.
    QMetaObject::connectSlotsByName(this);
}

// The name must be one from buttonRows. An unknown one reaches Q_UNREACHABLE, which is undefined
// behaviour in a release build, not a null result to test for.
QToolButton *TfrmNotePalette::button(const char *name) const
{
    for (QToolButton *b : m_buttons) {
        if (b->objectName() == QLatin1String(name))
            return b;
    }
    Q_UNREACHABLE();
    return nullptr;
}

// Null for a code that is not in the duration group; callers that use the result directly must
// pass one of the seven codes.
QToolButton *TfrmNotePalette::durationButton(int duration) const
{
    return qobject_cast<QToolButton *>(m_durations->button(duration));
}

// Enables the offered buttons, then checks a starting duration and voice. Accidentals, dots, rest,
// tie and tuplet keep their checked state, and no selectionChanged is sent.
void TfrmNotePalette::setOptions(const TNotePaletteOptions &options)
{
    const Updating updating(this);
    for (const ButtonRow &row : buttonRows) {
        if (row.bit != 0)
            button(row.name)->setEnabled(options.isEnabled(row.bit));
    }
    m_tupletLeft = options.tupletLeft;
    m_tupletRight = options.tupletRight;
    // The whole note is the fallback when no duration is enabled. With just the quarter and eighth
    // offered, the loop passes 1 and 2 and stops at 4.
    QAbstractButton *first = button("btnDur1");
    for (int duration : durationPreference) {
        if (durationButton(duration)->isEnabled()) {
            first = durationButton(duration);
            break;
        }
    }
    first->setChecked(true);
    button(options.isVoice2Only() ? "btnVoice2" : "btnVoice1")->setChecked(true);
}

TNotePaletteOptions TfrmNotePalette::enabledOptions() const
{
    TNotePaletteOptions options;
    for (const ButtonRow &row : buttonRows) {
        if (row.bit != 0 && row.bit != Bit::Zoom)
            options.setEnabled(row.bit, button(row.name)->isEnabled());
    }
    // Zoom has two buttons for one bit. setOptions gives both the same state, so one of them is
    // enough to read it back.
    options.setEnabled(Bit::Zoom, button("btnZoomIn")->isEnabled());
    options.tupletLeft = m_tupletLeft;
    options.tupletRight = m_tupletRight;
    return options;
}

TNotePaletteOptions TfrmNotePalette::pressedOptions() const
{
    TNotePaletteOptions options;
    for (const ButtonRow &row : buttonRows) {
        if (row.bit != 0 && row.bit != Bit::Zoom)
            options.setEnabled(row.bit, button(row.name)->isChecked());
    }
    options.tupletLeft = m_tupletLeft;
    options.tupletRight = m_tupletRight;
    return options;
}

int TfrmNotePalette::checkedDuration() const
{
    return firstCheckedId(m_durations);
}

// Should both dot buttons be down, as applyPressed can leave them, the single dot wins.
int TfrmNotePalette::checkedDots() const
{
    if (button("btnDot1")->isChecked())
        return 1;
    return button("btnDot2")->isChecked() ? 2 : 0;
}

int TfrmNotePalette::checkedAccidental() const
{
    // Turns the -1 for "none checked" into 0, the number selectionChanged uses for no accidental.
    // The duration is not mapped this way and is sent as -1.
    return qMax(0, firstCheckedId(m_accidentals));
}

void TfrmNotePalette::emitSelection()
{
    const bool tuplet = button("btnTuplet")->isChecked();
    // The ratio goes out as 0 and 0 while the tuplet button is up, though the members keep the
    // last ratio for the next use.
    emit selectionChanged(button("btnVoice2")->isChecked() ? 2 : 1, checkedDuration(),
                          checkedDots(), button("btnRest")->isChecked(), checkedAccidental(),
                          tuplet ? m_tupletLeft : 0, tuplet ? m_tupletRight : 0,
                          button("btnTie")->isChecked());
}

// Takes a duration code and resets everything but the voice. An id that no button has, such as the
// -1 from clearSelection, leaves no duration down. The button is checked even when it is disabled.
void TfrmNotePalette::selectButton(int id)
{
    {
        const Updating updating(this);
        m_durations->uncheckAll();
        m_accidentals->uncheckAll();
        m_dots->uncheckAll();
        button("btnRest")->setChecked(false);
        button("btnTie")->setChecked(false);
        button("btnTuplet")->setChecked(false);
        if (QAbstractButton *b = m_durations->button(id))
            b->setChecked(true);
    }
    // Sent after the scope has ended, so a receiver that calls back into the palette finds the
    // flag as it was before this method.
    emitSelection();
}

void TfrmNotePalette::clearSelection()
{
    selectButton(-1);
}

// A duration or dot count whose button is disabled is ignored and the old choice stays. The
// selection is announced once at the end, even if nothing changed.
void TfrmNotePalette::setDurationAndDots(int duration, int dots)
{
    {
        const Updating updating(this);
        if (duration != checkedDuration()) {
            QAbstractButton *b = m_durations->button(duration);
            // The click comes back through noteReleased, which returns at once because the flag is
            // set. The dots and m_lastDuration are thus left alone here.
            if (b && b->isEnabled())
                b->click();
        }
        // Counts other than 0, 1 and 2 fall through both branches and change nothing.
        if ((dots == 1 || dots == 2) && dots != checkedDots()) {
            QAbstractButton *b = m_dots->button(dots);
            if (b->isEnabled()) {
                // At most one dot button is down.
                m_dots->uncheckAll();
                b->setChecked(true);
            }
        } else if (dots == 0) {
            m_dots->uncheckAll();
        }
    }
    emitSelection();
}

// Voice 2 stays checked only while it is the sole voice offered: with both enabled, a checked
// voice 2 goes back to voice 1. No updating scope is needed, because setChecked does not trigger
// the voice group's idReleased.
void TfrmNotePalette::setVoicesEnabled(bool voice1, bool voice2)
{
    QAbstractButton *first = button("btnVoice1");
    QAbstractButton *second = button("btnVoice2");
    first->setEnabled(voice1);
    second->setEnabled(voice2);
    if (!voice1 && first->isChecked()) {
        second->setChecked(true);
        emitSelection();
    }
    if ((!voice2 || voice1) && second->isChecked()) {
        first->setChecked(true);
        emitSelection();
    }
}

// Changes availability alone: a rest button that is down stays down, and nothing is announced.
void TfrmNotePalette::setRestEnabled(bool on)
{
    button("btnRest")->setEnabled(on);
}

void TfrmNotePalette::clearTieAndTuplet()
{
    const Updating updating(this);
    button("btnTie")->setChecked(false);
    button("btnTuplet")->setChecked(false);
}

// Enables each duration by what the time signature accepts, replacing what setOptions had set. The
// current duration is kept if it is still accepted; otherwise the longest accepted one other than
// the breve takes its place.
void TfrmNotePalette::restrictDurations(int timeSignature, const QString &grouping)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSignature);
    QList<int> lengths;
    // When the grouping yields no lengths, the values are judged with an empty list.
    if (!item.groupingLengths(grouping, lengths))
        lengths.clear();
    int candidate = -1;
    int checked = checkedDuration();
    {
        const Updating updating(this);
        for (int duration : restrictedOrder) {
            const bool accepted = item.acceptsLength(TDuration::baseTicksOf(duration, 0), lengths);
            durationButton(duration)->setEnabled(accepted);
            // The order runs from short to long, so the last assignment wins. If 32, 16, 8 and 4
            // are accepted and the checked 2 is not, the candidate ends as 4. The breve can stay
            // checked but is never chosen here.
            if (accepted && duration != 5)
                candidate = duration;
            if (!accepted && duration == checked)
                checked = -1;
        }
        m_durations->uncheckAll();
        if (checked < 0)
            checked = candidate;
        // With nothing accepted both numbers are -1, no button is checked and the duration goes
        // out as -1.
        if (checked > 0)
            durationButton(checked)->setChecked(true);
    }
    emitSelection();
}

// Removes what does not fit the current duration or a rest; it never checks anything. The scope
// matters because unchecking the tie fires on_btnTie_toggled, which would otherwise start another
// round.
void TfrmNotePalette::normalise()
{
    const Updating updating(this);
    QAbstractButton *dot1 = button("btnDot1");
    QAbstractButton *dot2 = button("btnDot2");
    const bool noThirtySecond = !button("btnDur32")->isEnabled();
    // Each dot adds half of the value before it, and the 32nd is the shortest value there is. A
    // dotted 16th needs a 32nd, and a double-dotted eighth is an 8th, a 16th and a 32nd, so both
    // go when the 32nd is not offered. A second dot on a 16th would need a 64th and always goes.
    switch (checkedDuration()) {
    case 32:
        dot1->setChecked(false);
        dot2->setChecked(false);
        break;
    case 16:
        dot2->setChecked(false);
        if (noThirtySecond)
            dot1->setChecked(false);
        break;
    case 8:
        if (noThirtySecond)
            dot2->setChecked(false);
        break;
    default: break;
    }
    // A rest has no pitch to alter or to tie.
    if (button("btnRest")->isChecked()) {
        m_accidentals->uncheckAll();
        button("btnTie")->setChecked(false);
    }
}

void TfrmNotePalette::normaliseAndEmit()
{
    normalise();
    emitSelection();
}

// Also called by checkDurationByKey, so that keys and clicks follow one path.
void TfrmNotePalette::noteReleased()
{
    if (m_updating)
        return;
    const int duration = checkedDuration();
    // Going from one duration to another drops the dots. Before the first release m_lastDuration
    // is 0, so a dot chosen first survives: dot then quarter keeps the dot, and an eighth after
    // that clears it.
    if (duration > 0 && m_lastDuration > 0) {
        const Updating updating(this);
        m_dots->uncheckAll();
    }
    // Written only here, so durations set by code do not count as the previous one.
    m_lastDuration = duration;
    normaliseAndEmit();
}

void TfrmNotePalette::accReleased(int id)
{
    if (m_updating)
        return;
    uncheckOtherAccidentals(id);
    normaliseAndEmit();
}

// Leaves the button with this id as it is. Clicking a checked accidental has already released it,
// and then none remains.
void TfrmNotePalette::uncheckOtherAccidentals(int id)
{
    const Updating updating(this);
    for (QAbstractButton *b : m_accidentals->buttons()) {
        if (m_accidentals->id(b) != id)
            b->setChecked(false);
    }
}

void TfrmNotePalette::dotReleased(int id)
{
    if (m_updating || !button("btnDot1")->isEnabled())
        return;
    {
        const Updating updating(this);
        // Clears the other dot button; the clicked one keeps the state the click gave it, so
        // clicking a checked dot leaves no dots.
        button(id == 2 ? "btnDot1" : "btnDot2")->setChecked(false);
    }
    normaliseAndEmit();
}

void TfrmNotePalette::voiceReleased()
{
    if (m_updating)
        return;
    normaliseAndEmit();
}

// Reacts to toggled, which setChecked and toggle() fire too. Without the flag, changes made by
// code would be announced as the user's.
void TfrmNotePalette::on_btnRest_toggled()
{
    if (m_updating || !button("btnRest")->isEnabled())
        return;
    normaliseAndEmit();
}

void TfrmNotePalette::on_btnTie_toggled()
{
    if (m_updating || !button("btnTie")->isEnabled())
        return;
    normaliseAndEmit();
}

void TfrmNotePalette::on_btnTuplet_released()
{
    if (m_updating || !button("btnTuplet")->isEnabled())
        return;
    // The ratio is asked for when the button is down, starting from the current one. Cancelling
    // keeps the old ratio and leaves the button down.
    if (button("btnTuplet")->isChecked()) {
        TfrmInputTuplet dialog(this);
        dialog.setValues(m_tupletLeft, m_tupletRight);
        if (dialog.exec() == QDialog::Accepted)
            dialog.values(m_tupletLeft, m_tupletRight);
    }
    normaliseAndEmit();
}

void TfrmNotePalette::on_btnZoomIn_released()
{
    if (m_updating || !button("btnZoomIn")->isEnabled())
        return;
    emit zoomIn();
}

void TfrmNotePalette::on_btnZoomOut_released()
{
    if (m_updating || !button("btnZoomOut")->isEnabled())
        return;
    emit zoomOut();
}

// The duration must be one that has a button, since the result is used without a null test. A
// disabled duration makes the key do nothing.
void TfrmNotePalette::checkDurationByKey(int duration)
{
    QAbstractButton *b = durationButton(duration);
    if (!b->isEnabled())
        return;
    {
        const Updating updating(this);
        b->setChecked(true);
    }
    // Called by hand because setChecked does not fire idReleased, and outside the scope because
    // noteReleased returns while the flag is set.
    noteReleased();
}

void TfrmNotePalette::toggleByKey(const char *name)
{
    QToolButton *b = button(name);
    if (m_updating || !b->isEnabled())
        return;
    {
        const Updating updating(this);
        // For the rest button this fires on_btnRest_toggled, which the flag silences, so one key
        // press gives one announcement at the end.
        b->toggle();
        // The group answers -1 for a button that is not its own, and accidental ids run from 1 to
        // 5, so a positive id means an accidental.
        const int accidental = m_accidentals->id(b);
        if (accidental > 0)
            uncheckOtherAccidentals(accidental);
        else if (b == button("btnDot1"))
            button("btnDot2")->setChecked(false);
    }
    normaliseAndEmit();
}

// A recognised key counts as taken even if its button is disabled, so it does not travel on to the
// base class.
bool TfrmNotePalette::handleKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Each digit is paired with the key Qt reports for it when Num Lock is off, such as End for 1.
    // This branch comes first and returns in every case, so Control with keypad 3 picks the eighth
    // and not the tuplet.
    if (modifiers & Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_1:
        case Qt::Key_End: checkDurationByKey(32); return true;
        case Qt::Key_2:
        case Qt::Key_Down: checkDurationByKey(16); return true;
        case Qt::Key_3:
        case Qt::Key_PageDown: checkDurationByKey(8); return true;
        case Qt::Key_4:
        case Qt::Key_Left: checkDurationByKey(4); return true;
        case Qt::Key_5:
        case Qt::Key_Clear: checkDurationByKey(2); return true;
        case Qt::Key_6:
        case Qt::Key_Right: checkDurationByKey(1); return true;
        case Qt::Key_7:
        case Qt::Key_Home: toggleByKey("btnNatural"); return true;
        case Qt::Key_8:
        case Qt::Key_Up: toggleByKey("btnSharp"); return true;
        case Qt::Key_9:
        case Qt::Key_PageUp: toggleByKey("btnFlat"); return true;
        case Qt::Key_0:
        case Qt::Key_Insert: toggleByKey("btnRest"); return true;
        case Qt::Key_Period:
        case Qt::Key_Delete: toggleByKey("btnDot1"); return true;
        case Qt::Key_Slash: toggleByKey("btnDblSharp"); return true;
        case Qt::Key_Asterisk: toggleByKey("btnDblFlat"); return true;
        case Qt::Key_Plus:
            if (button("btnZoomIn")->isEnabled())
                emit zoomIn();
            return true;
        case Qt::Key_Enter:
            if (button("btnZoomOut")->isEnabled())
                emit zoomOut();
            return true;
        case Qt::Key_Minus: on_btnTuplet_released(); return true;
        default: return false;
        }
    }
    // Control stands where the Command key does on a Mac.
    if (modifiers & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: emit zoomIn(); return true;
        case Qt::Key_Minus: emit zoomOut(); return true;
        case Qt::Key_3: on_btnTuplet_released(); return true;
        default: return false;
        }
    }
    return false;
}

void TfrmNotePalette::setButtonLayout(int layout)
{
    // takeAt hands over the layout item, which has to be deleted. The buttons are children of the
    // palette and survive to be placed again.
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    const bool zoomShown = layout == 0;
    for (const char *name : {"btnHideSizeGrip", "btnZoomIn", "btnZoomOut"})
        button(name)->setVisible(zoomShown);
    const bool strip = layout >= 1 && layout <= 4;
    if (strip) {
        for (const Cell &cell : stripGrid)
            m_grid->addWidget(button(cell.name), cell.row, cell.column, cell.rowSpan,
                              cell.columnSpan);
    } else {
        for (const Cell &cell : sixRowGrid)
            m_grid->addWidget(button(cell.name), cell.row, cell.column, cell.rowSpan,
                              cell.columnSpan);
    }
    // Layouts 0 and 1 leave this at 0 and skip the filter below.
    int shown = 0;
    switch (layout) {
    case 2: shown = accidentalsMask; break;
    case 3: shown = alteringMask; break;
    case 4: shown = accidentalsAndVoicesMask; break;
    default: break;
    }
    // The grip has bit 0 and the zoom buttons a bit outside these masks, so they stay hidden here
    // along with the durations, dots and the rest.
    if (shown != 0) {
        const Updating updating(this);
        for (const ButtonRow &row : buttonRows)
            button(row.name)->setVisible((row.bit & shown) != 0);
    }
    m_buttonLayout = layout;
    updateGeometry();
}

// The enabled child must be written first. Reading applies the children in document order, and
// applyPressed skips buttons that are not enabled at that moment.
void TfrmNotePalette::writeState(INotationWriter *writer) const
{
    using Options = TNotePaletteOptions;
    enabledOptions().write(writer, Options::childName(Options::EnabledChild));
    pressedOptions().write(writer, Options::childName(Options::PressedChild));
    writer->writeEndElement(true);
}

// Returns an empty string on success. Children read before an error have already been applied to
// the buttons.
QString TfrmNotePalette::readState(INotationReader *reader)
{
    return TNotePaletteOptions::readPalette(
        reader, [this](TNotePaletteOptions::Child child, const TNotePaletteOptions &options) {
            if (child == TNotePaletteOptions::EnabledChild)
                setOptions(options);
            else
                applyPressed(options);
        });
}

// Restores the checked buttons as far as they are enabled. clearSelection announces the emptied
// state; the restored one that follows is not announced here.
void TfrmNotePalette::applyPressed(const TNotePaletteOptions &options)
{
    clearSelection();
    const Updating updating(this);
    // One duration is taken even if several bits are set: with the breve and the quarter both
    // pressed and enabled, the breve comes first in the order and wins. The accidentals below work
    // the same way.
    for (int duration : pressedDurationOrder) {
        QAbstractButton *b = durationButton(duration);
        if (options.isEnabled(TNotePaletteOptions::durationBit(duration)) && b->isEnabled()) {
            b->setChecked(true);
            break;
        }
    }
    for (int accidental : pressedAccidentalOrder) {
        QAbstractButton *b = m_accidentals->button(accidental);
        if (options.isEnabled(accidentalBit(accidental)) && b->isEnabled()) {
            b->setChecked(true);
            break;
        }
    }
    const struct
    {
        const char *name;
        int bit;
    } toggles[] = {{"btnRest", Bit::Rest},     {"btnDot1", Bit::Dot1}, {"btnDot2", Bit::Dot2},
                   {"btnVoice1", Bit::Voice1}, {"btnVoice2", Bit::Voice2},
                   {"btnTie", Bit::Tie},       {"btnTuplet", Bit::Tuplet}};
    for (const auto &toggle : toggles) {
        QAbstractButton *b = button(toggle.name);
        if (options.isEnabled(toggle.bit) && b->isEnabled())
            b->setChecked(true);
    }
    m_tupletLeft = options.tupletLeft;
    m_tupletRight = options.tupletRight;
}

void TfrmNotePalette::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event))
        event->accept();
    else
        TKorvelShowForm::keyPressEvent(event);
}

// Installed on the parent of a palette that is not stand-alone. It watches without consuming: the
// result comes from the base class.
bool TfrmNotePalette::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_standAlone && watched == parentWidget()) {
        const QWidget *parent = parentWidget();
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // With the parent's client area at 100, 130 and a frame 816 wide, the palette goes to
            // 916, 130.
            move(parent->geometry().x() + parent->frameGeometry().width(), parent->geometry().y());
            break;
        case QEvent::Show:
            // The parent's first show is let pass without showing the palette; later ones bring it
            // back after a hide.
            if (m_skipFirstShow)
                m_skipFirstShow = false;
            else
                show();
            break;
        case QEvent::Hide: hide(); break;
        default: break;
        }
    }
    return TKorvelShowForm::eventFilter(watched, event);
}

void TfrmNotePalette::retranslate()
{
    button("btnZoomIn")->setText(QCoreApplication::translate("frmNotePalette", "In"));
    button("btnZoomOut")->setText(QCoreApplication::translate("frmNotePalette", "Out"));
    button("btnRest")->setProperty("double",
                                   QCoreApplication::translate("frmNotePalette", "horizontal"));
}

TKorvelShowForm::ShowPlacement TfrmNotePalette::showPlacement() const
{
    return ShowPlacement::Never;
}

/*
 * Builds a table from chord number to button and harmony record, then relabels, enables and hides
 * those buttons for a given style, key and chord selection. setupChords runs this in a fixed
 * order: buttons are placed and labelled first, because their enabled state then decides which
 * columns and boxes stay visible. Plain chords and applied bases sit in two button groups, and a
 * click in one unchecks the other before the chord number is emitted. The style and key of the
 * last setup are kept so that symbol texts asked for later match the buttons.
 */
#include "drill/instruments/choprobuttons.h"

#include "core/formutilities.h"
#include "core/updatesblocker.h"
#include "drill/instruments/chordbutton.h"
#include "theory/generators/harmony/hardata.h"
#include "ui_choprobuttons.h"
#include "widgets/buttongroup.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kMajor = 1;
constexpr int kMinor = 2;
// The chords shown in "Minor Key Variations" that move to "Major Key
// Variations" in a major key.
constexpr int kFirstMovingChord = 41;
constexpr int kLastMovingChord = 43;
// Screens narrower than this squeeze two major-key boxes.
constexpr int kNarrowScreenWidth = 1100;
constexpr int kNarrowSpacing = 1;
// The figured chord buttons' minimum widths: symbols as text columns, or
// as symbols (the minor variations carry wider numerals).
constexpr int kTextMinimumWidth = 56;
constexpr int kSymbolMinimumWidth = 40;
constexpr int kMinorSymbolMinimumWidth = 43;
// Room kept around a picked button that is scrolled into view.
constexpr int kScrollMargin = 50;

// The underscore matters: "chord_41" matches and enters the table, while "chordx_41" does not and
// is reached only through placeChords41To43.
const QLatin1String kChordPrefix("chord_");

// The chord types of the "Applied Chords" combo box: the common ones, then
// the diminished sevenths of the key.
const int kAppliedTypes[] = {13, 14, 15, 30, 31, 32, 33, 19, 20, 21};
const int kMajorDiminishedSevenths[] = {96, 97, 98, 99};
const int kMinorDiminishedSevenths[] = {100, 101, 102, 103};

// A base button of the applied box and its chord in major and in other
// keys; 0 hides it.
struct AppliedBase
{
    const char *objectName;
    int majorChord;
    int otherChord;
};

// Example: applied_base_III stands for chord 7 in major and 104 otherwise, while applied_base_IV,
// applied_base_v and applied_base_bVII are hidden in major.
const AppliedBase kAppliedBases[] = {
    {"applied_base_ii", 4, 50},  {"applied_base_III", 7, 104}, {"applied_base_iv", 10, 10},
    {"applied_base_V", 13, 13},  {"applied_base_VI", 16, 16},  {"applied_base_IV", 0, 47},
    {"applied_base_v", 0, 41},   {"applied_base_bVII", 0, 44},
};

// The key is read from the end of the box's object name, case-sensitively: boxMixtureMajor gives
// 1, triadBoxMinor 2 and triadBox 0. A null box also gives 0, so renaming a box in the form can
// change the key of its chords.
int keyOfBox(const QWidget *box)
{
    const QString name = box ? box->objectName() : QString();
    if (name.endsWith(QLatin1String("Major")))
        return kMajor;
    if (name.endsWith(QLatin1String("Minor")))
        return kMinor;
    return 0;
}

// Any widget in the column counts, not only a chord button. Empty cells and cells holding a nested
// layout have no widget and are passed over.
bool holdsUsableButton(const QGridLayout *grid, int column, int rows)
{
    for (int row = 0; row < rows; ++row) {
        QLayoutItem *item = grid->itemAtPosition(row, column);
        if (item && item->widget() && !isExplicitlyDisabled(item->widget()))
            return true;
    }
    return false;
}

} // namespace

TChoProButtons::TChoProButtons(QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::TChoProButtons>()),
      m_chordGroup(new TButtonGroup(this)), m_appliedBaseGroup(new TButtonGroup(this))
{
    // setupUi also connects the on_object_signal slots by their names, so renaming such a slot or
    // its widget silently drops the connection.
    ui->setupUi(this);
    // The three major-key doubles start disabled because chords 41 to 43 begin on their chord_
    // buttons; only moveChord hands a number over to them.
    ui->chordx_41->setEnabled(false);
    ui->chordx_42->setEnabled(false);
    ui->chordx_43->setEnabled(false);
    ui->clearGroup->hide();
    // The combo follows its items as they change, not only at its first
    // show: the contents' width measured after the chords are set up is then
    // the width they take on screen, and showing them lays nothing out again.
    ui->appliedCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillChordTable();
    connect(m_chordGroup, &QButtonGroup::idClicked, this, &TChoProButtons::chordGroup_clicked);
    connect(m_appliedBaseGroup, &QButtonGroup::idClicked, this,
            &TChoProButtons::appliedBaseGroup_clicked);
    connect(ui->btnClearAll, &QPushButton::clicked, this, &TChoProButtons::clearAll);
}

// Defined here, where the Ui class is complete, because the unique_ptr needs the full type to
// delete it.
TChoProButtons::~TChoProButtons() = default;

// Inverse of symbolStyle for these four fields, so a field added to one mapping belongs in the
// other too. Options without a counterpart in the style keep their defaults.
THar_LabelOptions TChoProButtons::labelOptions(const TChoProSymbolStyle &style)
{
    THar_LabelOptions options;
    options.descriptionStyle = style.descriptionForm;
    options.csRoman = style.symbolForm;
    options.csFiguredBass = style.firstSymbolSet;
    options.alternateInversionName = style.germanInversionNames;
    return options;
}

TChoProSymbolStyle TChoProButtons::symbolStyle(const THar_LabelOptions &options)
{
    TChoProSymbolStyle style;
    style.descriptionForm = options.descriptionStyle;
    style.symbolForm = options.csRoman;
    style.firstSymbolSet = options.csFiguredBass;
    style.germanInversionNames = options.alternateInversionName;
    return style;
}

void TChoProButtons::fillChordTable()
{
    const THar_DBChordList &chords = THarData::instance().chords;
    // The search is limited to the scroll area, and buttons whose names don't give a number from 1
    // to 151 are left out of the table.
    for (TChordButton *button : ui->scrollArea->findChildren<TChordButton *>()) {
        const QString name = button->objectName();
        if (!name.startsWith(kChordPrefix))
            continue;
        bool isNumber = false;
        const int chordNum = name.mid(kChordPrefix.size()).toInt(&isNumber);
        if (!isNumber || chordNum < 1 || chordNum > LastChordNumber)
            continue;
        // Without a record the entry stays empty, and setupChords later skips the number because
        // its button is null.
        THar_DBChord *chord = findHarChord(chords, chordNum);
        if (!chord)
            continue;
        // The chord number serves both as table position and as group id, so a click reports the
        // chord directly: chord_41 fills slot 40 and has id 41.
        entry(chordNum) = {chord, button, keyOfBox(button->parentWidget())};
        m_chordGroup->addButton(button, chordNum);
    }
}

void TChoProButtons::setupChords(const QList<int> &allowed, const QList<int> &excluded,
                                 const TChoProSymbolStyle &style, int tonality, bool editorMode)
{
    TUpdatesBlocker blocker(ui->scrollArea);
    // Chords 41 to 43 must be on their right buttons before the loop below, which writes texts and
    // states to whichever button the entry names.
    m_chordGroup->uncheckAll();
    placeChords41To43(tonality, editorMode);

    const QSet<int> allowedSet(allowed.cbegin(), allowed.cend());
    const QSet<int> excludedSet(excluded.cbegin(), excluded.cend());
    const THar_LabelOptions options = labelOptions(style);
    for (int chordNum = 1; chordNum <= LastChordNumber; ++chordNum) {
        const ChordEntry &chordEntry = entry(chordNum);
        if (!chordEntry.button)
            continue;
        // An empty text means the chord is not offered: it blanks the button and, further down,
        // disables it.
        QString text;
        if (chordEntry.chord) {
            // Exclusion wins over permission: with 1, 4 and 5 allowed and 5 excluded, only 1 and 4
            // remain. With an empty allowed set only the excluded list counts.
            const bool isExcluded = (!allowedSet.isEmpty() && !allowedSet.contains(chordNum))
                                    || excludedSet.contains(chordNum);
            const bool inKey = editorMode
                                   ? chordEntry.key == tonality || chordEntry.key == 0
                                   : chordEntry.chord->isActiveIn(tonality);
            if (!isExcluded && inKey)
                text = chordEntry.chord->label(true, options, tonality);
        }
        // Undoes the hiding done by hideEmptyColumns in an earlier setup; without it a column once
        // closed would stay closed after its chords came back.
        chordEntry.button->show();
        // A button keeping its symbol is not measured and laid out again.
        if (chordEntry.button->chord() != text)
            chordEntry.button->setChord(text);
        // This state is what hideEmptyColumns and showBoxesInUse read, so both have to run after
        // the loop has finished.
        chordEntry.button->setEnabled(!text.isEmpty());
    }

    hideEmptyColumns();
    showBoxesInUse(style);
    narrowForSmallScreens();
    ui->boxApplied->setVisible(editorMode);
    if (editorMode)
        setupApplied(style, tonality);

    m_style = style;
    m_tonality = tonality;
    // The boxes' own grids cache their sizes from before the columns closed
    // up: they are laid out again first.
    activateLayoutsRecursively(ui->scrollAreaWidgetContents);
    // Taken last, once columns, boxes, widths and the applied box have settled, because each of
    // them changes the width.
    m_contentsMinimumWidth = ui->scrollAreaWidgetContents->minimumSizeHint().width();
}

void TChoProButtons::placeChords41To43(int tonality, bool editorMode)
{
    TChordButton *const minorButtons[] = {ui->chord_41, ui->chord_42, ui->chord_43};
    TChordButton *const majorButtons[] = {ui->chordx_41, ui->chordx_42, ui->chordx_43};
    if (!editorMode) {
        for (TChordButton *button : majorButtons)
            button->setEnabled(false);
        return;
    }
    // The key stored for chord 41 stands for all three and records where they are now, so a
    // repeated setup in the same key moves nothing.
    if (entry(kFirstMovingChord).key == tonality)
        return;
    for (int chordNum = kFirstMovingChord; chordNum <= kLastMovingChord; ++chordNum) {
        entry(chordNum).key = tonality;
        // Both arrays are ordered by chord number: chord 42 gives index 1, the middle button of
        // each.
        const size_t index = size_t(chordNum - kFirstMovingChord);
        if (tonality == kMajor)
            moveChord(chordNum, minorButtons[index], majorButtons[index]);
        else
            moveChord(chordNum, majorButtons[index], minorButtons[index]);
    }
}

void TChoProButtons::moveChord(int chordNum, TChordButton *from, TChordButton *to)
{
    ChordEntry &chordEntry = entry(chordNum);
    // A number without a record has no button to move.
    if (!chordEntry.chord)
        return;
    // The button left behind stays disabled, so its column can close up. Enabling the new one is
    // provisional, as setupChords sets its final state from the symbol text.
    from->setEnabled(false);
    to->setEnabled(true);
    // The old button leaves the group before the new one takes over its id, so one number never
    // belongs to two buttons.
    m_chordGroup->removeButton(from);
    m_chordGroup->addButton(to, chordNum);
    chordEntry.button = to;
}

void TChoProButtons::hideEmptyColumns()
{
    // The number beside each box is how many grid rows are searched and hidden, counted from the
    // top; rows below that are left alone. A listed box must be laid out by a QGridLayout.
    const std::pair<QGroupBox *, int> boxes[] = {
        {ui->triadBox, 3},        {ui->seventhBox, 4},         {ui->triadBoxMinor, 4},
        {ui->boxMixtureMajor, 4}, {ui->boxDimMajor, 4},        {ui->boxDimMinor, 4},
        {ui->boxChromaticMajor, 3}, {ui->boxChromaticMinor, 3},
    };
    for (const auto &box : boxes) {
        const auto *grid = qobject_cast<const QGridLayout *>(box.first->layout());
        const int rows = box.second;
        // Only whole columns vanish: a disabled button with a usable one above or below it keeps
        // its blank place, so the rest of the column doesn't shift.
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (holdsUsableButton(grid, column, rows))
                continue;
            for (int row = 0; row < rows; ++row) {
                QLayoutItem *item = grid->itemAtPosition(row, column);
                if (item && item->widget())
                    item->widget()->hide();
            }
        }
    }
}

void TChoProButtons::showBoxesInUse(const TChoProSymbolStyle &style)
{
    for (QGroupBox *box : ui->scrollArea->findChildren<QGroupBox *>()) {
        if (box == ui->boxApplied)
            continue;
        // A box without any chord button counts as unused and is hidden, since any_of is false for
        // an empty list.
        const QList<TChordButton *> buttons = box->findChildren<TChordButton *>();
        const bool inUse = std::any_of(buttons.cbegin(), buttons.cend(),
                                       [](const TChordButton *button) {
                                           return !isExplicitlyDisabled(button);
                                       });
        box->setVisible(inUse);
        if (!inUse
            || (box != ui->triadBox && box != ui->seventhBox && box != ui->triadBoxMinor)) {
            continue;
        }
        // A text form gives 56 in all three boxes. With symbols, triadBoxMinor gets 43 and the
        // other two 40.
        const int minimumWidth = style.symbolForm != 0 ? kTextMinimumWidth
                                 : box == ui->triadBoxMinor ? kMinorSymbolMinimumWidth
                                                            : kSymbolMinimumWidth;
        for (TChordButton *button : buttons)
            button->setMinimumWidth(minimumWidth);
    }
}

void TChoProButtons::narrowForSmallScreens()
{
    const QWidget *owner = parentWidget();
    // The width is that of the screen the parent is on, or the primary screen without a parent. At
    // 1099 pixels the spacing shrinks, at 1100 it doesn't.
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().width() >= kNarrowScreenWidth)
        return;
    ui->boxDimMajor->layout()->setSpacing(kNarrowSpacing);
    ui->boxChromaticMajor->layout()->setSpacing(kNarrowSpacing);
}

void TChoProButtons::setupApplied(const TChoProSymbolStyle &style, int tonality)
{
    const THarData &data = THarData::instance();
    const THar_LabelOptions options = labelOptions(style);
    // Emptying the combo while the old base buttons are still grouped, and
    // filling it while none is, keeps both steps from naming a chord.
    ui->appliedCombo->clear();
    m_appliedBaseGroup->removeButtons();
    QList<int> types(std::cbegin(kAppliedTypes), std::cend(kAppliedTypes));
    // Any key other than major gets the minor sevenths, so the combo has fourteen types either
    // way: ten common ones and four of the key.
    if (tonality == kMajor) {
        types.append(QList<int>(std::cbegin(kMajorDiminishedSevenths),
                                std::cend(kMajorDiminishedSevenths)));
    } else {
        types.append(QList<int>(std::cbegin(kMinorDiminishedSevenths),
                                std::cend(kMinorDiminishedSevenths)));
    }
    // Each item carries its chord type as data next to the label, so the label may change with
    // style and key while the type stays the same.
    for (int type : types)
        ui->appliedCombo->addItem(data.chordName(type, true, options, tonality), type);

    for (const AppliedBase &base : kAppliedBases) {
        auto *button = ui->boxApplied->findChild<TChordButton *>(QLatin1String(base.objectName));
        const int chordNum = tonality == kMajor ? base.majorChord : base.otherChord;
        // A hidden base is also left out of the group, which was emptied above, so it can't be the
        // checked one.
        button->setVisible(chordNum > 0);
        if (chordNum <= 0)
            continue;
        button->setChord(data.chordName(chordNum, true, options, tonality));
        m_appliedBaseGroup->addButton(button, chordNum);
    }
}

void TChoProButtons::setCheckedChord(int chordNum)
{
    if (chordNum <= 0) {
        clearChecked();
        return;
    }
    // Applied chords are looked up first, as they have no button of their own: they are shown as a
    // combo type together with a base button.
    QAbstractButton *checked = nullptr;
    if (const THar_DBChordApplied *applied = THarData::instance().findApplied(chordNum)) {
        m_chordGroup->uncheckAll();
        // Not silenced: a new type on a base still checked names that chord.
        ui->appliedCombo->setCurrentValue(applied->appliedChordNum);
        // Checking a button from code doesn't raise idClicked, which comes from clicks alone, so
        // this step emits no chord.
        m_appliedBaseGroup->setCheckedId(applied->baseChordNum);
        checked = m_appliedBaseGroup->checkedButton();
    } else {
        m_appliedBaseGroup->uncheckAll();
        m_chordGroup->setCheckedId(chordNum);
        checked = m_chordGroup->checkedButton();
    }
    if (!checked)
        return;
    // The whole group box is scrolled into view rather than the single button, so the chord
    // appears among its neighbours.
    QWidget *shown = checked->parentWidget() ? checked->parentWidget() : checked;
    ui->scrollArea->ensureWidgetVisible(shown, kScrollMargin, kScrollMargin);
}

void TChoProButtons::clearChecked()
{
    m_chordGroup->uncheckAll();
    m_appliedBaseGroup->uncheckAll();
}

QString TChoProButtons::chordSymbolText(int chordNum) const
{
    // Before the first setupChords this uses a default style and tonality 0.
    return THarData::instance().chordName(chordNum, true, labelOptions(m_style), m_tonality);
}

void TChoProButtons::setClearButtonsVisible(bool visible)
{
    ui->clearGroup->setVisible(visible);
}

void TChoProButtons::emitAppliedChord(int base)
{
    // The type falls back to 0 when the combo has no current value. A pair that yields no positive
    // number emits nothing.
    const int chordNum =
        THarData::instance().appliedChordNumber(ui->appliedCombo->currentValue(0), base);
    if (chordNum > 0)
        emit chordClicked(chordNum);
}

void TChoProButtons::appliedBaseGroup_clicked(int base)
{
    // Unchecked before emitting, so a receiver that reacts at once finds only the applied base
    // checked.
    m_chordGroup->uncheckAll();
    emitAppliedChord(base);
}

void TChoProButtons::chordGroup_clicked(int id)
{
    m_appliedBaseGroup->uncheckAll();
    if (id > 0)
        emit chordClicked(id);
}

void TChoProButtons::on_appliedCombo_currentIndexChanged(int index)
{
    // Changing the type while a base is checked names a new chord at once; with no base checked,
    // checkedId gives -1.
    Q_UNUSED(index)
    const int base = m_appliedBaseGroup->checkedId();
    m_chordGroup->uncheckAll();
    emitAppliedChord(base);
}

void TChoProButtons::on_btnClearChord_clicked()
{
    clearChecked();
    emit chordClicked(-1);
}

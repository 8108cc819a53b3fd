/*
 * Edits a level's harmony one tonality at a time, through working records in m_copy. loadHarmony
 * copies the level's records in, showTonality turns one of them into ticks, storeTonality reads
 * the ticks back, and storeHarmony hands out copies of the checked rows. Choices narrow downwards:
 * ticked chords decide which vocabulary groups are listed, and the ticked groups decide which
 * cadences are. With the vocabulary area hidden, the chords and the record's extra vocabulary take
 * the groups' place. The shown areas have to be set before loading, since showTonality fills only
 * those.
 */
#include "editors/panels/leveleditorharmony.h"

#include "core/messageroutines.h"
#include "core/updatesblocker.h"
#include "data/levels/levelharmonytonality.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/tonality.h"
#include "theory/tonalitydata.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"

#include "ui_leveleditorharmony.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int major = TTonalityClass::tonMajor;
constexpr int minor = TTonalityClass::tonHarmonicMinor;
// A page of both tonalities.
constexpr int bothTonalities = 0;

// The tonalities offered, in row order.
constexpr std::array<int, 2> panelTonalities = {major, minor};

// The pages by index.
enum Page {
    // The values index m_pages, so they run from 0 to 6 and must stay below PageCount, 7. Tabs
    // appear in this order too, because showPages walks the array from the front.
    triadsPage,
    majorPage,
    minorPage,
    majorChromaticPage,
    minorChromaticPage,
    majorAppliedPage,
    minorAppliedPage
};

// The dynamic properties of a chord check box: its chord number, and the
// kind of applied chord it stands for (-1 for none).
const char chordNumProperty[] = "chordNum";
const char appliedKindProperty[] = "KorvelAppliedChord";
constexpr int noAppliedKind = -1;

// The columns of a chord grid: the row label, then the inversions.
constexpr int labelColumn = 0;
constexpr int firstBoxColumn = 1;
constexpr int lastBoxColumn = 4;

// Cadence types of the harmony data.
constexpr int perfectCadence = 1;
constexpr int authenticCadence = 2;
constexpr int plagalCadence = 3;
constexpr int interruptedCadence = 4;
constexpr int imperfectCadence = 5;

bool hasTonality(int pageTonality, int tonality)
{
    return pageTonality == bothTonalities || pageTonality == tonality;
}

} // namespace

TLevelEditorHarmony::TLevelEditorHarmony(QWidget *parent)
    : QWidget(parent), ui(new Ui::leveledit_harmony), m_chordButtons(new TButtonGroup(this))
{
    const TBusyGuard busy(&m_busy);
    // A QButtonGroup is exclusive by default, which would allow only one ticked chord in the whole
    // panel.
    m_chordButtons->setExclusive(false);
    const THarData &data = THarData::instance();
    allCadences(m_allCadences, data.sequences);
    distinctCadences(m_distinctCadences, data.sequences);
    ui->setupUi(this);

    addChordPage(triadsPage, tr("Triads && Sevenths"), bothTonalities, ui->triads, true);
    addChordPage(majorPage, tr("Major Key Chords"), major, ui->major_chords, true);
    addChordPage(minorPage, tr("Minor Key Chords"), minor, ui->minor_chords, true);
    addChordPage(majorChromaticPage, tr("Chromatic Chords"), major, ui->maj_chromatic_chords,
                 false);
    addChordPage(minorChromaticPage, tr("Chromatic Chords"), minor, ui->min_chromatic_chords,
                 false);
    addChordPage(majorAppliedPage, tr("Applied Chords"), major, ui->maj_applied_chords, false);
    addChordPage(minorAppliedPage, tr("Applied Chords"), minor, ui->min_applied_chords, false);

    ui->tonalities->clear();
    for (int tonality : panelTonalities)
        addTonality(tonality);
    ui->chords_vocab_box->setEnabled(false);
    ui->cadence_box->setEnabled(false);
    // idClicked follows clicks, not setChecked(), so ticking boxes from code does not enter
    // chord_clicked. Code that does so has to refresh the vocabulary and cadence lists itself.
    connect(m_chordButtons, &QButtonGroup::idClicked, this, &TLevelEditorHarmony::chord_clicked);
    connect(ui->vocabs, &TListWidget::itemToggled, this, &TLevelEditorHarmony::vocab_toggled);
    ui->vocab_box->show();
    updateInstructions();
    adjustSize();
}

TLevelEditorHarmony::~TLevelEditorHarmony() = default;

bool TLevelEditorHarmony::showCadence() const
{
    // isHidden() reports the box's own hide flag. isVisible() would also be false while the panel
    // is not on screen, and the cadences would then be neither filled nor stored.
    return !ui->cadence_box->isHidden();
}

void TLevelEditorHarmony::setShowCadence(bool show)
{
    ui->cadence_box->setHidden(!show);
    updateInstructions();
    adjustSize();
}

bool TLevelEditorHarmony::showVocab() const
{
    return !ui->vocab_box->isHidden();
}

void TLevelEditorHarmony::setShowVocab(bool show)
{
    ui->vocab_box->setHidden(!show);
    updateInstructions();
    adjustSize();
}

void TLevelEditorHarmony::loadHarmony(const TLevelHarmony &harmony,
                                      const QList<int> &allowedChords, int topic)
{
    m_currentRow = -1;
    m_current = nullptr;
    const TBusyGuard busy(&m_busy);
    m_labelOptions = harmony.labelOptions();
    applyAllowed(allowedChords);

    switch (topic) {
    case TLevelHarmony::chordProgressionTopic:
    case TLevelHarmony::advancedChordProgressionTopic:
    case TLevelHarmony::advancedPartDictationTopic:
    case TLevelHarmony::partDictationTopic:
    case TLevelHarmony::theoryProgressionTopic:
    case TLevelHarmony::theoryAdvancedProgressionTopic:
        ui->instructionLabel->setText(
            tr("Select your tonalities and choose the chords that you wish to include for "
               "each.\n\nYou need to select at least one vocab group and final cadence for "
               "EACH tonality."));
        break;
    case TLevelHarmony::theoryChordTopic:
        ui->instructionLabel->setText(
            tr("Select your tonalities and choose the chords that you wish to include for "
               "each."));
        break;
    // Other topics keep the text already shown. A text chosen above lasts until the next
    // setShowCadence or setShowVocab, as both rewrite the label through updateInstructions.
    default:
        break;
    }

    ui->tonalities->uncheckAll();
    for (const TLevelHarmonyTonality *record : harmony.tonalities()) {
        const int row = m_copy.indexOfTonality(record->tonality);
        if (row < 0)
            continue;
        *m_copy.tonalities().at(row) = *record;
        ui->tonalities->setRowChecked(row, true);
    }
    showTonality(ui->tonalities->selectFirstChecked());
}

void TLevelEditorHarmony::storeHarmony(TLevelHarmony &harmony)
{
    if (m_busy.isSet())
        return;
    // Ticks made since the row was shown may exist only in the widgets, so they are brought into
    // the record before the copies are made.
    storeTonality();
    harmony.clearTonalities();
    for (int row = 0; row < m_copy.tonalities().size(); ++row) {
        if (ui->tonalities->isRowChecked(row))
            harmony.addTonality(new TLevelHarmonyTonality(*m_copy.tonalities().at(row)));
    }
}

void TLevelEditorHarmony::setInternalCadencesEnabled(bool enabled)
{
    if (!showCadence())
        return;
    ui->cadence_internal_box->setEnabled(enabled);
    if (enabled)
        return;
    for (TCheckBoxList *list : internalLists())
        list->uncheckAll();
}

void TLevelEditorHarmony::updateInstructions()
{
    QString text =
        tr("Select your tonalities using the check boxes below.") + QStringLiteral("\n\n");
    if (showVocab())
        text += tr("For EACH selected tonality, you need to choose at least one vocab, a final "
                   "cadence, and optionally internal cadences.")
                + QStringLiteral("\n\n") + tr("Selecting chords will show the applicable vocabs.");
    else if (showCadence())
        text += tr("For EACH selected tonality, you need to choose some chords, a final cadence, "
                   "and optionally internal cadences.");
    else
        text += tr("For EACH selected tonality, you need to choose some chords.");
    ui->instructionLabel->setText(text);
}

void TLevelEditorHarmony::on_btnChordsSelect_clicked()
{
    setPageChecked(true);
}

void TLevelEditorHarmony::on_btnChordsClear_clicked()
{
    setPageChecked(false);
}

void TLevelEditorHarmony::on_tonalities_itemSelected(int row)
{
    if (m_busy.isSet())
        return;
    // Has to run before the guard below, because storeTonality does nothing while m_busy is set,
    // and before showTonality, which clears the ticks. m_currentRow still names the row being left
    // here, not the one passed in.
    storeTonality();
    const TBusyGuard busy(&m_busy);
    showTonality(row);
}

void TLevelEditorHarmony::on_tonalities_itemToggled(int /*row*/, bool checked)
{
    if (m_busy.isSet())
        return;
    ui->chords_vocab_box->setEnabled(checked);
    ui->cadence_box->setEnabled(checked);
}

void TLevelEditorHarmony::chord_clicked(int chordNum)
{
    if (m_busy.isSet() || !m_current)
        return;
    QAbstractButton *clicked = m_chordButtons->button(chordNum);
    // Only ticking a chord in the minor key brings in a companion; unticking it leaves the
    // companion alone. For example, ticking Subdominant also ticks MelodicMinorSubdominant. If
    // that box is missing, disabled or already ticked, nothing is changed and no message appears.
    if (m_current->tonality == minor && clicked && clicked->isChecked()) {
        int companion = 0;
        QString text;
        if (chordNum == THar_DBChord::Subdominant) {
            companion = THar_DBChord::MelodicMinorSubdominant;
            text = tr("The Major Subdominant chord will also be enabled, to allow use of the "
                      "Melodic Minor scale.  You can disable this chord on the Minor tab if you "
                      "wish.");
        } else if (chordNum == THar_DBChord::SubdominantFirstInversion) {
            companion = THar_DBChord::MelodicMinorSubdominantFirstInversion;
            text = tr("The Major Subdominant First Inversion chord will also be enabled, to "
                      "allow use of the Melodic Minor scale.  You can disable this chord on the "
                      "Minor tab if you wish.");
        }
        QAbstractButton *companionBox = companion ? m_chordButtons->button(companion) : nullptr;
        if (companionBox && companionBox->isEnabled() && !companionBox->isChecked()) {
            companionBox->setChecked(true);
            IMessageRoutines::showInformation(parentWidget(), tr("Chord selected"), text);
        }
    }
    refreshDependents();
}

void TLevelEditorHarmony::vocab_toggled()
{
    if (m_busy.isSet())
        return;
    refreshCadences(ui->vocabs->checkedValues());
}

void TLevelEditorHarmony::addChordPage(int index, const QString &title, int tonality,
                                       QWidget *widget, bool grid)
{
    ChordPage &page = m_pages.at(size_t(index));
    page.title = title;
    page.tonality = tonality;
    page.widget = widget;
    page.boxes = widget->findChildren<QCheckBox *>();
    for (QCheckBox *box : page.boxes)
        addChordButton(box);
    if (!grid)
        return;
    // A grid page must have a QGridLayout, as the result of the cast is used directly. Rows are
    // read from 1 and columns from 1 to 4, and gaps are skipped: boxes in columns 1 and 3 give a
    // row of two boxes. Only rows with both a label and a box are kept, which lets applyAllowedRow
    // use row.label without a test.
    const auto *layout = qobject_cast<const QGridLayout *>(widget->layout());
    for (int gridRow = 1; gridRow < layout->rowCount(); ++gridRow) {
        ChordRow row;
        if (QLayoutItem *item = layout->itemAtPosition(gridRow, labelColumn))
            row.label = qobject_cast<QLabel *>(item->widget());
        for (int column = firstBoxColumn; column <= lastBoxColumn; ++column) {
            QLayoutItem *item = layout->itemAtPosition(gridRow, column);
            if (auto *box = item ? qobject_cast<QCheckBox *>(item->widget()) : nullptr)
                row.boxes.append(box);
        }
        if (row.label && !row.boxes.isEmpty())
            page.rows.append(row);
    }
}

void TLevelEditorHarmony::addChordButton(QCheckBox *box)
{
    // The chord number becomes the button id, so button(chordNum) finds the box and id(box) gives
    // the number back. Each box starts disabled until applyAllowed lets its chord in.
    m_chordButtons->addButton(box, box->property(chordNumProperty).toInt());
    box->setEnabled(false);
    box->setProperty(appliedKindProperty, noAppliedKind);
}

// Keeps the tonality list and m_copy in step: each call adds one row and one record, so a row
// number is valid in both. With panelTonalities, major is row 0 and minor row 1. A change that
// reorders or removes rows in one has to do the same in the other.
void TLevelEditorHarmony::addTonality(int tonality)
{
    ui->tonalities->addItem(TTonalityData::tonalityItem(tonality).name, tonality, false, true);
    auto *record = new TLevelHarmonyTonality;
    record->tonality = tonality;
    m_copy.addTonality(record);
}

void TLevelEditorHarmony::applyAllowed(const QList<int> &allowedChords)
{
    // Availability is worked out afresh at each load. The loops below visit the grid and chromatic
    // pages but not the applied ones, so those stay unavailable, and showTonality and
    // storeTonality leave the loaded applied chords alone.
    for (ChordPage &page : m_pages)
        page.available = false;
    for (int index : {triadsPage, majorPage, minorPage}) {
        ChordPage &page = m_pages.at(size_t(index));
        for (const ChordRow &row : page.rows)
            applyAllowedRow(page, row, allowedChords);
    }
    // The chromatic chords are never hidden.
    for (int index : {majorChromaticPage, minorChromaticPage}) {
        ChordPage &page = m_pages.at(size_t(index));
        for (QCheckBox *box : page.boxes) {
            const bool allowed = allowedChords.contains(m_chordButtons->id(box));
            box->setEnabled(allowed);
            // One allowed box is enough to offer the page. The test uses the allowed flag because
            // isEnabled() is also false for a box inside a disabled parent.
            page.available = page.available || allowed;
        }
    }
}

void TLevelEditorHarmony::applyAllowedRow(ChordPage &page, const ChordRow &row,
                                          const QList<int> &allowedChords)
{
    bool anyAllowed = false;
    QString name;
    const THarData &data = THarData::instance();
    for (QCheckBox *box : row.boxes) {
        const int chordNum = m_chordButtons->id(box);
        const bool allowed = allowedChords.contains(chordNum);
        box->setEnabled(allowed);
        box->setVisible(allowed);
        anyAllowed = anyAllowed || allowed;
        const THar_DBChord *chord = data.findChord(chordNum);
        // The first chord in the row with a non-empty base name labels the row, whether it is
        // allowed or not. If the first box's number is not in the harmony data but the second's
        // is, the second supplies the name. If none does, the label keeps its present text.
        if (name.isEmpty() && chord)
            name = chord->chordNameBase;
    }
    page.available = page.available || anyAllowed;
    row.label->setVisible(anyAllowed);
    if (!name.isEmpty())
        row.label->setText(name);
}

void TLevelEditorHarmony::showPages(int tonality)
{
    const TUpdatesBlocker blocker(ui->chords);
    // Clearing a QTabWidget takes its pages out without deleting them, so the widget pointers in
    // m_pages stay valid and the same pages can be added again.
    ui->chords->clear();
    for (const ChordPage &page : m_pages) {
        if (page.available && hasTonality(page.tonality, tonality))
            ui->chords->addTab(page.widget, page.title);
    }
}

void TLevelEditorHarmony::showTonality(int row)
{
    // All ticks are removed first because refreshVocabs and refreshCadences carry over whatever is
    // ticked; otherwise choices of the previous tonality would turn up in this one.
    m_chordButtons->uncheckAll();
    for (TCheckBoxList *list : cadenceLists())
        list->uncheckAll();
    ui->vocabs->uncheckAll();

    m_currentRow = row;
    // A row outside the records leaves no current record, and storeTonality then writes nothing
    // until a valid row is shown.
    if (row < 0 || row >= m_copy.tonalities().size()) {
        m_currentRow = -1;
        m_current = nullptr;
        ui->chords_vocab_box->setEnabled(false);
        ui->cadence_box->setEnabled(false);
        return;
    }
    m_current = m_copy.tonalities().at(row);
    const bool checked = ui->tonalities->isRowChecked(row);
    // The areas are enabled before anything is ticked, because checkCadenceRows skips a disabled
    // list and isEnabled() is also false under a disabled parent.
    ui->chords_vocab_box->setEnabled(checked);
    ui->cadence_box->setEnabled(checked);

    QList<int> shownChords = m_current->chords;
    if (m_pages.at(size_t(appliedPageIndex(m_current->tonality))).available) {
        for (const QList<int> &applied : m_current->appliedChords)
            shownChords += applied;
    }
    // Numbers without an enabled box are skipped. As storeTonality rebuilds the list from ticked
    // boxes, they drop out at the next store: with 3, 5 and 8 loaded and 5 not allowed, 3 and 8
    // remain.
    for (int chordNum : shownChords) {
        QAbstractButton *box = m_chordButtons->button(chordNum);
        if (box && box->isEnabled())
            box->setChecked(true);
    }
    showPages(m_current->tonality);

    // Each stage needs the one before. Group rows exist only for ticked chords, so the recorded
    // groups are ticked after refreshVocabs. The cadences are then listed again for those groups,
    // and only after that do the rows exist in which the recorded cadences can be ticked.
    if (showVocab()) {
        refreshVocabs();
        ui->vocabs->checkValues(m_current->vocabGroups);
        refreshCadences(ui->vocabs->checkedValues());
    } else {
        refreshCadences(defaultVocabNumbers(), &m_current->chords);
    }
    if (showCadence()) {
        for (TCheckBoxList *list : internalLists())
            checkCadenceRows(list, m_current->internalCadences);
        for (TCheckBoxList *list : finalLists())
            checkCadenceRows(list, m_current->finalCadences);
    }
}

void TLevelEditorHarmony::storeTonality()
{
    // While code fills the widgets the ticks are incomplete and would spoil the record. An
    // unchecked tonality is not written either, so its record keeps what it last held.
    if (m_busy.isSet() || m_currentRow < 0 || !m_current
        || !ui->tonalities->isRowChecked(m_currentRow))
        return;
    // The applied chords are written only from a page that shows them;
    // otherwise they keep what was loaded.
    m_current->chords.clear();
    m_current->vocabGroups.clear();
    m_current->internalCadences.clear();
    m_current->finalCadences.clear();

    const bool isMajor = m_current->tonality == major;
    for (int index : {int(triadsPage), isMajor ? int(majorPage) : int(minorPage),
                      isMajor ? int(majorChromaticPage) : int(minorChromaticPage)}) {
        if (m_pages.at(size_t(index)).available)
            pageChordNumbers(index, m_current->chords, noAppliedKind);
    }
    const int appliedPage = appliedPageIndex(m_current->tonality);
    if (m_pages.at(size_t(appliedPage)).available) {
        for (int kind = 0; kind < int(m_current->appliedChords.size()); ++kind) {
            QList<int> &applied = m_current->appliedChords.at(size_t(kind));
            applied.clear();
            pageChordNumbers(appliedPage, applied, kind);
        }
    }
    // The lists were emptied above and a hidden area is not read, so storing with the vocabulary
    // hidden leaves vocabGroups empty.
    if (showVocab())
        m_current->vocabGroups = ui->vocabs->checkedValues();
    if (showCadence()) {
        for (const TCheckBoxList *list : internalLists())
            checkedCadenceNumbers(list, m_current->internalCadences);
        for (const TCheckBoxList *list : finalLists())
            checkedCadenceNumbers(list, m_current->finalCadences);
    }
}

void TLevelEditorHarmony::refreshDependents()
{
    if (showVocab()) {
        refreshVocabs();
        return;
    }
    // Without the vocabulary area the cadences are chosen from the record's own chord list, so the
    // ticks must be stored before refreshCadences is given a pointer to it.
    storeTonality();
    if (m_current)
        refreshCadences(defaultVocabNumbers(), &m_current->chords);
}

void TLevelEditorHarmony::refreshVocabs()
{
    if (!showVocab())
        return;
    // Ticks are kept by number because clear() drops the rows. A group that is not listed again
    // loses its tick: untick one of its chords and tick it again, and the group returns unticked.
    const QList<int> remembered = ui->vocabs->checkedValues();
    {
        const TUpdatesBlocker blocker(ui->vocabs);
        ui->vocabs->clear();
        if (m_current) {
            const TBusyGuard busy(&m_busy);
            const int tonality = m_current->tonality;
            for (const THar_DBVocab *vocab : THarData::instance().vocabs) {
                if (!vocab->isActiveIn(tonality))
                    continue;
                // Every chord of the group needs an enabled, ticked box; with one of two ticked,
                // the group stays out. std::all_of is true for an empty range, so a group without
                // chords is listed whenever it is active in the tonality.
                const bool chosen =
                    std::all_of(vocab->chords.begin(), vocab->chords.end(),
                                [this](const THar_DBChord *chord) {
                                    const QAbstractButton *box =
                                        m_chordButtons->button(chord->chordNum);
                                    return box && box->isEnabled() && box->isChecked();
                                });
                if (chosen)
                    ui->vocabs->addItem(vocab->label(m_labelOptions, tonality), vocab->vocabNum,
                                        false, true);
            }
        }
        ui->vocabs->checkValues(remembered);
    }
    refreshCadences(ui->vocabs->checkedValues());
}

void TLevelEditorHarmony::refreshCadences(const QList<int> &vocabNumbers,
                                          const QList<int> *chordNumbers)
{
    if (!showCadence())
        return;
    // Ticks are gathered before clearCadences removes the rows, then matched by seqNum as rows are
    // rebuilt. Internal and final ticks are kept apart, since a cadence can be ticked in one list
    // and not in the other. One that is no longer offered loses its tick.
    QList<int> internalNumbers;
    for (const TCheckBoxList *list : internalLists())
        checkedCadenceNumbers(list, internalNumbers);
    QList<int> finalNumbers;
    for (const TCheckBoxList *list : finalLists())
        checkedCadenceNumbers(list, finalNumbers);
    clearCadences();
    if (!m_current)
        return;

    const TUpdatesBlocker blocker(ui->cadence_box);
    THar_DBVocabList groups;
    vocabsWithNumbers(THarData::instance().vocabs, vocabNumbers, groups);
    const int tonality = m_current->tonality;
    for (const THar_DBSeq *cadence : m_distinctCadences) {
        // Without chordNumbers the groups alone decide; with it the chords count as well, which
        // serves the panel when its vocabulary area is hidden.
        const bool offered = chordNumbers ? cadence->fitsAnyVocabOr(groups, *chordNumbers)
                                          : cadence->fitsAnyVocab(groups);
        if (!offered)
            continue;
        TCheckBoxList *internal = nullptr;
        TCheckBoxList *final = nullptr;
        // Types 1 and 2 share the perfect lists, type 3 has an internal and a final list, and
        // types 4 and 5 have an internal one only. A cadence of type 4 therefore leaves final null
        // and gets one row, and a type outside 1 to 5 gets none.
        switch (cadence->cadence) {
        case perfectCadence:
        case authenticCadence:
            internal = ui->internal_perfect;
            final = ui->final_perfect;
            break;
        case plagalCadence:
            internal = ui->internal_plagal;
            final = ui->final_plagal;
            break;
        case interruptedCadence:
            internal = ui->internal_interrupted;
            break;
        case imperfectCadence:
            internal = ui->internal_imperfect;
            break;
        default:
            break;
        }
        const QString text = cadence->label(m_labelOptions, tonality);
        if (internal)
            internal->addItem(text, cadence->seqNum, internalNumbers.contains(cadence->seqNum),
                              true);
        if (final)
            final->addItem(text, cadence->seqNum, finalNumbers.contains(cadence->seqNum), true);
    }
}

void TLevelEditorHarmony::setPageChecked(bool checked)
{
    const QWidget *page = ui->chords->currentWidget();
    if (!page)
        return;
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (box->isEnabled())
            box->setChecked(checked);
    }
    // setChecked() emits no click, so chord_clicked and its companion message are not involved,
    // and the dependent lists are refreshed once here instead of once per box.
    refreshDependents();
}

void TLevelEditorHarmony::pageChordNumbers(int pageIndex, QList<int> &numbers,
                                           int appliedKind) const
{
    for (QCheckBox *box : m_pages.at(size_t(pageIndex)).boxes) {
        if (!box->isChecked() || !box->isEnabled())
            continue;
        if (appliedKind != noAppliedKind
            && box->property(appliedKindProperty).toInt() != appliedKind)
            continue;
        numbers.append(m_chordButtons->id(box));
    }
}

// Widens each ticked row through numbersOfSameChords over m_allCadences, since the rows come from
// m_distinctCadences; one tick can therefore add several numbers. A number that is not found adds
// nothing, and neither does a disabled list.
void TLevelEditorHarmony::checkedCadenceNumbers(const TCheckBoxList *list,
                                                QList<int> &numbers) const
{
    if (!list->isEnabled())
        return;
    for (int number : list->checkedValues()) {
        if (const THar_DBSeq *cadence = findSequence(m_allCadences, number))
            numbersOfSameChords(m_allCadences, *cadence, numbers);
    }
}

// Only adds ticks, so the rows have to be unticked beforehand if the result is to match numbers
// exactly. Numbers without a row are ignored.
void TLevelEditorHarmony::checkCadenceRows(TCheckBoxList *list, const QList<int> &numbers) const
{
    if (!list->isEnabled())
        return;
    for (int row = 0; row < list->count(); ++row) {
        if (numbers.contains(list->valueAt(row, -1)))
            list->setRowChecked(row, true);
    }
}

void TLevelEditorHarmony::clearCadences()
{
    const TUpdatesBlocker blocker(ui->cadence_box);
    for (TCheckBoxList *list : cadenceLists())
        list->clear();
}

int TLevelEditorHarmony::appliedPageIndex(int tonality) const
{
    return tonality == major ? majorAppliedPage : minorAppliedPage;
}

QList<TCheckBoxList *> TLevelEditorHarmony::internalLists() const
{
    return {ui->internal_perfect, ui->internal_plagal, ui->internal_interrupted,
            ui->internal_imperfect};
}

QList<TCheckBoxList *> TLevelEditorHarmony::finalLists() const
{
    return {ui->final_perfect, ui->final_plagal};
}

QList<TCheckBoxList *> TLevelEditorHarmony::cadenceLists() const
{
    return internalLists() + finalLists();
}

// Stands in for the ticked groups when the vocabulary area is hidden. The result holds one number,
// or none if there is no current record or the record has no extra vocabulary.
QList<int> TLevelEditorHarmony::defaultVocabNumbers() const
{
    const THar_DBVocab *vocab = m_current ? m_current->extraVocab() : nullptr;
    return vocab ? QList<int>{vocab->vocabNum} : QList<int>();
}

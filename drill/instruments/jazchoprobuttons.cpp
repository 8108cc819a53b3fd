/*
 * Lets the user pick a root, a slash note and one chord quality, and converts the pick to and from
 * a TJazzChord. The constructor ties buttons to catalogue chords, and setupChords then sets their
 * texts, decides which are visible and fills the lists with chords that have no button. A quality
 * is picked either in the button group or in one list, so a pick in one place clears the others.
 * Because clearing a list also fires its index signal, m_updating is set around the palette's own
 * changes to keep them from counting as picks.
 */
#include "drill/instruments/jazchoprobuttons.h"

#include "core/updatesblocker.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/chordcombo.h"
#include "editors/selectors/selectscaledegree.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"
#include "ui_jazchoprobuttons.h"
#include "widgets/buttongroup.h"

namespace {

// A chord button and its catalogue chord: by jazz tonality and extension
// (a core button, offered in every palette), or by chord number.
struct JazzButton
{
    const char *objectName;
    int jazzTonality;
    int jazzExtension;
    // 0 when the chord is found by tonality and extension; this is also what makes a button a core
    // one.
    int chordNum;
};

constexpr int kByNumber = 0;

// In the order the buttons are registered.
const JazzButton kJazzButtons[] = {
    {"maj_maj", 1, 0, 0},
    {"maj_maj7", 1, 5, 0},
    {"maj_maj9", 1, 6, 0},
    {"maj_6", 1, 8, 0},
    {"maj_maj7sharp11", 1, 7, 0},
    {"maj_sus4", 5, 0, 0},
    {"maj_add9", kByNumber, 0, 15},
    {"maj_7sharp5", kByNumber, 0, 21},
    {"maj_6_9", kByNumber, 0, 39},
    {"maj_9sharp11", kByNumber, 0, 52},
    {"maj_add2", kByNumber, 0, 55},
    {"min_min", 2, 0, 0},
    {"min_min6", 2, 8, 0},
    {"min_min7", 2, 1, 0},
    {"min_min9", 2, 2, 0},
    {"min_min_maj7", 2, 5, 0},
    {"min_min_maj9", 2, 6, 0},
    {"min_min11", kByNumber, 0, 31},
    {"seven_7", 1, 1, 0},
    {"seven_7flat9", 1, 9, 0},
    {"seven_7sharp9", 1, 10, 0},
    {"seven_13", 1, 3, 0},
    {"seven_7alt", 1, 12, 0},
    {"seven_7sharp11", 1, 14, 0},
    {"seven_7sus", 5, 1, 0},
    {"seven_13flat9", kByNumber, 0, 2},
    {"seven_9", kByNumber, 0, 3},
    {"seven_aug_sharp11", kByNumber, 0, 6},
    {"seven_flat9_sharp11", kByNumber, 0, 40},
    {"seven_sus_flat9", kByNumber, 0, 41},
    {"seven_7flat13_flat9", kByNumber, 0, 46},
    {"seven_13sus4", kByNumber, 0, 50},
    {"seven_9sharp11", kByNumber, 0, 54},
    {"dim7_dim", 3, 0, 0},
    {"dim7_dim7", 3, 1, 0},
    {"dim7_aug", 4, 0, 0},
    {"dim7_aug7", 1, 11, 0},
    {"m7flat5_min7flat5", 2, 4, 0},
    {"m7flat5_min9flat5", 2, 13, 0},
};

const QChar kSuperscriptMark('!');

// The quality text a button or list shows: a leading "!" (dominant chords)
// would only raise the whole text, so such a text loses every mark.
QString qualityTextOf(TChord *chord, const QMap<int, QString> &symbolMap)
{
    TJazzChord jazzChord;
    jazzChord.chord = chord;
    QString text = jazzChord.qualityText(symbolMap);
    // For example, "!7!b9" becomes "7b9", while a text with a later mark only, such as "m!7",
    // keeps it.
    if (text.startsWith(kSuperscriptMark))
        text.remove(kSuperscriptMark);
    return text;
}

} // namespace

TJazChoProButtons::TJazChoProButtons(QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::TJazChoProButtons>()),
      m_chordGroup(new TButtonGroup(this))
{
    ui->setupUi(this);
    // Slot 0 stays empty so that the list numbers 1 to 4 index the array directly.
    m_combos = {nullptr, ui->majorCombo, ui->minorCombo, ui->seventhCombo, ui->miscCombo};
    setClearButtonsVisible(false);
    registerButtons();
    connect(m_chordGroup, &QButtonGroup::idClicked, this, &TJazChoProButtons::chordButtonClicked);
    connect(ui->tonic, &TSelectScaleDegree::scaDegChanged, this,
            &TJazChoProButtons::detailsChanged);
    connect(ui->slash, &TSelectScaleDegree::scaDegChanged, this,
            &TJazChoProButtons::detailsChanged);
    // This button only passes the request on; clearing is left to whoever receives clearAll. The
    // other clear button has no connect here, since setupUi connects on_btnClearChord_clicked by
    // its name, and renaming either side would break that.
    connect(ui->btnClearAll, &QPushButton::clicked, this, &TJazChoProButtons::clearAll);
    for (int list = 1; list <= ListCount; ++list) {
        connect(m_combos[size_t(list)], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &TJazChoProButtons::comboCurrentIndexChanged);
    }
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TJazChoProButtons::~TJazChoProButtons() = default;

void TJazChoProButtons::registerButtons()
{
    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    for (const JazzButton &jazzButton : kJazzButtons) {
        const bool core = jazzButton.chordNum == kByNumber;
        const TChord *chord =
            core ? catalogue.findJazzChord(jazzButton.jazzTonality, jazzButton.jazzExtension)
                 : catalogue.findChord(jazzButton.chordNum);
        // A button whose chord is not in the catalogue stays out of the group, so setupChords
        // changes neither its text nor its visibility.
        if (!chord)
            continue;
        auto *button =
            ui->buttonGrid->findChild<TChordButton *>(QLatin1String(jazzButton.objectName));
        // The chord number serves as the button id, so checkedId() and button() work with chord
        // numbers directly.
        m_chordGroup->addButton(button, chord->CHORD_NUM);
        if (core)
            m_coreChords.insert(chord->CHORD_NUM);
    }
}

void TJazChoProButtons::setupChords(const QMap<int, QString> &symbolMap, bool allChords)
{
    TUpdatesBlocker blocker(this);
    // Read first, because unchecking the buttons and clearing the lists below would lose it.
    const int selected = selectedChord();
    m_chordGroup->uncheckAll();

    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    QSet<int> withButton;
    for (QAbstractButton *member : m_chordGroup->buttons()) {
        const int chordNum = m_chordGroup->id(member);
        auto *button = static_cast<TChordButton *>(member);
        button->setChord(qualityTextOf(catalogue.findChord(chordNum), symbolMap));
        withButton.insert(chordNum);
        button->setVisible(allChords || m_coreChords.contains(chordNum));
    }

    // Clearing a list and adding its first item both change the current index. Without the flag
    // each change would reach comboCurrentIndexChanged and be announced as a pick.
    m_updating = true;
    for (int list = 1; list <= ListCount; ++list)
        m_combos[size_t(list)]->clear();
    m_listOfChord.clear();
    if (allChords) {
        for (TChord *chord : catalogue) {
            const int list = chord->JAZZ_UI_GROUP;
            // A group above the four lists has no list to appear in.
            if (withButton.contains(chord->CHORD_NUM) || !chord->hasSymbols() || list < 1
                || list > ListCount) {
                continue;
            }
            m_combos[size_t(list)]->addItem(qualityTextOf(chord, symbolMap), chord->CHORD_NUM);
            m_listOfChord.insert(chord->CHORD_NUM, list);
        }
    }
    for (int list = 1; list <= ListCount; ++list) {
        TChordCombo *combo = m_combos[size_t(list)];
        combo->setVisible(allChords);
        combo->setEnabled(combo->count() > 0);
    }
    // Also undoes the current item that filling a list may have set; 0 leaves nothing picked.
    selectChord(isOffered(selected, allChords) ? selected : 0);
    m_updating = false;
    updateGeometry();
}

bool TJazChoProButtons::isOffered(int chordNum, bool allChords) const
{
    if (m_listOfChord.contains(chordNum))
        return true;
    // A button outside the core set is hidden unless all chords are shown, so its chord can't stay
    // picked then.
    return m_chordGroup->button(chordNum) && (allChords || m_coreChords.contains(chordNum));
}

int TJazChoProButtons::selectedChord() const
{
    // checkedId() is -1 when no button is checked; then the first list with a value above 0
    // decides.
    const int checked = m_chordGroup->checkedId();
    if (checked > 0)
        return checked;
    for (int list = 1; list <= ListCount; ++list) {
        const int value = m_combos[size_t(list)]->currentValue(0);
        if (value > 0)
            return value;
    }
    return 0;
}

// Callers must hold m_updating. Otherwise clearing the lists after checking a button would run
// comboCurrentIndexChanged, which unchecks that button again.
void TJazChoProButtons::selectChord(int chordNum)
{
    if (m_chordGroup->button(chordNum)) {
        m_chordGroup->setCheckedId(chordNum);
        clearCombos(nullptr);
        return;
    }
    m_chordGroup->uncheckAll();
    // A chord in none of the lists yields 0, so an unknown number, like 0 itself, ends with
    // nothing picked.
    const int list = m_listOfChord.value(chordNum);
    if (list == 0) {
        clearCombos(nullptr);
        return;
    }
    clearCombos(m_combos[size_t(list)]);
    m_combos[size_t(list)]->setCurrentValue(chordNum);
}

void TJazChoProButtons::clearCombos(const TChordCombo *keep)
{
    // With null for keep every list is cleared, since none of the four entries is null.
    for (int list = 1; list <= ListCount; ++list) {
        if (m_combos[size_t(list)] != keep)
            m_combos[size_t(list)]->setCurrentIndex(-1);
    }
}

void TJazChoProButtons::setDetails(const TJazzChord *chord, const TKey &key)
{
    m_updating = true;
    if (chord && chord->chord) {
        ui->tonic->setScaDeg(key, chord->root);
        ui->slash->setScaDeg(key, chord->slash);
        selectChord(chord->chord->CHORD_NUM);
    } else {
        // Not clearDetails(), which would reset m_updating before this method is done.
        clearAnswer();
    }
    m_updating = false;
}

void TJazChoProButtons::details(TJazzChord &chord, const TKey &key) const
{
    ui->tonic->scaDeg(key, chord.root);
    ui->slash->scaDeg(key, chord.slash);
    const int chordNum = selectedChord();
    // With no quality picked the record gets a null chord, though root and slash are still read.
    chord.chord = chordNum > 0 ? TChordCatalogue::instance()->chords.findChord(chordNum) : nullptr;
}

void TJazChoProButtons::setClearButtonsVisible(bool visible)
{
    ui->btnClearChord->setVisible(visible);
    ui->btnClearAll->setVisible(visible);
}

void TJazChoProButtons::retranslate()
{
    // This overwrites the symbol texts, so setupChords has to run afterwards to bring them back.
    ui->retranslateUi(this);
}

void TJazChoProButtons::clearDetails()
{
    m_updating = true;
    clearAnswer();
    m_updating = false;
}

void TJazChoProButtons::clearAnswer()
{
    ui->tonic->clear();
    ui->slash->clear();
    m_chordGroup->uncheckAll();
    clearCombos(nullptr);
}

void TJazChoProButtons::on_btnClearChord_clicked()
{
    // Clearing is silent, so the change is announced once, here.
    clearDetails();
    emit detailsChanged();
}

void TJazChoProButtons::chordButtonClicked()
{
    // A click that leaves no button checked keeps the lists as they are but is announced all the
    // same.
    if (m_chordGroup->checkedButton()) {
        m_updating = true;
        clearCombos(nullptr);
        m_updating = false;
    }
    emit detailsChanged();
}

void TJazChoProButtons::comboCurrentIndexChanged(int index)
{
    Q_UNUSED(index)
    const auto *combo = qobject_cast<const TChordCombo *>(sender());
    // Index changes made by the palette itself end here.
    if (m_updating || !combo)
        return;
    m_chordGroup->uncheckAll();
    m_updating = true;
    // Clearing the other lists re-enters this slot, where the flag stops it, so one pick sends one
    // detailsChanged.
    clearCombos(combo);
    m_updating = false;
    emit detailsChanged();
}

/*
 * Edits the chord catalogue: names, stacked notes, symbols, contexts and voicings. The base class
 * drives it, calling showEntryOf to fill the fields from a record and storeEntryOf to copy them
 * back and check the result; saveCatalogue writes the records when the window closes. A second
 * list handles the current chord's voicings in a similar way, with showVoicing, storeVoicing and a
 * queued return to a refused row. Both lists obey the base's loading flag, so code that fills the
 * fields sets it first. setupUi connects the on_ slots by name, so a renamed widget or slot loses
 * its connection.
 */
#include "admin/dictionaries/frmeditorchords.h"

#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "data/session/appsession.h"
#include "data/topics/syllabuschordsymbolmaps.h"
#include "drill/instruments/chordframe.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include "ui_frmeditorchords.h"

#include <QTimer>

namespace {

const QString chordsHelpPage = QStringLiteral("/editors/chords.html");
// Each symbol field carries its position under this property, so that one slot can serve them all.
const char *const editIndexProperty = "KorvelEditIndex";
constexpr int chordsWidth = 920;
constexpr int chordsHeight = 640;
constexpr int chordListFirstShowWidth = 270;
// The note palette as one compact strip.
constexpr int chordsPaletteLayout = 2;
// The one symbol an empty field never deletes.
constexpr int keptSymbolNumber = 146;
// Notes are entered as whole notes; the voiced chord sounds for one.
constexpr int chordEntryDuration = 1;
constexpr int voicedDuration = 1;
// The chord together, a rest, each note in turn, a rest, together again.
constexpr int stackedPlayStyle = 4;
constexpr int majorTonality = 1;
constexpr int minorTonality = 2;
constexpr int noJazzGroup = 0;

class TfrmEditorChordsEDITOR_CHORDS : public TRegisteredAdmin
{
public:
    TfrmEditorChordsEDITOR_CHORDS()
        : TRegisteredAdmin(TfrmEditorChords::EDITOR_CHORDS, TDictionaryEditor::registrationLevel)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmEditorChords(adminKey, owner, parent);
    }
};

// A global object, so its constructor hands the key to the registration base at start-up, with no
// call needed from elsewhere.
TfrmEditorChordsEDITOR_CHORDS chordsRegistration;

// The live catalogue, not a copy: an edit stored here changes the record at once, ahead of any
// save.
TChordList &catalogueChords()
{
    return TChordCatalogue::instance()->chords;
}

// The notes as one chord of whole notes in voice 0 of the part, as the
// stacked notes and voicings are drawn everywhere.
void setPartNotes(TNotation *score, int part, const QString &notes)
{
    // The score is not laid out again here; callers set the parts they need and then call relayout
    // once.
    QList<TMidiPlayNote> chord;
    parseMusicString(chord, notes, false);
    makeBlockChord(chord);
    score->part(part)->setVoiceFromMusicEvents(chord, score, 0,
                                               int(TNotationStemDirection::Either), true);
}

// The staff's notes when they differ in pitch from the stored ones (a part
// without a sounding note as an empty text); false when they do not.
bool changedNotes(const QString &stored, const QString &staff, QString &replacement)
{
    QList<TMidiPlayNote> storedNotes;
    QList<TMidiPlayNote> staffNotes;
    parseMusicString(storedNotes, stored, false);
    parseMusicString(staffNotes, staff, false);
    // A negative index means no sounding note. Stored text without notes against a staff showing
    // its rest gives no change; stored notes against that same staff give a change to an empty
    // text; otherwise the two lists of notes are compared.
    const bool staffEmpty = firstSoundingNote(staffNotes) < 0;
    // An empty staff still shows a bar's rest: that is no change from no
    // notes.
    const bool differ = staffEmpty ? firstSoundingNote(storedNotes) >= 0
                                   : !sameNotes(storedNotes, staffNotes, false);
    if (differ)
        replacement = staffEmpty ? QString() : staff;
    return differ;
}

} // namespace

TfrmEditorChords::TfrmEditorChords(int adminKey, QObject *owner, QWidget *parent)
    : TDictionaryEditor(adminKey, owner, parent), ui(new Ui::frmEditorChords)
{
    ui->setupUi(this);
    addCloseButtonBox(this);
    // The base needs the list before startEditing, and the slot as SLOT text because its timer
    // starts it by name.
    setUpFrame(ui->lwChords, ui->btnHelp, chordsHelpPage, SLOT(selectChordItem()));
    symbolFrames = {ui->chordSymbol1, ui->chordSymbol2,  ui->chordSymbol3,  ui->chordSymbol4,
                    ui->chordSymbol5, ui->chordSymbol6,  ui->chordSymbol7,  ui->chordSymbol8,
                    ui->chordSymbol9, ui->chordSymbol10, ui->chordSymbol11, ui->chordSymbol12};
    symbolEdits = {ui->leChordSymbol1, ui->leChordSymbol2,  ui->leChordSymbol3,
                   ui->leChordSymbol4, ui->leChordSymbol5,  ui->leChordSymbol6,
                   ui->leChordSymbol7, ui->leChordSymbol8,  ui->leChordSymbol9,
                   ui->leChordSymbol10, ui->leChordSymbol11, ui->leChordSymbol12};
    // The lengths asked of the database cap what can be typed. An answer of 0 or less sets no cap,
    // which leaves the field's own limit.
    const int symbolLength = TChordSymbol::symbolLength(m_database);
    for (int i = 0; i < symbolCount; ++i) {
        QLineEdit *edit = symbolEdits.at(i);
        // textEdited fires for typing but not for setText, so filling the fields from a record
        // does not run the slot.
        connect(edit, &QLineEdit::textEdited, this, &TfrmEditorChords::leChordSymbol_textEdited);
        edit->setProperty(editIndexProperty, i);
        if (symbolLength > 0)
            edit->setMaxLength(symbolLength);
        symbolFrames.at(i)->setJazz(true);
    }
    const int nameLength = TChord::nameLength(m_database);
    if (nameLength > 0) {
        for (QLineEdit *edit : {ui->leChordName, ui->leChordNameClassical, ui->leChordNameJazz})
            edit->setMaxLength(nameLength);
    }
    const int voicingLength = TChordVoicing::nameLength(m_database);
    if (voicingLength > 0)
        ui->leVoicingName->setMaxLength(voicingLength);
    // The groups have to be in the box before startEditing, because showEntry selects the first
    // chord's group by value.
    setUpJazzGroups();
    // The instruction in red, grey while disabled.
    QPalette warning = ui->label_6->palette();
    warning.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    warning.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    warning.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    ui->label_6->setPalette(warning);
    adjustSize();
    ui->majorContexts->setTonality(majorTonality);
    ui->minorContexts->setTonality(minorTonality);
    // The staves need their parts before startEditing draws the first chord: notes go to part 0 of
    // the stacked staff and to parts 0 and 1 of the voiced one.
    setUpStaff(ui->notation, 1);
    setUpStaff(ui->notation_voiced, 2);
    ui->notation_voiced->measureMarginBottom = 0;
    ui->notation_voiced->measureMarginTop = 0;
    // setUpStaff gave both parts a treble clef; part 1 shows the voicing's NOTES_MP_B and takes
    // the bass clef instead.
    ui->notation_voiced->part(1)->clefType = TClefTypeClass::ctBass;
    startEditing();
}

TfrmEditorChords::~TfrmEditorChords() = default;

void TfrmEditorChords::setUpStaff(TNotation *score, int parts)
{
    score->setEditOption(TNotationScore::eoAllowDelete, true);
    score->setEditOption(TNotationScore::eoChordBaseNotes, true);
    score->justified = TNotationJustification::SingleMiddle;
    for (int i = 0; i < parts; ++i) {
        TNotationPart *part = score->addPart(-1);
        part->timeSigDraw = false;
        part->editable = true;
        part->clefType = TClefTypeClass::ctTreble;
    }
    score->insertBar(-1);
    ui->notePalette->setButtonLayout(chordsPaletteLayout);
    score->setNotePalette(ui->notePalette);
}

void TfrmEditorChords::setUpJazzGroups()
{
    // The numbers are what JAZZ_UI_GROUP keeps; the texts are translated as the list is built, so
    // retranslate builds it anew. A new group needs a fresh number, since stored chords refer to
    // the old ones.
    const TIntTextList groups{{noJazzGroup, tr("Not shown in combo")},
                              {1, tr("Major")},
                              {2, tr("Minor")},
                              {3, tr("Sevenths")},
                              {4, tr("Others")}};
    ui->jazzUIGroup->setItems(groups, -1, -1);
}

void TfrmEditorChords::retranslate()
{
    ui->retranslateUi(this);
    setUpJazzGroups();
    // Once the switch has retranslated the catalogue too.
    QTimer::singleShot(0, this, &TfrmEditorChords::showNamesInTheLanguage);
}

// The names shown in the language now: the list's, the voicings' and the
// fields' the user has not edited.
void TfrmEditorChords::showNamesInTheLanguage()
{
    const bool wasLoading = loading;
    loading = true;
    TListWidget *list = entryList();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        // The current row mirrors the name field as it is typed into, so it is left alone once
        // that field is edited; the other rows follow their records.
        if (item != list->currentItem() || !m_shownNames.isEdited(ui->leChordName))
            list->setItemText(item, listText(itemNumber(item)));
    }
    if (const TChord *chord = currentChord()) {
        const QList<QPair<int, QLineEdit *>> names{
            {TChord::ShownName, ui->leChordName},
            {TChord::ShownClassicalName, ui->leChordNameClassical},
            {TChord::ShownJazzName, ui->leChordNameJazz}};
        for (const auto &name : names) {
            if (!m_shownNames.isEdited(name.second))
                m_shownNames.show(name.second, chord->nameOfKind(name.first));
        }
    }
    for (int row = 0; row < ui->lwVoicings->count(); ++row) {
        QListWidgetItem *item = ui->lwVoicings->item(row);
        const TChordVoicing *voicing = voicingOf(item);
        if (!voicing)
            continue;
        // The same rule for voicings: a row that is not current takes its record's name, and the
        // current one, with its field, does so only while the field is unedited.
        if (item != ui->lwVoicings->currentItem()) {
            item->setText(voicing->shownName());
        } else if (!m_shownNames.isEdited(ui->leVoicingName)) {
            m_shownNames.show(ui->leVoicingName, voicing->shownName());
            item->setText(voicing->shownName());
        }
    }
    loading = wasLoading;
}

TChord *TfrmEditorChords::currentChord() const
{
    return catalogueChords().findChord(currentNumber());
}

TChordVoicing *TfrmEditorChords::voicingOf(const QListWidgetItem *item) const
{
    // The item holds a number, searched for among the voicings of the chord that is current at the
    // time of the call. A missing item or chord gives null, which storeVoicing takes as nothing to
    // store and showVoicing as nothing to show.
    const TChord *chord = currentChord();
    if (!chord || !item)
        return nullptr;
    return chord->voicings.findVoicing(item->data(Qt::UserRole).toInt());
}

QList<int> TfrmEditorChords::listedNumbers() const
{
    QList<int> numbers;
    for (const TChord *chord : catalogueChords()) {
        // A deleted chord is marked and stays among the records, so it has to be left out of the
        // list here.
        if (!chord->deleted)
            numbers.append(chord->CHORD_NUM);
    }
    return numbers;
}

QString TfrmEditorChords::listText(int number) const
{
    const TChord *chord = catalogueChords().findChord(number);
    return chord ? chord->nameOfKind(TChord::ShownName) : QString();
}

void TfrmEditorChords::showEntryOf(int number)
{
    showEntry(catalogueChords().findChord(number));
}

bool TfrmEditorChords::storeEntryOf(int number)
{
    return storeEntry(catalogueChords().findChord(number));
}

void TfrmEditorChords::addVoicingItem(TChordVoicing *voicing)
{
    auto *item = new QListWidgetItem(voicing->shownName());
    item->setData(Qt::UserRole, voicing->VOICING_NUM);
    ui->lwVoicings->addItem(item);
}

TChordVoicing *TfrmEditorChords::appendVoicing(TChord *chord, const QString &name)
{
    TTaskResult result;
    const int number = TChordCatalogue::instance()->newVoicingNumber(result, m_database);
    if (number <= 0) {
        showError(tr("We couldn't get a new chord voicing number."), result);
        return nullptr;
    }
    auto *voicing = new TChordVoicing;
    voicing->VOICING_NUM = number;
    voicing->VOICING_NAME = name;
    // The record joins the chord before its row is made current: the slot looks it up by number in
    // chord->voicings, and in the reverse order would find nothing to show.
    chord->voicings.append(voicing);
    addVoicingItem(voicing);
    // Made current, the change of voicing stores the one before and shows
    // the new one.
    ui->lwVoicings->setCurrentRow(ui->lwVoicings->count() - 1);
    return voicing;
}

void TfrmEditorChords::showEntry(TChord *chord)
{
    if (!chord)
        return;
    // The former value is put back at the end instead of false: startEditing comes through here
    // with loading already true and turns it off itself, later.
    const bool wasLoading = loading;
    loading = true;
    const bool editable = chord->EDITABLE;
    m_shownNames.show(ui->leChordName, chord->nameOfKind(TChord::ShownName));
    m_shownNames.show(ui->leChordNameClassical, chord->nameOfKind(TChord::ShownClassicalName));
    m_shownNames.show(ui->leChordNameJazz, chord->nameOfKind(TChord::ShownJazzName));
    setPartNotes(ui->notation, 0, chord->NOTES_MP);
    ui->notation->relayout();

    // Clearing the list changes its current item; with loading true the voicing slot ignores that.
    // The staves are emptied as well, so a chord without voicings does not show the notes of the
    // chord before it.
    ui->lwVoicings->clear();
    setPartNotes(ui->notation_voiced, 0, QString());
    setPartNotes(ui->notation_voiced, 1, QString());
    ui->notation_voiced->relayout();
    for (TChordVoicing *voicing : chord->voicings)
        addVoicingItem(voicing);
    if (!chord->voicings.isEmpty()) {
        ui->lwVoicings->setCurrentRow(0);
        showVoicing(chord->voicings.first());
    }

    // Fields are matched to symbols by position: a chord with three symbols fills positions 0 to
    // 2, and those from 3 on are blanked with number 0. storeSymbols relies on the same match.
    for (int i = 0; i < symbolCount; ++i) {
        const TChordSymbol *symbol = i < chord->symbols.count() ? chord->symbols.at(i) : nullptr;
        symbolFrames.at(i)->setChord(symbol ? symbol->SYMBOL : QString());
        symbolFrames.at(i)->setChordNum(symbol ? symbol->SYMBOL_NUM : 0);
        symbolEdits.at(i)->setText(symbol ? symbol->SYMBOL : QString());
        symbolEdits.at(i)->setEnabled(editable);
    }
    ui->jazzUIGroup->selectValue(chord->JAZZ_UI_GROUP);
    ui->jazzUIGroup->setEnabled(editable);
    ui->majorContexts->loadChord(chord);
    ui->minorContexts->loadChord(chord);
    // The voiced staff is not among these, since showVoicing sets it by the voicing's own
    // EDITABLE; a chord and its voicings are locked apart from each other.
    for (QWidget *field : {static_cast<QWidget *>(ui->leChordName),
                           static_cast<QWidget *>(ui->majorContexts),
                           static_cast<QWidget *>(ui->minorContexts),
                           static_cast<QWidget *>(ui->notation)})
        field->setEnabled(editable);
    ui->notation->setMouseMode(
        editable ? TNotationMouseMode::EditingChords : TNotationMouseMode::Nothing, true);
    ui->notation->setPromptDuration(chordEntryDuration, 0);
    ui->notation_voiced->setPromptDuration(chordEntryDuration, 0);
    loading = wasLoading;
}

// Compares each field with the symbol at the same position. Text over a symbol changes it, text
// without one appends a new record, and an empty field marks the symbol deleted unless it is the
// kept one. The answer is an error text, empty when nothing failed.
QString TfrmEditorChords::storeSymbols(TChord *chord)
{
    QString error;
    bool appended = false;
    for (int i = 0; i < symbolCount; ++i) {
        const QString text = symbolEdits.at(i)->text().trimmed();
        TChordSymbol *symbol = i < chord->symbols.count() ? chord->symbols.at(i) : nullptr;
        if (!text.isEmpty() && symbol) {
            if (symbol->SYMBOL != text) {
                symbol->SYMBOL = text;
                symbol->modified = true;
                // Typing into the field of a symbol emptied earlier brings its record back.
                symbol->deleted = false;
            }
        } else if (!text.isEmpty()) {
            TTaskResult result;
            const int number = TChordCatalogue::instance()->newSymbolNumber(result, m_database);
            // A symbol without a number is not kept.
            if (number < 1) {
                if (error.isEmpty())
                    error = tr("We couldn't get a new chord symbol number.");
                continue;
            }
            auto *added = new TChordSymbol;
            added->CHORD_NUM = chord->CHORD_NUM;
            added->SYMBOL_NUM = number;
            added->SYMBOL = text;
            added->isNew = true;
            // With two symbols and text typed at position 4, the new one lands at position 2. An
            // append leaves the count at i + 1 or less, so the next field cannot meet a symbol
            // appended in this loop.
            chord->symbols.append(added);
            appended = true;
        } else if (symbol && symbol->SYMBOL_NUM != keptSymbolNumber) {
            symbol->SYMBOL.clear();
            // The record keeps its place in the list, marked, so the symbols after it stay matched
            // to their own fields.
            symbol->deleted = true;
        }
    }
    // An appended symbol takes the first free position: the fields show the
    // list again so that a second store finds each symbol in its own field.
    if (appended) {
        const bool wasLoading = loading;
        loading = true;
        for (int i = 0; i < symbolCount; ++i) {
            const TChordSymbol *symbol =
                i < chord->symbols.count() ? chord->symbols.at(i) : nullptr;
            symbolEdits.at(i)->setText(symbol ? symbol->SYMBOL : QString());
            symbolFrames.at(i)->setChord(symbol ? symbol->SYMBOL : QString());
            symbolFrames.at(i)->setChordNum(symbol ? symbol->SYMBOL_NUM : 0);
        }
        loading = wasLoading;
    }
    return error;
}

bool TfrmEditorChords::storeEntry(TChord *chord)
{
    // Nothing to store counts as success, so a missing chord or a fill in progress does not hold
    // the selection back.
    if (!chord || loading)
        return true;
    // A name is stored as edited, never as shown in the program's language.
    const QList<QPair<int, QLineEdit *>> names{{TChord::ShownName, ui->leChordName},
                                               {TChord::ClassicalName, ui->leChordNameClassical},
                                               {TChord::JazzName, ui->leChordNameJazz}};
    for (const auto &name : names) {
        if (m_shownNames.isEdited(name.second)
            && chord->nameOfKind(name.first) != name.second->text()) {
            chord->setNameOfKind(name.first, name.second->text());
            chord->modified = true;
        }
    }
    QString error = storeSymbols(chord);
    const int group = ui->jazzUIGroup->currentValue(noJazzGroup);
    if (chord->JAZZ_UI_GROUP != group) {
        chord->JAZZ_UI_GROUP = group;
        chord->modified = true;
    }
    QString notes;
    if (changedNotes(chord->NOTES_MP, ui->notation->part(0)->voiceMusicString(0), notes)) {
        chord->NOTES_MP = notes;
        chord->modified = true;
    }
    // storeVoicing has shown its own warning by the time it answers false, so this leaves without
    // a second one.
    if (!storeVoicing(chord, voicingOf(ui->lwVoicings->currentItem())))
        return false;
    ui->majorContexts->storeChord(chord);
    ui->minorContexts->storeChord(chord);
    // The checks come after the copying because they judge the record, not the fields. A refusal
    // therefore leaves the edits in the record. The first error found is the one shown, and the
    // search for a duplicate name runs only when nothing else is wrong.
    if (error.isEmpty())
        error = chord->check(m_database);
    if (error.isEmpty()
        && catalogueChords().findDuplicateName(catalogueChords().indexOf(chord)) >= 0)
        error = tr("You cannot have two chords with the same Name");
    if (error.isEmpty())
        return true;
    showWarning(error);
    ui->leChordName->setFocus();
    return false;
}

void TfrmEditorChords::showVoicing(TChordVoicing *voicing)
{
    if (!voicing)
        return;
    const bool wasLoading = loading;
    loading = true;
    setPartNotes(ui->notation_voiced, 0, voicing->NOTES_MP_T);
    setPartNotes(ui->notation_voiced, 1, voicing->NOTES_MP_B);
    ui->notation_voiced->relayout();
    ui->notation_voiced->setEnabled(voicing->EDITABLE);
    m_shownNames.show(ui->leVoicingName, voicing->shownName());
    ui->cbVoicingEnabled->setChecked(voicing->ENABLED);
    ui->notation_voiced->setMouseMode(
        voicing->EDITABLE ? TNotationMouseMode::EditingChords : TNotationMouseMode::Nothing, true);
    loading = wasLoading;
}

bool TfrmEditorChords::storeVoicing(TChord *chord, TChordVoicing *voicing)
{
    if (!chord || !voicing)
        return true;
    QString error;
    // Notes are read back for editable voicings alone; the enabled mark and the name below are
    // stored for locked ones too.
    if (voicing->EDITABLE) {
        QString notes;
        if (changedNotes(voicing->NOTES_MP_T, ui->notation_voiced->part(0)->voiceMusicString(0),
                         notes)) {
            voicing->NOTES_MP_T = notes;
            chord->modified = true;
        }
        if (changedNotes(voicing->NOTES_MP_B, ui->notation_voiced->part(1)->voiceMusicString(0),
                         notes)) {
            voicing->NOTES_MP_B = notes;
            chord->modified = true;
        }
        // The two parts are judged together, so an empty upper part with one note in the lower
        // passes, and the voicing is refused when neither has any.
        QList<TMidiPlayNote> both;
        parseMusicString(both, voicing->NOTES_MP_T + voicing->NOTES_MP_B, false);
        if (both.isEmpty())
            error = tr("The voicing has no notes!");
    }
    if (voicing->ENABLED != ui->cbVoicingEnabled->isChecked()) {
        voicing->ENABLED = ui->cbVoicingEnabled->isChecked();
        chord->modified = true;
    }
    if (m_shownNames.isEdited(ui->leVoicingName)
        && voicing->VOICING_NAME != ui->leVoicingName->text()) {
        voicing->VOICING_NAME = ui->leVoicingName->text();
        chord->modified = true;
    }
    if (error.isEmpty())
        return true;
    showWarning(error);
    return false;
}

bool TfrmEditorChords::isEntryEditable(int number) const
{
    const TChord *chord = catalogueChords().findChord(number);
    return chord && chord->EDITABLE;
}

QString TfrmEditorChords::entryName(int number) const
{
    const TChord *chord = catalogueChords().findChord(number);
    return chord ? chord->name : QString();
}

void TfrmEditorChords::markEntryDeleted(int number)
{
    if (TChord *chord = catalogueChords().findChord(number))
        chord->deleted = true;
}

int TfrmEditorChords::appendNewEntry(TTaskResult &result)
{
    const int number = TChordCatalogue::instance()->newChordNumber(result, m_database);
    if (number <= 0)
        return number;
    auto *chord = new TChord;
    chord->CHORD_NUM = number;
    chord->name = tr(" < NEW CHORD > ");
    chord->isNew = true;
    catalogueChords().append(chord);
    return number;
}

bool TfrmEditorChords::isCatalogueDirty() const
{
    for (const TChord *chord : catalogueChords()) {
        if (chord->isDirty())
            return true;
    }
    return false;
}

bool TfrmEditorChords::saveCatalogue(TTaskResult &result, TSqlQuery &query)
{
    // The maps stay empty when the owner is not a session or has no syllabi, and the save still
    // runs. It works through the query given, made inside the transaction that saveEntries opened,
    // so the commit or rollback there decides its fate.
    TChordSymbolMaps maps;
    if (auto *session = qobject_cast<TAppSession *>(owner())) {
        if (const QSharedPointer<TSyllabusList> syllabi = session->syllabi())
            maps = syllabusChordSymbolMaps(*syllabi);
    }
    return TChordCatalogue::instance()->save(result, query, maps);
}

bool TfrmEditorChords::reloadCatalogue(TTaskResult &result)
{
    return TChordCatalogue::instance()->load(result, m_database);
}

TDictionaryEditor::Messages TfrmEditorChords::messages() const
{
    return {tr("Are you sure you wish to delete the '%1' chord?"),
            tr("You may not delete the chord '%1'."), tr("We couldn't get a new chord number."),
            tr("We couldn't save chord details."), tr("We couldn't commit chord details.")};
}

void TfrmEditorChords::sortCatalogue()
{
    catalogueChords().sortByName();
}

void TfrmEditorChords::beforeClosing()
{
    // closeEvent calls this after saveEntries, so the session is told once the save or the attempt
    // to read the records again is over. The call is made for an unchanged catalogue too.
    if (auto *session = qobject_cast<TAppSession *>(owner()))
        session->notifyChordsChanged();
}

void TfrmEditorChords::firstShown()
{
    // Set at the first show because startEditing calls adjustSize, which would replace a size set
    // earlier in the constructor.
    ui->lwChords->setMinimumWidth(chordListFirstShowWidth);
    resize(chordsWidth, chordsHeight);
}

void TfrmEditorChords::on_btnPlayVoiced_clicked()
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    player.stop();
    QList<TMidiPlayNote> notes;
    // The two parts are joined into one text and read from the staves, not from the record, so
    // edits that have not been stored are heard as well.
    appendMusicString(notes,
                      ui->notation_voiced->part(0)->voiceMusicString(0)
                          + ui->notation_voiced->part(1)->voiceMusicString(0),
                      false);
    arrangeNotes(notes, false, true, voicedDuration);
    player.playNotes(notes);
}

void TfrmEditorChords::on_btnPlayStacked_clicked()
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    player.stop();
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, ui->notation->part(0)->voiceMusicString(0), false);
    arrangeChordNotes(notes, stackedPlayStyle);
    player.playNotes(notes);
}

void TfrmEditorChords::on_lwChords_currentItemChanged(QListWidgetItem *current,
                                                     QListWidgetItem *previous)
{
    changeSelection(current, previous);
}

void TfrmEditorChords::on_lwVoicings_currentItemChanged(QListWidgetItem *current,
                                                       QListWidgetItem *previous)
{
    if (loading)
        return;
    if (storeVoicing(currentChord(), voicingOf(previous))) {
        showVoicing(voicingOf(current));
        return;
    }
    pendingVoicingItem = previous;
    QTimer::singleShot(0, this, &TfrmEditorChords::selectVoicingItem);
}

void TfrmEditorChords::on_leChordName_textEdited(const QString &text)
{
    setCurrentItemText(text);
}

void TfrmEditorChords::on_leVoicingName_textEdited(const QString &text)
{
    if (loading || !ui->lwVoicings->currentItem())
        return;
    ui->lwVoicings->currentItem()->setText(text);
}

void TfrmEditorChords::on_btnDeleteChord_clicked()
{
    deleteEntry();
}

void TfrmEditorChords::on_btnDeleteVoicing_clicked()
{
    TChord *chord = currentChord();
    QListWidgetItem *item = ui->lwVoicings->currentItem();
    TChordVoicing *voicing = voicingOf(item);
    if (!voicing)
        return;
    if (!voicing->EDITABLE) {
        showWarning(tr("You may not delete the voicing '%1'.").arg(voicing->shownName()));
        return;
    }
    if (chord->voicings.count() == 1) {
        showWarning(tr("Each chord must have at least one voicing."));
        return;
    }
    if (!question(tr("Are you sure you wish to delete the '%1' voicing?").arg(voicing->shownName()),
                  QMessageBox::No))
        return;
    // Taking the row out makes the list choose another. Without loading, the slot would call
    // storeVoicing for the voicing being removed, which could warn about its missing notes.
    loading = true;
    delete ui->lwVoicings->takeItem(ui->lwVoicings->row(item));
    chord->voicings.removeAt(chord->voicings.indexOfVoicing(voicing->VOICING_NUM));
    chord->modified = true;
    loading = false;
    // The list has already picked another row, but its change was ignored, so the fields are
    // filled by a direct call.
    showVoicing(voicingOf(ui->lwVoicings->currentItem()));
}

void TfrmEditorChords::on_lwChords_currentRowChanged(int row)
{
    Q_UNUSED(row)
}

void TfrmEditorChords::on_btnNewChord_clicked()
{
    if (!insertEntry())
        return;
    TChord *chord = currentChord();
    ui->majorContexts->loadChord(chord);
    ui->minorContexts->loadChord(chord);
    setPartNotes(ui->notation, 0, QString());
    ui->notation->relayout();
    TChordVoicing *voicing = appendVoicing(chord, tr("Default"));
    if (!voicing)
        return;
    showVoicing(voicing);
    ui->leChordName->selectAll();
    ui->leChordName->setFocus();
}

void TfrmEditorChords::on_btnNewVoicing_clicked()
{
    TChord *chord = currentChord();
    // Stored first, so an editable voicing without notes stops the user here, before a number is
    // drawn for another.
    if (!chord || !storeVoicing(chord, voicingOf(ui->lwVoicings->currentItem())))
        return;
    if (!appendVoicing(chord, tr(" < NEW VOICING > ")))
        return;
    setPartNotes(ui->notation_voiced, 0, QString());
    setPartNotes(ui->notation_voiced, 1, QString());
    ui->notation_voiced->relayout();
    ui->notation_voiced->setEnabled(true);
    ui->leVoicingName->selectAll();
    ui->leVoicingName->setFocus();
    // appendVoicing leaves the chord's modified flag alone, so the added voicing is recorded here.
    chord->modified = true;
}

void TfrmEditorChords::on_btnHelp_clicked()
{
    openHelpPage();
}

void TfrmEditorChords::leChordSymbol_textEdited(const QString &text)
{
    // Typing in leChordSymbol3 gives 2 and redraws chordSymbol3. Without a sender the index is -1
    // and nothing happens. The record is not changed until storeSymbols reads the field.
    const int index = sender() ? sender()->property(editIndexProperty).toInt() : -1;
    if (index >= 0 && index < symbolFrames.size())
        symbolFrames.at(index)->setChord(text);
}

void TfrmEditorChords::selectChordItem()
{
    // Reached by name from the base's timer, through the SLOT text given to setUpFrame, so a new
    // name for this slot has to be changed there too.
    restorePendingItem();
}

void TfrmEditorChords::selectVoicingItem()
{
    if (!pendingVoicingItem)
        return;
    // With loading true the move neither stores nor shows, so the refused edits stay in the fields
    // beside the row they belong to.
    loading = true;
    if (ui->lwVoicings->row(pendingVoicingItem) >= 0)
        ui->lwVoicings->setCurrentItem(pendingVoicingItem);
    loading = false;
    pendingVoicingItem = nullptr;
}

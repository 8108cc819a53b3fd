/*
 * Edits the scale catalogue, with each scale's notes written on a small staff beside its names,
 * description and tonality. setUpStaff builds one part with one bar; showEntry loads a scale's
 * music string into it and staffMusicString reads it back for storing and playing. The inherited
 * editor calls the overridden hooks by scale number, and storeEntry refuses a scale that fails its
 * check or shares its name with another. Changes act on the shared catalogue at once and are
 * marked on the scales until saveCatalogue runs.
 */
#include "admin/dictionaries/frmeditorscales.h"

#include "admin/registeredadmin.h"
#include "core/closebuttonbox.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "theory/catalogues/scalelist.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesig.h"

#include "ui_frmeditorscales.h"

namespace {

const QString scalesHelpPage = QStringLiteral("/editors/scales.html");
constexpr int scalesMinimumHeight = 670;
// The note palette as one compact strip.
constexpr int scalesPaletteLayout = 2;
constexpr int scaleMinorTonality = 2;
// Played scales go in quavers; entered notes in whole notes.
constexpr int scalePlayDuration = 8;
constexpr int scaleEntryDuration = 1;

class TfrmEditorScalesEDITOR_SCALES : public TRegisteredAdmin
{
public:
    TfrmEditorScalesEDITOR_SCALES()
        : TRegisteredAdmin(TfrmEditorScales::EDITOR_SCALES, TDictionaryEditor::registrationLevel)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(subMode)
        Q_UNUSED(courseNum)
        return new TfrmEditorScales(adminKey, owner, parent);
    }
};

// Registers the form as a side effect of being constructed at program start.
TfrmEditorScalesEDITOR_SCALES scalesRegistration;

// The single list shared through instance(), which must exist before the form is used. Changes
// made through this reference are seen by its other users without waiting for a save.
TScaleList &scaleCatalogue()
{
    return *TScaleList::instance();
}

} // namespace

TfrmEditorScales::TfrmEditorScales(int adminKey, QObject *owner, QWidget *parent)
    : TDictionaryEditor(adminKey, owner, parent), ui(new Ui::frmEditorScales)
{
    ui->setupUi(this);
    addCloseButtonBox(this);
    setUpFrame(ui->lwScales, ui->btnHelp, scalesHelpPage, SLOT(selectScaleItem()));
    ui->leScaleName->setMaxLength(TScale::nameMaxLength(m_database));
    adjustSize();
    // Must come before startEditing: showEntry reaches straight for part 0, measure 0 and voice 0,
    // which do not exist until the staff is built.
    setUpStaff();
    startEditing();
    // The height is fixed from here; the width stays what the layout needs
    // in the language shown, after a switch too.
    setMinimumHeight(scalesMinimumHeight);
}

TfrmEditorScales::~TfrmEditorScales() = default;

void TfrmEditorScales::setUpStaff()
{
    TNotation *score = ui->notation;
    score->justified = TNotationJustification::SingleLeft;
    score->spaceLastEvent = true;
    // The whole scale stands in one bar. Eight whole notes last eight times as long as a 4/4 bar,
    // so the length check has to be off.
    score->setEditOption(TNotationScore::eoCheckBarLength, false);
    score->setEditOption(TNotationScore::eoAllowDelete, true);
    score->defaultTimeSignature = TTimeSigClass::ts44;
    TNotationPart *part = score->addPart(-1);
    part->clefType = TClefTypeClass::ctTreble;
    part->timeSigDraw = false;
    part->editable = true;
    score->insertBar(-1);
    ui->notePalette->setButtonLayout(scalesPaletteLayout);
    score->setNotePalette(ui->notePalette);
}

void TfrmEditorScales::retranslate()
{
    ui->retranslateUi(this);
}

// Reads the voice that showEntry fills, so the result includes notes not yet stored.
QString TfrmEditorScales::staffMusicString() const
{
    return ui->notation->part(0)->voiceMusicString(0);
}

QList<int> TfrmEditorScales::listedNumbers() const
{
    QList<int> numbers;
    for (const TScale *scale : scaleCatalogue()) {
        if (!scale->deleted)
            numbers.append(scale->SCALE_NUM);
    }
    return numbers;
}

QString TfrmEditorScales::listText(int number) const
{
    const TScale *scale = scaleCatalogue().findScale(number);
    return scale ? scale->nameOfKind(TScale::ShownName) : QString();
}

void TfrmEditorScales::showEntryOf(int number)
{
    showEntry(scaleCatalogue().findScale(number));
}

bool TfrmEditorScales::storeEntryOf(int number)
{
    return storeEntry(scaleCatalogue().findScale(number));
}

// Null is allowed: the form then shows the values of a default TScale, with the listed fields and
// the staff disabled.
void TfrmEditorScales::showEntry(TScale *scale)
{
    const bool wasLoading = loading;
    loading = true;
    const TScale empty;
    const TScale &shown = scale ? *scale : empty;
    const bool editable = scale && scale->EDITABLE;
    ui->leScaleName->setText(shown.name);
    ui->leScaleNameUser->setText(shown.userName);
    ui->teScaleDesc->setPlainText(shown.description);
    ui->cbScaleChromatic->setChecked(shown.ENHARMONIC_NOTE_ENTRY);
    // Tonality 2 ticks minor; other values are shown as major.
    ui->tonMajor->setChecked(shown.TONALITY != scaleMinorTonality);
    ui->tonMinor->setChecked(shown.TONALITY == scaleMinorTonality);
    ui->baseDegree->setValue(shown.SOLFEGE_BASE_DEGREE);

    TNotation *score = ui->notation;
    TNotationVoice *voice = score->part(0)->measure(0)->voice(0);
    // The previous scale's notes are removed before the new ones go in, and the score is laid out
    // again once its events have changed.
    voice->clearEvents();
    voice->setMusicString(shown.NOTES_MP, 0);
    score->relayout();

    // The user name field is not in this list, so it stays open for a built-in scale too.
    for (QWidget *field :
         {static_cast<QWidget *>(ui->leScaleName), static_cast<QWidget *>(ui->teScaleDesc),
          static_cast<QWidget *>(ui->cbScaleChromatic), static_cast<QWidget *>(ui->tonMajor),
          static_cast<QWidget *>(ui->tonMinor), static_cast<QWidget *>(ui->baseDegree),
          static_cast<QWidget *>(score), static_cast<QWidget *>(ui->notePalette)})
        field->setEnabled(editable);
    // Disabling the widget goes together with a mouse mode that enters no notes, so a built-in
    // scale's staff is for viewing.
    score->setMouseMode(editable ? TNotationMouseMode::EditingNotes : TNotationMouseMode::Nothing,
                        true);
    score->setPromptDuration(scaleEntryDuration, 0);
    loading = wasLoading;
}

// Writes the fields into the scale, then validates it. A built-in scale is not skipped, because
// its user name can be changed. Null and a form still loading return true with nothing written;
// false means that a warning was shown.
bool TfrmEditorScales::storeEntry(TScale *scale)
{
    if (!scale || loading)
        return true;
    // Sets modified only when a value really differs, so storing equal values leaves the scale
    // unmarked.
    const auto replace = [scale](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            scale->modified = true;
        }
    };
    replace(scale->name, ui->leScaleName->text());
    replace(scale->userName, ui->leScaleNameUser->text());
    replace(scale->description, ui->teScaleDesc->toPlainText());
    replace(scale->ENHARMONIC_NOTE_ENTRY, ui->cbScaleChromatic->isChecked());
    replace(scale->TONALITY, ui->tonMinor->isChecked() ? scaleMinorTonality
                                                        : int(TTonalityClass::tonMajor));
    replace(scale->SOLFEGE_BASE_DEGREE, ui->baseDegree->value());
    // The notes count as changed when their pitches are, not their lengths.
    const QString staff = staffMusicString();
    QList<TMidiPlayNote> stored;
    QList<TMidiPlayNote> entered;
    appendMusicString(stored, scale->NOTES_MP, false);
    appendMusicString(entered, staff, false);
    // When the pitches agree, the stored string is kept. If C D E is stored in crotchets and the
    // staff holds the same notes as whole notes, NOTES_MP stays as it was.
    if (!sameNotes(stored, entered, false))
        replace(scale->NOTES_MP, staff);

    QString problem = scale->check(m_database);
    // Looks for another scale of the same name, with an index of zero or more meaning one was
    // found. It runs only when the scale's own check passes, so the user sees one problem at a
    // time.
    if (problem.isEmpty() && scaleCatalogue().duplicateNameIndex(scaleCatalogue().indexOf(scale)) >= 0)
        problem = tr("You cannot have two scales with the same Name");
    if (problem.isEmpty())
        return true;
    showWarning(problem);
    // Focus goes to the name whichever problem was reported. The scale keeps the values just
    // written, as nothing is rolled back.
    ui->leScaleName->setFocus();
    return false;
}

bool TfrmEditorScales::isEntryEditable(int number) const
{
    const TScale *scale = scaleCatalogue().findScale(number);
    return scale && scale->EDITABLE;
}

// Gives the scale's own name, while listText asks for the name kind meant for display.
QString TfrmEditorScales::entryName(int number) const
{
    const TScale *scale = scaleCatalogue().findScale(number);
    return scale ? scale->name : QString();
}

void TfrmEditorScales::markEntryDeleted(int number)
{
    // The scale is flagged, not removed, so the numbers of the others still find them;
    // listedNumbers then passes over it.
    if (TScale *scale = scaleCatalogue().findScale(number))
        scale->deleted = true;
}

int TfrmEditorScales::appendNewEntry(TTaskResult &result)
{
    const int number = scaleCatalogue().newScaleNumber(result, m_database);
    // No scale is created without a valid number, so a failure leaves the catalogue as it was.
    if (number <= 0)
        return number;
    auto *scale = new TScale;
    scale->SCALE_NUM = number;
    scale->name = tr(" < NEW Scale > ");
    scale->isNew = true;
    scaleCatalogue().append(scale);
    return number;
}

bool TfrmEditorScales::isCatalogueDirty() const
{
    // Deleted scales are looked at too, unlike in listedNumbers, as the loop runs over the whole
    // catalogue.
    for (const TScale *scale : scaleCatalogue()) {
        if (scale->isDirty())
            return true;
    }
    return false;
}

bool TfrmEditorScales::saveCatalogue(TTaskResult &result, TSqlQuery &query)
{
    return scaleCatalogue().save(result, query);
}

bool TfrmEditorScales::reloadCatalogue(TTaskResult &result)
{
    return scaleCatalogue().load(result, m_database);
}

TDictionaryEditor::Messages TfrmEditorScales::messages() const
{
    return {tr("Are you sure you wish to delete the '%1' scale?"),
            tr("You may not delete the scale '%1'."), tr("We couldn't get a new scale number."),
            tr("We couldn't save scale details."), tr("We couldn't commit scale details.")};
}

void TfrmEditorScales::sortCatalogue()
{
    scaleCatalogue().sort();
}

// Plays what stands on the staff, so changes can be heard before they are stored. The durations
// are replaced in a local list, which leaves the written notes untouched.
void TfrmEditorScales::on_btnPlayVoiced_clicked()
{
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, staffMusicString(), false);
    setTimedNoteDurations(notes, scalePlayDuration);
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // Ends what is still playing, so that pressing the button again starts the scale afresh.
    player.stop();
    player.playNotes(notes);
}

void TfrmEditorScales::on_lwScales_currentItemChanged(QListWidgetItem *current,
                                                     QListWidgetItem *previous)
{
    changeSelection(current, previous);
}

void TfrmEditorScales::on_leScaleName_textEdited(const QString &text)
{
    setCurrentItemText(text);
}

void TfrmEditorScales::on_btnDeleteScale_clicked()
{
    deleteEntry();
}

void TfrmEditorScales::on_btnInsertScale_clicked()
{
    if (!insertEntry())
        return;
    // Selecting the placeholder name lets typing replace it at once.
    ui->leScaleName->selectAll();
    ui->leScaleName->setFocus();
}

void TfrmEditorScales::on_btnHelp_clicked()
{
    openHelpPage();
}

// Has no on_ name, so it is not connected by setupUi; the constructor passes it to setUpFrame as
// text, and a rename must be made there too.
void TfrmEditorScales::selectScaleItem()
{
    restorePendingItem();
}

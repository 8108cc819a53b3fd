/*
 * Runs the notation editor page: the teacher picks an edit mode, the score gets the matching mouse
 * mode, and palettes and buttons follow. Most paths go through setEditMode, which sets the mode
 * and ends in updateControls, where the buttons are enabled from the score's state. Deleting and
 * clearing are passing modes: a button starts them, a click on the score carries them out, and
 * restoreChosenMode returns to the entry shown in the mode list. The settings window works on the
 * same score, so the page refreshes itself after it closes. Leaving or discarding asks first if
 * the score is modified.
 */
#include "admin/notation/notationeditoruser.h"

#include "admin/adminformgeneric.h"
#include "admin/adminpagefactory.h"
#include "admin/notation/notationeditor.h"
#include "admin/notation/notationeditorsettings.h"
#include "core/formutilities.h"
#include "data/session/appsession.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "widgets/buttongroup.h"

#include "ui_notationeditoruser.h"

#include <QMessageBox>
#include <QStyle>
#include <QToolButton>

namespace {

const QString userEditorHelpPage = QStringLiteral("/main/notation.html");
// Every palette button, bits 0 to 19.
constexpr int everyPaletteButton = 0xFFFFF;
constexpr int stripPaletteLayout = 1;
constexpr int userEditorMinimumHeight = 300;

// The edit mode list's entries, in their order.
const struct TEditModeText
{
    // The constructor adds the entries in this order and retranslate finds them by row, so the
    // list must never be sorted or filled in another way.
    int mode;
    // Only marked for translation here; tr() looks it up when the list is filled and again in
    // retranslate, so it follows a change of language.
    const char *text;
} editModeTexts[] = {
    {TNotationEditorUser::EditingChords, QT_TRANSLATE_NOOP("TNotationEditorUser", "Notate")},
    {TNotationEditorUser::EditingNotes,
     QT_TRANSLATE_NOOP("TNotationEditorUser", "Notate - single notes")},
    {TNotationEditorUser::EditingFiguredChords,
     QT_TRANSLATE_NOOP("TNotationEditorUser", "Chord symbols - figured")},
    {TNotationEditorUser::EditingJazzChords,
     QT_TRANSLATE_NOOP("TNotationEditorUser", "Chord symbols - jazz")},
    {TNotationEditorUser::SelectToPlay, QT_TRANSLATE_NOOP("TNotationEditorUser", "Select to play")},
};

class TNotationEditorUserADMIN_NOTATION_EDITOR : public TAdminPageFactory
{
public:
    TNotationEditorUserADMIN_NOTATION_EDITOR()
        : TAdminPageFactory(TNotationEditor::notationEditorKey, QStringLiteral("notation"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Notation"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TNotationEditorUser(owner, parent);
    }
};

// Nothing else here refers to this object. Its construction during static initialisation passes
// the page's key, name and title to TAdminPageFactory, and the title is only marked for
// translation because no translator is installed that early.
TNotationEditorUserADMIN_NOTATION_EDITOR notationEditorUserFactory;

// In these modes the score takes chord symbols, so the note palette and the delete buttons are
// turned off.
bool isChordMode(TNotationMouseMode mode)
{
    return mode == TNotationMouseMode::EditingFiguredChords
        || mode == TNotationMouseMode::EditingJazzChords;
}

} // namespace

TNotationEditorUser::TNotationEditorUser(QObject *owner, QWidget *parent)
    : TAdminPage(TNotationEditor::notationEditorKey, owner, parent),
      ui(std::make_unique<Ui::NotationEditorUser>()), deleteGroup(new TButtonGroup(this))
{
    ui->setupUi(this);
    ui->chordPalettes->setCurrentIndex(0);

    ui->btnHelp->hide();
    ui->figuredPalette->setClearButtonsVisible(true);
    ui->jazzPalette->setClearButtonsVisible(true);

    ui->playControls->setScore(ui->Notation);
    addButtonImages(this);

    applySessionChordSymbols();
    // An owner that is not a session still gets the chord symbols applied once above, but no later
    // updates. Passing this as the context ends the connection when the page is destroyed.
    if (auto *session = qobject_cast<TAppSession *>(owner)) {
        connect(session, &TAppSession::chordsChanged, this, [this] {
            applySessionChordSymbols();
            setupFiguredPalette();
        });
    }

    // The first entry added becomes the current one, which can already run setEditMode and
    // updateControls. notePalette does not exist at that point, hence the null check in
    // updateControls.
    ui->editMode->clear();
    for (const TEditModeText &mode : editModeTexts)
        ui->editMode->addItem(tr(mode.text), mode.mode);

    // Not exclusive, so that both buttons can be up at once, the normal state outside deleting and
    // clearing.
    deleteGroup->setExclusive(false);
    deleteGroup->addButton(ui->btnDeleteBar, nullptr);
    deleteGroup->addButton(ui->btnDeleteClear, nullptr);

    setFileName(QString());
    buildFileMenu();

    TNotation *score = ui->Notation;
    notePalette = new TfrmNotePalette(TNotePaletteOptions(everyPaletteButton), this);
    notePalette->setButtonLayout(stripPaletteLayout);
    // The strip keeps its buttons whole beside the short row it spans.
    notePalette->setMinimumSize(notePalette->sizeHint());
    ui->gridLayout_4->addWidget(notePalette, 0, 0, 2, 1);
    score->prompt()->visible = true;
    score->setNotePalette(notePalette);
    score->setMinimumHeight(userEditorMinimumHeight);

    paletteGuard = false;
    // Called by hand so that the palette page already in front is dealt with without a change of
    // page.
    on_chordPalettes_currentChanged(ui->chordPalettes->currentIndex());
    updateControls();

    // Comes last, when the palette and the score view are joined and ready. The empty name opens
    // no existing file.
    loadFile(QString());
}

// Defined here because unique_ptr needs the complete form class to delete it.
TNotationEditorUser::~TNotationEditorUser() = default;

TNotation *TNotationEditorUser::notation() const { return ui->Notation; }

QString TNotationEditorUser::helpPath() const { return userEditorHelpPage; }

void TNotationEditorUser::retranslate()
{
    ui->retranslateUi(this);
    for (int i = 0; i < ui->editMode->count(); ++i)
        ui->editMode->setItemText(i, tr(editModeTexts[i].text));
    // The tool buttons show their images alone.
    for (QToolButton *button : {ui->btnInsertBar, ui->btnDeleteBar, ui->btnSettings,
                                ui->btnMiscFile, ui->btnHelp})
        button->setText(QString());
}

// ---- Edit modes ----

void TNotationEditorUser::setEditMode(int mode)
{
    TNotation *score = ui->Notation;
    // A selected bar chord is dropped before the mode changes, while mouseMode still tells whether
    // it was a jazz or a figured one.
    if (isChordMode(score->mouseMode)) {
        score->selectBarChord(-1, -1, score->mouseMode == TNotationMouseMode::EditingJazzChords,
                              false);
    }
    // The cast relies on this page's mode numbers being equal to those of TNotationMouseMode; a
    // mode added to one must be added to the other with the same value.
    score->setMouseMode(static_cast<TNotationMouseMode>(mode), true);
    // A score without a tonality is given major, whatever mode is chosen.
    if (score->keyTonality == TTonalityClass::tonNone)
        score->keyTonality = TTonalityClass::tonMajor;

    switch (mode) {
    case EditingNotes:
    case EditingChords:
    case SelectToDelete:
    case SelectToClear:
        ui->notePaletteGroup->show();
        score->addPureBeats = false;
        ui->chordPalettes->hide();
        break;
    case SelectToPlay:
        ui->notePaletteGroup->hide();
        score->addPureBeats = false;
        ui->chordPalettes->hide();
        break;
    case EditingFiguredChords:
    case EditingJazzChords:
        ui->notePaletteGroup->hide();
        score->addPureBeats = true;
        ui->chordPalettes->setCurrentWidget(mode == EditingFiguredChords
                                                ? ui->pageFiguredPalette
                                                : ui->pageJazzPalette);
        ui->chordPalettes->show();
        break;
    default:
        break;
    }
    score->relayout();
    updateControls();
}

// Goes back to the mode shown in the list. Deleting and clearing are not entries there, so the
// list still holds the mode that was in use before them.
void TNotationEditorUser::restoreChosenMode() { setEditMode(ui->editMode->currentValue(0)); }

void TNotationEditorUser::on_editMode_currentIndexChanged(int)
{
    restoreChosenMode();
}

void TNotationEditorUser::updateControls()
{
    const TNotation *score = ui->Notation;
    // While clearing is on, the other controls are locked and only the clear button itself can end
    // the mode without a click on the score. Deleting a bar does not lock them.
    const bool idle = !ui->btnDeleteClear->isChecked();
    const bool chordMode = isChordMode(score->mouseMode);
    for (QWidget *control : {static_cast<QWidget *>(ui->btnMiscFile),
                             static_cast<QWidget *>(ui->btnSettings),
                             static_cast<QWidget *>(ui->btnInsertBar),
                             static_cast<QWidget *>(ui->editMode),
                             static_cast<QWidget *>(ui->playControls)})
        control->setEnabled(idle);
    // One full bar must remain: a pick-up and a single bar count as 1, so the button is off; with
    // two bars it is on.
    ui->btnDeleteBar->setEnabled(idle && !chordMode && score->barCountWithoutPickup() > 1);
    ui->btnDeleteClear->setEnabled(!chordMode);
    if (notePalette == nullptr)
        return;
    notePalette->setEnabled(idle && !chordMode);
    // Repeated on each update because the settings window can change the time signature and the
    // beat grouping, on which the offered durations depend.
    notePalette->restrictDurations(score->defaultTimeSignature, score->defaultBeatGrouping);
}

// ---- Bars and notes ----

void TNotationEditorUser::on_btnInsertBar_clicked()
{
    ui->Notation->appendBarEdit();
    updateControls();
}

void TNotationEditorUser::on_btnDeleteBar_clicked()
{
    // The score's mode decides here, so a second press while waiting for a bar cancels the
    // deletion.
    if (ui->Notation->mouseMode == TNotationMouseMode::SelectToDelete)
        restoreChosenMode();
    else
        setEditMode(SelectToDelete);
    updateControls();
}

void TNotationEditorUser::on_btnDeleteClear_clicked()
{
    if (ui->btnDeleteClear->isChecked())
        setEditMode(SelectToClear);
    else
        restoreChosenMode();
    updateControls();
}

// Carries out a waiting clear or delete and returns to the chosen mode; in other modes the click
// needs nothing from the page.
void TNotationEditorUser::on_Notation_Clicked()
{
    TNotation *score = ui->Notation;
    if (score->mouseMode == TNotationMouseMode::SelectToClear) {
        score->clearSelection();
        // The buttons go up before the mode is restored, because updateControls reads
        // btnDeleteClear and would otherwise keep the other controls locked.
        deleteGroup->uncheckAll();
        restoreChosenMode();
        updateControls();
        return;
    }
    if (score->mouseMode != TNotationMouseMode::SelectToDelete)
        return;
    if (score->isSelectionValid()) {
        const int barIndex = score->selectionRange().firstBar;
        // Pick-up and compensating bars are tied to the anacrusis setting, so they are refused.
        // The early return leaves the delete mode on, and the teacher can click another bar or
        // press the button again.
        if (score->barAt(barIndex)->irregularLength > 0) {
            showWarning(tr("Delete Bar"),
                        tr("You cannot delete the pick-up, or compensating bars.")
                            + QLatin1Char('\n') + tr("Use Settings to change the anacrusis."));
            return;
        }
        score->deleteBar(barIndex);
    }
    // Also reached when the selection was not valid: nothing is deleted then, but the mode still
    // ends.
    score->clearSelection();
    score->relayout();
    deleteGroup->uncheckAll();
    restoreChosenMode();
    updateControls();
}

void TNotationEditorUser::on_btnSettings_clicked()
{
    TNotation *score = ui->Notation;
    auto *dialog = new TNotationEditorSettings(score, this);
    dialog->loadFromScore();
    // Returns only after the window has closed, and its closeEvent has then written the settings.
    // What follows works on the changed score.
    dialog->exec();
    dialog->deleteLater();
    score->setModified(true);
    // Runs updateControls too, which fits the palette's durations to a new time signature and the
    // delete button to a new number of bars.
    restoreChosenMode();
    setupFiguredPalette();
    updateControls();
}

// ---- Read-only state and leaving ----

void TNotationEditorUser::setReadOnly(bool flag)
{
    readOnly = flag;
    for (QWidget *control : {ui->notePaletteGroup, static_cast<QWidget *>(ui->editMode),
                             static_cast<QWidget *>(ui->btnInsertBar),
                             static_cast<QWidget *>(ui->btnDeleteBar),
                             static_cast<QWidget *>(ui->btnSettings),
                             static_cast<QWidget *>(ui->btnMiscFile)})
        control->setVisible(!flag);
    ui->Notation->setFrameShape(flag ? QFrame::NoFrame : QFrame::StyledPanel);
    // Qt evaluates style sheet rules when a widget is polished, so doing it again lets the look
    // follow the changed state.
    style()->unpolish(this);
    style()->polish(this);
}

// True means that the changes may be dropped: either there are none or the teacher agreed.
bool TNotationEditorUser::confirmDiscard()
{
    if (!ui->Notation->isModified())
        return true;
    return question(tr("The notation has been modified.  Are you sure you wish to discard the "
                       "changes?"),
                    QMessageBox::No);
}

// True lets the teacher leave. The question is the reverse of the one in confirmDiscard: Yes means
// going back to the editor, so the answer is negated. Nothing is saved here, and with a host form
// set the question is not asked.
bool TNotationEditorUser::saveBeforeLeaving()
{
    if (m_hostForm || !ui->Notation->isModified())
        return true;
    return !question(tr("Notation in the editor has not been saved!  Would you like to return "
                        "to the editor so that you have a chance to save it?"),
                     QMessageBox::No);
}

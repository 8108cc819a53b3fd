/*
 * Runs the notation editor page: it opens, imports, saves and exports a score and keeps the
 * controls around it in step. The score in ui->Notation holds the data; three panels, for bars,
 * parts and options, share it through m_state and do the work behind the setting slots. Changes by
 * the user run from a widget's slot through a panel to the score, while loading and language
 * changes go the other way through refreshFromScore. m_state.refreshing is set while this code
 * refills widgets itself. After bars or parts are added or removed, the score is laid out first,
 * then the number lists follow.
 */
#include "admin/notation/notationeditor.h"

#include "admin/notation/notationeditorbarpanel.h"
#include "admin/notation/notationeditoroptions.h"
#include "admin/notation/notationeditorpartpanel.h"
#include "core/base/filehelpers.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationdivision.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/play/notationscoreplayback.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "theory/notename.h"
#include "theory/notes/midiplayscore.h"
#include "widgets/buttongroup.h"

#include "ui_notationeditor.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMetaObject>

#include <iterator>

namespace {

const QString helpPage = QStringLiteral("/main/notation.html");
const QString ownFormat = QStringLiteral("notation");
const QString musicXmlFormat = QStringLiteral("score-partwise");
// Every palette button but the zoom ones.
constexpr int paletteButtons = 0xFFF7F;
constexpr int compactPaletteLayout = 1;
constexpr int minimumTempo = 20;
constexpr int maximumTempo = 360;
constexpr int editorNotationMinimumHeight = 300;
constexpr int commonTimeItem = 8;
constexpr int boostedVolume = 100;
constexpr int otherVolume = 50;

using Mode = TNotationMouseMode;

// Start values for a score that toPlayScore or toMusicTracks then fills: C major, the default
// tempo, 4/4 and no pickup.
TMidiPlayScore emptyPlayScore()
{
    TMidiPlayScore score;
    score.key = TKey::cMajor();
    score.tempo = TNotationScore::defaultTempo;
    score.timeSig = TTimeSigClass::ts44;
    score.pickup = 0;
    return score;
}

QString divisionKindCode(const TNotationSymbol *division)
{
    // The kind is the index, so the order here must follow the division kinds: 5 gives Clef, 12
    // gives KSCh, and 13 or a negative kind gives None.
    static const char *const codes[] = {"PtNm", "Brce", "Brkt", "SysL", "RepL", "Clef", "KeyS",
                                        "TimS", "Evnt", "ClfC", "RepR", "BarL", "KSCh"};
    // dynamic_cast yields null for a null pointer as well as for a symbol that is no division, so
    // both read None.
    const auto *column = dynamic_cast<const TNotationDivision *>(division);
    if (column == nullptr || column->kind < 0 || column->kind >= int(std::size(codes)))
        return QStringLiteral("None");
    return QLatin1String(codes[column->kind]);
}

} // namespace

TNotationEditor::TNotationEditor(QMenu *menu, QObject *owner, QWidget *parent)
    : TAdminPage(notationEditorKey, owner, parent), ui(std::make_unique<Ui::NotationEditor>())
{
    // setupUi connects the slots named on_widget_signal by their names; renaming a widget or such
    // a slot breaks the link without a compile error.
    ui->setupUi(this);
    // Set before the panels are built, which receive m_state and work on its score.
    m_state.score = ui->Notation;
    // The widgets' slots pass their changes on to the panels: the panels
    // are there before the first change.
    m_bars = std::make_unique<TNotationEditorBarPanel>(*ui, m_state);
    m_parts = std::make_unique<TNotationEditorPartPanel>(*ui, m_state, this);
    m_options = std::make_unique<TNotationEditorOptions>(*ui, m_state, this);
    connect(m_options->playModes(), &QButtonGroup::idClicked, this,
            &TNotationEditor::playModes_buttonClicked);
    ui->MouseMode->setCurrentIndex(0);
    ui->PartClefType->setCurrentIndex(0);
    ui->BarLineType->setCurrentIndex(0);
    ui->PartKeySig->setCurrentIndex(TNotationEditorPartPanel::noAccidentalsItem);
    ui->BarTimeSig->setCurrentIndex(commonTimeItem);
    ui->PlayAll->setDefault(true);
    ui->PartInsert->setIcon(QIcon(QStringLiteral(":/images/add.png")));
    ui->BarInsert->setIcon(QIcon(QStringLiteral(":/images/add.png")));
    ui->PartRemove->setIcon(QIcon(QStringLiteral(":/images/delete.png")));
    ui->BarRemove->setIcon(QIcon(QStringLiteral(":/images/delete.png")));

    ui->MouseInfo->clear();
    setFileName(QString());
    if (menu != nullptr) {
        menu->addSeparator();
        menu->addAction(ui->actionNew);
        menu->addAction(ui->actionOpenXML);
        menu->addAction(ui->actionSaveXML);
        menu->addAction(ui->actionSaveAsXML);
        menu->addAction(ui->actionSaveAsMusicXML);
        menu->addAction(ui->actionOptionsVisible);
    }
    // The actions answer their shortcuts wherever the page is shown.
    addActions({ui->actionNew, ui->actionOpenXML, ui->actionSaveXML, ui->actionSaveAsXML,
                ui->actionSaveAsMusicXML, ui->actionSaveAsPartMidis, ui->actionOptionsVisible});

    TNotation *score = ui->Notation;
    score->prompt()->visible = false;
    // A part and a bar exist before the palette, the event filters and the instrument list are set
    // up; on_actionNew_triggered below replaces them.
    score->addPart(-1);
    score->insertBar(-1);
    score->relayout();

    m_notePalette = new TfrmNotePalette(TNotePaletteOptions(paletteButtons), this);
    m_notePalette->setButtonLayout(compactPaletteLayout);
    // The strip keeps its buttons whole beside the short rows it spans.
    m_notePalette->setMinimumSize(m_notePalette->sizeHint());
    score->setNotePalette(m_notePalette);
    ui->MainControlsLayout->addWidget(m_notePalette, 0, 2, 2, 1);

    // The swatches and the measure background are not given click slots here; eventFilter picks up
    // the mouse release on them.
    for (int voice = 0; voice < TNotationPart::stemDirectionCount; ++voice)
        m_parts->voiceSwatch(voice)->installEventFilter(this);
    ui->MeasureBackground->installEventFilter(this);
    if (score->contentWidget() != nullptr)
        score->contentWidget()->installEventFilter(this);

    ui->PlayTempo->setRange(minimumTempo, maximumTempo);
    m_parts->fillInstruments(false);
    connect(ui->PlayCountIn, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TNotationEditor::playOptions_changed);
    connect(ui->PlayMetronome, &QCheckBox::toggled, this, &TNotationEditor::playOptions_changed);
    connect(ui->PlayTempo, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TNotationEditor::playOptions_changed);
    score->setMinimumHeight(editorNotationMinimumHeight);

    // From here on changes count as the user's; the first empty score is then loaded like any
    // other.
    m_state.refreshing = false;
    on_actionNew_triggered();
    // Called directly, since choosing an item that is already current emits no signal.
    on_PartClefType_currentIndexChanged(ui->PartClefType->currentIndex());
}

TNotationEditor::~TNotationEditor() = default;

TNotation *TNotationEditor::notation() const { return ui->Notation; }

QString TNotationEditor::helpPath() const { return helpPage; }

bool TNotationEditor::saveBeforeLeaving() { return true; }

void TNotationEditor::closeEvent(QCloseEvent *event) { event->accept(); }

void TNotationEditor::setFileName(const QString &path)
{
    m_fileName = path;
    const QString shown = path.isEmpty() ? tr("(Untitled)") : QFileInfo(path).fileName();
    const QString title = tr("%1 - Notation editor").arg(shown);
    setWindowTitle(title);
    emit setFormTitle(title);
}

// ---- Files ----

QString TNotationEditor::importMidiFile(const QString &path)
{
    const QString error = m_midiFile.loadFile(path, TSMF::AllBars);
    // A failure returns before the score is touched, so the notation shown stays as it was.
    if (!error.isEmpty())
        return error;
    TNotation *score = ui->Notation;
    score->defaultTimeSignature = m_midiFile.timeSig();
    score->setKeySignature(m_midiFile.key().getKeySignature());
    score->playTempo = m_midiFile.tempo();
    TMidiPlayScore tracks = emptyPlayScore();
    m_midiFile.toPlayScore(tracks);
    TNotationScorePlayback(*score).setFromMusicTracks(tracks);
    return QString();
}

void TNotationEditor::loadFile(const QString &path)
{
    TNotation *score = ui->Notation;
    QString error;
    // An empty path makes a new score: one editable part with one bar, in note editing mode.
    if (path.isEmpty()) {
        score->reset();
        score->setMouseMode(Mode::EditingNotes, true);
        score->addPart(-1)->editable = true;
        score->insertBar(-1);
        m_loadedFormat = ownFormat;
    } else {
        // The suffix picks the reader regardless of case, so SONG.MID is imported as MIDI;
        // whatever is not mid, kar or mxl goes to the notation document reader.
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("mid") || suffix == QLatin1String("kar")) {
            error = importMidiFile(path);
        } else if (suffix == QLatin1String("mxl")) {
            error = TNotationDocument::loadCompressedMusicXmlFile(
                *score, path, TKey(TTonalityClass::tonNone, TKeySignature(0, true)));
            if (error.isEmpty())
                m_loadedFormat = musicXmlFormat;
        } else {
            QString topElement;
            error = TNotationDocument::loadFile(*score, path, &topElement);
            if (error.isEmpty())
                m_loadedFormat = topElement;
        }
    }
    if (error.isEmpty()) {
        setFileName(path);
        score->setModified(false);
    } else {
        // The file that could not be read stays out of reach of the next
        // Save, which would overwrite it with what the reader left.
        showWarning(ui->actionOpenXML->toolTip().remove(QStringLiteral("...")), error);
    }
    // Laid out after a failure too, because a reader may have changed the score before it gave up.
    score->relayout();

    // Both panels are emptied before the lists change, as the bar and part they showed may be gone
    // from the score.
    m_bars->clear();
    m_parts->clear();
    // Fitting the lists can change their current item, and refreshing marks that as the program's
    // doing; refreshFromScore then shows whichever bar and part ended up current.
    m_state.refreshing = true;
    fitNumberList(ui->PartNumber, score->partCount());
    fitNumberList(ui->BarNumber, score->barCount());
    m_state.refreshing = false;
    refreshFromScore();
}

void TNotationEditor::fitNumberList(QComboBox *list, int count)
{
    // Items are added and removed at the end, so item i keeps the text i + 1 and the chosen item
    // stays chosen while it exists. From 3 items to 5, the texts 4 and 5 are added.
    while (list->count() > count)
        list->removeItem(list->count() - 1);
    while (list->count() < count)
        list->addItem(QString::number(list->count() + 1));
}

void TNotationEditor::removeNumberItem(QComboBox *list, int index)
{
    // Each later item takes the number of the place it is about to move to. Removing index 1 from
    // 1, 2, 3, 4 rewrites the last two as 2 and 3 and leaves 1, 2, 3.
    for (int i = index + 1; i < list->count(); ++i)
        list->setItemText(i, QString::number(i));
    list->removeItem(index);
}

QString TNotationEditor::saveFile(const QString &path, bool asMusicXml)
{
    TNotation *score = ui->Notation;
    QString error;
    // MusicXML is written when asked for, whatever the suffix. Otherwise .xml, in upper or lower
    // case, gives plain XML and another suffix, such as .korml, the compressed form.
    if (asMusicXml)
        error = TNotationDocument::saveMusicXmlFile(*score, path);
    else if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        error = TNotationDocument::saveXmlFile(*score, path);
    else
        error = TNotationDocument::saveCompressedFile(*score, path);
    // After a failure the score stays modified and keeps its file name, so a later Save still has
    // the old target.
    if (!error.isEmpty()) {
        showWarning(tr("Save"), error);
        return error;
    }
    score->setModified(false);
    setFileName(path);
    return QString();
}

void TNotationEditor::on_actionNew_triggered() { loadFile(QString()); }

void TNotationEditor::on_actionOpenXML_triggered()
{
    // A cancelled dialog returns an empty path, which loadFile would take as a request for a new
    // score, so it is tested first.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open notation xml file"), m_fileName,
        tr("Notation files (*.korml);;XML files (*.xml *.mxl);;All files (*.*)"));
    if (!path.isEmpty())
        loadFile(path);
}

void TNotationEditor::on_actionSaveXML_triggered()
{
    if (m_fileName.isEmpty()) {
        on_actionSaveAsXML_triggered();
        return;
    }
    // An imported MIDI file is never overwritten by a notation document its
    // suffix cannot read back.
    const QString suffix = QFileInfo(m_fileName).suffix().toLower();
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("kar")) {
        on_actionSaveAsXML_triggered();
        return;
    }
    saveFile(m_fileName, m_loadedFormat == musicXmlFormat);
}

void TNotationEditor::on_actionSaveAsXML_triggered()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as notation xml file"),
                                                      m_fileName,
                                                      tr("XML files (*.xml);;All files (*.*)"));
    if (!path.isEmpty())
        saveFile(path, false);
}

void TNotationEditor::on_actionSaveAsMusicXML_triggered()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as music xml file"), m_fileName,
        tr("XML files (*.mxl *.xml);;All files (*.*)"));
    if (!path.isEmpty())
        saveFile(path, true);
}

void TNotationEditor::on_actionSaveAsPartMidis_triggered()
{
    const QString proposed = replaceSuffix(m_fileName, QStringLiteral("mid"));
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as MIDI part files"), proposed,
        tr("MIDI files (*.mid *.kar);;All files (*.*)"));
    if (path.isEmpty())
        return;
    // /music/song.mid and a part named Flute give /music/song_Flute.mid. completeBaseName drops
    // just the last suffix, so my.song.mid keeps my.song.
    const QFileInfo chosen(path);
    const QString stem = chosen.path() + QLatin1Char('/') + chosen.completeBaseName()
                         + QLatin1Char('_');
    const QString suffix = QLatin1Char('.') + chosen.suffix();

    TNotation *score = ui->Notation;
    TMidiPlayScore tracks = emptyPlayScore();
    score->toMusicTracks(tracks, -1);
    // Every part that can be written is; the teacher learns which were not.
    QStringList refused;
    for (int i = 0; i < tracks.parts.count(); ++i) {
        // Each file holds all the parts, with its own at 100 and the others at 50: for the second
        // of three parts the volumes are 50, 100, 50. They are set anew in each round because
        // tracks is shared.
        for (int p = 0; p < tracks.parts.count(); ++p)
            tracks.parts[p].volume = p == i ? boostedVolume : otherVolume;
        TSMF file;
        file.setParts(tracks);
        const QString name = i < score->partCount() ? score->part(i)->partName : QString();
        const QString partPath = stem + name + suffix;
        if (!file.saveFile(partPath))
            refused << QDir::toNativeSeparators(partPath);
    }
    if (!refused.isEmpty())
        showWarning(tr("Save as MIDI part files"), tr("These files could not be written:\n%1")
                                                       .arg(refused.join(QLatin1Char('\n'))));
}

void TNotationEditor::on_actionOptionsVisible_triggered()
{
    ui->MainControls->setVisible(ui->actionOptionsVisible->isChecked());
}

void TNotationEditor::retranslate()
{
    m_state.refreshing = true;
    ui->retranslateUi(this);
    TNotation *score = ui->Notation;
    fitNumberList(ui->PartNumber, score->partCount());
    fitNumberList(ui->BarNumber, score->barCount());
    // retranslateUi may put the form's own texts back, so the readout is emptied and the title
    // rebuilt from the kept file name in the new language.
    ui->MouseInfo->clear();
    setFileName(m_fileName);
    m_state.refreshing = false;
    refreshFromScore();
}

void TNotationEditor::refreshFromScore()
{
    loadOptionsFromScore();
    // The score's own mode is shown and applied to the controls; false keeps it from being set on
    // the score it was just read from.
    const int mode = static_cast<int>(ui->Notation->mouseMode);
    m_state.refreshing = true;
    ui->MouseMode->setCurrentIndex(mode);
    m_state.refreshing = false;
    applyMouseMode(mode, false);
}


void TNotationEditor::loadOptionsFromScore()
{
    m_options->show();
    // The two slots are called by hand, since a list whose index did not change emits nothing.
    // Both refresh the measure panel, and the second call leaves it with the new bar and the new
    // part.
    on_BarNumber_currentIndexChanged(ui->BarNumber->currentIndex());
    on_PartNumber_currentIndexChanged(ui->PartNumber->currentIndex());
}

void TNotationEditor::applyMouseMode(int mode, bool setOnScore)
{
    m_options->applyMouseMode(mode, setOnScore, m_parts->part());
}

// A measure is where a bar and a part meet: the bar panel gives the index and the part panel shows
// that measure of its part, so this follows a change of either.
void TNotationEditor::refreshMeasurePanel() { m_parts->showMeasure(m_bars->index()); }

// ---- Score-wide settings ----

void TNotationEditor::on_FillEmptyWithRests_stateChanged(int state)
{
    m_options->setEditOption(TNotationScore::eoFillEmptyWithRests, state);
}

void TNotationEditor::on_CheckBarLength_stateChanged(int state)
{
    m_options->setEditOption(TNotationScore::eoCheckBarLength, state);
}

void TNotationEditor::on_AllowDelete_stateChanged(int state)
{
    m_options->setEditOption(TNotationScore::eoAllowDelete, state);
}

void TNotationEditor::on_AllowTupletsMixed_stateChanged(int state)
{
    m_options->setEditOption(TNotationScore::eoAllowTupletsMixed, state);
}

void TNotationEditor::on_AllowTupletsDotted_stateChanged(int state)
{
    m_options->setEditOption(TNotationScore::eoAllowTupletsDotted, state);
}

void TNotationEditor::on_ShowAllAccidentals_stateChanged(int state)
{
    // These settings are members of the score, named by a pointer to member, so that one setter
    // serves them all and their slots need not touch the score directly.
    m_options->setScoreFlag(&TNotationScore::showAllAccidentals, state);
}

void TNotationEditor::on_BarRestsDraw_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::barRestsDraw, state);
}

void TNotationEditor::on_ClefDraw_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::clefDraw, state);
}

void TNotationEditor::on_KeySigDraw_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::keySigDraw, state);
}

void TNotationEditor::on_PartNamesDraw_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::partNamesDraw, state);
}

void TNotationEditor::on_SystemLineDraw_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::systemLineDraw, state);
}

void TNotationEditor::on_TimeSigDraw_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::timeSigDraw, state);
}

void TNotationEditor::on_BarLineTypesAuto_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::barLineTypesAuto, state);
}

void TNotationEditor::on_SnapToEvents_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::snapToEvents, state);
}

void TNotationEditor::on_AddPureBeats_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::addPureBeats, state);
}

void TNotationEditor::on_SpaceLastEvent_stateChanged(int state)
{
    m_options->setScoreFlag(&TNotationScore::spaceLastEvent, state);
}

void TNotationEditor::on_Justified_currentIndexChanged(int index) { m_options->setJustified(index); }

void TNotationEditor::on_Zoom_valueChanged(int value) { m_options->setZoom(value); }

void TNotationEditor::on_Description_textChanged() { m_options->storeDescription(); }

// true here, as the user's choice has to reach the score; refreshFromScore passes false for the
// opposite direction.
void TNotationEditor::on_MouseMode_currentIndexChanged(int index) { applyMouseMode(index, true); }

void TNotationEditor::playOptions_changed() { m_options->storePlayOptions(); }

void TNotationEditor::playModes_buttonClicked(int id) { m_options->setPlayMode(id); }

void TNotationEditor::on_PlayAll_clicked()
{
    if (m_parts->part() != nullptr)
        ui->Notation->play();
}

// ---- Bars ----

void TNotationEditor::on_BarNumber_currentIndexChanged(int)
{
    // The bar panel comes first, because the measure panel asks it for the bar's index.
    m_bars->show();
    refreshMeasurePanel();
}

void TNotationEditor::on_BarLineType_currentIndexChanged(int index) { m_bars->setLineType(index); }

void TNotationEditor::on_BarCopyPrev_clicked() { m_bars->storeCopyPrevious(); }

void TNotationEditor::on_BarTimeSig_currentIndexChanged(int index)
{
    m_bars->setTimeSignature(index);
}

void TNotationEditor::on_BarBeatGrouping_editingFinished() { m_bars->storeBeatGrouping(); }

void TNotationEditor::on_BarBeamGrouping_editingFinished() { m_bars->storeBeamGrouping(); }

void TNotationEditor::on_BarInsert_clicked()
{
    TNotation *score = ui->Notation;
    const int bars = score->barCount();
    // With 4 bars the new one is inserted at index 4, past the last, and its item reads 5. The
    // score gets the bar before the list does, since choosing the new item runs the slot that
    // shows it.
    score->insertBar(bars);
    score->relayout();
    ui->BarNumber->addItem(QString::number(bars + 1));
    ui->BarNumber->setCurrentIndex(bars);
}

void TNotationEditor::on_BarRemove_clicked()
{
    TNotation *score = ui->Notation;
    const int index = m_bars->index();
    // The last remaining bar cannot be removed, so this button leaves at least one in the score.
    if (index < 0 || index >= score->barCount() || score->barCount() <= 1)
        return;
    score->deleteBar(index);
    score->relayout();
    removeNumberItem(ui->BarNumber, index);
    // The following bar has taken over this index, so the panel is shown again by hand; the slot
    // does not use its argument. After removing the final bar the index no longer exists, and the
    // list's own move to another item runs the slot.
    if (index < ui->BarNumber->count())
        on_BarNumber_currentIndexChanged(index);
}

// ---- Parts ----

void TNotationEditor::on_PartNumber_currentIndexChanged(int)
{
    m_parts->show();
    refreshMeasurePanel();
}

void TNotationEditor::on_PartName_textChanged() { m_parts->storeName(); }

void TNotationEditor::on_PartEditable_clicked(bool checked) { m_parts->setEditable(checked); }

void TNotationEditor::on_PartBeamAuto_stateChanged(int state)
{
    m_parts->setFlag(&TNotationPart::beamAuto, state);
}

void TNotationEditor::on_PartClefDraw_stateChanged(int state)
{
    m_parts->setFlag(&TNotationPart::clefDraw, state);
}

void TNotationEditor::on_PartKeySigDraw_stateChanged(int state)
{
    m_parts->setFlag(&TNotationPart::keySigDraw, state);
}

void TNotationEditor::on_PartTimeSigDraw_stateChanged(int state)
{
    m_parts->setFlag(&TNotationPart::timeSigDraw, state);
}

void TNotationEditor::on_PartHasBraceToNext_stateChanged(int state)
{
    m_parts->setFlag(&TNotationPart::hasBrace, state);
}

void TNotationEditor::on_PartClefType_currentIndexChanged(int index)
{
    m_parts->setClefType(index);
}

void TNotationEditor::on_PartClefOctave_valueChanged(int value) { m_parts->setClefShift(value); }

void TNotationEditor::on_PartChannel_valueChanged(int value) { m_parts->setChannel(value); }

void TNotationEditor::on_PartGroup_valueChanged(int value) { m_parts->setGroup(value); }

void TNotationEditor::on_PartStaffLines_currentIndexChanged(int index)
{
    m_parts->setStaffLines(index);
}

void TNotationEditor::on_PartKeySig_currentIndexChanged(int index)
{
    m_parts->setKeySignature(index);
}

void TNotationEditor::on_PartVoice1StemDir_currentIndexChanged(int index)
{
    // Widgets count the voices from 1, the panel from 0: Voice1 is 0 and Voice4 is 3.
    m_parts->setVoiceStemDirection(0, index);
}

void TNotationEditor::on_PartVoice2StemDir_currentIndexChanged(int index)
{
    m_parts->setVoiceStemDirection(1, index);
}

void TNotationEditor::on_PartVoice3StemDir_currentIndexChanged(int index)
{
    m_parts->setVoiceStemDirection(2, index);
}

void TNotationEditor::on_PartVoice4StemDir_currentIndexChanged(int index)
{
    m_parts->setVoiceStemDirection(3, index);
}

// The index is ignored: storeInstrument gets no argument and finds the chosen instrument itself.
void TNotationEditor::on_PartInstrument_currentIndexChanged(int) { m_parts->storeInstrument(); }

void TNotationEditor::on_PartInsert_clicked()
{
    TNotation *score = ui->Notation;
    const int parts = score->partCount();
    // A new part is made editable, as the first part of a new score is; its index equals the old
    // part count, so its item reads one more.
    score->addPart(parts)->editable = true;
    score->relayout();
    ui->PartNumber->addItem(QString::number(parts + 1));
    ui->PartNumber->setCurrentIndex(parts);
}

void TNotationEditor::on_PartRemove_clicked()
{
    TNotation *score = ui->Notation;
    const int index = m_parts->index();
    if (index < 0 || index >= score->partCount() || score->partCount() <= 1)
        return;
    // The part panel lets go of the part while it still exists; after deletePart a pointer kept
    // there could lead to a deleted one.
    m_parts->clear();
    score->deletePart(index);
    score->relayout();
    removeNumberItem(ui->PartNumber, index);
    if (index < ui->PartNumber->count())
        on_PartNumber_currentIndexChanged(index);
}

void TNotationEditor::on_PartPlay_clicked()
{
    if (m_parts->part() != nullptr)
        ui->Notation->playPart(m_parts->index());
}

// ---- Measures ----

void TNotationEditor::on_MeasureLabelsAbove_clicked() { m_parts->editMeasureLabels(true); }

void TNotationEditor::on_MeasureLabelsBelow_clicked() { m_parts->editMeasureLabels(false); }

void TNotationEditor::on_MeasureTransparent_clicked() { m_parts->storeMeasureTransparent(); }

// ---- Mouse ----

bool TNotationEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == ui->Notation->contentWidget()) {
        // The widget moves its hover first; the readout follows it.
        QMetaObject::invokeMethod(
            this, [this] { on_Notation_MouseMoved(ui->Notation); }, Qt::QueuedConnection);
        // false lets the move go on to the score widget, whose hover is read once the queued call
        // runs.
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return TAdminPage::eventFilter(watched, event);
    const int voice = m_parts->voiceOfSwatch(watched);
    if (voice >= 0) {
        m_parts->pickVoiceColour(voice);
        // The release on a swatch ends here, while one on the measure background goes on to the
        // base class after the colour was picked.
        return true;
    }
    if (watched == ui->MeasureBackground)
        m_parts->pickMeasureColour();
    return TAdminPage::eventFilter(watched, event);
}

void TNotationEditor::on_Notation_MouseMoved(TNotation *notation)
{
    const TNotationScoreHover &hover = notation->hover;
    const TNotationHover &hit = hover.hit;
    // The precision pads numbers with zeros, which keeps the readout from jumping in width: 42
    // under %.3d gives 042, and -1 under %.2d gives -01.
    QString text = QString::asprintf(
        "X:%.3d  Y:%.3d  Sys:%d  Bar:%d  Div:%.2d  Mea:%d  Sym:%.2d  Evt:%.2d  BrI:%.3d  "
        "BrO:%.3d  Oct:%.3d",
        hover.lastX, hover.lastY, hover.systemIndex, hover.barIndex, hit.divisionIndex,
        hover.partIndex, hit.childIndex, hit.eventIndex, hover.keySigSlot[0],
        hover.keySigSlot[1], hit.octave);
    const QString name = noteNameText(hit.noteName, false);
    text += QLatin1Char(' ') + (name.isEmpty() ? QStringLiteral("None") : name);
    text += QLatin1Char(' ') + divisionKindCode(hit.division);
    ui->MouseInfo->setText(text);
    // repaint draws the text at once instead of waiting for the next paint event.
    ui->MouseInfo->repaint();
}

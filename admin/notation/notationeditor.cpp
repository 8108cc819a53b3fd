#include "admin/notation/notationeditor.h"

#include "core/base/filehelpers.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscoreplayback.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "sound/audiosystem.h"
#include "theory/notes/midiplayscore.h"
#include "widgets/buttongroup.h"

#include "ui_notationeditor.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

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

TMidiPlayScore emptyPlayScore()
{
    TMidiPlayScore score;
    score.key = TKey::cMajor();
    score.tempo = TNotationScore::defaultTempo;
    score.timeSig = TTimeSigClass::ts44;
    score.pickup = 0;
    return score;
}

} // namespace

TNotationEditor::TNotationEditor(QMenu *menu, QObject *owner, QWidget *parent)
    : TAdminPage(notationEditorKey, owner, parent), ui(std::make_unique<Ui::NotationEditor>()),
      m_playModes(new TButtonGroup(this))
{
    ui->setupUi(this);
    ui->MouseMode->setCurrentIndex(0);
    ui->PartClefType->setCurrentIndex(0);
    ui->BarLineType->setCurrentIndex(0);
    ui->PartKeySig->setCurrentIndex(noAccidentalsItem);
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
    score->addPart(-1);
    score->insertBar(-1);
    score->relayout();

    m_notePalette = new TfrmNotePalette(TNotePaletteOptions(paletteButtons), this);
    m_notePalette->setButtonLayout(compactPaletteLayout);
    // The strip keeps its buttons whole beside the short rows it spans.
    m_notePalette->setMinimumSize(m_notePalette->sizeHint());
    score->setNotePalette(m_notePalette);
    ui->MainControlsLayout->addWidget(m_notePalette, 0, 2, 2, 1);

    for (int voice = 0; voice < TNotationPart::stemDirectionCount; ++voice)
        voiceSwatch(voice)->installEventFilter(this);
    ui->MeasureBackground->installEventFilter(this);
    if (score->contentWidget() != nullptr)
        score->contentWidget()->installEventFilter(this);

    setupPlayModes();
    ui->PlayTempo->setRange(minimumTempo, maximumTempo);
    fillInstruments(false);
    connect(ui->PlayCountIn, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TNotationEditor::playOptions_changed);
    connect(ui->PlayMetronome, &QCheckBox::toggled, this, &TNotationEditor::playOptions_changed);
    connect(ui->PlayTempo, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TNotationEditor::playOptions_changed);
    score->setMinimumHeight(editorNotationMinimumHeight);

    m_refreshing = false;
    on_actionNew_triggered();
    on_PartClefType_currentIndexChanged(ui->PartClefType->currentIndex());
}

TNotationEditor::~TNotationEditor() = default;

TNotation *TNotationEditor::notation() const { return ui->Notation; }

QString TNotationEditor::helpPath() const { return helpPage; }

bool TNotationEditor::saveBeforeLeaving() { return true; }

void TNotationEditor::closeEvent(QCloseEvent *event) { event->accept(); }

void TNotationEditor::setupPlayModes()
{
    m_playModes->setExclusive(false);
    m_playModes->addButton(ui->PlayModeAll, nullptr, pmAll);
    m_playModes->addButton(ui->PlayModePart, nullptr, pmPart);
    m_playModes->addButton(ui->PlayModeBar, nullptr, pmBar);
    m_playModes->addButton(ui->PlayModeMeasure, nullptr, pmMeasure);
    m_playModes->addButton(ui->PlayModeVoice, nullptr, pmVoice);
    m_playModes->addButton(ui->PlayModeEvent, nullptr, pmEvent);
    m_playModes->addButton(ui->PlayModeNote, nullptr, pmNote);
    ui->PlayModeVoice->setEnabled(false);
    ui->PlayModeNote->setEnabled(false);
    connect(m_playModes, &QButtonGroup::idClicked, this,
            &TNotationEditor::playModes_buttonClicked);
}

void TNotationEditor::setFileName(const QString &path)
{
    m_fileName = path;
    const QString shown = path.isEmpty() ? tr("(Untitled)") : QFileInfo(path).fileName();
    const QString title = shown + tr(" - Notation editor");
    setWindowTitle(title);
    emit setFormTitle(title);
}

// ---- Files ----

QString TNotationEditor::importMidiFile(const QString &path)
{
    const QString error = m_midiFile.loadFile(path, TSMF::AllBars);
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
    if (path.isEmpty()) {
        score->reset();
        score->setMouseMode(Mode::EditingNotes, true);
        score->addPart(-1)->editable = true;
        score->insertBar(-1);
        m_loadedFormat = ownFormat;
    } else {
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
    score->relayout();

    m_currentBar = nullptr;
    m_currentPart = nullptr;
    m_currentMeasure = nullptr;
    m_currentBarIndex = 0;
    m_currentPartIndex = 0;
    m_refreshing = true;
    fitNumberList(ui->PartNumber, score->partCount());
    fitNumberList(ui->BarNumber, score->barCount());
    m_refreshing = false;
    refreshFromScore();
}

void TNotationEditor::fitNumberList(QComboBox *list, int count)
{
    while (list->count() > count)
        list->removeItem(list->count() - 1);
    while (list->count() < count)
        list->addItem(QString::number(list->count() + 1));
}

void TNotationEditor::removeNumberItem(QComboBox *list, int index)
{
    for (int i = index + 1; i < list->count(); ++i)
        list->setItemText(i, QString::number(i));
    list->removeItem(index);
}

QString TNotationEditor::saveFile(const QString &path, bool asMusicXml)
{
    TNotation *score = ui->Notation;
    QString error;
    if (asMusicXml)
        error = TNotationDocument::saveMusicXmlFile(*score, path);
    else if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        error = TNotationDocument::saveXmlFile(*score, path);
    else
        error = TNotationDocument::saveCompressedFile(*score, path);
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
    const QFileInfo chosen(path);
    const QString stem = chosen.path() + QLatin1Char('/') + chosen.completeBaseName()
                         + QLatin1Char('_');
    const QString suffix = QLatin1Char('.') + chosen.suffix();

    TNotation *score = ui->Notation;
    TMidiPlayScore tracks = emptyPlayScore();
    score->toMusicTracks(tracks, -1);
    for (int i = 0; i < tracks.parts.count(); ++i) {
        for (int p = 0; p < tracks.parts.count(); ++p)
            tracks.parts[p].volume = p == i ? boostedVolume : otherVolume;
        TSMF file;
        file.setParts(tracks);
        const QString name = i < score->partCount() ? score->part(i)->partName : QString();
        file.saveFile(stem + name + suffix);
    }
}

void TNotationEditor::on_actionOptionsVisible_triggered()
{
    ui->MainControls->setVisible(ui->actionOptionsVisible->isChecked());
}

void TNotationEditor::retranslate()
{
    m_refreshing = true;
    ui->retranslateUi(this);
    TNotation *score = ui->Notation;
    fitNumberList(ui->PartNumber, score->partCount());
    fitNumberList(ui->BarNumber, score->barCount());
    ui->MouseInfo->clear();
    setFileName(m_fileName);
    m_refreshing = false;
    refreshFromScore();
}

void TNotationEditor::refreshFromScore()
{
    loadOptionsFromScore();
    const int mode = static_cast<int>(ui->Notation->mouseMode);
    m_refreshing = true;
    ui->MouseMode->setCurrentIndex(mode);
    m_refreshing = false;
    applyMouseMode(mode, false);
}

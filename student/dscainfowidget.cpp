#include "student/dscainfowidget.h"

#include "core/base/boundedtextdocument.h"
#include "core/base/numberhelpers.h"
#include "core/updatesblocker.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "sound/audiosystem.h"
#include "theory/catalogues/scalelist.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "ui_dscainfowidget.h"

#include <QLabel>

#include <cstdlib>

namespace {

constexpr int kNoScale = 0;
constexpr int kWholeStep = 2;
constexpr int kHalfStep = 1;
// The staff plays at this many play-position units to its whole notes, so
// that the position moves over them as the quarter notes sound.
constexpr int kPlayPositionScale = 4;

bool americanStepNames()
{
    return TProgramSettings::instance()->LANG_RHYTHM == TDuration::American;
}

// The text for a step of semitones between two neighbouring notes.
QString scaleStepText(int semitones)
{
    if (semitones == kWholeStep)
        return americanStepNames() ? TDScaInfoWidget::tr("WS") : TDScaInfoWidget::tr("T");
    if (semitones == kHalfStep)
        return americanStepNames() ? TDScaInfoWidget::tr("HS") : TDScaInfoWidget::tr("S");
    return QString::number(semitones);
}

} // namespace

TDScaInfoWidget::TDScaInfoWidget(QWidget *parent) : QGroupBox(parent), ui(new Ui::TDScaInfoWidget)
{
    ui->setupUi(this);
    // The school's own catalogue text: its pictures load by the policy only.
    ui->description->setDocument(new TBoundedTextDocument(ui->description));
    TNotation *notation = ui->notation;
    notation->justified = TNotationJustification::Single;
    notation->timeSigDraw = false;
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    ui->dirAsc->setChecked(true);
    ui->keyText->setText(
        americanStepNames()
            ? tr("Key: HS: Half Step.  WS: Step.  A number indicates the number of Half Steps "
                 "from the previous note.")
            : tr("Key: S: Semitone.  T: Tone.  A number indicates the number of Semitones from "
                 "the previous note."));
    fillList();
    for (QRadioButton *button : {ui->dirAsc, ui->dirDesc, ui->dirAscDesc})
        connect(button, &QRadioButton::clicked, this, &TDScaInfoWidget::update_scale);
    connect(ui->scaleList, &QListWidget::currentRowChanged, this, &TDScaInfoWidget::update_scale);
}

TDScaInfoWidget::~TDScaInfoWidget() = default;

QString TDScaInfoWidget::scaleNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDScaInfoWidget::setScaleNumbers(const QString &text)
{
    const TScaleList *scales = TScaleList::instance();
    m_numbers.clear();
    for (int number : intVectorFromString(text)) {
        if (scales->findScale(number))
            m_numbers << number;
    }
    fillList();
}

void TDScaInfoWidget::fillList()
{
    TListWidget *list = ui->scaleList;
    {
        const TUpdatesBlocker blocker(list);
        list->clear();
        const TScaleList *scales = TScaleList::instance();
        if (m_numbers.isEmpty()) {
            for (const TScale *scale : *scales)
                list->addItem(scale->displayName(), scale->SCALE_NUM);
        } else {
            for (int number : qAsConst(m_numbers)) {
                if (const TScale *scale = scales->findScale(number))
                    list->addItem(scale->displayName(), scale->SCALE_NUM);
            }
        }
        list->selectRow(0);
    }
    update_scale();
}

void TDScaInfoWidget::update_scale()
{
    if (!ui->scaleList->updatesEnabled())
        return;
    const TScale *scale = TScaleList::instance()->findScale(ui->scaleList->currentValue(kNoScale));
    TNotation *notation = ui->notation;
    notation->clear();
    TNotationPart *part = notation->addPart(-1);
    if (scale) {
        ui->description->setText(TBoundedTextDocument::shownHtml(scale->description));
        int direction = TScale::Ascending;
        if (ui->dirDesc->isChecked())
            direction = TScale::Descending;
        else if (ui->dirAscDesc->isChecked())
            direction = TScale::UpAndDown;
        QList<TMidiPlayNote> notes;
        scale->noteList(notes, direction);
        setNoteDurations(notes, Music::WholeNote);
        part->insertMeasure(-1)->setVoiceFromMusicEvents(notes, 0, notes.size() - 1, 0, 0);
        labelSteps(notes);
    } else {
        ui->description->setText(tr("Scale not found."));
    }
    notation->relayout();
}

void TDScaInfoWidget::labelSteps(const QList<TMidiPlayNote> &notes)
{
    TNotation *notation = ui->notation;
    TNotationCellGrid grid;
    grid.betweenEvents = true;
    notation->systemMarginBottom = 0;
    const QList<QWidget *> cells = notation->setCellGrid(grid);
    for (int i = 0; i + 1 < notes.size() && i < cells.size(); ++i) {
        auto *cell = qobject_cast<QLabel *>(cells.at(i));
        if (!cell)
            continue;
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->setText(scaleStepText(std::abs(notes.at(i + 1).noteNum - notes.at(i).noteNum)));
    }
}

void TDScaInfoWidget::on_notation_Clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    TNotation *notation = ui->notation;
    const TNotationPart *part = notation->part(0);
    if (!part)
        return;
    QList<TMidiPlayNote> notes;
    part->voiceMusicEvents(notes, 0);
    notation->playPositionScale = kPlayPositionScale;
    setNoteDurations(notes, Music::QuarterNote);
    audio->midiPlay.setNotation(notation);
    audio->midiPlay.playNotes(notes);
}

#include "student/dscahomkeyinfowidget.h"

#include "core/updatesblocker.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "theory/catalogues/scale.h"
#include "theory/catalogues/scalehomekeylist.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "ui_dscahomkeyinfowidget.h"

namespace {

constexpr int kNoHomeKeyScale = 0;
constexpr int kHomeKeyStavesAtStart = 2;

// Appends a staff named name with the scale's notes ascending, as whole
// notes, and marks its note at position, counting from 0; a position
// outside the notes marks nothing.
void addHomeKeyStaff(TNotation *notation, const TScale &scale, const QString &name, int position)
{
    QList<TMidiPlayNote> notes;
    scale.noteList(notes, TScale::Ascending);
    setNoteDurations(notes, Music::WholeNote);
    TNotationPart *part = notation->addPart(-1);
    part->partName = name;
    part->measure(0)->setVoiceFromMusicEvents(notes, 0, notes.size() - 1, 0, 0);
    notation->highlightEvent(notation->partCount() - 1, 0, 0, position);
}

} // namespace

TDScaHomKeyInfoWidget::TDScaHomKeyInfoWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDScaHomKeyInfoWidget)
{
    ui->setupUi(this);
    TNotation *notation = ui->notation;
    notation->justified = TNotationJustification::Single;
    notation->timeSigDraw = false;
    for (int i = 0; i < kHomeKeyStavesAtStart; ++i)
        notation->addPart(-1);
    fillList();
}

TDScaHomKeyInfoWidget::~TDScaHomKeyInfoWidget() = default;

void TDScaHomKeyInfoWidget::fillList()
{
    TListWidget *list = ui->scaleList;
    {
        const TUpdatesBlocker blocker(list);
        list->clear();
        for (const TScaleHomeKey *homeKey : *TScaleHomeKeyList::instance())
            list->addItem(homeKey->scale->displayName(), homeKey->scale->SCALE_NUM);
        list->selectRow(0);
    }
    on_scaleList_currentRowChanged();
}

void TDScaHomKeyInfoWidget::on_scaleList_currentRowChanged()
{
    if (!ui->scaleList->updatesEnabled())
        return;
    const TScaleHomeKey *homeKey =
        TScaleHomeKeyList::instance()->findHomeKey(ui->scaleList->currentValue(kNoHomeKeyScale));
    TNotation *notation = ui->notation;
    notation->clear();
    notation->partNamesDraw = true;
    if (homeKey) {
        ui->sourceDegree->setText(QString::number(homeKey->degree));
        ui->sourceScale->setText(homeKey->sourceScale->displayName());
        addHomeKeyStaff(notation, *homeKey->scale, tr("Scale"), 0);
        addHomeKeyStaff(notation, *homeKey->sourceScale, tr("Source"), homeKey->degree - 1);
    } else {
        ui->sourceDegree->clear();
        ui->sourceScale->setText(tr("Scale not found."));
    }
    notation->relayout();
}

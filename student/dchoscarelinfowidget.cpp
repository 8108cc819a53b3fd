/*
 * Lists the chords of the chord-scale relations and redraws two notations for the selected one.
 * The constructor sets up both notations, then fills the list; after that
 * on_chordList_currentItemChanged() looks up the relation and the chord by the number stored in
 * the row. Each scale becomes a part of its own in the second notation, which is what lets the
 * play mode pmPart pick a single scale.
 */
#include "student/dchoscarelinfowidget.h"

#include "core/updatesblocker.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordscalerelationlist.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/pitch.h"
#include "ui_dchoscarelinfowidget.h"

namespace {

constexpr int kNoRelatedChord = 0;
constexpr int kScalesTempo = 180;
constexpr int kScalesMeasureMarginBottom = 10;

// A scale's name written over several lines, to stand beside its staff.
QString stackedName(const QString &name)
{
    // In these names not every space may become a break. Replacing each one would stretch "Aeolian
    // / Natural minor" over four lines, with the slash alone on one; the fixed text takes three.
    // The comparison is exact, so a name spelled differently gets the general treatment.
    if (name == QLatin1String("Half Tone, Wholetone"))
        return QStringLiteral("Half Tone,\nWholetone");
    if (name == QLatin1String("Aeolian / Natural minor"))
        return QStringLiteral("Aeolian /\nNatural\nminor");
    if (name == QLatin1String("Locrian (natural 2)"))
        return QStringLiteral("Locrian\n(natural 2)");
    QString stacked = name;
    stacked.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return stacked;
}

// Puts the notes into the first voice of the part's first measure.
void putRelationNotes(TNotationPart *part, const QList<TMidiPlayNote> &notes)
{
    // The index range includes the last note: 8 notes give 0 to 7.
    part->measure(0)->setVoiceFromMusicEvents(notes, 0, notes.size() - 1, 0, 0);
}

} // namespace

TDChoScaRelInfoWidget::TDChoScaRelInfoWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDChoScaRelInfoWidget)
{
    ui->setupUi(this);
    TNotation *chord = ui->chord;
    chord->justified = TNotationJustification::SingleMiddle;
    chord->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    chord->playMode = pmAll;
    chord->timeSigDraw = false;

    TNotation *scales = ui->scales1;
    scales->justified = TNotationJustification::Single;
    scales->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    scales->playMode = pmPart;
    scales->timeSigDraw = false;
    scales->playTempo = kScalesTempo;
    scales->measureMarginBottom = kScalesMeasureMarginBottom;
    scales->measureMarginTop = 0;
    scales->systemMarginBottom = 0;
    scales->systemMarginTop = 0;
    scales->autoShrink = true;
    fillList();
}

TDChoScaRelInfoWidget::~TDChoScaRelInfoWidget() = default;

void TDChoScaRelInfoWidget::fillList()
{
    TListWidget *list = ui->chordList;
    const TUpdatesBlocker blocker(list);
    list->clear();
    for (const TChordScaleRelation *relation : *TChordScaleRelationList::instance())
        list->addItem(relation->chord->displayName(TChord::JazzName), relation->chord->CHORD_NUM);
    // Sorting comes before the selection so that row 0 is the first name in the alphabet; the
    // number travels with its item.
    list->sortItems(Qt::AscendingOrder);
    list->selectRow(0);
}

void TDChoScaRelInfoWidget::on_chordList_currentItemChanged(QListWidgetItem *current)
{
    ui->chord->clear();
    ui->scales1->clear();
    if (!current)
        return;
    const int number = TListWidget::itemValue(current, kNoRelatedChord);
    const TChordScaleRelation *relation = TChordScaleRelationList::instance()->findRelation(number);
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(number);
    if (!relation || !chord)
        return;

    putRelationNotes(ui->chord->addPart(-1), chord->noteList(false, false, true));
    for (const TScale *scale : relation->scales) {
        // Each scale starts from a fresh list. Its notes get equal quarter lengths and are then
        // moved together so that the scale begins on middle C, whatever pitch noteList() starts
        // on.
        QList<TMidiPlayNote> notes;
        scale->noteList(notes, TScale::Ascending);
        setTimedNoteDurations(notes, Music::QuarterNote);
        transposeNotesToStart(notes, TPitch::middleC());
        TNotationPart *part = ui->scales1->addPart(-1);
        putRelationNotes(part, notes);
        part->partName = stackedName(scale->displayName());
        part->nameTextStyle = int(TNotationTextStyle::PartLabel);
    }
    ui->chord->relayout();
    ui->scales1->relayout();
}

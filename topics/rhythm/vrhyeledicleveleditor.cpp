/*
 * Moves a dictation level between its object and the controls of a generated form. Loading and
 * storing do nothing when the edited level is missing or belongs to another topic. Time signatures
 * travel as button ids equal to their TTimeSigClass values. The ticked elements steer the rest:
 * after a click or a load, the time signatures and tempo of a kind without elements are disabled.
 */
#include "topics/rhythm/vrhyeledicleveleditor.h"

#include "theory/catalogues/rhythmelementcodes.h"
#include "topics/rhythm/vrhyelediclevel.h"

#include "ui_vrhyeledicleveleditor.h"

#include <QCoreApplication>

namespace {

// The compound limits are two thirds of the simple ones: 20 against 30, and 240 against 360.
constexpr int eleDicSimpleTempoMin = 30;
constexpr int eleDicSimpleTempoMax = 360;
constexpr int eleDicCompoundTempoMin = 20;
constexpr int eleDicCompoundTempoMax = 240;

} // namespace

TVRhyEleDicLevelEditor::TVRhyEleDicLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVRhyEleDicEditForm), m_timeSigGroup(this)
{
    ui->setupUi(this);
    retranslate();
    // Any elements may be chosen together here.
    ui->selectRhythmElements->setNoTripletCoupling(true);
    ui->tempoBoxSimp->setRange(eleDicSimpleTempoMin, eleDicSimpleTempoMax);
    ui->tempoBoxComp->setRange(eleDicCompoundTempoMin, eleDicCompoundTempoMax);
    ui->number_bar->setMaximum(TVRhyEleDicLevel::maximumBars);
    // Several time signatures may be ticked at once, so the group must not be exclusive.
    m_timeSigGroup.setExclusive(false);
    m_timeSigGroup.addButton(ui->time_2_4, TTimeSigClass::ts24);
    m_timeSigGroup.addButton(ui->time_3_4, TTimeSigClass::ts34);
    m_timeSigGroup.addButton(ui->time_4_4, TTimeSigClass::ts44);
    m_timeSigGroup.addButton(ui->time_5_4, TTimeSigClass::ts54);
    m_timeSigGroup.addButton(ui->time_6_8, TTimeSigClass::ts68);
    m_timeSigGroup.addButton(ui->time_9_8, TTimeSigClass::ts98);
    m_timeSigGroup.addButton(ui->time_12_8, TTimeSigClass::ts128);
    connect(ui->selectRhythmElements, &TSelectRhythmElements::customElementClicked, this,
            &TVRhyEleDicLevelEditor::elementClicked);
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares that class.
TVRhyEleDicLevelEditor::~TVRhyEleDicLevelEditor() = default;

void TVRhyEleDicLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    setTabText(indexOf(ui->customPage),
               QCoreApplication::translate("TVRhyEleDicEditForm", "Custom Level"));
}

void TVRhyEleDicLevelEditor::loadLevel()
{
    const TVRhyEleDicLevel *level = eleDicLevel();
    if (!level)
        return;
    ui->number_bar->setValue(level->numberOfBars);
    for (int element = 0; element < RhythmElementCount; ++element)
        ui->selectRhythmElements->setChecked(element, level->elements[element]);
    // The enabling is refreshed by hand after the boxes are set from code. The stored time
    // signatures follow, since this call can untick their boxes.
    elementClicked();
    m_timeSigGroup.uncheckAll();
    for (TTimeSigClass::Type timeSig : level->timeSigs)
        m_timeSigGroup.setChecked(timeSig, true);
    ui->tempoBoxSimp->setValue(level->simpleTempo);
    ui->tempoBoxComp->setValue(level->compoundTempo);
}

void TVRhyEleDicLevelEditor::storeLevel()
{
    TVRhyEleDicLevel *level = eleDicLevel();
    if (!level)
        return;
    level->numberOfBars = ui->number_bar->value();
    for (int element = 0; element < RhythmElementCount; ++element)
        level->elements[element] = ui->selectRhythmElements->isChecked(element);
    level->timeSigs.clear();
    for (int timeSig : m_timeSigGroup.checkedIds())
        level->timeSigs.append(TTimeSigClass::Type(timeSig));
    level->simpleTempo = ui->tempoBoxSimp->value();
    level->compoundTempo = ui->tempoBoxComp->value();
}

void TVRhyEleDicLevelEditor::elementClicked()
{
    const bool simple = ui->selectRhythmElements->simpleCheckedCount() > 0;
    const bool compound = ui->selectRhythmElements->compoundCheckedCount() > 0;
    // Unticking is needed besides disabling, because storeLevel collects the checked ids without
    // asking whether a box is enabled. When the last compound element is cleared, 6/8, 9/8 and
    // 12/8 lose their ticks, and a later compound element enables them still unticked.
    for (QCheckBox *box : {ui->time_2_4, ui->time_3_4, ui->time_4_4, ui->time_5_4}) {
        box->setEnabled(simple);
        if (!simple)
            box->setChecked(false);
    }
    for (QCheckBox *box : {ui->time_6_8, ui->time_9_8, ui->time_12_8}) {
        box->setEnabled(compound);
        if (!compound)
            box->setChecked(false);
    }
    // The tempos are disabled but keep their values, so storeLevel still writes both.
    ui->simpleTimeTempoLabel->setEnabled(simple);
    ui->tempoBoxSimp->setEnabled(simple);
    ui->compoundTimeTempoLabel->setEnabled(compound);
    ui->tempoBoxComp->setEnabled(compound);
}

TVRhyEleDicLevel *TVRhyEleDicLevelEditor::eleDicLevel() const
{
    return qobject_cast<TVRhyEleDicLevel *>(level());
}

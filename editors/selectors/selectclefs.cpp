/*
 * Shows, hides and arranges five clef check boxes and copies their ticks from and to a level. The
 * constructor enters the boxes in m_boxes by clef type, and showBox and the access by type rely on
 * that table. Each change of visibility or direction ends in layOut, which builds the layout anew
 * and resizes the box. Being shown and being ticked are independent: load and store do not ask
 * whether a box is hidden, so a hidden alto box still carries its value through.
 */
#include "editors/selectors/selectclefs.h"

#include "data/levels/levelclefs.h"
#include "editors/selectors/selectorsizing.h"

#include "ui_selectclefs.h"

#include <QGridLayout>

namespace {

constexpr int clefsMargin = 6;

} // namespace

TSelectClefs::TSelectClefs(QWidget *parent) : QGroupBox(parent), ui(new Ui::clefs_widget)
{
    ui->setupUi(this);
    // A type that gets no box here keeps the null pointer from the array's initializer.
    m_boxes[TClefTypeClass::ctTreble] = ui->clef_treble;
    m_boxes[TClefTypeClass::ctBass] = ui->clef_bass;
    m_boxes[TClefTypeClass::ctAlto] = ui->clef_alto;
    m_boxes[TClefTypeClass::ctTenor] = ui->clef_tenor;
    m_boxes[TClefTypeClass::ctPercussion] = ui->clef_percussion;
    ui->clef_alto->hide();
    ui->clef_tenor->hide();
    ui->clef_percussion->hide();
    layOut();
}

TSelectClefs::~TSelectClefs() = default;

bool TSelectClefs::trebleClef() const
{
    // isHidden rather than isVisible, which would be false for every box as long as the form
    // itself is not on screen.
    return !ui->clef_treble->isHidden();
}

void TSelectClefs::setTrebleClef(bool show)
{
    showBox(TClefTypeClass::ctTreble, show);
}

bool TSelectClefs::altoClef() const
{
    return !ui->clef_alto->isHidden();
}

void TSelectClefs::setAltoClef(bool show)
{
    showBox(TClefTypeClass::ctAlto, show);
}

bool TSelectClefs::tenorClef() const
{
    return !ui->clef_tenor->isHidden();
}

void TSelectClefs::setTenorClef(bool show)
{
    showBox(TClefTypeClass::ctTenor, show);
}

bool TSelectClefs::bassClef() const
{
    return !ui->clef_bass->isHidden();
}

void TSelectClefs::setBassClef(bool show)
{
    showBox(TClefTypeClass::ctBass, show);
}

bool TSelectClefs::percussionClef() const
{
    return !ui->clef_percussion->isHidden();
}

void TSelectClefs::setPercussionClef(bool show)
{
    showBox(TClefTypeClass::ctPercussion, show);
}

QString TSelectClefs::percussionLabel() const
{
    return ui->clef_percussion->text();
}

void TSelectClefs::setPercussionLabel(const QString &label)
{
    ui->clef_percussion->setText(label);
}

void TSelectClefs::setVerticalLayout(bool vertical)
{
    if (m_verticalLayout == vertical)
        return;
    m_verticalLayout = vertical;
    layOut();
}

bool TSelectClefs::isChecked(int clefType) const
{
    // Null for a type out of range or without a box, which then counts as unchecked.
    const QCheckBox *box = clefBox(clefType);
    return box && box->isChecked();
}

void TSelectClefs::setChecked(int clefType, bool checked)
{
    if (QCheckBox *box = clefBox(clefType))
        box->setChecked(checked);
}

void TSelectClefs::setTrebleBass(const bool clefs[2])
{
    ui->clef_treble->setChecked(clefs[0]);
    ui->clef_bass->setChecked(clefs[1]);
}

void TSelectClefs::trebleBass(bool clefs[2]) const
{
    clefs[0] = ui->clef_treble->isChecked();
    clefs[1] = ui->clef_bass->isChecked();
}

void TSelectClefs::load(const TLevelClefs &clefs)
{
    ui->clef_treble->setChecked(clefs.treble);
    ui->clef_alto->setChecked(clefs.alto);
    ui->clef_tenor->setChecked(clefs.tenor);
    ui->clef_bass->setChecked(clefs.bass);
    // Where the voice clef is not allowed the box keeps its earlier tick, so the box alone does
    // not tell the level's state.
    if (clefs.voiceAllowed)
        ui->clef_percussion->setChecked(clefs.voice);
}

void TSelectClefs::store(TLevelClefs &clefs) const
{
    clefs.treble = ui->clef_treble->isChecked();
    clefs.alto = ui->clef_alto->isChecked();
    clefs.tenor = ui->clef_tenor->isChecked();
    clefs.bass = ui->clef_bass->isChecked();
    // The same condition as in load: otherwise a tick left from another level would overwrite the
    // voice flag.
    if (clefs.voiceAllowed)
        clefs.voice = ui->clef_percussion->isChecked();
}

void TSelectClefs::adjustToContents()
{
    adjustSizeUnlessFixed(this);
}

QCheckBox *TSelectClefs::clefBox(int clefType) const
{
    // The range is tested before the cast, as a negative type would turn into a huge index.
    return clefType >= 0 && clefType <= TClefTypeClass::ClefTypeMax ? m_boxes[size_t(clefType)]
                                                                     : nullptr;
}

void TSelectClefs::showBox(int clefType, bool show)
{
    // Without a null test, so it may be called only with the five types entered in the
    // constructor.
    m_boxes[size_t(clefType)]->setVisible(show);
    layOut();
}

void TSelectClefs::layOut()
{
    // setLayout does not replace a layout that is still installed, so the old one has to go first.
    // Deleting it leaves the check boxes alone, since they are children of the group box, and
    // deleting a null layout does nothing.
    delete layout();
    if (m_verticalLayout) {
        auto *column = new QVBoxLayout;
        // Hidden boxes are added too; they take no room, and showing one later keeps this order.
        for (QCheckBox *box : {ui->clef_treble, ui->clef_alto, ui->clef_tenor, ui->clef_bass,
                               ui->clef_percussion})
            column->addWidget(box);
        column->setContentsMargins(clefsMargin, clefsMargin, clefsMargin, clefsMargin);
        setLayout(column);
    } else {
        auto *grid = new QGridLayout;
        grid->addWidget(ui->clef_treble, 0, 0);
        grid->addWidget(ui->clef_alto, 0, 1);
        grid->addWidget(ui->clef_bass, 1, 0);
        grid->addWidget(ui->clef_tenor, 1, 1);
        // Row 2, column 0, one row high and two columns wide, so that a long label can use the
        // full width.
        grid->addWidget(ui->clef_percussion, 2, 0, 1, 2);
        grid->setContentsMargins(clefsMargin, clefsMargin, clefsMargin, clefsMargin);
        setLayout(grid);
    }
    adjustToContents();
}

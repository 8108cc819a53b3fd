#include "topics/melody/vcousinleveleditor.h"

#include "student/frminputrange.h"
#include "topics/melody/vcousinlevel.h"

#include "ui_vcousinleveleditor.h"

#include <QStyle>

TVCouSinLevelEditor::TVCouSinLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVCouSinEditForm)
{
    ui->setupUi(this);
    ui->num_chord->setRange(TVCouSinLevel::minChords, TVCouSinLevel::maxChords);
    // The button's "style" property takes effect once it is polished again.
    style()->unpolish(ui->btnRange);
    style()->polish(ui->btnRange);
}

TVCouSinLevelEditor::~TVCouSinLevelEditor() = default;

TVCouSinLevel *TVCouSinLevelEditor::couSinLevel() const
{
    return qobject_cast<TVCouSinLevel *>(level());
}

void TVCouSinLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVCouSinLevelEditor::loadLevel()
{
    const TVCouSinLevel *edited = couSinLevel();
    if (!edited)
        return;
    ui->question_top->setChecked(edited->questionTypes[TVCouSinLevel::TopLine]);
    ui->question_bottom->setChecked(edited->questionTypes[TVCouSinLevel::BottomLine]);
    // The box keeps to 3..8: a new level's 2 chords show, and are stored,
    // as 3.
    ui->num_chord->setValue(edited->chordCount);
}

void TVCouSinLevelEditor::storeLevel()
{
    TVCouSinLevel *edited = couSinLevel();
    if (!edited)
        return;
    edited->questionTypes[TVCouSinLevel::TopLine] = ui->question_top->isChecked();
    edited->questionTypes[TVCouSinLevel::BottomLine] = ui->question_bottom->isChecked();
    edited->chordCount = ui->num_chord->value();
}

void TVCouSinLevelEditor::on_btnRange_clicked()
{
    TVCouSinLevel *edited = couSinLevel();
    if (!edited)
        return;
    // What the page holds goes into the level first, so that it stays
    // whatever the dialog does.
    storeLevel();
    edited->setRangeSpan();
    TfrmInputRange::execute(edited->startNoteRange, this, true);
}

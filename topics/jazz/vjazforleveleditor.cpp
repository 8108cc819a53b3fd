/*
 * Carries the form flags between the level and the check boxes, matching them by position in
 * m_forms. loadLevel and storeLevel do nothing without a level of this topic. The two buttons
 * change the boxes alone; the level takes the new state over in storeLevel.
 */
#include "topics/jazz/vjazforleveleditor.h"

#include "topics/jazz/vjazforlevel.h"

#include "ui_vjazforleveleditor.h"

#include <QStyle>

TVJazForLevelEditor::TVJazForLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVJazForEditForm)
{
    ui->setupUi(this);
    // The order must match the form order of the level's flags; with two boxes swapped, each would
    // load and store the other's form.
    m_forms = {ui->major_251,   ui->minor_251,   ui->major_turn,     ui->minor_turn,
               ui->basic_blues, ui->jazz_blues,  ui->minor_blues,    ui->parker_blues,
               ui->coltrane_blues, ui->rhythm_a, ui->jazz_rhythm,    ui->rhythm_b};
    // Their style property was set after they were polished.
    for (QWidget *button : {static_cast<QWidget *>(ui->btnFormsSelect),
                            static_cast<QWidget *>(ui->btnFormsClear)}) {
        // Polishing again makes the style evaluate its rules against the property's present value.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

TVJazForLevelEditor::~TVJazForLevelEditor() = default;

TVJazForLevel *TVJazForLevelEditor::jazLevel() const
{
    return qobject_cast<TVJazForLevel *>(level());
}

void TVJazForLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVJazForLevelEditor::loadLevel()
{
    if (const TVJazForLevel *edited = jazLevel()) {
        for (int i = 0; i < m_forms.count(); ++i)
            m_forms.at(i)->setChecked(edited->forms[std::size_t(i)]);
    }
}

void TVJazForLevelEditor::storeLevel()
{
    if (TVJazForLevel *edited = jazLevel()) {
        for (int i = 0; i < m_forms.count(); ++i)
            edited->forms[std::size_t(i)] = m_forms.at(i)->isChecked();
    }
}

void TVJazForLevelEditor::checkAll(bool checked)
{
    for (QCheckBox *box : qAsConst(m_forms)) {
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

// setupUi connects this slot by its name, which holds the button's object name; renaming either
// one breaks the connection without a compile error.
void TVJazForLevelEditor::on_btnFormsSelect_clicked()
{
    checkAll(true);
}

void TVJazForLevelEditor::on_btnFormsClear_clicked()
{
    checkAll(false);
}

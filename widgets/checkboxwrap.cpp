/*
 * Puts a check box without text of its own beside a label and makes both act as one control. A
 * click on the box is relayed as clicked(), a click on the label toggles the box and emits the
 * same signal.
 */
#include "widgets/checkboxwrap.h"

#include "ui_checkboxwrap.h"

TCheckBoxWrap::TCheckBoxWrap(QWidget *parent) : QWidget(parent), ui(new Ui::checkBoxWrap)
{
    // Also connects on_label_clicked() by its name, so renaming the slot or the label breaks the
    // link without a compile error.
    ui->setupUi(this);
    ui->horizontalLayout->setSpacing(18);
    connect(ui->checkBox, &QCheckBox::clicked, this, &TCheckBoxWrap::clicked);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
TCheckBoxWrap::~TCheckBoxWrap() = default;

bool TCheckBoxWrap::isChecked() const
{
    return ui->checkBox->isChecked();
}

void TCheckBoxWrap::setChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

QString TCheckBoxWrap::text() const
{
    return ui->label->text();
}

void TCheckBoxWrap::setText(const QString &text)
{
    ui->label->setText(text);
}

QCheckBox *TCheckBoxWrap::checkBox() const
{
    return ui->checkBox;
}

TLabelWidget *TCheckBoxWrap::label() const
{
    return ui->label;
}

void TCheckBoxWrap::on_label_clicked()
{
    if (!ui->checkBox->isEnabled())
        return;
    // toggle() emits toggled() but not the box's clicked(), so the signal is sent by hand and goes
    // out once.
    ui->checkBox->toggle();
    emit clicked();
}

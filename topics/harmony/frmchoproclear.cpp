/*
 * Runs a modal box of five check boxes and turns the caller's list of elements into the list of
 * those to clear. The static execute does the whole job: it creates the dialog, sets the boxes
 * from the list, waits for the answer and rewrites the list.
 */
#include "topics/harmony/frmchoproclear.h"

#include "core/formutilities.h"
#include "topics/harmony/choprolevel.h"

#include "ui_frmchoproclear.h"

namespace {

// The boxes from the top of the dialog down.
constexpr int choProClearOrder[] = {TChoProLevel::Soprano, TChoProLevel::Alto, TChoProLevel::Tenor,
                              TChoProLevel::Bass, TChoProLevel::ChordNames};

} // namespace

TfrmChoProClear::TfrmChoProClear(QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags), ui(new Ui::frmChoProClear)
{
    ui->setupUi(this);
    reconnectButtonBox(this, ui->buttonBox);
}

TfrmChoProClear::~TfrmChoProClear() = default;

QCheckBox *TfrmChoProClear::elementBox(int element) const
{
    switch (element) {
    case TChoProLevel::Bass:
        return ui->clearBass;
    case TChoProLevel::Tenor:
        return ui->clearTenor;
    case TChoProLevel::Alto:
        return ui->clearAlto;
    case TChoProLevel::Soprano:
        return ui->clearSoprano;
    case TChoProLevel::ChordNames:
        return ui->clearChords;
    default:
        return nullptr;
    }
}

void TfrmChoProClear::execute(QList<int> &elements, QWidget *parent)
{
    auto *dialog = new TfrmChoProClear(parent);
    // The list is both input and output, so it is read here before it is cleared below. A box that
    // is not offered is disabled and unchecked, which keeps its element out of the result.
    for (int element : choProClearOrder) {
        QCheckBox *box = dialog->elementBox(element);
        const bool offered = elements.contains(element);
        box->setEnabled(offered);
        box->setChecked(offered);
    }
    const bool accepted = dialog->exec() == QDialog::Accepted;
    elements.clear();
    if (accepted) {
        // The result follows the order of the boxes, not that of the incoming list: 0, 3, 4 with
        // all left checked comes back as 3, 0, 4.
        for (int element : choProClearOrder) {
            if (dialog->elementBox(element)->isChecked())
                elements.append(element);
        }
    }
    dialog->deleteLater();
}

void TfrmChoProClear::retranslate()
{
    ui->retranslateUi(this);
}

void TfrmChoProClear::on_buttonBox_accepted()
{
    accept();
}

void TfrmChoProClear::on_buttonBox_helpRequested()
{
    // The box explains itself; its Help button opens no page.
}

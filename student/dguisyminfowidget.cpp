/*
 * Fills the shape list once, at construction, and draws the strings of whichever shape is current;
 * setupUi() connects the slot by name, so selecting row 0 already draws the first one.
 */
#include "student/dguisyminfowidget.h"

#include "theory/catalogues/guitarsymbollist.h"
#include "ui_dguisyminfowidget.h"

namespace {

constexpr int kNoShape = 0;

} // namespace

TDGuiSymInfoWidget::TDGuiSymInfoWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDGuiSymInfoWidget)
{
    ui->setupUi(this);
    TListWidget *list = ui->symbolList;
    list->clear();
    for (const TGuitarSymbol *symbol : guitarSymbols())
        list->addItem(symbol->displayName, symbol->GS_NUM);
    list->selectRow(0);
}

TDGuiSymInfoWidget::~TDGuiSymInfoWidget() = default;

void TDGuiSymInfoWidget::on_symbolList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const TGuitarSymbol *symbol =
        guitarSymbols().findSymbol(TListWidget::itemValue(current, kNoShape));
    // A number without a shape empties the box, so the previous drawing does not stay beside the
    // new name.
    if (!symbol) {
        ui->symbol->clear();
        return;
    }
    ui->symbol->setStrings(QStringList(symbol->strings.cbegin(), symbol->strings.cend()));
}

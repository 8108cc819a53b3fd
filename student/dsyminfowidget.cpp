#include "student/dsyminfowidget.h"

#include "core/base/numberhelpers.h"
#include "core/updatesblocker.h"
#include "theory/catalogues/symbollist.h"
#include "theory/duration.h"
#include "ui_dsyminfowidget.h"

#include <QApplication>
#include <QSignalBlocker>

#include <cmath>

namespace {

constexpr int kAllSymbolCategories = -1;
constexpr int kNoSymbol = -1;

// The pixel ratio pictures are drawn for: the active window's, else the
// screen the widget is on.
double pictureRatio(const QWidget *widget)
{
    const QWidget *window = QApplication::activeWindow();
    return window ? window->devicePixelRatioF() : widget->devicePixelRatioF();
}

} // namespace

TDSymInfoWidget::TDSymInfoWidget(int nameStyle, QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDSymInfoWidget), m_nameStyle(nameStyle)
{
    ui->setupUi(this);
    {
        const QSignalBlocker building(ui->symbolFilter);
        ui->symbolFilter->clear();
        ui->symbolFilter->addItems(TSymbol::categoryNames());
        ui->symbolFilter->setCurrentIndex(0);
    }
    ui->showAll->setChecked(true);
    fillList(kAllSymbolCategories);
}

TDSymInfoWidget::~TDSymInfoWidget() = default;

QString TDSymInfoWidget::symbolNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDSymInfoWidget::setSymbolNumbers(const QString &text)
{
    m_numbers = intVectorFromString(text);
    ui->filterOptions->setVisible(m_numbers.isEmpty());
    fillList(kAllSymbolCategories);
}

void TDSymInfoWidget::on_showAll_clicked()
{
    ui->symbolFilter->setEnabled(false);
    fillList(kAllSymbolCategories);
}

void TDSymInfoWidget::on_showFiltered_clicked()
{
    ui->symbolFilter->setEnabled(true);
    fillList(ui->symbolFilter->currentIndex());
}

void TDSymInfoWidget::on_symbolFilter_currentIndexChanged(int index)
{
    fillList(index);
}

void TDSymInfoWidget::fillList(int category)
{
    TListWidget *list = ui->symbolList;
    const int remembered = list->currentValue(kNoSymbol);
    const TUpdatesBlocker blocker(list);
    list->clear();
    const TSymbolList &symbols = symbolList();
    auto add = [this, list](const TSymbol *symbol) {
        list->addItem(expandDurationMarkup(symbol->questionText, m_nameStyle), symbol->number);
    };
    if (m_numbers.isEmpty()) {
        for (const TSymbol *symbol : symbols) {
            if (category == kAllSymbolCategories || symbol->category == category)
                add(symbol);
        }
    } else {
        for (int number : qAsConst(m_numbers)) {
            if (const TSymbol *symbol = symbols.findSymbol(number))
                add(symbol);
        }
    }
    list->sortItems(Qt::AscendingOrder);
    ui->meaningText->clear();
    // Selecting also scrolls the row into view.
    list->selectRow(list->rowOfValueOrFirst(remembered));
}

void TDSymInfoWidget::on_symbolList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const TSymbol *symbol = symbolList().findSymbol(TListWidget::itemValue(current, kNoSymbol));
    if (!symbol) {
        ui->meaningText->clear();
        ui->symbolImage->clear();
        return;
    }
    ui->meaningText->setText(expandDurationMarkup(symbol->correctAnswer(), m_nameStyle));
    const double ratio = pictureRatio(this);
    const QPixmap picture = symbol->picture(ratio, ratio);
    ui->symbolImage->setPixmap(picture);
    ui->symbolImage->setMinimumSize(int(std::lround(picture.width() / ratio)),
                                    int(std::lround(picture.height() / ratio)));
}

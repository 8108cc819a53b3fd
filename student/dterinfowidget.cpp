#include "student/dterinfowidget.h"

#include "core/base/numberhelpers.h"
#include "core/updatesblocker.h"
#include "theory/catalogues/termlist.h"
#include "ui_dterinfowidget.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int kAllTermCategories = -1;
constexpr int kNoTerm = 0;

} // namespace

TDTerInfoWidget::TDTerInfoWidget(QWidget *parent) : QGroupBox(parent), ui(new Ui::TDTerInfoWidget)
{
    ui->setupUi(this);
    {
        const QSignalBlocker building(ui->termFilter);
        ui->termFilter->clear();
        ui->termFilter->addItems(TTerm::categoryNames());
        ui->termFilter->setCurrentIndex(0);
    }
    ui->showAll->setChecked(true);
    fillList(kAllTermCategories);
}

TDTerInfoWidget::~TDTerInfoWidget() = default;

QString TDTerInfoWidget::termNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDTerInfoWidget::setTermNumbers(const QString &text)
{
    m_numbers = intVectorFromString(text);
    ui->filterOptions->setVisible(m_numbers.isEmpty());
    fillList(kAllTermCategories);
}

void TDTerInfoWidget::on_showAll_clicked()
{
    ui->termFilter->setEnabled(false);
    fillList(kAllTermCategories);
}

void TDTerInfoWidget::on_showFiltered_clicked()
{
    ui->termFilter->setEnabled(true);
    fillList(ui->termFilter->currentIndex());
}

void TDTerInfoWidget::on_termFilter_currentIndexChanged(int index)
{
    fillList(index);
}

void TDTerInfoWidget::fillList(int category)
{
    TListWidget *list = ui->termList;
    const int remembered = list->currentValue(kNoTerm);
    const TUpdatesBlocker blocker(list);
    list->clear();
    const TTermList &terms = *TTermList::instance();
    if (m_numbers.isEmpty()) {
        const int hiddenLanguage = TTerm::excludedQuestionLanguage();
        for (const TTerm *term : terms) {
            if ((category == kAllTermCategories || term->category == category)
                && !(hiddenLanguage > 0 && term->questionLanguage == hiddenLanguage))
                list->addItem(term->question, term->number);
        }
    } else {
        for (int number : qAsConst(m_numbers)) {
            if (const TTerm *term = terms.findTerm(number))
                list->addItem(term->question, term->number);
        }
    }
    ui->meaningText->clear();
    const int row = list->rowOfValueOrFirst(remembered);
    list->selectRow(row);
    if (row == 0)
        list->verticalScrollBar()->setValue(0);
}

void TDTerInfoWidget::on_termList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    if (const TTerm *term = TTermList::instance()->findTerm(TListWidget::itemValue(current, kNoTerm)))
        ui->meaningText->setPlainText(term->correctAnswer());
    else
        ui->meaningText->clear();
}

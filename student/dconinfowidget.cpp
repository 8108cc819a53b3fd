/*
 * Lists concepts by name and shows the meaning of the current one. Each fill starts from
 * m_numbers, and the selection at its end leads to on_conceptList_currentItemChanged(), which
 * finds the concept again by the number in the row.
 */
#include "student/dconinfowidget.h"

#include "core/base/boundedtextdocument.h"
#include "core/base/numberhelpers.h"
#include "core/updatesblocker.h"
#include "data/settings/programsettings.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/duration.h"
#include "ui_dconinfowidget.h"

namespace {

constexpr int kNoConcept = 0;

} // namespace

TDConInfoWidget::TDConInfoWidget(int nameStyle, QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDConInfoWidget), m_nameStyle(nameStyle)
{
    ui->setupUi(this);
    // The school's own catalogue text: its pictures load by the policy only.
    ui->meaningText->setDocument(new TBoundedTextDocument(ui->meaningText));
    fillList();
}

TDConInfoWidget::~TDConInfoWidget() = default;

QString TDConInfoWidget::conceptNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDConInfoWidget::setConceptNumbers(const QString &text)
{
    // Since unknown numbers stay in m_numbers, a text with nothing but unknown ones gives an empty
    // list, not the whole glossary.
    m_numbers = intVectorFromString(text);
    fillList();
}

void TDConInfoWidget::fillList()
{
    TListWidget *list = ui->conceptList;
    // Read before clear(), which would lose it. The displayed name serves as the key: if it is
    // still listed it stays selected, otherwise the first row is taken.
    const QString remembered = list->currentText();
    const TUpdatesBlocker blocker(list);
    list->clear();
    const TConceptList &concepts = *TConceptList::instance();
    auto add = [this, list](const TConcept *entry) {
        list->addItem(expandDurationMarkup(entry->question, m_nameStyle), entry->number);
    };
    if (m_numbers.isEmpty()) {
        for (const TConcept *entry : concepts)
            add(entry);
    } else {
        for (int number : qAsConst(m_numbers)) {
            if (const TConcept *entry = concepts.findConcept(number))
                add(entry);
        }
    }
    // The slot leaves the text alone when no row is current, so an empty list would otherwise keep
    // showing the last meaning.
    ui->meaningText->clear();
    // Sorted before the row is looked up, since sorting moves the rows.
    list->sortItems(Qt::AscendingOrder);
    list->selectRow(list->rowOfTextOrFirst(remembered));
}

void TDConInfoWidget::on_conceptList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const TConcept *entry =
        TConceptList::instance()->findConcept(TListWidget::itemValue(current, kNoConcept));
    if (entry) {
        // Meanings read in the wording of the program's setting, whatever
        // the page chose for the names.
        ui->meaningText->setText(TBoundedTextDocument::shownHtml(expandDurationMarkup(
            entry->correctAnswer(), TProgramSettings::instance()->LANG_RHYTHM)));
    } else {
        ui->meaningText->clear();
    }
}

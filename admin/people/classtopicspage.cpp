/*
 * Shows one table row per topic with its active mark, retries and minimum level, and writes edits
 * back to the class. A save stores the retry switch and the current row only, so a changed cell is
 * made current before it is saved. Two flags separate code from user: m_rowUpdating makes the cell
 * slot ignore changes made by code, and m_refreshing lets it update the row but not save. Level
 * names depend on m_syllabusNum, which has to be set before the level cells are filled.
 */
#include "admin/people/classtopicspage.h"

#include "admin/adminformgeneric.h"
#include "admin/people/classlevelsdelegate.h"
#include "core/spinboxdelegate.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topicmanager.h"

#include "ui_classtopicspage.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

constexpr int minRetries = 0;
constexpr int maxRetries = 100;
constexpr int retriesColumnWidth = 60;
constexpr int minimumLevelColumnWidth = 160;

} // namespace

TClassTopicsPage::TClassTopicsPage(int adminKey, QObject *owner, QWidget *parent, int classNum)
    : TAdminPage(adminKey, owner, parent), ui(std::make_unique<Ui::classTopicsPage>()),
      m_classNum(classNum), m_notSelected(tr("--- Not selected ---"))
{
    // setupUi connects the slots by name, so they can be reached while the page is still half
    // built. The flag keeps them from saving during that time.
    m_refreshing = true;
    ui->setupUi(this);
    QHeaderView *header = ui->topics->horizontalHeader();
    header->setSectionResizeMode(TopicColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(RetriesColumn, QHeaderView::Interactive);
    ui->topics->setColumnWidth(RetriesColumn, retriesColumnWidth);
    ui->topics->fitColumnToHeader(RetriesColumn);
    ui->topics->setColumnWidth(LevelColumn, minimumLevelColumnWidth);
    header->setSectionResizeMode(LevelColumn, QHeaderView::ResizeToContents);
    ui->topics->setClickToggles(false);
    fillSyllabi();
    ui->topics->setItemDelegateForColumn(
        RetriesColumn, new TSpinBoxDelegate(minRetries, maxRetries, this));
    // The delegate gets the page itself, whose class and syllabus can change while the delegate
    // lives.
    ui->topics->setItemDelegateForColumn(LevelColumn, new TClassLevelsDelegate(this));
    m_refreshing = false;

    retranslate();
    // Without the class there is nothing to edit.
    for (QWidget *control : {static_cast<QWidget *>(ui->retry_wrong),
                             static_cast<QWidget *>(ui->comboSyllabus),
                             static_cast<QWidget *>(ui->topics),
                             static_cast<QWidget *>(ui->selectClearGroup)})
        control->setEnabled(shownClass());
    // Comes after fillSyllabi, because it takes the syllabus number from the combo box.
    loadTopics();
}

TClassTopicsPage::~TClassTopicsPage() = default;

TAppSession *TClassTopicsPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

TClass *TClassTopicsPage::shownClass() const
{
    const TAppSession *session = this->session();
    return session && session->classes() ? session->classes()->findClass(m_classNum) : nullptr;
}

const TSyllabus *TClassTopicsPage::syllabus() const
{
    const TAppSession *session = this->session();
    // Goes by m_syllabusNum and not by the combo box, so the level column and the delegate keep to
    // one syllabus until the page has switched over.
    return session && session->syllabi() ? session->syllabi()->findSyllabus(m_syllabusNum)
                                         : nullptr;
}

void TClassTopicsPage::fillSyllabi()
{
    const TAppSession *session = this->session();
    if (!session || !session->syllabi())
        return;
    const QSignalBlocker blocker(ui->comboSyllabus);
    ui->comboSyllabus->setItems(
        session->syllabi()->availableSyllabi(session->countryCode(), 0, 0, true),
        TClass::defaultSyllabusNum, 0);
}

QString TClassTopicsPage::helpPath() const
{
    return QStringLiteral("/admin/class_topics.html");
}

void TClassTopicsPage::retranslate()
{
    ui->retranslateUi(this);
    m_notSelected = tr("--- Not selected ---");
    ui->topics->setHorizontalHeaderLabels({tr("Topic"), tr("Retries"), tr("Minimum Level")});
    const TClass *shown = shownClass();
    setWindowTitle(tr("Active Topics - %1").arg(shown ? shown->CLASS_NAME : tr("(no class)")));
    emit setFormTitle(windowTitle());
}

void TClassTopicsPage::loadTopics()
{
    m_refreshing = true;
    // Filling the cells must not move the current cell row by row.
    const QScopedValueRollback<bool> filling(m_rowUpdating, true);
    const TAppSession *session = this->session();
    const TClass *shown = shownClass();
    ui->retry_wrong->setChecked(shown ? shown->RETRYWRONG : true);
    // Set before the rows are filled, as showLevelText finds the syllabus through it.
    m_syllabusNum = ui->comboSyllabus->currentValue(0);
    ui->topics->clearContents();
    const TTopicList topics =
        session && session->topicManager() ? session->topicManager()->topics() : TTopicList();
    ui->topics->setRowCount(topics.count());
    for (int row = 0; row < topics.count(); ++row) {
        const TTopic &topic = *topics.at(row);
        const TClassTopic *rule = shown ? shown->findTopicRule(topic.topicNum) : nullptr;
        // The topic number is kept in the cell beside the name, and cellValue reads it back
        // whenever a row is stored. A topic without a rule counts as active.
        ui->topics->setCheckItem(row, TopicColumn, topic.topicName, topic.topicNum,
                                 rule ? rule->TOPIC_ACTIVE : true);
        auto *retries = new QTableWidgetItem(
            QString::number(rule ? rule->NUMRETRIES : TClassTopic::defaultNumRetries));
        retries->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->topics->setItem(row, RetriesColumn, retries);
        ui->topics->fitColumnToHeader(RetriesColumn);
        ui->topics->setItem(row, LevelColumn, new QTableWidgetItem());
        showLevelText(row);
        updateRowEnabled(row);
    }
    // m_rowUpdating stays set until the function returns, so the cell slot remains quiet.
    m_refreshing = false;
    // Gives the table a current row, which saveBeforeLeaving needs in order to store one.
    if (!topics.isEmpty())
        ui->topics->selectRow(0);
}

// Falls back to the not-selected text in each of these cases: no class or syllabus, no level row,
// a level number of 0 or less, or a number the syllabus does not have for this topic.
QString TClassTopicsPage::levelText(int topicNum) const
{
    const TClass *shown = shownClass();
    const TSyllabus *chosen = syllabus();
    if (!shown || !chosen)
        return m_notSelected;
    const TClassLevel *level = shown->findLevel(topicNum, chosen->syllabusNum);
    if (!level || level->LEVEL_DEF_NUM <= 0)
        return m_notSelected;
    const TLevel *syllabusLevel = chosen->findLevel(topicNum, level->LEVEL_DEF_NUM);
    return syllabusLevel ? syllabusLevel->levelName : m_notSelected;
}

// Without a syllabus the column has nothing to choose from: it stays empty
// and cannot be edited.
void TClassTopicsPage::showLevelText(int row)
{
    // The rollback restores the former value instead of clearing the flag. Called from loadTopics,
    // where it is already true, it therefore stays true for the remaining rows.
    const QScopedValueRollback<bool> updating(m_rowUpdating, true);
    QTableWidgetItem *cell = ui->topics->item(row, LevelColumn);
    if (!cell) {
        cell = new QTableWidgetItem();
        ui->topics->setItem(row, LevelColumn, cell);
    }
    if (syllabus()) {
        // Changing the text or the flags of an item makes the table emit cellChanged, which the
        // flag above keeps from being handled as an edit.
        cell->setText(levelText(ui->topics->cellValue(row, TopicColumn)));
        cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    } else {
        cell->setText(QString());
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    }
}

void TClassTopicsPage::updateRowEnabled(int row)
{
    const QScopedValueRollback<bool> updating(m_rowUpdating, true);
    const bool active = ui->topics->isChecked(row, TopicColumn);
    const bool retriesAllowed = ui->retry_wrong->isChecked();
    // Retries need both an active topic and the retry switch, while the level needs only the
    // active topic. An active topic with the switch off thus has its level enabled and its retries
    // disabled.
    ui->topics->setCellEnabled(row, RetriesColumn, active && retriesAllowed);
    for (int column = LevelColumn; column < ui->topics->columnCount(); ++column)
        ui->topics->setCellEnabled(row, column, active);
}

void TClassTopicsPage::on_retry_wrong_clicked()
{
    for (int row = 0; row < ui->topics->rowCount(); ++row)
        updateRowEnabled(row);
}

void TClassTopicsPage::on_topics_cellChanged(int row, int column)
{
    if (m_rowUpdating)
        return;
    // saveBeforeLeaving stores the current row. If row 2 were current while the mark of row 5 was
    // clicked, row 2 would be stored and the change in row 5 left out.
    if (ui->topics->currentRow() != row || ui->topics->currentColumn() != column)
        ui->topics->setCurrentCell(row, column);
    if (column == TopicColumn)
        updateRowEnabled(row);
    // While setAllActive runs, a changed mark still updates its row here but is not saved, since
    // that method writes the marks to the class itself.
    if (!m_refreshing)
        saveBeforeLeaving();
}

bool TClassTopicsPage::saveBeforeLeaving()
{
    TClass *shown = shownClass();
    if (!shown)
        return true;
    if (shown->RETRYWRONG != ui->retry_wrong->isChecked()) {
        shown->RETRYWRONG = ui->retry_wrong->isChecked();
        shown->modified = true;
    }
    // The other rows need no visit, as their edits were stored when their cells changed. Without a
    // current row, only the retry switch is taken over.
    const int row = ui->topics->currentRow();
    if (row >= 0) {
        const QTableWidgetItem *retries = ui->topics->item(row, RetriesColumn);
        // A missing retries cell counts as 0, and so does text that is not a whole number.
        shown->setTopicRule(ui->topics->cellValue(row, TopicColumn),
                            ui->topics->isChecked(row, TopicColumn),
                            retries ? retries->data(Qt::EditRole).toInt() : 0);
    }
    // The class came from this session, so it cannot be null here.
    TAppSession *session = this->session();
    if (!session->saveClasses()) {
        showError(tr("We couldn't save class details."), session->result());
        return false;
    }
    return true;
}

bool TClassTopicsPage::canDiscardChanges() const
{
    return shownClass() != nullptr;
}

void TClassTopicsPage::discardChanges()
{
    TAppSession *session = this->session();
    if (!session->reloadClass(m_classNum))
        showError(tr("We couldn't read class details."), session->result());
    // Refills the table even if the read failed, from what the session then holds.
    loadTopics();
}

void TClassTopicsPage::setAllActive(bool active)
{
    if (!shownClass())
        return;
    // Stores the retry switch and the current row before all marks change.
    saveBeforeLeaving();
    // Looked up again after the save instead of carrying a pointer across it.
    TClass *shown = shownClass();
    m_refreshing = true;
    if (active)
        ui->topics->checkAll(TopicColumn);
    else
        ui->topics->uncheckAll(TopicColumn);
    // Writes the mark of every row into the class directly, as a save would cover the current row
    // alone.
    for (int row = 0; row < ui->topics->rowCount(); ++row)
        shown->topics.setActive(shown->CLASS_NUM, ui->topics->cellValue(row, TopicColumn),
                                active);
    m_refreshing = false;
}

void TClassTopicsPage::on_btnSelectVezAdozor_clicked()
{
    setAllActive(true);
}

void TClassTopicsPage::on_btnSelectNoneTopics_clicked()
{
    setAllActive(false);
}

void TClassTopicsPage::on_comboSyllabus_currentIndexChanged(int index)
{
    const TAppSession *session = this->session();
    const int syllabusNum = ui->comboSyllabus->valueAt(index, -1);
    const TSyllabus *chosen = session && session->syllabi()
                                  ? session->syllabi()->findSyllabus(syllabusNum)
                                  : nullptr;
    setCopyright(chosen ? chosen->copyrightMessage : QString());
    if (m_refreshing || !saveBeforeLeaving())
        return;
    m_refreshing = true;
    // Changed before the loop, because showLevelText takes both the names and whether a cell can
    // be edited from the syllabus of this number.
    m_syllabusNum = syllabusNum;
    for (int row = 0; row < ui->topics->rowCount(); ++row)
        showLevelText(row);
    m_refreshing = false;
}

TAdminFormGeneric *createClassTopicsForm(int adminKey, QObject *owner, QWidget *parent,
                                         int classNum)
{
    // The window can be resized, and the stretched topic column takes up the extra width.
    return new TAdminFormGeneric(new TClassTopicsPage(adminKey, owner, nullptr, classNum), parent,
                                 TAdminFormGeneric::sizeableWindowFlags);
}

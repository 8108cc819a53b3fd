/*
 * Lets the teacher pick a class's level for a topic from a combo box inside the topics table. The
 * class and the syllabus are asked from the page on each call, and the topic comes from the edited
 * row, so the delegate keeps no copy of either. A choice is written to the class first and to the
 * table's model second, and the model's change then leads to the save.
 */
#include "admin/people/classlevelsdelegate.h"

#include "admin/people/classtopicspage.h"
#include "data/session/class.h"
#include "data/topics/levellist.h"
#include "data/topics/syllabus.h"
#include "widgets/combobox.h"

namespace {

// Stands for no level chosen: the value of the combo box's first entry, and the answer when there
// is no class or syllabus.
constexpr int noLevel = 0;

} // namespace

TClassLevelsDelegate::TClassLevelsDelegate(TClassTopicsPage *page)
    : QStyledItemDelegate(page), m_page(page)
{
}

// The number is stored in the topic column of the same row, whichever column is being edited. A
// cell without one gives 0.
int TClassLevelsDelegate::topicNum(const QModelIndex &index)
{
    return index.sibling(index.row(), TClassTopicsPage::TopicColumn).data(Qt::UserRole).toInt();
}

int TClassLevelsDelegate::classLevel(const QModelIndex &index) const
{
    const TClass *shownClass = m_page->shownClass();
    const TSyllabus *syllabus = m_page->syllabus();
    return shownClass && syllabus ? shownClass->levelFor(topicNum(index), syllabus->syllabusNum)
                                  : noLevel;
}

QWidget *TClassLevelsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *combo = new TComboBox(parent);
    const TSyllabus *syllabus = m_page->syllabus();
    if (m_page->shownClass() && syllabus) {
        // Only the levels the syllabus has for this topic are offered. For a topic it does not
        // contain, the entry added below is the only one.
        if (const TSyllabusTopic *levels = syllabus->findTopic(topicNum(index))) {
            TLevelList practised;
            practised.copyLevelsFrom(*levels, noLevel);
            combo->setItems(practised.toIntTextList(), noLevel, noLevel);
        }
    }
    // Added after the levels so that it ends up at index 0, the entry chosen when the class's
    // level is not among those offered.
    combo->insertItem(0, m_page->notSelectedText(), noLevel);
    combo->setCurrentIndex(combo->indexOfValueOrFirst(classLevel(index)));
    return combo;
}

void TClassLevelsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<TComboBox *>(editor))
        combo->setCurrentIndex(combo->indexOfValueOrFirst(classLevel(index)));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void TClassLevelsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    auto *combo = qobject_cast<TComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Asked for again, as the page may show something else than when the editor was opened.
    // Without a class or syllabus the choice is dropped and the cell keeps its text.
    TClass *shownClass = m_page->shownClass();
    const TSyllabus *syllabus = m_page->syllabus();
    if (!shownClass || !syllabus)
        return;
    // Must come before the model is changed: that change triggers the save, which would otherwise
    // store the class with its old level.
    shownClass->setLevel(topicNum(index), syllabus->syllabusNum, combo->currentValue(noLevel));
    // The new text raises the table's cellChanged, which saves the class.
    model->setData(index, combo->currentText(), Qt::DisplayRole);
}

#ifndef ADMIN_PEOPLE_CLASSLEVELSDELEGATE_H
#define ADMIN_PEOPLE_CLASSLEVELSDELEGATE_H

#include <QStyledItemDelegate>

class TClassTopicsPage;

// The minimum-level cells of the class topics page: a combo box of the
// row's topic levels in the page's syllabus, test-only levels left out,
// headed by the not-selected entry. A choice is stored in the class's
// level rows at once.
class TClassLevelsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TClassLevelsDelegate(TClassTopicsPage *page);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    // The class's least level of the row's topic in the page's syllabus, 0
    // for none.
    int classLevel(const QModelIndex &index) const;
    static int topicNum(const QModelIndex &index);

    TClassTopicsPage *m_page;
};

#endif // ADMIN_PEOPLE_CLASSLEVELSDELEGATE_H

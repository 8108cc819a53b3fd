#ifndef EDITORS_SELECTORS_SELECTAVAILABLE_H
#define EDITORS_SELECTORS_SELECTAVAILABLE_H

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <memory>

class TListWidget;

namespace Ui {
class formSelectAvailable;
}

// Two lists side by side, the items a level may use ("Available") and
// those it uses ("Included"), with buttons between them that move the
// current item across; a double click moves it too. Each item carries an
// int value and a text, and both lists keep their items in the order of
// their texts. The widget knows nothing of what the values mean.
class TSelectAvailable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString availableTitle READ availableTitle WRITE setAvailableTitle)
    Q_PROPERTY(QString selectedTitle READ selectedTitle WRITE setSelectedTitle)
    Q_PROPERTY(int tableMaxWidth READ tableMaxWidth WRITE setTableMaxWidth)
    Q_PROPERTY(int toolTipLength READ toolTipLength WRITE setToolTipLength)

public:
    explicit TSelectAvailable(QWidget *parent = nullptr);
    ~TSelectAvailable() override;

    void clear();
    void addItem(int value, const QString &text, bool included);
    void selectAvailableRow(int row);
    // Includes exactly the given values that are offered.
    void setSelectedValues(const QList<int> &values);
    // The included values in the order of their texts.
    QList<int> selectedValues() const;
    // 0 when there is no such row.
    int selectedValueAt(int row) const;
    int availableValueAt(int row) const;
    // -1 when no included item carries the value.
    int selectedRowOfValue(int value) const;
    // Includes exactly the offered items with these texts, in any case.
    void setSelectedTexts(const QStringList &texts);
    void selectedTexts(QStringList &out) const;
    void excludeAll();
    void updateButtons();

    QString availableTitle() const;
    void setAvailableTitle(const QString &title);
    QString selectedTitle() const;
    void setSelectedTitle(const QString &title);
    int tableMaxWidth() const { return m_tableMaxWidth; }
    // 0 or less lifts the limit.
    void setTableMaxWidth(int width);
    int toolTipLength() const { return m_toolTipLength; }
    // Items whose text is at least this long show it as their tooltip; 0
    // or less clears every tooltip.
    void setToolTipLength(int length);

    TListWidget *availableList() const;
    TListWidget *includedList() const;

signals:
    void selectedRowChanged(int row);
    void availableRowChanged(int row);

private slots:
    void on_btnInclude_clicked();
    void on_btnExclude_clicked();
    void on_availableList_doubleClicked(const QModelIndex &index);
    void on_includedList_doubleClicked(const QModelIndex &index);

private:
    void moveRow(TListWidget *from, int row, TListWidget *to);
    // Empties the included list, then includes the first offered item that
    // rowOf finds for each key.
    template<class Key, class RowOf>
    void includeExactly(const QList<Key> &keys, RowOf rowOf);

    std::unique_ptr<Ui::formSelectAvailable> ui;
    int m_tableMaxWidth = 0;
    int m_toolTipLength = 30;
};

#endif // EDITORS_SELECTORS_SELECTAVAILABLE_H

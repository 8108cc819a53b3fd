#ifndef WIDGETS_NAMEDEFAULTEDITOR_H
#define WIDGETS_NAMEDEFAULTEDITOR_H

#include "core/base/busyflag.h"
#include "widgets/tablewidget.h"

#include <QHash>

class TCenteredCheckBox;

// Edits a membership with a default: one row per candidate, a check box in
// the name column to include it and one in the "Default" column to mark the
// one default. Shown for several records at once, a row on which they
// disagree is partly checked, and storing writes back only what the user
// settled.
class TNameDefaultEditor : public TTableWidget
{
    Q_OBJECT

public:
    explicit TNameDefaultEditor(QWidget *parent = nullptr);

    void setItems(const QList<TIntText> &items, const QString &nameHeader);
    // Shows one record.
    void loadValues(const QList<int> &values, int defaultValue);
    // Adds a further record to what is shown.
    void mergeValues(const QList<int> &values, int defaultValue);
    // Writes the user's decisions into one record's values and default.
    void storeValues(QList<int> &values, int &defaultValue) const;
    void setValueText(int value, const QString &text);
    int currentValue() const;
    int defaultRow() const;
    // Includes the row and makes it the only default.
    void setDefaultRow(int row);
    // Picks a default while any row is included.
    void ensureDefault();
    // Wide enough for the longest word of any name beside its check box and
    // the "Default" column: a name wraps between its words, never within one.
    QSize minimumSizeHint() const override;

signals:
    void detailsChanged();

protected:
    // The marks of both check boxes by value, and a refill that keeps them.
    struct Marks
    {
        Qt::CheckState included = Qt::Unchecked;
        Qt::CheckState isDefault = Qt::Unchecked;
    };
    bool hasPartialMarks() const;
    void refillKeepingMarks(const QList<TIntText> &items, const QString &nameHeader);

    void showEvent(QShowEvent *event) override;

private slots:
    void myItemChanged(QTableWidgetItem *item);

private:
    enum Column { NameColumn = 0, DefaultColumn = 1 };

    Qt::CheckState stateAt(int row, int column) const;
    // Sets the state; only a partly checked box keeps the tristate flag.
    void setState(int row, int column, Qt::CheckState state);

    TCenteredCheckBox *m_delegate;
    TBusyFlag m_updating;
};

#endif // WIDGETS_NAMEDEFAULTEDITOR_H
